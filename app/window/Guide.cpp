// SPDX-License-Identifier: MIT
#include "Guide.h"

#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace palinor {

QStringList GuideCandidates()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(programDir.filePath(QStringLiteral("../share/doc/palinor/guide.md"))),
            QDir::cleanPath(programDir.filePath(QStringLiteral("doc/guide.md")))};
}

QString InstalledGuidePath()
{
    for (const QString &path : GuideCandidates()) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

void ShowGuide(QWidget *parent)
{
    const QString path = InstalledGuidePath();
    if (path.isEmpty()) {
        ShowMessage(parent, QCoreApplication::translate("Guide", "Palinor Guide"),
                    QCoreApplication::translate("Guide",
                                                "The guide is not installed with this copy of Palinor "
                                                "(looked for %1).")
                        .arg(QDir::toNativeSeparators(GuideCandidates().constFirst())));
        return;
    }
    auto *window = new QDialog(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QCoreApplication::translate("Guide", "Palinor Guide"));
    auto *browser = new QTextBrowser(window);
    browser->setObjectName(QStringLiteral("GuideText"));
    browser->setOpenExternalLinks(true);
    // The screenshots are found beside the guide.
    browser->setSearchPaths({QFileInfo(path).absolutePath()});
    browser->setSource(QUrl::fromLocalFile(path), QTextDocument::MarkdownResource);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    window->resize(720, 640);
    window->show();
}

} // namespace palinor
