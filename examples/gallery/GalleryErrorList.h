// SPDX-License-Identifier: MIT
#pragma once
// The gallery's error list: one line per validating edit that is in error, in the order the
// errors came; an edit whose text becomes valid leaves the list.

#include "ORVEdit.h"

#include <QListWidget>

class TGalleryErrorList : public QListWidget, public TORVErrorList {
    Q_OBJECT
    Q_INTERFACES(TORVErrorList)
public:
    explicit TGalleryErrorList(QWidget *parent = nullptr);

    void AddError(TORVCustomEdit *Edit, const QString &Message) override;
    void RemoveError(TORVCustomEdit *Edit) override;

signals:
    void CountChanged(int count);

private:
    QListWidgetItem *ItemOf(const TORVCustomEdit *Edit) const;
};
