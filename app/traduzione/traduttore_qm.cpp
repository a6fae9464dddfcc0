// SPDX-License-Identifier: MIT
#include "app/traduzione/traduttore_qm.h"

#include <QString>

namespace quorvane {

TraduttoreQm::TraduttoreQm(Lingua lingua) {
    if (lingua == Lingua::italiano) return;
    pronto_ = traduzione_.load(QStringLiteral(":/i18n/quorvane_en.qm"));
}

std::string TraduttoreQm::testo(std::string_view sorgente) const {
    if (sorgente.empty()) return {};
    // translate() takes a C string, and a view need not end in one.
    const std::string s(sorgente);
    const QString t = traduzione_.translate(contesto_testi, s.c_str());
    return t.isEmpty() ? s : t.toStdString();
}

const Traduttore& traduttore_di(Lingua lingua) {
    if (lingua == Lingua::italiano) return senza_traduzione();
    static const TraduttoreQm inglese(Lingua::inglese);
    return inglese;
}

}  // namespace quorvane
