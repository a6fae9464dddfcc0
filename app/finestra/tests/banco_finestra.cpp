// SPDX-License-Identifier: MIT
#include "app/finestra/tests/banco_finestra.h"

#include <QImage>

namespace quorvane {

// The constructor brings the window up in a fixed order: the exit callback first, so that exits
// are counted from the start, then prima, then size, display and activation, and avvia() last. The
// helpers find widgets by object name and act through simulated clicks and keys, so focus moves
// between fields as it does for a user.
Banco::Banco(LetturaOrologio ora, QSize dimensione, const std::function<void(Finestra&)>& prima)
    : orologio_(std::move(ora)), finestra_(std::make_unique<Finestra>(orologio_)) {
    finestra_->imposta_uscita([this] { ++uscite_; });
    if (prima) prima(*finestra_);
    finestra_->resize(dimensione);
    finestra_->show();
    finestra_->activateWindow();
    if (!QTest::qWaitForWindowActive(finestra_.get())) qWarning("the window did not become active");
    finestra_->avvia();
}

QWidget* Banco::controllo(const char* nome) const {
    auto* w = finestra_->findChild<QWidget*>(QString::fromUtf8(nome));
    // qFatal ends the whole test program, so callers never get a null widget from here.
    if (!w) qFatal("no control %s", nome);
    return w;
}

QLineEdit* Banco::campo(const char* nome) const { return qobject_cast<QLineEdit*>(controllo(nome)); }
QPushButton* Banco::pulsante(const char* nome) const { return qobject_cast<QPushButton*>(controllo(nome)); }
QLabel* Banco::etichetta(const char* nome) const { return qobject_cast<QLabel*>(controllo(nome)); }

QString Banco::testo(const char* nome) const {
    // The cast gives null for a widget that is not a line edit, and the name is then taken as a
    // label's.
    if (QLineEdit* c = campo(nome)) return c->text();
    return etichetta(nome)->text();
}

void Banco::digita(const char* nome, const QString& testo) {
    QLineEdit* c = campo(nome);
    QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
    // With the old text selected, the first key replaces it; an empty testo sends no key and
    // leaves the field as it was.
    c->selectAll();
    QTest::keyClicks(c, testo);
}

void Banco::digita_istante(const QString& anno, const QString& mese, const QString& giorno, const QString& ore,
                           const QString& minuti, const QString& secondi) {
    digita("Text1", anno);
    digita("Text2", mese);
    digita("Text3", giorno);
    digita("Text4", ore);
    digita("Text5", minuti);
    digita("Text6", secondi);
}

void Banco::clic(const char* nome) {
    QWidget* w = controllo(nome);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void Banco::tasto(Qt::Key tasto) { QTest::keyClick(QApplication::focusWidget(), tasto); }

QImage Banco::schermata() { return finestra_->grab().toImage(); }

}  // namespace quorvane
