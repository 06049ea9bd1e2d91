// SPDX-License-Identifier: MIT
// Saving in one step: what a save does on disk, what an interrupted save leaves and how the next
// save cleans it, and saves killed at random moments in a child process.
//
// The kill harness runs PALINOR_KILL_TRIALS trials (300 unless set), each killing the child at a
// random moment up to PALINOR_KILL_MAX_DELAY_US microseconds (4000 unless set) after its first
// save began.

#include "TestPaths.h"
#include "FileTestSupport.h"
#include "AtomicWrite.h"
#include "Exception.h"
#include "ProfileFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using palinor::TAtomicWriteStep;
using palinor::TProfileFile;

namespace {

const QString kTextColors = QStringLiteral("TextColors");
const char *const kChildSwitch = "--save-loop";

// Everything in the folder, hidden entries included.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

// Version v of the harness's file: every colour key and the version counter take values of v.
void applyVersion(TProfileFile &p, int version)
{
    const QStringList keys = p.ReadSection(kTextColors);
    for (qsizetype i = 0; i < keys.size(); ++i)
        p.WriteInteger(kTextColors, keys[i], int((version * 7 + i * 3) % 256));
    p.WriteInteger(QStringLiteral("Harness"), QStringLiteral("Version"), version);
}

int version(const TProfileFile &p)
{
    return p.ReadInteger(QStringLiteral("Harness"), QStringLiteral("Version"), 0);
}

// The child: saves the next version of the file over and over, saying which before each save,
// until it is killed.
int saveLoop(const QString &path)
{
    for (;;) {
        TProfileFile p(path);
        const int next = version(p) + 1;
        applyVersion(p, next);
        char line[32];
        const int n = std::snprintf(line, sizeof line, "%d\n", next);
        if (::write(STDOUT_FILENO, line, size_t(n)) != n)
            return 1;
        try {
            p.Save();
        } catch (const palinor::Exception &) {
            return 2;
        }
    }
}

struct Step {
    TAtomicWriteStep step;
    QString path;
};
QList<Step> g_steps;

void recordStep(TAtomicWriteStep step, const QString &path)
{
    g_steps.append({step, path});
}

int envCount(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

} // namespace

class TestAtomicSave : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void steps_data();
    void steps();
    void staleTemporaries_data();
    void staleTemporaries();
    void failedWriteLeavesNothing();
    void killedSaves();
};

void TestAtomicSave::cleanup()
{
    palinor::SetAtomicWriteObserver(nullptr);
    g_steps.clear();
}

void TestAtomicSave::steps_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("existing file") << "existing";
    QTest::newRow("new file") << "new";
    QTest::newRow("link into another folder") << "link";
}

void TestAtomicSave::steps()
{
    // The bytes are synced before the rename and the folder after it; the temporary file is ours
    // by its name and gone afterwards.
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("game"));
    const QString folder = QFileInfo(dir.filePath("game")).canonicalFilePath();
    const QString target = folder + "/eqclient.ini";
    QString path = target;
    if (kind == "existing") {
        QVERIFY(writeBytes(target, "[TextColors]\r\nUser_1_Red=1\r\n"));
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    } else if (kind == "link") {
        QVERIFY(writeBytes(target, "[TextColors]\r\nUser_1_Red=1\r\n"));
        path = dir.filePath("eqclient.ini");
        QVERIFY(QFile::link(target, path));
    }

    TProfileFile p(path);
    p.WriteInteger(kTextColors, "User_1_Red", 2);
    palinor::SetAtomicWriteObserver(recordStep);
    p.Save();
    palinor::SetAtomicWriteObserver(nullptr);

    QCOMPARE(g_steps.size(), 4);
    QCOMPARE(g_steps[0].step, TAtomicWriteStep::TemporaryCreated);
    QCOMPARE(g_steps[1].step, TAtomicWriteStep::DataSynced);
    QCOMPARE(g_steps[2].step, TAtomicWriteStep::Replaced);
    QCOMPARE(g_steps[3].step, TAtomicWriteStep::FolderSynced);
    const QFileInfo temporary(g_steps[0].path);
    QCOMPARE(temporary.absolutePath(), folder);
    QVERIFY2(QRegularExpression("^\\.eqclient\\.ini\\.palinor-[A-Za-z0-9]{6}$").match(temporary.fileName()).hasMatch(),
             qPrintable(temporary.fileName()));
    QCOMPARE(palinor::AtomicWriteTemporaryPrefix(path), QStringLiteral(".eqclient.ini.palinor-"));
    QCOMPARE(g_steps[1].path, g_steps[0].path);
    QCOMPARE(g_steps[2].path, target);
    QCOMPARE(g_steps[3].path, folder);

    QCOMPARE(entries(folder), QStringList{"eqclient.ini"});
    QCOMPARE(TProfileFile(path).ReadInteger(kTextColors, "User_1_Red", -1), 2);
    if (kind == "existing") {
        QCOMPARE(QFileInfo(target).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } else if (kind == "new") {
        const mode_t mask = ::umask(022);
        ::umask(mask);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0666 & ~mask);
    } else {
        QVERIFY(QFileInfo(path).isSymLink());
    }
}

void TestAtomicSave::staleTemporaries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");  // file, folder, link, other-user
    QTest::addColumn<bool>("removed");
    QTest::newRow("ours") << ".eqclient.ini.palinor-Ab3xY9" << "file" << true;
    QTest::newRow("ours, all digits") << ".eqclient.ini.palinor-000000" << "file" << true;
    QTest::newRow("short suffix") << ".eqclient.ini.palinor-Ab3xY" << "file" << false;
    QTest::newRow("long suffix") << ".eqclient.ini.palinor-Ab3xY90" << "file" << false;
    QTest::newRow("other character") << ".eqclient.ini.palinor-Ab3x-9" << "file" << false;
    QTest::newRow("other file's") << ".options.ini.palinor-Ab3xY9" << "file" << false;
    QTest::newRow("not hidden") << "eqclient.ini.palinor-Ab3xY9" << "file" << false;
    QTest::newRow("other program's") << "eqclient.ini.Ab3xY9" << "file" << false;
    QTest::newRow("other case") << ".EQCLIENT.ini.palinor-Ab3xY9" << "file" << false;
    QTest::newRow("folder") << ".eqclient.ini.palinor-Ab3xY9" << "folder" << false;
    QTest::newRow("symbolic link") << ".eqclient.ini.palinor-Ab3xY9" << "link" << false;
    QTest::newRow("another user's") << ".eqclient.ini.palinor-Ab3xY9" << "other-user" << false;
}

void TestAtomicSave::staleTemporaries()
{
    // The next save of a file removes what an interrupted save of that file left, and only that.
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("eqclient.ini");
    const QString stale = dir.filePath(name);
    const QString linked = dir.filePath("linked.txt");
    QVERIFY(writeBytes(path, "[TextColors]\r\nUser_1_Red=1\r\n"));
    if (kind == "file" || kind == "other-user") {
        QVERIFY(writeBytes(stale, "[TextColors]\r\nUser_1_Red=9\r\n"));
        if (kind == "other-user") {
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user");
            QCOMPARE(::chown(QFile::encodeName(stale).constData(), 65534, 65534), 0);
        }
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (kind == "link") {
        QVERIFY(writeBytes(linked, "not ours"));
        QVERIFY(QFile::link(linked, stale));
    }

    TProfileFile p(path);
    p.WriteInteger(kTextColors, "User_1_Red", 2);
    palinor::SetAtomicWriteObserver(recordStep);
    p.Save();
    palinor::SetAtomicWriteObserver(nullptr);

    QCOMPARE(QFileInfo(stale).exists() || QFileInfo(stale).isSymLink(), !removed);
    const bool reported = !g_steps.isEmpty() && g_steps[0].step == TAtomicWriteStep::StaleRemoved;
    QCOMPARE(reported, removed);
    if (reported)
        QCOMPARE(g_steps[0].path, QFileInfo(stale).absoluteFilePath());
    if (kind == "link")
        QCOMPARE(readBytes(linked), QByteArray("not ours"));
    QCOMPARE(readBytes(path), QByteArray("[TextColors]\r\nUser_1_Red=2\r\n"));
}

void TestAtomicSave::failedWriteLeavesNothing()
{
    // A write cut short by a file-size limit fails the save: the file is as it was and no
    // temporary file is left.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("eqclient.ini");
    const QByteArray before = "[TextColors]\r\nUser_1_Red=1\r\n";
    QVERIFY(writeBytes(path, before));
    TProfileFile p(path);
    for (int i = 0; i < 800; ++i)
        p.WriteInteger(kTextColors, QStringLiteral("User_%1_Red").arg(i + 2), i);
    QVERIFY(p.Content().size() > 8192);

    rlimit old{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit limited = old;
    limited.rlim_cur = 4096;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    bool failed = false;
    try {
        p.Save();
    } catch (const palinor::Exception &) {
        failed = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(failed);
    QVERIFY(p.IsModified());
    QCOMPARE(readBytes(path), before);
    QCOMPARE(entries(dir.path()), QStringList{"eqclient.ini"});
    p.Save();
    QCOMPARE(readBytes(path), p.Content());
}

void TestAtomicSave::killedSaves()
{
    // A child process saves new versions of a real game file in a loop and is killed with SIGKILL
    // at a random moment. The file is then exactly the version being saved or the one before,
    // nothing but our temporary file is beside it, and the next save removes that.
    const int trials = envCount("PALINOR_KILL_TRIALS", 300);
    const int maxDelayUs = envCount("PALINOR_KILL_MAX_DELAY_US", 4000);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("base"));
    QVERIFY(QDir(dir.path()).mkdir("game"));
    const QString base = dir.filePath("base/eqclient.ini");
    const QString path = dir.filePath("game/eqclient.ini");
    QVERIFY(QFile::copy(QStringLiteral(PALINOR_REAL_FIXTURES "/eqclient/sample-11.ini"), base));
    QVERIFY(TProfileFile(base).SectionExists(kTextColors));

    auto expected = [&base](int v) {
        TProfileFile p(base);
        applyVersion(p, v);
        return p.Content();
    };
    {
        TProfileFile p(base);
        applyVersion(p, 1);
        QVERIFY(writeBytes(path, p.Content()));
    }
    const QString ours = palinor::AtomicWriteTemporaryPrefix(path);

    int oldCount = 0;
    int newCount = 0;
    int leftovers = 0;
    for (int trial = 0; trial < trials; ++trial) {
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QString::fromLatin1(kChildSwitch), path});
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start();
        QVERIFY(child.waitForStarted());
        QVERIFY2(child.waitForReadyRead(30000), "the child never began to save");
        const int delay = int(QRandomGenerator::global()->bounded(maxDelayUs + 1));
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        QCOMPARE(::kill(pid_t(child.processId()), SIGKILL), 0);
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QList<QByteArray> said = child.readAllStandardOutput().trimmed().split('\n');
        const int saving = said.last().toInt();
        QVERIFY(saving >= 2);

        const QByteArray bytes = readBytes(path);
        if (bytes == expected(saving)) {
            ++newCount;
        } else if (bytes == expected(saving - 1)) {
            ++oldCount;
        } else {
            QFAIL(qPrintable(QStringLiteral("trial %1: the file is neither version %2 nor %3")
                                 .arg(trial)
                                 .arg(saving - 1)
                                 .arg(saving)));
        }
        for (const QString &name : entries(dir.filePath("game"))) {
            if (name == QLatin1String("eqclient.ini"))
                continue;
            QVERIFY2(name.startsWith(ours) && name.size() == ours.size() + 6, qPrintable(name));
            ++leftovers;
        }

        // The next save (here, not in a child) removes what the killed one left.
        TProfileFile p(path);
        const int next = version(p) + 1;
        applyVersion(p, next);
        p.Save();
        QCOMPARE(entries(dir.filePath("game")), QStringList{"eqclient.ini"});
        QCOMPARE(readBytes(path), expected(next));
    }
    qInfo("%d kills: %d left the old version, %d the new one; %d temporary files left, all removed by the "
          "next save",
          trials, oldCount, newCount, leftovers);
    QCOMPARE(oldCount + newCount, trials);
}

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], kChildSwitch) == 0)
        return saveLoop(QFile::decodeName(argv[2]));
    QCoreApplication app(argc, argv);
    TestAtomicSave test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_atomicsave.moc"
