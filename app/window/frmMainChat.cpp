// SPDX-License-Identifier: MIT
// The main window's game-channel features: the list lines with number, channel, readability and
// look-alike marks, the chat view, the slot information above the example, the list's
// background, the player's chat window that readability is judged in, the simulated color
// vision, and the readable-color and distinct-color commands.

#include "frmMain.h"

#include "NoticeBar.h"

#include "ChatView.h"
#include "DistinctPreview.h"
#include "Contrast.h"
#include "Exception.h"
#include "FormControls.h"
#include "GameChannels.h"
#include "ORVLabel.h"
#include "MessageBoxes.h"
#include "ModalHost.h"
#include "PreviewPane.h"
#include "frmChatBackground.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

void TfrmMain::CreateChatControls()
{
    lblSlotInfo = pnl->SlotInfo();

    // The chat view shows the same rows and shares the list's selection; the pane lays it out
    // over the picture.
    FChatView = new TChatView;
    FChatView->setFont(FormFont(12));
    FChatView->setModel(&FModel);
    FChatView->setSelectionModel(lbx->selectionModel());
    pnl->SetChatView(FChatView);
}

void TfrmMain::CreateChatMenus()
{
    mnuView = new QMenu(tr("&View"), mnuMain);
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuView->menuAction()->setObjectName(QStringLiteral("mnuView"));
    mnuMain->insertMenu(Help1 ? Help1->menuAction() : nullptr, mnuView);
    mnoChatView = AddItem(mnuView, "mnoChatView", tr("&Chat View"), QKeySequence(Qt::Key_F7));
    mnoChatView->setCheckable(true);
    mnoChatGameWindow =
        AddItem(mnuView, "mnoChatGameWindow", tr("&Game Chat Window"), QKeySequence(Qt::SHIFT | Qt::Key_F7));
    mnoChatGameWindow->setCheckable(true);
    mnoChatGameWindow->setChecked(true);
    N8 = AddSeparator(mnuView, "N8");
    mnoColorVision = AddSubmenu(mnuView, "mnoColorVision", tr("Color &Vision"));
    auto *visions = new QActionGroup(mnoColorVision);
    const struct {
        const char *Name;
        const char *Caption;
    } visionItems[ColorVision::Count] = {
        {"mnoVisionNormal", QT_TR_NOOP("&Normal")},
        {"mnoVisionProtanopia", QT_TR_NOOP("Red-Green, Red-Blind (&Protanopia)")},
        {"mnoVisionDeuteranopia", QT_TR_NOOP("Red-Green, Green-Blind (&Deuteranopia)")},
        {"mnoVisionTritanopia", QT_TR_NOOP("Blue-Yellow (&Tritanopia)")},
        {"mnoVisionAchromatopsia", QT_TR_NOOP("No Color at All (&Achromatopsia)")},
    };
    for (int i = 0; i < ColorVision::Count; ++i) {
        QAction *item = AddItem(mnoColorVision, visionItems[i].Name, tr(visionItems[i].Caption));
        item->setCheckable(true);
        item->setChecked(i == 0);
        visions->addAction(item);
        mnoVisions.append(item);
        connect(item, &QAction::triggered, this, [this, i] { SetColorVision(ColorVision::FromIndex(i)); });
    }
    mnuView->setSeparatorsCollapsible(true);
    connect(mnoChatView, &QAction::triggered, this, &TfrmMain::mnoChatViewClick);
    connect(mnoChatGameWindow, &QAction::triggered, this, &TfrmMain::mnoChatGameWindowClick);

    // The game's chat window, which the marks judge and the list is drawn on, is the second
    // group of backgrounds in the Tools menu, after the preview's and before the slot commands.
    Tools1->insertSection(N2, tr("Game chat window (judged by the marks \u26a0)"))
        ->setObjectName(QStringLiteral("secChatWindow"));
    mnoChatBackground = new QAction(tr("C&hat Window Background..."), Tools1);
    mnoChatBackground->setObjectName(QStringLiteral("mnoChatBackground"));
    Tools1->insertAction(N2, mnoChatBackground);
    connect(mnoChatBackground, &QAction::triggered, this, &TfrmMain::mnoChatBackgroundClick);
    mnoListPreviewBack = new QAction(tr("&List on Preview Background"), Tools1);
    mnoListPreviewBack->setObjectName(QStringLiteral("mnoListPreviewBack"));
    mnoListPreviewBack->setCheckable(true);
    Tools1->insertAction(N2, mnoListPreviewBack);
    connect(mnoListPreviewBack, &QAction::triggered, this, &TfrmMain::mnoListPreviewBackClick);

    N9 = AddSeparator(Tools1, "N9");
    mnoMakeReadable =
        AddItem(Tools1, "mnoMakeReadable", tr("Make &Readable"), QKeySequence(Qt::CTRL | Qt::Key_R));
    mnoMakeAllReadable = AddItem(Tools1, "mnoMakeAllReadable", tr("Make All &Marked Readable"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    mnoMakeDistinct = AddItem(Tools1, "mnoMakeDistinct", tr("Make Di&stinct"));
    connect(mnoMakeReadable, &QAction::triggered, this, &TfrmMain::mnoMakeReadableClick);
    connect(mnoMakeAllReadable, &QAction::triggered, this, &TfrmMain::mnoMakeAllReadableClick);
    connect(mnoMakeDistinct, &QAction::triggered, this, &TfrmMain::mnoMakeDistinctClick);
    ShowChatCommands(false);
    CreateSchemesMenu();
}

void TfrmMain::ShowChatCommands(bool Enabled)
{
    for (QAction *item : {mnoMakeReadable, mnoMakeAllReadable, mnoMakeDistinct})
        if (item)
            item->setEnabled(Enabled);
}

void TfrmMain::ApplyChatSettings(const TChatSettings &s)
{
    mnoChatGameWindow->setChecked(s.ChatGameWindow);
    FChatView->SetGameWindow(s.ChatGameWindow);
    mnoListPreviewBack->setChecked(s.ListOnPreviewBackground);
    mnoChatView->setChecked(s.ChatView);
    FChatWindow.Color = s.ChatBackColor;
    FChatWindow.Opacity = s.ChatOpacity;
    // A simulated vision is a look through another player's eyes, not a setting: every start
    // shows the colors as they are.
    FColorVision = TColorVision::Normal;
    mnoVisions.value(ColorVision::Index(FColorVision))->setChecked(true);
    mnoChatViewClick();
    ApplyReadingSettings();
}

TChatSettings TfrmMain::CurrentChatSettings() const
{
    TChatSettings s;
    s.ChatView = mnoChatView->isChecked();
    s.ChatGameWindow = mnoChatGameWindow->isChecked();
    s.ListOnPreviewBackground = mnoListPreviewBack->isChecked();
    s.ChatBackColor = FChatWindow.Color;
    s.ChatOpacity = FChatWindow.Opacity;
    s.ColorVision = ColorVision::Index(FColorVision);
    return s;
}

// --- What the list, the preview and the chat view show ---

void TfrmMain::SetChatWindowBack(const TChatWindowBack &value)
{
    TChatWindowBack v = value;
    v.Opacity = std::clamp(v.Opacity, 0, 100);
    if (v == FChatWindow)
        return;
    FChatWindow = v;
    ApplyReadingSettings();
}

void TfrmMain::SetColorVision(TColorVision vision)
{
    if (QAction *item = mnoVisions.value(ColorVision::Index(vision)))
        item->setChecked(true);
    if (vision == FColorVision)
        return;
    FColorVision = vision;
    ApplyReadingSettings();
}

void TfrmMain::UpdateVisionBar()
{
    if (FColorVision == TColorVision::Normal) {
        FVisionBar->hide();
        return;
    }
    FVisionBar->Show(tr("Colors as seen with %1 (%2). Your file's colors are not changed by this view.")
                         .arg(ColorVision::Name(FColorVision), ColorVision::EverydayName(FColorVision)));
}

void TfrmMain::ApplyReadingSettings()
{
    UpdateVisionBar();
    img->SetColorVision(FColorVision);
    pnl->SetColor(SeenColor(FBackColor));
    QColor fill = ToQColor(SeenColor(FChatWindow.Color));
    fill.setAlpha(FChatWindow.Alpha());
    FChatView->SetWindowFill(fill, SeenColor(ReadingBackColor()));
    FChatView->SetVision(FColorVision);
    FModel.SetReadingBack(ReadingBackColor());
    FModel.SetVision(FColorVision);
    ApplyListBackground();
    ShowSelectedExample();
    if (pumColors)
        pumColors->update();
}

void TfrmMain::UpdateSlotInfo()
{
    const int n = SelectedSlot();
    if (n < 1 || n > FSlotTable.SlotCount()) {
        lblSlotInfo->hide();
        lbl->setToolTip(QString());
        return;
    }
    const TSlotLine line = FModel.Line(n);
    QString text = tr("Slot %1 \u00b7 %2").arg(n).arg(line.Name);
    if (!line.Channel.isEmpty())
        text += QStringLiteral(" (%1)").arg(line.Channel);
    if (line.GameDefault)
        text += tr("\nGame default (0,0,0): the game's own color for this channel");
    else
        text += tr("\nContrast %1 in the game's chat window").arg(Contrast::RatioText(line.Ratio));
    if (line.HardToRead)
        text += tr(" \u2013 hard to read");
    if (line.LookAlike) {
        const QList<int> partners = FModel.LookAlikesOf(n);
        text += tr("\nLooks like %1 with %2")
                    .arg(SlotReference(partners.first(), FSlotTable.SlotDescription(partners.first())),
                         ColorVision::Name(FColorVision));
        if (partners.size() > 1)
            text += tr(" (and %1 more)").arg(partners.size() - 1);
    }
    lblSlotInfo->setText(text);
    lblSlotInfo->setToolTip(line.ToolTip);
    lblSlotInfo->adjustSize();
    lblSlotInfo->setVisible(!mnoChatView->isChecked());
    lbl->setToolTip(line.ToolTip);
}

void TfrmMain::ApplyListBackground()
{
    if (!mnoListPreviewBack)
        return;
    const bool onPreview = mnoListPreviewBack->isChecked();
    // On the chat window's background the list shows each color as the game draws it there (the
    // game's default in white); on the preview's, as the preview does (black drawn white on the
    // dark background only).
    lbx->SetVision(FColorVision);
    lbx->SetBlackAsWhite(!onPreview || FBackColor == DarkBackColor);
    lbx->SetColor(SeenColor(onPreview ? FBackColor : ReadingBackColor()));
    FChatView->SetBackColor(SeenColor(FBackColor));
}

// --- Commands ---

void TfrmMain::mnoChatViewClick()
{
    pnl->ShowChatView(mnoChatView->isChecked());
    UpdateSlotInfo();
}

void TfrmMain::mnoChatGameWindowClick()
{
    FChatView->SetGameWindow(mnoChatGameWindow->isChecked());
}

void TfrmMain::mnoListPreviewBackClick()
{
    ApplyListBackground();
}

void TfrmMain::mnoChatBackgroundClick()
{
    // The list, its marks and the chat view follow the dialog while it is open; Cancel puts
    // back the window they had, OK keeps the last one shown.
    const TChatWindowBack before = FChatWindow;
    TfrmChatBackground dialog(FChatWindow, this);
    connect(&dialog, &TfrmChatBackground::ValueChanged, this, &TfrmMain::SetChatWindowBack);
    const bool accepted = palinor::TModalHost::Instance().Exec(dialog) == QDialog::Accepted;
    dialog.disconnect(this);
    SetChatWindowBack(accepted ? dialog.Value() : before);
}

void TfrmMain::mnoMakeReadableClick()
{
    if (!mnoMakeReadable->isEnabled())
        return;
    FDocument.MakeReadable(SelectedSlots());
}

void TfrmMain::mnoMakeAllReadableClick()
{
    if (!mnoMakeAllReadable->isEnabled())
        return;
    const QList<int> marked = FModel.HardToReadSlots();
    if (marked.isEmpty()) {
        palinor::ShowMessage(this, QStringLiteral("Palinor"),
                             tr("Every color is readable in the game's chat window."));
        return;
    }
    const QString question =
        marked.size() == 1 ? tr("Make 1 color readable in the game's chat window?")
                           : tr("Make %1 colors readable in the game's chat window?").arg(marked.size());
    if (palinor::Confirm(this, question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    FDocument.MakeAllReadable();
}

void TfrmMain::mnoMakeDistinctClick()
{
    if (!mnoMakeDistinct->isEnabled())
        return;
    if (FColorVision == TColorVision::Normal) {
        palinor::ShowMessage(this, QStringLiteral("Palinor"),
                             tr("Choose a color vision under View > Color Vision first: Make Distinct "
                                "tells apart the slots it mistakes for each other."));
        return;
    }
    // The selected slots that look like another; with none of them selected, every such slot.
    QList<int> chosen;
    const QList<int> selected = SelectedSlots();
    for (int n : selected)
        if (!FModel.LookAlikesOf(n).isEmpty())
            chosen.append(n);
    const Schemes::TRepair repair = FDocument.DistinctRepair(chosen);
    const QString vision = ColorVision::Name(FColorVision);
    if (repair.PairsBefore == 0) {
        palinor::ShowMessage(this, QStringLiteral("Palinor"),
                             tr("No slot looks like another slot with %1.").arg(vision));
        return;
    }
    // Asks first: what it cannot separate (with the offer to separate the families only), then
    // the rows it will change, before and after, as the simulated player sees them.
    TDistinctPreview::TRequest request;
    request.Repair = repair;
    request.Vision = FColorVision;
    request.WindowColor = FChatWindow.Reference();
    request.SlotName = [this](int n) { return SlotReference(n, FSlotTable.SlotDescription(n)); };
    const std::optional<Schemes::TRepair> chosenRepair =
        TDistinctPreview::Ask(this, request, [this, chosen] { return FDocument.DistinctRepair(chosen, true); });
    if (chosenRepair)
        FDocument.ApplyRepair(*chosenRepair);
}
