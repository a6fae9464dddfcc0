// SPDX-License-Identifier: MIT
// The reader against servers of the test's own: a whole, valid TPV is a fix;
// every other line, however hostile, is none, and the wait ends on time.
#include "app/gps/lettore_gpsd.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "app/gps/rapporto_gpsd.h"
#include "app/gps/tests/gpsd_finto.h"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using prova::GpsdFinto;

// It ends with "\r\n" while senza_fix below ends with a bare "\n", so the cases put both line ends
// through the reader.
const std::string versione = R"({"class":"VERSION","release":"3.22","rev":"3.22","proto_major":3,"proto_minor":14})"
                             "\r\n";
// Its time, 2025-07-15T21:30:00Z, is 1752615000 s after 1970: 20284 days of 86400 s make
// 1752537600, and 21 h 30 min add 77400. The tests look for that number.
const std::string roma = R"({"class":"TPV","device":"/dev/ttyACM0","mode":3,"time":"2025-07-15T21:30:00.000Z",)"
                         R"("lat":41.9,"lon":12.5,"alt":21.0})"
                         "\r\n";
const std::string senza_fix = R"({"class":"TPV","device":"/dev/ttyACM0","mode":1})"
                              "\n";
// The fields go in without a comma at either end, since the text around them brings its own. A
// comma left at the end of campi lands just before the brace and makes the line invalid JSON; two
// of the cases below are made so.
std::string tpv(const std::string& campi) { return R"({"class":"TPV","mode":3,)" + campi + "}\n"; }

// Measured on the steady clock, so that a change of the system's time during a test cannot alter
// the result.
double secondi_da(std::chrono::steady_clock::time_point inizio) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
}

// The text must be a valid HOST:PORT, because the optional is dereferenced unchecked; the servers'
// own server() gives one.
ServerGps server_di(const std::string& testo) { return *server_da_testo(testo); }

// Each case runs a server with its own script and reads it once. The ends to tell apart are a fix,
// a refused report, a wait that runs out and a connection that gpsd closes.
TEST(LettoreGpsd, OnlyAWholeValidTpvIsAFix) {
    struct Caso {
        const char* source;
        GpsdFinto::Copione copione;
        std::optional<SenzaFix::Motivo> senza;  // none: the fix of Rome
        const char* dettaglio = nullptr;        // what the reason says, when it matters
    };
    // 10485760 bytes, 160 times the 65536 that the expected reason names. It has no "\n" of its
    // own: one case adds it and expects the reader to go on to the next line, the other leaves the
    // line open for good.
    const std::string dieci_mb(10 * 1024 * 1024, 'x');
    // Unless a script says false, the server closes after its last line. Most refused reports are
    // therefore followed by a close, and the refusal must still be the reason given; the close is
    // the reason only when no report was refused. The pause comes before every piece, the first
    // included: the fix cut in two is whole after 3 x 50 ms, well within the wait, while with 1500
    // ms not even the greeting comes before the wait of 1 s is over.
    const Caso casi[] = {
        {"gpsd's greeting, then a 3D fix", {{versione, roma}}, std::nullopt},
        {"a fix in two writes, cut mid-line", {{versione, roma.substr(0, 40), roma.substr(40)}, 50ms}, std::nullopt},
        {"a broken line, then a whole fix", {{tpv(R"("lat":41.9,"lon":12.5,,)"), roma}}, std::nullopt},
        {"a 10 MB line, then a whole fix", {{dieci_mb + "\n", roma}}, std::nullopt},
        {"latitude 91",
         {{tpv(R"("time":"2025-07-15T21:30:00Z","lat":91,"lon":12.5)")}},
         SenzaFix::fix_inutilizzabile,
         "a fix at latitude 91, beyond ±90"},
        {"longitude 200",
         {{tpv(R"("lat":41.9,"lon":200)")}},
         SenzaFix::fix_inutilizzabile,
         "a fix at longitude 200, beyond ±180"},
        {"NaN, which JSON has not", {{tpv(R"("lat":NaN,"lon":12.5)")}}, SenzaFix::fix_inutilizzabile},
        {"a number beyond a double", {{tpv(R"("lat":1e400,"lon":12.5)")}}, SenzaFix::fix_inutilizzabile},
        {"a doubled comma",
         {{tpv(R"("lat":41.9,"lon":12.5,)")}},
         SenzaFix::fix_inutilizzabile,
         "a report that is not a JSON object"},
        {"trailing garbage",
         {{R"({"class":"TPV","mode":3,"lat":41.9,"lon":12.5} x)"
           "\n"}},
         SenzaFix::fix_inutilizzabile},
        {"an unclosed array",
         {{R"([{"class":"TPV","mode":3,"lat":41.9,"lon":12.5})"
           "\n"}},
         SenzaFix::fix_inutilizzabile},
        {"mode 9",
         {{R"({"class":"TPV","mode":9,"lat":41.9,"lon":12.5})"
           "\n"}},
         SenzaFix::fix_inutilizzabile,
         "a fix of mode 9"},
        {"mode as a string",
         {{R"({"class":"TPV","mode":"3","lat":41.9,"lon":12.5})"
           "\n"}},
         SenzaFix::fix_inutilizzabile},
        {"latitude as a string", {{tpv(R"("lat":"41.9","lon":12.5)")}}, SenzaFix::fix_inutilizzabile},
        {"no longitude", {{tpv(R"("lat":41.9)")}}, SenzaFix::fix_inutilizzabile},
        {"a time that is no instant",
         {{tpv(R"("time":"yesterday","lat":41.9,"lon":12.5)")}},
         SenzaFix::fix_inutilizzabile},
        {"a report without a class",
         {{R"({"mode":3,"lat":41.9,"lon":12.5})"
           "\n"}},
         SenzaFix::fix_inutilizzabile},
        {"a 10 MB line, the connection kept",
         {{dieci_mb}, 0ms, false},
         SenzaFix::fix_inutilizzabile,
         "a line longer than 65536 bytes"},
        {"no fix yet, the connection kept", {{versione, senza_fix, senza_fix}, 0ms, false}, SenzaFix::nessun_fix},
        {"no fix, then the connection closed",
         {{versione, senza_fix}},
         SenzaFix::nessun_server,
         "gpsd closed the connection"},
        {"closed at once", {{}}, SenzaFix::nessun_server, "gpsd closed the connection"},
        {"a fix later than the wait", {{versione, roma}, 1500ms, false}, SenzaFix::nessun_fix},
    };
    // It must stay below the 1500 ms pause of the last case and above the 150 ms that the cut fix
    // takes.
    constexpr double attesa = 1;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        GpsdFinto gpsd(c.copione);
        const auto inizio = std::chrono::steady_clock::now();
        const auto letto = LettoreGpsd{}.leggi(server_di(gpsd.server()), attesa);
        // Only an upper bound, since a fix or a closed connection may end the read long before the
        // wait.
        EXPECT_LE(secondi_da(inizio), attesa + 0.5);
        if (!c.senza) {
            // The streamed text is evaluated only when the check fails, that is when the variant
            // does hold a SenzaFix; otherwise std::get would throw.
            ASSERT_TRUE(std::holds_alternative<FixGps>(letto)) << std::get<SenzaFix>(letto).dettaglio;
            const FixGps& fix = std::get<FixGps>(letto);
            // Exact equality is meant: the text 41.9 and the literal 41.9 give the same nearest
            // double, so any loss on the way would show.
            EXPECT_EQ(fix.latitudine, 41.9);
            EXPECT_EQ(fix.longitudine, 12.5);
            EXPECT_EQ(fix.ut_secondi, 1752615000.0);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<SenzaFix>(letto));
        EXPECT_EQ(std::get<SenzaFix>(letto).motivo, *c.senza) << std::get<SenzaFix>(letto).dettaglio;
        // A null dettaglio means that the case fixes the reason's kind alone; the null pointer
        // must not reach the comparison of texts.
        if (c.dettaglio) EXPECT_EQ(std::get<SenzaFix>(letto).dettaglio, c.dettaglio);
    }
}

// A place whose time comes in the next report, as a receiver's first seconds give it.
TEST(LettoreGpsd, APlaceWithoutItsTimeWaitsForTheNextReport) {
    // The place without a time comes after 200 ms and the whole report after 400 ms. Finding the
    // time in the result proves that the first report did not end the read.
    GpsdFinto gpsd({{tpv(R"("lat":41.9,"lon":12.5)"), roma}, 200ms, false});
    const auto letto = LettoreGpsd{}.leggi(server_di(gpsd.server()), 3);
    ASSERT_TRUE(std::holds_alternative<FixGps>(letto));
    EXPECT_EQ(std::get<FixGps>(letto).ut_secondi, 1752615000.0);

    // Here no second report comes and the connection stays open, so the place must be returned
    // with its time empty rather than be lost.
    GpsdFinto senza_ora({{tpv(R"("lat":41.9,"lon":12.5)")}, 0ms, false});
    const auto solo_luogo = LettoreGpsd{}.leggi(server_di(senza_ora.server()), 3);
    ASSERT_TRUE(std::holds_alternative<FixGps>(solo_luogo));
    EXPECT_FALSE(std::get<FixGps>(solo_luogo).ut_secondi);
}

// A server that never answers the connection: the wait ends the read, and
// with it the attempt, at the wait's end; a port where nothing listens is said at once.
TEST(LettoreGpsd, EveryWaitEndsAtItsDeadlineTheConnectionIncluded) {
    // With half a second of tolerance the two waits allow 0 to 1 s and 1 to 2 s. A limit that
    // ignored the argument would fall outside one of them.
    for (const double attesa : {0.5, 1.5}) {
        SCOPED_TRACE(attesa);
        prova::ServerPieno pieno;
        // Taken after the server is made, because filling its queue includes a 200 ms poll that
        // must not count as the reader's time.
        const auto inizio = std::chrono::steady_clock::now();
        const auto letto = LettoreGpsd{}.leggi(server_di(pieno.server()), attesa);
        const double trascorsi = secondi_da(inizio);
        EXPECT_GE(trascorsi, attesa - 0.5);
        EXPECT_LE(trascorsi, attesa + 0.5);
        ASSERT_TRUE(std::holds_alternative<SenzaFix>(letto));
        EXPECT_EQ(std::get<SenzaFix>(letto).motivo, SenzaFix::nessun_server);
        // The number is spelled out by hand because std::to_string would give "0.500000", not the
        // short form the message uses.
        EXPECT_EQ(std::get<SenzaFix>(letto).dettaglio,
                  "no connection within " + std::string(attesa == 0.5 ? "0.5" : "1.5") + " s");
    }
    int porta = 0;
    // Opened only to learn the number of a free port; porta keeps it after the socket is closed.
    const int libera = prova::presa_in_ascolto(1, porta);
    ::close(libera);  // nothing listens there now
    // The reason must be the refusal itself, not the "no connection within" text of a wait that
    // ran out.
    const auto letto = LettoreGpsd{}.leggi(server_di("127.0.0.1:" + std::to_string(porta)), 5);
    ASSERT_TRUE(std::holds_alternative<SenzaFix>(letto));
    EXPECT_EQ(std::get<SenzaFix>(letto).dettaglio, "Connection refused");
}

// A name with two addresses where the first refuses: the second is tried
// ("localhost" is ::1 and 127.0.0.1 on most systems; the server is on the second).
TEST(LettoreGpsd, EveryAddressOfTheNameIsTried) {
    // It listens on IPv4 alone, so ::1 refuses on the same port. Where localhost has just the IPv4
    // address the test passes too, with a single attempt.
    GpsdFinto gpsd({{versione, roma}});
    const std::string porta = gpsd.server().substr(gpsd.server().rfind(':') + 1);
    const auto letto = LettoreGpsd{}.leggi(ServerGps{"localhost", porta}, 2);
    ASSERT_TRUE(std::holds_alternative<FixGps>(letto)) << std::get<SenzaFix>(letto).dettaglio;
}

// The parser alone, with no server. The TPV of mode 2 stands on the limits, -90 and -180, which
// belong to the valid range, and has no time, which does not stop it from being a fix. An empty
// line is refused, not passed over as a report of another class.
TEST(RapportoGpsd, ReportsOfOtherClassesAndNoFixYetAreNotRefusals) {
    EXPECT_EQ(leggi_rapporto(R"({"class":"SKY","satellites":[]})").tipo, RapportoGpsd::altro);
    EXPECT_EQ(leggi_rapporto(R"({"class":"TPV","mode":0})").tipo, RapportoGpsd::senza_fix);
    EXPECT_EQ(leggi_rapporto(R"({"class":"TPV","mode":2,"lat":-90,"lon":-180})").tipo, RapportoGpsd::con_fix);
    EXPECT_EQ(leggi_rapporto("").tipo, RapportoGpsd::inutilizzabile);
}

}  // namespace
}  // namespace quorvane
