// SPDX-License-Identifier: MIT
// The focus-colour link that a control holds as a member: loading the scheme's "Focused" pair,
// registering the control under the application's name and letting go of it. The control here
// is a line edit, the way an edit of its own would hold the link.

#include "ORVAppColors.h"
#include "ORVFocusColors.h"
#include "Registry.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

class TFocusEdit : public QLineEdit {
public:
    explicit TFocusEdit(QWidget *parent)
        : QLineEdit(parent)
        , FFocus(this, nullptr, clWindowText, clAqua)
    {
        FFocus.SetOnLoaded([this] { ++FLoads; });
    }
    TORVFocusColors FFocus;
    int FLoads = 0;
};

// How often the control is registered under the name.
qsizetype registrations(const QString &appName, const QObject *control)
{
    return AppColors().RegisteredControls(appName).count(control);
}

} // namespace

class TestOrvFocusColors : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void followsTheLinkedName_data();
    void followsTheLinkedName();
    void schemeTarget();

private:
    QTemporaryDir FHiveDir;
};

void TestOrvFocusColors::initTestCase()
{
    QVERIFY(FHiveDir.isValid());
    palinor::TRegistry::SetCurrentUserHivePath(FHiveDir.filePath(QStringLiteral("user.reg")));
    for (const auto &[app, colour] : {std::pair{"FocusA", "clYellow"}, {"FocusB", "clLime"}}) {
        palinor::TRegistry reg;
        QVERIFY(reg.OpenKey(QStringLiteral("Software\\%1\\System\\Colors").arg(QLatin1String(app)),
                            true));
        reg.WriteString(QStringLiteral("Focused"), QString::fromLatin1(colour));
        reg.WriteString(QStringLiteral("FocusedText"), QStringLiteral("clRed"));
    }
}

void TestOrvFocusColors::followsTheLinkedName_data()
{
    QTest::addColumn<QStringList>("names");      // given to the link one after the other
    QTest::addColumn<QString>("registeredUnder"); // empty: nowhere
    QTest::addColumn<TColor>("background");
    QTest::addColumn<TColor>("font");
    QTest::newRow("no name: own colours, no registration")
        << QStringList() << QString() << clAqua << clWindowText;
    QTest::newRow("a name") << QStringList{"FocusA"} << "FocusA" << clYellow << clRed;
    QTest::newRow("renamed: only the new name keeps the control")
        << QStringList{"FocusA", "FocusB"} << "FocusB" << clLime << clRed;
    QTest::newRow("same name in other letter case: one registration")
        << QStringList{"FocusA", "FOCUSA"} << "FocusA" << clYellow << clRed;
}

void TestOrvFocusColors::followsTheLinkedName()
{
    QFETCH(QStringList, names);
    QFETCH(QString, registeredUnder);
    QFETCH(TColor, background);
    QFETCH(TColor, font);
    auto *form = new QWidget;
    auto *edit = new TFocusEdit(form);
    for (const QString &name : std::as_const(names))
        edit->FFocus.Link()->SetAppName(name);

    QCOMPARE(edit->FFocus.Colors()->Background(), background);
    QCOMPARE(edit->FFocus.Colors()->Font(), font);
    QCOMPARE(edit->FLoads, int(names.size()));
    QVERIFY(edit->FFocus.RegisteredAppName().compare(registeredUnder, Qt::CaseInsensitive) == 0);
    for (const QString &app : {QStringLiteral("FocusA"), QStringLiteral("FocusB")})
        QCOMPARE(registrations(app, edit), app == registeredUnder ? 1 : 0);

    // Destroyed with its form, the control leaves no entry behind (no null entry either).
    const qsizetype before = AppColors().RegisteredControls(registeredUnder).size();
    delete form;
    if (!registeredUnder.isEmpty())
        QCOMPARE(AppColors().RegisteredControls(registeredUnder).size(), before - 1);
    for (const QString &app : {QStringLiteral("FocusA"), QStringLiteral("FocusB")})
        QVERIFY(!AppColors().RegisteredControls(app).contains(nullptr));
}

// A control whose users set the focus colours through a pair of their own has the scheme loaded
// into that pair; the link's own pair keeps its colours.
void TestOrvFocusColors::schemeTarget()
{
    QWidget form;
    auto *edit = new TFocusEdit(&form);
    TORVColors own;
    own.SetBackground(clWhite);
    own.SetFont(clBlack);
    edit->FFocus.SetSchemeTarget(&own);
    edit->FFocus.Link()->SetAppName(QStringLiteral("FocusB"));
    QCOMPARE(own.Background(), clLime);
    QCOMPARE(own.Font(), clRed);
    QCOMPARE(edit->FFocus.Colors()->Background(), clAqua);
    QCOMPARE(edit->FFocus.Colors()->Font(), clWindowText);
    QCOMPARE(registrations(QStringLiteral("FocusB"), edit), 1);
}

QTEST_MAIN(TestOrvFocusColors)
#include "tst_orvfocuscolors.moc"
