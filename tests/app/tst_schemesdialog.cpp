// SPDX-License-Identifier: MIT
// The Schemes menu and its windows through the real widgets, every dialog scripted through the
// modal host: a chosen scheme shows in the window's own chat view (its rows and its pixels) and
// nothing changes in the file until Apply, which is one undo step; the verdict names what is
// hard to read; the player's own schemes are saved, listed, renamed and deleted; Make
// Distinct's preview lists one row per change, drawn as the simulated player sees it.

#include "BuiltinSchemes.h"
#include "ColorSetFile.h"
#include "DistinctPreview.h"
#include "GameColor.h"
#include "SchemeLibrary.h"
#include "SchemesDialog.h"
#include "TestPaths.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUndoStack>

namespace {

// Size of the files these tests open. The tests index FFileColors[n - 1] for n up to this number,
// so the opened document has to hold at least that many colors.
constexpr int kSlots = 34;

// The colors a scheme gives slots 1 to count (the oracle: the palettes' tables and the designed
// schemes), the file's own color where the scheme has none.
QList<TColor> expectedColors(const QString &id, const QList<TColor> &file)
{
    // Starting from a copy of the file's colors gives every slot beyond a scheme's reach its own
    // color back. An id that matches no scheme returns the file's colors unchanged.
    QList<TColor> colors = file;
    for (int n = 1; n <= colors.size(); ++n) {
        // Slots count from 1 and the list from 0, hence colors[n - 1]. The two palettes stop at
        // kBuiltinSlotCount, so slots above it keep the file's color.
        if (id == TSchemesDialog::EQNov2000Id && n <= kBuiltinSlotCount)
            colors[n - 1] = DefaultSlotColor(n);
        else if (id == TSchemesDialog::TarvsPicksId && n <= kBuiltinSlotCount)
            colors[n - 1] = PicksSlotColor(n);
    }
    // The designed schemes carry bare ids such as "high-contrast", so each one goes through
    // BuiltinId before it is compared with the id the window uses. The qMin keeps a design that is
    // longer than the file from writing past the end of colors.
    for (const Schemes::TBuiltinScheme &s : Schemes::BuiltinSchemes())
        if (TSchemesDialog::BuiltinId(s.Id) == id)
            for (int n = 1; n <= qMin(colors.size(), s.Design.Colors.size()); ++n)
                colors[n - 1] = s.Design.Colors.at(n - 1);
    return colors;
}

TSchemesDialog &schemesOf(QDialog &dialog)
{
    auto *schemes = qobject_cast<TSchemesDialog *>(&dialog);
    // A reference has to be returned, and the QVERIFY macros only work in functions that return
    // void, so a wrong dialog aborts the whole run and names the class that was found.
    if (!schemes)
        qFatal("the dialog shown is %s, not the schemes window", dialog.metaObject()->className());
    return *schemes;
}

QTreeWidget *schemeListOf(QDialog &dialog)
{
    return widgetOf<QTreeWidget>(dialog, QStringLiteral("treSchemes"));
}
TChatView *previewOf(QDialog &dialog)
{
    return widgetOf<TChatView>(dialog, QStringLiteral("chvPreview"));
}
QPushButton *buttonOf(QDialog &dialog, const char *name)
{
    return widgetOf<QPushButton>(dialog, QLatin1String(name));
}

// The colors the dialog's chat view shows, slot 1 first.
QList<TColor> previewColors(QDialog &dialog)
{
    QList<TColor> colors;
    // This reads the model behind the view and not what is painted. Only tests that also grab an
    // image prove anything about pixels.
    const QAbstractItemModel *model = previewOf(dialog)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        colors << model->index(row, 0).data(TSlotModel::ColorRole).toUInt();
    return colors;
}

// The schemes listed under a heading (the lines after it up to the next line that is no scheme).
QStringList groupEntries(QDialog &dialog, const QString &heading)
{
    QTreeWidget *list = schemeListOf(dialog);
    // The list is flat: headings and schemes are all top-level items, and only schemes are
    // selectable. A selectable hit is therefore a scheme that happens to bear the heading's text.
    // The marker returned for a missing heading makes the caller's comparison fail with a readable
    // text.
    const QList<QTreeWidgetItem *> found = list->findItems(heading, Qt::MatchExactly);
    if (found.isEmpty() || found.first()->flags().testFlag(Qt::ItemIsSelectable))
        return {QStringLiteral("<no heading %1>").arg(heading)};
    QStringList names;
    // With the heading at index 0, schemes at 1 and 2 and the next heading at 3, the loop takes 1
    // and 2 and stops at 3. A heading with nothing under it gives an empty list.
    for (int i = list->indexOfTopLevelItem(found.first()) + 1; i < list->topLevelItemCount(); ++i) {
        if (!list->topLevelItem(i)->flags().testFlag(Qt::ItemIsSelectable))
            break;
        names << list->topLevelItem(i)->text(0);
    }
    return names;
}

// Every line of the verdict, headings and entries.
QStringList verdictLines(QDialog &dialog)
{
    QStringList lines;
    // The iterator goes depth first, so entries follow directly after the heading they belong to.
    // It yields null after the last item, which ends the loop.
    for (QTreeWidgetItemIterator it(widgetOf<QTreeWidget>(dialog, QStringLiteral("treVerdict"))); *it; ++it)
        lines << (*it)->text(0);
    return lines;
}

// A failed QVERIFY returns from this helper only. The test is marked as failed, but the calling
// script runs on and must still end its dialog.
void showDialog(QDialog &dialog)
{
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Being visible is not enough: QApplication::focusWidget, which keyboard() checks, is only set
    // while one of the application's windows is active.
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

// A game file of kSlots slots in the game's default colors, with slot 5 in a dark navy that is
// hard to read in the chat window.
TColor fileColor(int n)
{
    return n == 5 ? RGBColor(10, 10, 60) : DefaultSlotColor(n);
}

} // namespace

// Qt Test calls init and cleanup around each test and around each row of a data-driven one, so
// every row starts with a new folder, host and main window. Tests that use the main window call
// openFile first, or open a file themselves, then run the dialog through browse and compare with
// FFileColors afterwards.
class TestSchemesDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menu();
    void menuEntriesOpenTheirScheme_data();
    void menuEntriesOpenTheirScheme();
    void previewBeforeApply_data();
    void previewBeforeApply();
    void applyIsOneUndoStep();
    void keyboard();
    void verdictNamesHardToRead();
    void ownSchemes();
    void fitsSmallScreen();
    void distinctPreviewRows_data();
    void distinctPreviewRows();
    void distinctRealRepair_data();
    void distinctRealRepair();
    void distinctFamiliesOnly();

private:
    // Holds the options file and the schemes folder. It is declared first, so that even without
    // cleanup it is destroyed last, after the window and the host.
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TScriptedModalHost> FHost;
    std::unique_ptr<TfrmMain> FFrm;
    // The colors as the window reported them right after opening. They are the baseline for
    // "nothing has changed" and for slots a scheme leaves alone.
    QList<TColor> FFileColors;

    // The main window lists its own schemes from this folder beside its options file, so a
    // TSchemeLibrary opened here by a test prepares or inspects the same schemes the dialog shows.
    QString schemesFolder() const { return FDir->filePath(QStringLiteral("schemes")); }
    void openFile()
    {
        showActive(*FFrm);
        QVERIFY(openSlotsFile(*FFrm, kSlots, fileColor));
        // Read back from the window and not computed with fileColor, so later comparisons start
        // from what the document really holds.
        FFileColors = slotColors(*FFrm);
    }
    // Opens the schemes window through the menu; script runs in it.
    void browse(const std::function<int(QDialog &)> &script, const char *entry = "mnoBrowseSchemes")
    {
        // The script has to be queued before the trigger, because the dialog opens and ends inside
        // trigger(). When browse returns, the script's captured variables are already filled.
        FHost->DialogScripts.push_back(script);
        actionOf(*FFrm, QLatin1String(entry))->trigger();
        // A script still in the queue means that a dialog did not open, for example because the
        // action was disabled. Scripts queued by a running script are covered as well.
        QVERIFY(FHost->DialogScripts.empty());
    }
};

void TestSchemesDialog::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    FHost = std::make_unique<TScriptedModalHost>();
    // With its options file in the temporary folder, the window starts without stored settings or
    // schemes from an earlier test.
    FFrm = std::make_unique<TfrmMain>(FDir->filePath(QStringLiteral("PalinorOpts.cfg")), [] { return QString(); });
}

void TestSchemesDialog::cleanup()
{
    // The answer is queued before the window is destroyed, so that a question about the modified
    // document finds it waiting. FFrm is null here if init failed early.
    if (FFrm && documentOf(*FFrm).IsModified())
        FHost->MessageAnswers.push_back(QMessageBox::No);
    // The window goes first, while the host can still take its messages and the folder still
    // exists. Only then is Unexpected complete, so anything unscripted fails even a test whose own
    // checks passed.
    FFrm.reset();
    if (FHost)
        QVERIFY2(FHost->Unexpected.isEmpty(), qPrintable(FHost->Unexpected.join(QStringLiteral("; "))));
    FHost.reset();
    FDir.reset();
}

void TestSchemesDialog::menu()
{
    showActive(*FFrm);
    // "Schemes" stands before Help in the menu bar.
    const QList<QAction *> bar = FFrm->findChild<QMenuBar *>()->actions();
    // indexOf gives -1 for an action that is not in the bar. Without the check below, a missing
    // menu at -1 would match a Help action at index 0.
    const qsizetype schemes = bar.indexOf(actionOf(*FFrm, QStringLiteral("mnuSchemes")));
    QVERIFY(schemes >= 0);
    QCOMPARE(bar.indexOf(actionOf(*FFrm, QStringLiteral("Help1"))), schemes + 1);
    QStringList entries;
    for (QAction *item : menuOf(*FFrm, QStringLiteral("mnuSchemes"))->actions())
        entries << (item->isSeparator() ? QStringLiteral("-") : item->text());
    // The texts are compared with their & mnemonics and in menu order. The designed schemes have
    // no mnemonic: their entry is the name followed by three dots.
    QStringList expected{QStringLiteral("&Browse Schemes..."), QStringLiteral("Save Colors as &Scheme..."),
                         QStringLiteral("-"), QStringLiteral("&EQ Nov 15, 2000..."), QStringLiteral("&Tarv's Picks...")};
    // The built-in schemes under the names and in the order they are made with.
    for (const Schemes::TBuiltinScheme &s : Schemes::BuiltinSchemes())
        expected << s.Name + QStringLiteral("...");
    QCOMPARE(entries, expected);

    // Without a document nothing can be chosen or saved.
    for (QAction *item : menuOf(*FFrm, QStringLiteral("mnuSchemes"))->actions())
        QVERIFY2(item->isSeparator() || !item->isEnabled(), qPrintable(item->text()));
    // Triggering a disabled QAction does nothing, so the host must not have recorded any dialog
    // title.
    actionOf(*FFrm, QStringLiteral("mnoBrowseSchemes"))->trigger();
    QVERIFY(FHost->DialogTitles.isEmpty());
    QVERIFY(openSlotsFile(*FFrm, kSlots));
    for (QAction *item : menuOf(*FFrm, QStringLiteral("mnuSchemes"))->actions())
        QVERIFY2(item->isEnabled(), qPrintable(item->text()));
    actionOf(*FFrm, QStringLiteral("mnoClose"))->trigger();
    QVERIFY(!actionOf(*FFrm, QStringLiteral("mnoSaveScheme"))->isEnabled());
}

void TestSchemesDialog::menuEntriesOpenTheirScheme_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("id");
    // Action names and ids are written out in pairs and not derived from each other, so an entry
    // wired to the wrong scheme shows up as a mismatch.
    QTest::newRow("EQ") << "mnoSchemeEQNov2000" << TSchemesDialog::EQNov2000Id;
    QTest::newRow("Tarv") << "mnoSchemeTarvsPicks" << TSchemesDialog::TarvsPicksId;
    QTest::newRow("classic") << "mnoSchemeReadableClassic" << TSchemesDialog::BuiltinId("readable-classic");
    QTest::newRow("high contrast") << "mnoSchemeHighContrast" << TSchemesDialog::BuiltinId("high-contrast");
    QTest::newRow("red-green") << "mnoSchemeRedGreenSafe" << TSchemesDialog::BuiltinId("red-green-safe");
    QTest::newRow("blue-yellow") << "mnoSchemeBlueYellowSafe" << TSchemesDialog::BuiltinId("blue-yellow-safe");
    QTest::newRow("soft") << "mnoSchemeSoft" << TSchemesDialog::BuiltinId("soft");
}

void TestSchemesDialog::menuEntriesOpenTheirScheme()
{
    QFETCH(QString, entry);
    QFETCH(QString, id);
    openFile();
    QString chosen;
    QList<TColor> shown;
    // The dialog is inspected without being shown: the scheme must be chosen and the preview
    // filled before the window appears. The text from qPrintable lives until the end of this whole
    // statement, which covers the dialog's entire run.
    browse(
        [&](QDialog &dialog) {
            chosen = schemesOf(dialog).ChosenId();
            shown = previewColors(dialog);
            return int(QDialog::Rejected);
        },
        qPrintable(entry));
    QCOMPARE(chosen, id);
    QCOMPARE(shown, expectedColors(id, FFileColors));
}

void TestSchemesDialog::previewBeforeApply_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("high contrast") << TSchemesDialog::BuiltinId("high-contrast");
    QTest::newRow("red-green") << TSchemesDialog::BuiltinId("red-green-safe");
    QTest::newRow("Tarv") << TSchemesDialog::TarvsPicksId;
}

void TestSchemesDialog::previewBeforeApply()
{
    QFETCH(QString, id);
    openFile();
    const QList<TColor> expected = expectedColors(id, FFileColors);
    // A slot the scheme changes, shown in pixels.
    int changed = 0;
    // Finds the first slot whose color the scheme really changes. Slots where either color counts
    // as default are passed over, because the pixel counts below need a definite color on both
    // sides. As slots start at 1, 0 can stand for "none found".
    for (int n = 1; n <= kSlots && !changed; ++n)
        if (expected[n - 1] != FFileColors[n - 1] && !GameColor::IsDefault(expected[n - 1])
            && !GameColor::IsDefault(FFileColors[n - 1]))
            changed = n;
    QVERIFY(changed > 0);
    browse([&](QDialog &dialog) {
        // A failing QVERIFY or QCOMPARE executes a bare return, which a lambda returning int does
        // not allow. The checks therefore sit in an inner void lambda, and after a failure control
        // still reaches the Cancel click, so the dialog always ends with a result.
        [&] {
        showDialog(dialog);
        QVERIFY(schemesOf(dialog).ChooseScheme(id));
        QCOMPARE(previewColors(dialog), expected);
        TChatView *view = previewOf(dialog);
        // The line's rectangle and the grabbed image both depend on the scroll position, so the
        // slot is scrolled into view and pending events are handled before either is taken.
        view->scrollTo(view->model()->index(changed - 1, 0));
        QCoreApplication::processEvents();
        const QRect line = view->LineRect(changed);
        const QImage scheme = grabImage(view->viewport());
        QVERIFY(countPixels(scheme, line, rgbOf(expected[changed - 1]), 8) > 5);
        // Nothing has changed in the file meanwhile.
        QCOMPARE(slotColors(*FFrm), FFileColors);
        QVERIFY(!titleModified(*FFrm));

        // Before and after in the same view.
        QTest::mouseClick(buttonOf(dialog, "btnShowCurrent"), Qt::LeftButton);
        QVERIFY(schemesOf(dialog).ShowsCurrent());
        QCOMPARE(previewColors(dialog), FFileColors);
        // The same rectangle serves again, since nothing has scrolled in between. The file's color
        // must now appear in it and not one pixel of the scheme's exact color may be left.
        const QImage current = grabImage(view->viewport());
        QVERIFY(countPixels(current, line, rgbOf(FFileColors[changed - 1]), 8) > 5);
        QCOMPARE(countPixels(current, line, rgbOf(expected[changed - 1]), 0), 0);
        QTest::mouseClick(buttonOf(dialog, "btnShowCurrent"), Qt::LeftButton);
        QCOMPARE(previewColors(dialog), expected);
        }();
        QTest::mouseClick(widgetOf<QPushButton>(dialog, QStringLiteral("btnCancel")), Qt::LeftButton);
        return dialog.result();
    });
    QCOMPARE(slotColors(*FFrm), FFileColors);
    QVERIFY(!titleModified(*FFrm));
    // count() includes commands that were undone, so zero proves that the preview never pushed
    // one, not even one it took back.
    QCOMPARE(documentOf(*FFrm).UndoStack().count(), 0);
}

void TestSchemesDialog::applyIsOneUndoStep()
{
    openFile();
    const QString id = TSchemesDialog::BuiltinId(QStringLiteral("high-contrast"));
    const QList<TColor> expected = expectedColors(id, FFileColors);
    QString name;
    browse([&](QDialog &dialog) {
        showDialog(dialog);
        // No QVERIFY here, as the lambda returns int. Rejecting leaves the file unchanged, and the
        // comparison with the expected colors then fails the test.
        if (!schemesOf(dialog).ChooseScheme(id))
            return int(QDialog::Rejected);
        name = schemesOf(dialog).ChosenName();
        QTest::mouseClick(buttonOf(dialog, "btnApply"), Qt::LeftButton);
        return dialog.result();
    });
    QCOMPARE(slotColors(*FFrm), expected);
    QVERIFY(titleModified(*FFrm));
    // One command regardless of how many slots the scheme changes, so a single undo has to bring
    // back all the colors and the unmodified title.
    QCOMPARE(documentOf(*FFrm).UndoStack().count(), 1);
    QAction *undo = actionOf(*FFrm, QStringLiteral("mnoUndo"));
    QVERIFY2(undo->text().contains(name), qPrintable(undo->text()));
    undo->trigger();
    QCOMPARE(slotColors(*FFrm), FFileColors);
    QVERIFY(!titleModified(*FFrm));
}

void TestSchemesDialog::keyboard()
{
    openFile();
    // The list has the focus, the arrows go from scheme to scheme over the headings and the
    // preview follows, Enter applies.
    QStringList visited;
    bool previewFollowed = true;
    browse([&](QDialog &dialog) {
        showDialog(dialog);
        QTreeWidget *list = schemeListOf(dialog);
        // Without focus on the list, the early return leaves visited empty and the comparison
        // after the dialog fails.
        if (QApplication::focusWidget() != list)
            return int(QDialog::Rejected);
        visited << schemesOf(dialog).ChosenId();
        // The scheme chosen at opening plus seven arrows make eight visits. The expected list is
        // the seven ids and the last one again, so six arrows move on and the seventh stays.
        // Adding a built-in scheme means raising this 7.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(list, Qt::Key_Down);
            visited << schemesOf(dialog).ChosenId();
            previewFollowed = previewFollowed && previewColors(dialog) == expectedColors(visited.last(), FFileColors);
        }
        // From the last scheme, Up goes to the one before it. That is ids.at(ids.size() - 2),
        // index 5 of 7, whose colors Enter must have applied.
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
        return dialog.result();
    });
    QStringList ids{TSchemesDialog::EQNov2000Id, TSchemesDialog::TarvsPicksId};
    for (const Schemes::TBuiltinScheme &s : Schemes::BuiltinSchemes())
        ids << TSchemesDialog::BuiltinId(s.Id);
    // The last arrow found nothing below (no own schemes yet) and stayed.
    QCOMPARE(visited, ids + QStringList{ids.last()});
    QVERIFY(previewFollowed);
    QCOMPARE(slotColors(*FFrm), expectedColors(ids.at(ids.size() - 2), FFileColors));

    // Escape cancels.
    const QList<TColor> applied = slotColors(*FFrm);
    browse([&](QDialog &dialog) {
        showDialog(dialog);
        // Moves the choice before Escape, so that there is something to discard.
        QTest::keyClick(schemeListOf(dialog), Qt::Key_Down);
        QTest::keyClick(schemeListOf(dialog), Qt::Key_Escape);
        return dialog.result();
    });
    QCOMPARE(slotColors(*FFrm), applied);
}

void TestSchemesDialog::verdictNamesHardToRead()
{
    openFile();
    // The file's own colors have a dark navy in slot 5 (and the game's defaults, some of them
    // dark too); a scheme of the player's keeps them.
    TSchemeLibrary(schemesFolder()).Save(QStringLiteral("Navy Tells"), FFileColors);
    // Built with SlotReference from the window's own description of the slot, so the test does not
    // depend on how the reference is worded.
    const QString slot5 = SlotReference(5, modelOf(*FFrm).data(modelOf(*FFrm).IndexOf(5), TSlotModel::DescriptionRole).toString());
    QStringList navy, classic, current;
    browse([&](QDialog &dialog) {
        // If the scheme cannot be chosen, the list stays empty and the checks after the dialog
        // fail.
        if (schemesOf(dialog).ChooseScheme(TSchemesDialog::MineId(QStringLiteral("Navy Tells"))))
            navy = verdictLines(dialog);
        if (schemesOf(dialog).ChooseScheme(TSchemesDialog::BuiltinId(QStringLiteral("readable-classic"))))
            classic = verdictLines(dialog);
        // The chosen scheme stays readable-classic and only the colors shown are switched. Slot 5
        // must therefore be missing from classic and present in current although the choice is the
        // same.
        buttonOf(dialog, "btnShowCurrent")->click();
        current = verdictLines(dialog);
        return int(QDialog::Rejected);
    });
    // Only the start of a line is compared, because more text follows it. The " (" added to the
    // slot's reference marks where the reference ends, so a longer one that begins alike does not
    // match.
    const auto names = [](const QStringList &lines, const QString &what) {
        return std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(what); });
    };
    QVERIFY2(names(navy, QStringLiteral("Hard to read: ")), qPrintable(navy.join('\n')));
    QVERIFY2(names(navy, slot5 + QStringLiteral(" (")), qPrintable(navy.join('\n')));
    // A built-in scheme makes every slot readable.
    QVERIFY2(names(classic, QStringLiteral("No slot is hard to read")), qPrintable(classic.join('\n')));
    QVERIFY2(!names(classic, slot5 + QStringLiteral(" (")), qPrintable(classic.join('\n')));
    // The file's own colors are judged while they are shown.
    QVERIFY2(names(current, slot5 + QStringLiteral(" (")), qPrintable(current.join('\n')));
    // Every vision is judged.
    for (TColorVision vision : Schemes::AllVisions())
        QVERIFY2(names(classic, ColorVision::Name(vision) + QLatin1Char(':')), qPrintable(ColorVision::Name(vision)));
}

void TestSchemesDialog::ownSchemes()
{
    openFile();
    // An empty name, then a name in use, are refused with a message; then it is saved.
    TSchemeLibrary(schemesFolder()).Save(QStringLiteral("Taken"), FFileColors);
    // Queues one input dialog's worth of typing. The name is captured by value because the script
    // runs long after this call has returned.
    const auto typeName = [this](const QString &name) {
        FHost->DialogScripts.push_back([name](QDialog &dialog) {
            auto *input = qobject_cast<QInputDialog *>(&dialog);
            if (!input)
                return int(QDialog::Rejected);
            input->setTextValue(name);
            return int(QDialog::Accepted);
        });
    };
    typeName(QString());
    FHost->MessageAnswers.push_back(QMessageBox::Ok);
    typeName(QStringLiteral("taken"));
    FHost->MessageAnswers.push_back(QMessageBox::Ok);
    typeName(QStringLiteral("Raid Night"));
    // One trigger uses up all three scripts: each refused name brings a message and then the input
    // dialog again. "taken" is refused because of "Taken", so names are compared without regard to
    // case.
    actionOf(*FFrm, QStringLiteral("mnoSaveScheme"))->trigger();
    QVERIFY(FHost->DialogScripts.empty());
    QCOMPARE(FHost->Messages.size(), 2);
    // The message must quote the stored spelling, not the one typed.
    QVERIFY(FHost->Messages.at(1).Text.contains(QLatin1String("\"Taken\"")));
    QCOMPARE(TSchemeLibrary(schemesFolder()).Load(QStringLiteral("Raid Night")).size(), kSlots);

    QStringList listed, renamed, deleted;
    browse([&](QDialog &dialog) {
        [&] {
        showDialog(dialog);
        listed = groupEntries(dialog, QStringLiteral("My Schemes"));
        QVERIFY(schemesOf(dialog).ChooseScheme(TSchemesDialog::BuiltinId(QStringLiteral("soft"))));
        // Only the player's own schemes can be renamed or deleted, so both buttons must be off
        // while a built-in one is chosen.
        QVERIFY(!buttonOf(dialog, "btnRename")->isEnabled() && !buttonOf(dialog, "btnDelete")->isEnabled());
        QVERIFY(schemesOf(dialog).ChooseScheme(TSchemesDialog::MineId(QStringLiteral("Raid Night"))));
        QCOMPARE(previewColors(dialog), FFileColors);
        // Rename onto a name in use is refused, then to a free one.
        typeName(QStringLiteral("TAKEN"));
        FHost->MessageAnswers.push_back(QMessageBox::Ok);
        typeName(QStringLiteral("Raid/Night 2"));
        // The input dialogs and the message open inside this click, which is why their scripts and
        // answers are queued just before it, while the outer script is still running.
        QTest::mouseClick(buttonOf(dialog, "btnRename"), Qt::LeftButton);
        renamed = groupEntries(dialog, QStringLiteral("My Schemes"));
        // The slash cannot be part of a file name, so this also checks that the name comes back
        // whole from storage. The renamed scheme stays chosen, and the Delete clicks below rely on
        // that.
        QCOMPARE(schemesOf(dialog).ChosenId(), TSchemesDialog::MineId(QStringLiteral("Raid/Night 2")));
        // Delete asks first.
        FHost->MessageAnswers.push_back(QMessageBox::No);
        // The first click is answered with No and must leave the scheme in place and chosen,
        // otherwise the second click would have nothing of that name to delete.
        QTest::mouseClick(buttonOf(dialog, "btnDelete"), Qt::LeftButton);
        FHost->MessageAnswers.push_back(QMessageBox::Yes);
        QTest::mouseClick(buttonOf(dialog, "btnDelete"), Qt::LeftButton);
        deleted = groupEntries(dialog, QStringLiteral("My Schemes"));
        }();
        return int(QDialog::Rejected);
    });
    // "Taken" was saved first, yet "Raid Night" is listed before it: the order is by name and not
    // by time of saving.
    QCOMPARE(listed, (QStringList{QStringLiteral("Raid Night"), QStringLiteral("Taken")}));
    QCOMPARE(renamed, (QStringList{QStringLiteral("Raid/Night 2"), QStringLiteral("Taken")}));
    QCOMPARE(deleted, QStringList{QStringLiteral("Taken")});
    QCOMPARE(FHost->Messages.last().Title, QStringLiteral("Confirm"));
    // What the window shows is what the folder holds after a restart.
    QStringList stored;
    // A new library object reads the folder from scratch, so nothing the window holds in memory
    // can hide a difference.
    for (const TSchemeLibrary::TEntry &e : TSchemeLibrary(schemesFolder()).List())
        stored << e.Name;
    QCOMPARE(stored, QStringList{QStringLiteral("Taken")});
    QCOMPARE(slotColors(*FFrm), FFileColors);
}

void TestSchemesDialog::fitsSmallScreen()
{
    openFile();
    browse([&](QDialog &dialog) {
        [&] {
        showDialog(dialog);
        // Within a 1366x768 screen, its frame and a task bar included.
        QVERIFY2(dialog.width() <= 1366 - 40 && dialog.height() <= 768 - 80,
                 qPrintable(QStringLiteral("%1x%2").arg(dialog.width()).arg(dialog.height())));
        // The limits are 1326 by 688 pixels. The minimum is checked too, because a layout that
        // needs more could not be made to fit by resizing.
        const QSize least = dialog.minimumSizeHint();
        QVERIFY(least.width() <= 1366 - 40 && least.height() <= 768 - 80);
        // Every control lies whole inside it.
        for (QWidget *child : dialog.findChildren<QWidget *>()) {
            // geometry() is relative to the parent, so only direct children can be compared with
            // the dialog's own rectangle. Hidden and unnamed widgets are left out.
            if (!child->isVisible() || child->objectName().isEmpty() || child->parentWidget() != &dialog)
                continue;
            QVERIFY2(dialog.rect().contains(child->geometry()), qPrintable(child->objectName()));
        }
        }();
        return int(QDialog::Rejected);
    });
}

void TestSchemesDialog::distinctPreviewRows_data()
{
    QTest::addColumn<int>("changes");
    QTest::newRow("one") << 1;
    QTest::newRow("seven") << 7;
}

void TestSchemesDialog::distinctPreviewRows()
{
    QFETCH(int, changes);
    TDistinctPreview::TRequest request;
    request.Vision = TColorVision::Deuteranopia;
    // Slots start at 3, so row 0 must read "Channel 3" and a mix-up of row and slot number is
    // noticed. The green part changes with i, which gives each row colors of its own.
    for (int i = 0; i < changes; ++i)
        request.Repair.Changes.append({i + 3, RGBColor(200, 40 + i, 40), RGBColor(40, 90 + i, 220)});
    request.SlotName = [](int n) { return QStringLiteral("Channel %1").arg(n); };
    // The preview is built directly and shown without a modal loop, so the test can send keys
    // itself and read result() afterwards.
    TDistinctPreview preview(request);
    showDialog(preview);
    auto *table = widgetOf<QTableWidget>(preview, QStringLiteral("tblChanges"));
    QCOMPARE(table->rowCount(), changes);
    QCOMPARE(widgetOf<QLabel>(preview, QStringLiteral("lblCount"))->text(),
             changes == 1 ? QStringLiteral("Make Distinct will change 1 slot.")
                          : QStringLiteral("Make Distinct will change %1 slots.").arg(changes));
    QVERIFY(widgetOf<QPushButton>(preview, QStringLiteral("btnApply"))->isDefault());
    // Each row names its slot before and after, drawn as the simulated player sees the colors
    // over the chat window.
    const QImage image = grabImage(table->viewport());
    for (int row = 0; row < changes; ++row) {
        const Schemes::TSlotChange &c = request.Repair.Changes.at(row);
        // Column 1 holds the color before the change and column 2 the one after it. The slot's
        // name is the same in both.
        for (const auto &[column, color] : {std::pair{1, c.From}, std::pair{2, c.To}}) {
            QCOMPARE(table->item(row, column)->text(), QStringLiteral("Channel %1").arg(c.Slot));
            const QRect cell = table->visualRect(table->model()->index(row, column));
            const TColor seen = ColorVision::Simulate(color, request.Vision);
            QVERIFY2(countPixels(image, cell, rgbOf(seen), 8) > 3, qPrintable(QString::number(row)));
            // More than half of the cell must be the simulated window color: in a cell of 100 by
            // 20 pixels, over 1000 of them. This shows that the background goes through the
            // simulation as well as the text.
            QVERIFY(countPixels(image, cell, rgbOf(ColorVision::Simulate(request.WindowColor, request.Vision)), 2)
                    > cell.width() * cell.height() / 2);
        }
    }
    // Enter applies.
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(preview.result(), int(QDialog::Accepted));
}

void TestSchemesDialog::distinctRealRepair_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("vision"); // ColorVision::Index
    QTest::newRow("sample-09, deuteranopia") << "sample-09.ini" << ColorVision::Index(TColorVision::Deuteranopia);
    QTest::newRow("sample-01, protanopia") << "sample-01.ini" << ColorVision::Index(TColorVision::Protanopia);
    // Too few grey levels for every pair: the families-only repair is offered and shown.
    QTest::newRow("sample-09, achromatopsia") << "sample-09.ini" << ColorVision::Index(TColorVision::Achromatopsia);
}

void TestSchemesDialog::distinctRealRepair()
{
    QFETCH(QString, file);
    QFETCH(int, vision);
    // The repair of a real file's look-alikes: as many rows as it changes slots, and Apply gives
    // that repair back.
    Schemes::TRepairRequest request;
    for (const auto &[n, c] : ReadColorSet(QStringLiteral(PALINOR_REAL_FIXTURES "/eqclient/") + file)) {
        // The list grows only when a higher slot number arrives, so the order of the entries does
        // not matter. If slot 5 came first, the list would get five places and index 4 would be
        // set.
        if (request.Colors.size() < n)
            request.Colors.resize(n);
        request.Colors[n - 1] = c;
    }
    request.Vision = ColorVision::FromIndex(vision);
    const Schemes::TRepair repair = Schemes::MakeDistinct(request);
    Schemes::TRepairRequest familiesRequest = request;
    familiesRequest.FamiliesOnly = true;
    // The same choice Ask has to make: the full repair if it separates every pair, otherwise the
    // one for families only.
    const Schemes::TRepair expected = repair.SeparatesAll() ? repair : Schemes::MakeDistinct(familiesRequest);
    QVERIFY(!expected.Changes.isEmpty());

    // For this scope the local host takes the place of FHost, so the answers, scripts and recorded
    // messages below are its own.
    TScriptedModalHost host;
    if (!repair.SeparatesAll())
        host.MessageAnswers.push_back(QMessageBox::Yes);
    // Starts at -1 so that a preview that never opened cannot pass for one with no rows.
    int rows = -1;
    QString count;
    host.DialogScripts.push_back([&](QDialog &dialog) {
        rows = widgetOf<QTableWidget>(dialog, QStringLiteral("tblChanges"))->rowCount();
        count = widgetOf<QLabel>(dialog, QStringLiteral("lblCount"))->text();
        return int(QDialog::Accepted);
    });
    // The families' repair is handed over as a function, so Ask can leave it uncomputed unless the
    // player agrees to it.
    const std::optional<Schemes::TRepair> answer = TDistinctPreview::Ask(
        nullptr, {repair, request.Vision, request.Reference, {}},
        [&] { return Schemes::MakeDistinct(familiesRequest); });
    QCOMPARE(host.Messages.size(), repair.SeparatesAll() ? 0 : 1);
    QCOMPARE(rows, expected.Changes.size());
    QCOMPARE(count, TDistinctPreview::CountText(int(expected.Changes.size())));
    // Has to come before the optional is dereferenced, just as the size check must come before the
    // loop that indexes both lists.
    QVERIFY(answer);
    QCOMPARE(answer->Changes.size(), expected.Changes.size());
    for (qsizetype i = 0; i < expected.Changes.size(); ++i)
        QCOMPARE(answer->Changes.at(i).To, expected.Changes.at(i).To);
}

void TestSchemesDialog::distinctFamiliesOnly()
{
    // A repair that leaves pairs: the question comes first, and only "Separate Families Only"
    // leads on, to the families' repair.
    TDistinctPreview::TRequest request;
    request.Vision = TColorVision::Achromatopsia;
    request.Repair.Changes = {{1, RGBColor(200, 0, 0), RGBColor(220, 220, 220)}};
    // Pairs left in Unseparated are what makes Ask put its question. The values are made up, so
    // the test does not depend on what MakeDistinct finds.
    request.Repair.Unseparated = {{2, 3}, {4, 5}};
    request.Repair.PairsBefore = 6;
    Schemes::TRepair families;
    // Two changes against the single one in the request, and a slot 7 that the request lacks, make
    // it plain which repair is shown and returned.
    families.Changes = {{2, RGBColor(0, 200, 0), RGBColor(90, 90, 90)}, {7, RGBColor(0, 0, 200), RGBColor(160, 160, 160)}};
    int asked = 0;
    const auto familiesOnly = [&] {
        ++asked;
        return families;
    };
    {
        // Each case has a host in its own block, so queues and recorded messages start empty every
        // time.
        TScriptedModalHost host;
        host.MessageAnswers.push_back(QMessageBox::Cancel);
        QVERIFY(!TDistinctPreview::Ask(nullptr, request, familiesOnly));
        // Cancelling must end everything at the question: no families' repair is computed and no
        // preview opens.
        QCOMPARE(asked, 0);
        QVERIFY(host.DialogTitles.isEmpty());
        QCOMPARE(host.Messages.size(), 1);
        QCOMPARE(host.Messages.first().ButtonTexts.value(0).second, QStringLiteral("Separate Families Only"));
        QVERIFY(host.Messages.first().Buttons.testFlag(QMessageBox::Cancel));
    }
    {
        TScriptedModalHost host;
        host.MessageAnswers.push_back(QMessageBox::Yes);
        int rows = -1;
        host.DialogScripts.push_back([&](QDialog &dialog) {
            rows = widgetOf<QTableWidget>(dialog, QStringLiteral("tblChanges"))->rowCount();
            return int(QDialog::Accepted);
        });
        const std::optional<Schemes::TRepair> answer = TDistinctPreview::Ask(nullptr, request, familiesOnly);
        QCOMPARE(asked, 1);
        // Two rows mean that the preview was filled from the families' repair, as the request
        // itself has only one change.
        QCOMPARE(rows, 2);
        QVERIFY(answer);
        QCOMPARE(answer->Changes.size(), 2);
        QCOMPARE(answer->Changes.at(1).Slot, 7);
    }
    {
        // Cancelled in the preview: nothing to apply.
        TScriptedModalHost host;
        // With no pairs left over there is nothing to ask, so the preview opens at once and no
        // answer is queued.
        request.Repair.Unseparated.clear();
        host.DialogScripts.push_back([](QDialog &) { return int(QDialog::Rejected); });
        QVERIFY(!TDistinctPreview::Ask(nullptr, request, familiesOnly));
        QVERIFY(host.Messages.isEmpty());
    }
}

// Creates the QApplication the widgets need and runs the test slots. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSchemesDialog)
#include "tst_schemesdialog.moc"
