/*
 * A non-modal dialog with a disk picture and a label, shown and painted just before a file is
 * read.
 */
#include "files/ui/loadingwindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

#include "gui/delay.h"

namespace kav {

LoadingWindow::LoadingWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Loading"));
  setWindowTitle(QStringLiteral("Open"));
  // Non-modal, so it does not block: the caller goes on reading the file while the window is up.
  setModal(false);
  diskicon_ = new QLabel(this);
  diskicon_->setObjectName(QStringLiteral("diskicon"));
  diskicon_->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(32, 32));
  label_ = new QLabel(QStringLiteral("Loading file from disk..."), this);
  label_->setObjectName(QStringLiteral("Label1"));
  auto* row = new QHBoxLayout(this);
  row->addWidget(diskicon_);
  row->addWidget(label_);
  row->setContentsMargins(16, 16, 24, 16);
  row->setSpacing(16);
}

// Shows and raises the window, then lets waiting events run once with user input held back, so no
// click is handled before the file is read.
void LoadingWindow::ShowLoading() {
  show();
  raise();
  // Let it paint before the file is read.
  YieldToEvents(QEventLoop::ExcludeUserInputEvents);
}

void LoadingWindow::HideLoading() { hide(); }

}  // namespace kav
