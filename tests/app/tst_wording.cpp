// SPDX-License-Identifier: MIT
// One name per idea, in English, German and French: an undo entry names the command as the menu
// shows it (with the palette it gave), a colour step has one form for one slot and for several,
// the palette question says what happens. Where the player chooses a background, the entry says
// that the marks judge the game's chat window, and the Tools menu names its two groups of
// backgrounds. The list drawn on the preview's background still shows every line's swatch. An
// error box ends its sentence in every language.

#include "Language.h"
#include "ScriptedModalHost.h"
#include "WindowTestSupport.h"
#include "frmMain.h"

#include <QHelpEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

namespace {

// A menu caption as a sentence names it: no access key, no ellipsis.
QString commandName(const QAction *entry)
{
    QString text = entry->text();
    text.remove(u'&');
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    return text;
}

// The window in a language (its catalogue in before the window is made), with an options file
// of its own and no game found.
struct TWindowIn {
    explicit TWindowIn(const QString &language)
        : Language(palinor::InstallTranslations(language))
    {
    }
    QString Language;
    QTemporaryDir Dir;
    TfrmMain Frm{Dir.filePath(QStringLiteral("PalinorOpts.cfg")), [] { return QString(); }};
};

const char *const kBackgroundEntries[] = {"Background1", "BkgLight",           "BkgDark",
                                          "BkgImage",    "mnoLoadImg",         "mnoChatBackground",
                                          "mnoListPreviewBack", "mnoChatGameWindow"};

} // namespace

class TestWording : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void undoNamesTheCommand_data();
    void undoNamesTheCommand();
    void oneFormForColorSteps_data();
    void oneFormForColorSteps();
    void paletteQuestion_data();
    void paletteQuestion();
    void backgroundsSayWhatTheMarksJudge_data();
    void backgroundsSayWhatTheMarksJudge();
    void listOnPreviewKeepsEverySwatch_data();
    void listOnPreviewKeepsEverySwatch();
    void errorBoxEndsItsSentence_data();
    void errorBoxEndsItsSentence();
};

void TestWording::cleanup()
{
    palinor::InstallTranslations(QStringLiteral("en"));
}

void TestWording::undoNamesTheCommand_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("command");
    for (const char *language : {"en", "de", "fr"})
        for (const char *command : {"mnoRestoreTarv", "mnoMakeReadable", "mnoMakeAllReadable", "mnoImport"})
            QTest::addRow("%s %s", language, command) << language << command;
}

void TestWording::undoNamesTheCommand()
{
    QFETCH(QString, language);
    QFETCH(QString, command);
    TWindowIn w(language);
    TScriptedModalHost host;
    showActive(w.Frm);
    // Slot 1 dark blue: hard to read in the game's chat window.
    QVERIFY(openSlotsFile(w.Frm, 34, [](int n) { return n == 1 ? TColor(0x003F0000) : DefaultSlotColor(n); }));
    listOf(w.Frm)->SetItemIndex(0);
    QAction *undo = actionOf(w.Frm, QStringLiteral("mnoUndo"));
    const QString prefix = undo->text();
    QAction *entry = actionOf(w.Frm, command);
    QString expected = commandName(entry);
    if (command == QLatin1String("mnoRestoreTarv")) {
        // The command is the submenu's; the entry names the palette.
        expected = commandName(actionOf(w.Frm, QStringLiteral("mnoRestore"))) + QStringLiteral(" (") + expected
            + QLatin1Char(')');
        host.MessageAnswers.push_back(QMessageBox::Yes);
    } else if (command == QLatin1String("mnoMakeAllReadable")) {
        host.MessageAnswers.push_back(QMessageBox::Yes);
    } else if (command == QLatin1String("mnoImport")) {
        const QString other = w.Dir.filePath(QStringLiteral("other.ini"));
        QVERIFY(writeBytes(other, slotsFileBytes(34, [](int n) { return TColor(0x00102030 + n); })));
        host.FileAnswers.push_back(other);
        host.MessageAnswers.push_back(QMessageBox::Ok);
    }
    entry->trigger();
    QVERIFY2(host.Unexpected.isEmpty(), qPrintable(host.Unexpected.join(u'\n')));
    QCOMPARE(historyOf(w.Frm).count(), 1);
    QCOMPARE(undo->text(), prefix + QLatin1Char(' ') + expected);
}

void TestWording::oneFormForColorSteps_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("oneSlot");
    QTest::addColumn<QString>("threeSlots");
    QTest::newRow("English") << "en" << "&Undo Color of Say" << "&Undo Color of 3 slots";
    QTest::newRow("German") << "de" << QString::fromUtf8("&Rückgängig Farbe von Sagen")
                            << QString::fromUtf8("&Rückgängig Farbe von 3 Slots");
    QTest::newRow("French") << "fr" << "&Annuler Couleur de Dire" << "&Annuler Couleur de 3 emplacements";
}

void TestWording::oneFormForColorSteps()
{
    QFETCH(QString, language);
    QFETCH(QString, oneSlot);
    QFETCH(QString, threeSlots);
    TWindowIn w(language);
    TScriptedModalHost host;
    showActive(w.Frm);
    QVERIFY(openSlotsFile(w.Frm, 34));
    selectSlots(w.Frm, {1});
    actionOf(w.Frm, QStringLiteral("N1Red1"))->trigger();
    QCOMPARE(actionOf(w.Frm, QStringLiteral("mnoUndo"))->text(), oneSlot);
    selectSlots(w.Frm, {1, 2, 3});
    actionOf(w.Frm, QStringLiteral("N4Green1"))->trigger();
    QCOMPARE(actionOf(w.Frm, QStringLiteral("mnoUndo"))->text(), threeSlots);
}

void TestWording::paletteQuestion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<QString>("question");
    QTest::newRow("English, 35 slots") << "en" << 35
                                       << "Give 34 slots the colors of Tarv's Picks? 1 other slot keeps its color.";
    QTest::newRow("English, 128 slots") << "en" << 128
                                        << "Give 34 slots the colors of Tarv's Picks? 94 other slots keep their colors.";
    QTest::newRow("German, 35 slots")
        << "de" << 35
        << QString::fromUtf8("34 Slots die Farben der Palette „Tarvs Auswahl“ geben? 1 anderer Slot behält seine Farbe.");
    QTest::newRow("French, 128 slots")
        << "fr" << 128
        << QString::fromUtf8("Donner à 34 emplacements les couleurs de la palette « La sélection de Tarv » ? "
                             "94 autres emplacements gardent leurs couleurs.");
}

void TestWording::paletteQuestion()
{
    QFETCH(QString, language);
    QFETCH(int, slotCount);
    QFETCH(QString, question);
    TWindowIn w(language);
    TScriptedModalHost host;
    showActive(w.Frm);
    QVERIFY(openSlotsFile(w.Frm, slotCount));
    host.MessageAnswers.push_back(QMessageBox::No);
    actionOf(w.Frm, QStringLiteral("mnoRestoreTarv"))->trigger();
    QCOMPARE(host.Messages.size(), 1);
    QCOMPARE(host.Messages.first().Text, question);
    QCOMPARE(historyOf(w.Frm).count(), 0);
}

void TestWording::backgroundsSayWhatTheMarksJudge_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("judged"); // what every background entry's tip says
    QTest::newRow("English") << "en" << "always judge your colors on the game's chat window";
    QTest::newRow("German") << "de" << "beurteilen Ihre Farben immer im Chatfenster des Spiels";
    QTest::newRow("French") << "fr" << QString::fromUtf8("jugent toujours vos couleurs sur la fenêtre de chat du jeu");
}

void TestWording::backgroundsSayWhatTheMarksJudge()
{
    QFETCH(QString, language);
    QFETCH(QString, judged);
    TWindowIn w(language);
    showActive(w.Frm);
    for (const char *name : kBackgroundEntries) {
        const QAction *entry = actionOf(w.Frm, QString::fromLatin1(name));
        QVERIFY2(entry->statusTip().contains(judged) && entry->statusTip().contains(QChar(0x26a0)),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), entry->statusTip())));
        QCOMPARE(entry->toolTip(), entry->statusTip());
    }

    // The Tools menu names its two groups of backgrounds, each over its own entries.
    QMenu *tools = menuOf(w.Frm, QStringLiteral("Tools1"));
    const QList<QAction *> entries = tools->actions();
    QStringList names;
    for (const QAction *a : entries)
        names << a->objectName();
    const qsizetype preview = names.indexOf(QStringLiteral("secPreviewBack"));
    const qsizetype chatWindow = names.indexOf(QStringLiteral("secChatWindow"));
    QVERIFY(preview >= 0 && chatWindow > preview);
    QCOMPARE(names.mid(preview + 1, 1), QStringList{QStringLiteral("Background1")});
    QCOMPARE(names.mid(chatWindow + 1, 2),
             (QStringList{QStringLiteral("mnoChatBackground"), QStringLiteral("mnoListPreviewBack")}));
    QVERIFY(!menuOf(w.Frm, QStringLiteral("mnuView"))->actions().contains(actionOf(w.Frm, "mnoListPreviewBack")));
    tools->popup(w.Frm.mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(tools->isVisible());
    for (qsizetype section : {preview, chatWindow}) {
        QVERIFY(entries.at(section)->isSeparator());
        QVERIFY(!entries.at(section)->text().isEmpty());
        QVERIFY2(!tools->actionGeometry(entries.at(section)).isEmpty(), qPrintable(entries.at(section)->text()));
    }
    // Pointing at an entry in the open menu shows its tip.
    QAction *chatBackground = actionOf(w.Frm, QStringLiteral("mnoChatBackground"));
    const QPoint at = tools->actionGeometry(chatBackground).center();
    QHelpEvent help(QEvent::ToolTip, at, tools->mapToGlobal(at));
    QCoreApplication::sendEvent(tools, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), chatBackground->toolTip());
    QToolTip::hideText();
    tools->close();
}

void TestWording::listOnPreviewKeepsEverySwatch_data()
{
    QTest::addColumn<QString>("background");
    QTest::newRow("light") << "BkgLight";
    QTest::newRow("dark") << "BkgDark";
    QTest::newRow("picture") << "BkgImage";
}

void TestWording::listOnPreviewKeepsEverySwatch()
{
    QFETCH(QString, background);
    // Colors that vanish on one background or another: the light and the dark preview's own,
    // an orange near the light one, near black, white, and the game's default.
    const QList<TColor> colors = {TfrmMain::LightBackColor, 0x0070A0C8, TfrmMain::DarkBackColor,
                                  0x00050505, 0x00FFFFFF, 0};
    TWindowIn w(QStringLiteral("en"));
    showActive(w.Frm);
    QVERIFY(openSlotsFile(w.Frm, int(colors.size()), [&](int n) { return colors.at(n - 1); }));
    actionOf(w.Frm, background)->trigger();
    actionOf(w.Frm, QStringLiteral("mnoListPreviewBack"))->trigger();
    listOf(w.Frm)->setCurrentIndex(QModelIndex());
    listOf(w.Frm)->selectionModel()->clearSelection();
    const QImage image = grabImage(listOf(w.Frm)->viewport());
    const QRgb frame = qRgb(128, 128, 128);
    const auto grey = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == (frame & 0xFFFFFF); };
    for (int n = 1; n <= colors.size(); ++n) {
        // The swatch: a square in a grey frame at the line's start, filled with the slot's color
        // (the game's default half white, half black).
        const QRect line = lineRectOf(w.Frm, n);
        QRect swatch;
        for (int y = line.top(); y <= line.bottom() && swatch.isNull(); ++y)
            for (int x = line.left(); x < line.left() + line.height() * 4 && swatch.isNull(); ++x) {
                int side = 0;
                while (x + side <= line.right() && grey(x + side, y))
                    ++side;
                if (side >= 6 && y + side - 1 <= line.bottom()
                    && countPixels(image, QRect(x, y, 1, side), frame) == side
                    && countPixels(image, QRect(x + side - 1, y, 1, side), frame) == side
                    && countPixels(image, QRect(x, y + side - 1, side, 1), frame) == side)
                    swatch = QRect(x, y, side, side).adjusted(1, 1, -1, -1);
            }
        QVERIFY2(!swatch.isNull(), qPrintable(QStringLiteral("no swatch on line %1").arg(n)));
        const int inside = swatch.width() * swatch.height();
        if (colors.at(n - 1) == 0) {
            QVERIFY(countPixels(image, swatch, qRgb(255, 255, 255)) >= inside / 3);
            QVERIFY(countPixels(image, swatch, qRgb(0, 0, 0)) >= inside / 3);
        } else {
            QCOMPARE(countPixels(image, swatch, rgbOf(colors.at(n - 1))), inside);
        }
    }
}

void TestWording::errorBoxEndsItsSentence_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

void TestWording::errorBoxEndsItsSentence()
{
    QFETCH(QString, language);
    TWindowIn w(language);
    TScriptedModalHost host;
    const QString file = w.Dir.filePath(QStringLiteral("eqclient.ini"));
    QVERIFY(writeBytes(file, "[Defaults]\r\nVideoMode=1\r\n"));
    host.MessageAnswers.push_back(QMessageBox::Ok);
    QVERIFY(!w.Frm.OpenFile(file));
    QCOMPARE(host.Messages.size(), 1);
    const QString text = host.Messages.first().Text;
    QVERIFY2(text.contains(QLatin1String("[TextColors]")) && text.endsWith(u'.'), qPrintable(text));
}

QTEST_MAIN(TestWording)
#include "tst_wording.moc"
