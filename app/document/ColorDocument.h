// SPDX-License-Identifier: MIT
#pragma once
// The open game settings file: its [TextColors] section read into the document's slots and
// written back, the modified state, the window caption that shows both, and the document
// commands (Open, Close, Save, Save As, the save prompt, the palette restores, colour sets, the
// readable and distinct colours). It owns the slots (TSlotDocument: the table and the model the
// views show); every colour step goes through them. The main window owns this object, forwards
// its menu commands here and reflects the signals.
//
// Questions, reports and file dialogs go through TDocumentPrompts. An operation that fails
// throws palinor::Exception; the window's command handler shows it (GuardedCommand).

#include "AtomicWrite.h"
#include "DocumentPrompts.h"
#include "ORVColor.h"
#include "ProfileFile.h"
#include "Repair.h"
#include "SlotDocument.h"

#include <QFileSystemWatcher>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUndoStack>

#include <optional>

class TOptionsFile;

class TColorDocument : public QObject {
    Q_OBJECT
public:
    enum class TDocumentState { NoDocument, OpenClean, OpenModified };
    Q_ENUM(TDocumentState)
    // The two preset palettes: "&EQ Nov 15, 2000" (the game's defaults) and "&Tarv's Picks".
    enum class TPalette { EQNov2000, TarvsPicks };
    Q_ENUM(TPalette)

    static const QString SectionName;    // "TextColors"
    static const QString ModifiedMarker; // " *modified"

    // prompts asks the player; it must outlive the document.
    TColorDocument(const TOptionsFile &options, TDocumentPrompts &prompts, QObject *parent = nullptr);

    // The document's slots: the table, the model every view shows, the texts and the colours
    // the live colour dialog shows.
    TSlotDocument &Slots() { return FSlots; }
    const TSlotDocument &Slots() const { return FSlots; }

    // The document's file: set by Open and Save As only.
    const QString &FileName() const { return FFileName; }
    bool IsOpen() const { return FOpen; }
    bool IsModified() const { return FModified; }
    TDocumentState State() const;
    // "Palinor", "Palinor - <file name>" or that followed by " *modified".
    const QString &Caption() const { return FCaption; }

    // The open dialog's initial directory (kept without a trailing separator) and the file it
    // presets, at first "eqclient.ini". While it is empty the file dialogs start where a first
    // start would: in the game's folder, else in the user's home folder
    // (TOptionsFile::StartDirectory).
    const QString &InitialDir() const { return FInitialDir; }
    void SetInitialDir(const QString &dir);
    const QString &OpenFileName() const { return FOpenFileName; }

    // Reads [TextColors] of the document's file into the slots; false (and nothing
    // changed) when the section is missing or the file cannot be read. Remembers which file was
    // read and the colours it held.
    bool LoadColors();
    // Writes into the document's file, in one atomic save, the channel keys whose value changed
    // since the file was opened or last saved; every other byte stays as it is. Then clears the
    // modified state. The file must still be the one that was opened: when its name now leads to
    // another file, nothing is written, the message names both and offers Save As; when it has
    // vanished, the user is asked whether to create it again whole (everything it held when it
    // was read, with the player's colours) or with the colours only. False when
    // the user declined (the document stays modified). On failure ("Unable to write to <path>",
    // with the reason where one is known) it throws, the file is as it was and the document stays
    // modified.
    bool SaveColors();
    // The only way the modified state changes; keeps the caption's marker in step.
    void SetModified(bool value);

    // Stores a colour in slot n when it differs from the slot's colour, as one undo step named
    // after the slot ("Tell color"); returns whether it changed.
    bool ChangeSlotColor(int n, TColor color);
    // Stores the colours of several slots as one undo step named stepName; slots whose colour
    // would not change are left out, and nothing is recorded when none changes. Returns whether
    // a colour changed. The document is modified exactly while the history is away from the
    // state of the last open or save.
    bool ChangeSlotColors(const QList<QPair<int, TColor>> &colors, const QString &stepName);
    // The step names of a colour change, one form for one slot and for more: "Color of <slot
    // description>" ("&" doubled, as menu texts need) and "Color of <count> slots".
    QString SlotStepName(int n) const;
    static QString SlotsStepName(int count);

    // Every change of the colours, for "&Undo" and "&Redo". Cleared when a document is opened
    // or closed; a save marks its clean state.
    QUndoStack &UndoStack() { return FUndoStack; }

    // The save prompt "Save changes to <file name>?": Yes, No or Cancel.
    TDocumentPrompts::TAnswer AskSaveChanges();
    // Closes the document (also when none is open): the save prompt when modified, then the
    // slot texts go to the options file and the table is emptied. False when the user
    // cancelled. Throws when the save or storing the texts fails; the document then stays open.
    bool CloseDocument();
    // CloseDocument for the window's close query. A failure to store the slot texts refuses
    // the close once (the error is thrown, as from CloseDocument); at the next attempt the
    // error is shown, the texts are dropped and the document closes, so the window can close.
    bool CloseForWindowClose();

    // "&Open...": the open dialog, CloseDocument, LoadColors. True when a document was opened.
    bool Open();
    // Open without the dialog, for a file named on the command line: what Open does once a file
    // has been chosen.
    bool OpenPath(const QString &fileName);
    // "&Save": SaveColors, while a document is open and modified.
    void Save();
    // "Save &As...": the save dialog, then SaveColors into the chosen file, which becomes the
    // document's file: every channel key into another file, only the changed ones when the
    // chosen file is the document's own. True when saved.
    bool SaveAs();
    // "Default &All Colors": asks, naming how many slots change, then sets slots 1 to 34 (the
    // slots the palettes hold colours for) to the palette's colours as one undo step; slots above
    // keep theirs. True when a colour changed (the document is then modified).
    bool RestorePalette(TPalette palette);
    // The question before a palette's colours are given to a document of slotCount slots.
    static QString RestoreQuestion(TPalette palette, int slotCount);

    // "Export Colors...": the save dialog, then the document's colours into a colour set file;
    // then an information message says how many were written where (ExportReport).
    bool ExportColors();
    // "Import Colors...": the open dialog, then the colours of the chosen file (a game settings
    // file or an exported set) as one undo step, for every slot or only the given slot numbers;
    // slots the file lacks keep their colours. Then an information message says how many of
    // those slots changed (ImportReport). True when a colour changed.
    bool ImportColors(const QList<int> &onlySlots = {});
    // The colours of a file applied as ImportColors does, without the dialog and the message.
    bool ImportColorsFrom(const QString &fileName, const QList<int> &onlySlots = {});
    // "<count> colors exported to <file>" (the file in the system's own form).
    static QString ExportReport(int count, const QString &fileName);
    // "<changed> of <acted on> slots changed, <kept> kept", followed, when the file has slots the
    // document lacks, by "; <left out> slots of the file are not in <document's file name>".
    static QString ImportReport(int changed, int actedOn, int leftOut = 0, const QString &documentName = {});

    // --- Readable and distinct colours (SlotCommands.cpp) ---
    // The colours are judged as the slot model judges them: in the game's chat window it reads
    // them on, with the colour vision it simulates.
    // Gives each of the slots that is marked hard to read the nearest colour of its hue that is
    // readable in the game's chat window, as one undo step ("Make readable"); a slot that is not
    // marked, the game's default among them, stays as it is. True when a colour changed.
    bool MakeReadable(const QList<int> &slotNumbers);
    // Make Readable for every slot that is marked hard to read.
    bool MakeAllReadable();
    // The repair that tells apart the look-alikes among the given slots (every slot in a
    // look-alike pair when empty) for the simulated colour vision; nothing changes yet. With
    // familiesOnly only pairs of slots of different channel families are separated.
    Schemes::TRepair DistinctRepair(const QList<int> &slotNumbers, bool familiesOnly = false) const;
    // Applies a repair's changes as one undo step ("Make Distinct"); true when a colour changed.
    bool ApplyRepair(const Schemes::TRepair &repair);

    // The document's file changed on disk since it was read or saved (another program wrote it):
    // re-reads it. Slots the player has not touched take the file's colours, the player's own
    // changes stay (a slot changed on both sides asks which colour to keep), and DiskColorsChanged
    // names what changed. Does nothing while no change was noticed (DiskChangeNoticed) or when
    // the file cannot be read as a game settings file now (a save then says why).
    void CheckDiskChanges();
    bool DiskChangePending() const { return FDiskChanged; }
    // Compares the file's size, time and identity with those of the last read or save; a
    // difference is a change on disk (DiskChangeNoticed). The window asks when it gets the focus
    // back, which catches what the system's notices missed, and on Windows, where watching the
    // folder would keep it from being renamed or removed, is the only way.
    void NoticeDiskChanges();
    // The notice of a change on disk: "eqclient.ini was changed by another program: 3 colors
    // updated".
    QString DiskChangeNotice(int updated, int keptMine, int takenFromFile) const;

    // The files opened or saved last, newest first, as the options file keeps them.
    QStringList RecentFiles() const;
    // Drops the files of the list that no longer exist; returns the ones dropped.
    QStringList PruneRecentFiles();
    // Opens a file of the list: one that no longer exists is dropped from it and reported.
    bool OpenRecent(const QString &fileName);

signals:
    void CaptionChanged(const QString &caption);
    void ModifiedChanged(bool modified);
    // A file was opened (the slots, which may be none, are in the model already).
    void DocumentOpened();
    // The document was closed (the model is empty already).
    void DocumentClosed();
    // Colours of these slots changed (any colour step, its undo or redo): the slots' own signal.
    void ColorsChanged(const QList<int> &slotNumbers);
    // The list of recent files changed.
    void RecentFilesChanged();
    // The file was written by another program (or replaced, or removed) while open.
    void DiskChangeNoticed();
    // CheckDiskChanges took colours from the file; notice says what changed.
    void DiskColorsChanged(const QString &notice);

private:
    enum class TFileDialogKind {
        Open,         // an existing file
        Save,         // asks before overwriting
        SaveDocument, // a game settings file: also asks before creating one, offers text files
    };
    // The request of every file dialog of the document: the title, the initial directory, the
    // preset file name and the kind's filters and checks.
    TDocumentPrompts::TFileRequest FileDialogRequest(TFileDialogKind kind, const QString &title,
                                                  const QString &fileName) const;
    QString DialogDirectory() const;
    // ChangeSlotColors, giving the number of slots whose colour changed.
    int ApplySlotColors(const QList<QPair<int, TColor>> &colors, const QString &stepName);
    // Imports the colours of a file; actedOn gets the number of slots the import was about.
    // leftOut (when given) gets the number of the file's slots the document lacks.
    int ApplyColorSet(const QString &fileName, const QList<int> &onlySlots, int &actedOn, int *leftOut = nullptr);
    bool CloseWithSavePrompt(bool windowClosing);
    // Saves the colours into fileName, which the save must find as expected says: only the
    // changed channel keys when it is the document's own file, all of them otherwise. On success
    // fileName becomes the document's file.
    bool SaveColorsInto(const QString &fileName, const palinor::TFileIdentity &expected, bool onlyChanged);
    bool TrySaveColorsInto(const QString &fileName, const palinor::TFileIdentity &expected, bool onlyChanged);
    bool RecreateVanished(const QString &fileName);
    // Follows the document's file (and its folder, where a replaced or re-created file shows).
    void WatchFile(const QString &fileName);
    void FileChangedOnDisk();
    void WriteColorKeys(palinor::TProfileFile &ini, bool onlyChanged) const;
    void SavedAs(const QString &fileName, const palinor::TFileIdentity &identity);
    void SetCaption(const QString &caption);
    void RememberRecent(const QString &fileName);

    TSlotDocument FSlots;
    const TOptionsFile &FOptions;
    TDocumentPrompts &FPrompts;
    QString FFileName;
    palinor::TFileIdentity FIdentity; // the document's file as it was opened or last saved
    QList<TColor> FSavedColors;       // slot n - 1: its colour as the file holds it
    // The whole file as it was last read or saved: what a vanished file is created again from.
    std::optional<palinor::TProfileFile> FFileAsRead;
    QFileSystemWatcher FWatcher;
    bool FDiskChanged = false;
    // The file's size and time at the last read or save.
    struct TDiskStamp {
        qint64 Size = -1;
        qint64 Time = 0;
        bool operator==(const TDiskStamp &) const = default;
    };
    TDiskStamp FDiskStamp;
    static TDiskStamp DiskStampOf(const QString &fileName);
    QString FCaption;
    QString FInitialDir;
    QString FOpenFileName;
    bool FOpen = false;
    bool FModified = false;
    bool FCloseRefusedForTexts = false;
    QUndoStack FUndoStack;
};
