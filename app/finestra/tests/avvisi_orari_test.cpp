// SPDX-License-Identifier: MIT
// The warnings of the check of time and place in the Qt window: Label33,
// built with the first warning, covers nothing at any scale and in night
// vision, shows its lines whole, and tells assistive technology what it says.

#include <QtTest>
#include <memory>

#include "app/finestra/tests/banco_finestra.h"
#include "app/finestra/tests/didascalie_intere.h"
#include "testing/esito.h"

using namespace quorvane;

namespace {

// One hour east, legal time the whole year: enough for the check.
class RegoleEstive : public RegoleOrologio {
public:
    const std::string& nome() const override { return nome_; }
    FusoOrario al_ut(double) const override { return {1, true}; }

private:
    std::string nome_ = "Europe/Rome";
};

const LetturaOrologio sera{"21.30.00", "15/07/2025"};

// Zone 1 in solar time at 12.5° E; with the rules and a GPS 100 s off, two
// warnings; without, none, and the same window otherwise.
std::function<void(Finestra&)> avvio(bool con_avvisi, bool notte) {
    return [con_avvisi, notte](Finestra& f) {
        ImpostazioniAvvio a;
        a.fuso = "1";
        a.longitudine = "12.5";
        if (con_avvisi) {
            a.regole_orologio = std::make_shared<RegoleEstive>();
            a.gps = true;
            a.scarto_gps_secondi = 100;
        }
        f.form().imposta_avvio(std::move(a));
        if (notte) f.imposta_tavolozza(Tavolozza::notte);
    };
}

QString scatola(const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

}  // namespace

class AvvisiOrariTest : public QObject {
    Q_OBJECT

private slots:
    // Everything agrees: no Label33 at all.
    void nessun_avviso() {
        Banco banco(sera, {1024, 768}, avvio(false, false));
        QVERIFY(!banco.finestra().findChild<QLabel*>(QStringLiteral("Label33")));
    }

    void nessuna_copertura_data() { righe_aree_e_notte(); }

    // Against the same window without warnings: the caption is all that
    // differs, inside its own box, which no other control shares and where
    // that window draws nothing (no ring, no star); its lines whole within
    // the box; at night red only; named and described for a screen reader.
    void nessuna_copertura() {
        QFETCH(QSize, area);
        QFETCH(bool, notte);
        Banco banco(sera, area, avvio(true, notte));
        Banco senza(sera, area, avvio(false, notte));
        QLabel* etichetta = banco.etichetta("Label33");
        QVERIFY(etichetta->isVisible());
        QCOMPARE(etichetta->text().count('\n'), 1);
        const QRect sua = etichetta->geometry();
        QVERIFY(QRect(QPoint(0, 0), area).contains(sua));

        const QImage fondo = senza.schermata();
        const QRect cambiato = differenze(banco.schermata(), fondo);
        QVERIFY(!cambiato.isEmpty());
        QVERIFY2(sua.contains(cambiato), qPrintable("changed " + scatola(cambiato)));
        for (int y = sua.top(); y <= sua.bottom(); ++y)
            for (int x = sua.left(); x <= sua.right(); ++x)
                QVERIFY2(fondo.pixel(x, y) == fondo.pixel(sua.topLeft()), qPrintable(QString("%1,%2").arg(x).arg(y)));
        for (const QWidget* w : banco.finestra().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != etichetta && w->isVisible()) QVERIFY2(!w->geometry().intersects(sua), qPrintable(w->objectName()));

        const QImage con = etichetta->grab().toImage();
        const QString testo = etichetta->text();
        etichetta->setText(QString());
        const QRect inchiostro = differenze(con, etichetta->grab().toImage());
        etichetta->setText(testo);
        QVERIFY2(etichetta->contentsRect().adjusted(-1, -1, 1, 1).contains(inchiostro),
                 qPrintable(scatola(inchiostro)));

        QCOMPARE(etichetta->accessibleName(), QStringLiteral("avvisi su ora e luogo"));
        QCOMPARE(etichetta->accessibleDescription(), testo);

        QCOMPARE(etichetta->graphicsEffect() != nullptr, notte);
        if (notte) {
            const QImage schermata = banco.schermata();
            for (int y = sua.top(); y <= sua.bottom(); ++y)
                for (int x = sua.left(); x <= sua.right(); ++x) {
                    const QColor c = schermata.pixelColor(x, y);
                    QVERIFY2(c.green() * 10 <= c.red() && c.blue() * 10 <= c.red(),
                             qPrintable(QString("%1,%2: %3").arg(x).arg(y).arg(c.name())));
                }
        }
    }
};

QUORVANE_TEST_FINESTRA(AvvisiOrariTest)
#include "avvisi_orari_test.moc"
