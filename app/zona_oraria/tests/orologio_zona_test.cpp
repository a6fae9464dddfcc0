// SPDX-License-Identifier: MIT
#include "app/zona_oraria/orologio_zona.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace quorvane {
namespace {

ZonaOraria zona(const char* nome) {
    auto z = ZonaOraria::apri(nome);
    if (auto* errore = std::get_if<std::string>(&z)) ADD_FAILURE() << *errore;
    return std::get<ZonaOraria>(std::move(z));
}

// "2025-07-15 19:30:00" of Universal Time, in seconds from 1970.
std::int64_t ut(const char* testo) {
    QDateTime istante = QDateTime::fromString(QString::fromLatin1(testo), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    istante.setTimeZone(QTimeZone::utc());
    EXPECT_TRUE(istante.isValid()) << testo;
    return istante.toSecsSinceEpoch();
}

// The clock reads the zone's local time at the instant, and the zone's rules there.
TEST(OrologioZona, ReadsTheZonesLocalTimeAndItsRulesAtThatInstant) {
    struct Caso {
        const char* nome;
        const char* zona;
        const char* istante_ut;
        LetturaOrologio lettura;
        FusoOrario fuso;
    };
    const Caso casi[] = {
        {"Rome in July", "Europe/Rome", "2025-07-15 19:30:00", {"21.30.00", "15/07/2025"}, {1, true}},
        {"Rome in January", "Europe/Rome", "2026-01-10 07:00:05", {"8.00.05", "10/01/2026"}, {1, false}},
        {"New York in July", "America/New_York", "2025-07-15 02:15:00", {"22.15.00", "14/07/2025"}, {-5, true}},
        {"New York in January", "America/New_York", "2026-01-01 04:59:59", {"23.59.59", "31/12/2025"}, {-5, false}},
        {"India, half an hour", "Asia/Kolkata", "2025-03-01 18:30:00", {"0.00.00", "02/03/2025"}, {5.5, false}},
        // Legal time ends at 03:00 CEST, 01:00 UT: 02:30 is shown twice.
        {"Rome, 02:30 the first time", "Europe/Rome", "2025-10-26 00:30:00", {"2.30.00", "26/10/2025"}, {1, true}},
        {"Rome, 02:30 the second time", "Europe/Rome", "2025-10-26 01:30:00", {"2.30.00", "26/10/2025"}, {1, false}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::int64_t secondi = ut(c.istante_ut);
        const OrologioZona orologio(zona(c.zona), [secondi] { return secondi; });
        const LetturaOrologio lettura = orologio.leggi();
        EXPECT_EQ(lettura.ora, c.lettura.ora);
        EXPECT_EQ(lettura.data, c.lettura.data);
        EXPECT_EQ(orologio.al_momento(lettura), c.fuso);
    }
}

// A reading it did not make: the rules of that local time, the earlier of a repeated one.
TEST(OrologioZona, AnotherReadingGetsTheRulesOfItsLocalTime) {
    const std::int64_t luglio = ut("2025-07-15 19:30:00");
    const OrologioZona orologio(zona("Europe/Rome"), [luglio] { return luglio; });
    orologio.leggi();
    EXPECT_EQ(orologio.al_momento({"12.00.00", "10/01/2026"}), (FusoOrario{1, false}));
    EXPECT_EQ(orologio.al_momento({"2.30.00", "26/10/2025"}), (FusoOrario{1, true}));
    // 02:30 on the morning legal time begins does not exist: the last reading's rules.
    EXPECT_EQ(orologio.al_momento({"2.30.00", "30/03/2025"}), (FusoOrario{1, true}));
}

}  // namespace
}  // namespace quorvane
