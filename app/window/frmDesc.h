// SPDX-License-Identifier: MIT
#pragma once
// The slot text editor: the description (the list line) and the example text (the preview
// line) of one slot, under a header naming the slot and its game channel. OK, Enter or the
// close box accepts both texts; Cancel or Escape discards both.

#include <QDialog>

class QDialogButtonBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmDesc : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDesc(QWidget *parent = nullptr);
    ~TfrmDesc() override;

    // Shows slot n in the header.
    void SetSlot(int n);
    // The header of slot n: "Slot <n> · <channel>", or "Slot <n>" for a slot without a known
    // game channel.
    static QString SlotHeader(int n);

    // The texts the editor shows and, once closed, what the user left in it.
    void SetTexts(const QString &description, const QString &example);
    QString Description() const;
    QString Example() const;
    // True when the user cancelled (Cancel or Escape): the texts are to be discarded.
    bool Cancelled() const { return FCancelled; }

    // The close box and the system's close command accept the texts; only Cancel and Escape
    // discard.
    void reject() override;
    // Cancel and Escape: FCancelled, then the window closes.
    void Cancel();

    // Sizes the window to its contents at its current font: wide enough for the title in the
    // title bar, the edits for a usual line of chat and the example edit for the longest
    // example line (the game's and the one it shows), as far as the screen allows; fixed in
    // size. Runs on its own when the font, the header or the texts given change and when the
    // window is shown.
    void ArrangeControls();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Key handler of both edits; true when it handled the key.
    bool edtKeyDown(QLineEdit *Sender, int Key, Qt::KeyboardModifiers Shift);
    // The width the example edit needs for its longest line, within the screen.
    int ExampleFieldWidth() const;

    QLabel *lblSlot = nullptr; // "Slot 8 · Emote"
    QFrame *Bevel1 = nullptr;
    QLabel *lblDesc = nullptr;
    QLabel *lblEx = nullptr;
    QLineEdit *edtDesc = nullptr;
    QLineEdit *edtEx = nullptr;
    QDialogButtonBox *Buttons = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

    // Set when the user cancelled (Cancel or Escape): the texts are discarded.
    bool FCancelled = false;
};

// Shows the slot text editor for slot n, centred on owner, with the given texts. Returns true
// and the edited texts when the user accepts, false and the texts unchanged when he cancels.
bool EditSlotTexts(QWidget *owner, int n, QString &description, QString &example);

// Places a window so that its frame is centred on the owner's frame (or the owner's screen
// when there is no owner).
void CenterOnOwner(QWidget *window, QWidget *owner);
