// SPDX-License-Identifier: MIT
#pragma once
// The player's guide (docs/guide.md with its screenshots), installed beside the program:
// <prefix>/share/doc/palinor/guide.md, or doc/guide.md in the program's folder (where the build
// also puts a copy, so a program run from its build folder finds it). The guide's window fits
// the screen it opens on and draws its pictures no wider than the text.

#include <QDialog>
#include <QHash>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextBrowser>

class QWidget;

namespace palinor {

// Where an installed guide may be, in the order they are tried, for a program in programDir
// (by default the running program's folder).
QStringList GuideCandidates(const QString &programDir);
QStringList GuideCandidates();
// The first of GuideCandidates() that exists; empty when the guide is not installed.
QString InstalledGuidePath(const QString &programDir);
QString InstalledGuidePath();
// Shows the installed guide in a read-only window (links open in the browser), or says that
// it is not installed.
void ShowGuide(QWidget *parent);
// Shows the guide at path in its window (not modal, deleted when closed) and returns it.
QDialog *OpenGuideWindow(QWidget *parent, const QString &path);

// The frame geometry of a window that would like wanted (its frame included) on a screen whose
// free area is available: no larger than that area, centred on around (when given), and
// moved wholly into the area.
QRect FitFrameToArea(const QSize &wanted, const QRect &available, const QRect &around = QRect());

// A read-only text view whose pictures are drawn at their own size, or scaled down, keeping
// their proportions, to the width the text has (a table's column for a picture in a table).
class TGuideBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit TGuideBrowser(QWidget *parent = nullptr);

    // The widest picture of the document at its own size (in device-independent pixels).
    int WidestPicture();
    // Gives every picture of the document the width it is drawn at now.
    void FitPictures();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // A picture's own size, in device-independent pixels; empty when it cannot be loaded.
    QSize PictureSize(const QString &name);

    QHash<QString, QSize> FPictureSizes;
    bool FFitting = false;
};

} // namespace palinor
