/*
 * Exercises the per-axis drive rows (model, steps per revolution, current, units and limits) and
 * the Apply step that writes them back into the axis config. Window wires an AppState to scripted
 * messages and fills it with the default hardware and program. Activate loads the rows from that
 * state, SelectModel and the setters change them as the controls would, and Apply stores them into
 * st.Axes and rescales the program on a resolution change. Messages are collected instead of
 * shown, so tests can count and read them.
 */
#include <gtest/gtest.h>

#include "drives/driverows.h"
#include "scriptedmessages.h"
#include "model/models.h"
#include "model/units.h"

namespace kav {
namespace {

// Each Window starts from the default hardware and program, so a test sets only the fields it
// cares about before calling Activate.
struct Window {
  Window() {
    st.messages = &msgs;
    InitHardware(st.Axes);
    InitProg(st);
  }
  void Activate() { rows.Activate(st, msgs); }
  AppState st;
  ScriptedMessages msgs;
  DriveRows rows;
};

TEST(DriveRows, ListsHoldTheirEntries) {
  // There are 51 model entries with "none" first. The two steps-per-revolution lists hold 13 and
  // 16 entries, and each has its own default index that names 20000.
  EXPECT_EQ(ModelEntries().size(), 51);
  EXPECT_EQ(ModelEntries()[0], "none");
  EXPECT_EQ(SprEntries().size(), 13);
  EXPECT_EQ(SprEntries()[kSprDefaultEntry], "20000");
  EXPECT_EQ(SprAllEntries().size(), 16);
  EXPECT_EQ(SprAllEntries()[kSprAllDefaultEntry], "20000");
  EXPECT_EQ(LimitEntries(), QStringList({"Closed", "Open", "Not Used"}));
}

TEST(DriveRows, FamilyLayout) {
  struct Case {
    int model;
    bool spr, sprAll, sprText, txt, lbl;
  };
  // Each row says which controls a model gets: the short list, the long list, free text, an
  // editable current box or a current label. Only the listed models are checked, including range
  // ends such as 10 and 18, 20 and 25, and 44 and 47.
  const Case cases[] = {
      {0, false, false, false, false, false}, {3, false, true, false, true, false},
      {8, false, false, true, true, false},   {9, false, false, true, true, false},
      {10, false, false, true, false, true},  {18, false, false, true, false, true},
      {19, true, false, false, true, false},  {20, false, false, true, false, true},
      {25, false, false, true, false, true},  {26, true, false, false, true, false},
      {43, true, false, false, true, false},  {44, true, false, false, false, true},
      {47, true, false, false, false, true},  {48, false, false, true, false, true},
      {50, false, false, true, false, true},  {1, true, false, false, true, false},
      {7, true, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    const RowLayout l = LayoutOf(c.model);
    EXPECT_EQ(l.spr, c.spr);
    EXPECT_EQ(l.sprAll, c.sprAll);
    EXPECT_EQ(l.sprText, c.sprText);
    EXPECT_EQ(l.txtCurrent, c.txt);
    EXPECT_EQ(l.lblCurrent, c.lbl);
  }
}

TEST(DriveRows, NoneOnRowOneIsRefusedAndTheLastModelComesBack) {
  Window w;
  w.Activate();
  EXPECT_TRUE(w.msgs.shown().empty());
  // Row 0 first gets model 12, which becomes the model to return to when "none" is refused; the
  // change on row 2 in between must not disturb it.
  w.rows.SelectModel(0, 12, w.msgs);
  w.rows.SelectModel(2, 0, w.msgs);  // other rows change in between
  EXPECT_FALSE(w.rows.SelectModel(0, 0, w.msgs));
  ASSERT_EQ(w.msgs.shown().size(), 1u);
  EXPECT_EQ(w.msgs.shown()[0].text,
            "You can't set Axis 1 for \"none\" because the Axis 1 drive supplies power to the hub.");
  EXPECT_EQ(w.msgs.shown()[0].title, "Drive Model");
  EXPECT_EQ(w.msgs.shown()[0].icon, MsgIcon::None);
  EXPECT_EQ(w.rows.ModelOf(0), 12);
  EXPECT_EQ(w.rows.PrevAxis1Model, 12);
}

TEST(DriveRows, NoneOnRowOneFromAFileTakesTheDefaultModelWithOneMessage) {
  Window w;
  // Model 0 loaded for axis 1 is replaced by the default model 1 with a single message. The second
  // part shows that a model remembered from an earlier activation, 12 here, is not used in its
  // place.
  w.st.Axes.DriveModel[0] = 0;
  w.Activate();
  EXPECT_EQ(w.msgs.shown().size(), 1u);
  EXPECT_EQ(w.rows.ModelOf(0), 1);
  EXPECT_EQ(w.rows.PrevAxis1Model, 1);
  // Also when an earlier activation left another model to go back to.
  w.st.Axes.DriveModel[0] = 12;
  w.Activate();
  w.st.Axes.DriveModel[0] = 0;
  w.msgs.clear();
  w.Activate();
  EXPECT_EQ(w.msgs.shown().size(), 1u);
  EXPECT_EQ(w.rows.ModelOf(0), 1);
}

TEST(DriveRows, NoneHidesARowAndAModelShowsItAgainByTheOptions) {
  Window w;
  w.Activate();
  // After "none" only the model box stays. Model 1 brings back the name, the list and the current
  // box, while the unit and limit controls follow the all-same options.
  w.rows.SelectModel(2, 0, w.msgs);
  RowShown s = w.rows.Shown(2);
  EXPECT_TRUE(s.model);
  EXPECT_FALSE(s.name || s.spr || s.sprAll || s.sprText || s.txtCurrent || s.lblCurrent || s.limits || s.units);
  w.rows.SelectModel(2, 1, w.msgs);
  s = w.rows.Shown(2);
  EXPECT_TRUE(s.name && s.spr && s.txtCurrent);
  EXPECT_FALSE(s.limits);  // the defaults: all limits same, units different
  EXPECT_TRUE(s.units);
  w.rows.SetSameUnits(true);
  // With units shared, row 0 still shows the unit and limit controls, since its values are the
  // ones Apply gives every axis.
  EXPECT_FALSE(w.rows.Shown(2).units);
  EXPECT_TRUE(w.rows.Shown(0).units && w.rows.Shown(0).limits);
  w.rows.SetSameLimits(false);
  EXPECT_TRUE(w.rows.Shown(2).limits);
}

TEST(DriveRows, TreskShowsFourRowsLaidOutLikeUlvar) {
  Window w;
  w.st.HubModel = 1;
  w.st.Axes.DriveModel[1] = 46;
  w.st.Axes.DriveModel[2] = 3;
  w.st.Axes.SprCode[2] = 2;
  w.Activate();
  // Hub model 1 hides rows 4 to 7, and row 5's units stay hidden even with units no longer shared.
  // Model 46 on row 1 gets the list and a current label, and model 3 on row 2 gets the long list
  // at entry 2 from stored code 2.
  for (int a = 4; a < 8; ++a) EXPECT_FALSE(w.rows.Shown(a).model) << a;
  w.rows.SetSameUnits(false);
  EXPECT_FALSE(w.rows.Shown(5).units);
  const RowShown quon = w.rows.Shown(1);
  EXPECT_TRUE(quon.spr && quon.lblCurrent && !quon.txtCurrent);
  EXPECT_TRUE(w.rows.Shown(2).sprAll && w.rows.Shown(2).txtCurrent);
  EXPECT_EQ(w.rows.Row(2).sprAll, 2);
  w.st.HubModel = 0;
  w.Activate();
  EXPECT_TRUE(w.rows.Shown(5).model);
  EXPECT_TRUE(w.rows.Shown(6).sprText);  // model 8
}

TEST(DriveRows, ModelChangeClampsTheCurrents) {
  Window w;
  w.st.Axes.MotorCurrent[1] = 7.0f;
  w.st.Axes.DriveModel[1] = 2;  // 7 A allowed
  w.st.Axes.ServoContCurrent[1] = 8.0f;
  w.st.Axes.ServoPeakCurrent[1] = 16.0f;
  w.Activate();
  // Model 2 allows 7 A, so 7.00 stays. Model 1 cuts it to 5.5, written with one decimal, and servo
  // model 10 cuts cont 8 to 4.5 and peak 16 to 13.5 in the work arrays.
  EXPECT_EQ(w.rows.Row(1).current, "7.00");
  w.rows.SelectModel(1, 1, w.msgs);  // 5.5 A
  EXPECT_EQ(w.rows.Row(1).current, "5.5");
  w.rows.SelectModel(1, 10, w.msgs);
  EXPECT_FLOAT_EQ(w.rows.WorkContCurrent[1], 4.5f);
  EXPECT_FLOAT_EQ(w.rows.WorkPeakCurrent[1], 13.5f);
  EXPECT_EQ(w.rows.Row(1).currentLabel, "4.50 (13.5)");
  w.rows.SelectModel(1, 31, w.msgs);  // 3.2 A
  EXPECT_EQ(w.rows.Row(1).current, "3.2");
}

TEST(DriveRows, ServoCurrentLimitsByTheSelectedModel) {
  Window w;
  struct Case {
    int model;
    float cont, peak;
  };
  const Case cases[] = {{10, 4.5f, 13.5f}, {21, 4.5f, 18.0f}, {17, 5.0f, 15.0f}, {25, 5.0f, 18.0f},
                        {49, 7.0f, 14.0f}, {12, 9.0f, 18.0f}, {1, 9.0f, 18.0f}};
  for (const Case& c : cases) {
    // The limits read the row's model directly, so no Activate is needed. Model 1 gets the same 9
    // and 18 as model 12.
    w.rows.Row(3).model = c.model;
    EXPECT_FLOAT_EQ(w.rows.MaxContCurrent(3), c.cont) << c.model;
    EXPECT_FLOAT_EQ(w.rows.MaxPeakCurrent(3), c.peak) << c.model;
  }
}

TEST(DriveRows, CurrentLabels) {
  Window w;
  w.st.Axes.DriveModel[1] = 22;
  w.st.Axes.ServoContCurrent[1] = 1.5f;
  w.st.Axes.ServoPeakCurrent[1] = 3.0f;
  w.st.Axes.DriveModel[2] = 45;
  w.Activate();
  // The label shows the first current with two decimals and the second, in parentheses, with one.
  // Model 22 calls them cont and peak, and model 45 calls them run and accel.
  EXPECT_EQ(w.rows.Row(1).currentLabel, "1.50 (3.0)");
  EXPECT_EQ(w.rows.Row(1).currentTip, "Cont current (peak current), click to change");
  EXPECT_EQ(w.rows.Row(2).currentLabel, "3.00 (5.0)");
  EXPECT_EQ(w.rows.Row(2).currentTip, "Run current (accel current), click to change");
}

TEST(DriveRows, BoxCleanUps) {
  const std::pair<const char*, const char*> pitch[] = {
      {"0", "1"}, {"", "1"}, {"20000000", "16777215"}, {"2.5", "2"}, {"3.5", "4"}, {"12abc", "12"}, {"-5", "1"}};
  for (const auto& [in, out] : pitch) EXPECT_EQ(CleanUpUUpitch(in), out) << in;
  // Steps-per-revolution text is held between 200 and 51200, a fraction is cut off, and a
  // non-number becomes 200.
  const std::pair<const char*, const char*> spr[] = {
      {"100", "200"}, {"60000", "51200"}, {"12345678901", "51200"}, {"1234.5", "1234"}, {"x", "200"}};
  for (const auto& [in, out] : spr) EXPECT_EQ(CleanUpSprText(in), out) << in;
  // For model 1 a non-number becomes 1.00, the floor is 0.20 and the cap 5.50, and results are
  // kept to two decimals.
  const std::pair<const char*, const char*> cur[] = {
      {"", "1.00"}, {"abc", "1.00"}, {"-3", "0.20"}, {"7.5", "5.50"}, {"2.345", "2.35"}, {"1.5A", "1.50"}};
  for (const auto& [in, out] : cur) EXPECT_EQ(CleanUpCurrentText(in, 1), out) << in;
}

TEST(DriveRows, StoredCodesTheListCannotShowDoNotFail) {
  Window w;
  w.st.Axes.DriveModel[1] = 44;
  w.st.Axes.SprCode[1] = 10;
  w.st.Axes.SprCode[2] = 16;  // model 3 cannot show the custom code
  w.st.Axes.SprCode[3] = 99;
  w.Activate();
  // Stored code 10 under model 44 shows as the 25000 entry. Codes the lists cannot show fall back
  // to the default entries, and Apply still writes code 10 back for row 1.
  EXPECT_EQ(SprEntries()[w.rows.Row(1).spr], "25000");
  EXPECT_EQ(w.rows.Row(2).sprAll, kSprAllDefaultEntry);
  EXPECT_EQ(w.rows.Row(3).spr, kSprDefaultEntry);
  w.rows.Apply(w.st);
  EXPECT_EQ(w.st.Axes.SprCode[1], 10);
}

// Apply ---------------------------------------------------------------------

TEST(DriveApply, OkWithoutEditsStoresWhatTheRowsShow) {
  Window w;
  for (int a = 0; a < 8; ++a) w.st.Axes.UseUnits[a] = a % 2 ? kTrue : kFalse;
  w.st.Axes.IdleCode[3] = 1;
  w.st.Axes.DriveRevision[3] = 1.05f;
  w.st.Axes.MotorCurrent[0] = 1.234f;
  w.st.Axes.SysFlag3 = kTrue;
  w.st.Axes.LimitsSame = kFalse;
  w.st.Axes.DriveModel[5] = 12;  // a servo with a step code stores 16
  w.st.Axes.SprCode[5] = 8;
  w.st.Prog[0].InstType = kFeedLength;
  w.st.Prog[0].FeedDist = 20000;
  // want differs from the stored config only where Apply normalises. The current is rounded to
  // 1.23, code 8 on servo model 12 and on row 6's model 8 becomes 16, and SysFlag3 is cleared. The
  // distance stays because nothing rescales, yet ProgChanged is set.
  AxisConfig want = w.st.Axes;
  want.MotorCurrent[0] = 1.23f;
  want.SprCode[5] = 16;
  want.SprCode[6] = 16;  // model 8
  want.SysFlag3 = kFalse;
  w.Activate();
  w.rows.Apply(w.st);
  EXPECT_EQ(w.st.Axes, want);
  EXPECT_EQ(w.st.Prog[0].FeedDist, 20000);
  EXPECT_TRUE(IsSet(w.st.ProgChanged));
}

TEST(DriveApply, StepsPerRevolutionByFamily) {
  Window w;
  w.Activate();
  struct Case {
    int model;
    int16_t code;
  };
  // Each row: SPR at entry 2 (code 5), SPRall at entry 1, custom text 1000.
  const Case cases[] = {{3, 1}, {8, 16}, {12, 16}, {22, 16}, {49, 16}, {44, 5}, {26, 5}, {19, 5}, {0, 5}};
  // Model 3 stores 1 from its long list. The text-entry models 8, 12, 22 and 49 store 16, and the
  // list models 44, 26 and 19, as well as 0, store 5. CustomSpr takes the text 1000 every time,
  // and row 1 is used so "none" is accepted.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    w.rows.SelectModel(1, c.model, w.msgs);
    w.rows.Row(1).spr = 2;
    w.rows.Row(1).sprAll = 1;
    w.rows.Row(1).sprText = "1000";
    w.rows.Apply(w.st);
    EXPECT_EQ(w.st.Axes.DriveModel[1], c.model);
    EXPECT_EQ(w.st.Axes.SprCode[1], c.code);
    EXPECT_EQ(w.st.Axes.CustomSpr[1], 1000);
  }
}

TEST(DriveApply, AllAxesSameGivesRowOnesUnitsAndLimits) {
  Window w;
  w.Activate();
  w.rows.SetSameUnits(true);
  w.rows.SetSameLimits(true);
  w.rows.Row(0).uuName = "mm";
  w.rows.Row(0).uuPitch = "800";
  w.rows.Row(0).limits = 2;
  w.rows.Row(3).uuName = "in";
  w.rows.Row(3).limits = 1;
  // Row 3's edits are ignored: with both options on, row 0's unit name, pitch 800 and limit mode
  // go to all eight axes.
  w.rows.Apply(w.st);
  for (int a = 0; a < 8; ++a) {
    EXPECT_EQ(w.st.Axes.UnitName[a], "mm");
    EXPECT_EQ(w.st.Axes.StepsPerUnit[a], 800);
    EXPECT_EQ(w.st.Axes.LimitMode[a], 2);
  }
  EXPECT_TRUE(IsSet(w.st.Axes.UnitsSame));
}

TEST(DriveApply, TreskStoresFourAxesAndUncheckedTextsAreNormalised) {
  Window w;
  w.st.HubModel = 1;
  const AxisConfig before = w.st.Axes;
  w.Activate();
  for (int a = 0; a < 8; ++a) {
    w.rows.Row(a).uuPitch = "0";
    w.rows.Row(a).sprText = "";
    w.rows.Row(a).current = "99";
  }
  // Pitch 0 becomes 1, empty text becomes 200 and current 99 becomes the model's cap, but only on
  // hub model 1's four axes; axes 4 to 7 keep their stored values.
  w.rows.Apply(w.st);
  for (int a = 0; a < 4; ++a) {
    EXPECT_EQ(w.st.Axes.StepsPerUnit[a], 1);
    EXPECT_EQ(w.st.Axes.CustomSpr[a], 200);
    EXPECT_EQ(w.st.Axes.MotorCurrent[a], MaxDriveCurrent(w.st.Axes.DriveModel[a]));
  }
  for (int a = 4; a < 8; ++a) {
    EXPECT_EQ(w.st.Axes.StepsPerUnit[a], before.StepsPerUnit[a]);
    EXPECT_EQ(w.st.Axes.CustomSpr[a], before.CustomSpr[a]);
  }
}

TEST(DriveApply, ResolutionChangeRescalesTheProgram) {
  Window w;
  w.st.Prog[0].InstType = kFeedLength;
  w.st.Prog[0].Axis = 0;
  w.st.Prog[0].FeedDist = 20000;
  w.st.Prog[0].FeedSpeed = 2.0f;
  w.st.Prog[0].AccelRate = 100;
  w.st.Prog[0].DecelRate = 100;
  w.Activate();
  w.rows.Row(0).spr = 2;  // 10000 steps/rev: speeds double
  w.rows.Row(0).uuPitch = "40000";  // distances double, speeds once more
  w.rows.Apply(w.st);
  // The rescale ratio is 2 for distances and 2·2 = 4 for speeds and accelerations, so 20000
  // becomes 40000, 2.0 becomes 8.0 and 100 becomes 400.
  EXPECT_EQ(w.st.Prog[0].FeedDist, 40000);
  EXPECT_FLOAT_EQ(w.st.Prog[0].FeedSpeed, 8.0f);
  EXPECT_EQ(w.st.Prog[0].AccelRate, 400);
}

TEST(DriveRows, RowsShownByTheScanAfterAFourAxisActivationHoldTheirAxes) {
  Window w;
  w.st.HubModel = 1;
  w.st.Axes.DriveModel[5] = 12;
  w.st.Axes.AxisName[5] = "Saw";
  const AxisConfig before = w.st.Axes;
  w.Activate();
  w.st.HubModel = 0;  // the scan's check found an eight-axis hub
  // ShowDrives5678 fills axes 4 to 7 from the stored config after the four-axis activation, so
  // model 12 gets its label and the name comes back. Apply then leaves those axes as they were.
  w.rows.ShowDrives5678(w.st.Axes);
  EXPECT_TRUE(w.rows.Shown(5).lblCurrent);
  EXPECT_EQ(w.rows.Row(5).axisName, "Saw");
  w.rows.Apply(w.st);
  for (int a = 4; a < 8; ++a) {
    SCOPED_TRACE(a);
    EXPECT_EQ(w.st.Axes.DriveModel[a], before.DriveModel[a]);
    EXPECT_EQ(w.st.Axes.AxisName[a], before.AxisName[a]);
    EXPECT_EQ(w.st.Axes.StepsPerUnit[a], before.StepsPerUnit[a]);
    EXPECT_EQ(w.st.Axes.CustomSpr[a], before.CustomSpr[a]);
  }
}

TEST(DriveRows, CopyScannedGoesThroughTheModelChangeRule) {
  Window w;
  w.Activate();
  // Each scanned model goes through the same rule as a selection. 0 on row 0 is refused with a
  // message and model 1 stays, 100 on row 1 becomes 0, and 12 and 45 are copied.
  w.rows.ScannedModel = {0, 100, 12, 45, 0, 0, 0, 0};
  w.rows.CopyScanned(w.msgs);
  EXPECT_EQ(w.msgs.shown().size(), 1u);  // "none" refused for row 1
  EXPECT_EQ(w.rows.ModelOf(0), 1);
  EXPECT_EQ(w.rows.ModelOf(1), 0);
  EXPECT_EQ(w.rows.ModelOf(2), 12);
  EXPECT_EQ(w.rows.ModelOf(3), 45);
}

}  // namespace
}  // namespace kav
