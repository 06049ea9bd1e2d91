// SPDX-License-Identifier: MIT
// The main window's Schemes menu: the schemes window (the palettes, the built-in schemes and the
// player's own, each previewed and judged before it changes the file) and saving the file's
// colors as a scheme of the player's.

#include "frmMain.h"

#include "Artwork.h"
#include "SchemeLibrary.h"
#include "SchemesDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include <optional>
#include <utility>

namespace {

// The built-in schemes as the menu lists them, in the order and with the names
// Schemes::BuiltinSchemes() gives them: the menu is made at start, before any scheme is designed.
struct TBuiltinEntry {
    const char *Name;    // the entry's object name
    const char *Id;      // Schemes::TBuiltinScheme::Id
    const char *Caption; // Schemes::TBuiltinScheme::Name, untranslated
};
constexpr TBuiltinEntry kBuiltinEntries[] = {
    {"mnoSchemeReadableClassic", "readable-classic", QT_TRANSLATE_NOOP("Schemes", "Readable Classic")},
    {"mnoSchemeHighContrast", "high-contrast", QT_TRANSLATE_NOOP("Schemes", "High Contrast")},
    {"mnoSchemeRedGreenSafe", "red-green-safe", QT_TRANSLATE_NOOP("Schemes", "Red-Green Safe")},
    {"mnoSchemeBlueYellowSafe", "blue-yellow-safe", QT_TRANSLATE_NOOP("Schemes", "Blue-Yellow Safe")},
    {"mnoSchemeSoft", "soft", QT_TRANSLATE_NOOP("Schemes", "Soft")},
};

// A name as a menu shows it: "&" stands for itself.
QString menuText(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The wait cursor while the schemes window is made (the built-in schemes are designed on first
// use).
class TWaitCursor {
public:
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor &) = delete;
    TWaitCursor &operator=(const TWaitCursor &) = delete;
};

} // namespace

void TfrmMain::CreateSchemesMenu()
{
    mnuSchemes = new QMenu(tr("&Schemes"), mnuMain);
    mnuSchemes->setObjectName(QStringLiteral("mnuSchemes"));
    mnuSchemes->menuAction()->setObjectName(QStringLiteral("mnuSchemes"));
    mnuMain->insertMenu(Help1 ? Help1->menuAction() : nullptr, mnuSchemes);
    mnoBrowseSchemes = AddItem(mnuSchemes, "mnoBrowseSchemes", tr("&Browse Schemes..."));
    mnoSaveScheme = AddItem(mnuSchemes, "mnoSaveScheme", tr("Save Colors as &Scheme..."));
    NSchemes1 = AddSeparator(mnuSchemes, "NSchemes1");
    connect(mnoBrowseSchemes, &QAction::triggered, this, [this] { BrowseSchemes(); });
    connect(mnoSaveScheme, &QAction::triggered, this, &TfrmMain::mnoSaveSchemeClick);

    const struct {
        const char *Name;
        QString Caption;
        QString Id;
        int Glyph;
    } palettes[] = {
        {"mnoSchemeEQNov2000", tr("&EQ Nov 15, 2000"), TSchemesDialog::EQNov2000Id, Artwork::giShield},
        {"mnoSchemeTarvsPicks", tr("&Tarv's Picks"), TSchemesDialog::TarvsPicksId, Artwork::giSkull},
    };
    mnoSchemeEntries.clear();
    for (const auto &palette : palettes) {
        QAction *item =
            AddItem(mnuSchemes, palette.Name, palette.Caption + QStringLiteral("..."), {}, palette.Glyph);
        connect(item, &QAction::triggered, this, [this, id = palette.Id] { BrowseSchemes(id); });
        mnoSchemeEntries << item;
    }
    for (const TBuiltinEntry &builtin : kBuiltinEntries) {
        const QString caption = menuText(QCoreApplication::translate("Schemes", builtin.Caption));
        QAction *item = AddItem(mnuSchemes, builtin.Name, caption + QStringLiteral("..."));
        const QString id = TSchemesDialog::BuiltinId(QLatin1String(builtin.Id));
        connect(item, &QAction::triggered, this, [this, id] { BrowseSchemes(id); });
        mnoSchemeEntries << item;
    }
    connect(&FDocument, &TColorDocument::DocumentOpened, this, &TfrmMain::UpdateSchemesMenu);
    connect(&FDocument, &TColorDocument::DocumentClosed, this, &TfrmMain::UpdateSchemesMenu);
    UpdateSchemesMenu();
}

void TfrmMain::UpdateSchemesMenu()
{
    const bool open = FDocument.IsOpen();
    mnoBrowseSchemes->setEnabled(open);
    mnoSaveScheme->setEnabled(open);
    for (QAction *item : std::as_const(mnoSchemeEntries))
        item->setEnabled(open);
}

QString TfrmMain::SchemesFolder() const
{
    // Beside the options file in use (the user's configuration folder, or the program's folder
    // for a copy that keeps its options there).
    return QFileInfo(FOptions.OptionsFileName()).absolutePath() + QStringLiteral("/schemes");
}

void TfrmMain::BrowseSchemes(const QString &schemeId)
{
    if (!FDocument.IsOpen())
        return;
    TSchemeLibrary library(SchemesFolder());
    std::optional<TWaitCursor> waiting(std::in_place);
    TSchemesDialog dialog(FSlotTable, FChatWindow, library, this);
    if (!schemeId.isEmpty())
        dialog.ChooseScheme(schemeId);
    waiting.reset();
    if (palinor::TModalHost::Instance().Exec(dialog) != QDialog::Accepted)
        return;
    ApplyScheme(dialog.ChosenColors(), dialog.ChosenName());
}

void TfrmMain::mnoSaveSchemeClick()
{
    if (!FDocument.IsOpen())
        return;
    QList<TColor> colors;
    for (int n = 1; n <= FSlotTable.SlotCount(); ++n)
        colors << FSlotTable.SlotColor(n);
    TSchemeLibrary library(SchemesFolder());
    TSchemesDialog::SaveColorsAsScheme(this, library, colors);
}

bool TfrmMain::ApplyScheme(const QList<QPair<int, TColor>> &colors, const QString &name)
{
    return FDocument.ChangeSlotColors(colors, tr("%1 scheme").arg(menuText(name)));
}
