// SPDX-License-Identifier: MIT
#pragma once
// The schemes window: every scheme the player can give the file (the two palettes, the
// built-in schemes, the player's own), the chosen one shown in a chat view over the game's chat
// window before anything changes in the file, with its verdict beside it (slots hard to read,
// look-alike pairs of every color vision). "Show Current Colors" shows the file's colors in the
// same view for comparison. The player's own schemes can be renamed and deleted here.
//
// The window applies the result itself: ChosenColors (the slots the scheme sets) as one step
// named after ChosenName. A scheme sets the slots it has colors for and the file has; the
// file's other slots keep their colors.
//
// Every nested dialog and question goes through palinor::TModalHost.

#include "Contrast.h"
#include "ORVColor.h"
#include "SlotDocument.h"
#include "SlotModel.h"
#include "SlotTable.h"
#include "Verdict.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TChatView;
class TSchemeLibrary;

class TSchemesDialog : public QDialog {
    Q_OBJECT
public:
    enum class TKind { Palette, Builtin, Mine };

    // The schemes' stable ids: "palette:eq-nov-2000", "palette:tarvs-picks", "builtin:<id of
    // Schemes::TBuiltinScheme>", "mine:<name>".
    static const QString EQNov2000Id;
    static const QString TarvsPicksId;
    static QString BuiltinId(const QString &builtinId);
    static QString MineId(const QString &name);

    // table: the file's slots (texts and colors), copied; chatWindow: the player's chat window,
    // which the preview shows and the verdict judges against.
    TSchemesDialog(const TSlotTable &table, const TChatWindowBack &chatWindow, TSchemeLibrary &library,
                   QWidget *parent = nullptr);
    ~TSchemesDialog() override;

    // Chooses the scheme of that id in the list (the preview follows); false when there is none.
    bool ChooseScheme(const QString &id);
    // The chosen scheme's id, "" while none is chosen.
    QString ChosenId() const;
    // The chosen scheme's name as the list shows it, and the colors it gives the file's slots.
    QString ChosenName() const;
    QList<QPair<int, TColor>> ChosenColors() const;
    // The verdict on the colors the preview shows.
    const Schemes::TVerdict &Verdict() const { return FVerdict; }
    // Whether the preview shows the file's current colors (the toggle is on).
    bool ShowsCurrent() const;

    // "Save Colors as Scheme...": asks for a name until it is free (an empty or used name is
    // refused with a message), then saves colors (entry i for slot i + 1) as that scheme.
    // Returns the name saved under, "" when cancelled. Failures are shown in the error box.
    static QString SaveColorsAsScheme(QWidget *parent, TSchemeLibrary &library, const QList<TColor> &colors);

private:
    struct TScheme {
        TKind Kind = TKind::Palette;
        QString Id;
        QString Name;
        bool Loaded = false;
        QList<QPair<int, TColor>> Colors; // slot, color; only slots of the file
        QString Problem;                  // why a scheme's file could not be read
    };

    void CreateControls();
    QWidget *CreatePreview();
    void FillList();
    void AddGroup(const QString &title, TKind kind);
    // Loads a scheme's colors on first use; false when they cannot be read.
    bool EnsureLoaded(TScheme &scheme);
    int ChosenIndex() const;
    // The preview, the verdict and the buttons follow the chosen scheme and the toggle.
    void ShowChosen();
    void ShowVerdict(const QString &subject);
    void RenameClick();
    void DeleteClick();
    // Asks for a scheme's name through the modal host until problemOf says nothing against it;
    // "" when cancelled.
    static QString AskName(QWidget *parent, const QString &title, const QString &label,
                           const QString &proposed, const std::function<QString(const QString &)> &problemOf);

    TSlotTable FFileSlots;
    // The preview's own slots: the file's, with the chosen scheme's colours.
    TSlotDocument FPreview;
    TChatWindowBack FChatWindow;
    TSchemeLibrary &FLibrary;
    QList<TScheme> FSchemes;
    Schemes::TVerdict FVerdict;

    QTreeWidget *treSchemes = nullptr;
    QWidget *wgtPreview = nullptr;
    TChatView *chvPreview = nullptr;
    QPushButton *btnShowCurrent = nullptr;
    QLabel *lblVerdict = nullptr;
    QTreeWidget *treVerdict = nullptr;
    QPushButton *btnRename = nullptr;
    QPushButton *btnDelete = nullptr;
    QDialogButtonBox *bbxButtons = nullptr;
    QPushButton *btnApply = nullptr;
};
