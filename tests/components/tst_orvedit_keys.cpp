// SPDX-License-Identifier: MIT
// The validating edit at the keyboard: key filters and the beep, Esc and Enter, Enter and the
// arrow keys as Tab, the move on a full field, the text on entering, the focus colours, the
// text alignment and the accents of linked labels. Driven with key presses on a small form.

#include "ORVAppColors.h"
#include "ORVEdit.h"
#include "ORVLabel.h"
#include "Registry.h"
#include "ScriptedModalHost.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>


namespace {

// An edit that counts its beeps instead of sounding them.
class TBeepEdit : public TORVCustomEdit {
public:
    using TORVCustomEdit::TORVCustomEdit;
    // Runs up over the whole life of the edit and is not reset between steps, so tests with
    // several steps compare against a running total.
    int Beeps = 0;

protected:
    // Does not call the base method, which keeps the test run silent.
    void Beep() override { ++Beeps; }
};

QRgb rgbOf(TColor color)
{
    // Goes through ToQColor so that system colours such as clWindow turn into the actual RGB value
    // that can be compared with a grabbed pixel.
    return ToQColor(color).rgb();
}

// The background inside the edit's frame, right of any text.
QRgb backgroundOf(QWidget *edit)
{
    // Reads one pixel, 5 columns in from the right edge at half height. This works as long as the
    // edit's text is short and left aligned, so that no glyph lies under that point.
    const QImage img = edit->grab().toImage();
    return img.pixel(img.width() - 5, img.height() / 2);
}

// Leftmost and rightmost columns of dark (text) pixels inside the frame; -1 when none.
QPair<int, int> darkColumns(QWidget *edit)
{
    // Skips a margin of 4 pixels on each side so that the frame is not taken for text. A pixel
    // counts as text when its grey value is below 100.
    const QImage img = edit->grab().toImage();
    int first = -1, last = -1;
    for (int x = 4; x < img.width() - 4; ++x)
        for (int y = 4; y < img.height() - 4; ++y)
            if (qGray(img.pixel(x, y)) < 100) {
                // The first dark column is stored once, while the last one moves along with each
                // dark column found. One dark pixel settles a column, so the inner loop stops
                // there.
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

} // namespace

// Every test gets a new form with the edits A, B and C and a plain line edit, Skip, between B and
// C. Qt's default tab order follows the order of construction, and the expected targets of the
// focus moves depend on it.
class TestOrvEditKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keyFilter_data();
    void keyFilter();
    void controlKeysAndPaste();
    void standardShortcuts_data();
    void standardShortcuts();
    void pasteFiltered_data();
    void pasteFiltered();
    void undoFiltered();
    void decimalSeparator_data();
    void decimalSeparator();
    void escapeAndEnter_data();
    void escapeAndEnter();
    void dialogTakesEscapeAndEnter();
    void moveKeys_data();
    void moveKeys();
    void tabWhenFull_data();
    void tabWhenFull();
    void phoneReentryAfterFullMove();
    void enteringRewritesText();
    void focusColours();
    void schemeColours();
    void labelAccents();
    void labelsOnDestruction();
    void alignment_data();
    void alignment();

private:
    // Owns the four controls below as their parent; deleting it is enough to free them.
    QWidget *FForm = nullptr;
    TBeepEdit *FA = nullptr;
    TBeepEdit *FB = nullptr;
    // A plain QLineEdit instead of a validating edit: it serves as a control that can take the
    // focus but is passed over by Tab.
    QLineEdit *FSkip = nullptr;
    TBeepEdit *FC = nullptr;
    // Holds the registry file for the whole run and removes it with the fixture.
    QTemporaryDir FHiveDir;
    // Answers any error box an edit shows while the form is torn down.
    TScriptedModalHost FHost;
};

void TestOrvEditKeys::initTestCase()
{
    QVERIFY(FHiveDir.isValid());
    // Points the registry at a file in the temporary directory before any test runs, so that
    // schemeColours() writes its keys there and not into the user's own settings.
    palinor::TRegistry::SetCurrentUserHivePath(FHiveDir.filePath(QStringLiteral("user.reg")));
}

void TestOrvEditKeys::init()
{
    FForm = new QWidget;
    FForm->resize(220, 150);
    FA = new TBeepEdit(FForm);
    FA->setObjectName(QStringLiteral("A"));
    FA->setGeometry(0, 0, 140, 24);
    FB = new TBeepEdit(FForm);
    FB->setObjectName(QStringLiteral("B"));
    FB->setGeometry(0, 30, 140, 24);
    // Reached by the mouse only: not a tab stop.
    FSkip = new QLineEdit(FForm);
    FSkip->setObjectName(QStringLiteral("Skip"));
    // Can still be focused by code, which is what separates the moves limited to tab stops from
    // those to any focusable control.
    FSkip->setFocusPolicy(Qt::ClickFocus);
    FSkip->setGeometry(0, 60, 140, 24);
    FC = new TBeepEdit(FForm);
    FC->setObjectName(QStringLiteral("C"));
    FC->setGeometry(0, 90, 140, 24);
    FForm->show();
    QApplication::setActiveWindow(FForm);
    QVERIFY(QTest::qWaitForWindowActive(FForm));
    // The window gave the focus to A; each test starts elsewhere.
    FC->setFocus();
}

void TestOrvEditKeys::cleanup()
{
    // Tests that delete A themselves are fine here, because a destroyed child removes itself from
    // its parent and is not deleted twice. The member pointers are set again by the next init().
    delete FForm;
    FForm = nullptr;
}

void TestOrvEditKeys::keyFilter_data()
{
    QTest::addColumn<TOrvEditType>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");

    // One beep is expected for each refused key. In "12a3" the letter is dropped with a beep and
    // the typing goes on, which leaves "123".
    QTest::newRow("integer letter") << etInteger << "12a3" << "123" << 1;
    QTest::newRow("integer minus") << etInteger << "-7" << "-7" << 0;
    QTest::newRow("integer point") << etInteger << "1.5" << "15" << 1;
    QTest::newRow("numeric") << etNumeric << "-1.5e3" << "-1.5e3" << 0;
    // Both the comma and the plus sign are refused, giving "15" and two beeps. decimalSeparator()
    // shows the comma being accepted under a German locale.
    QTest::newRow("numeric comma and plus") << etNumeric << "1,5+" << "15" << 2;
    QTest::newRow("currency") << etCurrency << "12.50$" << "12.50" << 1;
    QTest::newRow("date") << etDate << "Dec 25, 99" << "Dec 25, 99" << 0;
    QTest::newRow("date other signs") << etDate << "12/25!99?" << "12/2599" << 2;
    QTest::newRow("phone") << etPhone << "(555) 123-4567\\" << "(555) 123-4567\\" << 0;
    // Seven letters, seven beeps, as each key is judged alone. Pasting the same text beeps once;
    // see pasteFiltered_data().
    QTest::newRow("phone letters") << etPhone << "1-800-FLOWERS" << "1-800-" << 7;
    QTest::newRow("ssn") << etSSN << "123-45 6789" << "123-456789" << 1;
    // Dropping the colon joins the digits around it: "1:80" becomes "180". The filter looks at
    // single characters and does not know what they mean together.
    QTest::newRow("ip") << etIPAddress << "10.0.0.1:80" << "10.0.0.180" << 1;
    QTest::newRow("formula") << etFormula << "2*(3+4)^2%5/1E2-1" << "2*(3+4)^2%5/1E2-1" << 0;
    QTest::newRow("formula other signs") << etFormula << "2&3=x" << "23" << 3;
    QTest::newRow("ndc") << etNDC << "12345-678 9" << "12345-6789" << 1;
    QTest::newRow("text") << etText << "any thing!" << "any thing!" << 0;
    QTest::newRow("weight") << etWeight << "12 lbs 4 oz" << "12 lbs 4 oz" << 0;
    QTest::newRow("height") << etHeight << "5' 10\"" << "5' 10\"" << 0;
}

void TestOrvEditKeys::keyFilter()
{
    QFETCH(TOrvEditType, type);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    FA->SetEditType(type);
    QSignalSpy keyPresses(FA, &TORVCustomEdit::OnKeyPress);
    // The focus is on C at this point; QTest delivers the keys straight to the given widget, so A
    // receives them anyway.
    QTest::keyClicks(FA, typed);
    QCOMPARE(FA->text(), text);
    QCOMPARE(FA->Beeps, beeps);
    // The signal is sent for accepted keys alone: for "12a3" it comes three times, matching the
    // three characters in the text.
    QCOMPARE(keyPresses.count(), text.size());
}

void TestOrvEditKeys::controlKeysAndPaste()
{
    FA->SetEditType(etInteger);
    FA->setFocus();
    FA->setText(QStringLiteral("123"));
    // setText() leaves the caret at the end, so this removes the 3.
    QTest::keyClick(FA, Qt::Key_Backspace);
    QCOMPARE(FA->text(), QStringLiteral("12"));
    // Undo takes back the Backspace and has to get past the integer filter, which would otherwise
    // refuse a key that is not a digit.
    QTest::keyClick(FA, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(FA->text(), QStringLiteral("123"));
    FA->selectAll();
    QTest::keyClick(FA, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("123"));
    QCOMPARE(FA->Beeps, 0);

    // A pasted text arrives as if typed: the letter stays out (one beep), and the rest is read
    // on exit.
    QApplication::clipboard()->setText(QStringLiteral("12a3"));
    FA->selectAll();
    QTest::keyClick(FA, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(FA->text(), QStringLiteral("123"));
    QCOMPARE(FA->Beeps, 1);
    // Nothing is selected after the paste, so cutting has nothing to remove and the text stays.
    QTest::keyClick(FA, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(FA->text(), QStringLiteral("123"));
    FB->setFocus();
    QCOMPARE(FA->text(), QStringLiteral("123"));
    QCOMPARE(FA->Value(), QVariant(123));

    // Other control characters are outside the filter.
    QTest::keyClick(FB, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(FB->Beeps, 0); // etText has no filter
    FA->setFocus();
    QTest::keyClick(FA, Qt::Key_Y, Qt::ControlModifier);
    // One beep from the paste above and one from Ctrl+Y, which the integer kind does not let
    // through as it does the editing commands tested before.
    QCOMPARE(FA->Beeps, 2);
}

void TestOrvEditKeys::standardShortcuts_data()
{
    QTest::addColumn<TOrvEditType>("type");
    QTest::addColumn<QString>("text");
    const struct {
        const char *name;
        TOrvEditType type;
        const char *text;
    } kinds[] = {
        {"text", etText, "any thing"},      {"integer", etInteger, "-123"},
        {"numeric", etNumeric, "1.5e3"},    {"date", etDate, "12/25/99"},
        {"phone", etPhone, "(555) 123-4567"}, {"ssn", etSSN, "123-45-6789"},
        {"currency", etCurrency, "12.50"},  {"ip", etIPAddress, "10.0.0.1"},
        {"weight", etWeight, "12lbs 4oz"},  {"height", etHeight, "5ft 10in"},
        {"formula", etFormula, "2*(3+4)"},  {"custom", etCustom, "BEEF"},
        {"ndc", etNDC, "12345-6789-01"},
    };
    // Each text is made of characters its own kind accepts, so a beep in this test can only be due
    // to the shortcuts and not to the content pasted.
    for (const auto &k : kinds)
        QTest::newRow(k.name) << k.type << QString::fromLatin1(k.text);
}

// Select all, copy, cut, paste and undo are editing commands in every kind: none of them beeps.
void TestOrvEditKeys::standardShortcuts()
{
    QFETCH(TOrvEditType, type);
    QFETCH(QString, text);
    FA->SetEditType(type);
    // Matters for the custom kind, whose sample "BEEF" needs these letters. It is set for the
    // other kinds too and does not limit them: "any thing" still pastes whole in a text edit.
    FA->SetAllowedChars(QStringLiteral("0123456789ABCDEF"));
    FA->setFocus();
    FA->setText(text);
    // Puts the caret inside the text with nothing selected, so that the selection checked next is
    // the work of the shortcut.
    FA->setCursorPosition(1);

    QTest::keySequence(FA, QKeySequence::SelectAll);
    QCOMPARE(FA->selectedText(), text);
    QTest::keySequence(FA, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), text);
    QTest::keySequence(FA, QKeySequence::Cut);
    QCOMPARE(FA->text(), QString());
    // Undo has to bring back the whole cut text in one step, since the paste below expects it in
    // full.
    QTest::keySequence(FA, QKeySequence::Undo);
    QCOMPARE(FA->text(), text);
    // Selected again so that the paste replaces the text; without it the copy would be added and
    // the text doubled.
    QTest::keySequence(FA, QKeySequence::SelectAll);
    QTest::keySequence(FA, QKeySequence::Paste);
    QCOMPARE(FA->text(), text);
    QCOMPARE(FA->Beeps, 0);
}

void TestOrvEditKeys::pasteFiltered_data()
{
    QTest::addColumn<TOrvEditType>("type");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    // A paste beeps once however many characters it loses: here the comma, the space and both
    // letters go with a single beep.
    QTest::newRow("integer keeps digits") << etInteger << "1,234 kg" << "1234" << 1;
    // Even when no character survives, the result is an empty text and one beep, not the raw text.
    QTest::newRow("integer nothing left") << etInteger << "abc" << "" << 1;
    QTest::newRow("numeric clean") << etNumeric << "-1.5e3" << "-1.5e3" << 0;
    QTest::newRow("ip with port") << etIPAddress << "10.0.0.1:80" << "10.0.0.180" << 1;
    QTest::newRow("phone letters") << etPhone << "1-800-FLOWERS" << "1-800-" << 1;
    QTest::newRow("date line break") << etDate << "12/25/99\n" << "12/25/99" << 1;
    // For a kind without a filter the tab character is kept as well, and nothing beeps.
    QTest::newRow("text unfiltered") << etText << "a\tb!" << "a\tb!" << 0;
    QTest::newRow("weight unfiltered") << etWeight << "12 lbs!" << "12 lbs!" << 0;
}

// Paste through the key, the other key of the platform and the context menu.
void TestOrvEditKeys::pasteFiltered()
{
    QFETCH(TOrvEditType, type);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    FA->SetEditType(type);
    FA->setFocus();
    QApplication::clipboard()->setText(pasted);

    QTest::keySequence(FA, QKeySequence::Paste);
    QCOMPARE(FA->text(), text);
    QCOMPARE(FA->Beeps, beeps);

    FA->clear();
    // The clipboard still holds the unfiltered text, so this paste has to filter it afresh and
    // beeps again, hence twice the count.
    QTest::keyClick(FA, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(FA->text(), text);
    QCOMPARE(FA->Beeps, 2 * beeps);

    FA->clear();
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                FA->mapToGlobal(QPoint(5, 5)));
    // The keyboard reason and a position inside the edit imitate the menu key. The menu becomes
    // the active popup, which the next check waits for.
    QApplication::sendEvent(FA, &menuEvent);
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    // The standard menu's Paste entry: the one that shows the paste shortcut.
    const QString pasteKey = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction *pasteAction = nullptr;
    // The entry is found by its shortcut and not by its label, because the label depends on the
    // language. Qt's menu text has the shortcut after a tab character.
    for (QAction *action : menu->actions())
        if (action->text().endsWith(QLatin1Char('\t') + pasteKey))
            pasteAction = action;
    QVERIFY(pasteAction);
    pasteAction->trigger();
    // Closed by hand, since triggering the action from code does not close the popup; an open one
    // would still be the active popup later on.
    menu->close();
    QCOMPARE(FA->text(), text);
    QCOMPARE(FA->Beeps, 3 * beeps);
}

// A text the program set may hold characters the kind refuses; undo never brings them back.
void TestOrvEditKeys::undoFiltered()
{
    FA->SetEditType(etInteger);
    FA->setFocus();
    FA->setText(QStringLiteral("12a3"));
    // Places the caret behind the letter, so Backspace removes the "a" and leaves the caret
    // between 2 and 3. The 4 typed next therefore gives "1243".
    FA->setCursorPosition(3);
    QTest::keyClick(FA, Qt::Key_Backspace);
    QCOMPARE(FA->text(), QStringLiteral("123"));
    QTest::keyClick(FA, Qt::Key_4);
    QCOMPARE(FA->text(), QStringLiteral("1243"));
    QCOMPARE(FA->Beeps, 0);
    // Takes back the typed 4. The result consists of digits, so it is allowed and silent.
    QTest::keySequence(FA, QKeySequence::Undo);
    QCOMPARE(FA->text(), QStringLiteral("123"));
    QCOMPARE(FA->Beeps, 0);
    // This step would restore "12a3", which the integer kind refuses: the text stays at "123" and
    // the refusal beeps.
    QTest::keySequence(FA, QKeySequence::Undo);
    QCOMPARE(FA->text(), QStringLiteral("123"));
    QCOMPARE(FA->Beeps, 1);
}

void TestOrvEditKeys::decimalSeparator_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<TOrvEditType>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("error");

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("de numeric comma") << german << etNumeric << "1,5" << "1,5" << 0
                                      << QVariant(1.5) << "1,5" << "";
    // The point may be typed, as no beep shows, but it is not the German decimal sign. Leaving the
    // edit reports an error, keeps the text as typed and leaves the value at 0.
    QTest::newRow("de numeric point") << german << etNumeric << "1.5" << "1.5" << 0
                                      << QVariant(0.0) << "1.5" << "Invalid numeric value";
    QTest::newRow("de currency comma") << german << etCurrency << "1234,5" << "1234,5" << 0
                                       << QVariant(1234.5) << "1234,50" << "";
    // Without a decimal sign the last two digits are taken as cents: "1234" becomes 12.34. With
    // one, as in the row before, "1234,5" is 1234.5 and is shown with two decimals.
    QTest::newRow("de currency cents") << german << etCurrency << "1234" << "1234" << 0
                                       << QVariant(12.34) << "12,34" << "";
    QTest::newRow("de formula comma") << german << etFormula << "1,5*3" << "1,5*3" << 0
                                      << QVariant(4.5) << "4,5" << "";
    // An integer has no use for the decimal sign, so the comma is refused here even under the
    // German locale.
    QTest::newRow("de integer comma") << german << etInteger << "1,5" << "15" << 1
                                      << QVariant(15) << "15" << "";
    QTest::newRow("en numeric comma") << english << etNumeric << "1,5" << "15" << 1
                                      << QVariant(15.0) << "15" << "";
    QTest::newRow("en numeric point") << english << etNumeric << "1.5" << "1.5" << 0
                                      << QVariant(1.5) << "1.5" << "";
    QTest::newRow("en currency point") << english << etCurrency << "1234.5" << "1234.5" << 0
                                       << QVariant(1234.5) << "1234.50" << "";
    // Refusing the comma changes the formula: "15*3" is evaluated and gives 45, where the German
    // row above gets 4.5 from the same keys.
    QTest::newRow("en formula comma") << english << etFormula << "1,5*3" << "15*3" << 1
                                      << QVariant(45.0) << "45" << "";
}

// Under the locale in force a decimal can be typed as the locale writes it, and leaving the edit
// reads it.
void TestOrvEditKeys::decimalSeparator()
{
    QFETCH(QLocale, locale);
    QFETCH(TOrvEditType, type);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    QFETCH(QString, error);
    // A default-constructed QLocale is the default in force, so it has to be taken before the next
    // line replaces it.
    const QLocale saved;
    QLocale::setDefault(locale);
    FA->SetEditType(type);
    FA->Loaded();
    // Keeps the message box away in the row that ends in an error, so the focus can move on to B.
    FA->SetOnError([](QObject *) {});
    FA->setFocus();
    QTest::keyClicks(FA, typed);
    // All results go into local variables and the locale is restored before the first comparison.
    // A failing QCOMPARE returns from the function at once and would otherwise leave the German
    // locale in place for the tests that follow.
    const QString typedText = FA->text();
    const int typedBeeps = FA->Beeps;
    FB->setFocus();
    const QString shownText = FA->text();
    const QString errorText = FA->ErrorText();
    const QVariant held = FA->Value();
    QLocale::setDefault(saved);
    QCOMPARE(typedText, text);
    QCOMPARE(typedBeeps, beeps);
    QCOMPARE(errorText, error);
    QCOMPARE(shownText, shown);
    // Compared as numbers, because the integer row holds an int and the others a double.
    QCOMPARE(held.toDouble(), value.toDouble());
}

void TestOrvEditKeys::escapeAndEnter_data()
{
    QTest::addColumn<TOrvEditType>("type");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("beeps");
    // With nothing to take the key, a filtered kind treats Esc and Enter as refused characters and
    // beeps, while a text edit stays silent.
    QTest::newRow("Esc in a date edit") << etDate << int(Qt::Key_Escape) << 1;
    QTest::newRow("Esc in a text edit") << etText << int(Qt::Key_Escape) << 0;
    QTest::newRow("Enter in an integer edit") << etInteger << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter in a text edit") << etText << int(Qt::Key_Return) << 0;
}

// Enter as Tab is off here; nothing on the plain form takes the keys.
void TestOrvEditKeys::escapeAndEnter()
{
    QFETCH(TOrvEditType, type);
    QFETCH(int, key);
    QFETCH(int, beeps);
    FA->SetEditType(type);
    // Needs to be turned off explicitly, otherwise Enter would move the focus to the next edit and
    // the check for it staying on A would fail.
    FA->SetEnterAsTab(false);
    FA->setFocus();
    FA->setText(QStringLiteral("12"));
    QSignalSpy returns(FA, &QLineEdit::returnPressed);
    QTest::keyClick(FA, Qt::Key(key));
    QCOMPARE(FA->Beeps, beeps);
    QCOMPARE(FA->text(), QStringLiteral("12"));
    QCOMPARE(QApplication::focusWidget(), FA);
    // Enter is still announced through returnPressed(), even in the integer edit where it also
    // beeps.
    QCOMPARE(returns.count(), key == Qt::Key_Return ? 1 : 0);
}

void TestOrvEditKeys::dialogTakesEscapeAndEnter()
{
    QDialog dialog;
    auto *edit = new TBeepEdit(&dialog);
    edit->SetEditType(etDate);
    // The edit stays empty during the test, and an empty date would otherwise be an error when the
    // focus leaves it.
    edit->SetAllowEmpty(true);
    edit->SetEnterAsTab(false);
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    // A default button gives Enter a taker in the dialog: it is clicked and the edit does not
    // beep, unlike on the plain form of escapeAndEnter().
    ok->setDefault(true);
    ok->move(0, 40);
    QSignalSpy clicks(ok, &QPushButton::clicked);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    // The click is counted but not connected to anything that closes the dialog, so the dialog is
    // still open for the Esc step below.
    QCOMPARE(clicks.count(), 1);
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(edit->Beeps, 0);
    // QDialog closes itself on Esc, which shows that the edit passed the key on to it.
    QVERIFY(!dialog.isVisible());
}

void TestOrvEditKeys::moveKeys_data()
{
    QTest::addColumn<TArrowsHandling>("arrows");
    QTest::addColumn<bool>("tabStopsOnly");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("to");

    const int none = Qt::NoModifier;
    // From B the next control in order is Skip, which is no tab stop, so the move ends on C.
    QTest::newRow("Enter skips a non tab stop") << ahAsTabs << true << "B" << int(Qt::Key_Return)
                                                << none << "C";
    QTest::newRow("keypad Enter") << ahAsTabs << true << "B" << int(Qt::Key_Enter)
                                  << int(Qt::KeypadModifier) << "C";
    QTest::newRow("Enter wraps round") << ahAsTabs << true << "C" << int(Qt::Key_Return) << none
                                       << "A";
    // Without the limit to tab stops, the same key from B stops at Skip.
    QTest::newRow("Enter to any focusable control") << ahAsTabs << false << "B"
                                                    << int(Qt::Key_Return) << none << "Skip";
    // With a modifier neither Enter nor the arrows move the focus; the rows for Shift+Down and
    // Ctrl+Up check the same.
    QTest::newRow("Shift+Enter stays") << ahAsTabs << true << "B" << int(Qt::Key_Return)
                                       << int(Qt::ShiftModifier) << "B";
    QTest::newRow("Down as Tab") << ahAsTabs << true << "B" << int(Qt::Key_Down) << none << "C";
    // Going backwards from B reaches A directly. From A it wraps round to C, as the next row
    // shows.
    QTest::newRow("Up as Shift+Tab") << ahAsTabs << true << "B" << int(Qt::Key_Up) << none << "A";
    QTest::newRow("Up wraps round") << ahAsTabs << true << "A" << int(Qt::Key_Up) << none << "C";
    QTest::newRow("Shift+Down stays") << ahAsTabs << true << "B" << int(Qt::Key_Down)
                                      << int(Qt::ShiftModifier) << "B";
    QTest::newRow("Ctrl+Up stays") << ahAsTabs << true << "B" << int(Qt::Key_Up)
                                   << int(Qt::ControlModifier) << "B";
    QTest::newRow("Left moves the caret") << ahAsTabs << true << "B" << int(Qt::Key_Left) << none
                                          << "B";
    QTest::newRow("Down as ordinary key") << ahVKeys << true << "B" << int(Qt::Key_Down) << none
                                          << "B";
    QTest::newRow("Down not handled") << ahNone << true << "B" << int(Qt::Key_Down) << none
                                      << "B";
    // The arrow setting has no say over Enter, which moves on by its own setting.
    QTest::newRow("Enter still moves with ahNone") << ahNone << true << "A"
                                                   << int(Qt::Key_Return) << none << "B";
}

void TestOrvEditKeys::moveKeys()
{
    QFETCH(TArrowsHandling, arrows);
    QFETCH(bool, tabStopsOnly);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, to);
    for (TBeepEdit *edit : {FA, FB, FC}) {
        edit->SetArrowsHandling(arrows);
        edit->SetTabStopsOnly(tabStopsOnly);
    }
    // The data names A, B or C. Skip is a plain QLineEdit and would not be found as a start.
    auto *start = FForm->findChild<TBeepEdit *>(from);
    start->setFocus();
    // Gives the test a known text, so that a key which typed or deleted something would show in
    // the final comparison.
    start->setText(QStringLiteral("42"));
    QTest::keyClick(start, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Stops the test if no control has the focus, before the next line uses the pointer.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    // The key typed nothing and did not beep.
    QCOMPARE(start->text(), QStringLiteral("42"));
    QCOMPARE(start->Beeps, 0);
}

void TestOrvEditKeys::tabWhenFull_data()
{
    QTest::addColumn<TOrvEditType>("type");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("focus");

    // Four characters plus one reach the limit of five, so the typed key fills the field and the
    // focus moves to B.
    QTest::newRow("fifth character") << etText << 5 << "1234" << false << "5" << "" << "12345"
                                     << "B";
    QTest::newRow("punctuation key") << etText << 5 << "abcd" << false << "-" << "" << "abcd-"
                                     << "B";
    QTest::newRow("fourth character") << etText << 5 << "123" << false << "4" << "" << "1234"
                                      << "A";
    // The field is full beforehand, but the key replaces the selection and leaves a single
    // character. What counts is the length after the key, so the focus stays.
    QTest::newRow("over a full selection") << etText << 5 << "12345" << true << "6" << ""
                                           << "6" << "A";
    // A paste may fill the field without moving on; the move is tied to a typed character.
    QTest::newRow("pasted") << etText << 5 << "1234" << false << "" << "5" << "12345" << "A";
    // The refused "x" must not leave a trace that makes the following paste look like a typed
    // character: the field gets full, but the focus stays.
    QTest::newRow("pasted after a refused key") << etInteger << 5 << "1234" << false << "x" << "5"
                                                << "12345" << "A";
    QTest::newRow("no limit") << etText << 0 << "1234" << false << "5" << "" << "12345" << "A";
}

void TestOrvEditKeys::tabWhenFull()
{
    QFETCH(TOrvEditType, type);
    QFETCH(int, maxLength);
    QFETCH(QString, before);
    QFETCH(bool, selectAll);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(QString, focus);
    FA->SetEditType(type);
    FA->SetTabWhenFull(true);
    FA->SetMaxLength(maxLength);
    // For the row without a limit this has to read back as 0, and not as the 32767 that QLineEdit
    // uses for its own default.
    QCOMPARE(FA->MaxLength(), maxLength);
    FA->setText(before);
    FA->setFocus();
    // Either the whole text is selected and gets replaced, or the caret goes to the end and the
    // new character is appended.
    if (selectAll)
        FA->selectAll();
    else
        FA->end(false);
    // An empty string types nothing, so the row for a plain paste passes straight on to the
    // clipboard step.
    QTest::keyClicks(FA, typed);
    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(FA, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(FA->text(), after);
}

void TestOrvEditKeys::phoneReentryAfterFullMove()
{
    FA->SetEditType(etPhone);
    FA->SetTabWhenFull(true);
    // Ten is enough for the digits but not for the formatted number: "(555) 123-4567" has 14
    // characters and must not be cut off when the edit is left.
    FA->SetMaxLength(10);
    FA->setFocus();
    QTest::keyClicks(FA, QStringLiteral("5551234567"));
    QCOMPARE(QApplication::focusWidget(), FB);
    QCOMPARE(FA->text(), QStringLiteral("(555) 123-4567"));
    // Entering strips the text back to ten digits, which fills the field exactly. Since no key was
    // typed, the focus has to stay instead of jumping on to B again.
    FA->setFocus();
    QCOMPARE(FA->text(), QStringLiteral("5551234567"));
    QCOMPARE(QApplication::focusWidget(), FA);
}

void TestOrvEditKeys::enteringRewritesText()
{
    FA->SetEditType(etPhone);
    FA->setText(QStringLiteral("1 (555) 123-4567"));
    // Entered as if by Tab, which is expected to select the whole rewritten text, so that the next
    // key replaces it.
    FA->setFocus(Qt::TabFocusReason);
    QCOMPARE(FA->text(), QStringLiteral("15551234567"));
    QCOMPARE(FA->selectedText(), FA->text());
    FB->setFocus();
    // The digits are formatted again on leaving: eleven of them, so the leading 1 stands in front
    // of the area code.
    QCOMPARE(FA->text(), QStringLiteral("1 (555) 123-4567"));

    FA->SetEditType(etSSN);
    FA->setText(QStringLiteral("123-45-6789"));
    FA->setFocus();
    QCOMPARE(FA->text(), QStringLiteral("123456789"));
    FB->setFocus();
    QCOMPARE(FA->text(), QStringLiteral("123-45-6789"));
}

void TestOrvEditKeys::focusColours()
{
    // Resolved once and used as the expected background whenever A is not focused, up to the point
    // where the unfocused colour is changed.
    const QRgb window = rgbOf(clWindow);
    QCOMPARE(FA->Color(), clWindow);
    QCOMPARE(backgroundOf(FA), window);
    FA->setFocus();
    QCOMPARE(FA->Color(), clAqua);
    QCOMPARE(FA->FontColor(), clWindowText);
    QCOMPARE(backgroundOf(FA), rgbOf(clAqua));
    FB->setFocus();
    QCOMPARE(backgroundOf(FA), window);
    // The font colour after leaving is the unfocused one, clBlack, and not the clWindowText used
    // while focused.
    QCOMPARE(FA->FontColor(), clBlack);
    QCOMPARE(backgroundOf(FB), rgbOf(clAqua));

    // A new focus colour shows at once on the focused control.
    FB->ColorFocused()->SetBackground(clYellow);
    QCOMPARE(backgroundOf(FB), rgbOf(clYellow));
    // A new unfocused colour shows at once where the control is not focused, and on leaving
    // where it is.
    FA->SetUnfocusedColor(clSilver);
    QCOMPARE(backgroundOf(FA), rgbOf(clSilver));
    FB->SetUnfocusedColor(clSilver);
    // B has the focus at this point, so the new unfocused colour is stored but not yet visible.
    QCOMPARE(backgroundOf(FB), rgbOf(clYellow));
    FC->setFocus();
    QCOMPARE(backgroundOf(FB), rgbOf(clSilver));
    // No focus background: the unfocused one stays while focused.
    FB->ColorFocused()->SetBackground(clNone);
    FB->setFocus();
    QCOMPARE(backgroundOf(FB), rgbOf(clSilver));

    // Switching to another window (or opening a popup menu) does not leave the edit.
    int exits = 0;
    FB->SetOnExitValid([&exits](QObject *) { ++exits; });
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        // Sent by hand, because the real focus does not move here. The edit has to look at the
        // reason: for these two it stays entered and neither validates nor reports a valid exit.
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(FB, &out);
    }
    QVERIFY(FB->IsFocused());
    QCOMPARE(exits, 0);
    // A real move to another control is the counterpart: the edit is left and the exit is counted
    // once.
    FC->setFocus();
    QVERIFY(!FB->IsFocused());
    QCOMPARE(exits, 1);
}

void TestOrvEditKeys::schemeColours()
{
    {
        // Kept in a block of its own so that the registry object is gone before the edit looks up
        // the scheme.
        palinor::TRegistry reg;
        QVERIFY(reg.OpenKey(QStringLiteral("Software\\EditSchemeApp\\System\\Colors"), true));
        reg.WriteString(QStringLiteral("Focused"), QStringLiteral("clLime"));
        reg.WriteString(QStringLiteral("FocusedText"), QStringLiteral("clNavy"));
    }
    // Focused first, so that the scheme's background has to show at once instead of at the next
    // entry.
    FA->setFocus();
    // Setting the name makes the edit read its focus colours from that application's key and also
    // enters it in the list of registered controls.
    FA->ORVColors()->SetAppName(QStringLiteral("EditSchemeApp"));
    QCOMPARE(FA->ColorFocused()->Background(), clLime);
    QCOMPARE(FA->ColorFocused()->Font(), clNavy);
    QCOMPARE(backgroundOf(FA), rgbOf(clLime));
    QVERIFY(AppColors().RegisteredControls(QStringLiteral("EditSchemeApp")).contains(FA));
    // Destroying the edit must take it off the list, or the shared colours would keep a dangling
    // pointer.
    delete FA;
    FA = nullptr;
    QVERIFY(AppColors().RegisteredControls(QStringLiteral("EditSchemeApp")).isEmpty());
}

void TestOrvEditKeys::labelAccents()
{
    auto *label = new TOrvLabel(FForm);
    label->SetCaption(QStringLiteral("&Name"));
    label->SetFontColor(clBlack);
    // Set before the label is attached. The edit shows this colour while it is focused and hands
    // it back when the label is detached.
    label->SetAccelColorChar(clRed);
    label->move(150, 0);
    label->show();
    auto *second = new TOrvLabel(FForm);
    second->SetCaption(QStringLiteral("N&o"));
    second->SetAccelColorChar(clBlue);

    label->SetFocusEdit(FA);
    second->SetFocusEdit(FA);
    QCOMPARE(FA->Labels(), (QList<TORVCustomLabel *>{label, second}));
    // Attached to an edit without focus, the label's accent takes its font colour, so the
    // accelerator does not stand out.
    QCOMPARE(label->AccelColorChar(), clBlack);
    FA->setFocus();
    QCOMPARE(label->AccelColorChar(), clRed);
    QCOMPARE(second->AccelColorChar(), clBlue);
    // The property alone does not prove that the label was redrawn, so the test looks for at least
    // one pure red pixel in the picture and stops at the first.
    const QImage shown = label->grab().toImage();
    bool red = false;
    for (int x = 0; x < shown.width() && !red; ++x)
        for (int y = 0; y < shown.height() && !red; ++y)
            red = shown.pixel(x, y) == qRgb(255, 0, 0);
    QVERIFY(red);
    FB->setFocus();
    QCOMPARE(label->AccelColorChar(), clBlack);
    QCOMPARE(second->AccelColorChar(), second->FontColor());

    // Detached, the label gets its own accent back and no longer follows the edit.
    label->SetFocusEdit(nullptr);
    // The label was detached while its accent was toned down to black, so this is its own red
    // coming back, not just the last colour shown.
    QCOMPARE(label->AccelColorChar(), clRed);
    QCOMPARE(FA->Labels(), (QList<TORVCustomLabel *>{second}));
    // Entering and leaving A would turn the accent red and then black if the edit still held on to
    // the label.
    FA->setFocus();
    FB->setFocus();
    QCOMPARE(label->AccelColorChar(), clRed);

    // A label destroyed while attached leaves the edit.
    delete second;
    QVERIFY(FA->Labels().isEmpty());
    // Goes through the colour change on entering and leaving once more, which would touch the
    // deleted label if the edit had kept it.
    FA->setFocus();
    FB->setFocus();
}

void TestOrvEditKeys::labelsOnDestruction()
{
    auto *label = new TOrvLabel(FForm);
    label->SetCaption(QStringLiteral("&Name"));
    label->SetAccelColorChar(clRed);
    label->SetFocusEdit(FA);
    QCOMPARE(label->FocusEdit(), FA);
    // The opposite order to the end of labelAccents(): here the edit goes first, and the label has
    // to forget it and remain usable with another one.
    delete FA;
    FA = nullptr;
    QCOMPARE(label->FocusEdit(), nullptr);
    label->SetFocusEdit(FB);
    QCOMPARE(FB->Labels(), (QList<TORVCustomLabel *>{label}));
}

void TestOrvEditKeys::alignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("onTheLeft");
    QTest::newRow("left") << int(taLeftJustify) << false << true;
    QTest::newRow("right") << int(taRightJustify) << false << false;
    // The alignment is mirrored when the layout runs from right to left, so right-aligned text
    // appears on the left and left-aligned text on the right.
    QTest::newRow("right, right to left") << int(taRightJustify) << true << true;
    QTest::newRow("left, right to left") << int(taLeftJustify) << true << false;
}

void TestOrvEditKeys::alignment()
{
    QFETCH(int, alignment);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, onTheLeft);
    FA->SetAlignment(TAlignment(alignment));
    FA->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    FA->setText(QStringLiteral("WWW"));
    // A does not have the focus, so no caret or selection adds dark pixels to those of the text.
    const auto [first, last] = darkColumns(FA);
    // Fails when no text was found; otherwise the -1 would pass the comparison for the left side
    // below.
    QVERIFY(first >= 0);
    const int middle = FA->width() / 2;
    // The whole text has to lie in one half: its right end left of the middle, or its left end
    // right of it. With a width of 140 the middle is at 70.
    if (onTheLeft)
        QVERIFY2(last < middle, qPrintable(QString::number(last)));
    else
        QVERIFY2(first > middle, qPrintable(QString::number(first)));
}

QTEST_MAIN(TestOrvEditKeys)
#include "tst_orvedit_keys.moc"
