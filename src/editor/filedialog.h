#pragma once
#include <QPointer>
#include <QString>
#include <functional>

#include "files/filecommands.h"

class QFileDialog;
class QWidget;

namespace kav {

// The main window's common file dialog (SaveFile) for the Open and Save
// commands: one Qt file dialog, created on first use and reused.
class QtFileDialog : public FileDialog {
 public:
  // folder gives the folder the dialog starts in (the program's folder).
  QtFileDialog(QWidget* parent, std::function<QString()> folder = {});
  ~QtFileDialog() override;

  QString Run(const Request& request) override;
  // The dialog, created on first use (objectName "SaveFile").
  QFileDialog& Dialog();

 private:
  QWidget* parent_;
  std::function<QString()> folder_;
  QPointer<QFileDialog> dialog_;
};

}  // namespace kav
