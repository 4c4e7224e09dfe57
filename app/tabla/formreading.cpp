// SPDX-License-Identifier: GPL-3.0-or-later
#include "formreading.h"

#include "regional.h"
#include "typing.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <cmath>

namespace FormReading {

namespace {
using core::Fault;

// What a field takes, for "Falta %1." and "Debe ser %1.".
QString takes(Field field, const core::TankDescription &d)
{
    const core::Range range = core::rangeOf(field, d);
    const bool bounded = std::isfinite(double(range.most));
    switch (field) {
    case Field::Length:
        return QCoreApplication::translate("FormReading",
                                           "la longitud en metros, de 0 en adelante");
    case Field::Diameter:
        return QCoreApplication::translate("FormReading",
                                           "el diámetro interior en centímetros, mayor que 0");
    case Field::Depth:
        return bounded ? QCoreApplication::translate(
                             "FormReading",
                             "la profundidad en centímetros, de más de 0 hasta el radio, %1")
                             .arg(Regional::written(range.most))
                       : QCoreApplication::translate(
                             "FormReading", "la profundidad en centímetros, un número mayor que 0");
    case Field::Slope:
        //: %1 is the steepest slope, 10.
        return QCoreApplication::translate("FormReading", "un número de -%1 a %1 (%)")
            .arg(Regional::written(range.most));
    case Field::DipPoint:
        return bounded ? QCoreApplication::translate("FormReading",
                                                     "un número de 0 a %1, la longitud en metros")
                             .arg(Regional::written(range.most))
                       : QCoreApplication::translate("FormReading",
                                                     "un número de 0 a la longitud, en metros");
    case Field::Step:
        return QCoreApplication::translate("FormReading",
                                           "el paso en centímetros, de %1 en adelante")
            .arg(Regional::hundredth());
    case Field::Heads:
        break;
    }
    return {};
}

struct Reader
{
    std::array<Typing::Reading, core::kFieldCount> readings{};
    std::array<QString, core::kFieldCount> typed{};

    // The field's number; none for a field left empty.
    std::optional<core::Typed> operator()(Field field, const QString &text, bool percent = false)
    {
        typed[std::size_t(field)] = text.trimmed();
        if (text.trimmed().isEmpty()) {
            return std::nullopt;
        }
        Typing::Reading &r = readings[std::size_t(field)];
        r = Typing::read(text, percent);
        return r.typed;
    }

    QString worded(const core::Problem &p, const core::TankDescription &d) const
    {
        const auto at = std::size_t(p.field);
        switch (p.fault) {
        case Fault::Missing:
            return QCoreApplication::translate("FormReading", "Falta %1.").arg(takes(p.field, d));
        case Fault::NotANumber:
            if (const auto &either = readings[at].either) {
                return QCoreApplication::translate(
                           "FormReading", "«%1» puede ser %2 o %3: escriba uno de los dos.")
                    .arg(Typing::shown(typed[at]), Regional::written(either->first),
                         either->second);
            }
            [[fallthrough]];
        case Fault::OutOfRange:
        case Fault::NotTaken:
            return QCoreApplication::translate("FormReading", "Debe ser %1.")
                .arg(takes(p.field, d));
        case Fault::NotHundredths: {
            const auto [below, above] = core::hundredthsAround(d.step->value);
            //: %1 and %2 are the hundredths of a centimetre below and above the step typed.
            return QCoreApplication::translate(
                       "FormReading",
                       "Las alturas se leen al centésimo de centímetro: escriba %1 o %2.")
                .arg(Regional::written(below), Regional::written(above));
        }
        case Fault::HoldsNothing:
            return QCoreApplication::translate(
                "FormReading", "Sin longitud y con fondos planos el depósito no guarda nada.");
        case Fault::TooLarge:
            return QCoreApplication::translate("FormReading",
                                               "El depósito pasa de mil billones de litros, más de "
                                               "lo que se calcula al céntimo.");
        case Fault::TooManyRows:
            return QCoreApplication::translate("FormReading",
                                               "La tabla tendría %1 filas, y no puede pasar de %2: "
                                               "aumente el paso o reduzca el diámetro.")
                .arg(p.rows)
                .arg(core::kMostStrappingRows);
        }
        return {};
    }
};
} // namespace

std::optional<core::DescribedTank> read(const Texts &texts, std::vector<Refusal> &refusals)
{
    Reader r;
    core::TankDescription d;
    d.length = r(Field::Length, texts.length);
    d.diameter = r(Field::Diameter, texts.diameter);
    d.heads = texts.heads;
    // Heads that set their own depth keep no other: what the field shows for them is theirs.
    if (core::headsKind(texts.heads).depth != core::DepthRule::Implied) {
        d.depth = r(Field::Depth, texts.depth);
    }
    d.slope = r(Field::Slope, texts.slope, true);
    d.dipPoint = r(Field::DipPoint, texts.dipPoint);
    d.step = r(Field::Step, texts.step);
    std::vector<core::Problem> problems;
    auto tank = core::check(d, problems);
    // The form always makes a table: without a step, the tank as a whole is not yet in question.
    if (!d.step) {
        std::erase_if(problems, [](const core::Problem &p) { return p.wholeTank(); });
        problems.push_back({Field::Step, Fault::Missing});
        tank.reset();
    }
    refusals.clear();
    for (const core::Problem &p : problems) {
        refusals.push_back({p.field, r.worded(p, d), p.wholeTank()});
    }
    return tank;
}

std::optional<core::DescribedTank> read(const Texts &texts, Refusal &refusal)
{
    std::vector<Refusal> refusals;
    auto tank = read(texts, refusals);
    refusal = refusals.empty() ? Refusal{} : refusals.front();
    return tank;
}

std::optional<long double> diameterOf(const Texts &texts)
{
    const long double diameter = Typing::read(texts.diameter).typed.value;
    return std::isnan(diameter) ? std::nullopt : std::optional(diameter);
}

} // namespace FormReading
