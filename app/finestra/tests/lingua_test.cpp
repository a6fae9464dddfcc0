// SPDX-License-Identifier: MIT
// The window in English (--lang en): every caption, button, view option,
// accessible name and description in English, none left in Italian, and
// every caption whole in its box at the usual screen sizes, in both palettes,
// by the same check as the Italian window's. The texts composed with a part
// filled in, which only some starts show, are in English too.

#include <unistd.h>
#include <QAccessible>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fstream>
#include <memory>
#include <optional>

#include "app/descrizione_immagine.h"
#include "app/finestra/opzione_avvolta.h"
#include "app/finestra/tests/banco_finestra.h"
#include "app/finestra/tests/didascalie_intere.h"
#include "app/finestra/traduzione.h"
#include "app/lettura_reticolo.h"
#include "app/preferenze/salva_preferenze.h"
#include "testing/regole_roma.h"

using namespace quorvane;

namespace {

// Words of the Italian captions, names and messages that English has not.
const QSet<QString> parole_italiane = {
    "adesso",       "alle",      "angolo",      "anno",     "apparente",    "ascensione",  "avanti",    "calcola",
    "cartella",     "chiude",    "cielo",       "circolo",  "corsa",        "dal",         "dalla",     "decl",
    "declinazione", "del",       "della",       "destra",   "di",           "distanza",    "esci",      "esito",
    "fuso",         "giorno",    "gradi",       "grn",      "imposta",      "indietro",    "inferiore", "latitudine",
    "legale",       "leg",       "longitudine", "luogo",    "mese",         "meridiano",   "minuti",    "nessuna",
    "nord",         "ogni",      "ora",         "orario",   "ore",          "orizzonte",   "orologio",  "osservato",
    "ovest",        "polare",    "polo",        "portate",  "preferenze",   "primi",       "programma", "radrizzata",
    "reticolo",     "retta",     "rifratto",    "rossa",    "rovesciata",   "salvataggio", "salvate",   "secondi",
    "semi",         "serate",    "sereno",      "sinistra", "sistema",      "sol",         "solare",    "sopra",
    "sotto",        "stella",    "superiore",   "svuota",   "torcia",       "transito",    "vero",      "visione",
    "venerdì",      "viceversa", "tempo",       "reale",    "salvate",      "legge",       "scrive",    "permesso",
    "negato",       "cartella",  "percorso",    "sola",     "lettura",      "spazio",      "esaurito",  "esiste",
    "nome",         "troppo",    "errore",      "sistema",  "collegamenti",
};

// Words of English messages that an Italian caption has not.
const QSet<QString> parole_inglesi = {"the", "not",  "cannot", "read",   "written", "is",          "line",
                                      "key", "does", "denied", "folder", "value",   "preferences", "permission"};

// The texts that read the same in both languages; and any without a word of
// three letters or more, the readouts ("3h  5m  14s", "46.307927539°").
const QSet<QString> uguali_nelle_due_lingue = {" QUORVANE", " 5 min 5", " 5 sec 5", "logo"};

// The Italian words of a text; a name in quotes ("La Stella Fissa", a club) is a name.
QStringList parole_in(QString testo, const QSet<QString>& lingua) {
    testo.remove(QRegularExpression("\"[^\"]*\""));
    QStringList trovate;
    for (const QString& parola : testo.toLower().split(QRegularExpression("[^\\p{L}]+"), Qt::SkipEmptyParts))
        if (lingua.contains(parola)) trovate << parola;
    return trovate;
}

QStringList italiano_in(const QString& testo) { return parole_in(testo, parole_italiane); }

bool in_parole(const QString& testo) { return testo.contains(QRegularExpression("\\p{L}{3,}")); }

// Every text the window shows or names, by control and kind: caption, name, description.
QMap<QString, QString> testi(Finestra& finestra) {
    QMap<QString, QString> tutti;
    const auto aggiungi = [&](const QString& chiave, const QString& testo) {
        if (!testo.isEmpty()) tutti.insert(chiave, testo);
    };
    aggiungi("window description", finestra.accessibleDescription());
    for (QWidget* w : finestra.findChildren<QWidget*>()) {
        const QString nome = w->objectName();
        if (auto* e = qobject_cast<QLabel*>(w)) aggiungi(nome + " caption", e->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) aggiungi(nome + " caption", b->text());
        aggiungi(nome + " name", w->accessibleName());
        aggiungi(nome + " description", w->accessibleDescription());
    }
    return tutti;
}

// The window's own settings that Ctrl+S keeps: its dial and the language chosen.
OpzioniComuni proprie(bool quadrante, std::string lingua) {
    OpzioniComuni o;
    o.quadrante = quadrante;
    o.lingua = std::move(lingua);
    return o;
}

// Every caption the window can show: those that only options build (the
// observed place, the dial reading, the zone's city's longitude), and
// Ctrl+S's, saved into the folder given.
std::function<void(Finestra&)> tutte_le_didascalie(const QString& cartella) {
    return [cartella](Finestra& f) {
        ImpostazioniAvvio avvio;
        avvio.luogo_apparente = true;
        avvio.osservatore = Osservatore{44.75, {}};
        avvio.lettura_quadrante = true;
        avvio.longitudine = "12.5";
        avvio.citta_longitudine = "Rome";
        avvio.tempo_reale = true;
        f.form().imposta_avvio(avvio);
        f.imposta_preferenze({(cartella + "/quorvane.conf").toStdString(), proprie(true, "en"), {}});
    };
}

void salva() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); }

using prova::RegoleRoma;

// Starts of the window that show every kind of warning between them, each
// with the number of lines it shows.
struct AvvioAvvisi {
    const char* source;
    LetturaOrologio orologio;
    std::function<void(ImpostazioniAvvio&)> imposta;
    int righe;
};
std::vector<AvvioAvvisi> avvii_con_avvisi() {
    const auto roma = [](ImpostazioniAvvio& a) {
        a.regole_orologio = std::make_shared<RegoleRoma>();
        a.stato_orologio = [] { return StatoOrologio{false}; };
    };
    return {
        {"the zone, the clock, the GPS 74 years off, the leap seconds, the horizon",
         {"21.30.00", "15/07/2025"},
         [roma](ImpostazioniAvvio& a) {
             roma(a);
             a.fuso = "0";
             a.gps = true;
             a.scarto_gps_secondi = -2335392000;
             a.luogo_apparente = true;
             a.osservatore = Osservatore{2, {}};
             a.fine_secondi_intercalari_ut = 1751068800;
         },
         5},
        {"summer time forgotten, a sign slipped, a change in the next hours",
         {"21.00.00", "25/10/2025"},
         [roma](ImpostazioniAvvio& a) {
             roma(a);
             a.fuso = "1";
             a.longitudine = "-20";
         },
         3},
        {"east of the zone's city",
         {"21.30.00", "15/01/2025"},
         [roma](ImpostazioniAvvio& a) {
             roma(a);
             a.fuso = "1";
             a.longitudine = "60";
             a.citta_fuso = citta_del_fuso("Europe/Rome");
         },
         1},
        {"west of the zone's city",
         {"21.30.00", "15/01/2025"},
         [roma](ImpostazioniAvvio& a) {
             roma(a);
             a.fuso = "1";
             a.longitudine = "-30";
             a.citta_fuso = citta_del_fuso("Europe/Rome");
         },
         1},
    };
}

}  // namespace

class LinguaTest : public QObject {
    Q_OBJECT

private slots:
    // Each text of the English window against the same control's text in the
    // Italian one: no Italian word left, and a different text unless it is
    // one that both languages write alike.
    void nessun_italiano() {
        QTemporaryDir cartella;
        QMap<QString, QString> italiani;
        {
            Banco italiano({"21.30.00", "15/07/2025"}, {1024, 768}, tutte_le_didascalie(cartella.path()));
            salva();
            italiani = testi(italiano.finestra());
        }
        LinguaApplicazione inglese(Lingua::inglese);
        QVERIFY(inglese.pronta());
        Banco banco({"21.30.00", "15/07/2025"}, {1024, 768}, tutte_le_didascalie(cartella.path()));
        salva();
        const QMap<QString, QString> inglesi = testi(banco.finestra());
        QCOMPARE(inglesi.keys(), italiani.keys());
        QVERIFY(inglesi.contains("Label27 caption"));  // Ctrl+S's
        for (auto it = inglesi.cbegin(); it != inglesi.cend(); ++it) {
            const QString caso = it.key() + ": \"" + it.value() + "\"";
            QVERIFY2(italiano_in(it.value()).isEmpty(),
                     qPrintable(caso + " has " + italiano_in(it.value()).join(", ")));
            if (in_parole(it.value()) && !uguali_nelle_due_lingue.contains(it.value()))
                QVERIFY2(it.value() != italiani.value(it.key()), qPrintable(caso + " is the Italian text"));
        }
        // The two captions of the time base and of the view that only a click shows.
        banco.clic("Command1");
        QCOMPARE(banco.testo("Label21"), QStringLiteral("Summer time"));
        banco.clic("Command1");
        QCOMPARE(banco.testo("Label21"), QStringLiteral("Standard time"));
        banco.clic("Option3");
        QCOMPARE(banco.testo("Label10"), QStringLiteral("Lower meridian transit"));
        QVERIFY2(italiano_in(banco.finestra().accessibleDescription()).isEmpty(),
                 qPrintable(banco.finestra().accessibleDescription()));
    }

    // The English window with each warning of the check showing: every line
    // of Label33 in English, with no Italian word and no model's %n left.
    void avvisi() {
        LinguaApplicazione inglese(Lingua::inglese);
        QVERIFY(inglese.pronta());
        for (const AvvioAvvisi& c : avvii_con_avvisi()) {
            Banco banco(c.orologio, {1024, 768}, [&c](Finestra& f) {
                ImpostazioniAvvio avvio;
                c.imposta(avvio);
                f.form().imposta_avvio(avvio);
            });
            const QStringList righe = banco.testo("Label33").split('\n');
            QVERIFY2(righe.size() == c.righe, qPrintable(QString(c.source) + ": " + banco.testo("Label33")));
            for (const QString& riga : righe) {
                QVERIFY2(italiano_in(riga).isEmpty(),
                         qPrintable(QString(c.source) + ": \"" + riga + "\" has " + italiano_in(riga).join(", ")));
                QVERIFY2(!riga.contains('%'), qPrintable(riga));
            }
        }
        // The variants that no start above shows, composed as the window composes them.
        const TraduttoreQt t;
        const Avviso varianti[] = {
            {FusoDiverso{{-10, false}, {14, false}, "Pacific/Kiritimati"}, 3.0 / 60},  // lands on its place
            {CambioLegale{1761440400, {1, true}, {1, false}, "Europe/Rome", AmbitoCambio::serie}, 0.63},
            {SecondiIntercalariIgnoti{std::nullopt, 37}, 0.63},
            {LegaleDiscorde{{1, true}, {1, false}, "Europe/Rome"}, 0.63},
        };
        for (const Avviso& a : varianti) {
            const QString testo = QString::fromStdString(a.testo(t));
            QVERIFY2(italiano_in(testo).isEmpty(), qPrintable(testo + " has " + italiano_in(testo).join(", ")));
            QVERIFY2(!testo.contains('%'), qPrintable(testo));
        }
        QCOMPARE(QString::fromStdString(varianti[1].testo(t)),
                 QStringLiteral("Europe/Rome's clock changes from +2 (summer time) to +1 (standard time) at "
                                "2025-10-26 02:00:00+01:00 (2025-10-26 01:00:00 UT), within the series: a setting "
                                "kept across it puts Polaris 9.9\u2032 off"));
    }

    // The south's captions, its star's descriptions and the dial's caption: in
    // English, and no Italian left in the window.
    void polo_sud() {
        LinguaApplicazione inglese(Lingua::inglese);
        QVERIFY(inglese.pronta());
        Banco banco({"21.30.00", "15/07/2025"}, {1024, 768}, [](Finestra& f) {
            ImpostazioniAvvio avvio;
            avvio.polo = Polo::sud;
            avvio.lettura_quadrante = true;
            f.form().imposta_avvio(avvio);
        });
        QCOMPARE(banco.testo("Label9"), QStringLiteral("True South Pole"));
        QCOMPARE(banco.testo("Label18"), QStringLiteral("True South Pole"));
        QCOMPARE(banco.testo("Label3"), QStringLiteral("R.A.   sigma Octantis"));
        QCOMPARE(banco.testo("Label5"), QStringLiteral("Dec.   sigma Octantis"));
        QCOMPARE(banco.pulsante("Command34")->accessibleDescription(),
                 QStringLiteral("computes and plots the place of sigma Octantis"));
        QVERIFY2(banco.testo("Label26").startsWith(QStringLiteral("sigma Octantis at ")),
                 qPrintable(banco.testo("Label26")));
        QVERIFY2(banco.finestra().accessibleDescription().startsWith(QStringLiteral("sigma Octantis at ")),
                 qPrintable(banco.finestra().accessibleDescription()));
        const QMap<QString, QString> inglesi = testi(banco.finestra());
        for (auto it = inglesi.cbegin(); it != inglesi.cend(); ++it)
            QVERIFY2(italiano_in(it.value()).isEmpty(), qPrintable(it.key() + ": \"" + it.value() + "\""));
    }

    // The texts composed with a part filled in, which only some starts show,
    // and Ctrl+S's refusals: in English, with the part in its place.
    void composti() {
        LinguaApplicazione inglese(Lingua::inglese);
        const TraduttoreQt t;
        const std::string casi[] = {
            didascalia_fuori_anni(t),
            didascalia_polo_rifratto(44.75, t),
            didascalia_longitudine_dal_fuso("New York", t),
            t.testo(didascalia_sotto_orizzonte()),
            t.testo(didascalia_sotto_orizzonte(Polo::sud)),
            t.testo(descrizione_reticolo_vuoto()),
            descrizione_stella(95, Visione::SemiRadrizzata, t),
            descrizione_stella(95, Visione::Rovesciata, t),
            didascalia_quadrante(95, Visione::Radrizzata, t),
            descrizione_stella(95, Visione::SemiRadrizzata, Polo::sud, t),
            didascalia_quadrante(95, Visione::Radrizzata, Polo::sud, t),
            testo_lettura_reticolo(Reticolo::orologio, Polo::nord, Visione::Radrizzata, {37.82 / 60, 0}, {}, t),
            testo_lettura_reticolo(Reticolo::cerchi, Polo::sud, Visione::Radrizzata, {75.0 / 60, 0}, {}, t),
            testo_lettura_reticolo(Reticolo::stelle, Polo::nord, Visione::Radrizzata, {0.63, 0},
                                   std::vector<PostoCompagna>{{"delta Ursae Minoris", 3.43, 100}}, t),
            salva_preferenze(std::nullopt, {}, {}, t).didascalia,
            salva_preferenze("/proc/no/quorvane.conf", {}, {}, t).didascalia,
        };
        for (const std::string& caso : casi) {
            const QString testo = QString::fromStdString(caso);
            QVERIFY2(italiano_in(testo).isEmpty(), qPrintable(testo));
            QVERIFY2(!testo.contains('%'), qPrintable(testo));
        }
        QCOMPARE(QString::fromStdString(casi[0]), QStringLiteral("Apparent place: only for the years 1800 to 2200"));
        QCOMPARE(QString::fromStdString(casi[2]), QStringLiteral("longitude of New York (from the zone)"));
        QCOMPARE(QString::fromStdString(casi[11]),
                 QStringLiteral(
                     "Polaris at 37.8′: between the circles 2020 (39.1′) and 2028 (37.3′), 70 per cent of the way"));
        QCOMPARE(QString::fromStdString(casi[13]),
                 QStringLiteral("Polaris at 37.8′, at 12:00; delta Ursae Minoris at 3.43°, at 8:40"));
        OpzioniComuni longitudine_sbagliata;
        longitudine_sbagliata.longitudine = "12,5";
        QTemporaryDir cartella;
        QCOMPARE(
            QString::fromStdString(
                salva_preferenze((cartella.path() + "/q.conf").toStdString(), longitudine_sbagliata, {}, t).didascalia),
            QStringLiteral("preferences not saved: the longitude '12,5' is not an allowed value"));
    }

    // The live caption and Ctrl+S's refusals, each in the window's language
    // throughout: no Italian word in the English window, no English word in
    // the Italian one. The system's reasons too, each by itself.
    void rifiuti_e_tempo_reale() {
        QTemporaryDir cartella;
        const QString radice = cartella.path();
        struct Caso {
            const char* source;
            QString file;
            std::function<void()> prepara;
        };
        const std::vector<Caso> casi = {
            {"a file that is no preferences file", radice + "/q1.conf",
             [&] { std::ofstream((radice + "/q1.conf").toStdString()) << "[General]\ncolour=red\n"; }},
            {"a folder where the file should be", radice + "/q2.conf", [&] { QDir().mkpath(radice + "/q2.conf"); }},
            {"a file where its folder should be", radice + "/q3/quorvane.conf",
             [&] { std::ofstream((radice + "/q3").toStdString()) << "x"; }},
            {"a folder that cannot be made", "/proc/quorvane-no/quorvane.conf", [] {}},
            {"a file that cannot be read (not as root)", radice + "/q4.conf",
             [&] {
                 std::ofstream((radice + "/q4.conf").toStdString()) << "view=2\n";
                 QFile::setPermissions(radice + "/q4.conf", {});
             }},
        };
        for (const Caso& c : casi) c.prepara();
        for (const bool inglese : {false, true}) {
            std::optional<LinguaApplicazione> lingua;
            if (inglese) lingua.emplace(Lingua::inglese);
            const QSet<QString>& estranee = inglese ? parole_italiane : parole_inglesi;
            for (const Caso& c : casi) {
                const QString caso = QString(inglese ? "English, " : "Italian, ") + c.source;
                Banco banco({"21.30.00", "15/07/2025"}, {1024, 768}, [&](Finestra& f) {
                    ImpostazioniAvvio avvio;
                    avvio.tempo_reale = true;
                    f.form().imposta_avvio(avvio);
                    f.imposta_preferenze({c.file.toStdString(), proprie(false, inglese ? "en" : "it"), {}});
                });
                QCOMPARE(banco.testo("Label32"), inglese ? QStringLiteral("live") : QStringLiteral("in tempo reale"));
                salva();
                const QString rifiuto = banco.testo("Label27");
                if (c.file.endsWith("q4.conf") && ::geteuid() == 0) continue;  // root reads it
                QVERIFY2(rifiuto.startsWith(inglese ? "preferences not saved: " : "preferenze non salvate: "),
                         qPrintable(caso + ": " + rifiuto));
                for (const char* etichetta : {"Label27", "Label32"}) {
                    const QString testo = banco.testo(etichetta);
                    QVERIFY2(parole_in(testo, estranee).isEmpty(),
                             qPrintable(caso + ": " + testo + " has " + parole_in(testo, estranee).join(", ")));
                }
            }
            const TraduttoreQt t;
            for (const int errore :
                 {EACCES, EPERM, EROFS, ENOSPC, EDQUOT, ENOENT, ENOTDIR, EISDIR, ENAMETOOLONG, ELOOP, EIO, EBUSY}) {
                const QString motivo = QString::fromStdString(motivo_errore(errore, t));
                QVERIFY2(!motivo.isEmpty() && parole_in(motivo, estranee).isEmpty(), qPrintable(motivo));
            }
            QCOMPARE(QString::fromStdString(motivo_errore(EBUSY, t)),
                     inglese ? QStringLiteral("system error EBUSY") : QStringLiteral("errore di sistema EBUSY"));
        }
    }

    void intere_data() {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<bool>("notte");
        for (const QSize area : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080), QSize(3840, 2160)}) {
            const QByteArray nome = QByteArray::number(area.width()) + " x " + QByteArray::number(area.height());
            QTest::newRow(nome.constData()) << area << false;
            QTest::newRow((nome + ", night").constData()) << area << true;
        }
    }

    // Every English caption whole in its box, by the Italian window's check:
    // the window's own, those that only options and Ctrl+S build, and the
    // other caption of the time base and of the transits.
    void intere() {
        QFETCH(QSize, area);
        QFETCH(bool, notte);
        LinguaApplicazione inglese(Lingua::inglese);
        QTemporaryDir cartella;
        for (const bool facoltative : {false, true}) {
            Banco banco({"21.30.00", "15/07/2025"}, area, [&](Finestra& f) {
                if (facoltative) tutte_le_didascalie(cartella.path())(f);
                if (notte) f.imposta_tavolozza(Tavolozza::notte);
            });
            if (facoltative) salva();
            for (int giro = 0; giro < 2; ++giro) {
                const QStringList tagliate = didascalie_tagliate(banco.finestra());
                QVERIFY2(tagliate.isEmpty(), qPrintable(tagliate.join('\n')));
                banco.clic("Command1");  // "Summer time"
                banco.clic("Option3");   // the transit captions exchanged
            }
        }
    }
};

QUORVANE_TEST_FINESTRA(LinguaTest)
#include "lingua_test.moc"
