// SPDX-License-Identifier: MIT
// The program in German and French: every menu entry of the window translated (but for the
// words a language shares with English, listed), the game channels' names and example lines,
// Qt's own texts, the language chosen from the system or the command line, the example plate
// and the About window holding the translated texts, and the guide from the Help menu.

#include "BuiltinTables.h"
#include "FormControls.h"
#include "Guide.h"
#include "GameChannels.h"
#include "Language.h"
#include "ORVLabel.h"
#include "ScriptedModalHost.h"
#include "TestPaths.h"
#include "WindowTestSupport.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScrollBar>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

// Every entry of every menu of the window (menu bar, submenus, popup and chat menus), keyed by
// its object name, or its menu's name and place where it has none.
QMap<QString, QString> menuTexts(TfrmMain &frm)
{
    // A QMap keeps one text per key, so an action that sits in two menus under its own object name
    // counts once. Being sorted, the maps of two languages can also be compared key by key.
    QMap<QString, QString> texts;
    // The menu bar is no QMenu, so the search below would miss its captions. Every action of the
    // bar must carry a menu here, since its menu() is used unchecked; the "bar/" prefix keeps
    // these keys apart from those of the entries.
    for (QAction *a : frm.menuBar()->actions())
        texts.insert(QStringLiteral("bar/") + a->menu()->objectName(), a->text());
    // The search goes down through all children of the window, so submenus and popup menus it owns
    // are met without following the actions. A submenu's caption is read as an entry of its parent
    // menu.
    for (QMenu *menu : frm.findChildren<QMenu *>()) {
        const QList<QAction *> entries = menu->actions();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            QAction *a = entries[i];
            // A titled section is a separator too, so its title is left out of the map.
            if (a->isSeparator() || a->text().isEmpty())
                continue;
            // The place counts separators and empty entries as well: an unnamed action after two
            // entries and a separator gets "<menu>/3". The keys of two languages match only if
            // both windows build their menus in the same order.
            const QString key = a->objectName().isEmpty()
                                    ? menu->objectName() + QLatin1Char('/') + QString::number(i)
                                    : a->objectName();
            texts.insert(key, a->text());
        }
    }
    return texts;
}

// The window's menu texts for a language, from a window made after the catalogues are in.
QMap<QString, QString> windowMenuTexts(const QString &language)
{
    palinor::InstallTranslations(language);
    // Declared before the window so that it is destroyed after it: the folder of the options file
    // must last as long as the window may use it.
    QTemporaryDir dir;
    TfrmMain frm(dir.filePath(QStringLiteral("PalinorOpts.cfg")), [] { return QString(); });
    // The texts are copied into the map, so they outlive the window, and the next language can be
    // installed without changing them.
    return menuTexts(frm);
}

// Words the languages share with English, kept on purpose: menu captions and channel names.
const QMap<QString, QStringList> kSameInLanguage = {
    {QStringLiteral("de"), {QStringLiteral("&2 Orange"), QStringLiteral("OOC"), QStringLiteral("Emote"),
                           QStringLiteral("&Normal")}},
    {QStringLiteral("fr"),
     {QStringLiteral("&2 Orange"), QStringLiteral("&8 Violet"), QStringLiteral("&Image"), QStringLiteral("Emote")}},
};

} // namespace

// The installed language is shared by the whole program, so each test puts in the one it needs
// before it makes its windows. Qt Test runs a test once for every row of the _data slot that bears
// its name, and cleanup after every row.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void everyMenuEntryTranslated_data();
    void everyMenuEntryTranslated();
    void gameChannelsTranslated_data();
    void gameChannelsTranslated();
    void qtCatalogueBeside_data();
    void qtCatalogueBeside();
    void chosenLanguage_data();
    void chosenLanguage();
    void programFollowsSystemAndCommandLine_data();
    void programFollowsSystemAndCommandLine();
    void plateHoldsEveryExample_data();
    void plateHoldsEveryExample();
    void aboutWindow_data();
    void aboutWindow();
    void guideFromHelpMenu_data();
    void guideFromHelpMenu();
};

// Runs after a failed row too. gameChannelsTranslated reads its English texts without installing a
// language first, so it relies on this when an earlier row has put in German or French.
void TestTranslations::cleanup()
{
    palinor::InstallTranslations(QStringLiteral("en"));
}

void TestTranslations::everyMenuEntryTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

void TestTranslations::everyMenuEntryTranslated()
{
    QFETCH(QString, language);
    const QMap<QString, QString> english = windowMenuTexts(QStringLiteral("en"));
    const QMap<QString, QString> translated = windowMenuTexts(language);
    // Must come before the loop: value() gives an empty text for a missing key, which differs from
    // the English one and would pass for a translation.
    QCOMPARE(translated.keys(), english.keys());
    // Guards against a walk that finds few or no menus, where the loop below would have nothing to
    // complain of.
    QVERIFY(english.size() > 50);
    QStringList untranslated;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        // The exception is matched on the whole English caption, access key included: "&Normal" is
        // let through in German, while "Normal" would be reported. All leftovers are gathered
        // first, so one run names them all.
        if (translated.value(it.key()) == it.value() && !kSameInLanguage.value(language).contains(it.value()))
            untranslated << it.key() + QStringLiteral(": ") + it.value();
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(", "))));
    // The menus' own access keys stay unique within each menu of the translated window.
    palinor::InstallTranslations(language);
    TfrmMain frm;
    QStringList clashes;
    for (QMenu *menu : frm.findChildren<QMenu *>()) {
        // Starts empty for each menu, since the same letter may serve in two different menus.
        QStringList keys;
        for (QAction *a : menu->actions()) {
            // An entry without an ampersand, or with one as its last character, has no access key
            // and cannot clash.
            const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
            if (a->isSeparator() || amp < 0 || amp + 1 >= a->text().size())
                continue;
            // Access keys ignore case, so the letter is compared in lower case: "&File" gives "f"
            // and "&2 Orange" gives "2". A second "&format" in the same menu would then be
            // reported.
            const QString key = a->text().mid(amp + 1, 1).toLower();
            if (keys.contains(key))
                clashes << menu->objectName() + QStringLiteral(": ") + a->text();
            keys << key;
        }
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral(", "))));
}

void TestTranslations::gameChannelsTranslated_data()
{
    // The three expected names belong to channels 1, 3 and 72, in the order of the columns.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("say");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("raidSay");
    QTest::newRow("German") << "de" << "Sagen" << "Gruppe" << "Schlachtzug sagen";
    QTest::newRow("French") << "fr" << "Dire" << "Groupe" << "Dire au raid";
}

void TestTranslations::gameChannelsTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, say);
    QFETCH(QString, group);
    QFETCH(QString, raidSay);
    const int count = GameChannels::ChannelCount();
    // Pins the number of channels, because 135 is used further down as the first number past the
    // last one.
    QCOMPARE(count, 134);
    // Filled before the language goes in, as the same calls answer in the installed language
    // afterwards. Channels count from 1 and the lists from 0, hence the n - 1 below.
    QStringList englishNames, englishExamples;
    for (int n = 1; n <= count; ++n) {
        englishNames << GameChannels::ChannelName(n);
        englishExamples << GameChannels::ChannelExample(n);
    }
    // The return value is the language really in use, so a catalogue that fails to load stops the
    // test here instead of listing every channel as untranslated.
    QCOMPARE(palinor::InstallTranslations(language), language);
    QCOMPARE(GameChannels::ChannelName(1), say);
    QCOMPARE(GameChannels::ChannelName(3), group);
    QCOMPARE(GameChannels::ChannelName(72), raidSay);
    QStringList untranslated;
    for (int n = 1; n <= count; ++n) {
        const QString name = GameChannels::ChannelName(n);
        if (name == englishNames[n - 1] && !kSameInLanguage.value(language).contains(name))
            untranslated << QString::number(n) + QStringLiteral(" name: ") + name;
        // Examples have no list of exceptions: a whole sentence equal to the English one counts as
        // untranslated.
        if (GameChannels::ChannelExample(n) == englishExamples[n - 1])
            untranslated << QString::number(n) + QStringLiteral(" example: ") + englishExamples[n - 1];
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(", "))));
    // Slots the game does not know, and the placeholder's stand-in, are shown translated too.
    QVERIFY(GameChannels::ChannelName(135).endsWith(QStringLiteral(" 135")));
    // German uses the word "Slot" as well, so its text may equal the English one; the comparison
    // only has force for French.
    QVERIFY(GameChannels::ChannelName(135) != QStringLiteral("Slot 135") || language == QStringLiteral("de"));
    QVERIFY(GameChannels::DisplayExample(135, QStringLiteral("Sample text for 135"))
            != QStringLiteral("Text in the colour of slot 135."));
    // A slot's built-in texts are shown translated, a text the user typed as typed.
    QCOMPARE(GameChannels::DisplayDescription(1, DefaultSlotDescription(1)), say);
    QVERIFY(GameChannels::DisplayExample(10, DefaultSlotExample(10)) != DefaultSlotExample(10));
    // "Hail" is not the built-in description of slot 1, so it must come back unchanged even though
    // that slot has a translated one.
    QCOMPARE(GameChannels::DisplayDescription(1, QStringLiteral("Hail")), QStringLiteral("Hail"));
    QCOMPARE(GameChannels::DisplayExample(1, QStringLiteral("Tarv says hi")), QStringLiteral("Tarv says hi"));
}

void TestTranslations::qtCatalogueBeside_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("German") << "de" << "Abbrechen";
    QTest::newRow("French") << "fr" << "Annuler";
    // Without a catalogue entry translate() hands back its source text, so English expects the
    // very word asked for.
    QTest::newRow("English") << "en" << "Cancel";
}

void TestTranslations::qtCatalogueBeside()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    palinor::InstallTranslations(language);
    // The message boxes' and dialogs' buttons come from Qt's own catalogue.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

void TestTranslations::chosenLanguage_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("shown");
    QTest::newRow("de") << "de" << "de";
    QTest::newRow("fr") << "fr" << "fr";
    QTest::newRow("a region falls back to its language") << "de_AT" << "de";
    QTest::newRow("BCP 47 form") << "fr-CA" << "fr";
    QTest::newRow("English") << "en" << "en";
    QTest::newRow("a language without a catalogue") << "it" << "en";
    QTest::newRow("nonsense") << "xx" << "en";
}

void TestTranslations::chosenLanguage()
{
    QFETCH(QString, asked);
    QFETCH(QString, shown);
    // The answer names the catalogue chosen, not the one asked for: "de_AT" gives "de", and "it"
    // gives "en".
    QCOMPARE(palinor::InstallTranslations(asked), shown);
    const bool english = shown == QStringLiteral("en");
    // Checks both directions at once: the caption must stay "&File" when English is shown and must
    // differ otherwise. For "fr-CA" both sides are false, for "xx" both are true.
    QCOMPARE(QCoreApplication::translate("TfrmMain", "&File") == QStringLiteral("&File"), english);
}

void TestTranslations::programFollowsSystemAndCommandLine_data()
{
    QTest::addColumn<QString>("language"); // LANGUAGE; "-" leaves it unset
    QTest::addColumn<QString>("lang");     // LANG with LC_ALL unset; empty keeps LC_ALL=C.UTF-8
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstWord");
    QTest::addColumn<QString>("usage");
    const QStringList help{QStringLiteral("--help")};
    const QString en = QStringLiteral("Usage: palinor [options] [file]");
    const QString de = QStringLiteral("Aufruf: palinor [Optionen] [Datei]");
    const QString fr = QStringLiteral("Usage : palinor [options] [fichier]");
    QTest::newRow("no preference") << "-" << "" << help << "Usage:" << en;
    QTest::newRow("LANGUAGE=de") << "de" << "" << help << "Aufruf:" << de;
    QTest::newRow("LANGUAGE=fr") << "fr" << "" << help << "Usage :" << fr;
    QTest::newRow("LANGUAGE=de_AT") << "de_AT" << "" << help << "Aufruf:" << de;
    // The list is tried from left to right, and English counts as a match although it is the
    // source language. In the next row "it" has no catalogue, so the search goes on to "de".
    QTest::newRow("English before German") << "en:de" << "" << help << "Usage:" << en;
    QTest::newRow("untranslated before German") << "it:de" << "" << help << "Aufruf:" << de;
#ifndef Q_OS_WIN
    // Windows takes its languages from the system's settings, not from LANG.
    QTest::newRow("LANG=fr_FR.UTF-8") << "-" << "fr_FR.UTF-8" << help << "Usage :" << fr;
#endif
    QTest::newRow("--lang de beats LANGUAGE") << "fr" << "" << QStringList{"--lang", "de", "--help"} << "Aufruf:" << de;
    // Together with the row above this covers both spellings of the option, and its place before
    // and after --help.
    QTest::newRow("--lang en beats LANGUAGE") << "de" << "" << QStringList{"--help", "--lang=en"} << "Usage:" << en;
    // A rejected command line starts with the program's name, and the usage line must still follow
    // in the chosen language. The test also takes this first word as the sign to check the
    // parser's complaint.
    QTest::newRow("wrong command line") << "de" << "" << QStringList{"--bogus"} << "palinor:" << de;
    QTest::newRow("wrong command line, --lang") << "de" << "" << QStringList{"--lang", "fr", "--bogus"} << "palinor:" << fr;
}

void TestTranslations::programFollowsSystemAndCommandLine()
{
    QFETCH(QString, language);
    QFETCH(QString, lang);
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstWord);
    QFETCH(QString, usage);
    // Starts from the caller's environment so that the program still finds what it needs to run;
    // LANGUAGE is then dropped, lest the setting of whoever runs the tests decide the result.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LANGUAGE"));
    if (language != QStringLiteral("-"))
        env.insert(QStringLiteral("LANGUAGE"), language);
    // LC_ALL and LC_MESSAGES outrank LANG, so LANG has no effect until both are gone.
    if (!lang.isEmpty()) {
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.insert(QStringLiteral("LANG"), lang);
    }
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(PALINOR_EXECUTABLE), arguments);
    // Also false if the program could not be started, not only after 30 seconds.
    QVERIFY(program.waitForFinished(30000));
    // Both streams are joined, output before errors, so the same checks serve for the help text
    // and for a complaint, whichever stream carries it.
    const QString out = QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
    QVERIFY2(out.startsWith(firstWord), qPrintable(out.left(80)));
    // The line break makes sure the usage line ends there, with nothing after the file argument.
    QVERIFY2(out.contains(usage + QLatin1Char('\n')), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("--lang <lang>")), qPrintable(out));
    // The parser's complaint comes from Qt's own catalogue.
    if (firstWord == QStringLiteral("palinor:"))
        QVERIFY2(!out.contains(QStringLiteral("Unknown option")), qPrintable(out));
}

void TestTranslations::plateHoldsEveryExample_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

void TestTranslations::plateHoldsEveryExample()
{
    QFETCH(QString, language);
    palinor::InstallTranslations(language);
    QTemporaryDir dir;
    TfrmMain frm(dir.filePath(QStringLiteral("PalinorOpts.cfg")), [] { return QString(); });
    // The window has to be shown before measuring, so that the plate has the size and font its
    // layout gives it.
    showActive(frm);
    // The plate wraps its text and keeps it to the bottom: the longest line of chat must fit.
    const QFontMetrics fm(exampleOf(frm)->font());
    for (int n = 1; n <= GameChannels::ChannelCount(); ++n) {
        const QString example = GameChannels::ChannelExample(n);
        // The rectangle is as wide as the plate but 10000 high, so only the width limits the text
        // and the height that comes back is what the wrapped lines need. Three lines of 15 pixels
        // give 45, which must not exceed the plate's height.
        const QRect needed = fm.boundingRect(QRect(0, 0, exampleOf(frm)->width(), 10000), Qt::TextWordWrap, example);
        // The width is checked as well because wrapping breaks only between words: a single word
        // wider than the plate would stick out at the side.
        QVERIFY2(needed.height() <= exampleOf(frm)->height() && needed.width() <= exampleOf(frm)->width(),
                 qPrintable(QStringLiteral("slot %1: %2").arg(n).arg(example)));
    }
}

void TestTranslations::aboutWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("license");
    QTest::newRow("English") << "en" << "About Palinor" << "Released under the MIT license.";
    QTest::newRow("German") << "de" << QString::fromUtf8("Über Palinor") << QString::fromUtf8("Veröffentlicht unter der MIT-Lizenz.");
    QTest::newRow("French") << "fr" << QString::fromUtf8("À propos de Palinor") << QString::fromUtf8("Publié sous la licence MIT.");
}

void TestTranslations::aboutWindow()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, license);
    // The page needs no more scrolling in the language than in English (none, on the design's
    // face): the window keeps its size.
    const auto scrolling = [] {
        // Made afresh on each call, so it takes its texts from the language installed at that
        // moment.
        TfrmAbout english(QStringLiteral("https://example.org/maker/"));
        english.show();
        if (!QTest::qWaitForWindowExposed(&english))
            return -1;
        // The scroll bar's maximum is the part of the page that does not fit, and 0 when all of it
        // is visible. It is never negative, so -1 can stand for a window that did not appear.
        return english.findChild<QTextBrowser *>(QStringLiteral("web"))->verticalScrollBar()->maximum();
    };
    // English is measured on the same machine and with the same fonts, so the limit is a
    // comparison and not a fixed number of pixels.
    palinor::InstallTranslations(QStringLiteral("en"));
    const int englishScrolling = scrolling();
    QVERIFY(englishScrolling >= 0);
    palinor::InstallTranslations(language);
    TfrmAbout about(QStringLiteral("https://example.org/maker/"));
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.windowTitle(), title);
    const QTextBrowser *web = about.findChild<QTextBrowser *>(QStringLiteral("web"));
    const QString text = web->toPlainText();
    QVERIFY2(text.contains(license), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("eqclient.ini")));
    QVERIFY(text.contains(QStringLiteral("https://example.org/maker/")));
    // A translation may need less scrolling than English, but not more.
    QVERIFY(web->verticalScrollBar()->maximum() <= englishScrolling);
}

void TestTranslations::guideFromHelpMenu_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "en" << "Palinor Guide";
    QTest::newRow("German") << "de" << "Palinor-Anleitung";
}

void TestTranslations::guideFromHelpMenu()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    // With a guide already in place the first trigger would open it, and the message expected
    // below would not come.
    if (!palinor::InstalledGuidePath().isEmpty())
        QSKIP("a guide is installed beside the test program");
    palinor::InstallTranslations(language);
    // Answers the window's message boxes from a list, so an answer has to be queued before the
    // action that opens the box.
    TScriptedModalHost host;
    TfrmMain frm;
    QAction *entry = frm.findChild<QAction *>(QStringLiteral("mnoGuide"));
    QVERIFY(entry);
    QVERIFY(menuOf(frm, "Help1")->actions().contains(entry));

    // Not installed: the window says where it looked.
    host.MessageAnswers.push_back(QMessageBox::Ok);
    entry->trigger();
    QCOMPARE(host.Messages.size(), 1);
    QCOMPARE(host.Messages.constFirst().Title, title);
    QVERIFY(host.Messages.constFirst().Text.contains(QStringLiteral("guide.md")));

    // Installed in the program's folder (the Windows place): shown read-only, pictures beside it.
    const QString place = palinor::GuideCandidates().constLast();
    const QDir folder = QFileInfo(place).dir();
    // Remembered before mkpath, so that the end of the test removes the folder only if the test
    // made it.
    const bool made = !folder.exists();
    QFile guide(place);
    if (!QDir().mkpath(folder.path()) || !guide.open(QIODevice::WriteOnly))
        QSKIP("the test program's folder cannot be written");
    guide.write("# Palinor Guide\n\nOpen your file.\n");
    // Closing writes the buffered text out; the guide must be complete on disk before the entry is
    // triggered again.
    guide.close();
    // The same action in the same window now finds the file, so the place is looked up at each
    // trigger and not once at the start.
    entry->trigger();
    QTextBrowser *text = nullptr;
    // Waits with the event loop running, as the guide's window need not be there when trigger()
    // returns.
    QTRY_VERIFY((text = frm.findChild<QTextBrowser *>(QStringLiteral("GuideText"))) != nullptr);
    QVERIFY(text->isReadOnly());
    QVERIFY(text->toPlainText().contains(QStringLiteral("Open your file.")));
    QCOMPARE(text->window()->windowTitle(), title);
    // Still the one message from the first trigger: opening the guide raised no further box.
    QCOMPARE(host.Messages.size(), 1);
    text->window()->close();
    // The file goes first, since rmdir removes only an empty folder. Left behind, it could make
    // the next row find an installed guide and skip.
    QFile::remove(place);
    if (made)
        QDir().rmdir(folder.path());
}

// Provides the main function with a QApplication, which the windows need. The moc file is included
// below because the test class is declared in a source file, not in a header.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
