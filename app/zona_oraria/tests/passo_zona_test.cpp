// SPDX-License-Identifier: MIT
// The window with a zone's rules in force: a step or an auto-run tick across
// a change of legal time reaches the instant that the zone's clock shows, with
// the zone and the time base of its rules.

#include <gtest/gtest.h>

#include <QDateTime>
#include <array>
#include <string>

#include "app/form1.h"
#include "app/zona_oraria/orologio_zona.h"
#include "astro/testo_campo.h"
#include "testing/vista_memoria.h"

namespace quorvane {
namespace {

// Seconds of Universal Time from 1970 of "2025-03-29 20:30:00".
std::int64_t ut(const char* testo) {
    QDateTime istante = QDateTime::fromString(QString::fromLatin1(testo), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    istante.setTimeZone(QTimeZone::utc());
    EXPECT_TRUE(istante.isValid()) << testo;
    return istante.toSecsSinceEpoch();
}

// The window as quorvane --tz Europe/Rome starts it, its clock stopped at an instant.
struct FinestraRoma {
    explicit FinestraRoma(std::int64_t adesso, const char* zona = "Europe/Rome")
        : orologio(std::get<ZonaOraria>(ZonaOraria::apri(zona)), [adesso] { return adesso; }) {
        vista.collega(form);
        ImpostazioniAvvio avvio;
        avvio.longitudine = "12.5";
        avvio.fuso_orologio = &orologio;
        form.imposta_avvio(avvio);
        form.Form_Load();
    }
    // The instant the window shows, from its six fields, Text9 and the time base.
    std::string ut_mostrato() const {
        IstanteOrologio l;
        double* valori[] = {&l.anno, &l.mese, &l.giorno, &l.ore, &l.minuti, &l.secondi};
        for (int i = 0; i < 6; ++i) *valori[i] = valore_campo(vista.testo(static_cast<Campo>(i)));
        const double scarto =
            valore_campo(vista.testo(Campo::fuso)) + (form.stato().luogo.correzione_legale() != 0 ? 1 : 0);
        return testo_ut(*secondi_locali(l) - scarto * 3600);
    }
    std::string clock() const {
        std::string t;
        for (int i = 0; i < 6; ++i) t += vista.testo(static_cast<Campo>(i));
        return t;
    }

    OrologioZona orologio;
    prova::VistaMemoria vista;
    Form1 form{vista, orologio};
};

// Europe/Rome in 2025: legal time from 30 March 01:00 UT (02:00 becomes 03:00)
// to 26 October 01:00 UT (03:00 becomes 02:00 again).
TEST(PassoZona, AStepOrATickAcrossAChangeOfLegalTimeGetsTheZonesReading) {
    struct Caso {
        const char* nome;
        const char* adesso_ut;  // the clock at start-up
        const char* pulsante;   // a step button, or the auto-run button of timer
        int timer;              // 0 for a step button
        const char* campi;      // Text1..Text6 after the step
        const char* base;       // Label21
        const char* ut;         // the instant shown
    };
    const Caso casi[] = {
        // The clock time is kept; the rules of the day reached decide the time base.
        {"day > into legal time", "2025-03-29 20:30:00", "Command31", 0, " 2025 3 30 21 30 0", "Ora Legale",
         "2025-03-30 19:30:00"},
        {"day < out of legal time", "2025-03-30 19:30:00", "Command32", 0, " 2025 3 29 21 30 0", "Ora Solare",
         "2025-03-29 20:30:00"},
        {"day > out of legal time", "2025-10-25 19:30:00", "Command31", 0, " 2025 10 26 21 30 0", "Ora Solare",
         "2025-10-26 20:30:00"},
        {"5 days < into legal time", "2025-10-30 20:30:00", "Command40", 0, " 2025 10 25 21 30 0", "Ora Legale",
         "2025-10-25 19:30:00"},
        // 02:30 was skipped on 30 March: it moves on by the hour skipped.
        {"day > onto the skipped 02:30", "2025-03-29 01:30:00", "Command31", 0, " 2025 3 30 3 30 0", "Ora Legale",
         "2025-03-30 01:30:00"},
        // 02:30 was shown twice on 26 October: the earlier one.
        {"day > onto the repeated 02:30", "2025-10-25 00:30:00", "Command31", 0, " 2025 10 26 2 30 0", "Ora Legale",
         "2025-10-26 00:30:00"},
        {"day tick into legal time", "2025-03-29 20:30:00", "Command55", 1, " 2025 3 30 21 30 0", "Ora Legale",
         "2025-03-30 19:30:00"},
        // An hour, a minute or a second step moves the instant by that much.
        {"hour > through the skip", "2025-03-30 00:30:00", "Command24", 0, " 2025 3 30 3 30 0", "Ora Legale",
         "2025-03-30 01:30:00"},
        {"hour < back through the skip", "2025-03-30 01:30:00", "Command26", 0, " 2025 3 30 1 30 0", "Ora Solare",
         "2025-03-30 00:30:00"},
        {"hour > into the repeated hour", "2025-10-25 23:30:00", "Command24", 0, " 2025 10 26 2 30 0", "Ora Legale",
         "2025-10-26 00:30:00"},
        {"hour > through the repeated hour", "2025-10-26 00:30:00", "Command24", 0, " 2025 10 26 2 30 0", "Ora Solare",
         "2025-10-26 01:30:00"},
        {"hour < back into the first 02:30", "2025-10-26 01:30:00", "Command26", 0, " 2025 10 26 2 30 0", "Ora Legale",
         "2025-10-26 00:30:00"},
        {"minutes tick through the skip", "2025-03-30 00:58:00", "Command56", 3, " 2025 3 30 3 1 0", "Ora Legale",
         "2025-03-30 01:01:00"},
        {"minutes tick back through the skip", "2025-03-30 01:01:00", "Command59", 4, " 2025 3 30 1 58 0", "Ora Solare",
         "2025-03-30 00:58:00"},
        {"minutes tick through the repeated hour", "2025-10-26 00:58:00", "Command56", 3, " 2025 10 26 2 1 0",
         "Ora Solare", "2025-10-26 01:01:00"},
        {"seconds tick back into the first 02:00s", "2025-10-26 01:00:30", "Command60", 6, " 2025 10 26 2 59 30",
         "Ora Legale", "2025-10-26 00:59:30"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        FinestraRoma finestra(ut(c.adesso_ut));
        finestra.vista.premi(c.pulsante);
        if (c.timer) finestra.vista.scatta(c.timer);
        EXPECT_EQ(finestra.clock(), c.campi);
        EXPECT_EQ(finestra.vista.testo(Campo::fuso), "1");
        EXPECT_EQ(finestra.vista.didascalia(Etichetta::base_oraria), c.base);
        EXPECT_EQ(finestra.form.stato().luogo.correzione_legale(), std::string(c.base) == "Ora Legale" ? -1 : 0);
        EXPECT_EQ(finestra.ut_mostrato(), c.ut);
    }
}

// Samoa skipped 30 December 2011 whole, from -10 (legal time) to +14: a
// day step onto it lands on the next day that has the clock time, and a step
// back from that day passes over the skipped one, as a step back from the
// next day does not.
TEST(PassoZona, ADayStepAcrossASkippedDayTakesTheNextDayWithThatClockTime) {
    struct Caso {
        const char* source;
        const char* adesso_ut;
        const char* pulsante;
        const char* campi;
        const char* zona;  // Text9
        const char* ut;
    };
    const Caso casi[] = {
        {"day > onto the skipped day", "2011-12-29 22:00:00", "Command31", " 2011 12 31 12 0 0", "13",
         "2011-12-30 22:00:00"},
        {"day > from the day after", "2011-12-30 22:00:00", "Command31", " 2012 1 1 12 0 0", "13",
         "2011-12-31 22:00:00"},
        {"day < over the skipped day", "2011-12-30 22:00:00", "Command32", " 2011 12 29 12 0 0", "-11",
         "2011-12-29 22:00:00"},
        {"5 days < over it", "2012-01-02 22:00:00", "Command40", " 2011 12 29 12 0 0", "-11", "2011-12-29 22:00:00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        FinestraRoma finestra(ut(c.adesso_ut), "Pacific/Apia");
        finestra.vista.premi(c.pulsante);
        EXPECT_EQ(finestra.clock(), c.campi);
        EXPECT_EQ(finestra.vista.testo(Campo::fuso), c.zona);
        EXPECT_EQ(finestra.vista.didascalia(Etichetta::base_oraria), "Ora Legale");
        EXPECT_EQ(finestra.ut_mostrato(), c.ut);
    }
}

// A zone or a time base set by hand is no reading of the zone's: an hour step
// from it keeps the clock time, and the rules give it their own.
TEST(PassoZona, AnHourStepFromAZoneSetByHandKeepsTheClockTime) {
    FinestraRoma finestra(ut("2025-07-15 19:30:00"));
    finestra.vista.incolla(Campo::fuso, "5");
    finestra.vista.premi("Command24");
    EXPECT_EQ(finestra.clock(), " 2025 7 15 22 30 0");
    EXPECT_EQ(finestra.vista.testo(Campo::fuso), "1");
    EXPECT_EQ(finestra.vista.didascalia(Etichetta::base_oraria), "Ora Legale");
}

}  // namespace
}  // namespace quorvane
