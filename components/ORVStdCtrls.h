// SPDX-License-Identifier: MIT
#pragma once
// ORVStdCtrls: the base of the library's small focusable controls drawn on a panel. It adds to
// a plain panel its own colours while focused, arrow keys that move the focus like Tab and
// Shift+Tab, mouse entry and exit events, a blinking caption and a link to the application
// colour scheme that supplies the focus colours.

#include "ORVColor.h"
#include "ORVDefs.h"
#include "ORVFocusColors.h"
#include "ORVLabel.h"

#include <QString>
#include <QWidget>

class QTimer;

class TORVCustomPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption NOTIFY CaptionChanged)
    Q_PROPERTY(TORVEnums::TAlignment Alignment READ Alignment WRITE SetAlignment NOTIFY AlignmentChanged)
    Q_PROPERTY(TORVEnums::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner NOTIFY BevelInnerChanged)
    Q_PROPERTY(TORVEnums::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter NOTIFY BevelOuterChanged)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth NOTIFY BevelWidthChanged)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth NOTIFY BorderWidthChanged)
    Q_PROPERTY(
        TORVEnums::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle NOTIFY BorderStyleChanged)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor NOTIFY ColorChanged)
    Q_PROPERTY(TColor FontColor READ FontColor WRITE SetFontColor NOTIFY FontColorChanged)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop NOTIFY TabStopChanged)
    Q_PROPERTY(TArrowsHandling ArrowsHandling READ ArrowsHandling WRITE SetArrowsHandling NOTIFY
                   ArrowsHandlingChanged)
    Q_PROPERTY(bool Blinking READ Blinking WRITE SetBlinking NOTIFY BlinkingChanged)
    Q_PROPERTY(int BlinkInterval READ BlinkInterval WRITE SetBlinkInterval NOTIFY BlinkIntervalChanged)

public:
    // Owner: the form whose "AppName" property names the colour scheme to follow; by default
    // the window of the parent.
    explicit TORVCustomPanel(QWidget *parent = nullptr, QObject *owner = nullptr);
    ~TORVCustomPanel() override;

    QString Caption() const { return FCaption; }
    void SetCaption(const QString &caption);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut bevel);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut bevel);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int width);
    // bsSingle draws a sunken two-pixel edge around the client area.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    // The colour of the caption (the font colour of the panel).
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor color);
    // In the Tab order (Qt::TabFocus) or not (Qt::NoFocus); the control can be focused either way.
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool tabStop);

    TArrowsHandling ArrowsHandling() const { return FArrowsHandling; }
    void SetArrowsHandling(TArrowsHandling handling);

    // Caption and background colours while focused; clNone in either uses the normal colour.
    TORVColors *FocusColors() const { return FFocus.Colors(); }
    // Link to the application colour scheme: each change with an application name reloads the
    // focus colours from the scheme's "Focused" entry.
    TORVComponentColors *AppColorsLink() const { return FFocus.Link(); }

    bool Blinking() const { return FBlinking; }
    void SetBlinking(bool blinking);
    int BlinkInterval() const { return FBlinkInterval; }
    void SetBlinkInterval(int milliseconds);
    // One blink step: hides the caption on every second call. Driven by the blink timer.
    void BlinkTimerTick();
    bool BlinkHidden() const { return FBlinkHidden; }

    // The focus state as the panel paints it, and whether the pointer is over it.
    bool IsFocused() const { return FFocused; }
    bool MouseInside() const { return FMouseInside; }

    // The area inside the single border, in widget coordinates.
    QRect ClientRect() const;

    // The caption's measured size with the border, bevels and border width around it, and
    // room for one character on either side.
    QSize sizeHint() const override;

    // The panel's click (emits OnClick); descendants add their own behaviour.
    virtual void Click();
    virtual void DblClick();

signals:
    void OnClick();
    void OnDblClick();
    void OnEnter();
    void OnExit();
    void OnMouseEnter();
    void OnMouseLeave();
    // Mouse positions are in client coordinates.
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void OnMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void OnKeyDown(int key, Qt::KeyboardModifiers shift);
    void OnKeyUp(int key, Qt::KeyboardModifiers shift);
    void OnKeyPress(QChar key);

    // Property changes (each reports a new value that differs from the old one).
    void CaptionChanged(const QString &caption);
    void AlignmentChanged(TAlignment alignment);
    void BevelInnerChanged(TBevelCut bevel);
    void BevelOuterChanged(TBevelCut bevel);
    void BevelWidthChanged(int width);
    void BorderWidthChanged(int width);
    void BorderStyleChanged(TBorderStyle style);
    void ColorChanged(TColor color);
    void FontColorChanged(TColor color);
    void TabStopChanged(bool tabStop);
    void ArrowsHandlingChanged(TArrowsHandling handling);
    void BlinkingChanged(bool blinking);
    void BlinkIntervalChanged(int milliseconds);

protected:
    enum TKeyResult {
        krDefault,    // ordinary key-down, then the platform's processing
        krConsumed,   // the key is used up here
        krKeyDownOnly // ordinary key-down (OnKeyDown), no focus movement by the platform
    };
    // Key handling before the ordinary key-down: the keys that move the focus (KeyFocusMove,
    // ORVDefs.h), arrow keys by ArrowsHandling and, when EnterAsTab, Enter.
    virtual TKeyResult CNKeyDown(QKeyEvent *event);
    // Whether Enter moves the focus on like Tab; a plain panel's does not.
    virtual bool EnterAsTab() const { return false; }
    // A typed character; true when the control used it.
    virtual bool KeyPress(QChar key, Qt::KeyboardModifiers shift);
    // Draws the panel in client coordinates (origin at the top-left of ClientRect()).
    virtual void Paint(QPainter &painter);
    // Moves the focus as Tab (forward) or Shift+Tab would.
    void SelectNextTabStop(bool forward);

    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

    // The scheme link behind FocusColors() and AppColorsLink().
    TORVFocusColors &FocusColorLink() { return FFocus; }

    // Whether a left click on the control performs Click (the check box can turn this off).
    bool FClickEvents = true;

private:
    void DrawFrame3D(QPainter &painter, QRect &r, TColor top, TColor bottom, int width);

    QString FCaption;
    TAlignment FAlignment = taCenter;
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsNone;
    TColor FColor = clBtnFace;
    TColor FFontColor = clWindowText;
    bool FTabStop = false;

    TORVFocusColors FFocus;
    TArrowsHandling FArrowsHandling = ahAsTabs;
    bool FFocused = false;
    bool FMouseInside = false;
    QTimer *FBlinkTimer;
    int FBlinkInterval = 400;
    bool FBlinking = false;
    bool FBlinkHidden = false;
    bool FPressed = false;
};
