/*
 * Ties a check box to its variable list and the entry controls of the value it replaces. A click
 * reapplies the enabled states from the tick; Load sets tick and selection and then applies them;
 * Set lets a window force the states whatever the tick shows.
 */
#include "dialogs/common/panelvarchoice.h"

#include <QCheckBox>
#include <QComboBox>

#include "dialogs/common/panelvars.h"

namespace kav {

PanelVarChoice::PanelVarChoice(QCheckBox* tick, QComboBox* list, QList<QWidget*> entries)
    : QObject(tick), tick_(tick), list_(list), entries_(std::move(entries)) {
  // clicked fires on user clicks, not on setChecked, so Load calls Apply itself.
  connect(tick_, &QCheckBox::clicked, this, [this] { Apply(); });
}

void PanelVarChoice::Fill(const QStringList& names) {
  // A list whose entry count already matches names is left as it is.
  if (list_->count() == names.size()) return;
  list_->clear();
  list_->addItems(names);
}

void PanelVarChoice::Load(bool fromPanel, int storedVar) {
  tick_->setChecked(fromPanel);
  list_->setCurrentIndex(PanelVarIndex(storedVar));
  Apply();
}

bool PanelVarChoice::FromPanel() const { return tick_->isChecked(); }

int PanelVarChoice::Index() const { return PanelVarIndex(list_->currentIndex()); }

void PanelVarChoice::Apply() { Set(tick_->isChecked()); }

void PanelVarChoice::Set(bool fromPanel) {
  const PanelVarEnable e = PanelVarEnabled(fromPanel);
  list_->setEnabled(e.list);
  // Null entries are skipped.
  for (QWidget* w : entries_)
    if (w) w->setEnabled(e.entry);
}

}  // namespace kav
