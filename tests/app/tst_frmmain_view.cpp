// SPDX-License-Identifier: MIT
// The main window's views of the slot model: what a colour change repaints, the selection as
// the player sees it (own colours, also without the focus), the live colour dialog, the list's
// width, the chat view opening on the current slot, the empty window's hint, the keyboard
// (access keys, Escape back to the list).

#include "ChatView.h"
#include "Language.h"
#include "ORVLabel.h"
#include "PreviewPane.h"
#include "ProfileFile.h"
#include "ScriptedModalHost.h"
#include "SlotListBox.h"
#include "SlotModel.h"
#include "TestPaths.h"
#include "WindowTestSupport.h"
#include "WorkspaceSupport.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QUndoStack>

#include <algorithm>
#include <memory>

namespace {

// A window shown and active, then a copy of a real game file opened in it.
struct TOpenWindow : TWorkspace {
    explicit TOpenWindow(const char *sample = "sample-09.ini")
        : path(copy(QLatin1String(sample), QStringLiteral("eqclient.ini")))
        , frm(window())
    {
        frm->show();
        if (QTest::qWaitForWindowExposed(frm.get()))
            frm->activateWindow();
        opened = frm->OpenFile(path);
    }
    QAction *action(const char *name) const { return actionOf(*frm, QLatin1String(name)); }
    TSlotListBox *list() const { return listOf(*frm); }
    TChatView *chat() const { return chatViewOf(*frm); }
    bool modified() const { return titleModified(*frm); }
    TColor color(int n) const { return modelOf(*frm).IndexOf(n).data(TSlotModel::ColorRole).toUInt(); }

    QString path;
    std::unique_ptr<TfrmMain> frm;
    bool opened = false;
};

// Drags the splitter until the list is width pixels wide, as the player does.
void dragSplitterTo(TfrmMain &frm, int width)
{
    TSplitter *splitter = splitterOf(frm);
    const QPoint grab(1, 50);
    const QPoint to = grab + QPoint(width - listOf(frm)->width(), 0);
    QTest::mousePress(splitter, Qt::LeftButton, {}, grab);
    QTest::mouseMove(splitter, to);
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, to);
}

} // namespace

class TestFrmMainView : public QObject {
    Q_OBJECT
private slots:
    void colorChangeTouchesOnlyItsRows();
    void selectionShowsOwnColorsWithAndWithoutFocus();
    void liveColorDialog_data();
    void liveColorDialog();
    void listWidthFitsTheNames();
    void listFollowsTheWindow_data();
    void listFollowsTheWindow();
    void chatViewOpensOnTheCurrentSlot();
    void exampleKeepsItsPlaceOnThePicture();
    void emptyWindowSaysWhatToDo();
    void fileAwaitedAtStartLooksAsOpenedLater_data();
    void fileAwaitedAtStartLooksAsOpenedLater();
    void accessKeysUniqueInEveryMenu();
    void escapeFromMenuReturnsToTheList();
};

void TestFrmMainView::colorChangeTouchesOnlyItsRows()
{
    TOpenWindow w;
    QVERIFY(w.opened);
    QSignalSpy changed(&modelOf(*w.frm), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&modelOf(*w.frm), &QAbstractItemModel::modelReset);
    w.list()->SetItemIndex(7);
    w.action("N1Red1")->trigger();
    QCOMPARE(w.color(8), TColor(0x000000FF));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 7);
    QCOMPARE(changed.first().at(1).toModelIndex().row(), 7);
    // Undo reports the same row again; nothing resets the model.
    changed.clear();
    historyOf(*w.frm).undo();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 7);
    QCOMPARE(reset.size(), 0);
    // With a simulated vision, slots whose look-alike partners change are reported as well, and
    // only for the roles that say so.
    chooseVision(*w.frm, TColorVision::Deuteranopia);
    changed.clear();
    documentOf(*w.frm).ChangeSlotColor(8, 0x0000FF00);
    QVERIFY(!changed.isEmpty());
    for (const QList<QVariant> &signal : std::as_const(changed)) {
        const QList<int> roles = signal.at(2).value<QList<int>>();
        for (int row = signal.at(0).toModelIndex().row(); row <= signal.at(1).toModelIndex().row(); ++row)
            QVERIFY2(row == 7 || roles.contains(TSlotModel::LookAlikesRole), qPrintable(QString::number(row)));
    }
}

void TestFrmMainView::selectionShowsOwnColorsWithAndWithoutFocus()
{
    TOpenWindow w;
    QVERIFY(w.opened);
    TSlotListBox *list = w.list();
    list->setFocus();
    // Slots 2 to 4 selected and made red: each keeps its red text inside the selection's band.
    list->SetItemIndex(1);
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(selectedSlotsOf(*w.frm), QList<int>({2, 3, 4}));
    w.action("N1Red1")->trigger();
    const QRgb red = qRgb(255, 0, 0);
    const QRgb back = ToQColor(list->Color()).rgb();
    auto rowRect = [&](int n) { return list->visualRect(modelOf(*w.frm).IndexOf(n)); };
    auto check = [&](const char *when) {
        const QImage image = list->viewport()->grab().toImage();
        for (int n : {2, 3, 4}) {
            QVERIFY2(countPixels(image, rowRect(n), red) > 10, when);
            // The band: hardly any of the row keeps the plain background.
            QVERIFY2(countPixels(image, rowRect(n).adjusted(1, 1, -1, -1), back) < rowRect(n).width(), when);
        }
        // A line outside the selection stays on the plain background.
        QVERIFY2(countPixels(image, rowRect(6), back) > rowRect(6).width() * 4, when);
    };
    check("focused");
    const QImage focused = list->viewport()->grab().toImage();
    // The focus goes elsewhere (the chat view): the selection still shows, in another colour.
    w.action("mnoChatView")->trigger();
    w.chat()->setFocus();
    QTRY_VERIFY(!list->hasFocus());
    check("without focus");
    const QImage unfocused = list->viewport()->grab().toImage();
    const QRect inner = rowRect(3).adjusted(1, 1, -1, -1);
    QVERIFY(focused.copy(inner) != unfocused.copy(inner));
    QCOMPARE(selectedSlotsOf(*w.frm), QList<int>({2, 3, 4}));
}

void TestFrmMainView::liveColorDialog_data()
{
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("title");
    QTest::newRow("one slot, OK") << 1 << true << QStringLiteral("Color of slot 8 \u00b7 Emote");
    QTest::newRow("one slot, Cancel") << 1 << false << QStringLiteral("Color of slot 8 \u00b7 Emote");
    QTest::newRow("three slots, OK") << 3 << true << QStringLiteral("Color of 3 slots");
    QTest::newRow("three slots, Cancel") << 3 << false << QStringLiteral("Color of 3 slots");
}

void TestFrmMainView::liveColorDialog()
{
    QFETCH(int, slotCount);
    QFETCH(bool, accept);
    QFETCH(QString, title);
    TOpenWindow w;
    QVERIFY(w.opened);
    TScriptedModalHost host;
    TSlotListBox *list = w.list();
    list->setFocus();
    list->SetItemIndex(7);
    for (int i = 1; i < slotCount; ++i)
        QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QList<TColor> before;
    for (int n = 8; n < 8 + slotCount; ++n)
        before << w.color(n);
    const int steps = historyOf(*w.frm).count();
    const QColor green(0, 200, 0), blue(0, 0, 230);
    host.ColorsTried = {green, blue};
    QList<QColor> seen;
    auto *example = w.frm->findChild<TOrvLabel *>(QStringLiteral("lbl"));
    host.WhileColorOffered = [&](const QColor &tried) {
        // Every selected line and the preview follow the dialog; nothing is a step yet.
        for (int n = 8; n < 8 + slotCount; ++n)
            QCOMPARE(w.color(n), FromQColor(tried));
        QCOMPARE(example->FontColor(), FromQColor(tried));
        seen << tried;
        QVERIFY(!w.modified());
        QCOMPARE(historyOf(*w.frm).count(), steps);
    };
    host.ColorAnswers.push_back(accept ? std::optional<QColor>(blue) : std::nullopt);
    w.action("Custom1")->trigger();
    QCOMPARE(seen, QList<QColor>({green, blue}));
    QCOMPARE(host.ColorTitles, QStringList{title});
    QVERIFY(host.Unexpected.isEmpty());
    for (int i = 0; i < slotCount; ++i)
        QCOMPARE(w.color(8 + i), accept ? FromQColor(blue) : before[i]);
    QCOMPARE(w.modified(), accept);
    QCOMPARE(historyOf(*w.frm).count(), steps + (accept ? 1 : 0));
    if (accept) {
        historyOf(*w.frm).undo();
        for (int i = 0; i < slotCount; ++i)
            QCOMPARE(w.color(8 + i), before[i]);
        QVERIFY(!w.modified());
    }
}

void TestFrmMainView::listWidthFitsTheNames()
{
    TOpenWindow w;
    QVERIFY(w.opened);
    TSlotListBox *list = w.list();
    // Every name of the file is drawn whole, with the marks and the number before it, unless it
    // is too long for two fifths of the window (the list's widest default).
    const QFontMetrics metrics(list->font());
    const int before = metrics.horizontalAdvance(QStringLiteral("000")) + 2 * 12 + 8;
    const int room = list->viewport()->width() - before;
    QVERIFY(listWidthOf(*w.frm) <= w.frm->width() * 2 / 5);
    QStringList cut;
    for (int n = 1; n <= slotCountOf(*w.frm); ++n) {
        const QString name = modelOf(*w.frm).IndexOf(n).data().toString();
        const int needed = metrics.horizontalAdvance(name);
        if (needed > room && before + needed + 40 <= w.frm->width() * 2 / 5)
            cut << name;
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    for (const QString &name : {QStringLiteral("Damaged by Other"), QStringLiteral("Faction messages"),
                                QStringLiteral("Spell damage (non-melee hits)")})
        QVERIFY2(metrics.horizontalAdvance(name) <= room, qPrintable(name));
    // The splitter stays free: the player's width holds, also over the next file opened.
    dragSplitterTo(*w.frm, 200);
    QCOMPARE(list->width(), 200);
    QVERIFY(w.frm->OpenFile(w.path));
    QCOMPARE(list->width(), 200);
}

void TestFrmMainView::listFollowsTheWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

void TestFrmMainView::listFollowsTheWindow()
{
    QFETCH(QString, language);
    palinor::InstallTranslations(language);
    const auto english = qScopeGuard([] { palinor::InstallTranslations(QStringLiteral("en")); });
    TOpenWindow w("sample-11.ini");
    QVERIFY(w.opened);
    TfrmMain &frm = *w.frm;
    TSlotListBox *list = w.list();
    // Room for the names: the list less the number, the marks and the swatch before them.
    const QFontMetrics metrics(list->font());
    const int before = metrics.horizontalAdvance(QStringLiteral("000")) + 2 * 12 + 8;
    const auto longest = [&] {
        int widest = 0;
        for (int n = 1; n <= slotCountOf(frm); ++n)
            widest = std::max(widest, metrics.horizontalAdvance(slotName(frm, n)));
        return widest;
    }();
    // Every name is whole, or cut with the whole name in the line's tooltip, shown over the line.
    int cut = 0;
    const auto namesReadable = [&](const char *when) {
        const int room = list->viewport()->width() - before;
        cut = 0;
        for (int n = 1; n <= slotCountOf(frm); ++n) {
            const QString name = slotName(frm, n);
            if (metrics.horizontalAdvance(name) <= room)
                continue;
            ++cut;
            QVERIFY2(slotData(frm, n, Qt::ToolTipRole).toString().contains(name), when);
            list->scrollTo(modelOf(frm).IndexOf(n));
            const QPoint at = lineCentreOf(frm, n);
            QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(list->viewport(), &help);
            const QString what = QString::fromLatin1(when) + QLatin1Char(' ') + name;
            QVERIFY2(QToolTip::text().contains(name), qPrintable(what));
            QToolTip::hideText();
        }
    };

    // As the window opens: the list within two fifths of it, wider than the default when the
    // names need it.
    const QSize opened = frm.size();
    const int narrow = list->width();
    QVERIFY(narrow <= opened.width() * 2 / 5);
    QVERIFY(narrow >= std::min(before + longest, opened.width() * 2 / 5) - 40);
    namesReadable("as opened");

    // The size of a window maximised on a 1366 x 768 screen: the list follows.
    frm.resize(1366, 740);
    QTRY_COMPARE(frm.width(), 1366);
    QVERIFY(list->width() <= frm.width() * 2 / 5);
    if (before + longest > narrow)
        QVERIFY(list->width() > narrow);
    namesReadable("large");
    // Where two fifths of the window leave room for the longest name, none is cut.
    if (before + longest + 40 <= frm.width() * 2 / 5)
        QCOMPARE(cut, 0);
    // And back.
    frm.resize(opened);
    QTRY_COMPARE(frm.size(), opened);
    QCOMPARE(list->width(), narrow);

    // Once the player drags the splitter the width is the player's, whatever the window does.
    dragSplitterTo(frm, narrow - 20);
    QCOMPARE(list->width(), narrow - 20);
    frm.resize(1366, 740);
    QTRY_COMPARE(frm.width(), 1366);
    QCOMPARE(list->width(), narrow - 20);
    namesReadable("after the drag");
}

void TestFrmMainView::chatViewOpensOnTheCurrentSlot()
{
    TOpenWindow w;
    QVERIFY(w.opened);
    const int last = slotCountOf(*w.frm);
    QVERIFY(last > 60);
    w.list()->SetItemIndex(last - 1);
    w.action("mnoChatView")->trigger();
    TChatView *chat = w.chat();
    QTRY_VERIFY(chat->isVisible());
    QCOMPARE(chat->CurrentSlot(), last);
    QTRY_VERIFY(chat->viewport()->rect().contains(chat->LineRect(last)));
    // Clicking a line in the chat view makes it the current slot of the list too.
    const QRect line = chat->LineRect(last - 2);
    QTest::mouseClick(chat->viewport(), Qt::LeftButton, {}, line.center());
    QCOMPARE(selectedSlotOf(*w.frm), last - 2);
    QCOMPARE(selectedSlotsOf(*w.frm), QList<int>{last - 2});
}

void TestFrmMainView::exampleKeepsItsPlaceOnThePicture()
{
    TOpenWindow w;
    QVERIFY(w.opened);
    auto *img = w.frm->findChild<TPictureBox *>(QStringLiteral("img"));
    auto *lbl = w.frm->findChild<TOrvLabel *>(QStringLiteral("lbl"));
    QVERIFY(img->isVisible());
    const QPoint normalPlace = lbl->pos();
    const QSize normalSize = w.frm->size();
    const QPointF onPicture = img->MapToPicture(lbl->pos());
    const qreal normalWidth = img->PictureRect().width();
    auto near = [](QPointF a, QPointF b) { return (a - b).manhattanLength() <= 2.0; };
    // A larger window: a larger picture, the example on the same spot of it.
    w.frm->resize(normalSize + QSize(300, 200));
    QTRY_VERIFY(img->PictureRect().width() > normalWidth * 1.2);
    QTRY_VERIFY2(near(img->MapToPicture(lbl->pos()), onPicture), qPrintable(QStringLiteral("%1,%2").arg(lbl->x()).arg(lbl->y())));
    // Maximised the same; the options keep the place in the normal window.
    w.frm->resize(normalSize);
    QTRY_COMPARE(w.frm->size(), normalSize);
    QTRY_VERIFY((lbl->pos() - normalPlace).manhattanLength() <= 1);
    w.frm->showMaximized();
    QTRY_VERIFY(w.frm->isMaximized());
    QTRY_VERIFY(img->PictureRect().width() > normalWidth * 1.1);
    // (Where the pane is too narrow for it there, the label stops at the pane's edge.)
    auto placedOrKeptInside = [&] {
        const QPointF at = img->MapToPicture(lbl->pos());
        const bool keptInside = lbl->x() == 0 || lbl->geometry().right() == lbl->parentWidget()->width() - 1;
        return near(at, onPicture) || (keptInside && qAbs(at.y() - onPicture.y()) <= 2.0);
    };
    QTRY_VERIFY(placedOrKeptInside());
    w.frm->showNormal();
    QTRY_VERIFY((lbl->pos() - normalPlace).manhattanLength() <= 1);
    // Closed maximised, the options file keeps the place of the normal window.
    w.frm->showMaximized();
    QTRY_VERIFY(w.frm->isMaximized());
    QTRY_VERIFY(placedOrKeptInside());
    QVERIFY(w.frm->close());
    const palinor::TProfileFile options(w.options());
    const QPoint saved(options.ReadInteger(QStringLiteral("Config"), QStringLiteral("LblLeft"), -1),
                       options.ReadInteger(QStringLiteral("Config"), QStringLiteral("LblTop"), -1));
    QVERIFY2((saved - normalPlace).manhattanLength() <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(saved.x()).arg(saved.y())));
}

void TestFrmMainView::emptyWindowSaysWhatToDo()
{
    QTemporaryDir dir;
    TfrmMain frm(dir.filePath(QStringLiteral("PalinorOpts.cfg")), [] { return QString(); });
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    auto *hint = frm.findChild<QLabel *>(QStringLiteral("lblHint"));
    QVERIFY(hint);
    QTRY_VERIFY(hint->isVisible());
    QCOMPARE(hint->text(), QStringLiteral("Open your game's eqclient.ini: File \u203a Open (Ctrl+O)"));
    // Inside the preview, whole.
    QVERIFY(hint->parentWidget()->rect().contains(hint->geometry()));
    const QString path = dir.filePath(QStringLiteral("eqclient.ini"));
    QVERIFY(QFile::copy(QStringLiteral(PALINOR_REAL_FIXTURES "/eqclient/sample-01.ini"), path));
    QVERIFY(frm.OpenFile(path));
    QVERIFY(!hint->isVisible());
    frm.findChild<QAction *>(QStringLiteral("mnoClose"))->trigger();
    QVERIFY(hint->isVisible());
}

void TestFrmMainView::fileAwaitedAtStartLooksAsOpenedLater_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("opens");
    QTest::newRow("133 slots") << QStringLiteral("sample-11.ini") << true;
    QTest::newRow("missing file") << QString() << false;
}

void TestFrmMainView::fileAwaitedAtStartLooksAsOpenedLater()
{
    // A start with a file waits with the hint and the picture until the file's list has its
    // width; the window it shows is the one a later open gives, and a file that does not open
    // leaves the empty window's hint.
    QFETCH(QString, fixture);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("eqclient.ini"));
    if (!fixture.isEmpty())
        QVERIFY(QFile::copy(QStringLiteral(PALINOR_REAL_FIXTURES "/eqclient/") + fixture, path));
    TScriptedModalHost host;
    const auto start = [&](bool awaited) {
        auto frm = std::make_unique<TfrmMain>(dir.filePath(QStringLiteral("PalinorOpts.cfg")), [] { return QString(); });
        frm->resize(1000, 700);
        if (awaited)
            frm->AwaitFile();
        frm->show();
        if (!QTest::qWaitForWindowExposed(frm.get()))
            return std::unique_ptr<TfrmMain>();
        if (frm->OpenFile(path) != opens)
            return std::unique_ptr<TfrmMain>();
        QApplication::processEvents();
        return frm;
    };
    const std::unique_ptr<TfrmMain> awaited = start(true);
    QVERIFY(awaited);
    QCOMPARE(hintOf(*awaited)->isVisible(), !opens);
    QCOMPARE(host.Messages.size(), opens ? 0 : 1);
    const auto picture = [](const TfrmMain &frm) {
        return frm.findChild<TPictureBox *>()->grab().toImage();
    };
    const QImage first = picture(*awaited);
    const std::unique_ptr<TfrmMain> later = start(false);
    QVERIFY(later);
    QCOMPARE(awaited->ListWidth(), later->ListWidth());
    QCOMPARE(first, picture(*later));
    // Once the file is closed, the hint stands where it always does.
    if (opens) {
        for (TfrmMain *frm : {awaited.get(), later.get()})
            frm->findChild<QAction *>(QStringLiteral("mnoClose"))->trigger();
    }
    QVERIFY(hintOf(*awaited)->isVisible());
    QCOMPARE(hintOf(*awaited)->geometry(), hintOf(*later)->geometry());
}

void TestFrmMainView::accessKeysUniqueInEveryMenu()
{
    TOpenWindow w;
    QVERIFY(w.opened);
    auto keyOf = [](const QString &text) {
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        return amp >= 0 && amp + 1 < text.size() ? text.mid(amp + 1, 1).toLower() : QString();
    };
    QList<QWidget *> menus;
    menus << w.frm->menuBar();
    for (QMenu *menu : w.frm->findChildren<QMenu *>())
        menus << menu;
    int checked = 0;
    for (QWidget *menu : std::as_const(menus)) {
        QStringList keys;
        for (QAction *a : menu->actions()) {
            const QString key = keyOf(a->text());
            if (a->isSeparator() || key.isEmpty())
                continue;
            QVERIFY2(!keys.contains(key), qPrintable(menu->objectName() + QStringLiteral(": ") + a->text()));
            keys << key;
            ++checked;
        }
    }
    QVERIFY(checked > 50);
}

void TestFrmMainView::escapeFromMenuReturnsToTheList()
{
    TOpenWindow w;
    QVERIFY(w.opened);
    QVERIFY(QTest::qWaitForWindowActive(w.frm.get()));
    TSlotListBox *list = w.list();
    auto *tools = w.frm->findChild<QMenu *>(QStringLiteral("Tools1"));
    // The menu opened from the keyboard, closed with one Escape.
    QTest::keyClick(w.frm.get(), Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(tools->isVisible());
    QTest::keyClick(tools, Qt::Key_Escape);
    QTRY_VERIFY(!tools->isVisible());
    // The window's focus is back on the list (the offscreen platform leaves the closed popup
    // as the active window, so the window's own focus widget is what tells).
    QTRY_COMPARE(w.frm->focusWidget(), list);
    QVERIFY(!w.frm->menuBar()->activeAction());
    // From the chat view too.
    w.frm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.frm.get()));
    w.action("mnoChatView")->trigger();
    w.chat()->setFocus();
    QTRY_VERIFY(w.chat()->hasFocus());
    QTest::keyClick(w.chat(), Qt::Key_Escape);
    QTRY_VERIFY(list->hasFocus());
}

QTEST_MAIN(TestFrmMainView)
#include "tst_frmmain_view.moc"
