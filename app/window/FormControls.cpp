// SPDX-License-Identifier: MIT
#include "FormControls.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>

QFont FormFont(int pixelHeight, bool bold)
{
    QFont font;
    // Nimbus Sans and Liberation Sans come closest to the width of "MS Sans Serif" among the
    // faces a Linux system usually has; DejaVu Sans is wider but always present.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

// --- TSplitter ---

TSplitter::TSplitter(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::SizeHorCursor);
    setFixedWidth(BarWidth);
}

void TSplitter::paintEvent(QPaintEvent *)
{
    // A raised bevel: highlight on the left edge, shadow on the right.
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.fillRect(QRect(0, 0, 1, height()), palette().color(QPalette::Light));
    p.fillRect(QRect(width() - 1, 0, 1, height()), palette().color(QPalette::Dark));
}

void TSplitter::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    FDragging = true;
    FGrabX = event->position().toPoint().x();
}

void TSplitter::mouseMoveEvent(QMouseEvent *event)
{
    if (!FDragging)
        return;
    // The bar's left edge follows the pointer minus the point where it was grabbed.
    const int barLeft = mapToParent(event->position().toPoint()).x() - FGrabX;
    emit OnMoved(barLeft);
}

void TSplitter::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        FDragging = false;
}

// --- TFormClient ---

TFormClient::TFormClient(QWidget *left, TSplitter *splitter, QWidget *client, QWidget *parent)
    : QWidget(parent)
    , FLeft(left)
    , FSplitter(splitter)
    , FClient(client)
{
    FLeft->setParent(this);
    FSplitter->setParent(this);
    FClient->setParent(this);
    connect(FSplitter, &TSplitter::OnMoved, this, [this](int width) {
        // The splitter keeps at least MinSize pixels on both of its sides.
        const int most = this->width() - TSplitter::BarWidth - MinSize;
        SetLeftWidth(qMin(width, most));
    });
}

int TFormClient::LeftWidth() const
{
    // Until the area has its size there is nothing to narrow the width asked for.
    if (!FLaidOut)
        return FLeftWidth;
    const int room = width() - TSplitter::BarWidth - MinSize;
    return qMax(MinSize, qMin(FLeftWidth, room));
}

void TFormClient::SetLeftWidth(int width)
{
    width = qMax(MinSize, width);
    if (width == FLeftWidth)
        return;
    FLeftWidth = width;
    Arrange();
}

void TFormClient::resizeEvent(QResizeEvent *)
{
    FLaidOut = true;
    Arrange();
}

void TFormClient::Arrange()
{
    if (!FLaidOut)
        return;
    const int h = height();
    const int left = LeftWidth();
    FLeft->setGeometry(0, 0, left, h);
    FSplitter->setGeometry(left, 0, TSplitter::BarWidth, h);
    const int clientLeft = left + TSplitter::BarWidth;
    FClient->setGeometry(clientLeft, 0, qMax(MinSize, width() - clientLeft), h);
}

// --- TOwnerDrawMenu ---

TOwnerDrawMenu::TOwnerDrawMenu(QWidget *parent)
    : QMenu(parent)
{
}

void TOwnerDrawMenu::paintEvent(QPaintEvent *event)
{
    QMenu::paintEvent(event);
    if (!OnAdvancedDrawItem)
        return;
    QPainter p(this);
    const QList<QAction *> entries = actions();
    for (QAction *action : entries) {
        if (!action->isVisible() || !action->property("OwnerDraw").toBool())
            continue;
        const QRect r = actionGeometry(action);
        if (r.isEmpty() || !r.intersects(event->rect()))
            continue;
        QStyle::State state = QStyle::State_None;
        if (action->isEnabled())
            state |= QStyle::State_Enabled;
        if (action == activeAction())
            state |= QStyle::State_Selected;
        p.save();
        p.setClipRect(r);
        OnAdvancedDrawItem(action, p, r, state);
        p.restore();
    }
}

// --- The menu bar's keys ---

namespace {

class TMenuBarEnter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *bar = static_cast<QMenuBar *>(watched);
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (bar->hasFocus() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // Accepted here, the key goes to the bar as a key press, not to a shortcut.
            event->accept();
            return true;
        }
        return false;
    }
};

} // namespace

void KeepMenuBarEnter(QMenuBar *bar)
{
    bar->installEventFilter(new TMenuBarEnter(bar));
}
