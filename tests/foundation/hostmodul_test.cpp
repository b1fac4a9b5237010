/*
 * Installs sets of hooks with hostmodul_einrichten and calls them through the shared hostmodul().
 * A hook that is null at installation is replaced by a default, so callers need not test a hook
 * before they call it. Each installation also ends the connections tied to programmempfaenger().
 */
#include "foundation/hostmodul.h"

#include "diensthilfe.h"
#include "foundation/benachrichtigung.h"

class HostmodulTest : public DienstTest {};

TEST_F(HostmodulTest, LeereHakenTunNichts) {
    Hostmodul h;
    h.konto_auswaehlen = nullptr;
    hostmodul_einrichten(h);
    EXPECT_EQ(hostmodul().konto_auswaehlen(0), QString());
    // Starts as true, so the false afterwards can only come from the default hook. The account
    // text must stay untouched.
    bool gefunden = true;
    QString konto = QStringLiteral("1000");
    hostmodul().konto_pruefen(gefunden, konto);
    EXPECT_FALSE(gefunden);
    EXPECT_EQ(konto, QStringLiteral("1000"));
    hostmodul().andere_fenster_schliessen(63);
    hostmodul().menge_abfragen();
}

TEST_F(HostmodulTest, EingerichteteHakenWerdenGerufen) {
    QList<int> fenster;
    Hostmodul h;
    h.andere_fenster_schliessen = [&](int16_t n) { fenster << n; };
    // Shows the order of the arguments: place 5 and class 1 give 1 * 1000 + 5 = 1005.
    h.kontotext_bilden = [](int16_t platz, int16_t klasse) { return QString::number(klasse * 1000 + platz); };
    hostmodul_einrichten(h);
    hostmodul().andere_fenster_schliessen(63);
    EXPECT_EQ(fenster, QList<int>{63});
    EXPECT_EQ(hostmodul().kontotext_bilden(5, 1), QStringLiteral("1005"));
}

TEST_F(HostmodulTest, JederLeereHakenWirdMitSeinerVorgabeGefuellt) {
    Hostmodul leer;
// HOSTMODUL_HAKEN applies the macro to each hook in its list, so a hook added to that list is
// covered here without a change. #name puts the failing hook's name into the message.
#define HAKEN_LEEREN(name) leer.name = nullptr;
    HOSTMODUL_HAKEN(HAKEN_LEEREN)
#undef HAKEN_LEEREN
    hostmodul_einrichten(leer);
#define HAKEN_PRUEFEN(name) EXPECT_TRUE(static_cast<bool>(hostmodul().name)) << #name;
    HOSTMODUL_HAKEN(HAKEN_PRUEFEN)
#undef HAKEN_PRUEFEN
    // The firm master data ask for the account's name: empty, not an end of the program.
    EXPECT_EQ(hostmodul().kontoname_bilden(), QString());
}

// A program's listeners on the notifier live as long as its hook set: the next program's
// installation drops them, as it replaces the hooks.
TEST_F(HostmodulTest, DieHoererDesProgrammsGehenMitSeinemHakensatz) {
    // A new set first, so that this test starts with a receiver of its own.
    hostmodul_einrichten(Hostmodul{});
    int erster = 0, zweiter = 0;
    QObject::connect(&benachrichtigung(), &Benachrichtigung::mandant_gewechselt, programmempfaenger(),
                     [&] { ++erster; });
    emit benachrichtigung().mandant_gewechselt();
    EXPECT_EQ(erster, 1);
    hostmodul_einrichten(Hostmodul{});
    QObject::connect(&benachrichtigung(), &Benachrichtigung::mandant_gewechselt, programmempfaenger(),
                     [&] { ++zweiter; });
    emit benachrichtigung().mandant_gewechselt();
    EXPECT_EQ(erster, 1);
    EXPECT_EQ(zweiter, 1);
    // Drops the second listener, which refers to counters that end with this test.
    hostmodul_einrichten(Hostmodul{});
}
