// SPDX-License-Identifier: MIT
// The About window: its look, its built-in page, and the maker's link handed to the browser.

#include "OptionsFile.h"
#include "ScriptedModalHost.h"
#include "frmAbout.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

// Tests the About window both built directly and opened through ShowAbout, where a
// TScriptedModalHost runs a script that shows, uses and closes the dialog. Links never reach a
// real browser: init puts a recorder into the static TfrmAbout::OpenUrl before each test or data
// row, FOpened collects the addresses, and cleanup takes the recorder out again. Tests using the
// host create it and queue their script before calling ShowAbout, then check what the script
// noted.
class TestFrmAbout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void window();
    void linkOpensInBrowser();
    void onlyWebLinksOpen_data();
    void onlyWebLinksOpen();
    void makerPageSetting_data();
    void makerPageSetting();
    void noAddressWithoutAPage();
    void centredOnOwner();
    void closes_data();
    void closes();

private:
    // Addresses the window asked to open, in order; emptied by init, so counts hold for a single
    // data row.
    QList<QUrl> FOpened;
};

void TestFrmAbout::init()
{
    FOpened.clear();
    // The hook is static and captures this, so it must not outlive the test object; cleanup resets
    // it. Returning true reports the address as opened.
    TfrmAbout::OpenUrl = [this](const QUrl &url) {
        FOpened.append(url);
        return true;
    };
}

void TestFrmAbout::cleanup()
{
    TfrmAbout::OpenUrl = nullptr;
}

namespace {

// Finds the page by object name, so renaming the widget breaks these tests. Taking a QWidget lets
// scripts pass the plain QDialog they receive. The result is null when there is no such child.
QTextBrowser *pageOf(const QWidget &about)
{
    return about.findChild<QTextBrowser *>(QStringLiteral("web"));
}

QPushButton *closeButtonOf(const QWidget &about)
{
    return about.findChild<QPushButton *>(QStringLiteral("btnClose"));
}

} // namespace

void TestFrmAbout::window()
{
    TfrmAbout about(QStringLiteral("https://example.org/maker/"));
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTextBrowser *web = pageOf(about);
    QPushButton *close = closeButtonOf(about);
    QVERIFY(web && close);
    QCOMPARE(about.windowTitle(), QStringLiteral("About Palinor"));
    // The page is 341 x 157 with the frame; the Close button's row comes below it.
    const QSize frame = about.frameGeometry().size() - about.size();
    QCOMPARE(about.frameGeometry().width(), 341);
    // The height of 157 includes the window frame, while the browser's geometry does not: with a
    // frame 30 high in total, the page would be 127 high.
    QCOMPARE(web->geometry(), QRect(0, 0, about.width(), 157 - frame.height()));
    // The button's own position is relative to its parent, so it is mapped to the window before
    // being compared with the window's and the page's rectangles.
    const QRect closeRect(close->mapTo(&about, QPoint()), close->size());
    QVERIFY(about.rect().contains(closeRect));
    QVERIFY(closeRect.top() > web->geometry().bottom());
    QVERIFY(close->width() >= close->sizeHint().width() && close->height() >= close->sizeHint().height());
    // The & marks the keyboard shortcut and is not part of the visible word.
    QCOMPARE(close->text().remove(u'&'), QStringLiteral("Close"));
    // Equal minimum and maximum sizes would fix the window's size.
    QVERIFY2(about.minimumSize() != about.maximumSize(), "resizable");
    QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(web->focusPolicy(), Qt::NoFocus);

    const QString text = web->toPlainText();
    QVERIFY(text.contains(QStringLiteral("Palinor")));
    QVERIFY(text.contains(QStringLiteral(PALINOR_VERSION)));
    QVERIFY(text.contains(QStringLiteral("MIT")));
    QVERIFY(text.contains(QStringLiteral("EverQuest")));
    QVERIFY(text.contains(QStringLiteral("chat text colors")));
    QVERIFY(text.contains(QStringLiteral("https://example.org/maker/")));

    // A white page with black text, filling the window; the browser follows its size.
    const QImage image = about.grab().toImage();
    // This point near the lower right corner lies in the button row, the next one in the page, so
    // both parts must be white.
    QCOMPARE(image.pixelColor(image.width() - 3, image.height() - 3), QColor(Qt::white));
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
    bool dark = false;
    // The white checks would also pass on an empty page, so this looks for one dark pixel and
    // stops at the first found.
    for (int y = 0; y < image.height() && !dark; ++y)
        for (int x = 0; x < image.width() && !dark; ++x)
            dark = qGray(image.pixel(x, y)) < 64;
    QVERIFY2(dark, "the page's text is drawn");
    // The page follows the window's size; the button row keeps its height.
    const int row = about.height() - web->height();
    // The new size excludes the frame. With a button row 40 high, the page must become 500 x 260.
    about.resize(500, 300);
    QCOMPARE(web->size(), QSize(500, 300 - row));
}

namespace {

// Clicks the browser's first link as the user would.
void clickLink(QTextBrowser *web)
{
    // Walks the document's blocks and their fragments to the first one formatted as a link. The
    // window must be shown first, since the click needs a laid-out page.
    QTextCursor cursor(web->document());
    for (QTextBlock b = web->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor()) {
                // One past the fragment's start puts the cursor behind the link's first character,
                // so the click lands on the link's text and not on its outer edge.
                cursor.setPosition(it.fragment().position() + 1);
                const QPoint at = web->cursorRect(cursor).center();
                // cursorRect gives viewport coordinates, and the viewport is the widget that
                // receives a text browser's mouse events.
                QTest::mouseClick(web->viewport(), Qt::LeftButton, {}, at);
                return;
            }
        }
    }
    // QFAIL marks the test as failed but returns from this helper alone; the calling test goes on.
    QFAIL("no link on the page");
}

} // namespace

void TestFrmAbout::linkOpensInBrowser()
{
    TScriptedModalHost host;
    host.DialogScripts.push_back([](QDialog &dialog) {
        // The cast is unchecked and relies on ShowAbout opening a TfrmAbout.
        auto &about = static_cast<TfrmAbout &>(dialog);
        about.show();
        if (QTest::qWaitForWindowExposed(&about))
            clickLink(pageOf(about));
        // Closing is outside the if, so the dialog is closed even when it was never exposed and no
        // link was clicked.
        about.close();
        return about.result();
    });
    ShowAbout(nullptr, QStringLiteral("https://example.org/maker/"));
    QCOMPARE(host.DialogTitles, QStringList(QStringLiteral("About Palinor")));
    // Comparing the whole list also catches a link opened twice.
    QCOMPARE(FOpened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/maker/"))});
}

void TestFrmAbout::onlyWebLinksOpen_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("opens");
    QTest::newRow("http") << "http://example.org/" << true;
    // The characters & and < have a meaning in HTML, so this address must survive being written
    // into the page and read back from the link.
    QTest::newRow("https") << "https://example.org/a?b=1&c=<2>" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("relative") << "about.html" << false;
}

void TestFrmAbout::onlyWebLinksOpen()
{
    QFETCH(QString, page);
    QFETCH(bool, opens);
    TfrmAbout about(page);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // clickLink fails when there is no link, so refused addresses must still appear as links on
    // the page; the refusal shows when they are clicked.
    clickLink(pageOf(about));
    QCOMPARE(FOpened.size(), opens ? 1 : 0);
    if (opens)
        QCOMPARE(FOpened.first(), QUrl(page));
    // The view itself never navigates away from the built-in page.
    QVERIFY(pageOf(about)->source().isEmpty());
    QVERIFY(pageOf(about)->toPlainText().contains(QStringLiteral("MIT")));
}

void TestFrmAbout::makerPageSetting_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no options file
    QTest::addColumn<QString>("expected");
    const QString def = TOptionsFile::DefaultMakerPage;
    QTest::newRow("no options file") << QByteArray() << def;
    QTest::newRow("no key") << QByteArray("[Config]\nBackground=1\n") << def;
    QTest::newRow("https") << QByteArray("[Config]\nMakerPage=https://palinor.example.net/about\n")
                           << "https://palinor.example.net/about";
    // Section and key names match in any case and the spaces around the value are dropped, but the
    // address itself keeps its capitals.
    QTest::newRow("http, any case") << QByteArray("[config]\nmakerpage= HTTP://example.net/ \n")
                                    << "HTTP://example.net/";
    QTest::newRow("file is refused") << QByteArray("[Config]\nMakerPage=file:///etc/passwd\n") << def;
    // A web scheme alone is not enough; without a host the default applies.
    QTest::newRow("no host") << QByteArray("[Config]\nMakerPage=https://\n") << def;
    QTest::newRow("empty") << QByteArray("[Config]\nMakerPage=\n") << def;
}

void TestFrmAbout::makerPageSetting()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(TOptionsFile::FileName);
    // A null array means that no file is written, which differs from a file with empty content.
    // The QFile closes at the end of this block, so the text is on disk before TOptionsFile reads
    // it.
    if (!content.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QCOMPARE(TOptionsFile(path, [] { return QString(); }).MakerPage(), expected);
}

void TestFrmAbout::noAddressWithoutAPage()
{
    // The program has no page of its own: by default the window names no address at all, and
    // nothing a user sees points to a stand-in address.
    QVERIFY(TOptionsFile::DefaultMakerPage.isEmpty());
    TScriptedModalHost host;
    QString text;
    QString html;
    host.DialogScripts.push_back([&](QDialog &dialog) {
        auto &about = static_cast<TfrmAbout &>(dialog);
        about.show();
        // Text and HTML are copied while the script still has the window, because the checks run
        // after ShowAbout has returned.
        text = pageOf(about)->toPlainText();
        html = pageOf(about)->toHtml();
        about.close();
        return about.result();
    });
    ShowAbout(nullptr, TOptionsFile::DefaultMakerPage);
    QVERIFY(text.contains(QStringLiteral("Palinor")));
    QVERIFY(text.contains(QStringLiteral("MIT")));
    for (const char *word : {"http", "www.", "example.org", "example.com"})
        QVERIFY2(!text.contains(QLatin1String(word), Qt::CaseInsensitive), word);
    // A link can hide its address behind other words, which the search of the visible text would
    // miss, so the HTML is searched for the attribute as well.
    QVERIFY2(!html.contains(QLatin1String("href"), Qt::CaseInsensitive), "no link");
}

void TestFrmAbout::centredOnOwner()
{
    QWidget owner;
    owner.setGeometry(50, 40, 800, 530);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    TScriptedModalHost host;
    QRect placed;
    host.DialogScripts.push_back([&placed](QDialog &dialog) {
        dialog.show();
        // Taken before closing, and with the frame, to match the owner's frameGeometry below.
        placed = dialog.frameGeometry();
        dialog.close();
        return dialog.result();
    });
    ShowAbout(&owner, TOptionsFile::DefaultMakerPage);
    // One pixel is allowed for rounding: centring a width of 341 in 800 leaves 229.5 on either
    // side, so the window must lean one way.
    QVERIFY2(qAbs(placed.center().x() - owner.frameGeometry().center().x()) <= 1, "centred across");
    QVERIFY2(qAbs(placed.center().y() - owner.frameGeometry().center().y()) <= 1, "centred down");
    QCOMPARE(placed.width(), 341);
}

void TestFrmAbout::closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close button") << "click";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Enter on the focused Close button") << "enter";
}

void TestFrmAbout::closes()
{
    QFETCH(QString, how);
    TScriptedModalHost host;
    bool shown = false;
    bool closed = false;
    host.DialogScripts.push_back([&](QDialog &dialog) {
        dialog.show();
        // Leaving early keeps shown and closed false, so the checks after ShowAbout fail instead
        // of passing unnoticed.
        if (!QTest::qWaitForWindowExposed(&dialog))
            return -1;
        shown = dialog.isVisible();
        QPushButton *close = closeButtonOf(dialog);
        if (!close)
            return -1;
        // Escape goes to the focused widget, as a real key press would, or to the dialog if
        // nothing has focus. Return is sent straight to the button.
        if (how == QLatin1String("click"))
            QTest::mouseClick(close, Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_Escape);
        else
            QTest::keyClick(close, Qt::Key_Return);
        // Read before the script returns, so it shows that the click or key itself closed the
        // window; this script never calls close.
        closed = !dialog.isVisible();
        return dialog.result();
    });
    ShowAbout(nullptr, TOptionsFile::DefaultMakerPage);
    QVERIFY(shown);
    QVERIFY2(closed, "the window closes");
    QVERIFY(host.Unexpected.isEmpty());
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
