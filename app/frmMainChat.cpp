// SPDX-License-Identifier: MIT
// The main window's game-channel features: the list lines with number, channel and readability
// mark, the chat view, the slot information above the example, the list's game background and
// the readable-colour commands.

#include "frmMain.h"

#include "ChatView.h"
#include "Contrast.h"
#include "Exception.h"
#include "FormControls.h"
#include "GameChannels.h"
#include "ORVLabel.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

// Builds the chat view, the slot information plate and their menu commands, and keeps them in step
// with the list and the slot table. ReadingBackColor picks the background that contrast is
// measured against, and the list lines, the plate and the readable-colour commands all go by it.
// The checked state of the menu actions is the record of the chat settings: the click handlers
// read it, and CurrentChatSettings collects it. The controls and menus must therefore exist before
// ApplyChatSettings or CurrentChatSettings is called.
void TfrmMain::CreateChatControls()
{
    lblSlotInfo = new QLabel(pnl->Client());
    lblSlotInfo->setObjectName(QStringLiteral("lblSlotInfo"));
    lblSlotInfo->setFont(FormFont(11));
    lblSlotInfo->setMargin(3);
    lblSlotInfo->setAutoFillBackground(true);
    {
        // A dark, half-transparent plate with white text reads on every background.
        QPalette pal = lblSlotInfo->palette();
        pal.setColor(QPalette::Window, QColor(0, 0, 0, 150));
        pal.setColor(QPalette::WindowText, Qt::white);
        lblSlotInfo->setPalette(pal);
    }
    lblSlotInfo->move(8, 8);
    // Stays hidden until UpdateSlotInfo finds a valid slot selected while the chat view is off.
    lblSlotInfo->hide();
    // The example stays on top where the player moves it over the plate.
    lbl->raise();

    FChatView = new TChatView(pnl->Client());
    FChatView->setFont(FormFont(12));
    // The chat view gets its slots through these callbacks. They capture this window, so they must
    // not be called after it is gone.
    FChatView->SlotCount = [this] { return FSlotTable.FSlotCount; };
    FChatView->SlotText = [this](int n) { return DisplayExample(n); };
    FChatView->SlotColor = [this](int n) { return FSlotTable.SlotColor(n); };
    FChatView->hide();
    // Slots count from 1 and list items from 0: activating slot 36 selects item 35.
    connect(FChatView, &TChatView::SlotActivated, this, [this](int n) { lbx->SetItemIndex(n - 1); });

    lbx->OnToolTip = [this](int index) {
        // An index of -1 becomes slot 0 and gives an empty tooltip, as does an item beyond the
        // table.
        const int n = index + 1;
        return n >= 1 && n <= FSlotTable.FSlotCount ? SlotLine(n).ToolTip : QString();
    };
}

void TfrmMain::CreateChatMenus()
{
    mnuView = new QMenu(tr("&View"), mnuMain);
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuView->menuAction()->setObjectName(QStringLiteral("mnuView"));
    // The menu goes in front of Help; with a null action insertMenu() puts it at the end instead.
    mnuMain->insertMenu(Help1 ? Help1->menuAction() : nullptr, mnuView);
    mnoChatView = AddItem(mnuView, "mnoChatView", tr("&Chat View"), QKeySequence(Qt::Key_F7));
    mnoChatView->setCheckable(true);
    mnoChatGameWindow =
        AddItem(mnuView, "mnoChatGameWindow", tr("&Game Chat Window"), QKeySequence(Qt::SHIFT | Qt::Key_F7));
    mnoChatGameWindow->setCheckable(true);
    mnoChatGameWindow->setChecked(true);
    N8 = AddSeparator(mnuView, "N8");
    mnoListGameBack = AddItem(mnuView, "mnoListGameBack", tr("&List on Game Chat Background"));
    mnoListGameBack->setCheckable(true);
    mnuView->setSeparatorsCollapsible(true);
    // setChecked() does not emit triggered, so ApplyChatSettings can set the marks without
    // starting these handlers and then does the work itself.
    connect(mnoChatView, &QAction::triggered, this, &TfrmMain::mnoChatViewClick);
    connect(mnoChatGameWindow, &QAction::triggered, this, &TfrmMain::mnoChatGameWindowClick);
    connect(mnoListGameBack, &QAction::triggered, this, &TfrmMain::mnoListGameBackClick);

    N9 = AddSeparator(Tools1, "N9");
    mnoMakeReadable =
        AddItem(Tools1, "mnoMakeReadable", tr("Make &Readable"), QKeySequence(Qt::CTRL | Qt::Key_R));
    mnoMakeAllReadable = AddItem(Tools1, "mnoMakeAllReadable", tr("Make All Marked Rea&dable"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    connect(mnoMakeReadable, &QAction::triggered, this, &TfrmMain::mnoMakeReadableClick);
    connect(mnoMakeAllReadable, &QAction::triggered, this, &TfrmMain::mnoMakeAllReadableClick);
    ShowChatCommands(false);
}

void TfrmMain::ShowChatCommands(bool Visible)
{
    // The separator is shown and hidden with its two commands, so that it does not stay behind
    // alone; null entries are skipped.
    for (QAction *item : {N9, mnoMakeReadable, mnoMakeAllReadable})
        if (item)
            item->setVisible(Visible);
}

void TfrmMain::ApplyChatSettings(const TChatSettings &s)
{
    mnoChatGameWindow->setChecked(s.ChatGameWindow);
    FChatView->SetGameWindow(s.ChatGameWindow);
    mnoListGameBack->setChecked(s.ListOnGameBackground);
    mnoChatView->setChecked(s.ChatView);
    // Called directly because setChecked() does not trigger it. It comes after SetGameWindow,
    // since ReadingBackColor depends on both settings and the repaint should see their final
    // values.
    mnoChatViewClick();
    ApplyListBackground();
}

TChatSettings TfrmMain::CurrentChatSettings() const
{
    TChatSettings s;
    s.ChatView = mnoChatView->isChecked();
    s.ChatGameWindow = mnoChatGameWindow->isChecked();
    s.ListOnGameBackground = mnoListGameBack->isChecked();
    return s;
}

// --- What the list, the preview and the chat view show ---

QString TfrmMain::DisplayExample(int n) const
{
    return GameChannels::DisplayExample(n, FSlotTable.SlotExample(n));
}

TColor TfrmMain::ReadingBackColor() const
{
    // The game's colour counts only while the chat view is switched on and shows the game window;
    // in all other cases text is read on the chosen background.
    if (mnoChatView && mnoChatView->isChecked() && FChatView->GameWindow())
        return TChatView::GameChatBackColor;
    return FBackColor;
}

QString TfrmMain::ReadingBackName() const
{
    // The test is on the colour and not on the mode, so a chosen background of the same colour is
    // also named as the chat window.
    if (ReadingBackColor() == TChatView::GameChatBackColor)
        return tr("the game's chat window");
    switch (FBackground) {
    case 1:
        return tr("the dark background");
    case 2:
        return tr("the light background of picture mode");
    default:
        return tr("the light background");
    }
}

TSlotLine TfrmMain::SlotLine(int n, TSlotLineTip tip) const
{
    return MakeSlotLine(n, FSlotTable.SlotDescription(n), FSlotTable.SlotColor(n), ReadingBackColor(),
                        ReadingBackName(), tip);
}

QList<int> TfrmMain::HardToReadSlots() const
{
    QList<int> slotNumbers;
    const TColor back = ReadingBackColor();
    // The comparison is strict: a slot whose ratio is exactly MarkBelow is not listed.
    for (int n = 1; n <= FSlotTable.FSlotCount; ++n)
        if (Contrast::Ratio(FSlotTable.SlotColor(n), back) < Contrast::MarkBelow)
            slotNumbers.append(n);
    return slotNumbers;
}

void TfrmMain::AddListLine(int n)
{
    auto *item = new QListWidgetItem;
    // The item is added empty because UpdateListLine looks it up by position. Slots must be added
    // in order, so that slot n becomes item n - 1.
    lbx->addItem(item);
    UpdateListLine(n);
}

void TfrmMain::UpdateListLine(int n)
{
    QListWidgetItem *item = lbx->item(n - 1);
    if (!item || n > FSlotTable.FSlotCount)
        return;
    // The tooltip is left out here because the list asks for it through OnToolTip when it is
    // needed.
    const TSlotLine line = SlotLine(n, TSlotLineTip::Without);
    // Unchanged values are not stored again, so this does not repaint a line for nothing.
    item->setText(line.Name);
    item->setData(Qt::AccessibleTextRole, line.AccessibleText);
}

void TfrmMain::ChatViewChanged()
{
    for (int n = 1; n <= FSlotTable.FSlotCount; ++n)
        UpdateListLine(n);
    FChatView->SetBackColor(FBackColor);
    FChatView->Refresh();
    UpdateSlotInfo();
}

void TfrmMain::UpdateSlotInfo()
{
    const int n = SelectedSlot();
    // Without a valid selection the plate is hidden and the preview's tooltip emptied, so neither
    // keeps showing the previous slot.
    if (n < 1 || n > FSlotTable.FSlotCount) {
        lblSlotInfo->hide();
        lbl->setToolTip(QString());
        return;
    }
    // Done even while the chat view is hidden, so that it already has the current slot when it is
    // switched on.
    FChatView->SetCurrentSlot(n);
    const TSlotLine line = SlotLine(n);
    // Slot 36 shown as "Friends" on the channel "Chat channel 1" gives "Slot 36 · Friends (Chat
    // channel 1)"; the brackets are left out when Channel is empty.
    QString text = tr("Slot %1 \u00b7 %2").arg(n).arg(line.Name);
    if (!line.Channel.isEmpty())
        text += QStringLiteral(" (%1)").arg(line.Channel);
    text += tr("\nContrast %1 on %2").arg(Contrast::RatioText(line.Ratio), ReadingBackName());
    if (line.HardToRead)
        text += tr(" \u2013 hard to read");
    lblSlotInfo->setText(text);
    lblSlotInfo->setToolTip(line.ToolTip);
    // The label is placed with move(), so it has to be fitted to its new text here.
    lblSlotInfo->adjustSize();
    lblSlotInfo->setVisible(!mnoChatView->isChecked());
    lbl->setToolTip(line.ToolTip);
}

void TfrmMain::ApplyListBackground()
{
    if (!mnoListGameBack)
        return;
    lbx->SetColor(mnoListGameBack->isChecked() ? TChatView::GameChatBackColor : FBackColor);
}

TColor TfrmMain::ListTextColor(TColor Color) const
{
    // On the game's chat background the list keeps the dark background's rule: black shows white.
    if (Color == 0 && lbx->Color() == TChatView::GameChatBackColor)
        return 0x00FFFFFF;
    return DisplayColor(Color);
}

// --- Commands ---

void TfrmMain::mnoChatViewClick()
{
    const bool on = mnoChatView->isChecked();
    // The chat view and the example are shown in turn: switching one on hides the other.
    FChatView->setVisible(on);
    FChatView->raise();
    lbl->setVisible(!on);
    // Readability is measured on what the player looks at: it may have changed.
    RepaintList();
}

void TfrmMain::mnoChatGameWindowClick()
{
    FChatView->SetGameWindow(mnoChatGameWindow->isChecked());
    RepaintList();
}

void TfrmMain::mnoListGameBackClick()
{
    // The background is set before the repaint because ListTextColor looks at the list's colour to
    // decide whether black is shown as white.
    ApplyListBackground();
    RepaintList();
}

bool TfrmMain::MakeReadable(const QList<int> &slotNumbers)
{
    // One undo step for every slot it changes.
    const TColor back = ReadingBackColor();
    QList<QPair<int, TColor>> colors;
    for (int n : slotNumbers) {
        if (n < 1 || n > FSlotTable.FSlotCount)
            continue;
        // Slot numbers outside the table were skipped above. Each replacement is worked out
        // against the same background, and all of them go to the document in a single call.
        colors.append({n, Contrast::NearestReadable(FSlotTable.SlotColor(n), back)});
    }
    const bool changed = FDocument.ChangeSlotColors(colors, tr("Make readable"));
    if (changed)
        RepaintList();
    return changed;
}

void TfrmMain::mnoMakeReadableClick()
{
    // Hidden entries keep their shortcuts.
    if (!mnoMakeReadable->isVisible())
        return;
    MakeReadable(SelectedSlots());
}

void TfrmMain::mnoMakeAllReadableClick()
{
    if (!mnoMakeAllReadable->isVisible())
        return;
    // The slots are collected at the moment of the click, against the current reading background,
    // so the command may pick other slots once the chat view is switched on.
    MakeReadable(HardToReadSlots());
}
