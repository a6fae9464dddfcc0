// SPDX-License-Identifier: MIT
// The window started with --gps and no fix: the small caption under the title
// that says why, whole on its line and covering no other control at any
// window shape, in night colours at night; without it, no such caption.

#include <QtTest>

#include "app/finestra/tests/banco_finestra.h"
#include "app/finestra/traduzione.h"
#include "app/gps/luogo_gps.h"

using namespace quorvane;

namespace {

// Checks the caption a window shows when it starts without a GPS fix. The function returned here
// puts the caption's text into the start-up settings and hands them to the form, whose Form_Load
// writes it into a label, so it has to run before that load. The window tests pass it to a Banco
// and look the label up as Label31; the language test opens no window and compares the composed
// texts alone.
std::function<void(Finestra&)> senza_gps(const std::string& didascalia, bool notte = false) {
    return [didascalia, notte](Finestra& f) {
        ImpostazioniAvvio avvio;
        avvio.senza_gps = didascalia;
        f.form().imposta_avvio(std::move(avvio));
        if (notte) f.imposta_tavolozza(Tavolozza::notte);
    };
}

// The longest caption there is: the longest wait.
std::string piu_lunga() {
    // Of the three reasons only nessun_fix quotes the wait, so a wide number such as 599.9
    // lengthens its text.
    RichiestaGps richiesta;
    richiesta.attesa_s = 599.9;
    return didascalia_senza_fix({SenzaFix::nessun_fix, ""}, richiesta);
}

}  // namespace

class SenzaGpsTest : public QObject {
    Q_OBJECT

private slots:
    void caption_whole_and_covering_nothing_at_every_shape() {
        // The last shape is the only one taller than wide; the others are 4:3 or 16:9.
        for (const QSize dimensione : {QSize(800, 600), QSize(1024, 768), QSize(1280, 720), QSize(1920, 1080),
                                       QSize(3840, 2160), QSize(600, 900)}) {
            const QString dove = QStringLiteral("%1x%2").arg(dimensione.width()).arg(dimensione.height());
            for (const std::string& testo :
                 {piu_lunga(), didascalia_senza_fix({SenzaFix::nessun_server, ""}, RichiestaGps{}),
                  didascalia_senza_fix({SenzaFix::fix_inutilizzabile, ""}, RichiestaGps{})}) {
                Banco banco({"21.30.00", "15/07/2025"}, dimensione, senza_gps(testo));
                QLabel* didascalia = banco.etichetta("Label31");
                QVERIFY2(didascalia && didascalia->isVisible(), qPrintable(dove));
                QCOMPARE(didascalia->text(), QString::fromStdString(testo));
                const QRect sua = didascalia->geometry();
                // A label too narrow for its text still returns all of it from text(), so the
                // width is measured as well.
                QVERIFY2(didascalia->fontMetrics().horizontalAdvance(didascalia->text()) <= sua.width(),
                         qPrintable(dove));
                QVERIFY2(banco.finestra().rect().contains(sua), qPrintable(dove));
                // A widget's geometry is relative to its parent, so only the window's direct
                // children can be compared with the caption's rectangle.
                for (const QWidget* w : banco.finestra().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (w == didascalia || !w->isVisible()) continue;
                    QVERIFY2(!w->geometry().intersects(sua),
                             qPrintable(dove + QStringLiteral(": covers ") + w->objectName()));
                }
            }
        }
    }

    void night_vision_takes_the_caption_too() {
        Banco banco({"21.30.00", "15/07/2025"}, {1024, 768}, senza_gps(piu_lunga(), true));
        QLabel* didascalia = banco.etichetta("Label31");
        QVERIFY(didascalia);
        QVERIFY(didascalia->graphicsEffect());
        banco.finestra().imposta_tavolozza(Tavolozza::progetto);
        QVERIFY(!didascalia->graphicsEffect());
    }

    // Each caption whole in the window's language, through its translation.
    void each_caption_in_one_language() {
        struct Caso {
            SenzaFix::Motivo motivo;
            const char *italiano, *inglese;
        };
        const Caso casi[] = {
            {SenzaFix::nessun_server, "GPS: gpsd non risponde", "GPS: gpsd is not answering"},
            {SenzaFix::nessun_fix, "GPS: nessun fix entro 2.5 s", "GPS: no fix within 2.5 s"},
            {SenzaFix::fix_inutilizzabile, "GPS: nessun fix valido da gpsd", "GPS: gpsd gave no usable fix"},
        };
        RichiestaGps richiesta;
        richiesta.attesa_s = 2.5;
        for (const Caso& c : casi) {
            // The detail "x" is in none of the expected texts: the caption must leave it out.
            // Italian is checked before the English translation is installed.
            QCOMPARE(didascalia_senza_fix({c.motivo, "x"}, richiesta, TraduttoreQt{}), std::string(c.italiano));
            // Its destructor removes the translation at the end of each pass, so the next case
            // starts in Italian again.
            LinguaApplicazione inglese(Lingua::inglese);
            QVERIFY(inglese.pronta());
            QCOMPARE(didascalia_senza_fix({c.motivo, "x"}, richiesta, TraduttoreQt{}), std::string(c.inglese));
        }
    }

    void without_a_failed_gps_there_is_no_caption() {
        Banco banco({"21.30.00", "15/07/2025"}, {1024, 768}, senza_gps(""));
        // With senza_gps empty, Form_Load would write this label only for a perche_polo text,
        // which is not set here. The label must not exist at all, not merely be hidden.
        QVERIFY(!banco.finestra().findChild<QLabel*>(QStringLiteral("Label31")));
    }
};

QUORVANE_TEST_FINESTRA(SenzaGpsTest)
#include "senza_gps_test.moc"
