// SPDX-License-Identifier: MIT
// The scheme designer and the repair on the game's 134 chat slots, without a window:
//   Design/<style>/<visions>  a whole scheme from the largest real game file's colors (133
//                             slots, the last one added at the game's default): 0 = normal
//                             vision only, 1 = protanopia, 2 = deuteranopia, 3 = tritanopia,
//                             4 = all three
//   DesignCold                the same for Close to my colors and deuteranopia, with the
//                             color grid built as on first use (made once per process otherwise)
//   MakeDistinct/<vision>     Make Distinct over every marked slot of sample-09: 1 =
//                             protanopia, 2 = deuteranopia, 3 = tritanopia, 4 = achromatopsia
//                             (the pairs it set out to separate, the slots changed, the pairs
//                             left)
//   Judge                     the verdict on sample-11 for all four visions (the slots hard to
//                             read, the look-alike pairs)
// Design's counter "unseparated" is the number of pairs the design names as left.
// The designer's aim is 100 ms or less for a whole scheme.

#include "ColorSetFile.h"
#include "ColorSpace.h"
#include "GameChannels.h"
#include "Repair.h"
#include "SchemeDesigner.h"
#include "Verdict.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>

namespace {

QList<TColor> colorsOf(const char *fileName, int count)
{
    QList<TColor> colors(count, 0);
    for (const auto &[n, c] : ReadColorSet(QDir(QStringLiteral(PALINOR_REAL_FIXTURES "/eqclient")).filePath(QLatin1String(fileName))))
        if (n >= 1 && n <= count)
            colors[n - 1] = c;
    return colors;
}

QList<TColorVision> visionsOf(int i)
{
    switch (i) {
    case 1:
        return {TColorVision::Protanopia};
    case 2:
        return {TColorVision::Deuteranopia};
    case 3:
        return {TColorVision::Tritanopia};
    case 4:
        return {TColorVision::Protanopia, TColorVision::Deuteranopia, TColorVision::Tritanopia};
    default:
        return {};
    }
}

void Design(benchmark::State &state)
{
    Schemes::TDesignRequest request;
    request.Colors = colorsOf("sample-11.ini", GameChannels::ChannelCount());
    request.Style = Schemes::TStyle(state.range(0));
    request.Visions = visionsOf(int(state.range(1)));
    Schemes::Grid();
    qsizetype left = 0;
    for (auto _ : state) {
        const Schemes::TDesign design = Schemes::Design(request);
        left = design.Unseparated.size();
        benchmark::DoNotOptimize(design.Colors.data());
    }
    state.counters["slots"] = double(request.Colors.size());
    state.counters["unseparated"] = double(left);
}

void DesignCold(benchmark::State &state)
{
    // The grid is static: the first iteration of the process pays for it.
    Schemes::TDesignRequest request;
    request.Colors = colorsOf("sample-11.ini", GameChannels::ChannelCount());
    request.Visions = {TColorVision::Deuteranopia};
    for (auto _ : state)
        benchmark::DoNotOptimize(Schemes::Design(request).Colors.data());
}

void MakeDistinct(benchmark::State &state)
{
    Schemes::TRepairRequest request;
    request.Colors = colorsOf("sample-09.ini", 128);
    request.Vision = ColorVision::FromIndex(int(state.range(0)));
    Schemes::Grid();
    Schemes::TRepair repair;
    for (auto _ : state) {
        repair = Schemes::MakeDistinct(request);
        benchmark::DoNotOptimize(repair.Changes.data());
    }
    state.counters["pairs"] = double(repair.PairsBefore);
    state.counters["changed"] = double(repair.Changes.size());
    state.counters["unseparated"] = double(repair.Unseparated.size());
}

void Judge(benchmark::State &state)
{
    const QList<TColor> colors = colorsOf("sample-11.ini", GameChannels::ChannelCount());
    Schemes::TVerdict verdict;
    for (auto _ : state) {
        verdict = Schemes::Judge(colors, Schemes::AllVisions());
        benchmark::DoNotOptimize(verdict.HardToRead.data());
    }
    state.counters["hard"] = double(verdict.HardToRead.size());
    state.counters["pairs"] = double(verdict.LookAlikeCount());
}

} // namespace

BENCHMARK(DesignCold)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Design)->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2, 3, 4}})->Unit(benchmark::kMillisecond);
BENCHMARK(MakeDistinct)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(Judge)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
