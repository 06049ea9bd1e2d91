// SPDX-License-Identifier: MIT
#pragma once
// A folder of the test's own, standing in for the game's folder and the options file's: copies
// of the real game files kept with the tests, generated game files, and main windows over them.

#include "FileTestSupport.h"
#include "TestPaths.h"
#include "WindowTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

class TWorkspace {
public:
    TWorkspace() { QVERIFY(dir.isValid()); }

    // A writable copy of one of the real game files (under the name as, when given).
    QString copy(const QString &name, const QString &as = QString())
    {
        const QString target = dir.filePath(as.isEmpty() ? name : as);
        QFile::remove(target);
        if (!QFile::copy(QStringLiteral(PALINOR_REAL_FIXTURES "/eqclient/") + name, target))
            return {};
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }
    // A game file of count slots (see slotsFileBytes) named name.
    QString slotsFile(int count, const std::function<TColor(int)> &colorOf = DefaultSlotColor,
                      const QString &name = QStringLiteral("eqclient.ini"))
    {
        const QString target = dir.filePath(name);
        return writeBytes(target, slotsFileBytes(count, colorOf)) ? target : QString();
    }
    // The options file the windows use; written first when options are given.
    QString options() const { return dir.filePath(QStringLiteral("PalinorOpts.cfg")); }
    bool writeOptions(const QByteArray &options) const { return writeBytes(this->options(), options); }

    // A window over the options file, the game's folder being this one unless given.
    std::unique_ptr<TfrmMain> window(std::function<QString()> gameDirectory = nullptr,
                                     const QString &optionsFile = QString()) const
    {
        if (!gameDirectory) {
            const QString game = dir.path() + QLatin1Char('/');
            gameDirectory = [game] { return game; };
        }
        return std::make_unique<TfrmMain>(optionsFile.isEmpty() ? options() : optionsFile,
                                          std::move(gameDirectory));
    }

    // A window as window() makes it that lives as long as the workspace.
    TfrmMain &keptWindow(std::function<QString()> gameDirectory = nullptr)
    {
        FWindows.push_back(window(std::move(gameDirectory)));
        return *FWindows.back();
    }

    QTemporaryDir dir;

private:
    std::vector<std::unique_ptr<TfrmMain>> FWindows;
};

// A window of its own workspace with a copy of a real game file open (as eqclient.ini), its
// options file preset when options are given.
class TSampleWindow : public TWorkspace {
public:
    explicit TSampleWindow(const QString &sample, const QByteArray &options = QByteArray())
    {
        if (!options.isNull())
            writeOptions(options);
        path = copy(sample, QStringLiteral("eqclient.ini"));
        frm = window();
        frm->OpenFile(path);
    }
    bool modified() const { return titleModified(*frm); }
    void show()
    {
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
    }

    QString path;
    std::unique_ptr<TfrmMain> frm;
};
