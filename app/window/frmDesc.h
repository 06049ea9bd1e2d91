// SPDX-License-Identifier: MIT
#pragma once
// The slot text editor: the description (the list line) and the example text (the preview
// line) of one slot. Enter or the close box accepts both texts, Escape discards both.

#include <QDialog>

class QFrame;
class QKeyEvent;
class QLineEdit;
class TOrvLabel;

class TfrmDesc : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDesc(QWidget *parent = nullptr);
    ~TfrmDesc() override;

    TOrvLabel *OrvLabel1 = nullptr;
    TOrvLabel *lblNum = nullptr;
    QFrame *Bevel1 = nullptr;
    TOrvLabel *OrvLabel2 = nullptr;
    TOrvLabel *OrvLabel3 = nullptr;
    QLineEdit *edtDesc = nullptr;
    QLineEdit *edtEx = nullptr;

    // Set when the user pressed Escape: the texts are discarded.
    bool FCancelled = false;

    // Key handler of both edits; true when it handled the key.
    bool edtKeyDown(QLineEdit *Sender, int Key, Qt::KeyboardModifiers Shift);

    // The close box and the system's close command accept the texts; only Escape discards.
    void reject() override;

    // Places the controls at their designed positions where their texts fit there, and after
    // the measured texts where they do not: the number follows the header's width, each edit
    // sits below its label, and the window grows to hold them all. Runs on its own whenever a
    // label changes size; callers that change a caption of the hidden window may call it to
    // know the final size at once.
    void ArrangeControls();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

// Shows the slot text editor for slot n, centred on owner, with the given texts. Returns true
// and the edited texts when the user accepts, false and the texts unchanged when he cancels.
bool EditSlotTexts(QWidget *owner, int n, QString &description, QString &example);

// Places a window so that its frame is centred on the owner's frame (or the owner's screen
// when there is no owner).
void CenterOnOwner(QWidget *window, QWidget *owner);
