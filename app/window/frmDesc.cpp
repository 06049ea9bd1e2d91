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
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace {

// The texts are stored as values of an INI file, one line each: a pasted line break becomes a
// blank and other control characters are dropped, so what the edit shows is what is stored.
class TOneLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        QString out;
        out.reserve(input.size());
        int newPos = pos;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            const bool crlf = c == u'\r' && i + 1 < input.size() && input.at(i + 1) == u'\n';
            if (c == u'\r' || c == u'\n') {
                if (!crlf)
                    out += u' ';
                else if (i < pos)
                    --newPos;
            } else if (c.unicode() < 0x20 && c != u'\t') {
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

// The designed client area and the places of its controls; ArrangeControls keeps them where the
// texts fit and moves them only as far as a wider or taller face needs.
constexpr int kClientWidth = 224;
constexpr int kClientHeight = 116;
constexpr int kLeft = 8;         // left edge of the labels and edits
constexpr int kRightMargin = 7;  // right of the edits
constexpr int kBottomMargin = 7; // below the example edit
constexpr int kNumberLeft = 112;
constexpr int kHeaderTop = 8;
constexpr int kNumberTop = 6;
constexpr int kBevelTop = 24;
constexpr int kDescLabelTop = 32;
constexpr int kDescTop = 48;
constexpr int kExLabelTop = 72;
constexpr int kExTop = 88;
constexpr int kEditHeight = 21;

// The least height at which an edit shows a whole line of its font: the font's line height
// inside the frame and margins the style draws around it.
int lineEditHeight(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = QRect(0, 0, 100, 100);
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    return edit->fontMetrics().height() + option.rect.height() - contents.height() + margins.top()
        + margins.bottom();
}

QLineEdit *addEdit(QWidget *parent, const QRect &geometry)
{
    auto *edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    edit->setFrame(true);
    edit->setValidator(new TOneLineValidator(edit));
    return edit;
}

} // namespace

TfrmDesc::TfrmDesc(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDesc"));
    setWindowTitle(tr("Description & Example"));
    setFont(FormFont(11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(kClientWidth, kClientHeight);

    OrvLabel1 = addLabel(this, kLeft, kHeaderTop, tr("Custom color option:"));
    lblNum = new TOrvLabel(this);
    lblNum->setFont(FormFont(13, true));
    lblNum->move(kNumberLeft, kNumberTop);
    lblNum->SetCaption(QStringLiteral("0"));
    lblNum->Loaded();

    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(0, kBevelTop, kClientWidth - 1, 2);

    OrvLabel2 = addLabel(this, kLeft, kDescLabelTop, tr("Description:"));
    OrvLabel3 = addLabel(this, kLeft, kExLabelTop, tr("Example text:"));
    const int editWidth = kClientWidth - kLeft - kRightMargin;
    edtDesc = addEdit(this, QRect(kLeft, kDescTop, editWidth, kEditHeight));
    edtEx = addEdit(this, QRect(kLeft, kExTop, editWidth, kEditHeight));
    edtDesc->setObjectName(QStringLiteral("edtDesc"));
    edtEx->setObjectName(QStringLiteral("edtEx"));
    OrvLabel1->setObjectName(QStringLiteral("OrvLabel1"));
    lblNum->setObjectName(QStringLiteral("lblNum"));
    OrvLabel2->setObjectName(QStringLiteral("OrvLabel2"));
    OrvLabel3->setObjectName(QStringLiteral("OrvLabel3"));
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    setTabOrder(edtDesc, edtEx);
    edtDesc->installEventFilter(this);
    edtEx->installEventFilter(this);
    for (TOrvLabel *label : {OrvLabel1, lblNum, OrvLabel2, OrvLabel3})
        label->installEventFilter(this);
    ArrangeControls();
    edtDesc->setFocus();
}

TfrmDesc::~TfrmDesc() = default;

bool TfrmDesc::edtKeyDown(QLineEdit *, int Key, Qt::KeyboardModifiers)
{
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return true;
    case Qt::Key_Escape:
        FCancelled = true;
        QDialog::reject();
        return true;
    default:
        return false;
    }
}

void TfrmDesc::reject()
{
    if (FCancelled)
        QDialog::reject();
    else
        accept();
}

void TfrmDesc::ArrangeControls()
{
    // The labels size themselves to their texts; everything else follows from their sizes.
    // The number stands a blank's width after the header, as if both were one line of text.
    OrvLabel1->move(kLeft, kHeaderTop);
    const int blank = OrvLabel1->fontMetrics().horizontalAdvance(u' ');
    lblNum->move(qMax(kNumberLeft, OrvLabel1->x() + OrvLabel1->width() + blank), kNumberTop);
    const int headerBottom = qMax(OrvLabel1->y() + OrvLabel1->height(), lblNum->y() + lblNum->height());

    // Each control below keeps its designed top unless the one above reaches into it; then it
    // and every control below it move down by as much.
    int shift = 0;
    const auto placeBelow = [&shift](QWidget *control, int designedTop, int lowestTop) {
        const int top = qMax(designedTop + shift, lowestTop);
        shift = top - designedTop;
        control->move(kLeft, top);
        return top + control->height();
    };
    const int bevelTop = qMax(kBevelTop, headerBottom);
    shift = bevelTop - kBevelTop;
    const int editHeight = qMax(kEditHeight, qMax(lineEditHeight(edtDesc), lineEditHeight(edtEx)));
    edtDesc->resize(edtDesc->width(), editHeight);
    edtEx->resize(edtEx->width(), editHeight);
    int bottom = placeBelow(OrvLabel2, kDescLabelTop, bevelTop + Bevel1->height());
    bottom = placeBelow(edtDesc, kDescTop, bottom);
    bottom = placeBelow(OrvLabel3, kExLabelTop, bottom);
    bottom = placeBelow(edtEx, kExTop, bottom);

    int right = lblNum->x() + lblNum->width();
    for (const TOrvLabel *label : {OrvLabel2, OrvLabel3})
        right = qMax(right, label->x() + label->width());
    const int clientWidth = qMax(kClientWidth, right + kLeft);
    const int clientHeight = qMax(kClientHeight, bottom + kBottomMargin);
    Bevel1->setGeometry(0, bevelTop, clientWidth - 1, Bevel1->height());
    const int editWidth = clientWidth - kLeft - kRightMargin;
    edtDesc->resize(editWidth, editHeight);
    edtEx->resize(editWidth, editHeight);
    if (size() != QSize(clientWidth, clientHeight))
        setFixedSize(clientWidth, clientHeight);
}

void TfrmDesc::showEvent(QShowEvent *event)
{
    ArrangeControls();
    QDialog::showEvent(event);
}

bool TfrmDesc::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && qobject_cast<TOrvLabel *>(watched)) {
        ArrangeControls();
        return false;
    }
    if (event->type() == QEvent::KeyPress && (watched == edtDesc || watched == edtEx)) {
        const auto *key = static_cast<QKeyEvent *>(event);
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
    window->move(area.left() + (area.width() - frame.width()) / 2,
                 area.top() + (area.height() - frame.height()) / 2);
}

bool EditSlotTexts(QWidget *owner, int n, QString &description, QString &example)
{
    TfrmDesc dialog(owner);
    dialog.lblNum->SetCaption(QString::number(n));
    dialog.ArrangeControls();
    dialog.edtDesc->setText(description);
    dialog.edtEx->setText(example);
    CenterOnOwner(&dialog, owner);
    palinor::TModalHost::Instance().Exec(dialog);
    if (dialog.FCancelled)
        return false;
    description = dialog.edtDesc->text();
    example = dialog.edtEx->text();
    return true;
}
