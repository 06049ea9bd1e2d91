// SPDX-License-Identifier: MIT
// The preview pane of the main window: backgrounds, the picture, reposition mode, the zones
// of the example label, move and resize drags and keeping the label inside the pane.

#include "Artwork.h"
#include "WorkspaceSupport.h"
#include "BuiltinTables.h"
#include "ORVLabel.h"
#include "ScriptedModalHost.h"
#include "ChatView.h"
#include "Contrast.h"
#include "ExampleSign.h"
#include "frmMain.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Masks the alpha byte off, so a result compares with plain values such as 0xFFFFFFu. A qRgb()
// value carries alpha 255 and has to be masked the same way before it is compared, as loadImage()
// does.
QRgb pixelOf(QWidget *widget, const QPoint &at)
{
    return grabImage(widget).pixel(at) & 0xFFFFFF;
}

// A double click as the platform delivers it: press, release, double click, release.
void doubleClick(QWidget *widget, const QPoint &at)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// The pointer moves over a widget with no button down.
void hover(QWidget *widget, const QPoint &at)
{
    // QApplication drops a move without buttons for a widget that has no mouse tracking, so the
    // pointer checks also depend on the label tracking the mouse.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent() returns after the handler has run, so the cursor can be read right after the
    // call.
    QCoreApplication::sendEvent(widget, &move);
}

} // namespace

// Qt Test calls init() before each test function and again before each data row, so no row sees
// the dialogs of another. Each test makes its own window; the folder is shared by the whole run.
class TestFrmMainPreview : public QObject {
    Q_OBJECT
private slots:
    void init();
    void backgrounds_data();
    void backgrounds();
    void backgroundShortcuts();
    void exampleZones_data();
    void exampleZones();
    void repositionToggle_data();
    void repositionToggle();
    void pointerShapes();
    void drags_data();
    void drags();
    void leftEdgeDragInSteps();
    void noDragOutsideRepositionMode();
    void releaseKeepsLabelInside_data();
    void releaseKeepsLabelInside();
    void shrinkingWindowKeepsLabelInside();
    void loadImage_data();
    void loadImage();
    void hintAboveEveryView_data();
    void hintAboveEveryView();

private:
    // Holds the queued answers and the recorded dialogs. A new host for each row lets loadImage()
    // expect exactly one request without clearing anything first.
    std::unique_ptr<TScriptedModalHost> FHost;
    // Lives as long as the test object, so files of earlier rows stay in it. The rows of
    // loadImage() therefore use different names, and nowhere.bmp must never be created.
    QTemporaryDir FDir;
};

void TestFrmMainPreview::init()
{
    // The old host goes first: it puts back the host it found when it was made.
    FHost.reset();
    // Assigning without the reset would build the new host while the old one still stood, and the
    // old one would then put its predecessor back over the new one.
    FHost = std::make_unique<TScriptedModalHost>();
}

void TestFrmMainPreview::backgrounds_data()
{
    QTest::addColumn<QString>("entry");
    // A number for the test's own use: 1 makes it start from light instead of dark, 2 expects the
    // picture to be visible.
    QTest::addColumn<int>("mode");
    QTest::addColumn<TColor>("backColor");
    QTest::newRow("light") << "BkgLight" << 0 << TColor(0x0088A8B8);
    QTest::newRow("dark") << "BkgDark" << 1 << TColor(0x000B151A);
    // Image mode keeps the light colour on the pane behind the picture, so the expected colour is
    // that of the light row.
    QTest::newRow("image") << "BkgImage" << 2 << TColor(0x0088A8B8);
}

void TestFrmMainPreview::backgrounds()
{
    QFETCH(QString, entry);
    QFETCH(int, mode);
    QFETCH(TColor, backColor);
    TWorkspace ws;
    TfrmMain &frm = ws.keptWindow();
    // The 3 belongs with the sampled list pixel below: y = 3 * 16 + 10 = 58 lies ten pixels past
    // three rows of 16, where bare background shows. Change both together.
    showWithSlots(frm, 3);
    // Start from another mode so that the change shows.
    (mode == 1 ? actionOf(frm, "BkgLight") : actionOf(frm, "BkgDark"))->trigger();
    actionOf(frm, entry)->trigger();
    // The list stands on the game's chat window whatever the mode; on the preview's background
    // one entry away.
    QCOMPARE(pixelOf(listOf(frm)->viewport(), QPoint(10, 3 * 16 + 10)), rgbOf(TChatView::GameChatBackColor));
    actionOf(frm, "mnoListPreviewBack")->trigger();
    QCOMPARE(paneOf(frm)->Color(), backColor);
    QCOMPARE(pictureOf(frm)->isVisible(), mode == 2);

    // List and pane change colour at once.
    QCOMPARE(pixelOf(listOf(frm)->viewport(), QPoint(10, 3 * 16 + 10)), rgbOf(backColor));
    // The pane shows its colour, or the picture covers it to its far corner.
    const QPoint farCorner(paneOf(frm)->width() - 4, paneOf(frm)->height() - 4);
    // The pane has a border two pixels wide, so (5, 5) here is the same spot as (3, 3) in the
    // picture.
    const QRgb topLeft = pixelOf(paneOf(frm), QPoint(5, 5));
    if (mode == 2) {
        QVERIFY(pixelOf(paneOf(frm), farCorner) != rgbOf(backColor));
        QVERIFY(topLeft != rgbOf(backColor));
        // The built-in picture, as the picture control shows it at its size.
        QCOMPARE(topLeft, pixelOf(pictureOf(frm), QPoint(3, 3)));
    } else {
        QCOMPARE(pixelOf(paneOf(frm), farCorner), rgbOf(backColor));
        QCOMPARE(topLeft, rgbOf(backColor));
    }
}

// The order is dark, image, light: the second and third key each leave a mode that the key before
// has set, so the light check at the end cannot pass merely because the window started that way.
void TestFrmMainPreview::backgroundShortcuts()
{
    TfrmMain frm;
    showActive(frm);
    QTest::keyClick(&frm, Qt::Key_BracketRight);
    QCOMPARE(paneOf(frm)->Color(), TfrmMain::DarkBackColor);
    QVERIFY(!pictureOf(frm)->isVisible());
    QTest::keyClick(&frm, Qt::Key_Backslash);
    QVERIFY(pictureOf(frm)->isVisible());
    QTest::keyClick(&frm, Qt::Key_BracketLeft);
    QCOMPARE(paneOf(frm)->Color(), TfrmMain::LightBackColor);
    QVERIFY(!pictureOf(frm)->isVisible());
}

// The rows fix the geometry of the zones on a label of 100 by 50. The edge bands are four pixels
// deep: x up to 3 is left, x from 96 is right. A corner grip reaches 16 pixels along both of its
// edges but only within the bands, which is why (10, 10) still counts as inside.
void TestFrmMainPreview::exampleZones_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("zone");
    const QSize s(100, 50);
    QTest::newRow("left band") << s << QPoint(2, 25) << int(ezLeft);
    QTest::newRow("top grip along the top") << s << QPoint(10, 2) << int(ezTopLeft);
    QTest::newRow("top grip along the left") << s << QPoint(2, 10) << int(ezTopLeft);
    QTest::newRow("inside near the corner") << s << QPoint(10, 10) << int(ezInside);
    QTest::newRow("bottom-right corner") << s << QPoint(97, 48) << int(ezBottomRight);
    QTest::newRow("bottom band") << s << QPoint(50, 47) << int(ezBottom);
    // The grip starts at 100 - 16 = 84; the next row takes 83, the last pixel of the plain top
    // band.
    QTest::newRow("top-right grip ends at 16") << s << QPoint(84, 2) << int(ezTopRight);
    QTest::newRow("top band beyond the grip") << s << QPoint(83, 2) << int(ezTop);
    QTest::newRow("bottom-left grip") << s << QPoint(15, 48) << int(ezBottomLeft);
    // The same limit down the side: 50 - 16 = 34 is the first row of the bottom grip, and 33 below
    // is still plain left.
    QTest::newRow("left band low") << s << QPoint(3, 34) << int(ezBottomLeft);
    QTest::newRow("left band above the grip") << s << QPoint(3, 33) << int(ezLeft);
    QTest::newRow("right band") << s << QPoint(96, 25) << int(ezRight);
    QTest::newRow("just inside the right band") << s << QPoint(95, 25) << int(ezInside);
    QTest::newRow("top edge row 3") << s << QPoint(50, 3) << int(ezTop);
    QTest::newRow("row 4 is inside") << s << QPoint(50, 4) << int(ezInside);
    // At a width of 6 the two side bands overlap: x = 3 is within four pixels of either edge, and
    // the left one is taken.
    QTest::newRow("narrow: left wins") << QSize(6, 50) << QPoint(3, 25) << int(ezLeft);
    // Even at 16 by 16 the bands leave the pixels 4 to 11 free in both directions, so the smallest
    // label can still be moved by its middle.
    QTest::newRow("minimum size") << QSize(16, 16) << QPoint(8, 8) << int(ezInside);
}

void TestFrmMainPreview::exampleZones()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, at);
    QFETCH(int, zone);
    QCOMPARE(int(ExampleZoneAt(at.x(), at.y(), size.width(), size.height())), zone);
    // The zones are asked again through a real label, which supplies its own size. The row of
    // width 6 is left out, because the drags below never make a label smaller than 16.
    if (size.width() >= 16 && size.height() >= 16) {
        TfrmMain frm;
        auto *sign = widgetOf<TExampleSign>(frm, QStringLiteral("lbl"));
        sign->resize(size);
        QCOMPARE(int(sign->ZoneAt(at.x(), at.y())), zone);
    }
}

void TestFrmMainPreview::repositionToggle_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("label") << "label";
    QTest::newRow("empty pane") << "pane";
    QTest::newRow("pane border") << "border";
    // This row runs on the image background, since the picture is hidden on the light one.
    QTest::newRow("picture") << "picture";
    QTest::newRow("menu entry") << "menu";
}

// Toggles twice by the same route and checks the frame, the menu entry and its icon after each
// step, so every route must both enter and leave the mode.
void TestFrmMainPreview::repositionToggle()
{
    QFETCH(QString, where);
    TfrmMain frm;
    showActive(frm);
    (where == QLatin1String("picture") ? actionOf(frm, "BkgImage") : actionOf(frm, "BkgLight"))->trigger();
    // QTest hands the events to the widget it is given, whatever lies over it, so each branch
    // names the widget that is meant to react. For the border that is the pane itself, as x = 1
    // falls in its two-pixel border.
    auto toggle = [&] {
        if (where == QLatin1String("label"))
            doubleClick(exampleOf(frm), QPoint(50, 50));
        else if (where == QLatin1String("pane"))
            doubleClick(paneOf(frm)->Client(), QPoint(20, 20));
        else if (where == QLatin1String("border"))
            doubleClick(paneOf(frm), QPoint(1, 100));
        else if (where == QLatin1String("picture"))
            doubleClick(pictureOf(frm), QPoint(20, 20));
        else
            actionOf(frm, "mnoPosLbl")->trigger();
    };
    const QRect before = exampleOf(frm)->geometry();
    QVERIFY(!exampleOf(frm)->Frame());
    toggle();
    QVERIFY(exampleOf(frm)->Frame());
    QVERIFY(paneOf(frm)->Repositioning());
    // The entry names what the next trigger will do, so text and icon change together: icon 24
    // within the mode, 23 outside it.
    QCOMPARE(actionOf(frm, "mnoPosLbl")->text(), QStringLiteral("Secure &Example"));
    QCOMPARE(imageIndexOf(actionOf(frm, "mnoPosLbl")), 24);
    // The white frame shows on the label.
    QCOMPARE(pixelOf(exampleOf(frm), QPoint(0, 10)), 0xFFFFFFu);
    toggle();
    QVERIFY(!exampleOf(frm)->Frame());
    QCOMPARE(actionOf(frm, "mnoPosLbl")->text(), QStringLiteral("Reposition &Example"));
    QCOMPARE(imageIndexOf(actionOf(frm, "mnoPosLbl")), 23);
    // Double-clicking is no drag.
    QCOMPARE(exampleOf(frm)->geometry(), before);
}

void TestFrmMainPreview::pointerShapes()
{
    TfrmMain frm;
    showActive(frm);
    // The points below are in the label's own coordinates and fit this size only: x = 97 is in the
    // right band, which starts at 96, and y = 48 is in the bottom grip or band.
    exampleOf(frm)->setGeometry(100, 100, 100, 50);
    actionOf(frm, "mnoPosLbl")->trigger();
    // Opposite corners share a diagonal shape, and opposite edges share a straight one. The inside
    // comes last and gives the plain arrow.
    const std::pair<QPoint, Qt::CursorShape> cases[] = {
        {{2, 25}, Qt::SizeHorCursor},   {{97, 25}, Qt::SizeHorCursor},
        {{50, 2}, Qt::SizeVerCursor},   {{50, 48}, Qt::SizeVerCursor},
        {{2, 2}, Qt::SizeFDiagCursor},  {{97, 48}, Qt::SizeFDiagCursor},
        {{97, 2}, Qt::SizeBDiagCursor}, {{2, 48}, Qt::SizeBDiagCursor},
        {{50, 25}, Qt::ArrowCursor},
    };
    for (const auto &[at, shape] : cases) {
        hover(exampleOf(frm), at);
        QCOMPARE(exampleOf(frm)->cursor().shape(), shape);
    }
    // The loop ended on the arrow, so a resize shape is set again first. Otherwise the last check
    // would hold even if leaving the mode did not reset the cursor.
    hover(exampleOf(frm), QPoint(2, 25));
    actionOf(frm, "mnoPosLbl")->trigger();
    QCOMPARE(exampleOf(frm)->cursor().shape(), Qt::ArrowCursor);
}

// Each row gives the label's rectangle, the grip in label coordinates, the distance and the
// rectangle expected. An edge drag follows one axis and ignores the other, a corner follows both,
// and the opposite edge stays where it was.
void TestFrmMainPreview::drags_data()
{
    QTest::addColumn<QRect>("start");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QRect>("result");
    const QRect r(100, 100, 100, 50);
    QTest::newRow("move") << r << QPoint(50, 25) << QPoint(30, 20) << QRect(130, 120, 100, 50);
    // x goes from 100 to 130 and the width from 100 to 70, so the right edge stays at 200. The 5
    // pixels down have no effect.
    QTest::newRow("left") << r << QPoint(2, 25) << QPoint(30, 5) << QRect(130, 100, 70, 50);
    // The width would become 40 - 30 = 10, so it stops at 16. The right edge stays at 140, which
    // puts x at 140 - 16 = 124 and not at 130.
    QTest::newRow("left to minimum") << QRect(100, 100, 40, 50) << QPoint(2, 25) << QPoint(30, 0)
                                     << QRect(124, 100, 16, 50);
    QTest::newRow("left outwards") << r << QPoint(2, 25) << QPoint(-20, 0)
                                   << QRect(80, 100, 120, 50);
    QTest::newRow("top") << r << QPoint(50, 2) << QPoint(5, 10) << QRect(100, 110, 100, 40);
    // A height of 50 - 45 = 5 is raised to 16, and with the bottom edge held at 150 the top stops
    // at 134.
    QTest::newRow("top to minimum") << r << QPoint(50, 2) << QPoint(0, 45)
                                    << QRect(100, 134, 100, 16);
    QTest::newRow("right") << r << QPoint(97, 25) << QPoint(20, 5) << QRect(100, 100, 120, 50);
    // Here the left edge is the fixed one, so only the width is limited and x needs no correction.
    QTest::newRow("right to minimum") << r << QPoint(97, 25) << QPoint(-95, 0)
                                      << QRect(100, 100, 16, 50);
    QTest::newRow("bottom") << r << QPoint(50, 47) << QPoint(5, 15) << QRect(100, 100, 100, 65);
    QTest::newRow("top-left") << r << QPoint(2, 2) << QPoint(10, 10) << QRect(110, 110, 90, 40);
    QTest::newRow("top-right") << r << QPoint(97, 2) << QPoint(10, 10)
                               << QRect(100, 110, 110, 40);
    QTest::newRow("bottom-left") << r << QPoint(2, 47) << QPoint(10, 10)
                                 << QRect(110, 100, 90, 60);
    QTest::newRow("bottom-right") << r << QPoint(97, 47) << QPoint(10, 10)
                                  << QRect(100, 100, 110, 60);
    QTest::newRow("bottom-right to minimum") << r << QPoint(97, 47) << QPoint(-90, -40)
                                             << QRect(100, 100, 16, 16);
    // Both axes reach the limit at once: right edge 200 and bottom edge 150 hold, which leaves the
    // corner at (184, 134).
    QTest::newRow("top-left to minimum") << r << QPoint(2, 2) << QPoint(95, 45)
                                         << QRect(184, 134, 16, 16);
}

void TestFrmMainPreview::drags()
{
    QFETCH(QRect, start);
    QFETCH(QPoint, press);
    QFETCH(QPoint, by);
    QFETCH(QRect, result);
    TfrmMain frm;
    showActive(frm);
    exampleOf(frm)->setGeometry(start);
    actionOf(frm, "mnoPosLbl")->trigger();
    QTest::mousePress(exampleOf(frm), Qt::LeftButton, {}, press);
    // The target is in the label's coordinates from before it moves, so this one move covers the
    // whole distance.
    QTest::mouseMove(exampleOf(frm), press + by);
    QCOMPARE(exampleOf(frm)->geometry(), result);
    // Well inside the pane, the release changes nothing.
    QTest::mouseRelease(exampleOf(frm), Qt::LeftButton, {}, exampleOf(frm)->rect().center());
    // The release came at the label's centre, away from the grip. An unchanged rectangle shows
    // that its position is not taken as one more drag step.
    QCOMPARE(exampleOf(frm)->geometry(), result);
}

void TestFrmMainPreview::leftEdgeDragInSteps()
{
    // The left step works from the current size, in the label's moving coordinates.
    TfrmMain frm;
    showActive(frm);
    exampleOf(frm)->setGeometry(100, 100, 100, 50);
    actionOf(frm, "mnoPosLbl")->trigger();
    QTest::mousePress(exampleOf(frm), Qt::LeftButton, {}, QPoint(2, 25));
    // The pointer goes from 2 to 17, so the edge moves by 15: x = 115, width 85.
    QTest::mouseMove(exampleOf(frm), QPoint(17, 25));
    QCOMPARE(exampleOf(frm)->geometry(), QRect(115, 100, 85, 50));
    QTest::mouseMove(exampleOf(frm), QPoint(17, 25)); // the pointer went 15 further right
    // With the label now at 115, the same local 17 means 132 in the pane instead of 117. That is
    // 15 more, so x = 130 and the width is 70. Measuring from the first size instead would stop at
    // 115.
    QCOMPARE(exampleOf(frm)->geometry(), QRect(130, 100, 70, 50));
    // Local x = 2 on a label at 130 is again 132, the place where the pointer already was.
    QTest::mouseRelease(exampleOf(frm), Qt::LeftButton, {}, QPoint(2, 25));
    QCOMPARE(exampleOf(frm)->geometry(), QRect(130, 100, 70, 50));
}

void TestFrmMainPreview::noDragOutsideRepositionMode()
{
    TfrmMain frm;
    showActive(frm);
    exampleOf(frm)->setGeometry(100, 100, 100, 50);
    // The points are one in the middle, one on the left band and one on the bottom-right grip, so
    // neither moving nor resizing may start. The label is not put back between rounds, as each one
    // must leave it untouched.
    for (const QPoint &press : {QPoint(50, 25), QPoint(2, 25), QPoint(97, 47)}) {
        QTest::mousePress(exampleOf(frm), Qt::LeftButton, {}, press);
        QTest::mouseMove(exampleOf(frm), press + QPoint(20, 10));
        QTest::mouseRelease(exampleOf(frm), Qt::LeftButton, {}, press + QPoint(20, 10));
        QCOMPARE(exampleOf(frm)->geometry(), QRect(100, 100, 100, 50));
    }
}

void TestFrmMainPreview::releaseKeepsLabelInside_data()
{
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QString>("edge");
    QTest::newRow("past the right") << QPoint(2000, 0) << "right";
    QTest::newRow("past the bottom") << QPoint(0, 2000) << "bottom";
    QTest::newRow("past the left") << QPoint(-2000, 0) << "left";
    QTest::newRow("past the top") << QPoint(0, -2000) << "top";
}

void TestFrmMainPreview::releaseKeepsLabelInside()
{
    QFETCH(QPoint, by);
    QFETCH(QString, edge);
    TfrmMain frm;
    showActive(frm);
    exampleOf(frm)->setGeometry(100, 100, 100, 50);
    actionOf(frm, "mnoPosLbl")->trigger();
    QTest::mousePress(exampleOf(frm), Qt::LeftButton, {}, QPoint(50, 25));
    // The distance of 2000 is meant to exceed the pane in any direction, so that the label leaves
    // it completely.
    QTest::mouseMove(exampleOf(frm), QPoint(50, 25) + by);
    // No limit during the drag.
    QCOMPARE(exampleOf(frm)->pos(), QPoint(100, 100) + by);
    // The label has followed the pointer, so the pointer is still over the same local point, (50,
    // 25).
    QTest::mouseRelease(exampleOf(frm), Qt::LeftButton, {}, QPoint(50, 25));
    // The border takes two pixels on each side, and the label's position counts from inside it.
    // The right limit is therefore the inner width less the label's 100, and the left limit is 0.
    const int innerWidth = paneOf(frm)->width() - 4, innerHeight = paneOf(frm)->height() - 4;
    // The label is pushed back, not made smaller, and only along the axis on which it left: the
    // other coordinate stays at 100 in the checks below.
    QCOMPARE(exampleOf(frm)->size(), QSize(100, 50));
    if (edge == QLatin1String("right"))
        QCOMPARE(exampleOf(frm)->pos(), QPoint(innerWidth - 100, 100));
    else if (edge == QLatin1String("bottom"))
        QCOMPARE(exampleOf(frm)->pos(), QPoint(100, innerHeight - 50));
    else if (edge == QLatin1String("left"))
        QCOMPARE(exampleOf(frm)->pos(), QPoint(0, 100));
    else
        QCOMPARE(exampleOf(frm)->pos(), QPoint(100, 0));
}

void TestFrmMainPreview::shrinkingWindowKeepsLabelInside()
{
    TfrmMain frm;
    showActive(frm);
    // Fixes the starting point: the bottom edge is at 337 + 132 = 469, so a window 300 high has to
    // push the label up.
    QCOMPARE(exampleOf(frm)->geometry(), QRect(146, 337, 339, 132));
    frm.resize(500, 300);
    // The new size may reach the pane only through the event loop, so the first check waits. Once
    // it holds, the others are read directly.
    QTRY_COMPARE(exampleOf(frm)->x() + exampleOf(frm)->width(), paneOf(frm)->width() - 4);
    QCOMPARE(exampleOf(frm)->y() + exampleOf(frm)->height(), paneOf(frm)->height() - 4);
    QCOMPARE(exampleOf(frm)->size(), QSize(339, 132));

    // A label larger than the pane keeps its left and top edges at 0.
    frm.resize(320, 120);
    // The label's 339 by 132 exceeds the whole window of 320 by 120, so the right and bottom edges
    // cannot be kept inside, and the top left corner takes precedence.
    QTRY_COMPARE(exampleOf(frm)->pos(), QPoint(0, 0));
    QCOMPARE(exampleOf(frm)->size(), QSize(339, 132));
}

void TestFrmMainPreview::loadImage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("loads");
    QTest::newRow("bitmap") << "bmp" << true;
    QTest::newRow("png") << "png" << true;
    // The content decides and not the suffix: this file loads although its name is wrong, while
    // the text file below fails under the same suffix.
    QTest::newRow("png named .bmp") << "png-as-bmp" << true;
    QTest::newRow("text file") << "text" << false;
    QTest::newRow("bitmap cut in its header") << "truncated" << false;
    QTest::newRow("missing file") << "missing" << false;
    QTest::newRow("cancelled") << "cancel" << false;
}

void TestFrmMainPreview::loadImage()
{
    QFETCH(QString, kind);
    QFETCH(bool, loads);
    QVERIFY(FDir.isValid());
    QImage picture(40, 30, QImage::Format_RGB32);
    // With a single colour, scaling cannot change a pixel, so the checks below need not know how
    // the picture is stretched.
    picture.fill(QColor(10, 200, 30));
    // Stays empty in the cancel row, which is how the scripted dialog is told that no file was
    // chosen.
    QString path;
    if (kind == QLatin1String("bmp") || kind == QLatin1String("png")) {
        path = FDir.filePath(QStringLiteral("picture.") + kind);
        QVERIFY(picture.save(path));
    } else if (kind == QLatin1String("png-as-bmp")) {
        path = FDir.filePath(QStringLiteral("really-png.bmp"));
        // The explicit format overrides the one that save() would take from the suffix.
        QVERIFY(picture.save(path, "PNG"));
    } else if (kind == QLatin1String("text") || kind == QLatin1String("truncated")) {
        path = FDir.filePath(kind + QStringLiteral(".bmp"));
        QByteArray bytes = "[TextColors]\nUser_1_Red=255\n";
        if (kind == QLatin1String("truncated")) {
            QVERIFY(picture.save(path, "BMP"));
            QFile full(path);
            QVERIFY(full.open(QIODevice::ReadOnly));
            // A BMP file starts with a 14-byte file header followed by the info header, so 20
            // bytes end six bytes into the second one.
            bytes = full.read(20);
        }
        QFile file(path);
        // Same path as the bitmap saved above in the truncated row, so its full content is
        // replaced by the 20 bytes.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    } else if (kind == QLatin1String("missing")) {
        path = FDir.filePath(QStringLiteral("nowhere.bmp"));
    }

    TfrmMain frm;
    showActive(frm);
    // Dark is neither the image mode nor the light colour, so a failed load that still changed the
    // mode would show in the checks at the end.
    actionOf(frm, "BkgDark")->trigger();
    FHost->FileAnswers.push_back(path); // empty: the user cancels
    // The answer is queued just for the rows that must show the error box; loading and cancelling
    // must show none.
    if (!loads && !path.isEmpty())
        FHost->MessageAnswers.push_back(QMessageBox::Ok);
    actionOf(frm, "mnoLoadImg")->trigger();

    QCOMPARE(FHost->OpenRequests.size(), 1);
    // value(0) gives an empty string for an empty list, so a dialog without filters fails the
    // comparison and does not crash the test.
    QCOMPARE(FHost->OpenRequests[0].Filters.value(0), QStringLiteral("Bitmaps (*.bmp)"));
    QVERIFY(FHost->OpenRequests[0].Filters.join(' ').contains(QStringLiteral("*.png")));
    QCOMPARE(FHost->OpenRequests[0].DefaultSuffix, QStringLiteral("bmp"));
    if (loads) {
        QVERIFY(FHost->Messages.isEmpty());
        QVERIFY(pictureOf(frm)->isVisible());
        // The picture keeps its own size of 40 by 30; the scaling happens only when it is shown.
        QCOMPARE(pictureOf(frm)->Picture().size(), QSize(40, 30));
        // Scaled to cover the whole pane: no pane colour beyond its own size.
        QCOMPARE(pixelOf(pictureOf(frm), QPoint(39, 29)), qRgb(10, 200, 30) & 0xFFFFFF);
        // Past the border this is x = 41 in the picture, just beyond its own width of 40.
        // Unscaled, the pane colour would show here.
        QCOMPARE(pixelOf(paneOf(frm), QPoint(2 + 41, 2 + 5)), qRgb(10, 200, 30) & 0xFFFFFF);
        QCOMPARE(pixelOf(paneOf(frm), QPoint(paneOf(frm)->width() - 4, paneOf(frm)->height() - 4)),
                 qRgb(10, 200, 30) & 0xFFFFFF);
    } else {
        if (kind == QLatin1String("cancel")) {
            QVERIFY(FHost->Messages.isEmpty());
        } else {
            QCOMPARE(FHost->Messages.size(), 1);
            QCOMPARE(FHost->Messages[0].Title, QStringLiteral("Error"));
            QCOMPARE(FHost->Messages[0].Text, QStringLiteral("The image file is not compatible."));
            QCOMPARE(FHost->Messages[0].Icon, palinor::TMsgIcon::Error);
            QCOMPARE(FHost->Messages[0].Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        // The mode and the picture stay.
        QCOMPARE(paneOf(frm)->Color(), TfrmMain::DarkBackColor);
        QVERIFY(!pictureOf(frm)->isVisible());
        // A file that fails to load must not replace the picture held before, even though that
        // picture is hidden in this mode.
        QVERIFY(pictureOf(frm)->HasBuiltinPicture());
    }
    QVERIFY(FHost->Unexpected.isEmpty());
}

void TestFrmMainPreview::hintAboveEveryView_data()
{
    QTest::addColumn<QString>("background");
    QTest::addColumn<bool>("chatView");
    QTest::addColumn<bool>("gameWindow");
    // Three rows for each background. The game window is switched off only together with the chat
    // view.
    for (const char *background : {"BkgLight", "BkgDark", "BkgImage"}) {
        QTest::addRow("%s", background) << background << false << true;
        QTest::addRow("%s, chat view", background) << background << true << true;
        QTest::addRow("%s, chat view without the game window", background) << background << true << false;
    }
}

// With no file open the hint says what to do, over whatever the pane shows.
void TestFrmMainPreview::hintAboveEveryView()
{
    QFETCH(QString, background);
    QFETCH(bool, chatView);
    QFETCH(bool, gameWindow);
    TWorkspace ws;
    TfrmMain &frm = ws.keptWindow();
    showActive(frm);
    actionOf(frm, background)->trigger();
    // trigger() flips a checkable entry, so it is called only when the state differs; calling it
    // regardless could switch off what the row wants on.
    if (actionOf(frm, "mnoChatView")->isChecked() != chatView)
        actionOf(frm, "mnoChatView")->trigger();
    if (actionOf(frm, "mnoChatGameWindow")->isChecked() != gameWindow)
        actionOf(frm, "mnoChatGameWindow")->trigger();
    QCOMPARE(chatViewOf(frm)->isVisible(), chatView);
    QLabel *hint = hintOf(frm);
    QTRY_VERIFY(hint->isVisible());

    // Whole inside the pane, and nothing lies over it: the window finds the hint at its centre.
    const QRect onPane(hint->mapTo(paneOf(frm), QPoint(0, 0)), hint->size());
    // The two pixels taken off each side are the border, so the hint may not even touch it.
    QVERIFY(paneOf(frm)->rect().adjusted(2, 2, -2, -2).contains(onPane));
    const QRect onWindow(hint->mapTo(&frm, QPoint(0, 0)), hint->size());
    // childAt() returns the topmost visible child at the point, so a view stacked above the hint
    // would be found in its place.
    QWidget *top = frm.childAt(onWindow.center());
    // Names the widget that was found, for the failure message; it stays empty if there was none.
    const QString found = top ? top->objectName() + QLatin1Char(' ') + top->metaObject()->className() : QString();
    QVERIFY2(top == hint, qPrintable(found));

    // As the player sees it: its white text shows, readable on its plate.
    const QImage image = grabImage(&frm).copy(onWindow);
    // The image was cut from a grab of the whole window and not of the hint alone, so anything
    // painted over the text would lower this count.
    QVERIFY(countPixels(image, image.rect(), qRgb(255, 255, 255), 8) > 20);
    // A pixel close to the hint's corner stands for the plate, away from the letters.
    const QRgb plate = image.pixel(3, 3);
    QVERIFY2(Contrast::Ratio(0x00FFFFFF, FromQColor(QColor(plate))) >= Contrast::MarkBelow,
             qPrintable(QColor(plate).name()));
}

// The test class is declared in this source file, so its moc file has to be included at the end;
// without it the functions that Q_OBJECT declares would have no definition.
QTEST_MAIN(TestFrmMainPreview)
#include "tst_frmmain_preview.moc"
