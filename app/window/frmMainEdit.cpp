// SPDX-License-Identifier: MIT
// The main window's Edit menu (undo and redo), colour commands on several selected slots, the
// colour set entries of the File menu and its list of recent files.

#include "frmMain.h"

#include "Exception.h"
#include "MessageBoxes.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include <algorithm>

// Builds the File menu's recent-files and colour set entries and the whole Edit menu, and turns
// the list's selection into slot numbers for the commands that work on several slots. The
// document's signals keep the menus current: RecentFilesChanged refills the submenu,
// DocumentOpened and DocumentClosed switch the entries. CreateDocumentEntries needs mnuMain,
// File1, Tools1, mnoSave and N1 to exist, because it inserts its entries before or under them. The
// commands themselves pass through FDocument, whose undo stack also supplies the Undo and Redo
// entries.
void TfrmMain::CreateDocumentEntries()
{
    // File menu: the recent files after "&Open...", the colour sets before the last separator.
    mnoRecent = new QMenu(tr("Open &Recent"), File1);
    mnoRecent->setObjectName(QStringLiteral("mnoRecent"));
    mnoRecent->menuAction()->setObjectName(QStringLiteral("mnoRecent"));
    File1->insertMenu(mnoSave, mnoRecent);
    N10 = new QAction(File1);
    N10->setObjectName(QStringLiteral("N10"));
    N10->setSeparator(true);
    mnoExport = new QAction(tr("&Export Colors..."), File1);
    mnoExport->setObjectName(QStringLiteral("mnoExport"));
    mnoImport = new QAction(tr("&Import Colors..."), File1);
    mnoImport->setObjectName(QStringLiteral("mnoImport"));
    mnoImportSelected = new QAction(tr("Import Colors into Se&lected Slots..."), File1);
    mnoImportSelected->setObjectName(QStringLiteral("mnoImportSelected"));
    File1->insertActions(N1, {N10, mnoExport, mnoImport, mnoImportSelected});
    connect(mnoExport, &QAction::triggered, this, &TfrmMain::ExportClick);
    // Lambdas pass selectedOnly explicitly; connected directly, ImportClick would receive the
    // checked flag of triggered instead, false for both entries.
    connect(mnoImport, &QAction::triggered, this, [this] { ImportClick(false); });
    connect(mnoImportSelected, &QAction::triggered, this, [this] { ImportClick(true); });
    // Files that went away since are dropped before the list shows.
    connect(File1, &QMenu::aboutToShow, this,
            [this] { palinor::GuardedCommand(this, [this] { FDocument.PruneRecentFiles(); }); });
    connect(&FDocument, &TColorDocument::RecentFilesChanged, this, &TfrmMain::FillRecentMenu);
    // The signal reports later changes only, so the first fill is made by hand.
    FillRecentMenu();

    // Edit menu, between File and Tools; the entries name the step they undo or redo.
    Edit1 = new QMenu(tr("&Edit"), mnuMain);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    mnuMain->insertMenu(Tools1->menuAction(), Edit1);
    QUndoStack &history = FDocument.UndoStack();
    // The stack itself enables and renames the actions it creates, which is why
    // UpdateDocumentEntries leaves them alone.
    mnoUndo = history.createUndoAction(Edit1, tr("&Undo"));
    mnoUndo->setObjectName(QStringLiteral("mnoUndo"));
    mnoUndo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    mnoRedo = history.createRedoAction(Edit1, tr("&Redo"));
    mnoRedo->setObjectName(QStringLiteral("mnoRedo"));
    mnoRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    Edit1->addAction(mnoUndo);
    Edit1->addAction(mnoRedo);
    connect(&FDocument, &TColorDocument::DocumentOpened, this, &TfrmMain::UpdateDocumentEntries);
    connect(&FDocument, &TColorDocument::DocumentClosed, this, &TfrmMain::UpdateDocumentEntries);
    UpdateDocumentEntries();
}

// Export needs only an open document; the imports also need at least one slot to put colours in.
void TfrmMain::UpdateDocumentEntries()
{
    const bool open = FDocument.IsOpen();
    const bool hasSlots = open && FSlotTable.SlotCount() > 0;
    mnoExport->setEnabled(open);
    mnoImport->setEnabled(hasSlots);
    mnoImportSelected->setEnabled(hasSlots);
}

void TfrmMain::FillRecentMenu()
{
    // Clearing also deletes the old actions, which the menu owns, and their connections go with
    // them.
    mnoRecent->clear();
    const QStringList files = FDocument.RecentFiles();
    for (int i = 0; i < files.size(); ++i) {
        QString shown = QDir::toNativeSeparators(files.at(i));
        // A single "&" would be taken as an accelerator mark: "A&B.ini" has to become "A&&B.ini"
        // to show as written.
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // "&1" to "&8": the numbered accelerators of a recent-files list.
        QAction *item = mnoRecent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        // The path as the document gave it, not the shown text with its doubled "&"; the lambda
        // keeps a copy because it runs long after this loop.
        const QString file = files.at(i);
        connect(item, &QAction::triggered, this,
                [this, file] { palinor::GuardedCommand(this, [&] { FDocument.OpenRecent(file); }); });
    }
    mnoRecent->setEnabled(!files.isEmpty());
}

// Slot numbers start at 1 and rows at 0, and rows past the last slot are dropped: with 5 slots,
// rows 0, 4 and 5 give slots 1 and 5.
QList<int> TfrmMain::SelectedSlots() const
{
    QList<int> chosen;
    const QList<int> rows = lbx->SelectedIndexes();
    for (int row : rows)
        if (row + 1 <= FSlotTable.SlotCount())
            chosen.append(row + 1);
    // With no usable row selected, SelectedSlot decides; the result stays empty when that is out
    // of range too.
    if (chosen.isEmpty()) {
        const int n = SelectedSlot();
        if (n >= 1 && n <= FSlotTable.SlotCount())
            chosen.append(n);
    }
    return chosen;
}

// Returns false when no slot is chosen, otherwise what ChangeSlotColors returns. All colours are
// computed before the document is changed, so colorOf may read the current ones.
bool TfrmMain::ApplyColors(const std::function<TColor(int n)> &colorOf)
{
    const QList<int> chosen = SelectedSlots();
    if (chosen.isEmpty())
        return false;
    QList<QPair<int, TColor>> colors;
    for (int n : chosen)
        colors.append({n, colorOf(n)});
    // One slot gets a step name of its own, several share one made from their count.
    const QString step = chosen.size() == 1 ? FDocument.SlotStepName(chosen.first())
                                            : TColorDocument::SlotsStepName(int(chosen.size()));
    return FDocument.ChangeSlotColors(colors, step);
}

void TfrmMain::ExportClick()
{
    palinor::GuardedCommand(this, [this] { FDocument.ExportColors(); });
}

void TfrmMain::ImportClick(bool selectedOnly)
{
    if (!FDocument.IsOpen() || FSlotTable.SlotCount() == 0)
        return;
    const QList<int> only = selectedOnly ? SelectedSlots() : QList<int>();
    // An empty list is what the plain import passes, so an empty selection must stop here or it
    // would act as that command.
    if (selectedOnly && only.isEmpty())
        return;
    palinor::GuardedCommand(this, [&] { FDocument.ImportColors(only); });
}

void TfrmMain::ReportUnusableOptions(const QString &optionsFile)
{
    QString problem;
    // Only the problem text matters here; the returned path is not used.
    TOptionsFile::UsablePath(optionsFile, &problem);
    if (!problem.isEmpty())
        palinor::ShowErrorBox(this, problem);
}
