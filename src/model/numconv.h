#pragma once
#include <QString>
#include <cstdint>

namespace kav {

// Number conventions used everywhere; independent of the locale.

// Converts to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4).
// Values beyond the 64-bit range saturate; NaN gives 0.
int64_t RoundHalfEven(double v);

// The leading number of a typed text: blanks are skipped, then an optional
// sign, digits, a decimal point with digits and an exponent are read as far
// as they go. A text without a leading number gives 0; a number too large
// for a double saturates at the largest one, a number too small reads as 0.
double LeadingNumber(const QString& text);

// Formats a value by a pattern such as "#0.000#", "#,###,###", "0.0", "####"
// or "#########0.0####": "0" is a digit always shown, "#" a digit shown only
// when significant, "." the decimal point, "," grouping of thousands. The
// value is rounded to the last digit the pattern shows, halves away from
// zero; a pattern with no "0" before the point shows nothing there for a
// value below 1.
QString FormatPattern(double value, const QString& pattern);

// A single-precision value as the shortest text that reads back as the same
// single ("0.1", not "0.100000001"; "1E+20" for large values, "-0.5", "0"),
// with "." as the decimal point whatever the locale. NaN and infinities
// give "0".
QString SingleText(float v);

// A whole number as plain decimal digits (with "-" when negative).
QString IntText(int64_t v);

}  // namespace kav
