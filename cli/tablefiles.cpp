// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablefiles.h"

#include "output.h"
#include "regional.h"
#include "strapping.h"
#include "strappingsheet.h"

#include <cmath>

namespace TableFiles {

namespace {
// The window's tank at whole centimetres keeps the window's own rows, to the last digit.
bool windowTable(const TankOptions::Chosen &chosen, const Options::Read &step)
{
    return chosen.capsule && step.whole;
}
} // namespace

std::int64_t hundredths(const Options::Read &step)
{
    return std::llround(step.value * 100);
}

core::RowSource rowsOf(const TankOptions::Chosen &chosen)
{
    return chosen.capsule ? core::capsuleRows(chosen.lengthM, chosen.diameterCm)
                          : core::tankRows(chosen.tank);
}

std::int64_t rowCount(const TankOptions::Chosen &chosen, const Options::Read &step)
{
    return windowTable(chosen, step) ? core::strappingRowCount(chosen.diameterCm, *step.whole)
                                     : core::tankRowCount(chosen.tank, hundredths(step));
}

StrappingPages pages(const TankOptions::Chosen &chosen, const Options::Read &step)
{
    const QString separator = Regional::decimalSeparator();
    if (windowTable(chosen, step)) {
        return {chosen.lengthM, chosen.diameterCm, *step.whole, separator};
    }
    return {tankSheet(chosen.tank, rowsOf(chosen), hundredths(step), separator), separator};
}

QByteArray csv(const TankOptions::Chosen &chosen, const Options::Read &step)
{
    return windowTable(chosen, step)
               ? Output::csv(chosen.lengthM, chosen.diameterCm, *step.whole)
               : Output::tankCsv(chosen.tank, rowsOf(chosen), hundredths(step));
}

QByteArray pdf(const TankOptions::Chosen &chosen, const Options::Read &step)
{
    return pages(chosen, step).pdf(StrappingPages::a4());
}

} // namespace TableFiles
