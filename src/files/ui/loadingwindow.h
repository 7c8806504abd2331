#pragma once
#include <QDialog>

#include "files/filecommands.h"

class QLabel;

namespace kav {

// The notice shown without blocking while a file is read: caption "Open",
// the disk picture and "Loading file from disk...".
class LoadingWindow : public QDialog, public LoadingNotice {
  Q_OBJECT
 public:
  explicit LoadingWindow(QWidget* parent = nullptr);

  void ShowLoading() override;
  void HideLoading() override;

 private:
  QLabel* diskicon_;
  QLabel* label_;
};

}  // namespace kav
