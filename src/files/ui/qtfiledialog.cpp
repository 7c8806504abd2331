#include "files/ui/qtfiledialog.h"

#include <QFileDialog>

namespace kav {

QtFileDialog::QtFileDialog(QWidget* parent, std::function<QString()> folder)
    : parent_(parent), folder_(std::move(folder)) {}

QtFileDialog::~QtFileDialog() {
  if (dialog_ && !dialog_->parent()) delete dialog_.data();
}

QFileDialog& QtFileDialog::Dialog() {
  if (!dialog_) {
    dialog_ = new QFileDialog(parent_);
    dialog_->setObjectName(QStringLiteral("SaveFile"));
    dialog_->setOption(QFileDialog::DontUseNativeDialog, true);
    if (folder_) dialog_->setDirectory(folder_());
  }
  return *dialog_;
}

QString QtFileDialog::Run(const Request& r) {
  QFileDialog& d = Dialog();
  d.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  d.setWindowTitle(r.save ? QStringLiteral("Save") : QStringLiteral("Open"));
  const QStringList filters = QtNameFilters(r.filter);
  d.setNameFilters(filters);
  if (r.filterIndex >= 1 && r.filterIndex <= filters.size()) d.selectNameFilter(filters[r.filterIndex - 1]);
  d.setDefaultSuffix(r.defaultExt);
  d.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
  d.selectFile(QString());  // the name box starts empty
  fileName_.clear();
  if (d.exec() != QDialog::Accepted) return {};
  const QStringList chosen = d.selectedFiles();
  fileName_ = chosen.isEmpty() ? QString() : chosen.first();
  return fileName_;
}

}  // namespace kav
