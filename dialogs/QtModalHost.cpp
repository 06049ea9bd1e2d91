// SPDX-License-Identifier: MIT
#include "QtModalHost.h"

#include <QCoreApplication>

#include <QAbstractButton>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace palinor {

namespace {

// Answers each modal request with a Qt dialog and blocks until the user is done with it. The
// request's icon, filters, captions and buttons are translated to Qt's terms on the way in, and
// the outcome is turned into a button, a path, a colour or a result code on the way out. Message
// gets its box from MakeMessageBox and only runs it and reads the answer. The host keeps no state
// between calls, so they may come in any order.
QMessageBox::Icon toQtIcon(TMsgIcon icon)
{
    switch (icon) {
    case TMsgIcon::Information:
        return QMessageBox::Information;
    case TMsgIcon::Warning:
        return QMessageBox::Warning;
    case TMsgIcon::Error:
        return QMessageBox::Critical;
    case TMsgIcon::Question:
        return QMessageBox::Question;
    case TMsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The program names its filters as Windows does; on this platform "*.*" would hide every file
// without a dot in its name, so it is offered as "*".
QStringList platformFilters(const QStringList &filters)
{
    QStringList result;
    // Each entry is taken by value because replace() edits in place and the request's list must
    // stay unchanged. Only the exact bracketed form is matched: "All files (*.*)" becomes "All
    // files (*)", while "Text (*.txt)" passes through.
    for (QString f : filters)
        result << f.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
    return result;
}

} // namespace

// The caller owns the box although it also has a Qt parent, so the box has to be released before
// that parent is destroyed.
std::unique_ptr<QMessageBox> TQtModalHost::MakeMessageBox(QWidget *parent, const TMessageRequest &request)
{
    auto box = std::make_unique<QMessageBox>(toQtIcon(request.Icon), request.Title, request.Text, request.Buttons,
                                             parent);
    // Captions as the program names them, in the player's language.
    const std::pair<QMessageBox::StandardButton, const char *> captions[] = {
        {QMessageBox::Yes, QT_TRANSLATE_NOOP("palinor", "&Yes")},
        {QMessageBox::No, QT_TRANSLATE_NOOP("palinor", "&No")},
        {QMessageBox::Cancel, QT_TRANSLATE_NOOP("palinor", "Cancel")},
        {QMessageBox::Ok, QT_TRANSLATE_NOOP("palinor", "OK")}};
    // button() returns null for a standard button the request did not ask for, and its caption is
    // then skipped.
    for (const auto &[button, caption] : captions)
        if (QAbstractButton *b = box->button(button))
            b->setText(QCoreApplication::translate("palinor", caption));
    // Runs after the standard captions so that the request's own text wins: Yes first gets "&Yes"
    // and then, say, "Keep Mine". These texts are used as given, without translation.
    for (const auto &[button, caption] : request.ButtonTexts)
        if (QAbstractButton *b = box->button(button))
            b->setText(caption);
    // NoButton leaves the choice to QMessageBox; the same holds for the escape button below.
    if (request.DefaultButton != QMessageBox::NoButton)
        box->setDefaultButton(request.DefaultButton);
    if (request.EscapeButton != QMessageBox::NoButton)
        box->setEscapeButton(request.EscapeButton);
    return box;
}

QMessageBox::StandardButton TQtModalHost::Message(QWidget *parent, const TMessageRequest &request)
{
    const std::unique_ptr<QMessageBox> made = MakeMessageBox(parent, request);
    QMessageBox &box = *made;
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    // A box that ends without a clicked button counts as the escape answer, which is NoButton when
    // the request named none.
    if (!clicked)
        return request.EscapeButton;
    return box.standardButton(clicked);
}

QString TQtModalHost::OpenFileName(QWidget *parent, const TFileDialogRequest &request)
{
    QFileDialog dialog(parent, request.Title, request.Directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile also accepts a typed name that does not exist yet.
    dialog.setFileMode(request.FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(platformFilters(request.Filters));
    if (!request.FileName.isEmpty())
        dialog.selectFile(request.FileName);
    if (!request.DefaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.DefaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString TQtModalHost::SaveFileName(QWidget *parent, const TFileDialogRequest &request)
{
    QFileDialog dialog(parent, request.Title, request.Directory);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(platformFilters(request.Filters));
    // The Qt option is a negative, hence the inversion.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.ConfirmOverwrite);
    if (!request.FileName.isEmpty())
        dialog.selectFile(request.FileName);
    if (!request.DefaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.DefaultSuffix);
    // Answering No to the creation question runs the same dialog again, so the user can pick
    // another name; cancelling the dialog leaves the loop with an empty result. Nothing is created
    // here, only the path is returned.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        const QString chosen = dialog.selectedFiles().constFirst();
        if (!request.ConfirmCreate || QFileInfo::exists(chosen))
            return chosen;
        const auto answer =
            QMessageBox::question(parent, request.Title,
                                  QStringLiteral("%1\nThis file does not exist.\nDo you want to create it?")
                                      .arg(QDir::toNativeSeparators(chosen)),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer == QMessageBox::Yes)
            return chosen;
    }
}

bool TQtModalHost::ChooseColor(QWidget *parent, const QString &title, QColor &color,
                               const std::function<void(const QColor &)> &offered)
{
    // Custom colours are static in QColorDialog, so they stay while the program runs.
    QColorDialog dialog(color, parent);
    dialog.setWindowTitle(title);
    // An empty function must not be connected, since calling it would throw. The connection is
    // made after construction, so the starting colour is not reported, and it ends with the
    // dialog.
    if (offered)
        QObject::connect(&dialog, &QColorDialog::currentColorChanged, &dialog, offered);
    // The caller's colour is written only after acceptance. A caller that previews through offered
    // must put the old colour back itself on a false result.
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return false;
    color = dialog.selectedColor();
    return true;
}

int TQtModalHost::Exec(QDialog &dialog)
{
    return dialog.exec();
}

} // namespace palinor
