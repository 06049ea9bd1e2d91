// SPDX-License-Identifier: MIT
#include "Contrast.h"

#include "ColorDifference.h"
#include "GameColor.h"

#include <QColor>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

TColor fromHsl(double h, double s, double l)
{
    return FromQColor(QColor::fromHslF(float(h), float(s), float(std::clamp(l, 0.0, 1.0))));
}

} // namespace

int TChatWindowBack::Alpha() const
{
    return int(std::lround(std::clamp(Opacity, 0, 100) * 255 / 100.0));
}

QColor TChatWindowBack::Fill() const
{
    QColor c = ToQColor(Color);
    c.setAlpha(Alpha());
    return c;
}

TColor TChatWindowBack::Reference() const
{
    // Source-over in 8-bit sRGB, as the chat view's painter lays the fill over what is behind.
    const QColor fill = ToQColor(Color);
    const QColor scene = ToQColor(SceneColor);
    const double a = Alpha() / 255.0;
    auto over = [a](int f, int s) { return int(std::lround(f * a + s * (1.0 - a))); };
    return FromQColor(QColor(over(fill.red(), scene.red()), over(fill.green(), scene.green()),
                             over(fill.blue(), scene.blue())));
}

namespace Contrast {

TColor NearestReadableColor(TColor color, TColor background, double target);

double RelativeLuminance(TColor color)
{
    const QColor c = ToQColor(color);
    using ColorDifference::LinearChannel;
    return 0.2126 * LinearChannel(c.red()) + 0.7152 * LinearChannel(c.green()) + 0.0722 * LinearChannel(c.blue());
}

double Ratio(TColor a, TColor b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString RatioText(double ratio)
{
    return QStringLiteral("%1:1").arg(std::floor(ratio * 10.0 + 1e-9) / 10.0, 0, 'f', 1);
}

double InChatWindow(TColor stored, TColor reference)
{
    return Ratio(GameColor::InChatWindow(stored), reference);
}

bool HardToRead(TColor stored, TColor reference)
{
    return !GameColor::IsDefault(stored) && InChatWindow(stored, reference) < MarkBelow;
}

TColor NearestReadable(TColor color, TColor background, double target)
{
    return GameColor::AsComputed(NearestReadableColor(color, background, target));
}

TColor NearestReadableColor(TColor color, TColor background, double target)
{
    if (Ratio(color, background) >= target)
        return color;
    const QColor c = ToQColor(color).toHsl();
    // An achromatic colour has no hue (-1): it stays grey.
    const double h = c.hslHueF() < 0 ? 0.0 : c.hslHueF();
    const double s = c.hslHueF() < 0 ? 0.0 : c.hslSaturationF();
    const double l0 = c.lightnessF();

    // With hue and saturation fixed, luminance rises with lightness: the readable lightnesses
    // are [0, darkEnd] below the background and [lightStart, 1] above it. Each end is found by
    // bisection; rounding to 8-bit channels is checked and, where it falls short, stepped on.
    auto reaches = [&](double l) { return Ratio(fromHsl(h, s, l), background) >= target; };
    struct TCandidate {
        bool Ok;
        double L;
    };
    auto darker = [&]() -> TCandidate {
        if (!reaches(0.0))
            return {false, 0.0};
        double lo = 0.0, hi = std::min(l0, 1.0);
        for (int i = 0; i < 40; ++i) {
            const double mid = (lo + hi) / 2;
            (reaches(mid) ? lo : hi) = mid;
        }
        double l = lo;
        while (l > 0.0 && !reaches(l))
            l = std::max(0.0, l - 1.0 / 512);
        return {true, l};
    };
    auto lighter = [&]() -> TCandidate {
        if (!reaches(1.0))
            return {false, 1.0};
        double lo = std::max(l0, 0.0), hi = 1.0;
        for (int i = 0; i < 40; ++i) {
            const double mid = (lo + hi) / 2;
            (reaches(mid) ? hi : lo) = mid;
        }
        double l = hi;
        while (l < 1.0 && !reaches(l))
            l = std::min(1.0, l + 1.0 / 512);
        return {true, l};
    };
    // The nearest of the two ends in lightness; a colour may have to cross the background's
    // lightness to get there.
    const TCandidate d = darker();
    const TCandidate u = lighter();
    const TCandidate best = d.Ok && (!u.Ok || l0 - d.L <= u.L - l0) ? d : u;
    if (!best.Ok) // no lightness of this hue reaches it: black or white, whichever is better
        return Ratio(0x000000, background) >= Ratio(0xFFFFFF, background) ? 0x000000 : 0xFFFFFF;
    return fromHsl(h, s, best.L);
}

bool IsDark(TColor background)
{
    return Ratio(0x00FFFFFF, background) > Ratio(0x00000000, background);
}

} // namespace Contrast
