// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrate.h"

#include "calibration.h"
#include "calibrationreport.h"
#include "command.h"
#include "commandoptions.h"
#include "measurementfile.h"
#include "options.h"
#include "regional.h"
#include "standardoutput.h"
#include "tankoptions.h"
#include "typing.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace Commands {

namespace {

using CommandOptions::kInitial;
using CommandOptions::kMeasurements;
using CommandOptions::kOutput;

// The tank as the other commands' options: "-l 3,046 -d 190,09 -f klopper -i 1,56 --punto 2,5".
QString asOptions(const core::TankDescription &d)
{
    const auto option = [](const QCommandLineOption &o) {
        return (o.names().size() > 1 ? QStringLiteral("-") : QStringLiteral("--")) +
               o.names().first();
    };
    QStringList words{option(TankOptions::kLength),   Regional::written(d.length->value, 6),
                      option(TankOptions::kDiameter), Regional::written(d.diameter->value, 6),
                      option(TankOptions::kHeads),    TankOptions::headsName(d.heads)};
    if (d.depth) {
        words << option(TankOptions::kDepth) << Regional::written(d.depth->value, 6);
    }
    if (d.slope) {
        words << option(TankOptions::kSlope) << Regional::written(d.slope->value, 6);
    }
    if (d.dipPoint) {
        words << option(TankOptions::kDipPoint) << Regional::written(d.dipPoint->value, 6);
    }
    return words.join(QLatin1Char(' '));
}

void report(const QStringList &lines)
{
    for (const QString &line : lines) {
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    }
}

// The measurements of the file -m names, or the refusal.
std::optional<std::vector<core::Measurement>> measurementsFrom(const QCommandLineParser &p,
                                                               QString &refusal)
{
    if (!p.isSet(kMeasurements)) {
        //: %1 is the option -m (--medidas); litros and altura_cm are the columns' names.
        refusal = QCoreApplication::translate("CommandLine",
                                              "falta la opción %1: el fichero CSV de las medidas, "
                                              "con las columnas litros y altura_cm")
                      .arg(Options::name(kMeasurements));
        return std::nullopt;
    }
    const QString path = p.value(kMeasurements);
    QString reason;
    const auto bytes = MeasurementFile::read(path, reason);
    core::MeasurementReading reading;
    if (bytes) {
        reading = MeasurementFile::measurements(*bytes);
        if (reading.problem) {
            reason = MeasurementFile::problemText(*reading.problem);
        }
    }
    if (!reason.isEmpty()) {
        //: %1 is the measurements' file, %2 why it was refused.
        refusal = QCoreApplication::translate("CommandLine", "las medidas de «%1» no valen: %2")
                      .arg(Typing::shownPath(path), reason);
        if (!bytes) {
            //: %1 is a file's name, %2 the reason it could not be read.
            refusal = QCoreApplication::translate("CommandLine", "no se puede leer «%1»: %2")
                          .arg(Typing::shownPath(path), reason);
        }
        return std::nullopt;
    }
    return std::move(reading.measurements);
}

} // namespace

int calibrar(const QStringList &arguments)
{
    Command command(arguments, tankAnd({kMeasurements, kInitial, kOutput}));
    QString refusal = command.parse();
    const QCommandLineParser &p = command.parser();
    const auto given = refusal.isEmpty() ? TankOptions::readGiven(p, refusal) : std::nullopt;
    if (!given) {
        return refuse(refusal);
    }
    if (p.isSet(kOutput)) {
        if (const QString why = tableFileRefusal(p.value(kOutput)); !why.isEmpty()) {
            return refuse(why);
        }
        const QFileInfo table(p.value(kOutput)), readings(p.value(kMeasurements));
        if (table.exists() && table.canonicalFilePath() == readings.canonicalFilePath()) {
            //: %1 is the option -o (--salida), %2 the file's name; %3 the option -m (--medidas).
            return refuse(QCoreApplication::translate("CommandLine",
                                                      "%1 «%2» es el fichero de las medidas (%3): "
                                                      "la tabla lo sustituiría; elija otro")
                              .arg(Options::name(kOutput), Typing::shownPath(p.value(kOutput)),
                                   Options::name(kMeasurements)));
        }
    }
    const auto measurements = measurementsFrom(p, refusal);
    if (!measurements) {
        return refuse(refusal);
    }
    const core::CalibrationProblem problem = core::problemOf(*given, p.isSet(kInitial));
    if (measurements->size() < core::leastMeasurements(problem)) {
        return refuse(
            CalibrationReport::tooFew(measurements->size(), core::leastMeasurements(problem)));
    }
    const core::Calibration found = core::calibrate(problem, *measurements);
    std::vector<core::Problem> problems;
    const core::TankDescription fitted = core::fittedDescription(found, problem);
    const auto tank = found.outcome == core::FitOutcome::Settled
                          ? core::check(fitted, problems)
                          : std::optional<core::DescribedTank>();
    if (!tank) {
        std::fprintf(stderr, "nivel-deposito: %s\n",
                     CalibrationReport::whyUnsettled(found).toLocal8Bit().constData());
        return 1;
    }
    // The table first: a tank is said to a pipeline only once all asked of the command is done.
    if (p.isSet(kOutput)) {
        if (const int status =
                saveTable(p.value(kOutput), *tank, core::onTheCurve(found, *measurements));
            status != 0) {
            return status;
        }
    }
    // The options alone on standard output, for $(...); the report, for people, beside it.
    StandardOutput::write((asOptions(fitted) + QLatin1Char('\n')).toLocal8Bit().toStdString());
    if (const int status = StandardOutput::finish(); status != 0) {
        return status;
    }
    report(CalibrationReport::lines(found, *measurements));
    return 0;
}

} // namespace Commands
