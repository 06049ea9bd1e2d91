// SPDX-License-Identifier: MIT
#pragma once
// The program's options file, PalinorOpts.cfg: the main window's placement and settings in
// [Config], and the description and example text of every slot number in [Descriptions] and
// [Examples]. Each operation opens the file, uses it and releases it; a change is written in
// one atomic save.

#include "ORVColor.h"

#include <QList>
#include <QPair>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class TSlotTable;

// What the preview shows behind the example; the options file keeps its number ("Background").
enum class TBackground { Light = 0, Dark = 1, Image = 2 };

// The main window's values that the options file keeps. Before TOptionsFile::LoadWindowSettings
// they hold the window's layout values, which are also the defaults of keys that are missing.
struct TWindowSettings {
    TBackground Background = TBackground::Light;
    QString DefaultDir;   // the open dialog's initial directory, without a trailing separator
    int Splitter = 145;   // width of the slot list
    int FormHeight = 530; // outer size and place of the main window
    int FormWidth = 800;
    int FormTop = 0;
    int FormLeft = 0;
    int LblTop = 337; // place and size of the example label inside the preview panel
    int LblLeft = 146;
    int LblHeight = 132;
    int LblWidth = 339;

    bool operator==(const TWindowSettings &) const = default;
};

// The size limits of the window's controls, which values read from the file pass through.
struct TWindowLimits {
    int MinFormWidth = 320;
    int MinFormHeight = 120;
    int MinSplitter = 30;
    int MinLblWidth = 16;
    int MinLblHeight = 16;
};

// Left and top edges that centre a window of the given size on a screen of the given size.
int CenteredLeft(int screenWidth, int windowWidth);
int CenteredTop(int screenHeight, int windowHeight);
// Moves the window back inside the screen, ending at least one pixel inside its right and
// bottom edges; a window larger than the screen goes to left 0 or top 0.
QRect KeepOnScreen(const QRect &window, const QSize &screen);

// A folder as the file dialogs keep it: without a trailing separator, except for a root ("/",
// "C:\").
QString WithoutTrailingSeparator(const QString &dir);

// The chat view, list and readability settings kept in [Config]: whether the chat view is
// shown ("ChatView"), whether it draws the game's chat window ("ChatGameWindow"), whether the
// slot list is drawn on the preview's background instead of the chat window's
// ("ListOnPreviewBackground"), each 0 or 1; the player's chat window in the game, its colour
// ("ChatBackColor", 0x00BBGGRR) and opacity ("ChatOpacity", percent); and the simulated
// colour vision ("ColorVision": 0 normal, 1 protanopia, 2 deuteranopia, 3 tritanopia,
// 4 achromatopsia). A colour that is no colour or a vision out of range reads as the default,
// an opacity out of range as the nearest end.
struct TChatSettings {
    bool ChatView = false;
    bool ChatGameWindow = true;
    bool ListOnPreviewBackground = false;
    TColor ChatBackColor = 0x000C0A0A;
    int ChatOpacity = 88;
    int ColorVision = 0;

    bool operator==(const TChatSettings &) const = default;
};

class TOptionsFile {
public:
    static const QString FileName; // "PalinorOpts.cfg"

    // The file beside the program when that folder is writable and not an installed prefix
    // (IsInstalledProgram), otherwise in configDirectory
    // (defaults: AppDirectory() and the user's configuration folder of the application).
    static QString DefaultPath(const QString &appDirectory = QString(),
                               const QString &configDirectory = QString());

    // gameDirectory gives the game's folder with a trailing separator, or an empty text when
    // there is none (default: GameDirectory() without the program's folder as its fallback); it
    // may throw palinor::Exception.
    explicit TOptionsFile(QString path = DefaultPath(), std::function<QString()> gameDirectory = nullptr);

    // The file to use for the options file at path: path itself, unless a folder or a file that
    // cannot be read is in its place (it would block every open and close); then the file of
    // the same name in configDirectory (default: the user's configuration folder of the
    // application), and problem says which file could not be used and why.
    static QString UsablePath(const QString &path, QString *problem = nullptr,
                              const QString &configDirectory = QString());

    // The full path of the file.
    const QString &OptionsFileName() const { return FPath; }

    bool OptionsFileExists() const;
    // Creates the file (and, for the configuration folder, its folder) as an empty file when it
    // does not exist. Throws palinor::Exception with the system's input/output error ("File
    // access denied" for a folder without write access).
    void EnsureOptionsFile() const;

    // Reads the window's placement and settings, in this order: [Config] read into settings
    // (which holds the layout values on entry), or the first-start choices when the file does not
    // exist; then KeepOnScreen. Each value is stored as it is read, sizes pass through the
    // limits, the centred defaults use the size just read. When the game directory cannot be
    // read the exception leaves here and settings holds the values read before it.
    // Sizes larger than the screen are cut to it, and places beyond it brought to its extent;
    // problem (when given) then names the sizes that were cut.
    void LoadWindowSettings(TWindowSettings &settings, const QSize &screen,
                            const TWindowLimits &limits = TWindowLimits(), QString *problem = nullptr) const;
    // Stores everything the window keeps when it closes, in one save: EnsureOptionsFile, the 11
    // [Config] values of settings, then "Maximized" (left out while it is false and the file
    // never had a maximised window), then the chat settings. Throws palinor::Exception when the
    // file cannot be created or written; nothing of [Config] is written then.
    void StoreWindowSettings(const TWindowSettings &settings, bool maximized,
                             const TChatSettings &chat) const;

    // The description and example of slots 1 to count (entry n - 1 for slot n) as the file holds
    // them; where a key is missing (or there is no file) the built-in texts.
    QList<QPair<QString, QString>> SlotTexts(int count) const;
    // Rebuilds the slot table for its SlotCount() with SlotTexts.
    void LoadSlotTexts(TSlotTable &table) const;
    // Stores the texts of slots 1 to SlotCount() (the file is created even when there are none).
    // Throws palinor::Exception when the file cannot be created or written; the file is then as
    // it was.
    void StoreSlotTexts(const TSlotTable &table) const;

    // The game's folder with a trailing separator; empty when none was found. May throw
    // palinor::Exception (the lookup's error).
    QString GameDirectory() const;
    // Where the file dialogs start while no folder was chosen: the game's folder when one is
    // found, else the user's home folder; never the program's own folder. Without a trailing
    // separator. May throw as GameDirectory().
    QString StartDirectory() const;
    static QString StartDirectoryFor(const QString &gameDirectory);

    // The files opened or saved last, newest first, at most MaxRecentFiles ([Recent] File1 to
    // File8; empty and repeated entries are skipped).
    static constexpr int MaxRecentFiles = 8;
    QStringList RecentFiles() const;
    // Stores the list (its first MaxRecentFiles entries) in one save. Throws palinor::Exception
    // when the file cannot be created or written.
    void StoreRecentFiles(const QStringList &files) const;
    // Puts the file at the front of the list.
    void AddRecentFile(const QString &file) const;

    // The maker's web page that the About window links to: [Config] MakerPage when it holds an
    // http or https address, else DefaultMakerPage (empty: no page, the window shows no link).
    // The file is only read for it.
    static const QString DefaultMakerPage;
    QString MakerPage() const;

    // Whether the main window was maximised when it last closed ([Config] Maximized).
    bool ReadMaximized() const;
    // The chat settings; defaults for keys (or a file) that are missing.
    TChatSettings ReadChatSettings() const;

private:
    QString FPath;
    std::function<QString()> FGameDirectory;
};
