/*
 * Provides the shared behaviour of instruction dialogs and a registry that builds them on demand.
 * A dialog reads the record of the current program line whenever it is shown by the program. On OK
 * it validates, writes the record back, updates the row's icon and marks the program changed. The
 * registry maps table names to factories and caches one dialog per name, giving each the
 * registry's help function. Registering a name again drops its cached dialog, so the next request
 * uses the new factory.
 */
#include "editor/instdialog.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

namespace kav {

InstDialog::InstDialog(AppState& st, const QString& name, QWidget* parent)
    : QDialog(parent), st_(st) {
  setObjectName(name);
  setModal(true);
  // A name missing from the table leaves the default title and an empty helpDoc_, so Help then
  // does nothing.
  if (const InstDialogInfo* info = InstDialogByName(name)) {
    setWindowTitle(info->caption);
    helpDoc_ = info->helpDoc;
  }
}

ProgLine& InstDialog::CurRecord() {
  const int line = std::clamp<int>(st_.CurLine, 0, kLineCount - 1);
  return st_.Prog[line];
}

void InstDialog::ShowModal() { exec(); }

void InstDialog::showEvent(QShowEvent* event) {
  // Only a show made by the program (exec) reloads the record; a spontaneous show from the window
  // system keeps the values the user has typed.
  if (!event->spontaneous()) ReadLine(CurRecord());
  QDialog::showEvent(event);
}

void InstDialog::OkClicked() {
  if (!CheckValues()) return;
  ProgLine& rec = CurRecord();
  WriteLine(rec);
  // Uses the same clipped index as CurRecord, so the icon changes on the row that was just
  // written.
  st_.View().ShowLineIcon(std::clamp<int>(st_.CurLine, 0, kLineCount - 1), rec.InstType);
  st_.ProgChanged = kTrue;
  done(QDialog::Accepted);
}

void InstDialog::CancelClicked() { done(QDialog::Rejected); }

void InstDialog::HelpClicked() {
  if (help_ && !helpDoc_.isEmpty()) help_(helpDoc_);
}

void InstDialog::AddStandardButtons(QBoxLayout* layout) {
  auto add = [&](const QString& objectName, const QString& caption, void (InstDialog::*slot)()) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(objectName);
    // With autoDefault off, Enter triggers only the default OK button rather than whichever button
    // has focus.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, slot);
    layout->addWidget(b);
    return b;
  };
  add(QStringLiteral("OKButton"), QStringLiteral("OK"), &InstDialog::OkClicked)->setDefault(true);
  add(QStringLiteral("CancelButton"), QStringLiteral("Cancel"), &InstDialog::CancelClicked);
  add(QStringLiteral("HelpButton"), QStringLiteral("Help"), &InstDialog::HelpClicked);
}

InstDialogRegistry::InstDialogRegistry(AppState& st, HelpFunction help)
    : st_(st), help_(std::move(help)) {}

InstDialogRegistry::~InstDialogRegistry() = default;

bool InstDialogRegistry::Register(const QString& name, InstDialogFactory factory) {
  // Names outside the table and empty factories are refused, leaving any earlier registration in
  // place.
  if (!InstDialogByName(name) || !factory) return false;
  factories_[name] = std::move(factory);
  // Destroys a dialog built by the previous factory for this name.
  dialogs_.erase(name);
  return true;
}

bool InstDialogRegistry::Has(const QString& name) const { return factories_.count(name) != 0; }

bool InstDialogRegistry::HasType(int type) const {
  const InstDialogInfo* info = InstDialogForType(type);
  return info && Has(info->name);
}

InstDialog* InstDialogRegistry::Dialog(const QString& name) {
  auto made = dialogs_.find(name);
  if (made != dialogs_.end()) return made->second.get();
  auto f = factories_.find(name);
  if (f == factories_.end()) return nullptr;
  // A factory returning null caches nothing, so the next call asks the factory again.
  std::unique_ptr<InstDialog> dlg = f->second(st_);
  if (!dlg) return nullptr;
  // The help function is handed over once, at creation; dialogs created earlier keep the function
  // they were given.
  dlg->SetHelpFunction(help_);
  InstDialog* raw = dlg.get();
  dialogs_[name] = std::move(dlg);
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
