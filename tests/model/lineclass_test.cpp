/*
 * Checks how a program's lines are classified: LinkRepeats pairs each End Repeat with the nearest
 * open Repeat, giving it that line as GotoLine plus its counter number and proceed flag, and the
 * predicates sort instruction types into move, instant, branch and proceed-move lines. The fixture
 * resets the program with InitProg before each test, and Set changes only a line's instruction
 * type.
 */
#include "model/lineclass.h"

#include <gtest/gtest.h>

#include "qtprint.h"

using namespace kav;

namespace {
struct Prog : ::testing::Test {
  AppState st;
  void SetUp() override { InitProg(st); }
  void Set(int line, int type) { st.Prog[line].InstType = static_cast<int16_t>(type); }
};
}  // namespace

TEST_F(Prog, NestedLoops) {
  Set(0, kRepeat);
  Set(1, kRepeat);
  Set(2, kEndRepeat);
  Set(3, kEndRepeat);
  st.Prog[1].ProceedAtOnce = kTrue;
  LinkRepeats(st);
  EXPECT_EQ(st.Prog[2].GotoLine, 1);
  EXPECT_EQ(st.Prog[2].CounterNum, 1);
  EXPECT_EQ(st.Prog[2].ProceedAtOnce, kTrue);
  EXPECT_EQ(st.Prog[3].GotoLine, 0);
  EXPECT_EQ(st.Prog[3].CounterNum, 0);
  EXPECT_EQ(st.Prog[3].ProceedAtOnce, kFalse);
}

TEST_F(Prog, LoopsInSequenceAndAnUnmatchedEnd) {
  Set(0, kRepeat);
  Set(1, kEndRepeat);
  Set(2, kRepeat);
  Set(3, kEndRepeat);
  Set(4, kEndRepeat);
  st.Prog[4].CounterNum = 7;
  st.Prog[4].ProceedAtOnce = kTrue;
  LinkRepeats(st);
  EXPECT_EQ(st.Prog[0].CounterNum, 0);
  // Counters follow the order of Repeat lines, 0 then 1, even after the first loop has closed.
  EXPECT_EQ(st.Prog[2].CounterNum, 1);
  EXPECT_EQ(st.Prog[1].GotoLine, 0);
  EXPECT_EQ(st.Prog[3].GotoLine, 2);
  // An End Repeat with no open Repeat gets kNoTarget and keeps its own counter and flag.
  EXPECT_EQ(st.Prog[4].GotoLine, kNoTarget);
  EXPECT_EQ(st.Prog[4].CounterNum, 7);
  EXPECT_EQ(st.Prog[4].ProceedAtOnce, kTrue);
}

TEST_F(Prog, LineClasses) {
  for (int t = 0; t < 32; ++t) {
    Set(0, t);
    // Only these type numbers count as moves; only the list below as instant.
    const bool move = t == 0 || t == 1 || t == 2 || t == 3 || t == 12 || t == 15 || t == 21 || t == 22 || t == 24;
    const bool instant = t == 4 || t == 9 || t == 11 || t == 13 || t == 14 || t == 30;
    EXPECT_EQ(IsMoveLine(st, 0), move) << t;
    EXPECT_EQ(IsInstantLine(st, 0), instant) << t;
  }
  Set(1, kMMIPrompt);
  st.Prog[1].SubType = 6;
  EXPECT_FALSE(IsBranchLine(st, 1));
  // A prompt branches with subtype 5, not with 6.
  st.Prog[1].SubType = 5;
  EXPECT_TRUE(IsBranchLine(st, 1));
  Set(2, kSetPosition);
  st.Prog[2].ProceedAtOnce = kTrue;
  // The proceed flag alone does not make a Set Position a proceed move; Feed Length is one.
  EXPECT_FALSE(IsProceedMove(st, 2));
  Set(2, kFeedLength);
  EXPECT_TRUE(IsProceedMove(st, 2));
  // Lines outside the program, 201 and -1, are never move lines.
  EXPECT_FALSE(IsMoveLine(st, 201));
  EXPECT_FALSE(IsMoveLine(st, -1));
}
