#pragma once
#include <QFileDialog>
#include <QString>
#include <functional>

#include "files/filecommands.h"
#include "gui/onfirstuse.h"

class QWidget;

namespace kav {

// The main window's common file dialog (SaveFile) for the Open and Save
// commands: one Qt file dialog, created on first use and reused.
class QtFileDialog : public FileDialog {
 public:
  // folder gives the folder the dialog starts in (FirstFileFolder when
  // none is given); from then on the dialog stays in the folder last used.
  QtFileDialog(QWidget* parent, std::function<QString()> folder = {});
  ~QtFileDialog() override;

  QString Run(const Request& request) override;
  // The dialog, created on first use (objectName "SaveFile").
  QFileDialog& Dialog();
  // The name the dialog holds: the file picked the last time it was shown;
  // empty when that showing was cancelled, and before the first showing.
  // Clearing the program or a file that could not be read leaves it.
  const QString& FileName() const { return fileName_; }

 private:
  std::function<QString()> folder_;
  OnFirstUse<QFileDialog> dialog_;
  QString fileName_;
};

}  // namespace kav
