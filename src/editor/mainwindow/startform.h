#pragma once
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;

namespace kav {

// The splash shown while the main window starts: the logo, a line of text
// and the version.
class StartForm : public QWidget {
  Q_OBJECT
 public:
  explicit StartForm(QWidget* parent = nullptr);
  QLabel& ver() const { return *ver_; }

 private:
  QLabel* ver_ = nullptr;
};

// The program's start: centre and show the splash, paint it, build the main
// window (its start-up runs now, message boxes included), wait the given
// seconds while events run, close the splash and show the main window.
// makeMain builds and returns the main window.
QWidget* RunStartup(const std::function<QWidget*()>& makeMain, double splashSeconds = 1.5);

}  // namespace kav
