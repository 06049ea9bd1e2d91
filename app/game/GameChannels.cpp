// SPDX-License-Identifier: MIT
#include "GameChannels.h"

#include "BuiltinTables.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <mutex>

// Outside any namespace: the macro declares the resource's registration function.
static void registerChannelResources()
{
    // The resources live in a static library: they are registered where they are used.
    Q_INIT_RESOURCE(GameChannels);
}

namespace {

// Reads "slot<TAB>text" lines (comments start with '#') into a list indexed by slot number.
QStringList readSlotTexts(const QString &resource)
{
    QStringList texts;
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return texts;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        bool ok = false;
        const int n = tab > 0 ? line.left(tab).toInt(&ok) : 0;
        if (!ok || n < 1 || n > 10000)
            continue;
        if (texts.size() <= n)
            texts.resize(n + 1);
        texts[n] = line.mid(tab + 1).trimmed();
    }
    return texts;
}

struct TChannelData {
    QStringList Names;    // Names[n]: slot n's channel
    QStringList Examples; // Examples[n]: slot n's example
};

const TChannelData &data()
{
    static TChannelData d;
    static std::once_flag once;
    std::call_once(once, [] {
        registerChannelResources();
        d.Names = readSlotTexts(QStringLiteral(":/palinor/game-chat-channels.tsv"));
        d.Examples = readSlotTexts(QStringLiteral(":/palinor/game-chat-examples.tsv"));
    });
    return d;
}

// The data's English text, translated at each call (the language can change after the data is
// read). scripts/update-translations.sh hands the data's texts to lupdate in this context.
QString at(const QStringList &list, int n)
{
    if (n < 1 || n >= list.size() || list.at(n).isEmpty())
        return QString();
    return QCoreApplication::translate("GameChannels", list.at(n).toUtf8().constData());
}

} // namespace

namespace GameChannels {

int ChannelCount()
{
    return std::max(0, int(data().Names.size()) - 1);
}

QString ChannelName(int n)
{
    const QString name = at(data().Names, n);
    return name.isEmpty() ? QCoreApplication::translate("GameChannels", "Slot %1").arg(n) : name;
}

QString ChannelExample(int n)
{
    return at(data().Examples, n);
}

// Only the built-in table's own placeholder counts: "Unknown7" in slot 7 (whose built-in
// description is "Shout") was typed by the user and stays.
bool IsPlaceholderDescription(int n, const QString &description)
{
    return description == QStringLiteral("Unknown%1").arg(n) && description == DefaultSlotDescription(n);
}

bool IsPlaceholderExample(int n, const QString &example)
{
    return example == QStringLiteral("Sample text for %1").arg(n) && example == DefaultSlotExample(n);
}

// A text that is still the built-in one of its slot is shown in the user's language; the stored
// text stays the English one.
static QString shownBuiltin(const QString &text, const QString &builtin)
{
    return text == builtin ? QCoreApplication::translate("BuiltinTables", text.toUtf8().constData()) : text;
}

QString DisplayDescription(int n, const QString &description)
{
    if (IsPlaceholderDescription(n, description))
        return ChannelName(n);
    return shownBuiltin(description, DefaultSlotDescription(n));
}

QString DisplayExample(int n, const QString &example)
{
    if (!IsPlaceholderExample(n, example))
        return shownBuiltin(example, DefaultSlotExample(n));
    const QString channel = ChannelExample(n);
    return channel.isEmpty()
        ? QCoreApplication::translate("GameChannels", "Text in the color of slot %1.").arg(n)
        : channel;
}

} // namespace GameChannels
