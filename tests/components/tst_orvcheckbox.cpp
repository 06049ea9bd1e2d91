// SPDX-License-Identifier: MIT
// The check box on a small form: clicks, keys, focus moves, radio groups, the associated label,
// glyph strips, the built-in pictures and the painted states.

#include "ORVAppColors.h"
#include "ORVCheckBox.h"
#include "ORVLabel.h"
#include "Registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Turns system colours into the actual colour on this machine, so that they can be compared with
// painted pixels.
QRgb rgbOf(TColor c)
{
    return ToQColor(c).rgb();
}

// Counts the pixels of one colour, ignoring the alpha byte, which may differ between a grabbed
// widget and a built-in picture. A null rectangle means the whole image; any other must lie inside
// the image.
int countColour(const QImage &img, QRgb color, QRect within = QRect())
{
    if (within.isNull())
        within = img.rect();
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence "<=":
    // 16 columns starting at 16 cover 16 to 31.
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF))
                ++n;
    return n;
}

// A strip of n square images of the given size on silver; each image holds a black square.
QImage makeStrip(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    // The height is also the side of each image. Only whole images get a square: a 30 x 16 strip
    // has one at x = 0 and the remaining 14 columns stay silver. At height 16 the square covers
    // pixels 4 to 11 in both directions.
    for (int x = 0; x + height <= width; x += height)
        for (int y = height / 4; y < 3 * height / 4; ++y)
            for (int i = height / 4; i < 3 * height / 4; ++i)
                img.setPixel(x + i, y, qRgb(0, 0, 0));
    return img;
}

// A form that offers its application name as a Qt property. colourScheme sets it and expects a
// check box on the form to load the scheme of that name.
class TestForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString AppName READ AppName WRITE SetAppName)
public:
    QString AppName() const { return FAppName; }
    void SetAppName(const QString &name) { FAppName = name; }

private:
    QString FAppName;
};

// Where the 16 x 16 glyph lands in a default 22 x 22 check box: border 2, glyph border 1.
constexpr QPoint kGlyphOrigin(3, 3);

} // namespace

// Each test gets a new form with an edit, the check box and another edit. The two edits show which
// way the focus moves when a key acts as Tab or as an arrow.
class TestOrvCheckBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newCheckBox();
    void sizeHint();
    void clickToggles();
    void clickable();
    void keys_data();
    void keys();
    void enterAsTab();
    void radioGroup();
    void groupWithoutParent();
    void labelFontAndClick();
    void glyphCounts_data();
    void glyphCounts();
    void kindWriters();
    void paintedStates_data();
    void paintedStates();
    void disabledSingleImage();
    void colourScheme();
    void bottomAndRight();

private:
    // Lives as long as the test object and removes the hive directory at the end.
    QTemporaryDir FHiveDir;
    TestForm *FForm = nullptr;
    QLineEdit *FBefore = nullptr;
    TOrvCheckBox *FBox = nullptr;
    QLineEdit *FAfter = nullptr;
};

// Runs once, before the first test, so that the colour scheme is read from and written to a
// temporary hive. Unlike the form, this hive is shared by all the tests and isn't cleared in
// between.
void TestOrvCheckBox::initTestCase()
{
    QVERIFY(FHiveDir.isValid());
    palinor::TRegistry::SetCurrentUserHivePath(FHiveDir.filePath(QStringLiteral("user.reg")));
}

void TestOrvCheckBox::init()
{
    FForm = new TestForm;
    FForm->resize(200, 150);
    // Qt's tab order follows creation order, so the edits must be created before and after the
    // box. The focus checks in keys and enterAsTab depend on it.
    FBefore = new QLineEdit(FForm);
    FBefore->setGeometry(0, 0, 80, 20);
    FBox = new TOrvCheckBox(FForm);
    FBox->move(0, 30);
    FAfter = new QLineEdit(FForm);
    FAfter->setGeometry(0, 60, 80, 20);
    FForm->show();
    // Focus only takes effect in the active window; without this and the wait below, the checks on
    // focusWidget() would fail.
    QApplication::setActiveWindow(FForm);
    QVERIFY(QTest::qWaitForWindowActive(FForm));
}

// The form owns the controls. colourScheme deletes it itself and leaves a null pointer, for which
// delete does nothing.
void TestOrvCheckBox::cleanup()
{
    delete FForm;
    FForm = nullptr;
}

void TestOrvCheckBox::newCheckBox()
{
    TOrvCheckBox box;
    QCOMPARE(box.size(), QSize(22, 22));
    QVERIFY(!box.Checked());
    QCOMPARE(box.Caption(), QStringLiteral(" "));
    // The two sides start out differently: the checked side has the built-in strip of two 16 x 16
    // images, the unchecked side has no picture and counts as custom with one image.
    QCOMPARE(box.KindChecked(), gkChecked);
    QCOMPARE(box.KindUnChecked(), gkCustom);
    QCOMPARE(box.NumGlyphsChecked(), 2);
    QCOMPARE(box.NumGlyphsUnChecked(), 1);
    QCOMPARE(box.GlyphChecked().size(), QSize(32, 16));
    QVERIFY(box.GlyphUnchecked().isNull());
    QCOMPARE(box.KeyStrokeChecked(), QChar('Y'));
    QCOMPARE(box.KeyStrokeUnChecked(), QChar('N'));
    QCOMPARE(box.ColorFocused()->Background(), clAqua);
    QCOMPARE(box.ColorFocused()->Font(), clWindowText);
    // The panel's focus pair keeps its own colours until ColorFocused changes.
    QCOMPARE(box.FocusColors()->Background(), clHighlight);
    QCOMPARE(box.DisabledColor(), clBtnFace);
    QCOMPARE(box.Color(), clWindow);
    QCOMPARE(box.BorderStyle(), bsSingle);
    QVERIFY(box.TabStop());
    QVERIFY(box.EnterAsTab());
    QVERIFY(box.TabOnKeyStroke());
    QVERIFY(box.ChgLabelFont());
    QVERIFY(box.Clickable());
    QVERIFY(!box.ReadOnly());
    QCOMPARE(box.ArrowsHandling(), ahAsTabs);

    // The built-in pictures: silver ground (the bottom-left pixel), a green tick, a red sign.
    const QImage checked = TOrvCheckBox::BuiltinGlyph(QStringLiteral("CHECKED"));
    const QImage unchecked = TOrvCheckBox::BuiltinGlyph(QStringLiteral("UNCHECKED"));
    for (const QImage &img : {checked, unchecked}) {
        QCOMPARE(img.size(), QSize(32, 16));
        QCOMPARE(img.pixel(0, 15), qRgb(192, 192, 192));
        QVERIFY(img.colorCount() <= 16);
        // The right half of a built-in strip is the image for the disabled state, drawn in gray
        // and white.
        const QRect disabledHalf(16, 0, 16, 16);
        QVERIFY(countColour(img, qRgb(128, 128, 128), disabledHalf) > 0);
        QVERIFY(countColour(img, qRgb(255, 255, 255), disabledHalf) > 0);
    }
    QVERIFY(countColour(checked, qRgb(0, 128, 0), QRect(0, 0, 16, 16)) > 10);
    QVERIFY(countColour(unchecked, qRgb(255, 0, 0), QRect(0, 0, 16, 16)) > 10);
}

void TestOrvCheckBox::clickToggles()
{
    QSignalSpy changed(FBox, &TOrvCheckBox::OnChanged);
    QSignalSpy clicked(FBox, &TORVCustomPanel::OnClick);
    FBefore->setFocus();
    // The point (11, 11) is the middle of the 22 x 22 box.
    QTest::mouseClick(FBox, Qt::LeftButton, {}, QPoint(11, 11));
    QVERIFY(FBox->Checked());
    QCOMPARE(QApplication::focusWidget(), FBox);
    QTest::mouseClick(FBox, Qt::LeftButton, {}, QPoint(11, 11));
    QVERIFY(!FBox->Checked());
    // One OnChanged and one OnClick for each of the two clicks.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(clicked.count(), 2);

    // Read-only: the click still focuses and fires OnClick, the state stays.
    FBox->SetReadOnly(true);
    FBefore->setFocus();
    QTest::mouseClick(FBox, Qt::LeftButton, {}, QPoint(11, 11));
    QVERIFY(!FBox->Checked());
    QCOMPARE(QApplication::focusWidget(), FBox);
    QCOMPARE(clicked.count(), 3);
}

// Clickable governs the mouse only: with it off a click neither toggles nor fires OnClick, while
// the space bar still toggles.
void TestOrvCheckBox::clickable()
{
    FBox->SetClickable(false);
    QSignalSpy clicked(FBox, &TORVCustomPanel::OnClick);
    QTest::mouseClick(FBox, Qt::LeftButton, {}, QPoint(11, 11));
    QVERIFY(!FBox->Checked());
    QCOMPARE(clicked.count(), 0);
    FBox->setFocus();
    QTest::keyClick(FBox, Qt::Key_Space);
    QVERIFY(FBox->Checked());
}

// Letters set a fixed state and then move the focus on, even if the state didn't change; space
// toggles and keeps the focus.
void TestOrvCheckBox::keys_data()
{
    QTest::addColumn<bool>("initial");
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("keyStroke"); // KeyStrokeChecked, when not the default
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("tabOnKeyStroke");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<bool>("movesOn");
    QTest::newRow("y checks, moves on") << false << 'y' << "" << false << true << true << true;
    QTest::newRow("Y checks") << false << 'Y' << "" << false << true << true << true;
    QTest::newRow("n unchecks") << true << 'n' << "" << false << true << false << true;
    QTest::newRow("N on unchecked stays") << false << 'N' << "" << false << true << false << true;
    QTest::newRow("space toggles on") << false << ' ' << "" << false << true << true << false;
    QTest::newRow("space toggles off") << true << ' ' << "" << false << true << false << false;
    // Read-only blocks the change of state but not the move to the next control.
    QTest::newRow("read-only y still moves") << false << 'y' << "" << true << true << false << true;
    QTest::newRow("read-only space") << false << ' ' << "" << true << true << false << false;
    QTest::newRow("no tab on keystroke") << false << 'y' << "" << false << false << true << false;
    // The typed letter matches in either case, but only against a capital: "y" meets the default
    // "Y" and misses a stored "y". A key stroke therefore has to be set as a capital letter.
    QTest::newRow("lower-case keystroke never matches") << false << 'y' << "y" << false << true << false << false;
    // Checked and unchecked now share the letter N, and the checked one is tried first.
    QTest::newRow("same letter checks") << false << 'n' << "N" << false << true << true << true;
    QTest::newRow("other letter") << false << 'x' << "" << false << true << false << false;
}

void TestOrvCheckBox::keys()
{
    QFETCH(bool, initial);
    QFETCH(char, key);
    QFETCH(QString, keyStroke);
    QFETCH(bool, readOnly);
    QFETCH(bool, tabOnKeyStroke);
    QFETCH(bool, expected);
    QFETCH(bool, movesOn);
    // Set before read-only is switched on, so the starting state doesn't depend on how read-only
    // treats changes made by the program.
    FBox->SetChecked(initial);
    // An empty column means that the default letter stays.
    if (!keyStroke.isEmpty())
        FBox->SetKeyStrokeChecked(keyStroke.at(0));
    FBox->SetReadOnly(readOnly);
    FBox->SetTabOnKeyStroke(tabOnKeyStroke);
    FBox->setFocus();
    QSignalSpy pressed(FBox, &TORVCustomPanel::OnKeyPress);
    QTest::keyClick(FBox, key);
    QCOMPARE(FBox->Checked(), expected);
    // The cast gives both branches the common type QWidget*.
    QCOMPARE(QApplication::focusWidget(), movesOn ? static_cast<QWidget *>(FAfter) : FBox);
    // OnKeyPress fires in every row, also for keys the box acts on itself.
    QCOMPARE(pressed.count(), 1);
}

void TestOrvCheckBox::enterAsTab()
{
    FBox->setFocus();
    QSignalSpy keyDown(FBox, &TORVCustomPanel::OnKeyDown);
    QTest::keyClick(FBox, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), FAfter);
    QCOMPARE(keyDown.count(), 0); // consumed

    FBox->setFocus();
    // QTest presses Shift as a key of its own before Enter, which is why two OnKeyDown signals are
    // counted below. With Shift held, Enter isn't taken as Tab and the focus stays.
    QTest::keyClick(FBox, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), FBox);
    QCOMPARE(keyDown.count(), 2); // Shift, then Shift+Enter
    // The first argument of the second signal is the key code of Enter.
    QCOMPARE(keyDown.at(1).at(0).toInt(), int(Qt::Key_Return));

    FBox->SetEnterAsTab(false);
    // Key_Enter is the key on the numeric pad, Key_Return the one on the main keyboard.
    QTest::keyClick(FBox, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), FBox);

    // The arrow keys of the panel still work.
    QTest::keyClick(FBox, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), FBefore);
}

void TestOrvCheckBox::radioGroup()
{
    QStringList log;
    QList<TOrvCheckBox *> boxes;
    for (int i = 0; i < 3; ++i) {
        auto *box = new TOrvCheckBox(FForm);
        box->move(100, 30 * i);
        box->SetGroupIndex(1);
        const QString name = QStringLiteral("box%1").arg(i + 1);
        // Writes down the state at the moment of the signal, so the log shows both the order of
        // the changes and what a listener would read.
        connect(box, &TOrvCheckBox::OnChanged, [&log, box, name] {
            log.append(name + (box->Checked() ? QStringLiteral(" on") : QStringLiteral(" off")));
        });
        box->show();
        boxes.append(box);
    }
    FBox->SetChecked(true); // another group (0) is not touched
    // Makes the first box the checked one; the log is cleared afterwards because this click adds
    // "box1 on".
    QTest::mouseClick(boxes[0], Qt::LeftButton, {}, QPoint(11, 11));
    log.clear();
    QTest::mouseClick(boxes[1], Qt::LeftButton, {}, QPoint(11, 11));
    // The box that loses the selection reports first, so a listener never hears of a new choice
    // while the old one still stands.
    QCOMPARE(log, QStringList({"box1 off", "box2 on"}));
    QVERIFY(!boxes[0]->Checked());
    QVERIFY(boxes[1]->Checked());
    QVERIFY(!boxes[2]->Checked());
    QVERIFY(FBox->Checked());

    // Clicking the checked one again changes nothing but still clicks.
    log.clear();
    QSignalSpy clicked(boxes[1], &TORVCustomPanel::OnClick);
    QTest::mouseClick(boxes[1], Qt::LeftButton, {}, QPoint(11, 11));
    QTest::keyClick(boxes[1], Qt::Key_Space);
    // A checked box in a group can't be cleared directly, by the program or by the user; it goes
    // off only when another one in its group is checked. The group thus keeps its selection.
    boxes[1]->SetChecked(false);
    QVERIFY(boxes[1]->Checked());
    QVERIFY(log.isEmpty());
    // Only the mouse click counts: neither the space bar nor SetChecked fires OnClick.
    QCOMPARE(clicked.count(), 1);
}

// Without a parent there are no sibling boxes to clear, and checking a grouped box must still
// work.
void TestOrvCheckBox::groupWithoutParent()
{
    TOrvCheckBox box;
    box.SetGroupIndex(1);
    box.SetChecked(true);
    QVERIFY(box.Checked());
}

void TestOrvCheckBox::labelFontAndClick()
{
    auto *label = new TOrvLabel(FForm);
    label->move(40, 30);
    label->SetCaption(QStringLiteral("Option"));
    // Italic and underline are set before the label is linked, so that their removal by
    // SetLabelComponent can be seen.
    QFont f = label->font();
    f.setItalic(true);
    f.setUnderline(true);
    label->setFont(f);
    label->show();
    auto *second = new TOrvCheckBox(FForm);
    second->move(100, 30);
    second->show();
    // Two boxes share one label. The order of these links is the order in which they get the
    // label's click.
    FBox->SetLabelComponent(label);
    second->SetLabelComponent(label);
    // Unchecked: every style removed.
    QVERIFY(!label->font().bold());
    QVERIFY(!label->font().italic());
    QVERIFY(!label->font().underline());

    QStringList log;
    connect(FBox, &TORVCustomPanel::OnClick, [&] { log.append(QStringLiteral("box")); });
    connect(second, &TORVCustomPanel::OnClick, [&] { log.append(QStringLiteral("second")); });
    connect(label, &TORVCustomLabel::OnClick, [&] { log.append(QStringLiteral("label")); });
    // A click on the label is passed on to both linked boxes, which toggle and fire their own
    // OnClick, before the label fires its own.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(log, QStringList({"box", "second", "label"}));
    QVERIFY(FBox->Checked());
    QVERIFY(second->Checked());
    QVERIFY(label->font().bold());

    FBox->SetChecked(false);
    // The second box is still checked, yet the label loses its bold style: the font follows the
    // box that changed last.
    QVERIFY(!label->font().bold());

    // With ChgLabelFont off the box changes its state without touching the label's font.
    FBox->SetChgLabelFont(false);
    FBox->SetChecked(true);
    QVERIFY(!label->font().bold());

    // A destroyed label is forgotten.
    delete label;
    QCOMPARE(FBox->LabelComponent(), nullptr);
    // Unchecking must work with the label gone; at this point the box no longer holds a pointer to
    // it.
    FBox->SetChecked(false);
}

// The count is width divided by height if that is a whole number from 1 to 4: 64 / 16 = 4, 48 / 16
// = 3. With 80 / 16 = 5 it is out of range and becomes 1; 30 isn't a multiple of 16, so the
// previous count stays.
void TestOrvCheckBox::glyphCounts_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("expected");
    QTest::newRow("64 x 16 holds four") << QSize(64, 16) << 4;
    QTest::newRow("48 x 16 holds three") << QSize(48, 16) << 3;
    QTest::newRow("16 x 16 holds one") << QSize(16, 16) << 1;
    QTest::newRow("80 x 16 is too many: one") << QSize(80, 16) << 1;
    QTest::newRow("30 x 16 leaves the count") << QSize(30, 16) << 2;
    QTest::newRow("empty: one") << QSize(0, 0) << 1;
}

void TestOrvCheckBox::glyphCounts()
{
    QFETCH(QSize, size);
    QFETCH(int, expected);
    QCOMPARE(FBox->NumGlyphsChecked(), 2);
    FBox->SetGlyphChecked(size.isEmpty() ? QImage() : makeStrip(size.width(), size.height()));
    QCOMPARE(FBox->NumGlyphsChecked(), expected);
    // Assigning a picture, even an empty one, switches the kind to custom.
    QCOMPARE(FBox->KindChecked(), gkCustom);
    FBox->SetGlyphUnchecked(size.isEmpty() ? QImage() : makeStrip(size.width(), size.height()));
    // An indivisible width leaves the old count, and the unchecked side starts with 1 where the
    // checked side starts with 2. Hence the exception for 30 x 16.
    QCOMPARE(FBox->NumGlyphsUnChecked(), size == QSize(30, 16) ? 1 : expected);

    // Writers ignore 0, values above 4 and the current value.
    FBox->SetNumGlyphsChecked(0);
    FBox->SetNumGlyphsChecked(5);
    QCOMPARE(FBox->NumGlyphsChecked(), expected);
}

void TestOrvCheckBox::kindWriters()
{
    // A kind selects a picture, not a side: the checked side may show the "unchecked" sign.
    // Choosing a built-in kind also sets the image count to 2.
    FBox->SetKindChecked(gkUnChecked);
    QCOMPARE(FBox->NumGlyphsChecked(), 2);
    QCOMPARE(FBox->GlyphChecked(), TOrvCheckBox::BuiltinGlyph(QStringLiteral("UNCHECKED")));
    FBox->SetKindUnChecked(gkUnChecked);
    QCOMPARE(FBox->NumGlyphsUnChecked(), 2);
    QCOMPARE(FBox->GlyphUnchecked(), TOrvCheckBox::BuiltinGlyph(QStringLiteral("UNCHECKED")));
    // gkCustom keeps the picture.
    FBox->SetKindChecked(gkCustom);
    QCOMPARE(FBox->GlyphChecked(), TOrvCheckBox::BuiltinGlyph(QStringLiteral("UNCHECKED")));
    // Loaded restores the natural kinds only.
    FBox->SetKindChecked(gkChecked);
    // Assigning the strip makes the kind custom again, so Loaded has nothing to restore and the
    // width stays 16 instead of the built-in 32.
    FBox->SetGlyphChecked(makeStrip(16, 16));
    FBox->Loaded();
    QCOMPARE(FBox->GlyphChecked().width(), 16);
}

void TestOrvCheckBox::paintedStates_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<quint32>("ground");   // colour of the inner area around the glyph
    QTest::addColumn<quint32>("glyphInk"); // colour expected in the glyph area (clNone: none)
    // clNone stands for "no glyph expected", as a new box has no picture for the unchecked state.
    QTest::newRow("unchecked") << false << false << true << quint32(clWindow) << quint32(clNone);
    // 0x008000 sets only the middle byte, green, so it reads the same whether red or blue comes
    // first.
    QTest::newRow("checked") << true << false << true << quint32(clWindow) << quint32(0x008000);
    QTest::newRow("checked focused") << true << true << true << quint32(clAqua) << quint32(0x008000);
    QTest::newRow("unchecked focused") << false << true << true << quint32(clAqua) << quint32(clNone);
    // Disabled, the box draws the second image of the strip, in gray, on DisabledColor, which is
    // clBtnFace by default.
    QTest::newRow("checked disabled") << true << false << false << quint32(clBtnFace) << quint32(clGray);
}

void TestOrvCheckBox::paintedStates()
{
    QFETCH(bool, checked);
    QFETCH(bool, focused);
    QFETCH(bool, enabled);
    QFETCH(quint32, ground);
    QFETCH(quint32, glyphInk);
    FBox->SetChecked(checked);
    FBox->setEnabled(enabled);
    if (focused)
        FBox->setFocus();
    const QImage img = FBox->grab().toImage();
    const QRect glyph(kGlyphOrigin, QSize(16, 16));
    // The inner area (the client area) around the glyph, and the glyph's transparent ground.
    QCOMPARE(img.pixel(2, 2), rgbOf(ground));
    QCOMPARE(img.pixel(kGlyphOrigin + QPoint(0, 15)), rgbOf(ground));
    QCOMPARE(countColour(img, qRgb(192, 192, 192), glyph), 0);
    if (glyphInk == clNone) {
        // With no glyph drawn, all 256 pixels of its area show the ground.
        QCOMPARE(countColour(img, rgbOf(ground), glyph), 16 * 16);
    } else {
        // The glyph is drawn 1:1: its pixels are where the picture has them.
        const QImage picture = TOrvCheckBox::BuiltinGlyph(QStringLiteral("CHECKED"));
        // The images lie side by side, so the disabled one starts at column 16 of the strip.
        const int column = enabled ? 0 : 16;
        int expected = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if ((picture.pixel(column + x, y) & 0xFFFFFF) == (rgbOf(glyphInk) & 0xFFFFFF)) {
                    ++expected;
                    QCOMPARE(img.pixel(kGlyphOrigin + QPoint(x, y)), rgbOf(glyphInk));
                }
        // Makes sure the loop really compared pixels; with no ink in the picture it would have
        // passed without checking anything.
        QVERIFY(expected > 10);
        // Green must appear when the box is enabled and must be absent when it is disabled.
        QCOMPARE(countColour(img, qRgb(0, 128, 0)) > 0, enabled);
    }
}

// A strip with one image has no picture for the disabled state, so the box has to derive one from
// the normal image.
void TestOrvCheckBox::disabledSingleImage()
{
    FBox->SetDisabledColor(clYellow);
    FBox->SetGlyphChecked(makeStrip(16, 16)); // one image: a black square on silver
    FBox->SetChecked(true);
    QImage img = FBox->grab().toImage();
    // Pixel (8, 8) lies inside the black square, which covers 4 to 11; pixel (1, 1), used below,
    // lies on the silver ground.
    QCOMPARE(img.pixel(kGlyphOrigin + QPoint(8, 8)), qRgb(0, 0, 0));
    FBox->setEnabled(false);
    img = FBox->grab().toImage();
    // A gray silhouette on the disabled colour.
    QCOMPARE(img.pixel(kGlyphOrigin + QPoint(8, 8)), qRgb(128, 128, 128));
    QCOMPARE(img.pixel(kGlyphOrigin + QPoint(1, 1)), rgbOf(clYellow));
    QCOMPARE(img.pixel(2, 2), rgbOf(clYellow));
    QCOMPARE(countColour(img, qRgb(0, 0, 0), QRect(kGlyphOrigin, QSize(16, 16))), 0);
}

void TestOrvCheckBox::colourScheme()
{
    {
        // The block ends the registry object before the check box looks for its scheme.
        palinor::TRegistry reg;
        QVERIFY(reg.OpenKey(QStringLiteral("Software\\CheckSchemeApp\\System\\Colors"), true));
        reg.WriteString(QStringLiteral("Focused"), QStringLiteral("clYellow"));
    }
    QSignalSpy dummy(FBox, &TOrvCheckBox::OnChanged);
    // Setting the application name is enough to load the scheme and to register the box with
    // AppColors().
    FBox->ORVColors()->SetAppName(QStringLiteral("CheckSchemeApp"));
    QCOMPARE(FBox->ColorFocused()->Background(), clYellow);
    QCOMPARE(FBox->ColorFocused()->Font(), clWindowText);
    // In a new box the panel's focus pair differs from ColorFocused; once ColorFocused changes,
    // the panel's pair takes over its colour, and that is what gets painted.
    QCOMPARE(FBox->FocusColors()->Background(), clYellow);
    QVERIFY(AppColors().RegisteredControls(QStringLiteral("CheckSchemeApp")).contains(FBox));
    FBox->setFocus();
    QCOMPARE(FBox->grab().toImage().pixel(2, 2), rgbOf(clYellow));

    // Through the form's AppName as well.
    auto *other = new TOrvCheckBox(FForm);
    FForm->SetAppName(QStringLiteral("CheckSchemeApp"));
    // No application name is set on this box; switching on automatic loading makes it use the
    // form's.
    other->ORVColors()->SetAutoLoadColors(true);
    QCOMPARE(other->ColorFocused()->Background(), clYellow);
    delete other;
    QVERIFY(!AppColors().RegisteredControls(QStringLiteral("CheckSchemeApp")).contains(other));

    // Destroyed with its form, a check box leaves no entry behind.
    const auto registered = [] { return AppColors().RegisteredControls(QStringLiteral("CheckSchemeApp")).size(); };
    const qsizetype before = registered();
    auto *third = new TOrvCheckBox(FForm);
    third->ORVColors()->SetAutoLoadColors(true);
    QCOMPARE(registered(), before + 1);
    delete FForm;
    FForm = nullptr;
    // Only FBox is registered at first, so the count goes from 1 to 2 with the third box and to 0
    // when the form takes both along.
    QCOMPARE(registered(), before - 1); // FBox went with the form too
}

void TestOrvCheckBox::bottomAndRight()
{
    FBox->SetBottom(100);
    // Setting an edge moves the box and keeps its size: 100 - 22 = 78 for y, and 50 - 22 = 28 for
    // x below.
    QCOMPARE(FBox->y(), 78);
    // Goes through the property system by name, so "Right" must stay a declared property of the
    // control.
    FBox->setProperty("Right", 50);
    QCOMPARE(FBox->x(), 28);
    QCOMPARE(FBox->Right(), 50);
}

// A new check box has the size it hints at; a wider glyph border asks for more room.
void TestOrvCheckBox::sizeHint()
{
    TOrvCheckBox box;
    QCOMPARE(box.sizeHint(), box.size());
    QCOMPARE(box.sizeHint(), QSize(22, 22));
    box.SetGlyphBorder(3);
    // Border and glyph border count on both sides of the 16-pixel glyph: 16 + 2 * (2 + 1) = 22 by
    // default, 16 + 2 * (2 + 3) = 26 here.
    QCOMPARE(box.sizeHint(), QSize(26, 26));
}

QTEST_MAIN(TestOrvCheckBox)
#include "tst_orvcheckbox.moc"
