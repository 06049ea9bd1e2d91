// SPDX-License-Identifier: MIT
#pragma once
// ORVFormulator: evaluates a one-line arithmetic expression typed by a user.
//
// Numbers are decimal texts; the operators are "+", "-" (level 1), "*", "/", "%" (level 2) and
// "^" (level 3), every level applied from the left; parentheses group, and a value written
// directly beside a parenthesis is multiplied with it ('2(3)' is '2*(3)'). Between steps every
// value travels as text: each result is written with at most 18 significant digits and read
// again as an operand, and a group's value is put back into the text in its place. A "-" right
// after such a value is always an operator: '(10^20)-5' is 1E20 minus 5, although a typed
// '1E20-5' is one operand. The arithmetic is done in 80-bit extended precision.

#include "Exception.h"

#include <QString>
#include <QStringView>

#include <functional>

// The evaluator's one exception; its message is meant to be shown to the user unchanged.
class EORVExpression : public palinor::Exception {
public:
    using palinor::Exception::Exception;
};

// A text that looked like a number (it passed the number test) but could not be converted to
// one, such as '1E' or a number beyond the extended range. Not an EORVExpression: it reaches
// the application's general error handling.
class EConvertError : public palinor::Exception {
public:
    using palinor::Exception::Exception;
};

class TORVFormulator {
public:
    // Receives every operand text, before it is tested as a number, and may replace it (with
    // the decimal text of a variable's value, say). A palinor::Exception it throws is reported
    // as "Error processing variable <operand>", two carriage returns, and its message.
    using TORVVariableEvent = std::function<void(QString &operand)>;

    TORVVariableEvent OnVariable;

    // The value of Expression as text. Spaces are ignored; an empty expression gives "0"; a lone
    // operand is given back as typed ('007'). Throws EORVExpression, or EConvertError (see above).
    // The messages are translatable (context "TORVFormulator").
    QString Evaluate(const QString &Expression) const;
};
