// SPDX-License-Identifier: MIT
// The About window: its look, its built-in page, and the maker's link handed to the browser.

#include "OptionsFile.h"
#include "ScriptedModalHost.h"
#include "frmAbout.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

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

private:
    QList<QUrl> FOpened;
};

void TestFrmAbout::init()
{
    FOpened.clear();
    TfrmAbout::OpenUrl = [this](const QUrl &url) {
        FOpened.append(url);
        return true;
    };
}

void TestFrmAbout::cleanup()
{
    TfrmAbout::OpenUrl = nullptr;
}

void TestFrmAbout::window()
{
    TfrmAbout about(QStringLiteral("https://example.org/maker/"));
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.windowTitle(), QStringLiteral("About Palinor"));
    QCOMPARE(about.frameGeometry().size(), QSize(341, 157));
    QVERIFY2(about.minimumSize() != about.maximumSize(), "resizable");
    QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(about.web->geometry(), about.rect());
    QCOMPARE(about.web->focusPolicy(), Qt::NoFocus);

    const QString text = about.web->toPlainText();
    QVERIFY(text.contains(QStringLiteral("Palinor")));
    QVERIFY(text.contains(QStringLiteral(PALINOR_VERSION)));
    QVERIFY(text.contains(QStringLiteral("MIT")));
    QVERIFY(text.contains(QStringLiteral("Everquest")));
    QVERIFY(text.contains(QStringLiteral("chat text colors")));
    QVERIFY(text.contains(QStringLiteral("https://example.org/maker/")));

    // A white page with black text, filling the window; the browser follows its size.
    const QImage image = about.grab().toImage();
    QCOMPARE(image.pixelColor(image.width() - 3, image.height() - 3), QColor(Qt::white));
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
    bool dark = false;
    for (int y = 0; y < image.height() && !dark; ++y)
        for (int x = 0; x < image.width() && !dark; ++x)
            dark = qGray(image.pixel(x, y)) < 64;
    QVERIFY2(dark, "the page's text is drawn");
    about.resize(500, 300);
    QCOMPARE(about.web->size(), QSize(500, 300));
}

namespace {

// Clicks the browser's first link as the user would.
void clickLink(QTextBrowser *web)
{
    QTextCursor cursor(web->document());
    for (QTextBlock b = web->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor()) {
                cursor.setPosition(it.fragment().position() + 1);
                const QPoint at = web->cursorRect(cursor).center();
                QTest::mouseClick(web->viewport(), Qt::LeftButton, {}, at);
                return;
            }
        }
    }
    QFAIL("no link on the page");
}

} // namespace

void TestFrmAbout::linkOpensInBrowser()
{
    TScriptedModalHost host;
    host.DialogScripts.push_back([](QDialog &dialog) {
        auto &about = static_cast<TfrmAbout &>(dialog);
        about.show();
        if (QTest::qWaitForWindowExposed(&about))
            clickLink(about.web);
        about.close();
        return about.result();
    });
    ShowAbout(nullptr, QStringLiteral("https://example.org/maker/"));
    QCOMPARE(host.DialogTitles, QStringList(QStringLiteral("About Palinor")));
    QCOMPARE(FOpened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/maker/"))});
}

void TestFrmAbout::onlyWebLinksOpen_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("opens");
    QTest::newRow("http") << "http://example.org/" << true;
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
    clickLink(about.web);
    QCOMPARE(FOpened.size(), opens ? 1 : 0);
    if (opens)
        QCOMPARE(FOpened.first(), QUrl(page));
    // The view itself never navigates away from the built-in page.
    QVERIFY(about.web->source().isEmpty());
    QVERIFY(about.web->toPlainText().contains(QStringLiteral("MIT")));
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
    QTest::newRow("http, any case") << QByteArray("[config]\nmakerpage= HTTP://example.net/ \n")
                                    << "HTTP://example.net/";
    QTest::newRow("file is refused") << QByteArray("[Config]\nMakerPage=file:///etc/passwd\n") << def;
    QTest::newRow("no host") << QByteArray("[Config]\nMakerPage=https://\n") << def;
    QTest::newRow("empty") << QByteArray("[Config]\nMakerPage=\n") << def;
}

void TestFrmAbout::makerPageSetting()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(TOptionsFile::FileName);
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
        text = about.web->toPlainText();
        html = about.web->toHtml();
        about.close();
        return about.result();
    });
    ShowAbout(nullptr, TOptionsFile::DefaultMakerPage);
    QVERIFY(text.contains(QStringLiteral("Palinor")));
    QVERIFY(text.contains(QStringLiteral("MIT")));
    for (const char *word : {"http", "www.", "example.org", "example.com"})
        QVERIFY2(!text.contains(QLatin1String(word), Qt::CaseInsensitive), word);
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
        placed = dialog.frameGeometry();
        dialog.close();
        return dialog.result();
    });
    ShowAbout(&owner, TOptionsFile::DefaultMakerPage);
    QVERIFY2(qAbs(placed.center().x() - owner.frameGeometry().center().x()) <= 1, "centred across");
    QVERIFY2(qAbs(placed.center().y() - owner.frameGeometry().center().y()) <= 1, "centred down");
    QCOMPARE(placed.size(), QSize(341, 157));
}

QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
