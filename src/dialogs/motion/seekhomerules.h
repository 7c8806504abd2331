#pragma once
// Seek Home (type 12): move until the chosen input of the drive meets the
// chosen condition; shows the clearance the deceleration needs. No
// distance, no panel variables.
#include "dialogs/common/rulesunit.h"
#include "dialogs/motion/moverules.h"
#include "dialogs/motion/sensorinputs.h"

namespace kav::motion {

struct SeekHomeFields {
  MotionFields move;
  InputProfile inputs;
  int input = 0;
  int cond = 0;
  int32_t clearanceSteps = 1;
  QString decelDist;  // the clearance as deceldist shows it
};

class SeekHomeRules : public DialogRules<SeekHomeFields> {
 public:
  SeekHomeRules();
  const MoveFamily& Family() const { return family_; }

  void ShowClearance(Fields& f, const AxisConfig& cfg) const;
  // SetUnits: labels, speed and accelerations normalised, the clearance.
  // The speed text then shows the slider's value, as the window's slider
  // handlers rewrite it.
  void SetUnits(Fields& f, const AxisConfig& cfg) const;
  // Drive click: captions, slider limits, SetUnits, then the inputs shown
  // for the drive (a drive with one input selects it).
  void OnDrive(Fields& f, const AppState& st, int axis) const;
  void OnSpeedBar(Fields& f, const AxisConfig& cfg, int v) const;
  void OnDecelBar(Fields& f, const AxisConfig& cfg, int v) const;
  void OnAccelBar(Fields& f, const AxisConfig& cfg, int v) const;
  void OnSpeedText(Fields& f, const AxisConfig& cfg) const;
  void OnAccelDecelText(Fields& f, const AxisConfig& cfg) const;

  Fields Load(ProgLine& line, AppState& st) const override;
  Verdict Check(const Fields& f, const AppState& st) const override;
  int16_t Type(const Fields&) const override { return kSeekHome; }
  void Store(const Fields& f, ProgLine& line, AppState& st) const override;

 private:
  MoveFamily family_;
};

}  // namespace kav::motion
