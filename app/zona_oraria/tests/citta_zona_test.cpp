// SPDX-License-Identifier: MIT
#include "app/zona_oraria/citta_zona.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace quorvane {
namespace {

TEST(CittaZona, ReadsTheIso6709FormOfTheTables) {
    struct Caso {
        const char* testo;
        bool letto;
        double latitudine = 0, longitudine = 0;
    };
    const Caso casi[] = {
        {"+4154+01229", true, 41 + 54 / 60.0, 12 + 29 / 60.0},                         // Europe/Rome
        {"+404251-0740023", true, 40 + 42 / 60.0 + 51 / 3600.0, -(74 + 23 / 3600.0)},  // America/New_York
        {"-3352+15113", true, -(33 + 52 / 60.0), 151 + 13 / 60.0},                     // Australia/Sydney
        {"-0000-00000", true, 0, 0},
        {"+9000+18000", true, 90, 180},
        {"+9001+00000", false},      // beyond the pole
        {"+0000+18001", false},      // beyond the antimeridian
        {"+4160+01229", false},      // 60 minutes
        {"+415460+0122711", false},  // 60 seconds
        {"+4154+0122711", false},    // seconds on one part only
        {"+415408+01229", false},
        {"4154+01229", false},  // no sign
        {"+4154 01229", false},
        {"+41a4+01229", false},
        {"+4154+01229 ", false},
        {"", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const auto luogo = coordinate_iso6709(c.testo);
        ASSERT_EQ(luogo.has_value(), c.letto);
        if (!luogo) continue;
        EXPECT_DOUBLE_EQ(luogo->latitudine, c.latitudine);
        EXPECT_DOUBLE_EQ(luogo->longitudine, c.longitudine);
    }
}

// A table as tzdata writes it, with what a careless reader trips on: comments,
// a blank line, a Windows line end, a row whose zone is another's prefix, a
// row with comments after the zone, one with broken coordinates and a last
// line with no end.
constexpr const char* tabella =
    "# tzdb timezone descriptions\n"
    "#codes\tcoordinates\tTZ\tcomments\n"
    "\n"
    "#IT\t+0000+00000\tEurope/Rome\n"
    "IT,SM,VA\t+4154+01229\tEurope/Rome\n"
    "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\r\n"
    "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\tBuenos Aires (BA, CF)\n"
    "XX\t+4154+0122\tBroken/Row\n"
    "IN\t+2232+08822\tAsia/Kolkata";

TEST(CittaZona, FindsTheZoneRowOfATable) {
    struct Caso {
        const char* zona;
        std::optional<double> longitudine;
    };
    const Caso casi[] = {
        {"Europe/Rome", 12 + 29 / 60.0},
        {"America/New_York", -(74 + 23 / 3600.0)},
        {"America/Argentina/Buenos_Aires", -(58 + 27 / 60.0)},
        {"Asia/Kolkata", 88 + 22 / 60.0},
        {"Europe/Ro", std::nullopt},
        {"Broken/Row", std::nullopt},
        {"IT,SM,VA", std::nullopt},
        {"UTC", std::nullopt},
        {"", std::nullopt},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.zona);
        const auto luogo = coordinate_in_tabella(tabella, c.zona);
        ASSERT_EQ(luogo.has_value(), c.longitudine.has_value());
        if (luogo) {
            EXPECT_DOUBLE_EQ(luogo->longitudine, *c.longitudine);
        }
    }
}

TEST(CittaZona, NamesTheCityAndWritesTheLongitudeForTheField) {
    EXPECT_EQ(nome_citta("Europe/Rome"), "Rome");
    EXPECT_EQ(nome_citta("America/Argentina/Buenos_Aires"), "Buenos Aires");
    EXPECT_EQ(nome_citta("Asia/Ho_Chi_Minh"), "Ho Chi Minh");
    EXPECT_EQ(testo_longitudine(12 + 29 / 60.0), "12.4833");
    EXPECT_EQ(testo_longitudine(-(74 + 23 / 3600.0)), "-74.0064");
    EXPECT_EQ(testo_longitudine(15), "15");
    EXPECT_EQ(testo_longitudine(-0.00001), "0");
    EXPECT_EQ(testo_longitudine(-180), "-180");
}

// A folder of the database made by the test: zone1970.tab first, zone.tab
// for the zones it leaves out, and a folder whose tables cannot be read.
class CartellaZone : public ::testing::Test {
protected:
    void SetUp() override {
        cartella_ = std::filesystem::temp_directory_path() / ("quorvane_citta_zona_" + std::to_string(getpid()));
        std::filesystem::create_directories(cartella_ / "vuota");
        std::ofstream(cartella_ / "zone1970.tab") << tabella << "\n";
        std::ofstream(cartella_ / "zone.tab") << "IT\t+0000+00000\tEurope/Rome\n"
                                                 "VA\t+415408+0122711\tEurope/Vatican\n";
        // A folder where a table should be: read as no table.
        std::filesystem::create_directories(cartella_ / "cartelle" / "zone1970.tab");
        std::filesystem::create_directories(cartella_ / "cartelle" / "zone.tab");
    }
    void TearDown() override { std::filesystem::remove_all(cartella_); }
    std::filesystem::path cartella_;
};

TEST_F(CartellaZone, TakesZone1970FirstAndZoneTabForTheRest) {
    const auto roma = citta_della_zona("Europe/Rome", cartella_);
    ASSERT_TRUE(roma);
    EXPECT_EQ(roma->nome, "Rome");
    EXPECT_DOUBLE_EQ(roma->luogo.longitudine, 12 + 29 / 60.0);
    const auto vaticano = citta_della_zona("Europe/Vatican", cartella_);
    ASSERT_TRUE(vaticano);
    EXPECT_EQ(vaticano->nome, "Vatican");
    EXPECT_DOUBLE_EQ(vaticano->luogo.longitudine, 12 + 27 / 60.0 + 11 / 3600.0);
    EXPECT_FALSE(citta_della_zona("Etc/GMT-1", cartella_));
    EXPECT_FALSE(citta_della_zona("Europe/Rome", cartella_ / "vuota"));
    EXPECT_FALSE(citta_della_zona("Europe/Rome", cartella_ / "cartelle"));
    EXPECT_FALSE(citta_della_zona("Europe/Rome", cartella_ / "assente"));
}

// The tables as installed: tzdata's own place for Rome, and none for the
// zones of no place.
TEST(CittaZona, ReadsTheInstalledTables) {
    struct Caso {
        const char* zona;
        const char* citta;  // nullptr: none
        const char* longitudine;
    };
    const Caso casi[] = {
        {"Europe/Rome", "Rome", "12.4833"},            // +4154+01229
        {"America/New_York", "New York", "-74.0064"},  // +404251-0740023
        {"Asia/Kolkata", "Kolkata", "88.3667"},        // +2232+08822
        {"UTC", nullptr, nullptr},
        {"Etc/GMT-1", nullptr, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.zona);
        const auto citta = citta_della_zona(c.zona, cartella_zone());
        ASSERT_EQ(citta.has_value(), c.citta != nullptr);
        if (!citta) continue;
        EXPECT_EQ(citta->nome, c.citta);
        EXPECT_EQ(testo_longitudine(citta->luogo.longitudine), c.longitudine);
    }
}

}  // namespace
}  // namespace quorvane
