// SPDX-License-Identifier: MIT
#include "ApplicationIcon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>

// The icon's resource lives in this static library; nothing else would link it in.
static void initAppIconResource()
{
    Q_INIT_RESOURCE(AppIcon);
}

namespace {

// The sizes handed to the window system. An X11 window carries every size of its icon in a
// property the server keeps, so the list stops at what title bars, task bars and window
// switchers draw; launchers take the larger ones from the installed icon theme.
constexpr std::array<int, 7> kSizes = {16, 22, 24, 32, 48, 64, 128};

// Reads a size's picture the first time it is wanted: a start reads only what the window
// system takes, not every file.
class TApplicationIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture = Drawn(Nearest(size));
        if (picture.isNull())
            return picture;
        // No larger than asked for, as icons go.
        if (picture.width() > size.width() || picture.height() > size.height())
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, picture, &option);
            if (!generated.isNull())
                picture = generated;
        }
        Q_UNUSED(state);
        return picture;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        const QSize shown = picture.deviceIndependentSize().toSize();
        painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2,
                                                          (rect.height() - shown.height()) / 2),
                                  shown),
                            picture);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int drawn = Nearest(size);
        return QSize(drawn, drawn).boundedTo(size);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : kSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

    QIconEngine *clone() const override { return new TApplicationIconEngine(*this); }
    QString key() const override { return QStringLiteral("PalinorApplicationIcon"); }

private:
    // The smallest drawn size that covers the request, else the largest.
    static int Nearest(const QSize &size)
    {
        const int wanted = std::max(size.width(), size.height());
        for (const int drawn : kSizes)
            if (drawn >= wanted)
                return drawn;
        return kSizes.back();
    }

    QPixmap Drawn(int size)
    {
        auto found = FDrawn.constFind(size);
        if (found != FDrawn.constEnd())
            return *found;
        initAppIconResource();
        QPixmap picture;
        // The plain copy where there is one (the window system's sizes), else the PNG.
        const QResource plain(QStringLiteral(":/icons/palinor-%1.rgba").arg(size));
        if (plain.isValid() && plain.compressionAlgorithm() == QResource::NoCompression
            && plain.size() == qint64(size) * size * 4) {
            const QImage image(plain.data(), size, size, size * 4, QImage::Format_RGBA8888);
            picture = QPixmap::fromImage(image);
        } else {
            picture = QPixmap(QStringLiteral(":/icons/palinor-%1.png").arg(size));
        }
        FDrawn.insert(size, picture);
        return picture;
    }

    QHash<int, QPixmap> FDrawn;
};

} // namespace

QIcon ApplicationIcon()
{
    return QIcon(new TApplicationIconEngine);
}
