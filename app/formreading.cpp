// SPDX-License-Identifier: GPL-3.0-or-later
#include "formreading.h"

#include "regional.h"
#include "strapping.h"
#include "tablefiles.h"
#include "wholenumber.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace FormReading {

namespace {
using core::Heads;

// A number as the commands read one: whole, or decimal with a full stop or the locale's
// separator; a "2.000" that the locale would group is refused as ambiguous.
std::optional<Options::Read> number(const QString &text, QString &refusal)
{
    static const QRegularExpression digits(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    if (digits.match(text).hasMatch()) {
        if (const auto whole = core::parseWholeNumber(text.trimmed().toStdString())) {
            return Options::Read{static_cast<long double>(*whole), whole};
        }
    }
    if (const auto readings = Options::ambiguous(text, Regional::thousandsSeparator())) {
        refusal = QStringLiteral("«%1» puede ser %2 o %3: escriba uno de los dos.")
                      .arg(Options::shown(text.trimmed()),
                           QString(readings->first)
                               .replace(QLatin1Char('.'), Regional::decimalSeparator()),
                           readings->second);
        return std::nullopt;
    }
    if (const auto value = Options::decimal(text, Regional::decimalSeparator())) {
        return Options::Read{*value, std::nullopt};
    }
    return std::nullopt;
}

QString decimalText(long double v)
{
    return QString::number(double(v), 'g', 12)
        .replace(QLatin1Char('.'), Regional::decimalSeparator());
}

// The field's number when it fits; `what` says what it takes, for the refusal.
std::optional<Options::Read> within(const QString &text, const QString &what,
                                    const std::function<bool(long double)> &fits, QString &refusal)
{
    if (text.trimmed().isEmpty()) {
        refusal = QStringLiteral("Falta %1.").arg(what);
        return std::nullopt;
    }
    QString ambiguity;
    const auto read = number(text, ambiguity);
    if (!ambiguity.isEmpty()) {
        refusal = ambiguity;
        return std::nullopt;
    }
    if (!read || !fits(read->value)) {
        refusal = QStringLiteral("Debe ser %1.").arg(what);
        return std::nullopt;
    }
    return read;
}

struct Reader
{
    const Texts &texts;
    Refusal &refusal;

    std::optional<Options::Read> field(Field f, const QString &text, const QString &what,
                                       const std::function<bool(long double)> &fits)
    {
        const auto read = within(text, what, fits, refusal.reason);
        refusal.field = f;
        return read;
    }

    bool refuse(Field f, const QString &reason, bool wholeTank = false)
    {
        refusal = {f, reason, wholeTank};
        return false;
    }

    bool depth(Table &table)
    {
        core::Tank &t = table.chosen.tank;
        if (!takesDepth(t.heads) || (!needsDepth(t.heads) && texts.depth.trimmed().isEmpty())) {
            t.depth = -1;
            return true;
        }
        const long double radiusCm = t.diameter * 50;
        const bool cap = t.heads == Heads::SphericalCap;
        const auto depth = field(
            Field::Depth, texts.depth,
            cap ? QStringLiteral("la profundidad en centímetros, de más de 0 hasta el radio, %1")
                      .arg(decimalText(radiusCm))
                : QStringLiteral("la profundidad en centímetros, un número mayor que 0"),
            [&](long double v) { return v > 0 && v < 1e12L && (!cap || v <= radiusCm); });
        t.depth = depth ? depth->value / 100 : -1;
        return depth.has_value();
    }

    bool tilt(Table &table)
    {
        core::Tank &t = table.chosen.tank;
        if (!texts.slope.trimmed().isEmpty()) {
            const auto slope =
                field(Field::Slope, texts.slope, QStringLiteral("un número de -10 a 10 (%)"),
                      [](long double v) { return v >= -10 && v <= 10; });
            if (!slope) {
                return false;
            }
            t.slope = slope->value;
        }
        if (!texts.dipPoint.trimmed().isEmpty()) {
            const long double L = t.length;
            const auto dip = field(
                Field::DipPoint, texts.dipPoint,
                QStringLiteral("un número de 0 a %1, la longitud en metros").arg(decimalText(L)),
                [L](long double v) { return v >= 0 && v <= L; });
            if (!dip) {
                return false;
            }
            t.dipPoint = dip->value;
        }
        return true;
    }

    bool size(Table &table)
    {
        const long double capacity = core::capacity(table.chosen.tank);
        if (!(capacity > 0)) {
            return refuse(Field::Length,
                          QStringLiteral("Sin longitud y con fondos planos el depósito no guarda "
                                         "nada."),
                          true);
        }
        if (capacity * 1000 >= core::kMostTableLitres) {
            return refuse(Field::Diameter,
                          QStringLiteral("El depósito pasa de mil billones de litros, más de lo "
                                         "que se calcula al céntimo."),
                          true);
        }
        return true;
    }

    bool step(Table &table)
    {
        const auto step = field(Field::Step, texts.step,
                                QStringLiteral("el paso en centímetros, de 0%1 en adelante")
                                    .arg(Regional::decimalSeparator() + QStringLiteral("01")),
                                [](long double v) { return v >= 0.01L && v < 1e12L; });
        if (!step) {
            return false;
        }
        table.step = *step;
        const std::int64_t rows = TableFiles::rowCount(table.chosen, table.step);
        if (rows > core::kMostStrappingRows) {
            return refuse(Field::Step, QStringLiteral("Con este paso la tabla tendría %1 filas, y "
                                                      "no puede pasar de %2.")
                                           .arg(rows)
                                           .arg(core::kMostStrappingRows));
        }
        return true;
    }
};
} // namespace

bool takesDepth(core::Heads heads)
{
    return needsDepth(heads) || heads == Heads::Elliptical;
}

bool needsDepth(core::Heads heads)
{
    return heads == Heads::Conical || heads == Heads::SphericalCap;
}

std::optional<Table> read(const Texts &texts, Refusal &refusal)
{
    Reader r{texts, refusal};
    const auto length = r.field(Field::Length, texts.length,
                                QStringLiteral("la longitud en metros, de 0 en adelante"),
                                [](long double v) { return v >= 0 && v < 1e12L; });
    const auto diameter =
        length ? r.field(Field::Diameter, texts.diameter,
                         QStringLiteral("el diámetro interior en centímetros, mayor que 0"),
                         [](long double v) { return v > 0 && v < 1e12L; })
               : std::nullopt;
    if (!diameter) {
        return std::nullopt;
    }
    Table table;
    core::Tank &t = table.chosen.tank;
    t.length = length->value;
    t.diameter = diameter->value / 100;
    t.heads = texts.heads;
    if (!r.depth(table) || !r.tilt(table) || !r.size(table)) {
        return std::nullopt;
    }
    table.chosen.capsule =
        t.heads == Heads::Hemispherical && t.slope == 0 && length->whole && diameter->whole;
    table.chosen.lengthM = length->whole.value_or(0);
    table.chosen.diameterCm = diameter->whole.value_or(0);
    if (!r.step(table)) {
        return std::nullopt;
    }
    refusal = {};
    return table;
}

} // namespace FormReading
