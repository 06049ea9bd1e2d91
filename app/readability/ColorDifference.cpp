// SPDX-License-Identifier: MIT
#include "ColorDifference.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;
constexpr double kRad = std::numbers::pi / 180.0;
constexpr double k25pow7 = 6103515625.0; // 25^7

// The 256 linear values of the 8-bit channel values.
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

// The angle of (a, b) in degrees, 0 to 360; 0 at the origin.
double hueDegrees(double b, double a)
{
    if (a == 0.0 && b == 0.0)
        return 0.0;
    const double h = std::atan2(b, a) * kDeg;
    return h < 0.0 ? h + 360.0 : h;
}

// The last terms of CIEDE2000 from its parts: the differences of lightness, chroma and hue
// (dL, dC, dH), the means of lightness and chroma, and the mean hue (in degrees, and its cosine
// and sine).
double combine(double dL, double dC, double dH, double lMean, double cpMean, double hMean, double cosH, double sinH)
{
    // T's cosines of multiples of the mean hue, from its cosine and sine: 1, 2, 3 and 4 times.
    constexpr double cos30 = 0.86602540378443864676, sin30 = 0.5;
    constexpr double cos6 = 0.99452189536827333692, sin6 = 0.10452846326765347140;
    constexpr double cos63 = 0.45399049973954679156, sin63 = 0.89100652418836786236;
    const double cos2 = cosH * cosH - sinH * sinH, sin2 = 2.0 * sinH * cosH;
    const double cos3 = cos2 * cosH - sin2 * sinH, sin3 = sin2 * cosH + cos2 * sinH;
    const double cos4 = cos2 * cos2 - sin2 * sin2, sin4 = 2.0 * sin2 * cos2;
    const double t = 1.0 - 0.17 * (cosH * cos30 + sinH * sin30) + 0.24 * cos2 + 0.32 * (cos3 * cos6 - sin3 * sin6)
        - 0.20 * (cos4 * cos63 + sin4 * sin63);
    // The rotation term lives around the blues (a mean hue of 275 degrees, 25 wide): below 125
    // degrees its weight, exp(-36) at most, is below the rounding of the result.
    double rT = 0.0;
    if (hMean >= 125.0) {
        const double q = (hMean - 275.0) / 25.0;
        const double dTheta = 30.0 * std::exp(-q * q);
        const double cpMean7 = pow7(cpMean);
        rT = -std::sin(2.0 * dTheta * kRad) * 2.0 * std::sqrt(cpMean7 / (cpMean7 + k25pow7));
    }
    const double l50 = (lMean - 50.0) * (lMean - 50.0);
    const double sL = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sC = 1.0 + 0.045 * cpMean;
    const double sH = 1.0 + 0.015 * cpMean * t;
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

// CIEDE2000 as Sharma, Wu and Dalal write it, hue angles and all: for the pairs whose hues the
// quick form below cannot average (a grey, or hues opposite each other).
double deltaEByAngles(double dL, double lMean, double a1, double b1, double cp1, double a2, double b2, double cp2)
{
    const double hp1 = hueDegrees(b1, a1);
    const double hp2 = hueDegrees(b2, a2);
    double dh = 0.0;
    if (cp1 * cp2 != 0.0) {
        dh = hp2 - hp1;
        if (dh > 180.0)
            dh -= 360.0;
        else if (dh < -180.0)
            dh += 360.0;
    }
    const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(dh / 2.0 * kRad);
    double hMean = hp1 + hp2;
    if (cp1 * cp2 != 0.0) {
        if (std::abs(hp1 - hp2) <= 180.0)
            hMean /= 2.0;
        else
            hMean = hMean < 360.0 ? (hMean + 360.0) / 2.0 : (hMean - 360.0) / 2.0;
    }
    return combine(dL, cp2 - cp1, dH, lMean, (cp1 + cp2) / 2.0, hMean, std::cos(hMean * kRad), std::sin(hMean * kRad));
}

// Whether the lightnesses alone put CIEDE2000 at limit or more: it is at least the lightness
// term |dL| / SL, since the rotation term never outweighs the chroma and hue terms (|RT| < 2).
bool farApart(const ColorDifference::TLabC &a, const ColorDifference::TLabC &b, double limit)
{
    const double dL = std::abs(a.L - b.L);
    // SL is at most 1.75 over lightnesses 0 to 100.
    if (dL >= 1.75 * limit)
        return true;
    if (dL < limit)
        return false;
    const double l50 = (a.L + b.L) / 2.0 - 50.0;
    const double sL = 1.0 + 0.015 * l50 * l50 / std::sqrt(20.0 + l50 * l50);
    return dL >= limit * sL * (1.0 + 1e-12);
}

} // namespace

namespace ColorDifference {

double LinearChannel(int channel)
{
    return linearTable()[size_t(std::clamp(channel, 0, 255))];
}

TLab ToLab(TColor color)
{
    const QColor c = ToQColor(color);
    const auto &lin = linearTable();
    const double r = lin[size_t(c.red())], g = lin[size_t(c.green())], b = lin[size_t(c.blue())];
    // sRGB to XYZ (IEC 61966-2-1), relative to the D65 white.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = labF(x), fy = labF(y), fz = labF(z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double Lightness(double luminance)
{
    return 116.0 * labF(luminance) - 16.0;
}

TLabC WithChroma(const TLab &lab)
{
    return {lab.L, lab.A, lab.B, std::hypot(lab.A, lab.B)};
}

TLabC ToLabC(TColor color)
{
    return WithChroma(ToLab(color));
}

double Hue(const TLabC &lab)
{
    return hueDegrees(lab.B, lab.A);
}


double DeltaE2000(const TLabC &lab1, const TLabC &lab2)
{
    const double cMean7 = pow7((lab1.C + lab2.C) / 2.0);
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + k25pow7)));
    const double a1 = (1.0 + g) * lab1.A, b1 = lab1.B;
    const double a2 = (1.0 + g) * lab2.A, b2 = lab2.B;
    const double cp1 = std::sqrt(a1 * a1 + b1 * b1);
    const double cp2 = std::sqrt(a2 * a2 + b2 * b2);
    const double dL = lab2.L - lab1.L;
    const double lMean = (lab1.L + lab2.L) / 2.0;
    // The hue difference and the mean hue from the two hue directions, without their angles:
    // the mean hue is the direction of the sum of the two unit vectors (the middle of the
    // shorter arc, as the formula's rule for the mean picks it), and the hue difference's
    // half-angle sine follows from the cross and dot products.
    const double p = cp1 * cp2;
    const double cosD = p > 0.0 ? (a1 * a2 + b1 * b2) / p : -1.0;
    if (cosD < -0.999999)
        return deltaEByAngles(dL, lMean, a1, b1, cp1, a2, b2, cp2);
    const double sinD = (a1 * b2 - a2 * b1) / p;
    // sin(d / 2) = sin d / (2 cos(d / 2)), and cos(d / 2) = sqrt((1 + cos d) / 2) for |d| <= 180.
    const double sinHalf = cosD >= 0.0 ? sinD / std::sqrt(2.0 * (1.0 + cosD))
                                       : std::copysign(std::sqrt((1.0 - cosD) / 2.0), sinD);
    const double dH = 2.0 * std::sqrt(p) * sinHalf;
    const double sx = a1 / cp1 + a2 / cp2, sy = b1 / cp1 + b2 / cp2;
    const double norm = std::sqrt(sx * sx + sy * sy);
    const double cosH = sx / norm, sinH = sy / norm;
    // Only the rotation term needs the mean hue's angle, and only from 125 degrees on, where
    // the sine is negative or the cosine below cos 125.
    const double hMean = sinH >= 0.0 && cosH > -0.57357643635104609611 ? 0.0 : hueDegrees(sy, sx);
    return combine(dL, cp2 - cp1, dH, lMean, (cp1 + cp2) / 2.0, hMean, cosH, sinH);
}

double DeltaE2000(const TLab &a, const TLab &b)
{
    return DeltaE2000(WithChroma(a), WithChroma(b));
}

double DeltaE2000(TColor a, TColor b)
{
    return DeltaE2000(ToLabC(a), ToLabC(b));
}

bool Closer(const TLabC &a, const TLabC &b, double limit)
{
    if (farApart(a, b, limit))
        return false;
    // CIEDE2000 is at most 2.05 times the CIELAB distance (a' stretches a by at most 1.5, the
    // weights are at least 1, |RT| <= 1.74).
    const double dL = a.L - b.L, da = a.A - b.A, db = a.B - b.B;
    const double e76 = dL * dL + da * da + db * db;
    if (e76 * 2.05 * 2.05 < limit * limit)
        return true;
    return DeltaE2000(a, b) < limit;
}

double DeltaE2000Below(const TLabC &a, const TLabC &b, double limit)
{
    return farApart(a, b, limit) ? limit : DeltaE2000(a, b);
}

} // namespace ColorDifference
