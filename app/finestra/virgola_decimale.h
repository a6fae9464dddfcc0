// SPDX-License-Identifier: MIT
#pragma once
// The decimal comma that many keyboards and number settings give, taken in the
// entry fields as the decimal point the program reads: every "," typed or
// pasted becomes "." as it enters, before the field's text changes and its
// check runs. Text the program writes into a field is left as it is.

#include <QValidator>

namespace quorvane {

class VirgolaInPunto : public QValidator {
public:
    using QValidator::QValidator;

    // Replaces every "," of the entered text by "." and takes the result as
    // it is: the field's own check decides what stays.
    State validate(QString& testo, int& cursore) const override;
};

}  // namespace quorvane
