#pragma once
#include <QList>
#include <QObject>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QWidget;

namespace kav {

// A "Get ... from MMI" check box with its variable list and the controls of
// the value it replaces (PanelVarEnabled decides which are enabled). A click
// on the box switches them. Owned by the check box.
class PanelVarChoice : public QObject {
 public:
  PanelVarChoice(QCheckBox* tick, QComboBox* list, QList<QWidget*> entries);

  // Fills the list with the 50 names (PanelVarNames) once.
  void Fill(const QStringList& names);
  // Activation: ticks the box, selects the stored variable (the first entry
  // for a number outside 0..49) and sets the enabled states.
  void Load(bool fromPanel, int storedVar);
  bool FromPanel() const;
  int Index() const;
  // Enabled states from the tick.
  void Apply();
  // Enabled states for a value typed (false: list disabled, entries
  // enabled) or taken from the variable (true), whatever the tick shows:
  // the blank/unblank procedures of the move windows.
  void Set(bool fromPanel);

 private:
  QCheckBox* tick_;
  QComboBox* list_;
  QList<QWidget*> entries_;
};

}  // namespace kav
