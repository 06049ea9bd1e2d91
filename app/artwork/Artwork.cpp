// SPDX-License-Identifier: MIT
#include "Artwork.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QtMath>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOption>

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace Artwork {

namespace {

// Swatch colours, 0x00BBGGRR: the light background, the dark swatch, black, then the nine
// presets from red to white.
constexpr std::array<TColor, 12> kSwatches = {
    0x0088A8B8, 0x0020292F, 0x00000000, 0x000000FF, 0x000099FF, 0x0000FFFF,
    0x0000FF00, 0x00FFFF98, 0x00FF0000, 0x003F0000, 0x00800080, 0x00FFFFFF,
};

const QColor kBevelLight(192, 192, 192);
const QColor kBevelDark(64, 64, 64);

// A hand-drawn glyph: 16 rows of 16 characters, each naming a colour of its palette ('.' is
// transparent).
struct TPixelGlyph {
    // Row 0 is the top. paintPixels stops at the end of a string, so a row that is too short
    // leaves the rest of its line transparent.
    std::array<const char *, 16> Rows;
    // An initializer_list only refers to its array. The array lives as long as the glyph because
    // each glyph is a named constant initialised directly with braces; a glyph returned by a
    // function would be left with a dangling list. A character with no entry here is not painted,
    // which is how '.' stays transparent.
    std::initializer_list<std::pair<char, QRgb>> Palette;
};

// Drawn for giOpenFolder and, with its colours passed through greyed, for giOpenFolderGrey, so a
// change here alters both.
const TPixelGlyph kOpenFolder = {
    {
        "................",
        "................",
        "................",
        ".kkkk...........",
        "kHHHHk..........",
        "kHbbbbkkkkkkk...",
        "kHbbbbbbbbbbbk..",
        "kHbbkkkkkkkkkkkk",
        "kHbbkHHHHHHHHHHk",
        "kHbkHffffffffffk",
        "kHbkHfffffffffk.",
        "kbkHffffffffffk.",
        "kbkHfffffffffk..",
        "kkHffffffffffk..",
        "kkkkkkkkkkkkkk..",
        "................",
    },
    {{'k', qRgb(72, 48, 0)},
     {'H', qRgb(255, 240, 170)},
     {'b', qRgb(216, 168, 48)},
     {'f', qRgb(248, 208, 96)}},
};

// Serves both giDiskette and giDisketteGrey, in the same way as the folder.
const TPixelGlyph kDiskette = {
    {
        "................",
        ".kkkkkkkkkkkkkk.",
        ".kbkwwwwwwwwkbk.",
        ".kbkwwwwwwwwkbk.",
        ".kbkwllllllwkbk.",
        ".kbkwwwwwwwwkbk.",
        ".kbkwllllllwkbk.",
        ".kbkwwwwwwwwkbk.",
        ".kbbkkkkkkkkbbk.",
        ".kbbbbbbbbbbbbk.",
        ".kbbssssssssbbk.",
        ".kbbsskkssssbbk.",
        ".kbbsskkssssbbk.",
        ".kbbsskkssssbbk.",
        "..kkkkkkkkkkkkk.",
        "................",
    },
    {{'k', qRgb(0, 0, 0)},
     {'b', qRgb(40, 64, 168)},
     {'w', qRgb(255, 255, 255)},
     {'l', qRgb(112, 128, 176)},
     {'s', qRgb(200, 200, 208)}},
};

const TPixelGlyph kHelpBook = {
    {
        "................",
        ".kkkkkkkkkkkkk..",
        ".ksBBBBBBBBBBk..",
        ".ksBBBBYYYBBBk..",
        ".ksBBBYYBYYBBk..",
        ".ksBBBBBBYYBBk..",
        ".ksBBBBBYYBBBk..",
        ".ksBBBBYYBBBBk..",
        ".ksBBBBYYBBBBk..",
        ".ksBBBBBBBBBBk..",
        ".ksBBBBYYBBBBk..",
        ".ksBBBBBBBBBBk..",
        ".kskkkkkkkkkkkk.",
        ".kskwwwwwwwwwwk.",
        ".kkkkkkkkkkkkkk.",
        "................",
    },
    {{'k', qRgb(0, 0, 0)},
     {'s', qRgb(16, 40, 128)},
     {'B', qRgb(48, 96, 208)},
     {'Y', qRgb(255, 232, 0)},
     {'w', qRgb(255, 255, 255)}},
};

// Capital and small letters are separate palette keys: n is the lit edge of the door, N its shaded
// edge and the outline of the panels.
const TPixelGlyph kDoor = {
    {
        "................",
        "...KKKKKKKKKK...",
        "...KnnnnnnnnK...",
        "...KnooooooNK...",
        "...KnoNNNNoNK...",
        "...KnoNllNoNK...",
        "...KnoNllNoNK...",
        "...KnoNNNNoNK...",
        "...KnoooooYNK...",
        "...KnoNNNNoNK...",
        "...KnoNllNoNK...",
        "...KnoNllNoNK...",
        "...KnoNllNoNK...",
        "...KnoNNNNoNK...",
        "...KNNNNNNNNK...",
        "..KKKKKKKKKKKK..",
    },
    {{'K', qRgb(64, 64, 64)},
     {'n', qRgb(208, 144, 72)},
     {'o', qRgb(176, 112, 48)},
     {'N', qRgb(104, 56, 16)},
     {'l', qRgb(160, 96, 40)},
     {'Y', qRgb(255, 224, 0)}},
};

const TPixelGlyph kShield = {
    {
        "................",
        ".kkkkkkkkkkkkkk.",
        ".ksssssssssssdk.",
        ".ksBBBBYYBBBBdk.",
        ".ksBBBBYYBBBBdk.",
        ".ksBBBBYYBBBBdk.",
        ".ksYYYYYYYYYYdk.",
        ".ksYYYYYYYYYYdk.",
        ".ksBBBBYYBBBBdk.",
        ".ksBBBBYYBBBBdk.",
        "..ksBBBYYBBBdk..",
        "..ksBBBYYBBBdk..",
        "...ksBBYYBBdk...",
        "....ksBYYBdk....",
        ".....ksddsk.....",
        "......kkkk......",
    },
    {{'k', qRgb(0, 0, 0)},
     {'s', qRgb(224, 224, 232)},
     {'d', qRgb(128, 128, 144)},
     {'B', qRgb(32, 72, 192)},
     {'Y', qRgb(255, 208, 0)}},
};

const TPixelGlyph kSkull = {
    {
        ".....RRRRRR.....",
        "...RRrrrrrrRR...",
        "..RrrrwwwwrrrR..",
        ".RrrwwwwwwwwrrR.",
        ".RrwwwwwwwwwwrR.",
        "RrrwwkkwwkkwwrrR",
        "RrrwwkkwwkkwwrrR",
        "RrrwwkkwwkkwwrrR",
        "RrrwwwwkkwwwwrrR",
        "RrrrwwwwwwwwrrrR",
        ".RrrrwwwwwwrrrR.",
        ".RrrrwkwwkwrrrR.",
        "..RrrrwwwwrrrR..",
        "...RRrrrrrrRR...",
        ".....RRRRRR.....",
        "................",
    },
    {{'R', qRgb(96, 0, 0)}, {'r', qRgb(184, 16, 16)}, {'w', qRgb(248, 244, 228)}, {'k', qRgb(0, 0, 0)}},
};

const TPixelGlyph kNotepad = {
    {
        "................",
        ".k.k.k.k.k.k....",
        "kkkkkkkkkkkkkk..",
        "kRRRRRRRRRRRRkg.",
        "kwwwwwwwwwwwwkg.",
        "kwlllllllllwwkg.",
        "kwwwwwwwwwwwwkg.",
        "kwlllllllllwwkg.",
        "kwwwwwwwwwwwwkg.",
        "kwlllllllllwwkg.",
        "kwwwwwwwwwwwwkg.",
        "kwllllllwwwwwkg.",
        "kwwwwwwwwwwwwkg.",
        "kwwwwwwwwwwwwkg.",
        "kkkkkkkkkkkkkkg.",
        ".ggggggggggggggg",
    },
    {{'k', qRgb(0, 0, 0)},
     {'R', qRgb(176, 32, 32)},
     {'w', qRgb(255, 255, 240)},
     {'l', qRgb(96, 128, 224)},
     {'g', qRgb(128, 128, 128)}},
};

const TPixelGlyph kPicture = {
    {
        "................",
        "kkkkkkkkkkkkkkkk",
        "knnnnnnnnnnnnnnk",
        "knkkkkkkkkkkkknk",
        "knkSSSSSSSSYYknk",
        "knkSSSSSSSSYYknk",
        "knkSSSSSSSSSSknk",
        "knkSSSSeSSSSSknk",
        "knkSSSeeeSSSSknk",
        "knkSSeeeeeSSeknk",
        "knkSeeeEeeeeeknk",
        "knkeeeEEEeeeeknk",
        "knkkkkkkkkkkkknk",
        "knnnnnnnnnnnnnnk",
        "kkkkkkkkkkkkkkkk",
        "................",
    },
    {{'k', qRgb(64, 32, 0)},
     {'n', qRgb(200, 144, 64)},
     {'S', qRgb(120, 176, 240)},
     {'Y', qRgb(255, 232, 64)},
     {'e', qRgb(48, 168, 48)},
     {'E', qRgb(16, 104, 16)}},
};

// k and K differ here as well: black for the outline of the board, brown for its post.
const TPixelGlyph kExampleSign = {
    {
        "................",
        "kkkkkkkkkkkkkkkk",
        "knnnnnnnnnnnnnnk",
        "knwwwwwwwwwwwwnk",
        "knwwrrrrwwwwwwnk",
        "knwwrwwwwwwwwwnk",
        "knwwrrrwwrwwrwnk",
        "knwwrwwwwwrrwwnk",
        "knwwrrrrwrwwrwnk",
        "knwwwwwwwwwwwwnk",
        "knnnnnnnnnnnnnnk",
        "kkkkkkkkkkkkkkkk",
        ".......KK.......",
        ".......KK.......",
        ".......KK.......",
        ".....KKKKKK.....",
    },
    {{'k', qRgb(0, 0, 0)},
     {'n', qRgb(176, 112, 48)},
     {'w', qRgb(255, 250, 230)},
     {'r', qRgb(176, 0, 0)},
     {'K', qRgb(96, 64, 32)}},
};

const TPixelGlyph kCheckMark = {
    {
        "................",
        "................",
        "................",
        "............ee..",
        "...........eee..",
        "..........eee...",
        ".........eee....",
        "........eee.....",
        ".ee....eee......",
        ".eee..eee.......",
        "..eeeeeeE.......",
        "...eeeeE........",
        "....eeE.........",
        ".....E..........",
        "................",
        "................",
    },
    {{'e', qRgb(0, 168, 0)}, {'E', qRgb(0, 96, 0)}},
};

QRgb greyed(QRgb c)
{
    // The disabled look: every colour becomes a light grey; dark outlines a middle grey.
    const int luma = (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100;
    // Black gives 128 and white 224. The folder's outline (72, 48, 0) has a luma of 49 and becomes
    // 128 + 18 = 146, while its fill (248, 208, 96) becomes 205, so the drawing keeps its shape.
    const int g = 128 + luma * 96 / 255;
    return qRgba(g, g, g, qAlpha(c));
}

void paintPixels(QPainter &p, const TPixelGlyph &glyph, bool grey)
{
    // Greys each palette entry once instead of every pixel. The coordinates below are logical
    // pixels from 0 to 15; GlyphImage has scaled the painter, so each 1 by 1 rectangle covers
    // scale by scale device pixels.
    QHash<char, QRgb> colours;
    for (const auto &[ch, rgb] : glyph.Palette)
        colours.insert(ch, grey ? greyed(rgb) : rgb);
    for (int y = 0; y < GlyphSize; ++y) {
        const char *row = glyph.Rows[y];
        for (int x = 0; x < GlyphSize && row[x]; ++x) {
            const auto it = colours.constFind(row[x]);
            if (it != colours.constEnd())
                p.fillRect(QRect(x, y, 1, 1), QColor::fromRgb(*it));
        }
    }
}

void paintRaisedBorder(QPainter &p)
{
    // The light lines stop one pixel short, which leaves the top right and bottom left corners to
    // the dark ones. Inside remain 14 by 14 pixels from (1, 1), the area that GlyphImage and
    // paintRainbow fill.
    p.fillRect(QRect(0, 0, 15, 1), kBevelLight);
    p.fillRect(QRect(0, 0, 1, 15), kBevelLight);
    p.fillRect(QRect(0, 15, 16, 1), kBevelDark);
    p.fillRect(QRect(15, 0, 1, 16), kBevelDark);
}

void paintRainbow(QImage &image, int scale)
{
    // Hue runs from left to right, fading towards white at the bottom; computed per device
    // pixel so that it stays smooth at any scale.
    const int inner = 14 * scale;
    for (int y = 0; y < inner; ++y) {
        for (int x = 0; x < inner; ++x) {
            // The factor 0.83 ends the hues before they return to red at 1: at scale 1 the last
            // column has 13 / 14 * 0.83 = 0.77. Saturation falls from 1 in the top row to 0.45 in
            // the bottom one. inner is at least 14, so inner - 1 is not zero.
            const qreal hue = qreal(x) / inner * 0.83;
            const qreal sat = 1.0 - 0.55 * qreal(y) / (inner - 1);
            image.setPixel(scale + x, scale + y, QColor::fromHsvF(hue, sat, 1.0).rgb());
        }
    }
}

const TPixelGlyph *pixelGlyph(int index, bool &grey)
{
    // The greyed entries set grey and fall through to the normal drawing. A null result means that
    // index has no hand-drawn glyph; GlyphImage deals with the swatches and the rainbow before it
    // calls this.
    grey = false;
    switch (index) {
    case giOpenFolderGrey:
        grey = true;
        [[fallthrough]];
    case giOpenFolder:
        return &kOpenFolder;
    case giDisketteGrey:
        grey = true;
        [[fallthrough]];
    case giDiskette:
        return &kDiskette;
    case giHelpBook:
        return &kHelpBook;
    case giDoor:
        return &kDoor;
    case giShield:
        return &kShield;
    case giSkull:
        return &kSkull;
    case giNotepad:
        return &kNotepad;
    case giPicture:
        return &kPicture;
    case giExampleSign:
        return &kExampleSign;
    case giCheckMark:
        return &kCheckMark;
    default:
        return nullptr;
    }
}

} // namespace

TColor SwatchColor(int index)
{
    // Only the swatch indices, 0 to 11, have a colour; other values, negative ones too, give
    // clNone.
    return index >= 0 && index < int(kSwatches.size()) ? kSwatches[index] : clNone;
}

QImage GlyphImage(int index, int scale)
{
    scale = qMax(1, scale);
    QImage image(GlyphSize * scale, GlyphSize * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // An index out of range gives a transparent image of full size, not a null one.
    if (index < 0 || index >= GlyphCount)
        return image;
    {
        QPainter p(&image);
        // Whole logical pixels map to whole device pixels: nothing is smoothed.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.scale(scale, scale);
        // The index goes straight into kSwatches, so the glyph indices up to giWhite must keep the
        // order of that array.
        if (index <= giWhite || index == giRainbow) {
            paintRaisedBorder(p);
            if (index <= giWhite)
                p.fillRect(QRect(1, 1, 14, 14), ToQColor(kSwatches[index]));
        } else {
            bool grey = false;
            if (const TPixelGlyph *glyph = pixelGlyph(index, grey))
                paintPixels(p, *glyph, grey);
        }
    }
    // Runs after the painter's block has ended, because it writes to the image directly, in device
    // pixels and without the painter's scale.
    if (index == giRainbow)
        paintRainbow(image, scale);
    // Set last: a painter begun on an image that has a ratio of 2 would apply it on top of
    // p.scale. At scale 2 the image is 32 pixels wide but is laid out as 16.
    image.setDevicePixelRatio(scale);
    return image;
}

namespace {

// A glyph icon that renders its pixmaps when they are first asked for (a menu being shown),
// not when the window is built: the window's first paint needs none of them.
class TGlyphIconEngine : public QIconEngine {
public:
    // disabledIndex is the glyph to draw for a disabled icon, or -1 to let the style derive that
    // look.
    TGlyphIconEngine(int index, int disabledIndex)
        : FIndex(index)
        , FDisabled(disabledIndex)
    {
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // The result is a square: 32 when the shorter side is 32 or more, 16 from 16 to 31, and
        // that side itself below 16. So 48 by 40 gives 32, 24 by 24 gives 16 and 12 by 20 gives
        // 12; the drawings are not enlarged to sizes where their pixels would blur.
        const int side = qMin(size.width(), size.height());
        return side >= 2 * GlyphSize ? QSize(2 * GlyphSize, 2 * GlyphSize)
                                     : QSize(GlyphSize, GlyphSize).boundedTo(QSize(side, side));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(GlyphSize, GlyphSize), QSize(2 * GlyphSize, 2 * GlyphSize)};
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize target = actualSize(size, mode, state);
        if (target.isEmpty())
            return {};
        // Packs the mode and both sides into one number, with 20 bits for each side; after
        // actualSize a side is at most 32. state is left out because it does not change the
        // picture.
        const quint64 key =
            (quint64(mode) << 40) | (quint64(target.width()) << 20) | quint64(target.height());
        const auto cached = FCache.constFind(key);
        if (cached != FCache.constEnd())
            return *cached;

        // The 1x drawing up to 16 pixels, the 2x drawing above; a smaller size is scaled down.
        const int scale = target.width() > GlyphSize ? 2 : 1;
        // An icon with a greyed glyph of its own skips the style's effect below, which would alter
        // the grey a second time.
        const bool ownDisabled = mode == QIcon::Disabled && FDisabled >= 0;
        QImage image = GlyphImage(ownDisabled ? FDisabled : FIndex, scale);
        image.setDevicePixelRatio(1);
        if (image.size() != target)
            image = image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmap result = QPixmap::fromImage(image);
        if (mode != QIcon::Normal && !ownDisabled) {
            // The style's look of a disabled, active or selected icon, as for any other icon.
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            result = QApplication::style()->generatedIconPixmap(mode, result, &option);
        }
        FCache.insert(key, result);
        return result;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // rect is in logical units while pixmap works in device pixels: a 16 by 16 rect at a ratio
        // of 2 asks for 32 and gets the 2x drawing. The ratio is set on a local copy, so the
        // cached pixmap keeps a ratio of 1.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap shown = pixmap((QSizeF(rect.size()) * dpr).toSize(), mode, state);
        shown.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect.topLeft(), shown);
    }

    QIconEngine *clone() const override { return new TGlyphIconEngine(*this); }
    QString key() const override { return QStringLiteral("palinor-glyph"); }

private:
    int FIndex;
    int FDisabled;
    QHash<quint64, QPixmap> FCache;
};

} // namespace

QIcon Glyph(int index)
{
    // The open folder and the diskette have greyed forms of their own for a disabled entry.
    const int disabled = index == giOpenFolder ? giOpenFolderGrey : index == giDiskette ? giDisketteGrey : -1;
    return QIcon(new TGlyphIconEngine(index, disabled));
}

QList<QIcon> ImageList16()
{
    // A glyph's position in the list is its index. Nothing is drawn here, since the engine waits
    // until a pixmap is asked for.
    QList<QIcon> list;
    list.reserve(GlyphCount);
    for (int i = 0; i < GlyphCount; ++i)
        list.append(Glyph(i));
    return list;
}

namespace {

// A small deterministic generator, so that the picture is the same on every run.
class TRandom {
public:
    explicit TRandom(quint32 seed)
        : FState(seed)
    {
    }
    qreal Next() // 0 <= result < 1
    {
        // Unsigned arithmetic wraps at 2 to the power of 32, which the generator relies on. The
        // result uses the upper 24 bits, as the low bits of such a generator repeat in short
        // cycles; the largest is 16777215 / 16777216, so 1 is not reached.
        FState = FState * 1664525u + 1013904223u;
        return qreal(FState >> 8) / qreal(1u << 24);
    }
    qreal Range(qreal low, qreal high) { return low + (high - low) * Next(); }

private:
    quint32 FState;
};

// A ridge line across the picture by midpoint displacement: heights for x = 0 .. 640.
QList<qreal> ridge(TRandom &rnd, qreal base, qreal roughness, int levels)
{
    // 7 levels give 128 segments and 129 heights. The two ends are set first, because each
    // midpoint is computed from a neighbour on either side.
    int count = 1 << levels;
    QList<qreal> h(count + 1, base);
    h[0] = base + rnd.Range(-roughness, roughness);
    h[count] = base + rnd.Range(-roughness, roughness);
    qreal amplitude = roughness;
    // Each pass fills the points halfway between the known ones, then shrinks the random shift.
    // With a roughness of 64 the middle moves by up to 64, the quarter points by up to 35.2 and
    // the next by up to 19.36, so broad shapes come first and finer detail after.
    for (int step = count; step > 1; step /= 2) {
        for (int i = step / 2; i < count; i += step)
            h[i] = (h[i - step / 2] + h[i + step / 2]) / 2 + rnd.Range(-amplitude, amplitude);
        amplitude *= 0.55;
    }
    return h;
}

QPainterPath ridgePath(const QList<qreal> &h, qreal bottom)
{
    QPainterPath path;
    // 129 heights over a width of 640 lie 5 apart. h needs at least two entries, which ridge
    // provides even with 0 levels.
    const qreal dx = qreal(PictureWidth) / (h.size() - 1);
    path.moveTo(0, bottom);
    for (int i = 0; i < h.size(); ++i)
        path.lineTo(i * dx, h[i]);
    path.lineTo(PictureWidth, bottom);
    path.closeSubpath();
    return path;
}

void paintPine(QPainter &p, qreal x, qreal baseY, qreal height, const QColor &colour)
{
    // x is the middle of the trunk and baseY its foot. For a height of 100 the tiers start 100, 78
    // and 56 above baseY and end 50, 34 and 18 above it, with half widths of 11.55, 16.17 and
    // 20.79.
    const qreal w = height * 0.42;
    QPainterPath tree;
    // Three stacked tiers make the silhouette read as a conifer.
    for (int tier = 0; tier < 3; ++tier) {
        const qreal top = baseY - height + tier * height * 0.22;
        const qreal bottom = baseY - height * 0.18 - (2 - tier) * height * 0.16;
        const qreal half = w * (0.55 + tier * 0.22) / 2;
        tree.moveTo(x, top);
        tree.lineTo(x + half, bottom);
        tree.lineTo(x - half, bottom);
        tree.closeSubpath();
    }
    tree.addRect(QRectF(x - height * 0.03, baseY - height * 0.2, height * 0.06, height * 0.2));
    p.fillPath(tree, colour);
}

void paintCastle(QPainter &p)
{
    const QColor stone(58, 56, 74);
    const QColor window(236, 180, 92);
    QPainterPath castle;
    // Curtain wall with crenellations.
    const qreal wallTop = 212, wallBottom = 262;
    castle.addRect(QRectF(430, wallTop, 112, wallBottom - wallTop));
    for (qreal x = 430; x < 540; x += 10)
        castle.addRect(QRectF(x, wallTop - 6, 6, 6));
    // Towers: x, width, top.
    const qreal towers[][3] = {{418, 22, 178}, {472, 26, 150}, {536, 20, 186}};
    for (const auto &t : towers) {
        castle.addRect(QRectF(t[0], t[2], t[1], wallBottom - t[2]));
        QPolygonF roof;
        // The roof reaches 3 beyond each side and is 1.1 times as high as the tower is wide. The
        // second tower, 26 wide from x = 472, has its tip at x = 485 and y = 150 - 28.6 = 121.4,
        // where the banner's pole begins; if the tower moves, the banner has to move with it.
        roof << QPointF(t[0] - 3, t[2]) << QPointF(t[0] + t[1] / 2, t[2] - t[1] * 1.1)
             << QPointF(t[0] + t[1] + 3, t[2]);
        castle.addPolygon(roof);
        castle.closeSubpath();
    }
    p.fillPath(castle, stone);
    // Banner on the keep.
    p.setPen(QPen(stone, 1.5));
    p.drawLine(QPointF(485, 122), QPointF(485, 108));
    p.fillRect(QRectF(485, 108, 12, 7), QColor(150, 40, 40));
    // Lit windows.
    const QPointF windows[] = {{427, 196}, {482, 168}, {482, 196}, {543, 204}, {455, 236}, {512, 236}};
    for (const QPointF &w : windows) {
        QPainterPath arch;
        arch.addRoundedRect(QRectF(w.x(), w.y(), 5, 9), 2.5, 2.5);
        p.fillPath(arch, window);
    }
    // Gate.
    QPainterPath gate;
    gate.addRoundedRect(QRectF(478, 240, 16, 22), 8, 8);
    p.fillPath(gate, QColor(30, 28, 40));
}

void paintScene(QPainter &p)
{
    // Paints from back to front, so the order of the steps is part of the picture. Coordinates are
    // those of the PictureWidth by PictureHeight scene; the caller sets the scale.
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF all(0, 0, PictureWidth, PictureHeight);

    // Dusk sky.
    QLinearGradient sky(0, 0, 0, 270);
    sky.setColorAt(0.0, QColor(46, 52, 92));
    sky.setColorAt(0.55, QColor(104, 96, 132));
    sky.setColorAt(1.0, QColor(196, 150, 116));
    p.fillRect(all, sky);

    // One generator runs through the whole scene, so adding or removing a draw changes everything
    // random that comes after it, from the ridges to the trees.
    TRandom rnd(20001115);
    // Stars in the upper sky.
    for (int i = 0; i < 90; ++i) {
        const qreal x = rnd.Range(0, PictureWidth);
        const qreal y = rnd.Range(0, 130);
        const qreal r = rnd.Range(0.4, 1.1);
        // Stars fade towards the horizon: at y = 120 a quarter of the alpha is left, so 160
        // becomes 40. y stays below 130, which keeps the factor above zero.
        const int a = int(rnd.Range(70, 200) * (1.0 - y / 160));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 230, a));
        p.drawEllipse(QPointF(x, y), r, r);
    }

    // Moon with a soft glow.
    QRadialGradient glow(QPointF(112, 74), 70);
    glow.setColorAt(0.0, QColor(255, 244, 214, 120));
    glow.setColorAt(1.0, QColor(255, 244, 214, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(112, 74), 70, 70);
    p.setBrush(QColor(246, 238, 214));
    p.drawEllipse(QPointF(112, 74), 22, 22);
    p.setBrush(QColor(226, 216, 192));
    p.drawEllipse(QPointF(104, 68), 5, 4);
    p.drawEllipse(QPointF(119, 82), 4, 3);

    // Mountain ranges, far to near.
    p.fillPath(ridgePath(ridge(rnd, 190, 64, 7), PictureHeight), QColor(108, 104, 140));
    p.fillPath(ridgePath(ridge(rnd, 232, 36, 7), PictureHeight), QColor(86, 88, 118));

    // The castle on its hill.
    QPainterPath hill;
    hill.moveTo(330, 300);
    hill.cubicTo(400, 246, 440, 252, 480, 254);
    hill.cubicTo(540, 252, 580, 262, 640, 290);
    hill.lineTo(640, 320);
    hill.lineTo(330, 320);
    hill.closeSubpath();
    // Painted before the hill, which then covers the foot of the castle: the wall ends at y = 262,
    // while the hill's outline passes through (480, 254).
    paintCastle(p);
    p.fillPath(hill, QColor(70, 76, 92));

    // Rolling foothills.
    p.fillPath(ridgePath(ridge(rnd, 286, 14, 6), PictureHeight), QColor(74, 88, 84));

    // Meadow: a calm middle tone under the example text, so that light and dark text both
    // stay readable.
    QLinearGradient meadow(0, 300, 0, PictureHeight);
    meadow.setColorAt(0.0, QColor(92, 106, 84));
    meadow.setColorAt(1.0, QColor(110, 116, 90));
    QPainterPath field = ridgePath(ridge(rnd, 312, 6, 6), PictureHeight);
    p.fillPath(field, meadow);

    // A winding road towards the castle.
    QPainterPath road;
    // The outline runs up the left edge and back down the right one. It narrows from a width of 40
    // at y = 480 to 4 at y = 292, which gives the road its depth.
    road.moveTo(600, 480);
    road.cubicTo(560, 420, 520, 380, 500, 340);
    road.cubicTo(490, 320, 488, 300, 486, 292);
    road.lineTo(490, 292);
    road.cubicTo(494, 304, 500, 322, 514, 340);
    road.cubicTo(544, 378, 600, 420, 640, 470);
    road.lineTo(640, 480);
    road.closeSubpath();
    p.fillPath(road, QColor(128, 120, 96));

    // Grass tufts, faint, for texture.
    for (int i = 0; i < 260; ++i) {
        const qreal x = rnd.Range(0, PictureWidth);
        const qreal y = rnd.Range(320, PictureHeight);
        const qreal len = rnd.Range(2, 5);
        p.setPen(QPen(QColor(80, 96, 70, 110), 1));
        p.drawLine(QPointF(x, y), QPointF(x + rnd.Range(-1.5, 1.5), y - len));
    }

    // Forests at both sides, clear of the middle where the example text sits.
    const QColor forestFar(52, 70, 64);
    const QColor forestNear(36, 50, 44);
    // The far trees are smaller and lighter and stand higher in the picture; the near ones are
    // painted over them afterwards.
    for (int i = 0; i < 14; ++i) {
        paintPine(p, rnd.Range(0, 130), rnd.Range(318, 340), rnd.Range(40, 70), forestFar);
        paintPine(p, rnd.Range(520, 640), rnd.Range(318, 336), rnd.Range(36, 60), forestFar);
    }
    for (int i = 0; i < 10; ++i) {
        paintPine(p, rnd.Range(-10, 110), rnd.Range(380, 490), rnd.Range(70, 120), forestNear);
        paintPine(p, rnd.Range(590, 660), rnd.Range(380, 490), rnd.Range(70, 120), forestNear);
    }

    // Soft vignette to frame the scene.
    QRadialGradient vignette(QPointF(320, 250), 420);
    // Clear up to 0.6 * 420 = 252 from the centre, then darker outwards: the top left corner lies
    // 406 away, at 0.967 of the radius, and gets an alpha of about 64.
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 70));
    p.fillRect(all, vignette);
}

} // namespace

QImage BackgroundPicture(qreal dpr)
{
    static QHash<int, QImage> cache;
    // The key is the ratio in hundredths, so 1.25 gives 125 and tiny floating-point differences
    // still find the same picture. The cache has no lock, so callers must stay on one thread.
    const int key = qRound(dpr * 100);
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    const QImage image = RenderBackgroundPicture(QSize(PictureWidth, PictureHeight),
                                                 QRectF(0, 0, PictureWidth, PictureHeight), dpr);
    cache.insert(key, image);
    return image;
}

QImage RenderBackgroundPicture(const QSize &size, const QRectF &target, qreal dpr)
{
    // Rounded up so that a last partial pixel is covered: a width of 641 at a ratio of 1.25 makes
    // 801.25, hence 802.
    QImage image(qCeil(size.width() * dpr), qCeil(size.height() * dpr), QImage::Format_RGB32);
    image.fill(Qt::black);
    if (image.isNull() || target.isEmpty())
        return image;
    {
        QPainter p(&image);
        // Some trees and hills of the scene reach past its edges; the picture ends at its own,
        // taken out to whole device pixels so that no pixel it partly covers stays black.
        p.setClipRect(QRectF(target.topLeft() * dpr, target.size() * dpr).toAlignedRect());
        // Scene points pass through these steps in reverse: scaled to the target's size, moved to
        // its corner, then multiplied by dpr. With a target of 320 by 240 at (100, 50) and a dpr
        // of 2, the scene's far corner goes to (320, 240), (420, 290) and (840, 580). The clip is
        // set before them because it is given in device pixels.
        p.scale(dpr, dpr);
        p.translate(target.topLeft());
        p.scale(target.width() / PictureWidth, target.height() / PictureHeight);
        paintScene(p);
    }
    // Only after painting, as in GlyphImage, or the painter would apply dpr twice.
    image.setDevicePixelRatio(dpr);
    return image;
}

} // namespace Artwork
