#include "dialogs/motion/sensorinputs.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kav::motion;

namespace {

// The elements shown, in element order.
std::vector<int> Shown(const InputProfile& p) {
  std::vector<int> v;
  for (int s = 0; s < kInputSlots; ++s)
    if (p.visible[s]) v.push_back(InputElement(s));
  return v;
}
std::vector<int> Disabled(const InputProfile& p) {
  std::vector<int> v;
  for (int s = 0; s < kInputSlots; ++s)
    if (p.visible[s] && !p.enabled[s]) v.push_back(InputElement(s));
  return v;
}

}  // namespace

TEST(SensorInputs, ShownCaptionedAndEnabledPerDriveFamily) {
  struct Case {
    int model;
    int limitMode;
    std::vector<int> shown;
    std::vector<int> disabled;
    std::vector<QString> captions;  // elements 0..n
    bool servoOnly;
    int height;
  };
  const std::vector<int> numbered8 = {0, 1, 2, 3, 4, 5, 6, 7};
  auto with = [](std::vector<int> a, std::initializer_list<int> b) {
    a.insert(a.end(), b);
    return a;
  };
  const Case cases[] = {
      // Quon with limit switches: the two limit inputs are off, "3" is free.
      {44, 0, {0, 1, 2}, {0, 1}, {"1/cwlim", "2/ccwlim", "3"}, false, 1350},
      {44, 2, {0, 1, 2}, {}, {"1/cwlim", "2/ccwlim", "3"}, false, 1350},
      // W edition: X1..X7 on elements 0..6, no eighth input, X0 "(servo only)".
      {10, 0, {0, 1, 2, 3, 4, 5, 6, 128}, {5, 6},
       {"X1/cwjog", "X2/ccwjog", "X3", "X4", "X5", "X6/ccwlim", "X7/cwlim"}, true, 3315},
      {10, 2, {0, 1, 2, 3, 4, 5, 6, 128}, {}, {"X1/cwjog"}, true, 3315},
      // JX: the numbered inputs and X1..X7, no X0.
      {21, 0, with(numbered8, {129, 130, 131, 132, 133, 134, 135}), {134, 135},
       {"1", "2", "3", "4", "5", "6", "7", "8"}, false, 3315},
      // AC Ixo with limits in use: "7" and "8" free, X6 and X7 not.
      {17, 1, with(numbered8, {128, 129, 130, 131, 132, 133, 134, 135}), {134, 135},
       {"1", "2", "3", "4", "5/cwjog", "6/ccwjog", "7", "8"}, true, 3315},
      // DC Ixo: X6 and X7 free, "7/cwlim" and "8/ccwlim" follow the limits.
      {11, 1, with(numbered8, {128, 129, 130, 131, 132, 133, 134, 135}), {6, 7},
       {"1", "2", "3", "4", "5/cwjog", "6/ccwjog", "7/cwlim", "8/ccwlim"}, true, 3315},
      // Older servo: numbered inputs and X0.
      {8, 0, with(numbered8, {128}), {6, 7}, {"1"}, true, 3315},
      // A plain step drive.
      {1, 0, numbered8, {6, 7}, {"1", "2", "3", "4", "5/cwjog", "6/ccwjog", "7/cwlim", "8/ccwlim"}, false, 3315},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "model " << c.model << " limits " << c.limitMode);
    const InputProfile p = SensorInputs(c.model, c.limitMode);
    EXPECT_EQ(Shown(p), c.shown);
    EXPECT_EQ(Disabled(p), c.disabled);
    for (size_t i = 0; i < c.captions.size(); ++i) EXPECT_EQ(p.Caption(static_cast<int>(i)), c.captions[i]);
    EXPECT_EQ(p.servoOnlyVisible, c.servoOnly);
    EXPECT_EQ(p.frameHeightTwips, c.height);
  }
  EXPECT_EQ(SensorInputs(10, 0).Caption(128), "X0 Encoder Index");
  EXPECT_EQ(SensorInputs(17, 0).Caption(131), "X3");
}

TEST(SensorInputs, CleanUpKeepsOnlyTheDrivesInputs) {
  struct Case {
    int model, stored, kept;
  };
  const Case cases[] = {
      {8, 130, 0},    // older servo: X2 not offered
      {8, 128, 128},  // X0 is
      {21, 131, 131}, {21, 128, 0}, {21, 7, 7},  // JX
      {10, 7, 7},     // W: kept though hidden
      {10, 129, 0},
      {17, 135, 135}, {17, 136, 0},  // Ixo
      {44, 5, 5},     // three-input drive: kept though hidden
      {1, 128, 0}, {1, -3, 0}, {1, 8, 0}, {1, 32767, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanUpIOnum(c.stored, c.model), c.kept) << c.model << " " << c.stored;
  // A kept value that is hidden is what OK refuses.
  EXPECT_FALSE(SensorInputs(44, 0).Visible(CleanUpIOnum(5, 44)));
}

TEST(SeekHomeInputs, OwnTablesForTheHomeSensor) {
  struct Case {
    int model;
    std::vector<int> shown;
    std::vector<QString> captions;
  };
  const Case cases[] = {
      {21, {0, 1, 2, 3, 4, 5, 128, 129, 130, 131, 132, 133}, {"1", "2", "3", "4", "5", "6"}},
      {10, {0, 1, 2, 3, 4, 128}, {"X1/cwjog", "X2/ccwjog", "X3", "X4", "X5"}},
      {44, {2}, {}},
      {17, {0, 1, 2, 3, 4, 5, 128, 129, 130, 131, 132, 133}, {"1", "2", "3", "4", "5/cwjog", "6/ccwjog"}},
      {11, {0, 1, 2, 3, 4, 5, 128, 129, 130, 131, 132, 133, 134, 135}, {}},
      {1, {0, 1, 2, 3, 4, 5}, {"1", "2", "3", "4", "5/cwjog", "6/ccwjog"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    const InputProfile p = HomeInputs(c.model);
    EXPECT_EQ(Shown(p), c.shown);
    EXPECT_TRUE(Disabled(p).empty());
    for (size_t i = 0; i < c.captions.size(); ++i) EXPECT_EQ(p.Caption(static_cast<int>(i)), c.captions[i]);
  }
  EXPECT_EQ(HomeInputs(21).Caption(128), "X0 (Index)");
  EXPECT_EQ(HomeInputs(44).forcedInput, 2);
  EXPECT_FALSE(HomeInputs(21).forcedInput.has_value());

  struct Clean {
    int model, stored, kept;
  };
  const Clean cleans[] = {{23, 130, 130}, {10, 5, 0}, {10, 128, 128}, {44, 0, 2}, {44, 130, 2},
                          {17, 134, 134}, {21, 134, 0}, {8, 6, 0}, {1, 6, 0}, {1, -1, 0}};
  for (const Clean& c : cleans) EXPECT_EQ(HomeCleanUpIOnum(c.stored, c.model), c.kept) << c.model << " " << c.stored;
  // X6 is kept on an AC Ixo drive but not shown there.
  EXPECT_FALSE(HomeInputs(17).Visible(HomeCleanUpIOnum(134, 17)));
}

TEST(SensorInputs, ConditionIndexFallsBackToTheFirst) {
  EXPECT_EQ(ConditionIndex(3), 3);
  EXPECT_EQ(ConditionIndex(-1), 0);
  EXPECT_EQ(ConditionIndex(4), 0);
  EXPECT_EQ(SensorConditionCaptions(true)[0], "High (open)");
  EXPECT_EQ(SensorConditionCaptions(false)[1], "Low");
}
