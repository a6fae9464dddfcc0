// SPDX-License-Identifier: MIT
#include "app/gps/rapporto_gpsd.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <cmath>
#include <optional>

#include "astro/testo_campo.h"

namespace quorvane {
namespace {

RapportoGpsd inutilizzabile(std::string perche) {
    RapportoGpsd r;
    r.tipo = RapportoGpsd::inutilizzabile;
    r.perche = std::move(perche);
    return r;
}

// An angle of the report: a finite number within ±limite.
std::optional<double> angolo(const QJsonObject& oggetto, const char* chiave, double limite, std::string& perche,
                             const char* nome) {
    // A missing key gives an undefined value, told apart from a JSON null, which falls to the next
    // test as not a number.
    const QJsonValue valore = oggetto.value(QLatin1String(chiave));
    if (valore.isUndefined()) {
        perche = std::string("a fix without its ") + nome;
        return std::nullopt;
    }
    if (!valore.isDouble()) {
        perche = std::string("a fix whose ") + nome + " is not a number";
        return std::nullopt;
    }
    const double gradi = valore.toDouble();
    // The limit itself is accepted: latitude 90 passes, 90.5 does not. NaN needs the isfinite
    // test, because its comparison with the limit is false.
    if (!std::isfinite(gradi) || std::fabs(gradi) > limite) {
        perche = std::string("a fix at ") + nome + " " + testo_breve(gradi) + ", beyond ±" + testo_breve(limite);
        return std::nullopt;
    }
    return gradi;
}

}  // namespace

RapportoGpsd leggi_rapporto(std::string_view riga) {
    QJsonParseError errore{};
    // The size is passed because a string_view need not end in a null byte. An array such as "[1]"
    // parses without error, hence the isObject test too.
    const QJsonDocument documento =
        QJsonDocument::fromJson(QByteArray(riga.data(), static_cast<qsizetype>(riga.size())), &errore);
    if (errore.error != QJsonParseError::NoError || !documento.isObject())
        return inutilizzabile("a report that is not a JSON object");
    const QJsonObject oggetto = documento.object();
    const QJsonValue classe = oggetto.value(QLatin1String("class"));
    if (!classe.isString()) return inutilizzabile("a report without its class");
    // Reports of other classes, such as SKY, are answered with a default-built report before any
    // look at mode or position.
    if (classe.toString() != QLatin1String("TPV")) return {};

    // gpsd's modes: 0 not seen yet, 1 no fix, 2 a 2D fix, 3 a 3D fix.
    const QJsonValue valore_modo = oggetto.value(QLatin1String("mode"));
    // The mode is compared as a double, so 2.5 is refused and not cut to 2. The -1 stands in for a
    // missing or non-numeric mode, and isDouble then picks the message.
    const double modo = valore_modo.toDouble(-1);
    if (!valore_modo.isDouble() || (modo != 0 && modo != 1 && modo != 2 && modo != 3))
        return inutilizzabile(valore_modo.isDouble() ? "a fix of mode " + testo_breve(modo) : "a fix without a mode");
    // A receiver still searching is an ordinary state: no perche is set, so LettoreGpsd::leggi
    // keeps waiting without noting a refusal.
    if (modo < 2) {
        RapportoGpsd r;
        r.tipo = RapportoGpsd::senza_fix;
        return r;
    }

    RapportoGpsd r;
    std::string perche;
    // The latitude is tested first, so a report lacking both angles is refused for its latitude.
    const auto latitudine = angolo(oggetto, "lat", 90, perche, "latitude");
    if (!latitudine) return inutilizzabile(perche);
    const auto longitudine = angolo(oggetto, "lon", 180, perche, "longitude");
    if (!longitudine) return inutilizzabile(perche);
    r.fix.latitudine = *latitudine;
    r.fix.longitudine = *longitudine;

    // The time, when told, is ISO 8601 in UTC: "2025-07-15T21:30:00.000Z".
    const QJsonValue ora = oggetto.value(QLatin1String("time"));
    // A missing time still leaves a valid fix, with ut_secondi empty; leggi then waits briefly for
    // a report that has it. A time that is present but malformed refuses the whole report.
    if (!ora.isUndefined()) {
        const QString testo = ora.toString();
        const QDateTime istante = QDateTime::fromString(testo, Qt::ISODateWithMs);
        // The 'Z' is required because Qt reads a text without a zone as local time, which would
        // shift the instant. A non-string value gives an empty text above and is refused here.
        if (!ora.isString() || !testo.endsWith(QLatin1Char('Z')) || !istante.isValid())
            return inutilizzabile("a fix whose time is not an instant of UTC");
        // Dividing by a double keeps the fraction: 1500 ms becomes 1.5 s.
        r.fix.ut_secondi = static_cast<double>(istante.toMSecsSinceEpoch()) / 1000.0;
    }
    r.tipo = RapportoGpsd::con_fix;
    return r;
}

}  // namespace quorvane
