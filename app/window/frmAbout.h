// SPDX-License-Identifier: MIT
#pragma once
// The About window: Palinor's own About page, built into the program, in an HTML view. The
// maker's web page (a setting; none by default) is a link that opens in the user's web browser;
// the window itself loads nothing from the network. Close (or Escape) closes it.

#include <QDialog>
#include <QUrl>

#include <functional>

class QDialogButtonBox;
class QTextBrowser;

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    // makerPage: the maker's web address (TOptionsFile::MakerPage()); empty: no link.
    explicit TfrmAbout(const QString &makerPage, QWidget *parent = nullptr);
    ~TfrmAbout() override;

    // The page the window shows.
    static QString AboutPage(const QString &makerPage);

    // Opens a link in the user's web browser; replaceable in tests. Only http and https
    // links get here.
    static std::function<bool(const QUrl &)> OpenUrl;

    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void LinkClicked(const QUrl &url);

    QTextBrowser *web = nullptr;         // the page
    QDialogButtonBox *Buttons = nullptr; // Close

    QString FMakerPage;
};

// Shows the About window modally, centred on owner.
void ShowAbout(QWidget *owner, const QString &makerPage);
