// SPDX-License-Identifier: MIT
#pragma once
// ORVFocusColors: a control's link to the application colour scheme for its focused colours.
//
// One TORVFocusColors, held as a member object by the control it serves, creates the control's
// focused-colour pair and its TORVComponentColors link (both children of the control), copies the
// scheme's "Focused" entry into the pair each time the link reports a change with a known
// application name, registers the control with AppColors() under that name, and unregisters it
// when the control goes.
//
// Any QWidget can hold one, a QLineEdit subclass as well as a panel:
//
//     class TMyEdit : public QLineEdit {
//     public:
//         TMyEdit(QWidget *parent, QObject *owner)
//             : QLineEdit(parent), FFocus(this, owner, clWindowText, clAqua)
//         {
//             // React to the pair (scheme loads and the user's own changes alike).
//             FFocus.Colors()->SetOnChange([this](QObject *) { ApplyFocusColors(); });
//         }
//         TORVColors *ColorFocused() const { return FFocus.Colors(); }
//         TORVComponentColors *ORVColors() const { return FFocus.Link(); }
//     private:
//         void ApplyFocusColors();
//         TORVFocusColors FFocus;
//     };
//
// The member is destroyed before QWidget's destructor runs, so the control is unregistered while
// it is still whole.

#include "ORVColor.h"
#include "ORVDefs.h"

#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

class TORVFocusColors {
public:
    // control: the control served (and registered); owner: the form whose "AppName" property the
    // link follows while AutoLoadColors is on. font and background: the pair's first colours.
    TORVFocusColors(QWidget *control, QObject *owner, TColor font, TColor background);
    ~TORVFocusColors();
    TORVFocusColors(const TORVFocusColors &) = delete;
    TORVFocusColors &operator=(const TORVFocusColors &) = delete;

    // The focused-colour pair (text and background). clNone in either means "no focus colour".
    TORVColors *Colors() const { return FColors; }
    // The link to the scheme; its change handler is this object's Load.
    TORVComponentColors *Link() const { return FLink; }

    // The pair that Load fills: Colors() unless another pair of the control is given here (a
    // control whose users set the focus colours through a pair of their own).
    void SetSchemeTarget(TORVColors *target);

    // Called after Load copied the scheme's colours (for example the control's update()).
    void SetOnLoaded(std::function<void()> handler) { FOnLoaded = std::move(handler); }

    // With the link's application name set: copies the scheme's "Focused" background, then its
    // text colour, into the target pair and registers the control under that name (once; a
    // registration under an earlier name is dropped). Errors of the scheme (see
    // TORVAppColors::GetColors) reach the caller. Nothing happens without a name.
    void Load();

    // The name the control is registered under, or empty.
    QString RegisteredAppName() const { return FRegisteredAppName; }

private:
    QWidget *FControl;
    TORVColors *FColors;
    TORVComponentColors *FLink;
    QPointer<TORVColors> FTarget;
    std::function<void()> FOnLoaded;
    QString FRegisteredAppName;
};
