// SPDX-License-Identifier: MIT
#include "NoticeBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

TNoticeBar::TNoticeBar(QWidget *parent)
    : QFrame(parent)
    , FText(new QLabel(this))
    , FAction(new QPushButton(this))
    , FClose(new QToolButton(this))
    , FHideTimer(new QTimer(this))
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // The tooltip colours of the palette: a note, apart from the views, in every style and theme.
    QPalette pal = palette();
    // Set on the bar's own palette, from which its child widgets inherit the text colour.
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::ToolTipText));
    setPalette(pal);
    FText->setObjectName(QStringLiteral("text"));
    FText->setWordWrap(true);
    FText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FAction->setObjectName(QStringLiteral("action"));
    // Hidden explicitly, so showing the bar does not bring the button up; SetAction reveals it
    // once there is a caption.
    FAction->hide();
    FClose->setObjectName(QStringLiteral("close"));
    FClose->setAutoRaise(true);
    FClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    FClose->setToolTip(tr("Close"));
    FClose->setAccessibleName(tr("Close"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 3, 3, 3);
    layout->addWidget(FText, 1);
    layout->addWidget(FAction);
    layout->addWidget(FClose);
    FHideTimer->setSingleShot(true);
    connect(FHideTimer, &QTimer::timeout, this, &QWidget::hide);
    // Closing leaves a running timer alone: its timeout merely hides the bar again, and the next
    // Show stops it.
    connect(FClose, &QToolButton::clicked, this, &QWidget::hide);
    // A click is only passed on; the bar stays up until its owner, the timer or the close button
    // hides it.
    connect(FAction, &QPushButton::clicked, this, &TNoticeBar::ActionClicked);
    // An explicit hide keeps the bar from appearing together with its parent.
    hide();
}

void TNoticeBar::SetAction(const QString &caption)
{
    FAction->setText(caption);
    FAction->setVisible(!caption.isEmpty());
}

void TNoticeBar::SetClosable(bool closable)
{
    FClose->setVisible(closable);
}

void TNoticeBar::Show(const QString &text, int hideAfterMs)
{
    FText->setText(text);
    setAccessibleDescription(text);
    // Stops the previous notice's countdown, which would otherwise cut this one short: after
    // Show(a, 5000), a Show(b) four seconds later would vanish within one second.
    FHideTimer->stop();
    if (hideAfterMs > 0)
        FHideTimer->start(hideAfterMs);
    show();
}

QString TNoticeBar::Text() const
{
    return FText->text();
}
