// SPDX-License-Identifier: GPL-3.0-or-later
#include "strappingsheet.h"

#include "regional.h"
#include "strapping.h"

#include <QCoreApplication>

#include <cmath>

namespace {
QString headsPhrase(const core::Tank &t, const QString &separator)
{
    const QString phrase = QCoreApplication::translate("Heads", core::headsKind(t.heads).phrase);
    return phrase.contains(QLatin1String("%1"))
               ? phrase.arg(Regional::written(core::headDepth(t) * 100, 2, separator))
               : phrase;
}
} // namespace

QStringList tankDescription(const core::Tank &t, const QString &separator)
{
    QStringList lines{
        QCoreApplication::translate("StrappingSheet", "Depósito cilíndrico horizontal %1")
            .arg(headsPhrase(t, separator)),
        QCoreApplication::translate("StrappingSheet", "Longitud: %1 m")
            .arg(Regional::written(t.length, 4, separator)),
        QCoreApplication::translate("StrappingSheet", "Diámetro: %1 cm")
            .arg(Regional::written(t.diameter * 100, 4, separator)),
    };
    if (t.slope != 0) {
        lines << QCoreApplication::translate("StrappingSheet",
                                             "Inclinación: %1 %, medida a %2 m del fondo izquierdo")
                     .arg(Regional::written(t.slope, 4, separator),
                          Regional::written(core::dipPoint(t), 4, separator));
    }
    return lines;
}

std::optional<StrappingSheet> capsuleSheet(std::int32_t lengthM, std::int32_t diameterCm,
                                           std::int32_t stepCm, const QString &separator,
                                           const core::Progress &progress)
{
    const core::RowSource source = core::capsuleRows(lengthM, diameterCm);
    StrappingSheet s;
    if (!core::eachRow(
            source, std::int64_t(stepCm) * 100,
            [&s](const core::TankRow &r) { s.rows.push_back(r); }, progress)) {
        return std::nullopt;
    }
    // The window's tank described as any other is, its measures being whole.
    s.figures = tankDescription({.length = static_cast<long double>(lengthM),
                                 .diameter = static_cast<long double>(diameterCm) / 100},
                                separator);
    s.figures
        << QCoreApplication::translate("StrappingSheet", "Capacidad: %1 litros")
               .arg(Regional::written(s.rows.back().litres, separator))
        << QCoreApplication::translate("StrappingSheet", "Alturas de %1 en %1 cm").arg(stepCm);
    s.heading = QCoreApplication::translate("StrappingSheet",
                                            "Tabla de aforo: longitud %1 m, diámetro %2 cm")
                    .arg(lengthM)
                    .arg(diameterCm);
    s.topHundredths = source.topHundredths;
    s.capacityLitres = source.fullLitres;
    s.litresAt = source.litresAt;
    s.litresText = source.litresText;
    return s;
}

std::optional<StrappingSheet> tankSheet(const core::Tank &tank, const core::RowSource &source,
                                        std::int64_t stepHundredths, const QString &separator,
                                        const core::Progress &progress)
{
    StrappingSheet s;
    if (!core::eachRow(
            source, stepHundredths, [&s](const core::TankRow &r) { s.rows.push_back(r); },
            progress)) {
        return std::nullopt;
    }
    s.capacityLitres = source.fullLitres;
    s.figures = tankDescription(tank, separator);
    s.figures << QCoreApplication::translate("StrappingSheet", "Capacidad: %1 litros")
                     .arg(Regional::written(source.litresText(s.capacityLitres), separator))
              << QCoreApplication::translate("StrappingSheet", "Alturas de %1 en %1 cm")
                     .arg(Regional::written(core::hundredthsText(stepHundredths), separator));
    s.heading =
        QCoreApplication::translate("StrappingSheet",
                                    "Tabla de aforo: longitud %1 m, diámetro %2 cm, fondos %3")
            .arg(Regional::written(tank.length, 4, separator),
                 Regional::written(tank.diameter * 100, 4, separator),
                 QCoreApplication::translate("Heads", core::headsKind(tank.heads).shortLabel));
    if (tank.slope != 0) {
        s.heading +=
            QCoreApplication::translate("StrappingSheet", ", inclinación %1 % medida a %2 m")
                .arg(Regional::written(tank.slope, 4, separator),
                     Regional::written(core::dipPoint(tank), 4, separator));
    }
    s.topHundredths = source.topHundredths;
    s.litresAt = source.litresAt;
    s.litresText = source.litresText;
    return s;
}
