// SPDX-License-Identifier: MIT
// The game settings file as a document: reading [TextColors] into the slot table, writing it
// back, the modified state and caption, and the document commands with scripted dialogs.

#include "TestPaths.h"
#include "BuiltinTables.h"
#include "ColorDocument.h"
#include "ColorSetFile.h"
#include "Exception.h"
#include "FileTestSupport.h"
#include "OtherUserSupport.h"
#include "SystemTestSupport.h"
#include "ORVUtils.h"
#include "OptionsFile.h"
#include "ProfileFile.h"
#include "ScriptedModalHost.h"
#include "SlotTable.h"
#include "WindowPrompts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>

namespace {

// [TextColors] of a file as plain text lines, read without the profile engine: key (lower
// case, first occurrence) to value.
QHash<QString, QString> textColors(const QByteArray &content)
{
    QHash<QString, QString> keys;
    bool inSection = false;
    // Trimming removes the carriage return left by the split, so files with either kind of line
    // end read the same.
    for (const QByteArray &raw : content.split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        // A line starting with a bracket ends the section before it. The name is compared whole
        // and without regard to case, so "[textcolors]" counts too.
        if (line.startsWith(u'[')) {
            inSection = line.compare(QLatin1String("[TextColors]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // A position of -1 means no equals sign and 0 means an empty key; both kinds of line are
        // passed over.
        if (inSection && eq > 0) {
            const QString key = line.left(eq).trimmed().toLower();
            // With "User_1_Red=1" followed by "USER_1_RED=99" the key is already there in lower
            // case, so 1 stays.
            if (!keys.contains(key))
                keys.insert(key, line.mid(eq + 1).trimmed());
        }
    }
    return keys;
}

// A [TextColors] section with the given number of keys User_1_Red, User_1_Green, ... each
// holding the slot number, or value when given.
QByteArray colorKeys(int keyCount, int firstSlot = 1, const QByteArray &value = QByteArray())
{
    // Three keys in a row make one slot: key i goes to slot firstSlot + i / 3 and channel i % 3.
    // colorKeys(4) gives the red, green and blue of slot 1 and the red of slot 2, while
    // colorKeys(6, 40, "7") fills slots 40 and 41 with 7.
    static const char *channels[] = {"Red", "Green", "Blue"};
    QByteArray out;
    for (int i = 0; i < keyCount; ++i) {
        const int n = firstSlot + i / 3;
        // The test is for null, not for empty: the default argument stands for the slot number,
        // while an empty but non-null value would be written as nothing after the equals sign.
        out += "User_" + QByteArray::number(n) + '_' + channels[i % 3] + '='
            + (value.isNull() ? QByteArray::number(n) : value) + '\n';
    }
    return out;
}

// The message must match as a whole, apart from the direction of the slashes. A failed check here
// returns from this helper alone: the failure is recorded, but the calling test runs on with its
// next line.
void expectError(const std::function<void()> &operation, const QString &message)
{
    try {
        operation();
        QFAIL("no error");
    } catch (const palinor::Exception &e) {
        // Messages name files in the system's own form.
        QCOMPARE(QDir::fromNativeSeparators(e.Message()), QDir::fromNativeSeparators(message));
    }
}

} // namespace

// Each test gets a fresh folder, dialog host, options file and document from init. Dialogs are
// scripted: a test queues the answers first, calls the command, then inspects the recorded
// requests and messages.
class TestColorDocument : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void realFiles_data();
    void realFiles();
    void loadColors_data();
    void loadColors();
    void saveColors();
    void saveFailures_data();
    void saveFailures();
    void openAndClose();
    void savePromptOnOpen_data();
    void savePromptOnOpen();
    void saveAs();
    void restorePalette();
    void restoreQuestion_data();
    void restoreQuestion();
    void storingTextsFails();
    void undoHistory();
    void unreadableFiles_data();
    void unreadableFiles();
    void saveAsFailureKeepsFile();
    void unchangedValuesKeepTheirBytes_data();
    void unchangedValuesKeepTheirBytes();
    void replacedFileIsNotWritten_data();
    void replacedFileIsNotWritten();
    void vanishedFileAsks_data();
    void vanishedFileAsks();
    void sizeLimitIsNamed();
    void fileDialogRequests_data();
    void fileDialogRequests();
    void initialDirectory_data();
    void initialDirectory();
    void exportImportReports_data();
    void exportImportReports();

private:
    // The members are declared in the order init builds them. The document is made last, from the
    // options and the prompts, and cleanup takes it down before them.
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TScriptedModalHost> FHost;
    std::unique_ptr<TOptionsFile> FOptions;
    std::unique_ptr<TWindowPrompts> FPrompts;
    std::unique_ptr<TColorDocument> FDoc;
    // Points into FDoc without owning anything, so it is valid only between init and cleanup and
    // is cleared before the document goes.
    const TSlotTable *FTable = nullptr; // the document's

    QString path(const QString &name) const { return FDir->filePath(name); }
    QString optionsPath() const { return path(QStringLiteral("PalinorOpts.cfg")); }
    // The answer has to be queued before Open, because the dialog asks for it during that call. An
    // exception from Open passes through to the caller.
    bool open(const QString &file)
    {
        FHost->FileAnswers.push_back(file);
        return FDoc->Open();
    }
};

void TestColorDocument::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    FHost = std::make_unique<TScriptedModalHost>();
    // The lookup holds its own copy of the path, so it does not depend on FDir staying alive.
    const QString game = FDir->path() + QDir::separator();
    FOptions = std::make_unique<TOptionsFile>(optionsPath(), [game] { return game; });
    FPrompts = std::make_unique<TWindowPrompts>();
    FDoc = std::make_unique<TColorDocument>(*FOptions, *FPrompts);
    FTable = &FDoc->Slots().Table();
}

void TestColorDocument::cleanup()
{
    // The null checks here and below cover an init that stopped before it had made everything. An
    // entry in Unexpected fails the test that has just run, even if its own checks passed.
    if (FHost)
        QCOMPARE(FHost->Unexpected, QStringList());
    FTable = nullptr;
    // The order is the reverse of init: the document goes before the prompts and options it was
    // built on, the dialog host after all three, and the folder with the files last.
    FDoc.reset();
    FPrompts.reset();
    FOptions.reset();
    FHost.reset();
    if (FDir)
        QDir(FDir->path()).removeRecursively();
    FDir.reset();
}

void TestColorDocument::realFiles_data()
{
    QTest::addColumn<QString>("fixture");
    const QDir dir(QStringLiteral(PALINOR_REAL_FIXTURES "/eqclient"));
    const QStringList files = dir.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    // A missing fixture folder would give an empty list and a test without rows, so a minimum
    // number of files is demanded.
    QVERIFY(files.size() >= 14);
    for (const QString &f : files)
        QTest::newRow(qPrintable(f)) << dir.filePath(f);
}

void TestColorDocument::realFiles()
{
    QFETCH(QString, fixture);
    const QByteArray original = readBytes(fixture);
    // The fixture is copied into the temporary folder, because the test saves over the file it
    // opens.
    const QString file = path(QStringLiteral("eqclient.ini"));
    QVERIFY(writeBytes(file, original));
    const QHash<QString, QString> keys = textColors(original);
    int nonEmpty = 0;
    // Keys with an empty value do not count towards the slots, so they are left out of the number
    // that is divided by three below.
    for (const QString &v : keys)
        nonEmpty += v.isEmpty() ? 0 : 1;

    QVERIFY(FDoc->State() == TColorDocument::TDocumentState::NoDocument);
    if (keys.isEmpty()) {
        // A file without colours is reported, naming it; nothing is opened or written.
        QString error;
        try {
            // If nothing is thrown, error stays empty and the comparison with the expected message
            // fails.
            open(file);
        } catch (const palinor::Exception &e) {
            error = e.Message();
        }
        QCOMPARE(error, NoTextColorsMessage(file));
        QVERIFY(error.contains(QDir::toNativeSeparators(file)));
        QVERIFY(FDoc->State() == TColorDocument::TDocumentState::NoDocument);
        QCOMPARE(FDoc->Caption(), QStringLiteral("Palinor"));
        QCOMPARE(readBytes(file), original);
        return;
    }
    const bool opened = open(file);
    QCOMPARE(FHost->OpenRequests.size(), 1);
    QCOMPARE(FHost->OpenRequests[0].FileName, QStringLiteral("eqclient.ini"));
    QVERIFY(opened);
    QCOMPARE(FDoc->Caption(), QStringLiteral("Palinor - eqclient.ini"));
    // Integer division drops an incomplete slot: 103 filled values still make 34 slots.
    QCOMPARE(FTable->SlotCount(), nonEmpty / 3);
    // The table holds one entry more than there are slots, since slots are numbered from 1. An
    // open document with no slots therefore has one entry, and a closed one has none.
    QCOMPARE(FTable->FSlots.size(), nonEmpty / 3 + 1);
    // A missing key gives an empty string, which toInt turns into 0, the same as the document
    // reads for it. This helper understands decimal numbers only.
    const auto channel = [&keys](int n, const char *name) {
        return keys.value(QStringLiteral("user_%1_%2").arg(n).arg(QLatin1String(name))).toInt();
    };
    for (int n = 1; n <= FTable->SlotCount(); ++n) {
        // Red is the lowest byte and blue the highest. Red 12, green 11 and blue 10 give 12 + 2816
        // + 655360 = 658188, which is 0x0A0B0C.
        const TColor expected = TColor(channel(n, "red") + 256 * channel(n, "green")
                                       + 65536 * channel(n, "blue"));
        QCOMPARE(FTable->SlotColor(n), expected);
    }
    QCOMPARE(FTable->SlotDescription(2), QStringLiteral("Tell"));

    // Saving without a change leaves every byte as it was.
    QVERIFY(FDoc->SaveColors());
    QCOMPARE(readBytes(file), original);

    // A change touches exactly the three values of its slot.
    QVERIFY(FDoc->ChangeSlotColor(2, 0x0A0B0C));
    QCOMPARE(FDoc->Caption(), QStringLiteral("Palinor - eqclient.ini *modified"));
    FDoc->Save();
    QCOMPARE(FDoc->Caption(), QStringLiteral("Palinor - eqclient.ini"));
    QByteArray expected = original;
    for (const auto &[name, value] : {std::pair{"Red", "12"}, {"Green", "11"}, {"Blue", "10"}}) {
        // The multi-line flag lets the caret match at each line start, and the digits end before a
        // carriage return, so line ends survive the replacement.
        const QRegularExpression line(QStringLiteral("(?m)^(User_2_%1=)\\d+").arg(QLatin1String(name)));
        // The pattern has one group, so the replacement "\112" is read as group 1 followed by "12"
        // and not as group 11. Latin-1 maps each byte to one character and back, which keeps the
        // bytes around the match intact.
        expected = QString::fromLatin1(expected).replace(line, QStringLiteral("\\1") + value).toLatin1();
    }
    QCOMPARE(readBytes(file), expected);
    QVERIFY(FDoc->CloseDocument());
    // Opening again reads the colour from the file, so it cannot be a value left in memory.
    QVERIFY(open(file));
    QCOMPARE(FTable->SlotColor(2), TColor(0x0A0B0C));

    // Save As into a new file writes [TextColors] alone.
    const QString copy = path(QStringLiteral("copy.ini"));
    FHost->FileAnswers.push_back(copy);
    QVERIFY(FDoc->SaveAs());
    const palinor::TProfileFile written(copy);
    QCOMPARE(written.ReadSections(), QStringList(QStringLiteral("TextColors")));
    // The new file gets all three keys of each slot, including slots that had no complete set of
    // keys in the file opened.
    QCOMPARE(written.ReadSection(QStringLiteral("TextColors")).size(), 3 * FTable->SlotCount());
    const QHash<QString, QString> copied = textColors(readBytes(copy));
    for (int n = 1; n <= FTable->SlotCount(); ++n)
        QCOMPARE(copied.value(QStringLiteral("user_%1_green").arg(n)).toInt(), GreenOf(FTable->SlotColor(n)));
}

// The number of slots is the number of distinct keys with a value divided by three, whatever those
// keys are called. A file counts as having the section only if at least one key stands in it.
void TestColorDocument::loadColors_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<int>("slot");          // a slot to check, 0 for none
    QTest::addColumn<TColor>("color");      // its colour

    QTest::newRow("no section") << QByteArray("[Defaults]\nA=1\n") << false << 0 << 0 << TColor(0);
    // The comment line is no key and the key below belongs to another section, so this reads like
    // a file without the section.
    QTest::newRow("section without keys") << QByteArray("[TextColors]\n; none\n[Other]\nUser_1_Red=4\n")
                                          << false << 0 << 0 << TColor(0);
    QTest::newRow("empty file") << QByteArray("") << false << 0 << 0 << TColor(0);
    // Keys without values still make the section present, so the file opens as a document with no
    // slots.
    QTest::newRow("only empty values") << QByteArray("[TextColors]\nUser_1_Red=\nUser_1_Green=\nUser_1_Blue=\n")
                                       << true << 0 << 0 << TColor(0);
    QTest::newRow("2 values") << "[TextColors]\n" + colorKeys(2) << true << 0 << 0 << TColor(0);
    // 100 / 3 gives 33 slots, and slot 33 has 33, or 0x21, in each channel.
    QTest::newRow("100 values") << "[TextColors]\n" + colorKeys(100) << true << 33 << 33 << TColor(0x212121);
    QTest::newRow("102 values") << "[TextColors]\n" + colorKeys(102) << true << 34 << 34 << TColor(0x222222);
    // One or two values beyond 102 do not complete another slot, so the count stays at 34 here and
    // in the next row.
    QTest::newRow("103 values") << "[TextColors]\n" + colorKeys(103) << true << 34 << 0 << TColor(0);
    QTest::newRow("104 values") << "[TextColors]\n" + colorKeys(104) << true << 34 << 0 << TColor(0);
    QTest::newRow("105 values, slot 35 from 35's keys")
        << "[TextColors]\n" + colorKeys(105) << true << 35 << 35 << TColor(0x232323);
    // The three foreign keys bring the count to 105 and so make a slot 35. It has no keys of its
    // own, so its channels read as 0.
    QTest::newRow("102 values and 3 other keys, slot 35 black")
        << "[TextColors]\n" + colorKeys(102) + "A=1\nB=2\nC=3\n" << true << 35 << 35 << TColor(0);
    // The first occurrence of a key wins, so the later 99 and 1 are not read and slot 1 stays
    // 0x010101.
    QTest::newRow("duplicate key in other case counts once")
        << "[TextColors]\n" + colorKeys(3) + "USER_1_RED=99\nuser_1_green=1\n" << true << 1 << 1 << TColor(0x010101);
    // Removing one of 18 values leaves 17, which make 5 slots; the keys of slot 6 are then outside
    // the table. Slot 5 reads its missing red as 0 and keeps 5 for green and blue.
    QTest::newRow("missing red key of slot 5")
        << "[TextColors]\n" + colorKeys(18).replace("User_5_Red=5\n", "")
        << true << 5 << 5 << TColor(0x050500);
    // The three spellings all mean 128: two hexadecimal forms and a decimal number with blanks
    // around it. The section and key names are in other cases on purpose of the row.
    QTest::newRow("0x80, $80, 128") << QByteArray("[textcolors]\nuser_1_red=0x80\nUser_1_Green=$80\nUser_1_Blue= 128 \n")
                                    << true << 1 << 1 << TColor(0x808080);
    // Text that is no number gives red 0, 0X10 gives green 16, and blue is 7, so the colour is
    // 0x071000.
    QTest::newRow("abc reads as 0") << QByteArray("[TextColors]\nUser_1_Red=abc\nUser_1_Green=0X10\nUser_1_Blue=7\n")
                                    << true << 1 << 1 << TColor(0x071000);
    // Each channel is held within 0 to 255: 300 and 256 become 255 and -5 becomes 0. Nothing
    // spills over into the neighbouring channel's byte.
    QTest::newRow("out of range channels stay in their byte")
        << QByteArray("[TextColors]\nUser_1_Red=300\nUser_1_Green=-5\nUser_1_Blue=256\n")
        << true << 1 << 1 << TColor(0xFF00FF);
}

void TestColorDocument::loadColors()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, present);
    QFETCH(int, slotCount);
    QFETCH(int, slot);
    QFETCH(TColor, color);
    const QString file = path(QStringLiteral("game.ini"));
    QVERIFY(writeBytes(file, content));
    // A file without the section is reported by name; nothing opens.
    bool opened = false;
    QString error;
    try {
        opened = open(file);
    } catch (const palinor::Exception &e) {
        error = e.Message();
    }
    // A row without the section expects both a false result and the message. A row with it expects
    // true and an empty error, so a false result without an exception fails too.
    QCOMPARE(opened, present);
    QCOMPARE(error, present ? QString() : NoTextColorsMessage(file));
    QCOMPARE(FTable->SlotCount(), slotCount);
    // Without a document even the entry below slot 1 is missing, while a document of 0 slots has
    // it.
    QCOMPARE(FTable->FSlots.size(), present ? slotCount + 1 : 0);
    QCOMPARE(FDoc->IsOpen(), present);
    QVERIFY(!FDoc->IsModified());
    if (slot > 0) {
        QCOMPARE(FTable->SlotColor(slot), color);
        QCOMPARE(FTable->SlotDescription(slot), DefaultSlotDescription(slot));
    }
    // Opening alone must not write to the file, however unusual its contents.
    QCOMPARE(readBytes(file), content);
}

void TestColorDocument::saveColors()
{
    // Slot 35 has no keys and slot 5 no red key; slot 1's green is 0x80.
    const QString file = path(QStringLiteral("game.ini"));
    // 34 slots give 102 values and the three foreign keys make 105, so the table has a slot 35
    // without keys of its own.
    QByteArray content = "; top\n[Defaults]\nA=1\n[TextColors]\n" + colorKeys(102) + "X=1\nY=2\nZ=3\n[After]\nB=2\n";
    content.replace("User_5_Red=5\n", "").replace("User_1_Green=1\n", "User_1_Green=0x80\n");
    // Slot 5's red returns as the last key of the section, with 4 in place of 5. It has to stand
    // before "[After]" to belong to [TextColors].
    content.replace("[After]", "User_5_Red=4\n[After]"); // keeps 105 non-empty values
    QVERIFY(writeBytes(file, content));
    QVERIFY(open(file));
    QCOMPARE(FTable->SlotCount(), 35);
    QCOMPARE(FTable->SlotColor(5), TColor(0x050504));
    // Slot 5 is read as red 4, green 5 and blue 5, so only its red differs from the new colour.
    FDoc->Slots().SetColors({{5, RGBColor(5, 5, 5)}});
    QVERIFY(FDoc->SaveColors());
    // Only the key whose value changed is written: 0x80 and the missing keys of slot 35 and of
    // slot 5's red (read as 0, unchanged) stay as they are.
    QByteArray expected = content;
    expected.replace("User_5_Red=4\n", "User_5_Red=5\n");
    QCOMPARE(readBytes(file), expected);

    // A document of 34 slots saved into a file with keys of slot 40 leaves those as they were.
    QVERIFY(writeBytes(file, "[TextColors]\n" + colorKeys(102)));
    QVERIFY(open(file));
    const QString other = path(QStringLiteral("other.ini"));
    // The target already has slots 40 and 41 with 7 and slot 1 with 9, in that order.
    const QByteArray otherContent = "[TextColors]\n" + colorKeys(6, 40, "7") + colorKeys(3, 1, "9");
    QVERIFY(writeBytes(other, otherContent));
    FHost->FileAnswers.push_back(other);
    QVERIFY(FDoc->SaveAs());
    // Slot 1's keys are overwritten where they stand, after those of slots 40 and 41, and the keys
    // of slots 2 to 34 are added behind them. Together they read like colorKeys(102).
    QCOMPARE(readBytes(other), "[TextColors]\n" + colorKeys(6, 40, "7") + colorKeys(102));
}

void TestColorDocument::saveFailures_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason"); // after "Unable to write to <file>"
    QTest::newRow("read-only file") << "read-only"
                                    << ": the file is read-only. Make it writable, or save the colors to another "
                                       "file with File \u203a Save As\u2026";
    QTest::newRow("folder removed") << "no folder"
                                    << ": its folder no longer exists. Save the colors to another file with "
                                       "File \u203a Save As\u2026";
}

void TestColorDocument::saveFailures()
{
    QFETCH(QString, how);
    QFETCH(QString, reason);
    // A file its owner made read-only is refused also when root saves it.
    QVERIFY(QDir(FDir->path()).mkdir(QStringLiteral("sub")));
    // The file has a folder of its own, so that folder can be removed while the options file
    // beside it stays.
    const QString file = path(QStringLiteral("sub/eqclient.ini"));
    const QByteArray content = "[TextColors]\n" + colorKeys(6);
    QVERIFY(writeBytes(file, content));
    QVERIFY(open(file));
    QVERIFY(FDoc->ChangeSlotColor(1, 0xFFFFFF));

    if (how == QLatin1String("read-only")) {
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
    } else {
        QVERIFY(QDir(path(QStringLiteral("sub"))).removeRecursively());
    }
    // The spy is made after the colour change, so it counts only signals sent by the failing save,
    // and none is expected.
    QSignalSpy modified(FDoc.get(), &TColorDocument::ModifiedChanged);
    expectError([this] { FDoc->Save(); }, QStringLiteral("Unable to write to ") + file + reason);
    QVERIFY(FDoc->IsModified());
    QCOMPARE(FDoc->Caption(), QStringLiteral("Palinor - eqclient.ini *modified"));
    QCOMPARE(modified.count(), 0);
    if (how == QLatin1String("read-only"))
        QCOMPARE(readBytes(file), content);

    // The save prompt's Yes fails the same way: the document stays open and modified.
    FHost->MessageAnswers.push_back(QMessageBox::Yes);
    expectError([this] { FDoc->CloseDocument(); }, QStringLiteral("Unable to write to ") + file + reason);
    QVERIFY(FDoc->State() == TColorDocument::TDocumentState::OpenModified);
    QCOMPARE(FTable->SlotCount(), 2);
    // no texts stored
        QVERIFY(!palinor::TProfileFile(optionsPath()).SectionExists(QStringLiteral("Descriptions")));

    // Save As into a place that cannot be written: the document keeps its file, the caption
    // its name, and the document stays modified.
    const QString bad = path(QStringLiteral("nowhere/x.ini"));
    // This creates a folder with the name of the target file, so the path exists but cannot be
    // opened for writing as a file.
    QVERIFY(QDir(FDir->path()).mkpath(QStringLiteral("nowhere/x.ini")));
    FHost->FileAnswers.push_back(bad);
    const QString notAFile = QStringLiteral(": the name belongs to a folder or to something else that is not a file. Save the colors under another name with File \u203a Save As\u2026");
    expectError([this] { FDoc->SaveAs(); }, QStringLiteral("Unable to write to ") + bad + notAFile);
    QCOMPARE(FDoc->FileName(), file);
    QCOMPARE(FDoc->Caption(), QStringLiteral("Palinor - eqclient.ini *modified"));
    QVERIFY(FDoc->IsModified());
    // Write permission is given back so that the temporary folder can be removed on systems that
    // refuse to delete read-only files. For the removed folder the call has no file to act on, and
    // its result is ignored.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestColorDocument::openAndClose()
{
    const QString a = path(QStringLiteral("a.ini"));
    const QString empty = path(QStringLiteral("empty.ini"));
    const QString none = path(QStringLiteral("none.ini"));
    QVERIFY(writeBytes(a, "[TextColors]\n" + colorKeys(6)));
    // A single key without a value is enough for the section to exist, and gives a document with
    // no slots.
    QVERIFY(writeBytes(empty, "[TextColors]\nUser_1_Red=\n"));
    QVERIFY(writeBytes(none, "[Defaults]\nA=1\n"));
    QSignalSpy captions(FDoc.get(), &TColorDocument::CaptionChanged);
    QSignalSpy opened(FDoc.get(), &TColorDocument::DocumentOpened);
    QSignalSpy closed(FDoc.get(), &TColorDocument::DocumentClosed);
    // The folder is given with a trailing separator, and both the dialog request and InitialDir
    // are expected to show it without one.
    FDoc->SetInitialDir(FDir->path() + QDir::separator());

    // Cancelling the dialog changes nothing.
    FHost->FileAnswers.push_back(QString());
    QVERIFY(!FDoc->Open());
    // The reference points into the list of recorded requests. It is read only before the next
    // Open, which adds an entry and may move the others.
    const palinor::TFileDialogRequest &request = FHost->OpenRequests.at(0);
    QCOMPARE(request.Title, QStringLiteral("Select a file to open"));
    QCOMPARE(request.Filters, QStringList({"Ini files (*.ini)", "All files (*.*)"}));
    QCOMPARE(request.DefaultSuffix, QStringLiteral("ini"));
    QCOMPARE(request.Directory, FDir->path());
    QCOMPARE(request.FileName, QStringLiteral("eqclient.ini"));
    QVERIFY(request.FileMustExist);
    // The cancelled dialog must not have closed anything on the way, so no closing signal may have
    // come.
    QCOMPARE(closed.count(), 0);

    QVERIFY(open(a));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(FDoc->InitialDir(), FDir->path());
    QCOMPARE(FDoc->OpenFileName(), a);
    QVERIFY(QFileInfo(optionsPath()).isFile()); // the close before the open made it

    // Change a colour and change it back: still modified.
    const TColor old = FTable->SlotColor(1);
    // Setting the colour a slot already has returns false and leaves the document clean.
    QVERIFY(!FDoc->ChangeSlotColor(1, old));
    QVERIFY(!FDoc->IsModified());
    QVERIFY(FDoc->ChangeSlotColor(1, 0x123456));
    // The modified state follows the steps taken and not a comparison of colours: two steps lead
    // away from the clean state although the colour is the old one. Undoing them instead would
    // make the document clean.
    QVERIFY(FDoc->ChangeSlotColor(1, old));
    QVERIFY(FDoc->State() == TColorDocument::TDocumentState::OpenModified);

    // Exit with a modified document, answer Cancel: it stays open and modified.
    FHost->MessageAnswers.push_back(QMessageBox::Cancel);
    QVERIFY(!FDoc->CloseForWindowClose());
    // The prompt names the file, not its folder.
    QCOMPARE(FHost->Messages.last().Text, QStringLiteral("Save changes to a.ini?"));
    QCOMPARE(FHost->Messages.last().Title, QStringLiteral("Confirm"));
    QCOMPARE(FHost->Messages.last().Buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QVERIFY(FDoc->IsModified());

    // Answer No: the changes go nowhere, the texts go to the options file.
    const QByteArray before = readBytes(a);
    // No discards the colours but still closes in full, including the step that stores the slot
    // texts.
    FHost->MessageAnswers.push_back(QMessageBox::No);
    QVERIFY(FDoc->CloseDocument());
    QCOMPARE(readBytes(a), before);
    QVERIFY(FDoc->State() == TColorDocument::TDocumentState::NoDocument);
    QCOMPARE(FDoc->Caption(), QStringLiteral("Palinor"));
    QCOMPARE(FTable->FSlots.size(), 0);
    // The section has one entry for each of the two slots.
    QCOMPARE(palinor::TProfileFile(optionsPath()).ReadSection(QStringLiteral("Descriptions")).size(), 2);

    // A section of 0 slots is an open document; a file without the section is reported and
    // the open document stays.
    QVERIFY(open(empty));
    QVERIFY(FDoc->State() == TColorDocument::TDocumentState::OpenClean);
    QCOMPARE(FDoc->Caption(), QStringLiteral("Palinor - empty.ini"));
    QCOMPARE(FTable->FSlots.size(), 1);
    // The file is checked before the open document is closed, so the exception leaves that
    // document as it was.
    expectError([&] { open(none); }, NoTextColorsMessage(none));
    QVERIFY(FDoc->State() == TColorDocument::TDocumentState::OpenClean);
    QCOMPARE(FDoc->Caption(), QStringLiteral("Palinor - empty.ini"));
    QVERIFY(FDoc->CloseDocument());
    QCOMPARE(FDoc->Caption(), QStringLiteral("Palinor"));
    QCOMPARE(FDoc->InitialDir(), FDir->path());

    // Close with no document: nothing changes but the options file is made.
    QVERIFY(QFile::remove(optionsPath()));
    QVERIFY(FDoc->CloseDocument());
    QVERIFY(QFileInfo(optionsPath()).isFile());
    QCOMPARE(FDoc->Caption(), QStringLiteral("Palinor"));
    QCOMPARE(captions.last().at(0).toString(), QStringLiteral("Palinor"));
}

// A box closed without a choice reports NoButton, and that has to act like Cancel: nothing is
// saved and nothing is opened.
void TestColorDocument::savePromptOnOpen_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("oldSaved");
    QTest::addColumn<bool>("newOpened");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << true << true;
    QTest::newRow("No") << int(QMessageBox::No) << false << true;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("closed box") << int(QMessageBox::NoButton) << false << false;
}

void TestColorDocument::savePromptOnOpen()
{
    QFETCH(int, answer);
    QFETCH(bool, oldSaved);
    QFETCH(bool, newOpened);
    const QString oldFile = path(QStringLiteral("old.ini"));
    const QString newFile = path(QStringLiteral("new.ini"));
    QVERIFY(writeBytes(oldFile, "[TextColors]\n" + colorKeys(6)));
    // The new file has three slots of 50 each, so slot count and colours both tell it from the old
    // one.
    QVERIFY(writeBytes(newFile, "[TextColors]\n" + colorKeys(9, 1, "50")));
    QVERIFY(open(oldFile));
    // The changed description lives in the open table alone until a close writes it to the options
    // file.
    FDoc->Slots().SetTexts(2, QStringLiteral("Whisper"), QString());
    QVERIFY(FDoc->ChangeSlotColor(2, 0xFFFFFF));

    FHost->MessageAnswers.push_back(QMessageBox::StandardButton(answer));
    QCOMPARE(open(newFile), newOpened);
    // Yes is the one answer that saves: the file then has 255, and otherwise still the 2 it was
    // made with.
    QCOMPARE(textColors(readBytes(oldFile)).value("user_2_red"), oldSaved ? "255" : "2");
    if (newOpened) {
        QCOMPARE(FDoc->Caption(), QStringLiteral("Palinor - new.ini"));
        QCOMPARE(FTable->SlotCount(), 3);
        QCOMPARE(FTable->SlotColor(3), TColor(0x323232));
        QCOMPARE(FTable->SlotDescription(2), QStringLiteral("Whisper")); // via the options file
        QVERIFY(!FDoc->IsModified());
    } else {
        QCOMPARE(FDoc->Caption(), QStringLiteral("Palinor - old.ini *modified"));
        QCOMPARE(FDoc->FileName(), oldFile);
        QCOMPARE(FTable->SlotColor(2), TColor(0xFFFFFF));
        // no texts stored
        QVERIFY(!palinor::TProfileFile(optionsPath()).SectionExists(QStringLiteral("Descriptions")));
        // After Cancel the document must still belong to the old file, although the new name was
        // already chosen in the dialog.
        FDoc->Save(); // goes to the old file
        QCOMPARE(textColors(readBytes(oldFile)).value("user_2_red"), QStringLiteral("255"));
        QCOMPARE(textColors(readBytes(newFile)).value("user_2_red"), QStringLiteral("50"));
    }
}

void TestColorDocument::saveAs()
{
    const QString file = path(QStringLiteral("eqclient.ini"));
    QVERIFY(writeBytes(file, "[TextColors]\n" + colorKeys(6)));
    QVERIFY(open(file));
    const QString initialDir = FDoc->InitialDir();

    // A clean document is written too; the caption shows the new name.
    const QString copy = path(QStringLiteral("copy.txt"));
    FHost->FileAnswers.push_back(copy);
    QVERIFY(FDoc->SaveAs());
    // The reference is read before the next Save As adds another request to the list.
    const palinor::TFileDialogRequest &request = FHost->SaveRequests.at(0);
    QCOMPARE(request.Title, QStringLiteral("Enter a file name to save as"));
    QCOMPARE(request.Filters, QStringList({"Ini files (*.ini)", "Text files (*.txt)"}));
    QCOMPARE(request.DefaultSuffix, QStringLiteral("ini"));
    // The dialog is preset with the full path of the open file, while its folder comes from
    // InitialDir.
    QCOMPARE(request.FileName, file);
    QCOMPARE(request.Directory, initialDir);
    QVERIFY(request.ConfirmOverwrite);
    // A new file gets the platform's line ends.
    QCOMPARE(readBytes(copy).replace("\r\n", "\n"), "[TextColors]\n" + colorKeys(6));
    QCOMPARE(FDoc->Caption(), QStringLiteral("Palinor - copy.txt"));
    QCOMPARE(FDoc->OpenFileName(), copy);
    // Choosing a file in Save As does not move the folder in which the dialogs start.
    QCOMPARE(FDoc->InitialDir(), initialDir);
    // Save As stores no slot texts; the file joins the recent files.
    QVERIFY(!palinor::TProfileFile(optionsPath()).SectionExists(QStringLiteral("Descriptions")));
    // The newest file comes first, and the original stays in the list behind it.
    QCOMPARE(FDoc->RecentFiles(), QStringList({copy, file}));

    // Modified, Save As: clean under the new name; Save afterwards writes the new file.
    QVERIFY(FDoc->ChangeSlotColor(1, 0x000001));
    const QString third = path(QStringLiteral("third.ini"));
    FHost->FileAnswers.push_back(third);
    QVERIFY(FDoc->SaveAs());
    QCOMPARE(FDoc->Caption(), QStringLiteral("Palinor - third.ini"));
    QVERIFY(!FDoc->IsModified());
    QVERIFY(FDoc->ChangeSlotColor(1, 0x000002));
    FDoc->Save();
    QCOMPARE(textColors(readBytes(third)).value("user_1_red"), QStringLiteral("2"));
    // After the second Save As the document belongs to third.ini, so the later red of 2 goes there
    // and copy.txt keeps its 1.
    QCOMPARE(textColors(readBytes(copy)).value("user_1_red"), QStringLiteral("1"));

    // Cancelled: nothing changes.
    FHost->FileAnswers.push_back(QString());
    QVERIFY(!FDoc->SaveAs());
    QCOMPARE(FDoc->FileName(), third);
}

void TestColorDocument::restorePalette()
{
    const QString file = path(QStringLiteral("game.ini"));
    // 108 values make 36 slots, two more than the palette covers.
    QVERIFY(writeBytes(file, "[TextColors]\n" + colorKeys(108)));
    QVERIFY(open(file));
    QSignalSpy repaint(FDoc.get(), &TColorDocument::ColorsChanged);

    FHost->MessageAnswers.push_back(QMessageBox::Cancel);
    QVERIFY(!FDoc->RestorePalette(TColorDocument::TPalette::EQNov2000));
    QCOMPARE(FHost->Messages.last().Text,
             QStringLiteral("Give 34 slots the colors of EQ Nov 15, 2000? 2 other slots "
                            "keep their colors."));
    QCOMPARE(FHost->Messages.last().Buttons, QMessageBox::Yes | QMessageBox::Cancel);
    QCOMPARE(FTable->SlotColor(1), TColor(0x010101));

    // Only the slots the palette knows change; the player's colours above stay.
    FHost->MessageAnswers.push_back(QMessageBox::Yes);
    // Slots 1 to 34 take the palette's colours and 35 and 36 keep theirs, 0x23 and 0x24 in each
    // channel.
    QVERIFY(FDoc->RestorePalette(TColorDocument::TPalette::TarvsPicks));
    for (int n = 1; n <= 34; ++n)
        QCOMPARE(FTable->SlotColor(n), PicksSlotColor(n));
    QCOMPARE(FTable->SlotColor(35), TColor(0x232323));
    QCOMPARE(FTable->SlotColor(36), TColor(0x242424));
    QVERIFY(FDoc->IsModified());
    // The whole palette is one change: one repaint signal and one undo step, however many slots
    // differ.
    QCOMPARE(repaint.count(), 1);
    QCOMPARE(FDoc->UndoStack().undoText(), QStringLiteral("Default All Colors (Tarv's Picks)"));

    // The same palette again changes nothing; a clean document stays clean.
    FDoc->Save();
    FHost->MessageAnswers.push_back(QMessageBox::Yes);
    // Although the question is answered with Yes, no slot differs, so the call returns false and
    // records neither a step nor a repaint.
    QVERIFY(!FDoc->RestorePalette(TColorDocument::TPalette::TarvsPicks));
    QVERIFY(!FDoc->IsModified());
    QCOMPARE(repaint.count(), 1);
    QCOMPARE(FDoc->UndoStack().count(), 1);

    FHost->MessageAnswers.push_back(QMessageBox::Yes);
    QVERIFY(FDoc->RestorePalette(TColorDocument::TPalette::EQNov2000));
    for (int n = 1; n <= 34; ++n)
        QCOMPARE(FTable->SlotColor(n), DefaultSlotColor(n));
    QCOMPARE(FTable->SlotColor(36), TColor(0x242424));
}

// The palette covers 34 slots. Of 128 slots 94 are left over, and a document with fewer than 34
// names only those it has. The rows also cover singular and plural on both sides of the sentence,
// and the second sentence is absent when nothing is left over.
void TestColorDocument::restoreQuestion_data()
{
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<QString>("question");
    QTest::newRow("128 slots") << 128 << "Give 34 slots the colors of EQ Nov 15, 2000? "
                                        "94 other slots keep their colors.";
    QTest::newRow("35 slots") << 35 << "Give 34 slots the colors of EQ Nov 15, 2000? "
                                      "1 other slot keeps its color.";
    QTest::newRow("34 slots") << 34 << "Give 34 slots the colors of EQ Nov 15, 2000?";
    QTest::newRow("1 slot") << 1 << "Give 1 slot the color of EQ Nov 15, 2000?";
}

void TestColorDocument::restoreQuestion()
{
    QFETCH(int, slotCount);
    QFETCH(QString, question);
    // The question depends only on the palette and the slot count, so the static function needs no
    // open document.
    QCOMPARE(TColorDocument::RestoreQuestion(TColorDocument::TPalette::EQNov2000, slotCount),
             question);
}

void TestColorDocument::storingTextsFails()
{
    const QString file = path(QStringLiteral("game.ini"));
    QVERIFY(writeBytes(file, "[TextColors]\n" + colorKeys(6)));
    QVERIFY(open(file));
    QVERIFY(FDoc->ChangeSlotColor(1, 0xABCDEF));
    // The options file cannot be written: a folder stands in its place.
    QVERIFY(QFile::remove(optionsPath()));
    QVERIFY(QDir(FDir->path()).mkdir(QStringLiteral("PalinorOpts.cfg")));

    // Close: the colours are saved, then storing the texts fails and the document stays
    // open, now clean.
    FHost->MessageAnswers.push_back(QMessageBox::Yes);
    // The order of the two steps shows here: the colours are written and the document becomes
    // clean, and only then does storing the texts throw and stop the close.
    expectError([this] { FDoc->CloseDocument(); }, QStringLiteral("File access denied"));
    QVERIFY(FDoc->State() == TColorDocument::TDocumentState::OpenClean);
    // 0xABCDEF has 0xAB in its blue byte, which is 171.
    QCOMPARE(textColors(readBytes(file)).value("user_1_blue"), QStringLiteral("171"));

    // Closing the window: refused once, then the error is shown and the document closes.
    expectError([this] { FDoc->CloseForWindowClose(); }, QStringLiteral("File access denied"));
    QVERIFY(FDoc->IsOpen());
    FHost->MessageAnswers.push_back(QMessageBox::Ok);
    QVERIFY(FDoc->CloseForWindowClose());
    // The box shows the message with a full stop, which the thrown text does not have.
    QCOMPARE(FHost->Messages.last().Text, QStringLiteral("File access denied."));
    QCOMPARE(FHost->Messages.last().Title, QStringLiteral("Palinor"));
    QVERIFY(!FDoc->IsOpen());
}

void TestColorDocument::undoHistory()
{
    const QString file = path(QStringLiteral("game.ini"));
    QVERIFY(writeBytes(file, "[TextColors]\n" + colorKeys(9)));
    QVERIFY(open(file));
    QUndoStack &history = FDoc->UndoStack();
    QSignalSpy repaint(FDoc.get(), &TColorDocument::ColorsChanged);

    // A colour that does not change records nothing.
    QVERIFY(!FDoc->ChangeSlotColor(1, 0x010101));
    QCOMPARE(history.count(), 0);
    QVERIFY(FDoc->ChangeSlotColor(2, 0x0000FF));
    QCOMPARE(history.undoText(), QStringLiteral("Color of Tell"));
    // Slot 2 is in the list but already has that colour, so the step covers slots 1 and 3. Its
    // name is made for three slots all the same.
    QVERIFY(FDoc->ChangeSlotColors({{1, 0x00FF00}, {2, 0x0000FF}, {3, 0x00FF00}},
                                    TColorDocument::SlotsStepName(3)));
    QCOMPARE(history.count(), 2);
    QVERIFY(FDoc->IsModified());

    // Undo puts back exactly the slots the step changed (slot 2 was already blue).
    history.undo();
    QCOMPARE(FTable->SlotColor(1), TColor(0x010101));
    QCOMPARE(FTable->SlotColor(2), TColor(0x0000FF));
    QCOMPARE(FTable->SlotColor(3), TColor(0x030303));
    QVERIFY(FDoc->IsModified());
    history.undo();
    QCOMPARE(FTable->SlotColor(2), TColor(0x020202));
    // Two undos lead back to the state in which the file was opened, and reaching it makes the
    // document clean without a save.
    QVERIFY(!FDoc->IsModified());
    QCOMPARE(FDoc->Caption(), QStringLiteral("Palinor - game.ini"));
    history.redo();
    QVERIFY(FDoc->IsModified());
    // Two changes, two undos and one redo make five signals. The change that had no effect sent
    // none.
    QCOMPARE(repaint.count(), 5);

    // A save is the new clean state: undoing past it modifies the document again.
    FDoc->Save();
    QVERIFY(!FDoc->IsModified());
    history.undo();
    QVERIFY(FDoc->IsModified());
    history.redo();
    QVERIFY(!FDoc->IsModified());

    // Closing clears the history.
    QVERIFY(FDoc->CloseDocument());
    QCOMPARE(history.count(), 0);
    QVERIFY(!history.canUndo());
}

// "%1" stands for the path of the file, which is filled in when the error is compared.
void TestColorDocument::unreadableFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing" << "%1 does not exist";
    QTest::newRow("folder") << "folder" << "%1 is a folder, not a text settings file";
    QTest::newRow("fifo") << "fifo" << "%1 is not a file (it is a device, a pipe or a socket)";
    QTest::newRow("too large") << "large"
                               << "%1 is too large for a text settings file (more than 16 MB)";
    QTest::newRow("utf-16") << "utf16"
                            << "%1 uses UTF-16 text; save it as ANSI or UTF-8 text and open it again";
    QTest::newRow("binary") << "binary" << "%1 is not a text settings file";
    QTest::newRow("no [TextColors]") << "nocolors"
                                     << "%1 holds no chat colors: it has no [TextColors] section";
}

void TestColorDocument::unreadableFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString good = path(QStringLiteral("good.ini"));
    QVERIFY(writeBytes(good, "[TextColors]\n" + colorKeys(6)));
    QVERIFY(open(good));
    // The open document is modified so that a prompt would show up if anything were closed before
    // the new file is checked.
    QVERIFY(FDoc->ChangeSlotColor(1, 0x123456));

    // For "missing" none of the branches applies and no file is made.
    const QString bad = path(QStringLiteral("bad.ini"));
    if (kind == "folder") {
        QVERIFY(QDir().mkdir(bad));
    } else if (kind == "fifo") {
        SKIP_ON_WINDOWS(NO_FIFOS_ON_WINDOWS);
        QVERIFY(makeFifo(bad));
    } else if (kind == "large") {
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write("[TextColors]\nUser_1_Red=1\n") > 0);
        // The file is grown to one byte over the limit without writing all that content.
        QVERIFY(f.resize(palinor::TProfileFile::MaxFileSize + 1));
    } else if (kind == "utf16") {
        // The length is given because the text holds zero bytes. The first two bytes are the mark
        // of little-endian UTF-16, and each character after them takes two bytes.
        QVERIFY(writeBytes(bad, QByteArray("\xFF\xFE[\0T\0]\0\r\0\n\0", 12)));
    } else if (kind == "binary") {
        QVERIFY(writeBytes(bad, QByteArray("[TextColors]\nUser_1_Red=\0\x01\n", 28)));
    } else if (kind == "nocolors") {
        QVERIFY(writeBytes(bad, readBytes(QStringLiteral(PALINOR_REAL_FIXTURES
                                                       "/eqclient/no-textcolors-01.ini"))));
    }
    const QFileInfo before(bad);
    // Only regular files are read for the comparison: reading a pipe would wait for a writer, and
    // the large file is left out.
    const QByteArray bytes = before.isFile() && kind != "large" ? readBytes(bad) : QByteArray();

    expectError([&] { open(bad); }, message.arg(bad));
    // Nothing was asked or closed: the document before stays open and modified.
    QCOMPARE(FHost->Messages.size(), 0);
    QCOMPARE(FDoc->FileName(), good);
    QVERIFY(FDoc->IsModified());
    QCOMPARE(FTable->SlotColor(1), TColor(0x123456));
    // The file is never touched.
    QCOMPARE(QFileInfo(bad).exists(), before.exists());
    if (!bytes.isEmpty())
        QCOMPARE(readBytes(bad), bytes);
    QCOMPARE(QFileInfo(bad).lastModified(), before.lastModified());
    FHost->MessageAnswers.push_back(QMessageBox::No);
}

void TestColorDocument::saveAsFailureKeepsFile()
{
    const QString file = path(QStringLiteral("game.ini"));
    QVERIFY(writeBytes(file, "[TextColors]\n" + colorKeys(6)));
    QVERIFY(open(file));
    QVERIFY(FDoc->ChangeSlotColor(1, 0x123456));
    // A folder stands where the new file would go.
    const QString target = path(QStringLiteral("taken.ini"));
    QVERIFY(QDir().mkdir(target));
    FHost->FileAnswers.push_back(target);
    expectError([this] { FDoc->SaveAs(); },
                QStringLiteral("Unable to write to %1: the name belongs to a folder or to something else that is not a file. Save the colors under another name with File \u203a Save As\u2026").arg(target));
    QCOMPARE(FDoc->FileName(), file);
    QCOMPARE(FDoc->Caption(), QStringLiteral("Palinor - game.ini *modified"));
    QCOMPARE(FDoc->OpenFileName(), file);
    // Save still writes to the file the caption names.
    FDoc->Save();
    // 0x123456 has 0x56 in its red byte, which is 86.
    QCOMPARE(textColors(readBytes(file)).value("user_1_red"), QStringLiteral("86"));
    QVERIFY(!FDoc->IsModified());
}

void TestColorDocument::unchangedValuesKeepTheirBytes_data()
{
    // How slot 5's three values are written in the file; the list shows what they read as.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("shown"); // each channel as the list shows it
    QTest::newRow("hexadecimal 0x1F") << QByteArray("0x1F") << 31;
    QTest::newRow("hexadecimal $80") << QByteArray("$80") << 128;
    QTest::newRow("leading zeros 007") << QByteArray("007") << 7;
    QTest::newRow("sign +7") << QByteArray("+7") << 7;
    QTest::newRow("blanks around 12") << QByteArray("  12 ") << 12;
    QTest::newRow("quoted '9'") << QByteArray("'9'") << 9;
    // A number outside 0 to 255 is shown as the nearer end, so -5 gives 0 and 300 gives 255. One
    // too large for 32 bits is shown as 0, as is text that is no number.
    QTest::newRow("negative -5") << QByteArray("-5") << 0;
    QTest::newRow("above 255: 300") << QByteArray("300") << 255;
    QTest::newRow("beyond 32 bits: 999999999999") << QByteArray("999999999999") << 0;
    QTest::newRow("not a number") << QByteArray("abc") << 0;
}

void TestColorDocument::unchangedValuesKeepTheirBytes()
{
    // A save writes only the slots whose colour the user changed: every other byte of the file
    // stays, whatever form a value has and whatever the game makes of it.
    QFETCH(QByteArray, value);
    QFETCH(int, shown);
    const QString file = path(QStringLiteral("eqclient.ini"));
    QByteArray content = "[TextColors]\r\n" + colorKeys(18);
    content.replace("\n", "\r\n");
    for (const char *channel : {"Red", "Green", "Blue"})
        content.replace(QByteArray("User_5_") + channel + "=5", QByteArray("User_5_") + channel + "=" + value);
    QVERIFY(writeBytes(file, content));
    QVERIFY(open(file));
    QCOMPARE(FTable->SlotCount(), 6);
    // The one number fills all three bytes: 31 gives 0x1F1F1F.
    QCOMPARE(FTable->SlotColor(5), TColor(shown | shown << 8 | shown << 16));

    // Slot 1 changes: its three keys change, and nothing else.
    QVERIFY(FDoc->ChangeSlotColor(1, 0x30201F));
    FDoc->Save();
    QByteArray expected = content;
    // The carriage return in each pattern ties the match to the whole value and not to its first
    // digit.
    expected.replace("User_1_Red=1\r", "User_1_Red=31\r")
        .replace("User_1_Green=1\r", "User_1_Green=32\r")
        .replace("User_1_Blue=1\r", "User_1_Blue=48\r");
    QCOMPARE(readBytes(file), expected);

    // Only slot 5's green changes: the slot is written whole, its red and blue too, in plain
    // decimal as the list shows them, so the game reads the colour the player saw.
    const TColor slot5 = FTable->SlotColor(5);
    // The mask keeps red and blue and clears green, which then becomes 100, or 101 if the row
    // already showed 100, so that the colour really differs.
    QVERIFY(FDoc->ChangeSlotColor(5, (slot5 & 0xFF00FF) | (shown == 100 ? 0x6500 : 0x6400)));
    FDoc->Save();
    // The new value takes the place of the old one's text; blanks around it stay.
    auto written = [&value](const QByteArray &number) {
        // Only the trimmed part of the old text is replaced: "  12 " becomes "  100 " for green,
        // while the quotes of '9' belong to the trimmed part and go with it.
        QByteArray text = value;
        return text.replace(value.trimmed(), number);
    };
    expected.replace("User_5_Red=" + value + "\r", "User_5_Red=" + written(QByteArray::number(shown)) + "\r");
    expected.replace("User_5_Green=" + value + "\r", "User_5_Green=" + written(shown == 100 ? "101" : "100") + "\r");
    expected.replace("User_5_Blue=" + value + "\r", "User_5_Blue=" + written(QByteArray::number(shown)) + "\r");
    QCOMPARE(readBytes(file), expected);
    QVERIFY(!FDoc->IsModified());

    // Changed and changed back before a save: nothing to write, nothing written.
    QVERIFY(FDoc->ChangeSlotColor(2, 0x123456));
    QVERIFY(FDoc->ChangeSlotColor(2, 0x020202));
    FDoc->Save();
    QCOMPARE(readBytes(file), expected);
}

void TestColorDocument::replacedFileIsNotWritten_data()
{
    QTest::addColumn<QString>("what");   // what stands behind the name at the save
    QTest::addColumn<bool>("saveAs");    // the answer to the offer of Save As
    QTest::addColumn<bool>("sameName");  // Save As to the name that was refused, then declined
    QTest::newRow("a link to the user's notes, declined") << "link" << false << false;
    QTest::newRow("a link to the user's notes, saved as") << "link" << true << false;
    QTest::newRow("a link to the user's notes, saved as the same name") << "link" << true << true;
    QTest::newRow("another file, declined") << "file" << false << false;
    QTest::newRow("a folder, declined") << "folder" << false << false;
}

void TestColorDocument::replacedFileIsNotWritten()
{
    // Whoever can write the game's folder replaces the file while it is open. The save writes
    // nothing, names both files and offers Save As; the document stays modified unless the user
    // saves it elsewhere.
    QFETCH(QString, what);
    QFETCH(bool, saveAs);
    QFETCH(bool, sameName);
    // The outer folder is writable by its owner alone and the game folder by everyone, so another
    // user can replace the file in it but cannot reach the notes beside it.
    QVERIFY(setMode(FDir->path(), 0755));
    QVERIFY(QDir(FDir->path()).mkdir(QStringLiteral("game")) && QDir(FDir->path()).mkdir(QStringLiteral("home")));
    QVERIFY(setMode(path(QStringLiteral("game")), 0777));
    const QString file = path(QStringLiteral("game/eqclient.ini"));
    const QString notes = path(QStringLiteral("home/notes.txt"));
    const QByteArray content = "[TextColors]\n" + colorKeys(6);
    QVERIFY(writeBytes(file, content));
    QVERIFY(writeBytes(notes, "my notes\n"));
    QVERIFY(open(file));
    QVERIFY(FDoc->ChangeSlotColor(1, 0xFFFFFF));

    if (what == QLatin1String("link")) {
        SKIP_ON_WINDOWS(NO_LINKS_ON_WINDOWS);
        // Where the test can act as another user, that user makes the link. Otherwise the test
        // replaces the file by a link itself, and the expected outcome is the same.
        if (canActAsOtherUser()) {
            QCOMPARE(runAsOtherUser(QStringLiteral("/bin/ln"), {QStringLiteral("-sfn"), notes, file}), 0);
        } else {
            QVERIFY(QFile::remove(file));
            QVERIFY(QFile::link(notes, file));
        }
    } else if (what == QLatin1String("file")) {
        // Made beside it and renamed over it, as editors save.
        const QString other = path(QStringLiteral("game/other.ini"));
        // The new file has the same bytes as the one opened, so the refusal cannot rest on a
        // comparison of contents.
        QVERIFY(writeBytes(other, content));
        QVERIFY(renameOver(other, file));
    } else {
        // The folder is made under another name first, since the file still holds the name it is
        // to take.
        QVERIFY(QDir().mkdir(path(QStringLiteral("game/folder"))));
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().rename(path(QStringLiteral("game/folder")), file));
    }
    // For a link this reads the notes through the name, and for another file its own bytes. A
    // folder has no bytes to compare.
    const QByteArray behind = what == QLatin1String("folder") ? QByteArray() : readBytes(file);

    const QString copy = path(QStringLiteral("copy.ini"));
    // The answers are queued in the order the save asks: the offer of Save As, then the file name,
    // then for the same name the repeated offer.
    FHost->MessageAnswers.push_back(saveAs ? QMessageBox::Yes : QMessageBox::No);
    if (saveAs)
        FHost->FileAnswers.push_back(sameName ? file : copy);
    if (sameName) // the same refusal again, declined
        FHost->MessageAnswers.push_back(QMessageBox::No);
    FDoc->Save();
    QCOMPARE(FHost->Messages.size(), sameName ? 2 : 1);
    if (sameName)
        QCOMPARE(FHost->Messages.last().Text, FHost->Messages.first().Text);
    // From here on the flag tells whether the colours really ended up in another file. Choosing
    // the refused name and then declining counts as not saved.
    saveAs = saveAs && !sameName;
    const QString text = FHost->Messages.first().Text;
    QVERIFY2(text.startsWith(QDir::toNativeSeparators(file) + QStringLiteral(" is no longer the file that was opened: ")),
             qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("Nothing was written.\n\nSave the colors to another file?")),
             qPrintable(text));
    if (what == QLatin1String("link"))
        QVERIFY2(text.contains(QStringLiteral("the name now leads to ") + notes), qPrintable(text));
    else
        QVERIFY2(text.contains(QStringLiteral("another file has taken its place")), qPrintable(text));
    QCOMPARE(readBytes(notes), QByteArray("my notes\n"));
    if (what != QLatin1String("folder"))
        QCOMPARE(readBytes(file), behind);
    // Hidden entries are listed too, so a temporary file left behind by the refused save would be
    // found.
    QCOMPARE(QDir(path(QStringLiteral("game"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("eqclient.ini")});
    if (saveAs) {
        QVERIFY(!FDoc->IsModified());
        QCOMPARE(FDoc->FileName(), copy);
        QCOMPARE(FDoc->Caption(), QStringLiteral("Palinor - copy.ini"));
        // 0xFFFFFF was set for slot 1 before the file was replaced, so the copy must have 255
        // where the opened file had 1.
        QCOMPARE(textColors(readBytes(copy)).value("user_1_red"), QStringLiteral("255"));
    } else {
        QVERIFY(FDoc->IsModified());
        QCOMPARE(FDoc->FileName(), file);
        QVERIFY(!QFileInfo::exists(copy));
    }
    FHost->MessageAnswers.push_back(QMessageBox::No); // the save prompt at cleanup
}

void TestColorDocument::vanishedFileAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("created whole") << int(QMessageBox::Yes);
    QTest::newRow("colors only") << int(QMessageBox::No);
    QTest::newRow("declined") << int(QMessageBox::Cancel);
}

void TestColorDocument::vanishedFileAsks()
{
    // A file deleted while it is open is not quietly made again: the user is asked whether to
    // create it whole (everything it held when it was read, with the user's colours) or with the
    // colours only, and the question says what the second means.
    QFETCH(int, answer);
    const QString file = path(QStringLiteral("eqclient.ini"));
    // The section beside the colours shows whether the file comes back whole or with the colours
    // alone.
    QVERIFY(writeBytes(file, "[Other]\nA=1\n[TextColors]\n" + colorKeys(6)));
    QVERIFY(open(file));
    QVERIFY(FDoc->ChangeSlotColor(1, 0x0000FF));
    QVERIFY(QFile::remove(file));

    FHost->MessageAnswers.push_back(QMessageBox::StandardButton(answer));
    FDoc->Save();
    QCOMPARE(FHost->Messages.size(), 1);
    const QString text = FHost->Messages.first().Text;
    QVERIFY2(text.startsWith(QDir::toNativeSeparators(file) + QStringLiteral(" no longer exists.")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("the game's other settings are then gone")), qPrintable(text));
    QCOMPARE(FHost->Messages.first().Buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Yes and No both create a file and make the document clean. Cancel leaves the name unused and
    // the changes unsaved.
    const bool create = answer != QMessageBox::Cancel;
    QCOMPARE(QFileInfo::exists(file), create);
    QCOMPARE(FDoc->IsModified(), !create);
    if (create) {
        const palinor::TProfileFile made(file);
        // The other section can only come from what was kept when the file was read, because by
        // now nothing of it is on disk.
        const QStringList sections = answer == QMessageBox::Yes
            ? QStringList{QStringLiteral("Other"), QStringLiteral("TextColors")}
            : QStringList{QStringLiteral("TextColors")};
        QCOMPARE(made.ReadSections(), sections);
        QCOMPARE(made.ReadSection(QStringLiteral("TextColors")).size(), 6);
        // The default of -1 tells a missing key from a value that was read.
        QCOMPARE(made.ReadInteger(QStringLiteral("TextColors"), QStringLiteral("User_1_Red"), -1), 255);
        // Slot 2 was not changed, but the new file needs it too, so its old value has to be
        // written along with the changed slot.
        QCOMPARE(made.ReadInteger(QStringLiteral("TextColors"), QStringLiteral("User_2_Red"), -1), 2);
        // From then on it is the document's file.
        QVERIFY(FDoc->ChangeSlotColor(2, 0x000001));
        FDoc->Save();
        QCOMPARE(palinor::TProfileFile(file).ReadInteger(QStringLiteral("TextColors"), QStringLiteral("User_2_Red"), -1), 1);
    } else {
        FHost->MessageAnswers.push_back(QMessageBox::No); // the save prompt at cleanup
    }
}

void TestColorDocument::sizeLimitIsNamed()
{
    // A save that would make the file larger than a settings file may be says so.
    const QString file = path(QStringLiteral("eqclient.ini"));
    QByteArray content = "[TextColors]\n" + colorKeys(3);
    // 99 semicolons and a line end make 100 bytes of comment, which add to the size without adding
    // keys.
    const QByteArray line(99, ';');
    while (content.size() + 100 <= palinor::TProfileFile::MaxFileSize)
        content += line + '\n';
    // The last line fills the file exactly to the limit: with 40 bytes left it has 39 semicolons
    // and a line end. A file of just this size must still open.
    content += QByteArray(int(palinor::TProfileFile::MaxFileSize - content.size()) - 1, ';') + '\n';
    QCOMPARE(qint64(content.size()), qint64(palinor::TProfileFile::MaxFileSize));
    QVERIFY(writeBytes(file, content));
    QVERIFY(open(file));
    // Each of the three values grows from one digit to three, so the save would need six bytes
    // more than the limit allows.
    QVERIFY(FDoc->ChangeSlotColor(1, 0xFFFFFF));
    expectError([this] { FDoc->Save(); },
                QStringLiteral("Unable to write to %1: the file would be larger than 16 MB. Save the colors to "
                               "another file with File \u203a Save As\u2026")
                    .arg(file));
    QCOMPARE(readBytes(file).size(), content.size());
    QVERIFY(FDoc->IsModified());
    FHost->MessageAnswers.push_back(QMessageBox::No); // the save prompt at cleanup
}

void TestColorDocument::fileDialogRequests_data()
{
    // Every file dialog of the document: its title, preset name, second filter and checks.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileName"); // "<doc>": the document's file
    QTest::addColumn<QString>("otherFiles");
    QTest::addColumn<bool>("mustExist");
    QTest::addColumn<bool>("confirmOverwrite");
    QTest::addColumn<bool>("confirmCreate");
    QTest::newRow("Open") << "open" << "Select a file to open" << "<doc>" << "All files (*.*)" << true << false
                          << false;
    QTest::newRow("Save As") << "save as" << "Enter a file name to save as" << "<doc>" << "Text files (*.txt)"
                             << false << true << true;
    QTest::newRow("Export") << "export" << "Export colors to" << "colors.ini" << "All files (*.*)" << false << true
                            << false;
    QTest::newRow("Import") << "import" << "Import colors from" << "" << "All files (*.*)" << true << false << false;
}

void TestColorDocument::fileDialogRequests()
{
    QFETCH(QString, command);
    QFETCH(QString, title);
    QFETCH(QString, fileName);
    QFETCH(QString, otherFiles);
    QFETCH(bool, mustExist);
    QFETCH(bool, confirmOverwrite);
    QFETCH(bool, confirmCreate);
    const QString file = path(QStringLiteral("eqclient.ini"));
    QVERIFY(writeBytes(file, "[TextColors]\n" + colorKeys(6)));
    QVERIFY(open(file));
    // Opening the document recorded a request of its own, which has to go before the requests are
    // counted.
    FHost->OpenRequests.clear();
    const QString folder = path(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(folder));
    // The folder is given with a separator at its end, and the request is expected without it.
    FDoc->SetInitialDir(folder + QDir::separator());

    FHost->FileAnswers.push_back(QString()); // the user cancels
    if (command == "open")
        QVERIFY(!FDoc->Open());
    else if (command == "save as")
        QVERIFY(!FDoc->SaveAs());
    else if (command == "export")
        QVERIFY(!FDoc->ExportColors());
    else
        QVERIFY(!FDoc->ImportColors());
    const bool opens = command == "open" || command == "import";
    // Open and Import use the dialog for existing files, Save As and Export the one for saving.
    // The command therefore decides which list has the single request.
    const QList<palinor::TFileDialogRequest> &requests = opens ? FHost->OpenRequests : FHost->SaveRequests;
    QCOMPARE(requests.size(), 1);
    const palinor::TFileDialogRequest &request = requests.first();
    QCOMPARE(request.Title, title);
    QCOMPARE(request.Directory, folder);
    QCOMPARE(request.FileName, fileName == "<doc>" ? file : fileName);
    QCOMPARE(request.Filters, QStringList({QStringLiteral("Ini files (*.ini)"), otherFiles}));
    QCOMPARE(request.DefaultSuffix, QStringLiteral("ini"));
    QCOMPARE(request.FileMustExist, mustExist);
    // The two confirmation flags are compared for the saving dialogs only; for the others the
    // columns have no effect.
    if (!opens) {
        QCOMPARE(request.ConfirmOverwrite, confirmOverwrite);
        QCOMPARE(request.ConfirmCreate, confirmCreate);
    }
    // A cancelled dialog changes nothing and says nothing.
    QVERIFY(FHost->Messages.isEmpty());
    QVERIFY(!FDoc->IsModified());
    QCOMPARE(FDoc->FileName(), file);
}

void TestColorDocument::initialDirectory_data()
{
    // Where the open dialog starts before the user chose a folder: the game's folder, else the
    // user's home; the program's own folder never, neither from the lookup nor from the options
    // file (where an older lookup may have stored it).
    QTest::addColumn<QString>("game");       // what the lookup gives: "<game>", "<program>", "", "<throws>"
    QTest::addColumn<QString>("defaultDir"); // [Config] DefaultDir; null: no options file
    QTest::addColumn<QString>("expected");   // "<game>" or "<home>"
    QTest::newRow("game found, first start") << "<game>" << QString() << "<game>";
    QTest::newRow("no game, first start") << "" << QString() << "<home>";
    QTest::newRow("lookup gives the program's folder") << "<program>" << QString() << "<home>";
    QTest::newRow("lookup fails") << "<throws>" << QString() << "<home>";
    QTest::newRow("stored program folder, game found") << "<game>" << "<program>" << "<game>";
    QTest::newRow("stored program folder, no game") << "" << "<program>" << "<home>";
    QTest::newRow("stored folder gone, no game") << "" << "<gone>" << "<home>";
}

void TestColorDocument::initialDirectory()
{
    QFETCH(QString, game);
    QFETCH(QString, defaultDir);
    QFETCH(QString, expected);
    const QString gameDir = path(QStringLiteral("EverQuest"));
    QVERIFY(QDir().mkpath(gameDir));
    const QString program = AppDirectory();
    // The two placeholders in this choice become real folders. An empty text and "<throws>" go
    // through unchanged, and the lookup below acts on them.
    const QString lookup = game == "<game>" ? gameDir + QDir::separator() : game == "<program>" ? program : game;
    const TOptionsFile options(optionsPath(), [lookup]() -> QString {
        if (lookup == QLatin1String("<throws>"))
            throw palinor::Exception(QStringLiteral("Invalid data type for 'Path'"));
        return lookup;
    });
    // A null column means that no options file is written, as on a first start. Any row that is
    // not "<program>" stores the path of a folder that is never made.
    if (!defaultDir.isNull()) {
        const QString stored = defaultDir == "<program>" ? program : path(QStringLiteral("gone"));
        QVERIFY(writeBytes(optionsPath(), "[Config]\nDefaultDir=" + stored.toUtf8() + "\n"));
    }
    const QString want = QDir::cleanPath(expected == "<game>" ? gameDir : QDir::homePath());
    // If the wanted folder were the program's own, the test could not tell a right answer from a
    // wrong one.
    QVERIFY(QDir::cleanPath(want) != QDir::cleanPath(program));

    // A document whose window could not give it a folder, and one that got it from the window's
    // settings as the window does at start.
    for (const bool fromSettings : {false, true}) {
        TWindowPrompts prompts;
        TColorDocument doc(options, prompts);
        if (fromSettings) {
            TWindowSettings settings;
            try {
                options.LoadWindowSettings(settings, QSize(1024, 768));
                doc.SetInitialDir(settings.DefaultDir);
            } catch (const palinor::Exception &) {
                // Loading the settings may fail only in the row whose lookup throws. The document
                // then starts without a folder, and Open still has to come up with the home
                // folder.
                QCOMPARE(game, QStringLiteral("<throws>")); // the window reports it; no folder set
            }
        }
        FHost->FileAnswers.push_back(QString());
        QVERIFY(!doc.Open());
        const QString shown = FHost->OpenRequests.last().Directory;
        QCOMPARE(QDir::cleanPath(QDir::fromNativeSeparators(shown)), want);
        // The folder ends without a slash, except for the root folder, which is nothing but one.
        QVERIFY(!shown.endsWith(u'/') || shown.size() == 1);
    }
}

void TestColorDocument::exportImportReports_data()
{
    // What Export and Import say they did. The document's slot n holds (n, n, n); the file's
    // slots hold value, or (n, n, n) when value is empty.
    QTest::addColumn<QString>("command"); // "export", "import"
    QTest::addColumn<int>("docSlots");
    QTest::addColumn<int>("fileSlots");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QList<int>>("selected"); // Import into Selected; empty: every slot
    QTest::addColumn<QString>("report");      // "%1": the chosen file; empty: an error, no report
    QTest::addColumn<bool>("changed");

    // An empty selection stands for an import into all slots.
    const QList<int> all;
    QTest::newRow("export 128") << "export" << 128 << 0 << QByteArray() << all << "128 colors exported to %1" << false;
    QTest::newRow("export 1") << "export" << 1 << 0 << QByteArray() << all << "1 color exported to %1" << false;
    // The file has slots 1 to 90, so the remaining 38 of 128 keep their colours.
    QTest::newRow("import, the file lacks slots") << "import" << 128 << 90 << QByteArray("200") << all
                                                  << "90 of 128 slots changed, 38 kept" << true;
    QTest::newRow("import, the file has more slots") << "import" << 6 << 9 << QByteArray("200") << all
                                                     << "6 of 6 slots changed, 0 kept; 3 slots of the file are not in this eqclient.ini" << true;
    QTest::newRow("import, the file has one slot more") << "import" << 6 << 7 << QByteArray("200") << all
                                                        << "6 of 6 slots changed, 0 kept; 1 slot of the file is not in this eqclient.ini" << true;
    // With a selection the report counts the selected slots alone and says nothing of the three
    // extra slots in the file.
    QTest::newRow("import into selected, the file has more") << "import" << 6 << 9 << QByteArray("200") << QList<int>{2}
                                                             << "1 of 1 slot changed, 0 kept" << true;
    QTest::newRow("import, nothing differs") << "import" << 6 << 6 << QByteArray() << all
                                             << "0 of 6 slots changed, 6 kept" << false;
    QTest::newRow("import into 1 selected") << "import" << 128 << 90 << QByteArray("200") << QList<int>{5}
                                            << "1 of 1 slot changed, 0 kept" << true;
    QTest::newRow("import into 1 selected, same color") << "import" << 9 << 9 << QByteArray() << QList<int>{5}
                                                        << "0 of 1 slot changed, 1 kept" << false;
    // Slot 3 is in the file and slot 100 is beyond its 90 slots, so one changes and one is kept.
    QTest::newRow("import into 2 selected, 1 lacking") << "import" << 128 << 90 << QByteArray("200")
                                                       << QList<int>{3, 100} << "1 of 2 slots changed, 1 kept" << true;
    // The empty report marks the row as one that must end in an error.
    QTest::newRow("import from a file without colors") << "import" << 6 << 0 << QByteArray() << all << "" << false;
}

void TestColorDocument::exportImportReports()
{
    QFETCH(QString, command);
    QFETCH(int, docSlots);
    QFETCH(int, fileSlots);
    QFETCH(QByteArray, value);
    QFETCH(QList<int>, selected);
    QFETCH(QString, report);
    QFETCH(bool, changed);
    const QString doc = path(QStringLiteral("eqclient.ini"));
    QVERIFY(writeBytes(doc, "[TextColors]\n" + colorKeys(3 * docSlots)));
    QVERIFY(open(doc));
    const QString set = path(QStringLiteral("shared set.ini"));
    if (command == "import")
        QVERIFY(writeBytes(set, fileSlots > 0 ? "[TextColors]\n" + colorKeys(3 * fileSlots, 1, value)
                                              : QByteArray("[Other]\nA=1\n")));
    // The colours are copied before the command runs, so the report can later be held against what
    // really changed.
    const QList<TColor> before = [&] {
        QList<TColor> colors;
        for (int n = 1; n <= FTable->SlotCount(); ++n)
            colors << FTable->SlotColor(n);
        return colors;
    }();

    FHost->FileAnswers.push_back(set);
    // An answer is queued only when a report is expected, since the failing import must not show a
    // box.
    if (!report.isEmpty())
        FHost->MessageAnswers.push_back(QMessageBox::Ok);
    bool result = false;
    try {
        result = command == "export" ? FDoc->ExportColors() : FDoc->ImportColors(selected);
        QVERIFY2(!report.isEmpty(), "no error");
    } catch (const palinor::Exception &e) {
        QVERIFY2(report.isEmpty(), qPrintable(e.Message()));
        QCOMPARE(e.Message(), NoTextColorsMessage(set));
    }
    if (report.isEmpty()) {
        QVERIFY(FHost->Messages.isEmpty());
        QCOMPARE(FDoc->UndoStack().count(), 0);
        return;
    }
    // Export returns true once the file is written. Import returns true only if at least one
    // colour changed, even though it shows its report in both cases.
    QCOMPARE(result, command == "export" || changed);
    QCOMPARE(FHost->Messages.size(), 1);
    const palinor::TMessageRequest &box = FHost->Messages.first();
    QCOMPARE(box.Text, command == "export" ? report.arg(QDir::toNativeSeparators(set)) : report);
    QCOMPARE(box.Title, QStringLiteral("Palinor"));
    QCOMPARE(box.Icon, palinor::TMsgIcon::Information);
    QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The report counts what happened: as many slots differ from before as it says changed.
    int differing = 0;
    // The list counts from 0 and the slots from 1, hence the n - 1.
    for (int n = 1; n <= FTable->SlotCount(); ++n)
        differing += FTable->SlotColor(n) != before.at(n - 1) ? 1 : 0;
    if (command == "export") {
        QCOMPARE(palinor::TProfileFile(set).NonEmptyKeyCount(QStringLiteral("TextColors")), 3 * docSlots);
        QCOMPARE(differing, 0);
    } else {
        // The first number of the report has to equal the slots that really differ: "90 of 128"
        // needs exactly 90.
        QVERIFY(report.startsWith(QString::number(differing) + QStringLiteral(" of ")));
        QCOMPARE(FDoc->IsModified(), changed);
        // An import is one undo step however many slots it changes, and no step at all if nothing
        // differs.
        QCOMPARE(FDoc->UndoStack().count(), changed ? 1 : 0);
        if (changed)
            QCOMPARE(FDoc->UndoStack().undoText(), QStringLiteral("Import Colors"));
    }
}

// Unlike the guiless main, this one creates a GUI application object for the tests.
QTEST_MAIN(TestColorDocument)
#include "tst_colordocument.moc"
