// SPDX-License-Identifier: MIT
#include "ORVFocusColors.h"

#include "ORVAppColors.h"

#include <QWidget>

TORVFocusColors::TORVFocusColors(QWidget *control, QObject *owner, TColor font, TColor background)
    : FControl(control)
    , FColors(new TORVColors(control))
    , FLink(new TORVComponentColors(owner, control, control))
    , FTarget(FColors)
{
    FColors->SetFont(font);
    FColors->SetBackground(background);
    FLink->SetOnChange([this](QObject *) { Load(); });
}

TORVFocusColors::~TORVFocusColors()
{
    // While the owner form is being destroyed its "AppName" may no longer be readable: the name
    // the control registered under is dropped as well as the one the link reports now.
    const QString appName = FLink->AppName();
    AppColors().UnregisterControl(appName, FControl, TNotifyEvent());
    if (!FRegisteredAppName.isEmpty() && FRegisteredAppName.compare(appName, Qt::CaseInsensitive) != 0)
        AppColors().UnregisterControl(FRegisteredAppName, FControl, TNotifyEvent());
    delete FLink;
    delete FColors;
}

void TORVFocusColors::SetSchemeTarget(TORVColors *target)
{
    FTarget = target ? target : FColors;
}

void TORVFocusColors::Load()
{
    const QString appName = FLink->AppName();
    if (appName.isEmpty())
        return;
    // The scheme's pair is shared and overwritten by the next GetColors: both colours are taken
    // before the target's change handlers run.
    const TORVColors *scheme = AppColors().GetColors(appName, QStringLiteral("Focused"));
    const TColor background = scheme->Background();
    const TColor font = scheme->Font();
    if (FTarget) {
        FTarget->SetBackground(background);
        FTarget->SetFont(font);
    }
    if (!FRegisteredAppName.isEmpty() && FRegisteredAppName.compare(appName, Qt::CaseInsensitive) != 0)
        AppColors().UnregisterControl(FRegisteredAppName, FControl, TNotifyEvent());
    FRegisteredAppName = appName;
    AppColors().RegisterControl(appName, FControl, [this](QObject *) { Load(); });
    if (FOnLoaded)
        FOnLoaded();
}
