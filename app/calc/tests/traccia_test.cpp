// SPDX-License-Identifier: MIT
// quorvane-calc --png with a series: the track's time marks at the right
// instants of the user's clock, across each change of legal time in Rome and
// New York; and the drawn track through the star's place at every instant.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/calc/didascalia_immagine.h"
#include "app/calc/esecuzione.h"
#include "app/calc/immagine_traccia.h"
#include "app/calc/testi_png.h"
#include "app/calc/tests/esecuzione_prova.h"
#include "app/calc/traccia.h"
#include "app/descrizione_immagine.h"
#include "display/reticolo.h"
#include "display/stella.h"
#include "display/traccia.h"
#include "display/twips.h"
#include "testing/orologio_fisso.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// Tests the star's track, the caption and the PDF page of quorvane-calc in two ways. The first
// test calls the calculation in process: opzioni_di parses arguments, istanti gathers the computed
// instants, and dove turns one of them into a place on the dial g. The later tests mostly run the
// program itself, then compare the pixels or the text it wrote with the numbers it prints as JSON.
// Places are in twips until divided by twips_per_pixel. Tests that write files use a folder of
// their own, emptied first and removed at scope exit.
Opzioni opzioni_di(const std::vector<std::string>& argomenti) {
    std::vector<std::string_view> a(argomenti.begin(), argomenti.end());
    auto o = analizza_opzioni(a);
    EXPECT_TRUE(std::holds_alternative<Opzioni>(o)) << std::get<std::string>(o);
    return std::get<Opzioni>(o);
}

// Every instant of the options as quorvane-calc computes it.
std::vector<Calcolo> istanti(const std::vector<std::string>& argomenti) {
    // The clock is fixed, so a run does not depend on the day it is made. The printed output goes
    // to /dev/null because the results are taken from the drawing callback instead.
    const Opzioni o = opzioni_di(argomenti);
    std::vector<Calcolo> calcoli;
    std::FILE* nulla = std::fopen("/dev/null", "w");
    const EsitoEsecuzione esito =
        esegui_calcolo(o, prova::OrologioFisso("22.00.00", "15/06/2025"), 0, nulla, Disegno([&](const Calcolo& c) {
                           // The callback stands where a picture would be drawn. It copies each
                           // Calcolo into the vector, so the results outlive the run, and hands
                           // back a default outcome for the series to go on.
                           calcoli.push_back(c);
                           return EsitoEsecuzione{};
                       }));
    std::fclose(nulla);
    EXPECT_EQ(esito.stato, 0) << esito.errore;
    return calcoli;
}

// The design-sized picture's geometry, as the picture program takes it.
const Geometria g{larghezza_progetto * 0.5, altezza_progetto * 0.5, raggio_reticolo(altezza_progetto)};

// Puts the star on g through the same picture request the program builds. A missing hour angle is
// passed on as NaN, not as 0, since 0 is a real place on the dial and could pass for a right
// answer.
PosizioneStella dove(const Calcolo& c, Visione visione = Visione::Radrizzata) {
    const auto r = richiesta_immagine(c, visione, larghezza_progetto_px, altezza_progetto_px, false);
    return posizione_stella(g, r.angolo_orario.value_or(std::nan("")), visione, r.polo);
}

// Feeds a whole series to RaccoltaTraccia, then checks each mark against a separate calculation of
// the single instant it names. Labels and places are thus tested apart: a mark labelled well but
// put an hour off still fails.
TEST(Traccia, MarksStandAtTheWholeHoursOfTheUsersClockAcrossEachChangeOfLegalTime) {
    struct Caso {
        const char* source;
        std::vector<std::string> luogo, serie;
        // Each mark's label, and the instant it names, with its offset.
        std::vector<std::pair<const char*, const char*>> marche;
    };
    // The step need not land on the hour. In the last New York case, instants 7 minutes apart from
    // 00:50 fall at 00:57 and 01:04, so the 01:00 mark must be placed between two computed
    // instants. With the zone 5.5 the clock's 22:00 is 16:30 UT, so whole hours of Universal Time
    // would give the wrong marks.
    const Caso casi[] = {
        {"Rome, end of legal time: EU rule, last Sunday of October at 01:00 UT; 02:00 read twice",
         {"--tz", "Europe/Rome"},
         {"--from", "2025-10-26T00:30:00", "--to", "2025-10-26T03:30:00", "--step", "10m"},
         {{"01:00 CEST", "2025-10-26T01:00:00+02:00"},
          {"02:00 CEST", "2025-10-26T02:00:00+02:00"},
          {"02:00 CET", "2025-10-26T02:00:00+01:00"},
          {"03:00 CET", "2025-10-26T03:00:00+01:00"}}},
        {"Rome, start of legal time: EU rule, last Sunday of March at 01:00 UT; 02:00 skipped",
         {"--tz", "Europe/Rome"},
         {"--from", "2025-03-30T00:30:00", "--to", "2025-03-30T04:30:00", "--step", "15m"},
         {{"01:00 CET", "2025-03-30T01:00:00+01:00"},
          {"03:00 CEST", "2025-03-30T03:00:00+02:00"},
          {"04:00 CEST", "2025-03-30T04:00:00+02:00"}}},
        {"New York, end of legal time: US rule, first Sunday of November at 02:00 local; 01:00 read twice",
         {"--tz", "America/New_York"},
         {"--from", "2025-11-02T00:20:00", "--to", "2025-11-02T02:40:00", "--step", "20m"},
         {{"01:00 EDT", "2025-11-02T01:00:00-04:00"},
          {"01:00 EST", "2025-11-02T01:00:00-05:00"},
          {"02:00 EST", "2025-11-02T02:00:00-05:00"}}},
        {"New York, start of legal time: US rule, second Sunday of March at 02:00 local; 02:00 skipped",
         {"--tz", "America/New_York"},
         {"--from", "2025-03-09T00:50:00", "--to", "2025-03-09T04:10:00", "--step", "7m"},
         {{"01:00 EST", "2025-03-09T01:00:00-05:00"},
          {"03:00 EDT", "2025-03-09T03:00:00-04:00"},
          {"04:00 EDT", "2025-03-09T04:00:00-04:00"}}},
        {"a zone by hand half an hour off Universal Time: the clock's own whole hours",
         {"--zone", "5.5"},
         {"--from", "2025-06-15T21:45:00", "--to", "2025-06-16T00:00:00", "--step", "15m"},
         {{"22:00", "2025-06-15T22:00:00+05:30"},
          {"23:00", "2025-06-15T23:00:00+05:30"},
          {"00:00", "2025-06-16T00:00:00+05:30"}}},
        {"a step longer than an hour: a mark at each instant",
         {"--zone", "1", "--legal"},
         {"--from", "2025-06-15T21:30:00", "--count", "3", "--step", "2h"},
         {{"21:30", "2025-06-15T21:30:00+02:00"},
          {"23:30", "2025-06-15T23:30:00+02:00"},
          {"01:30", "2025-06-16T01:30:00+02:00"}}},
        {"a series of days: the date with the time",
         {"--zone", "0"},
         {"--from", "2025-06-15T22:00:00", "--count", "3", "--step", "1d"},
         {{"06-15 22:00", "2025-06-15T22:00:00+00:00"},
          {"06-16 22:00", "2025-06-16T22:00:00+00:00"},
          {"06-17 22:00", "2025-06-17T22:00:00+00:00"}}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.source);
        // The place arguments are kept apart from the series ones because they are used again
        // below, with --date, to compute each mark's instant under the same zone rules.
        std::vector<std::string> argomenti = caso.luogo;
        argomenti.insert(argomenti.end(), caso.serie.begin(), caso.serie.end());
        const std::vector<Calcolo> serie = istanti(argomenti);
        ASSERT_FALSE(serie.empty());
        // The collector is given the spacing of the instants without its sign: 10m gives 600
        // whether the series runs forwards or backwards.
        RaccoltaTraccia raccolta(std::fabs(opzioni_di(argomenti).serie->passo.in_secondi()));
        // A picture of 1 x 1 pixels will do here, because a mark is read back as an hour angle and
        // its place is worked out on g afterwards.
        for (const Calcolo& c : serie)
            raccolta.aggiungi(punto_traccia(c, richiesta_immagine(c, Visione::Radrizzata, 1, 1, false)));
        const TracciaImmagine t = raccolta.traccia();
        // The ends must carry the very text of the local_time field, so the names on the picture
        // cannot differ from the printed results.
        EXPECT_EQ(t.inizio, testo_del_campo(serie.front(), "local_time"));
        EXPECT_EQ(t.fine, testo_del_campo(serie.back(), "local_time"));
        // This has to stop the test on a mismatch, since the loop below uses one index for both
        // lists.
        ASSERT_EQ(t.marche.size(), caso.marche.size());
        for (std::size_t i = 0; i < t.marche.size(); ++i) {
            SCOPED_TRACE(caso.marche[i].second);
            EXPECT_EQ(t.marche[i].etichetta, caso.marche[i].first);
            // The mark where quorvane-calc puts the star at the instant named, within a pixel.
            std::vector<std::string> una = caso.luogo;
            // The offset in the date tells the two readings of a repeated hour apart: 02:00+02:00
            // is 00:00 UT and 02:00+01:00 is 01:00 UT. In that hour the star turns by about 15
            // degrees, far more than the tolerance allows.
            una.insert(una.end(), {"--date", caso.marche[i].second});
            const std::vector<Calcolo> istante = istanti(una);
            ASSERT_EQ(istante.size(), 1u);
            const PosizioneStella attesa = dove(istante[0]);
            const PosizioneStella marca = posizione_stella(g, t.marche[i].angolo_orario, Visione::Radrizzata);
            // Both places are in twips, so the straight distance between them is held to the twips
            // of one pixel.
            EXPECT_LE(std::hypot(marca.x - attesa.x, marca.y - attesa.y), twips_per_pixel);
        }
    }
}

// The real program: the track drawn through the star's place at every instant
// of the series as quorvane-calc prints it, within a pixel; and nothing of the
// track's colour off the star's circle but the rings of the first and last
// instants.
TEST(Traccia, TheDrawnTrackPassesWithinAPixelOfEveryInstantsStar) {
    struct Caso {
        const char* source;
        std::vector<std::string> opzioni;
        Visione visione;
        Polo polo;
        const char* luogo;  // the JSON object whose hour angle the picture draws; "" the top level
    };
    // The cases cover the three views, both poles and both sources of the hour angle. The first
    // runs for nine hours, as 02:00 to 03:00 comes twice; the last has 17 instants, 16 steps of 3
    // hours, so 48 hours and about two turns of the star.
    const Caso casi[] = {
        {"a night in Rome across the end of legal time",
         {"--tz", "Europe/Rome", "--from", "2025-10-25T21:00:00", "--to", "2025-10-26T05:00:00", "--step", "10m"},
         Visione::Radrizzata,
         Polo::nord,
         ""},
        {"the observed place at latitude 45, reversed, a step of a minute",
         {"--zone", "1", "--longitude", "12.5", "--latitude", "45", "--view", "3", "--from", "2025-06-15T22:00:00",
          "--count", "300", "--step", "1m"},
         Visione::Rovesciata,
         Polo::nord,
         "observed"},
        {"the south, mirrored, a step of three hours over two days",
         {"--zone", "0", "--pole", "south", "--view", "2", "--from", "2025-06-15T00:00:00", "--count", "17", "--step",
          "3h"},
         Visione::SemiRadrizzata,
         Polo::sud,
         ""},
    };
    const fs::path cartella = prova::temporaneo("traccia_pixel");
    // Anything left by an earlier run is removed first, so an old traccia.png cannot be taken for
    // the one drawn now.
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    // Gone however the test ends.
    const std::unique_ptr<const fs::path, void (*)(const fs::path*)> via(&cartella,
                                                                         [](const fs::path* c) { fs::remove_all(*c); });
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.source);
        const fs::path file = cartella / "traccia.png";
        // One run gives both sides of the comparison: the picture goes to the file and the JSON to
        // standard output. With --no-config and TZ=UTC, the machine's own settings and zone do not
        // decide the result.
        std::vector<std::string> argomenti = {"--no-config", "--format", "json", "--png", file.string()};
        argomenti.insert(argomenti.end(), caso.opzioni.begin(), caso.opzioni.end());
        const prova::Esecuzione e = prova::esegui(argomenti, "TZ=UTC");
        ASSERT_EQ(e.stato, 0) << e.errori;
        const QJsonArray serie = QJsonDocument::fromJson(QByteArray::fromStdString(e.uscita)).array();
        // Text that is not a JSON array parses to an empty one, so this also catches unreadable
        // output before the first and last elements are used.
        ASSERT_GT(serie.size(), 2);
        // In Format_RGB32 a pixel is read as opaque, as qRgb makes its colours, so the two can be
        // compared with a plain equality whatever format the PNG was stored in.
        const QImage immagine =
            QImage(QString::fromStdString(file.string()), "PNG").convertToFormat(QImage::Format_RGB32);
        // g describes a picture of the design size only. A file that could not be loaded has an
        // empty size and stops here too.
        ASSERT_EQ(immagine.size(), QSize(larghezza_progetto_px, altezza_progetto_px));
        const QRgb verde = qRgb(colore_traccia().r, colore_traccia().g, colore_traccia().b);
        const auto pixel_di = [&](double angolo) {
            const PosizioneStella p = posizione_stella(g, angolo, caso.visione, caso.polo);
            return QPointF(p.x / twips_per_pixel, p.y / twips_per_pixel);
        };
        for (const QJsonValue& istante : serie) {
            const QJsonObject o = istante.toObject();
            // An empty luogo starts with the null character, which is false, so the top-level
            // object is used; a name such as "observed" picks the object inside it.
            const QJsonObject luogo = *caso.luogo ? o[caso.luogo].toObject() : o;
            const QPointF p = pixel_di(luogo["hour_angle_deg"].toDouble());
            bool trovato = false;
            // The fraction is cut off and the pixels around are tried as well: a star at x = 100.7
            // is looked for in columns 99 to 101. The colour must match exactly, so a blend at the
            // edge of the line does not count.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    trovato =
                        trovato || immagine.pixel(static_cast<int>(p.x()) + dx, static_cast<int>(p.y()) + dy) == verde;
            EXPECT_TRUE(trovato) << o["local_time"].toString().toStdString() << " at " << p.x() << ", " << p.y();
        }
        // Gives the place in pixels of the instant at one end of the series, from the same JSON
        // object as in the loop above.
        const auto ai_capi = [&](int i) {
            const QJsonObject o = serie[i].toObject();
            return pixel_di((*caso.luogo ? o[caso.luogo].toObject() : o)["hour_angle_deg"].toDouble());
        };
        const QPointF primo = ai_capi(0), ultimo = ai_capi(serie.size() - 1);
        const QPointF centro(g.centro_x / twips_per_pixel, g.centro_y / twips_per_pixel);
        // The star's circle has 0.85 of the dial's radius, here turned into pixels to be compared
        // with distances on the picture.
        const double cerchio = 0.85 * g.raggio / twips_per_pixel;
        int fuori = 0;
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x) {
                if (immagine.pixel(x, y) != verde) continue;
                // A pixel is measured from its middle, half a pixel in from its corner, so the
                // distances carry no bias towards the top left.
                const QPointF q(x + 0.5, y + 0.5);
                const auto distanza = [&](QPointF a) { return std::hypot(q.x() - a.x(), q.y() - a.y()); };
                // A pixel is off the track when it is more than 1.5 pixels from the circle, on
                // either side, and outside both discs of 7.5 pixels that leave room for the rings
                // at the ends.
                if (std::fabs(distanza(centro) - cerchio) > 1.5 && distanza(primo) > 7.5 && distanza(ultimo) > 7.5)
                    ++fuori;
            }
        // The names of the first and last instants, in the top-left corner, are of the track's colour too.
        int nomi = 0;
        // Each comparison adds 1 or 0, so nomi is the number of pixels of the track's colour in
        // the top-left 400 x 60.
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 400; ++x) nomi += immagine.pixel(x, y) == verde;
        EXPECT_GT(nomi, 0) << "the first and last instants are not named";
        // The equality works both ways. The names lie away from the circle, so each of their
        // pixels is also in fuori; one stray pixel elsewhere, or a name running past the 400 x 60
        // corner, makes fuori the larger.
        EXPECT_EQ(fuori, nomi) << "pixels of the track's colour off the star's circle";
    }
}

// On an etched pattern the track follows the star at its distance, to the
// pattern's scale, as the window draws it: each instant's place has the
// track's colour within a pixel.
TEST(Traccia, OnAnEtchedPatternTheTrackStandsAtTheStarsDistance) {
    const fs::path cartella = prova::temporaneo("traccia_schema");
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    // The pointer owns no memory: it borrows the address of cartella, and its deleter only removes
    // the folder. It must be declared after cartella, so that it is destroyed first, and it also
    // runs when an ASSERT leaves the test early.
    const std::unique_ptr<const fs::path, void (*)(const fs::path*)> via(&cartella,
                                                                         [](const fs::path* c) { fs::remove_all(*c); });
    // The same file name serves each pattern in turn; the status is checked before the picture is
    // read, so a failed run does not leave the previous pattern's picture to be tested.
    for (Reticolo r : {Reticolo::orologio, Reticolo::cerchi, Reticolo::stelle}) {
        SCOPED_TRACE(std::string(nome_reticolo(r)));
        const fs::path file = cartella / "traccia.png";
        const prova::Esecuzione e = prova::esegui(
            {"--no-config", "--format", "json", "--png", file.string(), "--reticle", std::string(nome_reticolo(r)),
             "--zone", "1", "--longitude", "12.5", "--from", "2025-06-15T22:00:00", "--count", "40", "--step", "10m"},
            "TZ=UTC");
        ASSERT_EQ(e.stato, 0) << e.errori;
        const QJsonArray serie = QJsonDocument::fromJson(QByteArray::fromStdString(e.uscita)).array();
        // The 40 instants, 10 minutes apart, span 390 minutes, or about 98 degrees of the star's
        // turning.
        ASSERT_EQ(serie.size(), 40);
        const QImage immagine =
            QImage(QString::fromStdString(file.string()), "PNG").convertToFormat(QImage::Format_RGB32);
        const QRgb verde = qRgb(colore_traccia().r, colore_traccia().g, colore_traccia().b);
        for (const QJsonValue& istante : serie) {
            const QJsonObject o = istante.toObject();
            // Unlike the plain dial, where the star keeps to 0.85 of the radius, the place here
            // also needs the distance from the pole. Both numbers are taken from the printed JSON,
            // so the drawing is held to what the program reports.
            const PosizioneStella p = posto_traccia(g, r, Polo::nord, Visione::Radrizzata,
                                                    o["pole_distance_deg"].toDouble(), o["hour_angle_deg"].toDouble());
            const int x = static_cast<int>(p.x / twips_per_pixel), y = static_cast<int>(p.y / twips_per_pixel);
            bool trovato = false;
            // As in the test above, a neighbour in any direction is accepted, which absorbs the
            // fraction cut off from x and y.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) trovato = trovato || immagine.pixel(x + dx, y + dy) == verde;
            EXPECT_TRUE(trovato) << o["local_time"].toString().toStdString() << " at " << x << ", " << y;
        }
    }
}

// --caption: the facts written in the bottom-left corner and nowhere else, in
// the language asked for, in red only at night; a bad language is one line.
TEST(Didascalia, TheCaptionChangesOnlyTheCornerInItsLanguageAndNightColours) {
    const fs::path cartella = prova::temporaneo("didascalia");
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    const std::unique_ptr<const fs::path, void (*)(const fs::path*)> via(&cartella,
                                                                         [](const fs::path* c) { fs::remove_all(*c); });
    // Draws the same instant with extra options, each under its own file name. The lambda returns
    // a value, so it cannot use ASSERT; after a failed run it may return a null image.
    const auto disegna = [&](const std::string& nome, std::vector<std::string> altre) {
        const fs::path file = cartella / (nome + ".png");
        std::vector<std::string> a = {"--no-config", "--tz",     "Europe/Rome", "--date",     "2025-06-16",
                                      "--time",      "00:30:00", "--png",       file.string()};
        a.insert(a.end(), altre.begin(), altre.end());
        const prova::Esecuzione e = prova::esegui(a, "TZ=UTC");
        EXPECT_EQ(e.stato, 0) << e.errori;
        return QImage(QString::fromStdString(file.string()), "PNG").convertToFormat(QImage::Format_RGB32);
    };
    const QImage senza = disegna("senza", {}), it = disegna("it", {"--caption", "it"}),
                 en = disegna("en", {"--caption", "en"}), notte = disegna("notte", {"--caption", "en", "--night"});
    ASSERT_FALSE(senza.isNull());
    // The corner: three lines of a fiftieth of the height each, and a margin.
    const int angolo = senza.height() - 4 * (senza.height() / 50) - 16;
    // Counts the differing pixels from row da_y up to but not including a_y, over the full width.
    // Both pictures must have the same size, as the bounds come from a alone.
    const auto diversi = [](const QImage& a, const QImage& b, int da_y, int a_y) {
        int n = 0;
        for (int y = da_y; y < a_y; ++y)
            for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    };
    EXPECT_EQ(diversi(senza, it, 0, angolo), 0) << "the caption reaches beyond its corner";
    EXPECT_EQ(diversi(senza, en, 0, angolo), 0) << "the caption reaches beyond its corner";
    // The threshold of 200 asks for real writing: a few changed pixels would not do.
    EXPECT_GT(diversi(senza, it, angolo, senza.height()), 200) << "no caption written";
    EXPECT_GT(diversi(it, en, angolo, senza.height()), 200) << "the English caption is the Italian";
    int non_rossi = 0;
    // Without a tolerance: at night any green or blue at all, in the dial or in the caption,
    // counts against the picture.
    for (int y = 0; y < notte.height(); ++y)
        for (int x = 0; x < notte.width(); ++x)
            non_rossi += qGreen(notte.pixel(x, y)) != 0 || qBlue(notte.pixel(x, y)) != 0;
    EXPECT_EQ(non_rossi, 0) << "pixels that are not red at night";
    // The night caption is compared with a night picture without one, since against a daytime
    // picture the change of colours alone would pass.
    EXPECT_GT(diversi(notte, disegna("notte_senza", {"--night"}), angolo, senza.height()), 200);

    // The lines themselves, in the window's Italian.
    RichiestaImmagine r;
    r.angolo_orario = 40;
    // With a zone name among the facts, the second line shows that name and not the "1" beside it.
    // The flag set to true gives "Ora Legale", and the city closes the third line as the source of
    // the longitude.
    const FattiDidascalia f{"2025-06-16T00:30:00+02:00", "Europe/Rome", "1", true, "12.4833", "Rome"};
    const std::vector<std::string> righe = righe_didascalia(r, f);
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0], descrizione_stella(40, Visione::Radrizzata));
    EXPECT_EQ(righe[1], "2025-06-16T00:30:00+02:00 · Europe/Rome · Ora Legale");
    EXPECT_EQ(righe[2], "longitudine 12.4833° · longitudine di Rome (dal fuso)");

    // Wrong use of --caption must end with status 2 and name the option at fault. The newline
    // count below makes the message exactly one line.
    for (const auto& [source, argomenti, nominato] :
         {std::tuple<const char*, std::vector<std::string>, const char*>{
              "a language of none",
              {"--png", (cartella / "x.png").string(), "--caption", "fr"},
              "--caption: language 'fr'"},
          {"a caption without a picture", {"--caption", "en"}, "--caption is only used with --png FILE"}}) {
        SCOPED_TRACE(source);
        const prova::Esecuzione e = prova::esegui(argomenti);
        EXPECT_EQ(e.stato, 2);
        EXPECT_NE(e.errori.find(nominato), std::string::npos) << e.errori;
        EXPECT_EQ(std::count(e.errori.begin(), e.errori.end(), '\n'), 1) << e.errori;
    }
    // The first case names a good path for the picture, so its absence shows that the bad language
    // was refused before anything was written.
    EXPECT_FALSE(fs::exists(cartella / "x.png"));
}

// --pdf: one page of the paper asked for, its table of the marks with the
// dial's readings that quorvane-calc gives at those instants, the warnings of
// the night, in the language asked for; red on black at night; one line and
// no file when it cannot be written. Read with poppler's tools.
TEST(DocumentoPdf, OnePageWithTheMarksTableAsQuorvaneCalcReadsEachInstant) {
    const fs::path cartella = prova::temporaneo("documento_pdf");
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    const std::unique_ptr<const fs::path, void (*)(const fs::path*)> via(&cartella,
                                                                         [](const fs::path* c) { fs::remove_all(*c); });
    // The night on which Rome leaves legal time, without a step: each run below adds its own step
    // and output.
    const std::vector<std::string> notte = {"--no-config",         "--tz", "Europe/Rome",        "--from",
                                            "2025-10-25T21:00:00", "--to", "2025-10-26T05:00:00"};
    // The first list is taken by value, so notte itself stays unchanged for the next run.
    const auto con = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const auto strumento = [&](const std::string& comando) {
        return prova::esegui_programma("/bin/sh", {"-c", comando});
    };
    const fs::path a4 = cartella / "notte.pdf", letter = cartella / "letter.pdf";
    prova::Esecuzione e = prova::esegui(con(notte, {"--step", "10m", "--pdf", a4.string()}), "TZ=UTC");
    ASSERT_EQ(e.stato, 0) << e.errori;
    const std::string info = strumento("pdfinfo " + a4.string()).uscita;
    // The newline belongs to the text looked for: without it a page count of 10 or more could also
    // match.
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    // With -layout each row of the table stays on one line of text, which the search by rows below
    // depends on.
    const std::string testo = strumento("pdftotext -layout " + a4.string() + " -").uscita;
    // Each whole hour of the night with the reading quorvane-calc gives for it.
    e = prova::esegui(con(notte, {"--step", "1h", "--format", "json"}), "TZ=UTC");
    ASSERT_EQ(e.stato, 0) << e.errori;
    const QJsonArray ore = QJsonDocument::fromJson(QByteArray::fromStdString(e.uscita)).array();
    ASSERT_EQ(ore.size(), 10);  // 21:00 to 05:00, 02:00 twice
    for (const QJsonValue& v : ore) {
        const QJsonObject o = v.toObject();
        // From "2025-10-26T02:00:00+02:00" the five characters at 11 are "02:00". The offset at
        // the end then gives CEST or CET, which tells the two rows of the repeated hour apart.
        const std::string ora = o["local_time"].toString().mid(11, 5).toStdString();
        const std::string abbreviazione = o["local_time"].toString().endsWith("+02:00") ? "CEST" : "CET";
        const std::string lettura = o["clock_reading"].toString().toStdString();
        SCOPED_TRACE(ora + " " + abbreviazione);
        bool trovata = false;
        std::size_t inizio = 0;
        for (std::size_t fine; (fine = testo.find('\n', inizio)) != std::string::npos; inizio = fine + 1) {
            const std::string riga = testo.substr(inizio, fine - inizio);
            // Inside this loop dove is a position in the row and hides the function of the same
            // name.
            const std::size_t dove = riga.find(ora + " " + abbreviazione);
            // The reading is sought from the hour onwards in the same row, so one elsewhere on the
            // page does not count. The spaces around it keep 2:15 from being found inside 12:15.
            trovata =
                trovata || (dove != std::string::npos && riga.find(" " + lettura + " ", dove) != std::string::npos);
        }
        EXPECT_TRUE(trovata) << "no row with the reading " << lettura << " in\n" << testo;
    }
    EXPECT_NE(testo.find("lettura del quadrante"), std::string::npos) << "Italian by default";
    EXPECT_NE(testo.find("within the series"), std::string::npos) << "the night's change of clock warned of";

    // Letter, in English, at night.
    e = prova::esegui(
        con(notte, {"--step", "10m", "--pdf", letter.string(), "--paper", "letter", "--caption", "en", "--night"}),
        "TZ=UTC");
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_NE(strumento("pdfinfo " + letter.string()).uscita.find("(letter)"), std::string::npos);
    EXPECT_NE(strumento("pdftotext " + letter.string() + " -").uscita.find("dial reading"), std::string::npos);
    // With -singlefile the tool adds only .png to the name given, hence notte.png below. At 40
    // dots per inch a Letter page of 8.5 x 11 inches becomes 340 x 440 pixels, quick to go
    // through.
    ASSERT_EQ(
        strumento("pdftoppm -r 40 -png -singlefile " + letter.string() + " " + (cartella / "notte").string()).stato, 0);
    const QImage pagina(QString::fromStdString((cartella / "notte.png").string()), "PNG");
    ASSERT_FALSE(pagina.isNull());
    int accesi = 0, non_rossi = 0;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x) {
            const QRgb c = pagina.pixel(x, y);
            // A page left wholly black would pass the test on colour, so enough red pixels are
            // required as well. The limit of 8 on green and blue allows for slight departures from
            // pure red.
            accesi += qRed(c) > 20;
            non_rossi += qGreen(c) > 8 || qBlue(c) > 8;
        }
    EXPECT_GT(accesi, 500);
    EXPECT_EQ(non_rossi, 0) << "pixels that are not dark red on black";

    // A folder that is not there: one line, status 1, no file.
    const fs::path manca = cartella / "manca" / "x.pdf";
    e = prova::esegui(con(notte, {"--step", "1h", "--quiet", "--pdf", manca.string()}), "TZ=UTC");
    EXPECT_EQ(e.stato, 1);
    // Qt may say a word of its own besides (XDG_RUNTIME_DIR), which is passed on.
    std::size_t nostre = 0;
    // Only messages that open with the program's name are counted; ++i moves past each match, or
    // the search would find the same one again.
    for (std::size_t i = 0; (i = e.errori.find("quorvane-calc:", i)) != std::string::npos; ++i) ++nostre;
    EXPECT_EQ(nostre, 1u) << e.errori;
    EXPECT_NE(e.errori.find("cannot write the picture to"), std::string::npos) << e.errori;
    EXPECT_FALSE(fs::exists(manca));
}

}  // namespace
}  // namespace quorvane
