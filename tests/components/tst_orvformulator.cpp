// SPDX-License-Identifier: MIT
// The expression evaluator: results, errors, the variable handler and the locale's separator.

#include "ORVFormulator.h"

#include <QLocale>
#include <QStringList>
#include <QTest>

namespace {

// Reaches the steps that Evaluate never drives into their error branches.
class TExposedFormulator : public TORVFormulator {
public:
    using TORVFormulator::ApplyOperator;
    using TORVFormulator::BindsTighter;
};

// Restores the default locale when a test that changed it ends, also on failure.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

} // namespace

class TestOrvFormulator : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void results_data();
    void results();
    void errors_data();
    void errors();
    void conversionErrors_data();
    void conversionErrors();
    void resultsReadBack();
    void longExpressions();
    void variableReplacesOperands_data();
    void variableReplacesOperands();
    void variableSeesEveryOperandInOrder();
    void variableErrors_data();
    void variableErrors();
    void commaLocale();
    void operatorLevelUnknown();
};

void TestOrvFormulator::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestOrvFormulator::results_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");
    auto row = [](const char *name, const char *expression, const char *result) {
        QTest::newRow(name) << QString::fromLatin1(expression) << QString::fromLatin1(result);
    };
    row("empty", "", "0");
    row("only spaces", "   ", "0");
    row("spaces removed", "  12 ", "12");
    row("spaces inside", " 1 2 + 3 ", "15");
    row("lone operand as typed", "007", "007");
    row("parenthesised lone operand as typed", "((007))", "007");
    row("lone operand with sign", "+5", "+5");

    row("power before product before sum", "2+3*4^2", "50");
    row("product before sum", "2*3+4", "10");
    row("division from the left", "8/4/2", "1");
    row("power from the left", "2^3^2", "64");
    row("minus belongs to the number", "-2^2", "4");
    row("subtraction from the left", "2-3-4", "-5");
    row("remainder on product level", "2+7%4*2", "8");
    row("negative exponent operand", "2^-1", "0.5");
    row("product after power chain", "2^2*3^2", "36");

    row("implicit product left", "2(3)", "6");
    row("implicit product right", "(2)3", "6");
    row("implicit product between groups", "(2)(3)", "6");
    row("groups multiplied", "(1+2)(3+4)", "21");
    row("number before group", "3(1+1)", "6");
    row("nested groups", "((2+3)*(4-1))^2", "225");
    row("negated group", "-(2+3)", "-5");
    row("negative group after minus", "3-(-2)", "5");
    row("negative group after product", "2(-3)", "-6");
    row("double negation in groups", "3-(-(-2))", "1");

    row("minus pair", "2--3", "5");
    row("minus pair and one", "2---3", "-1");
    row("two minus pairs", "2----3", "5");
    row("leading minus pair", "--5+1", "6");
    row("minus pair after product", "2*--3", "6");

    row("exponent sign kept", "1E-5*2", "2E-5");
    row("lower-case exponent", "1e3+1", "1001");
    row("small plain", "2.5E-3*1", "0.0025");
    row("smallest plain", "0.0001*1", "0.0001");
    row("below plain", "0.00001*1", "1E-5");
    row("largest plain", "999999999999999999+0", "999999999999999999");
    row("first scientific", "999999999999999999+1", "1E18");
    row("large scientific", "1E20*1", "1E20");
    row("negative scientific", "-25E-8*1", "-2.5E-7");
    row("trailing zeros dropped", "1.500*1", "1.5");
    row("negative zero", "-0*1", "0");
    row("underflow is zero", "1E-4000*1E-4000", "0");

    row("third", "1/3", "0.333333333333333333");
    row("two thirds rounded", "2/3", "0.666666666666666667");
    row("negative third", "-1/3", "-0.333333333333333333");
    row("steps travel as text", "1/3*3", "0.999999999999999999");
    row("18 digits before the point", "10/3", "3.33333333333333333");
    row("18 digits in scientific form", "1E30/3", "3.33333333333333333E29");

    row("remainder", "7%2", "1");
    row("remainder keeps sign of left", "-7%2", "-1");
    row("remainder of negative right", "7%-2", "1");
    row("fractional remainder", "7.5%2", "1.5");
    row("remainder of zero", "0%5", "0");

    row("zero to the zero", "0^0", "1");
    row("zero to a positive", "0^2.5", "0");
    row("whole power", "2^10", "1024");
    row("negative whole power", "2^-2", "0.25");
    row("negative base whole power", "(-2)^3", "-8");
    row("fractional power", "4^0.5", "2");
    row("square root of two", "2^0.5", "1.41421356237309505");
    row("exact power of ten", "10^17", "100000000000000000");
    row("power of ten scientific", "10^18", "1E18");
    row("tiny power is zero", "2^-20000", "0");
    row("power near the bottom of the range", "10^-4930", "1E-4930");
}

void TestOrvFormulator::results()
{
    QFETCH(QString, expression);
    QFETCH(QString, result);
    TORVFormulator f;
    QCOMPARE(f.Evaluate(expression), result);
}

void TestOrvFormulator::errors_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("message");
    const QString right = QStringLiteral("Too many right parentheses");
    const QString left = QStringLiteral("Too many left parentheses");
    const QString missing = QStringLiteral("Missing operand");
    const QString invalid = QStringLiteral("Invalid operand");
    const QString large = QStringLiteral("Result was too large");
    const QString zero = QStringLiteral("Division by zero undefined");
    const QString real = QStringLiteral("Operation invalid on real numbers");
    QTest::newRow("trailing operator") << "1+" << missing;
    QTest::newRow("empty group") << "()" << missing;
    QTest::newRow("only minus pairs") << "2*--" << missing;
    QTest::newRow("leading operator is part of operand") << "*2" << invalid;
    QTest::newRow("operators in a row") << "2*/3" << invalid;
    QTest::newRow("plus and minus in a row") << "2+-+3" << invalid;
    QTest::newRow("name without handler") << "x+1" << invalid;
    QTest::newRow("blank other than space") << "1+\t" << invalid;
    QTest::newRow("closing without opening") << "2)" << right;
    QTest::newRow("closing before opening") << ")(" << right;
    QTest::newRow("unclosed") << "(2" << left;
    QTest::newRow("unclosed after group") << "2*(3" << left;
    QTest::newRow("division by zero") << "1/0" << zero;
    QTest::newRow("remainder by zero") << "5%0" << zero;
    QTest::newRow("zero to a negative whole power") << "0^-1" << zero;
    QTest::newRow("zero to a negative fractional power") << "0^-0.5" << zero;
    QTest::newRow("zero by zero") << "0/0" << real;
    QTest::newRow("zero remainder zero") << "0%0" << real;
    QTest::newRow("negative base fractional power") << "(-8)^(1/3)" << real;
    QTest::newRow("huge whole exponent takes the logarithm") << "(-1)^3000000000" << real;
    QTest::newRow("power overflow") << "10^5000" << large;
    QTest::newRow("power overflow beyond whole range") << "2^3000000000" << large;
    QTest::newRow("reciprocal of vanishing power") << "0.1^-5000" << large;
    QTest::newRow("product overflow") << "1E4000*1E4000" << large;
    QTest::newRow("sum overflow") << "1.1E4932+1.1E4932" << large;
    QTest::newRow("quotient overflow") << "1E4000/1E-4000" << large;
    QTest::newRow("remainder quotient overflow") << "1E4000%1E-4000" << large;
}

void TestOrvFormulator::errors()
{
    QFETCH(QString, expression);
    QFETCH(QString, message);
    TORVFormulator f;
    try {
        const QString result = f.Evaluate(expression);
        QFAIL(qPrintable(QStringLiteral("no error, result ") + result));
    } catch (const EORVExpression &e) {
        QCOMPARE(e.message(), message);
    }
}

void TestOrvFormulator::conversionErrors_data()
{
    QTest::addColumn<QString>("expression");
    QTest::newRow("plus after E is an operator") << "1E+5";
    QTest::newRow("comma where the separator is a point") << "1,5+1";
    QTest::newRow("separator without digits") << ".+1";
    QTest::newRow("exponent sign without digits") << "1E-+1";
    QTest::newRow("minus after exponent digits stays in the operand") << "1E5-3+1";
    QTest::newRow("beyond the extended range") << "1E5000+1";
}

void TestOrvFormulator::conversionErrors()
{
    QFETCH(QString, expression);
    TORVFormulator f;
    try {
        f.Evaluate(expression);
        QFAIL("no error");
    } catch (const EORVExpression &e) {
        QFAIL(qPrintable(QStringLiteral("evaluator error instead: ") + e.message()));
    } catch (const EConvertError &e) {
        QVERIFY(e.message().endsWith(QStringLiteral("is not a valid floating point value")));
    }
}

// Every result must be readable as an operand again, the largest value included.
void TestOrvFormulator::resultsReadBack()
{
    TORVFormulator f;
    const QString largest = f.Evaluate(QStringLiteral("1.189731495357231765E4932*1"));
    QCOMPARE(largest, QStringLiteral("1.18973149535723176E4932"));
    QCOMPARE(f.Evaluate(largest + QStringLiteral("*1")), largest);
    const QString tiny = f.Evaluate(QStringLiteral("2^-16440"));
    QVERIFY(tiny != QStringLiteral("0"));
    QCOMPARE(f.Evaluate(tiny + QStringLiteral("*2^8000*2^8440")), QStringLiteral("1"));
}

void TestOrvFormulator::longExpressions()
{
    TORVFormulator f;
    QStringList ones(2000, QStringLiteral("1"));
    QCOMPARE(f.Evaluate(ones.join(u'+')), QStringLiteral("2000"));
    const QString nested = QString(1000, u'(') + QStringLiteral("2") + QString(1000, u')');
    QCOMPARE(f.Evaluate(nested), QStringLiteral("2"));
    QVERIFY_THROWS_EXCEPTION(EORVExpression, f.Evaluate(QString(1000, u'(') + QString(1000, u')')));
}

void TestOrvFormulator::variableReplacesOperands_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");
    QTest::newRow("variable in a sum") << "x+1" << "5";
    QTest::newRow("lone variable gives its text") << "x" << "4";
    QTest::newRow("variable in a group") << "2(x-1)" << "6";
    QTest::newRow("name before a group is a product") << "sqrt(x)" << "12";
    QTest::newRow("numbers pass unchanged") << "2.50*2" << "5";
}

void TestOrvFormulator::variableReplacesOperands()
{
    QFETCH(QString, expression);
    QFETCH(QString, result);
    TORVFormulator f;
    f.OnVariable = [](QString &operand) {
        if (operand == u"x")
            operand = QStringLiteral("4");
        else if (operand == u"sqrt")
            operand = QStringLiteral("3");
    };
    QCOMPARE(f.Evaluate(expression), result);
}

// The handler sees every operand, numbers and intermediate results included, before any
// operator of the same flat text is applied.
void TestOrvFormulator::variableSeesEveryOperandInOrder()
{
    TORVFormulator f;
    QStringList seen;
    f.OnVariable = [&seen](QString &operand) {
        seen << operand;
        if (operand == u"x")
            operand = QStringLiteral("4");
    };
    QCOMPARE(f.Evaluate(QStringLiteral("2*(x+1)-3")), QStringLiteral("7"));
    QCOMPARE(seen, QStringList({"x", "1", "2", "5", "3"}));

    seen.clear();
    QVERIFY_THROWS_EXCEPTION(EORVExpression, f.Evaluate(QStringLiteral("1+")));
    QCOMPARE(seen, QStringList({"1"})); // an empty operand is never handed over
}

void TestOrvFormulator::variableErrors_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("message");
    QTest::newRow("handler error")
        << "y+1" << "Error processing variable y\r\rUnknown name";
    QTest::newRow("operand as the handler left it")
        << "2*z" << "Error processing variable zed\r\rBad zed";
    QTest::newRow("evaluator error of a nested formula")
        << "f+1" << "Error processing variable f\r\rDivision by zero undefined";
    QTest::newRow("name the handler does not know") << "w+1" << "Invalid operand";
    QTest::newRow("handler empties the operand") << "e+1" << "Invalid operand";
}

void TestOrvFormulator::variableErrors()
{
    QFETCH(QString, expression);
    QFETCH(QString, message);
    TORVFormulator f;
    TORVFormulator inner;
    f.OnVariable = [&inner](QString &operand) {
        if (operand == u"y")
            throw palinor::Exception(QStringLiteral("Unknown name"));
        if (operand == u"z") {
            operand = QStringLiteral("zed");
            throw palinor::Exception(QStringLiteral("Bad zed"));
        }
        if (operand == u"f")
            operand = inner.Evaluate(QStringLiteral("1/0"));
        if (operand == u"e")
            operand.clear();
    };
    try {
        const QString result = f.Evaluate(expression);
        QFAIL(qPrintable(QStringLiteral("no error, result ") + result));
    } catch (const EORVExpression &e) {
        QCOMPARE(e.message(), message);
    }
}

void TestOrvFormulator::commaLocale()
{
    const LocaleGuard guard(QLocale(QLocale::German, QLocale::Germany));
    TORVFormulator f;
    QCOMPARE(f.Evaluate(QStringLiteral("1,5+1")), QStringLiteral("2,5"));
    QCOMPARE(f.Evaluate(QStringLiteral("(1/4)+1E-5*3")), QStringLiteral("0,25003"));
    QCOMPARE(f.Evaluate(QStringLiteral("1.5")), QStringLiteral("1.5"));
    QVERIFY_THROWS_EXCEPTION(EConvertError, f.Evaluate(QStringLiteral("1.5+1")));
}

void TestOrvFormulator::operatorLevelUnknown()
{
    try {
        TExposedFormulator::BindsTighter(u'a', u'+');
        QFAIL("no error");
    } catch (const EORVExpression &e) {
        QCOMPARE(e.message(),
                 QStringLiteral("Operator level in order of operations could not be determined"));
    }
    // Any other operator character leaves the left value as it is.
    QCOMPARE(TExposedFormulator::ApplyOperator(QStringLiteral("2.50"), QStringLiteral("1"), u'?'),
             QStringLiteral("2.5"));
}

QTEST_MAIN(TestOrvFormulator)
#include "tst_orvformulator.moc"
