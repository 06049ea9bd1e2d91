// SPDX-License-Identifier: MIT
// Text shaped once draws and measures as QPainter::drawText and QFontMetrics do, and the widest
// of many texts is the one measuring each would find.

#include "FormControls.h"
#include "ShapedText.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>

namespace {

// Each text stresses one thing that shaping can get wrong, and the null string at the end stands
// for nothing to draw. The list is static, so the returned reference stays valid for the loops
// that run over it.
const QStringList &samples()
{
    static const QStringList texts = {
        QStringLiteral("Say"),
        QStringLiteral("Spell Failures (Spells)"),
        QStringLiteral("Auction  "),                  // trailing spaces count
        QStringLiteral(" OOC"),
        QStringLiteral("AVAVAVAVAV Tel To Ty WAW"),    // pairs that kern
        QStringLiteral("office affluent fjord"),       // ligatures where the face has them
        QStringLiteral("\u00c4rger \u00fcber \u00d6l"),
        QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442"),
        QStringLiteral("\u05e9\u05dc\u05d5\u05dd"),    // right to left
        QStringLiteral("Tarv \U0001F3B2 dice"),          // beyond the basic plane
        QString(),
    };
    return texts;
}

// Three sizes in two weights give six form fonts, and the system's fixed font makes seven. With
// eleven samples, a test that crosses both lists checks 77 pairs, so a new entry in either
// multiplies the work.
QList<QFont> fonts()
{
    QList<QFont> list;
    for (const int px : {11, 12, 17})
        for (const bool bold : {false, true})
            list.append(FormFont(px, bold));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(13);
    list.append(fixed);
    return list;
}

} // namespace

class TestShapedText : public QObject {
    Q_OBJECT
private slots:
    void drawsAndMeasuresAsQt_data();
    void drawsAndMeasuresAsQt();
    void widestTextIsTheMeasuredWidest();
};

void TestShapedText::drawsAndMeasuresAsQt_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::newRow("room enough") << QRect(3, 2, 300, 20);
    QTest::newRow("narrower than the text: clipped") << QRect(5, 4, 24, 20);
    QTest::newRow("lower than the line: clipped") << QRect(1, 1, 300, 7);
    // No result is written down for a rectangle without width: whatever QPainter::drawText does
    // with it is what the shaped line has to do.
    QTest::newRow("empty") << QRect(2, 3, 0, 12);
}

void TestShapedText::drawsAndMeasuresAsQt()
{
    QFETCH(QRect, rect);
    for (const QFont &font : fonts()) {
        for (const QString &text : samples()) {
            // The image is larger than every rectangle of the data rows, which reach at most x 303
            // and y 24. Text that is cut off is therefore cut by the rectangle and not by the edge
            // of the image.
            QImage expected(320, 32, QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::white);
            QImage actual = expected;
            qreal width = 0;
            {
                // The painter has a scope of its own so that it has finished with the image before
                // the two are compared.
                QPainter p(&expected);
                p.setFont(font);
                p.setPen(QColor(200, 20, 90));
                p.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
            }
            {
                QPainter p(&actual);
                p.setFont(font);
                p.setPen(QColor(200, 20, 90));
                // The painter is all the line gets besides the text, so font and pen must be set
                // on it before this.
                const TShapedLine line(text, p);
                line.Draw(p, rect);
                width = line.Width();
            }
            const QString what = QStringLiteral("%1 %2px: \"%3\"").arg(font.family()).arg(font.pixelSize()).arg(text);
            QVERIFY2(actual == expected, qPrintable(what));
            // The exact width must match the fractional metrics, and rounded it must match the
            // whole-pixel metrics that layouts use.
            QCOMPARE(width, QFontMetricsF(font).horizontalAdvance(text));
            QCOMPARE(qRound(width), QFontMetrics(font).horizontalAdvance(text));
        }
    }
}

void TestShapedText::widestTextIsTheMeasuredWidest()
{
    // Sets where the widest is plain, where kerning decides between near equals, where a text
    // is wider than its letters suggest, and with nothing in it.
    QStringList nearEquals;
    // Each start gives two texts that differ in one letter, T or Y, so the winner can hang on a
    // pixel or on kerning.
    for (const QString &start : {QStringLiteral("AVAV"), QStringLiteral("WAWA"), QStringLiteral("ToTo"), QStringLiteral("mmmm")})
        nearEquals << start + QStringLiteral(" Tell") << start + QStringLiteral(" Yell");
    const QList<QStringList> sets = {
        samples(),
        nearEquals,
        {QStringLiteral("Say"), QStringLiteral("\u0645\u0631\u062d\u0628\u0627 \u0645\u0631\u062d\u0628\u0627")},
        {QStringLiteral("a"), QStringLiteral("\U0001F600\U0001F600\U0001F600\U0001F600")},
        {},
    };
    for (const QFont &font : fonts()) {
        const QFontMetrics metrics(font);
        for (const QStringList &texts : sets) {
            // Starting from 0 makes 0 the expected answer for the empty set.
            int widest = 0;
            for (const QString &text : texts)
                widest = std::max(widest, metrics.horizontalAdvance(text));
            QCOMPARE(WidestText(font, texts), widest);
        }
    }
}

QTEST_MAIN(TestShapedText)
#include "tst_shapedtext.moc"
