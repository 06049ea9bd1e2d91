// SPDX-License-Identifier: MIT
// The main window as a Linux desktop program: Ctrl+Q beside Ctrl+X, Shift+F10 for the list's
// popup menu, the maximised state kept across starts, the window icon, and where an installed
// program keeps its options file.

#include "AtomicWrite.h"
#include "FileTestSupport.h"
#include "InstalledProgram.h"
#include "OptionsFile.h"
#include "ProfileFile.h"
#include "ScriptedModalHost.h"
#include "FormControls.h"
#include "WorkspaceSupport.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString kConfig = QStringLiteral("Config");

// A window over its own options file; with a copy of a real game file open when asked.
struct TDesktopWindow : TWorkspace {
    explicit TDesktopWindow(bool withFile)
    {
        frm = window();
        if (withFile)
            frm->OpenFile(copy(QStringLiteral("sample-06.ini"), QStringLiteral("eqclient.ini")));
    }
    QString optionsPath() const { return options(); }

    std::unique_ptr<TfrmMain> frm;
};

// The options file's replacements on disk while an observer is installed.
QString observedFile;
int replacementCount = 0;

void countReplacement(palinor::TAtomicWriteStep step, const QString &path)
{
    if (step == palinor::TAtomicWriteStep::Replaced
        && QFileInfo(path).absoluteFilePath() == QFileInfo(observedFile).absoluteFilePath())
        ++replacementCount;
}

} // namespace

class TestFrmMainDesktop : public QObject {
    Q_OBJECT
private slots:
    void init();
    void exitShortcuts_data();
    void exitShortcuts();
    void shiftF10OpensPopup_data();
    void shiftF10OpensPopup();
    void maximisedStateKept_data();
    void maximisedStateKept();
    void oneSaveAtExit_data();
    void oneSaveAtExit();
    void windowIcon();
    void optionsOfInstalledProgram_data();
    void optionsOfInstalledProgram();

private:
    std::unique_ptr<TScriptedModalHost> FHost;
};

void TestFrmMainDesktop::init()
{
    FHost.reset();
    FHost = std::make_unique<TScriptedModalHost>();
}

void TestFrmMainDesktop::exitShortcuts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer"); // to "Save changes?", when asked
    QTest::addColumn<bool>("closes");

    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << false << 0 << true;
    QTest::newRow("Ctrl+X still") << int(Qt::Key_X) << false << 0 << true;
    QTest::newRow("Ctrl+Q asks, Cancel keeps it") << int(Qt::Key_Q) << true
                                                  << int(QMessageBox::Cancel) << false;
    QTest::newRow("Ctrl+Q asks, No ends it") << int(Qt::Key_Q) << true << int(QMessageBox::No)
                                             << true;
}

void TestFrmMainDesktop::exitShortcuts()
{
    QFETCH(int, key);
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, closes);

    TDesktopWindow w(true);
    TfrmMain &frm = *w.frm;
    showActive(frm);
    QCOMPARE(slotCountOf(frm) > 0, true);
    if (modified) {
        actionOf(frm, slotColorOf(frm, 1) == 0x000000FF ? "N6Blue1" : "N1Red1")->trigger();
        QVERIFY(frm.windowTitle().endsWith(QLatin1String(" *modified")));
        FHost->MessageAnswers.push_back(QMessageBox::StandardButton(answer));
    }
    QTest::keyClick(listOf(frm), Qt::Key(key), Qt::ControlModifier);
    QTRY_COMPARE(frm.isVisible(), !closes);
    QCOMPARE(FHost->Messages.size(), modified ? 1 : 0);
    QVERIFY(FHost->Unexpected.isEmpty());
}

void TestFrmMainDesktop::shiftF10OpensPopup_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");

    QTest::newRow("Shift+F10 with a file") << true << int(Qt::ShiftModifier) << true;
    QTest::newRow("Shift+F10 without a file") << false << int(Qt::ShiftModifier) << false;
    QTest::newRow("F10 alone") << true << int(Qt::NoModifier) << false;
}

void TestFrmMainDesktop::shiftF10OpensPopup()
{
    QFETCH(bool, withFile);
    QFETCH(int, modifiers);
    QFETCH(bool, opens);

    TDesktopWindow w(withFile);
    TfrmMain &frm = *w.frm;
    showActive(frm);
    listOf(frm)->setFocus();
    QTRY_VERIFY(listOf(frm)->hasFocus());
    if (withFile)
        listOf(frm)->SetItemIndex(2);
    QTest::keyClick(listOf(frm), Qt::Key_F10, Qt::KeyboardModifiers(modifiers));
    if (opens) {
        QTRY_VERIFY(popupOf(frm)->isVisible());
        // Beside the selected line, as for the Menu key; the commands act on that line.
        const QRect line = lineRectOf(frm, 3);
        QCOMPARE(popupOf(frm)->pos(), listOf(frm)->viewport()->mapToGlobal(line.center()));
        QCOMPARE(selectedSlotOf(frm), 3);
        popupOf(frm)->close();
    } else {
        QTest::qWait(0);
        QVERIFY(!popupOf(frm)->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }
}

void TestFrmMainDesktop::maximisedStateKept_data()
{
    QTest::addColumn<QByteArray>("before"); // [Config] of the options file at start
    QTest::addColumn<bool>("maximiseWhileOpen");
    QTest::addColumn<bool>("startsMaximised");
    QTest::addColumn<QString>("storedMaximized"); // the key after closing; empty: no key

    const QByteArray normal = "[Config]\nFormWidth=700\nFormHeight=500\nFormLeft=40\nFormTop=30\n";
    QTest::newRow("never maximised: no key") << normal << false << false << QString();
    QTest::newRow("maximised by the desktop") << normal << true << false << QStringLiteral("1");
    QTest::newRow("starts maximised, stays") << normal + "Maximized=1\n" << false << true
                                             << QStringLiteral("1");
    QTest::newRow("restored again") << normal + "Maximized=1\n" << false << true
                                    << QStringLiteral("0");
    QTest::newRow("other values read as normal") << normal + "Maximized=yes\n" << false << false
                                                 << QStringLiteral("yes");
}

void TestFrmMainDesktop::maximisedStateKept()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, maximiseWhileOpen);
    QFETCH(bool, startsMaximised);
    QFETCH(QString, storedMaximized);
    const bool restore = QByteArray(QTest::currentDataTag()) == "restored again";

    QTemporaryDir dir;
    const QString options = dir.filePath(QStringLiteral("PalinorOpts.cfg"));
    QVERIFY(writeBytes(options, before));
    {
        TfrmMain frm(options, [] { return QString(); });
        QCOMPARE(frm.isMaximized(), startsMaximised);
        QVERIFY(QTest::qWaitForWindowExposed(&frm) || (frm.show(), QTest::qWaitForWindowExposed(&frm)));
        QCOMPARE(frm.isMaximized(), startsMaximised);
        if (maximiseWhileOpen)
            frm.setWindowState(frm.windowState() | Qt::WindowMaximized);
        if (restore) {
            frm.showNormal();
            QTRY_COMPARE(frm.frameGeometry(), QRect(40, 30, 700, 500));
        }
        QVERIFY(frm.close());
    }
    const palinor::TProfileFile ini(options);
    QCOMPARE(ini.ReadString(kConfig, QStringLiteral("Maximized"), QString()), storedMaximized);
    // Maximised or not, the file keeps the normal window's outer size and place.
    QCOMPARE(ini.ReadInteger(kConfig, QStringLiteral("FormWidth"), 0), 700);
    QCOMPARE(ini.ReadInteger(kConfig, QStringLiteral("FormHeight"), 0), 500);
    QCOMPARE(ini.ReadInteger(kConfig, QStringLiteral("FormLeft"), 0), 40);
    QCOMPARE(ini.ReadInteger(kConfig, QStringLiteral("FormTop"), 0), 30);

    // The next start opens as the window closed, and its normal size is the stored one.
    TfrmMain again(options, [] { return QString(); });
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(again.isMaximized(), storedMaximized == QLatin1String("1"));
    again.showNormal();
    QTRY_COMPARE(again.frameGeometry().size(), QSize(700, 500));
}

void TestFrmMainDesktop::oneSaveAtExit_data()
{
    QTest::addColumn<QByteArray>("before"); // the options file at start; "<none>": no file
    QTest::addColumn<bool>("maximise");
    QTest::addColumn<QString>("storedMaximized"); // the key after closing; empty: no key

    QTest::newRow("first start") << QByteArray("<none>") << false << QString();
    QTest::newRow("closed maximised") << QByteArray("[Config]\nFormWidth=700\n") << true
                                      << QStringLiteral("1");
    QTest::newRow("was maximised, closed normal")
        << QByteArray("[Config]\nMaximized=1\nChatView=0\n") << false << QStringLiteral("0");
}

void TestFrmMainDesktop::oneSaveAtExit()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, maximise);
    QFETCH(QString, storedMaximized);

    QTemporaryDir dir;
    const QString options = dir.filePath(QStringLiteral("PalinorOpts.cfg"));
    if (before != "<none>")
        QVERIFY(writeBytes(options, before));
    {
        TfrmMain frm(options, [] { return QString(); });
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        if (frm.isMaximized()) {
            frm.showNormal();
            QTRY_VERIFY(!frm.isMaximized());
        }
        // The normal window as the player left it: its outer rectangle and the example's place.
        const QRect outer = frm.frameGeometry();
        const QMargins frame(frm.geometry().left() - outer.left(), frm.geometry().top() - outer.top(),
                             outer.right() - frm.geometry().right(), outer.bottom() - frm.geometry().bottom());
        const QRect example = exampleOf(frm)->geometry();
        if (maximise) {
            frm.setWindowState(frm.windowState() | Qt::WindowMaximized);
            QTRY_VERIFY(frm.isMaximized());
        }
        QAction *chatView = actionOf(frm, "mnoChatView");
        chatView->trigger(); // a chat setting that differs from the file's
        const QRect normalOuter = frm.isMaximized() ? frm.normalGeometry().marginsAdded(frame) : frm.frameGeometry();

        observedFile = options;
        replacementCount = 0;
        const palinor::TAtomicWriteObserver previous =
            palinor::SetAtomicWriteObserver(countReplacement);
        const bool closed = frm.close();
        palinor::SetAtomicWriteObserver(previous);
        QVERIFY(closed);
        QCOMPARE(replacementCount, 1);

        // Everything the window keeps is in that one save.
        const TOptionsFile file(options, [] { return QString(); });
        QCOMPARE(file.ReadChatSettings().ChatView, chatView->isChecked());
        QCOMPARE(file.ReadChatSettings().ChatGameWindow, actionOf(frm, "mnoChatGameWindow")->isChecked());
        const palinor::TProfileFile ini(options);
        QCOMPARE(ini.ReadString(kConfig, QStringLiteral("Maximized"), QString()), storedMaximized);
        const auto stored = [&ini](const char *key) {
            return ini.ReadInteger(kConfig, QLatin1String(key), -1);
        };
        QCOMPARE(stored("Background"), int(backgroundOf(frm)));
        QCOMPARE(ini.ReadString(kConfig, QStringLiteral("DefaultDir"), QStringLiteral("<none>")),
                 documentOf(frm).InitialDir());
        QCOMPARE(stored("Splitter"), listWidthOf(frm));
        QCOMPARE(stored("FormHeight"), normalOuter.height());
        QCOMPARE(stored("FormWidth"), normalOuter.width());
        QCOMPARE(stored("FormTop"), normalOuter.top());
        QCOMPARE(stored("FormLeft"), normalOuter.left());
        QCOMPARE(stored("LblHeight"), example.height());
        QCOMPARE(stored("LblWidth"), example.width());
        // Maximised, the place the example has in the normal window, as far as the picture's
        // scale keeps it.
        QVERIFY(qAbs(stored("LblTop") - example.top()) <= 1);
        QVERIFY(qAbs(stored("LblLeft") - example.left()) <= 1);
    }
}

void TestFrmMainDesktop::windowIcon()
{
    TDesktopWindow w(false);
    const QIcon icon = w.frm->windowIcon();
    QVERIFY(!icon.isNull());
    // Drawn in the usual sizes, not scaled from one picture; the dialogs share it. The window
    // system gets sizes up to 128: an X11 window keeps every size in a property, and launchers
    // take the larger ones from the installed icon theme.
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 22, 24, 32, 48, 64, 128}) {
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        const QPixmap drawn = icon.pixmap(QSize(size, size), 1.0);
        QCOMPARE(drawn.size(), QSize(size, size));
        // The drawn file itself, not another size scaled.
        const QImage file(QStringLiteral(":/icons/palinor-%1.png").arg(size));
        QCOMPARE(drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 file.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    QVERIFY(!sizes.contains(QSize(256, 256)));
    // A size between two drawn ones comes from the larger, made smaller.
    QCOMPARE(icon.pixmap(QSize(40, 40), 1.0).size(), QSize(40, 40));
    QCOMPARE(icon.actualSize(QSize(300, 300)), QSize(128, 128));
    QCOMPARE(QApplication::windowIcon().cacheKey(), icon.cacheKey());
}

void TestFrmMainDesktop::optionsOfInstalledProgram_data()
{
    QTest::addColumn<bool>("withDesktopEntry");
    QTest::addColumn<bool>("besideProgram");

    QTest::newRow("build folder: beside the program") << false << true;
    QTest::newRow("installed prefix: configuration folder") << true << false;
}

void TestFrmMainDesktop::optionsOfInstalledProgram()
{
    QFETCH(bool, withDesktopEntry);
    QFETCH(bool, besideProgram);

    QTemporaryDir prefix;
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString config = prefix.filePath(QStringLiteral("home/.config/Palinor/Palinor"));
    QVERIFY(QDir().mkpath(bin));
    if (withDesktopEntry) {
#ifdef Q_OS_WIN
        // The installer leaves its uninstaller beside the program.
        QVERIFY(writeBytes(QDir(bin).filePath(QStringLiteral("Uninstall Palinor.exe")), "MZ"));
#else
        const QString entry = prefix.filePath(QStringLiteral("share/applications/" PALINOR_APP_ID ".desktop"));
        QVERIFY(QDir().mkpath(QFileInfo(entry).absolutePath()));
        QVERIFY(writeBytes(entry, "[Desktop Entry]\n"));
#endif
    }
    QCOMPARE(IsInstalledProgram(bin), withDesktopEntry);
    QCOMPARE(TOptionsFile::DefaultPath(bin, config),
             QDir(besideProgram ? bin : config).filePath(QStringLiteral("PalinorOpts.cfg")));
}

QTEST_MAIN(TestFrmMainDesktop)
#include "tst_frmmain_desktop.moc"
