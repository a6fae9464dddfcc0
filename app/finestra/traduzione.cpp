// SPDX-License-Identifier: MIT
#include "app/finestra/traduzione.h"

#include <QCoreApplication>
#include <string>

namespace quorvane {

QString tradotto(std::string_view sorgente) {
    if (sorgente.empty()) return {};
    // translate() takes a C string, and a view need not end in one.
    const std::string testo(sorgente);
    return QCoreApplication::translate(contesto_testi, testo.c_str());
}

std::string TraduttoreQt::testo(std::string_view sorgente) const { return tradotto(sorgente).toStdString(); }

LinguaApplicazione::LinguaApplicazione(Lingua lingua) {
    if (lingua == Lingua::italiano) return;
    pronta_ = traduzione_.load(QStringLiteral(":/i18n/quorvane_en.qm"));
    if (pronta_) installata_ = QCoreApplication::installTranslator(&traduzione_);
}

LinguaApplicazione::~LinguaApplicazione() {
    if (installata_) QCoreApplication::removeTranslator(&traduzione_);
}

}  // namespace quorvane
