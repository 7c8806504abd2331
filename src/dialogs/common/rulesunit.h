#pragma once
// The rules of one instruction dialog, apart from its widgets.
//
// Every instruction dialog keeps what it decides in a rules unit: plain C++
// that links only Qt Core and the program model, so a test can call it
// without a window. A rules unit has
//   - a Fields struct: what the dialog's controls show (texts, indexes,
//     check states, bar values), one member per control that matters;
//   - Load:    record + shared state -> fields. This is the activation: it
//              may normalise values for display and, where the dialog's
//              rules say so, change the record itself (e.g. raise a
//              Duration below 1 to 1; that change stays after Cancel);
//   - CleanUp: fields -> fields, what the boxes' clean-ups on focus loss and
//              the OK clean-up do (clip, quantise, reformat);
//   - Check:   fields -> verdict; a refusal carries the exact message;
//   - Store:   fields -> record (type and every field the dialog writes).
// The Qt dialog (RulesDialog below, in instdialog.h) only copies fields to
// and from its controls.
#include <QString>

#include "model/appstate.h"
#include "model/messages.h"
#include "model/progline.h"

namespace kav {

// What an OK check decides. Accepted when `ok`; otherwise `message` is shown
// and the dialog stays open, with the focus on the control named by `focus`
// (an object name; empty: the focus stays where it is). A warning that does
// not refuse is a verdict with ok == true and a non-empty message.
struct Verdict {
  bool ok = true;
  Message message;
  QString focus;

  static Verdict Accept() { return {}; }
  static Verdict Refuse(Message m, QString focusControl = {}) {
    return Verdict{false, std::move(m), std::move(focusControl)};
  }
  static Verdict Warn(Message m) { return Verdict{true, std::move(m), {}}; }
};

// The steps of OK, in the order a dialog runs them. Most dialogs run
// kDefaultOkSteps; the feed dialogs write the type and the icon first, then
// clean up their distances.
enum class OkStep {
  Check,      // the rules' Check; a refusal shows its message and ends OK
  CleanUp,    // the rules' CleanUp, and the cleaned fields back into the controls
  WriteType,  // the rules' Type() into the record's InstType
  ShowIcon,   // the line's icon in the listing, from the record's InstType
  Store,      // the rules' Store: the fields into the record
  SetChanged, // ProgChanged
  Hide,       // the dialog hides (accepted)
};

// Check first, then clean up, write, show the icon, mark the change, hide.
inline constexpr OkStep kDefaultOkSteps[] = {OkStep::Check,    OkStep::CleanUp,    OkStep::WriteType,
                                             OkStep::Store,    OkStep::ShowIcon,   OkStep::SetChanged,
                                             OkStep::Hide};

// The interface a rules unit implements. `st` gives the axis configuration,
// the hub model, the pool and the other lines; Load and Store change at most
// the line's record and the string pool, nothing else.
template <class FieldsT>
class DialogRules {
 public:
  using Fields = FieldsT;
  virtual ~DialogRules() = default;

  virtual Fields Load(ProgLine& line, AppState& st) const = 0;
  virtual Fields CleanUp(const Fields& f, const AppState& /*st*/) const { return f; }
  virtual Verdict Check(const Fields& /*f*/, const AppState& /*st*/) const { return Verdict::Accept(); }
  // The instruction type OK writes (a dialog of two types picks from fields).
  virtual int16_t Type(const Fields& f) const = 0;
  virtual void Store(const Fields& f, ProgLine& line, AppState& st) const = 0;
};

}  // namespace kav
