#include "model/models.h"

#include <gtest/gtest.h>

#include "qtprint.h"

using namespace kav;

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

TEST(Models, DriveCodeTable) {
  for (int n : {8, 14, 151, -1, 1000, 51}) EXPECT_EQ(ModelFromDriveCode(n), 100) << n;
  struct P { int reported; int code; };
  for (const P& p : {P{0, 0}, {5, 1}, {9, 8}, {10, 19}, {13, 50}, {43, 30}, {63, 20}, {74, 29}, {149, 47}, {150, 45}})
    EXPECT_EQ(ModelFromDriveCode(p.reported), p.code) << p.reported;
  for (int n = -5; n < 200; ++n) {
    const int c = ModelFromDriveCode(n);
    EXPECT_FALSE(c >= 31 && c <= 35) << "no reported number gives a 220 V Tolm: " << n;
  }
}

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

TEST(Models, AnyDspCorvaOrTolmCountsOnlyTheHubsAxes) {
  AppState st;
  InitHardware(st.Axes);
  EXPECT_FALSE(AnyDspCorvaOrTolm(st));
  st.Axes.DriveModel[5] = 27;  // Tolm on axis 6
  EXPECT_TRUE(AnyDspCorvaOrTolm(st));
  st.HubModel = 1;
  EXPECT_FALSE(AnyDspCorvaOrTolm(st));
}
