/*
 * Checks the drive and hub model tables against fixed expectations: model names and maximum
 * currents by code, the mapping from a drive's reported number to a model code, the edition
 * predicates, and how the hub model changes the axis count and output 4. The first tests keep a
 * few spot values as worked examples. The last two sweep every code from -1 to 101, and reported
 * numbers from -300 to 300, against tables written out here. Each failure streams the code or
 * number that broke, so a moved or added code shows up by itself.
 */
#include "model/models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "qtprint.h"

using namespace kav;

// Codes 1..50 all have a name, 0 reads "none", and anything outside, negatives included, falls to
// "unknown type". Codes with no current row of their own, such as 0, 44, 100 and -5, get the 5.5 A
// default.
TEST(Models, TablesWorkedExamples) {
  EXPECT_EQ(DriveModelName(0), "none");
  EXPECT_EQ(DriveModelName(100), "unknown type");
  EXPECT_EQ(DriveModelName(-1), "unknown type");
  for (int c = 1; c <= 50; ++c) EXPECT_FALSE(DriveModelName(c).isEmpty()) << c;
  for (int c : {0, 44, 100, -5}) EXPECT_FLOAT_EQ(MaxDriveCurrent(c), 5.5f) << c;
  struct Cur { int code; float amps; };
  for (const Cur& k : {Cur{1, 5.5f}, {4, 3.5f}, {2, 7.0f}, {49, 7.0f}, {6, 4.5f}, {21, 4.5f}, {13, 9.0f},
                       {25, 5.0f}, {28, 6.0f}, {33, 3.2f}, {39, 5.0f}, {43, 10.0f}, {7, 1.2f}, {19, 2.0f}})
    EXPECT_FLOAT_EQ(MaxDriveCurrent(k.code), k.amps) << k.code;
}

// Numbers with no entry map to 100. Here 8 and 14 lie between listed numbers (7→2 and 9→8, 13→50
// and 18→9), and 151 is just past the largest listed number, 150.
TEST(Models, DriveCodeTable) {
  for (int n : {8, 14, 151, -1, 1000, 51}) EXPECT_EQ(ModelFromDriveCode(n), 100) << n;
  struct P { int reported; int code; };
  for (const P& p : {P{0, 0}, {5, 1}, {9, 8}, {10, 19}, {13, 50}, {43, 30}, {63, 20}, {74, 29}, {149, 47}, {150, 45}})
    EXPECT_EQ(ModelFromDriveCode(p.reported), p.code) << p.reported;
  // The sweep from -5 to 199 covers every listed reported number, the largest being 150.
  for (int n = -5; n < 200; ++n) {
    const int c = ModelFromDriveCode(n);
    EXPECT_FALSE(c >= 31 && c <= 35) << "no reported number gives a 220 V Tolm: " << n;
  }
}

// Each code sits just outside or inside an edition's set. For example, 24 is a Corva AC but not a
// DSP Corva, 27 is WX but 32 is not, and 19 falls between the servo codes 8..18 and 48..50.
TEST(Models, EditionPredicates) {
  EXPECT_FALSE(IsCorvaJX(34));
  EXPECT_FALSE(IsCorvaW(31));
  EXPECT_FALSE(IsDspCorva(24));
  EXPECT_TRUE(IsCorvaAC(24));
  EXPECT_TRUE(IsCorvaWX(27));
  EXPECT_FALSE(IsCorvaWX(32));
  EXPECT_TRUE(IsServoModel(8));
  EXPECT_FALSE(IsServoModel(19));
  EXPECT_FALSE(IsServoModel(25));
  EXPECT_TRUE(IsDspServo(48));
  EXPECT_FALSE(IsDspServo(19));
  EXPECT_TRUE(IsDrunWPlusQuon(41));
  EXPECT_FALSE(IsDrunWPlusQuon(42));
}

// The InitHardware defaults give 8 axes, and HubModel 1 cuts that to 4. With the 8-axis hub, axis
// 4 has no output 4 because its drive model is 1. Under hub model 1 the same axis reports one,
// while axis 5, beyond the four axes, does not. Hub codes map 8→0, 24→1 and 7→-1, and HubModelCode
// maps model 1 back to 24.
TEST(Models, HubModelAndOutput4) {
  AppState st;
  InitHardware(st.Axes);
  EXPECT_EQ(AxisCount(st), 8);
  st.Axes.DriveModel[4] = 1;  // no fourth output on this model
  EXPECT_FALSE(AxisHasOutput4(st, 4));
  st.HubModel = 1;
  EXPECT_EQ(AxisCount(st), 4);
  EXPECT_TRUE(AxisHasOutput4(st, 4));
  EXPECT_FALSE(AxisHasOutput4(st, 5));
  st.Axes.DriveModel[0] = 21;
  EXPECT_TRUE(AxisHasOutput4(st, 0));
  EXPECT_EQ(HubModelFromCode(8), 0);
  EXPECT_EQ(HubModelFromCode(24), 1);
  EXPECT_EQ(HubModelFromCode(7), -1);
  EXPECT_EQ(HubModelCode(1), 24);
}

// Axis index 5 with model 27 makes the check true while there are 8 axes. Once HubModel 1 limits
// the count to 4, that axis is no longer examined.
TEST(Models, AnyDspCorvaOrTolmCountsOnlyTheHubsAxes) {
  AppState st;
  InitHardware(st.Axes);
  EXPECT_FALSE(AnyDspCorvaOrTolm(st));
  st.Axes.DriveModel[5] = 27;  // Tolm on axis 6
  EXPECT_TRUE(AnyDspCorvaOrTolm(st));
  st.HubModel = 1;
  EXPECT_FALSE(AnyDspCorvaOrTolm(st));
}

// Every predicate is run on every code from -1 to 101 and must be true only for its listed codes.
// A missing code and an extra code both fail, and the message names the predicate and the code.
TEST(Models, EveryPredicateIsTrueExactlyForItsCodes) {
  using Pred = bool (*)(int);
  // Both ends are included, so range(8, 18) is the eleven codes 8..18.
  auto range = [](int lo, int hi) {
    std::vector<int> v;
    for (int c = lo; c <= hi; ++c) v.push_back(c);
    return v;
  };
  auto join = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct K { const char* name; Pred pred; std::vector<int> codes; };
  // As listed, IsDspServo is the IsDspCorva set plus the IsPelmModel codes 48..50, and
  // IsCorvaDcIxo is the first two IsCorvaIxo codes.
  const K table[] = {
      {"IsServoModel", IsServoModel, join(range(8, 18), {48, 49, 50})},
      {"IsDspServo", IsDspServo, join(join(range(10, 18), range(20, 23)), {48, 49, 50})},
      {"IsDspCorva", IsDspCorva, join(range(10, 18), range(20, 23))},
      {"IsTolmModel", IsTolmModel, range(26, 35)},
      {"IsDrunModel", IsDrunModel, range(36, 43)},
      {"IsQuonModel", IsQuonModel, range(44, 47)},
      {"IsPelmModel", IsPelmModel, {48, 49, 50}},
      {"IsDrunWPlusQuon", IsDrunWPlusQuon, {36, 37, 40, 41, 44, 45, 46, 47}},
      {"IsCorvaW", IsCorvaW, {10, 12, 16, 26}},
      {"IsCorvaJ", IsCorvaJ, {14, 15, 18, 28}},
      {"IsCorvaWX", IsCorvaWX, {20, 22, 24, 27}},
      {"IsCorvaJX", IsCorvaJX, {21, 23, 25, 29}},
      {"IsCorvaIxo", IsCorvaIxo, {11, 13, 17, 30}},
      {"IsCorvaDcIxo", IsCorvaDcIxo, {11, 13}},
      {"IsCorvaAC", IsCorvaAC, {16, 17, 18, 24, 25}},
  };
  for (const K& k : table)
    for (int code = -1; code <= 101; ++code) {
      // Any code absent from the list must give false, including -1, 0 and 51..101.
      const bool listed = std::find(k.codes.begin(), k.codes.end(), code) != k.codes.end();
      EXPECT_EQ(k.pred(code), listed) << k.name << " " << code;
    }
}

// Rebuilds the whole current table. Each code starts at 5.5 A and takes the amps of the row that
// lists it. Codes in no row, such as -1, 0, 44..47 and 51..101, therefore expect the default.
TEST(Models, FullCurrentAndDriveCodeTables) {
  // Every row of the current table, by code 0..50 and beyond.
  struct Row { std::vector<int> codes; float amps; };
  const Row rows[] = {{{1, 3}, 5.5f},
                      {{4, 5}, 3.5f},
                      {{2, 8, 9, 48, 49, 50}, 7.0f},
                      {{6, 10, 11, 15, 20, 21}, 4.5f},
                      {{12, 13, 14, 22, 23}, 9.0f},
                      {{16, 17, 18, 24, 25}, 5.0f},
                      {{26, 27, 28, 29, 30}, 6.0f},
                      {{31, 32, 33, 34, 35}, 3.2f},
                      {{36, 37, 38, 39}, 5.0f},
                      {{40, 41, 42, 43}, 10.0f},
                      {{7}, 1.2f},
                      {{19}, 2.0f}};
  for (int code = -1; code <= 101; ++code) {
    float want = 5.5f;
    for (const Row& r : rows)
      if (std::find(r.codes.begin(), r.codes.end(), code) != r.codes.end()) want = r.amps;
    EXPECT_FLOAT_EQ(MaxDriveCurrent(code), want) << code;
  }
  // All 46 pairs of reported number and model code; every other number is 100.
  const std::pair<int, int> pairs[] = {
      {0, 0},   {1, 6},   {2, 3},   {3, 4},   {4, 5},   {5, 1},   {6, 7},   {7, 2},   {9, 8},   {10, 19},
      {11, 48}, {12, 49}, {13, 50}, {18, 9},  {20, 36}, {21, 40}, {22, 38}, {23, 39}, {24, 42}, {25, 43},
      {26, 37}, {27, 41}, {31, 10}, {32, 11}, {34, 12}, {35, 13}, {36, 16}, {37, 18}, {38, 17}, {39, 15},
      {40, 14}, {41, 26}, {42, 28}, {43, 30}, {49, 46}, {50, 44}, {63, 20}, {66, 22}, {68, 24}, {69, 25},
      {71, 21}, {72, 23}, {73, 27}, {74, 29}, {149, 47}, {150, 45}};
  // The sweep checks negative numbers and numbers well beyond 150, the largest listed, so every
  // out-of-table lookup must give 100 as well.
  for (int n = -300; n <= 300; ++n) {
    int want = 100;
    for (const auto& [reported, code] : pairs)
      if (reported == n) want = code;
    EXPECT_EQ(ModelFromDriveCode(n), want) << n;
  }
}
