/*
 * Checks the text layer beneath the program files. It covers ParseNumber's plain decimal grammar
 * and FloatField's exponent-free output that parses back to the same float. It also covers
 * ValueCursor's typed reads with their failed() flag, SplitFileLines' splitting of quoted and
 * unquoted values across any line ending, and codec detection. Last, it checks that '|'-separated
 * dialog filters become Qt name filters. Each test feeds literal inputs and compares exact
 * results, so the tables also state the accepted format.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "files/filecommands.h"
#include "files/filetext.h"

namespace kav {
namespace {

// Each row gives an input, whether ParseNumber must accept it, and the value it then stores.
// Underflow such as 1e-400 reads as 0, while overflow, inf, nan, hex, decimal commas and trailing
// letters are all refused.
TEST(FileText, NumbersAreReadInPlainDecimalWhateverTheLocale) {
  const struct { const char* text; bool ok; double value; } cases[] = {
      {"12", true, 12},      {" -7 ", true, -7},   {"+3", true, 3},     {".5", true, 0.5},
      {"0.5", true, 0.5},    {"-.25", true, -0.25}, {"5.", true, 5},     {"1E3", true, 1000},
      {"2.5e-1", true, 0.25}, {"1e-400", true, 0},
      {"", false, 0},        {" ", false, 0},      {".", false, 0},     {"-", false, 0},
      {"1,5", false, 0},     {"1.2.3", false, 0},  {"12abc", false, 0}, {"abc", false, 0},
      {"1e", false, 0},      {"1e400", false, 0},  {"inf", false, 0},   {"nan", false, 0},
      {"0x10", false, 0},    {"#TRUE#", false, 0},
  };
  for (const auto& c : cases) {
    // -99 only marks the variable: on refusal the value is not compared, so whatever ParseNumber
    // leaves there does not matter.
    double v = -99;
    EXPECT_EQ(ParseNumber(c.text, v), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

// The values include negative zero, a float near the top of the range and the smallest denormal.
// Each written text must parse back to a float that compares equal and must not use exponent
// notation.
TEST(FileText, WrittenFloatsReadBackAsTheSameFloat) {
  const float values[] = {0.0f, -0.0f, 1.0f, 0.1f, 1.0f / 3, 0.025f, 2.5f, 99.999f, 123456.7f,
                          1e-7f, 3.4e38f, std::numeric_limits<float>::denorm_min(), -42.125f};
  for (float f : values) {
    const QByteArray text = FloatField(f);
    double back = 0;
    ASSERT_TRUE(ParseNumber(text, back)) << text.constData();
    EXPECT_EQ(static_cast<float>(back), f) << text.constData();
    EXPECT_FALSE(text.contains('e') || text.contains('E')) << text.constData();
  }
  // Whole numbers are written without a decimal point, and fractions with only the digits they
  // need.
  EXPECT_EQ(FloatField(3.0f), "3");
  EXPECT_EQ(FloatField(0.5f), "0.5");
}

// B accepts the words #TRUE# and #FALSE# in either case, or the numbers -1 and 0. I2 rounds to a
// 16-bit integer and T reads a text. A value that does not convert sets failed().
TEST(FileText, ValuesOfEveryKindConvertOrFail) {
  FileLine line;
  for (const char* raw : {"#true#", "#FALSE#", "-1", "0", "maybe", "2.5", "3.5", "40000", "-32768"})
    line.push_back(FileField{raw, false});
  line.push_back(FileField{"#TRUE#", true});
  ValueCursor c(line, TextCodec::Utf8);
  EXPECT_EQ(c.B(), kTrue);
  EXPECT_EQ(c.B(), kFalse);
  EXPECT_EQ(c.B(), kTrue);
  EXPECT_EQ(c.B(), kFalse);
  EXPECT_FALSE(c.failed());
  c.B();
  EXPECT_TRUE(c.failed()) << "a Boolean that is neither word nor number";
  // A second cursor over 2.5, 3.5 and 40000 checks rounding: halves go to even, giving 2 and 4,
  // and 40000 fails with the value 0.
  const FileLine numbers(line.begin() + 5, line.end());
  ValueCursor n(numbers, TextCodec::Utf8);
  EXPECT_EQ(n.I2(), 2) << "halves go to even";
  EXPECT_EQ(n.I2(), 4);
  EXPECT_FALSE(n.failed());
  EXPECT_EQ(n.I2(), 0);
  EXPECT_TRUE(n.failed()) << "beyond a 16-bit integer";
  // Nine unquoted fields are read as texts, leaving the quoted #TRUE#. B refuses it, yet the
  // cursor still moves past it, so it is then at the end and a further read fails too.
  ValueCursor q(line, TextCodec::Utf8);
  for (int k = 0; k < 9; ++k) q.T();
  q.B();
  EXPECT_TRUE(q.failed()) << "a quoted Boolean is a text";
  EXPECT_TRUE(q.AtEnd());
  q.T();
  EXPECT_TRUE(q.failed());
}

// The sample mixes CR LF, bare LF and bare CR endings, an empty line and a whitespace-only line.
// It also has quoted values holding commas and line ends. The empty and whitespace-only lines give
// no FileLine, so five remain, and unquoted values keep their spaces.
TEST(FileText, QuotedTextsRunAcrossLineEndsAndKeepCommas) {
  const QByteArray text = "1, 2 ,\"a, b\"\r\n\r\n\"line\r\nnext\nlast\",\"\"\n  \n3\r4,\n\"x\" ,5";
  std::vector<FileLine> lines;
  ASSERT_TRUE(SplitFileLines(text, lines));
  ASSERT_EQ(lines.size(), 5u);
  ASSERT_EQ(lines[0].size(), 3u);
  EXPECT_EQ(lines[0][1].raw, " 2 ");
  EXPECT_EQ(lines[0][2].raw, "a, b");
  EXPECT_TRUE(lines[0][2].quoted);
  ASSERT_EQ(lines[1].size(), 2u);
  EXPECT_EQ(lines[1][0].raw, "line\r\nnext\nlast");
  EXPECT_EQ(lines[1][1].raw, "");
  EXPECT_TRUE(lines[1][1].quoted);
  ASSERT_EQ(lines[2].size(), 1u);
  EXPECT_EQ(lines[2][0].raw, "3");
  ASSERT_EQ(lines[3].size(), 2u) << "a comma before the line end leaves an empty value";
  EXPECT_EQ(lines[3][1].raw, "");
  ASSERT_EQ(lines[4].size(), 2u);
  EXPECT_EQ(lines[4][0].raw, "x");

  // An unclosed quote, text right after a closing quote, and two quoted values with no comma
  // between them each make the whole split fail.
  for (const char* bad : {"1,\"open", "\"a\"b,2", "\"a\" \"b\""}) {
    EXPECT_FALSE(SplitFileLines(bad, lines)) << bad;
  }
}

// The same word in two encodings: the two-byte sequence is detected as UTF-8 and the lone high
// byte as Latin-1. TextField writes UTF-8 and turns inner double quotes into single quotes.
TEST(FileText, TextsAreUtf8UnlessTheFileIsNot) {
  const QByteArray utf8 = "\"\xC3\x84rger\"";
  const QByteArray latin1 = "\"\xC4rger\"";
  EXPECT_EQ(DetectCodec(utf8), TextCodec::Utf8);
  EXPECT_EQ(DetectCodec(latin1), TextCodec::Latin1);
  EXPECT_EQ(DecodeText("\xC4rger", TextCodec::Latin1), QStringLiteral("Ärger"));
  EXPECT_EQ(TextField(QStringLiteral("say \"hi\" Ä")), "\"say 'hi' \xC3\x84\"");
}

// Each description|pattern pair becomes one Qt filter written as description (patterns), and the
// program's own filters list both upper and lower case extensions.
TEST(FileText, DialogFiltersMatchEitherCase) {
  EXPECT_EQ(QtNameFilters(QString::fromLatin1(FileCommands::kOpenFilter)),
            (QStringList{QStringLiteral("Ombrix Hub Files (*.OMX *.omx)"),
                         QStringLiteral("Ixo Programmer Files (*.IXV *.ixv)")}));
  EXPECT_EQ(QtNameFilters(QStringLiteral("All|*.*")), QStringList{QStringLiteral("All (*.*)")});
}

}  // namespace
}  // namespace kav
