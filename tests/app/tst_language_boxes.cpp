// SPDX-License-Identifier: MIT
// The program's questions, warnings and reports in German and French: each kind of message box
// the window shows, built as the player sees it (title, text and every button), holds no word
// of the same box in English but names, numbers and the words a language shares with English;
// and every access key is unique in the menu bar and in each menu, in each language.

#include "Language.h"
#include "QtModalHost.h"
#include "ScriptedModalHost.h"
#include "TestPaths.h"
#include "WindowTestSupport.h"
#include "frmMain.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A message box as the player sees it.
struct TShownBox {
    QString Kind; // what the test did to make it appear
    QString Title;
    QString Text;
    QStringList Buttons;

    QString AllText() const { return Title + u'\n' + Text + u'\n' + Buttons.join(u'\n'); }
};

TShownBox shownBox(const QString &kind, const palinor::TMessageRequest &request)
{
    std::unique_ptr<QMessageBox> box = palinor::TQtModalHost::MakeMessageBox(nullptr, request);
    TShownBox shown{kind, box->windowTitle(), box->text(), {}};
    for (QAbstractButton *button : box->buttons())
        shown.Buttons << button->text();
    return shown;
}

void selectSlots(TfrmMain &frm, const QList<int> &slotNumbers)
{
    TSlotListBox *list = listOf(frm);
    QItemSelectionModel *selection = list->selectionModel();
    selection->clearSelection();
    for (int n : slotNumbers)
        selection->setCurrentIndex(list->model()->index(n - 1, 0), QItemSelectionModel::Select);
}

void trigger(TfrmMain &frm, const char *name)
{
    QAction *action = actionOf(frm, QString::fromLatin1(name));
    QVERIFY2(action->isEnabled(), name);
    action->trigger();
}

// Makes every kind of box the window shows while a player opens, changes, checks, exports,
// imports and saves a file, in the language given; the boxes in the order they appeared.
void boxesIn(const QString &language, QList<TShownBox> &boxes)
{
    palinor::InstallTranslations(language);
    QTemporaryDir dir;
    TScriptedModalHost host;
    const auto took = [&](const QString &kind) {
        for (qsizetype i = boxes.size(); i < host.Messages.size(); ++i)
            boxes << shownBox(kind, host.Messages.at(i));
    };

    TfrmMain frm(dir.filePath(QStringLiteral("PalinorOpts.cfg")), [] { return QString(); });
    showActive(frm);

    frm.OpenFile(dir.filePath(QStringLiteral("missing.ini")));
    took(QStringLiteral("open a missing file"));

    const QString file = dir.filePath(QStringLiteral("eqclient.ini"));
    QFile::copy(QDir(PALINOR_REAL_FIXTURES "/eqclient").filePath(QStringLiteral("sample-09.ini")), file);
    QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(frm.OpenFile(file));

    host.MessageAnswers.push_back(QMessageBox::No);
    trigger(frm, "mnoRestoreEQ");
    took(QStringLiteral("restore a palette"));

    host.MessageAnswers.push_back(QMessageBox::No);
    trigger(frm, "mnoMakeAllReadable");
    took(QStringLiteral("make all marked readable"));

    selectSlots(frm, {1});
    host.MessageAnswers.push_back(QMessageBox::Cancel);
    trigger(frm, "mnoMakeDistinct");
    took(QStringLiteral("make distinct"));

    const QString exported = dir.filePath(QStringLiteral("colors.ini"));
    host.FileAnswers.push_back(exported);
    host.MessageAnswers.push_back(QMessageBox::Ok);
    trigger(frm, "mnoExport");
    took(QStringLiteral("export"));

    host.FileAnswers.push_back(exported);
    host.MessageAnswers.push_back(QMessageBox::Ok);
    trigger(frm, "mnoImport");
    took(QStringLiteral("import"));

    // A slot changed here and in the file at once.
    selectSlots(frm, {2});
    trigger(frm, "N1Red1");
    QByteArray bytes;
    {
        QFile in(file);
        if (in.open(QIODevice::ReadOnly))
            bytes = in.readAll();
    }
    bytes.replace("User_2_Red=", "User_2_Red=1");
    writeBytes(file, bytes);
    host.MessageAnswers.push_back(QMessageBox::Yes);
    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(&frm, &activation);
    const qsizetype before = boxes.size();
    QTRY_VERIFY_WITH_TIMEOUT(host.Messages.size() > before, 3000);
    took(QStringLiteral("changed on both sides"));

    // The file is gone when the player saves.
    QFile::remove(file);
    host.MessageAnswers.push_back(QMessageBox::Cancel);
    trigger(frm, "mnoSave");
    took(QStringLiteral("save a vanished file"));

    host.MessageAnswers.push_back(QMessageBox::No);
    trigger(frm, "mnoClose");
    took(QStringLiteral("close with changes"));
}

// The words of a text (letters only, at least three), in lower case.
QSet<QString> wordsOf(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    QSet<QString> words;
    // File names and paths are the player's, not the program's words.
    static const QRegularExpression path(QStringLiteral("\\S*[/\\\\]\\S*|\\S+\\.ini\\b"));
    QString plain = text;
    plain.remove(path);
    plain.remove(u'&');
    for (const QRegularExpressionMatch &m : word.globalMatch(plain))
        words.insert(m.captured().toLower());
    return words;
}

// Names and words the languages share with English.
const QSet<QString> kSameEverywhere = {
    QStringLiteral("palinor"), QStringLiteral("eqclient"), QStringLiteral("ini"), QStringLiteral("colors"),
    QStringLiteral("sample"), QStringLiteral("missing"), QStringLiteral("tmp"), QStringLiteral("everquest"),
    QStringLiteral("tell"), QStringLiteral("say"), QStringLiteral("ooc"), QStringLiteral("shout"),
    QStringLiteral("emote"), QStringLiteral("guild"), QStringLiteral("group"), QStringLiteral("raid"),
    QStringLiteral("nov"),
};
// Words of a language that are English words too.
const QMap<QString, QSet<QString>> kSameInLanguage = {
    {QStringLiteral("de"), {QStringLiteral("slot"), QStringLiteral("slots")}},
    {QStringLiteral("fr"), {QStringLiteral("chat"), QStringLiteral("vision")}},
};

// The access keys of a menu's entries: key -> entry texts.
QMap<QChar, QStringList> accessKeys(const QList<QAction *> &entries)
{
    static const QRegularExpression key(QStringLiteral("&([^&])"));
    QMap<QChar, QStringList> keys;
    for (QAction *a : entries) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        QString text = a->text();
        text.replace(QStringLiteral("&&"), QString());
        const QRegularExpressionMatch m = key.match(text);
        if (m.hasMatch())
            keys[m.captured(1).at(0).toLower()] << a->text();
    }
    return keys;
}

} // namespace

class TestLanguageBoxes : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void boxesHoldNoEnglish_data();
    void boxesHoldNoEnglish();
    void accessKeysUnique_data();
    void accessKeysUnique();
};

void TestLanguageBoxes::cleanup()
{
    palinor::InstallTranslations(QStringLiteral("en"));
}

void TestLanguageBoxes::boxesHoldNoEnglish_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

void TestLanguageBoxes::boxesHoldNoEnglish()
{
    QFETCH(QString, language);
    QList<TShownBox> english, translated;
    boxesIn(QStringLiteral("en"), english);
    boxesIn(language, translated);
    // Each kind of box: an error, questions with Yes/No/Cancel and with buttons of their own,
    // reports.
    QVERIFY2(english.size() >= 9, qPrintable(QString::number(english.size())));
    QCOMPARE(translated.size(), english.size());
    QStringList found;
    for (qsizetype i = 0; i < english.size(); ++i) {
        QCOMPARE(translated[i].Kind, english[i].Kind);
        QCOMPARE(translated[i].Buttons.size(), english[i].Buttons.size());
        const QSet<QString> englishWords = wordsOf(english[i].AllText());
        QSet<QString> left = wordsOf(translated[i].AllText()) & englishWords;
        left -= kSameEverywhere;
        left -= kSameInLanguage.value(language);
        if (!left.isEmpty())
            found << english[i].Kind + QStringLiteral(": ") + QStringList(left.values()).join(u' ') +
                         QStringLiteral("\n  ") + translated[i].AllText().replace(u'\n', QStringLiteral(" | "));
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TestLanguageBoxes::accessKeysUnique_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

void TestLanguageBoxes::accessKeysUnique()
{
    QFETCH(QString, language);
    palinor::InstallTranslations(language);
    QTemporaryDir dir;
    TfrmMain frm(dir.filePath(QStringLiteral("PalinorOpts.cfg")), [] { return QString(); });
    showActive(frm);
    QVERIFY(openSlotsFile(frm, 34));
    QMap<QString, QList<QAction *>> menus;
    menus.insert(QStringLiteral("menu bar"), frm.menuBar()->actions());
    for (QMenu *menu : frm.findChildren<QMenu *>())
        menus.insert(menu->objectName().isEmpty() ? menu->title() : menu->objectName(), menu->actions());
    QVERIFY(menus.size() > 8);
    QStringList clashes;
    // Also while the example is being repositioned, when its entry reads "Secure Example".
    for (const bool repositioning : {false, true}) {
        if (repositioning)
            actionOf(frm, QStringLiteral("mnoPosLbl"))->trigger();
        for (auto it = menus.cbegin(); it != menus.cend(); ++it) {
            const QMap<QChar, QStringList> keys = accessKeys(it.value());
            for (auto k = keys.cbegin(); k != keys.cend(); ++k)
                if (k.value().size() > 1)
                    clashes << it.key() + QStringLiteral(": Alt+") + k.key() + QStringLiteral(" ")
                            + k.value().join(QStringLiteral(", "));
        }
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
}

QTEST_MAIN(TestLanguageBoxes)
#include "tst_language_boxes.moc"
