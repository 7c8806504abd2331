#include "dialogs/common/instdialogregistry.h"


namespace kav {

InstDialogRegistry::InstDialogRegistry(AppState& st, HelpFunction help, QWidget* parent)
    : st_(st), help_(std::move(help)), parent_(parent) {}

InstDialogRegistry::~InstDialogRegistry() {
  for (auto& [name, dlg] : dialogs_) delete dlg.data();
}

bool InstDialogRegistry::Register(const QString& name, InstDialogFactory factory) {
  if (!InstDialogByName(name) || !factory) return false;
  factories_[name] = std::move(factory);
  if (auto made = dialogs_.find(name); made != dialogs_.end()) {
    delete made->second.data();
    dialogs_.erase(made);
  }
  return true;
}

bool InstDialogRegistry::Has(const QString& name) const { return factories_.count(name) != 0; }

bool InstDialogRegistry::HasType(int type) const {
  const InstDialogInfo* info = InstDialogForType(type);
  return info && Has(info->name);
}

InstDialog* InstDialogRegistry::Dialog(const QString& name) {
  auto made = dialogs_.find(name);
  if (made != dialogs_.end() && made->second) return made->second.data();
  auto f = factories_.find(name);
  if (f == factories_.end()) return nullptr;
  std::unique_ptr<InstDialog> dlg = f->second(st_, parent_);
  if (!dlg) return nullptr;
  dlg->SetHelpFunction(help_);
  InstDialog* raw = dlg.get();
  dialogs_[name] = dlg.release();
  return raw;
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
