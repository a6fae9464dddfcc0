// SPDX-License-Identifier: MIT
// The entry fields on the real widgets: the checks run as the user types,
// pastes and leaves a field, and the notifications they rely on arrive as the
// form needs them: at once, nested, and not at all for an unchanged text.

#include <QClipboard>
#include <QSignalSpy>
#include <QtTest>

#include "app/finestra/tests/banco_finestra.h"
#include "entry/controlli.h"
#include "testing/testo_accettato.h"

using namespace quorvane;

// In the order of Campo.
constexpr const char* nomi_dei_campi[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text8", "Text9"};

class CampiTest : public QObject {
    Q_OBJECT

private slots:
    void mese_tredici() {
        Banco banco;
        banco.digita("Text2", "1");
        QCOMPARE(banco.testo("Text2"), QString("1"));
        QTest::keyClick(banco.campo("Text2"), Qt::Key_3);
        QCOMPARE(banco.testo("Text2"), QString("12"));
    }

    void lettera_svuota_data() {
        QTest::addColumn<QString>("campo");
        for (const char* c : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}) {
            QTest::newRow(c) << c;
        }
    }

    // A letter empties a date or time field the moment it is typed.
    void lettera_svuota() {
        QFETCH(QString, campo);
        Banco banco;
        const QByteArray nome = campo.toUtf8();
        banco.digita(nome.constData(), "1");
        QCOMPARE(banco.testo(nome.constData()), QString("1"));
        QTest::keyClick(banco.campo(nome.constData()), Qt::Key_X);
        QCOMPARE(banco.testo(nome.constData()), QString());
    }

    // A lone "-" is let through while typing a longitude, and becomes "0" on leaving.
    void meno_solitario() {
        Banco banco;
        banco.digita("Text8", "-");
        QCOMPARE(banco.testo("Text8"), QString("-"));
        banco.tasto(Qt::Key_Tab);
        QCOMPARE(banco.testo("Text8"), QString("0"));
    }

    void limiti_all_uscita_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("longitude 200") << "Text8"
                                       << "200"
                                       << "180";
        QTest::newRow("longitude -200") << "Text8"
                                        << "-200"
                                        << "-180";
        QTest::newRow("longitude -75.5") << "Text8"
                                         << "-75.5"
                                         << "-75.5";
        QTest::newRow("zone 15") << "Text9"
                                 << "15"
                                 << "14";
        QTest::newRow("zone 13, Tonga's") << "Text9"
                                          << "13"
                                          << "13";
        QTest::newRow("zone -13") << "Text9"
                                  << "-13"
                                  << "-12";
        QTest::newRow("zone 5.5") << "Text9"
                                  << "5.5"
                                  << "5.5";
        QTest::newRow("zone emptied") << "Text9"
                                      << "x"
                                      << "0";
    }

    // Longitude and zone are clamped when the field is left: typed whole first, then Tab.
    void limiti_all_uscita() {
        QFETCH(QString, campo);
        QFETCH(QString, digitato);
        QFETCH(QString, atteso);
        Banco banco;
        const QByteArray nome = campo.toUtf8();
        banco.digita(nome.constData(), digitato);
        QCOMPARE(banco.testo(nome.constData()), digitato == "x" ? QString() : digitato);
        banco.tasto(Qt::Key_Tab);
        QCOMPARE(banco.testo(nome.constData()), atteso);
    }

    // The focus-loss check of the day runs before the click of the button
    // that takes the focus, so the press computes with the corrected day.
    void giorno_corretto_prima_del_clic() {
        Banco banco;
        banco.digita_istante("2001", "4", "15", "12", "0", "0");
        banco.digita("Text3", "31");
        QCOMPARE(banco.testo("Text3"), QString("31"));
        banco.clic("Command34");
        QCOMPARE(banco.testo("Text3"), QString("30"));
        const StatoForm& s = banco.finestra().form().stato();
        QCOMPARE(s.istante.anno, 2001.0);
        QCOMPARE(s.istante.mese, 4.0);
        QCOMPARE(s.istante.giorno, 30.0);
        QVERIFY(!banco.testo("Label6").isEmpty());
    }

    // The same with the keyboard: Tab onto "calcola", then Space.
    void giorno_corretto_da_tastiera() {
        Banco banco;
        banco.digita_istante("2001", "4", "15", "12", "0", "0");
        banco.digita("Text3", "31");
        // From the day: month, year, then "calcola".
        for (int i = 0; i < 3; ++i) banco.tasto(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Command34"));
        banco.tasto(Qt::Key_Space);
        QCOMPARE(banco.testo("Text3"), QString("30"));
        QCOMPARE(banco.finestra().form().stato().istante.giorno, 30.0);
        QVERIFY(!banco.testo("Label6").isEmpty());
    }

    // ">" beside the minutes at 23:59 on 31 December.
    void minuto_a_fine_anno() {
        Banco banco;
        banco.digita_istante("2024", "12", "31", "23", "59", "30");
        banco.clic("Command21");
        const QStringList attesi{" 2025", " 1", " 1", " 0", " 0", " 30"};
        const char* nomi[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
        for (int i = 0; i < 6; ++i) QCOMPARE(banco.testo(nomi[i]), attesi[i]);
        QVERIFY(!banco.testo("Label6").isEmpty());
    }

    // "imposta" empties the six fields; a minute step then works from zeros,
    // and the checks show month 1 and day 1.
    void passo_da_campi_vuoti() {
        Banco banco;
        banco.clic("Command25");
        for (const char* c : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}) {
            QCOMPARE(banco.testo(c), QString());
        }
        QCOMPARE(banco.testo("Text8"), QString("0"));
        QVERIFY(banco.testo("Label6").isEmpty());
        banco.clic("Command21");
        const QStringList attesi{" 0", "1", "1", " 0", " 1", " 0"};
        const char* nomi[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
        for (int i = 0; i < 6; ++i) QCOMPARE(banco.testo(nomi[i]), attesi[i]);
    }

    // Another window taking the focus is not leaving the field: its check waits.
    void altra_finestra_non_e_uscita() {
        Banco banco;
        banco.digita("Text8", "-");
        QWidget altra;
        altra.resize(100, 100);
        altra.show();
        altra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&altra));
        QCOMPARE(banco.testo("Text8"), QString("-"));
        altra.hide();
        banco.finestra().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&banco.finestra()));
        QCOMPARE(QApplication::focusWidget(), banco.controllo("Text8"));
        banco.tasto(Qt::Key_Tab);
        QCOMPARE(banco.testo("Text8"), QString("0"));
    }

    void notifiche_annidate_data() {
        QTest::addColumn<QString>("come");
        QTest::newRow("typing") << "typing";
        QTest::newRow("pasting") << "pasting";
        QTest::newRow("inserting") << "inserting";
        QTest::newRow("assignment") << "assignment";
    }

    // The change of "13" into the month runs its check at once; the check's
    // own "12" is handled, nested, before the outer notification is over: a
    // spy connected after the form hears the inner text first.
    void notifiche_annidate() {
        QFETCH(QString, come);
        Banco banco;
        QLineEdit* mese = banco.campo("Text2");
        banco.digita("Text2", "1");
        QSignalSpy spia(mese, &QLineEdit::textChanged);
        if (come == "typing") {
            QTest::keyClick(mese, Qt::Key_3);
        } else if (come == "pasting") {
            QGuiApplication::clipboard()->setText("13");
            mese->selectAll();
            mese->paste();
        } else if (come == "inserting") {
            mese->selectAll();
            mese->insert("13");
        } else {
            banco.finestra().imposta(Campo::mese, "13");
        }
        QCOMPARE(banco.testo("Text2"), QString("12"));
        QCOMPARE(spia.count(), 2);
        QCOMPARE(spia.at(0).at(0).toString(), QString("12"));
        QCOMPARE(spia.at(1).at(0).toString(), QString("13"));
    }

    // Assigning the text a field already holds raises nothing: the picture
    // and the readouts stay. Another text clears them.
    void stesso_testo_non_notifica() {
        Banco banco;
        const QString lettura = banco.testo("Label6");
        QVERIFY(!lettura.isEmpty());
        QSignalSpy spia(banco.campo("Text1"), &QLineEdit::textChanged);
        banco.finestra().imposta(Campo::anno, " 2000");
        QCOMPARE(spia.count(), 0);
        QCOMPARE(banco.testo("Label6"), lettura);
        banco.finestra().imposta(Campo::anno, " 2001");
        QCOMPARE(spia.count(), 1);
        QVERIFY(banco.testo("Label6").isEmpty());
    }

    // A text longer than a field holds is cut at the bound, whoever writes it.
    void testo_lungo() {
        Banco banco;
        const std::string lungo = " " + std::string(40000, '1');
        banco.finestra().imposta(Campo::anno, lungo);
        QCOMPARE(banco.finestra().testo(Campo::anno), lungo.substr(0, lunghezza_massima_campo));
    }

    void incolla_un_megabyte_data() {
        QTest::addColumn<int>("campo");  // a Campo
        QTest::addColumn<QChar>("carattere");
        QTest::addColumn<QString>("atteso");  // the text once the check has run
        const auto pieno = [](char c) { return QString(lunghezza_massima_campo, QChar(c)); };
        QTest::newRow("year: the first digits stay") << int(Campo::anno) << QChar('1') << pieno('1');
        QTest::newRow("month: beyond its bound") << int(Campo::mese) << QChar('1') << "12";
        QTest::newRow("day: beyond its bound") << int(Campo::giorno) << QChar('1') << "31";
        QTest::newRow("hours: letters") << int(Campo::ore) << QChar('x') << "";
        QTest::newRow("minutes: beyond its bound") << int(Campo::minuti) << QChar('9') << "59";
        QTest::newRow("seconds: letters") << int(Campo::secondi) << QChar('x') << "";
        QTest::newRow("longitude: digits kept until left") << int(Campo::longitudine) << QChar('1') << pieno('1');
        QTest::newRow("zone: letters") << int(Campo::fuso) << QChar('x') << "";
        QTest::newRow("zone: digits kept until left") << int(Campo::fuso) << QChar('5') << pieno('5');
    }

    // A megabyte pasted into a field leaves at most the bound, and a text that
    // the field's own check accepts; typing on at the bound changes nothing.
    void incolla_un_megabyte() {
        QFETCH(int, campo);
        QFETCH(QChar, carattere);
        QFETCH(QString, atteso);
        Banco banco;
        QLineEdit* c = banco.campo(nomi_dei_campi[campo]);
        QGuiApplication::clipboard()->setText(QString(1 << 20, carattere));
        banco.clic(nomi_dei_campi[campo]);
        c->selectAll();
        c->paste();
        QCOMPARE(c->text(), atteso);
        QVERIFY(prova::testo_accettato(static_cast<Campo>(campo), c->text().toStdString()));
        if (atteso.size() == lunghezza_massima_campo) {
            c->end(false);
            QTest::keyClicks(c, "22");
            QCOMPARE(c->text(), atteso);
        }
    }

    // A decimal comma, typed or pasted, enters as the point: "12,5" in the
    // longitude is 12.5 degrees, not the 5 that the field's check would leave
    // of it, and "1,5" pasted in the seconds is 1.5.
    void virgola_diventa_punto() {
        Banco banco;
        banco.digita("Text8", "12,5");
        QCOMPARE(banco.testo("Text8"), QString("12.5"));
        banco.clic("Command34");
        QCOMPARE(banco.testo("Text8"), QString("12.5"));

        QLineEdit* secondi = banco.campo("Text6");
        QGuiApplication::clipboard()->setText("1,5");
        banco.clic("Text6");
        secondi->selectAll();
        secondi->paste();
        QCOMPARE(secondi->text(), QString("1.5"));

        // What the program writes reaches the field's check as it is written
        // (the check's own correction is notified first, nested, to a spy
        // connected after the form).
        QSignalSpy spia(banco.campo("Text9"), &QLineEdit::textChanged);
        banco.finestra().imposta(Campo::fuso, "3,5");
        QVERIFY(!spia.isEmpty());
        QCOMPARE(spia.last().at(0).toString(), QString("3,5"));
    }

    void virgola_come_punto_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("testo");  // with commas; the same with points is the reference
        QTest::addColumn<bool>("incollato");
        QTest::newRow("longitude typed") << "Text8"
                                         << "12,5" << false;
        QTest::newRow("longitude pasted, negative") << "Text8"
                                                    << "-75,25" << true;
        QTest::newRow("zone typed") << "Text9"
                                    << "-3,5" << false;
        QTest::newRow("seconds pasted") << "Text6"
                                        << "1,5" << true;
        QTest::newRow("minutes typed, comma first") << "Text5"
                                                    << ",5" << false;
        QTest::newRow("year typed") << "Text1"
                                    << "2025,5" << false;
        QTest::newRow("day pasted, two commas") << "Text3"
                                                << "1,2,3" << true;
        QTest::newRow("hours typed, comma alone") << "Text4"
                                                  << "," << false;
    }

    // Whatever the field, a text with commas typed or pasted leaves exactly
    // what the same text with points does: the same field texts through every
    // check, no change notified with a comma in it, and after "calcola" the
    // same readouts and the same picture, the star included.
    void virgola_come_punto() {
        QFETCH(QString, campo);
        QFETCH(QString, testo);
        QFETCH(bool, incollato);
        const QByteArray nome = campo.toUtf8();
        const auto inserisci = [&](Banco& banco, const QString& t) {
            if (!incollato) {
                banco.digita(nome.constData(), t);
                return;
            }
            QGuiApplication::clipboard()->setText(t);
            banco.clic(nome.constData());
            banco.campo(nome.constData())->selectAll();
            banco.campo(nome.constData())->paste();
        };
        const auto risultato = [&](const QString& t, QStringList* notificati) {
            Banco banco({"22.30.00", "15/06/2025"});
            QSignalSpy spia(banco.campo(nome.constData()), &QLineEdit::textChanged);
            inserisci(banco, t);
            if (notificati)
                for (const auto& argomenti : spia) *notificati << argomenti.at(0).toString();
            QStringList testi;
            for (const char* c : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text8", "Text9"})
                testi << banco.testo(c);
            banco.clic("Command34");
            for (const char* l : {"Label6", "Label7", "Label8", "Label22", "Label23", "Label24"})
                testi << banco.testo(l);
            return std::pair{testi, banco.schermata()};
        };
        QStringList notificati;
        const auto [con_virgole, immagine_virgole] = risultato(testo, &notificati);
        const auto [con_punti, immagine_punti] = risultato(QString(testo).replace(',', '.'), nullptr);
        QCOMPARE(con_virgole, con_punti);
        QVERIFY(immagine_virgole == immagine_punti);
        QVERIFY(!notificati.isEmpty());
        for (const QString& t : notificati) QVERIFY2(!t.contains(','), qPrintable(t));
    }
};

QUORVANE_TEST_FINESTRA(CampiTest)
#include "campi_test.moc"
