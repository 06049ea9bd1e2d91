// SPDX-License-Identifier: MIT
#include "TextColors.h"

#include "ORVUtils.h"

namespace TextColors {

QString Section()
{
    return QStringLiteral("TextColors");
}

QString ChannelName(TChannel channel)
{
    // Blue leaves the switch for the last return, so that every path returns a name.
    switch (channel) {
    case TChannel::Red:
        return QStringLiteral("Red");
    case TChannel::Green:
        return QStringLiteral("Green");
    case TChannel::Blue:
        break;
    }
    return QStringLiteral("Blue");
}

QString ChannelKey(int n, TChannel channel)
{
    // Slot 12 and the green channel give "User_12_Green".
    return QStringLiteral("User_%1_%2").arg(n).arg(ChannelName(channel));
}

int SlotCount(const palinor::TProfileFile &ini)
{
    // Integer division leaves out a slot whose keys are incomplete: 48 keys with a value give 16
    // slots, and so do 50.
    return ini.NonEmptyKeyCount(Section()) / 3;
}

TColor ReadColor(const palinor::TProfileFile &ini, int n)
{
    const QString section = Section();
    // The default of 0 for each channel means that a slot with no keys at all reads as 0,0,0.
    const int green = ini.ReadInteger(section, ChannelKey(n, TChannel::Green), 0);
    const int blue = ini.ReadInteger(section, ChannelKey(n, TChannel::Blue), 0);
    const int red = ini.ReadInteger(section, ChannelKey(n, TChannel::Red), 0);
    return RGBColor(red, green, blue);
}

void WriteColor(palinor::TProfileFile &ini, int n, TColor color)
{
    const QString section = Section();
    ini.WriteInteger(section, ChannelKey(n, TChannel::Red), RedOf(color));
    ini.WriteInteger(section, ChannelKey(n, TChannel::Green), GreenOf(color));
    ini.WriteInteger(section, ChannelKey(n, TChannel::Blue), BlueOf(color));
}

} // namespace TextColors
