// SPDX-License-Identifier: MIT
#pragma once
// The program's JSON read back with Qt's reader: a value by its full name,
// "ra_deg" at the top of the object or "method.jd_local" in a group.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane::prova {

// Both checks are non-fatal: bad JSON or a top-level array marks the test failed, and the empty
// object that comes back makes the lookups below find nothing instead of stopping the test.
inline QJsonObject oggetto_json(const std::string& json) {
    QJsonParseError errore{};
    const QJsonDocument documento = QJsonDocument::fromJson(QByteArray::fromStdString(json), &errore);
    EXPECT_EQ(errore.error, QJsonParseError::NoError) << errore.errorString().toStdString() << "\n" << json;
    EXPECT_TRUE(documento.isObject()) << json;
    return documento.object();
}

// Nothing means the key is absent; a key present with JSON null still yields a value, and nullo
// depends on that difference.
inline std::optional<QJsonValue> valore(const std::string& json, std::string_view nome) {
    QJsonObject oggetto = oggetto_json(json);
    // Only the first dot splits: "method.jd_local" has it at 6, so the group is "method" and
    // dropping 7 characters leaves "jd_local".
    const std::size_t punto = nome.find('.');
    if (punto != std::string_view::npos) {
        const QString gruppo = QString::fromUtf8(nome.data(), static_cast<qsizetype>(punto));
        // A missing group reads as undefined, so it ends here just like one that is not an object.
        if (!oggetto.value(gruppo).isObject()) return std::nullopt;
        oggetto = oggetto.value(gruppo).toObject();
        nome.remove_prefix(punto + 1);
    }
    const QString chiave = QString::fromUtf8(nome.data(), static_cast<qsizetype>(nome.size()));
    if (oggetto.contains(chiave)) return oggetto.value(chiave);
    return std::nullopt;
}

// There is no conversion: a number written as a JSON string, or a null, gives nothing.
inline std::optional<double> numero(const std::string& json, std::string_view chiave) {
    const auto v = valore(json, chiave);
    if (!v || !v->isDouble()) return std::nullopt;
    return v->toDouble();
}

// False for an absent key as well as for a non-null value.
inline bool nullo(const std::string& json, std::string_view chiave) {
    const auto v = valore(json, chiave);
    return v && v->isNull();
}

inline std::optional<std::string> stringa(const std::string& json, std::string_view chiave) {
    const auto v = valore(json, chiave);
    if (!v || !v->isString()) return std::nullopt;
    return v->toString().toStdString();
}

// Full names in the form valore splits, so each can go straight to numero.
inline constexpr const char* chiavi_numeriche[] = {
    "method.jd_local",
    "method.t_centuries_local",
    "method.delta_psi_arcsec",
    "method.epsilon_deg",
    "method.sidereal_time_local_hours",
    "ra_deg",
    "dec_deg",
    "pole_distance_deg",
    "method.hour_angle_unreduced_deg",
};

}  // namespace quorvane::prova
