// SPDX-License-Identifier: MIT
// Ctrl+F's city search, driven by keys: the field opens with the focus and
// a name a screen reader reads, offers the list's cities as they are typed,
// and a city chosen puts the star where quorvane-calc --city puts it, with
// the caption that names the city; Ctrl+S then keeps `city`. Escape closes
// the field and changes nothing; without Ctrl+F there is no field at all.

#include <QAbstractItemView>
#include <QCompleter>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "app/calc/apparente.h"
#include "app/calc/calcolo.h"
#include "app/calc/immagine.h"
#include "app/calc/opzioni.h"
#include "app/finestra/cerca_citta.h"
#include "app/finestra/opzioni_finestra.h"
#include "app/finestra/tests/banco_finestra.h"
#include "app/finestra/traduzione.h"
#include "app/preferenze/salva_preferenze.h"
#include "astro/polare_hipparcos.h"
#include "testing/esito.h"
#include "testing/orologio_fisso.h"

using namespace quorvane;

namespace {

const LetturaOrologio sera{"22.00.00", "30/04/2024"};
const QString milano = QStringLiteral("Milan, Lombardy, Italy");  // as the GeoNames list spells it

// The window as the program starts it with these arguments, Ctrl+S saving
// under casa when one is given.
std::function<void(Finestra&)> con_opzioni(std::vector<std::string> argomenti, const QTemporaryDir* casa = nullptr) {
    return [argomenti = std::move(argomenti), casa](Finestra& f) {
        const auto esito = leggi_opzioni_finestra(argomenti);
        QVERIFY(!prova::errore_di(esito));
        const OpzioniComuni& comuni = prova::valore_di(esito).comuni;
        f.form().imposta_avvio(impostazioni_avvio(comuni));
        if (comuni.notte) f.imposta_tavolozza(Tavolozza::notte);
        if (casa) {
            const AmbientePreferenze ambiente{std::nullopt, casa->path().toStdString()};
            f.imposta_preferenze({file_da_salvare(argomenti, ambiente), comuni, ambiente});
        }
    };
}

void ctrl(Qt::Key tasto) { QTest::keyClick(QApplication::focusWidget(), tasto, Qt::ControlModifier); }

CercaCitta* campo_citta(Banco& banco) { return banco.finestra().findChild<CercaCitta*>(QStringLiteral("CercaCitta")); }

// Ctrl+F, the text typed key by key, then the offered line chosen by the
// arrow keys and Enter, as a user does; false when the line is not offered.
bool scegli(Banco& banco, const QString& digitato, const QString& riga) {
    ctrl(Qt::Key_F);
    CercaCitta* campo = campo_citta(banco);
    if (!campo || !campo->isVisible() || !campo->hasFocus()) return false;
    QTest::keyClicks(campo, digitato);
    QAbstractItemView* elenco = campo->completamento()->popup();
    const QAbstractItemModel* modello = campo->completamento()->completionModel();
    for (int n = 0; n < modello->rowCount(); ++n) {
        QTest::keyClick(elenco, Qt::Key_Down);
        if (elenco->currentIndex().data().toString() == riga) {
            QTest::keyClick(elenco, Qt::Key_Return);
            return true;
        }
    }
    return false;
}

// The yellow star disk's centre in a picture, around a point, skipping what covers it.
QPointF centro_stella(const QImage& immagine, QRect dove, const QRegion& coperto) {
    double sx = 0, sy = 0;
    int n = 0;
    dove &= immagine.rect();
    for (int y = dove.top(); y <= dove.bottom(); ++y)
        for (int x = dove.left(); x <= dove.right(); ++x)
            if (!coperto.contains(QPoint(x, y)) && immagine.pixelColor(x, y) == QColor(255, 255, 0)) {
                sx += x;
                sy += y;
                ++n;
            }
    return n > 50 ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

std::string leggi(const std::string& file) {
    std::ifstream ingresso(file, std::ios::binary);
    std::ostringstream testo;
    testo << ingresso.rdbuf();
    return testo.str();
}

}  // namespace

class CercaCittaTest : public QObject {
    Q_OBJECT

private slots:
    void no_field_without_ctrl_f() {
        Banco banco(sera, {1024, 768}, con_opzioni({"--zone", "0"}));
        QVERIFY(!campo_citta(banco));
    }

    void the_field_is_read_aloud_and_offers_the_lists_cities() {
        Banco banco(sera, {1024, 768}, con_opzioni({"--zone", "0"}));
        ctrl(Qt::Key_F);
        CercaCitta* campo = campo_citta(banco);
        QVERIFY(campo);
        QVERIFY(campo->isVisible());
        QVERIFY(campo->hasFocus());
        QCOMPARE(campo->accessibleName(), QStringLiteral("Cerca una città"));
        QVERIFY(!campo->accessibleDescription().isEmpty());
        QTest::keyClicks(campo, QStringLiteral("Mil"));
        QStringList offerte;
        const QAbstractItemModel* modello = campo->completamento()->completionModel();
        for (int n = 0; n < modello->rowCount(); ++n) offerte << modello->index(n, 0).data().toString();
        QVERIFY2(offerte.contains(milano), qPrintable(offerte.join(QStringLiteral("; "))));
        QVERIFY(offerte.size() <= static_cast<int>(citta_offerte));
    }

    void escape_closes_it_and_changes_nothing() {
        Banco banco(sera, {1024, 768}, con_opzioni({"--zone", "0", "--longitude", "12.5"}));
        const QImage prima = banco.schermata();
        ctrl(Qt::Key_F);
        CercaCitta* campo = campo_citta(banco);
        QVERIFY(campo);
        QTest::keyClicks(campo, QStringLiteral("Mil"));
        QTest::keyClick(campo->completamento()->popup(), Qt::Key_Escape);  // the list first
        QTest::keyClick(campo, Qt::Key_Escape);
        QVERIFY(!campo->isVisible());
        QCOMPARE(banco.testo("Text8"), QStringLiteral("12.5"));
        QVERIFY(!banco.finestra().findChild<QLabel*>(QStringLiteral("Label30")));
        // The keys typed show the focus frame on "ESCI", as any key does: not the field's.
        QVERIFY(banco.finestra().testAttribute(Qt::WA_KeyboardFocusChange));
        banco.finestra().setAttribute(Qt::WA_KeyboardFocusChange, false);
        QVERIFY(banco.schermata() == prima);
    }

    // Milan chosen in the window against quorvane-calc --city Milan at the
    // same clock time and options: the method's hour angle exactly; with
    // the apparent place the city's latitude too, the refracted pole's star
    // drawn within a pixel of the calc picture's.
    void choosing_milan_puts_the_star_where_calc_city_does() {
        for (const bool apparente : {false, true}) {
            const char* nome = apparente ? "apparent" : "method";
            std::vector<std::string> opzioni = {"--zone", "0"};
            if (apparente) opzioni.push_back("--apparent");
            Banco banco(sera, {1024, 768}, con_opzioni(opzioni));
            QVERIFY2(scegli(banco, QStringLiteral("Mil"), milano), nome);
            QVERIFY2(!campo_citta(banco)->isVisible(), nome);
            QCOMPARE(banco.testo("Label30"), QStringLiteral("Milan (dalla città)"));

            // The city's zone replaces the window's --zone: the same clock time, now Milan's.
            std::vector<std::string_view> calc = {"--date", "2024-04-30", "--time", "22:00:00", "--city", "Milan"};
            if (apparente) calc.push_back("--apparent");
            const auto esito = analizza_opzioni(calc);
            QVERIFY2(!prova::errore_di(esito), nome);
            auto istante = calcola_istante(prova::valore_di(esito), prova::OrologioFisso{}, 0);
            QVERIFY2(std::holds_alternative<Calcolo>(istante), nome);
            Calcolo& c = std::get<Calcolo>(istante);
            QCOMPARE(banco.testo("Text8"), QString::fromStdString(c.longitudine));
            const StatoForm& s = banco.finestra().form().stato();
            if (!apparente) {
                QVERIFY2(std::abs(c.stato.angolo_orario - s.stella.angolo_orario) < 1e-9, nome);
                continue;
            }
            QVERIFY(s.osservatore);
            QCOMPARE(s.osservatore->latitudine, prova::valore_di(esito).comuni.osservatore->latitudine);
            QCOMPARE(banco.testo("Label25").startsWith(QStringLiteral("Polo rifratto")), true);
            SerieApparente serie(polare_hipparcos());
            QVERIFY(!aggiungi_apparente(c, serie, prova::valore_di(esito).comuni.osservatore));
            const QImage immagine = disegna_immagine(richiesta_immagine(c, Visione::Radrizzata, 1024, 768, false));
            QRegion controlli;
            for (const QWidget* w : banco.finestra().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisible()) controlli += w->geometry();
            // The calc picture's star, the one yellow mark of the picture; the window's around it.
            const QPointF nel_calc = centro_stella(immagine, immagine.rect(), {});
            const QPointF nella_finestra =
                centro_stella(banco.schermata(), QRect(nel_calc.toPoint() - QPoint(30, 30), QSize(61, 61)), controlli);
            QVERIFY(nel_calc.x() >= 0);
            QVERIFY2(QLineF(nel_calc, nella_finestra).length() <= 1.0, qPrintable(QStringLiteral("%1,%2 against %3,%4")
                                                                                      .arg(nella_finestra.x())
                                                                                      .arg(nella_finestra.y())
                                                                                      .arg(nel_calc.x())
                                                                                      .arg(nel_calc.y())));
        }
    }

    // Ctrl+S keeps the chosen city, not its longitude: the next start from
    // the file shows the city again, with its caption.
    void ctrl_s_saves_the_city() {
        QTemporaryDir casa;
        QVERIFY(casa.isValid());
        const std::string file = casa.path().toStdString() + "/.config/quorvane/quorvane.conf";
        {
            Banco banco(sera, {1024, 768}, con_opzioni({"--zone", "0"}, &casa));
            QVERIFY(scegli(banco, QStringLiteral("Mil"), milano));
            ctrl(Qt::Key_S);
        }
        const std::string scritto = leggi(file);
        QVERIFY2(scritto.find("city=Milan, Lombardy, Italy") != std::string::npos, scritto.c_str());
        QVERIFY2(scritto.find("longitude=") == std::string::npos, scritto.c_str());
    }

    // A city in another zone, chosen over a place the command line gave:
    // Ctrl+S keeps the city alone, none of the zone, legal time or longitude
    // given, so that the file starts the window as --city alone does.
    void ctrl_s_keeps_the_city_over_the_place_given() {
        const std::vector<std::string> casi[] = {
            {"--zone", "1", "--legal", "--longitude", "12.5"},
            {"--tz", "Europe/Rome", "--longitude", "12.5"},
        };
        const QString sydney = QStringLiteral("Sydney, New South Wales, Australia");
        for (const std::vector<std::string>& opzioni : casi) {
            const std::string caso = opzioni.front();
            QTemporaryDir casa;
            QVERIFY(casa.isValid());
            const AmbientePreferenze ambiente{std::nullopt, casa.path().toStdString()};
            {
                Banco banco(sera, {1024, 768}, con_opzioni(opzioni, &casa));
                // A second search in the same window chooses as the first.
                QVERIFY2(scegli(banco, QStringLiteral("Mil"), milano), caso.c_str());
                QVERIFY2(scegli(banco, QStringLiteral("Sydn"), sydney), caso.c_str());
                QCOMPARE(banco.testo("Label30"), QStringLiteral("Sydney (dalla città)"));
                ctrl(Qt::Key_S);
            }
            const std::string scritto = leggi(*percorso_preferenze(ambiente));
            QVERIFY2(scritto.find("city=" + sydney.toStdString()) != std::string::npos, scritto.c_str());
            for (const char* tolta : {"longitude=", "zone=", "legal=", "tz="})
                QVERIFY2(scritto.find(tolta) == std::string::npos, (caso + ": " + scritto).c_str());

            const auto riga = con_preferenze({}, opzioni_finestra(), ambiente);
            QVERIFY2(!prova::errore_di(riga), caso.c_str());
            const auto dal_file = leggi_opzioni_finestra(prova::valore_di(riga).argomenti);
            const auto da_citta = leggi_opzioni_finestra({"--city", "Sydney"});
            QVERIFY2(!prova::errore_di(dal_file) && !prova::errore_di(da_citta), caso.c_str());
            const OpzioniComuni& f = prova::valore_di(dal_file).comuni;
            const OpzioniComuni& c = prova::valore_di(da_citta).comuni;
            QCOMPARE(f.fuso_iana, std::optional<std::string>("Australia/Sydney"));
            QCOMPARE(f.fuso_iana, c.fuso_iana);
            QCOMPARE(f.longitudine, c.longitudine);
            QVERIFY2(!f.fuso && !f.legale, caso.c_str());
        }
    }

    // With --pole auto the window turns to the south with Sydney: the
    // picture mirrored, the star and why in the caption under the title.
    void pole_auto_follows_the_city_chosen() {
        Banco banco(sera, {1024, 768}, con_opzioni({"--zone", "0", "--pole", "auto"}));
        QCOMPARE(banco.finestra().form().stato().polo, Polo::nord);
        QVERIFY(scegli(banco, QStringLiteral("Sydn"), QStringLiteral("Sydney, New South Wales, Australia")));
        QCOMPARE(banco.finestra().form().stato().polo, Polo::sud);
        QCOMPARE(banco.testo("Label31"), QStringLiteral("σ Ottante: Sydney è a sud dell'equatore"));
        QCOMPARE(banco.testo("Label9"), QStringLiteral("Polo Sud Vero"));
        QVERIFY(banco.finestra().findChild<QLabel*>(QStringLiteral("Label31"))->isVisible());
    }

    void night_colours_and_the_windows_language() {
        LinguaApplicazione inglese(Lingua::inglese);
        QVERIFY(inglese.pronta());
        Banco banco(sera, {1024, 768}, con_opzioni({"--zone", "0", "--night"}));
        ctrl(Qt::Key_F);
        CercaCitta* campo = campo_citta(banco);
        QVERIFY(campo);
        QVERIFY(campo->graphicsEffect());
        QCOMPARE(campo->accessibleName(), QStringLiteral("Find a city"));
        banco.finestra().imposta_tavolozza(Tavolozza::progetto);
        QVERIFY(!campo->graphicsEffect());
    }
};

QUORVANE_TEST_FINESTRA(CercaCittaTest)
#include "cerca_citta_test.moc"
