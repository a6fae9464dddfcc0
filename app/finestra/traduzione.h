// SPDX-License-Identifier: MIT
#pragma once
// The window's texts through Qt's translation: the Italian source texts of
// app/testi.h looked up, in their one context, in the translation of the
// language chosen, which the program carries inside itself as a resource
// (:/i18n/quorvane_en.qm). Italian, the source language, has none.

#include <QString>
#include <QTranslator>
#include <string_view>

#include "app/riga_comando/lingua.h"
#include "app/testi.h"

namespace quorvane {

// The source text in the language installed; the source itself when it has no translation.
QString tradotto(std::string_view sorgente);

// tradotto, for the toolkit-free code that composes texts.
class TraduttoreQt : public Traduttore {
public:
    std::string testo(std::string_view sorgente) const override;
};

// The language's translation installed in the application for as long as
// this lives; nothing for Italian.
class LinguaApplicazione {
public:
    explicit LinguaApplicazione(Lingua lingua);
    ~LinguaApplicazione();
    LinguaApplicazione(const LinguaApplicazione&) = delete;
    LinguaApplicazione& operator=(const LinguaApplicazione&) = delete;

    // False when the translation could not be loaded: the program was built without it.
    bool pronta() const { return pronta_; }

private:
    QTranslator traduzione_;
    bool installata_ = false;
    bool pronta_ = true;
};

}  // namespace quorvane
