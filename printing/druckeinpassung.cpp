/*
 * Fits texts into the room between their place, the next text and the right margin, cutting off
 * what does not fit. The line and table functions sort their texts from left to right and carry
 * the end of the last one along to keep the column gap. Widths are measured in the font the target
 * holds at the call, so it has to be set beforehand.
 */
#include "printing/druckeinpassung.h"

#include "foundation/druckeinstellungen.h"
#include "printing/druckausgabe.h"
#include "printing/druckmodul.h"

#include <algorithm>
#include <array>

// 567 twips make a centimetre: a margin of 2 cm on a sheet 11906 wide gives 10772. A negative
// margin counts as 0.
double seiten_rechter_rand(double seitenbreite) { return seitenbreite - std::max(0.0, DruckLayout.Rand_rechts) * 567; }

QString druck_text_kuerzen(int16_t ziel, const QString& text, double breite) {
    const Druckschrift schrift = druck_schrift_lesen(ziel);
    const Schriftmetrik& m = schriftmetrik();
    if (m.textbreite(schrift, text) <= breite) return text;
    // The widths grow with the length: the longest fitting beginning by halving.
    qsizetype passt = 0, zu_lang = text.size();
    // passt always fits (0 is taken to) and zu_lang never does. With 10 characters of which 6 fit,
    // the middles 5, 7 and 6 are tried, ending at passt 6 and zu_lang 7.
    while (zu_lang - passt > 1) {
        const qsizetype mitte = (passt + zu_lang) / 2;
        if (m.textbreite(schrift, text.left(mitte)) <= breite)
            passt = mitte;
        else
            zu_lang = mitte;
    }
    // A surrogate pair is not split.
    if (passt > 0 && text.at(passt - 1).isHighSurrogate()) --passt;
    QString kurz = text.left(passt);
    while (kurz.endsWith(QLatin1Char(' '))) kurz.chop(1);
    return kurz;
}

QString druck_text_bis(int16_t ziel, double x, double bis, const QString& text) {
    // bis is where the next text begins, so the column gap is taken off; the page margin needs
    // none.
    const double ende = std::min(bis - DRUCK_SPALTENABSTAND, seiten_rechter_rand(druck_breite_lesen(ziel)));
    return druck_text_kuerzen(ziel, text, std::max(0.0, ende - x));
}

QString druck_text_bis_rand(int16_t ziel, double x, const QString& text) {
    return druck_text_kuerzen(ziel, text, std::max(0.0, seiten_rechter_rand(druck_breite_lesen(ziel)) - x));
}

void druck_zeile_einpassen(int16_t ziel, double y, std::vector<Druckzeilentext> texte) {
    std::stable_sort(texte.begin(), texte.end(),
                     [](const Druckzeilentext& a, const Druckzeilentext& b) { return a.x < b.x; });
    const Schriftmetrik& m = schriftmetrik();
    const Druckschrift schrift = druck_schrift_lesen(ziel);
    // Far enough left that the first text is never pushed to the right.
    double ende_vorher = -1e9;
    for (size_t i = 0; i < texte.size(); ++i) {
        Druckzeilentext& t = texte[i];
        if (t.text.isEmpty()) continue;
        // A text marked ganz keeps its place and full length, but its end still pushes the
        // following text to the right.
        if (!t.ganz) {
            t.x = std::max(t.x, ende_vorher + DRUCK_SPALTENABSTAND);
            // druck_text_bis takes the gap off again, so the last text may reach the margin
            // itself.
            double bis = seiten_rechter_rand(druck_breite_lesen(ziel)) + DRUCK_SPALTENABSTAND;
            for (size_t j = i + 1; j < texte.size(); ++j)
                if (!texte[j].text.isEmpty()) {
                    bis = texte[j].x;
                    break;
                }
            t.text = druck_text_bis(ziel, t.x, bis, t.text);
        }
        druck_text_twips_ausgeben(ziel, t.x, y, t.text);
        ende_vorher = t.x + m.textbreite(schrift, t.text);
    }
    druck_position_setzen(ziel, 0, y + m.zeilenhoehe(schrift));
}

void druck_tabellenzeile_einpassen(int16_t ziel, double y_cm, std::initializer_list<Druckzeilentext> koepfe) {
    std::vector<Druckzeilentext> k(koepfe);
    std::stable_sort(k.begin(), k.end(), [](const Druckzeilentext& a, const Druckzeilentext& b) { return a.x < b.x; });
    std::array<Tabellenspalte, 9> spalten{};
    const Druckschrift schrift = druck_schrift_lesen(ziel);
    const double rand = seiten_rechter_rand(druck_breite_lesen(ziel));
    double ende_vorher = 0;
    for (size_t i = 0; i < k.size() && i < spalten.size(); ++i) {
        double x = k[i].x * 567;
        // The last head moves left to end at the right margin, as far as the one before it allows.
        const double breite = schriftmetrik().textbreite(schrift, k[i].text);
        // With the margin at 10772, a head 1000 wide at 10000 would end at 11000 and moves to
        // 9772. The head before it was already cut against the unmoved place, so only room it left
        // free can be used.
        if (i + 1 == k.size() && x + breite > rand) x = std::max(ende_vorher + DRUCK_SPALTENABSTAND, rand - breite);
        const double bis = i + 1 < k.size() ? k[i + 1].x * 567 : rand + DRUCK_SPALTENABSTAND;
        // Measured in twips, but the columns are handed on in centimetres like the heads.
        spalten[i] = {x / 567, k[i].ganz ? k[i].text : druck_text_bis(ziel, x, bis, k[i].text)};
        ende_vorher = x + schriftmetrik().textbreite(schrift, spalten[i].text);
    }
    druck_tabellenzeile_ausgeben(ziel, y_cm, spalten);
}
