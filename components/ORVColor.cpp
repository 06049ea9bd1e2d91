// SPDX-License-Identifier: MIT
#include "ORVColor.h"

#include "CNumber.h"
#include "Exception.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace {

// System colour indices mapped to the palette roles that play the same part in Qt.
QPalette applicationPalette()
{
    // A plain QCoreApplication (a program without a GUI) has no palette of its own.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::palette()
                                                                         : QPalette();
}

// System colours do not change with the state of a control: they are read from the palette's
// active group (a disabled widget's palette() reports its disabled group by default).
QColor systemColor(unsigned index, const QPalette &pal)
{
    // The index is the constant minus clSystemColor, so clBtnFace (clSystemColor + 15) lands in
    // case 15 and gives the Button role. An index without a case, such as 25 or anything above 30,
    // ends in black.
    switch (index) {
    case 0:
        return pal.color(QPalette::Active, QPalette::Button);
    case 1:
        return pal.color(QPalette::Active, QPalette::Window);
    case 2:
        return pal.color(QPalette::Active, QPalette::Highlight);
    case 3:
        return pal.color(QPalette::Active, QPalette::Mid);
    case 4:
        return pal.color(QPalette::Active, QPalette::Window);
    case 5:
        return pal.color(QPalette::Active, QPalette::Base);
    case 6:
        return pal.color(QPalette::Active, QPalette::Shadow);
    case 7:
        return pal.color(QPalette::Active, QPalette::WindowText);
    case 8:
        return pal.color(QPalette::Active, QPalette::Text);
    case 9:
        return pal.color(QPalette::Active, QPalette::HighlightedText);
    case 10:
        return pal.color(QPalette::Active, QPalette::Window);
    case 11:
        return pal.color(QPalette::Active, QPalette::Window);
    case 12:
        return pal.color(QPalette::Active, QPalette::Dark);
    case 13:
        return pal.color(QPalette::Active, QPalette::Highlight);
    case 14:
        return pal.color(QPalette::Active, QPalette::HighlightedText);
    case 15:
        return pal.color(QPalette::Active, QPalette::Button);
    case 16:
        return pal.color(QPalette::Active, QPalette::Dark);
    case 17:
        // Grey text is the look of disabled text, so this case and case 19 read the Disabled group
        // instead of the active one.
        return pal.color(QPalette::Disabled, QPalette::Text);
    case 18:
        return pal.color(QPalette::Active, QPalette::ButtonText);
    case 19:
        return pal.color(QPalette::Disabled, QPalette::WindowText);
    case 20:
        return pal.color(QPalette::Active, QPalette::Light);
    case 21:
        return pal.color(QPalette::Active, QPalette::Shadow);
    case 22:
        return pal.color(QPalette::Active, QPalette::Midlight);
    case 23:
        return pal.color(QPalette::Active, QPalette::ToolTipText);
    case 24:
        return pal.color(QPalette::Active, QPalette::ToolTipBase);
    case 26:
        return pal.color(QPalette::Active, QPalette::Link);
    case 27:
    case 28:
    case 29:
        return pal.color(QPalette::Active, QPalette::Highlight);
    case 30:
        return pal.color(QPalette::Active, QPalette::Window);
    default:
        return QColor(Qt::black);
    }
}

// Red goes into the low byte, so QColor(166, 202, 240) becomes 0xF0CAA6, which is clSkyBlue. Alpha
// is dropped, and the top byte stays zero, so the result can't be mistaken for a system colour.
TColor packQColor(const QColor &c)
{
    return TColor(c.red()) | (TColor(c.green()) << 8) | (TColor(c.blue()) << 16);
}

} // namespace

TColor ColorToRGB(TColor color)
{
    return ColorToRGB(color, applicationPalette());
}

TColor ColorToRGB(TColor color, const QPalette &palette)
{
    // Only the low byte picks the system colour; bits 8 to 30 are ignored. clNone and clDefault
    // have the top bit clear, which is why they pass through unchanged.
    if (color & clSystemColor)
        return packQColor(systemColor(color & 0xFF, palette));
    return color;
}

// clDefault counts as a plain colour here: its three channel bytes are zero, so it comes out
// black.
QColor ToQColor(TColor color)
{
    // Only system colours need the palette: plain colours skip building one.
    if (color != clNone && !(color & clSystemColor))
        return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
    return ToQColor(color, applicationPalette());
}

QColor ToQColor(TColor color, const QPalette &palette)
{
    // This test has to come before the channels are split, because the low 24 bits of clNone are
    // all set and would come out as white.
    if (color == clNone)
        return QColor();
    const TColor rgb = ColorToRGB(color, palette);
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

TColor FromQColor(const QColor &color)
{
    // Mirrors ToQColor, so "no colour" survives a round trip. A system colour does not: it comes
    // back as the plain RGB value it had when it was resolved.
    if (!color.isValid())
        return clNone;
    return packQColor(color.toRgb());
}

TColor RGBColor(int red, int green, int blue)
{
    // Clamping happens while the value is still a signed int. A negative number converted first
    // would set the high bits and spill into the other channels. RGBColor(300, -5, 16) gives 255,
    // 0 and 16, packed as 0x1000FF.
    auto clamp = [](int v) { return TColor(std::clamp(v, 0, 255)); };
    return clamp(red) | (clamp(green) << 8) | (clamp(blue) << 16);
}

namespace {

struct TNamedColor {
    TColor Color;
    const char *Name;
};

// Both lookups scan this table from the top and stop at the first match. The values are distinct
// now; if a second name were added for an existing value, both names would parse but ColorToIdent
// would return only the earlier one.
constexpr TNamedColor kNamedColors[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},
    {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"},
    {clDefault, "clDefault"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clHotLight, "clHotLight"},
    {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},
    {clMenuBar, "clMenuBar"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuText, "clMenuText"},
    {clNone, "clNone"},
    {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
};

} // namespace

// The text is compared as given, so surrounding blanks prevent a match; StringToColor trims before
// calling.
std::optional<TColor> IdentToColor(const QString &ident)
{
    for (const TNamedColor &n : kNamedColors)
        if (ident.compare(QLatin1String(n.Name), Qt::CaseInsensitive) == 0)
            return n.Color;
    return std::nullopt;
}

std::optional<QString> ColorToIdent(TColor color)
{
    // Values are compared unresolved, so a system colour keeps its own name even when the palette
    // currently gives it the same RGB as a fixed colour.
    for (const TNamedColor &n : kNamedColors)
        if (n.Color == color)
            return QString::fromLatin1(n.Name);
    return std::nullopt;
}

TColor StringToColor(const QString &text)
{
    const QString s = text.trimmed();
    if (const auto named = IdentToColor(s))
        return *named;
    // The parser yields a signed number, and the cast keeps its 32 bits. The decimal text
    // "-2147483643" therefore becomes 0x80000005, which is clWindow.
    if (const auto value = palinor::ParseInt32(s))
        return TColor(quint32(*value));
    // The message quotes the text as the caller passed it, blanks included, not the trimmed copy.
    throw palinor::Exception(
        QCoreApplication::translate("ORVColor", "'%1' is not a valid integer value").arg(text));
}

QString ColorToString(TColor color)
{
    if (const auto ident = ColorToIdent(color))
        return *ident;
    // The value is padded with zeros to eight digits. The conversion writes lower-case digits,
    // hence the toUpper: 0xABCDEF becomes "$00ABCDEF", a form StringToColor reads back.
    return QStringLiteral("$%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}
