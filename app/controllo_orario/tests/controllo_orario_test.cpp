// SPDX-License-Identifier: MIT
#include "app/controllo_orario/controllo_orario.h"

#include <gtest/gtest.h>
#include "app/traduzione/traduttore_qm.h"

#include <cmath>
#include <numbers>

namespace quorvane {
namespace {

// Rome's rules about one change: legal time (+1 and one hour) before the
// instant `cambio`, solar time (+1) from it on; or the reverse.
class RegoleFinte : public RegoleOrologio {
public:
    RegoleFinte(double cambio, FusoOrario prima, FusoOrario dopo) : cambio_(cambio), prima_(prima), dopo_(dopo) {}
    const std::string& nome() const override { return nome_; }
    // The instant of the change already belongs to `dopo`. The series cases rest on this: a step
    // ending exactly there has crossed the change, and one starting there has not.
    FusoOrario al_ut(double ut) const override { return ut < cambio_ ? prima_ : dopo_; }

private:
    double cambio_;
    FusoOrario prima_, dopo_;
    std::string nome_ = "Europe/Rome";
};

constexpr double fine_legale_2025 = 1761440400;  // 2025-10-26 01:00:00 UT
constexpr double estate = 1752615000;            // 2025-07-15 21:30:00 UT
constexpr double inverno = 1765000000;           // 2025-12-06
// The first field is the standard offset and the flag adds an hour, so legale_1 stands for +2 in
// all, the same clock as {2, false}.
constexpr FusoOrario legale_1{1, true}, solare_1{1, false};
// At namespace scope because dati() stores its address in the data it returns: the rules must
// outlive every DatiControllo built from them.
const RegoleFinte roma(fine_legale_2025, legale_1, solare_1);
constexpr double distanza_2025 = 37.0 / 60;  // Polaris, degrees

DatiControllo dati(double ut, FusoOrario fuso, double longitudine = 12.5) {
    DatiControllo d;
    d.ut_secondi = ut;
    d.fuso = fuso;
    d.longitudine = longitudine;
    d.distanza_polare = distanza_2025;
    d.regole = &roma;
    return d;
}

// Keeps the order in which controlla_orario gives the warnings, so comparing the whole vector
// checks their number and order as well as their words.
std::vector<std::string> testi(const DatiControllo& d, Lingua lingua = Lingua::inglese) {
    std::vector<std::string> t;
    for (const Avviso& a : controlla_orario(d)) t.push_back(a.testo(traduttore_di(lingua)));
    return t;
}

// The setting is compared by its total offset, not by its two parts: {2, false} in summer is
// accepted although the rules say {1, true}. The wording then depends on what is wrong, the zone
// or the summer time flag alone.
TEST(ControlloOrario, TheZoneAndTheLegalSettingAgainstTheClocksRules) {
    struct Caso {
        const char* nome;
        double ut;
        FusoOrario fuso;
        std::vector<std::string> attesi;
    };
    // The costs are chords at 37' from the pole. One hour wrong gives 2 x 37' x sin 7.52 degrees =
    // 9.7', two hours 19.2', and -4 against +1, five hours, 45.2'.
    const Caso casi[] = {
        {"summer, as the rules", estate, legale_1, {}},
        {"winter, as the rules", inverno, solare_1, {}},
        {"the same offset said otherwise", estate, {2, false}, {}},
        {"the window's start-up in Rome",
         estate,
         {0, false},
         {"the zone is 0, but the clock shows Europe/Rome time (+2 with summer time): Polaris 19.2\u2032 off"}},
        {"solar time in summer",
         estate,
         solare_1,
         {"standard time is set, but Europe/Rome keeps summer time then (+2): Polaris 9.7\u2032 off"}},
        {"legal time in winter",
         inverno,
         legale_1,
         {"summer time is set, but Europe/Rome keeps standard time then (+1): Polaris 9.7\u2032 off"}},
        {"zone and legal time both wrong",
         inverno,
         {-5, true},
         {"the zone is -5 with summer time (-4), but the clock shows Europe/Rome time (+1): Polaris 45.2\u2032 off"}},
        // 02:30 shown twice on 2025-10-26: either reading is the clock's.
        {"the repeated hour, first reading", fine_legale_2025 - 1800, legale_1, {}},
        {"the repeated hour, second reading", fine_legale_2025 + 1800, solare_1, {}},
        // 03:10 local after the change with summer time kept: the clock then shows +1.
        {"legal time kept past its end",
         fine_legale_2025 + 3000,
         legale_1,
         {"summer time is set, but Europe/Rome keeps standard time then (+1): Polaris 9.7\u2032 off"}},
    };
    // An empty list expects silence, so a surplus warning from another check fails the case just
    // as a missing one does.
    for (const Caso& c : casi) EXPECT_EQ(testi(dati(c.ut, c.fuso)), c.attesi) << c.nome;
}

// The setting is the one that costs 19.2' when Rome's rules are there. Taking the rules away must
// silence it, and longitude 12.5 is near enough to the zone 0 meridian to raise nothing in its
// place.
TEST(ControlloOrario, NoZoneCheckWithoutTheClocksRules) {
    DatiControllo d = dati(estate, {0, false});
    d.regole = nullptr;
    EXPECT_TRUE(controlla_orario(d).empty());
}

// The same settings as the English cases, so the costs agree and what differs is the wording and
// the decimal comma.
TEST(ControlloOrario, ItalianTextsComeFromTheSamePlace) {
    EXPECT_EQ(testi(dati(estate, {0, false}), Lingua::italiano),
              std::vector<std::string>{"il fuso \u00e8 0, ma l'orologio segna l'ora di Europe/Rome (+2 con l'ora "
                                       "legale): Polaris spostata di 19,2\u2032"});
    EXPECT_EQ(testi(dati(estate, solare_1), Lingua::italiano),
              std::vector<std::string>{"\u00e8 impostata l'ora solare, ma Europe/Rome ha allora l'ora legale (+2): "
                                       "Polaris spostata di 9,7\u2032"});
}

// The distance on the reticle: the chord between the star's two places on
// its circle, the hour angle turning at the sidereal rate, 15.041 degrees an hour.
TEST(ControlloOrario, TheCostFollowsTheStarsDistanceFromThePole) {
    struct Caso {
        double distanza_arcmin, ore, atteso_arcmin;
    };
    // The chord takes half the angle turned: for 37' and one hour, 2 x 37' x sin(15.041 / 2
    // degrees) = 9.69'. It is worked out here apart from costo_arcmin(), so the two can be checked
    // against each other.
    const auto corda = [](double p, double ore) {
        return 2 * p * std::sin(ore * 15.04106864 / 2 * std::numbers::pi / 180);
    };
    const Caso casi[] = {{37, 1, corda(37, 1)}, {37, 2, corda(37, 2)},     {40, 1, corda(40, 1)},
                         {66, 1, corda(66, 1)}, {37, 0.5, corda(37, 0.5)}, {44.5, 3, corda(44.5, 3)}};
    for (const Caso& c : casi) {
        // The rules stand at 0, so the zone entered is itself the error in hours.
        const FusoDiverso f{{c.ore, false}, {0, false}, "UTC"};
        // Avviso takes the polar distance in degrees, while the table gives arcminutes.
        const Avviso a{f, c.distanza_arcmin / 60};
        EXPECT_NEAR(a.costo_arcmin(), c.atteso_arcmin, 0.01) << c.distanza_arcmin << "' " << c.ore << " h";
        char atteso[32];
        // The text must show the cost rounded to a tenth. The buffer has room for the prime, which
        // takes three bytes in UTF-8.
        std::snprintf(atteso, sizeof atteso, "%.1f\u2032 off", std::round(c.atteso_arcmin * 10) / 10);
        EXPECT_NE(a.testo(traduttore_di(Lingua::inglese)).find(atteso), std::string::npos)
            << a.testo(traduttore_di(Lingua::inglese));
    }
}

// A slip of a whole day or more: the chord, never more than the circle's
// diameter, and a slip that lands back on the place says so.
TEST(ControlloOrario, ALargeSlipCostsNoMoreThanTheDiameter) {
    struct Caso {
        const char* source;
        Avviso avviso;
        std::string atteso;
    };
    // 24 hours turn the star 360.986 degrees, 0.986 past a full circle. At 37' that leaves 2 x 37'
    // x sin 0.493 degrees = 0.64'; at 3' it leaves 0.05', under a tenth, and the text changes to
    // say that the star lands back on its place. The GPS slip of 27030 days comes to 74 turns and
    // about 2.05 degrees, hence 1.3'.
    const Caso casi[] = {
        {"24 h, Kiritimati's zone entered as -10",
         {FusoDiverso{{-10, false}, {14, false}, "Pacific/Kiritimati"}, distanza_2025},
         "the zone is -10, but the clock shows Pacific/Kiritimati time (+14): Polaris 0.64\u2032 off"},
        {"24 h, a star 3' from the pole",
         {FusoDiverso{{-10, false}, {14, false}, "Pacific/Kiritimati"}, 3.0 / 60, "sigma Octantis"},
         "the zone is -10, but the clock shows Pacific/Kiritimati time (+14): 24 h off: the star lands within "
         "0.1\u2032 "
         "of its place"},
        {"24 h, in Italian",
         {FusoDiverso{{-10, false}, {14, false}, "Pacific/Kiritimati"}, 3.0 / 60, "sigma Octantis"},
         "il fuso \u00e8 -10, ma l'orologio segna l'ora di Pacific/Kiritimati (+14): 24 h di scarto: la stella cade "
         "entro 0,1\u2032 dal suo posto"},
        {"the GPS 74 years off: seconds and days, the cost within the diameter",
         {GpsDiscorde{-2335392000}, distanza_2025},
         "the GPS time differs from the system clock by -2335392000.0 s (-27030.0 days): Polaris 1.3\u2032 off"},
        {"in Italian",
         {GpsDiscorde{-2335392000}, distanza_2025},
         "l'ora del GPS differisce da quella dell'orologio di sistema di -2335392000,0 s (-27030,0 giorni): Polaris "
         "spostata di 1,3\u2032"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        // A chord cannot exceed twice the polar distance, here turned into arcminutes. The small
        // allowance is for rounding.
        EXPECT_LE(c.avviso.costo_arcmin(), 2 * c.avviso.distanza_polare * 60 + 1e-9);
        // The case's name picks the language: one expecting Italian text must have "Italian" in
        // its name, or it is compared with the English.
        const bool italiano = std::string(c.source).find("Italian") != std::string::npos;
        EXPECT_EQ(c.avviso.testo(traduttore_di(italiano ? Lingua::italiano : Lingua::inglese)), c.atteso);
    }
}

TEST(ControlloOrario, ALongitudeFarFromItsZoneAndNearWithTheSignReversed) {
    struct Caso {
        const char* nome;
        double longitudine, fuso;
        bool avviso;
    };
    // The zone's meridian is 15 degrees times its offset. Sydney at -151.2 is 58.8 degrees from
    // the +10 meridian, while +151.2 is 1.2 from it, so a wrong sign is likely. Kashgar is 44
    // degrees from the +8 meridian, but reversing it would take it 164 away, so it is left alone.
    // Differences are taken round the circle: +14 means 210 degrees, which is -150, only 7.4 from
    // Kiritimati.
    const Caso casi[] = {
        {"New York entered east", 74, -5, true},
        {"New York's zone entered east", -74, 5, true},
        {"New York", -74, -5, false},
        {"Rome", 12.5, 1, false},
        {"Rome entered west: within two hours", -12.5, 1, false},
        {"Dawson, Yukon, on -7", -139.42, -7, false},
        {"Vostok on +5", 106.9, 5, false},
        {"Kashgar on +8", 75.98, 8, false},
        {"Kiritimati on +14, across 180", -157.4, 14, false},
        {"Sydney entered west", -151.2, 10, true},
    };
    for (const Caso& c : casi) {
        DatiControllo d = dati(estate, {c.fuso, false}, c.longitudine);
        // Without this, zones such as -5 would be held against Rome's rules and add a warning of
        // their own to the count.
        d.regole = nullptr;
        EXPECT_EQ(controlla_orario(d).size(), c.avviso ? 1u : 0u) << c.nome;
    }
    // The first case again, this time for its words.
    DatiControllo d = dati(estate, {-5, false}, 74);
    d.regole = nullptr;
    // Reversed, the hour angle is off by twice the longitude: 148 degrees,
    // a chord of 2 x 37' x sin 74 degrees.
    EXPECT_EQ(controlla_orario(d).at(0).testo(traduttore_di(Lingua::inglese)),
              "the longitude 74\u00b0 is 149\u00b0 from the meridian of zone -5 (-75\u00b0): is a sign wrong? East is "
              "positive; if the longitude's is, Polaris is 71.1\u2032 off");
}

// A step covers the instants after its start up to and including its end. Steps laid end to end
// therefore report a change once, even when it falls exactly on a joint.
TEST(ControlloOrario, AChangeOfTheClocksOffsetWithinASeriesOrTheNextHours) {
    struct Caso {
        const char* nome;
        double ut;
        std::optional<double> da;
        bool prossime_ore;
        std::optional<std::string> atteso;
    };
    const std::string dentro_serie =
        "Europe/Rome's clock changes from +2 (summer time) to +1 (standard time) at 2025-10-26 02:00:00+01:00 "
        "(2025-10-26 01:00:00 UT), within the "
        "series: a setting kept across it puts Polaris 9.7\u2032 off";
    // The look ahead is tried either side of its 12 hours, at 11 and 13. The change is written in
    // the local time that holds after it, 02:00 at +01:00, beside its UT.
    const Caso casi[] = {
        {"a step across it", fine_legale_2025 + 300, fine_legale_2025 - 300, false, dentro_serie},
        {"a step onto it", fine_legale_2025, fine_legale_2025 - 1, false, dentro_serie},
        {"a step that ends before it", fine_legale_2025 - 1, fine_legale_2025 - 601, false, std::nullopt},
        {"a step from it on", fine_legale_2025 + 600, fine_legale_2025, false, std::nullopt},
        {"no instant before", fine_legale_2025 + 300, std::nullopt, false, std::nullopt},
        {"11 hours ahead", fine_legale_2025 - 11 * 3600, std::nullopt, true,
         "Europe/Rome's clock changes from +2 (summer time) to +1 (standard time) at 2025-10-26 02:00:00+01:00 "
         "(2025-10-26 01:00:00 UT), within the "
         "next 12 hours: a setting kept across it puts Polaris 9.7\u2032 off"},
        {"13 hours ahead", fine_legale_2025 - 13 * 3600, std::nullopt, true, std::nullopt},
    };
    for (const Caso& c : casi) {
        // The setting follows the rules at the instant itself, so the zone check stays silent and
        // a warning can come from the change alone.
        DatiControllo d = dati(c.ut, roma.al_ut(c.ut));
        d.cambio_da_ut = c.da;
        d.cambio_prossime_ore = c.prossime_ore;
        const auto t = testi(d);
        EXPECT_EQ(t.size(), c.atteso ? 1u : 0u) << c.nome;
        // EXPECT does not stop the test, so an empty list must be kept from the index below.
        if (c.atteso && !t.empty()) {
            EXPECT_EQ(t[0], *c.atteso) << c.nome;
        }
    }
}

// A lost synchronisation matters while the instant follows the clock; with a single reading taken,
// the same state gives no warning. The GPS difference has a tolerance: 1.9 s passes and 2.5 s does
// not.
TEST(ControlloOrario, TheClockOnlyWhenItIsFollowed) {
    struct Caso {
        const char* nome;
        bool seguito, sincronizzato;
        std::optional<double> gps;
        std::vector<std::string> attesi;
    };
    // A minute turns the star a quarter of a degree, which at 37' is 0.16'.
    const std::string non_sincronizzato =
        "the system clock is not synchronised: each minute it is off puts Polaris 0.16\u2032 off";
    const Caso casi[] = {
        {"followed, synchronised", true, true, std::nullopt, {}},
        {"followed, not synchronised", true, false, std::nullopt, {non_sincronizzato}},
        {"one reading at start-up, not synchronised", false, false, std::nullopt, {}},
        {"GPS 1.9 s off", true, true, 1.9, {}},
        {"GPS 2.5 s behind",
         true,
         true,
         -2.5,
         {"the GPS time differs from the system clock by -2.5 s: Polaris 0.01\u2032 off"}},
    };
    for (const Caso& c : casi) {
        // Summer time in July agrees with Rome's rules, leaving the clock as the one possible
        // source of warnings.
        DatiControllo d = dati(estate, legale_1);
        d.istante_orologio = c.seguito;
        d.orologio = StatoOrologio{c.sincronizzato};
        d.scarto_gps_secondi = c.gps;
        EXPECT_EQ(testi(d), c.attesi) << c.nome;
    }
}

// When the list gives an expiry, the instant is held against it; without one, the doubtful-year
// flag decides. The mean place is silent even with the expiry past and the flag set.
TEST(ControlloOrario, LeapSecondsKnownUpToTzdatasExpiryElseERFAsYears) {
    constexpr double scadenza = 1782604800;  // 2026-06-28
    struct Caso {
        const char* nome;
        bool apparente;
        double ut;
        std::optional<double> fine;
        bool dubbio;
        std::optional<std::string> atteso;
    };
    // 69.184 is the 37 s given below plus the fixed 32.184 s between TAI and TT. Ten seconds of
    // UT1 turn the star 0.042 degrees, 0.03' at this distance.
    const std::string oltre =
        "the leap seconds are known up to 2026-06-28 (tzdata's leap-seconds.list): TAI - UTC is taken as 37 s, its "
        "last known value (TT = UTC + 69.184 s), and UT1 as UTC; a leap second announced since would put TT 1 s off, "
        "which moves Polaris "
        "less than 0.01\u2032, and UT1 drifting 10 s from UTC moves it 0.03\u2032";
    const Caso casi[] = {
        {"before the expiry", true, scadenza - 1, scadenza, false, std::nullopt},
        {"past the expiry", true, scadenza + 86400, scadenza, false, oltre},
        {"past it, not ERFA's dubious years yet", true, scadenza + 86400, scadenza, false, oltre},
        {"the mean place needs no leap seconds", false, scadenza + 86400, scadenza, true, std::nullopt},
        {"no list: ERFA's years", true, 1830000000, std::nullopt, true,
         "the leap seconds are known for no year this late (ERFA's table): TAI - UTC is taken as 37 s, its last "
         "known value (TT = UTC + 69.184 s), and UT1 as UTC; a leap second announced since would put TT 1 s off, which "
         "moves Polaris less "
         "than 0.01\u2032, and UT1 drifting 10 s from UTC moves it 0.03\u2032"},
        {"no list, within ERFA's years", true, estate, std::nullopt, false, std::nullopt},
    };
    for (const Caso& c : casi) {
        // These rules know a single change, so any instant after October 2025, June 2026 included,
        // is on +1. Taking the setting from them keeps the zone check out of the count.
        DatiControllo d = dati(c.ut, roma.al_ut(c.ut));
        d.apparente = c.apparente;
        d.tai_utc = 37;
        d.fine_secondi_intercalari_ut = c.fine;
        d.anno_dubbio = c.dubbio;
        const auto t = testi(d);
        EXPECT_EQ(t.size(), c.atteso ? 1u : 0u) << c.nome;
        if (c.atteso && !t.empty()) {
            EXPECT_EQ(t[0], *c.atteso) << c.nome;
        }
    }
}

}  // namespace
}  // namespace quorvane

namespace quorvane {
namespace {

// The zone's reach from its own row; a link's name from its city's row; and
// a zone that no city keeps, the widest reach both ways.
TEST(ControlloOrario, AZonesReachByNameByItsCityOrTheWidest) {
    const PortataZona new_york = portata_zona("America/New_York");
    EXPECT_GT(new_york.ovest, 5);
    EXPECT_GT(new_york.est, 1);
    // The name has no row of its own, so the longitude leads to New York's row and both reaches
    // must be the same.
    const PortataZona link = portata_zona("US/Eastern", -74.0063889);
    EXPECT_EQ(link.ovest, new_york.ovest);
    EXPECT_EQ(link.est, new_york.est);
    // With neither a row nor a longitude to go by, the reach is Shanghai's western one on both
    // sides, the most permissive answer.
    const PortataZona nessuna = portata_zona("Antarctica/Troll");
    EXPECT_EQ(nessuna.ovest, portata_zona("Asia/Shanghai").ovest);
    EXPECT_EQ(nessuna.est, nessuna.ovest);
}

TEST(ControlloOrario, ALongitudeBeyondTheReachOfItsZonesCities) {
    // Zone and season agree with Rome's rules, so the longitude alone is wrong.
    DatiControllo d = dati(inverno, solare_1, 60);
    // The last pair is the reach in degrees, west then east. At 60 the observer is 47.5 degrees
    // east of Rome, so the text quotes the eastern 5.69, rounded to 5.7.
    d.citta_fuso = DatiControllo::CittaFuso{"Europe/Rome", "Rome", 12.4833, {5.17, 5.69}};
    const auto t = testi(d);
    // Stops the test here if the count is wrong, since t[0] is read next.
    ASSERT_EQ(t.size(), 1u);
    // 47.5 degrees of hour angle, as the apparent place turns: a chord of 2 x 37' x sin 23.76 degrees.
    EXPECT_EQ(t[0],
              "the longitude 60\u00b0 is 47.5\u00b0 east of Rome (12.4833\u00b0), farther than any city on Europe/Rome "
              "time (5.7\u00b0): east is positive; for an observer in Rome, Polaris 29.8\u2032 off");
    EXPECT_EQ(testi(d, Lingua::italiano)[0],
              "la longitudine 60\u00b0 dista 47,5\u00b0 a est da Rome (12,4833\u00b0), pi\u00f9 di ogni citt\u00e0 con "
              "l'ora di Europe/Rome (5,7\u00b0): l'est \u00e8 positivo; per un osservatore a Rome, Polaris spostata "
              "di 29,8\u2032");
    // A margin of about one degree is allowed past the reach on both sides: 6.3233 and 19.1633 are
    // still accepted.
    for (const double dentro : {12.4833 - 5.17 - 0.99, 12.4833 + 5.69 + 0.99}) {
        d.longitudine = dentro;
        EXPECT_TRUE(testi(d).empty()) << dentro;
    }
    // Two hundredths farther west, at 6.3033, the warning returns, which fixes the margin between
    // 0.99 and 1.01 degrees.
    d.longitudine = 12.4833 - 5.17 - 1.01;
    EXPECT_EQ(testi(d).size(), 1u);
}

}  // namespace
}  // namespace quorvane
