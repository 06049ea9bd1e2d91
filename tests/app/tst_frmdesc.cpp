// SPDX-License-Identifier: MIT
// The slot text editor, driven with the keyboard and the mouse as a user drives it.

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
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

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
    void keys_data();
    void keys();
    void otherKeysEdit();
    void pastedLineBreaks();
    void centredOnOwner();
};

void TestFrmDesc::layout()
{
    TfrmDesc d;
    d.SetSlot(12);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QCOMPARE(d.size(), d.minimumSize());
    QCOMPARE(d.windowTitle(), QStringLiteral("Description & Example"));
    QVERIFY2(!(d.windowFlags() & Qt::WindowMaximizeButtonHint), "no maximise button");
    QVERIFY2(!(d.windowFlags() & Qt::WindowMinimizeButtonHint), "no minimise button");
    QVERIFY(d.lblSlot->font().bold());
    QVERIFY(QFontInfo(d.lblSlot->font()).pixelSize() > QFontInfo(d.lblDesc->font()).pixelSize());
    QCOMPARE(d.lblDesc->text(), QStringLiteral("Description:"));
    QCOMPARE(d.lblEx->text(), QStringLiteral("Example text:"));
    QVERIFY(d.Bevel1->frameShape() == QFrame::HLine);
    QCOMPARE(d.btnOK->text().remove(u'&'), QStringLiteral("OK"));
    QCOMPARE(d.btnCancel->text().remove(u'&'), QStringLiteral("Cancel"));
    QVERIFY(d.btnOK->isDefault());
    // Tab order: the description first, then the example, then the buttons and round again.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d.edtDesc));
    QTest::keyClick(d.edtDesc, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d.edtEx));
    QWidget *focus = d.edtEx;
    QList<QWidget *> visited;
    for (int i = 0; i < 4 && focus != d.edtDesc; ++i) {
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        visited << focus;
    }
    QCOMPARE(visited.size(), 3);
    QVERIFY(visited.contains(d.btnOK));
    QVERIFY(visited.contains(d.btnCancel));
    QCOMPARE(visited.last(), static_cast<QWidget *>(d.edtDesc));

    // The editor shows the slot and the slot's texts.
    TScriptedModalHost host;
    QStringList shown;
    host.DialogScripts.push_back([&shown](QDialog &dialog) {
        auto &e = static_cast<TfrmDesc &>(dialog);
        shown << e.lblSlot->text() << e.edtDesc->text() << e.edtEx->text();
        return int(QDialog::Accepted);
    });
    QString description = QStringLiteral("Group");
    QString example = QStringLiteral("Buff me!");
    QVERIFY(EditSlotTexts(nullptr, 3, description, example));
    QCOMPARE(shown, QStringList({"Slot 3 · Group", "Group", "Buff me!"}));
    QCOMPARE(host.DialogTitles, QStringList(QStringLiteral("Description & Example")));
}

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
    host.DialogScripts.push_back([&](QDialog &dialog) {
        auto &d = static_cast<TfrmDesc &>(dialog);
        d.show();
        if (!QTest::qWaitForWindowExposed(&d))
            return -1;
        shown = d.lblSlot->text();
        const QFontMetrics fm(d.lblSlot->font());
        if (d.lblSlot->width() < fm.horizontalAdvance(shown) || !d.rect().contains(d.lblSlot->geometry()))
            fault = QStringLiteral("the header is cut");
        QTest::keyClick(d.edtDesc, Qt::Key_Return);
        return d.result();
    });
    QString desc = QStringLiteral("a");
    QString ex = QStringLiteral("b");
    QVERIFY(EditSlotTexts(nullptr, slot, desc, ex));
    QCOMPARE(shown, header);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(TfrmDesc::SlotHeader(slot), header);
}

namespace {

// Where two controls of the editor collide, or one reaches outside the window, or a text is
// cut: empty when the layout holds.
QString layoutFault(const TfrmDesc &d)
{
    const QList<QPair<QString, QWidget *>> controls = {
        {"header", d.lblSlot},       {"bevel", d.Bevel1},         {"description label", d.lblDesc},
        {"description", d.edtDesc},  {"example label", d.lblEx},  {"example", d.edtEx},
        {"buttons", d.Buttons}};
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QRect r = controls[i].second->geometry();
        if (!d.rect().contains(r))
            return controls[i].first + " is cut by the window's edge";
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            if (r.intersects(controls[j].second->geometry()))
                return controls[i].first + " overlaps " + controls[j].first;
        }
    }
    for (const QLabel *label : {d.lblSlot, d.lblDesc, d.lblEx}) {
        const QFontMetrics fm(label->font());
        if (label->width() < fm.horizontalAdvance(label->text()) || label->height() < fm.height())
            return label->text() + " is cut";
    }
    for (const QPushButton *button : {d.btnOK, d.btnCancel}) {
        if (button->width() < button->sizeHint().width() || button->height() < button->sizeHint().height())
            return button->text() + " is cut";
    }
    for (const QLineEdit *edit : {d.edtDesc, d.edtEx}) {
        // The style's contents area inside the frame holds a whole line of the font, and the
        // edit a usual line of chat.
        QStyleOptionFrame option;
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
    // Stretching whatever face this machine has stands in for a wider face than the design's.
    QFont f = pixelHeight < 0 ? QApplication::font() : d.font();
    f.setLetterSpacing(QFont::PercentageSpacing, letterSpacing);
    if (pixelHeight > 0)
        f.setPixelSize(pixelHeight);
    d.setFont(f);
    d.SetSlot(whileShown ? 1 : slot);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    const QSize before = d.size();
    if (whileShown) {
        d.SetSlot(slot);
        QTRY_VERIFY(d.size() != before);
    }

    QCOMPARE(d.lblSlot->text(), TfrmDesc::SlotHeader(slot));
    const QString fault = layoutFault(d);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Top to bottom: the header, the bevel, each label above its edit, the buttons last.
    QVERIFY(d.Bevel1->y() > d.lblSlot->geometry().bottom());
    QVERIFY(d.lblDesc->y() > d.Bevel1->geometry().bottom());
    QVERIFY(d.edtDesc->y() > d.lblDesc->geometry().bottom());
    QVERIFY(d.lblEx->y() > d.edtDesc->geometry().bottom());
    QVERIFY(d.edtEx->y() > d.lblEx->geometry().bottom());
    QVERIFY(d.Buttons->y() > d.edtEx->geometry().bottom());
    // The window stays fixed in size.
    QCOMPARE(d.minimumSize(), d.size());
    QCOMPARE(d.maximumSize(), d.size());
}

// The same layouts with the German captions, which run longer than the English.
void TestFrmDesc::layoutFollowsTheTextInGerman_data()
{
    layoutFollowsTheText_data();
}

void TestFrmDesc::layoutFollowsTheTextInGerman()
{
    struct TGerman {
        TGerman() { palinor::InstallTranslations(QStringLiteral("de")); }
        ~TGerman() { palinor::InstallTranslations(QStringLiteral("en")); }
    } german;
    QCOMPARE(TfrmDesc().windowTitle(), QStringLiteral("Beschreibung & Beispiel"));
    layoutFollowsTheText();
}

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
        d.show();
        if (!QTest::qWaitForWindowExposed(&d))
            return -1;
        d.edtDesc->setFocus();
        QTest::keyClick(d.edtDesc, Qt::Key_End);
        if (typedDesc == QLatin1String("<clear>")) {
            d.edtDesc->selectAll();
            QTest::keyClick(d.edtDesc, Qt::Key_Delete);
        } else {
            QTest::keyClicks(d.edtDesc, typedDesc);
        }
        QTest::keyClick(d.edtDesc, Qt::Key_Tab);
        QTest::keyClick(d.edtEx, Qt::Key_End);
        QTest::keyClicks(d.edtEx, typedEx);
        if (how == QLatin1String("enter desc"))
            QTest::keyClick(d.edtDesc, Qt::Key_Return);
        else if (how == QLatin1String("enter ex"))
            QTest::keyClick(d.edtEx, Qt::Key_Return);
        else if (how == QLatin1String("keypad enter"))
            QTest::keyClick(d.edtEx, Qt::Key_Enter, Qt::KeypadModifier);
        else if (how == QLatin1String("escape desc"))
            QTest::keyClick(d.edtDesc, Qt::Key_Escape);
        else if (how == QLatin1String("escape ex"))
            QTest::keyClick(d.edtEx, Qt::Key_Escape);
        else if (how == QLatin1String("shift escape"))
            QTest::keyClick(d.edtEx, Qt::Key_Escape, Qt::ShiftModifier);
        else if (how == QLatin1String("ok button"))
            QTest::mouseClick(d.btnOK, Qt::LeftButton);
        else if (how == QLatin1String("cancel button"))
            QTest::mouseClick(d.btnCancel, Qt::LeftButton);
        else if (how == QLatin1String("escape on ok")) {
            d.btnOK->setFocus();
            QTest::keyClick(d.btnOK, Qt::Key_Escape);
        } else if (how == QLatin1String("enter on cancel")) {
            d.btnCancel->setFocus();
            QTest::keyClick(d.btnCancel, Qt::Key_Return);
        } else
            d.close();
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

void TestFrmDesc::otherKeysEdit()
{
    TfrmDesc d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.edtEx->setFocus();
    QTest::keyClicks(d.edtEx, QStringLiteral("abc"));
    QTest::keyClick(d.edtEx, Qt::Key_Left);
    QTest::keyClick(d.edtEx, Qt::Key_Backspace);
    QTest::keyClick(d.edtEx, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d.edtEx, QStringLiteral("z"));
    QCOMPARE(d.edtEx->text(), QStringLiteral("z"));
    QVERIFY(d.isVisible());
    QVERIFY(!d.FCancelled);
}

void TestFrmDesc::pastedLineBreaks()
{
    // Each text is one value line of the options file: a pasted line break must not reach it.
    TScriptedModalHost host;
    host.DialogScripts.push_back([](QDialog &dialog) {
        auto &d = static_cast<TfrmDesc &>(dialog);
        d.show();
        if (!QTest::qWaitForWindowExposed(&d))
            return -1;
        QGuiApplication::clipboard()->setText(QStringLiteral("two\r\nlines\nand\x01\tmore"));
        d.edtDesc->setFocus();
        QTest::keyClick(d.edtDesc, Qt::Key_End);
        QTest::keyClick(d.edtDesc, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(d.edtDesc, QStringLiteral("!"));
        QTest::keyClick(d.edtDesc, Qt::Key_Return);
        return d.result();
    });
    QString desc = QStringLiteral("Say ");
    QString ex = QStringLiteral("Hi");
    QVERIFY(EditSlotTexts(nullptr, 1, desc, ex));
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
    host.DialogScripts.push_back([&placed](QDialog &dialog) {
        placed = dialog.frameGeometry();
        return int(QDialog::Accepted);
    });
    QString desc, ex;
    QVERIFY(EditSlotTexts(&owner, 3, desc, ex));
    QVERIFY2(qAbs(placed.center().x() - owner.frameGeometry().center().x()) <= 1, "centred across");
    QVERIFY2(qAbs(placed.center().y() - owner.frameGeometry().center().y()) <= 1, "centred down");
}

QTEST_MAIN(TestFrmDesc)
#include "tst_frmdesc.moc"
