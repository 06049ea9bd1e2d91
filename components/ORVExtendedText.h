// SPDX-License-Identifier: MIT
#pragma once
// The library's number grammar: number texts tested, read into 80-bit extended values and
// written from them. ORVUtils' number functions (IsFloatText, TextToExtended, DecimalDigits,
// FloatToFullStr and what is built on them) and the expression evaluator all go through here.
//
// Reading: an optional sign, digits with at most one separator (at least one digit), an optional
// "E" with an optional sign and at least one digit; surrounding codes 0..32 are ignored. The
// value is correctly rounded; a value beyond the extended range fails, one too small becomes 0
// or a denormal. The usual short forms are read with exact integer arithmetic, the rest through
// the standard library; both give the same value.
//
// Writing: at most `precision` (1..18) significant digits, correctly rounded (ties to even, on
// the exact binary value), trailing zeros dropped; plain notation when the decimal exponent of
// the first digit lies from lowestPlainExponent to precision - 1 (zero gives "0"), otherwise
// mantissa, "E", a "-" only for a negative exponent and the exponent digits without leading
// zeros ('1E20', '2.5E-7'). Digits are found with exact integer arithmetic; values far from 1
// (below about 1E-21 or at 2^128 and above) go through the standard library's correctly rounded
// conversion. Digits that would round beyond the largest extended value are cut instead, so
// every text written here reads back.

#include <QChar>
#include <QString>
#include <QStringView>

// The most significant digits a text is written with: what an extended value holds.
constexpr int kMaxSignificantDigits = 18;

// Room for the longest text written with the lowest plain exponent at -5 or above: sign,
// 18 digits, separator, up to 4 leading zeros, "E-" and a five-digit exponent.
constexpr int kExtendedTextCapacity = 48;

// The decimal digits of |x| (finite, not zero) rounded to `significant` digits (1..18) into
// digits (room for 18), trailing zeros kept; exponent is the decimal exponent of the first
// digit.
void ExtendedDigits(long double x, int significant, char *digits, int &exponent);

// Writes finite x into out with the given precision (1..18) and lowest plain exponent and
// returns the length. out needs kExtendedTextCapacity characters, and one more for each step
// of lowestPlainExponent below -5.
int WriteNumberText(long double x, QChar separator, int precision, int lowestPlainExponent, char16_t *out);

// The evaluator's result text: WriteNumberText with 18 digits, plain from 0.0001 to below 10^18.
// readBack, when given, is set to the value the text reads as: x itself when no digit was
// rounded away.
int WriteExtendedText(long double x, QChar separator, char16_t *out, long double *readBack = nullptr);

QString ExtendedToText(long double x, QChar separator);

// The value that the text WriteExtendedText writes for finite x reads as, mostly without
// writing it.
long double ExtendedReadBack(long double x, QChar separator);

// Reads a number text (see above; TextToExtended of ORVUtils is this reader).
bool ReadExtendedText(QStringView text, QChar separator, long double &value);
// Reads only the short forms: a sign, up to 19 significant digits with one separator, and a
// small exponent, without blanks around (false for any other text, which may still be a
// number). ReadExtendedText tries it first. A text read here passes IsNumberText.
bool ReadShortNumber(QStringView text, QChar separator, long double &value);

// Whether text is a decimal number text, independent of the locale: an optional sign, digits
// with at most one "." or "," (either counts), optionally "E" and an exponent of digits with at
// most one sign anywhere in it; codes 0..32 around are ignored. '.', '-.5', '1e' pass; 'e5',
// '1 000', '-' fail. One pass, without calls per character (IsFloatText of ORVUtils is this
// test).
bool IsNumberText(QStringView text);
