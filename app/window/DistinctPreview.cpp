// SPDX-License-Identifier: MIT
#include "DistinctPreview.h"

#include "GameColor.h"
#include "MessageBoxes.h"
#include "ModalHost.h"
#include "ORVUtils.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Shows a planned set of color changes as a table and hands the chosen plan back; the slots
// themselves are not changed here. Ask drives the flow: it may first let the player swap the
// repair for a narrower one, stops if there is nothing to change, then runs the dialog modally and
// returns the repair that was shown. The constructor builds the widgets from its own copy of the
// request, and FillRows turns each change into one row.
enum TColumn { SlotColumn, BeforeColumn, AfterColumn, ColumnCount };

} // namespace

// The order matters: FillRows needs tblChanges to exist, and the closing resize needs the row
// count that FillRows sets.
TDistinctPreview::TDistinctPreview(const TRequest &request, QWidget *parent)
    : QDialog(parent)
    , FRequest(request)
{
    setObjectName(QStringLiteral("dlgDistinctPreview"));
    setWindowTitle(tr("Make Distinct"));

    lblCount = new QLabel(CountText(int(FRequest.Repair.Changes.size())), this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    auto *lblVision = new QLabel(this);
    lblVision->setObjectName(QStringLiteral("lblVision"));
    lblVision->setWordWrap(true);
    lblVision->setText(
        FRequest.Vision == TColorVision::Normal
            ? tr("Before and after, in the game's chat window:")
            : tr("Before and after, as seen with %1 (%2) in the game's chat window:")
                  .arg(ColorVision::Name(FRequest.Vision), ColorVision::EverydayName(FRequest.Vision)));
    tblChanges = new QTableWidget(0, ColumnCount, this);
    tblChanges->setObjectName(QStringLiteral("tblChanges"));
    tblChanges->setHorizontalHeaderLabels({tr("Slot"), tr("Before"), tr("After")});
    tblChanges->verticalHeader()->hide();
    tblChanges->setSelectionMode(QAbstractItemView::NoSelection);
    tblChanges->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblChanges->setShowGrid(false);
    tblChanges->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Must follow the call above, which sets the mode of all sections at once: the slot numbers
    // then take only the width they need, and the two color columns share the rest.
    tblChanges->horizontalHeader()->setSectionResizeMode(SlotColumn, QHeaderView::ResizeToContents);
    lblLeft = new QLabel(this);
    lblLeft->setObjectName(QStringLiteral("lblLeft"));
    lblLeft->setWordWrap(true);
    // Counts the pairs the shown repair leaves alike. With none left the label still gets a text
    // but stays hidden.
    const qsizetype left = FRequest.Repair.Unseparated.size();
    lblLeft->setText(left == 1 ? tr("1 look-alike pair stays.") : tr("%1 look-alike pairs stay.").arg(left));
    lblLeft->setVisible(left > 0);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("bbxButtons"));
    btnApply = buttons->button(QDialogButtonBox::Apply);
    btnApply->setObjectName(QStringLiteral("btnApply"));
    btnApply->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    // Apply has the button box's apply role, for which the box does not emit accepted, so the
    // button's own click closes the dialog. Cancel has the reject role and arrives through
    // rejected.
    connect(btnApply, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblCount);
    layout->addWidget(lblVision);
    layout->addWidget(tblChanges, 1);
    layout->addWidget(lblLeft);
    layout->addWidget(buttons);
    FillRows();
    // The height grows with the rows, between 240 and 600. With 30-pixel rows, 7 changes give 140
    // + 210 = 350, one change gives 170 and is raised to 240, and 20 changes give 740 and are cut
    // to 600.
    resize(
        520,
        qBound(240, 140 + tblChanges->verticalHeader()->defaultSectionSize() * tblChanges->rowCount(), 600));
}

QString TDistinctPreview::CountText(int count)
{
    return count == 1 ? tr("Make Distinct will change 1 slot.")
                      : tr("Make Distinct will change %1 slots.").arg(count);
}

// SlotName may be unset, and calling an empty std::function throws, so it is tested first. An
// unset function and an empty name both end in the numbered fallback, such as "Slot 5".
QString TDistinctPreview::NameOf(int n) const
{
    const QString name = FRequest.SlotName ? FRequest.SlotName(n) : QString();
    return name.isEmpty() ? tr("Slot %1").arg(n) : name;
}

// Creates the items anew from FRequest.Repair.Changes, row for row in the same order; the table
// takes ownership of each item it is given.
void TDistinctPreview::FillRows()
{
    const TColorVision vision = FRequest.Vision;
    // The chat window and the text as the simulated player sees them; 0,0,0 is the game's
    // default, drawn as the game draws it.
    const QBrush window(ToQColor(ColorVision::Simulate(FRequest.WindowColor, vision)));
    // The game's default is put in for 0,0,0 before the vision is simulated, so the replacement
    // color is simulated too. The window color above skips that step, since it is a background and
    // not a text color.
    const auto seen = [vision](TColor c) {
        return QBrush(ToQColor(ColorVision::Simulate(GameColor::InChatWindow(c), vision)));
    };
    const QList<Schemes::TSlotChange> &changes = FRequest.Repair.Changes;
    tblChanges->setRowCount(int(changes.size()));
    for (int row = 0; row < changes.size(); ++row) {
        const Schemes::TSlotChange &change = changes.at(row);
        const QString name = NameOf(change.Slot);
        auto *slot = new QTableWidgetItem(QString::number(change.Slot));
        slot->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tblChanges->setItem(row, SlotColumn, slot);
        // Both cells carry the same name on the same background, so the text color is the only
        // difference between them.
        const std::pair<int, TColor> cells[] = {{BeforeColumn, change.From}, {AfterColumn, change.To}};
        for (const auto &[column, color] : cells) {
            auto *item = new QTableWidgetItem(name);
            item->setForeground(seen(color));
            item->setBackground(window);
            // The item data and the tooltip hold the color as stored in the change, not the
            // simulated one the cell is drawn in.
            item->setData(Qt::UserRole, uint(color));
            item->setToolTip(tr("%1: red %2, green %3, blue %4")
                                 .arg(name)
                                 .arg(RedOf(color))
                                 .arg(GreenOf(color))
                                 .arg(BlueOf(color)));
            tblChanges->setItem(row, column, item);
        }
    }
}

std::optional<Schemes::TRepair> TDistinctPreview::Ask(QWidget *parent, const TRequest &request,
                                                      const std::function<Schemes::TRepair()> &familiesOnly)
{
    // A working copy: only its repair may be replaced below, while the vision, window color and
    // slot names stay those of the request.
    TRequest shown = request;
    if (!request.Repair.SeparatesAll()) {
        palinor::TMessageRequest question;
        question.Title = tr("Make Distinct");
        const qsizetype left = request.Repair.Unseparated.size();
        question.Text =
            tr("With %1, Make Distinct cannot tell every look-alike pair apart (%2 of %3 pairs would stay): "
               "there are not enough colors such a player tells apart. Separate the slots of different "
               "channel families only, or the pairs it can?")
                .arg(ColorVision::Name(request.Vision))
                .arg(left)
                .arg(request.Repair.PairsBefore);
        question.Icon = palinor::TMsgIcon::Question;
        question.Buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        question.DefaultButton = QMessageBox::Yes;
        question.EscapeButton = QMessageBox::Cancel;
        question.ButtonTexts = {{QMessageBox::Yes, tr("Separate Families Only")},
                                {QMessageBox::No, tr("Separate the Pairs It Can")}};
        const QMessageBox::StandardButton answer = palinor::TModalHost::Instance().Message(parent, question);
        // Yes swaps in the families-only repair, and No keeps the requested one with its remaining
        // pairs. Everything else gives up without a preview: Cancel, Escape, and also Yes when no
        // familiesOnly function was passed.
        if (answer == QMessageBox::Yes && familiesOnly)
            shown.Repair = familiesOnly();
        else if (answer != QMessageBox::No)
            return std::nullopt;
    }
    // Tested after the question because the families-only repair can turn out empty even when the
    // requested one was not.
    if (shown.Repair.Changes.isEmpty()) {
        palinor::ShowMessage(parent, tr("Make Distinct"), tr("Make Distinct has nothing to change."));
        return std::nullopt;
    }
    TDistinctPreview preview(shown, parent);
    if (palinor::TModalHost::Instance().Exec(preview) != QDialog::Accepted)
        return std::nullopt;
    // The same repair the preview was built from, so what is applied is what the player saw.
    return shown.Repair;
}
