// SPDX-License-Identifier: MIT
#include "ColorSpace.h"

#include "Contrast.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;
constexpr double kRad = std::numbers::pi / 180.0;

const std::array<double, 256> &linearTable()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[size_t(i)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

double labF(double t)
{
    constexpr double e = 216.0 / 24389.0;
    constexpr double k = 24389.0 / 27.0;
    return t > e ? std::cbrt(t) : (k * t + 16.0) / 116.0;
}

double pow7(double x)
{
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

constexpr double k25pow7 = 6103515625.0; // 25^7

} // namespace

namespace Schemes {

TLabC Lab(TColor color)
{
    const TColor c = ColorToRGB(color);
    const auto &lin = linearTable();
    const double r = lin[c & 0xFF], g = lin[(c >> 8) & 0xFF], b = lin[(c >> 16) & 0xFF];
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = labF(x), fy = labF(y), fz = labF(z);
    TLabC lab{116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz), 0};
    lab.C = std::hypot(lab.A, lab.B);
    return lab;
}

double Hue(const TLabC &lab)
{
    if (lab.A == 0.0 && lab.B == 0.0)
        return 0.0;
    const double h = std::atan2(lab.B, lab.A) * kDeg;
    return h < 0.0 ? h + 360.0 : h;
}

double DeltaE(const TLabC &lab1, const TLabC &lab2)
{
    const double cMean7 = pow7((lab1.C + lab2.C) / 2.0);
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + k25pow7)));
    const double a1 = (1.0 + g) * lab1.A;
    const double a2 = (1.0 + g) * lab2.A;
    const double cp1 = std::hypot(a1, lab1.B);
    const double cp2 = std::hypot(a2, lab2.B);
    auto hueOf = [](double b, double a) {
        if (a == 0.0 && b == 0.0)
            return 0.0;
        const double h = std::atan2(b, a) * kDeg;
        return h < 0.0 ? h + 360.0 : h;
    };
    const double hp1 = hueOf(lab1.B, a1);
    const double hp2 = hueOf(lab2.B, a2);

    const double dL = lab2.L - lab1.L;
    const double dC = cp2 - cp1;
    double dh = 0.0;
    if (cp1 * cp2 != 0.0) {
        dh = hp2 - hp1;
        if (dh > 180.0)
            dh -= 360.0;
        else if (dh < -180.0)
            dh += 360.0;
    }
    const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(dh / 2.0 * kRad);

    const double lMean = (lab1.L + lab2.L) / 2.0;
    const double cpMean = (cp1 + cp2) / 2.0;
    double hMean = hp1 + hp2;
    if (cp1 * cp2 != 0.0) {
        if (std::abs(hp1 - hp2) <= 180.0)
            hMean /= 2.0;
        else
            hMean = hMean < 360.0 ? (hMean + 360.0) / 2.0 : (hMean - 360.0) / 2.0;
    }
    const double t = 1.0 - 0.17 * std::cos((hMean - 30.0) * kRad) + 0.24 * std::cos(2.0 * hMean * kRad)
        + 0.32 * std::cos((3.0 * hMean + 6.0) * kRad) - 0.20 * std::cos((4.0 * hMean - 63.0) * kRad);
    const double q = (hMean - 275.0) / 25.0;
    const double dTheta = 30.0 * std::exp(-q * q);
    const double cpMean7 = pow7(cpMean);
    const double rC = 2.0 * std::sqrt(cpMean7 / (cpMean7 + k25pow7));
    const double l50 = (lMean - 50.0) * (lMean - 50.0);
    const double sL = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sC = 1.0 + 0.045 * cpMean;
    const double sH = 1.0 + 0.015 * cpMean * t;
    const double rT = -std::sin(2.0 * dTheta * kRad) * rC;
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

bool Closer(const TLabC &a, const TLabC &b, double limit)
{
    // CIEDE2000 is at least the lightness term (the rotation term never outweighs the chroma and
    // hue terms, |RT| < 2), and the lightness weight is at most 1.75 over 0..100; it is at most
    // 2.05 times the CIELAB distance (a' stretches a by at most 1.5, |RT| <= 1.74).
    const double dL = std::abs(a.L - b.L);
    if (dL >= 1.75 * limit)
        return false;
    const double da = a.A - b.A, db = a.B - b.B;
    const double e76 = dL * dL + da * da + db * db;
    if (e76 * 2.05 * 2.05 < limit * limit)
        return true;
    return DeltaE(a, b) < limit;
}

TSwatch Swatch(TColor color)
{
    TSwatch s;
    s.Color = color;
    s.Luminance = Contrast::RelativeLuminance(color);
    for (int v = 0; v < ColorVision::Count; ++v) {
        const TColorVision vision = ColorVision::FromIndex(v);
        s.Seen[size_t(v)] = Lab(ColorVision::Simulate(color, vision));
    }
    return s;
}

const QList<TSwatch> &Grid()
{
    static const QList<TSwatch> grid = [] {
        QList<TSwatch> g;
        g.reserve(18 * 18 * 18);
        for (int b = 0; b <= 255; b += 15)
            for (int gr = 0; gr <= 255; gr += 15)
                for (int r = 0; r <= 255; r += 15)
                    g.append(Swatch(RGBColor(r, gr, b)));
        return g;
    }();
    return grid;
}

TLightnessRange ReadableLightness(TColor reference, double ratio)
{
    const double yRef = Contrast::RelativeLuminance(reference);
    auto lightness = [](double y) { return 116.0 * labF(std::clamp(y, 0.0, 1.0)) - 16.0; };
    if (Contrast::IsDark(reference))
        return {std::min(100.0, lightness(ratio * (yRef + 0.05) - 0.05)), 100.0};
    return {0.0, std::max(0.0, lightness((yRef + 0.05) / ratio - 0.05))};
}

} // namespace Schemes
