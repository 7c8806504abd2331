#pragma once
#include <QString>
#include <vector>

namespace kav {

// The instruction dialogs: the object name of each, its caption, its help
// document and the instruction types it edits. A dialog for two types picks
// its variant from the line's type. Types without a dialog (End Repeat,
// None, follow knob, Return) are in no entry.
struct InstDialogInfo {
  QString name;
  QString caption;
  QString helpDoc;
  std::vector<int> types;
};

const std::vector<InstDialogInfo>& InstDialogTable();

// The entry of a type, or nullptr for a type without a dialog.
const InstDialogInfo* InstDialogForType(int type);
// The entry of a dialog name, or nullptr.
const InstDialogInfo* InstDialogByName(const QString& name);

// The types the picker sets itself and Shift+click leaves alone.
bool TypeHasNoDialog(int type);

}  // namespace kav
