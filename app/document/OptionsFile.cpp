// SPDX-License-Identifier: MIT
#include "OptionsFile.h"

#include "BuiltinTables.h"
#include "Exception.h"
#include "GameDirectory.h"
#include "InstalledProgram.h"
#include "ORVUtils.h"
#include "ProfileFile.h"
#include "SlotTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace {

// The translated form of a user-visible text of this file.
QString trOptions(const char *text)
{
    return QCoreApplication::translate("TOptionsFile", text);
}

const QString kConfig = QStringLiteral("Config");
const QString kDescriptions = QStringLiteral("Descriptions");
const QString kExamples = QStringLiteral("Examples");
const QString kRecent = QStringLiteral("Recent");

bool isExistingDir(const QString &dir)
{
    // A relative path is refused because its meaning would change with the working directory.
    return !dir.isEmpty() && QDir::isAbsolutePath(dir) && QFileInfo(dir).isDir();
}

// The program's own folder holds no game settings: a file dialog should never start there.
bool isProgramFolder(const QString &dir)
{
    // Canonical paths resolve symbolic links, so another route to the same folder is recognised.
    // The result is empty for a path that does not exist; without the isEmpty test two such paths
    // would compare as equal.
    const QString program = QFileInfo(AppDirectory()).canonicalFilePath();
    return !program.isEmpty() && QFileInfo(dir).canonicalFilePath() == program;
}

// A folder the open dialog can start in: an existing one that is not the program's own.
bool isStartableDir(const QString &dir)
{
    return isExistingDir(dir) && !isProgramFolder(dir);
}

QString homeFolder()
{
    return WithoutTrailingSeparator(QDir::toNativeSeparators(QDir::homePath()));
}

// The text of the input/output error that creating the file met, in the words the program has
// always used for them.
QString createErrorText(const QString &path, const QFile &file)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    // The missing folder is tested first, because it is not writable either and would otherwise be
    // reported as denied access.
    if (!folder.isDir())
        return trOptions("Path not found");
    if (info.isDir() || !folder.isWritable() || file.error() == QFileDevice::PermissionsError)
        return trOptions("File access denied");
    return file.errorString();
}

} // namespace

int CenteredLeft(int screenWidth, int windowWidth)
{
    // Each half is rounded down on its own: 1367 and 800 give 683 - 400 = 283. A window wider than
    // the screen gives a negative edge, which KeepOnScreen later brings to 0.
    return screenWidth / 2 - windowWidth / 2;
}

int CenteredTop(int screenHeight, int windowHeight)
{
    return screenHeight / 2 - windowHeight / 2;
}

QRect KeepOnScreen(const QRect &window, const QSize &screen)
{
    int left = window.left();
    int top = window.top();
    const int width = window.width();
    const int height = window.height();
    // With a screen 1920 wide, a window 800 wide at left 1500 would end at 2300, past 1919, so
    // left becomes 1119.
    if (left + width > screen.width() - 1)
        left = screen.width() - 1 - width;
    // This test must follow the one for the right edge: for a window wider than the screen that
    // step gives a negative left, which is put right here. The vertical pair below works the same
    // way.
    if (left < 0)
        left = 0;
    if (top + height > screen.height() - 1)
        top = screen.height() - 1 - height;
    if (top < 0)
        top = 0;
    return QRect(left, top, width, height);
}

QString WithoutTrailingSeparator(const QString &dir)
{
    // Returns an empty text and the root "/" as they are, and guarantees the two characters that
    // the drive test below indexes.
    if (dir.size() <= 1)
        return dir;
    const QChar last = dir.back();
    if (last != u'/' && last != u'\\')
        return dir;
    if (dir.at(dir.size() - 2) == u':')
        return dir; // a drive's root
    // Only one separator is removed: "C:\Games\" becomes "C:\Games".
    return dir.chopped(1);
}

const QString TOptionsFile::FileName = QStringLiteral("PalinorOpts.cfg");
// The program has no web page of its own yet; a distributor may name one in [Config] MakerPage.
const QString TOptionsFile::DefaultMakerPage;

QString TOptionsFile::DefaultPath(const QString &appDirectory, const QString &configDirectory)
{
    const QString app = appDirectory.isEmpty() ? AppDirectory() : appDirectory;
    const QFileInfo appInfo(app);
    // An installed program never writes beside itself, not even when run by root.
    if (appInfo.isDir() && appInfo.isWritable() && !IsInstalledProgram(app))
        return QDir(app).filePath(FileName);
    const QString config = configDirectory.isEmpty()
        ? UserConfigFolder()
        : configDirectory;
    return QDir(config).filePath(FileName);
}

QString TOptionsFile::UsablePath(const QString &path, QString *problem, const QString &configDirectory)
{
    const QFileInfo info(path);
    QString reason;
    // A path where nothing exists yet gets no reason and is returned as it is, since
    // EnsureOptionsFile can create the file later.
    if (info.isDir()) {
        reason = trOptions("it is a folder");
    } else if (info.exists()) {
        const palinor::TProfileFile ini(path);
        if (ini.ReadStatus() != palinor::TProfileFile::TReadStatus::Read)
            reason = trOptions("it cannot be read");
    }
    if (reason.isEmpty())
        return path;
    const QString config = configDirectory.isEmpty()
        ? UserConfigFolder()
        : configDirectory;
    const QString fallback = QDir(config).filePath(FileName);
    // When path already is the fallback there is no other place to turn to, so it is returned and
    // problem stays untouched.
    if (QFileInfo(fallback).absoluteFilePath() == info.absoluteFilePath())
        return path;
    // The three texts go into one arg call, which fills the places in a single pass; in chained
    // calls a "%2" inside a file name would be taken for a place to fill.
    if (problem)
        *problem = trOptions("The options file %1 cannot be used (%2); the options are kept in %3 instead")
                       .arg(QDir::toNativeSeparators(path), reason, QDir::toNativeSeparators(fallback));
    return fallback;
}

// Constructing the object neither opens nor creates the file. Each operation looks for it anew, so
// a file that appears or vanishes in between is noticed.
TOptionsFile::TOptionsFile(QString path, std::function<QString()> gameDirectory)
    : FPath(std::move(path))
    , FGameDirectory(std::move(gameDirectory))
{
}

bool TOptionsFile::OptionsFileExists() const
{
    const QFileInfo info(FPath);
    // A folder in the file's place counts as no file: the readers then use their defaults, while
    // EnsureOptionsFile tries to create the file and throws.
    return info.exists() && !info.isDir();
}

void TOptionsFile::EnsureOptionsFile() const
{
    if (OptionsFileExists())
        return;
    // The configuration folder may not exist yet; the program's own folder always does.
    QDir().mkpath(QFileInfo(FPath).absolutePath());
    QFile file(FPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw palinor::Exception(createErrorText(FPath, file));
}

QString TOptionsFile::GameDirectory() const
{
    // A function given to the constructor replaces the lookup completely, and its exceptions pass
    // through to the caller.
    if (FGameDirectory)
        return FGameDirectory();
    // Without a fallback folder the lookup answers "not found" with an empty text.
    TGameDirectoryPlaces places = TGameDirectoryPlaces::Defaults();
    places.AppDirectory.clear();
    return ::GameDirectory(places);
}

QString TOptionsFile::StartDirectoryFor(const QString &gameDirectory)
{
    return isStartableDir(gameDirectory) ? WithoutTrailingSeparator(gameDirectory) : homeFolder();
}

QString TOptionsFile::StartDirectory() const
{
    return StartDirectoryFor(GameDirectory());
}

QString TOptionsFile::MakerPage() const
{
    if (!OptionsFileExists())
        return DefaultMakerPage;
    const palinor::TProfileFile ini(FPath);
    const QString page = ini.ReadString(kConfig, QStringLiteral("MakerPage"), QString()).trimmed();
    const QUrl url(page, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The host test turns away texts such as "http:page", which have a scheme but name no server.
    // An empty or missing key fails here too and gives the default.
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return DefaultMakerPage;
    return page;
}

void TOptionsFile::LoadWindowSettings(TWindowSettings &settings, const QSize &screen,
                                      const TWindowLimits &limits, QString *problem) const
{
    TWindowSettings &s = settings;
    if (OptionsFileExists()) {
        const palinor::TProfileFile ini(FPath);
        const auto read = [&ini](const char *key, int def) {
            return ini.ReadInteger(kConfig, QLatin1String(key), def);
        };
        // The number is checked before the cast, so that a stored 7 becomes Light instead of a
        // TBackground value without a name.
        const int background = read("Background", 0);
        s.Background = (background == 1 || background == 2) ? TBackground(background) : TBackground::Light;
        // The lookup runs even when DefaultDir holds a usable folder, because its result is the
        // default passed to the read below. An error of the lookup therefore ends the loading in
        // either case.
        const QString start = StartDirectoryFor(GameDirectory());
        // A stored program folder is the old fallback of a lookup that found nothing, not a
        // folder the user chose to work in.
        QString dir = ini.ReadString(kConfig, QStringLiteral("DefaultDir"), start);
        if (!isStartableDir(dir))
            dir = start;
        s.DefaultDir = WithoutTrailingSeparator(dir);
        // Sizes and places larger than the screen are clamped to it: a window of 32767 pixels is
        // neither painted nor reachable. A size that had to be cut is named in problem.
        QStringList cut;
        // On a screen 1920 wide, FormWidth=32767 is cut to 1920 and noted in cut; a value below
        // min is raised without a note. The minimum is applied last, so it wins if a caller's
        // limits put min above max.
        const auto size = [&](const char *key, int def, int min, int max) {
            const int value = read(key, def);
            if (value > max)
                cut.append(QStringLiteral("%1=%2").arg(QLatin1String(key)).arg(value));
            return std::max(std::min(value, max), min);
        };
        // Negative places are allowed down to one extent: with 1920, -5000 becomes -1920. The
        // bound also keeps the sums of place and size in KeepOnScreen from overflowing.
        const auto place = [&](const char *key, int def, int extent) {
            return std::clamp(read(key, def), -extent, extent);
        };
        // An empty or tiny screen size is raised to the smallest form size. That keeps the upper
        // bounds usable and the extent from going negative, which std::clamp in place could not
        // take.
        const int screenWidth = std::max(screen.width(), limits.MinFormWidth);
        const int screenHeight = std::max(screen.height(), limits.MinFormHeight);
        s.Splitter = size("Splitter", s.Splitter, limits.MinSplitter, screenWidth);
        s.FormHeight = size("FormHeight", s.FormHeight, limits.MinFormHeight, screenHeight);
        s.FormWidth = size("FormWidth", s.FormWidth, limits.MinFormWidth, screenWidth);
        // The form's size has to be read before this line, as the default depends on it: a height
        // of 530 on a screen 1080 high gives 540 - 265 = 275.
        s.FormTop = place("FormTop", CenteredTop(screen.height(), s.FormHeight), screenHeight);
        s.FormLeft = place("FormLeft", CenteredLeft(screen.width(), s.FormWidth), screenWidth);
        // The label's place is only limited by the screen's extent; the KeepOnScreen call at the
        // end moves the form alone.
        s.LblTop = place("LblTop", s.LblTop, screenHeight);
        s.LblLeft = place("LblLeft", s.LblLeft, screenWidth);
        s.LblHeight = size("LblHeight", s.LblHeight, limits.MinLblHeight, screenHeight);
        s.LblWidth = size("LblWidth", s.LblWidth, limits.MinLblWidth, screenWidth);
        // problem is written only when something was cut, so a text the caller already had in it
        // stays otherwise.
        if (problem && !cut.isEmpty())
            *problem = QCoreApplication::translate("TOptionsFile",
                                                   "%1 holds sizes larger than the screen (%2); the screen's "
                                                   "size was used instead")
                           .arg(QDir::toNativeSeparators(FPath), cut.join(QStringLiteral(", ")));
    } else {
        // Without a file the preview starts with the image, whereas a file that merely lacks the
        // Background key gives Light.
        s.Background = TBackground::Image;
        s.DefaultDir = StartDirectoryFor(GameDirectory());
        s.FormTop = CenteredTop(screen.height(), s.FormHeight);
        s.FormLeft = CenteredLeft(screen.width(), s.FormWidth);
    }
    // Both branches end here, with the real screen size and not the raised one. A form cut to the
    // full 1920 would end past 1919, goes to -1 and then to 0. Only the place is taken back; the
    // size stays.
    const QRect placed = KeepOnScreen(QRect(s.FormLeft, s.FormTop, s.FormWidth, s.FormHeight), screen);
    s.FormLeft = placed.left();
    s.FormTop = placed.top();
}

void TOptionsFile::StoreWindowSettings(const TWindowSettings &settings, bool maximized,
                                       const TChatSettings &chat) const
{
    // The file must exist before it is opened below. If it cannot be created, the exception leaves
    // before any value is set.
    EnsureOptionsFile();
    palinor::TProfileFile ini(FPath);
    const auto write = [&ini](const char *key, int value) {
        ini.WriteInteger(kConfig, QLatin1String(key), value);
    };
    write("Background", int(settings.Background));
    ini.WriteString(kConfig, QStringLiteral("DefaultDir"), WithoutTrailingSeparator(settings.DefaultDir));
    write("Splitter", settings.Splitter);
    write("FormHeight", settings.FormHeight);
    write("FormWidth", settings.FormWidth);
    write("FormTop", settings.FormTop);
    write("FormLeft", settings.FormLeft);
    write("LblHeight", settings.LblHeight);
    write("LblWidth", settings.LblWidth);
    write("LblTop", settings.LblTop);
    write("LblLeft", settings.LblLeft);
    // A file that never had a maximised window gets no Maximized key.
    if (maximized || ini.ReadInteger(kConfig, QStringLiteral("Maximized"), 0) == 1)
        write("Maximized", maximized ? 1 : 0);
    write("ChatView", chat.ChatView ? 1 : 0);
    write("ChatGameWindow", chat.ChatGameWindow ? 1 : 0);
    write("ListOnPreviewBackground", chat.ListOnPreviewBackground ? 1 : 0);
    write("ChatBackColor", int(chat.ChatBackColor));
    write("ChatOpacity", chat.ChatOpacity);
    write("ColorVision", chat.ColorVision);
    // The values set above reach the disk together here, so a failed save does not leave half of
    // them behind.
    ini.Save();
}

QList<QPair<QString, QString>> TOptionsFile::SlotTexts(int count) const
{
    QList<QPair<QString, QString>> texts;
    texts.reserve(count);
    if (OptionsFileExists()) {
        const palinor::TProfileFile ini(FPath);
        for (int n = 1; n <= count; ++n) {
            const QString key = QString::number(n);
            // Each key has its own default, so a file that holds only some of the texts is filled
            // up slot by slot.
            const QString description = ini.ReadString(kDescriptions, key, DefaultSlotDescription(n));
            const QString example = ini.ReadString(kExamples, key, DefaultSlotExample(n));
            texts.append({description, example});
        }
    } else {
        for (int n = 1; n <= count; ++n)
            texts.append({DefaultSlotDescription(n), DefaultSlotExample(n)});
    }
    return texts;
}

void TOptionsFile::LoadSlotTexts(TSlotTable &table) const
{
    const int count = table.SlotCount();
    // SlotTexts returns exactly count entries, one for each slot the table is rebuilt with.
    table.Rebuild(count, SlotTexts(count));
}

void TOptionsFile::StoreSlotTexts(const TSlotTable &table) const
{
    EnsureOptionsFile();
    palinor::TProfileFile ini(FPath);
    // Texts that LoadSlotTexts took from the built-in tables are written like the others, so later
    // reads find them in the file and no longer ask the tables.
    for (int n = 1; n <= table.SlotCount(); ++n) {
        const QString key = QString::number(n);
        ini.WriteString(kDescriptions, key, table.SlotDescription(n));
        ini.WriteString(kExamples, key, table.SlotExample(n));
    }
    ini.Save();
}

bool TOptionsFile::ReadMaximized() const
{
    if (!OptionsFileExists())
        return false;
    // Only 1 counts as maximised. StoreWindowSettings makes the same test to decide whether an old
    // 1 has to be overwritten with 0.
    return palinor::TProfileFile(FPath).ReadInteger(kConfig, QStringLiteral("Maximized"), 0) == 1;
}

TChatSettings TOptionsFile::ReadChatSettings() const
{
    // The fresh object supplies the defaults: the reads below pass its members as the value for a
    // missing key.
    TChatSettings s;
    if (!OptionsFileExists())
        return s;
    const palinor::TProfileFile ini(FPath);
    // Any number but 0 switches a setting on, unlike Maximized, which needs exactly 1.
    const auto read = [&ini](const char *key, bool def) {
        return ini.ReadInteger(kConfig, QLatin1String(key), def ? 1 : 0) != 0;
    };
    s.ChatView = read("ChatView", s.ChatView);
    s.ChatGameWindow = read("ChatGameWindow", s.ChatGameWindow);
    s.ListOnPreviewBackground = read("ListOnPreviewBackground", s.ListOnPreviewBackground);
    const auto readInt = [&ini](const char *key, int def) {
        return ini.ReadInteger(kConfig, QLatin1String(key), def);
    };
    const int color = readInt("ChatBackColor", int(s.ChatBackColor));
    // The range is checked while the value is still a signed int, so negative numbers are caught
    // before the cast. 0x01000000 is one too large and leaves the default colour.
    if (color >= 0 && color <= 0xFFFFFF)
        s.ChatBackColor = TColor(color);
    // Opacity is a scale, so the nearest end is a sensible reading: 150 becomes 100 and -5 becomes
    // 0.
    s.ChatOpacity = std::clamp(readInt("ChatOpacity", s.ChatOpacity), 0, 100);
    const int vision = readInt("ColorVision", s.ColorVision);
    // The numbers name separate kinds and have no nearest value: clamping 5 to 4 would switch on
    // achromatopsia, so the default stays instead.
    if (vision >= 0 && vision <= 4)
        s.ColorVision = vision;
    return s;
}

QStringList TOptionsFile::RecentFiles() const
{
    if (!OptionsFileExists())
        return {};
    const palinor::TProfileFile ini(FPath);
    QStringList files;
    // The keys are read to the end even past gaps: a, empty, a, b gives the list a, b. Repeats are
    // found by exact text, so two spellings of one path both stay.
    for (int i = 1; i <= MaxRecentFiles; ++i) {
        const QString file = ini.ReadString(kRecent, QStringLiteral("File%1").arg(i), QString()).trimmed();
        if (!file.isEmpty() && !files.contains(file))
            files.append(file);
    }
    return files;
}

void TOptionsFile::StoreRecentFiles(const QStringList &files) const
{
    EnsureOptionsFile();
    palinor::TProfileFile ini(FPath);
    // Every key is written, unused ones empty, so a shorter list leaves no old entry behind.
    for (int i = 1; i <= MaxRecentFiles; ++i)
        ini.WriteString(kRecent, QStringLiteral("File%1").arg(i),
                        i <= files.size() ? files.at(i - 1) : QString());
    ini.Save();
}

void TOptionsFile::AddRecentFile(const QString &file) const
{
    QStringList files = RecentFiles();
    // Removing the file before it is put in front moves a known entry instead of doubling it. A
    // new file added to eight makes nine, and the cut below drops the oldest.
    files.removeAll(file);
    files.prepend(file);
    StoreRecentFiles(files.mid(0, MaxRecentFiles));
}
