// SPDX-License-Identifier: MIT
// The README and the manual pages against the program: the method's accuracy
// that the README gives is the one measured here, and every output field that
// either document names is a field of the output's schema.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/calc/calcolo.h"
#include "app/calc/campi_uscita.h"
#include "app/calc/transiti.h"
#include "astro/stella_del_polo.h"
#include "testing/esito.h"

namespace quorvane {
namespace {

std::string leggi(const std::string& percorso) {
    std::ifstream file(percorso);
    EXPECT_TRUE(file) << "no " << percorso;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The median and the largest of the absolute values.
struct Figure {
    double mediana = 0, massimo = 0;
};

Figure figure_di(std::vector<double> valori) {
    for (double& v : valori) v = std::fabs(v);
    std::sort(valori.begin(), valori.end());
    const std::size_t n = valori.size();
    return {n % 2 ? valori[n / 2] : (valori[n / 2 - 1] + valori[n / 2]) / 2, valori.back()};
}

// The sweep of the README's accuracy paragraph: 200 instants from
// 1990-01-01 0 h UT every 127 d 20 h 6 m, at each longitude from -180 to 180
// every 5 degrees, the method's star against the apparent place.
struct Misura {
    Figure angolo_posizione_arcmin, cielo_arcsec;  // every longitude
    Figure angolo_posizione_zero, cielo_zero;      // longitude 0 alone
    double longitudine_peggiore_angolo = 0, longitudine_peggiore_cielo = 0;
};

constexpr double inizio_ut = 631152000;  // 1990-01-01 00:00:00 UT, seconds from 1970
constexpr double passo_s = ((127 * 24 + 20) * 60 + 6) * 60.0;

Misura misura_metodo() {
    Misura m;
    std::vector<double> angoli, cieli, angoli_zero, cieli_zero;
    double peggiore_angolo = -1, peggiore_cielo = -1;
    for (int gradi = -180; gradi <= 180; gradi += 5) {
        const std::string longitudine = std::to_string(gradi);
        const auto opzioni = analizza_opzioni({"--zone", "0", "--longitude", longitudine, "--apparent"});
        EXPECT_FALSE(prova::errore_di(opzioni));
        const OrigineFuso o = std::get<OrigineFuso>(OrigineFuso::da_opzioni(prova::valore_di(opzioni)));
        SerieApparente serie(stella_del_polo(Polo::nord));
        for (int k = 0; k < 200; ++k) {
            const auto [locale, impostazione] = o.al_ut(inizio_ut + k * passo_s, true);
            Calcolo c = calcola(locale, impostazione, Visione::Radrizzata);
            EXPECT_FALSE(aggiungi_apparente(c, serie, std::nullopt));
            const ScartoMetodo& s = c.apparente->scarto;
            angoli.push_back(s.angolo_posizione_arcmin);
            cieli.push_back(s.cielo_arcsec);
            if (gradi == 0) {
                angoli_zero.push_back(s.angolo_posizione_arcmin);
                cieli_zero.push_back(s.cielo_arcsec);
            }
            if (std::fabs(s.angolo_posizione_arcmin) > peggiore_angolo) {
                peggiore_angolo = std::fabs(s.angolo_posizione_arcmin);
                m.longitudine_peggiore_angolo = gradi;
            }
            if (s.cielo_arcsec > peggiore_cielo) {
                peggiore_cielo = s.cielo_arcsec;
                m.longitudine_peggiore_cielo = gradi;
            }
        }
    }
    m.angolo_posizione_arcmin = figure_di(angoli);
    m.cielo_arcsec = figure_di(cieli);
    m.angolo_posizione_zero = figure_di(angoli_zero);
    m.cielo_zero = figure_di(cieli_zero);
    return m;
}

// Seconds of a "Y-MM-DD HH:MM:SS" clock at zone 0, from 1970.
double secondi_di(const std::string& testo) {
    int anno = 0, mese = 0, giorno = 0, ore = 0, minuti = 0, secondi = 0;
    EXPECT_EQ(std::sscanf(testo.c_str(), "%d-%d-%d %d:%d:%d", &anno, &mese, &giorno, &ore, &minuti, &secondi), 6);
    const IstanteOrologio l{double(anno), double(mese), double(giorno), double(ore), double(minuti), double(secondi)};
    return secondi_locali(l).value_or(std::nan(""));
}

// The method's upper transit against the apparent place's, seconds, at every
// 45 degrees of longitude over the same instants.
Figure misura_transiti() {
    std::vector<double> scarti;
    for (int gradi = -180; gradi <= 180; gradi += 45) {
        const auto opzioni = analizza_opzioni({"--zone", "0", "--longitude", std::to_string(gradi), "--apparent"});
        EXPECT_FALSE(prova::errore_di(opzioni));
        const OrigineFuso o = std::get<OrigineFuso>(OrigineFuso::da_opzioni(prova::valore_di(opzioni)));
        SerieApparente serie(stella_del_polo(Polo::nord));
        for (int k = 0; k < 200; ++k) {
            const auto [locale, impostazione] = o.al_ut(inizio_ut + k * passo_s, true);
            Calcolo c = calcola(locale, impostazione, Visione::Radrizzata);
            const Transiti metodo = prossimi_transiti(c, o);
            EXPECT_FALSE(aggiungi_apparente(c, serie, std::nullopt));
            const Transiti apparente = prossimi_transiti(c, o);
            if (!metodo.superiore || !apparente.superiore) {
                ADD_FAILURE() << "no upper transit after " << testo_istante(locale);
                continue;
            }
            // Either may come a sidereal day after the other near the instant.
            double scarto = secondi_di(*metodo.superiore) - secondi_di(*apparente.superiore);
            scarto = std::remainder(scarto, 86164.0905);
            scarti.push_back(scarto);
        }
    }
    return figure_di(scarti);
}

// The whole text with every run of blanks and line ends as one space.
std::string su_una_riga(const std::string& testo) { return std::regex_replace(testo, std::regex(R"(\s+)"), " "); }

TEST(Documenti, TheReadmesAccuracyIsTheMethodsMeasuredOverAllLongitudes) {
    const Misura m = misura_metodo();
    const Figure transiti = misura_transiti();
    std::printf("position angle: median %.1f' worst %.1f' (at longitude %g); longitude 0: %.1f' %.1f'\n",
                m.angolo_posizione_arcmin.mediana, m.angolo_posizione_arcmin.massimo, m.longitudine_peggiore_angolo,
                m.angolo_posizione_zero.mediana, m.angolo_posizione_zero.massimo);
    std::printf("sky: median %.1f\" worst %.1f\" (at longitude %g); longitude 0: %.1f\" %.1f\"\n",
                m.cielo_arcsec.mediana, m.cielo_arcsec.massimo, m.longitudine_peggiore_cielo, m.cielo_zero.mediana,
                m.cielo_zero.massimo);
    std::printf("upper transit: median %.0f s, worst %.0f s\n", transiti.mediana, transiti.massimo);

    const std::string readme = su_una_riga(leggi(QUORVANE_SORGENTI "/README.md"));
    std::smatch cifre;
    const std::regex frase(R"x(off by ([0-9.]+)' at the median and ([0-9.]+)' at worst; on the sky )x"
                           R"x(by ([0-9.]+)" at the median and ([0-9.]+)" at worst\. The worst is )x"
                           R"x(at longitude (-?[0-9]+); at longitude 0 alone it is ([0-9.]+)' and )x"
                           R"x(([0-9.]+)"\..*?upper transit is ([0-9]+) s from the apparent )x"
                           R"x(place's at the median and ([0-9]+) s at worst)x");
    ASSERT_TRUE(std::regex_search(readme, cifre, frase))
        << "the README's accuracy paragraph no longer reads as this test expects";
    const auto cifra = [&](int i) { return std::stod(cifre[i].str()); };
    // To the README's last digit.
    EXPECT_NEAR(cifra(1), m.angolo_posizione_arcmin.mediana, 0.05);
    EXPECT_NEAR(cifra(2), m.angolo_posizione_arcmin.massimo, 0.05);
    EXPECT_NEAR(cifra(3), m.cielo_arcsec.mediana, 0.05);
    EXPECT_NEAR(cifra(4), m.cielo_arcsec.massimo, 0.05);
    EXPECT_EQ(cifra(5), m.longitudine_peggiore_angolo);
    EXPECT_EQ(cifra(5), m.longitudine_peggiore_cielo);
    EXPECT_NEAR(cifra(6), m.angolo_posizione_zero.massimo, 0.05);
    EXPECT_NEAR(cifra(7), m.cielo_zero.massimo, 0.05);
    EXPECT_NEAR(cifra(8), transiti.mediana, 0.5);
    EXPECT_NEAR(cifra(9), transiti.massimo, 0.5);
}

// A manual page's troff source as plain text with its bold words in
// backticks, as the README writes code: ".B x" and "\fBx\fP" give `x`; ".BR a
// b" and ".RB a b" alternate the two fonts; any other request gives its words
// plain. Escaped hyphens are hyphens.
std::string come_testo(const std::string& troff) {
    std::string testo;
    std::istringstream righe(troff);
    std::string riga;
    const auto parole = [](const std::string& argomenti) {
        std::vector<std::string> p;
        std::string parola;
        bool citata = false, dentro = false;
        for (char c : argomenti) {
            if (c == '"') {
                citata = !citata;
                dentro = true;
            } else if (c == ' ' && !citata) {
                if (dentro) p.push_back(parola);
                parola.clear();
                dentro = false;
            } else {
                parola += c;
                dentro = true;
            }
        }
        if (dentro) p.push_back(parola);
        return p;
    };
    while (std::getline(righe, riga)) {
        if (riga.starts_with(".")) {
            const std::size_t spazio = riga.find(' ');
            const std::string richiesta = riga.substr(1, spazio == std::string::npos ? spazio : spazio - 1);
            const std::vector<std::string> p =
                spazio == std::string::npos ? std::vector<std::string>{} : parole(riga.substr(spazio + 1));
            const bool alterna = richiesta == "BR" || richiesta == "RB" || richiesta == "BI" || richiesta == "IB";
            for (std::size_t i = 0; i < p.size(); ++i) {
                const bool grassetto = richiesta == "B" || (alterna && (i % 2 == 0) == richiesta.starts_with("B"));
                testo += grassetto ? "`" + p[i] + "`" : p[i];
            }
        } else {
            testo += riga;
        }
        testo += '\n';
    }
    testo = std::regex_replace(testo, std::regex(R"(\\fB(.*?)\\f[PR])"), "`$1`");
    return std::regex_replace(testo, std::regex(R"(\\-)"), "-");
}

// The fields that a document names, in the one way both documents name them:
// after the word "field", "fields", "column" or "columns", a list of names in
// code (backticks), parted by commas, "and" or "or".
std::vector<std::string> campi_citati(const std::string& documento) {
    std::vector<std::string> citati;
    const std::string testo = su_una_riga(documento);
    const std::regex lista(R"(\b(?:field|fields|column|columns) ((?:`[^`]+`(?:,? (?:and |or )?)?)+))");
    const std::regex nome(R"(`([^`]+)`)");
    for (std::sregex_iterator i(testo.begin(), testo.end(), lista), fine; i != fine; ++i) {
        const std::string elenco = (*i)[1].str();
        for (std::sregex_iterator n(elenco.begin(), elenco.end(), nome); n != fine; ++n)
            citati.push_back((*n)[1].str());
    }
    return citati;
}

// Every word in code that begins with an object's name and a dot
// ("apparent.ra_deg"): a field however the sentence names it.
std::vector<std::string> nomi_con_gruppo(const std::string& documento, const std::set<std::string>& gruppi) {
    std::vector<std::string> trovati;
    const std::regex codice(R"(`([a-z_]+)\.([a-z0-9_]+)`)");
    for (std::sregex_iterator i(documento.begin(), documento.end(), codice), fine; i != fine; ++i)
        if (gruppi.contains((*i)[1].str())) trovati.push_back((*i)[0].str().substr(1, (*i)[0].length() - 2));
    return trovati;
}

TEST(Documenti, EveryFieldTheReadmeAndTheManualNameIsInTheSchema) {
    std::set<std::string> schema, gruppi;
    for (const CampoUscita& campo : tutti_i_campi_uscita()) {
        schema.insert(nome_completo(campo));
        if (campo.gruppo) gruppi.insert(campo.gruppo);
    }
    struct Documento {
        const char* source;
        std::string testo;
        std::size_t almeno;  // the fields it is known to name: its citations are found
    };
    const Documento documenti[] = {
        {"README.md", leggi(QUORVANE_SORGENTI "/README.md"), 10},
        {"quorvane-calc(1)", come_testo(leggi(QUORVANE_SORGENTI "/dist/man/quorvane-calc.1.in")), 8},
        {"quorvane(1)", come_testo(leggi(QUORVANE_SORGENTI "/dist/man/quorvane.1.in")), 0},
    };
    for (const Documento& d : documenti) {
        SCOPED_TRACE(d.source);
        const std::vector<std::string> citati = campi_citati(d.testo);
        for (const std::string& nome : citati)
            EXPECT_TRUE(schema.contains(nome)) << "names the field `" << nome << "`, which the output does not have";
        for (const std::string& nome : nomi_con_gruppo(d.testo, gruppi))
            EXPECT_TRUE(schema.contains(nome)) << "names `" << nome << "`, which the output does not have";
        EXPECT_GE(citati.size(), d.almeno) << "the fields are named after the word field or column, in code";
    }
    // The way of reading finds what it must, and no more.
    EXPECT_EQ(campi_citati("the fields `a`, `b.c` and `d` or `e`; not `f`, nor the `g` field"),
              (std::vector<std::string>{"a", "b.c", "d", "e"}));
    EXPECT_EQ(campi_citati(come_testo("the field\n.B adjusted\nsays\n.BR legal_time ,\nthe field \\fBx\\-y\\fP")),
              (std::vector<std::string>{"adjusted", "x-y"}));
}

}  // namespace
}  // namespace quorvane
