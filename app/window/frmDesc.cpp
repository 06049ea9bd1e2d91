// SPDX-License-Identifier: MIT
#include "frmDesc.h"

#include "FormControls.h"
#include "GameChannels.h"
#include "ModalHost.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <QVBoxLayout>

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

// How many average characters of the form's font the edits show: a usual line of chat.
constexpr int kFieldChars = 40;
// The blank a line edit keeps on each side of its text inside its contents area (Qt's own,
// not a style metric).
constexpr int kLineEditTextMargin = 2;

QLineEdit *addEdit(QWidget *parent, const QString &name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFrame(true);
    edit->setValidator(new TOneLineValidator(edit));
    return edit;
}

QLabel *addLabel(QWidget *parent, const QString &name, const QString &caption, QWidget *buddy)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(buddy);
    return label;
}

// The width a window needs for its whole title in the title bar: the title in the title bar's
// font (the application's, which window managers usually draw bold) and room for the window
// icon, the close button and the bar's margins, each about as wide as the bar is high.
int titleBarWidth(const QWidget *window, const QString &title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const int buttons = 4 * window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QFontMetrics(font).horizontalAdvance(title) + buttons;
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

    lblSlot = new QLabel(this);
    lblSlot->setObjectName(QStringLiteral("lblSlot"));
    lblSlot->setTextFormat(Qt::PlainText);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    edtDesc = addEdit(this, QStringLiteral("edtDesc"));
    edtEx = addEdit(this, QStringLiteral("edtEx"));
    lblDesc = addLabel(this, QStringLiteral("lblDesc"), tr("Description:"), edtDesc);
    lblEx = addLabel(this, QStringLiteral("lblEx"), tr("Example text:"), edtEx);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->setObjectName(QStringLiteral("Buttons"));
    btnOK = Buttons->button(QDialogButtonBox::Ok);
    btnCancel = Buttons->button(QDialogButtonBox::Cancel);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnOK->setDefault(true);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &TfrmDesc::Cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblSlot);
    layout->addWidget(Bevel1);
    layout->addWidget(lblDesc);
    layout->addWidget(edtDesc);
    layout->addSpacing(4);
    layout->addWidget(lblEx);
    layout->addWidget(edtEx);
    layout->addSpacing(4);
    layout->addWidget(Buttons);
    // The window keeps the size its contents need; it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(edtDesc, edtEx);
    setTabOrder(edtEx, Buttons);
    edtDesc->installEventFilter(this);
    edtEx->installEventFilter(this);
    SetSlot(0);
    edtDesc->setFocus();
}

TfrmDesc::~TfrmDesc() = default;

QString TfrmDesc::SlotHeader(int n)
{
    const QString number = QString::number(n);
    const QString channel = GameChannels::ChannelName(n);
    // ChannelName names a slot the game does not know "Slot <n>": that slot has no channel.
    const QString unknown = QCoreApplication::translate("GameChannels", "Slot %1").arg(number);
    if (n < 1 || channel.isEmpty() || channel == unknown)
        return tr("Slot %1").arg(number);
    return tr("Slot %1 · %2").arg(number, channel);
}

void TfrmDesc::SetSlot(int n)
{
    lblSlot->setText(SlotHeader(n));
    ArrangeControls();
}

void TfrmDesc::SetTexts(const QString &description, const QString &example)
{
    edtDesc->setText(description);
    edtEx->setText(example);
    ArrangeControls();
}

QString TfrmDesc::Description() const
{
    return edtDesc->text();
}

QString TfrmDesc::Example() const
{
    return edtEx->text();
}

bool TfrmDesc::edtKeyDown(QLineEdit *, int Key, Qt::KeyboardModifiers)
{
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return true;
    case Qt::Key_Escape:
        Cancel();
        return true;
    default:
        return false;
    }
}

void TfrmDesc::Cancel()
{
    FCancelled = true;
    QDialog::reject();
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
    // The header stands out from the form's font: bold and a size larger.
    QFont header = font();
    header.setBold(true);
    if (header.pixelSize() > 0)
        header.setPixelSize(header.pixelSize() * 13 / 11);
    else
        header.setPointSizeF(header.pointSizeF() * 13 / 11);
    lblSlot->setFont(header);

    // The edits are as wide as a usual line of chat and the longest example line, or wider
    // where the title needs more.
    const QMargins margins = layout()->contentsMargins();
    const int field = qMax(fontMetrics().averageCharWidth() * kFieldChars, ExampleFieldWidth());
    const int width = qMax(field, titleBarWidth(this, windowTitle()) - margins.left() - margins.right());
    edtDesc->setMinimumWidth(width);
    edtEx->setMinimumWidth(width);
    layout()->activate();
}

int TfrmDesc::ExampleFieldWidth() const
{
    // The longest line the example edit may show: the game's example of any channel, or the
    // text it holds now.
    const QFontMetrics fm = edtEx->fontMetrics();
    int text = fm.horizontalAdvance(edtEx->text());
    for (int n = 1; n <= GameChannels::ChannelCount(); ++n)
        text = qMax(text, fm.horizontalAdvance(GameChannels::ChannelExample(n)));

    // Around the text: the style's frame and the edit's own margins.
    constexpr int probe = 1000;
    QStyleOptionFrame option;
    option.initFrom(edtEx);
    option.rect = QRect(0, 0, probe, edtEx->sizeHint().height());
    option.lineWidth = edtEx->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edtEx);
    const QRect contents = edtEx->style()->subElementRect(QStyle::SE_LineEditContents, &option, edtEx);
    const QMargins textMargins = edtEx->textMargins();
    const int chrome = probe - contents.width() + textMargins.left() + textMargins.right()
        + 2 * kLineEditTextMargin + 1; // and the text cursor after the last letter
    int width = text + chrome;

    // Never wider than the screen: the window, its margins and its frame stay on it (a longer
    // line scrolls in the edit).
    if (const QScreen *screen = this->screen()) {
        const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
        const int frame = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        const int room = screen->availableGeometry().width() - margins.left() - margins.right() - frame;
        width = qMin(width, room);
    }
    return width;
}

void TfrmDesc::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::WindowTitleChange) && layout())
        ArrangeControls();
}

void TfrmDesc::showEvent(QShowEvent *event)
{
    ArrangeControls();
    QDialog::showEvent(event);
}

bool TfrmDesc::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == edtDesc || watched == edtEx)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (edtKeyDown(static_cast<QLineEdit *>(watched), key->key(), key->modifiers()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmDesc::keyPressEvent(QKeyEvent *event)
{
    // Keys the focused control leaves alone: Escape cancels from anywhere, Enter accepts (a
    // focused button takes Enter itself).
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
    dialog.SetSlot(n);
    dialog.SetTexts(description, example);
    CenterOnOwner(&dialog, owner);
    palinor::TModalHost::Instance().Exec(dialog);
    if (dialog.Cancelled())
        return false;
    description = dialog.Description();
    example = dialog.Example();
    return true;
}
