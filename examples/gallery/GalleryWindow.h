// SPDX-License-Identifier: MIT
#pragma once
// The gallery window: every component of the ORV library in use. Labels with a frame,
// gradients, a vertical caption and accelerator colours; panels; check boxes alone and in a
// radio group with their labels; one validating edit of each kind with a linked label; and an
// error list that shows what the edits report.

#include "ORVEdit.h"

#include <QList>
#include <QWidget>

class QBoxLayout;
class QGroupBox;
class TGalleryErrorList;
class TOrvCheckBox;
class TOrvLabel;

class TGalleryWindow : public QWidget {
    Q_OBJECT
public:
    explicit TGalleryWindow(QWidget *parent = nullptr);

    QList<TORVCustomEdit *> Edits() const { return FEdits; }

private:
    struct TEditRow {
        TOrvEditType Type;
        const char *Caption;
        const char *Sample;
        const char *Hint;
    };

    QGroupBox *MakeLabels();
    QGroupBox *MakePanels();
    QGroupBox *MakeOptions();
    QGroupBox *MakeEdits();
    QGroupBox *MakeErrors();
    TOrvCheckBox *AddCheckBox(QWidget *parent, QBoxLayout *layout, const QString &caption, bool checked,
                              int groupIndex);
    void ShowValue(TORVCustomEdit *edit);
    void SetDateYears(TOrvDateYears years);
    void SetTabWhenFull(bool on);

    QList<TORVCustomEdit *> FEdits;
    QList<TOrvLabel *> FValueLabels;
    TORVCustomEdit *FDateEdit = nullptr;
    TGalleryErrorList *FErrors = nullptr;
    QGroupBox *FErrorsBox = nullptr;
};
