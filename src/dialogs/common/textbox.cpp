#include "dialogs/common/textbox.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

#include "dialogs/common/dialogsupport.h"

namespace kav {

namespace {
class TextBoxWatch : public QObject {
 public:
  TextBoxWatch(QLineEdit* box, std::function<void()> onFocusLost)
      : QObject(box), box_(box), onFocusLost_(std::move(onFocusLost)) {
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
      if (ev->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(ev)->reason() != Qt::PopupFocusReason &&
          static_cast<QFocusEvent*>(ev)->reason() != Qt::ActiveWindowFocusReason && onFocusLost_)
        onFocusLost_();
    }
    return false;
  }

 private:
  QLineEdit* box_;
  std::function<void()> onFocusLost_;
};
}  // namespace

void WatchTextBox(QLineEdit* box, std::function<void()> onFocusLost) {
  if (box) new TextBoxWatch(box, std::move(onFocusLost));
}

}  // namespace kav
