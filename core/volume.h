// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace core {

// The working values of one volume computation. Each is rounded to a double when stored, exactly
// as the computation keeps them between its steps; only the volume itself stays extended.
struct VolumeTerms
{
    double r = 0;      // radius, m
    double w = 0;      // half the width of the liquid surface, m
    double e = 0;      // from the surface down to the centre, m (negative above the centre)
    double theta = 0;  // half the wetted arc, rad (not computed when e is 0)
    double S = 0;      // wetted cross-section, m2
    double Vc = 0;     // liquid in the two hemispherical ends, m3
    long double V = 0; // litres, extended precision
};

// Liquid in a horizontal cylinder of length L (m) closed by two hemispheres of diameter D (m),
// filled to the height H (m) from its lowest point. Nothing is validated.
VolumeTerms tankVolume(std::int32_t L, double D, double H);

// Whole centimetres as the window computes with them: cm / 100 formed in extended precision,
// then stored as a double.
double metresFromCentimetres(std::int32_t cm);

// The volume of a tank of L m and D cm filled to H cm, in litres, as the window computes it.
long double tankLitres(std::int32_t lengthM, std::int32_t diameterCm, std::int32_t heightCm);

// The volume at a height given in hundredths of a centimetre.
long double litresAtHundredths(std::int32_t lengthM, std::int32_t diameterCm,
                               std::int64_t hundredths);

} // namespace core
