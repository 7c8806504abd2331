#pragma once
// Change Current: a new current setting (type 19), or resuming the normal
// current / disabling the motor (type 16 with MotorOn True / False).
#include "dialogs/common/rulesunit.h"

namespace kav::motion {

enum class CurrentAction { New, Resume, Disable };

struct ChangeCurrentFields {
  int axis = 0;
  QString resumeCaption;  // OptResume
  QString curr;           // Curr, amperes per phase
  int idle = 2;           // OptIdleCurrent 0..3: 0 %, 25 %, 50 %, 100 %
  CurrentAction action = CurrentAction::New;
};

class ChangeCurrentRules : public DialogRules<ChangeCurrentFields> {
 public:
  // A current of 0 or less reads "0"; one above the drive's maximum reads as
  // the maximum; any other text stays as typed.
  static QString CleanUpCurrent(const QString& text, int model);
  // The idle option of a stored code; any other code selects "25%".
  static int SetOptIdle(int idleCurrentCode);
  static QString ResumeCaption(const AxisConfig& cfg, int axis);
  static void OnDrive(Fields& f, const AxisConfig& cfg, int axis);
  // The current and idle controls are usable for a new setting only.
  static bool CurrentEnabled(CurrentAction a) { return a == CurrentAction::New; }

  Fields Load(ProgLine& line, AppState& st) const override;
  Fields CleanUp(const Fields& f, const AppState& st) const override;
  int16_t Type(const Fields& f) const override;
  void Store(const Fields& f, ProgLine& line, AppState& st) const override;
};

}  // namespace kav::motion
