// SPDX-License-Identifier: MIT
#pragma once
// "Chat Window Background": the colour and opacity of the player's chat window in the game,
// which every readability verdict is made against. The player picks the colour (the colour
// dialog, through the modal host), sets the opacity on a slider and sees the colour text will
// be read on.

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

    // The controls, for the modal host's scripts.
    QPushButton *btnColor = nullptr;   // "&Colour...": the window's colour
    QSlider *sldOpacity = nullptr;     // opacity, 0 to 100 percent
    QLabel *lblOpacity = nullptr;      // "88%"
    QLabel *lblResult = nullptr;       // swatch of the resulting colour
    QLabel *lblResultText = nullptr;   // "red 18, green 18, blue 20"
    QPushButton *btnDefault = nullptr; // "&Default": the game's usual window
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    void ChooseColor();
    void ShowValue();

    TChatWindowBack FValue;
};
