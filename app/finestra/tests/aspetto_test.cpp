// SPDX-License-Identifier: MIT
// The window as it opens: the start-up state, every control where the layout
// puts it and dressed as it says, and the keyboard tab order.

#include <QFontInfo>
#include <QImage>
#include <QTimer>
#include <QtTest>

#include "app/finestra/opzione_avvolta.h"
#include "app/finestra/tests/banco_finestra.h"
#include "app/tabella_controlli.h"
#include "display/qt/colore_qt.h"
#include "entry/passi.h"

using namespace quorvane;

namespace {

QString qt(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

class AspettoTest : public QObject {
    Q_OBJECT

private slots:
    // Start-up with the clock at 9.05.03 on 15/06/2000.
    void avvio() {
        Banco banco;
        const std::pair<const char*, const char*> campi[] = {
            {"Text1", " 2000"}, {"Text2", " 6"}, {"Text3", " 15"}, {"Text4", " 9"},
            {"Text5", " 5"},    {"Text6", " 3"}, {"Text8", "0"},   {"Text9", "0"},
        };
        for (const auto& [nome, atteso] : campi) QCOMPARE(banco.testo(nome), QString(atteso));

        QVERIFY(banco.finestra().opzione_selezionata(Visione::Radrizzata));
        QVERIFY(!banco.finestra().opzione_selezionata(Visione::SemiRadrizzata));
        QVERIFY(!banco.finestra().opzione_selezionata(Visione::Rovesciata));
        QCOMPARE(banco.testo("Label21"), QString("Ora Solare"));
        QCOMPARE(banco.testo("Label10"), QString("Transito al Meridiano Superiore"));
        QCOMPARE(banco.testo("Label17"), QString("Transito al Meridiano Inferiore"));
        for (const char* lettura : {"Label6", "Label7", "Label8", "Label22", "Label23", "Label24"}) {
            QVERIFY2(!banco.testo(lettura).isEmpty(), lettura);
        }
        for (const CorsaAutomatica& c : corse_automatiche) {
            QVERIFY(!banco.finestra().timer_attivo(c.timer));
            QVERIFY(banco.pulsante(std::string(c.pulsante).c_str())->isEnabled());
        }
        QCOMPARE(QApplication::focusWidget(), banco.controllo("Command3"));
        QCOMPARE(banco.uscite(), 0);
    }

    void finestra() {
        Banco banco;
        Finestra& f = banco.finestra();
        QCOMPARE(f.windowTitle(), QString("Form1"));
        QVERIFY(f.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(f.windowType(), Qt::Tool);  // kept out of the task bar
        QCOMPARE(QFontInfo(f.font()).family(), QString("Liberation Serif"));
        QCOMPARE(f.font().pixelSize(), 13);
        QVERIFY(f.font().bold());
        QCOMPARE(f.larghezza_twips(), 15360.0);
        QCOMPARE(f.altezza_twips(), 11520.0);
        QCOMPARE(f.form().stato().geometria.centro_x, 7680.0);
        QCOMPARE(f.form().stato().geometria.centro_y, 5760.0);
        for (int n = 1; n <= 6; ++n) {
            auto* timer = f.findChild<QTimer*>(QStringLiteral("Timer%1").arg(n));
            QVERIFY(timer);
            QCOMPARE(timer->interval(), 200);
            QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        }
    }

    // Closed by the desktop (there is no title bar, but a key of the window
    // manager can do it), the window still ends the program.
    void chiusa_dal_desktop_termina() {
        Banco banco;
        QTimer::singleShot(0, &banco.finestra(), [&] { banco.finestra().close(); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    // The keys move the focus in the order of the layout, and around again.
    // The three options are one group and one stop of the keys, at the
    // selected option, as option groups are on every desktop.
    void ordine_tabulazione() {
        Banco banco;
        const QStringList attesi = {
            "Command3",  "Command25", "Command23", "Command22", "Command21", "Command20", "Command24", "Command26",
            "Command27", "Command28", "Command29", "Command30", "Command31", "Command32", "Command33", "Text6",
            "Text5",     "Text4",     "Text3",     "Text2",     "Text1",     "Command34", "Command35", "Command36",
            "Command37", "Command38", "Command39", "Command40", "Text8",     "Text9",     "Command55", "Command56",
            "Command57", "Command58", "Command59", "Command60", "Option1",   "Command1",  "Command3",
        };
        QStringList visti = {QApplication::focusWidget()->objectName()};
        for (qsizetype i = 1; i < attesi.size(); ++i) {
            banco.tasto(Qt::Key_Tab);
            visti << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visti, attesi);
        banco.tasto(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Command1"));

        // With another view selected, the keys stop at that option instead.
        banco.clic("Option3");
        banco.controllo("Command60")->setFocus(Qt::TabFocusReason);
        banco.tasto(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Option3"));

        // Underneath, the focus chain holds all three options in their order.
        QStringList catena;
        for (QWidget* w = banco.controllo("Command60")->nextInFocusChain(); w != banco.controllo("Command1");
             w = w->nextInFocusChain()) {
            if (w->focusPolicy() != Qt::NoFocus) catena << w->objectName();
        }
        QCOMPARE(catena, (QStringList{"Option1", "Option2", "Option3"}));
    }

    void controlli_data() {
        QTest::addColumn<QString>("nome");
        for (const Controllo& c : tabella_controlli()) {
            if (c.tipo != TipoControllo::linea) QTest::newRow(std::string(c.nome).c_str()) << qt(c.nome);
        }
    }

    // Each control stands at its twips / 15 pixels, named, dressed and
    // focusable as the table gives it.
    void controlli() {
        QFETCH(QString, nome);
        Banco banco;
        const Controllo& c = *trova_controllo(nome.toStdString());
        QWidget* w = banco.controllo(nome.toUtf8().constData());
        const QRect progetto(c.sinistra / 15, c.alto / 15, c.larghezza / 15, c.altezza / 15);

        if (c.adatta_al_testo) {
            QCOMPARE(w->pos(), progetto.topLeft());
            auto* etichetta = qobject_cast<QLabel*>(w);
            const QSize testo = etichetta->fontMetrics().size(0, etichetta->text());
            QVERIFY(w->width() >= testo.width() && w->height() >= testo.height());
            QVERIFY(w->width() <= testo.width() + 8 && w->height() <= testo.height() + 8);
        } else {
            QCOMPARE(w->geometry(), progetto);
        }

        const QFont f = w->font();
        const QString famiglia = c.carattere.famiglia == "MS Sans Serif" ? "Liberation Sans" : "Liberation Serif";
        QCOMPARE(QFontInfo(f).family(), famiglia);
        // The design's size; a pixel smaller only for a caption on one line
        // whose glyphs the design's size makes wider than its box.
        const int pixel = qRound(c.carattere.punti * 96 / 72);
        QFont carattere_progetto = f;
        carattere_progetto.setPixelSize(pixel);
        auto* etichetta = qobject_cast<QLabel*>(w);
        const bool troppo_larga =
            etichetta && !c.adatta_al_testo && !etichetta->wordWrap() &&
            QFontMetrics(carattere_progetto).tightBoundingRect(etichetta->text().trimmed()).width() >
                etichetta->contentsRect().width();
        QCOMPARE(f.pixelSize(), troppo_larga ? pixel - 1 : pixel);
        QCOMPARE(f.bold(), c.carattere.grassetto);
        QVERIFY(w->testAttribute(Qt::WA_NoMousePropagation));
        QCOMPARE(w->focusPolicy() != Qt::NoFocus, c.tab.has_value());

        switch (c.tipo) {
            case TipoControllo::etichetta: {
                auto* e = qobject_cast<QLabel*>(w);
                QVERIFY(e);
                QCOMPARE(e->text(), qt(c.didascalia).isEmpty() ? e->text() : qt(c.didascalia));
                QVERIFY(e->autoFillBackground());
                QCOMPARE(e->palette().color(QPalette::Window), colore_qt(*c.sfondo));
                if (c.testo) QCOMPARE(e->palette().color(QPalette::WindowText), colore_qt(*c.testo));
                // The caption shows whole: on its one line (a pixel or two
                // of overhang is lost in the centring), or wrapped within the box.
                const QRect riquadro = e->contentsRect();
                const QRect serve = e->fontMetrics().boundingRect(
                    riquadro, (e->wordWrap() ? Qt::TextWordWrap : 0) | Qt::AlignHCenter, e->text());
                QVERIFY2(serve.height() <= riquadro.height() && serve.width() <= riquadro.width() + 2,
                         qPrintable(e->objectName()));
                QCOMPARE(e->alignment() & Qt::AlignHorizontal_Mask,
                         c.allineamento == Allineamento::centro ? Qt::AlignHCenter : Qt::AlignLeft);
                QCOMPARE(e->frameShadow() == QFrame::Sunken && e->frameShape() != QFrame::NoFrame, c.bordo);
                break;
            }
            case TipoControllo::campo: {
                auto* t = qobject_cast<QLineEdit*>(w);
                QVERIFY(t);
                QCOMPARE(t->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
                QCOMPARE(t->palette().color(QPalette::Base), colore_qt(ciano_pallido));
                QCOMPARE(t->maxLength(), lunghezza_massima_campo);
                break;
            }
            case TipoControllo::pulsante: {
                auto* b = qobject_cast<QPushButton*>(w);
                QVERIFY(b);
                QCOMPARE(b->text(), qt(c.didascalia));
                QVERIFY(!b->isDefault() && !b->autoDefault());
                QCOMPARE(b->focusPolicy(), Qt::StrongFocus);
                break;
            }
            case TipoControllo::opzione: {
                auto* o = dynamic_cast<OpzioneAvvolta*>(w);
                QVERIFY(o);
                QCOMPARE(o->text(), qt(c.didascalia));
                QVERIFY(o->autoExclusive());
                QCOMPARE(o->palette().color(o->foregroundRole()), colore_qt(grigio_chiaro));
                QCOMPARE(o->palette().color(o->backgroundRole()), colore_qt(nero));
                break;
            }
            case TipoControllo::immagine: QVERIFY(qobject_cast<QLabel*>(w)); break;
            case TipoControllo::linea: break;
        }
    }

    // Where a caption and a field or button overlap, the field or button is
    // on top; overlapping labels keep the table's order.
    void sovrapposizioni() {
        Banco banco;
        const std::pair<QPoint, const char*> casi[] = {
            {{800 / 15, 4950 / 15}, "Text1"},      // "mese" under the year field
            {{725 / 15, 6800 / 15}, "Command35"},  // " 5 min 5" under its "<"
            {{700 / 15, 7600 / 15}, "Command37"},  // " 5 sec 5" under its "<"
            {{1200 / 15, 5100 / 15}, "Label15"},   // "mese" itself, clear of the field
            {{14000 / 15, 4805 / 15}, "Label22"},  // the readout over its heading
        };
        for (const auto& [punto, nome] : casi) {
            const QWidget* sopra = banco.finestra().childAt(punto);
            QVERIFY2(sopra, nome);
            QCOMPARE(sopra->objectName(), QString(nome));
        }
    }

    // A long caption wraps inside its option box, light grey on black.
    void opzioni_avvolgono() {
        Banco banco;
        const QImage immagine = banco.schermata();
        for (const char* nome : {"Option1", "Option2", "Option3"}) {
            QWidget* o = banco.controllo(nome);
            const QRect r = o->geometry();
            QCOMPARE(immagine.pixelColor(r.bottomRight() - QPoint(1, 1)), QColor(Qt::black));
            QCOMPARE(immagine.pixelColor(r.topLeft() + QPoint(1, 1)), QColor(Qt::black));
            int righe_con_testo = 0;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left() + 20; x <= r.right(); ++x) {
                    if (immagine.pixelColor(x, y) == colore_qt(grigio_chiaro)) {
                        ++righe_con_testo;
                        break;
                    }
                }
            }
            // Three or more text lines of 13-pixel type.
            QVERIFY2(righe_con_testo > 30, nome);
        }
    }

    // The readout frame and the logo, drawn over and beside the reticle.
    void cornice_e_logo() {
        Banco banco;
        const QImage immagine = banco.schermata();
        const QColor silver = colore_qt(argento);
        for (const QPoint p : {QPoint(948, 296), QPoint(1016, 400), QPoint(948, 480), QPoint(880, 400),
                               QPoint(880, 296), QPoint(1016, 480)}) {
            QCOMPARE(immagine.pixelColor(p), silver);
            QCOMPARE(immagine.pixelColor(p + QPoint(1, 1)), silver);
        }
        QCOMPARE(immagine.pixelColor(948, 300), QColor(Qt::black));

        const QRect logo = banco.controllo("Image1")->geometry();
        QCOMPARE(logo, QRect(904, 640, 40, 36));
        int grigi = 0;
        for (int y = logo.top(); y <= logo.bottom(); ++y) {
            for (int x = logo.left(); x <= logo.right(); ++x) {
                const QColor px = immagine.pixelColor(x, y);
                QVERIFY(px == QColor(Qt::black) || px == colore_qt(grigio_logo));
                grigi += px == colore_qt(grigio_logo);
            }
        }
        QVERIFY(grigi > 100);
    }
};

QUORVANE_TEST_FINESTRA(AspettoTest)
#include "aspetto_test.moc"
