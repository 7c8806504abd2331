#include <gtest/gtest.h>

#include "recordingview.h"
#include "model/appstate.h"
#include "model/lineedit.h"
#include "scriptedmessages.h"

namespace kav {
namespace {

using testing::RecordingView;

class LineEditTest : public ::testing::Test {
 protected:
  LineEditTest() {
    InitProg(st);
    st.view = &view;
    st.messages = &msgs;
    view.log.clear();
  }

  // A line holding one target: the branching types, a yes/no prompt, or a
  // menu prompt with all eight keys on the same target.
  void SetBranch(int line, int16_t type, int16_t subType, int16_t target) {
    ProgLine& pl = st.Prog[line];
    pl.InstType = type;
    pl.SubType = subType;
    pl.GotoLine = target;
    for (int k = 1; k <= 8; ++k) pl.MenuLine[k] = target;
  }
  void ExpectTarget(int line, int16_t type, int16_t subType, int16_t want, const char* what) {
    const ProgLine& pl = st.Prog[line];
    ASSERT_EQ(pl.InstType, type) << what;
    if (type == kMMIPrompt && subType == 6) {
      for (int k = 1; k <= 8; ++k) EXPECT_EQ(pl.MenuLine[k], want) << what << " key " << k;
    } else {
      EXPECT_EQ(pl.GotoLine, want) << what;
    }
  }
  void Prompt(int line, int length) {
    st.Prog[line].InstType = kMMIPrompt;
    st.Prog[line].SubType = 3;
    st.Prog[line].MsgText = QString(length, QChar('x'));
  }

  AppState st;
  RecordingView view;
  ScriptedMessages msgs;
};

struct BranchKind {
  int16_t type;
  int16_t subType;
  const char* name;
};
const BranchKind kBranchKinds[] = {
    {kGoTo, 0, "Go To"},
    {kIfInput, 0, "If Input"},
    {kIfInputMulti, 0, "If Input multi"},
    {kFeedSensorSafety, 0, "Feed to Sensor with safety branch"},
    {kResetLoop, 0, "Reset Loop"},
    {kCall, 0, "Call"},
    {kIfMoving, 0, "If Moving"},
    {kMMIPrompt, 5, "yes/no prompt"},
    {kMMIPrompt, 6, "menu prompt"},
};

// The branching line sits on line 120 (index); cur and target vary.
struct TargetCase {
  int cur;
  int16_t target;
  int16_t afterInsert;
  int16_t afterDelete;
};
const TargetCase kTargetCases[] = {
    {49, 30, 30, 30},        // before the change: never moves
    {49, 49, 50, 49},        // on the edited line: insert pushes it, delete keeps it
    {49, 80, 81, 79},        // below the change
    {0, 0, 1, 0},            // insert at line 1 moves every target
    {0, 198, 199, 197},
    {49, 199, 199, 198},     // a target of line 200 stays on insert (no line 201)
    {49, kNoTarget, kNoTarget, kNoTarget},  // "no target" is never renumbered
    {130, 125, 125, 125},    // the edit below the branching line
};

TEST_F(LineEditTest, InsertAndDeleteRenumberEveryKindOfTarget) {
  constexpr int kAt = 120;
  for (const BranchKind& kind : kBranchKinds) {
    for (const TargetCase& c : kTargetCases) {
      for (bool insert : {true, false}) {
        InitProg(st);
        SetBranch(kAt, kind.type, kind.subType, c.target);
        st.CurLine = static_cast<int16_t>(c.cur);
        view.log.clear();
        insert ? InsertLine(st) : DeleteLine(st);
        const int movedTo = insert ? (kAt >= c.cur ? kAt + 1 : kAt) : (kAt > c.cur ? kAt - 1 : kAt);
        const std::string what = std::string(kind.name) + (insert ? " insert" : " delete") +
                                 " cur " + std::to_string(c.cur) + " target " +
                                 std::to_string(c.target);
        ExpectTarget(movedTo, kind.type, kind.subType, insert ? c.afterInsert : c.afterDelete,
                     what.c_str());
      }
    }
  }
}

TEST_F(LineEditTest, TargetsOfOtherLinesAreLeftAlone) {
  // A Wait Time or a text prompt carries a stale GotoLine; only branching
  // lines are renumbered.
  st.Prog[10].InstType = kWaitTime;
  st.Prog[10].GotoLine = 50;
  st.Prog[11].InstType = kMMIPrompt;
  st.Prog[11].SubType = 3;
  st.Prog[11].GotoLine = 50;
  st.CurLine = 20;
  InsertLine(st);
  EXPECT_EQ(st.Prog[10].GotoLine, 50);
  EXPECT_EQ(st.Prog[11].GotoLine, 50);
  DeleteLine(st);
  EXPECT_EQ(st.Prog[10].GotoLine, 50);
  EXPECT_EQ(st.Prog[11].GotoLine, 50);
}

TEST_F(LineEditTest, DeleteKeepsTargetOfDeletedLineSoItNamesTheNextInstruction) {
  SetBranch(49, kGoTo, 0, 60);  // Go To on line 50 -> line 61
  SetBranch(70, kGoTo, 0, 90);
  SetBranch(10, kCall, 0, 80);
  st.Prog[60].InstType = kWaitTime;
  st.Prog[61].InstType = kComment;
  st.CurLine = 60;
  DeleteLine(st);
  EXPECT_EQ(st.Prog[49].GotoLine, 60);
  EXPECT_EQ(st.Prog[60].InstType, kComment);
  EXPECT_EQ(st.Prog[69].GotoLine, 89);
  EXPECT_EQ(st.Prog[10].GotoLine, 79);
  // Above the change only the rows whose target changed are rewritten.
  EXPECT_TRUE(view.Has("text 10"));
  EXPECT_FALSE(view.Has("text 49"));
}

TEST_F(LineEditTest, InsertShiftsRecordsAndLosesLine200) {
  for (int i = 0; i < kLineCount; ++i) {
    st.Prog[i].InstType = kWaitTime;
    st.Prog[i].Duration = i;
  }
  st.Prog[5].MsgText = QStringLiteral("kept");
  st.CurLine = 5;
  InsertLine(st);
  EXPECT_EQ(st.Prog[5].InstType, kNone);
  EXPECT_EQ(st.Prog[5].Duration, 5) << "the new line keeps the fields that stood there";
  EXPECT_EQ(st.Prog[5].MsgText, QStringLiteral("kept"));
  EXPECT_EQ(st.Prog[6].InstType, kWaitTime);
  EXPECT_EQ(st.Prog[6].MsgText, QStringLiteral("kept"));
  for (int i = 6; i < kLineCount; ++i) EXPECT_EQ(st.Prog[i].Duration, i - 1) << i;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(st.Prog[i].Duration, i) << i;
  EXPECT_EQ(st.Prog[200], ProgLine{}) << "record 200 is never touched";
  EXPECT_TRUE(view.Has("icon 5 11"));
  EXPECT_TRUE(view.Has("icon 6 4"));
  EXPECT_TRUE(view.Has("text 199"));
}

TEST_F(LineEditTest, DeleteShiftsRecordsUpAndLeavesLine200None) {
  for (int i = 0; i < kLineCount; ++i) {
    st.Prog[i].InstType = kWaitTime;
    st.Prog[i].Duration = i;
  }
  st.CurLine = 5;
  DeleteLine(st);
  for (int i = 5; i < 199; ++i) EXPECT_EQ(st.Prog[i].Duration, i + 1) << i;
  EXPECT_EQ(st.Prog[199].InstType, kNone);
  EXPECT_EQ(st.Prog[199].Duration, 199) << "other fields stay as record 198 now holds them";
  EXPECT_TRUE(view.Has("icon 199 11"));
  EXPECT_TRUE(view.Has("icon 5 4"));
}

TEST_F(LineEditTest, EditsOnLine200OnlyEmptyIt) {
  for (bool insert : {true, false}) {
    InitProg(st);
    st.Prog[198].InstType = kWaitTime;
    st.Prog[199].InstType = kComment;
    st.Prog[199].MsgText = QStringLiteral("last");
    st.CurLine = 199;
    insert ? InsertLine(st) : DeleteLine(st);
    EXPECT_EQ(st.Prog[198].InstType, kWaitTime);
    EXPECT_EQ(st.Prog[199].InstType, kNone);
    EXPECT_EQ(st.Prog[199].MsgText, QStringLiteral("last"));
  }
}

TEST_F(LineEditTest, InsertAtLine1MovesRepeatPairAndRelinksIt) {
  st.Prog[3].InstType = kRepeat;
  st.Prog[8].InstType = kEndRepeat;
  st.CurLine = 0;
  InsertLine(st);
  EXPECT_EQ(st.Prog[4].InstType, kRepeat);
  EXPECT_EQ(st.Prog[9].InstType, kEndRepeat);
  EXPECT_EQ(st.Prog[9].GotoLine, 4);
  st.CurLine = 1;
  DeleteLine(st);
  DeleteLine(st);
  EXPECT_EQ(st.Prog[7].GotoLine, 2);
}

TEST_F(LineEditTest, EditsEndWithTheListingRefreshAndSetProgChanged) {
  for (bool insert : {true, false}) {
    st.ProgChanged = kFalse;
    st.CurLine = 7;
    view.log.clear();
    insert ? InsertLine(st) : DeleteLine(st);
    EXPECT_EQ(st.ProgChanged, kTrue);
    ASSERT_GE(view.log.size(), 3);
    EXPECT_EQ(view.log.mid(view.log.size() - 3),
              (QStringList{"unhighlight 7", "arrows", "concurrent"}));
  }
}

struct LimitCase {
  bool insert;
  int cur;         // 0-based line edited
  int before;      // 1-based limit-branch line
  int after;
};
const LimitCase kLimitCases[] = {
    {true, 9, 10, 11},    // insert at line 10: the target moves down
    {true, 10, 10, 10},   // insert at line 11: above the edit, unchanged
    {true, 0, 199, 200},
    {true, 0, 200, 200},  // line 200 stays 200
    {true, 199, 200, 200},
    {false, 9, 10, 10},   // delete of line 10 itself: keeps its number
    {false, 8, 10, 9},    // delete of line 9: moves up
    {false, 0, 1, 1},
    {false, 0, 2, 1},
    {false, 198, 200, 199},
};

TEST_F(LineEditTest, LimitBranchLineFollowsItsLine) {
  st.LimitListIndex = 1;
  for (const LimitCase& c : kLimitCases) {
    InitProg(st);
    st.LimitBranchText = QString::number(c.before);
    st.LimitBranchLine = static_cast<int16_t>(c.before);
    st.CurLine = static_cast<int16_t>(c.cur);
    view.log.clear();
    c.insert ? InsertLine(st) : DeleteLine(st);
    const std::string what = std::string(c.insert ? "insert" : "delete") + " at " +
                             std::to_string(c.cur) + " limit " + std::to_string(c.before);
    EXPECT_EQ(st.LimitBranchText, QString::number(c.after)) << what;
    EXPECT_EQ(st.LimitBranchLine, c.after) << what;
    if (c.after != c.before) {
      EXPECT_TRUE(view.Has("limit")) << what;
      // Old and new target rows are redrawn after the shift, so the mark ends
      // on the new row.
      const QString oldRow = QStringLiteral("icon %1 ").arg(c.before - 1);
      const QString newRow = QStringLiteral("icon %1 ").arg(c.after - 1);
      const int limitAt = view.log.indexOf("limit");
      EXPECT_GE(view.IndexFrom(oldRow, limitAt), 0) << what;
      EXPECT_GE(view.IndexFrom(newRow, limitAt), 0) << what;
    } else {
      EXPECT_FALSE(view.Has("limit")) << what;
    }
  }
}

TEST_F(LineEditTest, StaleLimitBranchLineIsRedrawnAndCaughtUp) {
  // The box holds 10 but the mark was last drawn on row 4 (line 5).
  st.LimitBranchText = QStringLiteral("10");
  st.LimitBranchLine = 5;
  st.CurLine = 2;
  InsertLine(st);
  EXPECT_EQ(st.LimitBranchText, QStringLiteral("11"));
  EXPECT_EQ(st.LimitBranchLine, 11);
  EXPECT_GE(view.IndexFrom("icon 4 ", view.log.indexOf("limit")), 0);
}

TEST_F(LineEditTest, StringPoolBudget) {
  EXPECT_EQ(StringPoolSize(st), 1) << "a program without prompts";
  Prompt(3, 80);
  EXPECT_EQ(StringPoolSize(st), 82) << "one prompt of 80 characters costs 81 bytes";
  st.Prog[4].InstType = kComment;
  st.Prog[4].MsgText = QStringLiteral("not in the pool");
  EXPECT_EQ(StringPoolSize(st), 82);

  // 18 prompts of 80 characters take 1458 bytes; with the new text's
  // terminator and the closing zero a new text of 76 fills 1536 exactly.
  InitProg(st);
  for (int i = 0; i < 18; ++i) Prompt(i, 80);
  EXPECT_FALSE(StringPoolFull(st, 76, -1));
  EXPECT_TRUE(StringPoolFull(st, 77, -1));
  // Leaving out a prompt frees its 81 bytes.
  EXPECT_FALSE(StringPoolFull(st, 76 + 81, 5));
  EXPECT_TRUE(StringPoolFull(st, 77 + 81, 5));
  // A left-out line that is not a prompt frees nothing.
  EXPECT_TRUE(StringPoolFull(st, 77, 150));
  // An empty program takes 1534 characters and no more.
  InitProg(st);
  EXPECT_FALSE(StringPoolFull(st, 1534, -1));
  EXPECT_TRUE(StringPoolFull(st, 1535, -1));
}

TEST_F(LineEditTest, StringPoolSizeSaturatesOnOversizedTexts) {
  for (int i = 0; i < 200; ++i) Prompt(i, 1000);  // damaged file: far beyond any hub
  EXPECT_EQ(StringPoolSize(st), INT16_MAX);
  EXPECT_TRUE(StringPoolFull(st, 0, 0));
}

TEST_F(LineEditTest, CopyWritesTheWholeRecordAndRefreshesTheTarget) {
  SetBranch(3, kGoTo, 0, 77);
  st.Prog[3].MsgText = QStringLiteral("travels along");
  st.Prog[3].GainKP = 42;
  st.ProgChanged = kFalse;
  EXPECT_TRUE(CopyInst(st, 3, 40));
  EXPECT_EQ(st.Prog[40], st.Prog[3]);
  EXPECT_EQ(st.Prog[40].GotoLine, 77) << "a copied Go To names the same line";
  EXPECT_EQ(st.ProgChanged, kTrue);
  EXPECT_EQ(view.log, (QStringList{"icon 40 6", "text 40", "arrows"}));
  EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(LineEditTest, CopyRelinksRepeats) {
  st.Prog[1].InstType = kRepeat;
  st.Prog[5].InstType = kEndRepeat;
  EXPECT_TRUE(CopyInst(st, 5, 9));
  EXPECT_EQ(st.Prog[9].GotoLine, 1000) << "a second End Repeat has no open Repeat";
  EXPECT_TRUE(CopyInst(st, 1, 0));
  EXPECT_EQ(st.Prog[9].GotoLine, 0);
}

TEST_F(LineEditTest, CopyOfPromptRespectsThePool) {
  for (int i = 0; i < 18; ++i) Prompt(i, 80);  // 1458 bytes
  Prompt(30, 10);                              // 11 more: 1470 with the closing zero
  const ProgLine before = st.Prog[50];
  msgs.clear();

  // A prompt of 80 onto an empty line would need 81 more bytes: refused.
  EXPECT_FALSE(CopyInst(st, 0, 50));
  EXPECT_EQ(st.Prog[50], before);
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, kStringsTooLongText);
  EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("Strings too long"));
  EXPECT_EQ(msgs.shown()[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(msgs.shown()[0].buttons, MsgButtons::Ok);

  // Over another prompt the target's own text is left out of the count.
  msgs.clear();
  EXPECT_TRUE(CopyInst(st, 30, 0)) << "10 characters over 80";
  EXPECT_TRUE(CopyInst(st, 1, 0)) << "80 over the 10 just copied fits again";
  EXPECT_FALSE(CopyInst(st, 1, 50)) << "still no room for a further prompt";
  EXPECT_EQ(msgs.shown().size(), 1u);
  msgs.clear();
  // A non-prompt line is never refused, even onto a prompt of a full pool.
  st.Prog[60].InstType = kWaitTime;
  EXPECT_TRUE(CopyInst(st, 60, 2));
  EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(LineEditTest, OutOfRangeRequestsChangeNothing) {
  st.Prog[0].InstType = kWaitTime;
  const auto before = st.Prog;
  EXPECT_FALSE(CopyInst(st, -1, 3));
  EXPECT_FALSE(CopyInst(st, 0, 200));
  st.CurLine = 200;
  InsertLine(st);
  DeleteLine(st);
  st.CurLine = -1;
  InsertLine(st);
  EXPECT_EQ(st.Prog, before);
  EXPECT_TRUE(view.log.isEmpty());
}

TEST(LimitBranchValue, ParsesClipsAndRounds) {
  const struct {
    const char* text;
    int want;
  } cases[] = {{"0", 1},    {"-3", 1},  {"abc", 1},   {"", 1},       {"250", 200},
               {"2.5", 2},  {"3.5", 4}, {" 12", 12},  {"12abc", 12}, {"1e9", 200},
               {"200", 200}, {"199.5", 200}};
  for (const auto& c : cases) EXPECT_EQ(LimitBranchValue(QString::fromUtf8(c.text)), c.want) << c.text;
}

}  // namespace
}  // namespace kav
