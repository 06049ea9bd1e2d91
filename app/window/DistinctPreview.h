// SPDX-License-Identifier: MIT
#pragma once
// What Make Distinct will do, shown before it does it: one row for each slot it changes, the
// slot's name drawn in its color before and after as the simulated player sees it over the
// game's chat window, and the count ("Make Distinct will change 7 slots."); Apply (the
// default) or Cancel.
//
// Ask is the whole question for the window: when the repair leaves look-alike pairs (a vision
// without color leaves only a dozen readable grey levels), it first says so and offers to
// separate the channel families only, then shows the preview of the repair to apply.

#include "ColorVision.h"
#include "Contrast.h"
#include "ORVColor.h"
#include "Repair.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

class TDistinctPreview : public QDialog {
    Q_OBJECT
public:
    struct TRequest {
        Schemes::TRepair Repair;
        TColorVision Vision = TColorVision::Normal;
        // The color chat text is read on in the player's chat window.
        TColor WindowColor = TChatWindowBack().Reference();
        // The name a slot is shown under ("" or unset: "Slot <n>").
        std::function<QString(int)> SlotName;
    };

    explicit TDistinctPreview(const TRequest &request, QWidget *parent = nullptr);

    // "Make Distinct will change 1 slot." / "... <count> slots."
    static QString CountText(int count);

    // The question and the preview: the repair to apply, or nothing when the player cancelled or
    // nothing would change. familiesOnly makes the repair that separates the slots of different
    // channel families only; it is asked for only when request.Repair leaves pairs and the
    // player chooses "Separate Families Only".
    static std::optional<Schemes::TRepair> Ask(QWidget *parent, const TRequest &request,
                                               const std::function<Schemes::TRepair()> &familiesOnly);

private:
    QString NameOf(int n) const;
    void FillRows();

    TRequest FRequest;
    QLabel *lblCount = nullptr;
    QLabel *lblLeft = nullptr;
    QTableWidget *tblChanges = nullptr;
    QPushButton *btnApply = nullptr;
};
