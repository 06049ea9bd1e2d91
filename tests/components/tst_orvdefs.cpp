// SPDX-License-Identifier: MIT
// Property objects and name lists of ORVDefs.

#include "Exception.h"
#include "ORVDefs.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Tests the property objects, the focus key rule and the name lists of ORVDefs. Qt Test runs each
// private slot, and a slot whose name ends in _data first fills the table its partner is repeated
// over. Notifications are observed twice, by a THandlerLog installed as the change handler and by
// a QSignalSpy on the Changed signal, so a test can tell both how often and with which sender an
// object reported. The helpers makeObject, changeAll, snapshot and assignFrom let one test body
// put every property class through a rejected Assign. Each test builds its own objects, so the
// tests do not depend on their order.
class TestOrvDefs : public QObject {
    Q_OBJECT
private slots:
    void colorsDefaults();
    void colorsWriters_data();
    void colorsWriters();
    void colorsAssignEqualCopiesOnlyHandler();
    void colorsAssignFiresTargetsHandler();
    void componentColorsAutoLoadFiresOnEveryWrite();
    void componentColorsAppNameWrite();
    void componentColorsAppNameFromOwner();
    void componentColorsAssign();
    void numericPropertiesDefaultsAndAssign();
    void assignRejectsOtherClasses_data();
    void assignRejectsOtherClasses();
    void arrowsHandling();
    void keyFocusMove_data();
    void keyFocusMove();
    void shortNameLists();
    void stateLists();
    void stateCodesMatchNames_data();
    void stateCodesMatchNames();
};

namespace {

// A form-like owner with a published application name.
class TOwnerWithName : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString AppName MEMBER FAppName)
public:
    // Declared without a NOTIFY signal, so a link cannot be told of a change here and has to read
    // the property when its own name is asked for.
    QString FAppName;
};

// An owner whose AppName exists but is a number, to separate a check on the property's type from a
// check on its mere presence.
class TOwnerWithNumber : public QObject {
    Q_OBJECT
    Q_PROPERTY(int AppName MEMBER FNumber)
public:
    // Not zero and not blank as text, so a link that converted the number would return "5" and
    // fail the test.
    int FNumber = 5;
};

// Records the senders a handler was called with.
struct THandlerLog {
    // Kept in call order with repeats, so the list shows the count of calls as well as the sender
    // of each. The pointers are only compared and are not owned.
    QList<QObject *> senders;
    // The returned closure holds the address of this log, not a copy of it. The log must therefore
    // stay alive and in place for as long as a writer can call the handler.
    TNotifyEvent handler()
    {
        return [this](QObject *sender) { senders.append(sender); };
    }
};

} // namespace

void TestOrvDefs::colorsDefaults()
{
    TORVColors colors;
    QCOMPARE(colors.Font(), clWindowText);
    QCOMPARE(colors.Background(), clWindow);
    QVERIFY(!colors.OnChange());
    // Goes through the meta-object too, because the getter above would still work if the property
    // were undeclared or had a type that does not convert to TColor.
    QCOMPARE(colors.property("Font").value<TColor>(), clWindowText);
}

// The property name is the test data, so both colours must obey the same notification rule.
void TestOrvDefs::colorsWriters_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::newRow("Font") << QByteArray("Font");
    QTest::newRow("Background") << QByteArray("Background");
}

// Three writes in a row: the present value, a new one, and the new one again. Only the middle one
// may notify, once through the handler and once through the signal.
void TestOrvDefs::colorsWriters()
{
    QFETCH(QByteArray, property);
    TORVColors colors;
    THandlerLog log;
    colors.SetOnChange(log.handler());
    QSignalSpy spy(&colors, &TORVColors::Changed);
    // Read from the object instead of being a constant, since the two colours have different
    // defaults and the first write must change nothing.
    const TColor current = colors.property(property.constData()).value<TColor>();

    colors.setProperty(property.constData(), QVariant::fromValue(current));
    QCOMPARE(log.senders.size(), 0);
    QCOMPARE(spy.count(), 0);

    colors.setProperty(property.constData(), QVariant::fromValue(clRed));
    QCOMPARE(colors.property(property.constData()).value<TColor>(), clRed);
    QCOMPARE(log.senders, QList<QObject *>{&colors});
    QCOMPARE(spy.count(), 1);
    // The spy stores signal arguments as variants: the first index is the emission, the second the
    // argument, which must be the object itself.
    QCOMPARE(spy.at(0).at(0).value<QObject *>(), &colors);

    colors.setProperty(property.constData(), QVariant::fromValue(clRed));
    QCOMPARE(log.senders.size(), 1);
    QCOMPARE(spy.count(), 1);
}

void TestOrvDefs::colorsAssignEqualCopiesOnlyHandler()
{
    TORVColors target;
    TORVColors source;
    THandlerLog targetLog;
    THandlerLog sourceLog;
    target.SetOnChange(targetLog.handler());
    source.SetOnChange(sourceLog.handler());
    QSignalSpy spy(&target, &TORVColors::Changed);

    // Both objects still have their default colours, so copying them changes nothing and neither
    // handler may run. The handler itself is copied all the same.
    target.Assign(&source);
    QCOMPARE(targetLog.senders.size(), 0);
    QCOMPARE(sourceLog.senders.size(), 0);
    QCOMPARE(spy.count(), 0);

    // The handler now is the source's; it reports the target as sender.
    target.SetFont(clBlack);
    // The target's former handler is gone, so its log stays empty. The sender is the object whose
    // writer ran, not the one the handler was taken from.
    QCOMPARE(targetLog.senders.size(), 0);
    QCOMPARE(sourceLog.senders, QList<QObject *>{&target});
}

void TestOrvDefs::colorsAssignFiresTargetsHandler()
{
    TORVColors target;
    TORVColors source;
    source.SetFont(clHighlightText);
    source.SetBackground(clHighlight);
    THandlerLog targetLog;
    target.SetOnChange(targetLog.handler());
    QSignalSpy spy(&target, &TORVColors::Changed);

    target.Assign(&source);
    QCOMPARE(target.Font(), clHighlightText);
    QCOMPARE(target.Background(), clHighlight);
    // Two entries, because each colour that differs is reported as a change of its own. Both reach
    // the target's old handler, which shows that the handler is replaced only after the colours;
    // replacing it first would leave this log empty.
    QCOMPARE(targetLog.senders, (QList<QObject *>{&target, &target}));
    QCOMPARE(spy.count(), 2);
    QVERIFY(!target.OnChange()); // the source had none
}

void TestOrvDefs::componentColorsAutoLoadFiresOnEveryWrite()
{
    QObject owner;
    QObject control;
    TORVComponentColors link(&owner, &control);
    // The flag starts as true, so the first write below changes no value and must still notify,
    // unlike the colour writers.
    QVERIFY(link.AutoLoadColors());
    THandlerLog log;
    link.SetOnChange(log.handler());
    QSignalSpy spy(&link, &TORVComponentColors::Changed);

    link.SetAutoLoadColors(true);
    link.SetAutoLoadColors(true);
    QCOMPARE(log.senders, (QList<QObject *>{&control, &control}));
    QCOMPARE(spy.count(), 2);
    // The sender handed on is the control the link was built with, not the link.
    QCOMPARE(spy.at(1).at(0).value<QObject *>(), &control);
    link.SetAutoLoadColors(false);
    QVERIFY(!link.AutoLoadColors());
    // Two calls from the writes of true and one from this write of false make three.
    QCOMPARE(log.senders.size(), 3);
}

void TestOrvDefs::componentColorsAppNameWrite()
{
    TOwnerWithName owner;
    owner.FAppName = QStringLiteral("FromOwner");
    QObject control;
    TORVComponentColors link(&owner, &control);
    THandlerLog log;
    link.SetOnChange(log.handler());
    QSignalSpy spy(&link, &TORVComponentColors::Changed);

    // An explicit name also turns AutoLoadColors off. Two values change here, yet only one
    // notification is expected.
    link.SetAppName(QStringLiteral("X"));
    QCOMPARE(link.AppName(), QStringLiteral("X"));
    QVERIFY(!link.AutoLoadColors());
    QCOMPARE(log.senders, QList<QObject *>{&control});
    QCOMPARE(spy.count(), 1);

    // Repeating the explicit name is silent, because the name is equal and AutoLoadColors is
    // already off.
    link.SetAppName(QStringLiteral("X"));
    QCOMPARE(log.senders.size(), 1);
    QCOMPARE(spy.count(), 1);

    link.SetAppName(QStringLiteral("x")); // letter case counts
    QCOMPARE(log.senders.size(), 2);

    // Turning AutoLoadColors back on reads the owner again; the explicit name stays behind it.
    link.SetAutoLoadColors(true);
    // While AutoLoadColors is on, the getter answers with the owner's name and hides the explicit
    // one without erasing it, as the next two lines show.
    QCOMPARE(link.AppName(), QStringLiteral("FromOwner"));
    link.SetAutoLoadColors(false);
    QCOMPARE(link.AppName(), QStringLiteral("x"));
}

void TestOrvDefs::componentColorsAppNameFromOwner()
{
    // On the heap so that it can be destroyed while the link still exists.
    auto owner = std::make_unique<TOwnerWithName>();
    QObject control;
    TORVComponentColors link(owner.get(), &control);
    QCOMPARE(link.AppName(), QString());
    // The link is not told of this write. The new name must show at the next read, so the link may
    // not cache what it read before.
    owner->FAppName = QStringLiteral("MyApp");
    QCOMPARE(link.AppName(), QStringLiteral("MyApp"));
    owner->setProperty("AppName", QStringLiteral("Other"));
    QCOMPARE(link.property("AppName").toString(), QStringLiteral("Other"));

    owner.reset(); // a destroyed owner is no owner
    // The link has to notice the destruction by itself. A plain stored pointer would still be
    // non-null here and the name lookup after it would use a dead object.
    QCOMPARE(link.Owner(), nullptr);
    QCOMPARE(link.AppName(), QString());

    // Three more owners that give an empty name: none at all, one without an AppName property, and
    // one whose AppName is not a string.
    TORVComponentColors noOwner(nullptr, &control);
    QCOMPARE(noOwner.AppName(), QString());
    QObject plain;
    TORVComponentColors plainOwner(&plain, &control);
    QCOMPARE(plainOwner.AppName(), QString());
    TOwnerWithNumber numberOwner;
    TORVComponentColors numberLink(&numberOwner, &control);
    QCOMPARE(numberLink.AppName(), QString());
}

void TestOrvDefs::componentColorsAssign()
{
    TOwnerWithName sourceOwner;
    sourceOwner.FAppName = QStringLiteral("SourceApp");
    QObject sourceControl;
    TORVComponentColors source(&sourceOwner, &sourceControl);
    THandlerLog sourceLog;
    source.SetOnChange(sourceLog.handler());

    QObject control;
    // With no owner and no explicit name the target's name is empty, so the incoming "SourceApp"
    // is certain to differ and to be stored.
    TORVComponentColors target(nullptr, &control);
    THandlerLog targetLog;
    target.SetOnChange(targetLog.handler());

    // AutoLoadColors (fires), then the source's name through the target's writer (differs from
    // the empty explicit name: stored, AutoLoadColors off, fires), then the handler.
    target.Assign(&source);
    // The source has AutoLoadColors on, but the target ends with it off: the name is written after
    // the flag, and that write clears it. The target thus keeps the name as text and does not
    // follow the source's owner.
    QVERIFY(!target.AutoLoadColors());
    QCOMPARE(target.AppName(), QStringLiteral("SourceApp"));
    QCOMPARE(targetLog.senders, (QList<QObject *>{&control, &control}));
    QCOMPARE(sourceLog.senders.size(), 0);
    // The flag is already false, but this writer notifies on every write, which makes it a handy
    // probe for the handler now installed. It is the source's handler, called with the target's
    // control.
    target.SetAutoLoadColors(false);
    QCOMPARE(sourceLog.senders, QList<QObject *>{&control});
}

void TestOrvDefs::numericPropertiesDefaultsAndAssign()
{
    TORVIntegerRange range;
    QVERIFY(!range.Enabled());
    // The default bounds are the ends of a signed 32-bit integer, held as long double.
    QVERIFY(range.High() == 2147483647.0L);
    QVERIFY(range.Low() == -2147483648.0L);

    TORVPropNumeric a;
    TORVPropNumeric b;
    QCOMPARE(a.Digits(), 9);
    QCOMPARE(a.Size(), 19);
    // Each numeric object has a range of its own from the start; a shared one would let a change
    // in one object leak into the other.
    QVERIFY(a.Range() && b.Range() && a.Range() != b.Range());
    b.SetDigits(2);
    b.SetSize(12);
    b.Range()->SetEnabled(true);
    // Far beyond a 64-bit integer, and the low bound below has a fraction, so both values survive
    // only if the bounds are really kept as floating point. Exact comparison works later because
    // the same literals are used.
    b.Range()->SetHigh(1e30L);
    b.Range()->SetLow(-0.5L);
    // Remembered to prove that Assign copies the values into the existing range and does not take
    // over the other object's pointer.
    TORVIntegerRange *ownRange = a.Range();
    a.Assign(&b);
    QCOMPARE(a.Range(), ownRange);
    QCOMPARE(a.Digits(), 2);
    QCOMPARE(a.Size(), 12);
    QVERIFY(a.Range()->Enabled());
    QVERIFY(a.Range()->High() == 1e30L);
    QVERIFY(a.Range()->Low() == -0.5L);
    // Changing the source afterwards must leave the copy at 1e30, not 7.
    b.Range()->SetHigh(7);
    QVERIFY(a.Range()->High() == 1e30L);

    TORVIntegerRange other;
    other.SetLow(-3);
    // The writer copies from the object passed in as well. Here that object is a local which is
    // destroyed before a, so keeping its address would leave a dangling pointer.
    a.SetRange(&other);
    QCOMPARE(a.Range(), ownRange);
    QVERIFY(a.Range()->Low() == -3.0L);

    TORVPropMeasurement m;
    QCOMPARE(m.Whole(), 0);
    QCOMPARE(m.Fraction(), 0);
    TORVPropMeasurement m2;
    m2.SetWhole(5);
    m2.SetFraction(11);
    m.Assign(&m2);
    QCOMPARE(m.Whole(), 5);
    QCOMPARE(m.Fraction(), 11);

    TORVPropPhone p;
    QVERIFY(p.AreaCode().isEmpty() && p.Exchange().isEmpty() && p.Extension().isEmpty());
    TORVPropPhone p2;
    p2.SetAreaCode(QStringLiteral("555"));
    p2.SetExchange(QStringLiteral("123"));
    p2.SetExtension(QStringLiteral("4567"));
    p.Assign(&p2);
    // Joined so that one comparison covers all three parts: 555, 123 and 4567.
    QCOMPARE(p.AreaCode() + p.Exchange() + p.Extension(), QStringLiteral("5551234567"));
}

namespace {

// The caller owns the result and may delete it through the base pointer, since QObject's
// destructor is virtual. A name that matches none of the classes gives a bare QObject, which is
// what the "from QObject" rows rely on.
std::unique_ptr<QObject> makeObject(const QString &className)
{
    if (className == QLatin1String("TORVColors"))
        return std::make_unique<TORVColors>();
    if (className == QLatin1String("TORVComponentColors"))
        return std::make_unique<TORVComponentColors>(nullptr, nullptr);
    if (className == QLatin1String("TORVIntegerRange"))
        return std::make_unique<TORVIntegerRange>();
    if (className == QLatin1String("TORVPropNumeric"))
        return std::make_unique<TORVPropNumeric>();
    if (className == QLatin1String("TORVPropMeasurement"))
        return std::make_unique<TORVPropMeasurement>();
    if (className == QLatin1String("TORVPropPhone"))
        return std::make_unique<TORVPropPhone>();
    return std::make_unique<QObject>();
}

// Finds the concrete class of the target and calls its Assign. The source is passed on uncast,
// even when null, so the class check under test is the one inside Assign. A new property class
// needs a branch here, otherwise nothing is called and the test reports that no exception came.
void assignFrom(QObject *target, const QObject *source)
{
    if (auto *o = qobject_cast<TORVColors *>(target))
        o->Assign(source);
    else if (auto *o = qobject_cast<TORVComponentColors *>(target))
        o->Assign(source);
    else if (auto *o = qobject_cast<TORVIntegerRange *>(target))
        o->Assign(source);
    else if (auto *o = qobject_cast<TORVPropNumeric *>(target))
        o->Assign(source);
    else if (auto *o = qobject_cast<TORVPropMeasurement *>(target))
        o->Assign(source);
    else if (auto *o = qobject_cast<TORVPropPhone *>(target))
        o->Assign(source);
}

// Every property value in text form (the range of a numeric object included).
QStringList snapshot(const QObject *o)
{
    QStringList values;
    const QMetaObject *meta = o->metaObject();
    // Starts at the class's own first property, which leaves out objectName inherited from
    // QObject.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        const QVariant v = p.read(o);
        // A range property holds a pointer, whose text would say nothing about the values behind
        // it. The recursion lists the range's own properties instead, so a change inside the range
        // shows up in the comparison.
        if (const auto *range = v.value<TORVIntegerRange *>())
            values << snapshot(range);
        else if (v.metaType() == QMetaType::fromType<long double>())
            values << QString::number(double(v.value<long double>()), 'g', 17);
        else
            values << v.toString();
    }
    return values;
}

// Gives every property a value other than its default, through the writers.
void changeAll(QObject *o)
{
    if (auto *c = qobject_cast<TORVColors *>(o)) {
        c->SetFont(clRed);
        c->SetBackground(clBlue);
    } else if (auto *l = qobject_cast<TORVComponentColors *>(o)) {
        // This one call alters both properties, because writing a name also switches
        // AutoLoadColors off.
        l->SetAppName(QStringLiteral("Target"));
    } else if (auto *r = qobject_cast<TORVIntegerRange *>(o)) {
        r->SetEnabled(true);
        r->SetHigh(10);
        r->SetLow(1);
    } else if (auto *n = qobject_cast<TORVPropNumeric *>(o)) {
        n->SetDigits(2);
        n->SetSize(4);
        // Written through the numeric object's own range, which snapshot descends into.
        n->Range()->SetHigh(99);
    } else if (auto *m = qobject_cast<TORVPropMeasurement *>(o)) {
        m->SetWhole(3);
        m->SetFraction(4);
    } else if (auto *p = qobject_cast<TORVPropPhone *>(o)) {
        p->SetAreaCode(QStringLiteral("1"));
    }
}

} // namespace

// Gives every class three sources to refuse: another property class, a bare QObject and no object.
void TestOrvDefs::assignRejectsOtherClasses_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("source");
    const QStringList classes = {"TORVColors",       "TORVComponentColors", "TORVIntegerRange",
                                 "TORVPropNumeric",  "TORVPropMeasurement", "TORVPropPhone"};
    for (qsizetype i = 0; i < classes.size(); ++i) {
        // Takes the next class in the list, and the remainder wraps the last one round: for index
        // 5 of 6 it is (5 + 1) % 6 = 0, so TORVPropPhone is paired with TORVColors.
        const QString other = classes[(i + 1) % classes.size()];
        QTest::addRow("%s from %s", qPrintable(classes[i]), qPrintable(other))
            << classes[i] << other;
        QTest::addRow("%s from QObject", qPrintable(classes[i])) << classes[i] << "QObject";
        QTest::addRow("%s from nothing", qPrintable(classes[i])) << classes[i] << "";
    }
}

void TestOrvDefs::assignRejectsOtherClasses()
{
    QFETCH(QString, target);
    QFETCH(QString, source);
    const std::unique_ptr<QObject> t = makeObject(target);
    // A row without a source class passes a null pointer, which Assign must refuse with the same
    // exception as a foreign object.
    const std::unique_ptr<QObject> s = source.isEmpty() ? nullptr : makeObject(source);
    // Moves the target off its defaults first. Otherwise an Assign that reset the object before
    // throwing would go unnoticed.
    changeAll(t.get());
    if (s)
        changeAll(s.get());
    const QStringList before = snapshot(t.get());
    // Guards the final comparison, which would also succeed on two empty lists.
    QVERIFY(before.size() >= 2);
    // QFAIL returns from the function, so an Assign that does not throw ends the test here and
    // never reaches the comparison below.
    try {
        assignFrom(t.get(), s.get());
        QFAIL("Assign accepted an object of another class");
    } catch (const palinor::Exception &e) {
        QCOMPARE(e.Message(), QStringLiteral("Invalid class typecast"));
    }
    // The class check has to come before any copying: a refused Assign leaves every value as it
    // was.
    QCOMPARE(snapshot(t.get()), before);
}

void TestOrvDefs::arrowsHandling()
{
    // The numbers and the one-byte size are pinned, so reordering the enumerators or widening the
    // type fails here.
    QCOMPARE(int(ahNone), 0);
    QCOMPARE(int(ahAsTabs), 1);
    QCOMPARE(int(ahVKeys), 2);
    QCOMPARE(sizeof(TArrowsHandling), std::size_t(1));
}

// The one rule the panel, the check box and the edit follow for keys that move the focus.
void TestOrvDefs::keyFocusMove_data()
{
    // Enumerators, keys and modifiers travel as int and are cast back in the test body.
    QTest::addColumn<int>("arrows");
    QTest::addColumn<bool>("upDownOnly");
    QTest::addColumn<bool>("enterAsTab");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");
    const int none = int(TKeyMove::None);
    const int next = int(TKeyMove::Next);
    const int previous = int(TKeyMove::Previous);
    const int keyOnly = int(TKeyMove::KeyOnly);
    const int plain = int(Qt::NoModifier);
    // clang-format off
    QTest::newRow("as tabs: Down")                << int(ahAsTabs) << false << false << int(Qt::Key_Down)  << plain << next;
    QTest::newRow("as tabs: Right")               << int(ahAsTabs) << false << false << int(Qt::Key_Right) << plain << next;
    QTest::newRow("as tabs: Up")                  << int(ahAsTabs) << false << false << int(Qt::Key_Up)    << plain << previous;
    QTest::newRow("as tabs: Left")                << int(ahAsTabs) << false << false << int(Qt::Key_Left)  << plain << previous;
    // With the up and down restriction, Left and Right are left to the control, which can use them
    // itself, while Up and Down still move the focus.
    QTest::newRow("up and down only: Left")       << int(ahAsTabs) << true  << false << int(Qt::Key_Left)  << plain << none;
    QTest::newRow("up and down only: Up")         << int(ahAsTabs) << true  << false << int(Qt::Key_Up)    << plain << previous;
    // Any of Shift, Ctrl or Alt switches the rule off for arrows, even though the same key without
    // them would move the focus.
    QTest::newRow("Shift+Down")                   << int(ahAsTabs) << false << false << int(Qt::Key_Down)  << int(Qt::ShiftModifier) << none;
    QTest::newRow("Ctrl+Down")                    << int(ahAsTabs) << false << false << int(Qt::Key_Down)  << int(Qt::ControlModifier) << none;
    QTest::newRow("Alt+Down")                     << int(ahAsTabs) << false << false << int(Qt::Key_Down)  << int(Qt::AltModifier) << none;
    // Qt sets the keypad modifier merely to tell where the key sits, so it must not count as a
    // held modifier.
    QTest::newRow("keypad Down counts as plain")  << int(ahAsTabs) << false << false << int(Qt::Key_Down)  << int(Qt::KeypadModifier) << next;
    // In this mode the arrow is recognised but gives no direction: the result is KeyOnly, distinct
    // from both None and a focus move.
    QTest::newRow("virtual keys: Down")           << int(ahVKeys)  << false << false << int(Qt::Key_Down)  << plain << keyOnly;
    QTest::newRow("virtual keys, edit: Right")    << int(ahVKeys)  << true  << false << int(Qt::Key_Right) << plain << none;
    QTest::newRow("none: Down")                   << int(ahNone)   << false << false << int(Qt::Key_Down)  << plain << none;
    // Enter is decided apart from the arrows: it moves on even with arrow handling set to ahNone.
    QTest::newRow("Enter as Tab")                 << int(ahNone)   << true  << true  << int(Qt::Key_Return) << plain << next;
    // The keypad's Enter has its own key code and arrives with the keypad modifier, so both must
    // be accepted for it to act like Return.
    QTest::newRow("keypad Enter as Tab")          << int(ahVKeys)  << true  << true  << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << next;
    QTest::newRow("Enter without Enter as Tab")   << int(ahAsTabs) << true  << false << int(Qt::Key_Return) << plain << none;
    // Shift does not turn Enter into a backward move; the key is simply not claimed.
    QTest::newRow("Shift+Enter")                  << int(ahAsTabs) << true  << true  << int(Qt::Key_Return) << int(Qt::ShiftModifier) << none;
    QTest::newRow("a letter")                     << int(ahAsTabs) << false << true  << int(Qt::Key_A)     << plain << none;
    // clang-format on
}

void TestOrvDefs::keyFocusMove()
{
    QFETCH(int, arrows);
    QFETCH(bool, upDownOnly);
    QFETCH(bool, enterAsTab);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    // Built on the stack and handed straight to the function. Nothing is posted to a widget, so
    // only the decision is tested and not the focus move.
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(int(KeyFocusMove(&event, TArrowsHandling(arrows), upDownOnly ? TArrowKeys::UpDown : TArrowKeys::All,
                              enterAsTab)),
             expected);
}

// Whole lists are compared, so an entry that is added, respelled or moved fails as surely as one
// that is missing. Order matters to any code that uses an index into them.
void TestOrvDefs::shortNameLists()
{
    QCOMPARE(TodayWords, (QStringList{"TODAY", "DATE", "DAY", "NOW"}));
    QCOMPARE(TomorrowWords, (QStringList{"TOMORROW", "NEXTDAY", "NEXT"}));
    QCOMPARE(YesterdayWords, (QStringList{"YESTERDAY", "BEFORE"}));
    QCOMPARE(SchemeEntryNames, (QStringList{"Focused", "Selected", "FlyOver", "MsgBox"}));
    QCOMPARE(PersonTitles,
             (QStringList{"Mr.", "Ms.", "Mrs.", "Miss", "Dr.", "Col.", "Gen.", "Rev.", "Sir"}));
    QCOMPARE(NameSuffixes, (QStringList{"JR.", "SR.", "III", "IV", "ESQ", "x"}));
    QCOMPARE(LanguageNames, (QStringList{"English", "Spanish", "Other"}));
    QCOMPARE(RaceNames, (QStringList{"Caucasian", "Hispanic", "Negroid", "Asian",
                                     "American Indian", "Eskimo", "Other"}));
    QCOMPARE(GenderNames, (QStringList{"Female", "Male", "Other"}));
    QCOMPARE(DegreeNames, (QStringList{"MD", "PHD", "DDS", "x"}));
}

void TestOrvDefs::stateLists()
{
    QCOMPARE(StateNames.size(), 50);
    QCOMPARE(StateCodes.size(), 50);
    QCOMPARE(StateNames.first(), QStringLiteral("Alabama"));
    QCOMPARE(StateNames.last(), QStringLiteral("Wyoming"));
    // A copy is sorted and compared with the original, which proves that the list is already in
    // order.
    QStringList sorted = StateNames;
    sorted.sort();
    QCOMPARE(StateNames, sorted);
    // removeDuplicates returns how many entries it removed, so zero means that all names are
    // different.
    QCOMPARE(sorted.removeDuplicates(), 0);
    QVERIFY(!StateNames.contains(QStringLiteral("District of Columbia")));
    QVERIFY(!StateCodes.contains(QStringLiteral("DC")));
    QVERIFY(!StateCodes.contains(QStringLiteral("PR")));
    QStringList codes = StateCodes;
    // Only uniqueness is checked for the codes, not their order. They follow the order of the
    // names, so AL for Alabama stands before AK for Alaska.
    QCOMPARE(codes.removeDuplicates(), 0);
    for (const QString &code : StateCodes)
        QVERIFY2(code.size() == 2 && code == code.toUpper(), qPrintable(code));
}

// The states whose codes are easily confused, and both ends of the list.
void TestOrvDefs::stateCodesMatchNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    // A sample, not all fifty. Neighbours such as Michigan, Minnesota, Mississippi and Missouri
    // would reveal two swapped codes, and Alabama and Wyoming would reveal a list shifted at
    // either end.
    const char *pairs[][2] = {
        {"Alabama", "AL"},      {"Alaska", "AK"},       {"Arizona", "AZ"},
        {"Arkansas", "AR"},     {"Hawaii", "HI"},       {"Iowa", "IA"},
        {"Maine", "ME"},        {"Maryland", "MD"},     {"Massachusetts", "MA"},
        {"Michigan", "MI"},     {"Minnesota", "MN"},    {"Mississippi", "MS"},
        {"Missouri", "MO"},     {"Montana", "MT"},      {"Nebraska", "NE"},
        {"Nevada", "NV"},       {"New Hampshire", "NH"}, {"North Dakota", "ND"},
        {"Pennsylvania", "PA"}, {"South Dakota", "SD"}, {"Tennessee", "TN"},
        {"Vermont", "VT"},      {"Virginia", "VA"},     {"West Virginia", "WV"},
        {"Wisconsin", "WI"},    {"Wyoming", "WY"},
    };
    for (const auto &pair : pairs)
        QTest::newRow(pair[0]) << QString::fromLatin1(pair[0]) << QString::fromLatin1(pair[1]);
}

void TestOrvDefs::stateCodesMatchNames()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    // The two lists are joined by position alone: the index of a name is also the index of its
    // code. Inserting into or sorting one list without the other breaks every pair after that
    // point.
    const qsizetype at = StateNames.indexOf(name);
    // A name that is not found gives -1, which must be caught before it is used as an index below.
    QVERIFY(at >= 0);
    QCOMPARE(StateCodes.at(at), code);
}

// Supplies main, which creates the application object and runs the slots. The moc include after it
// is needed because classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(TestOrvDefs)
#include "tst_orvdefs.moc"
