// SPDX-License-Identifier: MIT
// What the library's controls report to assistive technology: role, name, state and the
// label relations, read through QAccessible as a screen reader reads them.

#include "ORVCheckBox.h"
#include "ORVEdit.h"
#include "ORVLabel.h"
#include "ORVStdCtrls.h"

#include <QAccessible>
#include <QTest>

// Makes the role usable as a test-data column, since addColumn and QFETCH pass values through Qt's
// meta-type system.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// Qt keeps the returned interface in its own cache, so callers don't delete it. The result is null
// when Qt finds no interface for the object, which is why roleAndName checks it first.
QAccessibleInterface *Iface(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The objects a control reports under a relation.
QList<QObject *> Related(QObject *object, QAccessible::Relation relation)
{
    QList<QObject *> result;
    // The flags are tested again on each pair, so an entry counts as soon as the wanted relation
    // is among its flags, even if it carries others.
    for (const auto &pair : Iface(object)->relations(relation))
        if (pair.second & relation)
            result.append(pair.first->object());
    return result;
}

} // namespace

// init and cleanup run around each test function and each data row, so a test may rename, check or
// unlink controls without affecting the next one.
class TestOrvAccessible : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void roleAndName_data();
    void roleAndName();
    void checkBoxState();
    void checkBoxToggleAction();
    void labelRelations();
    void editNameFollowsLabel();

private:
    // Parent of all the controls below and the only pointer that is deleted; the others are valid
    // only as long as the form is.
    QWidget *FForm = nullptr;
    TOrvLabel *FEditLabel = nullptr;
    TORVCustomEdit *FEdit = nullptr;
    TOrvLabel *FBoxLabel = nullptr;
    TOrvCheckBox *FBox = nullptr;
    TOrvCheckBox *FRadio = nullptr;
    TORVCustomPanel *FPanel = nullptr;
};

void TestOrvAccessible::init()
{
    FForm = new QWidget;
    FEdit = new TORVCustomEdit(FForm);
    FEdit->SetEditType(etInteger);
    FEditLabel = new TOrvLabel(FForm);
    FEditLabel->SetCaption(QStringLiteral("&Amount"));
    // This link gives the edit its name and its relation to the label. It is made from the label's
    // side; the check box below is linked from its own side, and labelRelations expects the same
    // result for both.
    FEditLabel->SetFocusEdit(FEdit);
    FBox = new TOrvCheckBox(FForm);
    FBoxLabel = new TOrvLabel(FForm);
    // Covers both uses of the ampersand: the doubled one stands for a literal "&", the single one
    // marks the shortcut letter and is dropped, so the reported name is "Salt & pepper".
    FBoxLabel->SetCaption(QStringLiteral("Salt && &pepper"));
    FBox->SetLabelComponent(FBoxLabel);
    FRadio = new TOrvCheckBox(FForm);
    // A group index other than 0 turns the reported role into a radio button. This box gets no
    // label, so its expected name is empty.
    FRadio->SetGroupIndex(1);
    FPanel = new TORVCustomPanel(FForm);
    FPanel->SetCaption(QStringLiteral("&Status"));
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm));
}

// Deleting the form deletes its child controls too; init sets the remaining pointers again before
// the next test.
void TestOrvAccessible::cleanup()
{
    delete FForm;
    FForm = nullptr;
}

void TestOrvAccessible::roleAndName_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("label") << "label" << QAccessible::StaticText << "Amount";
    QTest::newRow("edit named by its label") << "edit" << QAccessible::EditableText << "Amount";
    QTest::newRow("check box named by its label")
        << "box" << QAccessible::CheckBox << "Salt & pepper";
    QTest::newRow("grouped check box is a radio button")
        << "radio" << QAccessible::RadioButton << "";
    QTest::newRow("panel") << "panel" << QAccessible::Pane << "Status";
}

void TestOrvAccessible::roleAndName()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    // The casts give all branches of the conditional one common type. A control name that matches
    // none of the four falls through to the panel.
    QObject *object = control == QLatin1String("label") ? static_cast<QObject *>(FEditLabel)
        : control == QLatin1String("edit")              ? static_cast<QObject *>(FEdit)
        : control == QLatin1String("box")               ? static_cast<QObject *>(FBox)
        : control == QLatin1String("radio")             ? static_cast<QObject *>(FRadio)
                                                        : static_cast<QObject *>(FPanel);
    QAccessibleInterface *iface = Iface(object);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // A name the program sets wins.
    static_cast<QWidget *>(object)->setAccessibleName(QStringLiteral("Own name"));
    // Read through the interface fetched before the name was set, so the name has to be worked out
    // at each reading. This also holds for the edit and the check box, whose labels had supplied
    // the name until now.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Own name"));
}

// state() returns a snapshot by value, so it is asked for again after each change.
void TestOrvAccessible::checkBoxState()
{
    QAccessibleInterface *iface = Iface(FBox);
    QVERIFY(iface->state().checkable);
    QVERIFY(!iface->state().checked);
    FBox->SetChecked(true);
    QVERIFY(iface->state().checked);
    FBox->SetReadOnly(true);
    QVERIFY(iface->state().readOnly);
    QVERIFY(Iface(FEdit)->state().editable);
}

void TestOrvAccessible::checkBoxToggleAction()
{
    QAccessibleActionInterface *actions = Iface(FBox)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(FBox->Checked());
    FBox->SetReadOnly(true);
    QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // The box is already checked here, so a toggle that got through in spite of read-only would
    // clear it and fail the next check.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(FBox->Checked());
}

// The relation is read from both ends: a label reports the control it names under Labelled, a
// control reports its label under Label. Comparing whole lists also rules out duplicates and extra
// objects.
void TestOrvAccessible::labelRelations()
{
    QCOMPARE(Related(FEditLabel, QAccessible::Labelled), QList<QObject *>{FEdit});
    QCOMPARE(Related(FBoxLabel, QAccessible::Labelled), QList<QObject *>{FBox});
    QCOMPARE(Related(FBox, QAccessible::Label), QList<QObject *>{FBoxLabel});
}

// The same interface is kept throughout, so caption changes and unlinking must show up without a
// new query.
void TestOrvAccessible::editNameFollowsLabel()
{
    QAccessibleInterface *iface = Iface(FEdit);
    FEditLabel->SetCaption(QStringLiteral("&Total"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Total"));
    FEditLabel->SetFocusEdit(nullptr);
    QCOMPARE(iface->text(QAccessible::Name), QString());
    FEdit->setAccessibleName(QStringLiteral("Sum"));
    FEditLabel->SetFocusEdit(FEdit);
    // The label is linked again after the name was set, yet the control's own name still wins over
    // "Total".
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Sum"));
}

// Supplies main() together with the application object that widgets need.
QTEST_MAIN(TestOrvAccessible)
#include "tst_orvaccessible.moc"
