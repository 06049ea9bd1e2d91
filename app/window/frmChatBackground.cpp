// SPDX-License-Identifier: MIT
#include "frmChatBackground.h"

#include "ModalHost.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A square of one colour; the caller derives the size from the font so that the swatch matches the
// text beside it.
QPixmap swatch(const QColor &color, int size)
{
    QPixmap p(size, size);
    p.fill(color);
    return p;
}

// The text under the swatch: the colour text is read on.
QString resultText(const QColor &color)
{
    return TfrmChatBackground::tr("red %1, green %2, blue %3")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue());
}

} // namespace

// Builds the controls around FValue, the one copy of the value being edited. The slider, the
// colour dialog and the Default button all go through ChangeValue(), which stores, shows and
// announces a change; ShowValue() is the way back from FValue to the controls.
TfrmChatBackground::TfrmChatBackground(const TChatWindowBack &value, QWidget *parent)
    : QDialog(parent)
    , FValue(value)
{
    setObjectName(QStringLiteral("frmChatBackground"));
    setWindowTitle(tr("Chat Window Background"));

    auto *intro = new QLabel(tr("The marks (\u26a0 hard to read, look-alike) judge your colors on the game's "
                                "chat window: its color, laid at its opacity over the game's scene."));
    intro->setWordWrap(true);

    btnColor = new QPushButton(tr("&Color..."));
    btnColor->setObjectName(QStringLiteral("btnColor"));
    sldOpacity = new QSlider(Qt::Horizontal);
    sldOpacity->setObjectName(QStringLiteral("sldOpacity"));
    // The slider's position is the opacity in percent and goes into the value unconverted.
    sldOpacity->setRange(0, 100);
    sldOpacity->setPageStep(10);
    lblOpacity = new QLabel;
    lblOpacity->setObjectName(QStringLiteral("lblOpacity"));
    auto *opacityCaption = new QLabel(tr("&Opacity:"));
    // The buddy makes the caption's shortcut, Alt+O, move the focus to the slider.
    opacityCaption->setBuddy(sldOpacity);
    lblResult = new QLabel;
    lblResult->setObjectName(QStringLiteral("lblResult"));
    lblResult->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblResultText = new QLabel;
    lblResultText->setObjectName(QStringLiteral("lblResultText"));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Window color:")), 0, 0);
    grid->addWidget(btnColor, 0, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(opacityCaption, 1, 0);
    grid->addWidget(sldOpacity, 1, 1);
    grid->addWidget(lblOpacity, 1, 2);
    grid->addWidget(new QLabel(tr("Text is read on:")), 2, 0);
    auto *result = new QHBoxLayout;
    result->addWidget(lblResult);
    result->addWidget(lblResultText, 1);
    grid->addLayout(result, 2, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("Buttons"));
    btnOK = buttons->button(QDialogButtonBox::Ok);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = buttons->button(QDialogButtonBox::Cancel);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // A button of the reset role triggers neither accepted nor rejected, so the window stays open
    // after it.
    btnDefault = buttons->addButton(tr("&Default"), QDialogButtonBox::ResetRole);
    btnDefault->setObjectName(QStringLiteral("btnDefault"));

    // The widgets above were made without a parent; this layout gives them the dialog as parent,
    // which then deletes them.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    // The window keeps the size its contents need, whatever the texts of the value.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(btnDefault, &QPushButton::clicked, this, [this] { ChangeValue(TChatWindowBack()); });
    connect(btnColor, &QPushButton::clicked, this, &TfrmChatBackground::ChooseColor);
    // Starts from a copy of FValue, so moving the slider changes the opacity and keeps the colour.
    connect(sldOpacity, &QSlider::valueChanged, this, [this](int percent) {
        TChatWindowBack value = FValue;
        value.Opacity = percent;
        ChangeValue(value);
    });
    FixTextWidths();
    ShowValue();
}

// Sets the value from outside without sending ValueChanged(), so an owner that passes a value in
// does not get it back as an edit.
void TfrmChatBackground::SetValue(const TChatWindowBack &value)
{
    FValue = value;
    ShowValue();
}

void TfrmChatBackground::ChangeValue(const TChatWindowBack &value)
{
    // Stops repeats: a colour offered twice in a row, or Default pressed on the default value,
    // sends no signal.
    if (value == FValue)
        return;
    FValue = value;
    ShowValue();
    emit ValueChanged(FValue);
}

void TfrmChatBackground::ChooseColor()
{
    // The colour pointed at in the colour dialog is shown at once; Cancel there goes back to
    // the colour the dialog was opened with.
    const TChatWindowBack before = FValue;
    QColor color = ToQColor(FValue.Color);
    const auto offered = [this, before](const QColor &tried) {
        if (!tried.isValid())
            return;
        // Every offered colour is put into the value from before the dialog, so only the colour
        // differs and the opacity stays.
        TChatWindowBack value = before;
        value.Color = FromQColor(tried);
        ChangeValue(value);
    };
    if (!palinor::TModalHost::Instance().ChooseColor(this, tr("Chat Window Color"), color, offered)) {
        // If a tried colour was shown, this announces the old value again, so receivers that
        // followed the preview go back too; if none was, nothing is sent.
        ChangeValue(before);
        return;
    }
    TChatWindowBack value = before;
    value.Color = FromQColor(color);
    // Usually the accepted colour was already offered and this changes nothing; it matters when
    // the dialog returns one it had not offered.
    ChangeValue(value);
}

void TfrmChatBackground::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The texts' widths and the swatches follow the font.
    if (event->type() == QEvent::FontChange && lblResultText) {
        FixTextWidths();
        ShowValue();
    }
}

void TfrmChatBackground::FixTextWidths()
{
    // The opacity's and the colour's texts at their widest: whatever digits a value has, the
    // labels, and so the window, keep their sizes.
    int percent = 0;
    int result = 0;
    // In many fonts digits differ in width, so each is tried in threes, from 000 to 999. Three
    // places are enough for an opacity up to 100 and colour parts up to 255.
    for (const QChar digit : QStringLiteral("0123456789")) {
        const QString three(3, digit);
        percent = std::max(percent, lblOpacity->fontMetrics().horizontalAdvance(tr("%1%").arg(three)));
        // The text must stay the same as in resultText(), or the fixed width no longer fits what
        // the label shows.
        result = std::max(result,
                          lblResultText->fontMetrics().horizontalAdvance(
                              tr("red %1, green %2, blue %3").arg(three, three, three)));
    }
    lblOpacity->setFixedWidth(percent);
    lblResultText->setFixedWidth(result);
}

void TfrmChatBackground::ShowValue()
{
    const int size = fontMetrics().height();
    btnColor->setIcon(QIcon(swatch(ToQColor(FValue.Color), size)));
    {
        // Without the blocker, filling the slider would act as a user's change: an opacity of 120
        // would be cut to the slider's 100 and come back through ChangeValue(), sending a signal
        // even from SetValue().
        const QSignalBlocker quiet(sldOpacity);
        sldOpacity->setValue(FValue.Opacity);
    }
    lblOpacity->setText(tr("%1%").arg(FValue.Opacity));
    // The result swatch and its text show the value's Reference() colour, whereas the button's
    // icon shows the window colour as chosen.
    const QColor result = ToQColor(FValue.Reference());
    lblResult->setPixmap(swatch(result, size + 4));
    lblResultText->setText(resultText(result));
}
