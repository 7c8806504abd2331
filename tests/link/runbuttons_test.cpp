// The run buttons of both run windows: which click sends which byte, and
// the pictures and texts they leave.
#include <gtest/gtest.h>

#include "link/runwindows/runbuttons.h"

namespace kav {
namespace {

std::optional<char> None() { return std::nullopt; }

TEST(RunButtons, PauseStepRunCycle) {
  RunButtons b(RunKind::Status);
  b.Activate();
  EXPECT_EQ(b.UpdateText(), QStringLiteral("Status updated at start of each line"));
  EXPECT_EQ(b.Step(), None());  // step while running sends nothing
  EXPECT_EQ(b.Pause(), 'P');
  EXPECT_EQ(b.UpdateText(), QStringLiteral("Status updated about 10 times/second"));
  EXPECT_EQ(b.pause, PausePic::PauseRed);
  EXPECT_EQ(b.play, PlayPic::PlayGray);
  EXPECT_EQ(b.Pause(), None());  // already paused: nothing, caption still set
  EXPECT_EQ(b.Step(), 'T');
  EXPECT_EQ(b.step, StepPic::StepYellow);
  EXPECT_EQ(b.pause, PausePic::PauseGray);
  EXPECT_EQ(b.Step(), None());  // a second step before the hub's answer
  b.StepDone();
  EXPECT_EQ(b.step, StepPic::StepGray);
  EXPECT_EQ(b.pause, PausePic::PauseRed);
  EXPECT_EQ(b.Step(), 'T');
  EXPECT_EQ(b.Play(), 'r');  // run during a pending step
  EXPECT_EQ(b.step, StepPic::StepGray);
  EXPECT_EQ(b.pause, PausePic::PauseGray);
  EXPECT_EQ(b.play, PlayPic::PlayGreen);
  EXPECT_TRUE(b.Running);
  EXPECT_EQ(b.Play(), None());
  EXPECT_EQ(b.Reset(), '0');
  EXPECT_TRUE(b.Running);
}

TEST(RunButtons, NothingIsSentFromStopUntilTheNextActivation) {
  RunButtons b(RunKind::Panel);
  b.Activate();
  EXPECT_EQ(b.UpdateText(), QStringLiteral("Status updated at start of each instruction"));
  EXPECT_EQ(b.Key('7'), '7');
  EXPECT_EQ(b.Stop(), 'S');
  EXPECT_EQ(b.Stop(), None());
  EXPECT_EQ(b.Pause(), None());
  EXPECT_EQ(b.Play(), None());
  EXPECT_EQ(b.Reset(), None());
  EXPECT_EQ(b.Key('7'), None());
  b.Activate();
  EXPECT_EQ(b.Pause(), 'P');
  EXPECT_EQ(b.Key('\b'), '\b');
}

}  // namespace
}  // namespace kav
