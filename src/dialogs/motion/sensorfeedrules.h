#pragma once
// Feed to Sensor (types 2 and 24) and Feed to Sensor & Return (type 3): the
// move family with the sensor input choice, the minimum distance past the
// sensor that the speed and deceleration need, and either the safety-limit
// branch (Feed to Sensor) or the return (Feed to Sensor & Return).
#include "dialogs/common/rulesunit.h"
#include "dialogs/motion/moverules.h"
#include "dialogs/motion/sensorinputs.h"

namespace kav::motion {

struct SensorFeedFields {
  MotionFields move;
  InputProfile inputs;  // captions, shown and enabled inputs of the axis's drive
  int input = 0;        // the selected OptIn element
  int cond = 0;         // the selected OptState element
  int32_t minSteps = 1;  // the minimum distance past the sensor
  QString decelDist;     // deceldist
  // Feed to Sensor: the safety-limit branch.
  bool safety = false;   // ChkSafety
  QString safetyLine;    // SafetyLine, numbered from 1
  QString safetyDist;    // SafetyDist, user units
  int32_t SafetyDistSteps = 1;
  QString safeDistUnit;  // LblSafeDist
  // Feed to Sensor & Return: the return speed OK stores, rev/s.
  double RetSpeedRevs = 0;
};

// The shared rules of the two windows; each window's unit says where they
// differ.
class SensorFeedRules : public DialogRules<SensorFeedFields> {
 public:
  explicit SensorFeedRules(bool withReturn);
  const MoveFamily& Family() const { return family_; }
  bool WithReturn() const { return withReturn_; }

  // The minimum distance past the sensor for the shown speed and
  // deceleration; a shorter distance is raised to it at once.
  void MinDecelDist(Fields& f, const AxisConfig& cfg) const;
  // The distance, never below the minimum (compared in whole steps).
  void CleanUpDist(Fields& f, const AxisConfig& cfg) const;
  void CleanUpSFdist(Fields& f, const AxisConfig& cfg) const;
  static void CleanUpLineNum(Fields& f);
  void SetUnitLabels(Fields& f, const AxisConfig& cfg) const;
  void SetUnits(Fields& f, const AxisConfig& cfg) const;
  // The input part of a change of axis: captions, shown and enabled inputs;
  // the selected input stays.
  void ApplyDrive(Fields& f, const AppState& st) const;

  // Handlers.
  void OnDrive(Fields& f, const AppState& st, int axis) const;
  void OnSpeedBar(Fields& f, const AxisConfig& cfg, int v) const;
  void OnDecelBar(Fields& f, const AxisConfig& cfg, int v) const;
  void OnRetSpeedBar(Fields& f, const AxisConfig& cfg, int v) const;
  void OnSpeedText(Fields& f, const AxisConfig& cfg) const;     // SpeedText loses the focus
  void OnRetSpeedText(Fields& f, const AxisConfig& cfg) const;  // retspeedtext loses the focus
  void OnAccelDecelText(Fields& f, const AxisConfig& cfg) const;
  void OnEnter(Fields& f, const AxisConfig& cfg) const;

  // The target line shown for a stored GotoLine: "no target" (1000) or any
  // other line outside the program shows line 1, or line 2 on line 1.
  static int TargetLine(int gotoLine, int curLine);

  Fields Load(ProgLine& line, AppState& st) const override;
  Fields CleanUp(const Fields& f, const AppState& st) const override;
  Verdict Check(const Fields& f, const AppState& st) const override;
  int16_t Type(const Fields& f) const override;
  void Store(const Fields& f, ProgLine& line, AppState& st) const override;

 private:
  bool withReturn_;
  MoveFamily family_;
};

class FeedSenseRules : public SensorFeedRules {
 public:
  FeedSenseRules() : SensorFeedRules(false) {}
};

class FeedSenseRetRules : public SensorFeedRules {
 public:
  FeedSenseRetRules() : SensorFeedRules(true) {}
};

}  // namespace kav::motion
