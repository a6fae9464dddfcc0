// SPDX-License-Identifier: MIT
// quorvane-calc --pole south: sigma Octantis in every format, series, the
// transits, the apparent and observed places and the picture; and --pole
// north exactly the program without the option.

#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/calc/tests/esecuzione_prova.h"
#include "app/calc/tests/json_letto.h"
#include "app/calc/tests/stella_attesa.h"
#include "display/quadrante.h"

namespace quorvane {
namespace {

std::vector<std::string> con(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> istante = {"--date", "2025-06-15", "--time", "22:30:00", "--zone", "0"};

std::string contenuto(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every kind of output, with --pole north and without any: byte for byte the same.
TEST(EseguibilePoloSud, NorthIsTheProgramWithoutTheOption) {
    const std::vector<std::vector<std::string>> casi = {
        istante,
        con(istante, {"--json", "--transits"}),
        con(istante, {"--format", "csv", "--view", "3"}),
        con(istante, {"--apparent", "--latitude", "45", "--json"}),
        con(istante, {"--apparent", "--latitude", "-33.9", "--view", "2"}),
        {"--from", "2025-06-15 22:00:00", "--count", "4", "--step", "1h", "--zone", "1", "--transits"},
        {"--from", "2025-06-15 22:00:00", "--count", "3", "--step", "10m", "--zone", "0", "--format", "ndjson",
         "--apparent"},
    };
    for (const auto& argomenti : casi) {
        SCOPED_TRACE(argomenti.back());
        const prova::Esecuzione senza = prova::esegui(argomenti);
        const prova::Esecuzione nord = prova::esegui(con(argomenti, {"--pole", "north"}));
        ASSERT_EQ(senza.stato, 0) << senza.errori;
        EXPECT_EQ(nord.stato, 0);
        EXPECT_EQ(nord.uscita, senza.uscita);
        EXPECT_EQ(nord.errori, senza.errori);
    }
    // The same creation time in both, which each picture names.
    const auto a = prova::temporaneo("polo_senza.png"), b = prova::temporaneo("polo_nord.png");
    const std::string epoca = "SOURCE_DATE_EPOCH=1750000000";
    ASSERT_EQ(prova::esegui(con(istante, {"--view", "2", "--png", a.string()}), epoca).stato, 0);
    ASSERT_EQ(prova::esegui(con(istante, {"--view", "2", "--pole=north", "--png", b.string()}), epoca).stato, 0);
    EXPECT_EQ(contenuto(a), contenuto(b));
    std::filesystem::remove(a);
    std::filesystem::remove(b);
}

// sigma Octantis's place about the south pole, in JSON, CSV and text; the
// dial read on the mirrored picture.
TEST(EseguibilePoloSud, EveryFormatShowsSigmaOctantis) {
    for (const char* vista : {"1", "2", "3"}) {
        SCOPED_TRACE(vista);
        const prova::Esecuzione e = prova::esegui(con(istante, {"--pole", "south", "--json", "--view", vista}));
        ASSERT_EQ(e.stato, 0) << e.errori;
        const auto dec = prova::numero(e.uscita, "dec_deg"), distanza = prova::numero(e.uscita, "pole_distance_deg"),
                   ra = prova::numero(e.uscita, "ra_deg"), h = prova::numero(e.uscita, "hour_angle_deg");
        ASSERT_TRUE(dec && distanza && ra && h) << e.uscita;
        EXPECT_NEAR(*dec, -88.85, 0.01);
        EXPECT_DOUBLE_EQ(*distanza, 90 + *dec);
        EXPECT_NEAR(*ra / 15, 21.49, 0.02);
        const Visione v = static_cast<Visione>(std::stoi(vista));
        EXPECT_EQ(prova::stringa(e.uscita, "clock_reading"), lettura_quadrante(*h, v, Polo::sud));
        EXPECT_NE(prova::stringa(e.uscita, "clock_reading"), lettura_quadrante(*h, v, Polo::nord));
        EXPECT_EQ(prova::stringa(e.uscita, "readouts.dec_dms")->substr(0, 5), "-88°");
    }
    const prova::Esecuzione testo = prova::esegui(con(istante, {"--pole", "south", "--apparent"}));
    ASSERT_EQ(testo.stato, 0) << testo.errori;
    EXPECT_NE(testo.uscita.find("sigma Octantis, mean place of date"), std::string::npos) << testo.uscita;
    EXPECT_NE(testo.uscita.find("sigma Octantis, apparent place of date (ERFA, IAU 2006/2000A, Gaia DR3)"),
              std::string::npos);
    EXPECT_EQ(testo.uscita.find("Polaris"), std::string::npos);
    const prova::Esecuzione csv = prova::esegui(con(istante, {"--pole", "south", "--format", "csv"}));
    ASSERT_EQ(csv.stato, 0);
    EXPECT_NE(csv.uscita.find(",-88.8"), std::string::npos) << csv.uscita;
}

// The transits found for sigma Octantis are where its own hour angle, as
// --pole south computes it, is 0 and 180 degrees, to the second.
TEST(EseguibilePoloSud, TransitsAreSigmaOctantiss) {
    const prova::Esecuzione e = prova::esegui(con(istante, {"--pole", "south", "--json", "--transits"}));
    const prova::Esecuzione nord = prova::esegui(con(istante, {"--json", "--transits"}));
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_NE(prova::stringa(e.uscita, "transits.upper_local_time"),
              prova::stringa(nord.uscita, "transits.upper_local_time"));
    for (const auto& [campo, bersaglio] :
         {std::pair{"transits.upper_local_time", 0.0}, std::pair{"transits.lower_local_time", 180.0}}) {
        SCOPED_TRACE(campo);
        const auto quando = prova::stringa(e.uscita, campo);
        ASSERT_TRUE(quando) << e.uscita;
        const std::string data = quando->substr(0, quando->find(' ')), ora = quando->substr(quando->find(' ') + 1);
        const prova::Esecuzione allora =
            prova::esegui({"--date", data, "--time", ora, "--zone", "0", "--pole", "south", "--json"});
        const auto h = prova::numero(allora.uscita, "hour_angle_deg");
        ASSERT_TRUE(h) << allora.uscita;
        // Half a second of time either way is 0.0021 degrees.
        EXPECT_LT(std::fabs(std::remainder(*h - bersaglio, 360.0)), 0.0025) << *h;
    }
}

// The apparent place from Gaia DR3, its distance from the south pole; the
// observed place of an observer in the south at the south pole's altitude
// (minus the latitude), and one in the north that has the star under the horizon.
TEST(EseguibilePoloSud, ApparentAndObservedPlacesAboutTheSouthPole) {
    const prova::Esecuzione e =
        prova::esegui(con(istante, {"--pole", "south", "--apparent", "--latitude", "-33.9", "--json"}));
    ASSERT_EQ(e.stato, 0) << e.errori;
    const auto dec = prova::numero(e.uscita, "apparent.dec_deg"),
               distanza = prova::numero(e.uscita, "apparent.pole_distance_deg"),
               altezza = prova::numero(e.uscita, "observed.altitude_deg"),
               osservata = prova::numero(e.uscita, "observed.pole_distance_deg"),
               rifrazione = prova::numero(e.uscita, "observed.refraction_arcsec"),
               azimut = prova::numero(e.uscita, "observed.azimuth_deg");
    ASSERT_TRUE(dec && distanza && altezza && osservata && rifrazione && azimut) << e.uscita;
    EXPECT_NEAR(*dec, -88.84, 0.02);
    EXPECT_DOUBLE_EQ(*distanza, 90 + *dec);
    EXPECT_NEAR(*altezza, 33.9, 1.2);
    EXPECT_NEAR(*azimut, 180, 1.5);
    EXPECT_GT(*rifrazione, 60);  // some 1.5' at 34 degrees of altitude
    // The air lifts the star by its refraction; about the pole it shows as a
    // small change of distance only.
    EXPECT_LT(std::fabs(*osservata - *distanza), *rifrazione / 3600 + 1e-6);

    const prova::Esecuzione a_nord = prova::esegui(con(istante, {"--pole", "south", "--apparent", "--latitude", "45"}));
    ASSERT_EQ(a_nord.stato, 0) << a_nord.errori;
    EXPECT_NE(a_nord.uscita.find("sigma Octantis is below the horizon"), std::string::npos) << a_nord.uscita;
    EXPECT_EQ(a_nord.uscita.find("Polaris"), std::string::npos) << a_nord.uscita;
}

// The picture of --pole south at a table of hour angles (the longitude turns
// it) in each view: the star where the northern view would put it, mirrored
// left to right about the centre.
TEST(EseguibilePoloSud, PictureIsTheNorthernOneMirrored) {
    const auto file = prova::temporaneo("calc_polo_sud.png");
    constexpr int lato_l = 1024, lato_a = 768;
    for (const char* longitudine : {"0", "60", "-100", "150"}) {
        for (const char* vista : {"1", "2", "3"}) {
            SCOPED_TRACE(testing::Message() << "longitude " << longitudine << ", view " << vista);
            std::filesystem::remove(file);
            const prova::Esecuzione e =
                prova::esegui(con(istante, {"--pole", "south", "--longitude", longitudine, "--view", vista, "--json",
                                            "--png", file.string()}));
            ASSERT_EQ(e.stato, 0) << e.errori;
            const QImage immagine(QString::fromStdString(file.string()), "PNG");
            ASSERT_EQ(immagine.size(), QSize(lato_l, lato_a));
            const auto h = prova::numero(e.uscita, "hour_angle_deg");
            ASSERT_TRUE(h);
            const Visione v = static_cast<Visione>(std::stoi(vista));
            const QPointF nord = prova::centro_atteso(*h, v, lato_l, lato_a);
            const QPointF atteso(lato_l - nord.x(), nord.y());
            const QPointF centro = prova::centro_stella(immagine, atteso.toPoint());
            EXPECT_LE(QLineF(centro, atteso).length(), 1.5) << centro.x() << "," << centro.y();
        }
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace quorvane
