// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tankdescription.h"

#include <QString>

#include <optional>
#include <vector>

// The "Tabla de aforo" window's form as text, read into a described tank: the same tanks and
// limits as the commands', each problem said for the field it concerns.
namespace FormReading {

using Field = core::Field;

struct Texts
{
    QString length = QStringLiteral("1");     // metres
    QString diameter = QStringLiteral("100"); // centimetres
    core::Heads heads = core::Heads::Hemispherical;
    QString depth;    // centimetres; empty for the heads' own or usual depth
    QString slope;    // percent; empty for a level tank
    QString dipPoint; // metres from the left junction; empty for the middle
    QString step = QString::number(core::kUsualStep);
    bool operator==(const Texts &) const = default;
};

struct Refusal
{
    Field field = Field::Length;
    QString reason;
    bool wholeTank = false; // the tank as a whole, not one field alone
};

// The tank and its table, or why not: a refusal for every field at fault, or one for the tank as
// a whole when each field is right on its own.
std::optional<core::DescribedTank> read(const Texts &texts, std::vector<Refusal> &refusals);
// The same, with the first refusal only.
std::optional<core::DescribedTank> read(const Texts &texts, Refusal &refusal);

// The diameter typed, in centimetres, if it is a number.
std::optional<long double> diameterOf(const Texts &texts);

} // namespace FormReading
