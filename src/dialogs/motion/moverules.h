#pragma once
// The shared controls of the move dialogs (Feed & Return, Feed to Sensor,
// Feed to Sensor & Return, Seek Home, Start/Stop Motion) as plain rules:
// what each control shows, how a typed value is normalised, what a slider
// move or a change of axis does to the other controls, how activation fills
// them from a line and how OK writes them back.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "dialogs/common/movefields.h"
#include "model/appstate.h"
#include "model/normalisers.h"
#include "model/progline.h"

namespace kav::motion {

// The axis of a line as the axis list selects it: an axis that is no
// entry of the list (beyond AxisCount, negative) reads as the first.
int AxisIndex(int stored, const AppState& st);

// A whole number kept within lo..hi (lo when hi is below it).
int ClampInt(int64_t v, int lo, int hi);

// The steps a move needs to stop from `speed` rev/s at `decel` rev/s²:
// at least one step. A resolution of 0 or a value that is not finite gives 1.
int32_t StopSteps(double speed, double decel, int32_t stepsPerRev);

// A speed or acceleration from a line that is not finite reads as 0.
double Finite(double v);

// What the motion windows' controls show: the shared move values, the
// slider limits and unit captions of the axis, and the return speed and
// delay. Absent members are ignored by a window that does not have them.
struct MotionFields : MoveFields {
  BarLimits limits;                // run-time slider limits of the axis
  QString distUnit, speedUnit, retUnit, accelUnit, decelUnit;
  QString retSpeedText;
  int retSpeedBar = 1;
  QString retDelayText = QStringLiteral("0.01");
  int retDelayBar = 1;

  float RetSpeed() const { return static_cast<float>(retSpeedBar / 40.0); }
};

// Which members of the family a window has (and so writes in OK).
struct MotionMembers : MoveMembers {
  bool ret = true;        // return speed and delay -> ReturnSpeed, Duration
};

// The family's procedures for one window. The window's object name picks
// the slider limits (SetBarLimits) as for the model's normalisers.
class MoveFamily {
 public:
  explicit MoveFamily(QString formName, MotionMembers members = {})
      : form_(std::move(formName)), members_(members) {}
  const QString& FormName() const { return form_; }
  const MotionMembers& Members() const { return members_; }

  // Unit labels: distunit = unit, speeds unit & "/sec", accelerations
  // unit & "/sec/sec"; shown even when the axis has user units off.
  void SetUnitLabels(MotionFields& f, const AxisConfig& cfg) const;
  void SetBarLimits(MotionFields& f, const AxisConfig& cfg) const;
  // A slider value kept within the slider's current limits.
  int SpeedBarValue(const MotionFields& f, int v) const;
  int AccelBarValue(const MotionFields& f, int v) const;

  void CleanUpDist(MotionFields& f, const AxisConfig& cfg, int32_t minSteps = 1) const;
  void CleanUpRetDelay(MotionFields& f) const;
  void FixSpeed(MotionFields& f, const AxisConfig& cfg) const;
  double FixRetSpeed(MotionFields& f, const AxisConfig& cfg) const;  // rev/s, finer than the slider
  void FixAccelDecel(MotionFields& f, const AxisConfig& cfg) const;
  void FixAccel(MotionFields& f, const AxisConfig& cfg) const;  // AccelText and AccelBar only

  // Slider handlers: the text follows the slider.
  void OnSpeedBar(MotionFields& f, const AxisConfig& cfg, int v) const;
  void OnRetSpeedBar(MotionFields& f, const AxisConfig& cfg, int v) const;
  void OnAccelBar(MotionFields& f, const AxisConfig& cfg, int v) const;
  void OnDecelBar(MotionFields& f, const AxisConfig& cfg, int v) const;
  void OnRetDelayBar(MotionFields& f, int v) const;

  // SetUnits: the labels, then distance, speed, return speed and
  // accelerations re-read as values of the axis and normalised again.
  void SetUnits(MotionFields& f, const AxisConfig& cfg) const;
  // Drive click: the new axis's slider limits first, then SetUnits.
  void OnDrive(MotionFields& f, const AxisConfig& cfg, int axis) const;
  // Enter (the hidden default button): speed, return speed, distance and
  // delay normalised; the window stays open.
  void OnEnter(MotionFields& f, const AxisConfig& cfg) const;

  // Activation (the shared steps): the fields of the line for its axis.
  // A Duration below 1 is raised to 1 in the line itself.
  MotionFields Load(ProgLine& line, const AppState& st) const;
  // OK's write-back of the members the window has (OK's clean-up has run
  // CleanUpDist before).
  void Store(const MotionFields& f, ProgLine& line) const;

 private:
  QString form_;
  MotionMembers members_;
};

}  // namespace kav::motion
