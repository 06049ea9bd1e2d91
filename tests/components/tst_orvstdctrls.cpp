// SPDX-License-Identifier: MIT
// The panel base control on a small form: arrow keys, focus colours, mouse entry and exit,
// painting, blinking and the application colour scheme.

#include "ORVAppColors.h"
#include "ORVCheckBox.h"
#include "ORVLabel.h"
#include "ORVStdCtrls.h"
#include "Registry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QRgb rgbOf(TColor c)
{
    return ToQColor(c).rgb();
}

// A form whose "AppName" names the colour scheme its controls follow; it records the keys that
// its controls leave to it.
class TTestForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString AppName READ AppName WRITE SetAppName)
public:
    QString AppName() const { return FAppName; }
    // The property has no change signal, so setting the name here doesn't reach the panels by
    // itself; colourScheme() has to make the link read it again.
    void SetAppName(const QString &name) { FAppName = name; }
    QList<int> FKeys;

protected:
    // A key press gets here only when the focused child has not accepted it. The base class is not
    // called, so the event stays accepted and goes no further.
    void keyPressEvent(QKeyEvent *event) override { FKeys.append(event->key()); }

private:
    QString FAppName;
};

// Counts the paint events that reach a widget because of an action. Several update() calls may be
// merged into one paint, so callers compare the result with 0 and not with an exact number.
int countPaints(QWidget *w, const std::function<void()> &action)
{
    struct TCounter : QObject {
        int Count = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++Count;
            // Returning false lets the event go on to the widget, so counting does not change what
            // is painted.
            return false;
        }
    } counter;
    // Repaints still pending from earlier setup are worked off first; otherwise they would be
    // counted as caused by the action.
    QCoreApplication::processEvents();
    w->installEventFilter(&counter);
    action();
    // update() only posts a request. The paints arrive when events are processed, so this has to
    // happen while the filter is still installed.
    QCoreApplication::processEvents();
    w->removeEventFilter(&counter);
    return counter.Count;
}

// Looks for one exact colour and ignores alpha. Text is found reliably only with a font that is
// not antialiased, which is why the tests set NoAntialias before they look for ink.
bool hasInk(const QImage &img, QRgb color)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF))
                return true;
    return false;
}

} // namespace

// initTestCase() runs once, while init() and cleanup() run around each test and each data row, so
// every row starts with a new form, default property values and an empty key record.
class TestOrvStdCtrls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void arrowsAsTabs_data();
    void arrowsAsTabs();
    void arrowsLeftToPlatform_data();
    void arrowsLeftToPlatform();
    void focusColours_data();
    void focusColours();
    void mouseEnterLeave();
    void bevelsAndBorder_data();
    void bevelsAndBorder();
    void captionCentredOnW();
    void blinking();
    void colourScheme();
    void sizeHintFitsCaption_data();
    void sizeHintFitsCaption();
    void layoutFollowsCaption();
    void enumPropertiesByName_data();
    void enumPropertiesByName();
    void propertyChangesNotify_data();
    void propertyChangesNotify();

private:
    QTemporaryDir FHiveDir;
    // The form owns the panels and the edit as its children. The other pointers are only borrowed:
    // they dangle after cleanup() until the next init() sets them again.
    TTestForm *FForm = nullptr;
    TORVCustomPanel *FP1 = nullptr;
    QLineEdit *FNoStop = nullptr;
    TORVCustomPanel *FP2 = nullptr;
    TORVCustomPanel *FP3 = nullptr;
};

void TestOrvStdCtrls::initTestCase()
{
    QVERIFY(FHiveDir.isValid());
    // The user hive becomes a file in the temporary directory, so the keys that colourScheme()
    // writes end there and vanish with the directory. This has to be done before the first key is
    // opened.
    palinor::TRegistry::SetCurrentUserHivePath(FHiveDir.filePath(QStringLiteral("user.reg")));
}

void TestOrvStdCtrls::init()
{
    // Tab order: p1, (an edit that is no tab stop), p2, p3.
    FForm = new TTestForm;
    FForm->resize(300, 200);
    // Qt builds the tab chain in the order in which the children are created; their positions on
    // the form play no part. Reordering these constructions would change the results of the arrow
    // key tests.
    FP1 = new TORVCustomPanel(FForm);
    FP1->setGeometry(0, 0, 60, 30);
    FNoStop = new QLineEdit(FForm);
    FNoStop->setGeometry(0, 40, 60, 20);
    // Click focus alone keeps the edit out of tabbing although it stands between two panels in the
    // chain.
    FNoStop->setFocusPolicy(Qt::ClickFocus);
    FP2 = new TORVCustomPanel(FForm);
    FP2->setGeometry(0, 70, 60, 30);
    FP3 = new TORVCustomPanel(FForm);
    FP3->setGeometry(0, 110, 60, 30);
    // A new panel is no tab stop, so without this neither Tab nor an arrow acting as Tab could
    // reach it.
    for (auto *p : {FP1, FP2, FP3})
        p->SetTabStop(true);
    FForm->show();
    // setFocus() gives a widget the real focus only in an active window, and most tests on this
    // form compare the focused widget or its focus colours.
    QApplication::setActiveWindow(FForm);
    QVERIFY(QTest::qWaitForWindowActive(FForm));
}

void TestOrvStdCtrls::cleanup()
{
    // Deleting the form deletes the remaining children too. A panel that a test has already
    // deleted has left the form's list, so it is not freed twice.
    delete FForm;
    FForm = nullptr;
}

void TestOrvStdCtrls::arrowsAsTabs_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // The numbers are panel numbers from 1 to 3. From p1 the next widget in the chain is the edit,
    // so arriving at p2 proves that it was skipped.
    QTest::newRow("Down skips a non-tab-stop") << 1 << int(Qt::Key_Down) << 2;
    QTest::newRow("Right is Tab") << 2 << int(Qt::Key_Right) << 3;
    QTest::newRow("Up is Shift+Tab") << 2 << int(Qt::Key_Up) << 1;
    QTest::newRow("Left is Shift+Tab") << 3 << int(Qt::Key_Left) << 2;
    QTest::newRow("Down on the last wraps") << 3 << int(Qt::Key_Down) << 1;
    QTest::newRow("Up on the first wraps") << 1 << int(Qt::Key_Up) << 3;
}

void TestOrvStdCtrls::arrowsAsTabs()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    // The unused null entry at index 0 lets the panel numbers of the rows serve as indexes
    // directly.
    TORVCustomPanel *panels[] = {nullptr, FP1, FP2, FP3};
    QCOMPARE(FP1->ArrowsHandling(), ahAsTabs);
    panels[from]->setFocus();
    // The spy has to sit on the panel that has the focus before the key, since that one decides
    // whether the key is used up or reported.
    QSignalSpy keyDown(panels[from], &TORVCustomPanel::OnKeyDown);
    QTest::keyClick(panels[from], Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), panels[to]);
    QCOMPARE(keyDown.count(), 0); // consumed
}

void TestOrvStdCtrls::arrowsLeftToPlatform_data()
{
    QTest::addColumn<int>("handling");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("reachesForm");
    // Arrows act as tabs only without Shift, Ctrl or Alt. With one of them the focus stays, the
    // key is reported and it goes on to the form.
    QTest::newRow("AsTabs Shift+Down") << int(ahAsTabs) << int(Qt::Key_Down) << int(Qt::ShiftModifier) << true;
    QTest::newRow("AsTabs Ctrl+Down") << int(ahAsTabs) << int(Qt::Key_Down) << int(Qt::ControlModifier) << true;
    QTest::newRow("AsTabs Alt+Down") << int(ahAsTabs) << int(Qt::Key_Down) << int(Qt::AltModifier) << true;
    // In this mode the panel reports the arrow and uses it up, so the form does not see it, yet
    // the focus stays too.
    QTest::newRow("VKeys Left") << int(ahVKeys) << int(Qt::Key_Left) << 0 << false;
    QTest::newRow("VKeys Right") << int(ahVKeys) << int(Qt::Key_Right) << 0 << false;
    QTest::newRow("VKeys Up") << int(ahVKeys) << int(Qt::Key_Up) << 0 << false;
    QTest::newRow("VKeys Down") << int(ahVKeys) << int(Qt::Key_Down) << 0 << false;
    // With no arrow handling the key is reported and then travels on to the form like other keys
    // the panel leaves alone.
    QTest::newRow("None Down") << int(ahNone) << int(Qt::Key_Down) << 0 << true;
}

void TestOrvStdCtrls::arrowsLeftToPlatform()
{
    QFETCH(int, handling);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, reachesForm);
    FP2->SetArrowsHandling(TArrowsHandling(handling));
    FP2->setFocus();
    QSignalSpy keyDown(FP2, &TORVCustomPanel::OnKeyDown);
    QTest::keyClick(FP2, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QApplication::focusWidget(), FP2);
    // (The modifier keys arrive as key-downs of their own.)
    int arrowDowns = 0;
    // Each spy entry holds the arguments of one signal, the key code first. The comparison adds 1
    // for the tested arrow and 0 for others, so a Shift press sent along with Shift+Down is not
    // counted.
    for (const auto &args : std::as_const(keyDown))
        arrowDowns += args.at(0).toInt() == key;
    // In all these modes the arrow is reported exactly once, unlike an arrow used as Tab, which is
    // not reported at all.
    QCOMPARE(arrowDowns, 1);
    // The panel's own handling uses the key up; otherwise it goes on to the form.
    QCOMPARE(FForm->FKeys.contains(key), reachesForm);
}

void TestOrvStdCtrls::focusColours_data()
{
    QTest::addColumn<quint32>("focusBack");
    QTest::addColumn<quint32>("focusFont");
    QTest::addColumn<bool>("repaints");
    QTest::newRow("both colours") << quint32(clRed) << quint32(clYellow) << true;
    QTest::newRow("background only") << quint32(clRed) << quint32(clNone) << true;
    QTest::newRow("font only") << quint32(clNone) << quint32(clYellow) << true;
    // With both focus colours unset the panel looks the same with and without focus, so a focus
    // change must not cause a repaint.
    QTest::newRow("neither") << quint32(clNone) << quint32(clNone) << false;
}

void TestOrvStdCtrls::focusColours()
{
    QFETCH(quint32, focusBack);
    QFETCH(quint32, focusFont);
    QFETCH(bool, repaints);
    // Without a bevel, pixel (1, 1) lies in the plain background and can be used to read the
    // current fill colour.
    FP1->SetBevelOuter(bvNone);
    FP1->SetColor(clWhite);
    FP1->SetFontColor(clBlack);
    QFont f = FP1->font();
    f.setPixelSize(20);
    f.setStyleStrategy(QFont::NoAntialias);
    FP1->setFont(f);
    FP1->SetCaption(QStringLiteral("HH"));
    FP1->FocusColors()->SetBackground(focusBack);
    FP1->FocusColors()->SetFont(focusFont);
    // The focus starts on another panel, so that moving it to the first one below is a real change
    // and emits the entry signal.
    FP2->setFocus();

    QSignalSpy entered(FP1, &TORVCustomPanel::OnEnter);
    const int paints = countPaints(FP1, [&] { FP1->setFocus(); });
    QCOMPARE(entered.count(), 1);
    QVERIFY(FP1->IsFocused());
    QCOMPARE(paints > 0, repaints);
    const QImage img = FP1->grab().toImage();
    // A focus colour of clNone falls back to the panel's normal one. In the "background only" row
    // the panel is red with black text; in "font only" it is white with yellow text.
    QCOMPARE(img.pixel(1, 1), rgbOf(focusBack == clNone ? clWhite : focusBack));
    QVERIFY(hasInk(img, rgbOf(focusFont == clNone ? clBlack : focusFont)));

    QSignalSpy exited(FP1, &TORVCustomPanel::OnExit);
    QCOMPARE(countPaints(FP1, [&] { FP2->setFocus(); }) > 0, repaints);
    QCOMPARE(exited.count(), 1);
    QVERIFY(!FP1->IsFocused());
    // After the exit the normal background is back in each row, whether or not a focus colour had
    // replaced it.
    QCOMPARE(FP1->grab().toImage().pixel(1, 1), rgbOf(clWhite));
}

void TestOrvStdCtrls::mouseEnterLeave()
{
    // The offscreen platform has no pointer; the entry and exit notices are sent as the
    // application would send them.
    auto enterPanel = [](QWidget *w) {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(w, &e);
    };
    auto leavePanel = [](QWidget *w) {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(w, &e);
    };
    leavePanel(FP1); // the pointer may have started over it
    QSignalSpy enter(FP1, &TORVCustomPanel::OnMouseEnter);
    QSignalSpy leave(FP1, &TORVCustomPanel::OnMouseLeave);
    enterPanel(FP1);
    QCOMPARE(enter.count(), 1);
    QVERIFY(FP1->MouseInside());
    enterPanel(FP1); // again without a leave in between: nothing more
    QCOMPARE(enter.count(), 1);
    leavePanel(FP1);
    // The second leave in a row has no matching entry, so the count stays at 1, just as a repeated
    // entry was not counted above.
    leavePanel(FP1);
    QCOMPARE(leave.count(), 1);
    QVERIFY(!FP1->MouseInside());
    enterPanel(FP1);
    // The leave has reset the state, so the next entry counts again.
    QCOMPARE(enter.count(), 2);

    // A disabled panel reports neither entry nor exit, although both events are handed to it
    // directly.
    FP2->setEnabled(false);
    QSignalSpy enter2(FP2, &TORVCustomPanel::OnMouseEnter);
    QSignalSpy leave2(FP2, &TORVCustomPanel::OnMouseLeave);
    enterPanel(FP2);
    leavePanel(FP2);
    QCOMPARE(enter2.count(), 0);
    QCOMPARE(leave2.count(), 0);
}

void TestOrvStdCtrls::bevelsAndBorder_data()
{
    // Pixel positions on a 40 x 30 panel; colours named by TColor.
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<int>("borderStyle");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QList<quint32>>("colours");
    // The bevel is 2 pixels wide, so it covers positions 0 and 1 and the fill starts at (2, 2).
    // The bottom left and top right corners belong to the shadow side.
    QTest::newRow("raised outer, width 2")
        << int(bvRaised) << int(bvNone) << 0 << int(bsNone)
        << QList<QPoint>{{0, 0}, {1, 1}, {0, 29}, {39, 0}, {39, 29}, {38, 28}, {2, 2}}
        << QList<quint32>{clBtnHighlight, clBtnHighlight, clBtnShadow, clBtnShadow, clBtnShadow,
                          clBtnShadow, clRed};
    // A lowered bevel swaps the two colours: shadow on the top and left sides, highlight on the
    // bottom and right.
    QTest::newRow("lowered outer")
        << int(bvLowered) << int(bvNone) << 0 << int(bsNone)
        << QList<QPoint>{{0, 0}, {0, 28}, {39, 29}, {20, 29}, {2, 2}}
        << QList<quint32>{clBtnShadow, clBtnShadow, clBtnHighlight, clBtnHighlight, clRed};
    // From the top left corner: outer bevel at 0 and 1, border in the panel's colour at 2 to 4,
    // inner bevel at 5 and 6, fill from 7. On the opposite side the inner bevel begins 5 pixels
    // in, at (39 - 5, 29 - 5) = (34, 24), and shows its highlight.
    QTest::newRow("border in Color between bevels")
        << int(bvRaised) << int(bvLowered) << 3 << int(bsNone)
        << QList<QPoint>{{0, 0}, {2, 2}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {34, 24}}
        << QList<quint32>{clBtnHighlight, clRed, clRed, clBtnShadow, clBtnShadow, clRed, clBtnHighlight};
    // The single border is two pixels deep with a colour for each line. With both bevels off, the
    // bevel width of 2 adds nothing and the fill starts at (2, 2).
    QTest::newRow("single border edge")
        << int(bvNone) << int(bvNone) << 0 << int(bsSingle)
        << QList<QPoint>{{0, 0}, {1, 1}, {39, 29}, {38, 28}, {2, 2}}
        << QList<quint32>{clBtnShadow, cl3DDkShadow, clBtnHighlight, cl3DLight, clRed};
}

void TestOrvStdCtrls::bevelsAndBorder()
{
    QFETCH(int, outer);
    QFETCH(int, inner);
    QFETCH(int, borderWidth);
    QFETCH(int, borderStyle);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<quint32>, colours);
    TORVCustomPanel panel;
    panel.resize(40, 30);
    panel.SetColor(clRed);
    panel.SetBevelOuter(TBevelCut(outer));
    panel.SetBevelInner(TBevelCut(inner));
    // The one width applies to both bevels, and a bevel of kind bvNone takes no room whatever the
    // width.
    panel.SetBevelWidth(2);
    panel.SetBorderWidth(borderWidth);
    panel.SetBorderStyle(TBorderStyle(borderStyle));
    // grab() renders the panel without showing it, so this test needs no window.
    const QImage img = panel.grab().toImage();
    for (int i = 0; i < points.size(); ++i)
        QVERIFY2(img.pixel(points.at(i)) == rgbOf(colours.at(i)),
                 qPrintable(QStringLiteral("pixel %1,%2").arg(points.at(i).x()).arg(points.at(i).y())));
}

void TestOrvStdCtrls::captionCentredOnW()
{
    TORVCustomPanel panel;
    panel.resize(120, 61);
    panel.SetBevelOuter(bvNone);
    panel.SetColor(clWhite);
    panel.SetFontColor(clBlack);
    QFont f = panel.font();
    f.setPixelSize(18);
    f.setStyleStrategy(QFont::NoAntialias);
    panel.setFont(f);
    panel.SetCaption(QStringLiteral("Wg"));
    const QImage img = panel.grab().toImage();
    // Rows are scanned from the top, so the first hit gives the top and the last one the bottom.
    // The left edge needs a real minimum, because a lower row may start further left than an
    // earlier one.
    int top = -1, bottom = -1, left = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == rgbOf(clBlack)) {
                if (top < 0)
                    top = y;
                bottom = y;
                if (left < 0 || x < left)
                    left = x;
            }
    const int h = QFontMetrics(f).height();
    // For a line height of 21 the line starts at (61 - 21) / 2 = 20, and all ink has to lie in
    // rows 20 to 40. The glyphs only have to fit inside the line, since their own extent is
    // smaller than its height.
    const int lineTop = (61 - h) / 2;
    QVERIFY(top >= lineTop);
    QVERIFY(bottom < lineTop + h);
    // Centred horizontally by default.
    QVERIFY(qAbs(left - (120 - QFontMetrics(f).horizontalAdvance(QStringLiteral("Wg"))) / 2) <= 2);
}

void TestOrvStdCtrls::blinking()
{
    // The first panel must not have the focus here: with a focus text colour its caption would
    // stay visible and the hidden phase could not be seen.
    FP2->setFocus();
    FP1->SetBevelOuter(bvNone);
    FP1->SetColor(clWhite);
    FP1->SetFontColor(clBlack);
    QFont f = FP1->font();
    f.setPixelSize(20);
    f.setStyleStrategy(QFont::NoAntialias);
    FP1->setFont(f);
    FP1->SetCaption(QStringLiteral("Blink"));
    QCOMPARE(FP1->BlinkInterval(), 400);
    QVERIFY(!FP1->Blinking());
    QVERIFY(hasInk(FP1->grab().toImage(), rgbOf(clBlack)));

    FP1->SetBlinking(true);
    // The tick is called by hand. No event loop runs between these lines, so the running timer
    // can't add a tick of its own and each call flips the state exactly once.
    FP1->BlinkTimerTick();
    QVERIFY(FP1->BlinkHidden());
    QVERIFY(!hasInk(FP1->grab().toImage(), rgbOf(clBlack)));
    FP1->BlinkTimerTick();
    QVERIFY(!FP1->BlinkHidden());
    QVERIFY(hasInk(FP1->grab().toImage(), rgbOf(clBlack)));

    // Focused with a focus text colour, the caption stays visible.
    FP1->setFocus();
    FP1->BlinkTimerTick();
    // The hidden phase goes on while the panel has the focus; only the painting ignores it and
    // draws the caption in the focus text colour, by default clHighlightText.
    QVERIFY(FP1->BlinkHidden());
    QVERIFY(hasInk(FP1->grab().toImage(), rgbOf(clHighlightText)));

    // Stopping shows the caption again.
    FP2->setFocus();
    // The last tick left the caption in its hidden phase, so stopping has to reset that state and
    // not just stop the timer.
    FP1->SetBlinking(false);
    QVERIFY(!FP1->BlinkHidden());
    QVERIFY(hasInk(FP1->grab().toImage(), rgbOf(clBlack)));

    // The timer drives the ticks.
    FP1->SetBlinkInterval(5);
    FP1->SetBlinking(true);
    // The macro runs the event loop while it polls, which lets the timer fire. The state keeps
    // flipping at this short interval, so it is enough to catch it hidden once within the limit.
    QTRY_VERIFY_WITH_TIMEOUT(FP1->BlinkHidden(), 2000);
    FP1->SetBlinking(false);
}

void TestOrvStdCtrls::colourScheme()
{
    {
        palinor::TRegistry reg;
        // The key path contains the application name, which is how a scheme is found. The second
        // argument creates the key when it does not exist yet.
        QVERIFY(reg.OpenKey(QStringLiteral("Software\\PanelSchemeApp\\System\\Colors"), true));
        reg.WriteString(QStringLiteral("Focused"), QStringLiteral("clYellow"));
        // Colours are stored as text, either by name or as a hexadecimal number after a dollar
        // sign. This one has to come back as TColor(0x00FF0000).
        reg.WriteString(QStringLiteral("FocusedText"), QStringLiteral("$00FF0000"));
    }
    // An empty application name keeps the panel's own focus colours and registers nowhere.
    FP1->AppColorsLink()->SetAutoLoadColors(true);
    QCOMPARE(FP1->FocusColors()->Background(), clHighlight);
    QCOMPARE(FP1->FocusColors()->Font(), clHighlightText);

    // The form's AppName, read when the link reports a change.
    FForm->SetAppName(QStringLiteral("PanelSchemeApp"));
    // The value is already true, but the call still makes the link look up the form's name again
    // and load the scheme. If an equal value were skipped here, the panel would keep its old focus
    // colours.
    FP1->AppColorsLink()->SetAutoLoadColors(true);
    QCOMPARE(FP1->FocusColors()->Background(), clYellow);
    QCOMPARE(FP1->FocusColors()->Font(), TColor(0x00FF0000));
    QVERIFY(AppColors().RegisteredControls(QStringLiteral("PanelSchemeApp")).contains(FP1));

    // The name is given to the link itself this time, not taken from the form. Its different
    // letter case still finds the same scheme, and setting it is enough to load the colours.
    FP2->AppColorsLink()->SetAppName(QStringLiteral("PANELSCHEMEAPP"));
    QCOMPARE(FP2->FocusColors()->Background(), clYellow);

    // The address is copied because the member is cleared. After the delete it serves only for
    // comparison with the registered controls and must not be dereferenced.
    TORVCustomPanel *p1 = FP1;
    delete p1;
    FP1 = nullptr;
    QVERIFY(!AppColors().RegisteredControls(QStringLiteral("PanelSchemeApp")).contains(p1));
}

void TestOrvStdCtrls::sizeHintFitsCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("bevelOuter");
    QTest::addColumn<int>("bevelWidth");
    QTest::addColumn<int>("borderStyle");
    QTest::newRow("short, raised") << "OK" << int(bvRaised) << 1 << int(bsNone);
    QTest::newRow("long, raised") << "A rather long caption" << int(bvRaised) << 1 << int(bsNone);
    // The largest frame of these rows: a bevel of 4 and a border of 2 make 6 pixels on each side,
    // so the hint must exceed the text by at least 12 in both directions.
    QTest::newRow("wide bevel and border") << "Wide" << int(bvLowered) << 4 << int(bsSingle);
    QTest::newRow("no bevel, accelerator") << "&Save && close" << int(bvNone) << 1 << int(bsNone);
}

// A panel given its size hint shows the whole caption inside its frames, whatever the font.
void TestOrvStdCtrls::sizeHintFitsCaption()
{
    QFETCH(QString, caption);
    QFETCH(int, bevelOuter);
    QFETCH(int, bevelWidth);
    QFETCH(int, borderStyle);
    TORVCustomPanel panel;
    panel.SetCaption(caption);
    panel.SetBevelOuter(TBevelCut(bevelOuter));
    panel.SetBevelWidth(bevelWidth);
    panel.SetBorderStyle(TBorderStyle(borderStyle));
    const QFontMetrics fm(panel.font());
    // The text is measured as it is displayed: the marker in "&Save && close" takes no room and
    // the pair counts as one ampersand.
    const QSize text = fm.size(Qt::TextShowMnemonic, caption);
    const int frames = (bevelOuter != bvNone ? bevelWidth : 0) + (borderStyle == bsSingle ? 2 : 0);
    const QSize hint = panel.sizeHint();
    // These are lower limits: the hint may include extra margin around the caption, but never less
    // than the text and the frames on both sides.
    QVERIFY(hint.width() >= text.width() + 2 * frames);
    QVERIFY(hint.height() >= text.height() + 2 * frames);
    panel.SetCaption(caption + caption);
    QVERIFY(panel.sizeHint().width() > hint.width());
}

// In a layout, a panel whose caption grows gets room for it.
void TestOrvStdCtrls::layoutFollowsCaption()
{
    QWidget form;
    auto *row = new QHBoxLayout(&form);
    auto *panel = new TORVCustomPanel(&form);
    panel->SetCaption(QStringLiteral("OK"));
    row->addWidget(panel);
    // The stretch takes the surplus of the 600 pixels. Without it the panel would be free to
    // spread beyond its hint, and the final comparison of the two widths could not hold.
    row->addStretch();
    form.resize(600, 80);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const int before = panel->width();
    panel->SetCaption(QStringLiteral("A caption many times longer than before"));
    // The layout reacts to a changed size hint through a posted event, so the new width has to be
    // waited for.
    QTRY_VERIFY(panel->width() > before);
    QCOMPARE(panel->width(), panel->sizeHint().width());
}

namespace {

// The widget has no parent, so the caller owns it. A kind that is neither "panel" nor "check box"
// yields a label, so a misspelt kind in a row shows up only when the property lookup fails.
QWidget *makeControl(const QString &kind)
{
    if (kind == QLatin1String("panel"))
        return new TORVCustomPanel;
    if (kind == QLatin1String("check box"))
        return new TOrvCheckBox;
    return new TOrvLabel;
}

} // namespace

void TestOrvStdCtrls::enumPropertiesByName_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("key");
    // Each row has to use a value that differs from the control's default, because the test
    // expects exactly one change signal. A panel's caption is centred at the start, so right
    // alignment is a change.
    QTest::newRow("panel Alignment") << "panel" << "Alignment" << "taRightJustify";
    QTest::newRow("panel BevelInner") << "panel" << "BevelInner" << "bvLowered";
    QTest::newRow("panel BevelOuter") << "panel" << "BevelOuter" << "bvSpace";
    QTest::newRow("panel BorderStyle") << "panel" << "BorderStyle" << "bsSingle";
    QTest::newRow("check box KindChecked") << "check box" << "KindChecked" << "gkUnChecked";
    QTest::newRow("check box KindUnChecked") << "check box" << "KindUnChecked" << "gkChecked";
    QTest::newRow("label Alignment") << "label" << "Alignment" << "taCenter";
    QTest::newRow("label Layout") << "label" << "Layout" << "tlBottom";
    QTest::newRow("label Gradient") << "label" << "Gradient" << "gradLeft";
    QTest::newRow("label LabelType") << "label" << "LabelType" << "oltData";
}

// Enum properties are known to the meta-object system: they take and give enumerator names, and
// report the change.
void TestOrvStdCtrls::enumPropertiesByName()
{
    QFETCH(QString, control);
    QFETCH(QString, property);
    QFETCH(QString, key);
    std::unique_ptr<QWidget> w(makeControl(control));
    const QMetaObject *mo = w->metaObject();
    // An unknown property name gives the index -1 and with it an invalid property, which the next
    // check reports.
    const QMetaProperty p = mo->property(mo->indexOfProperty(qPrintable(property)));
    QVERIFY(p.isValid());
    QVERIFY(p.isEnumType());
    QVERIFY(p.hasNotifySignal());
    QSignalSpy changed(w.get(), p.notifySignal());
    // The enumerator is passed as a string. The conversion works only when the meta-object system
    // knows the enum, and setProperty() returns false otherwise.
    QVERIFY(w->setProperty(qPrintable(property), key));
    // The value is read back as a number and turned into its name again, so the whole way from
    // name to value and back is covered.
    QCOMPARE(QString::fromLatin1(p.enumerator().valueToKey(p.read(w.get()).toInt())), key);
    QCOMPARE(changed.count(), 1);
}

void TestOrvStdCtrls::propertyChangesNotify_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("panel Caption") << "panel" << "Caption" << QVariant(QStringLiteral("New"));
    QTest::newRow("panel BevelWidth") << "panel" << "BevelWidth" << QVariant(3);
    QTest::newRow("panel BorderWidth") << "panel" << "BorderWidth" << QVariant(2);
    // fromValue() keeps the colour's own type in the variant, so the property is written with a
    // matching type and no conversion is needed.
    QTest::newRow("panel Color") << "panel" << "Color" << QVariant::fromValue(clRed);
    QTest::newRow("panel FontColor") << "panel" << "FontColor" << QVariant::fromValue(clBlue);
    QTest::newRow("panel TabStop") << "panel" << "TabStop" << QVariant(true);
    QTest::newRow("panel ArrowsHandling") << "panel" << "ArrowsHandling" << QVariant::fromValue(ahVKeys);
    QTest::newRow("panel Blinking") << "panel" << "Blinking" << QVariant(true);
    // The default interval is 400, so 250 is a real change; a row holding the default would record
    // no signal and fail.
    QTest::newRow("panel BlinkInterval") << "panel" << "BlinkInterval" << QVariant(250);
    QTest::newRow("check box Checked") << "check box" << "Checked" << QVariant(true);
    QTest::newRow("check box GlyphBorder") << "check box" << "GlyphBorder" << QVariant(3);
    QTest::newRow("check box DisabledColor") << "check box" << "DisabledColor" << QVariant::fromValue(clRed);
    QTest::newRow("check box NumGlyphsUnChecked") << "check box" << "NumGlyphsUnChecked" << QVariant(3);
    QTest::newRow("check box GlyphUnchecked") << "check box" << "GlyphUnchecked"
                                              << QVariant(QImage(32, 16, QImage::Format_RGB32));
}

// Writing a new value reports it once; writing the same value again reports nothing.
void TestOrvStdCtrls::propertyChangesNotify()
{
    QFETCH(QString, control);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    std::unique_ptr<QWidget> w(makeControl(control));
    const QMetaObject *mo = w->metaObject();
    const QMetaProperty p = mo->property(mo->indexOfProperty(qPrintable(property)));
    QVERIFY(p.hasNotifySignal());
    QSignalSpy changed(w.get(), p.notifySignal());
    QVERIFY(p.write(w.get(), value));
    QCOMPARE(changed.count(), 1);
    // The repeated write is left out for image values, so the glyph row proves only that a new
    // image is reported once.
    if (value.metaType() != QMetaType::fromType<QImage>()) {
        QVERIFY(p.write(w.get(), value));
        QCOMPARE(changed.count(), 1);
    }
}

QTEST_MAIN(TestOrvStdCtrls)
#include "tst_orvstdctrls.moc"
