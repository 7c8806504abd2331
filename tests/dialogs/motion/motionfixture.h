#pragma once
// A program state for the motion dialogs' tests: default drives (every axis
// 20000 steps per revolution, user unit "rev" of 20000 steps), panel names
// and an empty program.
#include "defaultstate.h"
#include "model/appstate.h"
#include "model/axisconfig.h"

namespace kav::motiontest {

struct Drive {
  int model = 1;
  int sprCode = 8;  // 20000 steps/rev
  bool units = true;
  int spu = 20000;
  int limitMode = 0;
  QString unit = QStringLiteral("rev");
};

inline AppState MakeState() { return test::DefaultState(); }

inline void SetDrive(AppState& st, int axis, const Drive& d) {
  st.Axes.DriveModel[axis] = static_cast<int16_t>(d.model);
  st.Axes.SprCode[axis] = static_cast<int16_t>(d.sprCode);
  st.Axes.UseUnits[axis] = ToFlag(d.units);
  st.Axes.StepsPerUnit[axis] = d.spu;
  st.Axes.LimitMode[axis] = static_cast<int16_t>(d.limitMode);
  st.Axes.UnitName[axis] = d.unit;
}

}  // namespace kav::motiontest
