#include "dialogs/common/textbox.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

#include "dialogs/common/dialogsupport.h"

namespace kav {

void RunCleanUp(QLineEdit* box, const std::function<void()>& cleanUp) {
  if (!box || !box->isModified()) return;
  box->setModified(false);
  if (cleanUp) cleanUp();
}

void ForgetEdits(const QWidget& window) {
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) box->setModified(false);
}

namespace {
class TextBoxWatch : public QObject {
 public:
  TextBoxWatch(QLineEdit* box, std::function<void()> onFocusLost, bool always)
      : QObject(box), box_(box), onFocusLost_(std::move(onFocusLost)), always_(always) {
    box->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* obj, QEvent* ev) override {
    if (obj == box_) {
      if (ev->type() == QEvent::FocusIn) {
        // Let the box take the focus first, then select.
        box_->event(ev);
        SelectAllText(box_);
        return true;
      }
      // A focus change to a popup or another window is no loss of focus.
      // A box the user did not change keeps its value: the focus also
      // leaves a box that the window disables or that it still had when
      // it showed the previous line.
      if (ev->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(ev)->reason() != Qt::PopupFocusReason &&
          static_cast<QFocusEvent*>(ev)->reason() != Qt::ActiveWindowFocusReason)
      {
        if (always_) box_->setModified(true);
        RunCleanUp(box_, onFocusLost_);
      }
    }
    return false;
  }

 private:
  QLineEdit* box_;
  std::function<void()> onFocusLost_;
  bool always_ = false;
};
}  // namespace

void WatchTextBox(QLineEdit* box, std::function<void()> onFocusLost, bool always) {
  if (box) new TextBoxWatch(box, std::move(onFocusLost), always);
}

}  // namespace kav
