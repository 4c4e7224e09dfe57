// SPDX-License-Identifier: GPL-3.0-or-later
#include "strapping.h"

#include "numbertext.h"
#include "volume.h"

namespace core {

RowSource capsuleRows(std::int32_t lengthM, std::int32_t diameterCm)
{
    return {std::int64_t(diameterCm) * 100, tankLitres(lengthM, diameterCm, diameterCm),
            [lengthM, diameterCm](std::int64_t h) {
                return litresAtHundredths(lengthM, diameterCm, h);
            },
            [](long double litres) { return toTheCent(volumeText(litres, ".")); }};
}

RowSource tableRows(const DescribedTank &t)
{
    return t.capsule ? capsuleRows(t.lengthM, t.diameterCm) : tankRows(t.tank);
}

} // namespace core
