// SPDX-License-Identifier: MIT
// One running copy: real processes of the program, isolated in their own temporary folder.

#include "TestPaths.h"
#include "SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondCopyEndsAtOnce();
    void twoCopiesAtOnceKeepOneWindow();
    void startsAgainAfterTheFirstEnded();
    void lockOfAKilledCopyDoesNotBlock();
    void lockHeldTooLongEndsTheNewCopy();

private:
    // Copies the program into a folder of its own, so what it writes lands there.
    QString installCopy(const QString &name);
    QProcess *start(const QString &program);
    bool isListening();
    bool waitListening(int ms);

    std::unique_ptr<QTemporaryDir> m_tmp;
    QByteArray m_savedTmpDir;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

void TestSingleInstance::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    QDir(m_tmp->path()).mkpath("tmp");
    // The lock and the socket live in the temporary folder: give every test its own.
    m_savedTmpDir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QDir(m_tmp->path()).filePath("tmp").toLocal8Bit());
}

void TestSingleInstance::cleanup()
{
    for (const auto &p : m_processes) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    m_processes.clear();
    if (m_savedTmpDir.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_savedTmpDir);
    m_tmp.reset();
}

QString TestSingleInstance::installCopy(const QString &name)
{
    const QString dir = QDir(m_tmp->path()).filePath(name);
    QDir().mkpath(dir);
    const QString target = QDir(dir).filePath("palinor");
    if (!QFile::exists(target))
        QFile::copy(PALINOR_EXECUTABLE, target);
    return target;
}

QProcess *TestSingleInstance::start(const QString &program)
{
    m_processes.push_back(std::make_unique<QProcess>());
    QProcess *p = m_processes.back().get();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", m_tmp->path());
    env.insert("XDG_CONFIG_HOME", QDir(m_tmp->path()).filePath("config"));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(program, {});
    p->waitForStarted();
    return p;
}

bool TestSingleInstance::isListening()
{
    QLocalSocket probe;
    probe.connectToServer(palinor::TSingleInstance().serverName());
    return probe.waitForConnected(500);
}

bool TestSingleInstance::waitListening(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (isListening())
            return true;
        QTest::qSleep(50);
    }
    return false;
}

void TestSingleInstance::secondCopyEndsAtOnce()
{
    auto first = start(installCopy("first"));
    QVERIFY(first->waitForStarted());
    QVERIFY(waitListening(15000));

    const QString secondProgram = installCopy("second");
    const QStringList before = QDir(QFileInfo(secondProgram).path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    auto second = start(secondProgram);
    QVERIFY(second->waitForFinished(15000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    // No file written beside the second copy.
    QCOMPARE(QDir(QFileInfo(secondProgram).path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestSingleInstance::twoCopiesAtOnceKeepOneWindow()
{
    auto a = start(installCopy("a"));
    auto b = start(installCopy("b"));
    QVERIFY(a->waitForStarted() && b->waitForStarted());

    // Exactly one of them ends, with code 0; the other keeps running and answers.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 20000 && a->state() == QProcess::Running && b->state() == QProcess::Running) {
        a->waitForFinished(100);
        b->waitForFinished(100);
    }
    QProcess *ended = a->state() == QProcess::Running ? b : a;
    QProcess *kept = ended == a ? b : a;
    QCOMPARE(ended->state(), QProcess::NotRunning);
    QCOMPARE(ended->exitCode(), 0);
    QVERIFY(waitListening(15000));
    QTest::qSleep(300);
    QCOMPARE(kept->state(), QProcess::Running);
}

void TestSingleInstance::startsAgainAfterTheFirstEnded()
{
    const QString program = installCopy("again");
    auto first = start(program);
    QVERIFY(waitListening(15000));
    first->terminate();
    QVERIFY(first->waitForFinished(15000));

    auto next = start(program);
    QVERIFY(waitListening(15000));
    QTest::qSleep(300);
    QCOMPARE(next->state(), QProcess::Running);
}

void TestSingleInstance::lockOfAKilledCopyDoesNotBlock()
{
    // A lock file whose owner no longer exists, as a copy killed while starting leaves it.
    QProcess dead;
    dead.start("true", {});
    QVERIFY(dead.waitForFinished(5000));
    const qint64 deadPid = dead.processId() ? dead.processId() : 999999;
    QFile lock(palinor::TSingleInstance().lockFilePath());
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(deadPid) + "\npalinor\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    QElapsedTimer t;
    t.start();
    auto p = start(installCopy("afterkill"));
    QVERIFY(waitListening(15000));
    QCOMPARE(p->state(), QProcess::Running);
}

void TestSingleInstance::lockHeldTooLongEndsTheNewCopy()
{
    // This process holds the start-up lock as a copy that hangs while starting would.
    QLockFile held(palinor::TSingleInstance().lockFilePath());
    QVERIFY(held.tryLock(0));
    auto p = start(installCopy("waiting"));
    QVERIFY(p->waitForFinished(30000));
    QCOMPARE(p->exitCode(), 0);
    QVERIFY(!isListening());
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
