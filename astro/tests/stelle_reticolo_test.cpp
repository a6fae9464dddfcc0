// SPDX-License-Identifier: MIT
#include "astro/stelle_reticolo.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "astro/stella_del_polo.h"
#include "astro/tests/riferimento_erfa.h"

namespace quorvane {
namespace {

// A row of the checked star tables, straight from its text: ICRS at J2000.0,
// mu_alpha* and mu_delta in mas per year, parallax in mas, velocity in km/s.
struct RigaTsv {
    std::string nome;
    double ra, dec;  // radians
    double pm_ra_cos, pm_dec, parallasse, velocita;
};

double sessagesimale(const std::string& testo) {
    std::istringstream in(testo);
    std::string a;
    double b = 0, c = 0;
    in >> a >> b >> c;
    const double v = std::abs(std::stod(a)) + b / 60 + c / 3600;
    return a.front() == '-' ? -v : v;
}

std::vector<RigaTsv> leggi_tsv(const char* percorso) {
    std::ifstream in(percorso);
    EXPECT_TRUE(in) << percorso;
    std::vector<RigaTsv> righe;
    std::map<std::string, std::size_t> colonna;
    for (std::string riga; std::getline(in, riga);) {
        if (riga.empty() || riga.front() == '#') continue;
        std::vector<std::string> campi;
        std::istringstream r(riga);
        for (std::string c; std::getline(r, c, '\t');) campi.push_back(c);
        if (colonna.empty()) {
            for (std::size_t i = 0; i < campi.size(); ++i) colonna[campi[i]] = i;
            continue;
        }
        auto campo = [&](const char* nome) { return campi.at(colonna.at(nome)); };
        righe.push_back({campo("name"), sessagesimale(campo("ra_hms")) * 15 * ERFA_DD2R,
                         sessagesimale(campo("dec_dms")) * ERFA_DD2R, std::stod(campo("pm_ra_mas_yr")),
                         std::stod(campo("pm_dec_mas_yr")), std::stod(campo("parallax_mas")),
                         std::stod(campo("rv_km_s"))});
    }
    return righe;
}

// The mean place of date by another road than the program's: ERFA's space
// motion from the row's own J2000.0 values, then the IAU 2006 precession as
// its three Euler angles with the frame bias (eraPb06), R3(-z) R2(theta) R3(-zeta).
void luogo_riferimento(const RigaTsv& r, double jd_1, double jd_2, double& ra, double& dec) {
    const double mas = ERFA_DAS2R / 1000;
    double pmr = 0, pmd = 0, px = 0, rv = 0;
    eraPmsafe(r.ra, r.dec, r.pm_ra_cos * mas / std::cos(r.dec), r.pm_dec * mas, r.parallasse / 1000, r.velocita,
              ERFA_DJ00, 0, jd_1, jd_2, &ra, &dec, &pmr, &pmd, &px, &rv);
    double zeta = 0, z = 0, theta = 0, m[3][3], p[3], q[3];
    eraPb06(jd_1, jd_2, &zeta, &z, &theta);
    eraIr(m);
    eraRz(-zeta, m);
    eraRy(theta, m);
    eraRz(-z, m);
    eraS2c(ra, dec, p);
    eraRxp(m, p, q);
    eraC2s(q, &ra, &dec);
}

// January 1 of the year, 0 h TT, as a two-part Julian Day.
void inizio_anno(int anno, double& jd_1, double& jd_2) {
    ASSERT_EQ(eraDtf2d("TT", anno, 1, 1, 0, 0, 0, &jd_1, &jd_2), 0);
}

constexpr double tolleranza_gradi = 0.05 / 60;  // 0.05' on the reticle

TEST(StelleReticolo, YearCirclesAreThePoleStarsMeanDistanceAtTheStartOfTheYear) {
    const auto poli = leggi_tsv(QUORVANE_STELLE_POLO_TSV);
    ASSERT_EQ(poli.size(), 2u);
    for (Polo polo : {Polo::nord, Polo::sud}) {
        const RigaTsv& riga = poli[polo == Polo::sud ? 1 : 0];
        SCOPED_TRACE(riga.nome);
        for (int anno = 2008; anno <= 2044; anno += 4) {
            SCOPED_TRACE(anno);
            double jd_1 = 0, jd_2 = 0, ra = 0, dec = 0;
            inizio_anno(anno, jd_1, jd_2);
            luogo_riferimento(riga, jd_1, jd_2, ra, dec);
            const double atteso = polo == Polo::sud ? 90 + dec * ERFA_DR2D : 90 - dec * ERFA_DR2D;
            EXPECT_NEAR(distanza_media_inizio_anno(stella_del_polo(polo), anno), atteso, tolleranza_gradi);
        }
    }
}

TEST(StelleReticolo, CompanionsStandAtTheirMeanPlacesOfDate) {
    const auto righe = leggi_tsv(QUORVANE_STELLE_RETICOLO_TSV);
    std::vector<StellaReticolo> programma;
    for (Polo polo : {Polo::nord, Polo::sud})
        for (const StellaReticolo& s : stelle_compagne(polo)) programma.push_back(s);
    ASSERT_EQ(righe.size(), programma.size());
    for (const RigaTsv& riga : righe) {
        SCOPED_TRACE(riga.nome);
        const StellaReticolo* trovata = nullptr;
        for (const StellaReticolo& s : programma)
            if (riga.nome == s.nome) trovata = &s;
        ASSERT_NE(trovata, nullptr);
        EXPECT_EQ(trovata->catalogo.polo, riga.dec < 0 ? Polo::sud : Polo::nord);
        for (int anno : {1900, 2014, 2026, 2040, 2200}) {
            SCOPED_TRACE(anno);
            double jd_1 = 0, jd_2 = 0, ra = 0, dec = 0;
            inizio_anno(anno, jd_1, jd_2);
            luogo_riferimento(riga, jd_1, jd_2, ra, dec);
            const LuogoMedioDiData m = luogo_medio_di_data(trovata->catalogo, jd_1, jd_2);
            const double scarto = eraSeps(ra, dec, m.ascensione_retta * ERFA_DD2R, m.declinazione * ERFA_DD2R);
            EXPECT_LT(scarto * ERFA_DR2D, tolleranza_gradi);
        }
    }
}

TEST(StelleReticolo, AnOldMasksCircleNoLongerFits) {
    // The pole star closes on the north pole by about 0.2' a year until 2100,
    // and sigma Octantis draws away from the south one: the circles of later
    // years lie inside, or outside, those of earlier ones.
    for (std::size_t i = 1; i < std::size(anni_cerchi); ++i) {
        EXPECT_LT(distanza_media_inizio_anno(stella_del_polo(Polo::nord), anni_cerchi[i]),
                  distanza_media_inizio_anno(stella_del_polo(Polo::nord), anni_cerchi[i - 1]));
        EXPECT_GT(distanza_media_inizio_anno(stella_del_polo(Polo::sud), anni_cerchi[i]),
                  distanza_media_inizio_anno(stella_del_polo(Polo::sud), anni_cerchi[i - 1]));
    }
}

TEST(StelleReticolo, CompanionsKeepTheirPlacesOnTheSkyBesideTheDrawnStar) {
    // Mid-July 2025 at Greenwich and at 12.5 degrees east; the pole star drawn
    // at its apparent hour angle, and 7 degrees past it.
    const prova::TempiRiferimento t = prova::tempi_riferimento({2025, 7, 15, 21, 0, 0});
    const ScaleTempo tempo{t.ut1, t.ut2, t.tt1, t.tt2, 69.2, true, false};
    for (Polo polo : {Polo::nord, Polo::sud}) {
        for (double longitudine : {0.0, 12.5}) {
            const double lon = longitudine * ERFA_DD2R;
            const double h_stella = prova::posto_riferimento(stella_del_polo(polo), t, lon).angolo_orario * ERFA_DR2D;
            for (double scarto : {0.0, 7.0}) {
                const auto posti = posti_compagne(polo, tempo, longitudine, h_stella + scarto);
                const auto stelle = stelle_compagne(polo);
                ASSERT_EQ(posti.size(), stelle.size());
                for (std::size_t i = 0; i < posti.size(); ++i) {
                    SCOPED_TRACE(posti[i].nome);
                    const prova::PostoRiferimento p = prova::posto_riferimento(stelle[i].catalogo, t, lon);
                    const double distanza =
                        polo == Polo::sud ? 90 + p.declinazione * ERFA_DR2D : 90 - p.declinazione * ERFA_DR2D;
                    EXPECT_NEAR(posti[i].distanza, distanza, tolleranza_gradi);
                    // An hour angle's error moves the star by it times the distance.
                    const double h = std::remainder(posti[i].angolo_orario - p.angolo_orario * ERFA_DR2D - scarto, 360);
                    EXPECT_LT(std::abs(h) * ERFA_DD2R * distanza, tolleranza_gradi);
                }
            }
        }
    }
}

TEST(StelleReticolo, CompanionsAreRefractedWithTheObservedStar) {
    // Mid-July 2025 at 12.5 degrees east, latitude 45 (north, or south for
    // Octans) in the standard air: each star's observed place from ERFA's
    // own chain, ICRS to observed (eraAtco13, UT1 taken for UTC), the pole
    // star drawn at its observed hour angle.
    const prova::TempiRiferimento t = prova::tempi_riferimento({2025, 7, 15, 21, 0, 0});
    const ScaleTempo tempo{t.ut1, t.ut2, t.tt1, t.tt2, 69.2, true, false};
    const double lon = 12.5 * ERFA_DD2R;
    for (Polo polo : {Polo::nord, Polo::sud}) {
        const Osservatore o{polo == Polo::sud ? -45.0 : 45.0, Atmosfera{}};
        const auto osservato = [&](const StellaCatalogo& s, double& h, double& dec) {
            double aob = 0, zob = 0, rob = 0, eo = 0;
            ASSERT_GE(eraAtco13(s.ascensione_retta, s.declinazione, s.moto_ascensione, s.moto_declinazione,
                                s.parallasse, s.velocita_radiale, t.ut1, t.ut2, 0, lon, o.latitudine * ERFA_DD2R, 0, 0,
                                0, o.aria.pressione_hpa, o.aria.temperatura_c, o.aria.umidita_relativa,
                                o.aria.lunghezza_onda_um, &aob, &zob, &h, &dec, &rob, &eo),
                      0);
        };
        double h_stella = 0, d_stella = 0;
        osservato(stella_del_polo(polo), h_stella, d_stella);
        const auto posti = posti_compagne(polo, tempo, 12.5, h_stella * ERFA_DR2D, &o);
        const auto apparenti = posti_compagne(polo, tempo, 12.5, h_stella * ERFA_DR2D);
        const auto stelle = stelle_compagne(polo);
        ASSERT_EQ(posti.size(), stelle.size());
        for (std::size_t i = 0; i < posti.size(); ++i) {
            SCOPED_TRACE(posti[i].nome);
            double h = 0, dec = 0;
            osservato(stelle[i].catalogo, h, dec);
            const double distanza = polo == Polo::sud ? 90 + dec * ERFA_DR2D : 90 - dec * ERFA_DR2D;
            EXPECT_NEAR(posti[i].distanza, distanza, tolleranza_gradi);
            const double d_h = std::remainder(posti[i].angolo_orario - h * ERFA_DR2D, 360);
            EXPECT_LT(std::abs(d_h) * ERFA_DD2R * distanza, tolleranza_gradi);
            // The air moves it by far more than the bar: the test sees refraction.
            EXPECT_GT(std::hypot(posti[i].distanza - apparenti[i].distanza,
                                 std::remainder(posti[i].angolo_orario - apparenti[i].angolo_orario, 360) * ERFA_DD2R *
                                     distanza),
                      4 * tolleranza_gradi);
        }
    }
}

TEST(StelleReticolo, YearScaleMarksThePoleStarsMeanPlaceAtEachYearsStart) {
    // Mid-2025 at 12.5 degrees east; the star drawn at its apparent hour
    // angle and 7 degrees past it: each year's mark at the sidereal time less
    // that year's mean right ascension, moved with the drawn star.
    const auto poli = leggi_tsv(QUORVANE_STELLE_POLO_TSV);
    ASSERT_EQ(poli.size(), 2u);
    const prova::TempiRiferimento t = prova::tempi_riferimento({2025, 7, 2, 12, 0, 0});
    const ScaleTempo tempo{t.ut1, t.ut2, t.tt1, t.tt2, 69.2, true, false};
    const double lon = 12.5 * ERFA_DD2R;
    for (Polo polo : {Polo::nord, Polo::sud}) {
        const RigaTsv& riga = poli[polo == Polo::sud ? 1 : 0];
        SCOPED_TRACE(riga.nome);
        const prova::PostoRiferimento p = prova::posto_riferimento(stella_del_polo(polo), t, lon);
        for (double scarto : {0.0, 7.0}) {
            const auto tacche = tacche_anni(polo, tempo, 12.5, p.angolo_orario * ERFA_DR2D + scarto);
            ASSERT_EQ(tacche.size(), 27u);
            for (const TaccaAnno& k : tacche) {
                SCOPED_TRACE(k.anno);
                double jd_1 = 0, jd_2 = 0, ra = 0, dec = 0;
                inizio_anno(k.anno, jd_1, jd_2);
                luogo_riferimento(riga, jd_1, jd_2, ra, dec);
                const double distanza = polo == Polo::sud ? 90 + dec * ERFA_DR2D : 90 - dec * ERFA_DR2D;
                EXPECT_NEAR(k.distanza, distanza, tolleranza_gradi);
                const double h = std::remainder(k.angolo_orario - (p.tempo_siderale - ra) * ERFA_DR2D - scarto, 360);
                EXPECT_LT(std::abs(h) * ERFA_DD2R * distanza, tolleranza_gradi);
            }
            EXPECT_EQ(tacche.front().anno, 2014);
            EXPECT_EQ(tacche.back().anno, 2040);
        }
    }
}

}  // namespace
}  // namespace quorvane
