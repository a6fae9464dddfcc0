// SPDX-License-Identifier: MIT
#include "app/gps/luogo_gps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/calc/esecuzione.h"
#include "app/calc/opzioni.h"

namespace quorvane {
namespace {

using Argomenti = std::vector<std::string>;

// Answers in gpsd's place, and keeps what it was asked.
class LettoreFinto : public LettoreGps {
public:
    // The variant holds either outcome, so one class serves both the tests with a fix and those
    // without.
    explicit LettoreFinto(std::variant<FixGps, SenzaFix> risposta) : risposta_(std::move(risposta)) {}
    // It returns at once, whatever the wait, and gives the same answer at each call. The server is
    // kept as text, so that a test can compare it with a plain string.
    std::variant<FixGps, SenzaFix> leggi(const ServerGps& server, double attesa_s) const override {
        chiesto_server = testo_server(server);
        chiesta_attesa = attesa_s;
        ++letture;
        return risposta_;
    }
    // These three are mutable because leggi is const in the interface, yet has to note what it was
    // asked.
    mutable std::string chiesto_server;
    // The starting -1 lies outside the 0.1..600 that --gps-wait accepts, so it cannot be taken for
    // a wait that was asked.
    mutable double chiesta_attesa = -1;
    mutable int letture = 0;

private:
    std::variant<FixGps, SenzaFix> risposta_;
};

// Both coordinates are short decimals, so the options made from them read exactly
// "--longitude=12.5" and "--latitude=41.9". The time is 2025-07-15 21:30 UTC.
const FixGps roma{41.9, 12.5, 1752615000.0};

// An accepted text must come back unchanged from testo_server, which also shows how it was split.
TEST(ServerGps, HostAndPortOrNothing) {
    struct Caso {
        const char* testo;
        const char* atteso;  // as written back, or nullptr for a refusal
    };
    // Ports 1 and 65535 are accepted, 0 and 65536 refused, and a sign or a letter in the port is
    // refused too. The zero of "02947" survives the round trip, so the port is not rewritten as a
    // number. An IPv6 address needs its brackets, both of them and with something inside.
    const Caso casi[] = {
        {"localhost:2947", "localhost:2947"},
        {"127.0.0.1:1", "127.0.0.1:1"},
        {"[::1]:65535", "[::1]:65535"},
        {"gps.lan:02947", "gps.lan:02947"},
        {"", nullptr},
        {"localhost", nullptr},
        {":2947", nullptr},
        {"localhost:", nullptr},
        {"localhost:0", nullptr},
        {"localhost:65536", nullptr},
        {"localhost:29x7", nullptr},
        {"localhost:+2947", nullptr},
        {"::1:2947", nullptr},  // which colon ends the address?
        {"[::1:2947", nullptr},
        {"[]:2947", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const auto server = server_da_testo(c.testo);
        // Once this holds, a server that is present has a non-null atteso to be compared with
        // below.
        ASSERT_EQ(server.has_value(), c.atteso != nullptr);
        if (server) {
            EXPECT_EQ(testo_server(*server), c.atteso);
        }
    }
}

// Seven decimals are kept: 0.0000001 degrees of latitude is about 1.1 cm. So -122.41941549 rounds
// to -122.4194155, and the stray last digit of 41.900000000000006 goes, with the zeros before it.
// A tiny negative value becomes "0", without a minus sign.
TEST(TestoGradi, ACentimetreAndTheShortestText) {
    EXPECT_EQ(testo_gradi(12.5), "12.5");
    EXPECT_EQ(testo_gradi(41.900000000000006), "41.9");
    EXPECT_EQ(testo_gradi(-122.41941549), "-122.4194155");
    EXPECT_EQ(testo_gradi(-0.00000001), "0");
    EXPECT_EQ(testo_gradi(180), "180");
}

// Where the fix's options go, and which source each number has. The first
// `dal_file` arguments are the preferences'.
TEST(ConLuogoGps, TheFixGoesBetweenTheFileAndTheCommandLine) {
    struct Caso {
        const char* source;
        Argomenti argomenti;
        std::size_t dal_file;
        bool con_latitudine;
        Argomenti attesi;
        // Longitude comes first here, as in the added options; two values swapped in a case would
        // still compile.
        FonteLuogo longitudine, latitudine;
    };
    // The fix's options go in at index dal_file, after the preferences' arguments and before those
    // of the command line. The same "--longitude=10" form thus counts differently by its place:
    // with dal_file 1 it is the file's, stays in the list and is followed by the fix's; with
    // dal_file 0 it is the user's, and the fix adds no longitude. Both "--longitude -75" and
    // "--longitude=-75" count as given, but "--longitudes=1" does not, so the whole name has to
    // match.
    const Caso casi[] = {
        {"nothing given",
         {"--gps", "--json"},
         0,
         false,
         {"--longitude=12.5", "--gps", "--json"},
         FonteLuogo::gps,
         FonteLuogo::gps},
        {"with the latitude's use",
         {"--gps", "--apparent"},
         0,
         true,
         {"--longitude=12.5", "--latitude=41.9", "--gps", "--apparent"},
         FonteLuogo::gps,
         FonteLuogo::gps},
        {"the file's longitude gives way",
         {"--longitude=10", "--gps"},
         1,
         false,
         {"--longitude=10", "--longitude=12.5", "--gps"},
         FonteLuogo::gps,
         FonteLuogo::gps},
        {"the command line's longitude wins",
         {"--gps", "--longitude", "-75"},
         0,
         true,
         {"--latitude=41.9", "--gps", "--longitude", "-75"},
         FonteLuogo::opzione,
         FonteLuogo::gps},
        {"written with =",
         {"--longitude=-75", "--gps"},
         0,
         false,
         {"--longitude=-75", "--gps"},
         FonteLuogo::opzione,
         FonteLuogo::gps},
        {"the command line's latitude wins",
         {"--gps", "--apparent", "--latitude", "45"},
         0,
         true,
         {"--longitude=12.5", "--gps", "--apparent", "--latitude", "45"},
         FonteLuogo::gps,
         FonteLuogo::opzione},
        {"both given",
         {"--gps", "--latitude=45", "--longitude=1"},
         0,
         true,
         {"--gps", "--latitude=45", "--longitude=1"},
         FonteLuogo::opzione,
         FonteLuogo::opzione},
        {"a name that only begins alike",
         {"--gps", "--longitudes=1"},
         0,
         false,
         {"--longitude=12.5", "--gps", "--longitudes=1"},
         FonteLuogo::gps,
         FonteLuogo::gps},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const LettoreFinto lettore(roma);
        const LuogoGps luogo = con_luogo_gps(c.argomenti, c.dal_file, RichiestaGps{}, c.con_latitudine, lettore);
        EXPECT_EQ(luogo.argomenti, c.attesi);
        // An assertion that ends the test, because the lines after it dereference dal_fix.
        ASSERT_TRUE(luogo.dal_fix);
        EXPECT_FALSE(luogo.senza_fix);
        EXPECT_EQ(luogo.dal_fix->longitudine, c.longitudine);
        // The source is gps even in the cases where con_latitudine is false and no --latitude was
        // added: it tells where the value comes from, not whether it became an option.
        EXPECT_EQ(luogo.dal_fix->latitudine, c.latitudine);
        // The time has no option among the arguments, so it reaches the caller only through the
        // fix kept here.
        EXPECT_EQ(luogo.dal_fix->fix.ut_secondi, roma.ut_secondi);
    }
}

TEST(ConLuogoGps, WithoutAFixNothingIsAddedAndTheReasonIsSaid) {
    RichiestaGps richiesta;
    // An IPv6 server, so that the messages are also seen to write the brackets back.
    richiesta.server = *server_da_testo("[::1]:40000");
    richiesta.attesa_s = 2.5;
    // With dal_file 1 the longitude is the preferences'. It must stay as it is when there is no
    // fix to replace it.
    const Argomenti argomenti{"--longitude=10", "--gps"};
    struct Caso {
        SenzaFix senza;
        const char* messaggio;
        const char* didascalia;
    };
    // The message always names the server, but the wait only where the wait matters, and the
    // detail only where there is one: a refused connection has no "within 2.5 s", a missing fix
    // has no reason after it, an unusable one has both. The caption leaves out server and detail.
    const Caso casi[] = {
        {{SenzaFix::nessun_server, "Connection refused"},
         "--gps: cannot read gpsd at [::1]:40000: Connection refused",
         "GPS: gpsd non risponde"},
        {{SenzaFix::nessun_fix, ""},
         "--gps: no 2D fix from gpsd at [::1]:40000 within 2.5 s",
         "GPS: nessun fix entro 2.5 s"},
        {{SenzaFix::fix_inutilizzabile, "a fix of mode 9"},
         "--gps: gpsd gave no usable fix at [::1]:40000 within 2.5 s: a fix of mode 9",
         "GPS: nessun fix valido da gpsd"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        const LettoreFinto lettore(c.senza);
        const LuogoGps luogo = con_luogo_gps(argomenti, 1, richiesta, true, lettore);
        EXPECT_EQ(lettore.chiesto_server, "[::1]:40000");
        EXPECT_EQ(lettore.chiesta_attesa, 2.5);
        EXPECT_EQ(luogo.argomenti, argomenti);
        EXPECT_FALSE(luogo.dal_fix);
        ASSERT_TRUE(luogo.senza_fix);
        EXPECT_EQ(messaggio_senza_fix(*luogo.senza_fix, richiesta), c.messaggio);
        EXPECT_EQ(didascalia_senza_fix(*luogo.senza_fix, richiesta), c.didascalia);
    }
}

// The views point into argomenti, which must outlive them; a temporary list passed by a caller
// lives until the end of the calling expression.
Opzioni lette(const Argomenti& argomenti) {
    const std::vector<std::string_view> testi(argomenti.begin(), argomenti.end());
    auto esito = analizza_opzioni(testi);
    // ADD_FAILURE and not an ASSERT, which cannot be used in a function that returns a value. The
    // error is recorded first, because std::get then throws and ends the test.
    if (auto* errore = std::get_if<std::string>(&esito)) ADD_FAILURE() << *errore;
    return std::get<Opzioni>(esito);
}

// quorvane-calc: the fix fills the same option values that --longitude and
// --latitude fill, the latitude only where the apparent place has a use for it.
TEST(ConFixGps, TheFixFillsTheOptionValues) {
    struct Caso {
        Argomenti argomenti;
        const char* longitudine;
        std::optional<double> latitudine;  // of the observer
    };
    // Without --apparent the latitude of the fix is not used and no observer is made. In the last
    // case both numbers are the user's, and the fix must change neither.
    const Caso casi[] = {
        {{"--gps"}, "12.5", std::nullopt},
        {{"--gps", "--apparent"}, "12.5", 41.9},
        {{"--gps", "--apparent", "--latitude", "-33.5", "--longitude", "151.2"}, "151.2", -33.5},
    };
    for (const Caso& c : casi) {
        // The cases have 1, 2 and 6 arguments, so the count is enough to tell which one failed.
        SCOPED_TRACE(c.argomenti.size());
        const LettoreFinto lettore(roma);
        const auto esito = con_fix_gps(lette(c.argomenti), c.argomenti, 0, lettore);
        ASSERT_TRUE(std::holds_alternative<Opzioni>(esito));
        const Opzioni& o = std::get<Opzioni>(esito);
        EXPECT_EQ(o.comuni.longitudine, c.longitudine);
        // Both must be present or both absent, which makes the two dereferences below valid.
        ASSERT_EQ(o.comuni.osservatore.has_value(), c.latitudine.has_value());
        if (c.latitudine) {
            EXPECT_EQ(o.comuni.osservatore->latitudine, *c.latitudine);
        }
        ASSERT_TRUE(o.luogo_gps);
        // The receiver's own latitude is kept even in the case where -33.5 from the command line
        // is the one used.
        EXPECT_EQ(o.luogo_gps->fix.latitudine, 41.9);
    }
}

TEST(ConFixGps, NoFixIsStatusOneAndWithoutGpsNoReaderIsAsked) {
    const LettoreFinto senza(SenzaFix{SenzaFix::nessun_fix, ""});
    // No --gps-server is given, so the message below must name the default, localhost:2947. The
    // text begins with "--gps:" and has no program name before it.
    const auto esito = con_fix_gps(lette({"--gps", "--gps-wait", "1"}), {"--gps", "--gps-wait", "1"}, 0, senza);
    ASSERT_TRUE(std::holds_alternative<EsitoEsecuzione>(esito));
    EXPECT_EQ(std::get<EsitoEsecuzione>(esito).stato, 1);
    EXPECT_EQ(std::get<EsitoEsecuzione>(esito).errore, "--gps: no 2D fix from gpsd at localhost:2947 within 1 s");

    // This reader would give a fix if it were asked, so a count of 0 and an empty luogo_gps
    // together show that --gps alone starts a read.
    const LettoreFinto lettore(roma);
    const auto senza_gps = con_fix_gps(lette({"--longitude", "3"}), {"--longitude", "3"}, 0, lettore);
    ASSERT_TRUE(std::holds_alternative<Opzioni>(senza_gps));
    EXPECT_EQ(lettore.letture, 0);
    EXPECT_FALSE(std::get<Opzioni>(senza_gps).luogo_gps);
}

// The settings of --gps are checked before any server is asked.
TEST(OpzioniGps, SettingsAreCheckedAndGoWithGpsAlone) {
    struct Caso {
        Argomenti argomenti;
        const char* errore;
    };
    // The first two settings are valid in themselves and refused only for want of --gps. For the
    // wait, "0" is a number outside the range, while "5s" is no number at all, since the whole
    // text has to be one; the two get different messages.
    const Caso casi[] = {
        {{"--gps-server", "localhost:2947"}, "--gps-server is only used with --gps"},
        {{"--gps-wait", "3"}, "--gps-wait is only used with --gps"},
        {{"--gps", "--gps-server", "localhost"},
         "GPS server 'localhost' must be HOST:PORT with a port 1..65535, such as localhost:2947 or [::1]:2947"},
        {{"--gps", "--gps-wait", "0"}, "GPS wait '0' is out of range 0.1..600 seconds"},
        {{"--gps", "--gps-wait", "5s"}, "GPS wait '5s' is not a number"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.errore);
        const std::vector<std::string_view> testi(c.argomenti.begin(), c.argomenti.end());
        const auto esito = analizza_opzioni(testi);
        ASSERT_TRUE(std::holds_alternative<std::string>(esito));
        EXPECT_EQ(std::get<std::string>(esito), c.errore);
    }
    const Argomenti buoni{"--gps", "--gps-server=[::1]:3000", "--gps-wait=0.5"};
    const Opzioni o = lette(buoni);
    ASSERT_TRUE(o.comuni.gps);
    EXPECT_EQ(testo_server(o.comuni.gps->server), "[::1]:3000");
    EXPECT_EQ(o.comuni.gps->attesa_s, 0.5);
    // With --gps alone the defaults apply, localhost:2947 and 5 s. Without it, in the last check,
    // the request stays empty rather than holding the defaults, and that is how the rest tells
    // that no fix was asked for.
    EXPECT_EQ(testo_server(lette({"--gps"}).comuni.gps->server), "localhost:2947");
    EXPECT_EQ(lette({"--gps"}).comuni.gps->attesa_s, 5);
    EXPECT_FALSE(lette({}).comuni.gps);
}

}  // namespace
}  // namespace quorvane
