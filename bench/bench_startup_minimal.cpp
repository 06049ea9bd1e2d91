// SPDX-License-Identifier: MIT
// The floor for the program's start-up: a plain Qt Widgets window with a menu bar and a list
// of 34 lines, ending the process at the list's first paint, as bench_startup_palinor does.
// Timed from outside (bench/startup.sh).

#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <cstdio>
#include <cstdlib>

namespace {

class TFirstPaintExit : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            std::fflush(stdout);
            std::fflush(stderr);
            std::_Exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Minimal"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open..."), QKeySequence::Open);
    file->addAction(QStringLiteral("&Save"), QKeySequence::Save);
    file->addAction(QStringLiteral("Save &As..."));
    file->addAction(QStringLiteral("&Close"));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"));
    QMenu *tools = window.menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->addAction(QStringLiteral("&Background"));
    tools->addAction(QStringLiteral("&Colors"));
    tools->addAction(QStringLiteral("&Restore"));
    QMenu *help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About"));

    auto *list = new QListWidget(&window);
    for (int i = 1; i <= 34; ++i)
        list->addItem(QStringLiteral("Line %1").arg(i));
    window.setCentralWidget(list);
    window.resize(800, 530);

    TFirstPaintExit exitOnPaint;
    list->viewport()->installEventFilter(&exitOnPaint);
    window.show();
    return app.exec();
}
