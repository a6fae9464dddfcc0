// SPDX-License-Identifier: MIT
#pragma once
// The program's JSON read back with the library that writes it: a value by
// key, at the top of the object or among its "readouts".

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane::prova {

inline QJsonObject oggetto_json(const std::string& json) {
    QJsonParseError errore{};
    const QJsonDocument documento = QJsonDocument::fromJson(QByteArray::fromStdString(json), &errore);
    EXPECT_EQ(errore.error, QJsonParseError::NoError) << errore.errorString().toStdString() << "\n" << json;
    EXPECT_TRUE(documento.isObject()) << json;
    return documento.object();
}

inline std::optional<QJsonValue> valore(const std::string& json, std::string_view chiave) {
    const QJsonObject oggetto = oggetto_json(json);
    const QString nome = QString::fromUtf8(chiave.data(), static_cast<qsizetype>(chiave.size()));
    if (oggetto.contains(nome)) return oggetto.value(nome);
    const QJsonObject letture = oggetto.value(QStringLiteral("readouts")).toObject();
    if (letture.contains(nome)) return letture.value(nome);
    return std::nullopt;
}

inline std::optional<double> numero(const std::string& json, std::string_view chiave) {
    const auto v = valore(json, chiave);
    if (!v || !v->isDouble()) return std::nullopt;
    return v->toDouble();
}

inline bool nullo(const std::string& json, std::string_view chiave) {
    const auto v = valore(json, chiave);
    return v && v->isNull();
}

inline std::optional<std::string> stringa(const std::string& json, std::string_view chiave) {
    const auto v = valore(json, chiave);
    if (!v || !v->isString()) return std::nullopt;
    return v->toString().toStdString();
}

inline constexpr const char* chiavi_numeriche[] = {
    "jd",           "t_secoli",        "delta_psi",     "epsilon", "tempo_siderale", "ascensione_retta",
    "declinazione", "distanza_polare", "angolo_orario",
};

}  // namespace quorvane::prova
