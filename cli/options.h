// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

// A number read: its value, and the whole number it was written as, if it was one.
struct Read
{
    long double value = 0;
    std::optional<std::int32_t> whole;
};

// "-l (--longitud)", or "--punto" for an option with a long name only
QString name(const QCommandLineOption &option);

// The option's value, or the message that refuses it (missing, not a number, ambiguous, or not
// fitting) in `refusal`. A whole number is read as the window's spin edits read it; any other,
// as a decimal with a full stop or the locale's separator.
std::optional<Read> number(const QCommandLineParser &parser, const Number &wanted,
                           QString &refusal);

// A finite decimal number written with a full stop or `separator`, or none.
std::optional<long double> decimal(const QString &text, const QString &separator);

// Where the locale groups thousands with a full stop, "2.000" is two for the program and two
// thousand for the user: the two readings ("2", "2000") of such a text, or nothing.
std::optional<std::pair<QString, QString>> ambiguous(const QString &text,
                                                     const QString &thousandsSeparator);

// A value the user typed as a message may quote it: control characters escaped, and no more
// than 40 characters (the last ones of a path, whose end names the file).
QString shown(const QString &text);
QString shownPath(const QString &path);

// The message for arguments the parser could not read (an unknown option, a value missing).
QString parseRefusal(const QCommandLineParser &parser, const QStringList &arguments,
                     const QList<QCommandLineOption> &options);

} // namespace Options
