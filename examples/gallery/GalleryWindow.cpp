// SPDX-License-Identifier: MIT
#include "GalleryWindow.h"

#include "GalleryErrorList.h"
#include "ORVCheckBox.h"
#include "ORVLabel.h"
#include "ORVStdCtrls.h"
#include "ORVUtils.h"
#include "FormatSettings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// A label that a layout does not squeeze below its text.
TOrvLabel *MakeLabel(QWidget *parent, const QString &caption)
{
    auto *label = new TOrvLabel(parent);
    label->SetCaption(caption);
    label->SetTransparent(true);
    // Measured once, after the caption is set; a later SetCaption does not change this minimum.
    label->setMinimumSize(label->sizeHint());
    return label;
}

// A label of fixed size with a background that fades to black.
TOrvLabel *GradientLabel(QWidget *parent, const QString &caption, TOrvGradient gradient, TColor color)
{
    auto *label = MakeLabel(parent, caption);
    // Undoes what MakeLabel set, since the colour and gradient belong to the background.
    label->SetTransparent(false);
    label->SetAutoSize(false);
    label->SetColor(color);
    label->SetGradient(gradient);
    label->SetFontColor(clWhite);
    label->SetLayout(tlCenter);
    label->SetAlignment(taCenter);
    // Sets both the minimum and the maximum, so it replaces the minimum that MakeLabel took from
    // the text.
    label->setFixedSize(118, 34);
    return label;
}

// Examples of dates in the order of the locale's short date format.
QString DateHint()
{
    // The examples write one day, 25 December 99, in the order in use: 251299 with the day first
    // for 1, 991225 with the year first for 2, and 122599 with the month first otherwise.
    switch (DateOrderOf(palinor::TFormatSettings::Current().ShortDateFormat)) {
    case 1:
        return QStringLiteral("yesterday; 251299; 25 Dec 99");
    case 2:
        return QStringLiteral("yesterday; 991225; 99 Dec 25");
    default:
        return QStringLiteral("yesterday; 122599; Dec 25 99");
    }
}

// A sample or hint of a number kind written as the locale writes decimals ("3.14159" is
// "3,14159" under a German locale), so that every sample reads as valid in any locale.
QString Localised(TOrvEditType type, const char *text)
{
    QString s = QString::fromUtf8(text);
    if (type == etNumeric || type == etCurrency || type == etFormula)
        s.replace(QLatin1Char('.'), palinor::TFormatSettings::Current().DecimalSeparator);
    return s;
}

// Goes by the type the variant holds and not by the kind of edit, so the gallery shows what the
// edit really stored. An empty variant or another type gives "-".
QString DescribeValue(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return QStringLiteral("\"%1\"  (text)").arg(value.toString());
    case QMetaType::Int:
        return QStringLiteral("%1  (integer)").arg(value.toInt());
    case QMetaType::Double:
        // Fifteen significant digits show 12345678901 in full, where the default of six would give
        // 1.23457e+10, and still show 0.1 as 0.1.
        return QStringLiteral("%1  (double)").arg(value.toDouble(), 0, 'g', 15);
    case QMetaType::QDate:
        // The marker for no date is itself a QDate, so it has to be told apart before formatting.
        return value.toDate() == NoDate()
            ? QStringLiteral("no date")
            : QStringLiteral("%1  (date)").arg(value.toDate().toString(Qt::ISODate));
    default:
        return QStringLiteral("-");
    }
}

} // namespace

// MakeEdits fills FEdits and FValueLabels and MakeErrors sets FErrors; the loop at the end uses
// all three and so must come last. The layouts are filled in another order than the groups are
// created, which moves the groups on screen but leaves the tab order alone.
TGalleryWindow::TGalleryWindow(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("ORV component gallery"));

    // Created in tab order: the window opens with the focus in the first edit, and the error
    // list comes last.
    QGroupBox *edits = MakeEdits();
    QGroupBox *options = MakeOptions();
    QGroupBox *labels = MakeLabels();
    QGroupBox *panels = MakePanels();
    FErrorsBox = MakeErrors();

    auto *left = new QVBoxLayout;
    left->addWidget(labels);
    left->addWidget(panels);
    left->addWidget(options);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(edits);
    // The stretch gives the error list the spare height of the right column.
    right->addWidget(FErrorsBox, 1);
    auto *main = new QHBoxLayout(this);
    main->addLayout(left);
    main->addLayout(right, 1);
    resize(sizeHint());

    // The samples are read as if the user had typed them and left each edit.
    for (TORVCustomEdit *edit : std::as_const(FEdits)) {
        // The list is attached before validating, so that a sample in error can be reported to it.
        edit->SetErrorList(FErrors);
        edit->Validate();
        ShowValue(edit);
    }
}

QGroupBox *TGalleryWindow::MakeLabels()
{
    auto *box = new QGroupBox(QStringLiteral("Labels"), this);
    auto *grid = new QGridLayout(box);

    auto *framed = MakeLabel(box, QStringLiteral("A label with a frame"));
    framed->SetFrame(true);
    framed->SetFrameColor(clNavy);
    // MakeLabel made the label transparent; the white background needs this turned off.
    framed->SetTransparent(false);
    framed->SetColor(clWhite);
    grid->addWidget(framed, 0, 0, 1, 3, Qt::AlignLeft);

    grid->addWidget(GradientLabel(box, QStringLiteral("Gradient down"), gradDown, 0xC06020), 1, 0);
    grid->addWidget(GradientLabel(box, QStringLiteral("Gradient up"), gradUp, 0x2080E0), 1, 1);
    grid->addWidget(GradientLabel(box, QStringLiteral("Gradient right"), gradRight, 0x30A030), 2, 0);
    grid->addWidget(GradientLabel(box, QStringLiteral("Gradient left"), gradLeft, 0x8040A0), 2, 1);

    auto *vertical = MakeLabel(box, QStringLiteral("Vertical"));
    vertical->SetVerticalCaption(true);
    // Turned off so that the fixed size below decides. At 74 high the label stands beside two rows
    // of gradient labels, each 34 high.
    vertical->SetAutoSize(false);
    vertical->SetFrame(true);
    vertical->SetFrameColor(clGray);
    vertical->SetAlignment(taCenter);
    vertical->SetLayout(tlCenter);
    vertical->setFixedSize(26, 74);
    grid->addWidget(vertical, 1, 2, 2, 1);

    auto *accent = MakeLabel(box, QStringLiteral("Accelerator in &red"));
    accent->SetAccelColorChar(clRed);
    grid->addWidget(accent, 3, 0, 1, 3);
    // By the usual convention a doubled ampersand stands for a plain one and a single one marks
    // the letter after it, here the g.
    auto *ampersand = MakeLabel(box, QStringLiteral("Salt && pepper, accent in &green"));
    ampersand->SetAccelColorChar(clGreen);
    grid->addWidget(ampersand, 4, 0, 1, 3);
    auto *plain = MakeLabel(box, QStringLiteral("No accelerator: Salt & pepper"));
    // With accelerators off, the single ampersand in the caption needs no doubling.
    plain->SetShowAccelChar(false);
    grid->addWidget(plain, 5, 0, 1, 3);
    // Column 3 holds nothing; it takes the spare width so that the labels stay together on the
    // left.
    grid->setColumnStretch(3, 1);
    return box;
}

QGroupBox *TGalleryWindow::MakePanels()
{
    auto *box = new QGroupBox(QStringLiteral("Panels"), this);
    auto *row = new QHBoxLayout(box);

    // Sets no bevel, so this panel shows the component's defaults, against which the other two can
    // be compared.
    auto *raised = new TORVCustomPanel(box);
    raised->SetCaption(QStringLiteral("Raised"));
    raised->setFixedSize(92, 40);
    row->addWidget(raised);

    auto *lowered = new TORVCustomPanel(box);
    lowered->SetCaption(QStringLiteral("Lowered"));
    lowered->SetBevelOuter(bvLowered);
    lowered->SetBorderStyle(bsSingle);
    lowered->setFixedSize(92, 40);
    row->addWidget(lowered);

    auto *focusable = new TORVCustomPanel(box);
    focusable->SetCaption(QStringLiteral("Tab stop"));
    focusable->SetBevelInner(bvLowered);
    focusable->SetTabStop(true);
    focusable->setFixedSize(92, 40);
    row->addWidget(focusable);
    row->addStretch(1);
    return box;
}

// Makes one row of check box and label and returns the check box for the caller to connect. The
// starting state is set before that, so it runs none of the gallery's handlers: the edits keep
// their own settings until the user changes a box. Group index 0 is used for the independent boxes
// and 1 for the year choices.
TOrvCheckBox *TGalleryWindow::AddCheckBox(QWidget *parent, QBoxLayout *layout, const QString &caption,
                                          bool checked, int groupIndex)
{
    auto *row = new QHBoxLayout;
    auto *check = new TOrvCheckBox(parent);
    // Freezes the size the box was constructed with, so the layout cannot stretch it.
    check->setFixedSize(check->size());
    check->SetGroupIndex(groupIndex);
    check->SetChecked(checked);
    auto *label = MakeLabel(parent, caption);
    // The link is made in both directions: the box gets its label, and the label gets the control
    // to focus.
    check->SetLabelComponent(label);
    label->SetFocusControl(check);
    check->Loaded();
    row->addWidget(check);
    row->addWidget(label);
    row->addStretch(1);
    layout->addLayout(row);
    return check;
}

QGroupBox *TGalleryWindow::MakeOptions()
{
    auto *box = new QGroupBox(QStringLiteral("Check boxes: options of the edits"), this);
    auto *column = new QVBoxLayout(box);

    TOrvCheckBox *enter = AddCheckBox(box, column, QStringLiteral("&Enter moves on"), true, 0);
    // The handler reads the box's state and walks FEdits when the signal arrives, so it works on
    // the edits that exist by then. With this window as context, the connection ends when the
    // window does.
    connect(enter, &TOrvCheckBox::OnChanged, this, [this, enter] {
        for (TORVCustomEdit *edit : std::as_const(FEdits))
            edit->SetEnterAsTab(enter->Checked());
    });
    TOrvCheckBox *arrows = AddCheckBox(box, column, QStringLiteral("Up/Down m&ove on"), true, 0);
    connect(arrows, &TOrvCheckBox::OnChanged, this, [this, arrows] {
        for (TORVCustomEdit *edit : std::as_const(FEdits))
            edit->SetArrowsHandling(arrows->Checked() ? ahAsTabs : ahVKeys);
    });
    TOrvCheckBox *full = AddCheckBox(box, column, QStringLiteral("Move on when fu&ll"), false, 0);
    connect(full, &TOrvCheckBox::OnChanged, this, [this, full] { SetTabWhenFull(full->Checked()); });

    // The members of a radio group share their parent: a group box whose caption says that
    // exactly one of them is chosen (screen readers hear them as radio buttons).
    auto *group = new QGroupBox(QStringLiteral("Year digits of the date (choose one)"), box);
    auto *groupColumn = new QVBoxLayout(group);
    const struct {
        const char *Caption;
        TOrvDateYears Years;
    } choices[] = {{"Automatic (two within the &year window)", dyAuto},
                   {"&2 digits", dyTwoDigits},
                   {"&4 digits", dyFourDigits}};
    // Only dyAuto starts checked, which gives the group exactly one choice from the beginning.
    for (const auto &choice : choices) {
        TOrvCheckBox *radio =
            AddCheckBox(group, groupColumn, QString::fromUtf8(choice.Caption), choice.Years == dyAuto, 1);
        // Copied because choices is a local array that is gone by the time the handler runs.
        const TOrvDateYears value = choice.Years;
        connect(radio, &TOrvCheckBox::OnChanged, this, [this, radio, value] {
            // The box that loses its check changes as well. Only the one now checked may set the
            // years, so the order of the two changes does not matter.
            if (radio->Checked())
                SetDateYears(value);
        });
    }
    column->addWidget(group);
    return box;
}

QGroupBox *TGalleryWindow::MakeEdits()
{
    auto *box = new QGroupBox(QStringLiteral("Validating edits (leave a field to validate it)"), this);
    auto *grid = new QGridLayout(box);
    grid->setHorizontalSpacing(10);
    grid->addWidget(MakeLabel(box, QStringLiteral("Kind")), 0, 0);
    grid->addWidget(MakeLabel(box, QStringLiteral("Try")), 0, 2);
    grid->addWidget(MakeLabel(box, QStringLiteral("Value")), 0, 3);

    // Each entry gives the kind, the caption with its accelerator, the starting text and further
    // texts to try. The date has a null hint because its examples depend on the locale and are
    // built by DateHint instead. The order of the entries is also the order of the rows and of the
    // tab stops.
    static const TEditRow rows[] = {
        {etText, "&Text", "Hello", "any text"},
        {etInteger, "&Integer", "1,234", "007; -5; --5"},
        {etNumeric, "&Numeric", "3.14159", "1e3; 2.5; 12345678901"},
        {etDate, "&Date", "today", nullptr},
        {etPhone, "&Phone", "5551234567", "5551234; 15551234567"},
        {etSSN, "&Social security", "123456789", "12345"},
        {etCurrency, "&Currency", "1999", "1234.5; 5."},
        {etIPAddress, "IP &address", "192168001001", "192.168.1.1; 255.255.255.255"},
        {etWeight, "&Weight", "20 oz", "150 lbs 20; 12"},
        {etHeight, "&Height", "70", "5 ft 10; 5 feet"},
        {etFormula, "&Formula", "2*(3+4)", "2^10/4; 1.5*2; 1/0"},
        {etCustom, "Custo&m (hex digits)", "BEEF", "only 0-9, A-F"},
        {etNDC, "NDC n&umber", "12345678", "12345678901"},
    };
    // Row 0 holds the headings.
    int r = 1;
    for (const TEditRow &row : rows) {
        auto *edit = new TORVCustomEdit(box);
        edit->SetEditType(row.Type);
        // The error list shows this name, so it is set without the accelerator mark. The object
        // name is built from its first word: "Social security" gives "edtSocial".
        edit->setAccessibleName(StripAmpersands(QString::fromUtf8(row.Caption), true));
        edit->setObjectName(QStringLiteral("edt") + edit->accessibleName().section(u' ', 0, 0));
        // The integer edit is the one kind here that is set to refuse an empty text.
        edit->SetAllowEmpty(row.Type != etInteger);
        edit->setMinimumWidth(150);
        if (row.Type == etCustom)
            edit->SetAllowedChars(QStringLiteral("0123456789ABCDEFabcdef"));
        if (row.Type == etCurrency || row.Type == etNumeric || row.Type == etFormula)
            edit->SetAlignment(taRightJustify);
        // Comes after the properties above and before the sample text is put in.
        edit->Loaded();
        // The sample is only placed here; the constructor validates it once the error list exists.
        edit->setText(Localised(row.Type, row.Sample));

        auto *label = MakeLabel(box, QString::fromUtf8(row.Caption));
        label->SetAccelColorChar(clRed);
        label->SetFocusEdit(edit);
        label->Loaded();

        auto *hint = MakeLabel(box, row.Hint ? Localised(row.Type, row.Hint) : DateHint());
        hint->SetFontColor(clGray);
        auto *value = MakeLabel(box, QString());
        value->SetLabelType(oltData);
        // The caption is still empty, so its measured minimum says nothing about later values. A
        // fixed width of 34 letters keeps the grid from moving as values change.
        value->setFixedWidth(value->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 34);

        grid->addWidget(label, r, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(edit, r, 1);
        grid->addWidget(hint, r, 2, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(value, r, 3, Qt::AlignLeft | Qt::AlignVCenter);
        ++r;

        // The two lists grow together, so an edit and its value label share an index; ShowValue
        // relies on that.
        FEdits.append(edit);
        FValueLabels.append(value);
        if (row.Type == etDate)
            FDateEdit = edit;
        // Both callbacks can use ShowValue because it asks the edit itself whether it is in error.
        // The cast relies on Sender being the edit the callback was set on.
        edit->SetOnExitValid([this](QObject *Sender) { ShowValue(static_cast<TORVCustomEdit *>(Sender)); });
        edit->SetOnError([this](QObject *Sender) { ShowValue(static_cast<TORVCustomEdit *>(Sender)); });
    }
    grid->setColumnStretch(3, 1);
    return box;
}

QGroupBox *TGalleryWindow::MakeErrors()
{
    auto *box = new QGroupBox(QStringLiteral("Error list: what the edits report"), this);
    auto *column = new QVBoxLayout(box);
    FErrors = new TGalleryErrorList(box);
    FErrors->setMinimumHeight(90);
    column->addWidget(FErrors);
    // The title given above stays until the first change is reported. After that a count of 2
    // reads "Error list: 2 edit(s) in error", and 0 has a wording of its own.
    connect(FErrors, &TGalleryErrorList::CountChanged, box, [box](int count) {
        box->setTitle(count == 0 ? QStringLiteral("Error list: no errors")
                                 : QStringLiteral("Error list: %1 edit(s) in error").arg(count));
    });
    return box;
}

void TGalleryWindow::ShowValue(TORVCustomEdit *edit)
{
    const qsizetype i = FEdits.indexOf(edit);
    // indexOf gives -1 for an edit that is not in the list, which must not reach at() below.
    if (i < 0)
        return;
    // An edit in error still has a value, and the "kept: " prefix tells it apart from the text now
    // in the field, as in "kept: 1234  (integer)".
    FValueLabels.at(i)->SetCaption(edit->ErrorText().isEmpty()
                                       ? DescribeValue(edit->Value())
                                       : QStringLiteral("kept: ") + DescribeValue(edit->Value()));
}

void TGalleryWindow::SetDateYears(TOrvDateYears years)
{
    // Null until MakeEdits has reached the date row.
    if (!FDateEdit)
        return;
    FDateEdit->SetDateYears(years);
    // Show the held date again, unless the text is waiting to be corrected.
    if (FDateEdit->ErrorText().isEmpty())
        FDateEdit->DisplayValue();
}

// Gives each kind with a fixed number of characters its length, as in the sample 5551234567 with
// 10 for a phone number. The other kinds keep length 0.
void TGalleryWindow::SetTabWhenFull(bool on)
{
    for (TORVCustomEdit *edit : std::as_const(FEdits)) {
        int length = 0;
        switch (edit->EditType()) {
        case etPhone:
            length = 10;
            break;
        case etSSN:
            length = 9;
            break;
        case etIPAddress:
            length = 12;
            break;
        case etNDC:
            length = 11;
            break;
        default:
            break;
        }
        // Kinds without a fixed length never move on by themselves, even with the option on.
        // Turning it off sets the maximum length of every edit back to 0.
        edit->SetTabWhenFull(on && length > 0);
        edit->SetMaxLength(on ? length : 0);
    }
}
