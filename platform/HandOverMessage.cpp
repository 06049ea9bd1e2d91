// SPDX-License-Identifier: MIT
// The hand-over message, the same on every system.
#include "SingleInstance.h"

#include <QByteArrayView>
#include <QDir>
#include <QtEndian>

namespace palinor {

// Checks a hand-over payload and builds the message that carries it. EncodeHandOver passes its own
// payload through DecodeHandOver, so both directions keep one rule: empty, or an absolute path in
// valid UTF-8.
bool TSingleInstance::DecodeHandOver(const QByteArray &payload, QString &fileName)
{
    fileName.clear();
    if (payload.isEmpty())
        return true;
    if (payload.size() > kMaxHandOverBytes || payload.contains('\0')
        || !QByteArrayView(payload).isValidUtf8())
        return false;
    const QString name = QString::fromUtf8(payload);
    if (!QDir::isAbsolutePath(name))
        return false;
    fileName = name;
    return true;
}

QByteArray TSingleInstance::EncodeHandOver(const QString &fileName)
{
    const QByteArray payload = fileName.toUtf8();
    QString check;
    // A refused name gives an empty result, whereas an empty name gives four zero bytes.
    if (!DecodeHandOver(payload, check))
        return {};
    QByteArray message(4, '\0');
    qToBigEndian(quint32(payload.size()), message.data());
    return message + payload;
}

} // namespace palinor
