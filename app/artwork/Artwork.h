// SPDX-License-Identifier: MIT
#pragma once
// The program's own artwork, drawn in code: the 25 glyphs of 16 x 16 pixels of the main
// window's image list and the built-in 640 x 480 background picture of the preview.

#include "ORVColor.h"

#include <QIcon>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>

namespace Artwork {

constexpr int GlyphCount = 25;
constexpr int GlyphSize = 16;

// Indices into the image list.
enum TGlyphIndex : int {
    giLight = 0,
    giDark = 1,
    giBlack = 2,
    giRed = 3, // 3 to 11: the nine preset colours, red to white
    giWhite = 11,
    giRainbow = 12,
    giOpenFolder = 13,
    giOpenFolderGrey = 14,
    giDiskette = 15,
    giDisketteGrey = 16,
    giHelpBook = 17,
    giDoor = 18,
    giShield = 19,
    giSkull = 20,
    giNotepad = 21,
    giPicture = 22,
    giExampleSign = 23,
    giCheckMark = 24,
};

// The colour of a swatch glyph (0 to 11); clNone for the others.
TColor SwatchColor(int index);

// One glyph rendered for a device pixel ratio of scale (1 or 2): an image of
// 16 * scale pixels square whose devicePixelRatio is scale. Swatches keep their exact
// colours at every scale.
QImage GlyphImage(int index, int scale);

// The glyph as an icon with the 1x and 2x renderings, drawn when the icon is first shown. The
// open folder and the diskette carry their greyed glyphs as their disabled look.
QIcon Glyph(int index);

// The whole image list, in index order.
QList<QIcon> ImageList16();

constexpr int PictureWidth = 640;
constexpr int PictureHeight = 480;

// The built-in background picture, 640 x 480 logical pixels, rendered for the given device
// pixel ratio (the image has PictureWidth * dpr by PictureHeight * dpr pixels). The result
// is cached per ratio.
QImage BackgroundPicture(qreal dpr = 1.0);

// The built-in picture drawn into target (logical pixels; it may reach past the image's edges)
// of an image of size logical pixels, rendered for the device pixel ratio dpr: the image has
// size * dpr pixels and that devicePixelRatio, and is black where the picture does not reach.
// Drawn afresh at every call, so that a picture scaled up stays sharp; not cached.
QImage RenderBackgroundPicture(const QSize &size, const QRectF &target, qreal dpr = 1.0);

} // namespace Artwork
