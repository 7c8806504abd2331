/*
 * Declares the Seek Home window: a RulesDialog over SeekHomeRules that keeps its motion and sensor
 * control helpers and the last shown fields.
 */
#pragma once
// The Seek Home window.
#include "dialogs/common/instdialog.h"
#include "dialogs/motion/seekhomerules.h"

class QLabel;

namespace kav::motion {

class MotionControls;
class SensorControls;

class SeekHomeDialog : public RulesDialog<SeekHomeRules> {
 public:
  explicit SeekHomeDialog(AppState& st, QWidget* parent = nullptr);
  MotionControls& Controls() { return *mc_; }
  SensorControls& Sensor() { return *sc_; }

 protected:
  void Activate(ProgLine& line) override;
  void CleanUpValues() override;
  void ToControls(const Fields& f) override;
  Fields FromControls() const override;

 private:
  void Apply(const std::function<void(Fields&)>& change);
  MotionControls* mc_;
  SensorControls* sc_;
  QLabel* deceldist;
  QLabel* distunit;
  // The fields last passed to ToControls; FromControls starts from them.
  Fields vars_;
};

}  // namespace kav::motion
