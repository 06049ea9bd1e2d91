// SPDX-License-Identifier: MIT
// Readability in the game's chat window and look-alike colours, over the real game files:
// the verdicts of the list, the plate, the tooltips and both "Make Readable" commands in every
// preview mode; "Make All Marked Readable"; the look-alike pairs each simulated colour vision
// finds; "Make Distinct".

#include "WorkspaceSupport.h"
#include "ChatView.h"
#include "ColorVision.h"
#include "Contrast.h"
#include "Repair.h"
#include "ScriptedModalHost.h"
#include "frmMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

// A window over a copy of a real game file, with its own options file.
using TWindow = TSampleWindow;

QStringList realFiles()
{
    return QDir(QStringLiteral(PALINOR_REAL_FIXTURES "/eqclient"))
        .entryList({QStringLiteral("sample-*.ini")}, QDir::Files, QDir::Name);
}

const TColorVision kSimulations[] = {TColorVision::Protanopia, TColorVision::Deuteranopia,
                                     TColorVision::Tritanopia, TColorVision::Achromatopsia};

} // namespace

Q_DECLARE_METATYPE(TColorVision)

class TestReadability : public QObject {
    Q_OBJECT
private slots:
    void sameVerdictsInEveryMode_data();
    void sameVerdictsInEveryMode();
    void makeAllMarkedReadable_data();
    void makeAllMarkedReadable();
    void lookAlikePairs_data();
    void lookAlikePairs();
    void makeDistinct_data();
    void makeDistinct();
    void makeDistinctNothingToDo_data();
    void makeDistinctNothingToDo();
    void makeDistinctWithoutMarkedSelection();
    void lookAlikeMarkDrawn();
};

void TestReadability::sameVerdictsInEveryMode_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : realFiles())
        QTest::newRow(qPrintable(file)) << file;
}

void TestReadability::sameVerdictsInEveryMode()
{
    // The list, the tooltips, the plate and Make Readable judge in the game's chat window, whatever
    // the preview shows or the list is drawn on.
    QFETCH(QString, file);
    TWindow w(file);
    TfrmMain &frm = *w.frm;
    const TColor reference = modelOf(frm).ReadingBack();
    QCOMPARE(reference, TChatView::GameChatBackColor);
    // Marked: below 4.5:1 as the game's chat window draws the colour; 0,0,0 is the game's own
    // default colour for the channel, never marked.
    QList<int> expected;
    for (int n = 1; n <= slotCountOf(frm); ++n)
        if (slotColorOf(frm, n) != 0 && Contrast::Ratio(slotColorOf(frm, n), reference) < 4.5)
            expected.append(n);
    const QList<TColor> before = slotColors(frm);
    for (QAction *mode : {actionOf(frm, "BkgLight"), actionOf(frm, "BkgDark"), actionOf(frm, "BkgImage")}) {
        for (bool previewBack : {false, true}) {
            mode->trigger();
            QAction *listBack = actionOf(frm, "mnoListPreviewBack");
            if (listBack->isChecked() != previewBack)
                listBack->trigger();
            QCOMPARE(listBack->isChecked(), previewBack);
            const QString where = mode->objectName() + (previewBack ? " on preview" : " on chat window");
            QCOMPARE(modelOf(frm).ReadingBack(), reference);
            QCOMPARE(modelOf(frm).HardToReadSlots(), expected);
            for (int n = 1; n <= slotCountOf(frm); ++n) {
                const TSlotLine line = modelOf(frm).Line(n);
                QVERIFY2(line.HardToRead == expected.contains(n), qPrintable(where));
                const QString contrast = slotColorOf(frm, n) == 0
                    ? QStringLiteral("Game default (0,0,0)")
                    : QStringLiteral("Contrast %1 in the game's chat window")
                          .arg(Contrast::RatioText(Contrast::Ratio(slotColorOf(frm, n), reference)));
                QVERIFY2(line.ToolTip.contains(contrast), qPrintable(where));
            }
            // The plate of the selected slot says the same.
            const int n = expected.isEmpty() ? 1 : expected.last();
            listOf(frm)->SetItemIndex(n - 1);
            QVERIFY(slotInfoOf(frm)->text().contains(
                QStringLiteral("in the game's chat window")));
            QCOMPARE(slotInfoOf(frm)->text().contains(QStringLiteral("hard to read")), expected.contains(n));
        }
        // Make Readable on every slot changes exactly the marked ones; undone, all is as it was.
        listOf(frm)->selectAll();
        const int step = historyOf(frm).index();
        actionOf(frm, "mnoMakeReadable")->trigger();
        const bool changed = historyOf(frm).index() > step;
        QCOMPARE(changed, !expected.isEmpty());
        for (int n = 1; n <= slotCountOf(frm); ++n)
            QCOMPARE(slotColorOf(frm, n) != before.at(n - 1), expected.contains(n));
        if (changed)
            historyOf(frm).undo();
        QCOMPARE(slotColors(frm), before);
    }
}

void TestReadability::makeAllMarkedReadable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("mode"); // 0 light, 1 dark, 2 picture
    for (const QString &file : realFiles())
        for (int mode : {0, 1, 2})
            QTest::addRow("%s, %s", qPrintable(file), mode == 0 ? "light" : mode == 1 ? "dark" : "picture")
                << file << mode;
}

void TestReadability::makeAllMarkedReadable()
{
    QFETCH(QString, file);
    QFETCH(int, mode);
    TWindow w(file);
    TfrmMain &frm = *w.frm;
    (mode == 0 ? actionOf(frm, "BkgLight") : mode == 1 ? actionOf(frm, "BkgDark") : actionOf(frm, "BkgImage"))->trigger();
    const TColor reference = modelOf(frm).ReadingBack();
    const QList<TColor> before = slotColors(frm);
    const QList<int> marked = modelOf(frm).HardToReadSlots();
    TScriptedModalHost host;
    host.MessageAnswers = {QMessageBox::Yes};
    actionOf(frm, "mnoMakeAllReadable")->trigger();
    QCOMPARE(host.Messages.size(), 1);
    if (marked.isEmpty()) {
        QCOMPARE(host.Messages.first().Text, QStringLiteral("Every color is readable in the game's chat window."));
        QCOMPARE(slotColors(frm), before);
        return;
    }
    QCOMPARE(host.Messages.first().Text,
             marked.size() == 1 ? QStringLiteral("Make 1 color readable in the game's chat window?")
                                : QStringLiteral("Make %1 colors readable in the game's chat window?").arg(marked.size()));
    QCOMPARE(historyOf(frm).count(), 1);
    for (int n = 1; n <= slotCountOf(frm); ++n) {
        const TColor old = before.at(n - 1);
        const TColor now = slotColorOf(frm, n);
        if (!marked.contains(n)) {
            QCOMPARE(now, old); // already readable: left alone
            continue;
        }
        QVERIFY2(Contrast::Ratio(now, reference) >= Contrast::Readable, qPrintable(QString::number(n)));
        // On the dark chat window a colour gets lighter in its own hue.
        QVERIFY(Contrast::RelativeLuminance(now) > Contrast::RelativeLuminance(old));
        const QColor o = ToQColor(old).toHsl();
        const QColor c = ToQColor(now).toHsl();
        if (o.hslHue() >= 0 && o.hslSaturation() > 40 && o.lightness() > 20) {
            const int dh = qAbs(c.hslHue() - o.hslHue());
            QVERIFY2(qMin(dh, 360 - dh) <= 6, qPrintable(QString::number(n)));
        }
    }
    QVERIFY(modelOf(frm).HardToReadSlots().isEmpty());
    // One undo step takes every colour back.
    historyOf(frm).undo();
    QCOMPARE(slotColors(frm), before);

    // Answered No, nothing changes.
    host.MessageAnswers = {QMessageBox::No};
    actionOf(frm, "mnoMakeAllReadable")->trigger();
    QCOMPARE(slotColors(frm), before);
}

void TestReadability::lookAlikePairs_data()
{
    // The pairs of slots each simulation mistakes for each other, per real file (thresholds:
    // ColorVision::DistinctNormal and TooCloseSimulated). Files 06/07, 09/10 and 11/12 share
    // their colours.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("pairs"); // protanopia, deuteranopia, tritanopia, achromatopsia
    const QList<QPair<const char *, QList<int>>> rows = {
        {"sample-01.ini", {3, 11, 0, 166}},   {"sample-02.ini", {3, 0, 5, 155}},
        {"sample-03.ini", {35, 44, 5, 391}},  {"sample-04.ini", {46, 24, 2, 398}},
        {"sample-05.ini", {45, 35, 4, 390}},  {"sample-06.ini", {10, 0, 0, 396}},
        {"sample-07.ini", {10, 0, 0, 396}},   {"sample-08.ini", {50, 24, 2, 418}},
        {"sample-09.ini", {87, 41, 2, 873}},  {"sample-10.ini", {87, 41, 2, 873}},
        {"sample-11.ini", {108, 43, 3, 925}}, {"sample-12.ini", {108, 43, 3, 925}},
    };
    for (const auto &[file, pairs] : rows)
        QTest::newRow(file) << QString::fromLatin1(file) << pairs;
}

void TestReadability::lookAlikePairs()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, pairs);
    TWindow w(file);
    TfrmMain &frm = *w.frm;
    QList<int> found;
    for (int i = 0; i < 4; ++i) {
        const TColorVision vision = kSimulations[i];
        menuOf(frm, "mnoColorVision")->actions().at(ColorVision::Index(vision))->trigger();
        QCOMPARE(visionOf(frm), vision);
        int ends = 0;
        for (int n = 1; n <= slotCountOf(frm); ++n) {
            const QList<int> partners = modelOf(frm).LookAlikesOf(n);
            ends += int(partners.size());
            const TSlotLine line = modelOf(frm).Line(n);
            QCOMPARE(line.LookAlike, !partners.isEmpty());
            for (int m : partners) {
                // Never a colour given twice on purpose; always both ways.
                QVERIFY(slotColorOf(frm, m) != slotColorOf(frm, n));
                QVERIFY(modelOf(frm).LookAlikesOf(m).contains(n));
            }
            if (!partners.isEmpty())
                QVERIFY2(line.ToolTip.contains(QStringLiteral("Looks like slot %1 %2")
                                                   .arg(partners.first())
                                                   .arg(modelOf(frm).Line(partners.first()).Name)),
                         qPrintable(line.ToolTip));
        }
        found << ends / 2;
    }
    qInfo().noquote() << QStringLiteral("%1: look-alike pairs: protanopia %2, deuteranopia %3, tritanopia %4, "
                                        "achromatopsia %5")
                             .arg(file)
                             .arg(found[0])
                             .arg(found[1])
                             .arg(found[2])
                             .arg(found[3]);
    QCOMPARE(found, pairs);
    // Normal vision sees no look-alikes.
    actionOf(frm, "mnoVisionNormal")->trigger();
    for (int n = 1; n <= slotCountOf(frm); ++n)
        QVERIFY(!modelOf(frm).Line(n).LookAlike);
}

void TestReadability::makeDistinct_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<TColorVision>("vision");
    for (const char *file : {"sample-01.ini", "sample-03.ini", "sample-09.ini", "sample-11.ini"})
        for (TColorVision v : kSimulations)
            QTest::addRow("%s, %s", file, qPrintable(ColorVision::Name(v))) << QString::fromLatin1(file) << v;
}

void TestReadability::makeDistinct()
{
    QFETCH(QString, file);
    QFETCH(TColorVision, vision);
    TWindow w(file);
    TfrmMain &frm = *w.frm;
    frm.show();
    menuOf(frm, "mnoColorVision")->actions().at(ColorVision::Index(vision))->trigger();
    // Every marked slot selected.
    QList<int> marked;
    listOf(frm)->clearSelection();
    for (int n = 1; n <= slotCountOf(frm); ++n)
        if (!modelOf(frm).LookAlikesOf(n).isEmpty()) {
            marked.append(n);
            listOf(frm)->selectionModel()->select(modelOf(frm).IndexOf(n), QItemSelectionModel::Select);
        }
    if (marked.isEmpty())
        QSKIP("no look-alikes in this file with this vision");
    const QList<TColor> before = slotColors(frm);
    const Schemes::TRepair plan = documentOf(frm).DistinctRepair(marked);
    TScriptedModalHost host;
    // Where it cannot separate every pair it says so first: the pairs it can are asked for.
    host.MessageAnswers = {QMessageBox::No};
    int rows = -1;
    host.DialogScripts.push_back([&rows](QDialog &preview) {
        rows = preview.findChild<QTableWidget *>(QStringLiteral("tblChanges"))->rowCount();
        return int(QDialog::Accepted);
    });
    actionOf(frm, "mnoMakeDistinct")->trigger();
    if (plan.SeparatesAll()) {
        QCOMPARE(host.Messages.size(), 0);
    } else {
        // The question first; "nothing to change" may follow it.
        QVERIFY(!host.Messages.isEmpty() && host.Messages.size() <= 2);
        QVERIFY(host.Messages.first().Text.contains(ColorVision::Name(vision)));
    }
    // The preview showed one row for each slot it changed.
    int changedSlots = 0;
    for (int n = 1; n <= slotCountOf(frm); ++n)
        changedSlots += slotColorOf(frm, n) != before.at(n - 1);
    if (!plan.Changes.isEmpty())
        QCOMPARE(rows, changedSlots);
    // Only selected slots changed, each readable still; one undo step takes it all back.
    const TColor reference = modelOf(frm).ReadingBack();
    for (int n = 1; n <= slotCountOf(frm); ++n) {
        if (!marked.contains(n))
            QCOMPARE(slotColorOf(frm, n), before.at(n - 1));
        else if (slotColorOf(frm, n) != before.at(n - 1))
            QVERIFY(Contrast::Ratio(slotColorOf(frm, n), reference) >= Contrast::MarkBelow);
    }
    int left = 0;
    for (int n : marked)
        left += !modelOf(frm).LookAlikesOf(n).isEmpty();
    qInfo().noquote() << QStringLiteral("%1, %2: %3 marked, %4 left").arg(file, ColorVision::Name(vision)).arg(marked.size()).arg(left);
    if (slotColors(frm) != before) {
        QCOMPARE(historyOf(frm).count(), 1);
        historyOf(frm).undo();
        QCOMPARE(slotColors(frm), before);
    }
}

void TestReadability::makeDistinctNothingToDo_data()
{
    QTest::addColumn<TColorVision>("vision");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("message");
    QTest::newRow("normal vision") << TColorVision::Normal << 2
                                   << "Choose a color vision under View > Color Vision first: Make Distinct tells "
                                      "apart the slots it mistakes for each other.";
    QTest::newRow("no look-alike anywhere") << TColorVision::Deuteranopia << 1
                                            << "No slot looks like another slot with deuteranopia.";
}

void TestReadability::makeDistinctNothingToDo()
{
    QFETCH(TColorVision, vision);
    QFETCH(int, slot);
    QFETCH(QString, message);
    TWindow w(QStringLiteral("sample-01.ini"));
    TfrmMain &frm = *w.frm;
    if (vision != TColorVision::Normal) {
        // Red, blue and the game's default: told apart with any vision.
        QVERIFY(openSlotsFile(frm, 3, [](int n) { return n == 1 ? TColor(0x000000FF) : n == 2 ? TColor(0x00FF0000) : 0; }));
    }
    chooseVision(frm, vision);
    listOf(frm)->SetItemIndex(slot - 1);
    const QList<TColor> before = slotColors(frm);
    TScriptedModalHost host;
    host.MessageAnswers = {QMessageBox::Ok};
    actionOf(frm, "mnoMakeDistinct")->trigger();
    QCOMPARE(host.Messages.size(), 1);
    QCOMPARE(host.Messages.first().Text, message);
    QCOMPARE(slotColors(frm), before);
    QCOMPARE(historyOf(frm).count(), 0);
}

void TestReadability::makeDistinctWithoutMarkedSelection()
{
    // sample-01 with deuteranopia: slot 1 is no look-alike, slot 2's orange and slot 35's tan are.
    // With no look-alike among the selected slots, Make Distinct works on every marked one.
    TWindow w(QStringLiteral("sample-01.ini"));
    TfrmMain &frm = *w.frm;
    chooseVision(frm, TColorVision::Deuteranopia);
    QList<int> marked;
    for (int n = 1; n <= slotCountOf(frm); ++n)
        if (!modelOf(frm).LookAlikesOf(n).isEmpty())
            marked.append(n);
    QVERIFY(marked.contains(2) && marked.contains(35) && !marked.contains(1));
    selectSlots(frm, {1});
    const QList<TColor> before = slotColors(frm);
    TScriptedModalHost host;
    host.MessageAnswers = {QMessageBox::No};
    host.DialogScripts.push_back([](QDialog &) { return int(QDialog::Accepted); });
    actionOf(frm, "mnoMakeDistinct")->trigger();
    // Only marked slots change, each readable; slot 2 and slot 35 are told apart.
    const TColor reference = modelOf(frm).ReadingBack();
    int changed = 0;
    for (int n = 1; n <= slotCountOf(frm); ++n) {
        if (slotColorOf(frm, n) == before.at(n - 1))
            continue;
        ++changed;
        QVERIFY2(marked.contains(n), qPrintable(QString::number(n)));
        QVERIFY(Contrast::Ratio(slotColorOf(frm, n), reference) >= Contrast::MarkBelow);
    }
    QVERIFY(changed > 0);
    QVERIFY(!modelOf(frm).LookAlikesOf(2).contains(35));
    // A message only when some pair is left, naming its slots.
    for (const palinor::TMessageRequest &said : std::as_const(host.Messages))
        QVERIFY2(said.Text.contains(QStringLiteral("cannot tell every look-alike pair apart")),
                 qPrintable(said.Text));
    // One step; undone, every colour is back.
    QCOMPARE(historyOf(frm).count(), 1);
    actionOf(frm, "mnoUndo")->trigger();
    QCOMPARE(slotColors(frm), before);
}

void TestReadability::lookAlikeMarkDrawn()
{
    // sample-01: slot 2's orange and slot 35's tan are one colour with deuteranopia; slot 1 is
    // no look-alike. The mark stands in its own column after the hard-to-read one.
    TWindow w(QStringLiteral("sample-01.ini"));
    TfrmMain &frm = *w.frm;
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    auto markPixels = [&](int n) {
        listOf(frm)->clearFocus();
        const QImage image = grabImage(listOf(frm)->viewport());
        // The blue disc.
        return countPixels(image, QRect(12, (n - 1) * 16, 16, 16),
                           [](QRgb p) { return qBlue(p) > 180 && qRed(p) < 120; });
    };
    QCOMPARE(markPixels(2), 0);
    chooseVision(frm, TColorVision::Deuteranopia);
    QVERIFY(modelOf(frm).LookAlikesOf(2).contains(35));
    QVERIFY(modelOf(frm).Line(2).ToolTip.contains(QStringLiteral("with deuteranopia")));
    QVERIFY(modelOf(frm).Line(2).AccessibleText.contains(QStringLiteral("looks like slot 35")));
    QVERIFY(markPixels(2) > 3);
    QCOMPARE(markPixels(1), 0);
}

QTEST_MAIN(TestReadability)
#include "tst_readability.moc"
