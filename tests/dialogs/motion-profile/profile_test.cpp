// The move analysis: the case chosen, the table rows, the peak speed and the
// graph points of single-speed, change-of-speed and output moves.
#include <gtest/gtest.h>

#include <cmath>

#include "dialogs/motion-profile/profile/moveprofile.h"
#include "dialogs/motion-profile/profile/outputpoint.h"
#include "qtprint.h"

using namespace kav;

namespace {

// Axis 0: 2000 steps/rev in steps; axis 1: the same in millimetres of 1000
// steps; axis 2: a custom resolution of 0.
AxisConfig TestAxes() {
  AxisConfig c;
  InitHardware(c);
  for (int a : {0, 1, 2}) c.SprCode[a] = 3;
  c.UseUnits[0] = kFalse;
  c.UseUnits[1] = kTrue;
  c.StepsPerUnit[1] = 1000;
  c.UnitName[1] = "mm";
  c.SprCode[2] = 16;
  c.CustomSpr[2] = 0;
  c.UseUnits[2] = kFalse;
  return c;
}

// 1 rev/s = 2000 steps/s; accel 10 rev/s^2 = 20000 steps/s^2: ramps of 100
// steps up; decel 20 rev/s^2: 50 steps down.
MoveInput Single(int32_t dist) {
  MoveInput in;
  in.speedBar = 40;
  in.accelBar = 10;
  in.decelBar = 20;
  in.dist = dist;
  return in;
}

// 2 rev/s then 1 rev/s, both rates 10 rev/s^2: da1 = dd1 = 400 steps,
// da2 = dd2 = 100 steps; the triangle's peak lies at D / 2.
MoveInput Change(int32_t dist, int32_t dist2, float speed2 = 1.0f) {
  MoveInput in;
  in.speedBar = 80;
  in.accelBar = 10;
  in.decelBar = 10;
  in.dist = dist;
  in.dist2 = dist2;
  in.speed2 = speed2;
  in.changeSpeed = true;
  return in;
}

struct Row {
  const char* caption;
  const char* time;
  const char* dist;
};

void ExpectRows(const MoveAnalysis& r, std::initializer_list<Row> rows) {
  ASSERT_EQ(r.rows, static_cast<int>(rows.size()));
  const auto captions = StatCaptions(r.rows);
  int k = 0;
  for (const Row& row : rows) {
    EXPECT_EQ(captions[k], row.caption) << "row " << k;
    EXPECT_EQ(r.timeTexts[k], row.time) << "row " << k;
    EXPECT_EQ(r.distTexts[k], row.dist) << "row " << k;
    ++k;
  }
}

// Every shown profile starts at rest and ends at rest at the full distance
// and the total time; time never runs backwards.
void ExpectProfileFrame(const MoveAnalysis& r, const ProfilePoints& p, double dist) {
  ASSERT_TRUE(r.points == 22 || r.points == 33) << r.points;
  EXPECT_FLOAT_EQ(p.TimePts[1], 0);
  EXPECT_FLOAT_EQ(p.SpeedPts[1], 0);
  EXPECT_NEAR(p.SpeedPts[r.points], 0, 1e-5);
  EXPECT_NEAR(p.DistPts[r.points], dist, dist * 1e-5);
  EXPECT_NEAR(p.TimePts[r.points], r.phases[r.rows - 1].time, 1e-6);
  for (int i = 2; i <= r.points; ++i) EXPECT_GE(p.TimePts[i], p.TimePts[i - 1] - 1e-7) << i;
}

}  // namespace

TEST(MoveProfile, SingleSpeedTrapezoidAndTriangleAtTheirBoundary) {
  const AxisConfig cfg = TestAxes();
  ProfilePoints p;
  MoveAnalysis r = AnalyseMove(Single(1000), cfg, p);
  EXPECT_EQ(r.kase, ProfileCase::Trap1);
  ExpectRows(r, {{"Accel", "0.100", "100"}, {"at Speed", "0.425", "850"}, {"Decel", "0.050", "50"},
                 {"Total", "0.575", "1000"}});
  EXPECT_EQ(r.peakSpeed, "1.000");
  ExpectProfileFrame(r, p, 1000);
  // The stretch at speed is the segment from point 11 to point 12.
  EXPECT_FLOAT_EQ(p.TimePts[11], 0.1f);
  EXPECT_FLOAT_EQ(p.TimePts[12], 0.525f);
  EXPECT_FLOAT_EQ(p.SpeedPts[11], 1.0f);
  EXPECT_FLOAT_EQ(p.DistPts[12], 950.0f);

  // Exactly da1 + dd1: the triangle, whose peak is the set speed.
  r = AnalyseMove(Single(150), cfg, p);
  EXPECT_EQ(r.kase, ProfileCase::Tri1);
  ExpectRows(r, {{"Accel", "0.100", "100"}, {"Decel", "0.050", "50"}, {"Total", "0.150", "150"}});
  EXPECT_EQ(r.peakSpeed, "1.000");
  ExpectProfileFrame(r, p, 150);

  EXPECT_EQ(AnalyseMove(Single(151), cfg, p).kase, ProfileCase::Trap1);
  r = AnalyseMove(Single(149), cfg, p);
  EXPECT_EQ(r.kase, ProfileCase::Tri1);
  EXPECT_LT(r.peakRevs, 1.0);
}

TEST(MoveProfile, OneStepMoveIsATriangleOfAFewMilliseconds) {
  ProfilePoints p;
  const MoveAnalysis r = AnalyseMove(Single(1), TestAxes(), p);
  EXPECT_EQ(r.kase, ProfileCase::Tri1);
  EXPECT_EQ(r.rows, 3);
  EXPECT_EQ(r.points, 22);
  EXPECT_LE(r.phases[2].time, 0.02);
  EXPECT_EQ(r.distTexts[2], "1");
  ExpectProfileFrame(r, p, 1);
}

TEST(MoveProfile, UserUnitsFormatDistancesAndPeakSpeed) {
  MoveInput in = Single(1000);
  in.axis = 1;
  ProfilePoints p;
  const MoveAnalysis r = AnalyseMove(in, TestAxes(), p);
  ExpectRows(r, {{"Accel", "0.100", "0.1"}, {"at Speed", "0.425", "0.85"}, {"Decel", "0.050", "0.05"},
                 {"Total", "0.575", "1.0"}});
  EXPECT_EQ(r.peakSpeed, "2.0000");  // 1 rev/s of 2 mm
}

TEST(MoveProfile, ChangeOfSpeedCasesInTheirOrderAtAndBesideEachBound) {
  const AxisConfig cfg = TestAxes();
  struct Case {
    int32_t dist, dist2;
    ProfileCase expected;
    const char* why;
  };
  const Case cases[] = {
      {199, 150, ProfileCase::V2Tri, "1: shorter than da2 + dd2"},
      {200, 99, ProfileCase::V2Trap, "1 fails at its bound; 2: change before da2"},
      {1200, 99, ProfileCase::V2Trap, "2"},
      {1200, 100, ProfileCase::TriTrap, "2 fails at its bound, 6"},
      {600, 301, ProfileCase::V2Tri, "3: past the triangle's peak"},
      {600, 300, ProfileCase::TriTrap, "3: at the triangle's peak"},
      {799, 300, ProfileCase::TriTrap, "3: still below da1 + dd1"},
      {1200, 801, ProfileCase::V1Trap, "4: inside the final deceleration"},
      {1200, 1200, ProfileCase::V1Trap, "4: change at the very end"},
      {1200, 800, ProfileCase::DblTrap, "4 fails at its bound; 5"},
      {1200, 401, ProfileCase::DblTrap, "5"},
      {1200, 400, ProfileCase::TriTrap, "5 fails at its bound; 6"},
      {800, 400, ProfileCase::TriTrap, "3 fails at its bound"},
  };
  for (const Case& c : cases) {
    ProfilePoints p;
    const MoveAnalysis r = AnalyseMove(Change(c.dist, c.dist2), cfg, p);
    EXPECT_EQ(r.kase, c.expected) << c.dist << "/" << c.dist2 << " " << c.why;
    if (r.Shown()) ExpectProfileFrame(r, p, c.dist);
  }
}

TEST(MoveProfile, ChangeOfSpeedRowsAndPeakSpeeds) {
  const AxisConfig cfg = TestAxes();
  ProfilePoints p;
  MoveAnalysis r = AnalyseMove(Change(1200, 600), cfg, p);
  EXPECT_EQ(r.kase, ProfileCase::DblTrap);
  ExpectRows(r, {{"Accel", "0.200", "400"}, {"at Speed", "0.050", "200"}, {"Decel", "0.100", "300"},
                 {"at Speed2", "0.100", "200"}, {"Final Decel", "0.100", "100"}, {"Total", "0.550", "1200"}});
  EXPECT_EQ(r.peakSpeed, "2.000");
  EXPECT_EQ(r.points, 33);
  EXPECT_FLOAT_EQ(p.DistPts[12], 600);  // the middle ramp starts at the change point
  EXPECT_FLOAT_EQ(p.SpeedPts[22], 1.0f);

  // The change point exactly at da1: the same as the six rows without "at Speed".
  r = AnalyseMove(Change(1200, 400), cfg, p);
  EXPECT_EQ(r.kase, ProfileCase::TriTrap);
  ExpectRows(r, {{"Accel", "0.200", "400"}, {"Decel", "0.100", "300"}, {"at Speed2", "0.200", "400"},
                 {"Final Decel", "0.100", "100"}, {"Total", "0.600", "1200"}});
  EXPECT_EQ(r.peakSpeed, "2.000");

  r = AnalyseMove(Change(1200, 99), cfg, p);
  ExpectRows(r, {{"Accel", "0.100", "100"}, {"at Speed", "0.500", "1000"}, {"Decel", "0.100", "100"},
                 {"Total", "0.700", "1200"}});
  EXPECT_EQ(r.peakSpeed, "1.000");

  r = AnalyseMove(Change(1200, 801), cfg, p);
  ExpectRows(r, {{"Accel", "0.200", "400"}, {"at Speed", "0.100", "400"}, {"Decel", "0.200", "400"},
                 {"Total", "0.500", "1200"}});
  EXPECT_EQ(r.peakSpeed, "2.000");

  // A triangle whatever the change point; the second speed plays no part.
  r = AnalyseMove(Change(50, 10), cfg, p);
  EXPECT_EQ(r.kase, ProfileCase::V2Tri);
  ExpectRows(r, {{"Accel", "0.050", "25"}, {"Decel", "0.050", "25"}, {"Total", "0.100", "50"}});
  EXPECT_EQ(r.peakSpeed, "0.500");

  // Equal speeds: a "Decel" of nothing, the middle ramp one point 11 times.
  r = AnalyseMove(Change(1200, 600, 2.0f), cfg, p);
  EXPECT_EQ(r.kase, ProfileCase::DblTrap);
  EXPECT_EQ(r.timeTexts[2], "0.000");
  EXPECT_EQ(r.distTexts[2], "0");
  for (int i = 13; i <= 22; ++i) EXPECT_FLOAT_EQ(p.DistPts[i], p.DistPts[12]);
}

TEST(MoveProfile, SecondSpeedStoredInSinglePrecisionCountsAsEqual) {
  // 0.1 rev/s as a float lies just above the bar's 4/40.
  MoveInput in = Change(200000, 100000, 0.1f);
  in.speedBar = 4;
  ProfilePoints p;
  const MoveAnalysis r = AnalyseMove(in, TestAxes(), p);
  EXPECT_EQ(r.kase, ProfileCase::DblTrap);
  EXPECT_EQ(r.timeTexts[2], "0.000");
}

TEST(MoveProfile, NoAnalysisFromPanelVariablesOrUnsoundValues) {
  const AxisConfig cfg = TestAxes();
  struct Case {
    MoveInput in;
    ProfileCase expected;
  };
  auto with = [](MoveInput in, auto change) {
    change(in);
    return in;
  };
  const Case cases[] = {
      {with(Single(1000), [](MoveInput& i) { i.speedFromMMI = true; }), ProfileCase::FromPanel},
      {with(Single(1000), [](MoveInput& i) { i.distFromMMI = true; }), ProfileCase::FromPanel},
      // The second distance's variable counts only with the change of speed.
      {with(Single(1000), [](MoveInput& i) { i.dist2FromMMI = true; }), ProfileCase::Trap1},
      {with(Change(1200, 600), [](MoveInput& i) { i.dist2FromMMI = true; }), ProfileCase::FromPanel},
      {with(Change(1200, 600), [](MoveInput& i) { i.speed2FromMMI = true; }), ProfileCase::FromPanel},
      // A second speed above the first, or none where the case runs at it.
      {Change(1200, 600, 2.5f), ProfileCase::Refused},
      {Change(1200, 600, 0.0f), ProfileCase::Refused},
      {Change(1200, 99, 0.0f), ProfileCase::Refused},
      {with(Single(1000), [](MoveInput& i) { i.axis = 2; }), ProfileCase::NoResolution},
      {with(Single(1000), [](MoveInput& i) { i.speedBar = 0; }), ProfileCase::Refused},
      {with(Single(1000), [](MoveInput& i) { i.decelBar = 0; }), ProfileCase::Refused},
  };
  for (const Case& c : cases) {
    ProfilePoints p;
    p.TimePts[5] = 42;
    const MoveAnalysis r = AnalyseMove(c.in, cfg, p);
    EXPECT_EQ(r.kase, c.expected);
    if (c.expected == ProfileCase::Trap1) continue;
    EXPECT_EQ(r.rows, 0);
    EXPECT_EQ(r.points, 0);
    EXPECT_EQ(p.TimePts[5], 42) << "the graph's points stay";
  }
  // With the second speed at zero the case that needs no second speed still shows.
  ProfilePoints p;
  EXPECT_EQ(AnalyseMove(Change(1200, 1000, 0.0f), cfg, p).kase, ProfileCase::V1Trap);
}

TEST(MoveProfile, DistancesOutOfRangeAreAnalysedAsTheCleanUpsWouldKeepThem) {
  const AxisConfig cfg = TestAxes();
  ProfilePoints p;
  MoveAnalysis r = AnalyseMove(Single(0), cfg, p);
  EXPECT_EQ(r.distTexts[r.rows - 1], "1");
  r = AnalyseMove(Single(-500), cfg, p);
  EXPECT_EQ(r.distTexts[r.rows - 1], "1");
  r = AnalyseMove(Change(1200, 5000), cfg, p);  // the change point at most the distance
  EXPECT_EQ(r.kase, ProfileCase::V1Trap);
  r = AnalyseMove(Change(1200, -3), cfg, p);  // at least 1 step
  EXPECT_EQ(r.kase, ProfileCase::V2Trap);
  for (int k = 0; k < r.rows; ++k) {
    EXPECT_FALSE(r.timeTexts[k].contains("nan") || r.timeTexts[k].contains("inf"));
    EXPECT_FALSE(r.distTexts[k].contains("-"));
  }
}

TEST(MoveProfile, ThirtyThreePointsAfterTwentyTwoLeaveTheRestAlone) {
  const AxisConfig cfg = TestAxes();
  ProfilePoints p;
  AnalyseMove(Change(1200, 600), cfg, p);
  const float kept = p.TimePts[30];
  const MoveAnalysis r = AnalyseMove(Single(1000), cfg, p);
  EXPECT_EQ(r.points, 22);
  EXPECT_EQ(p.TimePts[30], kept);
}

TEST(MoveProfile, CaptionsPerRowCount) {
  EXPECT_EQ(StatCaptions(6).size(), 6u);
  EXPECT_TRUE(StatCaptions(0).empty());
  EXPECT_EQ(StatCaptions(4)[1], "at Speed");
  EXPECT_EQ(StatCaptions(5)[2], "at Speed2");
}

// --- Feed & Set Output ------------------------------------------------------

namespace {
// 1 rev/s; accel 20 rev/s^2 (da = 50 steps), decel 10 (dd = 100 steps);
// 1000 steps: ta 0.05 s, tc 0.425 s, td 0.1 s, T 0.575 s.
OutputInput Output(int32_t dist2, int condition, bool atDist) {
  OutputInput in;
  in.move.speedBar = 40;
  in.move.accelBar = 20;
  in.move.decelBar = 10;
  in.move.dist = 1000;
  in.move.dist2 = dist2;
  in.condition = condition;
  in.atDist = atDist;
  in.pulseMs = 20;
  return in;
}
}  // namespace

TEST(OutputPoint, OutputTimeAtThePhaseBounds) {
  const AxisConfig cfg = TestAxes();
  struct Case {
    int32_t dist2;
    double tOut;
    const char* why;
  };
  const Case cases[] = {
      {1000, 0.575, "at the end: the total time"},
      {50, 0.05, "at da: the end of the acceleration"},
      {12, std::sqrt(2 * 12 / 40000.0), "while accelerating"},
      {900, 0.475, "at D - dd: the start of the deceleration"},
      {500, 0.05 + 450 / 2000.0, "at speed"},
      {975, 0.575 - 0.05, "a quarter of dd before the end: T - td / 2"},
  };
  for (const Case& c : cases) {
    ProfilePoints p;
    const OutputAnalysis r = AnalyseOutputMove(Output(c.dist2, kOutHigh, true), cfg, p);
    EXPECT_NEAR(r.tOut, c.tOut, 1e-9) << c.why;
  }
}

TEST(OutputPoint, TraceDuringTheMoveAndPulseAtTheEnd) {
  const AxisConfig cfg = TestAxes();
  ProfilePoints p;
  // "High (open)" during the move: Low up to D2, High to the end.
  OutputAnalysis r = AnalyseOutputMove(Output(500, kOutHigh, true), cfg, p);
  EXPECT_EQ(r.move.rows, 4);
  EXPECT_EQ(r.move.points, 22);
  EXPECT_EQ(r.outDist, "500");
  EXPECT_EQ(r.outTime, "0.275");
  ASSERT_EQ(r.trace.points, 4);
  const float during[4][3] = {{0, 0, 0}, {0.275f, 0, 500}, {0.275f, 1, 500}, {0.575f, 1, 1000}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(r.trace.OutTimePts[i + 1], during[i][0]) << i;
    EXPECT_FLOAT_EQ(r.trace.OutLevelPts[i + 1], during[i][1]) << i;
    EXPECT_FLOAT_EQ(r.trace.OutDistPts[i + 1], during[i][2]) << i;
  }
  EXPECT_TRUE(r.strip);

  // "Low pulse" at the end: High to T, Low for the pulse, High again.
  r = AnalyseOutputMove(Output(500, kOutLowPulse, false), cfg, p);
  EXPECT_EQ(r.outDist, "1000");
  EXPECT_EQ(r.outTime, "0.575");
  ASSERT_EQ(r.trace.points, 5);
  const float pulse[5][3] = {{0, 1, 0}, {0.575f, 1, 1000}, {0.575f, 0, 1000}, {0.595f, 0, 1050}, {0.595f, 1, 1050}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(r.trace.OutTimePts[i + 1], pulse[i][0]) << i;
    EXPECT_FLOAT_EQ(r.trace.OutLevelPts[i + 1], pulse[i][1]) << i;
    EXPECT_FLOAT_EQ(r.trace.OutDistPts[i + 1], pulse[i][2]) << i;
  }
  EXPECT_EQ(r.move.points, 23);
  EXPECT_FLOAT_EQ(p.TimePts[23], 0.595f);
  EXPECT_FLOAT_EQ(p.SpeedPts[23], 0);
  EXPECT_FLOAT_EQ(p.DistPts[23], 1050);

  // A level at the end: three trace points, 22 graph points.
  r = AnalyseOutputMove(Output(500, kOutLow, false), cfg, p);
  EXPECT_EQ(r.trace.points, 3);
  EXPECT_EQ(r.move.points, 22);
}

TEST(OutputPoint, TriangleAndPanelVariables) {
  const AxisConfig cfg = TestAxes();
  ProfilePoints p;
  OutputInput in = Output(100, kOutHigh, true);
  in.move.dist = 120;  // da + dd = 150: the ramps overlap
  OutputAnalysis r = AnalyseOutputMove(in, cfg, p);
  ExpectRows(r.move, {{"Accel", "0.045", "40"}, {"Decel", "0.089", "80"}, {"Total", "0.134", "120"}});
  EXPECT_LE(r.move.peakRevs, 1.0);
  const double vp = std::sqrt(3.2e6);
  EXPECT_NEAR(r.tOut, vp / 40000 + vp / 20000 - std::sqrt(2 * 20 / 20000.0), 1e-9);

  // The output distance from a variable: table and row, but no strip.
  in.dist2FromMMI = true;
  r = AnalyseOutputMove(in, cfg, p);
  EXPECT_EQ(r.move.rows, 3);
  EXPECT_FALSE(r.outDist.isEmpty());
  EXPECT_FALSE(r.strip);

  // The speed from a variable: nothing; the dialog keeps its last row.
  in.move.speedFromMMI = true;
  r = AnalyseOutputMove(in, cfg, p);
  EXPECT_EQ(r.move.kase, ProfileCase::FromPanel);
  EXPECT_EQ(r.move.rows, 0);
  EXPECT_TRUE(r.outDist.isEmpty());
}

TEST(OutputPoint, PulseWidthIsKeptToItsRange) {
  EXPECT_DOUBLE_EQ(PulseSeconds(1), 0.002);
  EXPECT_DOUBLE_EQ(PulseSeconds(600), 0.5);
  EXPECT_DOUBLE_EQ(PulseSeconds(std::nan("")), 0.002);
  EXPECT_DOUBLE_EQ(PulseSeconds(2.5), 0.002);
}
