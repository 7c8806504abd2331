#pragma once
// Set Position (type 17): the axis's present position is declared to be a
// signed value; FeedDist holds its magnitude in steps, Direction its sign.
#include "dialogs/common/rulesunit.h"

namespace kav::motion {

struct SetPosnFields {
  int axis = 0;
  QString distUnit;  // distunit
  QString distText;  // disttext
  int32_t DistSteps = 0;
};

class SetPosnRules : public DialogRules<SetPosnFields> {
 public:
  // Normalises the position: -16,000,000 .. 16,000,000 steps, shown as
  // "#########0.0####" of the user units.
  static void CleanUpDist(Fields& f, const AxisConfig& cfg);
  static void SetUnits(Fields& f, const AxisConfig& cfg);
  // Drive click: the new unit, and the number in the box read in it.
  static void OnDrive(Fields& f, const AxisConfig& cfg, int axis);

  Fields Load(ProgLine& line, AppState& st) const override;
  Fields CleanUp(const Fields& f, const AppState& st) const override;
  int16_t Type(const Fields&) const override { return kSetPosition; }
  void Store(const Fields& f, ProgLine& line, AppState& st) const override;
};

}  // namespace kav::motion
