#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <span>
#include <vector>

#include "dialogs/common/instdialogtable.h"
#include "dialogs/common/rulesunit.h"
#include "model/appstate.h"

class QPushButton;
class QBoxLayout;

namespace kav {

// Shows a help document by name ("FL.pdf").
using HelpFunction = std::function<void(const QString& doc)>;

// The base of every instruction dialog. A dialog is created on first use and
// kept; the opener shows it modally with ShowModal() and redraws the row
// afterwards, whatever the user chose.
//
// Showing the dialog is its activation: it loads the record of CurLine
// (Activate). OK runs the dialog's OK steps in order (see OkStep); Cancel and
// the window's close button only hide. Esc does nothing. Help shows the
// dialog's document.
//
// Enter: by default OK is the default button. A dialog that calls
// UseInvisibleDefault() gets a button named "invisible", outside the visible
// area, as its default: Enter runs the handler given and never closes the
// window. NoDefaultButton() leaves Enter with no button at all. A push button
// that has the focus takes Enter itself; no other button ever becomes the
// default on its own.
class InstDialog : public QDialog {
  Q_OBJECT

 public:
  // name is the dialog's entry in InstDialogTable(): it gives the object
  // name, the caption and the help document.
  InstDialog(AppState& st, const QString& name, QWidget* parent = nullptr);

  const QString& HelpDoc() const { return helpDoc_; }
  void SetHelpFunction(HelpFunction help) { help_ = std::move(help); }

  // Shows the dialog modally for the current line and returns when it is
  // hidden again.
  void ShowModal();

  // The OK sequence this dialog runs.
  std::span<const OkStep> OkSteps() const { return okSteps_; }

 public slots:
  void OkClicked();
  void CancelClicked();
  void HelpClicked();

 protected:
  // --- the hooks of the OK steps and the activation ---------------------
  // Activation: load the record into the controls (may change the record).
  virtual void Activate(ProgLine& line) = 0;
  // OkStep::Check: false keeps the dialog open (the hook shows its message).
  virtual bool CheckValues() { return true; }
  // OkStep::CleanUp: normalise the controls' values.
  virtual void CleanUpValues() {}
  // OkStep::WriteType: the type the dialog writes.
  virtual int16_t TypeToWrite() = 0;
  // OkStep::Store: the fields into the record.
  virtual void StoreValues(ProgLine& line) = 0;

  void SetOkSteps(std::vector<OkStep> steps) { okSteps_ = std::move(steps); }

  AppState& State() { return st_; }
  // The record being edited (CurLine, clipped to the program's lines).
  ProgLine& CurRecord();
  int CurRow() const;

  // Shows a verdict's message through the message service; false when the
  // verdict refuses (and then the named control takes the focus).
  bool ShowVerdict(const Verdict& v);

  // Adds the buttons "OK", "Cancel" and "Help" (object names OKButton,
  // CancelButton, HelpButton) to a layout, wired to the slots above. OK is
  // the default button unless UseInvisibleDefault or NoDefaultButton was
  // called before.
  void AddStandardButtons(QBoxLayout* layout);
  // The hidden default button "invisible": Enter runs `onEnter`.
  QPushButton* UseInvisibleDefault(std::function<void()> onEnter);
  // No default button: Enter does nothing on its own.
  void NoDefaultButton();

  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  enum class EnterPolicy { Ok, Invisible, None };
  AppState& st_;
  QString helpDoc_;
  HelpFunction help_;
  std::vector<OkStep> okSteps_{std::begin(kDefaultOkSteps), std::end(kDefaultOkSteps)};
  EnterPolicy enter_ = EnterPolicy::Ok;
  QPushButton* okButton_ = nullptr;
  QPushButton* invisible_ = nullptr;
};

// The Qt shell over a rules unit: the subclass copies fields to and from its
// controls; loading, cleaning, checking and storing are the rules'.
template <class Rules>
class RulesDialog : public InstDialog {
 public:
  using Fields = typename Rules::Fields;
  RulesDialog(AppState& st, const QString& name, QWidget* parent = nullptr)
      : InstDialog(st, name, parent) {}

  const Rules& rules() const { return rules_; }

 protected:
  // The fields into the controls, and the controls' values as fields.
  // ToControls runs at activation and again with the cleaned fields during
  // OK, so writing the same fields twice must change nothing more.
  virtual void ToControls(const Fields& f) = 0;
  virtual Fields FromControls() const = 0;

  void Activate(ProgLine& line) override { ToControls(rules_.Load(line, State())); }
  bool CheckValues() override { return ShowVerdict(rules_.Check(FromControls(), State())); }
  void CleanUpValues() override { ToControls(rules_.CleanUp(FromControls(), State())); }
  int16_t TypeToWrite() override { return rules_.Type(FromControls()); }
  void StoreValues(ProgLine& line) override { rules_.Store(FromControls(), line, State()); }

  Rules rules_;
};

}  // namespace kav
