// SPDX-License-Identifier: MIT
// The profile-file engine on the real game settings files, against libinih parsing the same file
// and a plain copy of it. For each file:
//   ours       read every [TextColors] key, write each one changed, Save (an atomic, synced write)
//   ours_same  the same with every value written back unchanged (Save has nothing to write)
//   inih       libinih parsing the file, summing the [TextColors] values
//   copy       reading the file and writing its bytes to another file (QFile)
//   copy_atomic the same write through QSaveFile (temporary file, sync, rename), as ours does
//   read       reading only: open the file and read every User_N_Red/Green/Blue of [TextColors]
//              as the program does (slot count from the section, then each key by name; the key
//              names are made once, outside the timing)
//   inih_read  libinih parsing the file, keeping each [TextColors] value as an integer
// At the end the ratios ours/inih, ours/copy and read/inih_read are printed per file and overall.

#include "ProfileFile.h"

#include <benchmark/benchmark.h>
#include <ini.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <strings.h>
#include <unistd.h>

using palinor::TProfileFile;

namespace {

// Both inih handlers repeat this name as a plain C literal, so a change here has to be made there
// too, or the two sides would work on different sections.
const QString kTextColors = QStringLiteral("TextColors");

// One settings file and the paths its benchmarks use. The source is only read. The two engine
// benchmarks write to a copy each, so the values changed by one cannot turn the other's unchanged
// write into a real one. Both plain copy benchmarks share copyTarget, which each iteration
// replaces as a whole.
struct Fixture {
    QString name;
    QString source;
    QString oursCopy;
    QString oursSameCopy;
    QString copyTarget;
};

// Does one full engine cycle on a freshly opened file, so opening and parsing count in the time as
// well. The change is XORed into each value: 1 flips the lowest bit, so 200 becomes 201 and the
// next call turns it back into 200. Every call therefore has something to write, yet the values do
// not grow however many iterations run. With 0 each value is written back as it was read.
void rewriteAll(const QString &path, int change)
{
    TProfileFile p(path);
    const QStringList keys = p.ReadSection(kTextColors);
    QList<qint32> values;
    values.reserve(keys.size());
    for (const QString &key : keys)
        values.append(p.ReadInteger(kTextColors, key, 0));
    // Writing starts only after all values have been read, so no read sees a changed section.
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

// Called by inih for each name and value pair of the file, with user pointing to the caller's sum.
// The section name is compared without regard to case. Base 0 lets strtol take the prefix into
// account, so "0x1F" adds 31, and text that is no number adds 0.
int inihHandler(void *user, const char *section, const char *, const char *value)
{
    if (strcasecmp(section, "TextColors") == 0)
        *static_cast<long *>(user) += std::strtol(value, nullptr, 0);
    // Nonzero tells inih that the pair was accepted; 0 would be reported as an error on that line.
    return 1;
}

void BM_Inih(benchmark::State &state, const Fixture *f)
{
    // The encoded path is made once, outside the timing, and must live as long as the loop that
    // uses its data.
    const QByteArray path = QFile::encodeName(f->source);
    for (auto _ : state) {
        long sum = 0;
        // Only a negative result counts as failure. A positive one is the number of the first line
        // inih could not parse, and the pairs it did accept have still reached the handler.
        if (ini_parse(path.constData(), inihHandler, &sum) < 0)
            state.SkipWithError("inih could not open the file");
        benchmark::DoNotOptimize(sum);
    }
}

// User_N_Red, User_N_Green, User_N_Blue for N = 1 ... 1000.
const std::vector<std::array<QString, 3>> &channelKeys()
{
    // Built on the first call and shared by all later ones. Index 0 stays empty so that the slot
    // number is the index: keys[7][0] is "User_7_Red".
    static const std::vector<std::array<QString, 3>> keys = [] {
        std::vector<std::array<QString, 3>> k(1001);
        for (int n = 1; n <= 1000; ++n) {
            k[size_t(n)] = {QStringLiteral("User_%1_Red").arg(n), QStringLiteral("User_%1_Green").arg(n),
                            QStringLiteral("User_%1_Blue").arg(n)};
        }
        return k;
    }();
    return keys;
}

void BM_Read(benchmark::State &state, const Fixture *f)
{
    // Fetched before the loop, so that building the names on the first call is not timed.
    const auto &keys = channelKeys();
    std::vector<int> values;
    // Room for 1000 slots of three channels, so that the vector does not grow during the timed
    // loop.
    values.reserve(3000);
    for (auto _ : state) {
        values.clear();
        const TProfileFile p(f->source);
        if (!p.SectionExists(kTextColors)) {
            state.SkipWithError("no [TextColors]");
            break;
        }
        // Three keys make a slot, and the division drops an incomplete one: 61 non-empty keys give
        // 20 slots. The cap matches the last index of channelKeys().
        const int slotCount = qMin(p.NonEmptyKeyCount(kTextColors) / 3, 1000);
        for (int n = 1; n <= slotCount; ++n) {
            for (const QString &key : keys[size_t(n)])
                values.push_back(p.ReadInteger(kTextColors, key, 0));
        }
        benchmark::DoNotOptimize(values.data());
    }
}

// Like inihHandler, but it appends each value to the caller's vector, so that this side also
// stores its results as BM_Read does.
int inihKeepHandler(void *user, const char *section, const char *, const char *value)
{
    if (strcasecmp(section, "TextColors") == 0)
        static_cast<std::vector<int> *>(user)->push_back(int(std::strtol(value, nullptr, 0)));
    return 1;
}

void BM_InihRead(benchmark::State &state, const Fixture *f)
{
    const QByteArray path = QFile::encodeName(f->source);
    std::vector<int> values;
    values.reserve(3000);
    for (auto _ : state) {
        values.clear();
        if (ini_parse(path.constData(), inihKeepHandler, &values) < 0)
            state.SkipWithError("inih could not open the file");
        benchmark::DoNotOptimize(values.data());
    }
}

// Both files are closed at the end of each iteration, so flushing the buffered output is part of
// the time.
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
        // commit() must come last: it moves the temporary file onto the target, and without it
        // QSaveFile discards what was written.
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0
            || !out.commit())
            state.SkipWithError("atomic copy failed");
    }
}

// Prints the usual table, then the ratios of the mean times (of the fastest repetition, when
// repeated), wall-clock and CPU.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colour is chosen only for a terminal, which keeps escape codes out of redirected output.
    RatioReporter()
        : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // With repetitions the library also reports aggregates such as mean and median. They
            // are skipped, because they are not measurements that could count as the fastest run.
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const QString name = QString::fromStdString(run.benchmark_name());
            // The name is split at its first slash: "read/a.ini" is stored under file "a.ini" as
            // benchmark "read". The names registered in main have to keep this form.
            const qsizetype slash = name.indexOf(QLatin1Char('/'));
            if (slash > 0) {
                // The adjusted times are per iteration and in the unit set at registration, which
                // is why every benchmark must be registered in microseconds for the printed
                // heading to hold.
                keepFastest(m_real[name.mid(slash + 1)], name.left(slash), run.GetAdjustedRealTime());
                keepFastest(m_cpu[name.mid(slash + 1)], name.left(slash), run.GetAdjustedCPUTime());
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The library calls this after the last run, when both maps are complete.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        printRatios("wall-clock", m_real);
        printRatios("CPU", m_cpu);
    }

private:
    using Times = QMap<QString, QMap<QString, double>>; // file -> benchmark -> mean time (us)

    // With --benchmark_repetitions the fastest repetition counts: on a shared machine the others
    // mostly measure what else ran at the time.
    static void keepFastest(QMap<QString, double> &times, const QString &benchmark, double time)
    {
        auto it = times.find(benchmark);
        if (it == times.end() || time < it.value())
            times.insert(benchmark, time);
    }

    static void printRatios(const char *clock, const Times &times)
    {
        std::printf("\n%s time, microseconds per run\n", clock);
        double logRead = 0;
        int readFiles = 0;
        double worst = 0;
        std::printf("\n%-16s %10s %10s %10s\n", "file", "read", "inih_read", "read/inih");
        for (auto it = times.cbegin(); it != times.cend(); ++it) {
            // A copy, because operator[] on a map that is not const inserts missing entries. The
            // check for both names comes first, so a run narrowed by a filter skips the file
            // instead of dividing by an inserted 0.
            QMap<QString, double> t = it.value();
            if (!t.contains("read") || !t.contains("inih_read"))
                continue;
            const double ratio = t["read"] / t["inih_read"];
            // Logarithms are summed for a geometric mean, in which opposite ratios cancel out: 0.5
            // and 2.0 give 1.00, where the arithmetic mean would give 1.25.
            logRead += std::log(ratio);
            worst = std::max(worst, ratio);
            ++readFiles;
            std::printf("%-16s %10.1f %10.1f %10.2f\n", qPrintable(it.key()), t["read"], t["inih_read"],
                        ratio);
        }
        if (readFiles > 0)
            std::printf("reading: geometric mean of read/inih_read %.2f, worst file %.2f\n",
                        std::exp(logRead / readFiles), worst);

        std::printf("\n%-16s %10s %10s %10s %10s %10s %10s %10s %12s\n", "file", "ours", "ours_same", "inih",
                    "copy", "copy_atom", "ours/inih", "ours/copy", "ours/atomic");
        QMap<QString, double> total;
        double logInih = 0;
        double logCopy = 0;
        int files = 0;
        for (auto it = times.cbegin(); it != times.cend(); ++it) {
            QMap<QString, double> t = it.value();
            if (!t.contains("ours") || !t.contains("inih") || !t.contains("copy")
                || !t.contains("copy_atomic"))
                continue;
            // Added only after the check above, so the sums being compared cover the same files.
            // Their ratio favours slow files: ours 100 and 900 against copy 50 and 100 gives 6.67,
            // while the geometric mean of 2 and 9 is 4.24.
            for (auto k = t.cbegin(); k != t.cend(); ++k)
                total[k.key()] += k.value();
            logInih += std::log(t["ours"] / t["inih"]);
            logCopy += std::log(t["ours"] / t["copy"]);
            ++files;
            std::printf("%-16s %10.1f %10.1f %10.1f %10.1f %10.1f %10.1f %10.2f %12.2f\n",
                        qPrintable(it.key()), t["ours"], t["ours_same"], t["inih"], t["copy"],
                        t["copy_atomic"], t["ours"] / t["inih"], t["ours"] / t["copy"],
                        t["ours"] / t["copy_atomic"]);
        }
        // Without a complete file the lines below would divide by zero.
        if (files == 0)
            return;
        std::printf("%-16s %10.1f %10.1f %10.1f %10.1f %10.1f %10.1f %10.2f %12.2f  (sums)\n", "all",
                    total["ours"], total["ours_same"], total["inih"], total["copy"], total["copy_atomic"],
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
    // Takes the library's own flags out of argv, so whatever remains is unknown and ends the
    // program before any file is copied.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // Removed with its contents when main returns, so it has to outlive the benchmark run.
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
            continue; // nothing to rewrite: the engine would only read
        f.oursCopy = work.filePath(QStringLiteral("ours-") + name);
        f.oursSameCopy = work.filePath(QStringLiteral("same-") + name);
        f.copyTarget = work.filePath(QStringLiteral("copy-") + name);
        for (const QString &copy : {f.oursCopy, f.oursSameCopy}) {
            // The copy takes over the source's permissions, so a read-only source would give a
            // copy that cannot be rewritten; owner read and write are therefore set explicitly.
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
    // Registration waits until the vector is complete, because the benchmarks keep pointers to its
    // elements and a later push_back could move them. The loop variable must stay a reference for
    // the same reason.
    for (const Fixture &f : fixtures) {
        const std::string n = f.name.toStdString();
        // The part before the slash is the key that printRatios looks up, so renaming a benchmark
        // here without changing it there drops its files from the tables.
        benchmark::RegisterBenchmark(("ours/" + n).c_str(), BM_Ours, &f)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("ours_same/" + n).c_str(), BM_OursSame, &f)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("inih/" + n).c_str(), BM_Inih, &f)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("copy/" + n).c_str(), BM_Copy, &f)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("read/" + n).c_str(), BM_Read, &f)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("inih_read/" + n).c_str(), BM_InihRead, &f)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("copy_atomic/" + n).c_str(), BM_CopyAtomic, &f)
            ->Unit(benchmark::kMicrosecond);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
