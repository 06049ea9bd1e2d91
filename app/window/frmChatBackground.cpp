// SPDX-License-Identifier: MIT
#include "frmChatBackground.h"

#include "ModalHost.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

QPixmap swatch(const QColor &color, int size)
{
    QPixmap p(size, size);
    p.fill(color);
    return p;
}

} // namespace

TfrmChatBackground::TfrmChatBackground(const TChatWindowBack &value, QWidget *parent)
    : QDialog(parent)
    , FValue(value)
{
    setObjectName(QStringLiteral("frmChatBackground"));
    setWindowTitle(tr("Chat Window Background"));

    auto *intro = new QLabel(tr("Colors are judged readable on the game's chat window: its color, "
                                "laid at its opacity over the game's scene."));
    intro->setWordWrap(true);

    btnColor = new QPushButton(tr("&Color..."));
    btnColor->setObjectName(QStringLiteral("btnColor"));
    sldOpacity = new QSlider(Qt::Horizontal);
    sldOpacity->setObjectName(QStringLiteral("sldOpacity"));
    sldOpacity->setRange(0, 100);
    sldOpacity->setPageStep(10);
    lblOpacity = new QLabel;
    lblOpacity->setObjectName(QStringLiteral("lblOpacity"));
    lblOpacity->setMinimumWidth(lblOpacity->fontMetrics().horizontalAdvance(QStringLiteral("100%")));
    auto *opacityCaption = new QLabel(tr("&Opacity:"));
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
    btnOK = buttons->button(QDialogButtonBox::Ok);
    btnCancel = buttons->button(QDialogButtonBox::Cancel);
    btnDefault = buttons->addButton(tr("&Default"), QDialogButtonBox::ResetRole);
    btnDefault->setObjectName(QStringLiteral("btnDefault"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(btnDefault, &QPushButton::clicked, this, [this] { SetValue(TChatWindowBack()); });
    connect(btnColor, &QPushButton::clicked, this, &TfrmChatBackground::ChooseColor);
    connect(sldOpacity, &QSlider::valueChanged, this, [this](int percent) {
        FValue.Opacity = percent;
        ShowValue();
    });
    ShowValue();
}

void TfrmChatBackground::SetValue(const TChatWindowBack &value)
{
    FValue = value;
    ShowValue();
}

void TfrmChatBackground::ChooseColor()
{
    QColor color = ToQColor(FValue.Color);
    if (!palinor::TModalHost::Instance().ChooseColor(this, tr("Chat Window Color"), color))
        return;
    FValue.Color = FromQColor(color);
    ShowValue();
}

void TfrmChatBackground::ShowValue()
{
    const int size = fontMetrics().height();
    btnColor->setIcon(QIcon(swatch(ToQColor(FValue.Color), size)));
    {
        const QSignalBlocker quiet(sldOpacity);
        sldOpacity->setValue(FValue.Opacity);
    }
    lblOpacity->setText(tr("%1%").arg(FValue.Opacity));
    const QColor result = ToQColor(FValue.Reference());
    lblResult->setPixmap(swatch(result, size + 4));
    lblResultText->setText(
        tr("red %1, green %2, blue %3").arg(result.red()).arg(result.green()).arg(result.blue()));
}
