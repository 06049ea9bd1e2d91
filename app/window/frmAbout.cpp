// SPDX-License-Identifier: MIT
#include "frmAbout.h"

#include "FormControls.h"
#include "ModalHost.h"
#include "frmDesc.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The page's outer size on the design's face: the window is as wide, and the Close button's
// row comes below it.
constexpr QSize kPageSize(341, 157);

} // namespace

std::function<bool(const QUrl &)> TfrmAbout::OpenUrl = [](const QUrl &url) {
    return QDesktopServices::openUrl(url);
};

TfrmAbout::TfrmAbout(const QString &makerPage, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , FMakerPage(makerPage)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Palinor"));
    setFont(FormFont(11));
    QPalette pal = palette();
    for (const auto role : {QPalette::Window, QPalette::Base})
        pal.setColor(role, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text})
        pal.setColor(role, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    web = new QTextBrowser(this);
    web->setObjectName(QStringLiteral("web"));
    web->setFrameShape(QFrame::NoFrame);
    web->setFocusPolicy(Qt::NoFocus);
    // Links are handed to the browser of the user; the view never follows one itself.
    web->setOpenLinks(false);
    web->setOpenExternalLinks(false);
    connect(web, &QTextBrowser::anchorClicked, this, &TfrmAbout::LinkClicked);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    Buttons->setObjectName(QStringLiteral("Buttons"));
    QPushButton *btnClose = Buttons->button(QDialogButtonBox::Close);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The page fills the window down to the button row; the row keeps the usual margins.
    auto *row = new QVBoxLayout;
    const int margin = style()->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this);
    row->setContentsMargins(margin, 0, margin, margin);
    row->addWidget(Buttons);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(web, 1);
    layout->addLayout(row);
    btnClose->setFocus();

    resize(kPageSize.width(), kPageSize.height() + row->sizeHint().height());
}

TfrmAbout::~TfrmAbout() = default;

QString TfrmAbout::AboutPage(const QString &makerPage)
{
    // Without a page of the maker the window names no address at all.
    const QString link = makerPage.toHtmlEscaped();
    const QString linkLine =
        link.isEmpty() ? QString() : QStringLiteral("<p><a href=\"%1\">%1</a></p>").arg(link);
    return QStringLiteral("<html><body style=\"color:#000000; background-color:#ffffff;\">"
                          "<p><b>Palinor</b> %1</p>"
                          "<p>%2</p>"
                          "<p>%3</p>"
                          "%4"
                          "</body></html>")
        .arg(QStringLiteral(PALINOR_VERSION).toHtmlEscaped(),
             tr("An editor for the chat text colors of the EverQuest client: it lists the colors of "
                "[TextColors] in eqclient.ini, previews them and writes them back.")
                 .toHtmlEscaped(),
             tr("Released under the MIT license.").toHtmlEscaped(), linkLine);
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmAbout::FormShow()
{
    // The page's outer size is 341 x 157, whatever the frame takes of it; the button row
    // comes below it.
    const QSize frame = frameGeometry().size() - geometry().size();
    const int row = layout()->itemAt(1)->sizeHint().height();
    resize(kPageSize.width() - frame.width(), kPageSize.height() - frame.height() + row);
    web->setHtml(AboutPage(FMakerPage));
}

void TfrmAbout::LinkClicked(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        OpenUrl(url);
}

void ShowAbout(QWidget *owner, const QString &makerPage)
{
    TfrmAbout about(makerPage, owner);
    CenterOnOwner(&about, owner);
    palinor::TModalHost::Instance().Exec(about);
}
