// SPDX-License-Identifier: MIT
// What assistive technology reads of the window, through QAccessible: every
// control named in the window's language (the fields by their quantity, the
// step and auto-run buttons by what they do, the readouts by their quantity
// with what they show), and the picture described by the star's clock reading
// on the reticle as the chosen view shows it, after every recompute.

#include <QAccessible>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <set>

#include "app/finestra/tests/banco_finestra.h"
#include "app/tabella_controlli.h"
#include "astro/angoli.h"

using namespace quorvane;

namespace {

QString testo_accessibile(QObject* oggetto, QAccessible::Text quale) {
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(oggetto);
    return interfaccia ? interfaccia->text(quale) : QString();
}

// The clock reading of the yellow star on the shown window, in minutes of a
// 12-hour dial from 12 at the top, clockwise: worked out from its pixels.
double minuti_del_quadrante(const QImage& immagine) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if ((immagine.pixel(x, y) & 0xffffff) == 0xffff00) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
    const double dx = sx / n - 512, dy = sy / n - 384;  // from the reticle centre, y down
    double gradi = std::atan2(dx, -dy) * gradi_per_radiante;
    if (gradi < 0) gradi += 360;
    return gradi * 2;
}

// "H:MM" in a description, as minutes of the dial; -1 if there is none.
int minuti_letti(const QString& descrizione) {
    const QRegularExpressionMatch m = QRegularExpression("(\\d{1,2}):(\\d\\d)").match(descrizione);
    if (!m.hasMatch()) return -1;
    return (m.captured(1).toInt() % 12) * 60 + m.captured(2).toInt();
}

double distanza_circolare(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 720);
    return std::min(d, 720 - d);
}

}  // namespace

Q_DECLARE_METATYPE(QAccessible::Role)

class AccessibilitaTest : public QObject {
    Q_OBJECT

private slots:
    void nomi_data() {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QAccessible::Role>("ruolo");
        const auto riga = [](const char* c, const char* n, QAccessible::Role r) {
            QTest::newRow(c) << QString(c) << QString::fromUtf8(n) << r;
        };
        riga("Text1", "anno", QAccessible::EditableText);
        riga("Text2", "mese", QAccessible::EditableText);
        riga("Text3", "giorno", QAccessible::EditableText);
        riga("Text4", "ore", QAccessible::EditableText);
        riga("Text5", "minuti", QAccessible::EditableText);
        riga("Text6", "secondi", QAccessible::EditableText);
        riga("Text8", "longitudine in gradi, est positiva, ovest negativa", QAccessible::EditableText);
        riga("Text9", "fuso orario in ore, est positivo, ovest negativo", QAccessible::EditableText);
        riga("Command28", "anno, indietro di 1", QAccessible::Button);
        riga("Command27", "anno, avanti di 1", QAccessible::Button);
        riga("Command40", "giorno, indietro di 5", QAccessible::Button);
        riga("Command36", "minuti, avanti di 5", QAccessible::Button);
        riga("Command23", "secondi, avanti di 1", QAccessible::Button);
        riga("Command58", "giorno, corsa all'indietro", QAccessible::Button);
        riga("Command56", "minuti, corsa in avanti", QAccessible::Button);
        riga("Command57", "secondi, corsa in avanti", QAccessible::Button);
        riga("Command34", "calcola", QAccessible::Button);
        riga("Command3", "esci", QAccessible::Button);
        riga("Command1", "ora solare o legale", QAccessible::Button);
        riga("Label22", "ascensione retta, ore minuti secondi", QAccessible::StaticText);
        riga("Label6", "ascensione retta, gradi", QAccessible::StaticText);
        riga("Label7", "distanza dal polo, gradi", QAccessible::StaticText);
        riga("Label24", "declinazione, gradi primi secondi", QAccessible::StaticText);
        riga("Option2", "Visione Semi-Radrizzata (Sopra-Sopra , Destra-Sinistra)", QAccessible::RadioButton);
        riga("Label9", "Polo Nord Vero", QAccessible::StaticText);
    }

    void nomi() {
        QFETCH(QString, controllo);
        QFETCH(QString, nome);
        QFETCH(QAccessible::Role, ruolo);
        Banco banco;
        QObject* w = banco.controllo(controllo.toUtf8().constData());
        QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(w);
        QVERIFY(interfaccia);
        QCOMPARE(interfaccia->text(QAccessible::Name), nome);
        QCOMPARE(interfaccia->role(), ruolo);
    }

    // Every control has a name, and no two buttons or fields share one.
    void ogni_controllo_ha_un_nome() {
        Banco banco;
        std::set<QString> nomi;
        for (const Controllo& c : tabella_controlli()) {
            if (c.tipo == TipoControllo::linea) continue;
            const std::string nome_controllo(c.nome);
            const QString nome =
                testo_accessibile(banco.controllo(nome_controllo.c_str()), QAccessible::Name).trimmed();
            QVERIFY2(!nome.isEmpty(), nome_controllo.c_str());
            if (c.tipo == TipoControllo::campo || c.tipo == TipoControllo::pulsante)
                QVERIFY2(nomi.insert(nome).second, qPrintable(nome));
        }
    }

    // The readouts and the time base tell what they show, as it changes.
    void letture_dicono_il_valore() {
        Banco banco({"22.30.00", "15/06/2025"});
        for (const char* l : {"Label6", "Label7", "Label8", "Label22", "Label23", "Label24"}) {
            QVERIFY(!banco.testo(l).isEmpty());
            QCOMPARE(testo_accessibile(banco.controllo(l), QAccessible::Description), banco.testo(l));
        }
        QCOMPARE(testo_accessibile(banco.controllo("Label21"), QAccessible::Description), QString("Ora Solare"));
        banco.clic("Command1");
        QCOMPARE(testo_accessibile(banco.controllo("Label21"), QAccessible::Description), QString("Ora Legale"));
        banco.digita("Text5", "31");  // the check clears the readouts
        QCOMPARE(testo_accessibile(banco.controllo("Label6"), QAccessible::Description), QString());
    }

    void descrizione_data() {
        QTest::addColumn<QString>("opzione");
        QTest::addColumn<QString>("visione");
        QTest::newRow("upright") << "Option1"
                                 << "visione radrizzata";
        QTest::newRow("left and right exchanged") << "Option2"
                                                  << "visione semi-radrizzata";
        QTest::newRow("turned half round") << "Option3"
                                           << "visione rovesciata";
    }

    // The picture's description gives the clock reading of the star where the
    // picture shows it, within a minute of the dial, in each view; it follows
    // a step, and says the star is gone when a field's check clears it.
    void descrizione() {
        QFETCH(QString, opzione);
        QFETCH(QString, visione);
        Banco banco({"22.30.00", "15/06/2025"});
        banco.clic(opzione.toUtf8().constData());
        Finestra& f = banco.finestra();
        for (int passo = 0; passo < 2; ++passo) {
            const QString descrizione = testo_accessibile(&f, QAccessible::Description);
            QVERIFY2(descrizione.startsWith("stella Polare alle ") && descrizione.endsWith(", " + visione),
                     qPrintable(descrizione));
            const double attesi = minuti_del_quadrante(banco.schermata().convertToFormat(QImage::Format_RGB32));
            QVERIFY2(distanza_circolare(minuti_letti(descrizione), attesi) <= 1,
                     qPrintable(QString("%1, the picture shows %2 minutes").arg(descrizione).arg(attesi)));
            banco.clic("Command24");  // one hour on: half an hour of the dial
        }
        banco.digita("Text4", "7");
        QCOMPARE(testo_accessibile(&f, QAccessible::Description), QString("reticolo polare senza la stella"));
        banco.clic("Command34");
        QVERIFY(testo_accessibile(&f, QAccessible::Description).startsWith("stella Polare alle "));
    }
};

QUORVANE_TEST_FINESTRA(AccessibilitaTest)
#include "accessibilita_test.moc"
