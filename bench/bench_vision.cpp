// SPDX-License-Identifier: MIT
// What re-simulating the preview's picture costs when the pane is resized while a colour vision
// is simulated: the picture at the pane's size (1920 x 1080 and 1200 x 900), then
//   Simulate/<vision>/<w>/<h>          the picture as that vision sees it (the table form the
//                                      program uses)
//   SimulatePerPixel/<vision>/<w>/<h>  the same with the matrix worked out for every pixel in
//                                      doubles, as a reference for the table's gain
//   Render/<w>/<h>                     drawing the picture itself at that size, for scale
// A frame at 60 Hz is 16 ms.

#include "Artwork.h"
#include "ColorVision.h"

#include <benchmark/benchmark.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

QImage picture(int w, int h)
{
    return Artwork::RenderBackgroundPicture(QSize(w, h), QRectF(0, 0, w, h));
}

// The simulation with each pixel's channels linearised and multiplied out in doubles.
QImage simulatePerPixel(const QImage &image, TColorVision vision)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    std::array<double, 256> lin{};
    for (int i = 0; i < 256; ++i) {
        const double c = i / 255.0;
        lin[size_t(i)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    // Deuteranopia (Machado et al. 2009, severity 1).
    const double m[3][3] = {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
    Q_UNUSED(vision);
    auto encode = [](double v) {
        v = std::clamp(v, 0.0, 1.0);
        const double c = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
        return int(std::lround(c * 255.0));
    };
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            const double r = lin[size_t(qRed(p))], g = lin[size_t(qGreen(p))], b = lin[size_t(qBlue(p))];
            line[x] = qRgba(encode(m[0][0] * r + m[0][1] * g + m[0][2] * b),
                            encode(m[1][0] * r + m[1][1] * g + m[1][2] * b),
                            encode(m[2][0] * r + m[2][1] * g + m[2][2] * b), qAlpha(p));
        }
    }
    return out;
}

void Simulate(benchmark::State &state)
{
    const auto vision = TColorVision(state.range(0));
    const QImage image = picture(int(state.range(1)), int(state.range(2)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ColorVision::SimulateImage(image, vision));
}

void SimulatePerPixel(benchmark::State &state)
{
    const QImage image = picture(int(state.range(1)), int(state.range(2)));
    for (auto _ : state)
        benchmark::DoNotOptimize(simulatePerPixel(image, TColorVision::Deuteranopia));
}

void Render(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(picture(int(state.range(0)), int(state.range(1))));
}

} // namespace

BENCHMARK(Simulate)
    ->Args({int(TColorVision::Deuteranopia), 1920, 1080})
    ->Args({int(TColorVision::Achromatopsia), 1920, 1080})
    ->Args({int(TColorVision::Deuteranopia), 1200, 900})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SimulatePerPixel)->Args({int(TColorVision::Deuteranopia), 1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Args({1920, 1080})->Args({1200, 900})->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
