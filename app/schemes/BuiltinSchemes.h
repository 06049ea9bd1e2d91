// SPDX-License-Identifier: MIT
#pragma once
// The schemes that come with the program, made by the scheme designer from the game's default
// colors: each is a color for every slot of the game's chat channels, readable in the game's
// chat window at its default settings, and meets the promises of its request.

#include "SchemeDesigner.h"

#include <QList>
#include <QString>

namespace Schemes {

struct TBuiltinScheme {
    QString Id;   // stable, untranslated: "readable-classic"
    QString Name; // in the user's language
    TDesignRequest Request;
    TDesign Design;
};

// "Readable Classic", "High Contrast", "Red-Green Safe", "Blue-Yellow Safe" and "Soft", each
// designed once on first use (for slots 1 to GameChannels::ChannelCount()).
QList<TBuiltinScheme> BuiltinSchemes();

} // namespace Schemes
