// SPDX-License-Identifier: MIT
// The player's guide: found beside the program built from this tree and beside an installed
// one; its window on the screen whatever the screen's size and scale; its pictures no wider
// than the text, at their own size where there is room.

#include "Guide.h"
#include "ScriptedModalHost.h"
#include "TestPaths.h"
#include "frmMain.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <functional>

namespace {

// The guide's sources in this tree.
QString sourceGuide()
{
    return QDir::cleanPath(QStringLiteral(PALINOR_REAL_FIXTURES "/../../docs/guide.md"));
}

QString programDir()
{
    return QFileInfo(QStringLiteral(PALINOR_EXECUTABLE)).absolutePath();
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The pictures a guide names: ![...](path).
QStringList picturesOf(const QByteArray &markdown)
{
    QStringList pictures;
    static const QRegularExpression image(QStringLiteral(R"(!\[[^\]]*\]\(([^)\s]+)\))"));
    for (const auto &match : image.globalMatch(QString::fromUtf8(markdown)))
        pictures << match.captured(1);
    return pictures;
}

// Closes (and so deletes) a guide window at the end of a test.
struct TGuideWindow {
    explicit TGuideWindow(QDialog *window)
        : Window(window)
    {
    }
    ~TGuideWindow()
    {
        if (Window)
            Window->close();
    }
    QTextBrowser *Text() const { return Window->findChild<QTextBrowser *>(QStringLiteral("GuideText")); }
    QPushButton *Close() const { return Window->findChild<QPushButton *>(QStringLiteral("btnClose")); }
    QPointer<QDialog> Window;
};

// The run of pixels of a colour in a picture: its bounding box.
QRect extentOf(const QImage &image, const std::function<bool(QColor)> &is)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (is(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

bool isBlue(QColor c)
{
    return c.blue() > 200 && c.red() < 60 && c.green() < 60;
}

bool isRed(QColor c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

bool isGreen(QColor c)
{
    return c.green() > 200 && c.red() < 60 && c.blue() < 60;
}

} // namespace

class TestGuide : public QObject {
    Q_OBJECT
private slots:
    void foundBesideTheBuiltProgram();
    void installedCopyFirst();
    void opensFromTheBuild();
    void shownWindowFits();
    void fitsEveryScreen_data();
    void fitsEveryScreen();
    void fitFrameToArea_data();
    void fitFrameToArea();
    void picturesFitTheText();
    void namesEveryMenu();
};

void TestGuide::foundBesideTheBuiltProgram()
{
    // The program started from the build (scripts/run.sh) finds the guide of this tree, with
    // every picture it names.
    const QString found = palinor::InstalledGuidePath(programDir());
    QVERIFY2(!found.isEmpty(), qPrintable(palinor::GuideCandidates(programDir()).join(u' ')));
    QVERIFY(QFileInfo(found).absoluteFilePath().startsWith(programDir() + u'/'));
    const QByteArray guide = readAll(found);
    QCOMPARE(guide, readAll(sourceGuide()));
    const QStringList pictures = picturesOf(guide);
    QVERIFY(!pictures.isEmpty());
    for (const QString &picture : pictures) {
        const QString path = QFileInfo(found).dir().filePath(picture);
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }
}

void TestGuide::installedCopyFirst()
{
    // An installed program reads the installed copy, even with a copy in its own folder.
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString installed = prefix.filePath(QStringLiteral("share/doc/palinor/guide.md"));
    const QString beside = prefix.filePath(QStringLiteral("bin/doc/guide.md"));
    QVERIFY(QDir().mkpath(bin));
    QCOMPARE(palinor::InstalledGuidePath(bin), QString());
    QVERIFY(writeFile(beside, "# beside\n"));
    QCOMPARE(palinor::InstalledGuidePath(bin), QDir::cleanPath(beside));
    QVERIFY(writeFile(installed, "# installed\n"));
    QCOMPARE(palinor::InstalledGuidePath(bin), QDir::cleanPath(installed));
}

void TestGuide::opensFromTheBuild()
{
    // The guide found beside the built program opens with its text and its pictures.
    const QString found = palinor::InstalledGuidePath(programDir());
    QVERIFY(!found.isEmpty());
    const TGuideWindow guide(palinor::OpenGuideWindow(nullptr, found));
    QVERIFY(QTest::qWaitForWindowExposed(guide.Window));
    QTextBrowser *text = guide.Text();
    QVERIFY(text);
    QVERIFY(text->isReadOnly());
    QVERIFY(text->toPlainText().startsWith(QStringLiteral("Palinor Guide")));
    int pictures = 0;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            ++pictures;
            const QString name = format.toImageFormat().name();
            QVERIFY2(text->document()->resource(QTextDocument::ImageResource, QUrl(name)).isValid(),
                     qPrintable(name));
        }
    }
    QCOMPARE(pictures, int(picturesOf(readAll(found)).size()));
}

void TestGuide::shownWindowFits()
{
    // On whatever screen this runs (fitsEveryScreen runs it on several): the window, its
    // frame and its Close button are on the screen's free area, and the pictures need no
    // sideways scrolling; where the screen has room, they are drawn at their own size.
    const QString found = palinor::InstalledGuidePath(programDir());
    QVERIFY(!found.isEmpty());
    QWidget owner;
    owner.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().adjusted(20, 20, -20, -20));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    const TGuideWindow guide(palinor::OpenGuideWindow(&owner, found));
    QVERIFY(QTest::qWaitForWindowExposed(guide.Window));
    const QRect available = owner.screen()->availableGeometry();
    const QRect frame = guide.Window->frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                       .arg(frame.x())
                                                       .arg(frame.y())
                                                       .arg(frame.width())
                                                       .arg(frame.height())
                                                       .arg(available.width())
                                                       .arg(available.height())));
    QPushButton *close = guide.Close();
    QVERIFY(close && close->isVisible());
    const QRect closeRect(close->mapToGlobal(QPoint()), close->size());
    QVERIFY2(available.contains(closeRect), "the Close button is on the screen");
    QTextBrowser *text = guide.Text();
    QTRY_COMPARE(text->horizontalScrollBar()->maximum(), 0);
    const int widest = 798; // the guide's main-window pictures
    const int margins = int(std::ceil(2 * text->document()->documentMargin()));
    if (text->viewport()->width() >= widest + margins) {
        QTextCursor at = text->document()->find(QStringLiteral("\uFFFC"));
        QVERIFY(!at.isNull());
        QCOMPARE(at.charFormat().toImageFormat().width(), qreal(widest));
    } else {
        QVERIFY2(available.width() < 900, "the window is as wide as its pictures where the screen has room");
    }
    close->click();
    QTRY_VERIFY(guide.Window.isNull());
}

void TestGuide::fitsEveryScreen_data()
{
    QTest::addColumn<QSize>("screen"); // in device pixels
    QTest::addColumn<QString>("scale"); // QT_SCALE_FACTOR
    QTest::newRow("a large screen") << QSize(1920, 1080) << "1";
    QTest::newRow("a large screen at a scale of 2") << QSize(1920, 1080) << "2";
    QTest::newRow("a small screen") << QSize(800, 480) << "1";
    QTest::newRow("a small screen at a scale of 2") << QSize(1024, 600) << "2";
    QTest::newRow("a tiny screen at a scale of 2") << QSize(640, 480) << "2";
}

void TestGuide::fitsEveryScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QString, scale);
    // The screen's size and scale are the platform's, set when a program starts: this test
    // program runs shownWindowFits again on such a screen.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QJsonObject display{{QStringLiteral("name"), QStringLiteral("Guide")},
                        {QStringLiteral("x"), 0},
                        {QStringLiteral("y"), 0},
                        {QStringLiteral("width"), screen.width()},
                        {QStringLiteral("height"), screen.height()},
                        {QStringLiteral("logicalDpi"), 96},
                        {QStringLiteral("logicalBaseDpi"), 96},
                        {QStringLiteral("dpr"), 1}};
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QVERIFY(writeFile(config, QJsonDocument(QJsonObject{{QStringLiteral("screens"), QJsonArray{display}}})
                                  .toJson()));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The file named relative to the child's folder: a drive letter's colon would end the
    // platform's argument.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=screen.json"));
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    QProcess child;
    child.setWorkingDirectory(dir.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("shownWindowFits")});
    QVERIFY(child.waitForFinished(120000));
    const QString out = QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("PASS   : TestGuide::shownWindowFits()")), qPrintable(out));
}

void TestGuide::fitFrameToArea_data()
{
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("around");
    const QRect screen(0, 0, 1920, 1040);
    QTest::newRow("room enough, over its owner") << QSize(860, 900) << screen << QRect(100, 50, 800, 600);
    QTest::newRow("no owner: the screen's middle") << QSize(860, 900) << screen << QRect();
    QTest::newRow("owner at the screen's edge") << QSize(860, 900) << screen << QRect(1700, 900, 800, 600);
    QTest::newRow("a screen lower than the window") << QSize(860, 900) << QRect(0, 0, 1366, 728)
                                                    << QRect(0, 0, 1366, 728);
    QTest::newRow("a screen smaller both ways") << QSize(860, 900) << QRect(0, 27, 480, 253) << QRect();
    QTest::newRow("a second screen to the left")
        << QSize(860, 900) << QRect(-1280, 0, 1280, 984) << QRect(-1000, 100, 400, 300);
}

void TestGuide::fitFrameToArea()
{
    QFETCH(QSize, wanted);
    QFETCH(QRect, available);
    QFETCH(QRect, around);
    const QRect placed = palinor::FitFrameToArea(wanted, available, around);
    QVERIFY(available.contains(placed));
    // As large as wanted where the area allows, else as large as the area.
    QCOMPARE(placed.size(), wanted.boundedTo(available.size()));
    // Over the owner (or the area's middle) where it does not have to move.
    const QPoint centre = around.isValid() ? around.center() : available.center();
    QRect centred(QPoint(), placed.size());
    centred.moveCenter(centre);
    if (available.contains(centred))
        QCOMPARE(placed, centred);
}

void TestGuide::picturesFitTheText()
{
    // A picture wider than the text is drawn at the text's width, in proportion, its right
    // edge in view; a small one at its own size, never larger; both follow the window's width.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage wide(1600, 80, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    for (int y = 0; y < wide.height(); ++y)
        for (int x = wide.width() - 64; x < wide.width(); ++x)
            wide.setPixelColor(x, y, Qt::red);
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("pictures")));
    QVERIFY(wide.save(dir.filePath(QStringLiteral("pictures/wide.png"))));
    QImage small(120, 40, QImage::Format_RGB32);
    small.fill(Qt::green);
    QVERIFY(small.save(dir.filePath(QStringLiteral("pictures/small.png"))));
    const QString path = dir.filePath(QStringLiteral("guide.md"));
    QVERIFY(writeFile(path, "# Pictures\n\n![wide](pictures/wide.png)\n\nText.\n\n![small](pictures/small.png)\n"));

    const TGuideWindow guide(palinor::OpenGuideWindow(nullptr, path));
    QVERIFY(QTest::qWaitForWindowExposed(guide.Window));
    QTextBrowser *text = guide.Text();
    const int margins = int(std::ceil(2 * text->document()->documentMargin()));
    for (const int windowWidth : {520, 700, 400}) {
        guide.Window->resize(windowWidth, 500);
        QTRY_COMPARE(guide.Window->width(), windowWidth);
        QCoreApplication::processEvents();
        const int room = text->viewport()->width() - margins;
        QVERIFY(room < wide.width());
        QTRY_COMPARE(text->horizontalScrollBar()->maximum(), 0);
        text->verticalScrollBar()->setValue(0);
        const QImage shown = text->viewport()->grab().toImage();
        const QRect blue = extentOf(shown, isBlue);
        const QRect red = extentOf(shown, isRed);
        const QRect green = extentOf(shown, isGreen);
        QVERIFY(!blue.isEmpty() && !red.isEmpty() && !green.isEmpty());
        // The wide picture: from the text's left edge to its right one, red edge included.
        const int drawn = red.right() - blue.left() + 1;
        QVERIFY2(qAbs(drawn - room) <= 2, qPrintable(QStringLiteral("%1 drawn, %2 room").arg(drawn).arg(room)));
        QVERIFY(red.right() < shown.width());
        const int height = qRound(80.0 * room / 1600);
        QVERIFY2(qAbs(blue.height() - height) <= 2,
                 qPrintable(QStringLiteral("%1 high, %2 in proportion").arg(blue.height()).arg(height)));
        // The small picture: its own size.
        QCOMPARE(green.size(), small.size());
    }
}

void TestGuide::namesEveryMenu()
{
    // The guide has a section for every menu of the window and names each of its entries as
    // the menu shows it.
    const QString guide = QString::fromUtf8(readAll(sourceGuide()));
    QVERIFY(!guide.isEmpty());
    TScriptedModalHost host;
    TfrmMain frm;
    QStringList missing;
    int menus = 0;
    for (const QAction *bar : frm.menuBar()->actions()) {
        const QMenu *menu = bar->menu();
        if (!menu)
            continue;
        ++menus;
        const QString title = menu->title().remove(u'&');
        if (!guide.contains(QStringLiteral("\n## %1 menu\n").arg(title)))
            missing << QStringLiteral("section \"%1 menu\"").arg(title);
        for (const QAction *entry : menu->actions()) {
            if (entry->isSeparator())
                continue;
            const QString text = entry->text().remove(u'&');
            if (!guide.contains(QStringLiteral("**%1**").arg(text)))
                missing << QStringLiteral("%1 › %2").arg(title, text);
        }
    }
    QVERIFY(menus >= 5);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestGuide)
#include "tst_guide.moc"
