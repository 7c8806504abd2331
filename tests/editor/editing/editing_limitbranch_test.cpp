#include <gtest/gtest.h>

#include "../../model/lineedit_view.h"
#include "editing_fixture.h"
#include "editor/editing/limitbranch.h"
#include "model/appstate.h"
#include "model/lineedit.h"

namespace kav::testing {
namespace {

class LimitBranchTest : public ::testing::Test {
 protected:
  LimitBranchTest() : view(st) {
    InitProg(st);
    st.view = &view;
    st.Prog[11].InstType = kGoTo;
    st.Prog[29].InstType = kWaitTime;
    SetBox(12);
    LimitListClicked(st, 1);
    view.log.clear();
  }
  // Sets the text and the line together without any redraw, so each case starts from a box and a
  // line that agree.
  void SetBox(int n) {
    st.LimitBranchText = QString::number(n);
    st.LimitBranchLine = static_cast<int16_t>(n);
  }

  AppState st;
  MarkingView view;
};

TEST_F(LimitBranchTest, TypedNumbersAreClippedAndRounded) {
  // Text is clipped to 1..200, and a non-number counts as 1. Spaces are trimmed, and halves round
  // to even: 2.5 gives 2 and 3.5 gives 4.
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"0", "1"},     {"-3", "1"},  {"abc", "1"}, {"250", "200"},
               {"2.5", "2"},   {"3.5", "4"}, {"30", "30"}, {" 7 ", "7"}};
  for (const auto& c : cases) {
    SetBox(12);
    const QString shown = LimitBranchLostFocus(st, QString::fromUtf8(c.typed));
    EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.typed;
    EXPECT_EQ(st.LimitBranchText, shown) << c.typed;
    EXPECT_EQ(st.LimitBranchLine, shown.toInt()) << c.typed;
  }
  EXPECT_EQ(st.ProgChanged, kFalse) << "the limit setting is not a change of the program";
}

TEST_F(LimitBranchTest, MovingTheNumberMovesTheCyanMark) {
  // Going from 12 to 30 redraws the icon and text of both the old row 11 and the new row 29, and
  // leaves the cyan mark only on row 29.
  LimitBranchLostFocus(st, QStringLiteral("30"));
  EXPECT_FALSE(view.cyan[11]) << "line 12 loses its mark";
  EXPECT_TRUE(view.cyan[29]) << "line 30 gains it";
  EXPECT_TRUE(view.Has("text 11"));
  EXPECT_TRUE(view.Has("text 29"));
  EXPECT_TRUE(view.Has("icon 11 6"));
  EXPECT_TRUE(view.Has("icon 29 4"));
}

TEST_F(LimitBranchTest, RetypingTheSameNumberRedrawsNothing) {
  // Each of these texts cleans to the current 12, so no icon or text redraw may appear.
  for (const char* typed : {"12", "  12", "12.0"}) {
    view.log.clear();
    EXPECT_EQ(LimitBranchLostFocus(st, QString::fromUtf8(typed)), QStringLiteral("12"));
    EXPECT_TRUE(view.With("icon").isEmpty()) << typed;
    EXPECT_TRUE(view.With("text").isEmpty()) << typed;
  }
}

TEST_F(LimitBranchTest, ListChoiceEnablesTheBoxAndMarksTheRow) {
  // Halt: the number changes but no row is marked until the branch is chosen.
  LimitListClicked(st, 0);
  EXPECT_FALSE(view.cyan[11]);
  LimitBranchLostFocus(st, QStringLiteral("30"));
  EXPECT_EQ(st.LimitBranchText, QStringLiteral("30"));
  EXPECT_FALSE(view.cyan[29]);
  EXPECT_EQ(LimitTargetRow(st), -1);

  // Only index 1, the branch, enables the box and gives it the cyan background; 2 and 0 do not.
  // The out-of-range 7 is stored as 0. Every click logs the limit list, then row 29's icon and
  // text, in that order, whether or not the mark changes.
  const struct {
    int index;
    bool enabled;
    QColor colour;
    bool marked;
  } cases[] = {{2, false, QColor(255, 255, 255), false},
               {1, true, QColor(170, 255, 255), true},
               {0, false, QColor(255, 255, 255), false},
               {7, false, QColor(255, 255, 255), false}};  // damaged: counts as halt
  for (const auto& c : cases) {
    view.log.clear();
    LimitListClicked(st, c.index);
    EXPECT_EQ(st.LimitListIndex, c.index == 7 ? 0 : c.index);
    EXPECT_EQ(LimitBranchEnabled(st.LimitListIndex), c.enabled) << c.index;
    EXPECT_EQ(LimitBranchBackground(st.LimitListIndex), c.colour) << c.index;
    EXPECT_EQ(view.cyan[29], c.marked) << c.index;
    EXPECT_EQ(view.log, (QStringList{"limit", "icon 29 4", "text 29"})) << c.index;
  }
}

TEST_F(LimitBranchTest, ProgrammaticChangesKeepTheMarkOnTheBoxRow) {
  // A load or upload sets the box: the old mark goes, LimitBranchLine follows.
  ApplyLimitBranchText(st, QStringLiteral("45"));
  EXPECT_EQ(st.LimitBranchLine, 45);
  EXPECT_FALSE(view.cyan[11]);
  EXPECT_TRUE(view.cyan[44]);
  // A later insert above line 45 moves the mark from the right row.
  st.CurLine = 0;
  InsertLine(st);
  // Inserting at row 0 pushes the number from 45 to 46, so the mark moves from row 44 to row 45.
  EXPECT_EQ(st.LimitBranchText, QStringLiteral("46"));
  EXPECT_FALSE(view.cyan[44]);
  EXPECT_TRUE(view.cyan[45]);
  // A damaged value from a file is brought into range.
  ApplyLimitBranchText(st, QStringLiteral("999"));
  // 999 is clipped to 200, the last line, whose row is 199.
  EXPECT_EQ(st.LimitBranchText, QStringLiteral("200"));
  EXPECT_EQ(st.LimitBranchLine, 200);
  EXPECT_TRUE(view.cyan[199]);
  EXPECT_FALSE(view.cyan[45]);
}

TEST_F(LimitBranchTest, AStaleLineOutsideTheProgramIsNotDrawn) {
  st.LimitBranchLine = 0;  // never a row; must not reach the listing
  LimitBranchLostFocus(st, QStringLiteral("5"));
  for (const QString& e : view.log) EXPECT_FALSE(e.startsWith("icon -1") || e.startsWith("text -1"));
  EXPECT_TRUE(view.cyan[4]);
}

}  // namespace
}  // namespace kav::testing
