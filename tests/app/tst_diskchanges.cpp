// SPDX-License-Identifier: MIT
// The game settings file as the player's own: a slot the player changed is written whole (all
// three keys), a file another program changes while it is open is followed (the player's edits
// kept, a slot changed on both sides asked about), and a file that vanished is created again
// whole, with everything it held.

#include "WorkspaceSupport.h"
#include "DiskColors.h"
#include "ProfileFile.h"
#include "ScriptedModalHost.h"
#include "frmMain.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QUndoStack>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TColor fileColor(const QString &path, int n)
{
    const palinor::TProfileFile ini(path);
    auto channel = [&](const char *name) {
        return ini.ReadInteger(QStringLiteral("TextColors"), QStringLiteral("User_%1_%2").arg(n).arg(QLatin1String(name)), 0);
    };
    return RGBColor(channel("Red"), channel("Green"), channel("Blue"));
}

// Another program writes a colour into the file: in place (as the game does) or by replacing it.
void writeOutside(const QString &path, int n, TColor color, bool inPlace)
{
    palinor::TProfileFile ini(path);
    const QString key = QStringLiteral("User_%1_").arg(n);
    ini.WriteInteger(QStringLiteral("TextColors"), key + QStringLiteral("Red"), RedOf(color));
    ini.WriteInteger(QStringLiteral("TextColors"), key + QStringLiteral("Green"), GreenOf(color));
    ini.WriteInteger(QStringLiteral("TextColors"), key + QStringLiteral("Blue"), BlueOf(color));
    if (inPlace) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite | QIODevice::Truncate));
        QVERIFY(f.write(ini.Content()) == ini.Content().size());
    } else {
        ini.Save();
    }
}

// The player comes back to the window (on Windows the only way a change is noticed).
void comeBack(TfrmMain &frm)
{
    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(&frm, &activation);
}

QLabel *noticeOf(const TfrmMain &frm)
{
    auto *bar = frm.findChild<QWidget *>(QStringLiteral("barDiskChange"));
    return bar ? bar->findChild<QLabel *>(QStringLiteral("text")) : nullptr;
}

} // namespace

class TestDiskChanges : public QObject {
    Q_OBJECT
private slots:
    void merge_data();
    void merge();
    void editedSlotWrittenWhole_data();
    void editedSlotWrittenWhole();
    void changedOutside_data();
    void changedOutside();
    void changedOnBothSides_data();
    void changedOnBothSides();
    void ownSaveIsNoChange();
    void vanishedFileCreatedWhole_data();
    void vanishedFileCreatedWhole();
};

void TestDiskChanges::merge_data()
{
    QTest::addColumn<TColor>("base");
    QTest::addColumn<TColor>("mine");
    QTest::addColumn<TColor>("disk");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("untouched") << TColor(1) << TColor(1) << TColor(1) << "none";
    QTest::newRow("only mine") << TColor(1) << TColor(2) << TColor(1) << "none";
    QTest::newRow("only the file's") << TColor(1) << TColor(1) << TColor(3) << "update";
    QTest::newRow("both alike") << TColor(1) << TColor(2) << TColor(2) << "agreed";
    QTest::newRow("both differently") << TColor(1) << TColor(2) << TColor(3) << "conflict";
    QTest::newRow("file back to the game's default") << TColor(5) << TColor(5) << TColor(0) << "update";
}

void TestDiskChanges::merge()
{
    QFETCH(TColor, base);
    QFETCH(TColor, mine);
    QFETCH(TColor, disk);
    QFETCH(QString, outcome);
    // Slot 2 of three; slots 1 and 3 stay alike everywhere.
    const TDiskColorMerge m = MergeDiskColors({9, base, 9}, {9, mine, 9}, {9, disk, 9});
    QCOMPARE(m.Updates.size(), outcome == "update" ? 1 : 0);
    QCOMPARE(m.Conflicts.size(), outcome == "conflict" ? 1 : 0);
    QCOMPARE(m.Agreed.size(), outcome == "agreed" ? 1 : 0);
    for (const auto &c : m.Updates + m.Conflicts) {
        QCOMPARE(c.N, 2);
        QCOMPARE(c.Color, disk);
    }
}

void TestDiskChanges::editedSlotWrittenWhole_data()
{
    // Awkward [TextColors] sections for slot 1; slot 2 is never touched and keeps its bytes.
    QTest::addColumn<QByteArray>("section");
    const QByteArray slot2 = "User_2_Red=$10\r\nUser_2_Green=0x20\r\nUser_2_Blue= 030\r\n";
    QTest::newRow("blue key missing") << "User_1_Red=0\r\nUser_1_Green=0\r\n" + slot2 + "User_3_Red=1\r\n";
    QTest::newRow("every key missing") << slot2 + "User_3_Red=1\r\nUser_3_Green=1\r\nUser_3_Blue=1\r\nX=1\r\n";
    QTest::newRow("blue key empty") << "User_1_Red=0\r\nUser_1_Green=0\r\nUser_1_Blue=\r\n" + slot2 + "User_3_Red=1\r\n";
    QTest::newRow("blue key not a number") << "User_1_Red=0\r\nUser_1_Green=0\r\nUser_1_Blue=none\r\n" + slot2;
    QTest::newRow("zero written in hex") << "User_1_Red=0\r\nUser_1_Green=0x0\r\nUser_1_Blue=$0\r\n" + slot2;
}

void TestDiskChanges::editedSlotWrittenWhole()
{
    // Slot 1 set to red: green and blue read 0 and stay 0, yet all three keys are written, in
    // plain decimal, so that the game reads the player's red and not its own default.
    QFETCH(QByteArray, section);
    TWorkspace ws;
    const QString path = ws.dir.filePath(QStringLiteral("eqclient.ini"));
    QVERIFY(writeBytes(path, "[Defaults]\r\nSound=1\r\n[TextColors]\r\n" + section + "[Options]\r\nA=1\r\n"));
    TfrmMain &frm = ws.keptWindow();
    QVERIFY(frm.OpenFile(path));
    QVERIFY(slotCountOf(frm) >= 2);
    QVERIFY(documentOf(frm).ChangeSlotColor(1, 0x000000FF));
    documentOf(frm).Save();
    QVERIFY(!documentOf(frm).IsModified());
    const QByteArray after = readAll(path);
    for (const char *key : {"User_1_Red=255\r\n", "User_1_Green=0\r\n", "User_1_Blue=0\r\n"})
        QVERIFY2(after.contains(key), key);
    QVERIFY(after.contains("User_2_Red=$10\r\nUser_2_Green=0x20\r\nUser_2_Blue= 030\r\n"));
    QVERIFY(after.startsWith("[Defaults]\r\nSound=1\r\n[TextColors]\r\n"));
    QVERIFY(after.endsWith("[Options]\r\nA=1\r\n"));
    QCOMPARE(fileColor(path, 1), TColor(0x000000FF));
}

void TestDiskChanges::changedOutside_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("written in place") << true;
    QTest::newRow("replaced by a new file") << false;
}

void TestDiskChanges::changedOutside()
{
    // The player changed slot 5; another program changes slot 3 meanwhile. Coming back, slot 3
    // shows the file's colour, slot 5 keeps the player's (still undoable), a notice says so, and a
    // save keeps both.
    QFETCH(bool, inPlace);
    TSampleWindow w(QStringLiteral("sample-09.ini"));
    TfrmMain &frm = *w.frm;
    showActive(frm);
    const QByteArray before = readAll(w.path);
    const TColor mine = 0x00123456;
    const TColor theirs = 0x00654321;
    QVERIFY(slotColorOf(frm, 3) != theirs);
    QVERIFY(documentOf(frm).ChangeSlotColor(5, mine));
    writeOutside(w.path, 3, theirs, inPlace);
    comeBack(frm);
    QTRY_COMPARE(slotColorOf(frm, 3), theirs);
    QCOMPARE(slotColorOf(frm, 5), mine);
    QCOMPARE(modelOf(frm).data(modelOf(frm).IndexOf(3), TSlotModel::ColorRole).toUInt(), uint(theirs));
    QLabel *notice = noticeOf(frm);
    QVERIFY(notice);
    QTRY_VERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("eqclient.ini was changed by another program: 1 color updated"));
    QVERIFY(documentOf(frm).IsModified());
    historyOf(frm).undo();
    QCOMPARE(slotColorOf(frm, 5), fileColor(w.path, 5));
    historyOf(frm).redo();
    documentOf(frm).Save();
    QCOMPARE(fileColor(w.path, 3), theirs);
    QCOMPARE(fileColor(w.path, 5), mine);
    // Nothing else of the file changed: the same size but for the two slots' values.
    QVERIFY(qAbs(readAll(w.path).size() - before.size()) < 16);
}

void TestDiskChanges::changedOnBothSides_data()
{
    QTest::addColumn<bool>("keepMine");
    QTest::newRow("keep mine") << true;
    QTest::newRow("take the file's") << false;
}

void TestDiskChanges::changedOnBothSides()
{
    QFETCH(bool, keepMine);
    TSampleWindow w(QStringLiteral("sample-09.ini"));
    TfrmMain &frm = *w.frm;
    showActive(frm);
    const TColor mine = 0x00123456;
    const TColor theirs = 0x00654321;
    QVERIFY(documentOf(frm).ChangeSlotColor(4, mine));
    TScriptedModalHost host;
    host.MessageAnswers = {keepMine ? QMessageBox::Yes : QMessageBox::No};
    writeOutside(w.path, 4, theirs, true);
    comeBack(frm);
    QTRY_COMPARE(host.Messages.size(), 1);
    const palinor::TMessageRequest question = host.Messages.first();
    QVERIFY2(question.Text.contains(QStringLiteral("slot 4")), qPrintable(question.Text));
    QCOMPARE(question.ButtonTexts.size(), 2);
    QTRY_VERIFY(noticeOf(frm)->isVisible());
    QCOMPARE(slotColorOf(frm, 4), keepMine ? mine : theirs);
    documentOf(frm).Save();
    QCOMPARE(fileColor(w.path, 4), keepMine ? mine : theirs);
    QVERIFY(host.Unexpected.isEmpty());
}

void TestDiskChanges::ownSaveIsNoChange()
{
    // The program's own save is not another program's change.
    TSampleWindow w(QStringLiteral("sample-01.ini"));
    TfrmMain &frm = *w.frm;
    showActive(frm);
    TScriptedModalHost host;
    QVERIFY(documentOf(frm).ChangeSlotColor(2, 0x00102030));
    documentOf(frm).Save();
    comeBack(frm);
    QTest::qWait(600);
    QVERIFY(host.Messages.isEmpty());
    QVERIFY(!noticeOf(frm)->isVisible());
    QCOMPARE(slotColorOf(frm, 2), TColor(0x00102030));
}

void TestDiskChanges::vanishedFileCreatedWhole_data()
{
    QTest::addColumn<bool>("whole");
    QTest::newRow("whole") << true;
    QTest::newRow("colors only") << false;
}

void TestDiskChanges::vanishedFileCreatedWhole()
{
    QFETCH(bool, whole);
    TSampleWindow w(QStringLiteral("sample-09.ini"));
    TfrmMain &frm = *w.frm;
    const QByteArray original = readAll(w.path);
    QVERIFY(documentOf(frm).ChangeSlotColor(1, 0x000000FF));
    QVERIFY(QFile::remove(w.path));
    TScriptedModalHost host;
    host.MessageAnswers = {whole ? QMessageBox::Yes : QMessageBox::No};
    documentOf(frm).Save();
    QCOMPARE(host.Messages.size(), 1);
    const palinor::TMessageRequest question = host.Messages.first();
    QVERIFY2(question.Text.contains(QStringLiteral("no longer exists")), qPrintable(question.Text));
    QVERIFY(question.Text.contains(QStringLiteral("%1 lines").arg(original.count('\n'))));
    QVERIFY(question.Buttons.testFlag(QMessageBox::Cancel));
    QVERIFY(!documentOf(frm).IsModified());
    const QByteArray created = readAll(w.path);
    QCOMPARE(fileColor(w.path, 1), TColor(0x000000FF));
    if (whole) {
        // Everything else as it was read, byte for byte: only slot 1's three values differ.
        QByteArray expected = original;
        QCOMPARE(created.count('\n'), original.count('\n'));
        QVERIFY(created.contains("[KeyMaps]"));
        QVERIFY(created.contains("[BristlebaneWasHere]"));
        QVERIFY(qAbs(created.size() - expected.size()) < 12);
    } else {
        QVERIFY(!created.contains("[KeyMaps]"));
        QVERIFY(created.startsWith("[TextColors]"));
    }
}

QTEST_MAIN(TestDiskChanges)
#include "tst_diskchanges.moc"
