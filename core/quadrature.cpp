// SPDX-License-Identifier: GPL-3.0-or-later
#include "quadrature.h"

#include <array>
#include <cmath>

namespace core {

namespace {
constexpr long double kHalfPi = 1.570796326794896619231321691639751442L;
constexpr long double kStep = 1.0L / 6; // the rule's step in t
constexpr int kNodes = 22;              // t from 0 to 3.5: the last weights are below 1e-18

// One node of the rule on (-1, 1): its distance from the nearer end and its weight.
struct Node
{
    long double fromEnd;
    long double weight;
};

std::array<Node, kNodes> makeNodes()
{
    std::array<Node, kNodes> nodes{};
    for (int k = 0; k < kNodes; ++k) {
        const long double t = k * kStep;
        const long double u = kHalfPi * std::sinh(t);
        // 1 - tanh(u), formed without cancellation near the ends.
        const long double fromEnd = 2 / (std::exp(2 * u) + 1);
        const long double c = std::cosh(u);
        nodes[std::size_t(k)] = {fromEnd, kStep * kHalfPi * std::cosh(t) / (c * c)};
    }
    return nodes;
}
} // namespace

long double integrate(const std::function<long double(long double)> &f, long double a,
                      long double b)
{
    static const std::array<Node, kNodes> nodes = makeNodes();
    if (!(b > a)) {
        return 0;
    }
    const long double half = (b - a) / 2;
    long double sum = nodes[0].weight * f(a + half);
    for (int k = 1; k < kNodes; ++k) {
        const Node &n = nodes[std::size_t(k)];
        const long double offset = half * n.fromEnd;
        if (offset <= 0) {
            break;
        }
        sum += n.weight * (f(a + offset) + f(b - offset));
    }
    return sum * half;
}

} // namespace core
