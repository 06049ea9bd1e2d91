// SPDX-License-Identifier: MIT
// The slot text editor, driven with the keyboard as a user drives it.

#include "Language.h"
#include "ORVLabel.h"
#include "ScriptedModalHost.h"
#include "frmDesc.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

class TestFrmDesc : public QObject {
    Q_OBJECT
private slots:
    void layout();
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
    d.lblNum->SetCaption(QStringLiteral("12"));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QCOMPARE(d.windowTitle(), QStringLiteral("Description & Example"));
    QVERIFY2(!(d.windowFlags() & Qt::WindowMaximizeButtonHint), "no maximise button");
    QVERIFY2(!(d.windowFlags() & Qt::WindowMinimizeButtonHint), "no minimise button");
    QCOMPARE(d.OrvLabel1->Caption(), QStringLiteral("Custom color option:"));
    QCOMPARE(d.OrvLabel1->pos(), QPoint(8, 8));
    QVERIFY(d.lblNum->font().bold());
    QVERIFY(d.lblNum->font().pixelSize() > d.OrvLabel1->font().pixelSize());
    QCOMPARE(d.OrvLabel2->Caption(), QStringLiteral("Description:"));
    QCOMPARE(d.OrvLabel3->Caption(), QStringLiteral("Example text:"));
    QVERIFY(d.Bevel1->frameShape() == QFrame::HLine);
    // Tab order: the description first, then the example.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d.edtDesc));
    QTest::keyClick(d.edtDesc, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d.edtEx));
    QTest::keyClick(d.edtEx, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d.edtDesc));

    // The editor shows the slot number and the slot's texts.
    TScriptedModalHost host;
    QStringList shown;
    host.DialogScripts.push_back([&shown](QDialog &dialog) {
        auto &e = static_cast<TfrmDesc &>(dialog);
        shown << e.lblNum->Caption() << e.edtDesc->text() << e.edtEx->text();
        return int(QDialog::Accepted);
    });
    QString description = QStringLiteral("Group");
    QString example = QStringLiteral("Buff me!");
    QVERIFY(EditSlotTexts(nullptr, 12, description, example));
    QCOMPARE(shown, QStringList({"12", "Group", "Buff me!"}));
    QCOMPARE(host.DialogTitles, QStringList(QStringLiteral("Description & Example")));
}

namespace {

// Where two controls of the editor collide, or one reaches outside the window, or a label is
// narrower than its text: empty when the layout holds.
QString layoutFault(const TfrmDesc &d)
{
    const QList<QPair<QString, QWidget *>> controls = {
        {"header", d.OrvLabel1}, {"number", d.lblNum}, {"bevel", d.Bevel1},
        {"description label", d.OrvLabel2}, {"description", d.edtDesc},
        {"example label", d.OrvLabel3}, {"example", d.edtEx}};
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QRect r = controls[i].second->geometry();
        if (!d.rect().contains(r))
            return controls[i].first + " is cut by the window's edge";
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            if (r.intersects(controls[j].second->geometry()))
                return controls[i].first + " overlaps " + controls[j].first;
        }
    }
    for (const TOrvLabel *label : {d.OrvLabel1, d.lblNum, d.OrvLabel2, d.OrvLabel3}) {
        const QFontMetrics fm(label->font());
        if (label->width() < fm.horizontalAdvance(label->Caption()) || label->height() < fm.height())
            return label->Caption() + " is cut";
    }
    for (const QLineEdit *edit : {d.edtDesc, d.edtEx}) {
        // The style's contents area inside the frame holds a whole line of the font.
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        if (contents.height() < edit->fontMetrics().height())
            return edit->objectName() + " is lower than its text";
    }
    return {};
}

} // namespace

void TestFrmDesc::layoutFollowsTheText_data()
{
    QTest::addColumn<int>("letterSpacing"); // percent of the face's own spacing
    QTest::addColumn<int>("pixelHeight");   // 0: the form's font as it is
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("whileShown"); // the number changes after the window is shown

    QTest::newRow("a narrow face keeps the designed places") << 60 << 0 << "12" << false;
    QTest::newRow("the form's font") << 100 << 0 << "12" << false;
    QTest::newRow("a face half again as wide") << 150 << 0 << "12" << false;
    QTest::newRow("a face twice as wide, four digits") << 200 << 0 << "1234" << false;
    QTest::newRow("a tall face") << 100 << 24 << "34" << false;
    QTest::newRow("number widened while shown") << 150 << 0 << "1234" << true;
}

void TestFrmDesc::layoutFollowsTheText()
{
    QFETCH(int, letterSpacing);
    QFETCH(int, pixelHeight);
    QFETCH(QString, number);
    QFETCH(bool, whileShown);

    TfrmDesc d;
    // Stretching whatever face this machine has stands in for a wider face than the design's.
    const auto stretched = [&](QFont f, int scale) {
        f.setLetterSpacing(QFont::PercentageSpacing, letterSpacing);
        if (pixelHeight > 0)
            f.setPixelSize(pixelHeight * scale / 100);
        return f;
    };
    d.setFont(stretched(d.font(), 100));
    d.lblNum->setFont(stretched(d.lblNum->font(), 120));
    if (!whileShown)
        d.lblNum->SetCaption(number);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    if (whileShown)
        d.lblNum->SetCaption(number);

    QCOMPARE(d.lblNum->Caption(), number);
    const QString fault = layoutFault(d);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The header reads on one line: the number right of the header's text, beside it.
    QVERIFY(d.lblNum->x() > d.OrvLabel1->geometry().right());
    QVERIFY(d.lblNum->geometry().top() <= d.OrvLabel1->geometry().bottom());
    QVERIFY(d.lblNum->geometry().bottom() >= d.OrvLabel1->geometry().top());
    // Then the bevel, each label above its edit, the description above the example.
    QVERIFY(d.Bevel1->y() > d.lblNum->geometry().bottom());
    QVERIFY(d.OrvLabel2->y() > d.Bevel1->geometry().bottom());
    QVERIFY(d.edtDesc->y() > d.OrvLabel2->geometry().bottom());
    QVERIFY(d.OrvLabel3->y() > d.edtDesc->geometry().bottom());
    QVERIFY(d.edtEx->y() > d.OrvLabel3->geometry().bottom());
    // The window never shrinks below its design and stays fixed in size.
    QVERIFY(d.width() >= 224 && d.height() >= 116);
    QCOMPARE(d.minimumSize(), d.size());
    QCOMPARE(d.maximumSize(), d.size());
    if (letterSpacing < 100) {
        // Texts narrower than the design's leave every control where the design puts it.
        QCOMPARE(d.size(), QSize(224, 116));
        QCOMPARE(d.lblNum->pos(), QPoint(112, 6));
        QCOMPARE(d.Bevel1->geometry(), QRect(0, 24, 223, 2));
        QCOMPARE(d.OrvLabel2->pos(), QPoint(8, 32));
        QCOMPARE(d.OrvLabel3->pos(), QPoint(8, 72));
        QCOMPARE(d.edtDesc->geometry(), QRect(8, 48, 209, 21));
        QCOMPARE(d.edtEx->geometry(), QRect(8, 88, 209, 21));
    }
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
        else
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
