// SPDX-License-Identifier: MIT
// The document operations of the main window on the largest real game settings file (a copy in
// a temporary folder), with the options file in that folder too:
//   Open   OpenFile until the slot list holds every slot (includes the close of the empty
//          document that Open does first); the document is closed between iterations, untimed
//   Close  closing the clean document (the slot texts go to the options file); reopened untimed
//   Save   one colour changed, then Save: every channel key in one atomic write
// and the editing steps a user waits for, each timed until the window has painted the result
// (the slot list and the chat view, which is shown for these):
//   ColorChange          a preset colour for the selected slot (Tools > Select Color), the
//                        colour alternating between two presets so every step changes it
//   MakeAllReadable      Tools > "Make All Marked Readable", confirmed; undone untimed
//   UndoMakeAllReadable  Edit > Undo of that step; the step is redone untimed
//   NextSlot             the Down key on the slot list; back to the first slot untimed at the end
//
// The window is driven only as a user would reach it: menu entries found by object name, key
// events to the list, the slot model through the list, and the document (found by its name).

#include "ChatView.h"
#include "ColorDocument.h"
#include "ModalHost.h"
#include "SlotModel.h"
#include "frmMain.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <cstdio>
#include <memory>

namespace {

const QString kFixture = QStringLiteral("sample-11.ini");

// Answers every question with Yes (or the box's only button) and cancels every dialog.
class TAnsweringHost : public palinor::TModalHost {
public:
    QMessageBox::StandardButton Message(QWidget *, const palinor::TMessageRequest &request) override
    {
        if (request.Buttons.testFlag(QMessageBox::Yes))
            return QMessageBox::Yes;
        return QMessageBox::Ok;
    }
    QString OpenFileName(QWidget *, const palinor::TFileDialogRequest &) override { return {}; }
    QString SaveFileName(QWidget *, const palinor::TFileDialogRequest &) override { return {}; }
    bool ChooseColor(QWidget *, const QString &, QColor &, const std::function<void(const QColor &)> &) override
    {
        return false;
    }
    int Exec(QDialog &) override { return 0; }
};

// Counts the paints of a widget.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget *watched)
    {
        if (watched)
            watched->installEventFilter(this);
    }
    int Count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++Count;
        return false;
    }
};

struct Setup {
    QTemporaryDir dir;
    QString file;
    TAnsweringHost host;
    std::unique_ptr<TfrmMain> window;
    QAbstractItemView *list = nullptr;
    TChatView *chat = nullptr;
    TColorDocument *document = nullptr;
    std::unique_ptr<TPaintCounter> listPaints, chatPaints;
};

Setup *g_setup = nullptr;

QAction *Action(const char *name)
{
    return g_setup->window->findChild<QAction *>(QString::fromLatin1(name));
}

// Delivers what the last step posted (the window's update request among it), so the widgets
// paint into the backing store.
void Flush()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Delivers the events of a step until both views have painted what it changed: the window's
// repaint may wait for the platform's next frame, so one pass of the event loop is not always
// enough. Gives up after 200 ms (a step whose rows are not on screen paints nothing).
void FlushUntilPainted()
{
    const int list = g_setup->listPaints->Count, chat = g_setup->chatPaints->Count;
    Flush();
    QElapsedTimer waited;
    waited.start();
    while ((g_setup->listPaints->Count == list || g_setup->chatPaints->Count == chat) && waited.elapsed() < 200) {
        QTimer::singleShot(5, [] {});
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void PressKey(int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(g_setup->list, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(g_setup->list, &release);
}

bool OpenDocument(benchmark::State &state)
{
    TfrmMain &w = *g_setup->window;
    if (!w.OpenFile(g_setup->file) || g_setup->list->model()->rowCount() == 0) {
        state.SkipWithError("the fixture did not open into a filled list");
        return false;
    }
    return true;
}

void CloseDocument(benchmark::State &state)
{
    if (!g_setup->document->CloseDocument())
        state.SkipWithError("the document did not close");
}

// Paints of the list and the chat view since the last ResetPaints.
void ResetPaints()
{
    g_setup->listPaints->Count = 0;
    g_setup->chatPaints->Count = 0;
}

// Both views must have painted in every timed step; reports the paints per step.
bool CheckPaints(benchmark::State &state, int listPaints, int chatPaints)
{
    const double steps = double(state.iterations());
    state.counters["listPaints"] = listPaints / steps;
    state.counters["chatPaints"] = chatPaints / steps;
    if (state.iterations() > 0 && (listPaints < state.iterations() || chatPaints < state.iterations())) {
        state.SkipWithError("a step did not repaint both the slot list and the chat view");
        return false;
    }
    return true;
}

// An open document with the chat view shown and slot 1 selected, everything painted.
bool PrepareEditing(benchmark::State &state)
{
    if (!OpenDocument(state))
        return false;
    QAction *chatView = Action("mnoChatView");
    if (!chatView) {
        state.SkipWithError("no chat view entry");
        return false;
    }
    if (!chatView->isChecked())
        chatView->trigger();
    if (!g_setup->chat->isVisible()) {
        state.SkipWithError("the chat view is not shown");
        return false;
    }
    g_setup->list->setFocus();
    PressKey(Qt::Key_Home);
    Flush();
    return true;
}

void BM_Open(benchmark::State &state)
{
    int lineCount = 0;
    for (auto _ : state) {
        if (!OpenDocument(state))
            break;
        state.PauseTiming();
        lineCount = g_setup->list->model()->rowCount();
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
    TColorDocument &document = *g_setup->document;
    if (!OpenDocument(state))
        return;
    // Two colours in turn, so every step changes slot 1.
    const TColor colors[2] = {0x00102030, 0x00302010};
    document.ChangeSlotColor(1, colors[0]);
    document.Save();
    int next = 1;
    for (auto _ : state) {
        document.ChangeSlotColor(1, colors[next]);
        document.Save();
        if (document.IsModified()) {
            state.SkipWithError("the save left the document modified");
            break;
        }
        next ^= 1;
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(g_setup->file).size());
    CloseDocument(state);
}

void BM_ColorChange(benchmark::State &state)
{
    if (!PrepareEditing(state))
        return;
    QAction *presets[2] = {Action("N1Red1"), Action("N2Orange1")};
    if (!presets[0] || !presets[1]) {
        state.SkipWithError("no preset colour entries");
        return;
    }
    QUndoStack &history = g_setup->document->UndoStack();
    presets[0]->trigger();
    Flush();
    ResetPaints();
    int next = 1;
    for (auto _ : state) {
        const int before = history.index();
        presets[next]->trigger();
        FlushUntilPainted();
        if (history.index() == before) {
            state.SkipWithError("the colour did not change");
            break;
        }
        next ^= 1;
    }
    CheckPaints(state, g_setup->listPaints->Count, g_setup->chatPaints->Count);
    CloseDocument(state);
}

// Brings the first slot marked hard to read into both views (it becomes the current slot), so
// that a step that changes the marked colours has something to repaint on screen.
void ShowFirstMarked()
{
    const auto *model = qobject_cast<const TSlotModel *>(g_setup->list->model());
    const QList<int> marked = model ? model->HardToReadSlots() : QList<int>();
    if (marked.isEmpty())
        return;
    g_setup->list->setCurrentIndex(g_setup->list->model()->index(marked.first() - 1, 0));
    Flush();
}

// Make All Marked Readable and its undo, in turn: one of them timed (timeUndo picks which), the
// other untimed and painted before the next timed step, so that its paint does not count there.
void MakeAllReadableInTurn(benchmark::State &state, bool timeUndo)
{
    if (!PrepareEditing(state))
        return;
    QAction *makeAll = Action("mnoMakeAllReadable"), *undo = Action("mnoUndo");
    QUndoStack &history = g_setup->document->UndoStack();
    ShowFirstMarked();
    const auto step = [&](QAction *action, int expected) {
        action->trigger();
        FlushUntilPainted();
        return history.index() == expected;
    };
    int listPaints = 0, chatPaints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int clean = history.index();
        if (timeUndo && !step(makeAll, clean + 1)) {
            state.SkipWithError("no marked colour was made readable");
            break;
        }
        ResetPaints();
        state.ResumeTiming();
        const bool timed = timeUndo ? step(undo, clean) : step(makeAll, clean + 1);
        state.PauseTiming();
        listPaints += g_setup->listPaints->Count;
        chatPaints += g_setup->chatPaints->Count;
        if (!timed || (!timeUndo && !step(undo, clean))) {
            state.SkipWithError(timeUndo ? "the step was not undone" : "no marked colour was made readable");
            break;
        }
        state.ResumeTiming();
    }
    CheckPaints(state, listPaints, chatPaints);
    CloseDocument(state);
}

void BM_MakeAllReadable(benchmark::State &state)
{
    MakeAllReadableInTurn(state, false);
}

void BM_UndoMakeAllReadable(benchmark::State &state)
{
    MakeAllReadableInTurn(state, true);
}

void BM_NextSlot(benchmark::State &state)
{
    if (!PrepareEditing(state))
        return;
    QAbstractItemView *list = g_setup->list;
    int listPaints = 0, chatPaints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (list->currentIndex().row() >= list->model()->rowCount() - 1) {
            PressKey(Qt::Key_Home);
            Flush();
        }
        const int before = list->currentIndex().row();
        ResetPaints();
        state.ResumeTiming();
        PressKey(Qt::Key_Down);
        FlushUntilPainted();
        state.PauseTiming();
        listPaints += g_setup->listPaints->Count;
        chatPaints += g_setup->chatPaints->Count;
        const bool moved = list->currentIndex().row() == before + 1;
        state.ResumeTiming();
        if (!moved) {
            state.SkipWithError("the Down key did not select the next slot");
            break;
        }
    }
    CheckPaints(state, listPaints, chatPaints);
    CloseDocument(state);
}

BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Close)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColorChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakeAllReadable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoMakeAllReadable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NextSlot)->Unit(benchmark::kMicrosecond);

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
    palinor::TModalHost::SetInstance(&setup.host);
    const QString gameDir = QDir(setup.dir.path()).absolutePath() + QLatin1Char('/');
    setup.window = std::make_unique<TfrmMain>(setup.dir.filePath(QStringLiteral("PalinorOpts.cfg")),
                                              [gameDir] { return gameDir; });
    setup.list = qobject_cast<QAbstractItemView *>(setup.window->findChild<QWidget *>(QStringLiteral("lbx")));
    setup.chat = setup.window->findChild<TChatView *>();
    setup.document = setup.window->findChild<TColorDocument *>(QStringLiteral("document"));
    if (!setup.list || !setup.chat || !setup.document) {
        std::fprintf(stderr, "the window has no slot list, no chat view or no document\n");
        return 1;
    }
    setup.listPaints = std::make_unique<TPaintCounter>(setup.list->viewport());
    setup.chatPaints = std::make_unique<TPaintCounter>(setup.chat->viewport());
    setup.window->show();
    setup.window->activateWindow();
    QCoreApplication::processEvents();
    g_setup = &setup;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    g_setup = nullptr;
    // The window goes before the folder that holds its options file.
    setup.window->close();
    setup.window.reset();
    palinor::TModalHost::SetInstance(nullptr);
    return 0;
}
