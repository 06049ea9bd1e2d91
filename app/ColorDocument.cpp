// SPDX-License-Identifier: MIT
#include "ColorDocument.h"

#include "BuiltinTables.h"
#include "Exception.h"
#include "ModalHost.h"
#include "ORVUtils.h"
#include "OptionsFile.h"
#include "ProfileFile.h"
#include "SlotTable.h"

#include <QFileInfo>

namespace {

// Manages one open colour file, whose values live in a slot table owned elsewhere. OpenPath first
// closes what is open, then LoadColors fills the table from the file; SaveColors writes the table
// back. closeDocument asks about unsaved changes, stores the slot texts through the options, and
// only then clears the table. FOpen and FModified make up the state, and SetModified keeps the
// caption in step with it.
const QString kAppTitle = QStringLiteral("Palinor");

// Slot 12 with Red gives User_12_Red; loading and saving both build their keys here, so they
// cannot drift apart.
QString channelKey(int n, const char *channel)
{
    return QStringLiteral("User_%1_%2").arg(n).arg(QLatin1String(channel));
}

QString documentCaption(const QString &fileName)
{
    return kAppTitle + QStringLiteral(" - ") + QFileInfo(fileName).fileName();
}

} // namespace

const QString TColorDocument::SectionName = QStringLiteral("TextColors");
const QString TColorDocument::ModifiedMarker = QStringLiteral(" *modified");

TColorDocument::TColorDocument(TSlotTable &table, const TOptionsFile &options, QObject *parent)
    : QObject(parent),
      FTable(table),
      FOptions(options),
      FCaption(kAppTitle),
      FOpenFileName(QStringLiteral("eqclient.ini"))
{
}

void TColorDocument::SetDialogParent(QWidget *parent)
{
    FDialogParent = parent;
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

void TColorDocument::setCaption(const QString &caption)
{
    if (caption == FCaption)
        return;
    FCaption = caption;
    emit captionChanged(FCaption);
}

bool TColorDocument::LoadColors()
{
    const palinor::TProfileFile ini(FFileName);
    if (!ini.SectionExists(SectionName))
        return false;
    // Each slot has three keys, one per colour channel: 150 keys with a value make 50 slots, and a
    // remainder is dropped. The count has to be set first, as the loop below runs up to it.
    FTable.FSlotCount = ini.NonEmptyKeyCount(SectionName) / 3;
    FOptions.LoadSlotTexts(FTable);
    for (int n = 1; n <= FTable.FSlotCount; ++n) {
        const int green = ini.ReadInteger(SectionName, channelKey(n, "Green"), 0);
        const int blue = ini.ReadInteger(SectionName, channelKey(n, "Blue"), 0);
        const int red = ini.ReadInteger(SectionName, channelKey(n, "Red"), 0);
        FTable.SetSlotRGB(n, red, green, blue);
    }
    return true;
}

bool TColorDocument::SaveColors()
{
    // Writes to whatever FFileName holds, so SaveAs sets the new name before it calls this.
    palinor::TProfileFile ini(FFileName);
    for (int n = 1; n <= FTable.FSlotCount; ++n) {
        const TColor color = FTable.SlotColor(n);
        ini.WriteInteger(SectionName, channelKey(n, "Red"), RedOf(color));
        ini.WriteInteger(SectionName, channelKey(n, "Green"), GreenOf(color));
        ini.WriteInteger(SectionName, channelKey(n, "Blue"), BlueOf(color));
    }
    // All keys in one write: a failure leaves the file as it was, never half old, half new.
    ini.Save();
    SetModified(false);
    return true;
}

void TColorDocument::SetModified(bool value)
{
    if (value == FModified)
        return;
    FModified = value;
    // Runs only on a change from clean to modified, so repeated edits add the marker once. On the
    // way back, "Palinor - eqclient.ini *modified" has the marker at position 23, counted from 1,
    // and left(22) keeps the text before it.
    if (value)
        setCaption(FCaption + ModifiedMarker);
    else
        setCaption(FCaption.left(PosOrAfterEnd(ModifiedMarker, FCaption) - 1));
    emit modifiedChanged(value);
}

bool TColorDocument::ChangeSlotColor(int n, TColor color)
{
    if (FTable.SlotColor(n) == color)
        return false;
    FTable.SetSlotColor(n, color);
    SetModified(true);
    return true;
}

QMessageBox::StandardButton TColorDocument::AskSaveChanges()
{
    const auto answer =
        palinor::TModalHost::instance().confirm(FDialogParent, QStringLiteral("Save changes?"));
    // Any other way of leaving the question counts as Cancel, which keeps the document open.
    if (answer == QMessageBox::Yes || answer == QMessageBox::No)
        return answer;
    return QMessageBox::Cancel;
}

bool TColorDocument::CloseDocument()
{
    return closeDocument(false);
}

bool TColorDocument::CloseForWindowClose()
{
    return closeDocument(true);
}

bool TColorDocument::closeDocument(bool windowClosing)
{
    // Saving comes before anything is cleared, so if it throws, the document is still open with
    // its changes.
    if (FModified) {
        switch (AskSaveChanges()) {
        case QMessageBox::Yes:
            SaveColors();
            break;
        case QMessageBox::No:
            break;
        default:
            return false;
        }
    }
    try {
        FOptions.StoreSlotTexts(FTable);
        FCloseRefusedForTexts = false;
    } catch (const palinor::Exception &e) {
        // An ordinary close passes the error on each time. A closing window does so at first and
        // sets FCloseRefusedForTexts; at the next attempt the error is only shown and closing goes
        // on. An ordinary close that fails in between resets the flag.
        if (!windowClosing || !FCloseRefusedForTexts) {
            FCloseRefusedForTexts = windowClosing;
            throw;
        }
        // The close was refused for this once already; a broken options file must not keep
        // the program from ending, so the texts are dropped.
        palinor::TModalHost::instance().showError(FDialogParent, e.message());
    }
    FTable.Clear();
    // Cleared before the signals go out, so their handlers already see State() give NoDocument.
    FOpen = false;
    setCaption(kAppTitle);
    emit documentClosed();
    SetModified(false);
    return true;
}

bool TColorDocument::Open()
{
    palinor::FileDialogRequest request;
    request.title = QStringLiteral("Select a file to open");
    request.directory = FInitialDir;
    request.fileName = FOpenFileName;
    request.filters = {QStringLiteral("Ini files (*.ini)"), QStringLiteral("All files (*.*)")};
    request.defaultSuffix = QStringLiteral("ini");
    request.fileMustExist = true;
    const QString chosen = palinor::TModalHost::instance().openFileName(FDialogParent, request);
    if (chosen.isEmpty())
        return false;
    return OpenPath(chosen);
}

bool TColorDocument::OpenPath(const QString &chosen)
{
    // Kept even when the close is refused or the load fails, so the next Open dialog is given this
    // name.
    FOpenFileName = chosen;
    if (!CloseDocument())
        return false;
    // Set only after the close, because saving the old document still needs the old FFileName. If
    // loading then fails, no document is open.
    FFileName = chosen;
    if (!LoadColors())
        return false;
    FOpen = true;
    SetInitialDir(QFileInfo(chosen).absolutePath());
    setCaption(documentCaption(chosen));
    emit documentOpened();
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
    palinor::FileDialogRequest request;
    request.title = QStringLiteral("Enter a file name to save as");
    request.directory = FInitialDir;
    request.fileName = FFileName;
    request.filters = {QStringLiteral("Ini files (*.ini)"), QStringLiteral("Text files (*.txt)")};
    request.defaultSuffix = QStringLiteral("ini");
    request.fileMustExist = false;
    request.confirmOverwrite = true;
    request.confirmCreate = true;
    const QString chosen = palinor::TModalHost::instance().saveFileName(FDialogParent, request);
    if (chosen.isEmpty())
        return false;
    FFileName = chosen;
    FOpenFileName = chosen;
    SaveColors();
    // Replaces the whole caption, so it follows SaveColors, which has taken the marker off by
    // then.
    setCaption(documentCaption(chosen));
    return true;
}

bool TColorDocument::RestorePalette(TPalette palette)
{
    const auto answer = palinor::TModalHost::instance().confirm(
        FDialogParent, QStringLiteral("Are you sure you want to restore all colors to their default?"),
        QMessageBox::Yes | QMessageBox::Cancel);
    if (answer != QMessageBox::Yes)
        return false;
    // The colours go straight to the table rather than through ChangeSlotColor, so that a whole
    // palette marks the document and emits colorsChanged just once, and not at all when no colour
    // differs.
    bool changed = false;
    for (int n = 1; n <= FTable.FSlotCount; ++n) {
        const TColor color =
            palette == TPalette::EQNov2000 ? DefaultSlotColor(n) : PicksSlotColor(n);
        if (FTable.SlotColor(n) != color) {
            FTable.SetSlotColor(n, color);
            changed = true;
        }
    }
    if (changed) {
        SetModified(true);
        emit colorsChanged();
    }
    return changed;
}
