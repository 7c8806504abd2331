#pragma once
// Start/Stop Motion (type 31): start an axis, stop it, change its speed, or
// stop all motion; the mode is kept in SubType.
#include "dialogs/common/rulesunit.h"
#include "dialogs/motion/moverules.h"

namespace kav::motion {

// The StartStopMode of a type-31 line.
enum StartStopMode : int { kStopAll = 0, kChangeSpeed = 1, kStopAxis = 2, kStartAxis = 3 };
// A stored SubType that is no mode reads as "Stop all motion".
int StartStopModeOf(int subType);
QString StartStopCaption(int mode);

// Which groups of controls a mode enables (ShowHideOptions).
struct StartStopGroups {
  bool speedMMI = false;  // speed, its variable and the "Get speed from MMI" box
  bool dir = false;
  bool accel = false;
  bool drive = false;
};
StartStopGroups ShowHideOptions(int mode);

struct StartStopFields {
  MotionFields move;
  int mode = kStartAxis;
};

class StartStopRules : public DialogRules<StartStopFields> {
 public:
  StartStopRules();
  const MoveFamily& Family() const { return family_; }

  // Speed and acceleration labels of the axis.
  void SetUnitLabels(Fields& f, const AxisConfig& cfg) const;
  // A change of axis: the new slider limits, then the unit captions and the
  // speed and acceleration re-read for the new axis.
  void OnDrive(Fields& f, const AxisConfig& cfg, int axis) const;
  // AccelText loses the focus: FixAccel, and the slider follows.
  void OnAccelText(Fields& f, const AxisConfig& cfg) const;

  Fields Load(ProgLine& line, AppState& st) const override;
  int16_t Type(const Fields&) const override { return kStartStop; }
  void Store(const Fields& f, ProgLine& line, AppState& st) const override;

 private:
  MoveFamily family_;
};

}  // namespace kav::motion
