// SPDX-License-Identifier: MIT
// The expression evaluator beside muparser on the same expressions, each evaluated from its text
// every time as a user typing into an edit causes (muparser: SetExpr + Eval per iteration).
// After the usual table a summary gives, per expression, muparser's time divided by ours (CPU
// time, which other load on the machine disturbs less than wall time).
// The Number/ cases time the library's number texts on their own (reading, the number test and
// writing), through the general entry points of ORVUtils and the evaluator's of
// ORVExtendedText: run them alone with --benchmark_filter=Number.

#include "ORVExtendedText.h"
#include "ORVFormulator.h"
#include "ORVUtils.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Expressions both evaluators read alike ("^" is never chained, since muparser applies it from
// the right, and no minus stands before a power).
const std::vector<std::string> kExpressions = {
    "2+3*4^2",
    "2*3+4",
    "8/4/2",
    "1/3",
    "-2.5*4+10",
    "(1.5+2.25)*(3-0.75)/2",
    "1E-5*2",
    "3-(-2)",
    "((2+3)*(4-1))^2",
    "7%2",
    "7.5%2+1",
    "2^10-1",
    "2^0.5",
    "100*1.075^12",
    "19.99*3+4.5",
    "1234.5678/12.5",
    "(((1+2)*3+4)*5+6)*7",
    "2*(3+4*(5-6/(7+8)))",
    "0.1+0.2-0.3",
    "1+2+3+4+5+6+7+8+9+10",
    "12.5*(1-0.15)+3.2*4",
};

// The evaluator's remainder: the fractional part of a / b, times b.
double remainderOf(double a, double b)
{
    const double q = a / b;
    return (q - std::trunc(q)) * b;
}

void ConfigureMuparser(mu::Parser &parser)
{
    parser.DefineOprt("%", remainderOf, mu::prMUL_DIV);
}

void BM_Palinor(benchmark::State &state, const std::string &expression)
{
    const QString text = QString::fromStdString(expression);
    TORVFormulator formulator;
    for (auto _ : state)
        benchmark::DoNotOptimize(formulator.Evaluate(text));
}

// An expression as it stands while it is being typed: it ends with an operator, so every
// evaluation fails ("Missing operand"). Not in the comparison, which muparser cannot share.
void BM_PalinorUnfinished(benchmark::State &state, const std::string &expression)
{
    const QString text = QString::fromStdString(expression);
    TORVFormulator formulator;
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(formulator.Evaluate(text));
        } catch (const EORVExpression &e) {
            benchmark::DoNotOptimize(e);
        }
    }
}

void BM_muparser(benchmark::State &state, const std::string &expression)
{
    mu::Parser parser;
    ConfigureMuparser(parser);
    for (auto _ : state) {
        parser.SetExpr(expression);
        benchmark::DoNotOptimize(parser.Eval());
    }
}

// Texts as users type them and as the evaluator writes them; the last two are outside the short
// forms (blanks around, more than 19 significant digits).
const std::vector<QString> kNumberTexts = {
    "12.5", "-0.333333333333333333", "1E-5", "1234.5678", "100", "2.5E-7", " 7 ", "123456789012345678901",
};

const std::vector<long double> kNumberValues = {
    1.0L / 3, 1234.5678L, 2.5e-7L, 1e20L, 59.97L, 0.1L, 123456789012345678.0L, -42.0L,
};

void BM_NumberRead(benchmark::State &state, bool (*read)(QStringView, QChar, long double &))
{
    for (auto _ : state) {
        for (const QString &text : kNumberTexts) {
            long double value = 0;
            benchmark::DoNotOptimize(read(text, u'.', value));
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(kNumberTexts.size()));
}

void BM_NumberTest(benchmark::State &state, bool (*test)(QStringView))
{
    for (auto _ : state)
        for (const QString &text : kNumberTexts)
            benchmark::DoNotOptimize(test(text));
    state.SetItemsProcessed(state.iterations() * qint64(kNumberTexts.size()));
}

void BM_NumberWrite(benchmark::State &state, QString (*write)(long double))
{
    for (auto _ : state)
        for (const long double x : kNumberValues)
            benchmark::DoNotOptimize(write(x));
    state.SetItemsProcessed(state.iterations() * qint64(kNumberValues.size()));
}

QString fullText(long double x)
{
    return FloatToFullStr(x);
}

QString evaluatorText(long double x)
{
    return ExtendedToText(x, u'.');
}

QString editText(long double x)
{
    return FloatToFullStr(x, 15, -5);
}

QString moneyText(long double x)
{
    return FloatToFixedText(x, 2);
}

void RegisterNumberBenchmarks()
{
    const auto add = [](const char *name, auto function, auto argument) {
        benchmark::RegisterBenchmark(name, function, argument)->Unit(benchmark::kNanosecond);
    };
    add("Number/read/TextToExtended", BM_NumberRead, &TextToExtended);
    add("Number/read/ReadExtendedText", BM_NumberRead, &ReadExtendedText);
    add("Number/test/IsFloatText", BM_NumberTest, &IsFloatText);
    add("Number/test/IsNumberText", BM_NumberTest, &IsNumberText);
    add("Number/write/FloatToFullStr", BM_NumberWrite, &fullText);
    add("Number/write/ExtendedToText", BM_NumberWrite, &evaluatorText);
    add("Number/write/FloatToFullStr 15 digits", BM_NumberWrite, &editText);
    add("Number/write/FloatToFixedText 2 decimals", BM_NumberWrite, &moneyText);
}

// Prints the usual table and keeps the CPU time per iteration of every run for the summary.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run &run : reports) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()].push_back(run.GetAdjustedCPUTime());
        }
    }

    std::map<std::string, std::vector<double>> times;
};

double Mean(const std::vector<double> &values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return values.empty() ? 0 : sum / double(values.size());
}

// Both evaluators must agree on the table, or the comparison would mean nothing.
bool checkAgreement()
{
    bool agree = true;
    TORVFormulator formulator;
    mu::Parser parser;
    ConfigureMuparser(parser);
    for (const std::string &expression : kExpressions) {
        const QString ours = formulator.Evaluate(QString::fromStdString(expression));
        parser.SetExpr(expression);
        const double theirs = parser.Eval();
        const double value = ours.toDouble();
        if (std::fabs(value - theirs) > 1e-12 * std::fmax(1.0, std::fabs(theirs))) {
            std::fprintf(stderr, "disagreement on %s: %s against %.17g\n", expression.c_str(),
                         qPrintable(ours), theirs);
            agree = false;
        }
    }
    return agree;
}

} // namespace

int main(int argc, char **argv)
{
    QLocale::setDefault(QLocale::c());
    if (!checkAgreement())
        return 1;
    for (const std::string &expression : kExpressions) {
        benchmark::RegisterBenchmark(("Palinor/" + expression).c_str(), BM_Palinor, expression)
            ->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark(("muparser/" + expression).c_str(), BM_muparser, expression)
            ->Unit(benchmark::kNanosecond);
    }
    benchmark::RegisterBenchmark("Palinor/12.5*8-3.75/2", BM_Palinor, std::string("12.5*8-3.75/2"))
        ->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark("Palinor unfinished/12.5*8-", BM_PalinorUnfinished, std::string("12.5*8-"))
        ->Unit(benchmark::kNanosecond);
    RegisterNumberBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-26s %12s %12s %8s\n", "expression", "Palinor ns", "muparser ns", "ratio");
    double ourTotal = 0;
    double theirTotal = 0;
    double logSum = 0;
    int count = 0;
    for (const std::string &expression : kExpressions) {
        const auto ours = reporter.times.find("Palinor/" + expression);
        const auto theirs = reporter.times.find("muparser/" + expression);
        if (ours == reporter.times.end() || theirs == reporter.times.end())
            continue;
        const double a = Mean(ours->second);
        const double b = Mean(theirs->second);
        std::printf("%-26s %12.0f %12.0f %8.2f\n", expression.c_str(), a, b, b / a);
        ourTotal += a;
        theirTotal += b;
        logSum += std::log(b / a);
        ++count;
    }
    if (count > 0) {
        std::printf("%-26s %12.0f %12.0f %8.2f\n", "total", ourTotal, theirTotal, theirTotal / ourTotal);
        std::printf("geometric mean of the ratios (muparser time / Palinor time): %.2f\n",
                    std::exp(logSum / count));
    }
    return 0;
}
