#pragma once
// The quick find of a data window answers from the list the window read, and from the rows
// as stored for a key the list does not hold: both must find the same key for every text,
// trailing blanks included. A key's own trailing blanks (imported so, or padded to its
// column by an earlier version) never count; the text's do.
#include "platform/laufzeit.h"

#include <QString>
#include <QStringList>

#include <vector>

// The keys to store, for a key column of breite places.
inline QStringList schnellsuche_schluessel(int breite) {
    QStringList k;
    for (const char* s : {"Ende ", "ENDE", "Endemaß", "Ende Kabel", "Straße 1", " x", "a*b", "A[1]", "Ärmel", "50%",
                          "Zange  ", "ab_c", "Ende  x"})
        k << QString::fromUtf8(s);
    k << text_fest(QStringLiteral("Ende 2"), breite);
    return k;
}

// A text and the key it finds, as shown (without trailing blanks); empty for none.
struct Schnellsuchefall {
    const char* text;
    const char* findet;
};
inline const std::vector<Schnellsuchefall>& schnellsuche_faelle() {
    static const std::vector<Schnellsuchefall> f = {{"ende", "Ende"},
                                                    {"ende ", "Ende  x"},
                                                    {"ende  ", "Ende  x"},
                                                    {"ende   ", ""},
                                                    {"Ende K", "Ende Kabel"},
                                                    {"endem", "Endemaß"},
                                                    {"ende 2 ", ""},
                                                    {"ende 2", "Ende 2"},
                                                    {"*de ", "Ende  x"},
                                                    {"*de  x", "Ende  x"},
                                                    {"*e 2", "Ende 2"},
                                                    {"*de", "Ende"},
                                                    {"*nge", "Zange"},
                                                    {"*nge ", ""},
                                                    {"zange ", ""},
                                                    {"straß", "Straße 1"},
                                                    {"strass", ""},
                                                    {"*ss", ""},
                                                    {" ", " x"},
                                                    {" x", " x"},
                                                    {"x", ""},
                                                    {"a*", "a*b"},
                                                    {"a?b", ""},
                                                    {"a[", "A[1]"},
                                                    {"*[1]", "A[1]"},
                                                    {"är", "Ärmel"},
                                                    {"ÄR", "Ärmel"},
                                                    {"ar", ""},
                                                    {"50%", "50%"},
                                                    {"5_", ""},
                                                    {"ab_", "ab_c"},
                                                    {"*%", "50%"},
                                                    {"*", " x"},
                                                    {"**", "a*b"},
                                                    {"nichts", ""},
                                                    {"*ß", "Endemaß"}};
    return f;
}

// Texts with blanks at their end, typed key by key into a window's quick find over the keys of
// schnellsuche_leerzeichenschluessel: the key the window shows afterwards, and whether it says
// "Kein Eintrag" (only when the text finds no entry; found without its blanks, it finds one).
inline QStringList schnellsuche_leerzeichenschluessel() {
    return {QStringLiteral("Meier"), QStringLiteral("Ende"), QStringLiteral("Ende  x"), QStringLiteral("Zange  ")};
}
struct Leerzeichenfall {
    const char* text;
    const char* zeigt;
    bool kein_eintrag;
};
inline const std::vector<Leerzeichenfall>& schnellsuche_leerzeichenfaelle() {
    static const std::vector<Leerzeichenfall> f = {{"meier ", "Meier", false},  {"zange ", "Zange", false},
                                                   {"zange  ", "Zange", false}, {"ende ", "Ende  x", false},
                                                   {"ende   ", "Ende", false},  {"*nge ", "Zange", false},
                                                   {"meierx ", "Meier", true}};
    return f;
}
