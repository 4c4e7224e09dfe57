// SPDX-License-Identifier: GPL-3.0-or-later
#include "formreading.h"

#include "regional.h"
#include "strapping.h"
#include "tablefiles.h"
#include "wholenumber.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <vector>

namespace FormReading {

namespace {
using core::Heads;

// A number as the commands read one: whole, or decimal with a full stop or the locale's
// separator; a "2.000" that the locale would group is refused as ambiguous.
std::optional<Options::Read> number(const QString &text, QString &refusal)
{
    // Plain digits are tried first because only they give the whole number beside the value: "250"
    // yields 250 in both. Digits that parseWholeNumber cannot take fall through to the decimal
    // reading, which leaves the whole part empty.
    static const QRegularExpression digits(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    if (digits.match(text).hasMatch()) {
        if (const auto whole = core::parseWholeNumber(text.trimmed().toStdString())) {
            return Options::Read{static_cast<long double>(*whole), whole};
        }
    }
    // This must come before the decimal reading, which could otherwise settle silently on one of
    // the two meanings.
    if (const auto readings = Options::ambiguous(text, Regional::thousandsSeparator())) {
        refusal = QCoreApplication::translate("FormReading",
                                              "«%1» puede ser %2 o %3: escriba uno de los dos.")
                      .arg(Options::shown(text.trimmed()),
                           QString(readings->first)
                               .replace(QLatin1Char('.'), Regional::decimalSeparator()),
                           readings->second);
        return std::nullopt;
    }
    if (const auto value = Options::decimal(text, Regional::decimalSeparator())) {
        return Options::Read{*value, std::nullopt};
    }
    // Nothing returned with `refusal` untouched means the text is no number; within() tells this
    // from an ambiguous one by whether the refusal is empty.
    return std::nullopt;
}

QString decimalText(long double v)
{
    // Twelve significant digits without trailing zeros, so 62.5 becomes "62,5" where the separator
    // is a comma. This rounding is for messages; the limits themselves are compared in long
    // double.
    return QString::number(double(v), 'g', 12)
        .replace(QLatin1Char('.'), Regional::decimalSeparator());
}

// The field's number when it fits; `what` says what it takes, for the refusal.
std::optional<Options::Read> within(const QString &text, const QString &what,
                                    const std::function<bool(long double)> &fits, QString &refusal)
{
    if (text.trimmed().isEmpty()) {
        refusal = QCoreApplication::translate("FormReading", "Falta %1.").arg(what);
        return std::nullopt;
    }
    QString ambiguity;
    // The ambiguity has its own string, so that its wording wins over the general "Debe ser"
    // message below.
    const auto read = number(text, ambiguity);
    if (!ambiguity.isEmpty()) {
        refusal = ambiguity;
        return std::nullopt;
    }
    // `read` is tested first, as there is no value to hand to `fits` when the text is no number.
    // Text that is no number and a number out of range get the same message.
    if (!read || !fits(read->value)) {
        refusal = QCoreApplication::translate("FormReading", "Debe ser %1.").arg(what);
        return std::nullopt;
    }
    return read;
}

// Reads the fields one by one and goes on after a refusal, so that the user gets them all at once.
// It holds references, so the texts and the list must outlive it.
struct Reader
{
    const Texts &texts;
    std::vector<Refusal> &refusals;

    // The field's number, or its refusal added to the others.
    std::optional<Options::Read> field(Field f, const QString &text, const QString &what,
                                       const std::function<bool(long double)> &fits)
    {
        QString reason;
        auto read = within(text, what, fits, reason);
        if (!read) {
            // The last member is false for a fault of one field and true, in refuseTank, for a
            // fault of the tank as a whole.
            refusals.push_back({f, reason, false});
        }
        return read;
    }

    void refuseTank(Field f, const QString &reason) { refusals.push_back({f, reason, true}); }

    // The heads' depth in metres, -1 for the shape's own; none when refused. The diameter, when
    // known, bounds a cap's.
    std::optional<long double> depth(std::optional<long double> diameter)
    {
        // A shape that takes no depth ignores whatever the field holds. A blank is accepted only
        // where the depth is optional; where it is required, the blank goes on to field() and is
        // refused as missing.
        if (!takesDepth(texts.heads) ||
            (!needsDepth(texts.heads) && texts.depth.trimmed().isEmpty())) {
            return -1;
        }
        // With the diameter refused, the cap is held only to the general range, so one wrong
        // diameter does not bring a second refusal against a radius of 0.
        const bool cap = texts.heads == Heads::SphericalCap && diameter;
        // Half the diameter, from metres to centimetres: 1.25 m times 50 is 62.5 cm.
        const long double radiusCm = diameter.value_or(0) * 50;
        const auto depth =
            field(Field::Depth, texts.depth,
                  cap ? QCoreApplication::translate(
                            "FormReading",
                            "la profundidad en centímetros, de más de 0 hasta el radio, %1")
                            .arg(decimalText(radiusCm))
                      : QCoreApplication::translate(
                            "FormReading", "la profundidad en centímetros, un número mayor que 0"),
                  [&](long double v) { return v > 0 && v < 1e12L && (!cap || v <= radiusCm); });
        // Typed in centimetres, kept in metres: 40 becomes 0.4. An empty result means field() has
        // already added the refusal.
        return depth ? std::optional(depth->value / 100) : std::nullopt;
    }

    std::optional<long double> slope()
    {
        // A blank slope is level. A typed one stays in per cent, so 2 is returned as 2, not 0.02.
        if (texts.slope.trimmed().isEmpty()) {
            return 0;
        }
        const auto slope =
            field(Field::Slope, texts.slope,
                  QCoreApplication::translate("FormReading", "un número de -10 a 10 (%)"),
                  [](long double v) { return v >= -10 && v <= 10; });
        return slope ? std::optional(slope->value) : std::nullopt;
    }

    // The dip point in metres, -1 for the middle; the length, when known, bounds it.
    std::optional<long double> dipPoint(std::optional<long double> length)
    {
        if (texts.dipPoint.trimmed().isEmpty()) {
            return -1;
        }
        // With the length refused, the bound falls back to the limit the length itself has, and
        // the message names no figure. Both ends of the range are accepted.
        const long double L = length.value_or(1e12L);
        const auto dip =
            field(Field::DipPoint, texts.dipPoint,
                  length ? QCoreApplication::translate("FormReading",
                                                       "un número de 0 a %1, la longitud en metros")
                               .arg(decimalText(L))
                         : QCoreApplication::translate("FormReading",
                                                       "un número de 0 a la longitud, en metros"),
                  [L](long double v) { return v >= 0 && v <= L; });
        return dip ? std::optional(dip->value) : std::nullopt;
    }

    // Checks of the tank as a whole, once every field is right.
    bool fits(const Table &table)
    {
        // A length of 0 passes its own field, since rounded heads alone can hold liquid; only here
        // is it known whether anything is left. The negated test also refuses a capacity that is
        // not a number.
        const long double capacity = core::capacity(table.chosen.tank);
        if (!(capacity > 0)) {
            refuseTank(Field::Length,
                       QCoreApplication::translate(
                           "FormReading", "Sin longitud y con fondos planos el depósito no guarda "
                                          "nada."));
            return false;
        }
        // The capacity is in cubic metres, hence the factor of 1000 for litres.
        if (capacity * 1000 >= core::kMostTableLitres) {
            refuseTank(Field::Diameter,
                       QCoreApplication::translate(
                           "FormReading", "El depósito pasa de mil billones de litros, más de lo "
                                          "que se calcula al céntimo."));
            return false;
        }
        // The row count depends on both tank and step, so no single field's range can bound it.
        // The refusal is set against the step, which is the simplest to change.
        const std::int64_t rows = TableFiles::rowCount(table.chosen, table.step);
        if (rows > core::kMostStrappingRows) {
            refuseTank(Field::Step,
                       QCoreApplication::translate("FormReading",
                                                   "La tabla tendría %1 filas, y no puede pasar "
                                                   "de %2: aumente el paso o reduzca el "
                                                   "diámetro.")
                           .arg(rows)
                           .arg(core::kMostStrappingRows));
            return false;
        }
        return true;
    }
};
} // namespace

bool takesDepth(core::Heads heads)
{
    // True for an optional depth as well as a required one; needsDepth tells the two apart.
    return core::headsKind(heads).depth != core::DepthRule::Implied;
}

bool needsDepth(core::Heads heads)
{
    return core::headsKind(heads).depth == core::DepthRule::Required;
}

std::optional<Table> read(const Texts &texts, std::vector<Refusal> &refusals)
{
    // Refusals from an earlier reading are dropped. New ones follow the order of the calls below,
    // on which the single-refusal overload relies.
    refusals.clear();
    Reader r{texts, refusals};
    const auto length = r.field(
        Field::Length, texts.length,
        QCoreApplication::translate("FormReading", "la longitud en metros, de 0 en adelante"),
        [](long double v) { return v >= 0 && v < 1e12L; });
    const auto diameter =
        r.field(Field::Diameter, texts.diameter,
                QCoreApplication::translate("FormReading",
                                            "el diámetro interior en centímetros, mayor que 0"),
                [](long double v) { return v > 0 && v < 1e12L; });
    // The diameter is read before the depth, and the length before the dip point, because each
    // bounds the other. Here it passes from centimetres to metres, as depth() expects.
    const auto depth = r.depth(diameter ? std::optional(diameter->value / 100) : std::nullopt);
    const auto slope = r.slope();
    const auto dipPoint = r.dipPoint(length ? std::optional(length->value) : std::nullopt);
    const auto step = r.field(
        Field::Step, texts.step,
        QCoreApplication::translate("FormReading", "el paso en centímetros, de %1 en adelante")
            .arg(Regional::hundredth()),
        [](long double v) { return v >= 0.01L && v < 1e12L; });
    // Past this point every optional read above holds a value, because each empty one left a
    // refusal. The dereferences below depend on that.
    if (!refusals.empty()) {
        return std::nullopt;
    }
    Table table;
    core::Tank &t = table.chosen.tank;
    t.length = length->value;
    t.diameter = diameter->value / 100;
    t.heads = texts.heads;
    t.depth = *depth;
    t.slope = *slope;
    t.dipPoint = *dipPoint;
    // Needs level hemispherical heads and both sizes typed as whole numbers: 3 m by 200 cm
    // qualifies, while a length of "2,5" does not.
    table.chosen.capsule =
        t.heads == Heads::Hemispherical && t.slope == 0 && length->whole && diameter->whole;
    // A decimal entry leaves 0 here, so these two figures stand for the tank only when both were
    // typed whole; `tank` has the exact sizes in any case.
    table.chosen.lengthM = length->whole.value_or(0);
    table.chosen.diameterCm = diameter->whole.value_or(0);
    // The step stays in centimetres, unlike the tank's lengths.
    table.step = *step;
    // The list was empty until now, so a failure here leaves exactly one refusal, from the first
    // check that fails.
    if (!r.fits(table)) {
        return std::nullopt;
    }
    return table;
}

std::optional<Table> read(const Texts &texts, Refusal &refusal)
{
    std::vector<Refusal> refusals;
    auto table = read(texts, refusals);
    // Only the first refusal is passed on; on success the caller's is reset to a default one, so
    // nothing stale remains.
    refusal = refusals.empty() ? Refusal{} : refusals.front();
    return table;
}

} // namespace FormReading
