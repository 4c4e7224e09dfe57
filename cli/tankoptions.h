// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tank.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// The tank the commands' options describe: its length and diameter, its heads, a tilt and the
// point where it is read.
namespace TankOptions {

extern const QCommandLineOption kLength;
extern const QCommandLineOption kDiameter;
extern const QCommandLineOption kHeads;
extern const QCommandLineOption kDepth;
extern const QCommandLineOption kSlope;
extern const QCommandLineOption kDipPoint;

// Every option of a tank, for a command's parser.
QList<QCommandLineOption> all();

struct Chosen
{
    core::Tank tank; // in metres
    // The window's own tank: hemispherical heads, level, whole metres and centimetres; its
    // figures are the window's, to the last digit.
    bool capsule = false;
    std::int32_t lengthM = 0;
    std::int32_t diameterCm = 0;
};

// The tank, or the message that refuses the options in `refusal`: a length below 0, a diameter
// not above 0, heads of no known shape, a depth outside its head's range, a slope beyond 10 %, a
// dip point off the cylinder, or a tank of 10^15 litres or more.
std::optional<Chosen> read(const QCommandLineParser &parser, QString &refusal);

// The heads' name on the command line, without accents ("klopper").
QString headsName(core::Heads heads);

} // namespace TankOptions
