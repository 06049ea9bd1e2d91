// SPDX-License-Identifier: MIT
#pragma once
// "Chat Window Background": the colour and opacity of the player's chat window in the game,
// which every readability verdict is made against. The player picks the colour (the colour
// dialog, through the modal host), sets the opacity on a slider and sees the colour text will
// be read on. Every change while the dialog is open is announced (ValueChanged), so the views
// behind it can follow at once; the dialog keeps its size whatever it shows.

#include "Contrast.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QSlider;

class TfrmChatBackground : public QDialog {
    Q_OBJECT
public:
    explicit TfrmChatBackground(const TChatWindowBack &value, QWidget *parent = nullptr);

    TChatWindowBack Value() const { return FValue; }
    void SetValue(const TChatWindowBack &value);

signals:
    // The value shown changed: the colour chosen (or pointed at in the colour dialog), the
    // opacity moved, the game's usual window taken.
    void ValueChanged(const TChatWindowBack &value);

protected:
    void changeEvent(QEvent *event) override;

private:
    void ChooseColor();
    void ShowValue();
    // Shows value and announces it when it differs from the one shown.
    void ChangeValue(const TChatWindowBack &value);
    // Fixes the widths of the texts that change with the value, at their widest.
    void FixTextWidths();

    QPushButton *btnColor = nullptr;   // "&Color...": the window's colour
    QSlider *sldOpacity = nullptr;     // opacity, 0 to 100 percent
    QLabel *lblOpacity = nullptr;      // "88%"
    QLabel *lblResult = nullptr;       // swatch of the resulting colour
    QLabel *lblResultText = nullptr;   // "red 18, green 18, blue 20"
    QPushButton *btnDefault = nullptr; // "&Default": the game's usual window
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

    TChatWindowBack FValue;
};
