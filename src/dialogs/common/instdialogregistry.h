#pragma once
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "dialogs/common/instdialog.h"
#include "gui/onfirstuse.h"
#include "model/appstate.h"

namespace kav {

// Creates a dialog for a state, as a child of the given window; the registry
// owns what it returns.
using InstDialogFactory = std::function<std::unique_ptr<InstDialog>(AppState& st, QWidget* parent)>;

// Which instruction dialogs exist, by dialog name. Each is created on first
// use and kept. A type whose dialog is not registered has none yet: the
// picker disables its button and Shift+click opens nothing.
class InstDialogRegistry {
 public:
  explicit InstDialogRegistry(AppState& st, HelpFunction help = {}, QWidget* parent = nullptr);
  // The window the dialogs are created over.
  void SetParent(QWidget* parent);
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
  QWidget* parent_ = nullptr;
  std::map<QString, InstDialogFactory> factories_;
  // Each registered dialog, made on first use.
  std::map<QString, OnFirstUse<InstDialog>> dialogs_;
};

}  // namespace kav
