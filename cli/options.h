// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tankdescription.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

// Reading the commands' options, with messages (Spanish, or their translation) that name the
// option and what it takes.
namespace Options {

// An option whose value is a number, whole or decimal: what it takes, said in full ("el diámetro
// en centímetros, un número mayor que 0"), and whether a value fits.
struct Number
{
    QCommandLineOption option;
    QString takes;
    std::function<bool(long double)> fits;
};

// "-l (--longitud)", or "--punto" for an option with a long name only
QString name(const QCommandLineOption &option);

// The option's value, or the message that refuses it (missing, not a number, ambiguous, or not
// fitting) in `refusal`, the number read as Typing reads one.
std::optional<core::Typed> number(const QCommandLineParser &parser, const Number &wanted,
                                  QString &refusal);

// The refusal of a "2.000" typed for the option, which reads as either of `either`.
QString eitherRefusal(const QCommandLineOption &option, const QString &text,
                      const std::pair<QString, QString> &either);

// The message for arguments the parser could not read (an unknown option, a value missing).
QString parseRefusal(const QCommandLineParser &parser, const QStringList &arguments,
                     const QList<QCommandLineOption> &options);

} // namespace Options
