// SPDX-License-Identifier: MIT
// The document operations of the main window on the largest real game settings file (a copy in
// a temporary folder), with the options file in that folder too:
//   Open   OpenFile until the slot list holds every slot (includes the close of the empty
//          document that Open does first); the document is closed between iterations, untimed
//   Close  closing the clean document (the slot texts go to the options file); reopened untimed
//   Save   one colour changed, then Save: every channel key in one atomic write

#include "frmMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

const QString kFixture = QStringLiteral("sample-11.ini");

struct Setup {
    QTemporaryDir dir;
    QString file;
    std::unique_ptr<TfrmMain> window;
};

Setup *g_setup = nullptr;

bool OpenDocument(benchmark::State &state)
{
    TfrmMain &w = *g_setup->window;
    if (!w.OpenFile(g_setup->file) || w.lbx->count() != w.SlotCount() || w.SlotCount() == 0) {
        state.SkipWithError("the fixture did not open into a filled list");
        return false;
    }
    return true;
}

void CloseDocument(benchmark::State &state)
{
    if (!g_setup->window->Document().CloseDocument())
        state.SkipWithError("the document did not close");
}

void BM_Open(benchmark::State &state)
{
    TfrmMain &w = *g_setup->window;
    int lineCount = 0;
    for (auto _ : state) {
        if (!OpenDocument(state))
            break;
        state.PauseTiming();
        lineCount = w.lbx->count();
        CloseDocument(state);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["slots"] = lineCount;
}

void BM_Close(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        if (!OpenDocument(state))
            break;
        QCoreApplication::processEvents();
        state.ResumeTiming();
        CloseDocument(state);
    }
}

void BM_Save(benchmark::State &state)
{
    TfrmMain &w = *g_setup->window;
    if (!OpenDocument(state))
        return;
    const TColor original = w.SlotColor(1);
    TColor next = original ^ 1;
    for (auto _ : state) {
        w.Document().ChangeSlotColor(1, next);
        w.Document().Save();
        if (w.Document().IsModified()) {
            state.SkipWithError("the save left the document modified");
            break;
        }
        next ^= 1;
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(g_setup->file).size());
    CloseDocument(state);
}

BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Close)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    Setup setup;
    if (!setup.dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    setup.file = setup.dir.filePath(kFixture);
    const QString source = QStringLiteral(PALINOR_REAL_FIXTURES "/eqclient/") + kFixture;
    if (!QFile::copy(source, setup.file)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(source));
        return 1;
    }
    QFile::setPermissions(setup.file, QFile::permissions(setup.file) | QFile::WriteOwner);
    const QString gameDir = QDir(setup.dir.path()).absolutePath() + QLatin1Char('/');
    setup.window = std::make_unique<TfrmMain>(setup.dir.filePath(QStringLiteral("PalinorOpts.cfg")),
                                              [gameDir] { return gameDir; });
    setup.window->show();
    QCoreApplication::processEvents();
    g_setup = &setup;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    g_setup = nullptr;
    // The window goes before the folder that holds its options file.
    setup.window->close();
    setup.window.reset();
    return 0;
}
