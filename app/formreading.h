// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "options.h"
#include "tank.h"
#include "tankoptions.h"

#include <QString>

#include <optional>
#include <vector>

// The "Tabla de aforo" window's form as text, read into a tank and the table's step: the same
// tanks and ranges as the commands', each refusal said for the field it concerns.
namespace FormReading {

enum class Field { Length, Diameter, Heads, Depth, Slope, DipPoint, Step };

struct Texts
{
    QString length = QStringLiteral("1");     // metres
    QString diameter = QStringLiteral("100"); // centimetres
    core::Heads heads = core::Heads::Hemispherical;
    QString depth;    // centimetres; where the heads take none, not read
    QString slope;    // percent; empty for a level tank
    QString dipPoint; // metres from the left junction; empty for the middle
    QString step = QStringLiteral("1");
    bool operator==(const Texts &) const = default;
};

struct Table
{
    TankOptions::Chosen chosen;
    Options::Read step;
};

struct Refusal
{
    Field field = Field::Length;
    QString reason;
    bool wholeTank = false; // the tank as a whole, not one field alone
};

// Whether the heads take a depth: cones and caps need one; an ellipse takes one or its own.
bool takesDepth(core::Heads heads);
bool needsDepth(core::Heads heads);

// The tank and step, or why not: a refusal for every field at fault, or one for the tank as a
// whole when each field is right on its own.
std::optional<Table> read(const Texts &texts, std::vector<Refusal> &refusals);
// The same, with the first refusal only.
std::optional<Table> read(const Texts &texts, Refusal &refusal);

} // namespace FormReading
