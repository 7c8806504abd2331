#pragma once
// The shared controls of the move dialogs (Feed & Return, Feed to Sensor,
// Feed to Sensor & Return, Seek Home, Start/Stop Motion) as plain rules:
// what each control shows, how a typed value is normalised, what a slider
// move or a change of axis does to the other controls, how activation fills
// them from a line and how OK writes them back.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "dialogs/common/moveoptions.h"
#include "model/appstate.h"
#include "model/normalisers.h"
#include "model/progline.h"

namespace kav::motion {

// The axis of a line as the axis list selects it: an axis that is no
// entry of the list (beyond AxisCount, negative) reads as the first.
int AxisIndex(int stored, const AppState& st);

// Whole numbers and plain decimal texts.
int ClampInt(int64_t v, int lo, int hi);
QString PlainDecimal(double v);  // as many digits as needed, no trailing zeros

// An acceleration as its text box shows it: FormatAccel, with as many more
// decimals as it takes for the text to read back as the same whole rev/s².
QString AccelText(double revsPerSec2, const AxisConfig& cfg, int axis);

// The steps a move needs to stop from `speed` rev/s at `decel` rev/s²:
// at least one step. A resolution of 0 or a value that is not finite gives 1.
int32_t StopSteps(double speed, double decel, int32_t stepsPerRev);

// A speed or acceleration from a line that is not finite reads as 0.
double Finite(double v);

// What the family's controls show. Absent members are ignored by a window
// that does not have them.
struct MoveFields {
  int axis = 0;                    // Drive.ListIndex
  BarLimits limits;                // run-time slider limits of the axis
  QString distUnit, speedUnit, retUnit, accelUnit, decelUnit;
  QString distText;
  int32_t DistSteps = 1;
  QString speedText;
  int speedBar = 1;                // 1/40 rev/s
  QString accelText;
  int accelBar = 1;
  QString decelText;
  int decelBar = 1;
  QString retSpeedText;
  int retSpeedBar = 1;
  QString retDelayText = QStringLiteral("0.01");
  int retDelayBar = 1;
  int direction = 0;               // 0 cw, 1 ccw
  bool distFromMMI = false;        // getmmidst
  int distVar = 0;                 // dstname
  bool speedFromMMI = false;       // GetMMISpd
  int speedVar = 0;                // spdname
  WaitOption wait = WaitOption::WaitAll;

  float Speed() const { return static_cast<float>(speedBar / 40.0); }
  float RetSpeed() const { return static_cast<float>(retSpeedBar / 40.0); }
};

// The family's procedures for one window. The window's object name picks
// the slider limits (SetBarLimits) as for the model's normalisers.
// Which members of the family a window has (and so writes in OK).
struct MoveMembers {
  bool dist = true;       // disttext, DistSteps -> FeedDist
  bool decel = true;      // decelbar -> DecelRate
  bool ret = true;        // return speed and delay -> ReturnSpeed, Duration
  bool distVar = true;    // getmmidst, dstname
  bool speedVar = true;   // GetMMISpd, spdname
  bool wait = true;       // OptProceed, OptWait, OptWaitAll
};

class MoveFamily {
 public:
  explicit MoveFamily(QString formName, MoveMembers members = {})
      : form_(std::move(formName)), members_(members) {}
  const QString& FormName() const { return form_; }
  const MoveMembers& Members() const { return members_; }

  // Unit labels: distunit = unit, speeds unit & "/sec", accelerations
  // unit & "/sec/sec"; shown even when the axis has user units off.
  void SetUnitLabels(MoveFields& f, const AxisConfig& cfg) const;
  void SetBarLimits(MoveFields& f, const AxisConfig& cfg) const;
  // A slider value kept within the slider's current limits.
  int SpeedBarValue(const MoveFields& f, int v) const;
  int AccelBarValue(const MoveFields& f, int v) const;

  void CleanUpDist(MoveFields& f, const AxisConfig& cfg, int32_t minSteps = 1) const;
  void CleanUpRetDelay(MoveFields& f) const;
  void FixSpeed(MoveFields& f, const AxisConfig& cfg) const;
  double FixRetSpeed(MoveFields& f, const AxisConfig& cfg) const;  // rev/s, finer than the slider
  void FixAccelDecel(MoveFields& f, const AxisConfig& cfg) const;
  void FixAccel(MoveFields& f, const AxisConfig& cfg) const;  // AccelText and AccelBar only

  // Slider handlers: the text follows the slider.
  void OnSpeedBar(MoveFields& f, const AxisConfig& cfg, int v) const;
  void OnRetSpeedBar(MoveFields& f, const AxisConfig& cfg, int v) const;
  void OnAccelBar(MoveFields& f, const AxisConfig& cfg, int v) const;
  void OnDecelBar(MoveFields& f, const AxisConfig& cfg, int v) const;
  void OnRetDelayBar(MoveFields& f, int v) const;

  // SetUnits: the labels, then distance, speed, return speed and
  // accelerations re-read as values of the axis and normalised again.
  void SetUnits(MoveFields& f, const AxisConfig& cfg) const;
  // Drive click: the new axis's slider limits first, then SetUnits.
  void OnDrive(MoveFields& f, const AxisConfig& cfg, int axis) const;
  // Enter (the hidden default button): speed, return speed, distance and
  // delay normalised; the window stays open.
  void OnEnter(MoveFields& f, const AxisConfig& cfg) const;

  // Activation (the shared steps): the fields of the line for its axis.
  // A Duration below 1 is raised to 1 in the line itself.
  MoveFields Load(ProgLine& line, const AppState& st) const;
  // OK's write-back of the members the window has (OK's clean-up has run
  // CleanUpDist before).
  void Store(const MoveFields& f, ProgLine& line) const;

 private:
  QString form_;
  MoveMembers members_;
};

}  // namespace kav::motion
