#pragma once
// The line-target dialogs: Go To, Call, If Moving Go To and Reset Repeat
// Loop. One family with the line-number box; the members differ as the
// table below says.
#include <QString>
#include <optional>
#include <vector>

#include "dialogs/common/linenumber.h"
#include "dialogs/common/rulesunit.h"

namespace kav {

enum class LineMember { GoTo, Call, IfMoving, ResetLoop };

struct LineMemberInfo {
  LineMember member;
  const char* dialog;            // object name of the window
  int16_t type;                  // what OK writes
  LineBoxClean clean;            // the box losing the focus, and at OK
  std::optional<LineSpin> spin;  // the spin buttons, if any
  bool hasWait;                  // "Wait for all moves to finish" (ProceedAtOnce)
  bool hasDrive;                 // the axis list (Axis)
  std::vector<const char*> texts;  // fixed texts of the window, top to bottom
};

const LineMemberInfo& MemberInfo(LineMember m);

struct LineTargetFields {
  QString lineText;  // linenum, 1-based
  bool wait = true;  // Go To
  int axis = 0;      // If Moving
  bool operator==(const LineTargetFields&) const = default;
};

// The Reset Loop box losing the focus: above 200 "200", below 1 "1", any
// other text as typed.
QString CleanUpLineNum(const QString& text);

class LineTargetRules : public DialogRules<LineTargetFields> {
 public:
  LineTargetRules() = default;
  explicit LineTargetRules(LineMember m) : m_(m) {}
  LineMember member() const { return m_; }
  const LineMemberInfo& info() const { return MemberInfo(m_); }

  Fields Load(ProgLine& line, AppState& st) const override;
  Fields CleanUp(const Fields& f, const AppState& st) const override;
  int16_t Type(const Fields& f) const override;
  void Store(const Fields& f, ProgLine& line, AppState& st) const override;

 private:
  LineMember m_ = LineMember::GoTo;
};

template <LineMember M>
class LineMemberRules : public LineTargetRules {
 public:
  LineMemberRules() : LineTargetRules(M) {}
};
using GoToRules = LineMemberRules<LineMember::GoTo>;
using CallRules = LineMemberRules<LineMember::Call>;
using IfMovingRules = LineMemberRules<LineMember::IfMoving>;
using ResetLoopRules = LineMemberRules<LineMember::ResetLoop>;

}  // namespace kav
