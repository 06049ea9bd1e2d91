// SPDX-License-Identifier: MIT
#pragma once
// ORVEnums: the enumerations that the label, the panel and the check box use in their
// properties, known to Qt's meta-object system: a property of one of these types is an enum
// property (QMetaProperty::isEnumType), so it can be set and read by the enumerator's name, for
// example setProperty("Alignment", "taCenter").
//
// Each type and its enumerators are also declared at namespace scope (TAlignment, taCenter, ...),
// the names the library's code uses.

#include <QObject>

struct TORVEnums {
    Q_GADGET
public:
    // Horizontal alignment of a caption.
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)
    // Vertical placement of a label's text.
    enum TTextLayout { tlTop, tlCenter, tlBottom };
    Q_ENUM(TTextLayout)
    // Direction in which a label's gradient background darkens, or none.
    enum TOrvGradient { gradUp, gradDown, gradRight, gradLeft, gradNone };
    Q_ENUM(TOrvGradient)
    // What a label labels: data, another label, or nothing in particular.
    enum TOrvLabelType { oltData, oltLabel, oltNone };
    Q_ENUM(TOrvLabelType)
    // The cut of a panel's bevel.
    enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
    Q_ENUM(TBevelCut)
    // A panel's outer border: none, or a sunken two-pixel edge.
    enum TBorderStyle { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)
    // Which built-in picture a check box shows, or a picture of its own.
    enum TORVGlyphKind : quint8 { gkCustom, gkChecked, gkUnChecked };
    Q_ENUM(TORVGlyphKind)
};

using TAlignment = TORVEnums::TAlignment;
using enum TORVEnums::TAlignment;
using TTextLayout = TORVEnums::TTextLayout;
using enum TORVEnums::TTextLayout;
using TOrvGradient = TORVEnums::TOrvGradient;
using enum TORVEnums::TOrvGradient;
using TOrvLabelType = TORVEnums::TOrvLabelType;
using enum TORVEnums::TOrvLabelType;
using TBevelCut = TORVEnums::TBevelCut;
using enum TORVEnums::TBevelCut;
using TBorderStyle = TORVEnums::TBorderStyle;
using enum TORVEnums::TBorderStyle;
using TORVGlyphKind = TORVEnums::TORVGlyphKind;
using enum TORVEnums::TORVGlyphKind;
