// SPDX-License-Identifier: MIT
#include "ORVCheckBox.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

// The library is static: its resources are registered by hand before first use. Outside any
// namespace, as Q_INIT_RESOURCE requires.
static void initOrvResources()
{
    Q_INIT_RESOURCE(ORVResources);
}

namespace {

// A copy of the source rectangle of the strip with the strip's transparent colour (its
// bottom-left pixel) made transparent; with silhouette, every other pixel becomes gray.
QImage glyphImage(const QImage &strip, const QRect &source, bool silhouette)
{
    // Taken from the whole strip before cutting, so all its images share one transparent color.
    // The mask drops alpha, so only red, green and blue are compared.
    const QRgb transparent = strip.pixel(0, strip.height() - 1) & 0xFFFFFF;
    QImage g = strip.copy(source).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < g.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(g.scanLine(y));
        for (int x = 0; x < g.width(); ++x) {
            // The background test comes first, so the silhouette grays only the drawn shape and
            // leaves its surroundings clear.
            if ((line[x] & 0xFFFFFF) == transparent)
                line[x] = 0;
            else if (silhouette)
                line[x] = qRgb(0x80, 0x80, 0x80);
        }
    }
    return g;
}

// Number of images in a strip of square images, or 0 when it is not such a strip.
int imageCount(const QImage &glyph)
{
    // A width that is no multiple of the height is rejected: 40 by 16 leaves a rest of 8 and gives
    // 0, which callers take as "keep the present count".
    if (glyph.isNull() || glyph.height() <= 0 || glyph.width() % glyph.height() != 0)
        return 0;
    const int n = glyph.width() / glyph.height();
    // 32 by 16 gives 2. Above four images the strip counts as one picture: 80 by 16 would be 5 and
    // gives 1.
    return n <= 4 ? n : 1;
}

} // namespace

TOrvCheckBox::TOrvCheckBox(QWidget *parent, QObject *owner)
    : TORVCustomPanel(parent, owner)
{
    SetCaption(QStringLiteral(" "));
    resize(22, 22);
    SetGlyphBorder(1);
    SetBevelInner(bvNone);
    SetBevelOuter(bvNone);
    SetBorderStyle(bsSingle);
    SetColor(clWindow);
    SetTabStop(true);
    SetKindChecked(gkChecked);
    // A custom kind loads no built-in image, so an unchecked box shows only its background until a
    // glyph is assigned.
    SetKindUnChecked(gkCustom);
    FColorFocused = new TORVColors(this);
    FColorFocused->SetFont(clWindowText);
    FColorFocused->SetBackground(clAqua);
    // Attached after the two defaults are set, so it runs only for later changes, which it copies
    // to the panel's focus colors.
    FColorFocused->SetOnChange([this](QObject *) { ApplyFocusColors(); });
    FocusColorLink().SetSchemeTarget(FColorFocused);
    update();
}

TOrvCheckBox::~TOrvCheckBox()
{
    // Undoes the registration made in SetLabelComponent, so the label does not keep a destroyed
    // box as a click target.
    if (FLabelComponent)
        FLabelComponent->UnregisterClickTarget(this);
}

QImage TOrvCheckBox::BuiltinGlyph(const QString &name)
{
    static const bool registered = [] {
        initOrvResources();
        return true;
    }();
    Q_UNUSED(registered);
    // Other names give a null image, which DrawGlyph leaves undrawn.
    if (name != QLatin1String("CHECKED") && name != QLatin1String("UNCHECKED"))
        return QImage();
    return QImage(QStringLiteral(":/palinor/orv/%1.bmp").arg(name), "BMP");
}

void TOrvCheckBox::SetChecked(bool value)
{
    if (value == FChecked)
        return;
    if (FGroupIndex != 0) {
        // A grouped check box is unchecked only by checking another member of its group.
        if (!value)
            return;
        if (QWidget *owner = parentWidget()) {
            // The members are collected first, in guarded pointers, because an OnChanged handler
            // may delete or move siblings while the loop runs.
            QList<QPointer<TOrvCheckBox>> members;
            for (QObject *child : owner->children())
                if (auto *box = qobject_cast<TOrvCheckBox *>(child))
                    members.append(box);
            for (const auto &box : std::as_const(members)) {
                // Tested anew for each box, since a handler called for an earlier one may have
                // changed it. A group is the boxes with the same GroupIndex under one parent.
                if (!box || box == this || box->FGroupIndex != FGroupIndex || !box->FChecked)
                    continue;
                // Written directly, because SetChecked(false) returns at once for a grouped box.
                box->FChecked = false;
                box->NotifyCheckedChanged();
                box->update();
                // Handlers run here before the new member is checked, so for a moment the group
                // may have no checked member.
                emit box->OnChanged();
                UpdateLabelFont(box);
            }
        }
    }
    FChecked = value;
    NotifyCheckedChanged();
    UpdateLabelFont(this);
    update();
    emit OnChanged();
    // Repeated after the signal so that the label matches the state and font settings the handlers
    // leave behind.
    UpdateLabelFont(this);
}

void TOrvCheckBox::NotifyCheckedChanged()
{
    QAccessible::State changed;
    // This bit names the state that changed, not its new value. Clients read the value from the
    // interface, so FChecked must be set before this call.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TOrvCheckBox::SetGlyphChecked(const QImage &glyph)
{
    FGlyphChecked = glyph;
    // A null glyph resets the count to 1. Otherwise the count follows the shape, 64 by 16 giving
    // 4, and a strip that is not made of squares keeps the old count.
    if (glyph.isNull())
        SetNumGlyphsChecked(1);
    else if (const int n = imageCount(glyph))
        SetNumGlyphsChecked(n);
    // Compared before the kind is overwritten, so the kind signal is sent only for a real change.
    const bool kindChanged = FKindChecked != gkCustom;
    FKindChecked = gkCustom;
    update();
    emit GlyphCheckedChanged();
    if (kindChanged)
        emit KindCheckedChanged(gkCustom);
}

void TOrvCheckBox::SetGlyphUnchecked(const QImage &glyph)
{
    // Follows the same steps as SetGlyphChecked, for the unchecked image.
    FGlyphUnchecked = glyph;
    if (glyph.isNull())
        SetNumGlyphsUnChecked(1);
    else if (const int n = imageCount(glyph))
        SetNumGlyphsUnChecked(n);
    const bool kindChanged = FKindUnChecked != gkCustom;
    FKindUnChecked = gkCustom;
    update();
    emit GlyphUncheckedChanged();
    if (kindChanged)
        emit KindUnCheckedChanged(gkCustom);
}

void TOrvCheckBox::SetNumGlyphsChecked(int count)
{
    // Values outside 1 to 4 are ignored without notice. DrawGlyph divides by this count and relies
    // on it not being zero.
    if (count < 1 || count > 4 || count == FNumGlyphsChecked)
        return;
    FNumGlyphsChecked = count;
    update();
    emit NumGlyphsCheckedChanged(count);
}

void TOrvCheckBox::SetNumGlyphsUnChecked(int count)
{
    if (count < 1 || count > 4 || count == FNumGlyphsUnChecked)
        return;
    FNumGlyphsUnChecked = count;
    update();
    emit NumGlyphsUnCheckedChanged(count);
}

void TOrvCheckBox::SetKindChecked(TORVGlyphKind kind)
{
    if (kind == FKindChecked)
        return;
    FKindChecked = kind;
    if (kind != gkCustom) {
        // The image is stored directly, because SetGlyphChecked would turn the kind back to
        // gkCustom. Choosing gkCustom itself keeps the image already there.
        FGlyphChecked =
            BuiltinGlyph(kind == gkChecked ? QStringLiteral("CHECKED") : QStringLiteral("UNCHECKED"));
        SetNumGlyphsChecked(2);
    }
    update();
    emit KindCheckedChanged(kind);
    if (kind != gkCustom)
        emit GlyphCheckedChanged();
}

void TOrvCheckBox::SetKindUnChecked(TORVGlyphKind kind)
{
    if (kind == FKindUnChecked)
        return;
    FKindUnChecked = kind;
    if (kind != gkCustom) {
        FGlyphUnchecked =
            BuiltinGlyph(kind == gkChecked ? QStringLiteral("CHECKED") : QStringLiteral("UNCHECKED"));
        SetNumGlyphsUnChecked(2);
    }
    update();
    emit KindUnCheckedChanged(kind);
    if (kind != gkCustom)
        emit GlyphUncheckedChanged();
}

void TOrvCheckBox::SetGlyphBorder(int border)
{
    if (border == FGlyphBorder)
        return;
    FGlyphBorder = border;
    update();
    // The border is part of sizeHint, so layouts must ask for the size again.
    updateGeometry();
    emit GlyphBorderChanged(border);
}

void TOrvCheckBox::SetDisabledColor(TColor color)
{
    if (color == FDisabledColor)
        return;
    FDisabledColor = color;
    update();
    emit DisabledColorChanged(color);
}

void TOrvCheckBox::SetLabelComponent(TOrvLabel *label)
{
    // The old label is released only when the link really moves. Its font stays as it was last
    // set; a new label takes the current state's font at once.
    if (FLabelComponent && FLabelComponent != label)
        FLabelComponent->UnregisterClickTarget(this);
    FLabelComponent = label;
    if (label) {
        label->RegisterClickTarget(this);
        UpdateLabelFont(this);
    }
}

void TOrvCheckBox::UpdateLabelFont(TOrvCheckBox *box)
{
    // Box may be another member of the group. This box's own label and FChgLabelFont setting also
    // decide, so a member without a label does not restyle the others.
    if (!FLabelComponent || !box || !box->FLabelComponent || !FChgLabelFont)
        return;
    // Starting from the label's font keeps its family and size. Bold follows the checked state,
    // and the other styles are cleared.
    QFont f = box->FLabelComponent->font();
    f.setBold(box->FChecked);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    box->FLabelComponent->setFont(f);
}

void TOrvCheckBox::Click()
{
    // Focus moves before the state changes. A read-only box still takes focus and passes the click
    // to the panel.
    if (!hasFocus() && isEnabled() && isVisible())
        setFocus(Qt::MouseFocusReason);
    if (!FReadOnly)
        SetChecked(!FChecked);
    TORVCustomPanel::Click();
}

void TOrvCheckBox::Loaded()
{
    // SetKindChecked does nothing when the kind is already set, so the image is loaded directly.
    // Only the matching built-in kinds are refreshed; other combinations keep their image.
    if (FKindChecked == gkChecked) {
        FGlyphChecked = BuiltinGlyph(QStringLiteral("CHECKED"));
        SetNumGlyphsChecked(2);
    }
    if (FKindUnChecked == gkUnChecked) {
        FGlyphUnchecked = BuiltinGlyph(QStringLiteral("UNCHECKED"));
        SetNumGlyphsUnChecked(2);
    }
    update();
}

void TOrvCheckBox::ApplyFocusColors()
{
    FocusColors()->SetBackground(FColorFocused->Background());
    FocusColors()->SetFont(FColorFocused->Font());
    update();
}

void TOrvCheckBox::TabFromKey(Qt::KeyboardModifiers shift)
{
    // Ctrl or Alt suppresses the move, and Shift makes it go backwards.
    if (!parentWidget() || (shift & (Qt::ControlModifier | Qt::AltModifier)))
        return;
    SelectNextTabStop(!(shift & Qt::ShiftModifier));
}

bool TOrvCheckBox::KeyPress(QChar key, Qt::KeyboardModifiers shift)
{
    // Only the typed key is upper-cased, so a stored letter must be upper case to match. The two
    // keystrokes set a definite state and are tried before the blank, which toggles.
    const QString k = QString(key).toUpper();
    const bool isChecking = k == QString(FKeyStrokeChecked);
    const bool keystroke = isChecking || k == QString(FKeyStrokeUnChecked);
    bool used = keystroke;
    if (keystroke) {
        if (!FReadOnly)
            SetChecked(isChecking);
    } else if (key == QLatin1Char(' ')) {
        used = true;
        if (!FReadOnly)
            SetChecked(!FChecked);
    }
    // The panel sees the key even when it was used, and before the focus moves on. A keystroke
    // that changes nothing, as on a read-only box, still counts as used and still moves the focus.
    TORVCustomPanel::KeyPress(key, shift);
    if (FTabOnKeyStroke && keystroke)
        TabFromKey(shift);
    return used;
}

QSize TOrvCheckBox::sizeHint() const
{
    // The inner area is the whole client area with the default frame (see InnerRect).
    constexpr int kGlyph = 16;
    // With a border of 1 and a single frame this is 16 + 2 + 4 = 22, the size the constructor
    // sets. A negative border counts as 0.
    const int side = kGlyph + 2 * std::max(FGlyphBorder, 0) + (BorderStyle() == bsSingle ? 4 : 0);
    return QSize(side, side);
}

QRect TOrvCheckBox::InnerRect() const
{
    // Bevel width shrinks the area even when both bevels are bvNone. With border width 0, bevel
    // width 1 and a single frame, 2 pixels go in and 2 come back out, leaving the whole client
    // area.
    QRect r(QPoint(0, 0), ClientRect().size());
    if (BorderWidth() > 0)
        r.adjust(2 * BorderWidth(), 2 * BorderWidth(), -2 * BorderWidth(), -2 * BorderWidth());
    if (BevelWidth() > 0)
        r.adjust(2 * BevelWidth(), 2 * BevelWidth(), -2 * BevelWidth(), -2 * BevelWidth());
    if (BorderStyle() == bsSingle)
        r.adjust(-2, -2, 2, 2);
    return r;
}

void TOrvCheckBox::Paint(QPainter &painter)
{
    TORVCustomPanel::Paint(painter);
    const QRect inner = InnerRect();
    if (!isEnabled())
        painter.fillRect(inner, ToQColor(FDisabledColor, palette()));
    // Disabled and focus fills exclude each other, and both cover the panel's drawing but stay
    // beneath the glyph. clNone keeps the panel's background.
    if (hasFocus() && isEnabled() && FColorFocused->Background() != clNone)
        painter.fillRect(inner, ToQColor(FColorFocused->Background(), palette()));
    DrawGlyph(painter, inner);
}

void TOrvCheckBox::DrawGlyph(QPainter &painter, const QRect &inner)
{
    const QImage &strip = FChecked ? FGlyphChecked : FGlyphUnchecked;
    const int n = FChecked ? FNumGlyphsChecked : FNumGlyphsUnChecked;
    if (strip.isNull())
        return;
    // Positions count from 1. The second image is for the disabled state, and any third or fourth
    // is not drawn here. For a disabled 32 by 16 strip of two, the source starts at x = 16.
    const int index = (!isEnabled() && n > 1) ? 2 : 1;
    const int w = strip.width() / n;
    const int h = strip.height();
    if (w <= 0 || h <= 0)
        return;
    const QRect source((index - 1) * w, 0, w, h);
    // A single-image glyph shows a gray silhouette while disabled.
    const QImage g = glyphImage(strip, source, !isEnabled() && n == 1);
    // The image is stretched to what the border leaves: an inner side of 18 with a border of 1
    // gives 16, so a 16-pixel image keeps its size.
    QRect target = inner;
    if (FGlyphBorder > 0)
        target.adjust(FGlyphBorder, FGlyphBorder, -FGlyphBorder, -FGlyphBorder);
    if (target.isEmpty())
        return;
    painter.drawImage(target, g);
}
