#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "editor/instdialogtable.h"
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
// When shown, the dialog reads the record of CurLine (ReadLine). OK checks
// the values (CheckValues; false keeps the dialog open), writes the type and
// fields into the record (WriteLine), gives the row its normal icon, sets
// ProgChanged and hides. Cancel only hides. Help shows the dialog's document.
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

 public slots:
  void OkClicked();
  void CancelClicked();
  void HelpClicked();

 protected:
  // Shows the record of the current line in the controls.
  virtual void ReadLine(const ProgLine& line) = 0;
  // Checks the values typed; a dialog that names a limit shows its message
  // here and returns false to stay open.
  virtual bool CheckValues() { return true; }
  // Writes InstType and the fields of the instruction into the record.
  virtual void WriteLine(ProgLine& line) = 0;

  AppState& State() { return st_; }
  // The record being edited (CurLine, clipped to the program's lines).
  ProgLine& CurRecord();

  // Adds the buttons "OK", "Cancel" and "Help" (object names OKButton,
  // CancelButton, HelpButton) to a layout, wired to the slots above.
  void AddStandardButtons(QBoxLayout* layout);

  // Showing the dialog is its activation: it reads the current record.
  void showEvent(QShowEvent* event) override;

 private:
  AppState& st_;
  QString helpDoc_;
  HelpFunction help_;
};

// Creates a dialog for a state; the registry owns what it returns.
using InstDialogFactory = std::function<std::unique_ptr<InstDialog>(AppState& st)>;

// Which instruction dialogs exist, by dialog name. Each is created on first
// use and kept. A type whose dialog is not registered has none yet: the
// picker disables its button and Shift+click opens nothing.
class InstDialogRegistry {
 public:
  explicit InstDialogRegistry(AppState& st, HelpFunction help = {});
  ~InstDialogRegistry();

  // False when the name is not a dialog of InstDialogTable().
  bool Register(const QString& name, InstDialogFactory factory);

  bool Has(const QString& name) const;
  bool HasType(int type) const;

  // The dialog, created on first use; nullptr when none is registered.
  InstDialog* Dialog(const QString& name);
  InstDialog* DialogForType(int type);

  // Shows the dialog of the name modally; false when there is none.
  bool ShowModal(const QString& name);

 private:
  AppState& st_;
  HelpFunction help_;
  std::map<QString, InstDialogFactory> factories_;
  std::map<QString, std::unique_ptr<InstDialog>> dialogs_;
};

}  // namespace kav
