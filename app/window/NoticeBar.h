// SPDX-License-Identifier: MIT
#pragma once
// A bar across the top of the window that tells the player something about what the views show
// (a simulated colour vision is on; the file was changed by another program), in words, with an
// optional button that acts on it and a close button. Hidden until Show is called.

#include <QFrame>

class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

class TNoticeBar : public QFrame {
    Q_OBJECT
public:
    explicit TNoticeBar(QWidget *parent = nullptr);

    // The button's caption; no button while it is empty.
    void SetAction(const QString &caption);
    // Whether the close button is offered.
    void SetClosable(bool closable);
    // Shows the text; with hideAfterMs above 0 the bar hides by itself after that long.
    void Show(const QString &text, int hideAfterMs = 0);
    QString Text() const;

signals:
    void ActionClicked();

private:
    QLabel *FText;
    QPushButton *FAction;
    QToolButton *FClose;
    QTimer *FHideTimer;
};
