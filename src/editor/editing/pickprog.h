#pragma once
#include <QDialog>
#include <QString>

#include "editor/editing/pickerlogic.h"
#include "model/appstate.h"

class QPushButton;

namespace kav {

class InstDialogRegistry;

// The instruction picker PickProg: one button per kind of instruction and
// Insert, Delete and Cancel. It acts on CurLine; every way out of it leaves
// the row unhighlighted. Created once and shown again for each click.
class PickProg : public QDialog {
  Q_OBJECT

 public:
  PickProg(AppState& st, InstDialogRegistry& dialogs, QWidget* parent = nullptr);

  // Captions the picker for the line, enables the buttons whose dialog
  // exists and shows it modally; returns when it is hidden.
  void ShowFor(int line);

  QPushButton* Button(const QString& name) const;

 public slots:
  // Escape, the close box and Cancel: the row's icon and colours back.
  void reject() override;

 protected:
  // Each showing puts the focus on the button of the line's type.
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Clicked(const PickerButton& b);
  void EnableButtons();

  AppState& st_;
  InstDialogRegistry& dialogs_;
  QString lastFocus_;  // the button that had the focus when it was last hidden
};

}  // namespace kav
