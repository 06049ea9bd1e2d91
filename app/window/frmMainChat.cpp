// SPDX-License-Identifier: MIT
// The main window's game-channel features: the list lines with number, channel, readability and
// look-alike marks, the chat view, the slot information above the example, the list's
// background, the player's chat window that readability is judged in, the simulated color
// vision, and the readable-color and distinct-color commands.

#include "frmMain.h"

#include "NoticeBar.h"

#include "ChatView.h"
#include "Contrast.h"
#include "Exception.h"
#include "FormControls.h"
#include "GameChannels.h"
#include "ORVLabel.h"
#include "MessageBoxes.h"
#include "ModalHost.h"
#include "PreviewPane.h"
#include "SlotDelegate.h"
#include "frmChatBackground.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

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
    lblSlotInfo->hide();
    // The example stays on top where the player moves it over the plate.
    lbl->raise();

    // The chat view shows the same rows and shares the list's selection.
    FChatView = new TChatView(pnl->Client());
    FChatView->setFont(FormFont(12));
    FChatView->setModel(&FModel);
    FChatView->setSelectionModel(lbx->selectionModel());
    FChatView->hide();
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
    mnoListPreviewBack = AddItem(mnuView, "mnoListPreviewBack", tr("&List on Preview Background"));
    mnoListPreviewBack->setCheckable(true);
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
    connect(mnoListPreviewBack, &QAction::triggered, this, &TfrmMain::mnoListPreviewBackClick);

    // The chat window's background stands with the preview's entries, before the slot commands.
    mnoChatBackground = new QAction(tr("C&hat Window Background..."), Tools1);
    mnoChatBackground->setObjectName(QStringLiteral("mnoChatBackground"));
    Tools1->insertAction(N2, mnoChatBackground);
    connect(mnoChatBackground, &QAction::triggered, this, &TfrmMain::mnoChatBackgroundClick);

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
}

void TfrmMain::ShowChatCommands(bool Visible)
{
    for (QAction *item : {N9, mnoMakeReadable, mnoMakeAllReadable, mnoMakeDistinct})
        if (item)
            item->setVisible(Visible);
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
    if (n < 1 || n > FSlotTable.FSlotCount) {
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
        const QList<int> partners = LookAlikesOf(n);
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
    auto *delegate = static_cast<TSlotDelegate *>(lbx->itemDelegate());
    delegate->SetVision(FColorVision);
    delegate->SetBlackAsWhite(!onPreview || FBackColor == DarkBackColor);
    lbx->SetColor(SeenColor(onPreview ? FBackColor : ReadingBackColor()));
    FChatView->SetBackColor(SeenColor(FBackColor));
}

// --- Commands ---

void TfrmMain::mnoChatViewClick()
{
    const bool on = mnoChatView->isChecked();
    FChatView->setVisible(on);
    FChatView->raise();
    lbl->setVisible(!on);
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

bool TfrmMain::MakeReadable(const QList<int> &slotNumbers)
{
    // One undo step for every slot it changes; a color that is not marked stays as it is.
    const TColor back = ReadingBackColor();
    QList<QPair<int, TColor>> colors;
    for (int n : slotNumbers) {
        if (n < 1 || n > FSlotTable.FSlotCount)
            continue;
        // The game's default is never marked, so never changed: only the player changes it.
        const TColor color = FSlotTable.SlotColor(n);
        if (Contrast::HardToRead(color, back))
            colors.append({n, Contrast::NearestReadable(color, back)});
    }
    return FDocument.ChangeSlotColors(colors, tr("Make readable"));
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
    const QList<int> marked = HardToReadSlots();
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
    MakeReadable(marked);
}

QList<int> TfrmMain::MakeDistinct(const QList<int> &slotNumbers)
{
    const int count = FSlotTable.FSlotCount;
    QList<TColor> colors;
    for (int n = 1; n <= count; ++n)
        colors.append(FSlotTable.SlotColor(n));
    const TColor back = ReadingBackColor();
    const auto readable = [back](TColor c) { return Contrast::Ratio(c, back) >= Contrast::MarkBelow; };
    QList<int> chosen;
    for (int n : slotNumbers)
        if (n >= 1 && n <= count && !chosen.contains(n))
            chosen.append(n);
    QList<int> done;
    QList<int> left;
    for (int n : chosen) {
        if (done.contains(n))
            continue;
        // The chosen slots of one color keep sharing it: the player gave it to them.
        QList<int> group;
        for (int m : chosen)
            if (colors[m - 1] == colors[n - 1])
                group.append(m - 1);
        for (int i : group)
            done.append(i + 1);
        bool marked = false;
        for (int j = 0; j < count && !marked; ++j)
            marked = !group.contains(j) && ColorVision::LookAlike(colors[n - 1], colors[j], FColorVision);
        if (!marked)
            continue;
        TColor result;
        if (ColorVision::MakeDistinct(colors, group, FColorVision, readable, result)) {
            for (int i : group)
                colors[i] = result;
        } else {
            for (int i : group)
                left.append(i + 1);
        }
    }
    // A slot given up on may have been freed by its partners' changes after it.
    left.removeIf([&](int n) {
        for (int j = 0; j < count; ++j)
            if (ColorVision::LookAlike(colors[n - 1], colors[j], FColorVision))
                return false;
        return true;
    });
    QList<QPair<int, TColor>> changes;
    for (int n : chosen)
        changes.append({n, colors[n - 1]});
    FDocument.ChangeSlotColors(changes, tr("Make distinct"));
    std::sort(left.begin(), left.end());
    return left;
}

void TfrmMain::mnoMakeDistinctClick()
{
    if (!mnoMakeDistinct->isVisible())
        return;
    if (FColorVision == TColorVision::Normal) {
        palinor::ShowMessage(this, QStringLiteral("Palinor"),
                             tr("Choose a color vision under View > Color Vision first: Make Distinct "
                                "tells apart the slots it mistakes for each other."));
        return;
    }
    const QList<int> chosen = SelectedSlots();
    bool anyMarked = false;
    for (int n : chosen)
        anyMarked = anyMarked || !LookAlikesOf(n).isEmpty();
    const QString vision = ColorVision::Name(FColorVision);
    if (!anyMarked) {
        palinor::ShowMessage(this, QStringLiteral("Palinor"),
                             tr("No selected slot looks like another slot with %1.").arg(vision));
        return;
    }
    const QList<int> left = MakeDistinct(chosen);
    if (left.isEmpty())
        return;
    // A long list is cut short: the marks show the rest.
    constexpr int shown = 10;
    QStringList names;
    for (int n : left.mid(0, shown))
        names << SlotReference(n, FSlotTable.SlotDescription(n));
    if (left.size() > shown)
        names << tr("and %1 more").arg(left.size() - shown);
    palinor::ShowMessage(this, QStringLiteral("Palinor"),
                         tr("Make Distinct could not tell these slots apart from the others with %1 while "
                            "keeping them readable: %2.")
                             .arg(vision, names.join(QStringLiteral(", "))));
}
