// SPDX-License-Identifier: MIT
#pragma once
// Ctrl+F's field: a city of the GeoNames list found by typing its name, with
// completion from the list's most populous matches. Hidden until asked for,
// so that it covers nothing; Escape hides it again. It only finds: what a
// chosen city does is the window's.

#include <QLineEdit>
#include <QPointer>
#include <functional>

#include "app/citta/citta.h"
#include "app/form1.h"
#include "app/testi.h"

class QCompleter;
class QStringListModel;

namespace quorvane {

// What a city chosen in the window brings, as --city gives it: its
// longitude, latitude, zone (tzdata's, when it opens and its offset fits the
// zone field) and the pole of its hemisphere, with the caption that says so
// in the traduttore's language.
CittaScelta citta_scelta(const Citta& citta, const Traduttore& traduttore);

// How many cities the completion offers at once.
inline constexpr std::size_t citta_offerte = 12;

class CercaCitta : public QLineEdit {
public:
    // scelta: called with the city chosen, from the list or by Enter on a
    // name the list knows; the field is then hidden first, the focus back
    // where it was.
    CercaCitta(std::function<void(const Citta&)> scelta, QWidget* genitore);

    // Shown empty with the focus, its texts in the window's language.
    void apri(const QString& nome_accessibile, const QString& descrizione);
    QCompleter* completamento() const { return completamento_; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void offri(const QString& testo);
    void scegli(const QString& testo);
    void chiudi();  // hidden, the focus back where Ctrl+F found it

    QPointer<QWidget> prima_;

    std::function<void(const Citta&)> scelta_;
    QCompleter* completamento_ = nullptr;
    QStringListModel* modello_ = nullptr;
};

}  // namespace quorvane
