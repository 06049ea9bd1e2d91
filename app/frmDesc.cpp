// SPDX-License-Identifier: MIT
#include "frmDesc.h"

#include "FormControls.h"
#include "ModalHost.h"
#include "ORVLabel.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QValidator>

namespace {

// The texts are stored as values of an INI file, one line each: a pasted line break becomes a
// blank and other control characters are dropped, so what the edit shows is what is stored.
class TOneLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    // Accepts every input and does its work by rewriting it: the line edit takes over the changed
    // text and cursor position. newPos goes down by one for each character removed before the
    // cursor; a line break replaced by a blank keeps the length, so the cursor stays.
    State validate(QString &input, int &pos) const override
    {
        QString out;
        out.reserve(input.size());
        int newPos = pos;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            // Of a CR LF pair the CR is dropped and the LF becomes the blank, so "a\r\nb" turns
            // into "a b" with a single blank, and a cursor at 4 moves to 3.
            const bool crlf = c == u'\r' && i + 1 < input.size() && input.at(i + 1) == u'\n';
            if (c == u'\r' || c == u'\n') {
                if (!crlf)
                    out += u' ';
                else if (i < pos)
                    --newPos;
            } else if (c.unicode() < 0x20 && c != u'\t') {
                // The dropped characters include code 1, which the slot table uses to divide
                // description from example; a tab is kept.
                if (i < pos)
                    --newPos;
            } else {
                out += c;
            }
        }
        input = out;
        pos = newPos;
        return Acceptable;
    }
};

TOrvLabel *addLabel(QWidget *parent, int left, int top, const QString &caption)
{
    auto *label = new TOrvLabel(parent);
    label->move(left, top);
    label->SetCaption(caption);
    label->Loaded();
    return label;
}

QLineEdit *addEdit(QWidget *parent, const QRect &geometry)
{
    auto *edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    edit->setFrame(true);
    // setValidator() does not take ownership, so the edit is made the validator's parent and
    // deletes it.
    edit->setValidator(new TOneLineValidator(edit));
    return edit;
}

} // namespace

// CustomizeWindowHint turns off the default title bar hints, so only those named here apply:
// title, system menu and close button.
TfrmDesc::TfrmDesc(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDesc"));
    setWindowTitle(QStringLiteral("Description & Example"));
    setFont(FormFont(11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(224, 116);

    OrvLabel1 = addLabel(this, 8, 8, QStringLiteral("Custom color option:"));
    lblNum = new TOrvLabel(this);
    lblNum->setFont(FormFont(13, true));
    lblNum->move(112, 6);
    lblNum->SetCaption(QStringLiteral("0"));
    lblNum->Loaded();

    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(0, 24, 223, 2);

    OrvLabel2 = addLabel(this, 8, 32, QStringLiteral("Description:"));
    OrvLabel3 = addLabel(this, 8, 72, QStringLiteral("Example text:"));
    edtDesc = addEdit(this, QRect(8, 48, 209, 21));
    edtEx = addEdit(this, QRect(8, 88, 209, 21));
    edtDesc->setObjectName(QStringLiteral("edtDesc"));
    edtEx->setObjectName(QStringLiteral("edtEx"));
    OrvLabel1->setObjectName(QStringLiteral("OrvLabel1"));
    lblNum->setObjectName(QStringLiteral("lblNum"));
    OrvLabel2->setObjectName(QStringLiteral("OrvLabel2"));
    OrvLabel3->setObjectName(QStringLiteral("OrvLabel3"));
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    setTabOrder(edtDesc, edtEx);
    // The filter lets the dialog handle Return, Enter and Escape before the focused edit sees
    // them.
    edtDesc->installEventFilter(this);
    edtEx->installEventFilter(this);
    edtDesc->setFocus();
}

TfrmDesc::~TfrmDesc() = default;

// Decides the keys for both eventFilter and keyPressEvent; true means the key is used up. The edit
// and the modifiers are ignored, which is why keyPressEvent can pass nullptr.
bool TfrmDesc::edtKeyDown(QLineEdit *, int Key, Qt::KeyboardModifiers)
{
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return true;
    case Qt::Key_Escape:
        // EditSlotTexts looks at this flag and not at the dialog's result code, so it must be set
        // for the texts to be discarded.
        FCancelled = true;
        QDialog::reject();
        return true;
    default:
        return false;
    }
}

// QDialog also comes here when the window is closed by its close button. Only Escape sets
// FCancelled, so closing the window any other way keeps the texts, just as Return does.
void TfrmDesc::reject()
{
    if (FCancelled)
        QDialog::reject();
    else
        accept();
}

bool TfrmDesc::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == edtDesc || watched == edtEx)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Returning true keeps a handled key from the edit; other keys go on to it, so typing
        // works as usual.
        if (edtKeyDown(static_cast<QLineEdit *>(watched), key->key(), key->modifiers()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmDesc::keyPressEvent(QKeyEvent *event)
{
    // The edits hold the focus; this only sees keys when neither does.
    if (!edtKeyDown(nullptr, event->key(), event->modifiers()))
        QDialog::keyPressEvent(event);
}

// Centres on the owner's top-level window, or on the primary screen without an owner. If neither
// gives an area, the window stays where it is.
void CenterOnOwner(QWidget *window, QWidget *owner)
{
    QRect area;
    if (owner)
        area = owner->window()->frameGeometry();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->geometry();
    if (area.isEmpty())
        return;
    const QRect frame = window->frameGeometry();
    // With an area starting at 100 and 500 wide and a frame 224 wide, the left edge is 100 + 276 /
    // 2 = 238.
    window->move(area.left() + (area.width() - frame.width()) / 2,
                 area.top() + (area.height() - frame.height()) / 2);
}

// Blocks until the dialog closes. After Escape it returns false and leaves both strings untouched;
// otherwise it writes both back and returns true, even when nothing was edited.
bool EditSlotTexts(QWidget *owner, int n, QString &description, QString &example)
{
    TfrmDesc dialog(owner);
    dialog.lblNum->SetCaption(QString::number(n));
    dialog.edtDesc->setText(description);
    dialog.edtEx->setText(example);
    CenterOnOwner(&dialog, owner);
    palinor::TModalHost::instance().exec(dialog);
    if (dialog.FCancelled)
        return false;
    description = dialog.edtDesc->text();
    example = dialog.edtEx->text();
    return true;
}
