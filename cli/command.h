// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "measurements.h"
#include "tankdescription.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

// What every command does alike: reading its options, refusing them, printing its answer and
// writing its file.
namespace Commands {

// Says why the arguments are refused, on standard error; the exit status 2.
int refuse(const QString &message);

// Prints one line and returns the exit status.
int print(const QString &text);

// The options of one command, read from its arguments (the command's name taken out).
class Command
{
public:
    Command(QStringList arguments, QList<QCommandLineOption> options);

    // The message that refuses the arguments as a whole, or nothing.
    QString parse();
    const QCommandLineParser &parser() const { return m_parser; }

private:
    QStringList m_arguments;
    QList<QCommandLineOption> m_options;
    QCommandLineParser m_parser;
};

// The options of a command: the tank's, and its own.
QList<QCommandLineOption> tankAnd(std::initializer_list<QCommandLineOption> own);

// Why a file cannot be written to, or nothing.
QString pathRefusal(const QString &path);

// Writes the bytes to the file, whole or not at all, and returns the exit status.
int save(const QString &path, const QByteArray &bytes, QString reason);

// Why a table cannot go to `path` (its ending is none of .csv, .pdf, .xlsx, or it cannot be
// written to), or nothing.
QString tableFileRefusal(const QString &path);

// Writes the tank's table to `path` as its ending says, with `measured` drawn on a PDF's curve;
// the exit status.
int saveTable(const QString &path, const core::DescribedTank &t,
              const std::vector<core::Measurement> &measured = {});

} // namespace Commands
