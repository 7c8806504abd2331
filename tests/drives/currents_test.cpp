/*
 * Tests CurrentPanels against DriveRows: each test puts a drive model on row 2, opens that row's
 * panel, types text or moves sliders, then presses OK or Cancel and checks the working currents,
 * texts, slider positions, row label and PanelAxis. Slider positions are hundredths of an amp, so
 * "4.50" sits at 450.
 */
#include <gtest/gtest.h>

#include "drives/currents.h"

namespace kav {
namespace {

// The fixture gives row 2 a model with working currents of 1.0 continuous and 2.0 peak. panels is
// declared after rows, so it is built with rows already built.
struct Panels {
  explicit Panels(int model) {
    rows.Row(2).model = model;
    rows.WorkContCurrent[2] = 1.0f;
    rows.WorkPeakCurrent[2] = 2.0f;
  }
  DriveRows rows;
  CurrentPanels panels{rows};
};

TEST(CurrentPanels, TypedServoCurrentsAreClippedToTheModel) {
  struct Case {
    int model;
    PanelCurrent which;
    const char* typed;
    const char* text;
    int position;
  };
  // Each typed value above the model's limit is clipped to it, as "20" becomes "9.00" at 900 for
  // model 12. A negative or non-numeric entry gives "0.00" at 0.
  const Case cases[] = {
      {10, PanelCurrent::Cont, "20", "4.50", 450}, {48, PanelCurrent::Cont, "20", "7.00", 700},
      {12, PanelCurrent::Cont, "20", "9.00", 900}, {17, PanelCurrent::Peak, "16", "15.00", 1500},
      {20, PanelCurrent::Peak, "16", "16.00", 1600}, {10, PanelCurrent::Peak, "-2", "0.00", 0},
      {10, PanelCurrent::Cont, "x", "0.00", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.model << " " << c.typed);
    Panels p(c.model);
    ASSERT_TRUE(p.panels.Open(2));
    EXPECT_EQ(p.panels.OpenPanel(), CurrentPanelKind::Servo);
    p.panels.TextLostFocus(c.which, c.typed);
    EXPECT_EQ(p.panels.Text(c.which), c.text);
    EXPECT_EQ(p.panels.Position(c.which), c.position);
  }
}

TEST(CurrentPanels, SlidersSnapToTheLimitAndOkStoresPositions) {
  Panels p(49);
  p.panels.Open(2);
  // Model 49's peak limit is 14.00, so a position of 1500 snaps to 1400.
  p.panels.SetPosition(PanelCurrent::Peak, 1500);
  EXPECT_EQ(p.panels.Position(PanelCurrent::Peak), 1400);
  EXPECT_EQ(p.panels.Text(PanelCurrent::Peak), "14.00");
  // OK stores 137 hundredths as 1.37, and the row label reads continuous, then peak in brackets.
  p.panels.SetPosition(PanelCurrent::Cont, 137);
  p.panels.Ok();
  EXPECT_FLOAT_EQ(p.rows.WorkContCurrent[2], 1.37f);
  EXPECT_FLOAT_EQ(p.rows.WorkPeakCurrent[2], 14.0f);
  EXPECT_EQ(p.rows.Row(2).currentLabel, "1.37 (14.0)");
  EXPECT_EQ(p.panels.OpenPanel(), CurrentPanelKind::None);
}

TEST(CurrentPanels, AWorkingCopyAboveTheLimitOpensAtTheLimit) {
  Panels p(10);
  p.rows.WorkPeakCurrent[2] = 16.0f;
  p.panels.Open(2);
  // A working peak of 16.0 is above model 10's limit, so the panel opens at 1350.
  EXPECT_EQ(p.panels.Position(PanelCurrent::Peak), 1350);
  EXPECT_EQ(p.panels.Text(PanelCurrent::Peak), "13.50");
  p.panels.Ok();
  EXPECT_FLOAT_EQ(p.rows.WorkPeakCurrent[2], 13.5f);
}

TEST(CurrentPanels, IntegratedMotorPanel) {
  Panels p(45);
  p.rows.WorkRunCurrent[2] = 3.0f;
  p.rows.WorkAccelCurrent[2] = 5.0f;
  p.rows.WorkIdleCurrent[2] = 1.0f;
  ASSERT_TRUE(p.panels.Open(2));
  EXPECT_EQ(p.panels.OpenPanel(), CurrentPanelKind::Quon);
  EXPECT_EQ(p.panels.Text(PanelCurrent::Run), "3.00");
  p.panels.TextLostFocus(PanelCurrent::Run, "9");
  EXPECT_EQ(p.panels.Text(PanelCurrent::Run), "5.50");  // beyond the slider's end, kept as typed
  // OK stores a negative idle current as 0.
  p.panels.TextLostFocus(PanelCurrent::Idle, "-2");
  p.panels.Ok();
  EXPECT_FLOAT_EQ(p.rows.WorkRunCurrent[2], 5.5f);
  EXPECT_FLOAT_EQ(p.rows.WorkIdleCurrent[2], 0.0f);
  EXPECT_FLOAT_EQ(p.rows.WorkAccelCurrent[2], 5.0f);
}

TEST(CurrentPanels, OnePanelAtATimeAndCancelKeepsTheCopies) {
  Panels p(10);
  p.rows.Row(4).model = 12;
  ASSERT_TRUE(p.panels.Open(2));
  // While row 2's panel is open, opening row 4 fails and PanelAxis stays 2.
  EXPECT_FALSE(p.panels.Open(4));
  EXPECT_EQ(p.rows.PanelAxis, 2);
  p.panels.SetPosition(PanelCurrent::Cont, 300);
  p.panels.Cancel();
  // Cancel drops the slider's 300, so the working copy keeps 1.0.
  EXPECT_FLOAT_EQ(p.rows.WorkContCurrent[2], 1.0f);
  EXPECT_TRUE(p.panels.Open(4));
  EXPECT_EQ(p.rows.PanelAxis, 4);
  p.panels.Cancel();
  p.rows.Row(4).model = 1;  // a step drive has no current label
  EXPECT_FALSE(p.panels.Open(4));
}

}  // namespace
}  // namespace kav
