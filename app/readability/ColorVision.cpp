// SPDX-License-Identifier: MIT
#include "ColorVision.h"

#include "GameColor.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <thread>

namespace {

using TMatrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1.0, for linear RGB.
// clang-format off
constexpr TMatrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                  {0.114503, 0.786281, 0.099216},
                                  {-0.003882, -0.048116, 1.051998}}};
constexpr TMatrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                    {0.280085, 0.672501, 0.047413},
                                    {-0.011820, 0.042940, 0.968881}}};
constexpr TMatrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                  {-0.078411, 0.930809, 0.147602},
                                  {0.004733, 0.691367, 0.303900}}};
// clang-format on

int fromLinear(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    const double c = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
    return int(std::lround(c * 255.0));
}

// 8-bit channel values of linear values in 4096 steps: fine enough that a picture's colours
// round as Simulate rounds them but for a step at most.
const std::array<quint8, 4097> &encodeTable()
{
    static const std::array<quint8, 4097> table = [] {
        std::array<quint8, 4097> t{};
        for (int i = 0; i <= 4096; ++i)
            t[i] = quint8(fromLinear(i / 4096.0));
        return t;
    }();
    return table;
}

const TMatrix *matrixOf(TColorVision vision)
{
    switch (vision) {
    case TColorVision::Protanopia:
        return &kProtanopia;
    case TColorVision::Deuteranopia:
        return &kDeuteranopia;
    case TColorVision::Tritanopia:
        return &kTritanopia;
    default:
        return nullptr;
    }
}

// Linear RGB of the vision, each 0 to 1.
std::array<double, 3> simulateLinear(const std::array<double, 3> &rgb, TColorVision vision)
{
    if (vision == TColorVision::Achromatopsia) {
        const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
        return {y, y, y};
    }
    const TMatrix *m = matrixOf(vision);
    if (!m)
        return rgb;
    std::array<double, 3> out{};
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp((*m)[i][0] * rgb[0] + (*m)[i][1] * rgb[1] + (*m)[i][2] * rgb[2], 0.0, 1.0);
    return out;
}

} // namespace

namespace ColorVision {

TColorVision FromIndex(int i)
{
    return i >= 0 && i < Count ? TColorVision(i) : TColorVision::Normal;
}

int Index(TColorVision vision)
{
    return int(vision);
}

QString Name(TColorVision vision)
{
    switch (vision) {
    case TColorVision::Protanopia:
        return QCoreApplication::translate("ColorVision", "protanopia");
    case TColorVision::Deuteranopia:
        return QCoreApplication::translate("ColorVision", "deuteranopia");
    case TColorVision::Tritanopia:
        return QCoreApplication::translate("ColorVision", "tritanopia");
    case TColorVision::Achromatopsia:
        return QCoreApplication::translate("ColorVision", "achromatopsia");
    default:
        return QCoreApplication::translate("ColorVision", "normal color vision");
    }
}

QString EverydayName(TColorVision vision)
{
    switch (vision) {
    case TColorVision::Protanopia:
        return QCoreApplication::translate("ColorVision", "red-green color blindness, red-blind");
    case TColorVision::Deuteranopia:
        return QCoreApplication::translate("ColorVision", "red-green color blindness, green-blind");
    case TColorVision::Tritanopia:
        return QCoreApplication::translate("ColorVision", "blue-yellow color blindness");
    case TColorVision::Achromatopsia:
        return QCoreApplication::translate("ColorVision", "no color vision at all");
    default:
        return QCoreApplication::translate("ColorVision", "normal color vision");
    }
}

TColor Simulate(TColor color, TColorVision vision)
{
    if (vision == TColorVision::Normal)
        return color;
    const QColor c = ToQColor(color);
    using ColorDifference::LinearChannel;
    const auto out = simulateLinear({LinearChannel(c.red()), LinearChannel(c.green()), LinearChannel(c.blue())}, vision);
    return FromQColor(QColor(fromLinear(out[0]), fromLinear(out[1]), fromLinear(out[2])));
}

QImage SimulateImage(const QImage &image, TColorVision vision)
{
    if (vision == TColorVision::Normal || image.isNull())
        return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    // Every vision is a matrix on linear RGB (achromatopsia's rows are the luminance weights),
    // so each output channel is a sum of one table entry per input channel: the products are
    // taken once, in 1/65536ths, and a pixel costs nine look-ups. A full-screen picture is then
    // re-simulated within a frame when the pane is resized.
    constexpr int one = 65536;
    TMatrix m{};
    if (vision == TColorVision::Achromatopsia)
        m = {{{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}};
    else
        m = *matrixOf(vision);
    std::array<std::array<std::array<qint32, 256>, 3>, 3> term{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int v = 0; v < 256; ++v)
                term[i][j][v] = qint32(std::lround(m[i][j] * ColorDifference::LinearChannel(v) * one));
    const auto &enc = encodeTable();
    auto encode = [&enc](qint32 sum) {
        // The encode table has 4096 steps: 16 of the sum's units each, rounded.
        return enc[size_t(std::clamp((sum + 8) >> 4, 0, 4096))];
    };
    uchar *const bits = out.bits();
    const qsizetype stride = out.bytesPerLine();
    const int width = out.width();
    auto rows = [&](int from, int to) {
        for (int y = from; y < to; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            for (int x = 0; x < width; ++x) {
                const QRgb p = line[x];
                const int r = qRed(p), g = qGreen(p), b = qBlue(p);
                line[x] = qRgba(encode(term[0][0][r] + term[0][1][g] + term[0][2][b]),
                                encode(term[1][0][r] + term[1][1][g] + term[1][2][b]),
                                encode(term[2][0][r] + term[2][1][g] + term[2][2][b]), qAlpha(p));
            }
        }
    };
    // A full-screen picture is shared out between two threads (every row is independent); a
    // small one is not worth starting a thread for.
    const int height = out.height();
    if (qsizetype(width) * height < 256 * 1024 || std::thread::hardware_concurrency() < 2) {
        rows(0, height);
    } else {
        std::thread lower(rows, height / 2, height);
        rows(0, height / 2);
        lower.join();
    }
    return out;
}

namespace {

// The two colours' Labs under normal vision and under the simulation.
struct TSeen {
    TLab Normal;
    TLab Simulated;
};

TSeen seen(TColor color, TColorVision vision)
{
    return {ToLab(color), ToLab(Simulate(color, vision))};
}

bool lookAlike(TColor a, const TSeen &sa, TColor b, const TSeen &sb)
{
    if (a == b)
        return false;
    return DeltaE2000(sa.Simulated, sb.Simulated) < TooCloseSimulated
        && DeltaE2000(sa.Normal, sb.Normal) >= DistinctNormal;
}

} // namespace

bool LookAlike(TColor a, TColor b, TColorVision vision)
{
    // The game's default is not the black it is stored as, and what it really is depends on the
    // channel: it is nobody's look-alike.
    if (vision == TColorVision::Normal || GameColor::IsDefault(a) || GameColor::IsDefault(b))
        return false;
    return lookAlike(a, seen(a, vision), b, seen(b, vision));
}

QList<QList<int>> LookAlikes(int count, const std::function<TColor(int)> &colorOf, TColorVision vision)
{
    QList<QList<int>> partners(std::max(0, count) + 1);
    if (vision == TColorVision::Normal || count < 2)
        return partners;
    QList<TColor> colors(count + 1);
    QList<TSeen> views(count + 1);
    for (int n = 1; n <= count; ++n) {
        colors[n] = colorOf(n);
        views[n] = seen(colors[n], vision);
    }
    for (int i = 1; i <= count; ++i)
        for (int j = i + 1; j <= count; ++j)
            if (!GameColor::IsDefault(colors[i]) && !GameColor::IsDefault(colors[j])
                && lookAlike(colors[i], views[i], colors[j], views[j])) {
                partners[i].append(j);
                partners[j].append(i);
            }
    for (QList<int> &p : partners)
        std::sort(p.begin(), p.end());
    return partners;
}

} // namespace ColorVision
