// SPDX-License-Identifier: MIT
// Cities of Debian's GeoNames list by name, and the place that --city gives
// the shared options: checked against the list itself, city by city.
#include "app/citta/citta.h"

#include <gtest/gtest.h>

#include <QString>
#include <map>

#include "app/riga_comando/opzioni_comuni.h"
#include "app/zona_oraria/citta_zona.h"

namespace quorvane {
namespace {

std::variant<OpzioniComuni, std::string> leggi(std::vector<std::string> argomenti) {
    RigaComando riga(opzioni_comuni());
    if (auto errore = riga.analizza(argomenti_in_byte(argomenti))) return *errore;
    return leggi_opzioni_comuni(riga);
}

// The index of the most populous city of each description. The list holds a
// few twins of one description and population ("Vincent, California"): the
// first of them is taken.
std::map<std::string, int> piu_popolose() {
    std::map<std::string, int> piu_popolosa;
    for (int i = 0; i < numero_citta(); ++i) {
        const Citta c = citta_numero(i);
        const auto [dove, nuova] = piu_popolosa.try_emplace(c.descrizione(), i);
        if (!nuova && c.popolazione > citta_numero(dove->second).popolazione) dove->second = i;
    }
    return piu_popolosa;
}

// Every city of the list, named as the list describes it, gives its own
// place and zone to the options; of cities that share a description, the
// most populous.
TEST(Citta, EveryCityOfTheListGivesItsPlaceAndZone) {
    const int n = numero_citta();
    ASSERT_GT(n, 20000) << "libgeonames-common's list";
    std::map<std::string, int> piu_popolosa = piu_popolose();
    int provate = 0;
    for (int i = 0; i < n; ++i) {
        const Citta c = citta_numero(i);
        if (piu_popolosa[c.descrizione()] != i) continue;
        SCOPED_TRACE("GeoNames city " + std::to_string(i) + ": " + c.descrizione());
        auto letto = leggi({"--city", c.descrizione(), "--apparent"});
        ASSERT_TRUE(std::holds_alternative<OpzioniComuni>(letto)) << std::get<std::string>(letto);
        const OpzioniComuni& o = std::get<OpzioniComuni>(letto);
        ASSERT_TRUE(o.citta && o.longitudine && o.fuso_iana && o.osservatore);
        EXPECT_EQ(*o.longitudine, testo_longitudine(c.longitudine));
        EXPECT_EQ(*o.fuso_iana, c.zona);
        EXPECT_EQ(o.osservatore->latitudine, c.latitudine);
        EXPECT_TRUE(o.citta->longitudine && o.citta->zona && o.citta->latitudine);
        ++provate;
    }
    EXPECT_GT(provate, 20000);
}

// Every city of the list is found by its description as the list spells it,
// and in capitals or small letters as Unicode's full mappings write them
// ("Straßgang" as "STRASSGANG", "\u0130zmir" as "i\u0307zmir"). The dotless
// i of Turkish and Azerbaijani is the one letter left out of capitals: its
// capital is the I of "i" (Bakıxanov, BAKIXANOV), which Unicode's default
// folding, that of every language but those two, takes back to "i".
TEST(Citta, EveryCityIsFoundByItsNameInCapitalsAndSmallLetters) {
    struct Scrittura {
        const char* source;
        QString (*scrivi)(const QString&);
        bool senza_i_senza_punto;  // the names with a dotless i left out
    };
    const Scrittura scritture[] = {
        {"as listed", [](const QString& t) { return t; }, false},
        {"capitals", [](const QString& t) { return t.toUpper(); }, true},
        {"small letters", [](const QString& t) { return t.toLower(); }, false},
    };
    const int n = numero_citta();
    ASSERT_GT(n, 20000) << "libgeonames-common's list";
    std::map<std::string, int> piu_popolosa = piu_popolose();
    for (const Scrittura& s : scritture) {
        SCOPED_TRACE(s.source);
        int mancate = 0;
        for (int i = 0; i < n && mancate < 10; ++i) {
            const Citta c = citta_numero(i);
            if (piu_popolosa[c.descrizione()] != i) continue;
            if (s.senza_i_senza_punto && c.descrizione().find("\u0131") != std::string::npos) continue;
            const std::string testo = s.scrivi(QString::fromStdString(c.descrizione())).toStdString();
            const auto trovata = cerca_citta(testo);
            const bool stessa = std::holds_alternative<Citta>(trovata) &&
                                std::get<Citta>(trovata).descrizione() == c.descrizione() &&
                                std::get<Citta>(trovata).popolazione == c.popolazione;
            if (!stessa) ++mancate;
            EXPECT_TRUE(stessa) << "GeoNames city " << i << ": " << c.descrizione() << ", asked as " << testo;
        }
    }
}

TEST(Citta, ANameOfSeveralCitiesTakesTheMostPopulousUnlessNarrowed) {
    struct Caso {
        const char* source;
        const char* testo;
        const char* attesa;
    };
    const Caso casi[] = {
        {"Springfield, Missouri is the largest", "Springfield", "Springfield, Missouri, United States of America"},
        {"region", "Springfield, Illinois", "Springfield, Illinois, United States of America"},
        {"region and country", "springfield, illinois, united states of america",
         "Springfield, Illinois, United States of America"},
        {"country", "Sydney, Canada", "Sydney, Nova Scotia, Canada"},
        {"country code", "Sydney, CA", "Sydney, Nova Scotia, Canada"},
        {"blanks around the parts", "  Milan ,  Italy ", "Milan, Lombardy, Italy"},
        {"a name with letters beyond ASCII", "são paulo", "São Paulo, Brazil"},
        {"sharp s as capitals write it", "GROSSENHAIN", "Großenhain, Saxony, Germany"},
        {"a dotted capital I in lower case", "i\u0307zmit", "\u0130zmit, Kocaeli Province, Turkey"},
        {"a name with a comma of its own", "Burgdorf, Hanover, Germany", "Burgdorf, Hanover, Lower Saxony, Germany"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const auto trovata = cerca_citta(c.testo);
        ASSERT_TRUE(std::holds_alternative<Citta>(trovata));
        EXPECT_EQ(std::get<Citta>(trovata).descrizione(), c.attesa);
    }
}

TEST(Citta, AnUnknownNameIsOneLineOfUpToFiveCloseNames) {
    auto letto = leggi({"--city", "Milna"});
    ASSERT_TRUE(std::holds_alternative<std::string>(letto));
    const std::string& riga = std::get<std::string>(letto);
    EXPECT_EQ(riga.find('\n'), std::string::npos);
    EXPECT_TRUE(riga.starts_with("unknown city 'Milna': perhaps ")) << riga;
    EXPECT_NE(riga.find("Milan, Lombardy, Italy"), std::string::npos) << riga;
    EXPECT_LE(std::count(riga.begin(), riga.end(), ';'), 4) << riga;

    const auto narrowed = cerca_citta("Springfield, Narnia");
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(narrowed));
    const auto& vicine = std::get<std::vector<std::string>>(narrowed);
    ASSERT_EQ(vicine.size(), 5u);
    EXPECT_EQ(vicine[0], "Springfield, Missouri, United States of America");

    for (const char* testo : {"Qxzvwq", "", " , ", "a, b, c, d"}) {
        SCOPED_TRACE(testo);
        auto nessuna = leggi({"--city", testo});
        ASSERT_TRUE(std::holds_alternative<std::string>(nessuna));
        EXPECT_TRUE(std::get<std::string>(nessuna).starts_with("unknown city")) << std::get<std::string>(nessuna);
    }
}

TEST(Citta, WhatTheLineGivesItselfWinsOverTheCity) {
    const auto o = [](std::vector<std::string> a) {
        a.insert(a.begin(), {"--city", "Milan"});
        auto letto = leggi(a);
        EXPECT_TRUE(std::holds_alternative<OpzioniComuni>(letto)) << std::get<std::string>(letto);
        return std::get<OpzioniComuni>(letto);
    };
    const OpzioniComuni sola = o({});
    EXPECT_EQ(sola.longitudine, "9.1895");
    EXPECT_EQ(sola.fuso_iana, "Europe/Rome");
    EXPECT_FALSE(sola.osservatore) << "without --apparent the method's place, and no latitude";
    EXPECT_FALSE(sola.citta->latitudine);

    const OpzioniComuni longitudine = o({"--longitude", "9"});
    EXPECT_EQ(longitudine.longitudine, "9");
    EXPECT_FALSE(longitudine.citta->longitudine);
    EXPECT_TRUE(longitudine.citta->zona);

    const OpzioniComuni tz = o({"--tz", "Europe/Zurich"});
    EXPECT_EQ(tz.fuso_iana, "Europe/Zurich");
    EXPECT_FALSE(tz.citta->zona);

    const OpzioniComuni zona = o({"--zone", "1", "--legal"});
    EXPECT_FALSE(zona.fuso_iana);
    EXPECT_EQ(zona.fuso, "1");

    const OpzioniComuni latitudine = o({"--latitude", "40"});
    EXPECT_EQ(latitudine.osservatore->latitudine, 40);
    EXPECT_FALSE(latitudine.citta->latitudine);

    auto gps = leggi({"--city", "Milan", "--gps"});
    ASSERT_TRUE(std::holds_alternative<std::string>(gps));
    EXPECT_EQ(std::get<std::string>(gps), "--city cannot go with --gps: give the place one way");
}

}  // namespace
}  // namespace quorvane
