// SPDX-License-Identifier: GPL-3.0-or-later
#include "heads.h"

#include <array>
#include <limits>
#include <string>

namespace core {

namespace {
constexpr long double kNoBound = std::numeric_limits<long double>::infinity();

// Cones and caps, which need a depth, are offered a quarter of the diameter, the elliptical 2:1
// head's own: a shape the user browses to shows its table at once.
const std::array<HeadsKind, 8> kHeads{{
    {Heads::Hemispherical, "semiesferico", "", QT_TRANSLATE_NOOP("Heads", "Semiesféricos"),
     QT_TRANSLATE_NOOP("Heads", "semiesféricos"),
     QT_TRANSLATE_NOOP("Heads", "con extremos semiesféricos"), DepthRule::Implied, 0, 0},
    {Heads::Flat, "plano", "", QT_TRANSLATE_NOOP("Heads", "Planos"),
     QT_TRANSLATE_NOOP("Heads", "planos"), QT_TRANSLATE_NOOP("Heads", "con fondos planos"),
     DepthRule::Implied, 0, 0},
    {Heads::Elliptical, "eliptico", "", QT_TRANSLATE_NOOP("Heads", "Elípticos"),
     QT_TRANSLATE_NOOP("Heads", "elípticos"),
     QT_TRANSLATE_NOOP("Heads", "con fondos elípticos de %1 cm de profundidad"),
     DepthRule::Optional, 0.25L, kNoBound},
    {Heads::Conical, "conico", "", QT_TRANSLATE_NOOP("Heads", "Cónicos"),
     QT_TRANSLATE_NOOP("Heads", "cónicos"),
     QT_TRANSLATE_NOOP("Heads", "con fondos cónicos de %1 cm de profundidad"), DepthRule::Required,
     0.25L, kNoBound},
    {Heads::SphericalCap, "casquete", "", QT_TRANSLATE_NOOP("Heads", "Casquete esférico"),
     QT_TRANSLATE_NOOP("Heads", "en casquete"),
     QT_TRANSLATE_NOOP("Heads", "con fondos en casquete esférico de %1 cm de profundidad"),
     DepthRule::Required, 0.25L, 0.5L},
    {Heads::Klopper, "klopper", "DIN 28011", QT_TRANSLATE_NOOP("Heads", "Klöpper (DIN 28011)"),
     QT_TRANSLATE_NOOP("Heads", "Klöpper"),
     QT_TRANSLATE_NOOP("Heads", "con fondos Klöpper (DIN 28011) de %1 cm de profundidad"),
     DepthRule::Implied, 0, 0},
    {Heads::Korbbogen, "korbbogen", "DIN 28013",
     QT_TRANSLATE_NOOP("Heads", "Korbbogen (DIN 28013)"), QT_TRANSLATE_NOOP("Heads", "Korbbogen"),
     QT_TRANSLATE_NOOP("Heads", "con fondos Korbbogen (DIN 28013) de %1 cm de profundidad"),
     DepthRule::Implied, 0, 0},
    {Heads::Asme, "asme", "", QT_TRANSLATE_NOOP("Heads", "ASME (100-6)"),
     QT_TRANSLATE_NOOP("Heads", "ASME"),
     QT_TRANSLATE_NOOP("Heads", "con fondos ASME de %1 cm de profundidad"), DepthRule::Implied, 0,
     0},
}};
} // namespace

std::span<const HeadsKind> allHeads()
{
    return kHeads;
}

const HeadsKind &headsKind(Heads heads)
{
    for (const HeadsKind &kind : kHeads) {
        if (kind.heads == heads) {
            return kind;
        }
    }
    return kHeads.front();
}

std::optional<Heads> headsNamed(std::string_view word)
{
    for (const HeadsKind &kind : kHeads) {
        if (kind.word == word) {
            return kind.heads;
        }
    }
    return std::nullopt;
}

std::string headsWords(std::string_view separator)
{
    std::string words;
    for (const HeadsKind &kind : kHeads) {
        words += (words.empty() ? "" : std::string(separator)) + std::string(kind.word);
    }
    return words;
}

} // namespace core
