// SPDX-License-Identifier: MIT
// Ctrl+S on the real window: started with options, saved, and started again
// with none, the window shows the same picture, and quorvane-calc reads the
// same place from the file; the caption that says how it went covers
// nothing, at any shape and at night, is heard by a screen reader, and goes
// after a few seconds; a bad file is refused and left as it was.

#include <QAccessible>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "app/calc/calcolo.h"
#include "app/calc/opzioni.h"
#include "app/finestra/opzioni_finestra.h"
#include "app/finestra/tests/banco_finestra.h"
#include "app/preferenze/salva_preferenze.h"
#include "testing/esito.h"
#include "testing/orologio_fisso.h"

using namespace quorvane;

namespace {

const LetturaOrologio sera{"21.30.00", "15/07/2025"};

std::string leggi(const std::string& file) {
    std::ifstream ingresso(file, std::ios::binary);
    std::ostringstream testo;
    testo << ingresso.rdbuf();
    return testo.str();
}

// The window as the program starts it: the preferences file before the
// command line, the zone's rules for --tz, night vision, and Ctrl+S's file.
class Programma {
public:
    explicit Programma(const QTemporaryDir& casa) : ambiente_{std::nullopt, casa.path().toStdString()} {}
    const AmbientePreferenze& ambiente() const { return ambiente_; }
    std::string file() const { return *percorso_preferenze(ambiente_); }

    std::function<void(Finestra&)> avvio(std::vector<std::string> argomenti) {
        return [this, argomenti = std::move(argomenti)](Finestra& f) {
            const auto riga = con_preferenze(argomenti, opzioni_finestra(), ambiente_);
            QVERIFY2(!prova::errore_di(riga), prova::errore_di(riga) ? prova::errore_di(riga)->c_str() : "");
            const auto esito = leggi_opzioni_finestra(prova::valore_di(riga).argomenti);
            QVERIFY(!prova::errore_di(esito));
            const OpzioniComuni& comuni = prova::valore_di(esito).comuni;
            ImpostazioniAvvio avvio = impostazioni_avvio(comuni);
            zona_.reset();
            if (comuni.fuso_iana) {
                auto aperto = apri_orologio_zona(*comuni.fuso_iana);
                QVERIFY(!prova::errore_di(aperto));
                zona_.emplace(std::get<OrologioZona>(std::move(aperto)));
                avvio.fuso_orologio = &*zona_;
            }
            f.form().imposta_avvio(std::move(avvio));
            if (comuni.notte) f.imposta_tavolozza(Tavolozza::notte);
            f.imposta_preferenze({file_da_salvare(argomenti, ambiente_), comuni, ambiente_});
        };
    }

private:
    AmbientePreferenze ambiente_;
    std::optional<OrologioZona> zona_;
};

void ctrl(Qt::Key tasto) { QTest::keyClick(QApplication::focusWidget(), tasto, Qt::ControlModifier); }

QLabel* avviso(Banco& banco) { return banco.finestra().findChild<QLabel*>(QStringLiteral("Label27")); }

// The place the file gives quorvane-calc at the window's instant.
Calcolo calcolo_dal_file(const Programma& programma) {
    const std::vector<std::string> argomenti = {"--date", "2025-07-15", "--time", "21:30:00"};
    const auto riga = con_preferenze(argomenti, opzioni_calc(), programma.ambiente());
    if (prova::errore_di(riga)) return {};
    const std::vector<std::string_view> viste(prova::valore_di(riga).argomenti.begin(),
                                              prova::valore_di(riga).argomenti.end());
    const auto opzioni = analizza_opzioni(viste);
    if (prova::errore_di(opzioni)) return {};
    auto calcolo = calcola_istante(prova::valore_di(opzioni), prova::OrologioFisso{}, 0);
    if (!std::holds_alternative<Calcolo>(calcolo)) return {};
    return std::get<Calcolo>(std::move(calcolo));
}

}  // namespace

class SalvaPreferenzeTest : public QObject {
    Q_OBJECT

private slots:
    void andata_e_ritorno_data() {
        QTest::addColumn<QStringList>("opzioni");
        QTest::newRow("upright, zone and legal time") << QStringList{"--longitude", "12.5", "--zone", "1", "--legal"};
        QTest::newRow("mirrored, at night")
            << QStringList{"--longitude", "-74", "--zone", "-5", "--view", "2", "--night"};
        QTest::newRow("reversed, the zone's rules, apparent place")
            << QStringList{"--longitude", "9.19", "--tz", "Europe/Rome", "--view", "3", "--apparent"};
        QTest::newRow("reversed, the zone's rules, at night")
            << QStringList{"--longitude", "139.7", "--tz", "Asia/Tokyo", "--view", "3", "--night"};
    }

    // Started with options, saved, started again with none: the same picture
    // and fields; quorvane-calc finds the same zone, longitude and hour angle.
    void andata_e_ritorno() {
        QFETCH(QStringList, opzioni);
        QTemporaryDir casa;
        Programma programma(casa);
        std::vector<std::string> argomenti;
        for (const QString& o : opzioni) argomenti.push_back(o.toStdString());

        Banco con_opzioni(sera, {1024, 768}, programma.avvio(argomenti));
        const QImage prima = con_opzioni.schermata();
        ctrl(Qt::Key_S);
        QCOMPARE(avviso(con_opzioni)->text(), QStringLiteral("preferenze salvate in ~/.config/quorvane/quorvane.conf"));

        Banco senza(sera, {1024, 768}, programma.avvio({}));
        QVERIFY(senza.schermata() == prima);
        for (const char* campo : {"Text8", "Text9", "Label21", "Label6"})
            QCOMPARE(senza.testo(campo), con_opzioni.testo(campo));
        const auto* apparente = con_opzioni.finestra().findChild<QLabel*>(QStringLiteral("Label25"));
        QCOMPARE(senza.finestra().findChild<QLabel*>(QStringLiteral("Label25")) != nullptr, apparente != nullptr);

        const Calcolo calc = calcolo_dal_file(programma);
        const StatoForm& s = senza.finestra().form().stato();
        QCOMPARE(QString::fromStdString(calc.longitudine), senza.testo("Text8"));
        QCOMPARE(calc.fuso_ore, senza.testo("Text9").toDouble());
        QCOMPARE(calc.legale, senza.testo("Label21") == QStringLiteral("Ora Legale"));
        if (!opzioni.contains("--apparent"))
            QVERIFY(std::abs(calc.stato.angolo_orario - s.stella.angolo_orario) < 1e-9);
    }

    // What is saved is what the window shows, not what it started with; the
    // date and the time are never saved.
    void quello_che_mostra() {
        QTemporaryDir casa;
        Programma programma(casa);
        Banco banco(sera, {1024, 768}, programma.avvio({"--longitude", "12.5"}));
        banco.digita("Text8", "-3.7");
        banco.digita("Text9", "1");
        banco.clic("Command1");
        banco.clic("Option2");
        ctrl(Qt::Key_N);
        banco.digita("Text1", "2030");
        banco.clic("Command34");
        ctrl(Qt::Key_S);
        // No language was chosen: none is written.
        QCOMPARE(leggi(programma.file()),
                 std::string("[General]\nlongitude=-3.7\nzone=1\nlegal=true\nview=2\nnight=true\napparent=false\n"
                             "dial=false\n"));

        Banco di_nuovo(sera, {1024, 768}, programma.avvio({}));
        QCOMPARE(di_nuovo.testo("Text8"), QStringLiteral("-3.7"));
        QCOMPARE(di_nuovo.testo("Label21"), QStringLiteral("Ora Legale"));
        QCOMPARE(di_nuovo.testo("Text1").trimmed(), QStringLiteral("2025"));
        QCOMPARE(di_nuovo.finestra().tavolozza(), Tavolozza::notte);
    }

    // --no-config reads no file, and Ctrl+S still writes the default one,
    // keeping what it held; --config writes the file it names.
    void il_file_letto() {
        QTemporaryDir casa;
        Programma programma(casa);
        Banco nessuno(sera, {1024, 768}, programma.avvio({"--no-config", "--view", "3"}));
        ctrl(Qt::Key_S);
        QVERIFY(leggi(programma.file()).find("view=3\n") != std::string::npos);

        const std::string altro = casa.filePath(QStringLiteral("altro.conf")).toStdString();
        std::ofstream(altro) << "# mine\nview=1\n";
        Banco indicato(sera, {1024, 768}, programma.avvio({"--config", altro, "--view", "2"}));
        ctrl(Qt::Key_S);
        QCOMPARE(leggi(altro).substr(0, 24), std::string("[General]\n# mine\nview=2\n"));
        QCOMPARE(avviso(indicato)->text(), QStringLiteral("preferenze salvate in ~/altro.conf"));
        QVERIFY(leggi(programma.file()).find("view=3\n") != std::string::npos);
    }

    void la_didascalia_data() {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<bool>("notte");
        QTest::addColumn<bool>("rifiuto");
        for (const QSize area :
             {QSize(1024, 768), QSize(800, 600), QSize(1920, 1080), QSize(1350, 450), QSize(600, 1000)}) {
            for (const bool notte : {false, true}) {
                for (const bool rifiuto : {false, true}) {
                    const QString nome = QStringLiteral("%1x%2%3%4")
                                             .arg(area.width())
                                             .arg(area.height())
                                             .arg(notte ? ", night" : "")
                                             .arg(rifiuto ? ", refused" : "");
                    QTest::newRow(qPrintable(nome)) << area << notte << rifiuto;
                }
            }
        }
    }

    // The caption, saved or refused, shows whole within its box, covers no
    // control and nothing of the picture, in night vision's colours at night,
    // and a refused file stays byte for byte.
    void la_didascalia() {
        QFETCH(QSize, area);
        QFETCH(bool, notte);
        QFETCH(bool, rifiuto);
        QTemporaryDir casa;
        Programma programma(casa);
        QDir().mkpath(QString::fromStdString(programma.file()).section('/', 0, -2));
        // A refusal: a file with a key that is not a preference.
        const std::string cattivo = "[General]\nlongitude=12.5\ncolour=red\n";
        if (rifiuto) std::ofstream(programma.file()) << cattivo;
        std::vector<std::string> argomenti = {"--no-config"};
        if (notte) argomenti.push_back("--night");
        Banco banco(sera, area, programma.avvio(argomenti));
        const QImage prima = banco.schermata();
        ctrl(Qt::Key_S);
        QLabel* e = avviso(banco);
        QVERIFY(e && e->isVisible());
        QCOMPARE(e->text().startsWith(QStringLiteral("preferenze non salvate: ~/.config/quorvane/quorvane.conf non si "
                                                     "legge come file di preferenze")),
                 rifiuto);
        if (rifiuto) QCOMPARE(leggi(programma.file()), cattivo);

        const QRect box = e->geometry();
        QVERIFY(QRect(QPoint(0, 0), area).contains(box));
        const QRect dentro = e->contentsRect();
        const QRect serve = e->fontMetrics().boundingRect(dentro, Qt::TextWordWrap | e->alignment(), e->text());
        QVERIFY2(serve.height() <= dentro.height() && serve.width() <= dentro.width(), qPrintable(e->text()));
        QVERIFY(e->font().pixelSize() >= 6);
        for (const QWidget* w : banco.finestra().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != e && w->isVisible()) QVERIFY2(!w->geometry().intersects(box), qPrintable(w->objectName()));
        // Under its box the picture was bare: one colour, the background's.
        const QImage sotto = prima.copy(box);
        for (int y = 0; y < sotto.height(); ++y)
            for (int x = 0; x < sotto.width(); ++x)
                QVERIFY2(sotto.pixel(x, y) == sotto.pixel(0, 0), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        QCOMPARE(e->graphicsEffect() != nullptr, notte);
        // At night its ink is red and dim as the rest of the window's.
        if (notte) {
            const QImage dopo = banco.schermata().copy(box);
            for (int y = 0; y < dopo.height(); ++y)
                for (int x = 0; x < dopo.width(); ++x) {
                    const QRgb p = dopo.pixel(x, y);
                    QVERIFY(qGreen(p) * 10 <= qRed(p) && qBlue(p) * 10 <= qRed(p));
                }
        }
    }

    // A screen reader finds the outcome in the named caption, whose
    // description is its words (the window also raises an alert, which Qt
    // hands on only to an active platform bridge: none on offscreen); the
    // caption goes after a few seconds.
    void letta_e_poi_tolta() {
        QTemporaryDir casa;
        Programma programma(casa);
        Banco banco(sera, {1024, 768}, programma.avvio({}));
        ctrl(Qt::Key_S);
        QLabel* e = avviso(banco);
        QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(e);
        QVERIFY(interfaccia);
        QCOMPARE(interfaccia->role(), QAccessible::StaticText);
        QCOMPARE(interfaccia->text(QAccessible::Name), QStringLiteral("esito del salvataggio delle preferenze"));
        QCOMPARE(interfaccia->text(QAccessible::Description), e->text());
        QVERIFY(!interfaccia->state().invisible);

        auto* timer = banco.finestra().findChild<QTimer*>(QStringLiteral("fine_avviso"));
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), durata_avviso_preferenze_ms);
        timer->start(0);
        QTRY_VERIFY(!e->isVisible());
        QVERIFY(interfaccia->state().invisible);
        // The next save shows it again.
        ctrl(Qt::Key_S);
        QVERIFY(e->isVisible());
    }

    // Without a save there is no caption, and the window is as it always was.
    void senza_salvataggio() {
        QTemporaryDir casa;
        Programma programma(casa);
        Banco banco(sera, {1024, 768}, programma.avvio({}));
        QVERIFY(!avviso(banco));
        QVERIFY(!QFile::exists(QString::fromStdString(programma.file())));
    }
};

QUORVANE_TEST_FINESTRA(SalvaPreferenzeTest)

#include "salva_preferenze_test.moc"
