#include "dialogs/flow/promptlayout.h"

#include <gtest/gtest.h>

#include "model/lineedit.h"
#include "randomvalues.h"

namespace kav {
namespace {

QString Rep(QChar c, int n) { return QString(n, c); }
QString Letters(int n) {
  QString s;
  for (int i = 0; i < n; ++i) s += QChar(u'A' + i % 26);
  return s;
}

struct BreakCase {
  const char* name;
  QString text;
  QString line;
  QString rest;
  bool padded;
  bool eaten;
};

TEST(BreakLine, EachCaseInOrder) {
  const BreakCase cases[] = {
      {"short", "HELLO", "HELLO", "", false, false},
      {"empty", "", "", "", false, false},
      {"exactly 20", Letters(20), Letters(20), "", false, false},
      {"blank in 21", Letters(20) + " WXYZ", Letters(20), "WXYZ", false, true},
      {"blanks in 20 and 21", Letters(19) + "  WXYZ", Letters(19) + " ", "WXYZ", false, true},
      {"word wrap", "THE QUICK BROWN FOXES JUMP", "THE QUICK BROWN" + Rep(' ', 5), "FOXES JUMP", true, false},
      {"wrap at 19", Letters(18) + " " + "WXYZ", Letters(18) + "  ", "WXYZ", true, false},
      {"blank in 20", "THE QUICK BROWN FOX JUMPS", "THE QUICK BROWN FOX ", "JUMPS", false, false},
      {"no blank", Letters(26), Letters(20), Letters(26).mid(20), false, false},
      {"line feed", "AB\nCD", "AB\n", "CD", false, false},
      {"line feed in 20", Letters(19) + "\nXY", Letters(19) + "\n", "XY", false, false},
      {"line feed beyond 20, wrap", "HELLO WORLD ABCDEFG\r\nXYZ", "HELLO WORLD" + Rep(' ', 9),
       "ABCDEFG\r\nXYZ", true, false},
      {"line feed in 21, hard break", Letters(19) + "\r\nXYZ", Letters(19) + "\r", "\nXYZ", false, false},
      {"line feed first", "\nAB", "\n", "AB", false, false},
  };
  for (const BreakCase& c : cases) {
    QString line = "junk", text = c.text;
    bool padded = true, eaten = true;
    BreakLine(line, text, padded, eaten);
    EXPECT_EQ(line, c.line) << c.name;
    EXPECT_EQ(text, c.rest) << c.name;
    EXPECT_EQ(padded, c.padded) << c.name;
    EXPECT_EQ(eaten, c.eaten) << c.name;
  }
}

TEST(PromptLayout, LinesFlagsAndKinds) {
  // Enter after 19 letters: the line feed forms line 2 on its own.
  PromptLayout l = LayOutPrompt(Letters(19) + "\r\nXYZ", 3);
  EXPECT_EQ(l.stored, Letters(19) + "\r\nXYZ");
  EXPECT_EQ(DisplayLines(l.stored), (std::array<QString, 4>{Letters(19) + "\r", "\n", "XYZ", ""}));
  EXPECT_EQ(l.flags, LayoutFlags{});

  // Flags of lines 1..3; line 4 has none.
  const QString typed = "THE QUICK BROWN FOXES JUMP OVER THE LAZY DOG" + Letters(20) + " X";
  l = LayOutPrompt(typed, 4);
  EXPECT_EQ(DisplayLines(l.stored)[0], "THE QUICK BROWN     ");
  EXPECT_EQ(DisplayLines(l.stored)[1], "FOXES JUMP OVER THE ");
  EXPECT_EQ(DisplayLines(l.stored)[2], "LAZY" + Rep(u' ', 16));
  EXPECT_EQ((std::array<bool, 3>{true, false, true}), l.flags.padded);
  EXPECT_EQ((std::array<bool, 3>{false, false, false}), l.flags.spaceEaten);

  // Text beyond the last display line is dropped: 4 lines, 3 for data entry.
  const QString hundred = Letters(100);
  EXPECT_EQ(LayOutPrompt(hundred, 3).stored, Letters(80));
  EXPECT_EQ(LayOutPrompt(hundred, 6).stored, Letters(80));
  EXPECT_EQ(LayOutPrompt(hundred, 0).stored, Letters(60));
  EXPECT_EQ(LayOutPrompt(hundred, 2).stored, Letters(60));
  EXPECT_EQ(LayOutPrompt("A\nB\nC\nD\nE", 5).stored, "A\nB\nC\nD\n");
  EXPECT_EQ(LayOutPrompt("A\nB\nC\nD\nE", 1).stored, "A\nB\nC\n");
}

TEST(NoWordBreaks, GivesTheTypedTextBack) {
  const QString typed[] = {
      "THE QUICK BROWN FOXES JUMP",
      Letters(20) + " " + Letters(20) + " " + Letters(20) + " ABC",
      "HELLO WORLD ABCDEFG\r\nXYZ",
      Letters(19) + "\r\nXYZ",
      "AB\r\nCD\r\n\r\nEF",
      "ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE TEN ELEVEN TWELVE",
  };
  for (const QString& t : typed) {
    const PromptLayout l = LayOutPrompt(t, 3);
    EXPECT_EQ(NoWordBreaks(l.stored, l.flags), t) << t.toStdString();
  }
}

TEST(NoWordBreaks, LineEndsFollowTheDisplayLinesNotTheLineFeedsAlone) {
  // Line 1 is a hard break without a line feed, line 2 wraps, line 3 ends in a
  // line feed: line 2 ends at 40, not 20 past the first line feed.
  const QString typed = Letters(20) + "ABC DEFGHIJKLMNOPQRSTU" + "\r\nTAIL";
  const PromptLayout l = LayOutPrompt(typed, 3);
  ASSERT_TRUE(l.flags.padded[1]);
  EXPECT_EQ(NoWordBreaks(l.stored, l.flags), typed);
}

TEST(NoWordBreaks, FlagsPastTheEndOfTheTextChangeNothing) {
  LayoutFlags all;
  all.spaceEaten = {true, true, true};
  EXPECT_EQ(NoWordBreaks("SHORT", all), "SHORT");
  LayoutFlags padded;
  padded.padded = {true, true, true};
  EXPECT_EQ(NoWordBreaks("AB   ", padded), "AB   ");
  EXPECT_EQ(NoWordBreaks("", padded), "");
  // A comment's text with an earlier prompt's flags keeps every character.
  EXPECT_EQ(NoWordBreaks("Home the axis first", padded), "Home the axis first");
}

// Reopening a prompt and pressing OK without editing: the text laid out
// again from NoWordBreaks is the stored text, with the same flags, for texts
// of every shape (blanks anywhere, several blanks before a wrapped word, line
// feeds in every display line, full lines, more than the panel holds).
TEST(NoWordBreaks, ReopenAndOkNeverChangesTheText) {
  std::vector<QString> texts = {
      "A" + Rep(' ', 5) + Letters(15) + "\nXYZ",  // a line feed that would move into line 1
      "AB" + Rep(' ', 8) + Letters(11) + " " + Letters(5),  // a blank that would move into column 21
      Letters(20) + Letters(20) + Letters(20) + Letters(20),
      Letters(20) + " " + Letters(20) + " " + Letters(20) + " " + Letters(20),
      "\n\n\n\n",
      Letters(19) + "\n" + Letters(19) + "\n" + Letters(19) + "\n" + Letters(19) + "\n",
      Rep(' ', 45),
  };
  test::RandomValues rnd(7);
  const QChar alphabet[] = {u'A', u'B', u' ', u' ', u' ', u'\n', u'\r'};
  for (int n = 0; n < 3000; ++n) {
    QString s;
    const int len = rnd.pick(0, kPromptBoxMax);
    const int blankBias = rnd.pick(0, 3);
    for (int i = 0; i < len; ++i) {
      int k = rnd.pick(0, 6);
      if (k >= 5 && rnd.pick(0, 3) != 0) k = blankBias % 2;  // line feeds and returns now and then
      s += alphabet[k];
    }
    texts.push_back(s);
  }
  for (const QString& t : texts) {
    for (int kind : {0, 3}) {
      const PromptLayout first = LayOutPrompt(t, kind);
      const QString edit = NoWordBreaks(first.stored, first.flags);
      PromptLayout again = LayOutPrompt(edit, kind);
      ASSERT_EQ(again.stored, first.stored) << "kind " << kind << " text [" << t.toStdString() << "]";
      // A data-entry prompt's third line may have been padded for a word that
      // was then dropped with the fourth line; nothing follows it to wrap.
      if (kind == 0 && first.flags.padded[2] && !again.flags.padded[2]) again.flags.padded[2] = true;
      ASSERT_EQ(again.flags, first.flags) << "kind " << kind << " text [" << t.toStdString() << "]";
      // Nothing of the stored text is lost: its characters other than blanks
      // are all in the text to edit, in order.
      QString a = first.stored, b = edit;
      a.remove(u' ');
      b.remove(u' ');
      ASSERT_EQ(a, b);
    }
  }
}

TEST(PoolGauge, PercentFillAndColour) {
  struct Case {
    int size;
    double percent;
    GaugeColour colour;
  };
  const Case cases[] = {
      {0, 0, GaugeColour::Green},         {1382, 89.97, GaugeColour::Green},
      {1383, 90.04, GaugeColour::Yellow}, {1456, 94.79, GaugeColour::Yellow},
      {1457, 94.86, GaugeColour::Red},    {1536, 100, GaugeColour::Red},
      {1600, 104.17, GaugeColour::Red},
  };
  for (const Case& c : cases) {
    const PoolGauge g = ShowPoolSize(c.size);
    EXPECT_NEAR(g.percent, c.percent, 0.01) << c.size;
    EXPECT_EQ(g.colour, c.colour) << c.size;
    EXPECT_DOUBLE_EQ(g.fill, std::min(100.0, g.percent)) << c.size;
  }
}

TEST(PoolGauge, CountsTheEditedLineAsTheOkCheckDoes) {
  AppState st;
  InitProg(st);
  st.Prog[0].InstType = kMMIPrompt;
  st.Prog[0].MsgText = Letters(10);
  st.Prog[1].InstType = kComment;
  st.Prog[1].MsgText = Letters(27);
  ASSERT_EQ(StringPoolSize(st), 1 + 11);
  // The prompt itself: its old text is replaced by the new one.
  EXPECT_EQ(PoolSizeWith(st, 0, 30), 1 + 31);
  // A comment becoming a prompt: its comment text was never in the pool.
  EXPECT_EQ(PoolSizeWith(st, 1, 30), 1 + 11 + 31);
  // The gauge and the check agree at the budget's edge.
  EXPECT_FALSE(StringPoolFull(st, kStringPoolMax - 1 - 11 - 1, 1));
  EXPECT_EQ(PoolSizeWith(st, 1, kStringPoolMax - 1 - 11 - 1), kStringPoolMax);
  EXPECT_TRUE(StringPoolFull(st, kStringPoolMax - 1 - 11, 1));
  EXPECT_EQ(PoolSizeWith(st, 1, kStringPoolMax - 1 - 11), kStringPoolMax + 1);
}

TEST(PromptBox, LineBreaksAreCarriageReturnAndLineFeed) {
  EXPECT_EQ(PromptToBox("AB\r\nCD"), "AB\nCD");
  EXPECT_EQ(BoxToPrompt("AB\nCD\n"), "AB\r\nCD\r\n");
  EXPECT_EQ(BoxToPrompt(PromptToBox("A\r\n\r\nB")), "A\r\n\r\nB");
}

}  // namespace
}  // namespace kav
