// SPDX-License-Identifier: MIT
// The zone names tzdata knows, read from the installed tzdata.zi, and the
// nearest real zone for a name that is none; the links of tzdata.zi lead to
// their zone's city.
#include "app/zona_oraria/nomi_zone.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "app/zona_oraria/citta_zona.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

const fs::path installata = "/usr/share/zoneinfo";

TEST(NomiZone, OnlyTheNamesOfTzdataAreZones) {
    struct Caso {
        const char* source;
        const char* nome;
        const char* zona;    // the zone it stands for, or nullptr for a refusal
        const char* vicina;  // for a refusal: the nearest zone, or nullptr for none
    };
    const Caso casi[] = {
        {"a zone", "Europe/Rome", "Europe/Rome", nullptr},
        {"a zone of three parts", "America/Argentina/Buenos_Aires", "America/Argentina/Buenos_Aires", nullptr},
        {"a link of backward", "US/Eastern", "America/New_York", nullptr},
        {"a renamed city", "Asia/Calcutta", "Asia/Kolkata", nullptr},
        {"a renamed city", "Europe/Kiev", "Europe/Kyiv", nullptr},
        {"a renamed city", "America/Godthab", "America/Nuuk", nullptr},
        {"Universal Time", "UTC", "Etc/UTC", nullptr},
        {"a path from here", "./Europe/Rome", nullptr, "Europe/Rome"},
        {"a doubled slash", "Europe//Rome", nullptr, "Europe/Rome"},
        {"a slash at the end", "Europe/Rome/", nullptr, "Europe/Rome"},
        {"up and back", "Europe/../Europe/Rome", nullptr, "Europe/Rome"},
        {"the file's path", "/usr/share/zoneinfo/Europe/Rome", nullptr, "Europe/Rome"},
        {"the leap-second form", "right/Europe/Rome", nullptr, "Europe/Rome"},
        {"the POSIX form", "posix/Europe/Rome", nullptr, "Europe/Rome"},
        {"the POSIX form of a link", "posix/US/Eastern", nullptr, "US/Eastern"},
        {"POSIX's default rules", "posixrules", nullptr, "America/New_York"},
        {"a clock never set", "Factory", nullptr, "Etc/UTC"},
        {"other capitals", "europe/rome", nullptr, "Europe/Rome"},
        {"the city alone", "Rome", nullptr, "Europe/Rome"},
        {"a letter short", "Europe/Rom", nullptr, "Europe/Rome"},
        {"a folder", "Europe", nullptr, nullptr},
        {"nowhere", "Mars/Olympus_Mons", nullptr, nullptr},
        {"an abbreviation", "CEST", nullptr, "CET"},
        {"empty", "", nullptr, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.source) + ": " + c.nome);
        const auto zona = zona_di_tzdata(c.nome, installata);
        ASSERT_EQ(zona.has_value(), c.zona != nullptr);
        if (c.zona) {
            EXPECT_EQ(*zona, c.zona);
            continue;
        }
        const auto vicina = zona_piu_vicina(c.nome, installata);
        ASSERT_EQ(vicina.has_value(), c.vicina != nullptr) << vicina.value_or("");
        if (c.vicina) EXPECT_EQ(*vicina, c.vicina);
    }
    // The system's zone: whatever /etc/localtime is, tzdata names it.
    const auto sistema = zona_piu_vicina("localtime", installata);
    ASSERT_TRUE(sistema);
    EXPECT_TRUE(zona_di_tzdata(*sistema, installata));
}

// Every Link of tzdata.zi gives its zone's city, unless the tables list the
// link's own name, which is then its own place.
TEST(NomiZone, EveryLinkOfTzdataGivesItsZonesCity) {
    const auto collegamenti = collegamenti_di_tzdata(installata);
    ASSERT_GT(collegamenti.size(), 50u);
    int con_citta = 0;
    for (const auto& [collegamento, zona] : collegamenti) {
        SCOPED_TRACE(collegamento + " -> " + zona);
        EXPECT_EQ(zona_di_tzdata(collegamento, installata), zona);
        const auto sua = citta_della_zona(collegamento, installata);
        const auto della_zona = citta_della_zona(zona, installata);
        ASSERT_EQ(sua.has_value(), della_zona.has_value());
        if (!sua) continue;
        ++con_citta;
        if (sua->nome == nome_citta(collegamento)) continue;  // listed under its own name
        EXPECT_EQ(sua->nome, della_zona->nome);
        EXPECT_EQ(sua->luogo.longitudine, della_zona->luogo.longitudine);
        EXPECT_EQ(sua->luogo.latitudine, della_zona->luogo.latitudine);
    }
    EXPECT_GT(con_citta, 20);
    const auto new_york = citta_della_zona("US/Eastern", installata);
    ASSERT_TRUE(new_york);
    EXPECT_EQ(new_york->nome, "New York");
}

// A folder without tzdata.zi: its zone files are the names, less those that are none.
class SenzaElenco : public ::testing::Test {
protected:
    void SetUp() override {
        cartella_ = fs::temp_directory_path() / ("quorvane_nomi_zone_" + std::to_string(getpid()));
        fs::create_directories(cartella_ / "Europe");
        fs::create_directories(cartella_ / "right" / "Europe");
        fs::create_directories(cartella_ / "US");
        for (const fs::path file : {cartella_ / "Europe" / "Rome", cartella_ / "right" / "Europe" / "Rome"})
            fs::copy_file(installata / "Europe" / "Rome", file);
        fs::create_symlink("../Europe/Rome", cartella_ / "US" / "Roma");
        fs::create_symlink("Europe/Rome", cartella_ / "posixrules");
        std::ofstream(cartella_ / "Europe" / "Nowhere") << "not a zone\n";
    }
    void TearDown() override { fs::remove_all(cartella_); }
    fs::path cartella_;
};

TEST_F(SenzaElenco, TheZoneFilesAreTheNames) {
    EXPECT_EQ(zona_di_tzdata("Europe/Rome", cartella_), "Europe/Rome");
    EXPECT_EQ(zona_di_tzdata("US/Roma", cartella_), "Europe/Rome");  // a link of the folder
    const std::pair<const char*, const char*> rifiutati[] = {
        {"right/Europe/Rome", "Europe/Rome"},
        {"posixrules", "Europe/Rome"},
        {"./Europe/Rome", "Europe/Rome"},
        {"Europe/Nowhere", ""},  // a file that is no zone
        {"Europe", ""},
    };
    for (const auto& [nome, vicina] : rifiutati) {
        SCOPED_TRACE(nome);
        EXPECT_FALSE(zona_di_tzdata(nome, cartella_));
        EXPECT_EQ(zona_piu_vicina(nome, cartella_).value_or(""), vicina);
    }
}

}  // namespace
}  // namespace quorvane
