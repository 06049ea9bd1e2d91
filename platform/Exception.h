// SPDX-License-Identifier: MIT
#pragma once
// The one error path: an operation that fails throws an Exception; the command handler that
// started it ends there and the error box shows the message (see GuardedCommand).

#include <QByteArray>
#include <QString>

#include <exception>
#include <utility>

class QWidget;

namespace palinor {

class Exception : public std::exception {
public:
    explicit Exception(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8())
    {
    }
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// Runs a command; an Exception it throws is shown in the application's error box and ends the
// command. Returns false when the command failed that way.
template <class F>
bool GuardedCommand(QWidget *parent, F &&command);

void ShowErrorBox(QWidget *parent, const QString &text);

template <class F>
bool GuardedCommand(QWidget *parent, F &&command)
{
    try {
        std::forward<F>(command)();
        return true;
    } catch (const Exception &e) {
        ShowErrorBox(parent, e.message());
        return false;
    }
}

} // namespace palinor
