/*
 * Wraps one Qt file dialog that serves both Open and Save. Dialog builds it on first use. Run sets
 * its mode, title, filters, suffix and overwrite check from the request, shows it modally and
 * keeps the chosen name in fileName_.
 */
#include "files/ui/qtfiledialog.h"

#include <QFileDialog>

namespace kav {

QtFileDialog::QtFileDialog(QWidget* parent, std::function<QString()> folder)
    : folder_(std::move(folder)), dialog_(parent, [this](QWidget* p) {
        auto* d = new QFileDialog(p);
        d->setObjectName(QStringLiteral("SaveFile"));
        d->setOption(QFileDialog::DontUseNativeDialog, true);
        // The folder is set only when the dialog is built, so later runs open in whatever folder
        // the dialog last showed.
        d->setDirectory(folder_ ? folder_() : FirstFileFolder());
        return d;
      }) {}

QtFileDialog::~QtFileDialog() = default;

QFileDialog& QtFileDialog::Dialog() { return *dialog_.Get(); }

QString QtFileDialog::Run(const Request& r) {
  QFileDialog& d = Dialog();
  d.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  d.setWindowTitle(r.save ? QStringLiteral("Save") : QStringLiteral("Open"));
  const QStringList filters = QtNameFilters(r.filter);
  d.setNameFilters(filters);
  // filterIndex counts from 1, so 2 selects the second filter; 0, or a value past the end, leaves
  // the selection as it was.
  if (r.filterIndex >= 1 && r.filterIndex <= filters.size()) d.selectNameFilter(filters[r.filterIndex - 1]);
  d.setDefaultSuffix(r.defaultExt);
  d.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
  d.selectFile(QString());  // the name box starts empty
  fileName_.clear();
  // fileName_ was cleared just above, so a cancelled run leaves it empty and returns an empty
  // name.
  if (d.exec() != QDialog::Accepted) return {};
  const QStringList chosen = d.selectedFiles();
  fileName_ = chosen.isEmpty() ? QString() : chosen.first();
  return fileName_;
}

}  // namespace kav
