// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablefiles.h"

#include "output.h"
#include "regional.h"
#include "spreadsheet.h"
#include "strapping.h"
#include "strappingsheet.h"

#include <QCoreApplication>

#include <algorithm>

namespace TableFiles {

namespace {
// The window's tank at whole centimetres keeps the window's own sheet.
bool windowTable(const core::DescribedTank &t)
{
    return t.capsule && t.stepHundredths % 100 == 0;
}

// Its step in centimetres: any step beyond the diameter gives the same two rows.
std::int32_t wholeCentimetres(const core::DescribedTank &t)
{
    return std::int32_t(std::min<std::int64_t>(t.stepHundredths / 100, t.diameterCm));
}
} // namespace

std::optional<StrappingSheet> sheet(const core::DescribedTank &t, const core::Progress &progress)
{
    const QString separator = Regional::decimalSeparator();
    return windowTable(t)
               ? capsuleSheet(t.lengthM, t.diameterCm, wholeCentimetres(t), separator, progress)
               : tankSheet(t.tank, core::tableRows(t), t.stepHundredths, separator, progress);
}

std::optional<StrappingPages> pages(const core::DescribedTank &t, const core::Progress &progress,
                                    const std::vector<core::Measurement> &measured)
{
    auto made = sheet(t, progress);
    if (!made) {
        return std::nullopt;
    }
    made->measured = measured;
    if (!measured.empty()) {
        //: Below the tank's figures on the printed table's first page; %n is how many readings
        //: of the calibration its curve shows as rings.
        made->figures << QCoreApplication::translate("TableFiles",
                                                     "Los círculos de la curva son las %n medidas "
                                                     "de la calibración",
                                                     nullptr, int(measured.size()));
    }
    return StrappingPages(std::move(*made), Regional::decimalSeparator());
}

bool writeCsv(const core::DescribedTank &t, const std::function<bool(std::string_view)> &write)
{
    return windowTable(t) ? Output::writeCsv(t.lengthM, t.diameterCm, wholeCentimetres(t), write)
                          : Output::writeTankCsv(core::tableRows(t), t.stepHundredths, write);
}

QByteArray csv(const core::DescribedTank &t, const core::Progress &progress)
{
    const std::int64_t lines = core::rowCount(core::tableRows(t), t.stepHundredths) + 1;
    std::int64_t done = 0;
    QByteArray out;
    const bool whole = writeCsv(t, [&](std::string_view line) {
        out.append(line.data(), qsizetype(line.size()));
        return !progress || progress(++done, lines);
    });
    return whole ? out : QByteArray();
}

QByteArray pdf(const core::DescribedTank &t, const core::Progress &progress,
               const std::vector<core::Measurement> &measured)
{
    // The rows are made, then the pages painted: each half of the work.
    const auto made = pages(t, core::share(progress, 0, 2), measured);
    return made ? made->pdf(StrappingPages::a4(), core::share(progress, 1, 2)) : QByteArray();
}

QByteArray xlsx(const core::DescribedTank &t, const core::Progress &progress)
{
    const auto made = sheet(t, core::share(progress, 0, 2));
    return made ? Spreadsheet::xlsx(*made, t.tank, core::share(progress, 1, 2)) : QByteArray();
}

QString fileName(const QString &stem, const core::Tank &t, const QString &suffix)
{
    // The heads as the language names them, folded to ASCII: any program takes such a name.
    const QString heads = QCoreApplication::translate("Heads", core::headsKind(t.heads).shortLabel)
                              .normalized(QString::NormalizationForm_KD);
    QString word;
    for (const QChar c : heads) {
        if (c.isLetterOrNumber() && c.unicode() < 128) {
            word += c.toLower();
        } else if (c.isSpace() || c == QLatin1Char('-')) {
            word += QLatin1Char('-');
        }
    }
    // The sizes to a micrometre, as finely as anyone types them: two tanks a hundredth apart
    // get two names, and a diameter of 0,001 cm is not "0cm".
    QStringList parts{stem, word, Regional::written(t.length, 6) + QLatin1Char('m'),
                      Regional::written(t.diameter * 100, 4) + QStringLiteral("cm")};
    if (t.slope != 0) {
        // As the commands' options for the tilt, in percent, and where the stick reads it: the
        // same tank read at either end has two tables.
        parts << QLatin1Char('i') + Regional::written(t.slope)
              << QLatin1Char('p') + Regional::written(core::dipPoint(t), 6) + QLatin1Char('m');
    }
    return parts.join(QLatin1Char('-')) + suffix;
}

} // namespace TableFiles
