// SPDX-License-Identifier: MIT
#pragma once
// ORVLabel: the library's text label. On top of a plain label it draws an optional one-pixel
// frame, a gradient background, a caption rotated by 90 degrees and an accelerator character in
// a colour of its own; it passes its clicks on to the check boxes that name it as their label
// and colours its accelerator for a linked validating edit.

#include "ORVColor.h"
#include "ORVEnums.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QShortcut;
class TORVCustomLabel;

// The horizontal Qt alignment flag of an alignment.
constexpr int AlignmentFlag(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify:
        return Qt::AlignRight;
    case taCenter:
        return Qt::AlignHCenter;
    case taLeftJustify:
        break;
    }
    return Qt::AlignLeft;
}

// Implemented by a control that a label passes its clicks on to (the check box whose
// LabelComponent is the label). The control registers itself with the label it names. The label
// finds the interface with qobject_cast: the implementing class lists it with
// Q_INTERFACES(TORVLabelClickTarget).
class TORVLabelClickTarget {
public:
    virtual ~TORVLabelClickTarget() = default;
    // The label the control currently names as its LabelComponent.
    virtual TORVCustomLabel *LabelComponent() const = 0;
    // Performs the control's own click, as if the user had clicked the control.
    virtual void Click() = 0;
};

// Implemented by the validating edit that a label names as its FocusEdit.
// AttachLabel: remember the label with its current AccelColorChar and colour it from now on.
// DetachLabel: give the label its remembered AccelColorChar back and forget it.
// An edit that is destroyed while labels are attached detaches them in its own destructor;
// the label itself only drops its reference when the edit goes away. The label finds the
// interface with qobject_cast: the implementing class lists it with
// Q_INTERFACES(TORVLabelFocusEdit).
class TORVLabelFocusEdit {
public:
    virtual ~TORVLabelFocusEdit() = default;
    virtual void AttachLabel(TORVCustomLabel *label) = 0;
    virtual void DetachLabel(TORVCustomLabel *label) = 0;
};

Q_DECLARE_INTERFACE(TORVLabelClickTarget, "palinor.orv.TORVLabelClickTarget/1.0")
Q_DECLARE_INTERFACE(TORVLabelFocusEdit, "palinor.orv.TORVLabelFocusEdit/1.0")

class TORVCustomLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption NOTIFY CaptionChanged)
    Q_PROPERTY(TColor AccelColorChar READ AccelColorChar WRITE SetAccelColorChar NOTIFY AccelColorCharChanged)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar NOTIFY ShowAccelCharChanged)
    Q_PROPERTY(bool Frame READ Frame WRITE SetFrame NOTIFY FrameChanged)
    Q_PROPERTY(TColor FrameColor READ FrameColor WRITE SetFrameColor NOTIFY FrameColorChanged)
    Q_PROPERTY(TORVEnums::TOrvGradient Gradient READ Gradient WRITE SetGradient NOTIFY GradientChanged)
    Q_PROPERTY(
        bool VerticalCaption READ VerticalCaption WRITE SetVerticalCaption NOTIFY VerticalCaptionChanged)
    Q_PROPERTY(TORVEnums::TOrvLabelType LabelType READ LabelType WRITE SetLabelType NOTIFY LabelTypeChanged)
    Q_PROPERTY(QString TagText READ TagText WRITE SetTagText NOTIFY TagTextChanged)
    Q_PROPERTY(int Bottom READ Bottom WRITE SetBottom)
    Q_PROPERTY(int Right READ Right WRITE SetRight)
    Q_PROPERTY(TORVEnums::TAlignment Alignment READ Alignment WRITE SetAlignment NOTIFY AlignmentChanged)
    Q_PROPERTY(TORVEnums::TTextLayout Layout READ Layout WRITE SetLayout NOTIFY LayoutChanged)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap NOTIFY WordWrapChanged)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize NOTIFY AutoSizeChanged)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent NOTIFY TransparentChanged)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor NOTIFY ColorChanged)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor NOTIFY ColorChanged)
    Q_PROPERTY(TColor FontColor READ FontColor WRITE SetFontColor NOTIFY FontColorChanged)
    Q_PROPERTY(QWidget *FocusControl READ FocusControl WRITE SetFocusControl)
    Q_PROPERTY(QWidget *FocusEdit READ FocusEdit WRITE SetFocusEdit)

public:
    explicit TORVCustomLabel(QWidget *parent = nullptr);
    ~TORVCustomLabel() override;

    QString Caption() const { return FFullCaption; }
    void SetCaption(const QString &caption);
    // The text the label paints and measures: FTextBefore + FTextAccel + FTextAfter.
    QString DisplayText() const { return FTextBefore + FTextAccel + FTextAfter; }
    QString TextBefore() const { return FTextBefore; }
    QString TextAccel() const { return FTextAccel; }
    QString TextAfter() const { return FTextAfter; }

    TColor AccelColorChar() const { return FAccelColorChar; }
    void SetAccelColorChar(TColor color);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool show);

    bool Frame() const { return FFrame; }
    void SetFrame(bool frame);
    TColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(TColor color);
    TOrvGradient Gradient() const { return FGradient; }
    void SetGradient(TOrvGradient gradient);
    bool VerticalCaption() const { return FVerticalCaption; }
    void SetVerticalCaption(bool vertical);
    TOrvLabelType LabelType() const { return FLabelType; }
    void SetLabelType(TOrvLabelType type);
    QString TagText() const { return FTagText; }
    void SetTagText(const QString &text);

    // Top + Height and Left + Width; setting them moves the label, its size unchanged.
    int Bottom() const { return y() + height(); }
    void SetBottom(int bottom);
    int Right() const { return x() + width(); }
    void SetRight(int right);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout layout);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wrap);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);

    // The background colour. While ParentColor is on it follows the parent's window colour;
    // setting Color turns ParentColor off.
    TColor Color() const;
    void SetColor(TColor color);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool parentColor);
    // The colour of the text (the font colour of the label).
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor color);

    // The control that takes the focus when the label's accelerator key is pressed.
    QWidget *FocusControl() const { return FFocusControl; }
    void SetFocusControl(QWidget *control);
    // The linked validating edit; it must implement TORVLabelFocusEdit to colour the label.
    // With no FocusControl, the accelerator key focuses this edit.
    QWidget *FocusEdit() const { return FFocusEdit; }
    void SetFocusEdit(QWidget *edit);

    // Called by a click target (a check box) when it names or stops naming this label.
    void RegisterClickTarget(QWidget *target);
    void UnregisterClickTarget(QWidget *target);

    // To be called once a form has set up the label: adjusts the size and, when a FocusEdit is
    // linked, shows the accelerator in the font colour until the edit takes the focus.
    virtual void Loaded();

    // Passes the click on to the registered check boxes of the same parent (in the parent's
    // order), then emits OnClick.
    virtual void Click();
    virtual void DblClick();

    // Rebuilds the display text from the caption (see DisplayText()).
    void SplitCaption();
    // Resizes the label to its text when AutoSize is on.
    void AdjustBounds();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void OnClick();
    void OnDblClick();
    // Mouse positions are in label coordinates.
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void OnMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

    void CaptionChanged(const QString &caption);
    void AccelColorCharChanged(TColor color);
    void ShowAccelCharChanged(bool show);
    void FrameChanged(bool frame);
    void FrameColorChanged(TColor color);
    void GradientChanged(TOrvGradient gradient);
    void VerticalCaptionChanged(bool vertical);
    void LabelTypeChanged(TOrvLabelType type);
    void TagTextChanged(const QString &text);
    void AlignmentChanged(TAlignment alignment);
    void LayoutChanged(TTextLayout layout);
    void WordWrapChanged(bool wrap);
    void AutoSizeChanged(bool autoSize);
    void TransparentChanged(bool transparent);
    void ColorChanged(TColor color);
    void FontColorChanged(TColor color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Painting steps; each draws from the label's state only.
    void PaintStandard(QPainter &painter);
    void PaintGradient(QPainter &painter);
    void DrawCaption(QPainter &painter, QRect r, int flags);
    void DrawAccelCaption(QPainter &painter, QRect r, int flags);

private:
    int TextFlags() const;
    QString MeasuredText() const;
    QSize TextBlockSize() const;
    void UpdateShortcut();
    void AccelActivated();

    QString FTextBefore;
    QString FTextAccel;
    QString FTextAfter;
    QString FFullCaption;
    QString FTagText;
    bool FFrame = false;
    TOrvGradient FGradient = gradNone;
    bool FVerticalCaption = false;
    TOrvLabelType FLabelType = oltNone;
    TColor FAccelColorChar = clNone;
    QPointer<QWidget> FFocusEdit;
    TColor FFrameColor = clBlack;

    bool FShowAccelChar = true;
    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    bool FWordWrap = false;
    bool FAutoSize = true;
    bool FTransparent = false;
    TColor FColor = clWindow;
    bool FParentColor = true;
    TColor FFontColor = clWindowText;
    QPointer<QWidget> FFocusControl;
    QList<QPointer<QWidget>> FClickTargets;
    QShortcut *FShortcut = nullptr;
    bool FClicked = false;
    bool FDestroying = false;
};

class TOrvLabel : public TORVCustomLabel {
    Q_OBJECT
public:
    explicit TOrvLabel(QWidget *parent = nullptr);
    ~TOrvLabel() override;

    void Click() override;
    void DblClick() override;
};
