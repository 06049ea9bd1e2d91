// SPDX-License-Identifier: MIT
// The standard message boxes: each goes through the installed modal host with its exact title,
// text, icon and buttons, and the Qt host shows it as a real message box.

#include "Exception.h"
#include "MessageBoxes.h"
#include "ModalHost.h"
#include "ScriptedModalHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

using palinor::TMessageRequest;
using palinor::TMsgIcon;

// Checks that the message box helpers hand a complete request to the modal host, and that Qt
// displays a matching box when no scripted host is there. Most tests construct a scripted host
// with a queued answer, call the helper and read the recorded request. The last one arms a timer
// before the blocking call; its callback reads the live QMessageBox and closes it by key. Icons
// and display callbacks travel through the data tables, which is why both types are declared as
// metatypes.
Q_DECLARE_METATYPE(TMsgIcon)

namespace {

using TShow = std::function<void(QWidget *)>;

} // namespace

// The macro has to stand at global scope, so the unnamed namespace is closed before it, and it
// must precede the first addColumn<TShow>.
Q_DECLARE_METATYPE(TShow)

class TestMessageBoxes : public QObject {
    Q_OBJECT
private slots:
    void goesThroughTheHost_data();
    void goesThroughTheHost();
    void confirmAnswers_data();
    void confirmAnswers();
    void guardedCommandShowsTheException();
    void qtHostShowsARealBox_data();
    void qtHostShowsARealBox();
};

void TestMessageBoxes::goesThroughTheHost_data()
{
    // Rows wrap their lambdas in TShow because a data value must have exactly its column's type,
    // and a bare lambda has a type of its own.
    QTest::addColumn<TShow>("show");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TMsgIcon>("icon");

    QTest::newRow("error box as given")
        << TShow([](QWidget *p) { palinor::ShowError(p, "Error", "Invalid date value"); })
        << "Error" << "Invalid date value" << TMsgIcon::Error;
    QTest::newRow("application error box adds a full stop")
        << TShow([](QWidget *p) { palinor::ShowErrorBox(p, "File access denied"); })
        << "Palinor" << "File access denied." << TMsgIcon::Error;
    QTest::newRow("application error box after a digit")
        << TShow([](QWidget *p) { palinor::ShowErrorBox(p, "Line 7"); })
        << "Palinor" << "Line 7." << TMsgIcon::Error;
    QTest::newRow("application error box after a bracket")
        << TShow([](QWidget *p) { palinor::ShowErrorBox(p, "The file is too large (more than 16 MB)"); })
        << "Palinor" << "The file is too large (more than 16 MB)." << TMsgIcon::Error;
    // The closing quotation mark does not count as the end of a sentence, so the full stop is put
    // after it.
    QTest::newRow("application error box after a quotation")
        << TShow([](QWidget *p) { palinor::ShowErrorBox(p, QString::fromUtf8("Aucune section « [TextColors] »")); })
        << "Palinor" << QString::fromUtf8("Aucune section « [TextColors] ».") << TMsgIcon::Error;
    QTest::newRow("application error box keeps a sentence's end")
        << TShow([](QWidget *p) { palinor::ShowErrorBox(p, "Is the disk full?"); })
        << "Palinor" << "Is the disk full?" << TMsgIcon::Error;
    // Missing end punctuation alone does not bring a full stop: a letter, digit, bracket or
    // quotation mark gets one, the backslash after C: does not.
    QTest::newRow("application error box keeps other endings")
        << TShow([](QWidget *p) { palinor::ShowErrorBox(p, "Unable to write to C:\\"); })
        << "Palinor" << "Unable to write to C:\\" << TMsgIcon::Error;
    QTest::newRow("simple message")
        << TShow([](QWidget *p) { palinor::ShowMessage(p, "App", "5 is an invalid index"); })
        << "App" << "5 is an invalid index" << TMsgIcon::None;
    QTest::newRow("information")
        << TShow([](QWidget *p) { palinor::ShowInformation(p, "Palinor", "90 colors exported to /x.ini"); })
        << "Palinor" << "90 colors exported to /x.ini" << TMsgIcon::Information;
}

void TestMessageBoxes::goesThroughTheHost()
{
    QFETCH(TShow, show);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(TMsgIcon, icon);

    TScriptedModalHost host;
    // Nothing passes the host to show, so it has to exist, with its answer queued, before the
    // call.
    host.MessageAnswers.push_back(QMessageBox::Ok);
    QWidget parent;
    show(&parent);
    QCOMPARE(host.Messages.size(), 1);
    const TMessageRequest &box = host.Messages.first();
    QCOMPARE(box.Title, title);
    QCOMPARE(box.Text, text);
    QCOMPARE(box.Icon, icon);
    QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.DefaultButton, QMessageBox::Ok);
    // With Ok as both default and escape button, Enter and Escape both dismiss the box.
    QCOMPARE(box.EscapeButton, QMessageBox::Ok);
    QVERIFY(host.Unexpected.isEmpty());
}

void TestMessageBoxes::confirmAnswers_data()
{
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<QMessageBox::StandardButton>("escape");

    // The parentheses are needed because << binds tighter than |; without them Yes alone would go
    // into the column.
    QTest::newRow("yes, no, cancel") << (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
                                     << QMessageBox::Cancel;
    QTest::newRow("yes, cancel") << (QMessageBox::Yes | QMessageBox::Cancel) << QMessageBox::Cancel;
    // Escape maps to Cancel where that is offered and otherwise to No, so in these rows it does
    // not mean Yes.
    QTest::newRow("yes, no") << (QMessageBox::Yes | QMessageBox::No) << QMessageBox::No;
}

void TestMessageBoxes::confirmAnswers()
{
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(QMessageBox::StandardButton, escape);

    TScriptedModalHost host;
    // No differs from the default button Yes, so Confirm cannot pass by returning its default
    // instead of the host's answer.
    host.MessageAnswers.push_back(QMessageBox::No);
    QCOMPARE(palinor::Confirm(nullptr, "Save changes?", buttons), QMessageBox::No);
    QCOMPARE(host.Messages.size(), 1);
    const TMessageRequest &box = host.Messages.first();
    QCOMPARE(box.Title, QStringLiteral("Confirm"));
    QCOMPARE(box.Text, QStringLiteral("Save changes?"));
    QCOMPARE(box.Icon, TMsgIcon::Question);
    QCOMPARE(box.Buttons, buttons);
    QCOMPARE(box.DefaultButton, QMessageBox::Yes);
    QCOMPARE(box.EscapeButton, escape);
}

void TestMessageBoxes::guardedCommandShowsTheException()
{
    TScriptedModalHost host;
    host.MessageAnswers.push_back(QMessageBox::Ok);
    bool after = false;
    // The exception must not leave GuardedCommand: it is turned into an error box, and the false
    // result tells the caller that the command failed.
    QVERIFY(!palinor::GuardedCommand(nullptr, [&] {
        throw palinor::Exception(QStringLiteral("Unable to write to /x/eqclient.ini"));
        after = true;
    }));
    QVERIFY(!after);
    QCOMPARE(host.Messages.size(), 1);
    QCOMPARE(host.Messages.first().Title, QStringLiteral("Palinor"));
    QCOMPARE(host.Messages.first().Text, QStringLiteral("Unable to write to /x/eqclient.ini."));
    QCOMPARE(host.Messages.first().Icon, TMsgIcon::Error);

    QVERIFY(palinor::GuardedCommand(nullptr, [] {}));
    // The count is still one: a command that does not throw returns true and shows nothing.
    QCOMPARE(host.Messages.size(), 1);
}

// With no host installed the Qt host shows a real QMessageBox; the key closes it.
void TestMessageBoxes::qtHostShowsARealBox_data()
{
    QTest::addColumn<TShow>("show");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Holds a QMessageBox::Icon as int, not a TMsgIcon, because it is compared with the icon of
    // the real box.
    QTest::addColumn<int>("icon");

    const TShow error = [](QWidget *p) { palinor::ShowError(p, "Error", "Invalid date value"); };
    QTest::newRow("error box, Enter") << error << int(Qt::Key_Return) << "Error"
                                      << "Invalid date value" << int(QMessageBox::Critical);
    QTest::newRow("error box, Escape") << error << int(Qt::Key_Escape) << "Error"
                                       << "Invalid date value" << int(QMessageBox::Critical);
    QTest::newRow("simple message, Escape")
        << TShow([](QWidget *p) { palinor::ShowMessage(p, "App", "Done"); })
        << int(Qt::Key_Escape) << "App" << "Done" << int(QMessageBox::NoIcon);
    QTest::newRow("information, Enter")
        << TShow([](QWidget *p) { palinor::ShowInformation(p, "Palinor", "1 color exported to /x.ini"); })
        << int(Qt::Key_Return) << "Palinor" << "1 color exported to /x.ini" << int(QMessageBox::Information);
}

void TestMessageBoxes::qtHostShowsARealBox()
{
    QFETCH(TShow, show);
    QFETCH(int, key);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, icon);

    QWidget parent;
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    QString seenTitle;
    QString seenText;
    // NoIcon is 0, so starting at -1 keeps a box that was not read from passing as one without an
    // icon.
    int seenIcon = -1;
    QStringList seenButtons;
    bool seenDefaultOk = false;
    // Waits in the box's own event loop until it is the active modal window, reads it and
    // closes it with the key.
    std::function<void()> answer = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            // The callback schedules itself again, which is why answer is a named std::function
            // captured by reference. With parent as context, a pending retry is cancelled when
            // parent is destroyed.
            QTimer::singleShot(10, &parent, answer);
            return;
        }
        // Findings are stored here and compared after show returns: a failing QCOMPARE in the
        // lambda would leave only the lambda, with the box still open.
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = int(box->icon());
        for (QAbstractButton *b : box->buttons())
            seenButtons << b->text();
        // The two calls return different pointer types, QPushButton and QAbstractButton, so the
        // first is cast to the common base before comparing.
        seenDefaultOk = static_cast<QAbstractButton *>(box->defaultButton()) == box->button(QMessageBox::Ok);
        QTest::keyClick(box, Qt::Key(key));
    };
    // Must be armed before show, which blocks in the box's event loop until the key closes it; a
    // timer set afterwards would come too late.
    QTimer::singleShot(0, &parent, answer);
    show(&parent);

    QCOMPARE(seenTitle, title);
    QCOMPARE(seenText, text);
    QCOMPARE(seenIcon, icon);
    QCOMPARE(seenButtons, QStringList{QStringLiteral("OK")});
    QVERIFY(seenDefaultOk);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
