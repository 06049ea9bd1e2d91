// SPDX-License-Identifier: MIT
// How the validating edit reports: messages by kind, the error list, OnError, the modal error
// box with the focus taken back, OnExitValid, and errors that are not validation messages.

#include "FormatSettings.h"
#include "ORVEdit.h"
#include "ORVFormulator.h"
#include "ScriptedModalHost.h"

#include <QApplication>
#include <QMetaEnum>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>


namespace {

// An error list that records what it is told.
class TRecordingErrorList : public QObject, public TORVErrorList {
    Q_OBJECT
    Q_INTERFACES(TORVErrorList)

public:
    // One entry per call in order of arrival, such as "add A: Invalid integer value" or "remove
    // A". The tests compare these strings, so changing the wording here breaks their expectations.
    QStringList Calls;
    void AddError(TORVCustomEdit *Edit, const QString &Message) override
    {
        // The edit is identified by its object name, which init() sets to A or B; an unnamed edit
        // could not be told apart in the list.
        Calls << QStringLiteral("add %1: %2").arg(Edit->objectName(), Message);
    }
    void RemoveError(TORVCustomEdit *Edit) override
    {
        Calls << QStringLiteral("remove %1").arg(Edit->objectName());
    }
};

} // namespace

// Each test runs on a fresh form with two edits, A above B. Focus moves between them to trigger
// validation, and a scripted host stands in for the message boxes, so nothing waits for a user.
class TestOrvEditErrors : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void messages_data();
    void messages();
    void errorListAndEvents();
    void errorListDestroyed();
    void messageBoxTakesFocusBack();
    void messageBoxForHiddenControl();
    void conversionErrorOnExit();
    void exitValidCounts_data();
    void exitValidCounts();
    void changeSignals();
    void kindsByName();

private:
    QWidget *FForm = nullptr;
    TORVCustomEdit *FA = nullptr;
    TORVCustomEdit *FB = nullptr;
    // Owned by the fixture but not a child of the form: cleanup() deletes it by hand, after the
    // form.
    TScriptedModalHost *FHost = nullptr;
    // Holds the date settings in force from init() until cleanup() resets it.
    std::unique_ptr<palinor::TFormatSettingsOverride> FSettings;
};

void TestOrvEditErrors::init()
{
    // The date tests depend on month before day: "2/30/2000" has to be read as 30 February and
    // "13/13/13" as month 13, whatever the settings of the machine that runs them.
    palinor::TFormatSettings s;
    s.ShortDateFormat = QStringLiteral("M/d/yyyy");
    s.DateSeparator = QLatin1Char('/');
    FSettings = std::make_unique<palinor::TFormatSettingsOverride>(s);
    FHost = new TScriptedModalHost;
    FForm = new QWidget;
    FForm->resize(200, 100);
    FA = new TORVCustomEdit(FForm);
    FA->setObjectName(QStringLiteral("A"));
    FA->setGeometry(0, 0, 120, 24);
    FB = new TORVCustomEdit(FForm);
    FB->setObjectName(QStringLiteral("B"));
    FB->setGeometry(0, 30, 120, 24);
    FForm->show();
    // The focus checks need an active window, because Qt reports no focus widget for the
    // application without one. The wait fails the test early instead of letting later focus
    // comparisons fail for a confusing reason.
    QApplication::setActiveWindow(FForm);
    QVERIFY(QTest::qWaitForWindowActive(FForm));
}

void TestOrvEditErrors::cleanup()
{
    // The order matters: the form and its edits go first, then events still queued are processed
    // while the host can answer a box, and the host and the date settings go last.
    delete FForm;
    FForm = nullptr;
    QCoreApplication::processEvents();
    delete FHost;
    FHost = nullptr;
    FSettings.reset();
}

void TestOrvEditErrors::messages_data()
{
    QTest::addColumn<TOrvEditType>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    // An empty message column means the text is accepted. The kinds differ on an empty text:
    // integer, phone and weight demand a value, while text and formula, in the last two rows, do
    // not.
    QTest::newRow("empty integer") << etInteger << "" << "A value must be entered";
    QTest::newRow("empty phone") << etPhone << "" << "A value must be entered";
    QTest::newRow("empty weight") << etWeight << "" << "A value must be entered";
    QTest::newRow("integer") << etInteger << "--5" << "Invalid integer value";
    // Made up of characters the numeric kind accepts one by one, yet not a number as a whole, so
    // it is the validation that has to catch it.
    QTest::newRow("numeric") << etNumeric << "1.2.3" << "Invalid numeric value";
    QTest::newRow("currency") << etCurrency << "12a" << "Invalid numeric value";
    QTest::newRow("date") << etDate << "2/30/2000" << "Invalid date value";
    // Well formed as four numbers, but still refused as an address.
    QTest::newRow("ip") << etIPAddress << "0.0.0.0" << "Invalid IP address";
    QTest::newRow("height") << etHeight << "tall" << "Invalid height or weight value";
    // The message comes from evaluating the formula, whereas the next row gets the edit's own
    // numeric message for a number that is too long.
    QTest::newRow("formula evaluator") << etFormula << "1/0" << "Division by zero undefined";
    QTest::newRow("formula size") << etFormula << "12345678901" << "Invalid numeric value";
    QTest::newRow("empty text") << etText << "" << "";
    QTest::newRow("empty formula") << etFormula << "" << "";
}

void TestOrvEditErrors::messages()
{
    QFETCH(TOrvEditType, type);
    QFETCH(QString, text);
    QFETCH(QString, message);
    FA->SetEditType(type);
    FA->Loaded();
    int errors = 0;
    // Setting a handler also keeps the message box away, which the last check of this test relies
    // on.
    FA->SetOnError([&errors](QObject *) { ++errors; });
    FA->setText(text);
    // Called directly, without any focus change, so the result depends on the text and the kind
    // alone.
    FA->Validate();
    QCOMPARE(FA->ErrorText(), message);
    // A rejected text calls the handler exactly once, an accepted one not at all.
    QCOMPARE(errors, message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(FA->text(), text); // a rejected text stays as typed
    QVERIFY(FHost->Messages.isEmpty());
}

void TestOrvEditErrors::errorListAndEvents()
{
    // Lives on the stack and is shorter-lived than FA; the test replaces it with another object
    // before it goes out of scope.
    TRecordingErrorList list;
    FA->SetEditType(etInteger);
    FA->SetErrorList(&list);
    QCOMPARE(FA->ErrorList(), &list);
    int errors = 0, exits = 0;
    FA->SetOnError([&errors](QObject *) { ++errors; });
    FA->SetOnExitValid([&exits](QObject *) { ++exits; });

    FA->setFocus();
    // setText() does not pass through the key filter, so the letter stays in the text until the
    // exit reads it.
    FA->setText(QStringLiteral("12x4"));
    FB->setFocus(); // '12x4' reads as 124: valid
    // A valid exit tells the list to remove the edit even though no error was ever added, so a
    // list must accept a removal for an edit it does not hold.
    QCOMPARE(list.Calls, QStringList{"remove A"});
    QCOMPARE(exits, 1);
    FA->setFocus();
    FA->setText(QStringLiteral("--1"));
    FB->setFocus();
    QCOMPARE(list.Calls.last(), QStringLiteral("add A: Invalid integer value"));
    QCOMPARE(errors, 1);
    QCOMPARE(exits, 1);
    // With a list the focus stays where the user sent it, and no box appears.
    QCOMPARE(QApplication::focusWidget(), FB);
    // The rejected "--1" did not replace the value read from "12x4" before it.
    QCOMPARE(FA->Value(), QVariant(124));
    FA->setFocus();
    FA->setText(QStringLiteral("-1"));
    FB->setFocus();
    // The valid "-1" withdraws the entry, clears the error text and raises the exit count to 2,
    // while the error count stays at 1.
    QCOMPARE(list.Calls.last(), QStringLiteral("remove A"));
    QCOMPARE(FA->ErrorText(), QString());
    QCOMPARE(exits, 2);
    QCOMPARE(errors, 1);
    QVERIFY(FHost->Messages.isEmpty());

    // An object that is no error list is not taken.
    QObject plain;
    // The former list is dropped as well: the edit ends up with no list instead of keeping the
    // previous one.
    FA->SetErrorList(&plain);
    QCOMPARE(FA->ErrorList(), nullptr);
}

void TestOrvEditErrors::errorListDestroyed()
{
    auto *list = new TRecordingErrorList;
    FA->SetEditType(etInteger);
    FA->SetErrorList(list);
    // The edit does not own the list, so it has to notice the destruction and forget the pointer;
    // otherwise the Validate() below would call into freed memory.
    delete list;
    QCOMPARE(FA->ErrorList(), nullptr);
    int errors = 0;
    FA->SetOnError([&errors](QObject *) { ++errors; });
    FA->setText(QStringLiteral("x"));
    FA->Validate();
    QCOMPARE(errors, 1);
    QVERIFY(FHost->Messages.isEmpty());
}

void TestOrvEditErrors::messageBoxTakesFocusBack()
{
    FA->SetEditType(etDate);
    FA->setFocus();
    FA->setText(QStringLiteral("13/13/13"));
    // Queued before the key press, because the box asks the host for its answer as soon as it
    // opens.
    FHost->MessageAnswers.push_back(QMessageBox::Ok);
    QTest::keyClick(FA, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), FA);
    QCOMPARE(FA->ErrorText(), QStringLiteral("Invalid date value"));
    // The box may come from the event loop after the key press has returned, hence the waiting
    // comparison. The focus and the error text are already checked before it.
    QTRY_COMPARE(FHost->Messages.size(), 1);
    const palinor::TMessageRequest box = FHost->Messages.first();
    QCOMPARE(box.Text, QStringLiteral("Invalid date value"));
    QCOMPARE(box.Icon, palinor::TMsgIcon::Error);
    QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(FHost->Unexpected.isEmpty());
    QCOMPARE(FA->text(), QStringLiteral("13/13/13"));
    QVERIFY(FA->IsFocused());

    // Corrected, the edit lets the focus go.
    FA->setText(QStringLiteral("12/13/13"));
    QTest::keyClick(FA, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), FB);
    QCOMPARE(FA->ErrorText(), QString());
    // Still the one box from the first attempt: the corrected date left without another.
    QCOMPARE(FHost->Messages.size(), 1);
}

void TestOrvEditErrors::messageBoxForHiddenControl()
{
    FA->SetEditType(etInteger);
    FB->setFocus();
    FA->hide();
    FHost->MessageAnswers.push_back(QMessageBox::Ok);
    FA->Validate();
    // Compared without waiting: when Validate() is called directly, the box has been shown by the
    // time it returns. The hidden edit cannot take the focus, so it stays on B.
    QCOMPARE(FHost->Messages.size(), 1);
    QCOMPARE(FHost->Messages.first().Text, QStringLiteral("A value must be entered"));
    QCOMPARE(QApplication::focusWidget(), FB);

    // A visible control takes the focus before its box appears.
    FA->show();
    FA->setText(QStringLiteral("x"));
    // Stays at -1 if the edit is never entered. The expected 1 means that only the first box had
    // been shown when the focus arrived, so the second one came afterwards.
    int boxesWhenEntered = -1;
    FHost->MessageAnswers.push_back(QMessageBox::Ok);
    QObject::connect(FA, &TORVCustomEdit::OnEnter, FA,
                     [&] { boxesWhenEntered = int(FHost->Messages.size()); });
    FA->Validate();
    QCOMPARE(FHost->Messages.size(), 2);
    QCOMPARE(boxesWhenEntered, 1);
    QCOMPARE(QApplication::focusWidget(), FA);
}

// '1E+5' passes the key filter and the number test of its operand '1E', which then cannot be
// converted: not a validation message, so the application's error box shows it.
void TestOrvEditErrors::conversionErrorOnExit()
{
    FA->SetEditType(etFormula);
    int exits = 0;
    FA->SetOnExitValid([&exits](QObject *) { ++exits; });
    FA->setFocus();
    FA->setText(QStringLiteral("1E+5"));
    FHost->MessageAnswers.push_back(QMessageBox::Ok);
    // Unlike a validation error, the failed conversion does not pull the focus back to A, and it
    // does not count as a valid exit.
    FB->setFocus();
    QCOMPARE(QApplication::focusWidget(), FB);
    QTRY_COMPARE(FHost->Messages.size(), 1);
    QCOMPARE(FHost->Messages.first().Title, QStringLiteral("Palinor"));
    QVERIFY(FHost->Messages.first().Text.contains(QStringLiteral("1E")));
    QCOMPARE(exits, 0);
    QCOMPARE(FA->text(), QStringLiteral("1E+5"));

    // Called directly, Validate lets the error pass on.
    QVERIFY_THROWS_EXCEPTION(EConvertError, FA->Validate());
}

void TestOrvEditErrors::exitValidCounts_data()
{
    QTest::addColumn<TOrvEditType>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("exitValid");
    QTest::addColumn<int>("errors");
    QTest::newRow("valid") << etCurrency << "1234" << 1 << 0;
    QTest::newRow("invalid") << etCurrency << "1.2.3" << 0 << 1;
    QTest::newRow("text kind") << etText << "" << 1 << 0;
}

void TestOrvEditErrors::exitValidCounts()
{
    QFETCH(TOrvEditType, type);
    QFETCH(QString, text);
    QFETCH(int, exitValid);
    QFETCH(int, errors);
    int exits = 0, reported = 0;
    FA->SetEditType(type);
    FA->SetOnExitValid([&exits](QObject *) { ++exits; });
    FA->SetOnError([&reported](QObject *) { ++reported; });
    FA->setFocus();
    FA->setText(text);
    // No handling of Enter is set here, so this relies on Enter acting as Tab by default. The
    // focus moves on for the invalid row too, because the OnError handler replaces the box that
    // would take it back.
    QTest::keyClick(FA, Qt::Key_Return); // Enter as Tab
    QCOMPARE(QApplication::focusWidget(), FB);
    QCOMPARE(exits, exitValid);
    QCOMPARE(reported, errors);
}

// Value and ErrorText announce a change, and only a change, when the user leaves the edit.
void TestOrvEditErrors::changeSignals()
{
    FA->SetEditType(etInteger);
    // Does nothing on purpose: with a handler in place no box opens, and the edit can be left with
    // an invalid text.
    FA->SetOnError([](QObject *) {});
    QSignalSpy values(FA, &TORVCustomEdit::ValueChanged);
    QSignalSpy errors(FA, &TORVCustomEdit::ErrorTextChanged);
    const auto typeAndLeave = [this](const QString &text) {
        FA->setFocus();
        // Typing then replaces the previous text instead of adding to it.
        FA->selectAll();
        QTest::keyClicks(FA, text);
        QTest::keyClick(FA, Qt::Key_Tab);
    };

    typeAndLeave(QStringLiteral("12"));
    QCOMPARE(values.size(), 1);
    QCOMPARE(FA->property("Value"), QVariant(qint32(12)));
    QCOMPARE(errors.size(), 0);

    // Each character passes the integer filter, so the text is complete when the exit rejects it:
    // one change of the error text, none of the value.
    typeAndLeave(QStringLiteral("1-2"));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(FA->property("ErrorText"), QVariant(QStringLiteral("Invalid integer value")));
    QCOMPARE(values.size(), 1);

    typeAndLeave(QStringLiteral("12")); // the same value again: the error goes, the value stays
    QCOMPARE(errors.size(), 2);
    QCOMPARE(FA->ErrorText(), QString());
    QCOMPARE(values.size(), 1);

    typeAndLeave(QStringLiteral("13"));
    QCOMPARE(values.size(), 2);
    QCOMPARE(errors.size(), 2);
}

// The kinds, year settings and arrow settings are properties that take their names.
void TestOrvEditErrors::kindsByName()
{
    QCOMPARE(QMetaEnum::fromType<TOrvEditType>().valueToKey(etNDC), "etNDC");
    // Qt converts the key name to the enum value and returns false for an unknown name, which
    // leaves the property as it was, as the last two checks show.
    QVERIFY(FA->setProperty("EditType", QStringLiteral("etDate")));
    QCOMPARE(FA->EditType(), etDate);
    QVERIFY(FA->setProperty("DateYears", QStringLiteral("dyFourDigits")));
    QCOMPARE(FA->DateYears(), dyFourDigits);
    QVERIFY(FA->setProperty("ArrowsHandling", QStringLiteral("ahVKeys")));
    QCOMPARE(FA->ArrowsHandling(), ahVKeys);
    QVERIFY(!FA->setProperty("EditType", QStringLiteral("etNoSuchKind")));
    QCOMPARE(FA->EditType(), etDate);
}

// Because the classes with Q_OBJECT are defined in this source file, their generated code has to
// be included below it.
QTEST_MAIN(TestOrvEditErrors)
#include "tst_orvedit_errors.moc"
