// SPDX-License-Identifier: MIT
#include "BuiltinSchemes.h"

#include "BuiltinTables.h"
#include "GameChannels.h"

#include <QCoreApplication>

#include <mutex>

namespace Schemes {

namespace {

// Designs one scheme from the default color of slots 1 to ChannelCount(), so Colors[n - 1] belongs
// to slot n. Name stays empty here and is filled in by BuiltinSchemes.
TBuiltinScheme scheme(const char *id, TStyle style, const QList<TColorVision> &visions)
{
    TBuiltinScheme s;
    s.Id = QLatin1String(id);
    for (int n = 1; n <= GameChannels::ChannelCount(); ++n)
        s.Request.Colors.append(DefaultSlotColor(n));
    s.Request.Style = style;
    s.Request.Visions = visions;
    s.Design = Design(s.Request);
    return s;
}

} // namespace

QList<TBuiltinScheme> BuiltinSchemes()
{
    static QList<TBuiltinScheme> designed;
    static std::once_flag once;
    // The designing runs on the first call only; a thread that calls meanwhile waits until the
    // list is complete.
    std::call_once(once, [] {
        using V = TColorVision;
        // The order must match names below, which is read by position: a scheme added here needs
        // its name at the same place there.
        designed = {
            scheme("readable-classic", TStyle::CloseToMine, {}),
            scheme("high-contrast", TStyle::HighContrast, {}),
            scheme("red-green-safe", TStyle::Vivid, {V::Protanopia, V::Deuteranopia}),
            scheme("blue-yellow-safe", TStyle::Vivid, {V::Tritanopia}),
            scheme("soft", TStyle::Soft, {}),
        };
    });
    // The names follow the user's language, which can change after the schemes are made.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("Schemes", "Readable Classic"), QT_TRANSLATE_NOOP("Schemes", "High Contrast"),
        QT_TRANSLATE_NOOP("Schemes", "Red-Green Safe"),   QT_TRANSLATE_NOOP("Schemes", "Blue-Yellow Safe"),
        QT_TRANSLATE_NOOP("Schemes", "Soft"),
    };
    // Names go into this copy, so designed is never written after the first call.
    QList<TBuiltinScheme> schemes = designed;
    for (qsizetype i = 0; i < schemes.size(); ++i)
        schemes[i].Name = QCoreApplication::translate("Schemes", names[i]);
    return schemes;
}

} // namespace Schemes
