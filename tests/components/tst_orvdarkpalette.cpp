// SPDX-License-Identifier: MIT
// Labels, panels and check boxes under a dark palette or a dark style sheet: their text and
// backgrounds come from the widget's own palette, not from the application's light one.
// Checked by painting the controls into an image and looking at the lightness of the pixels.

#include "ORVCheckBox.h"
#include "ORVLabel.h"
#include "ORVStdCtrls.h"

#include <QImage>
#include <QPalette>
#include <QTest>
#include <QVBoxLayout>

namespace {

const QColor kDarkBack(0x20, 0x20, 0x20);
const QColor kLightText(0xF0, 0xF0, 0xF0);

QPalette darkPalette()
{
    QPalette p;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, kDarkBack);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, kLightText);
    return p;
}

struct TLightness {
    int Darkest = 255;
    int Lightest = 0;
};

TLightness lightnessOf(const QImage &image, const QRect &area)
{
    TLightness l;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const int gray = qGray(image.pixel(x, y));
            l.Darkest = std::min(l.Darkest, gray);
            l.Lightest = std::max(l.Lightest, gray);
        }
    return l;
}

} // namespace

class TestOrvDarkPalette : public QObject {
    Q_OBJECT
private slots:
    void textFollowsWidgetPalette_data();
    void textFollowsWidgetPalette();
    void checkBoxBackground_data();
    void checkBoxBackground();
};

void TestOrvDarkPalette::textFollowsWidgetPalette_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("styleSheet");
    for (bool sheet : {false, true}) {
        const char *how = sheet ? "style sheet" : "palette";
        for (const char *control : {"label", "transparent label", "accent label",
                                    "check box caption", "panel"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(control),
                                                                   QLatin1String(how))))
                << QString::fromLatin1(control) << sheet;
    }
}

// The dark background shows, and the text drawn on it is light: no pixel of the control is
// darker than the background, and some are nearly as light as the text colour.
void TestOrvDarkPalette::textFollowsWidgetPalette()
{
    QFETCH(QString, control);
    QFETCH(bool, styleSheet);
    QWidget form;
    if (styleSheet)
        form.setStyleSheet(QStringLiteral("QWidget { color: %1; background-color: %2; }")
                               .arg(kLightText.name(), kDarkBack.name()));
    else
        form.setPalette(darkPalette());
    auto *column = new QVBoxLayout(&form);

    QWidget *painted = nullptr;
    if (control == QLatin1String("panel")) {
        auto *panel = new TORVCustomPanel(&form);
        panel->SetCaption(QStringLiteral("Panel"));
        panel->SetBevelOuter(bvNone);
        panel->SetColor(clWindow);
        panel->setFixedSize(100, 30);
        painted = panel;
    } else {
        auto *label = new TOrvLabel(&form);
        label->SetCaption(QStringLiteral("&Label caption"));
        if (control == QLatin1String("transparent label"))
            label->SetTransparent(true);
        if (control == QLatin1String("accent label"))
            label->SetAccelColorChar(clWindowText);
        if (control == QLatin1String("check box caption")) {
            auto *box = new TOrvCheckBox(&form);
            box->SetLabelComponent(label);
            box->SetChecked(true);
            column->addWidget(box);
        }
        painted = label;
    }
    column->addWidget(painted);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QImage image = form.grab(painted->geometry()).toImage();
    const TLightness l = lightnessOf(image, image.rect());
    QVERIFY2(l.Darkest >= qGray(kDarkBack.rgb()) - 2,
             qPrintable(QStringLiteral("darkest pixel %1").arg(l.Darkest)));
    QVERIFY2(l.Lightest >= 200, qPrintable(QStringLiteral("lightest pixel %1").arg(l.Lightest)));
}

void TestOrvDarkPalette::checkBoxBackground_data()
{
    QTest::addColumn<bool>("styleSheet");
    QTest::newRow("palette") << false;
    QTest::newRow("style sheet") << true;
}

// The check box's inner area (clWindow) is the palette's dark base, not the application's white.
void TestOrvDarkPalette::checkBoxBackground()
{
    QFETCH(bool, styleSheet);
    QWidget form;
    if (styleSheet)
        form.setStyleSheet(QStringLiteral("QWidget { color: %1; background-color: %2; }")
                               .arg(kLightText.name(), kDarkBack.name()));
    else
        form.setPalette(darkPalette());
    auto *box = new TOrvCheckBox(&form);
    box->move(4, 4);
    form.resize(40, 40);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Unfocused (a focused box fills with its focus colour) and unchecked: no glyph, only the
    // inner area inside the border.
    box->clearFocus();
    QVERIFY(!box->hasFocus());
    const QImage image = box->grab().toImage();
    const QRect inner = image.rect().adjusted(4, 4, -4, -4);
    QVERIFY(lightnessOf(image, inner).Lightest <= qGray(kDarkBack.rgb()) + 2);
}

QTEST_MAIN(TestOrvDarkPalette)
#include "tst_orvdarkpalette.moc"
