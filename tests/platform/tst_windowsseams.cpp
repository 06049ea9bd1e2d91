// SPDX-License-Identifier: MIT
// The Windows forms of the system seams, against the real system calls: the registry, the
// atomic save's ReplaceFileW (attributes kept, a read-only file refused, a file the game holds
// open left as it was) and one running copy per user through the named mutex and pipe.
// The POSIX forms have their own tests; on other systems these skip.

#include "AtomicWrite.h"
#include "Exception.h"
#include "FileTestSupport.h"
#include "Registry.h"
#include "SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using palinor::TRegistry;

// Drives TRegistry, WriteFileAtomically and TSingleInstance on live Windows, then checks the
// outcome by another route, such as a fresh object, the raw API or reading the file back. The file
// tests share FDir but use separate file names. The registry tests share one key, which a TTestKey
// deletes as each test ends. The hand-over test runs its later copies in worker threads while the
// main thread keeps processing events. On other systems initTestCase skips the run and the
// remaining bodies are empty.
class TestWindowsSeams : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void registryStrings();
    void registryOtherTypesFail();
    void replaceKeepsAttributes();
    void readOnlyIsRefused();
    void sharingViolationKeepsTheFile_data();
    void sharingViolationKeepsTheFile();
    void oneCopyHandsOver();

private:
    QTemporaryDir FDir;
};

#ifdef Q_OS_WIN

namespace {

const QString kTestKey = QStringLiteral("Software\\Palinor-Test");

// The pointer refers to the string's own buffer. A temporary argument therefore has to be used
// within the same full expression, as the calls here do; storing the result of wide(a + b) would
// leave it dangling.
const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

DWORD attributes(const QString &path)
{
    return ::GetFileAttributesW(wide(QDir::toNativeSeparators(path)));
}

// Deletes the test key in its destructor, so cleanup also happens when a failed QVERIFY or
// QCOMPARE returns early. Declared first in a test, it is destroyed last, after the TRegistry
// objects.
struct TTestKey {
    ~TTestKey() { ::RegDeleteTreeW(HKEY_CURRENT_USER, wide(kTestKey)); }
};

} // namespace

// Clears whatever an interrupted earlier run left under the key, because registryStrings starts by
// expecting that the key does not exist.
void TestWindowsSeams::initTestCase()
{
    QVERIFY(FDir.isValid());
    TRegistry::SetCurrentUserHivePath(QString());
    ::RegDeleteTreeW(HKEY_CURRENT_USER, wide(kTestKey));
}

void TestWindowsSeams::registryStrings()
{
    TTestKey cleanup;
    QCOMPARE(TRegistry::CurrentUserHivePath(), QString()); // the real registry, not a file
    TRegistry reg;
    QVERIFY(!reg.OpenKey(kTestKey + QStringLiteral("\\Colors"), false));
    // The failed open above must not have created the parent key either.
    QVERIFY(!reg.KeyExists(kTestKey));
    // The path is given with a leading and a trailing backslash; CurrentPath must report it
    // without them.
    QVERIFY(reg.OpenKey(QStringLiteral("\\") + kTestKey + QStringLiteral("\\Colors\\"), true));
    QCOMPARE(reg.CurrentPath(), kTestKey + QStringLiteral("\\Colors"));
    reg.WriteString(QStringLiteral("Focused"), QStringLiteral("Ünïcode \"quoted\""));
    reg.WriteString(QStringLiteral("Empty"), QString());

    // A second object reads the values back, with the key and value names in another letter case,
    // since registry names ignore case.
    TRegistry again;
    QVERIFY(again.KeyExists(kTestKey + QStringLiteral("\\colors")));
    QVERIFY(again.OpenKey(kTestKey + QStringLiteral("\\COLORS"), false));
    QCOMPARE(again.ReadString(QStringLiteral("focused")), QStringLiteral("Ünïcode \"quoted\""));
    // ReadString gives an equal result for an empty value and a missing one, so only ValueExists
    // tells them apart.
    QVERIFY(again.ValueExists(QStringLiteral("Empty")));
    QCOMPARE(again.ReadString(QStringLiteral("Empty")), QString());
    QVERIFY(!again.ValueExists(QStringLiteral("Missing")));
    QCOMPARE(again.ReadString(QStringLiteral("Missing")), QString());
    QStringList names = again.GetValueNames();
    // Sorted first, so the comparison does not depend on the order in which the names are listed.
    names.sort(Qt::CaseInsensitive);
    QCOMPARE(names, QStringList({QStringLiteral("Empty"), QStringLiteral("Focused")}));

    // What another program reads is the same string.
    wchar_t buffer[64] = {};
    // RegGetValueW counts in bytes, not characters: 64 two-byte units make 128.
    DWORD size = sizeof buffer;
    // RRF_RT_REG_SZ makes the call fail for a value stored under any other type, so this checks
    // the type as well as the text.
    QCOMPARE(::RegGetValueW(HKEY_CURRENT_USER, wide(kTestKey + QStringLiteral("\\Colors")), L"Focused",
                            RRF_RT_REG_SZ, nullptr, buffer, &size),
             LONG(ERROR_SUCCESS));
    QCOMPARE(QString::fromWCharArray(buffer), QStringLiteral("Ünïcode \"quoted\""));
}

void TestWindowsSeams::registryOtherTypesFail()
{
    TTestKey cleanup;
    TRegistry reg;
    QVERIFY(reg.OpenKey(kTestKey, true));
    const DWORD number = 42;
    // Written through the API directly, to put a value that is not a string under the key.
    QCOMPARE(::RegSetKeyValueW(HKEY_CURRENT_USER, wide(kTestKey), L"Count", REG_DWORD, &number, sizeof number),
             LONG(ERROR_SUCCESS));
    TRegistry again;
    QVERIFY(again.OpenKey(kTestKey, false));
    try {
        again.ReadString(QStringLiteral("count"));
        QFAIL("a DWORD read as a string");
    } catch (const palinor::Exception &e) {
        // The message carries the name as the caller spelled it, 'count', not the stored 'Count'.
        QCOMPARE(e.Message(), QStringLiteral("Invalid data type for 'count'"));
    }
}

void TestWindowsSeams::replaceKeepsAttributes()
{
    const QString path = FDir.filePath(QStringLiteral("attributes.ini"));
    QVERIFY(writeBytes(path, "[TextColors]\r\nUser_1_Red=1\r\n"));
    QVERIFY(::SetFileAttributesW(wide(QDir::toNativeSeparators(path)), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    QVERIFY(palinor::WriteFileAtomically(path, "[TextColors]\r\nUser_1_Red=2\r\n"));
    QCOMPARE(readBytes(path), QByteArray("[TextColors]\r\nUser_1_Red=2\r\n"));
    QVERIFY(attributes(path) & FILE_ATTRIBUTE_HIDDEN);
    // A new file is made in one step too, and nothing of the save stays beside it.
    const QString fresh = FDir.filePath(QStringLiteral("fresh.ini"));
    QVERIFY(palinor::WriteFileAtomically(fresh, "new"));
    QCOMPARE(readBytes(fresh), QByteArray("new"));
    // Hidden is in the filter because a leftover could carry the hidden attribute, and the listing
    // would otherwise pass over it.
    const QStringList left = QDir(FDir.path()).entryList({palinor::AtomicWriteTemporaryPrefix(path) + u'*',
                                                           palinor::AtomicWriteTemporaryPrefix(fresh) + u'*'},
                                                          QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList());
}

// Both the return value and the untouched bytes are checked. The attribute is reset at the end
// because Windows does not delete a read-only file, and FDir has to remove it.
void TestWindowsSeams::readOnlyIsRefused()
{
    const QString path = FDir.filePath(QStringLiteral("readonly.ini"));
    QVERIFY(writeBytes(path, "kept"));
    QVERIFY(::SetFileAttributesW(wide(QDir::toNativeSeparators(path)), FILE_ATTRIBUTE_READONLY));
    QVERIFY(!palinor::WriteFileAtomically(path, "replaced"));
    QCOMPARE(readBytes(path), QByteArray("kept"));
    ::SetFileAttributesW(wide(QDir::toNativeSeparators(path)), FILE_ATTRIBUTE_NORMAL);
}

void TestWindowsSeams::sharingViolationKeepsTheFile_data()
{
    QTest::addColumn<DWORD>("share");
    QTest::addColumn<bool>("saved");
    // The game opens its file without delete sharing while it runs.
    QTest::newRow("held without delete sharing") << DWORD(FILE_SHARE_READ | FILE_SHARE_WRITE) << false;
    QTest::newRow("held without any sharing") << DWORD(0) << false;
    QTest::newRow("held with delete sharing") << DWORD(FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE) << true;
}

// Runs once per row of the data function, rewriting held.ini each time so that every row starts
// from "before".
void TestWindowsSeams::sharingViolationKeepsTheFile()
{
    QFETCH(DWORD, share);
    QFETCH(bool, saved);
    const QString path = FDir.filePath(QStringLiteral("held.ini"));
    QVERIFY(writeBytes(path, "before"));
    HANDLE held = ::CreateFileW(wide(QDir::toNativeSeparators(path)), GENERIC_READ, share, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    QVERIFY(held != INVALID_HANDLE_VALUE);
    // The result is kept and compared only after the handle is closed. With share 0 the open
    // handle would make readBytes fail, and an early return from a check would leave it open.
    const bool written = palinor::WriteFileAtomically(path, "after");
    ::CloseHandle(held);
    QCOMPARE(written, saved);
    QCOMPARE(readBytes(path), saved ? QByteArray("after") : QByteArray("before"));
    const QStringList left = QDir(FDir.path()).entryList({palinor::AtomicWriteTemporaryPrefix(path) + u'*'},
                                                          QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList());
}

void TestWindowsSeams::oneCopyHandsOver()
{
    palinor::TSingleInstance running;
    QVERIFY(!running.PrivateFolder().isEmpty());
    QVERIFY(!running.OtherInstanceRunning());
    QVERIFY(running.Announce());
    running.ReleaseLock();
    QStringList received;
    // Set before the event loop first runs in the wait below, so the handler is in place when a
    // message is served.
    running.OnHandOver = [&received](const QString &fileName) { received << fileName; };

    // A later copy, in a thread of its own, as the event loop here serves the running copy.
    const QString handed = QDir::toNativeSeparators(FDir.filePath(QStringLiteral("eqclient.ini")));
    // Written by the worker thread and read here. The start value -1 differs from both false (0)
    // and true (1), so a thread that stored nothing fails the comparison.
    std::atomic<int> found{-1}, accepted{-1};
    QThread *later = QThread::create([&] {
        palinor::TSingleInstance copy;
        found = copy.OtherInstanceRunning();
        accepted = found ? copy.HandOver(handed) : false;
    });
    later->start();
    // This wait processes events between its polls. A blocking QThread::wait would stop the loop
    // that has to answer the later copy.
    QTRY_VERIFY_WITH_TIMEOUT(later->isFinished(), 20000);
    delete later;
    QCOMPARE(found.load(), 1);
    QCOMPARE(accepted.load(), 1);
    // Polled as well, since the handler may run after HandOver has already returned in the other
    // thread.
    QTRY_COMPARE(received, QStringList({handed}));

    // A message that names no absolute path is refused; the server goes on serving.
    later = QThread::create([&] {
        palinor::TSingleInstance copy;
        found = copy.OtherInstanceRunning();
        accepted = found ? copy.HandOver(QStringLiteral("relative.ini")) : false;
    });
    later->start();
    QTRY_VERIFY_WITH_TIMEOUT(later->isFinished(), 20000);
    delete later;
    QCOMPARE(accepted.load(), 0);
    later = QThread::create([&] {
        palinor::TSingleInstance copy;
        // An empty name is accepted, unlike the relative one, and still reaches the handler.
        accepted = copy.OtherInstanceRunning() && copy.HandOver(QString());
    });
    later->start();
    QTRY_VERIFY_WITH_TIMEOUT(later->isFinished(), 20000);
    delete later;
    QCOMPARE(accepted.load(), 1);
    // Two entries, the first path and the empty name, show that relative.ini never reached the
    // handler.
    QTRY_COMPARE(received.size(), 2);
    QCOMPARE(received.last(), QString());
}

#else

// A skip in initTestCase makes Qt Test pass over the other test functions too. They still need
// bodies, because the class declares them on every system and the moc code calls them.
void TestWindowsSeams::initTestCase()
{
    QSKIP("the Windows forms of the seams run in the Windows build (under Wine on Linux)");
}
void TestWindowsSeams::registryStrings() {}
void TestWindowsSeams::registryOtherTypesFail() {}
void TestWindowsSeams::replaceKeepsAttributes() {}
void TestWindowsSeams::readOnlyIsRefused() {}
void TestWindowsSeams::sharingViolationKeepsTheFile_data() {}
void TestWindowsSeams::sharingViolationKeepsTheFile() {}
void TestWindowsSeams::oneCopyHandsOver() {}

#endif

// Creates a QCoreApplication without a GUI, which supplies the event loop that the hand-over test
// relies on.
QTEST_GUILESS_MAIN(TestWindowsSeams)
#include "tst_windowsseams.moc"
