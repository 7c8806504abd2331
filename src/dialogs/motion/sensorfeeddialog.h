#pragma once
// The Feed to Sensor and Feed to Sensor & Return windows: the move family,
// the sensor input choice and the minimum distance past the sensor; Feed to
// Sensor adds the safety-limit branch, Feed to Sensor & Return the return.
#include "dialogs/common/instdialog.h"
#include "dialogs/motion/sensorfeedrules.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace kav::motion {

class MotionControls;
class SensorControls;

template <class Rules>
class SensorFeedDialog : public RulesDialog<Rules> {
 public:
  using Fields = typename Rules::Fields;
  SensorFeedDialog(AppState& st, const QString& name, QWidget* parent);
  MotionControls& Controls() { return *mc_; }
  SensorControls& Sensor() { return *sc_; }

 protected:
  void Activate(ProgLine& line) override;
  void CleanUpValues() override;
  void ToControls(const Fields& f) override;
  Fields FromControls() const override;
  void Apply(const std::function<void(Fields&)>& change);
  // The frame with the minimum distance past the sensor.
  QWidget* MinDistFrame();

  MotionControls* mc_;
  SensorControls* sc_;
  QTabWidget* SSTab1;
  QLabel* deceldist;
  // Feed to Sensor only.
  QCheckBox* ChkSafety = nullptr;
  QLineEdit* SafetyLine = nullptr;
  QLineEdit* SafetyDist = nullptr;
  QLabel* LblSafeDist = nullptr;

 private:
  Fields vars_;  // the window variables and the drive's input profile
};

class FeedSenseDialog : public SensorFeedDialog<FeedSenseRules> {
 public:
  explicit FeedSenseDialog(AppState& st, QWidget* parent = nullptr);
};

class FeedSenseRetDialog : public SensorFeedDialog<FeedSenseRetRules> {
 public:
  explicit FeedSenseRetDialog(AppState& st, QWidget* parent = nullptr);
};

}  // namespace kav::motion
