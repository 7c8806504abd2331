#pragma once
#include <QWidget>

class QLabel;

namespace kav {

// "Credits": the logo, the version and the publisher's details. Shown
// without blocking the main window; created once and kept, so it is centred
// only the first time and stays where the user moved it.
class AboutForm : public QWidget {
  Q_OBJECT
 public:
  explicit AboutForm(QWidget* parent = nullptr);
  void ShowWindow();
  QLabel& ver() const { return *ver_; }

 private:
  QLabel* ver_ = nullptr;
  bool loaded_ = false;
};

// Centre of a window of the given size on a screen area.
QPoint CentredOn(const QRect& screen, const QSize& window);

}  // namespace kav
