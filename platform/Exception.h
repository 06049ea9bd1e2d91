// SPDX-License-Identifier: MIT
#pragma once
// The one error path: an operation that fails throws an Exception; the command handler that
// started it ends there and the application's error box shows the message (GuardedCommand, in
// the dialogs library).

#include <QByteArray>
#include <QString>

#include <exception>
#include <utility>

namespace palinor {

class Exception : public std::exception {
public:
    explicit Exception(QString message)
        : FMessage(std::move(message))
        , FUtf8(FMessage.toUtf8())
    {
    }
    const QString &Message() const noexcept { return FMessage; }
    const char *what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

} // namespace palinor
