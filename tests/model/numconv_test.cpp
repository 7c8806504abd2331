/*
 * Tests the number conversions: round half to even into int64, reading the number at the start of
 * a text, formatting with '#' and '0' digit patterns, and the shortest text for a float. It also
 * checks the -1/0 flag encoding. Table cases stream their input on failure. SingleText is checked
 * against LeadingNumber, since every text it produces must parse back to the identical float.
 */
#include "model/numconv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "qtprint.h"

#include "model/flags.h"

using namespace kav;

// Only exact halves go to even, so 2.5 and -2.5 give 2 and -2. Near-halves such as 2.4999 and
// 2.5001 round to the nearest integer.
TEST(RoundHalfEven, HalvesGoToEvenOthersToNearest) {
  struct Case { double in; int64_t out; };
  const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                        {100.5, 100}, {101.5, 102}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

// NaN gives 0, and values beyond the int64 range saturate at its limits.
TEST(RoundHalfEven, NaNAndHugeValuesAreDefined) {
  EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
  EXPECT_EQ(RoundHalfEven(1e300), INT64_MAX);
  EXPECT_EQ(RoundHalfEven(-1e300), INT64_MIN);
}

// Reading stops at the first character that cannot continue the number. "12,5" gives 12 because
// the comma is no decimal point. "1e" keeps 1 because an exponent needs a digit. Leading spaces
// are skipped, and so is a space after the sign, as "- 2" shows.
TEST(LeadingNumber, ReadsTheNumberAtTheStartOfTheText) {
  struct Case { const char* text; double value; };
  const Case cases[] = {
      {"12", 12},        {"12abc", 12},     {"abc", 0},     {"", 0},         {"  3.5", 3.5},
      {"-3", -3},        {"+4.25x", 4.25},  {".5", 0.5},    {"2.", 2},       {"1e3", 1000},
      {"1e", 1},         {"1.5E-1mm", 0.15}, {"- 2", -2},   {"-", 0},        {".", 0},
      {"0.0001", 0.0001}, {"12,5", 12},
      // too small for a double reads as 0, not as a huge number
      {"1e-400", 0},     {"-1e-400", 0},    {"1e-1234567890", 0},
      // leading zeros of the exponent do not use up its digits
      {"1e0000000003", 1000}, {"5E-00001", 0.5},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

// Exponents far past the double range give a magnitude above 1e300 with the right sign, never 0.
TEST(LeadingNumber, OverlongNumbersSaturateInsteadOfFailing) {
  EXPECT_GT(LeadingNumber(QStringLiteral("1e99999")), 1e300);
  EXPECT_LT(LeadingNumber(QStringLiteral("-1e99999")), -1e300);
  EXPECT_GT(LeadingNumber(QStringLiteral("1e1234567890")), 1e300);
}

// In a pattern, '0' always prints a digit and '#' prints one only when needed, so "#0.000#" gives
// 2.500 but 1.2345. With no '0' at all, a value that rounds to zero prints nothing. A ',' groups
// thousands. Halves round away from zero here, unlike RoundHalfEven, and -0.00001 shows without a
// minus sign.
TEST(FormatPattern, WorkedExamples) {
  struct Case { double value; const char* pattern; const char* text; };
  const Case cases[] = {
      {3, "#########0.0####", "3.0"},
      {2.5, "#########0.0####", "2.5"},
      {0.123456, "#########0.0####", "0.12346"},
      {20000, "0", "20000"},
      {2.5, "#0.0000", "2.5000"},
      {2.5, "#0.000#", "2.500"},
      {1.2345, "#0.000#", "1.2345"},
      {1.23456, "#0.000#", "1.2346"},
      {12, "###0.0#", "12.0"},
      {12.25, "###0.0#", "12.25"},
      {12, "###0.0", "12.0"},
      {12.4, "####", "12"},
      {0.4, "####", ""},
      {0.5, "####", "1"},     // halves away from zero
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {0.05, "0.0", "0.1"},
      {1234567, "#,###,###", "1,234,567"},
      {1234, "#,###,###", "1,234"},
      {999, "#,###,###", "999"},
      {0, "#,###,###", ""},
      {0.25, "#.00", ".25"},  // no "0" before the point: nothing there below 1
      {9.99995, "#0.0000", "10.0000"},
      {-0.00001, "0.0", "0.0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatPattern(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text))
        << c.value << " " << c.pattern;
}

// These are the patterns the dialogs use. Rounding at the last shown place can add a digit, as
// with 9999.5 → "10000".
TEST(FormatPattern, TheDialogsFormats) {
  struct Case { double value; const char* pattern; const char* text; };
  const Case cases[] = {
      {2.005, "#0.00", "2.01"},   {0.5, "#0.00", "0.50"},     {300, "#0.00", "300.00"},
      {0.12345, "#0.0000", "0.1235"}, {1.5, "##0.000", "1.500"}, {0.0004, "##0.000", "0.000"},
      {1234.5, "##0.000", "1234.500"}, {12.345, "0.00", "12.35"}, {0.4, "0.00", "0.40"},
      {1.25, "0.0", "1.3"},      {-1.25, "0.0", "-1.3"},      {0.49, "0", "0"},
      {16000000, "#########0.0####", "16000000.0"}, {0.00001, "#########0.0####", "0.00001"},
      {123.45678, "###0.0#", "123.46"}, {0.04, "###0.0", "0.0"}, {9999.5, "####", "10000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatPattern(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text))
        << c.value << " " << c.pattern;
}

// The text switches to an E form with a signed two-digit exponent for large or tiny magnitudes, so
// 16777216 → "1.6777216E+07" while 1234567 stays plain. Negative zero, NaN and infinity all give
// "0".
TEST(SingleText, ShortestTextThatReadsBackAsTheSameSingle) {
  struct Case { float value; const char* text; };
  const Case cases[] = {
      {0.1f, "0.1"},        {3.0f, "3"},           {-0.5f, "-0.5"},     {0.0f, "0"},
      {-0.0f, "0"},         {1.025f, "1.025"},     {100000.0f, "100000"}, {1234567.0f, "1234567"},
      {16777216.0f, "1.6777216E+07"}, {1e20f, "1E+20"}, {0.00001f, "0.00001"}, {1.5e-6f, "1.5E-06"},
      {3.4028235e38f, "3.4028235E+38"}, {0.3333333f, "0.3333333"},
  };
  for (const auto& c : cases) EXPECT_EQ(SingleText(c.value), QString::fromLatin1(c.text)) << c.text;
  EXPECT_EQ(SingleText(std::numeric_limits<float>::quiet_NaN()), "0");
  EXPECT_EQ(SingleText(std::numeric_limits<float>::infinity()), "0");
  // Every text reads back as the single it came from.
  for (float v : {0.1f, 0.7f, 2.675f, 1e-7f, 123456.79f, 7.0e10f})
    EXPECT_EQ(static_cast<float>(LeadingNumber(SingleText(v))), v) << v;
}

TEST(FormatPattern, DecimalTextNotBinaryNoise) {
  // 1.005 is stored as 1.00499999999999989...; its 15-digit text is 1.005.
  EXPECT_EQ(FormatPattern(1.005, QStringLiteral("0.00")), QStringLiteral("1.01"));
  EXPECT_EQ(FormatPattern(static_cast<float>(0.1f), QStringLiteral("#0.0000")), QStringLiteral("0.1000"));
}

// A set flag is -1, so kTrue & kTrue stays kTrue. IsSet also accepts 1, not only -1.
TEST(Flags, TrueIsMinusOne) {
  EXPECT_EQ(ToFlag(true), -1);
  EXPECT_EQ(ToFlag(false), 0);
  EXPECT_TRUE(IsSet(1));
  EXPECT_EQ(kTrue & kTrue, kTrue);
}
