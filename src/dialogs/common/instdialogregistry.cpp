/*
 * Holds one factory per dialog name and a first-use holder beside it. The holder's creator looks
 * the factory up by name when it creates, and hands every dialog it makes the registry's help
 * function.
 */
#include "dialogs/common/instdialogregistry.h"


namespace kav {

InstDialogRegistry::InstDialogRegistry(AppState& st, HelpFunction help, QWidget* parent)
    : st_(st), help_(std::move(help)), parent_(parent) {}

InstDialogRegistry::~InstDialogRegistry() = default;

void InstDialogRegistry::SetParent(QWidget* parent) {
  parent_ = parent;
  // The new parent is kept for later registrations and passed to each holder already made.
  for (auto& [name, dlg] : dialogs_) dlg.SetParent(parent);
}

bool InstDialogRegistry::Register(const QString& name, InstDialogFactory factory) {
  // Names outside InstDialogTable and empty factories are refused and change nothing.
  if (!InstDialogByName(name) || !factory) return false;
  factories_[name] = std::move(factory);
  if (auto made = dialogs_.find(name); made != dialogs_.end()) {
    // An existing holder is reset, not replaced; its creator reads factories_ by name, so what it
    // creates next comes from the new factory.
    made->second.Reset();
    return true;
  }
  // The lambda captures this, which stays valid because the registry owns dialogs_. release hands
  // the dialog to the holder, and a null from the factory is returned as null.
  dialogs_.try_emplace(name, parent_, [this, name](QWidget* parent) -> InstDialog* {
    std::unique_ptr<InstDialog> dlg = factories_.at(name)(st_, parent);
    if (dlg) dlg->SetHelpFunction(help_);
    return dlg.release();
  });
  return true;
}

// This counts factories, not dialogs already created.
bool InstDialogRegistry::Has(const QString& name) const { return factories_.count(name) != 0; }

bool InstDialogRegistry::HasType(int type) const {
  const InstDialogInfo* info = InstDialogForType(type);
  return info && Has(info->name);
}

InstDialog* InstDialogRegistry::Dialog(const QString& name) {
  auto made = dialogs_.find(name);
  return made != dialogs_.end() ? made->second.Get() : nullptr;
}

InstDialog* InstDialogRegistry::DialogForType(int type) {
  const InstDialogInfo* info = InstDialogForType(type);
  return info ? Dialog(info->name) : nullptr;
}

bool InstDialogRegistry::ShowModal(const QString& name) {
  InstDialog* dlg = Dialog(name);
  if (!dlg) return false;
  dlg->ShowModal();
  return true;
}

}  // namespace kav
