// SPDX-License-Identifier: MIT
#pragma once
// Writes an 80-bit extended value as the evaluator's result text: at most 18 significant digits,
// correctly rounded (ties to even, on the exact binary value), trailing zeros dropped; plain
// notation when 0.0001 <= |x| < 10^18 (zero gives "0"), otherwise mantissa, "E", a "-" only for
// a negative exponent and the exponent digits without leading zeros ('1E20', '2.5E-7').
//
// Most values are written with exact integer arithmetic; those far from 1 (below about 1E-21 or
// at 2^128 and above) go through the standard library's correctly rounded conversion. Both give
// the same digits.

#include <QChar>
#include <QString>

// Room for the longest text: sign, 18 digits, separator, up to 4 leading zeros, "E-" and a
// five-digit exponent.
constexpr int kExtendedTextCapacity = 48;

#include <QStringView>

// Writes finite x into out (at least kExtendedTextCapacity characters) and returns the length.
// readBack, when given, is set to the value the text reads as (what TextToExtended gives for
// it): x itself when no digit was rounded away. Every text written here reads back.
int WriteExtendedText(long double x, QChar separator, char16_t *out, long double *readBack = nullptr);

QString ExtendedToText(long double x, QChar separator);

// The value that the text WriteExtendedText writes for finite x reads as, mostly without
// writing it.
long double ExtendedReadBack(long double x, QChar separator);

// TextToExtended (ORVUtils), with the same results, without its general machinery for the usual
// short forms: a sign, up to 19 significant digits with one separator, and a small exponent.
bool ReadExtendedText(QStringView text, QChar separator, long double &value);
// Reads only those short forms (false for any other text, which may still be a number). A text
// read here passes IsFloatText.
bool ReadShortNumber(QStringView text, QChar separator, long double &value);

// IsFloatText (ORVUtils), with the same answers, in one pass without calls per character.
bool IsNumberText(QStringView text);
