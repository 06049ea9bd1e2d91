// SPDX-License-Identifier: MIT
#include "ColorDocument.h"

#include "GameChannels.h"

#include "BuiltinTables.h"
#include "DiskColors.h"
#include "ColorCommands.h"
#include "ColorSetFile.h"
#include "Exception.h"
#include "ORVUtils.h"
#include "OptionsFile.h"
#include "ProfileFile.h"
#include "TextColors.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

const QString kAppTitle = QStringLiteral("Palinor");

QString documentCaption(const QString &fileName)
{
    return kAppTitle + QStringLiteral(" - ") + QFileInfo(fileName).fileName();
}

} // namespace

const QString TColorDocument::SectionName = TextColors::Section();
const QString TColorDocument::ModifiedMarker = QStringLiteral(" *modified");

TColorDocument::TColorDocument(const TOptionsFile &options, TDocumentPrompts &prompts, QObject *parent)
    : QObject(parent)
    , FOptions(options)
    , FPrompts(prompts)
    , FCaption(kAppTitle)
    , FOpenFileName(QStringLiteral("eqclient.ini"))
{
    connect(&FSlots, &TSlotDocument::ColorsChanged, this, &TColorDocument::ColorsChanged);
    // The modified marker follows the history: back at the state of the last open or save the
    // document is clean again.
    connect(&FUndoStack, &QUndoStack::indexChanged, this, [this] { SetModified(!FUndoStack.isClean()); });
    connect(&FWatcher, &QFileSystemWatcher::fileChanged, this, &TColorDocument::FileChangedOnDisk);
    connect(&FWatcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        // A file replaced by a rename (as every careful writer saves, this program too) or
        // created again shows as a change of its folder; the watch on the file itself ends
        // with the file it was on.
        if (FOpen && !FWatcher.files().contains(FFileName) && QFileInfo::exists(FFileName))
            FileChangedOnDisk();
    });
}

TColorDocument::TDocumentState TColorDocument::State() const
{
    if (!FOpen)
        return TDocumentState::NoDocument;
    return FModified ? TDocumentState::OpenModified : TDocumentState::OpenClean;
}

void TColorDocument::SetInitialDir(const QString &dir)
{
    FInitialDir = WithoutTrailingSeparator(dir);
}

void TColorDocument::SetCaption(const QString &caption)
{
    if (caption == FCaption)
        return;
    FCaption = caption;
    emit CaptionChanged(FCaption);
}

bool TColorDocument::LoadColors()
{
    const palinor::TProfileFile ini(FFileName);
    if (!ini.SectionExists(SectionName))
        return false;
    const int count = TextColors::SlotCount(ini);
    FSavedColors.clear();
    for (int n = 1; n <= count; ++n)
        FSavedColors.append(TextColors::ReadColor(ini, n));
    FSlots.Load(FSavedColors, FOptions.SlotTexts(count));
    FIdentity = ini.Identity();
    FFileAsRead = ini;
    FDiskChanged = false;
    WatchFile(FFileName);
    return true;
}

void TColorDocument::WatchFile(const QString &fileName)
{
    if (!FWatcher.files().isEmpty())
        FWatcher.removePaths(FWatcher.files());
    if (!FWatcher.directories().isEmpty())
        FWatcher.removePaths(FWatcher.directories());
    FDiskStamp = fileName.isEmpty() ? TDiskStamp() : DiskStampOf(fileName);
    if (fileName.isEmpty())
        return;
#ifndef Q_OS_WIN
    // A system without file notifications (or out of watches) only loses the notice until the
    // window gets the focus back (NoticeDiskChanges); saving still merges into what is on disk.
    FWatcher.addPath(fileName);
    FWatcher.addPath(QFileInfo(fileName).absolutePath());
#endif
}

TColorDocument::TDiskStamp TColorDocument::DiskStampOf(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

void TColorDocument::NoticeDiskChanges()
{
    if (!FOpen || FDiskChanged)
        return;
    const TDiskStamp now = DiskStampOf(FFileName);
    const palinor::TFileIdentity identity = palinor::FileIdentityOf(FFileName);
    if (now == FDiskStamp && (!identity.Exists || identity.SameFile(FIdentity)))
        return;
    FDiskChanged = true;
    emit DiskChangeNoticed();
}

void TColorDocument::FileChangedOnDisk()
{
    if (!FOpen)
        return;
    if (!FWatcher.files().contains(FFileName) && QFileInfo::exists(FFileName))
        FWatcher.addPath(FFileName);
    FDiskChanged = true;
    emit DiskChangeNoticed();
}

void TColorDocument::CheckDiskChanges()
{
    if (!FOpen || !FDiskChanged)
        return;
    FDiskChanged = false;
    const palinor::TProfileFile ini(FFileName);
    // A file that is gone, unreadable or without its colours is left to the next save, which
    // says what is wrong with it; so is a name that now leads elsewhere through a link.
    if (!ini.WasRead() || !ini.SectionExists(SectionName))
        return;
    const palinor::TFileIdentity now = ini.Identity();
    if (now.WasLink != FIdentity.WasLink || (now.WasLink && now.LinkTarget != FIdentity.LinkTarget))
        return;
    QList<TColor> disk;
    QList<TColor> mine;
    for (int n = 1; n <= FSlots.SlotCount(); ++n) {
        disk.append(TextColors::ReadColor(ini, n));
        mine.append(FSlots.SlotColor(n));
    }
    const TDiskColorMerge merge = MergeDiskColors(FSavedColors, mine, disk);
    // What is on disk now is what a save merges into and what it is compared with.
    FSavedColors = disk;
    FIdentity = now;
    FFileAsRead = ini;
    FDiskStamp = DiskStampOf(FFileName);
    if (merge.IsEmpty())
        return;

    // The file's own colours are no step of the player's: past the history.
    QList<QPair<int, TColor>> fromFile;
    for (const auto &change : merge.Updates)
        fromFile.append({change.N, change.Color});
    const QList<int> updated = FSlots.SetColors(fromFile);

    int taken = 0;
    if (!merge.Conflicts.isEmpty()) {
        QStringList names;
        for (const auto &change : merge.Conflicts)
            names << TColorDocument::tr("slot %1 %2").arg(change.N).arg(
                GameChannels::DisplayDescription(change.N, FSlots.SlotDescription(change.N)));
        const int count = int(merge.Conflicts.size());
        const QString file = QFileInfo(FFileName).fileName();
        const QString list = names.join(QStringLiteral(", "));
        const QString question = count == 1
            ? TColorDocument::tr("%1 was changed by another program, and you changed the same slot differently: "
                                 "%2.\n\nKeep your color, or take the file's?")
                  .arg(file, list)
            : TColorDocument::tr("%1 was changed by another program, and you changed %3 of the same slots "
                                 "differently: %2.\n\nKeep your colors, or take the file's?")
                  .arg(file, list, QString::number(count));
        const auto answer = FPrompts.AskDiskConflict(question, TColorDocument::tr("Keep Mine"),
                                                     TColorDocument::tr("Take the File's"));
        if (answer == TDocumentPrompts::TAnswer::No) {
            QList<QPair<int, TColor>> colors;
            for (const auto &change : merge.Conflicts)
                colors.append({change.N, change.Color});
            taken = ApplySlotColors(colors, TColorDocument::tr("Colors from %1").arg(QFileInfo(FFileName).fileName()));
        }
    }
    // Colours both sides changed alike need no word.
    if (updated.isEmpty() && merge.Conflicts.isEmpty())
        return;
    const int kept = int(merge.Conflicts.size()) - taken;
    emit DiskColorsChanged(DiskChangeNotice(int(updated.size()), kept, taken));
}

QString TColorDocument::DiskChangeNotice(int updated, int keptMine, int takenFromFile) const
{
    QStringList parts;
    if (updated > 0 || (keptMine == 0 && takenFromFile == 0))
        parts << (updated == 1 ? TColorDocument::tr("%n color updated", nullptr, updated)
                               : TColorDocument::tr("%n colors updated", nullptr, updated));
    if (takenFromFile > 0)
        parts << TColorDocument::tr("%n of your colors replaced", nullptr, takenFromFile);
    if (keptMine > 0)
        parts << TColorDocument::tr("%n of your colors kept", nullptr, keptMine);
    return TColorDocument::tr("%1 was changed by another program: %2")
        .arg(QFileInfo(FFileName).fileName(), parts.join(QStringLiteral(", ")));
}

void TColorDocument::WriteColorKeys(palinor::TProfileFile &ini, bool onlyChanged) const
{
    // A slot whose colour the user did not change keeps its keys' text: a hexadecimal value,
    // leading zeros, or a value out of range that the list shows clamped still mean the same to
    // the game. A slot the user changed is written whole, all three keys, also one whose number
    // stayed the same or whose key was missing: a missing key makes the game fall back to its
    // default for the channel.
    for (int n = 1; n <= FSlots.SlotCount(); ++n) {
        const TColor color = FSlots.SlotColor(n);
        if (onlyChanged && n <= FSavedColors.size() && FSavedColors[n - 1] == color)
            continue;
        TextColors::WriteColor(ini, n, color);
    }
}

bool TColorDocument::SaveColors()
{
    return SaveColorsInto(FFileName, FIdentity, true);
}

bool TColorDocument::SaveColorsInto(const QString &fileName, const palinor::TFileIdentity &expected,
                                    bool onlyChanged)
{
    // A save that fails for want of descriptors must still show its message: the few kept back
    // are given up for it.
    palinor::KeepDescriptorReserve();
    try {
        return TrySaveColorsInto(fileName, expected, onlyChanged);
    } catch (...) {
        palinor::ReleaseDescriptorReserve();
        throw;
    }
}

bool TColorDocument::TrySaveColorsInto(const QString &fileName, const palinor::TFileIdentity &expected,
                                       bool onlyChanged)
{
    palinor::TWriteResult refused;
    {
        palinor::TProfileFile ini(fileName);
        // The bytes the keys go into must come from the file the document has: what the name
        // leads to now is compared first, and the writer checks it again as it writes.
        const palinor::TFileIdentity now = ini.WasRead() ? ini.Identity() : palinor::FileIdentityOf(fileName);
        refused.Error = palinor::IdentityMismatch(expected, now);
        if (refused.Error == palinor::TWriteError::Replaced && now.WasLink)
            refused.Detail = now.LinkTarget;
        if (refused.Ok()) {
            WriteColorKeys(ini, onlyChanged);
            try {
                // All keys in one write: a failure leaves the file as it was, never half old, half new.
                ini.Save(&expected);
                FFileAsRead = ini;
                SavedAs(fileName, ini.Identity());
                WatchFile(fileName);
                return true;
            } catch (const palinor::ESaveFailed &e) {
                if (e.Result().Error != palinor::TWriteError::Replaced
                    && e.Result().Error != palinor::TWriteError::Vanished)
                    throw;
                refused = e.Result();
            }
        }
    }
    if (refused.Error == palinor::TWriteError::Vanished)
        return RecreateVanished(fileName);
    // Another file stands behind the name: writing there could change a file the user never
    // chose (a link planted into a shared folder), so nothing is written.
    const QString question = palinor::WriteFailureMessage(fileName, refused) + QStringLiteral(".\n\n")
        + TColorDocument::tr("Save the colors to another file?");
    palinor::ReleaseDescriptorReserve();
    if (!FPrompts.AskSaveElsewhere(question))
        return false;
    return SaveAs();
}

bool TColorDocument::RecreateVanished(const QString &fileName)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
    // Without its folder there is nothing to create it in.
    if (!QFileInfo(QFileInfo(fileName).absolutePath()).isDir())
        throw palinor::Exception(
            TColorDocument::tr("Unable to write to %1: its folder no longer exists. Save the colors to another "
                               "file with File \u203a Save As\u2026")
                .arg(shown));
    // The file as it was read holds every other setting of the game: it is created again from
    // that, with the player's colours, unless the player asks for the colours alone.
    const bool whole = FFileAsRead.has_value() && FFileAsRead->FileName() == fileName;
    TDocumentPrompts::TAnswer answer = TDocumentPrompts::TAnswer::No;
    palinor::ReleaseDescriptorReserve();
    if (whole) {
        const int lines = int(FFileAsRead->Content().count('\n'));
        const QString question =
            TColorDocument::tr("%1 no longer exists.\n\nCreate it again whole, with the %n lines of settings it "
                               "held when it was read and your colors? \"Colors Only\" creates a file that holds "
                               "nothing but the colors: the game's other settings are then gone.",
                               nullptr, lines)
                .arg(shown);
        answer = FPrompts.AskRecreateWhole(question, TColorDocument::tr("Create It Whole"),
                                           TColorDocument::tr("Colors Only"));
    } else {
        const QString question =
            TColorDocument::tr("%1 no longer exists. Create it again with the colors only? The game's other "
                               "settings are not in it.")
                .arg(shown);
        answer = FPrompts.AskRecreateColorsOnly(question) ? TDocumentPrompts::TAnswer::No
                                                          : TDocumentPrompts::TAnswer::Cancel;
    }
    if (answer == TDocumentPrompts::TAnswer::Cancel)
        return false;
    palinor::TProfileFile ini =
        answer == TDocumentPrompts::TAnswer::Yes ? *FFileAsRead : palinor::TProfileFile(fileName);
    WriteColorKeys(ini, false);
    // Created only where nothing has come in the meantime.
    const palinor::TFileIdentity none;
    const palinor::TWriteResult result = palinor::WriteFileChecked(fileName, ini.Content(), &none);
    if (!result.Ok())
        throw palinor::Exception(palinor::WriteFailureMessage(fileName, result));
    FFileAsRead = palinor::TProfileFile(fileName);
    SavedAs(fileName, result.Written);
    WatchFile(fileName);
    return true;
}

void TColorDocument::SavedAs(const QString &fileName, const palinor::TFileIdentity &identity)
{
    FIdentity = identity;
    FSavedColors.clear();
    for (int n = 1; n <= FSlots.SlotCount(); ++n)
        FSavedColors.append(FSlots.SlotColor(n));
    SetModified(false);
    FUndoStack.setClean();
    if (fileName != FFileName) {
        FFileName = fileName;
        SetCaption(documentCaption(fileName));
    }
}

void TColorDocument::SetModified(bool value)
{
    if (value == FModified)
        return;
    FModified = value;
    if (value)
        SetCaption(FCaption + ModifiedMarker);
    else
        SetCaption(FCaption.left(PosOrAfterEnd(ModifiedMarker, FCaption) - 1));
    emit ModifiedChanged(value);
}

bool TColorDocument::ChangeSlotColor(int n, TColor color)
{
    return ChangeSlotColors({{n, color}}, SlotStepName(n));
}

bool TColorDocument::ChangeSlotColors(const QList<QPair<int, TColor>> &colors, const QString &stepName)
{
    return ApplySlotColors(colors, stepName) > 0;
}

int TColorDocument::ApplySlotColors(const QList<QPair<int, TColor>> &colors, const QString &stepName)
{
    QList<TSlotColorChange> changes;
    QSet<int> seen;
    for (const auto &[n, color] : colors) {
        if (!FSlots.HasSlot(n) || seen.contains(n))
            continue;
        seen.insert(n);
        const TColor before = FSlots.SlotColor(n);
        if (before != color)
            changes.append({n, before, color});
    }
    if (changes.isEmpty())
        return 0;
    const int changed = int(changes.size());
    // Pushing runs the step's redo, which stores the colours through the slots (they tell the
    // model, then everyone else); the history's index change then marks the document modified.
    FUndoStack.push(new TSlotColorsCommand(FSlots, std::move(changes), stepName));
    return changed;
}

QString TColorDocument::SlotStepName(int n) const
{
    // The name the list shows: a built-in placeholder gives way to the game channel's name.
    QString description = GameChannels::DisplayDescription(n, FSlots.SlotDescription(n));
    description.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return TColorDocument::tr("Color of %1").arg(description);
}

QString TColorDocument::SlotsStepName(int count)
{
    return TColorDocument::tr("Color of %n slots", nullptr, count);
}

TDocumentPrompts::TAnswer TColorDocument::AskSaveChanges()
{
    const QString name = QFileInfo(FFileName).fileName();
    const QString question = name.isEmpty() ? TColorDocument::tr("Save changes?")
                                            : TColorDocument::tr("Save changes to %1?").arg(name);
    return FPrompts.AskSaveChanges(question);
}

bool TColorDocument::CloseDocument()
{
    return CloseWithSavePrompt(false);
}

bool TColorDocument::CloseForWindowClose()
{
    return CloseWithSavePrompt(true);
}

bool TColorDocument::CloseWithSavePrompt(bool windowClosing)
{
    if (FModified) {
        switch (AskSaveChanges()) {
        case TDocumentPrompts::TAnswer::Yes:
            if (!SaveColors())
                return false;
            break;
        case TDocumentPrompts::TAnswer::No:
            break;
        case TDocumentPrompts::TAnswer::Cancel:
            return false;
        }
    }
    try {
        FOptions.StoreSlotTexts(FSlots.Table());
        FCloseRefusedForTexts = false;
    } catch (const palinor::Exception &e) {
        if (!windowClosing || !FCloseRefusedForTexts) {
            FCloseRefusedForTexts = windowClosing;
            throw;
        }
        // The close was refused for this once already; a broken options file must not keep
        // the program from ending, so the texts are dropped.
        FPrompts.ShowError(e.Message());
    }
    FSlots.Clear();
    FOpen = false;
    FFileAsRead.reset();
    FDiskChanged = false;
    WatchFile(QString());
    FUndoStack.clear();
    SetCaption(kAppTitle);
    emit DocumentClosed();
    SetModified(false);
    return true;
}

QString TColorDocument::DialogDirectory() const
{
    if (!FInitialDir.isEmpty())
        return FInitialDir;
    // No folder was set (the window's settings could not be read): where a first start begins.
    try {
        return FOptions.StartDirectory();
    } catch (const palinor::Exception &) {
        return TOptionsFile::StartDirectoryFor(QString());
    }
}

TDocumentPrompts::TFileRequest TColorDocument::FileDialogRequest(TFileDialogKind kind, const QString &title,
                                                                 const QString &fileName) const
{
    TDocumentPrompts::TFileRequest request;
    request.Title = title;
    request.Directory = DialogDirectory();
    request.FileName = fileName;
    const QString otherFiles = kind == TFileDialogKind::SaveDocument
        ? TColorDocument::tr("Text files (*.txt)")
        : TColorDocument::tr("All files (*.*)");
    request.Filters = {TColorDocument::tr("Ini files (*.ini)"), otherFiles};
    request.DefaultSuffix = QStringLiteral("ini");
    request.FileMustExist = kind == TFileDialogKind::Open;
    request.ConfirmOverwrite = kind != TFileDialogKind::Open;
    request.ConfirmCreate = kind == TFileDialogKind::SaveDocument;
    return request;
}

bool TColorDocument::Open()
{
    const TDocumentPrompts::TFileRequest request =
        FileDialogRequest(TFileDialogKind::Open, TColorDocument::tr("Select a file to open"), FOpenFileName);
    const QString chosen = FPrompts.OpenFileName(request);
    if (chosen.isEmpty())
        return false;
    return OpenPath(chosen);
}

bool TColorDocument::OpenPath(const QString &chosen)
{
    FOpenFileName = chosen;
    // A file that cannot be opened is reported before anything is closed: the window keeps the
    // document it has, and the file is only read.
    {
        const palinor::TProfileFile ini(chosen);
        const QString problem = SettingsFileProblem(ini);
        if (!problem.isEmpty())
            throw palinor::Exception(problem);
        if (!ini.SectionExists(SectionName))
            throw palinor::Exception(NoTextColorsMessage(chosen));
    }
    if (!CloseDocument())
        return false;
    FFileName = chosen;
    // The file was checked above; it can only fail here when it changed in between.
    if (!LoadColors())
        throw palinor::Exception(NoTextColorsMessage(chosen));
    FOpen = true;
    FUndoStack.clear();
    SetInitialDir(QFileInfo(chosen).absolutePath());
    SetCaption(documentCaption(chosen));
    emit DocumentOpened();
    RememberRecent(chosen);
    return true;
}

void TColorDocument::Save()
{
    if (FOpen && FModified)
        SaveColors();
}

bool TColorDocument::SaveAs()
{
    if (!FOpen)
        return false;
    const TDocumentPrompts::TFileRequest request = FileDialogRequest(
        TFileDialogKind::SaveDocument, TColorDocument::tr("Enter a file name to save as"), FFileName);
    const QString chosen = FPrompts.SaveFileName(request);
    if (chosen.isEmpty())
        return false;
    // A save that fails leaves the document with the file it had: the caption and Save keep
    // pointing at the file the user sees. Another file is taken as it is now and gets every key;
    // the document's own file gets only the changed ones, as Save does. The document's own name
    // must still lead to the file that was opened, so that choosing it again after a refused
    // save cannot write through what replaced it.
    const bool ownName = QFileInfo(chosen).absoluteFilePath() == QFileInfo(FFileName).absoluteFilePath();
    const palinor::TFileIdentity there = ownName ? FIdentity : palinor::FileIdentityOf(chosen);
    if (!SaveColorsInto(chosen, there, ownName || there.SameFile(FIdentity)))
        return false;
    FOpenFileName = FFileName;
    RememberRecent(FFileName);
    return true;
}

namespace {

QString paletteName(TColorDocument::TPalette palette)
{
    return palette == TColorDocument::TPalette::EQNov2000 ? TColorDocument::tr("EQ Nov 15, 2000")
                                                          : TColorDocument::tr("Tarv's Picks");
}

} // namespace

QString TColorDocument::RestoreQuestion(TPalette palette, int slotCount)
{
    // English needs its own text for one; the count picks the other languages' forms.
    const int given = qMin(slotCount, kBuiltinSlotCount);
    const int others = slotCount - given;
    QString text = given == 1
        ? TColorDocument::tr("Give %n slot the color of %1?", nullptr, given).arg(paletteName(palette))
        : TColorDocument::tr("Give %n slots the colors of %1?", nullptr, given).arg(paletteName(palette));
    if (others == 1)
        text += TColorDocument::tr(" %n other slot keeps its color.", nullptr, others);
    else if (others > 1)
        text += TColorDocument::tr(" %n other slots keep their colors.", nullptr, others);
    return text;
}

bool TColorDocument::RestorePalette(TPalette palette)
{
    if (!FOpen || FSlots.SlotCount() == 0)
        return false;
    if (!FPrompts.AskRestorePalette(RestoreQuestion(palette, FSlots.SlotCount())))
        return false;
    // The palettes hold real colours for the built-in slots only; what they give above is a
    // fallback that is nobody's choice, so the player's colours there stay.
    QList<QPair<int, TColor>> colors;
    const int count = qMin(FSlots.SlotCount(), kBuiltinSlotCount);
    for (int n = 1; n <= count; ++n)
        colors.append({n, palette == TPalette::EQNov2000 ? DefaultSlotColor(n) : PicksSlotColor(n)});
    // The step is named as the command is, with the palette it gave.
    return ChangeSlotColors(colors, TColorDocument::tr("Default All Colors (%1)").arg(paletteName(palette)));
}

bool TColorDocument::ExportColors()
{
    if (!FOpen)
        return false;
    const TDocumentPrompts::TFileRequest request = FileDialogRequest(
        TFileDialogKind::Save, TColorDocument::tr("Export colors to"), QStringLiteral("colors.ini"));
    const QString chosen = FPrompts.SaveFileName(request);
    if (chosen.isEmpty())
        return false;
    ExportColorSet(chosen, FSlots.Table());
    FPrompts.Report(ExportReport(FSlots.SlotCount(), chosen));
    return true;
}

QString TColorDocument::ExportReport(int count, const QString &fileName)
{
    // English needs its own text for one; the count picks the other languages' forms.
    const QString shown = QDir::toNativeSeparators(fileName);
    return count == 1 ? TColorDocument::tr("%n color exported to %1", nullptr, count).arg(shown)
                      : TColorDocument::tr("%n colors exported to %1", nullptr, count).arg(shown);
}

QString TColorDocument::ImportReport(int changed, int actedOn, int leftOut, const QString &documentName)
{
    const int kept = actedOn - changed;
    QString report = actedOn == 1
        ? TColorDocument::tr("%1 of %n slot changed, %2 kept", nullptr, actedOn).arg(changed).arg(kept)
        : TColorDocument::tr("%1 of %n slots changed, %2 kept", nullptr, actedOn).arg(changed).arg(kept);
    if (leftOut > 0)
        report += leftOut == 1
            ? TColorDocument::tr("; %n slot of the file is not in this %1", nullptr, leftOut).arg(documentName)
            : TColorDocument::tr("; %n slots of the file are not in this %1", nullptr, leftOut).arg(documentName);
    return report;
}

bool TColorDocument::ImportColors(const QList<int> &onlySlots)
{
    if (!FOpen || FSlots.SlotCount() == 0)
        return false;
    const TDocumentPrompts::TFileRequest request =
        FileDialogRequest(TFileDialogKind::Open, TColorDocument::tr("Import colors from"), QString());
    const QString chosen = FPrompts.OpenFileName(request);
    if (chosen.isEmpty())
        return false;
    int actedOn = 0;
    int leftOut = 0;
    const int changed = ApplyColorSet(chosen, onlySlots, actedOn, &leftOut);
    FPrompts.Report(ImportReport(changed, actedOn, leftOut, QFileInfo(FFileName).fileName()));
    return changed > 0;
}

bool TColorDocument::ImportColorsFrom(const QString &fileName, const QList<int> &onlySlots)
{
    if (!FOpen)
        return false;
    int actedOn = 0;
    return ApplyColorSet(fileName, onlySlots, actedOn) > 0;
}

int TColorDocument::ApplyColorSet(const QString &fileName, const QList<int> &onlySlots, int &actedOn, int *leftOut)
{
    const QList<QPair<int, TColor>> source = ReadColorSet(fileName);
    if (leftOut) {
        // Only an import of every slot speaks of the file's slots it left out.
        QSet<int> missing;
        if (onlySlots.isEmpty())
            for (const auto &entry : source)
                if (!FSlots.HasSlot(entry.first))
                    missing.insert(entry.first);
        *leftOut = int(missing.size());
    }
    // The slots the import is about: every slot, or the chosen ones the document has. A slot
    // the file lacks is one of them too; it keeps its colour.
    QSet<int> chosen;
    for (int n : onlySlots)
        if (FSlots.HasSlot(n))
            chosen.insert(n);
    actedOn = onlySlots.isEmpty() ? FSlots.SlotCount() : int(chosen.size());
    QList<QPair<int, TColor>> colors;
    for (const auto &entry : source)
        if (onlySlots.isEmpty() || chosen.contains(entry.first))
            colors.append(entry);
    return ApplySlotColors(colors, TColorDocument::tr("Import Colors"));
}

QStringList TColorDocument::RecentFiles() const
{
    return FOptions.RecentFiles();
}

void TColorDocument::RememberRecent(const QString &fileName)
{
    // The list is a convenience: an options file that cannot take it must not fail the open or
    // the save that just succeeded (storing the slot texts reports such a file anyway).
    try {
        FOptions.AddRecentFile(QFileInfo(fileName).absoluteFilePath());
    } catch (const palinor::Exception &) {
        return;
    }
    emit RecentFilesChanged();
}

QStringList TColorDocument::PruneRecentFiles()
{
    QStringList kept;
    QStringList dropped;
    const QStringList files = FOptions.RecentFiles();
    for (const QString &file : files)
        (QFileInfo::exists(file) ? kept : dropped).append(file);
    if (dropped.isEmpty())
        return dropped;
    try {
        FOptions.StoreRecentFiles(kept);
    } catch (const palinor::Exception &) {
        return {};
    }
    emit RecentFilesChanged();
    return dropped;
}

bool TColorDocument::OpenRecent(const QString &fileName)
{
    if (!QFileInfo::exists(fileName)) {
        QStringList files = FOptions.RecentFiles();
        files.removeAll(fileName);
        try {
            FOptions.StoreRecentFiles(files);
        } catch (const palinor::Exception &) {
        }
        emit RecentFilesChanged();
        throw palinor::Exception(
            TColorDocument::tr("%1 no longer exists; it was removed from the recent files")
                .arg(QDir::toNativeSeparators(fileName)));
    }
    return OpenPath(fileName);
}
