// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tankdescription.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

#include <optional>

// The tank the commands' options describe: its length and diameter, its heads, a tilt, the point
// where it is read and, for a table, its step.
namespace TankOptions {

extern const QCommandLineOption kLength;
extern const QCommandLineOption kDiameter;
extern const QCommandLineOption kHeads;
extern const QCommandLineOption kDepth;
extern const QCommandLineOption kSlope;
extern const QCommandLineOption kDipPoint;
extern const QCommandLineOption kStep;

// Every option of a tank, for a command's parser (the step aside).
QList<QCommandLineOption> all();

// The tank, or in `refusal` the message that refuses the first option at fault in the order of
// the fields, or the tank as a whole. With `table`, the step too (1 cm unless given).
std::optional<core::DescribedTank> read(const QCommandLineParser &parser, QString &refusal,
                                        bool table = false);

// The measures given, each within its range, of a tank whose other measures are to be found; or
// in `refusal` the message that refuses the first option at fault.
std::optional<core::TankDescription> readGiven(const QCommandLineParser &parser, QString &refusal);

// The option's description in the help, in the user's language, with the heads and limits it
// names; any option's.
QString descriptionOf(const QCommandLineOption &option);

// The heads' name on the command line, without accents ("klopper").
QString headsName(core::Heads heads);

} // namespace TankOptions
