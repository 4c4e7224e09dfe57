// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrationreport.h"

#include "regional.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace CalibrationReport {

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("CalibrationReport", text);
}

QString unitOf(core::Unknown u)
{
    switch (u) {
    case core::Unknown::Length:
    case core::Unknown::DipPoint:
        return QStringLiteral("m");
    case core::Unknown::Initial:
        //: The unit of litres after a number, as in "180,0 litros".
        return tr("litros");
    default:
        return QStringLiteral("cm");
    }
}

QString fixed(long double v, int decimals)
{
    return Regional::written(QString::number(double(v), 'f', decimals));
}

// With its sign, but for a figure that rounds to nought: "+0,05", "-1,20", "0,00".
QString signedFixed(long double v, int decimals)
{
    const QString text = QString::number(double(v), 'f', decimals);
    if (QString(text).remove(QLatin1Char('-')).remove(QLatin1Char('0')) == QStringLiteral(".")) {
        return fixed(0, decimals);
    }
    return Regional::written(v > 0 ? QLatin1Char('+') + text : text);
}

// A value and its unit, as "3,046 m" or, for a percentage, as the language writes one.
QString withUnit(long double v, int decimals, core::Unknown u)
{
    if (u == core::Unknown::Slope) {
        //: A percentage: %1 is the number. Spanish leaves a blank before the sign.
        return QCoreApplication::translate("CalibrationReport", "%1 %").arg(fixed(v, decimals));
    }
    return fixed(v, decimals) + QLatin1Char(' ') + unitOf(u);
}

// Columns as wide as their widest cell, numbers to the right.
QStringList aligned(const QList<QStringList> &rows)
{
    QList<qsizetype> widths;
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (widths.size() <= i) {
                widths.append(0);
            }
            widths[i] = std::max(widths[i], row[i].size());
        }
    }
    QStringList out;
    for (const QStringList &row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i) {
            line += QStringLiteral("  ") + row[i].rightJustified(widths[i]);
        }
        out << line;
    }
    return out;
}
} // namespace

QString measureName(core::Unknown u)
{
    switch (u) {
    case core::Unknown::Length:
        return tr("longitud");
    case core::Unknown::Diameter:
        return tr("diámetro");
    case core::Unknown::Depth:
        return tr("profundidad de los fondos");
    case core::Unknown::Slope:
        return tr("inclinación");
    case core::Unknown::DipPoint:
        return tr("punto de medida");
    case core::Unknown::Initial:
        return tr("volumen inicial");
    }
    return {};
}

QString measureText(const core::FittedMeasure &m)
{
    const int decimals = core::decimalsOf(m.what);
    // An uncertainty below the value's last decimal keeps two figures of its own, not "± 0,000".
    const long double u = core::typedValue(m.what, m.uncertainty);
    const bool shownAsNought = u > 0 && u < 0.5L * std::pow(10.0L, -decimals);
    const int figures = shownAsNought
                            ? std::clamp(1 - int(std::floor(std::log10(double(u)))), decimals, 12)
                            : decimals;
    //: A measure found and its standard uncertainty: %1 the value, %2 the uncertainty, each
    //: followed by its unit, as "3,046 m ± 0,003 m".
    return tr("%1 ± %2").arg(withUnit(core::typedValue(m.what, m.value), decimals, m.what),
                             withUnit(u, figures, m.what));
}

QStringList misreadings(const core::Calibration &c, std::span<const core::Measurement> measurements)
{
    QStringList out;
    for (std::size_t i = 0; i < c.residuals.size() && i < measurements.size(); ++i) {
        if (!c.residuals[i].standsOut) {
            continue;
        }
        //: %1 is a line of the measurements' file, %2 centimetres (with a sign) by which its
        //: reading differs from the fitted tank's.
        out << tr("La línea %1 se aparta %2 cm del depósito hallado, más de tres veces lo que se "
                  "apartan las demás: probablemente se leyó o se anotó mal.")
                   .arg(measurements[i].line)
                   .arg(signedFixed(c.residuals[i].cm, 2));
    }
    return out;
}

QStringList lines(const core::Calibration &c, std::span<const core::Measurement> measurements)
{
    QStringList out;
    const int fitted = int(std::count_if(c.residuals.begin(), c.residuals.end(),
                                         [](const core::Residual &r) { return !r.afterFull; }));
    //: %n is how many measurements were read.
    out << (c.measures.empty()
                //: Every measure of the tank was given: the report only checks them; %n is how
                //: many readings.
                ? QCoreApplication::translate("CalibrationReport",
                                              "Depósito dado, sin medidas que hallar, comprobado "
                                              "con %n lecturas.",
                                              nullptr, fitted)
                : QCoreApplication::translate("CalibrationReport",
                                              "Depósito hallado a partir de %n lecturas, cada "
                                              "medida con su incertidumbre típica:",
                                              nullptr, fitted));
    for (const core::FittedMeasure &m : c.measures) {
        out << QStringLiteral("  %1: %2").arg(measureName(m.what), measureText(m));
    }
    out << QString();
    out << tr("Residuos, lo medido menos lo que da el depósito:");
    QList<QStringList> rows;
    rows << QStringList{tr("línea"), tr("litros"), tr("altura (cm)"), tr("residuo (cm)"),
                        tr("residuo (litros)")};
    for (std::size_t i = 0; i < c.residuals.size() && i < measurements.size(); ++i) {
        const core::Measurement &m = measurements[i];
        const core::Residual &r = c.residuals[i];
        if (r.afterFull) {
            //: In the residuals' column of a reading taken once the tank was full.
            rows << QStringList{QString::number(m.line), Regional::written(m.litres, 6),
                                Regional::written(m.heightCm, 6), tr("lleno"), QString()};
            continue;
        }
        rows << QStringList{
            QString::number(m.line),
            // The readings as they were written, not rounded again.
            Regional::written(m.litres, 6), Regional::written(m.heightCm, 6), signedFixed(r.cm, 2),
            signedFixed(r.litres, 2) + (r.standsOut ? QStringLiteral(" *") : QString())};
    }
    out << aligned(rows);
    out << QString();
    //: %1 in centimetres, %2 in litres: the residuals' root mean square.
    out << tr("Media cuadrática de los residuos: %1 cm, %2 litros.")
               .arg(fixed(c.rmsCm, 2), fixed(c.rmsLitres, 2));
    const auto full = std::find_if(c.residuals.begin(), c.residuals.end(),
                                   [](const core::Residual &r) { return r.afterFull; });
    if (full != c.residuals.end()) {
        //: %1 is the first line of the file whose reading repeats the highest one at the fill's
        //: end: the tank was full, and those readings are left out of the fit.
        out << tr("Desde la línea %1, las lecturas repiten la más alta: el depósito ya estaba "
                  "lleno, y no cuentan en el ajuste.")
                   .arg(measurements[std::size_t(full - c.residuals.begin())].line);
    }
    const QStringList wrong = misreadings(c, measurements);
    if (!wrong.isEmpty()) {
        out << wrong;
    }
    return out;
}

QString whyUnsettled(const core::Calibration &c)
{
    if (c.outcome == core::FitOutcome::Undetermined) {
        //: %1 is a measure's name, as "la inclinación" without its article: "inclinación".
        return tr("las medidas no bastan para hallar la medida «%1»: valores muy distintos de "
                  "ella las explican igual de bien; indíquela si la conoce, o indique otra "
                  "medida que se conozca")
            .arg(measureName(c.undetermined));
    }
    //: %1 is how many steps the fit took.
    return tr("el ajuste no llegó a un depósito estable tras %1 pasos: revise las lecturas, o "
              "indique alguna medida del depósito que se conozca")
        .arg(c.iterations);
}

QString tooFew(std::size_t have, std::size_t least)
{
    //: %n is the fewest measurements needed (the measures to find and two); %1 how many there
    //: are.
    return QCoreApplication::translate("CalibrationReport",
                                       "hacen falta al menos %n medidas para hallar lo que no se "
                                       "conoce del depósito, y hay %1",
                                       nullptr, int(least))
        .arg(have);
}

} // namespace CalibrationReport
