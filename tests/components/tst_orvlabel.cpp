// SPDX-License-Identifier: MIT
// The label: caption splitting, painting (checked on rendered pixels), sizing and position,
// and its links to check boxes and to a validating edit.

#include "ORVLabel.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Size is set in pixels, so the metrics don't depend on the screen's resolution. Without
// antialiasing each glyph pixel has exactly the text colour, which inkBox() needs because it
// matches one exact colour and would miss blended edges.
QFont testFont(int pixelSize = 20, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QRgb rgbOf(TColor c)
{
    // QColor::rgb() reports full alpha, so the result compares directly with QImage::pixel() of an
    // opaque pixel.
    return ToQColor(c).rgb();
}

// Bounding box of the pixels of one exact colour (empty when there are none).
QRect inkBox(const QImage &img, QRgb color, QRect within = QRect())
{
    // The default rectangle is null and stands for the whole image. A rectangle passed in is not
    // clipped, so it has to lie inside the image.
    if (within.isNull())
        within = img.rect();
    // The bounds start inverted, so the first match replaces all four. If nothing matches, right
    // stays at -1, which the test after the loops uses as the sign for "no such pixel".
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    // The mask 0xFFFFFF in the comparison drops the alpha byte, so opaque and alpha-carrying image
    // formats give the same box.
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return QRect();
    // This QRect constructor takes both corners as inclusive: a single matching pixel gives a 1 x
    // 1 box, and bottom() is the last inked row, not the one after it.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// A stand-in for the check box: a control that names a label and records its clicks.
class TFakeCheck : public QWidget, public TORVLabelClickTarget {
    Q_OBJECT
    Q_INTERFACES(TORVLabelClickTarget)
public:
    // The control registers itself only when it gets a label. Passing null gives a target that a
    // test can register by hand while LabelComponent() still names no label. Label and log are
    // borrowed pointers; the log has to outlive the control.
    TFakeCheck(QWidget *parent, TORVCustomLabel *label, QStringList *log, QString name)
        : QWidget(parent), FLabel(label), FLog(log), FName(std::move(name))
    {
        if (label)
            label->RegisterClickTarget(this);
    }
    TORVCustomLabel *LabelComponent() const override { return FLabel; }
    void Click() override { FLog->append(FName); }
    TORVCustomLabel *FLabel;
    QStringList *FLog;
    QString FName;
};

// A stand-in for the validating edit: records the label operations it is asked for.
class TFakeEdit : public QLineEdit, public TORVLabelFocusEdit {
    Q_OBJECT
    Q_INTERFACES(TORVLabelFocusEdit)
public:
    TFakeEdit(QWidget *parent, QStringList *log, QString name)
        : QLineEdit(parent), FLog(log), FName(std::move(name))
    {
    }
    // The label argument is ignored: the log keeps only the operation and the edit's name, which
    // is enough to check the order of calls across several edits.
    void AttachLabel(TORVCustomLabel *) override { FLog->append(QStringLiteral("attach ") + FName); }
    void DetachLabel(TORVCustomLabel *) override { FLog->append(QStringLiteral("detach ") + FName); }
    QStringList *FLog;
    QString FName;
};

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is
// not a test itself; it supplies the rows for the slot of the same name, which then runs once per
// row.
class TestOrvLabel : public QObject {
    Q_OBJECT
private slots:
    void creation();
    void splitCaption_data();
    void splitCaption();
    void settersCompareAndSignal();
    void gradientBands_data();
    void gradientBands();
    void transparentSuppressesBackground();
    void framePixels();
    void layoutPosition_data();
    void layoutPosition();
    void accelCharColour_data();
    void accelCharColour();
    void disabledLook();
    void verticalCaption();
    void autoSizeKeepsRightEdge_data();
    void autoSizeKeepsRightEdge();
    void bottomAndRight();
    void clickPassedToCheckBoxes();
    void focusEditLink();
    void acceleratorFocuses();
};

void TestOrvLabel::creation()
{
    TOrvLabel lbl;
    // The starting size holds although AutoSize is on: with no caption set yet, the label is not
    // shrunk to an empty text.
    QCOMPARE(lbl.size(), QSize(65, 17));
    QVERIFY(lbl.AutoSize());
    QVERIFY(lbl.ShowAccelChar());
    QVERIFY(!lbl.Transparent());
    QVERIFY(!lbl.Frame());
    QCOMPARE(lbl.FrameColor(), clBlack);
    QCOMPARE(lbl.Gradient(), gradNone);
    QCOMPARE(lbl.LabelType(), oltNone);
    QCOMPARE(lbl.AccelColorChar(), clNone);
    QCOMPARE(lbl.Alignment(), taLeftJustify);
    QCOMPARE(lbl.Layout(), tlTop);
    QVERIFY(lbl.TagText().isEmpty());
}

void TestOrvLabel::splitCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<quint32>("accelColor");
    QTest::addColumn<bool>("showAccel");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("accel");
    QTest::addColumn<QString>("after");

    // With clNone there is nothing to colour, so no split takes place: the raw caption, ampersands
    // included, stays in the first part and the other two are empty.
    QTest::newRow("no accel colour keeps the caption") << "A&&B&cd" << quint32(clNone) << true
                                                       << "A&&B&cd" << "" << "";
    // In "A&&B&cd" the doubled ampersand is an escaped one and is passed over; the single one
    // before "c" is the marker. With the accelerator shown, the parts keep their ampersands:
    // "A&&B", "&c", "d".
    QTest::newRow("markers kept") << "A&&B&cd" << quint32(clRed) << true << "A&&B" << "&c" << "d";
    // The same caption with the accelerator not shown: the pair becomes one plain "&" and the
    // marker vanishes, giving "A&B", "c", "d".
    QTest::newRow("markers plain") << "A&&B&cd" << quint32(clRed) << false << "A&B" << "c" << "d";
    QTest::newRow("no ampersand") << "Plain" << quint32(clRed) << true << "Plain" << "" << "";
    // A single ampersand at the very end has no character to mark. It still becomes the
    // accelerator part on its own, and nothing follows it.
    QTest::newRow("marker last") << "End&" << quint32(clRed) << true << "End" << "&" << "";
    // With two single ampersands the last one marks the accelerator. The first disappears from the
    // text, so "&a&b" gives "a" and "b".
    QTest::newRow("earlier single dropped") << "&a&b" << quint32(clRed) << false << "a" << "b" << "";
}

void TestOrvLabel::splitCaption()
{
    QFETCH(QString, caption);
    QFETCH(quint32, accelColor);
    QFETCH(bool, showAccel);
    QFETCH(QString, before);
    QFETCH(QString, accel);
    QFETCH(QString, after);

    // Every order of setting the three inputs gives the same split.
    TOrvLabel a;
    a.SetCaption(caption);
    a.SetShowAccelChar(showAccel);
    a.SetAccelColorChar(accelColor);
    // Here the caption comes last and is split once with both other inputs known. The label above
    // got its caption first, so its later setters have to split the stored caption again.
    TOrvLabel b;
    b.SetAccelColorChar(accelColor);
    b.SetShowAccelChar(showAccel);
    b.SetCaption(caption);
    for (TOrvLabel *l : {&a, &b}) {
        QCOMPARE(l->TextBefore(), before);
        QCOMPARE(l->TextAccel(), accel);
        QCOMPARE(l->TextAfter(), after);
        // DisplayText() is the three parts joined, while Caption() still returns the text as it
        // was given. With "A&&B&cd" and the accelerator not shown these are "A&Bcd" and "A&&B&cd".
        QCOMPARE(l->DisplayText(), before + accel + after);
        QCOMPARE(l->Caption(), caption);
    }
}

void TestOrvLabel::settersCompareAndSignal()
{
    TOrvLabel lbl;
    QSignalSpy caption(&lbl, &TORVCustomLabel::CaptionChanged);
    QSignalSpy frame(&lbl, &TORVCustomLabel::FrameChanged);
    QSignalSpy gradient(&lbl, &TORVCustomLabel::GradientChanged);
    QSignalSpy accel(&lbl, &TORVCustomLabel::AccelColorCharChanged);
    lbl.SetCaption(QStringLiteral("x"));
    lbl.SetCaption(QStringLiteral("x"));
    lbl.SetFrame(true);
    lbl.SetFrame(true);
    lbl.SetGradient(gradLeft);
    lbl.SetGradient(gradLeft);
    // clNone is already the value of a new label, so even this first call is no change and its spy
    // has to stay at 0.
    lbl.SetAccelColorChar(clNone);
    QCOMPARE(caption.count(), 1);
    QCOMPARE(frame.count(), 1);
    QCOMPARE(gradient.count(), 1);
    QCOMPARE(accel.count(), 0);
    lbl.SetTagText(QStringLiteral("t"));
    lbl.SetLabelType(oltData);
    QCOMPARE(lbl.TagText(), QStringLiteral("t"));
    QCOMPARE(lbl.LabelType(), oltData);
    QCOMPARE(lbl.property("TagText").toString(), QStringLiteral("t"));
}

void TestOrvLabel::gradientBands_data()
{
    QTest::addColumn<int>("gradient");
    QTest::addColumn<QList<int>>("reds"); // red of row (up/down) or column (left/right) 0..9
    // Ten expected values, one per pixel line. They fall by 25 or 26 at a time from the full 255
    // and end at 25, so the fading side never reaches black.
    const QList<int> fading{255, 229, 204, 178, 153, 127, 101, 76, 50, 25};
    // The opposite direction is not a plain mirror image. It starts at 0 and then takes the fading
    // values from index 9 down to 1, giving 0, 25, 50 and so on up to 229; the full 255 does not
    // occur.
    QList<int> rising{0};
    for (int i = 9; i >= 1; --i)
        rising.append(fading.at(i));
    QTest::newRow("down") << int(gradDown) << fading;
    QTest::newRow("right") << int(gradRight) << fading;
    QTest::newRow("up") << int(gradUp) << rising;
    QTest::newRow("left") << int(gradLeft) << rising;
}

void TestOrvLabel::gradientBands()
{
    QFETCH(int, gradient);
    QFETCH(QList<int>, reds);
    TOrvLabel lbl;
    lbl.SetAutoSize(false);
    const bool vertical = gradient == gradUp || gradient == gradDown;
    // The label is 10 pixels long in the direction of the gradient, so each row or column is one
    // band and the loop index below is also the index of the expected value.
    lbl.resize(vertical ? QSize(30, 10) : QSize(10, 30));
    lbl.SetColor(RGBColor(255, 0, 0));
    lbl.SetGradient(TOrvGradient(gradient));
    // Image coordinates equal widget coordinates only at a device pixel ratio of 1; the pixel
    // checks in these tests count on that.
    const QImage img = lbl.grab().toImage();
    for (int i = 0; i < 10; ++i) {
        // Both ends of the 30-pixel side are read, which shows that a band reaches across the
        // whole label.
        for (int j : {0, 29}) {
            const QColor c = vertical ? img.pixelColor(j, i) : img.pixelColor(i, j);
            QCOMPARE(c, QColor(reds.at(i), 0, 0));
        }
    }
}

void TestOrvLabel::transparentSuppressesBackground()
{
    QWidget host;
    host.resize(60, 40);
    // The host paints its own blue background, so that a label which paints none leaves a known
    // colour to be found.
    host.setAutoFillBackground(true);
    QPalette pal = host.palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 200));
    host.setPalette(pal);
    auto *lbl = new TOrvLabel(&host);
    lbl->SetAutoSize(false);
    lbl->setGeometry(10, 10, 40, 20);
    lbl->SetColor(clLime);
    lbl->SetGradient(gradDown);
    // Host pixel (20, 10) is the label's pixel (10, 0), in the first band of a downward gradient,
    // where the label's colour is still at full strength.
    QCOMPARE(host.grab().toImage().pixelColor(20, 10), QColor(0, 255, 0));
    // Colour and gradient both stay set; transparency alone has to keep them from being painted.
    lbl->SetTransparent(true);
    QCOMPARE(host.grab().toImage().pixelColor(20, 10), QColor(0, 0, 200));
}

void TestOrvLabel::framePixels()
{
    TOrvLabel lbl;
    lbl.SetAutoSize(false);
    lbl.resize(20, 12);
    lbl.SetColor(clWhite);
    lbl.SetFrameColor(clRed);
    // Setting the frame colour draws nothing by itself; the corner stays white until the frame is
    // switched on.
    QCOMPARE(lbl.grab().toImage().pixel(0, 0), rgbOf(clWhite));
    lbl.SetFrame(true);
    const QImage img = lbl.grab().toImage();
    // On a 20 x 12 label the last column is 19 and the last row 11. The points are the four
    // corners and one point on each side.
    for (const QPoint p : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 11), QPoint(19, 11), QPoint(10, 0),
                           QPoint(10, 11), QPoint(0, 6), QPoint(19, 6)})
        QCOMPARE(img.pixel(p), rgbOf(clRed));
    // The pixels diagonally inside two opposite corners are still background, so the frame is
    // exactly one pixel thick.
    QCOMPARE(img.pixel(1, 1), rgbOf(clWhite));
    QCOMPARE(img.pixel(18, 10), rgbOf(clWhite));
}

void TestOrvLabel::layoutPosition_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("accelPath");
    QTest::newRow("top standard") << int(tlTop) << false;
    QTest::newRow("center standard") << int(tlCenter) << false;
    QTest::newRow("bottom standard") << int(tlBottom) << false;
    QTest::newRow("top accel") << int(tlTop) << true;
    QTest::newRow("center accel") << int(tlCenter) << true;
    QTest::newRow("bottom accel") << int(tlBottom) << true;
}

void TestOrvLabel::layoutPosition()
{
    QFETCH(int, layout);
    QFETCH(bool, accelPath);
    TOrvLabel lbl;
    lbl.setFont(testFont());
    lbl.SetAutoSize(false);
    lbl.resize(120, 80);
    lbl.SetColor(clWhite);
    lbl.SetFontColor(clBlack);
    lbl.SetCaption(QStringLiteral("Xg"));
    lbl.SetLayout(TTextLayout(layout));
    // An accelerator colour moves the label to its own painting path, even for a caption without
    // an ampersand. Using black keeps the ink findable by the same colour on both paths.
    if (accelPath)
        lbl.SetAccelColorChar(clBlack);
    const QImage img = lbl.grab().toImage();
    const QRect ink = inkBox(img, qRgb(0, 0, 0));
    QVERIFY(!ink.isEmpty());
    const int lh = QFontMetrics(lbl.font()).height();
    // The two halves are truncated separately, so an odd line height matters. For a height of 23
    // the centred line starts at 40 - 11 = 29, whereas (80 - 23) / 2 would give 28. At the bottom
    // it starts at 80 - 23 = 57.
    int lineTop = 0;
    if (layout == tlBottom)
        lineTop = 80 - lh;
    else if (layout == tlCenter)
        lineTop = 80 / 2 - lh / 2;
    // The glyphs lie within the one line that the layout places.
    QVERIFY2(ink.top() >= lineTop && ink.bottom() < lineTop + lh,
             qPrintable(QStringLiteral("ink %1..%2, line %3..%4")
                            .arg(ink.top()).arg(ink.bottom()).arg(lineTop).arg(lineTop + lh)));
}

void TestOrvLabel::accelCharColour_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("showAccel");
    QTest::newRow("ShowAccelChar true") << "A&&B&cd" << true;
    QTest::newRow("ShowAccelChar false") << "A&&B&cd" << false;
    // This caption holds only an escaped ampersand, so no character is the accelerator and nothing
    // may turn red although a colour is set.
    QTest::newRow("no accelerator") << "A&&Bcd" << true;
}

void TestOrvLabel::accelCharColour()
{
    QFETCH(QString, caption);
    QFETCH(bool, showAccel);
    TOrvLabel lbl;
    lbl.setFont(testFont(24, true));
    lbl.SetColor(clWhite);
    lbl.SetFontColor(clBlack);
    lbl.SetShowAccelChar(showAccel);
    lbl.SetAccelColorChar(clRed);
    lbl.SetCaption(caption);
    const QImage img = lbl.grab().toImage();
    const QRect red = inkBox(img, rgbOf(clRed));
    if (!caption.contains(QLatin1String("&c"))) {
        // Without an accelerator the whole caption is drawn in the font colour.
        QVERIFY(red.isEmpty());
        QVERIFY(!inkBox(img, qRgb(0, 0, 0)).isEmpty());
        return;
    }
    const QFontMetrics fm(lbl.font());
    // The text is measured as it appears, with one ampersand and no marker. The expected position
    // is therefore the same whether the accelerator is shown or not.
    const int beforeW = fm.horizontalAdvance(QStringLiteral("A&B"));
    const int accelW = fm.horizontalAdvance(QLatin1Char('c'));
    QVERIFY(!red.isEmpty());
    // Only the accelerator character is red, and it stands where "c" stands in "A&Bcd".
    QVERIFY(red.left() >= beforeW - 1);
    QVERIFY(red.right() <= beforeW + accelW);
    // The two search areas leave out the columns of the accelerator, so black found in them has to
    // come from "A&B" on the left and "d" on the right.
    const QRect blackBefore = inkBox(img, qRgb(0, 0, 0), QRect(0, 0, beforeW - 1, img.height()));
    const QRect blackAfter = inkBox(img, qRgb(0, 0, 0), QRect(beforeW + accelW, 0,
                                                             img.width() - beforeW - accelW, img.height()));
    QVERIFY(!blackBefore.isEmpty());
    QVERIFY(!blackAfter.isEmpty());
    // The underline of the accelerator is drawn below the baseline, in its colour.
    const bool underlined = red.bottom() > fm.ascent();
    // The letter "c" has no descender, so red below the baseline can only be the underline.
    // Comparing both ways also proves that it is absent when the accelerator is not shown.
    QCOMPARE(underlined, showAccel);
}

void TestOrvLabel::disabledLook()
{
    TOrvLabel lbl;
    lbl.setFont(testFont(30, true));
    lbl.SetColor(clWhite);
    lbl.SetFontColor(clBlack);
    lbl.SetCaption(QStringLiteral("HH"));
    lbl.setEnabled(false);
    // Standard path: a highlight copy one pixel right and down under the shadow-coloured text.
    QImage img = lbl.grab().toImage();
    const QRect shadow = inkBox(img, rgbOf(clBtnShadow));
    const QRect light = inkBox(img, rgbOf(clBtnHighlight));
    QVERIFY(!shadow.isEmpty());
    // No pixel in the normal font colour may be left, or the enabled text would show through the
    // disabled look.
    QVERIFY(inkBox(img, qRgb(0, 0, 0)).isEmpty());
    if (rgbOf(clBtnHighlight) != rgbOf(clWhite))
        QCOMPARE(light.topLeft(), shadow.topLeft() + QPoint(1, 1));
    else
        QCOMPARE(light, img.rect()); // a white highlight merges with the white background

    // Own painting path: the text in the grey-text colour.
    lbl.SetAccelColorChar(clRed);
    img = lbl.grab().toImage();
    // The caption "HH" has no marker, so the red accelerator colour plays no part here; setting it
    // only selects the painting path.
    QVERIFY(!inkBox(img, rgbOf(clGrayText)).isEmpty());
    QVERIFY(inkBox(img, qRgb(0, 0, 0)).isEmpty());
}

void TestOrvLabel::verticalCaption()
{
    TOrvLabel lbl;
    lbl.setFont(testFont(20));
    lbl.SetColor(clWhite);
    lbl.SetFontColor(clBlack);
    lbl.SetVerticalCaption(true);
    lbl.SetCaption(QStringLiteral("WWWWWW"));
    const QFontMetrics fm(lbl.font());
    // AutoSize measures horizontal text.
    QCOMPARE(lbl.size(), QSize(fm.horizontalAdvance(QStringLiteral("WWWWWW")), fm.height()));

    // The automatic size fits text lying flat and is too low for text standing on end, so a 60 x
    // 200 box is set by hand for the pixel checks.
    lbl.SetAutoSize(false);
    lbl.resize(60, 200);
    lbl.SetLayout(tlBottom);
    QRect ink = inkBox(lbl.grab().toImage(), qRgb(0, 0, 0));
    // For upright text the layout still decides between top and bottom and the alignment between
    // left and right. Bottom layout puts the ink within 5 pixels of the lower edge, and the
    // default left alignment keeps it in the first line-height of columns.
    QVERIFY(ink.height() > 3 * ink.width()); // reads upwards
    QVERIFY(ink.bottom() >= 200 - 5);
    QVERIFY(ink.left() < fm.height());
    lbl.SetLayout(tlTop);
    lbl.SetAlignment(taRightJustify);
    ink = inkBox(lbl.grab().toImage(), qRgb(0, 0, 0));
    QVERIFY(ink.top() <= 5);
    // Right alignment moves the line into the last line-height of columns: for a height of 24 the
    // ink may start no further left than column 36.
    QVERIFY(ink.left() >= 60 - fm.height());
}

void TestOrvLabel::autoSizeKeepsRightEdge_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("keepsRight");
    QTest::newRow("left keeps left") << int(taLeftJustify) << false;
    QTest::newRow("center keeps left") << int(taCenter) << false;
    QTest::newRow("right keeps right") << int(taRightJustify) << true;
}

void TestOrvLabel::autoSizeKeepsRightEdge()
{
    QFETCH(int, alignment);
    QFETCH(bool, keepsRight);
    QWidget host;
    auto *lbl = new TOrvLabel(&host);
    lbl->setFont(testFont());
    lbl->move(100, 10);
    lbl->SetAlignment(TAlignment(alignment));
    // The edge is read after font, position and alignment are set, so only the caption change lies
    // between this value and the first comparison. The alignment has to be in place before the
    // caption, because it decides which edge stays.
    const int right = lbl->Right();
    lbl->SetCaption(QStringLiteral("A rather long caption"));
    const QSize block(QFontMetrics(lbl->font()).horizontalAdvance(QStringLiteral("A rather long caption")),
                      QFontMetrics(lbl->font()).height());
    QCOMPARE(lbl->size(), block);
    if (keepsRight)
        QCOMPARE(lbl->Right(), right);
    else
        QCOMPARE(lbl->x(), 100);
    // A font change resizes too.
    lbl->setFont(testFont(30));
    QCOMPARE(lbl->height(), QFontMetrics(lbl->font()).height());
    if (keepsRight)
        QCOMPARE(lbl->Right(), right);
}

void TestOrvLabel::bottomAndRight()
{
    TOrvLabel lbl;
    lbl.SetAutoSize(false);
    lbl.setGeometry(5, 7, 30, 20);
    // Setting the bottom moves the label and doesn't stretch it: y becomes 100 - 20 = 80. Bottom()
    // is y plus height, one more than QRect::bottom() would report.
    lbl.SetBottom(100);
    QCOMPARE(lbl.y(), 80);
    QCOMPARE(lbl.height(), 20);
    QCOMPARE(lbl.Bottom(), 100);
    // This goes through the property name, not the setter, and moves the label in the same way: x
    // becomes 50 - 30 = 20 and the width stays.
    lbl.setProperty("Right", 50);
    QCOMPARE(lbl.x(), 20);
    QCOMPARE(lbl.width(), 30);
    QCOMPARE(lbl.Right(), 50);
}

void TestOrvLabel::clickPassedToCheckBoxes()
{
    // The log is declared before the host so that it is destroyed after it: the controls inside
    // the host keep a pointer to it.
    QStringList log;
    QWidget host;
    auto *lbl = new TOrvLabel(&host);
    lbl->SetCaption(QStringLiteral("Label"));
    connect(lbl, &TORVCustomLabel::OnClick, [&] { log.append(QStringLiteral("label")); });
    new TFakeCheck(&host, lbl, &log, QStringLiteral("first"));
    auto *other = new TFakeCheck(&host, nullptr, &log, QStringLiteral("unlinked"));
    lbl->RegisterClickTarget(other); // registered, but names no label: not clicked
    new TFakeCheck(&host, lbl, &log, QStringLiteral("second"));
    QWidget elsewhere;
    // This control names the label and is registered with it, but has a different parent. Its
    // absence from the log shows that a click goes only to targets sharing the label's parent.
    new TFakeCheck(&elsewhere, lbl, &log, QStringLiteral("other parent"));
    auto *gone = new TFakeCheck(&host, lbl, &log, QStringLiteral("gone"));
    // A destroyed target has to drop out of the label's list; otherwise the click below would call
    // into freed memory.
    delete gone;

    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTest::mouseClick(lbl, Qt::LeftButton, {}, QPoint(2, 2));
    // The targets are clicked in the order of registration, and the label's own signal comes after
    // them.
    QCOMPARE(log, QStringList({"first", "second", "label"}));

    // A double click is one click and one double click.
    log.clear();
    QSignalSpy dbl(lbl, &TORVCustomLabel::OnDblClick);
    QTest::mouseDClick(lbl, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(dbl.count(), 1);

    // A label without a parent only runs its own click.
    log.clear();
    TOrvLabel alone;
    connect(&alone, &TORVCustomLabel::OnClick, [&] { log.append(QStringLiteral("alone")); });
    alone.Click();
    QCOMPARE(log, QStringList({"alone"}));
}

void TestOrvLabel::focusEditLink()
{
    QStringList log;
    QWidget host;
    auto *lbl = new TOrvLabel(&host);
    lbl->SetFontColor(clNavy);
    auto *a = new TFakeEdit(&host, &log, QStringLiteral("a"));
    auto *b = new TFakeEdit(&host, &log, QStringLiteral("b"));
    lbl->SetFocusEdit(a);
    lbl->SetFocusEdit(a);
    lbl->SetFocusEdit(b);
    // Linking "a" a second time asks nothing of it. On a change the old edit is detached before
    // the new one is attached.
    QCOMPARE(log, QStringList({"attach a", "detach a", "attach b"}));
    QCOMPARE(lbl->FocusEdit(), b);

    lbl->Loaded();
    // No accelerator colour was set here, so it was clNone until Loaded(); afterwards it is the
    // label's font colour.
    QCOMPARE(lbl->AccelColorChar(), clNavy);

    delete b;
    // Deleting the linked edit clears the link by itself, so the label keeps no dangling pointer.
    QCOMPARE(lbl->FocusEdit(), nullptr);
    // A plain widget without the edit interface can be linked; nothing is asked of it.
    QLineEdit plain(&host);
    // The plain edit lives on the stack but has the host as parent. Being declared after the host
    // it is destroyed first and leaves the host's children, so the host doesn't try to delete it.
    log.clear();
    lbl->SetFocusEdit(&plain);
    QVERIFY(log.isEmpty());
}

void TestOrvLabel::acceleratorFocuses()
{
    QStringList log;
    QWidget host;
    auto *first = new QLineEdit(&host);
    auto *lbl = new TOrvLabel(&host);
    lbl->move(0, 40);
    lbl->SetCaption(QStringLiteral("&Name"));
    auto *edit = new TFakeEdit(&host, &log, QStringLiteral("e"));
    edit->move(0, 80);
    auto *control = new QLineEdit(&host);
    control->move(0, 120);
    lbl->SetFocusEdit(edit);
    host.show();
    // Shortcuts and keyboard focus work only in the active window, so the test waits for that
    // before it sends keys.
    QApplication::setActiveWindow(&host);
    QVERIFY(QTest::qWaitForWindowActive(&host));
    // Focus is put on an unrelated edit before each key press, so a focus change afterwards can
    // only come from the accelerator.
    first->setFocus();

    QTest::keyClick(&host, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), edit);

    first->setFocus();
    // Both links are set now, and the focus control takes precedence over the focus edit.
    lbl->SetFocusControl(control);
    QTest::keyClick(&host, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), control);

    first->setFocus();
    // Without a shown accelerator the "&N" is no shortcut any more, so Alt+N leaves the focus
    // where it was.
    lbl->SetShowAccelChar(false);
    QTest::keyClick(&host, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), first);
}

// The macro supplies main() with a QApplication, which widgets need. The .moc include after it is
// required because classes with Q_OBJECT are defined in a .cpp file.
QTEST_MAIN(TestOrvLabel)
#include "tst_orvlabel.moc"
