// SPDX-License-Identifier: MIT
// The profile-file engine on the real game settings files, against libinih parsing the same file
// and a plain copy of it. For each file:
//   ours       read every [TextColors] key, write each one changed, Save (an atomic, synced write)
//   ours_same  the same with every value written back unchanged (Save has nothing to write)
//   inih       libinih parsing the file, summing the [TextColors] values
//   copy       reading the file and writing its bytes to another file (QFile)
//   copy_atomic the same write through QSaveFile (temporary file, sync, rename), as ours does
// At the end the ratios ours/inih and ours/copy are printed per file and overall.

#include "ProfileFile.h"

#include <benchmark/benchmark.h>
#include <ini.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <strings.h>
#include <unistd.h>

using palinor::TProfileFile;

namespace {

const QString kTextColors = QStringLiteral("TextColors");

struct Fixture {
    QString name;
    QString source;
    QString oursCopy;
    QString oursSameCopy;
    QString copyTarget;
};

void rewriteAll(const QString &path, int change)
{
    TProfileFile p(path);
    const QStringList keys = p.ReadSection(kTextColors);
    QList<qint32> values;
    values.reserve(keys.size());
    for (const QString &key : keys)
        values.append(p.ReadInteger(kTextColors, key, 0));
    for (qsizetype i = 0; i < keys.size(); ++i)
        p.WriteInteger(kTextColors, keys[i], values[i] ^ change);
    p.Save();
    benchmark::DoNotOptimize(values.data());
}

void BM_Ours(benchmark::State &state, const Fixture *f)
{
    for (auto _ : state)
        rewriteAll(f->oursCopy, 1);
}

void BM_OursSame(benchmark::State &state, const Fixture *f)
{
    for (auto _ : state)
        rewriteAll(f->oursSameCopy, 0);
}

int inihHandler(void *user, const char *section, const char *, const char *value)
{
    if (strcasecmp(section, "TextColors") == 0)
        *static_cast<long *>(user) += std::strtol(value, nullptr, 0);
    return 1;
}

void BM_Inih(benchmark::State &state, const Fixture *f)
{
    const QByteArray path = QFile::encodeName(f->source);
    for (auto _ : state) {
        long sum = 0;
        if (ini_parse(path.constData(), inihHandler, &sum) < 0)
            state.SkipWithError("inih could not open the file");
        benchmark::DoNotOptimize(sum);
    }
}

void BM_Copy(benchmark::State &state, const Fixture *f)
{
    for (auto _ : state) {
        QFile in(f->source);
        QFile out(f->copyTarget);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || out.write(in.readAll()) < 0)
            state.SkipWithError("copy failed");
    }
}

void BM_CopyAtomic(benchmark::State &state, const Fixture *f)
{
    for (auto _ : state) {
        QFile in(f->source);
        QSaveFile out(f->copyTarget);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0
            || !out.commit())
            state.SkipWithError("atomic copy failed");
    }
}

// Prints the usual table, then the ratios of the mean times, wall-clock and CPU.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter()
        : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const QString name = QString::fromStdString(run.benchmark_name());
            const qsizetype slash = name.indexOf(QLatin1Char('/'));
            if (slash > 0) {
                m_real[name.mid(slash + 1)][name.left(slash)] = run.GetAdjustedRealTime();
                m_cpu[name.mid(slash + 1)][name.left(slash)] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        printRatios("wall-clock", m_real);
        printRatios("CPU", m_cpu);
    }

private:
    using Times = QMap<QString, QMap<QString, double>>;  // file -> benchmark -> mean time (us)

    static void printRatios(const char *clock, const Times &times)
    {
        std::printf("\n%s time, microseconds per run\n", clock);
        std::printf("%-16s %10s %10s %10s %10s %10s %10s %10s %12s\n", "file", "ours", "ours_same", "inih",
                    "copy", "copy_atom", "ours/inih", "ours/copy", "ours/atomic");
        QMap<QString, double> total;
        double logInih = 0;
        double logCopy = 0;
        int files = 0;
        for (auto it = times.cbegin(); it != times.cend(); ++it) {
            QMap<QString, double> t = it.value();
            if (!t.contains("ours") || !t.contains("inih") || !t.contains("copy") || !t.contains("copy_atomic"))
                continue;
            for (auto k = t.cbegin(); k != t.cend(); ++k)
                total[k.key()] += k.value();
            logInih += std::log(t["ours"] / t["inih"]);
            logCopy += std::log(t["ours"] / t["copy"]);
            ++files;
            std::printf("%-16s %10.1f %10.1f %10.1f %10.1f %10.1f %10.1f %10.2f %12.2f\n", qPrintable(it.key()),
                        t["ours"], t["ours_same"], t["inih"], t["copy"], t["copy_atomic"], t["ours"] / t["inih"],
                        t["ours"] / t["copy"], t["ours"] / t["copy_atomic"]);
        }
        if (files == 0)
            return;
        std::printf("%-16s %10.1f %10.1f %10.1f %10.1f %10.1f %10.1f %10.2f %12.2f  (sums)\n", "all", total["ours"],
                    total["ours_same"], total["inih"], total["copy"], total["copy_atomic"],
                    total["ours"] / total["inih"], total["ours"] / total["copy"],
                    total["ours"] / total["copy_atomic"]);
        std::printf("geometric mean of the per-file ratios: ours/inih %.1f, ours/copy %.2f\n",
                    std::exp(logInih / files), std::exp(logCopy / files));
    }

    Times m_real;
    Times m_cpu;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    QTemporaryDir work;
    if (!work.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QDir dir(QStringLiteral(PALINOR_REAL_FIXTURES "/eqclient"));
    std::vector<Fixture> fixtures;
    for (const QString &name : dir.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name)) {
        Fixture f;
        f.name = name;
        f.source = dir.filePath(name);
        if (!TProfileFile(f.source).SectionExists(kTextColors))
            continue;  // nothing to rewrite: the engine would only read
        f.oursCopy = work.filePath(QStringLiteral("ours-") + name);
        f.oursSameCopy = work.filePath(QStringLiteral("same-") + name);
        f.copyTarget = work.filePath(QStringLiteral("copy-") + name);
        for (const QString &copy : {f.oursCopy, f.oursSameCopy}) {
            if (!QFile::copy(f.source, copy)
                || !QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
                std::fprintf(stderr, "cannot copy %s\n", qPrintable(f.source));
                return 1;
            }
        }
        fixtures.push_back(f);
    }
    if (fixtures.empty()) {
        std::fprintf(stderr, "no real files in %s\n", qPrintable(dir.path()));
        return 1;
    }
    for (const Fixture &f : fixtures) {
        const std::string n = f.name.toStdString();
        benchmark::RegisterBenchmark(("ours/" + n).c_str(), BM_Ours, &f)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("ours_same/" + n).c_str(), BM_OursSame, &f)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("inih/" + n).c_str(), BM_Inih, &f)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("copy/" + n).c_str(), BM_Copy, &f)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("copy_atomic/" + n).c_str(), BM_CopyAtomic, &f)
            ->Unit(benchmark::kMicrosecond);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
