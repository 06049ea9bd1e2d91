// SPDX-License-Identifier: MIT
// The ORV component gallery. Without arguments it opens its window. For screenshots:
//   palinor_gallery --screenshot FILE [--keys KEYS]
// opens the window, types KEYS into it (comma-separated: key names such as Tab, Return, Up,
// Alt+P, or "text:" followed by characters to type), writes the window's picture to FILE
// (PNG) and quits.
//   palinor_gallery --check
// builds the window, prints what its sample values report (nothing when every sample is
// valid under the locale in force) and exits 1 when any of them is in error.

#include "GalleryWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPixmap>
#include <QWindow>

#include <cstdio>

namespace {

void Settle(int milliseconds = 30)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void SendKey(QWidget *window, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
    Settle();
}

// The text a named key types, for the keys that type one.
QString TextOfKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Space:
        return QStringLiteral(" ");
    default:
        return QString();
    }
}

bool TypeKeys(QWidget *window, const QString &keys)
{
    for (const QString &token : keys.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (token.startsWith(QLatin1String("text:"))) {
            for (const QChar c : token.mid(5)) {
                const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - u'A') : c.unicode();
                SendKey(window, key, Qt::NoModifier, QString(c));
            }
            continue;
        }
        const QKeySequence sequence = QKeySequence::fromString(token.trimmed());
        if (sequence.isEmpty()) {
            std::fprintf(stderr, "Unknown key: %s\n", qPrintable(token));
            return false;
        }
        const QKeyCombination combination = sequence[0];
        SendKey(window, combination.key(), combination.keyboardModifiers(), TextOfKey(combination.key()));
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ORV gallery"));

    QString screenshot, keys;
    bool check = false;
    const QStringList args = QApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--screenshot") && i + 1 < args.size())
            screenshot = args.at(++i);
        else if (args.at(i) == QLatin1String("--keys") && i + 1 < args.size())
            keys = args.at(++i);
        else if (args.at(i) == QLatin1String("--check"))
            check = true;
        else {
            std::fprintf(stderr, "Usage: palinor_gallery [--check | --screenshot FILE [--keys KEYS]]\n");
            return 2;
        }
    }

    TGalleryWindow window;
    if (check) {
        int errors = 0;
        for (const TORVCustomEdit *edit : window.Edits())
            if (!edit->ErrorText().isEmpty()) {
                std::fprintf(stderr, "%s: \"%s\": %s\n", qPrintable(edit->accessibleName()),
                             qPrintable(edit->text()), qPrintable(edit->ErrorText()));
                ++errors;
            }
        return errors == 0 ? 0 : 1;
    }
    window.show();
    if (screenshot.isEmpty())
        return QApplication::exec();

    window.activateWindow();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 3000
           && !(window.windowHandle() && window.windowHandle()->isExposed() && window.isActiveWindow()))
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    Settle(200);
    if (!keys.isEmpty() && !TypeKeys(&window, keys))
        return 2;
    Settle(100);
    if (!window.grab().save(screenshot, "PNG")) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(screenshot));
        return 1;
    }
    return 0;
}
