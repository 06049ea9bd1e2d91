// SPDX-License-Identifier: MIT
#pragma once
// Small controls of the program's windows: the form font, the splitter between the slot list
// and the preview, the main window's client area that lays out list, splitter and preview,
// a popup menu with owner-drawn entries, and the menu bar's keys.

#include <QFont>
#include <QMenu>
#include <QStyle>
#include <QWidget>

#include <functional>

// The windows' font, "MS Sans Serif" of the given pixel height. Systems without that face get
// the nearest sans-serif face of similar proportions.
QFont FormFont(int pixelHeight = 11, bool bold = false);

// A vertical splitter bar that changes the width of the control on its left. It is bevelled
// and shows the horizontal-resize pointer; dragging it reports the new width wanted for that
// control, measured from the parent's left edge.
class TSplitter : public QWidget {
    Q_OBJECT
public:
    explicit TSplitter(QWidget *parent = nullptr);

    // Width of the bar.
    static constexpr int BarWidth = 3;

signals:
    void OnMoved(int leftWidth);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool FDragging = false;
    int FGrabX = 0;
};

// The main window's client area: a control docked to the left edge at full height, the
// splitter right of it and a control filling the rest. The left control keeps its width
// when the window changes size; each side keeps at least MinSize pixels.
class TFormClient : public QWidget {
    Q_OBJECT
public:
    TFormClient(QWidget *left, TSplitter *splitter, QWidget *client, QWidget *parent = nullptr);

    static constexpr int MinSize = 30;

    // The width of the left control: the width asked for (at least MinSize), narrowed while
    // the area is too small to give the right side its minimum as well.
    int LeftWidth() const;
    void SetLeftWidth(int width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Arrange();

    QWidget *FLeft;
    TSplitter *FSplitter;
    QWidget *FClient;
    int FLeftWidth = 145;
    bool FLaidOut = false;
};

// A popup menu whose entries marked with the property "OwnerDraw" are painted by
// OnAdvancedDrawItem over the standard look of the entry.
class TOwnerDrawMenu : public QMenu {
    Q_OBJECT
public:
    using DrawHandler = std::function<void(QAction *, QPainter &, const QRect &, QStyle::State)>;

    explicit TOwnerDrawMenu(QWidget *parent = nullptr);

    DrawHandler OnAdvancedDrawItem;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class QMenuBar;

// While the menu bar has the keyboard (Alt, then the arrow keys), Enter opens its highlighted
// menu: the window's commands on Enter do not take the key from it.
void KeepMenuBarEnter(QMenuBar *bar);
