// SPDX-License-Identifier: MIT
#include "app/finestra/cerca_citta.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QStringListModel>
#include <cstdio>
#include <variant>

#include "app/citta/polo_automatico.h"
#include "app/finestra/opzioni_finestra.h"
#include "app/zona_oraria/citta_zona.h"
#include "app/zona_oraria/orologio_zona.h"

namespace quorvane {

CittaScelta citta_scelta(const Citta& citta, const Traduttore& traduttore) {
    CittaScelta scelta;
    scelta.nome = citta.nome;
    scelta.longitudine = testo_longitudine(citta.longitudine);
    scelta.latitudine = citta.latitudine;
    if (!citta.zona.empty())
        if (auto orologio = apri_orologio_zona(citta.zona); std::holds_alternative<OrologioZona>(orologio))
            scelta.zona = zona_orologio(std::get<OrologioZona>(std::move(orologio)));
    // The city's own latitude, whatever else was given: the place is the city.
    OpzioniComuni con_citta;
    con_citta.citta = OpzioniComuni::LuogoCitta{citta};
    const PoloScelto polo = polo_automatico(con_citta, {});
    scelta.polo = polo.polo;
    scelta.perche_polo = didascalia_polo_automatico(polo, traduttore);
    return scelta;
}

CercaCitta::CercaCitta(std::function<void(const Citta&)> scelta, QWidget* genitore)
    : QLineEdit(genitore), scelta_(std::move(scelta)) {
    setObjectName(QStringLiteral("CercaCitta"));
    setMaxLength(100);
    modello_ = new QStringListModel(this);
    completamento_ = new QCompleter(modello_, this);
    // The list is already the matches, the most populous first: shown as it comes.
    completamento_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completamento_->setCaseSensitivity(Qt::CaseInsensitive);
    setCompleter(completamento_);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& testo) { offri(testo); });
    // The completer itself is the receiver: QLineEdit cuts every link from
    // its completer to the field each time the field loses the focus, which
    // would leave a second search without its choice.
    connect(completamento_, qOverload<const QString&>(&QCompleter::activated), completamento_,
            [this](const QString& testo) { scegli(testo); });
    connect(this, &QLineEdit::returnPressed, this, [this] {
        if (!completamento_->popup()->isVisible()) scegli(text());
    });
    hide();
}

void CercaCitta::apri(const QString& nome_accessibile, const QString& descrizione) {
    // Without its list the field offers nothing: said once, on standard error.
    static const bool detto = [] {
        if (const auto perche = lista_illeggibile()) std::fprintf(stderr, "quorvane: warning: %s\n", perche->c_str());
        return true;
    }();
    (void)detto;
    setAccessibleName(nome_accessibile);
    setAccessibleDescription(descrizione);
    setPlaceholderText(nome_accessibile);
    if (!isVisible()) prima_ = QApplication::focusWidget();
    clear();
    modello_->setStringList({});
    show();
    raise();
    setFocus(Qt::ShortcutFocusReason);
}

void CercaCitta::offri(const QString& testo) {
    QStringList righe;
    const std::string cercato = testo.trimmed().toStdString();
    if (!cercato.empty())
        for (const Citta& c : citta_che_iniziano(cercato, citta_offerte))
            righe << QString::fromStdString(c.descrizione());
    modello_->setStringList(righe);
    completamento_->complete();
}

void CercaCitta::scegli(const QString& testo) {
    const auto trovata = cerca_citta(testo.trimmed().toStdString());
    // An unknown name stays in the field, to be mended.
    if (const auto* citta = std::get_if<Citta>(&trovata)) {
        chiudi();
        scelta_(*citta);
    }
}

void CercaCitta::chiudi() {
    hide();
    if (prima_) prima_->setFocus(Qt::OtherFocusReason);
}

void CercaCitta::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        chiudi();
        evento->accept();
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

}  // namespace quorvane
