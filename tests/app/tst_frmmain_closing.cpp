// SPDX-License-Identifier: MIT
// Ending the program when its options file cannot be written at exit: the first close is
// refused with the error, the second one ends the program's event loop, and the game file
// keeps what the user chose in the save prompt.

#include "TestPaths.h"
#include "ScriptedModalHost.h"
#include "WorkspaceSupport.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

} // namespace

class TestFrmMainClosing : public QObject {
    Q_OBJECT
private slots:
    void secondCloseEndsTheProgram_data();
    void secondCloseEndsTheProgram();
};

void TestFrmMainClosing::secondCloseEndsTheProgram_data()
{
    QTest::addColumn<QString>("failure"); // what happened to the options file
    QTest::addColumn<bool>("modified");
    // Every box the user sees, in order, answered: the save prompt where the document is
    // modified, then the error of the refused close; at the second close the prompt again if
    // the changes were dropped, the error once more and the one of the window's settings.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("saved");

    const int ok = QMessageBox::Ok, yes = QMessageBox::Yes, no = QMessageBox::No;
    QTest::newRow("options file replaced by a folder") << "folder" << false
                                                       << QList<int>{ok, ok, ok} << false;
    QTest::newRow("options folder replaced by a file") << "parent" << false
                                                       << QList<int>{ok, ok, ok} << false;
    QTest::newRow("modified, changes saved") << "folder" << true << QList<int>{yes, ok, ok, ok}
                                             << true;
    QTest::newRow("modified, changes dropped") << "folder" << true
                                               << QList<int>{no, ok, no, ok, ok} << false;
}

void TestFrmMainClosing::secondCloseEndsTheProgram()
{
    QFETCH(QString, failure);
    QFETCH(bool, modified);
    QFETCH(QList<int>, answers);
    QFETCH(bool, saved);

    TScriptedModalHost host;
    TWorkspace ws;
    const QTemporaryDir &dir = ws.dir;
    const QString game = ws.copy(QStringLiteral("sample-06.ini"), QStringLiteral("game.ini"));
    QVERIFY(!game.isEmpty());
    const QString optionsFolder = dir.filePath("options");
    QVERIFY(QDir().mkpath(optionsFolder));
    const QString options = optionsFolder + "/PalinorOpts.cfg";

    auto *frm = new TfrmMain(options, [&dir] { return dir.path() + '/'; });
    frm->setAttribute(Qt::WA_DeleteOnClose);
    frm->show();
    QVERIFY(QTest::qWaitForWindowExposed(frm));
    QVERIFY(frm->OpenFile(game));
    if (modified)
        QVERIFY(documentOf(*frm).ChangeSlotColor(1, slotColorOf(*frm, 1) ^ 0x00FFFFFF));
    const QByteArray before = readBytes(game);

    // While the program runs, its options file becomes impossible to write.
    if (failure == "folder") {
        QFile::remove(options);
        QVERIFY(QDir().mkpath(options));
    } else {
        QVERIFY(QDir(optionsFolder).removeRecursively());
        QFile blocker(optionsFolder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    for (int answer : std::as_const(answers))
        host.MessageAnswers.push_back(QMessageBox::StandardButton(answer));

    bool refusedOnce = false;
    qsizetype errorsAfterFirst = 0; // boxes shown by the first close
    QTimer::singleShot(0, frm, [&] {
        actionOf(*frm, "mnoExit")->trigger();
        refusedOnce = frm->isVisible();
        errorsAfterFirst = host.Messages.size();
        actionOf(*frm, "mnoExit")->trigger();
    });
    // A safety net only: if the second close did not end the program, the test fails here
    // instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    watchdog.start(60000);

    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(refusedOnce);
    // The first close said why it was refused; the second said again that the options file
    // cannot be written, and the program ended all the same.
    QCOMPARE(errorsAfterFirst, modified ? 2 : 1);
    QCOMPARE(host.Messages.size(), answers.size());
    QCOMPARE(host.Messages.last().Icon, palinor::TMsgIcon::Error);
    QVERIFY2(host.Unexpected.isEmpty(), qPrintable(host.Unexpected.join('\n')));
    QCOMPARE(readBytes(game) != before, saved);
}

QTEST_MAIN(TestFrmMainClosing)
#include "tst_frmmain_closing.moc"
