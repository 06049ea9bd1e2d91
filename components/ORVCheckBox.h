// SPDX-License-Identifier: MIT
#pragma once
// ORVCheckBox: the library's check box, a small square panel that shows one glyph when checked
// and another when unchecked. It toggles on click, space and two letter keys, can move the
// focus on after a key stroke or on Enter, acts as a radio button within a group of the same
// parent, and can make its label bold while checked.

#include "ORVLabel.h"
#include "ORVStdCtrls.h"

#include <QImage>
#include <QPointer>

class TOrvCheckBox : public TORVCustomPanel, public TORVLabelClickTarget {
    Q_OBJECT
    Q_INTERFACES(TORVLabelClickTarget)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked NOTIFY OnChanged)
    Q_PROPERTY(QImage GlyphChecked READ GlyphChecked WRITE SetGlyphChecked NOTIFY GlyphCheckedChanged)
    Q_PROPERTY(QImage GlyphUnchecked READ GlyphUnchecked WRITE SetGlyphUnchecked NOTIFY GlyphUncheckedChanged)
    Q_PROPERTY(QChar KeyStrokeChecked READ KeyStrokeChecked WRITE SetKeyStrokeChecked)
    Q_PROPERTY(QChar KeyStrokeUnChecked READ KeyStrokeUnChecked WRITE SetKeyStrokeUnChecked)
    Q_PROPERTY(
        int NumGlyphsChecked READ NumGlyphsChecked WRITE SetNumGlyphsChecked NOTIFY NumGlyphsCheckedChanged)
    Q_PROPERTY(int NumGlyphsUnChecked READ NumGlyphsUnChecked WRITE SetNumGlyphsUnChecked NOTIFY
                   NumGlyphsUnCheckedChanged)
    Q_PROPERTY(bool EnterAsTab READ EnterAsTab WRITE SetEnterAsTab)
    Q_PROPERTY(bool TabOnKeyStroke READ TabOnKeyStroke WRITE SetTabOnKeyStroke)
    Q_PROPERTY(
        TORVEnums::TORVGlyphKind KindChecked READ KindChecked WRITE SetKindChecked NOTIFY KindCheckedChanged)
    Q_PROPERTY(TORVEnums::TORVGlyphKind KindUnChecked READ KindUnChecked WRITE SetKindUnChecked NOTIFY
                   KindUnCheckedChanged)
    Q_PROPERTY(int GlyphBorder READ GlyphBorder WRITE SetGlyphBorder NOTIFY GlyphBorderChanged)
    Q_PROPERTY(int GroupIndex READ GroupIndex WRITE SetGroupIndex)
    Q_PROPERTY(TColor DisabledColor READ DisabledColor WRITE SetDisabledColor NOTIFY DisabledColorChanged)
    Q_PROPERTY(TOrvLabel *LabelComponent READ LabelComponent WRITE SetLabelComponent)
    Q_PROPERTY(bool ChgLabelFont READ ChgLabelFont WRITE SetChgLabelFont)
    Q_PROPERTY(int Bottom READ Bottom WRITE SetBottom)
    Q_PROPERTY(int Right READ Right WRITE SetRight)
    Q_PROPERTY(bool Clickable READ Clickable WRITE SetClickable)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(QString TagText READ TagText WRITE SetTagText)

public:
    // Owner: the form whose "AppName" property names the colour scheme (see TORVCustomPanel).
    explicit TOrvCheckBox(QWidget *parent = nullptr, QObject *owner = nullptr);
    ~TOrvCheckBox() override;

    bool Checked() const { return FChecked; }
    void SetChecked(bool value);

    // Colours of the inner area and caption while focused; every change is copied into the
    // panel's focus colours.
    TORVColors *ColorFocused() const { return FColorFocused; }
    // Link to the application colour scheme ("Focused" entry into ColorFocused): the panel's
    // own link.
    TORVComponentColors *ORVColors() const { return AppColorsLink(); }

    // Glyph strips: up to four images side by side (normal, disabled, ...). The colour of the
    // bottom-left pixel is transparent. Assigning a strip counts its images when its width is a
    // whole multiple of its height, and makes the kind gkCustom.
    QImage GlyphChecked() const { return FGlyphChecked; }
    void SetGlyphChecked(const QImage &glyph);
    QImage GlyphUnchecked() const { return FGlyphUnchecked; }
    void SetGlyphUnchecked(const QImage &glyph);
    int NumGlyphsChecked() const { return FNumGlyphsChecked; }
    void SetNumGlyphsChecked(int count);
    int NumGlyphsUnChecked() const { return FNumGlyphsUnChecked; }
    void SetNumGlyphsUnChecked(int count);
    TORVGlyphKind KindChecked() const { return FKindChecked; }
    void SetKindChecked(TORVGlyphKind kind);
    TORVGlyphKind KindUnChecked() const { return FKindUnChecked; }
    void SetKindUnChecked(TORVGlyphKind kind);

    QChar KeyStrokeChecked() const { return FKeyStrokeChecked; }
    void SetKeyStrokeChecked(QChar key) { FKeyStrokeChecked = key; }
    QChar KeyStrokeUnChecked() const { return FKeyStrokeUnChecked; }
    void SetKeyStrokeUnChecked(QChar key) { FKeyStrokeUnChecked = key; }
    bool EnterAsTab() const override { return FEnterAsTab; }
    void SetEnterAsTab(bool value) { FEnterAsTab = value; }
    bool TabOnKeyStroke() const { return FTabOnKeyStroke; }
    void SetTabOnKeyStroke(bool value) { FTabOnKeyStroke = value; }
    int GlyphBorder() const { return FGlyphBorder; }
    void SetGlyphBorder(int border);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int index) { FGroupIndex = index; }
    TColor DisabledColor() const { return FDisabledColor; }
    void SetDisabledColor(TColor color);

    TOrvLabel *LabelComponent() const override { return FLabelComponent; }
    void SetLabelComponent(TOrvLabel *label);
    bool ChgLabelFont() const { return FChgLabelFont; }
    void SetChgLabelFont(bool value) { FChgLabelFont = value; }
    // The label of box bold while box is checked, every style removed otherwise (when this
    // check box and box both have a label and this one changes label fonts).
    void UpdateLabelFont(TOrvCheckBox *box);

    int Bottom() const { return y() + height(); }
    void SetBottom(int bottom) { move(x(), bottom - height()); }
    int Right() const { return x() + width(); }
    void SetRight(int right) { move(right - width(), y()); }

    // Whether mouse clicks reach the control; keys work either way.
    bool Clickable() const { return FClickEvents; }
    void SetClickable(bool value) { FClickEvents = value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }
    QString TagText() const { return FTagText; }
    void SetTagText(const QString &text) { FTagText = text; }

    // Takes the focus, toggles unless ReadOnly, then emits OnClick. A click on the associated
    // label performs it too.
    void Click() override;

    // A 16-pixel glyph with the glyph border and the check box's frame around it: 22 by 22
    // with the defaults, the size a new check box has.
    QSize sizeHint() const override;

    // To be called once a form has set up the check box: restores the built-in pictures of the
    // natural kinds.
    void Loaded();

    // The built-in pictures "CHECKED" and "UNCHECKED" (32 x 16: normal and disabled image), by
    // name; any other name gives a null image.
    static QImage BuiltinGlyph(const QString &name);

signals:
    void OnChanged();
    // Property changes (the glyph signals also when a kind puts a built-in picture in place).
    void GlyphCheckedChanged();
    void GlyphUncheckedChanged();
    void NumGlyphsCheckedChanged(int count);
    void NumGlyphsUnCheckedChanged(int count);
    void KindCheckedChanged(TORVGlyphKind kind);
    void KindUnCheckedChanged(TORVGlyphKind kind);
    void GlyphBorderChanged(int border);
    void DisabledColorChanged(TColor color);

protected:
    bool KeyPress(QChar key, Qt::KeyboardModifiers shift) override;
    void Paint(QPainter &painter) override;

private:
    QRect InnerRect() const;
    void DrawGlyph(QPainter &painter, const QRect &inner);
    void TabFromKey(Qt::KeyboardModifiers shift);
    // Tells assistive technology that the checked state changed.
    void NotifyCheckedChanged();
    // Copies ColorFocused into the panel's focus colours.
    void ApplyFocusColors();

    bool FChecked = false;
    TORVColors *FColorFocused;
    QImage FGlyphChecked;
    QImage FGlyphUnchecked;
    QChar FKeyStrokeChecked = QLatin1Char('Y');
    QChar FKeyStrokeUnChecked = QLatin1Char('N');
    int FNumGlyphsChecked = 1;
    int FNumGlyphsUnChecked = 1;
    bool FEnterAsTab = true;
    bool FTabOnKeyStroke = true;
    TORVGlyphKind FKindChecked = gkCustom;
    TORVGlyphKind FKindUnChecked = gkCustom;
    int FGlyphBorder = 1;
    int FGroupIndex = 0;
    TColor FDisabledColor = clBtnFace;
    QPointer<TOrvLabel> FLabelComponent;
    bool FChgLabelFont = true;
    bool FReadOnly = false;
    QString FTagText;
};
