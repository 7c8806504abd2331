/*
 * Rules for Start/Stop Motion lines. A MoveFamily with distance, deceleration, return, distance
 * variable and wait switched off does the shared motion work. The mode is mapped to and from the
 * line's SubType through StartStopModeOf. ShowHideOptions turns a mode into the set of control
 * groups that are enabled.
 */
#include "dialogs/motion/startstoprules.h"

#include "dialogs/common/axislist.h"

namespace kav::motion {

namespace {
MotionMembers StartStopMembers() {
  MotionMembers m;
  m.dist = m.decel = m.ret = m.distVar = m.wait = false;
  return m;
}
}  // namespace

int StartStopModeOf(int subType) { return ChoiceIndex(subType, 4); }  // kStopAll is the first entry

QString StartStopCaption(int mode) {
  switch (mode) {
    case kChangeSpeed: return QStringLiteral("Change Speed");
    case kStopAxis: return QStringLiteral("Stop an axis");
    case kStartAxis: return QStringLiteral("Start an axis");
    default: return QStringLiteral("Stop all motion");
  }
}

// Fields run speedMMI, dir, accel, drive. For example, Change Speed enables only speed and drive.
// Stop all, and any value that maps to it, enables nothing.
StartStopGroups ShowHideOptions(int mode) {
  switch (StartStopModeOf(mode)) {
    case kStartAxis: return {true, true, true, true};
    case kStopAxis: return {false, false, false, true};
    case kChangeSpeed: return {true, false, false, true};
    default: return {false, false, false, false};
  }
}

StartStopRules::StartStopRules() : family_(QStringLiteral("StartStop"), StartStopMembers()) {}

void StartStopRules::SetUnitLabels(Fields& f, const AxisConfig& cfg) const { family_.SetUnitLabels(f.move, cfg); }

void StartStopRules::OnDrive(Fields& f, const AxisConfig& cfg, int axis) const {
  // The axis is set first because SetBarLimits and SetUnits read it from f.move.
  f.move.axis = axis;
  family_.SetBarLimits(f.move, cfg);
  family_.SetUnits(f.move, cfg);
}

void StartStopRules::OnAccelText(Fields& f, const AxisConfig& cfg) const { family_.FixAccel(f.move, cfg); }

StartStopRules::Fields StartStopRules::Load(ProgLine& line, AppState& st) const {
  Fields f;
  f.move = family_.Load(line, st);
  f.mode = StartStopModeOf(line.SubType);
  return f;
}

void StartStopRules::Store(const Fields& f, ProgLine& line, AppState&) const {
  family_.Store(f.move, line);
  // The mode is written back through the same mapping that Load uses.
  line.SubType = static_cast<int16_t>(StartStopModeOf(f.mode));
}

}  // namespace kav::motion
