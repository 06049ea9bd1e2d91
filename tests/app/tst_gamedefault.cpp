// SPDX-License-Identifier: MIT
// 0,0,0 in [TextColors] is the game's default colour for the channel, which the game's chat window
// shows in white: over the real game files, such a slot is never marked, never a look-alike and
// never changed by a fix, and after Make All Marked Readable nothing stays marked. Every line of
// the list can be read; a simulated colour vision says so in a bar and is not kept.

#include "WorkspaceSupport.h"
#include "ChatView.h"
#include "ColorVision.h"
#include "Contrast.h"
#include "ScriptedModalHost.h"
#include "frmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QUndoStack>

namespace {

QStringList realFiles()
{
    return QDir(QStringLiteral(PALINOR_REAL_FIXTURES "/eqclient"))
        .entryList({QStringLiteral("sample-*.ini")}, QDir::Files, QDir::Name);
}

// The WCAG ratio of a colour as the game's chat window draws it: 0,0,0 in white.
double gameRatio(TColor stored, TColor reference)
{
    return Contrast::Ratio(stored == 0 ? TColor(0x00FFFFFF) : stored, reference);
}

QList<int> defaultSlots(const TfrmMain &frm)
{
    QList<int> found;
    for (int n = 1; n <= slotCountOf(frm); ++n)
        if (slotColorOf(frm, n) == 0)
            found.append(n);
    return found;
}

const char *const kVisions[] = {"mnoVisionNormal", "mnoVisionProtanopia", "mnoVisionDeuteranopia",
                                "mnoVisionTritanopia", "mnoVisionAchromatopsia"};

} // namespace

class TestGameDefault : public QObject {
    Q_OBJECT
private slots:
    void neverMarkedNorChanged_data();
    void neverMarkedNorChanged();
    void makeAllLeavesNothingMarked_data();
    void makeAllLeavesNothingMarked();
    void saysGameDefault();
    void chatViewDrawsDefaultInWhite();
    void everyLineReadsWithItsSwatch();
    void visionBarAndNoRestore();
};

void TestGameDefault::neverMarkedNorChanged_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : realFiles())
        QTest::newRow(qPrintable(file)) << file;
}

void TestGameDefault::neverMarkedNorChanged()
{
    // In every vision and preview mode: a slot at 0,0,0 carries no mark, is nobody's look-alike,
    // and neither Make Readable nor Make Distinct over every slot changes it.
    QFETCH(QString, file);
    TSampleWindow w(file);
    TfrmMain &frm = *w.frm;
    const QList<int> defaults = defaultSlots(frm);
    TScriptedModalHost host;
    for (const char *vision : kVisions) {
        actionOf(frm, QString::fromLatin1(vision))->trigger();
        for (const char *mode : {"BkgLight", "BkgDark", "BkgImage"}) {
            actionOf(frm, QString::fromLatin1(mode))->trigger();
            const QString where = QStringLiteral("%1, %2").arg(QLatin1String(vision), QLatin1String(mode));
            for (int n = 1; n <= slotCountOf(frm); ++n) {
                const QList<int> partners = modelOf(frm).LookAlikesOf(n);
                if (defaults.contains(n)) {
                    QVERIFY2(!slotData(frm, n, TSlotModel::HardToReadRole).toBool(), qPrintable(where));
                    QVERIFY2(partners.isEmpty(), qPrintable(where));
                }
                for (int m : partners)
                    QVERIFY2(!defaults.contains(m), qPrintable(where));
            }
        }
        const QList<TColor> before = slotColors(frm);
        listOf(frm)->selectAll();
        actionOf(frm, "mnoMakeReadable")->trigger();
        if (visionOf(frm) != TColorVision::Normal) {
            // The pairs it can separate, applied from its preview.
            host.MessageAnswers = {QMessageBox::No};
            host.DialogScripts = {[](QDialog &) { return int(QDialog::Accepted); }};
            actionOf(frm, "mnoMakeDistinct")->trigger();
        }
        const QList<TColor> after = slotColors(frm);
        for (int n : defaults)
            QCOMPARE(after.at(n - 1), TColor(0));
        // A fix never hands a slot to the game's default either.
        for (int n = 1; n <= slotCountOf(frm); ++n)
            if (after.at(n - 1) != before.at(n - 1))
                QVERIFY(after.at(n - 1) != 0);
        while (historyOf(frm).canUndo())
            historyOf(frm).undo();
    }
}

void TestGameDefault::makeAllLeavesNothingMarked_data()
{
    neverMarkedNorChanged_data();
}

void TestGameDefault::makeAllLeavesNothingMarked()
{
    // The mark and the fix use one level: after Make All Marked Readable no slot is marked, every
    // slot not at 0,0,0 reaches it in the game's chat window, and the game-default slots are as
    // they were.
    QFETCH(QString, file);
    TSampleWindow w(file);
    TfrmMain &frm = *w.frm;
    const QList<int> defaults = defaultSlots(frm);
    const TColor reference = modelOf(frm).ReadingBack();
    QList<int> expected;
    for (int n = 1; n <= slotCountOf(frm); ++n)
        if (slotColorOf(frm, n) != 0 && gameRatio(slotColorOf(frm, n), reference) < 4.5)
            expected.append(n);
    QCOMPARE(modelOf(frm).HardToReadSlots(), expected);
    TScriptedModalHost host;
    host.MessageAnswers = {QMessageBox::Yes};
    actionOf(frm, "mnoMakeAllReadable")->trigger();
    QVERIFY(modelOf(frm).HardToReadSlots().isEmpty());
    for (int n = 1; n <= slotCountOf(frm); ++n) {
        if (defaults.contains(n))
            QCOMPARE(slotColorOf(frm, n), TColor(0));
        else
            QVERIFY2(gameRatio(slotColorOf(frm, n), reference) >= 4.5, qPrintable(QString::number(n)));
    }
}

void TestGameDefault::saysGameDefault()
{
    // sample-01 leaves Say (slot 1) at 0,0,0: its tooltip, what assistive technology reads and
    // the plate name the game's default instead of a black colour and a poor contrast.
    TSampleWindow w(QStringLiteral("sample-01.ini"));
    TfrmMain &frm = *w.frm;
    QCOMPARE(slotColorOf(frm, 1), TColor(0));
    const QString tip = slotData(frm, 1, Qt::ToolTipRole).toString();
    QVERIFY2(tip.contains(QStringLiteral("Game default (0,0,0)")), qPrintable(tip));
    QVERIFY(!tip.contains(QStringLiteral("Hard to read")));
    QVERIFY(slotData(frm, 1, Qt::AccessibleTextRole).toString().contains(QStringLiteral("game default")));
    QVERIFY(slotData(frm, 1, TSlotModel::GameDefaultRole).toBool());
    QVERIFY(!slotData(frm, 2, TSlotModel::GameDefaultRole).toBool());
    listOf(frm)->SetItemIndex(0);
    QVERIFY2(slotInfoOf(frm)->text().contains(QStringLiteral("Game default (0,0,0)")),
             qPrintable(slotInfoOf(frm)->text()));
}

void TestGameDefault::chatViewDrawsDefaultInWhite()
{
    TSampleWindow w(QStringLiteral("sample-01.ini"));
    TfrmMain &frm = *w.frm;
    w.show();
    actionOf(frm, "mnoChatView")->trigger();
    TChatView *view = chatViewOf(frm);
    QVERIFY(view->isVisible());
    const QRect say = view->visualRect(modelOf(frm).IndexOf(1));
    QVERIFY(say.isValid());
    const QImage image = grabImage(view->viewport());
    // Say's line is written in white, as the game shows its default; not in black.
    QVERIFY(countPixels(image, say, qRgb(255, 255, 255), 20) > 10);
    QCOMPARE(countPixels(image, say, qRgb(0, 0, 0), 10), 0);
}

void TestGameDefault::everyLineReadsWithItsSwatch()
{
    // A slot darker than the list's background still shows its name (in the list's ink), and
    // every line carries a swatch of its colour; a game-default slot's swatch is half white,
    // half black.
    TWorkspace ws;
    TfrmMain &frm = ws.keptWindow();
    const auto colorOf = [](int n) -> TColor { return n == 1 ? 0x00050505 : n == 2 ? 0 : 0x0000A0FF; };
    QVERIFY(openSlotsFile(frm, 3, colorOf));
    showActive(frm);
    listOf(frm)->SetItemIndex(2);
    const QImage image = grabImage(listOf(frm)->viewport());
    const QRect dark = lineRectOf(frm, 1);
    const QRect defaultLine = lineRectOf(frm, 2);
    const TColor back = modelOf(frm).ReadingBack();
    QVERIFY(Contrast::Ratio(0x00050505, back) < 3.0);
    // The swatch in the slot's own colour, and the name in white on the dark list.
    QVERIFY(countPixels(image, dark, qRgb(5, 5, 5)) >= 16);
    QVERIFY(countPixels(image, dark.adjusted(dark.width() / 4, 0, 0, 0), qRgb(255, 255, 255), 40) > 10);
    // The game default's swatch holds both inks; its name is white.
    QVERIFY(countPixels(image, defaultLine, qRgb(0, 0, 0)) >= 8);
    QVERIFY(countPixels(image, defaultLine, qRgb(255, 255, 255)) >= 8);
}

void TestGameDefault::visionBarAndNoRestore()
{
    TWorkspace ws;
    {
        TfrmMain &frm = ws.keptWindow();
        QVERIFY(openSlotsFile(frm, 34));
        showActive(frm);
        auto *bar = frm.findChild<QWidget *>(QStringLiteral("barVision"));
        QVERIFY(bar);
        QVERIFY(!bar->isVisible());
        actionOf(frm, "mnoVisionDeuteranopia")->trigger();
        QVERIFY(bar->isVisible());
        const QString text = bar->findChild<QLabel *>(QStringLiteral("text"))->text();
        QVERIFY2(text.contains(QStringLiteral("deuteranopia (red-green color blindness")), qPrintable(text));
        QVERIFY(actionOf(frm, "mnoVisionDeuteranopia")->text().contains(QStringLiteral("Green-Blind")));
        // "Back to Normal" ends it.
        auto *back = bar->findChild<QAbstractButton *>(QStringLiteral("action"));
        QVERIFY(back && back->isVisible());
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(visionOf(frm), TColorVision::Normal);
        QVERIFY(actionOf(frm, "mnoVisionNormal")->isChecked());
        QVERIFY(!bar->isVisible());
        // Left on at closing, it is still not what the next start shows.
        actionOf(frm, "mnoVisionProtanopia")->trigger();
        QVERIFY(frm.close());
    }
    std::unique_ptr<TfrmMain> next = ws.window();
    QCOMPARE(visionOf(*next), TColorVision::Normal);
    QVERIFY(actionOf(*next, "mnoVisionNormal")->isChecked());
}

QTEST_MAIN(TestGameDefault)
#include "tst_gamedefault.moc"
