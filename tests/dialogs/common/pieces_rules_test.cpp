// The rules of the dialogs' shared pieces (Qt Core only).
#include <gtest/gtest.h>

#include "dialogs/common/axislist.h"
#include "dialogs/common/drivecaps.h"
#include "dialogs/common/linenumber.h"
#include "dialogs/common/moveoptions.h"
#include "dialogs/common/movevalues.h"
#include "dialogs/common/panelvars.h"
#include "defaultstate.h"
#include "dialogs/common/slidertext.h"
#include "model/units.h"
#include "qtprint.h"

using namespace kav;

using kav::test::DefaultState;

TEST(AxisList, NamesPerHubModelAndHubEntry) {
  AppState st = DefaultState();
  // A custom axis name replaces the default "Axis n" entry at the same index for every hub model.
  st.Axes.AxisName[2] = QStringLiteral("Roller");
  struct Case { int16_t hub; HubEntry entry; int count; const char* last; };
  // Hub model 0 lists eight axes whether or not the hub entry is asked for. Hub model 1 lists
  // four, and asking for the entry adds "Hub" as a fifth.
  for (const Case& c : {Case{0, HubEntry::Without, 8, "Axis 8"}, Case{0, HubEntry::With, 8, "Axis 8"},
                        Case{1, HubEntry::Without, 4, "Axis 4"}, Case{1, HubEntry::With, 5, "Hub"}}) {
    st.HubModel = c.hub;
    const QStringList names = AxisListNames(st, c.entry);
    EXPECT_EQ(names.size(), c.count) << c.hub;
    EXPECT_EQ(names.value(2), "Roller");
    EXPECT_EQ(names.last(), QString::fromLatin1(c.last)) << c.hub;
    // Index 4 is the hub entry only when hub model 1 is in use, whatever entry option the list was
    // built with.
    EXPECT_EQ(IsHubEntry(st, 4), c.hub == 1);
  }
  // HubModel is still 1 after the loop, and index 3 is an ordinary axis there.
  EXPECT_FALSE(IsHubEntry(st, 3));

  // A stored axis is selected when it is an index of the list, else the first.
  struct Index { int stored; int entries; int shown; };
  // The stored value is kept only when 0 <= stored < entries. Otherwise 0 is shown: 4 of 4 gives
  // 0, and 4 of 5 gives 4.
  for (const Index& i : {Index{3, 4, 3}, Index{4, 4, 0}, Index{4, 5, 4}, Index{5, 4, 0}, Index{7, 8, 7},
                         Index{8, 8, 0}, Index{-1, 8, 0}, Index{1000, 8, 0}})
    EXPECT_EQ(AxisListIndex(i.stored, i.entries), i.shown) << i.stored << " of " << i.entries;
  // The same for any choice indexed by a stored value, e.g. a condition 0..3.
  EXPECT_EQ(ChoiceIndex(3, 4), 3);
  EXPECT_EQ(ChoiceIndex(4, 4), 0);
  // -32768 is the lowest int16 value. It falls back to the first choice like any other negative
  // value.
  EXPECT_EQ(ChoiceIndex(-32768, 4), 0);
}

TEST(PanelVars, FiftyNamesIndexIsValueAndTheEnableRule) {
  AppState st = DefaultState();
  const QStringList names = PanelVarNames(st);
  ASSERT_EQ(names.size(), 50);
  EXPECT_EQ(names[0], "Dist1");
  EXPECT_EQ(names[15], "Posn1");
  EXPECT_EQ(names[25], "Speed1");
  EXPECT_EQ(names[49], "Count15");
  // A stored variable number is its list index when it lies in 0..49; anything else shows the
  // first entry.
  for (auto [stored, shown] : {std::pair{0, 0}, {49, 49}, {50, 0}, {-1, 0}, {32767, 0}})
    EXPECT_EQ(PanelVarIndex(stored), shown) << stored;

  // Ticked means the value comes from the panel, so the variable list is enabled and the typed
  // entry disabled. Unticked is the reverse.
  EXPECT_TRUE(PanelVarEnabled(true).list);
  EXPECT_FALSE(PanelVarEnabled(true).entry);
  EXPECT_FALSE(PanelVarEnabled(false).list);
  EXPECT_TRUE(PanelVarEnabled(false).entry);

  int16_t flag = kFalse, var = 7;
  // Ticked, the flag becomes kTrue and the chosen index is written into the variable.
  StorePanelVar(true, 12, flag, var);
  EXPECT_EQ(flag, kTrue);
  EXPECT_EQ(var, 12);
  StorePanelVar(false, 30, flag, var);  // unticked: the variable stays
  EXPECT_EQ(flag, kFalse);
  EXPECT_EQ(var, 12);
}

TEST(MoveOptions, WaitOptionsAndDirectionBothWays) {
  struct Case { Flag proceed, waitThis; WaitOption option; };
  // ProceedAtOnce wins whatever WaitThisMove holds. Only when it is clear does WaitThisMove choose
  // between WaitThis and WaitAll. A raw 1 in ProceedAtOnce reads as set too.
  for (const Case& c : {Case{kTrue, kFalse, WaitOption::Proceed}, Case{kTrue, kTrue, WaitOption::Proceed},
                        Case{kFalse, kTrue, WaitOption::WaitThis}, Case{kFalse, kFalse, WaitOption::WaitAll},
                        Case{1, 0, WaitOption::Proceed}}) {
    ProgLine l;
    l.ProceedAtOnce = c.proceed;
    l.WaitThisMove = c.waitThis;
    EXPECT_EQ(LoadWaitOption(l), c.option) << c.proceed << " " << c.waitThis;
  }
  ProgLine l;
  l.WaitThisMove = kTrue;
  StoreWaitOption(WaitOption::Proceed, l);  // WaitThisMove keeps its value
  EXPECT_EQ(l.ProceedAtOnce, kTrue);
  EXPECT_EQ(l.WaitThisMove, kTrue);
  // WaitAll clears both flags, unlike Proceed, which leaves WaitThisMove alone.
  StoreWaitOption(WaitOption::WaitAll, l);
  EXPECT_EQ(l.ProceedAtOnce, kFalse);
  EXPECT_EQ(l.WaitThisMove, kFalse);
  StoreWaitOption(WaitOption::WaitThis, l);
  EXPECT_EQ(LoadWaitOption(l), WaitOption::WaitThis);

  // Any nonzero stored direction reads as CCW. Writing it back gives 1, so 2 or -1 becomes 1 once
  // stored.
  for (auto [stored, ccw] : {std::pair<int16_t, bool>{0, false}, {1, true}, {-1, true}, {2, true}})
    EXPECT_EQ(IsCcw(stored), ccw) << stored;
  EXPECT_EQ(DirectionValue(false), 0);
  EXPECT_EQ(DirectionValue(true), 1);
}

TEST(LineNumber, TargetShownAtActivation) {
  EXPECT_EQ(LineTargetText(kNoTarget, 4), "1");
  EXPECT_EQ(LineTargetText(kNoTarget, 0), "2");  // on line 1 itself: line 2
  EXPECT_EQ(LineTargetText(0, 0), "1");
  EXPECT_EQ(LineTargetText(199, 5), "200");
}

TEST(LineNumber, LossOfFocusRules) {
  struct Case { const char* typed; const char* rounded; const char* clamped; };
  // Round takes the leading number, rounds it half to even and holds it in 1..200, so text that
  // isn't a number becomes 1. ClampOnly leaves text in range as typed, "12abc" and "7.5" included,
  // and replaces only values below 1 or above 200. "1e9" reads as a number beyond 200.
  const Case cases[] = {
      {"0", "1", "1"},          {"250", "200", "200"},  {"7.5", "8", "7.5"},      {"6.5", "6", "6.5"},
      {"abc", "1", "1"},        {"", "1", "1"},         {"12abc", "12", "12abc"}, {"-3", "1", "1"},
      {"200.4", "200", "200"},  {"1e9", "200", "200"},  {"199.5", "200", "199.5"}, {"0.5", "1", "1"},
  };
  for (const Case& c : cases) {
    const QString t = QString::fromLatin1(c.typed);
    EXPECT_EQ(CleanLineText(t, LineBoxClean::Round), QString::fromLatin1(c.rounded)) << c.typed;
    EXPECT_EQ(CleanLineText(t, LineBoxClean::ClampOnly), QString::fromLatin1(c.clamped)) << c.typed;
  }
  // OK stores the cleaned number less one, halves to even.
  struct Stored { const char* typed; LineBoxClean clean; int16_t line; };
  // "7.5" under ClampOnly stays 7.5; less one is 6.5, which halves to even to give 6. Under Round
  // it is first cleaned to 8, giving 7. "300" clamps to 200 and stores 199.
  for (const Stored& s : {Stored{"0", LineBoxClean::Round, 0}, Stored{"300", LineBoxClean::Round, 199},
                          Stored{"7.5", LineBoxClean::Round, 7}, Stored{"7.5", LineBoxClean::ClampOnly, 6},
                          Stored{"12abc", LineBoxClean::ClampOnly, 11}, Stored{"8.5", LineBoxClean::ClampOnly, 8},
                          Stored{"abc", LineBoxClean::ClampOnly, 0}})
    EXPECT_EQ(StoredLineTarget(QString::fromLatin1(s.typed), s.clean), s.line) << s.typed;
}

TEST(LineNumber, SpinSkipsTheEditedLineAndStopsAtTheEdges) {
  struct Case { const char* text; bool up; int line1; const char* result; };  // line1: edited line, 1-based
  const Case cases[] = {
      {"4", true, 5, "6"},   {"6", false, 5, "4"},    {"5", true, 5, "6"},     {"5", false, 5, "4"},
      {"2", false, 1, "2"},  {"199", true, 200, "199"}, {"1", false, 9, "1"},  {"200", true, 9, "200"},
      {"", false, 9, "1"},   {"", true, 9, "2"},      {"", true, 2, "3"},      {"0", false, 1, "1"},
      {"250", true, 9, "251"}, {"7.5", true, 9, "8.5"}, {"3", true, 1, "4"},   {"2", true, 1, "3"},
      {"199", false, 200, "198"},
  };
  // Values beyond 200 still step (250 goes up to 251), and fractions step by whole lines (7.5 goes
  // up to 8.5).
  for (const Case& c : cases)
    EXPECT_EQ(SpinLineText(QString::fromLatin1(c.text), c.up, LineSpin::SkipEditedLine, c.line1 - 1),
              QString::fromLatin1(c.result))
        << c.text << (c.up ? " up" : " down") << " on line " << c.line1;

  // Plain steps: the edited line is not skipped, no first step for 0.
  const Case plain[] = {
      {"0", true, 1, "1"},  {"1", false, 1, "1"}, {"200", true, 1, "200"}, {"5", true, 6, "6"},
      {"7.5", false, 1, "6.5"}, {"1.5", false, 1, "0.5"}, {"abc", false, 1, "abc"}, {"250", false, 1, "249"},
  };
  // With no skipping, 1 down stays 1, 200 up stays 200, 1.5 down gives 0.5, and text that isn't a
  // number is left unchanged.
  for (const Case& c : plain)
    EXPECT_EQ(SpinLineText(QString::fromLatin1(c.text), c.up, LineSpin::Plain, c.line1 - 1),
              QString::fromLatin1(c.result))
        << c.text << (c.up ? " up" : " down");
}

TEST(DriveCaps, FamiliesByModelCode) {
  // Each code falls in at most one family. corvaAcIxo is set only with corvaIxo, and extIO is set
  // for the WX, JX and Ixo codes. Codes not listed, zero and negatives, clear every flag.
  struct Case { int model; bool w, wx, jx, ixo, acIxo, servo, three, ext; };
  const Case cases[] = {
      {10, 1, 0, 0, 0, 0, 0, 0, 0}, {14, 1, 0, 0, 0, 0, 0, 0, 0}, {26, 1, 0, 0, 0, 0, 0, 0, 0},
      {28, 1, 0, 0, 0, 0, 0, 0, 0}, {20, 0, 1, 0, 0, 0, 0, 0, 1}, {27, 0, 1, 0, 0, 0, 0, 0, 1},
      {21, 0, 0, 1, 0, 0, 0, 0, 1}, {29, 0, 0, 1, 0, 0, 0, 0, 1}, {11, 0, 0, 0, 1, 0, 0, 0, 1},
      {17, 0, 0, 0, 1, 1, 0, 0, 1}, {30, 0, 0, 0, 1, 1, 0, 0, 1}, {8, 0, 0, 0, 0, 0, 1, 0, 0},
      {9, 0, 0, 0, 0, 0, 1, 0, 0},  {36, 0, 0, 0, 0, 0, 0, 1, 0}, {44, 0, 0, 0, 0, 0, 0, 1, 0},
      {38, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0},  {100, 0, 0, 0, 0, 0, 0, 0, 0},
      {-5, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const DriveCaps k = CapsOfModel(c.model);
    EXPECT_EQ(k.corvaW, c.w) << c.model;
    // jogsOnX12 is expected to follow corvaW exactly.
    EXPECT_EQ(k.jogsOnX12(), c.w) << c.model;
    EXPECT_EQ(k.corvaWX, c.wx) << c.model;
    EXPECT_EQ(k.corvaJX, c.jx) << c.model;
    EXPECT_EQ(k.corvaIxo, c.ixo) << c.model;
    EXPECT_EQ(k.corvaAcIxo, c.acIxo) << c.model;
    EXPECT_EQ(k.corvaServo, c.servo) << c.model;
    EXPECT_EQ(k.threeInputs, c.three) << c.model;
    EXPECT_EQ(k.extIO, c.ext) << c.model;
  }
}

TEST(DriveCaps, StoredInputsNormalisedPerDialog) {
  struct Case { int model; int stored; int sensor; int seekHome; };
  // Each row gives the stored input, then what the Sensor dialog keeps, then what Seek Home keeps.
  // A value outside the dialog's set becomes 0, except that Seek Home on a three-input drive
  // always gives 2.
  const Case cases[] = {
      {21, 131, 131, 131},  // JX: X3 stays
      {21, 128, 0, 128},    // X0: only Seek Home offers it on JX
      {21, 135, 135, 0},    // X7: Seek Home's JX set ends at X5
      {8, 130, 0, 0},       // an older servo has X0 alone
      {8, 128, 128, 128},
      {10, 7, 7, 0},        // W: 7 is a (hidden) sensor element; Seek Home keeps 0..4
      {10, 5, 5, 0},
      {10, 4, 4, 4},
      {11, 135, 135, 135},  // Ixo: every X input
      {11, 6, 6, 0},        // Seek Home has no inputs 7 and 8
      {44, 5, 5, 2},        // three inputs: a hidden sensor element stays; Seek Home always input 3
      {44, 0, 0, 2},
      {38, 129, 0, 0},      // a Drun drive without X inputs
      {38, -3, 0, 0},
      {0, 200, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CleanUpIOnum(c.stored, c.model, InputChoice::Sensor), c.sensor) << c.model << " " << c.stored;
    EXPECT_EQ(CleanUpIOnum(c.stored, c.model, InputChoice::SeekHome), c.seekHome) << c.model << " " << c.stored;
  }
}

TEST(DriveCaps, FourOutputsAndTheHubEntry) {
  AppState st = DefaultState();
  st.Axes.DriveModel[0] = 48;  // Pelm
  st.Axes.DriveModel[1] = 40;  // Drun
  st.Axes.DriveModel[2] = 19;
  st.Axes.DriveModel[3] = 10;
  st.Axes.DriveModel[4] = 10;
  // Codes 48, 40 and 19 have four outputs and code 10 doesn't.
  EXPECT_TRUE(FourOutputs(st, 0));
  EXPECT_TRUE(FourOutputs(st, 1));
  EXPECT_TRUE(FourOutputs(st, 2));
  EXPECT_FALSE(FourOutputs(st, 3));
  EXPECT_FALSE(FourOutputs(st, 4));
  st.HubModel = 1;
  // With hub model 1, index 4 is the hub entry and has four outputs even though DriveModel[4] is
  // 10.
  EXPECT_TRUE(FourOutputs(st, 4));  // the hub's own outputs
  EXPECT_EQ(EntryModel(st, 4), 10);  // the family tests read the code stored for index 4
  // An index outside the stored axes gives model 0, which has none of the family flags.
  EXPECT_EQ(EntryModel(st, 9), 0);
}

TEST(SliderText, GuardsAndBarTexts) {
  struct Case { BarGuard guard; bool scroll; Flag setting; bool writes; };
  // Under ChangeOnly a set flag stops a plain change but not a scroll. ChangeAndScroll stops both
  // while the flag is set. None always writes.
  for (const Case& c : {Case{BarGuard::ChangeOnly, false, kTrue, false}, Case{BarGuard::ChangeOnly, true, kTrue, true},
                        Case{BarGuard::ChangeAndScroll, true, kTrue, false},
                        Case{BarGuard::ChangeAndScroll, false, kFalse, true}, Case{BarGuard::None, false, kTrue, true}})
    EXPECT_EQ(BarWritesText(c.guard, c.scroll, c.setting), c.writes);

  AxisConfig cfg;
  InitHardware(cfg);
  cfg.UseUnits[0] = kFalse;
  EXPECT_EQ(SpeedBarText(49, cfg, 0), "1.225");  // "#0.000#" without units
  EXPECT_EQ(AccelBarText(250, cfg, 0), "250");
  // Delay bars count hundredths of a second: 1 is 0.01 s and 30000 is 300 s.
  EXPECT_EQ(DelayBarText(1), "0.01");
  EXPECT_EQ(DelayBarText(30000), "300.00");
  EXPECT_EQ(SpeedToBar(0.0625), 2);  // 2.5 bar steps: halves to even
  EXPECT_EQ(SpeedToBar(0.1875), 8);  // 7.5
  EXPECT_EQ(SpeedToBar(std::nan("")), 0);
}

TEST(MoveValues, DistanceCleanUpWithAndWithoutUnits) {
  AxisConfig cfg;
  InitHardware(cfg);
  // Axis 0 uses 20000 steps per unit. Axis 1 counts plain steps. Axis 2 has units switched on with
  // zero steps per unit.
  cfg.UseUnits[0] = kTrue;
  cfg.StepsPerUnit[0] = 20000;
  cfg.UseUnits[1] = kFalse;
  cfg.UseUnits[2] = kTrue;
  cfg.StepsPerUnit[2] = 0;  // broken: read as steps
  struct Case { int axis; const char* typed; DistRange range; int32_t steps; const char* text; };
  // Positive distances stay in 1..16000000 steps, which is 0.00005..800 units on axis 0. Signed
  // distances allow zero and negatives down to -16000000. Step counts round half to even, so 2.5
  // gives 2 and 3.5 gives 4.
  const Case cases[] = {
      {0, "1.5", DistRange::Positive, 30000, "1.5"},
      {0, "0", DistRange::Positive, 1, "0.00005"},
      {0, "99999999", DistRange::Positive, 16000000, "800.0"},
      {0, "-2", DistRange::Signed, -40000, "-2.0"},
      {0, "0", DistRange::Signed, 0, "0.0"},
      {0, "0.000025", DistRange::Positive, 1, "0.00005"},  // 0.5 step: at least one step
      {1, "2.5", DistRange::Positive, 2, "2"},             // halves to even
      {1, "3.5", DistRange::Positive, 4, "4"},
      {1, "abc", DistRange::Positive, 1, "1"},
      {1, "-99999999", DistRange::Signed, -16000000, "-16000000"},
      {2, "12.7", DistRange::Positive, 13, "13.0"},
  };
  for (const Case& c : cases) {
    const DistFix f = CleanUpDist(QString::fromLatin1(c.typed), cfg, c.axis, c.range);
    EXPECT_EQ(f.steps, c.steps) << c.axis << " " << c.typed;
    EXPECT_EQ(f.text, QString::fromLatin1(c.text)) << c.axis << " " << c.typed;
  }
  // CleanUpDist2 also caps the distance at its last argument, here 3000 steps, and keeps the
  // one-step minimum.
  EXPECT_EQ(CleanUpDist2("5000", cfg, 1, 3000).steps, 3000);  // never beyond the distance
  EXPECT_EQ(CleanUpDist2("5000", cfg, 1, 3000).text, "3000");
  EXPECT_EQ(CleanUpDist2("0", cfg, 1, 3000).steps, 1);
  // 0.1 unit is 2000 steps, well under the 30000 cap, so the text is left as typed.
  EXPECT_EQ(CleanUpDist2("0.1", cfg, 0, 30000).text, "0.1");
}

TEST(MoveValues, DelayCleanUp) {
  struct Case { const char* typed; int bar; const char* text; };
  // Seconds become hundredths held in 1..30000. 0.015 s is 1.5 hundredths, which halves to even as
  // 2, and 1.234 s gives 123. The text is redrawn with two decimals.
  for (const Case& c : {Case{"0", 1, "0.01"}, Case{"", 1, "0.01"}, Case{"1000", 30000, "300.00"},
                        Case{"2.5", 250, "2.50"}, Case{"0.015", 2, "0.02"}, Case{"abc", 1, "0.01"},
                        Case{"-1", 1, "0.01"}, Case{"1.234", 123, "1.23"}}) {
    const DelayFix f = CleanUpDelay(QString::fromLatin1(c.typed));
    EXPECT_EQ(f.bar, c.bar) << c.typed;
    EXPECT_EQ(f.text, QString::fromLatin1(c.text)) << c.typed;
  }
}

TEST(MoveValues, ADistanceTextReadsBackAsTheSameSteps) {
  AxisConfig cfg;
  InitHardware(cfg);
  cfg.UseUnits[0] = kTrue;
  // Five decimals of a unit suffice up to 100,000 steps per unit.
  cfg.StepsPerUnit[0] = 20000;
  EXPECT_EQ(DistBoxText(1, cfg, 0), "0.00005");
  EXPECT_EQ(DistBoxText(30000, cfg, 0), "1.5");
  // A fine lead screw: 200,000 steps per inch needs a sixth decimal.
  cfg.StepsPerUnit[0] = 200000;
  // Each step count must survive being turned into text and read back, so the text needs enough
  // decimals for one step.
  for (int32_t steps : {1, 3, 7, 123457, 16000000}) {
    const DistFix back = CleanUpDist(DistBoxText(steps, cfg, 0), cfg, 0);
    EXPECT_EQ(back.steps, steps) << back.text.toStdString();
    EXPECT_EQ(back.text, DistBoxText(steps, cfg, 0));
  }
  EXPECT_EQ(DistBoxText(1, cfg, 0), "0.000005");
  cfg.StepsPerUnit[0] = 16777215;
  // At this resolution 12345 steps is a fraction of a unit needing many decimals, and it still
  // reads back exactly.
  EXPECT_EQ(CleanUpDist(DistBoxText(12345, cfg, 0), cfg, 0).steps, 12345);
}
