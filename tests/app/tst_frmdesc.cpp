// SPDX-License-Identifier: MIT
// The slot text editor, driven with the keyboard and the mouse as a user drives it.

#include "GameChannels.h"
#include "Language.h"
#include "ScriptedModalHost.h"
#include "frmDesc.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

// Drives the slot text editor with simulated key and mouse events, then checks its layout and the
// texts it hands back. Some tests build a TfrmDesc directly; others call EditSlotTexts after
// queuing a script on a TScriptedModalHost, and the script receives the open dialog, acts on it
// and returns a result code. A script has to be queued before the call and writes what it saw into
// captured locals, which the test checks after the call. Qt Test runs a slot once for each row
// that its "_data" partner adds. TDescControls and layoutFault are the shared helpers for reaching
// and measuring the controls.
class TestFrmDesc : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void header_data();
    void header();
    void layoutFollowsTheText_data();
    void layoutFollowsTheText();
    void layoutFollowsTheTextInGerman_data();
    void layoutFollowsTheTextInGerman();
    void exampleFieldHoldsItsLine_data();
    void exampleFieldHoldsItsLine();
    void keys_data();
    void keys();
    void otherKeysEdit();
    void pastedLineBreaks();
    void centredOnOwner();
};

namespace {

// The editor's controls, found by their names as a script of the modal host finds them.
template <typename T>
T *control(const QWidget &window, const char *name)
{
    // The search covers nested children too. A missing or wrongly typed control ends the whole
    // test program through qFatal, so callers use the result without a null check.
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("the editor has no %s", name);
    return found;
}

// Borrowed pointers to the editor's controls, looked up once on construction. The window owns
// them, so this object must not be used after the window is gone.
struct TDescControls {
    explicit TDescControls(const QWidget &d)
        : lblSlot(control<QLabel>(d, "lblSlot"))
        , Bevel1(control<QFrame>(d, "Bevel1"))
        , lblDesc(control<QLabel>(d, "lblDesc"))
        , lblEx(control<QLabel>(d, "lblEx"))
        , edtDesc(control<QLineEdit>(d, "edtDesc"))
        , edtEx(control<QLineEdit>(d, "edtEx"))
        , Buttons(control<QDialogButtonBox>(d, "Buttons"))
        , btnOK(control<QPushButton>(d, "btnOK"))
        , btnCancel(control<QPushButton>(d, "btnCancel"))
    {
    }
    QLabel *lblSlot;
    QFrame *Bevel1;
    QLabel *lblDesc;
    QLabel *lblEx;
    QLineEdit *edtDesc;
    QLineEdit *edtEx;
    QDialogButtonBox *Buttons;
    QPushButton *btnOK;
    QPushButton *btnCancel;
};

} // namespace

// Checks the fixed look of a directly built editor, then the tab order, then the same window as
// EditSlotTexts opens it.
void TestFrmDesc::layout()
{
    TfrmDesc d;
    const TDescControls c(d);
    d.SetSlot(12);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QCOMPARE(d.size(), d.minimumSize());
    QCOMPARE(d.windowTitle(), QStringLiteral("Description & Example"));
    QVERIFY2(!(d.windowFlags() & Qt::WindowMaximizeButtonHint), "no maximise button");
    QVERIFY2(!(d.windowFlags() & Qt::WindowMinimizeButtonHint), "no minimise button");
    QVERIFY(c.lblSlot->font().bold());
    // QFontInfo reports the size of the font really in use; QFont::pixelSize() would be -1 for a
    // font set in points.
    QVERIFY(QFontInfo(c.lblSlot->font()).pixelSize() > QFontInfo(c.lblDesc->font()).pixelSize());
    QCOMPARE(c.lblDesc->text(), QStringLiteral("Description:"));
    QCOMPARE(c.lblEx->text(), QStringLiteral("Example text:"));
    QVERIFY(c.Bevel1->frameShape() == QFrame::HLine);
    // A mnemonic mark in the caption would spoil the comparison. The text is a returned copy, so
    // the button itself keeps its mark.
    QCOMPARE(c.btnOK->text().remove(u'&'), QStringLiteral("OK"));
    QCOMPARE(c.btnCancel->text().remove(u'&'), QStringLiteral("Cancel"));
    QVERIFY(c.btnOK->isDefault());
    // Tab order: the description first, then the example, then the buttons and round again.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(c.edtDesc));
    QTest::keyClick(c.edtDesc, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(c.edtEx));
    QWidget *focus = c.edtEx;
    QList<QWidget *> visited;
    // Expected are three steps: the two buttons, then back to the description. The limit of four
    // ends the loop when the focus never comes back, and the size check below then fails. The
    // order of the two buttons is left open, as a button box arranges them by platform.
    for (int i = 0; i < 4 && focus != c.edtDesc; ++i) {
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        visited << focus;
    }
    QCOMPARE(visited.size(), 3);
    QVERIFY(visited.contains(c.btnOK));
    QVERIFY(visited.contains(c.btnCancel));
    QCOMPARE(visited.last(), static_cast<QWidget *>(c.edtDesc));

    // The editor shows the slot and the slot's texts.
    TScriptedModalHost host;
    QStringList shown;
    // The script returns Accepted without pressing a key, so it tests only what the editor was
    // filled with. The cast relies on EditSlotTexts opening a TfrmDesc.
    host.DialogScripts.push_back([&shown](QDialog &dialog) {
        auto &e = static_cast<TfrmDesc &>(dialog);
        const TDescControls ce(e);
        shown << ce.lblSlot->text() << ce.edtDesc->text() << ce.edtEx->text();
        return int(QDialog::Accepted);
    });
    QString description = QStringLiteral("Group");
    QString example = QStringLiteral("Buff me!");
    QVERIFY(EditSlotTexts(nullptr, 3, description, example));
    // "Group" appears twice for different reasons: in the header it is the channel of slot 3, in
    // the edit it is the description passed in.
    QCOMPARE(shown, QStringList({"Slot 3 · Group", "Group", "Buff me!"}));
    QCOMPARE(host.DialogTitles, QStringList(QStringLiteral("Description & Example")));
}

// The rows sit on both sides of the limit: slot 134 is the last with a channel name, and from 135
// on the header is just the slot number.
void TestFrmDesc::header_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("header");
    QTest::newRow("first slot") << 1 << "Slot 1 · Say";
    QTest::newRow("emote") << 8 << "Slot 8 · Emote";
    QTest::newRow("long channel name") << 9 << "Slot 9 · Spells (memorising, scribing, casting)";
    QTest::newRow("last known channel") << 134 << "Slot 134 · Raid victory";
    QTest::newRow("beyond the known channels") << 135 << "Slot 135";
    QTest::newRow("far beyond") << 1000 << "Slot 1000";
}

void TestFrmDesc::header()
{
    // What the editor opened from the list shows: the slot and the channel the game colours
    // with it, read off the window while it is shown; the whole header fits in the window.
    QFETCH(int, slot);
    QFETCH(QString, header);
    TScriptedModalHost host;
    QString shown;
    QString fault;
    // Assertion macros return without a value and so cannot be used in a script that returns an
    // int. Failures are kept in a string and asserted after the call; -1, neither Accepted nor
    // Rejected, reports a window that never appeared.
    host.DialogScripts.push_back([&](QDialog &dialog) {
        auto &d = static_cast<TfrmDesc &>(dialog);
        const TDescControls c(d);
        d.show();
        if (!QTest::qWaitForWindowExposed(&d))
            return -1;
        shown = c.lblSlot->text();
        const QFontMetrics fm(c.lblSlot->font());
        // geometry() is in the parent's coordinates, so comparing it with the window's rect relies
        // on the label being a direct child of the window.
        if (c.lblSlot->width() < fm.horizontalAdvance(shown) || !d.rect().contains(c.lblSlot->geometry()))
            fault = QStringLiteral("the header is cut");
        // Return ends the editor, and result() then holds the code that the script passes on.
        QTest::keyClick(c.edtDesc, Qt::Key_Return);
        return d.result();
    });
    QString desc = QStringLiteral("a");
    QString ex = QStringLiteral("b");
    QVERIFY(EditSlotTexts(nullptr, slot, desc, ex));
    QCOMPARE(shown, header);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The static method must give the same header without any window.
    QCOMPARE(TfrmDesc::SlotHeader(slot), header);
}

namespace {

// Where two controls of the editor collide, or one reaches outside the window, or a text is
// cut: empty when the layout holds.
QString layoutFault(const TfrmDesc &d)
{
    const TDescControls c(d);
    // The names serve only the fault messages. OK and Cancel are not in this list; their sizes are
    // checked further down.
    const QList<QPair<QString, QWidget *>> controls = {
        {"header", c.lblSlot},       {"bevel", c.Bevel1},         {"description label", c.lblDesc},
        {"description", c.edtDesc},  {"example label", c.lblEx},  {"example", c.edtEx},
        {"buttons", c.Buttons}};
    // Starting j at i + 1 compares each pair once, 21 pairs for the seven controls. Rectangles
    // intersect only when they share a pixel, so controls that merely touch pass.
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QRect r = controls[i].second->geometry();
        if (!d.rect().contains(r))
            return controls[i].first + " is cut by the window's edge";
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            if (r.intersects(controls[j].second->geometry()))
                return controls[i].first + " overlaps " + controls[j].first;
        }
    }
    for (const QLabel *label : {c.lblSlot, c.lblDesc, c.lblEx}) {
        const QFontMetrics fm(label->font());
        if (label->width() < fm.horizontalAdvance(label->text()) || label->height() < fm.height())
            return label->text() + " is cut";
    }
    // A button's size hint already includes the room around its caption, so anything smaller cuts
    // into it.
    for (const QPushButton *button : {c.btnOK, c.btnCancel}) {
        if (button->width() < button->sizeHint().width() || button->height() < button->sizeHint().height())
            return button->text() + " is cut";
    }
    for (const QLineEdit *edit : {c.edtDesc, c.edtEx}) {
        // The style's contents area inside the frame holds a whole line of the font, and the
        // edit a usual line of chat.
        QStyleOptionFrame option;
        // initFrom() copies the widget's rect, font and state but not its frame width. That has to
        // be filled in before the style is asked for the contents area, or the frame would not be
        // taken off.
        option.initFrom(edit);
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        if (contents.height() < edit->fontMetrics().height())
            return edit->objectName() + " is lower than its text";
        if (edit->width() < edit->fontMetrics().horizontalAdvance(QStringLiteral("Tarv tells the group, 'Buff me!'")))
            return edit->objectName() + " is narrower than a line of chat";
    }
    // The title bar holds the whole title beside the window's icon and close button.
    QFont titleFont = QApplication::font();
    // A bold application font stands in for the title's font. Three bar heights are set aside next
    // to the text: with a bar of 24 pixels the window must be at least 72 pixels wider than its
    // title.
    titleFont.setBold(true);
    const int bar = d.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &d);
    if (d.frameGeometry().width() < QFontMetrics(titleFont).horizontalAdvance(d.windowTitle()) + 3 * bar)
        return QStringLiteral("the title is cut");
    return {};
}

} // namespace

void TestFrmDesc::layoutFollowsTheText_data()
{
    QTest::addColumn<int>("letterSpacing"); // percent of the face's own spacing
    QTest::addColumn<int>("pixelHeight");   // 0: the form's font as it is
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("whileShown"); // the slot changes after the window is shown

    QTest::newRow("a narrow face") << 60 << 0 << 12 << false;
    QTest::newRow("the form's font") << 100 << 0 << 12 << false;
    QTest::newRow("a face half again as wide") << 150 << 0 << 12 << false;
    QTest::newRow("a face twice as wide, a long channel name") << 200 << 0 << 9 << false;
    QTest::newRow("a tall face") << 100 << 24 << 34 << false;
    // A negative height is a switch, not a size: the test then starts from the application's font
    // instead of the form's.
    QTest::newRow("the system's font size") << 100 << -1 << 8 << false;
    QTest::newRow("slot changed while shown") << 150 << 0 << 9 << true;
}

void TestFrmDesc::layoutFollowsTheText()
{
    QFETCH(int, letterSpacing);
    QFETCH(int, pixelHeight);
    QFETCH(int, slot);
    QFETCH(bool, whileShown);

    TfrmDesc d;
    const TDescControls c(d);
    // Stretching whatever face this machine has stands in for a wider face than the design's.
    QFont f = pixelHeight < 0 ? QApplication::font() : d.font();
    // The percentage applies to each character's advance: 100 leaves it alone, 200 doubles it.
    f.setLetterSpacing(QFont::PercentageSpacing, letterSpacing);
    if (pixelHeight > 0)
        f.setPixelSize(pixelHeight);
    d.setFont(f);
    // The shown-window row starts with the short header of slot 1, so that the later change to
    // slot 9 really needs more width.
    d.SetSlot(whileShown ? 1 : slot);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    if (whileShown) {
        // The window is re-arranged for the new header (wider where it needs more room).
        d.SetSlot(slot);
        const QFontMetrics header(c.lblSlot->font());
        // Re-arranging may wait for the event loop, so the check is repeated while events are
        // processed, until it holds or times out.
        QTRY_VERIFY(c.lblSlot->width() >= header.horizontalAdvance(TfrmDesc::SlotHeader(slot)));
    }

    QCOMPARE(c.lblSlot->text(), TfrmDesc::SlotHeader(slot));
    const QString fault = layoutFault(d);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Top to bottom: the header, the bevel, each label above its edit, the buttons last.
    QVERIFY(c.Bevel1->y() > c.lblSlot->geometry().bottom());
    // bottom() is the last row inside a control: one at y 10 with height 20 ends at 29, so the
    // next may start at 30 and still pass.
    QVERIFY(c.lblDesc->y() > c.Bevel1->geometry().bottom());
    QVERIFY(c.edtDesc->y() > c.lblDesc->geometry().bottom());
    QVERIFY(c.lblEx->y() > c.edtDesc->geometry().bottom());
    QVERIFY(c.edtEx->y() > c.lblEx->geometry().bottom());
    QVERIFY(c.Buttons->y() > c.edtEx->geometry().bottom());
    // The window stays fixed in size.
    QCOMPARE(d.minimumSize(), d.size());
    QCOMPARE(d.maximumSize(), d.size());
}

// The same layouts with the German captions, which run longer than the English.
void TestFrmDesc::layoutFollowsTheTextInGerman_data()
{
    // The German test runs the body of the English one, so its rows need the same columns.
    layoutFollowsTheText_data();
}

void TestFrmDesc::layoutFollowsTheTextInGerman()
{
    // The destructor puts English back even when a failed check leaves the test early; otherwise
    // the tests that follow would meet German captions.
    struct TGerman {
        TGerman() { palinor::InstallTranslations(QStringLiteral("de")); }
        ~TGerman() { palinor::InstallTranslations(QStringLiteral("en")); }
    } german;
    // Proves the translation is in force first. Without it the layout checks could pass on English
    // captions.
    QCOMPARE(TfrmDesc().windowTitle(), QStringLiteral("Beschreibung & Beispiel"));
    // The called body fetches its values from the current German row. It compares the header with
    // SlotHeader() rather than with a fixed English text, so it holds in either language.
    layoutFollowsTheText();
}

void TestFrmDesc::exampleFieldHoldsItsLine_data()
{
    QTest::addColumn<int>("letterSpacing"); // percent of the face's own spacing
    QTest::addColumn<int>("pixelHeight");   // 0: the form's font as it is
    QTest::addColumn<QString>("example");   // the slot's own example line

    const QString shortLine = QStringLiteral("Hi");
    const QString longLine = QStringLiteral("Tarv tells the raid, 'Everyone to the north wall, "
                                            "pull the named one past the gate and keep the adds "
                                            "off the healers until it is down!'");
    QTest::newRow("the form's font") << 100 << 0 << shortLine;
    QTest::newRow("a face half again as wide") << 150 << 0 << shortLine;
    QTest::newRow("a line of the slot's own, longer than the game's") << 100 << 0 << longLine;
    // At triple width the lines may not fit on the screen; this row is for the case where the
    // window may only grow as far as the screen allows.
    QTest::newRow("a face wider than the screen holds") << 300 << 0 << shortLine;
    QTest::newRow("a tall face and a long line") << 100 << 30 << longLine;
}

void TestFrmDesc::exampleFieldHoldsItsLine()
{
    // The example edit shows a whole example line, the game's longest or the slot's own,
    // without scrolling, as far as the screen has room; the window stays on the screen.
    QFETCH(int, letterSpacing);
    QFETCH(int, pixelHeight);
    QFETCH(QString, example);
    TScriptedModalHost host;
    QString fault;
    // The font is changed before the window is shown, so the measurements below are of the layout
    // made for that font.
    host.DialogScripts.push_back([&](QDialog &dialog) {
        auto &d = static_cast<TfrmDesc &>(dialog);
        QFont f = d.font();
        f.setLetterSpacing(QFont::PercentageSpacing, letterSpacing);
        if (pixelHeight > 0)
            f.setPixelSize(pixelHeight);
        d.setFont(f);
        d.show();
        if (!QTest::qWaitForWindowExposed(&d))
            return -1;
        const TDescControls c(d);
        QStyleOptionFrame option;
        option.initFrom(c.edtEx);
        option.lineWidth = c.edtEx->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, c.edtEx);
        const QMargins margins = c.edtEx->textMargins();
        // Inside the frame the edit keeps 2 pixels either side of its text.
        const int shown = c.edtEx->style()->subElementRect(QStyle::SE_LineEditContents, &option, c.edtEx).width()
                          - margins.left() - margins.right() - 4;
        // The available geometry leaves out areas such as a task bar, so the limit can be narrower
        // than the screen itself.
        const QRect screen = d.screen()->availableGeometry();
        if (d.frameGeometry().width() > screen.width())
            fault = QStringLiteral("the window is wider than the screen");
        // Where a line does not fit, the window has taken (nearly) the screen's whole width.
        const bool screenFull = d.frameGeometry().width() >= screen.width() * 9 / 10;
        // The slot's own line comes first, then the example of each channel; channels are numbered
        // from 1 up to and including ChannelCount().
        QStringList lines{example};
        for (int n = 1; n <= GameChannels::ChannelCount(); ++n)
            lines << GameChannels::ChannelExample(n);
        for (const QString &line : std::as_const(lines)) {
            const int needed = c.edtEx->fontMetrics().horizontalAdvance(line);
            // On a screen 1920 pixels wide, a window of 1728 or more counts as full and a line
            // that does not fit is accepted. Below that it is a fault, and the last such line is
            // the one reported.
            if (needed > shown && !screenFull)
                fault = QStringLiteral("the example edit does not show \"%1\" whole").arg(line);
        }
        QTest::keyClick(c.edtEx, Qt::Key_Return);
        return d.result();
    });
    QString desc = QStringLiteral("Raid");
    QVERIFY(EditSlotTexts(nullptr, 16, desc, example));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The typed texts are added to the starting "Say" and "Hi", so "!" and "?" give "Say!" and "Hi?"
// where the editor is accepted, and the starting texts where it is cancelled. The words in "how"
// must match those compared in keys(); any other word there closes the window.
void TestFrmDesc::keys_data()
{
    QTest::addColumn<QString>("typedDesc");
    QTest::addColumn<QString>("typedEx");
    QTest::addColumn<QString>("how"); // how the editor is left
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("example");

    QTest::newRow("Enter in the description") << "!" << "?" << "enter desc" << true << "Say!" << "Hi?";
    QTest::newRow("Enter in the example") << "" << "?" << "enter ex" << true << "Say" << "Hi?";
    QTest::newRow("keypad Enter") << "x" << "" << "keypad enter" << true << "Sayx" << "Hi";
    QTest::newRow("Escape in the description") << "!" << "?" << "escape desc" << false << "Say" << "Hi";
    QTest::newRow("Escape in the example") << "!" << "?" << "escape ex" << false << "Say" << "Hi";
    QTest::newRow("Shift+Escape") << "!" << "" << "shift escape" << false << "Say" << "Hi";
    QTest::newRow("close box keeps the texts") << "!" << "?" << "close" << true << "Say!" << "Hi?";
    QTest::newRow("OK button") << "!" << "?" << "ok button" << true << "Say!" << "Hi?";
    QTest::newRow("Cancel button") << "!" << "?" << "cancel button" << false << "Say" << "Hi";
    QTest::newRow("Escape on the focused OK button") << "!" << "?" << "escape on ok" << false << "Say" << "Hi";
    QTest::newRow("Enter on the focused Cancel button") << "!" << "?" << "enter on cancel" << false << "Say"
                                                        << "Hi";
    // "<clear>" is a marker that keys() turns into select and delete; it is not typed.
    QTest::newRow("emptied description") << "<clear>" << "" << "enter ex" << true << "" << "Hi";
}

void TestFrmDesc::keys()
{
    QFETCH(QString, typedDesc);
    QFETCH(QString, typedEx);
    QFETCH(QString, how);
    QFETCH(bool, accepted);
    QFETCH(QString, description);
    QFETCH(QString, example);

    TScriptedModalHost host;
    bool closed = false;
    host.DialogScripts.push_back([&](QDialog &dialog) {
        auto &d = static_cast<TfrmDesc &>(dialog);
        const TDescControls c(d);
        d.show();
        if (!QTest::qWaitForWindowExposed(&d))
            return -1;
        c.edtDesc->setFocus();
        // End puts the caret behind the text and drops any selection, so that typing adds to the
        // text instead of replacing it.
        QTest::keyClick(c.edtDesc, Qt::Key_End);
        if (typedDesc == QLatin1String("<clear>")) {
            c.edtDesc->selectAll();
            QTest::keyClick(c.edtDesc, Qt::Key_Delete);
        } else {
            QTest::keyClicks(c.edtDesc, typedDesc);
        }
        QTest::keyClick(c.edtDesc, Qt::Key_Tab);
        // A line edit entered with Tab selects its whole text. Without End, typing "?" would leave
        // "?" instead of "Hi?".
        QTest::keyClick(c.edtEx, Qt::Key_End);
        QTest::keyClicks(c.edtEx, typedEx);
        // keyClick() delivers to the widget it is given, so the description gets its key here
        // although Tab has moved the focus to the example.
        if (how == QLatin1String("enter desc"))
            QTest::keyClick(c.edtDesc, Qt::Key_Return);
        else if (how == QLatin1String("enter ex"))
            QTest::keyClick(c.edtEx, Qt::Key_Return);
        else if (how == QLatin1String("keypad enter"))
            QTest::keyClick(c.edtEx, Qt::Key_Enter, Qt::KeypadModifier);
        else if (how == QLatin1String("escape desc"))
            QTest::keyClick(c.edtDesc, Qt::Key_Escape);
        else if (how == QLatin1String("escape ex"))
            QTest::keyClick(c.edtEx, Qt::Key_Escape);
        else if (how == QLatin1String("shift escape"))
            QTest::keyClick(c.edtEx, Qt::Key_Escape, Qt::ShiftModifier);
        else if (how == QLatin1String("ok button"))
            QTest::mouseClick(c.btnOK, Qt::LeftButton);
        else if (how == QLatin1String("cancel button"))
            QTest::mouseClick(c.btnCancel, Qt::LeftButton);
        else if (how == QLatin1String("escape on ok")) {
            c.btnOK->setFocus();
            QTest::keyClick(c.btnOK, Qt::Key_Escape);
        } else if (how == QLatin1String("enter on cancel")) {
            // With the focus on Cancel, Enter has to press Cancel even though OK is the default
            // button.
            c.btnCancel->setFocus();
            QTest::keyClick(c.btnCancel, Qt::Key_Return);
        } else
            d.close();
        // Visibility is checked as well because a dialog's result starts as 0, the same as
        // Rejected: a cancel key that did nothing would otherwise look like a success.
        closed = !d.isVisible();
        return d.result();
    });
    QString desc = QStringLiteral("Say");
    QString ex = QStringLiteral("Hi");
    QCOMPARE(EditSlotTexts(nullptr, 1, desc, ex), accepted);
    QVERIFY2(closed, "the key closes the editor");
    QCOMPARE(desc, description);
    QCOMPARE(ex, example);
}

// Keys other than Enter and Escape must stay ordinary editing keys and leave the window open.
void TestFrmDesc::otherKeysEdit()
{
    TfrmDesc d;
    const TDescControls c(d);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    c.edtEx->setFocus();
    QTest::keyClicks(c.edtEx, QStringLiteral("abc"));
    // Left puts the caret before "c", Backspace removes "b" and leaves "ac", then Ctrl+A selects
    // everything and "z" replaces it.
    QTest::keyClick(c.edtEx, Qt::Key_Left);
    QTest::keyClick(c.edtEx, Qt::Key_Backspace);
    QTest::keyClick(c.edtEx, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(c.edtEx, QStringLiteral("z"));
    QCOMPARE(c.edtEx->text(), QStringLiteral("z"));
    QVERIFY(d.isVisible());
    QVERIFY(!d.Cancelled());
}

void TestFrmDesc::pastedLineBreaks()
{
    // Each text is one value line of the options file: a pasted line break must not reach it.
    TScriptedModalHost host;
    host.DialogScripts.push_back([](QDialog &dialog) {
        auto &d = static_cast<TfrmDesc &>(dialog);
        const TDescControls c(d);
        d.show();
        if (!QTest::qWaitForWindowExposed(&d))
            return -1;
        // Mixes a two-character line break, a single one, a control character and a tab, as each
        // is treated differently. This overwrites the clipboard of the running session.
        QGuiApplication::clipboard()->setText(QStringLiteral("two\r\nlines\nand\x01\tmore"));
        c.edtDesc->setFocus();
        QTest::keyClick(c.edtDesc, Qt::Key_End);
        QTest::keyClick(c.edtDesc, Qt::Key_V, Qt::ControlModifier);
        // Typed after the paste, the "!" shows that the caret stands behind the pasted text.
        QTest::keyClicks(c.edtDesc, QStringLiteral("!"));
        QTest::keyClick(c.edtDesc, Qt::Key_Return);
        return d.result();
    });
    QString desc = QStringLiteral("Say ");
    QString ex = QStringLiteral("Hi");
    QVERIFY(EditSlotTexts(nullptr, 1, desc, ex));
    // "\r\n" becomes one space, not two, the lone "\n" another; the control character disappears
    // and the tab stays.
    QCOMPARE(desc, QStringLiteral("Say two lines and\tmore!"));
}

void TestFrmDesc::centredOnOwner()
{
    QWidget owner;
    owner.setGeometry(100, 80, 800, 530);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    TScriptedModalHost host;
    QRect placed;
    // The script reads the position without showing the window itself, so the editor must already
    // be placed when the script runs.
    host.DialogScripts.push_back([&placed](QDialog &dialog) {
        placed = dialog.frameGeometry();
        return int(QDialog::Accepted);
    });
    QString desc, ex;
    QVERIFY(EditSlotTexts(&owner, 3, desc, ex));
    // Centres are whole pixels, so an even and an odd width cannot share one exactly; hence the
    // tolerance of 1. Frame geometry is used on both sides, so title bars and borders count.
    QVERIFY2(qAbs(placed.center().x() - owner.frameGeometry().center().x()) <= 1, "centred across");
    QVERIFY2(qAbs(placed.center().y() - owner.frameGeometry().center().y()) <= 1, "centred down");
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestFrmDesc)
#include "tst_frmdesc.moc"
