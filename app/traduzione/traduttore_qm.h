// SPDX-License-Identifier: MIT
#pragma once
// The programs' texts in a language, from the translation that the program
// carries inside itself (:/i18n/quorvane_en.qm), read by Qt's QTranslator
// with no application object: quorvane-calc's warnings in English, from the
// same translation as the window's. Italian, the source language, has none.

#include <QTranslator>
#include <string>
#include <string_view>

#include "app/lingua.h"
#include "app/testi.h"

namespace quorvane {

class TraduttoreQm : public Traduttore {
public:
    explicit TraduttoreQm(Lingua lingua);
    std::string testo(std::string_view sorgente) const override;
    // False when the translation could not be loaded: the program was built without it.
    bool pronto() const { return pronto_; }

private:
    QTranslator traduzione_;
    bool pronto_ = true;
};

// The language's translator, loaded once; Italian gives the texts as written.
const Traduttore& traduttore_di(Lingua lingua);

}  // namespace quorvane
