// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>

// The commands' own options, the tank's aside. Each is declared once: its value's name and its
// description are the help's, marked for translation in the context "Help".
namespace CommandOptions {

extern const QCommandLineOption kHeight;
extern const QCommandLineOption kOutput;
extern const QCommandLineOption kLitres;
extern const QCommandLineOption kEvery;
extern const QCommandLineOption kMeasurements;
extern const QCommandLineOption kInitial;
extern const QCommandLineOption kHelp;
extern const QCommandLineOption kVersion;

} // namespace CommandOptions
