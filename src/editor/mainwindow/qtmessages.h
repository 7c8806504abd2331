#pragma once
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "model/messages.h"

namespace kav {

// The program's message boxes: a modal QMessageBox with the given text,
// title, buttons and icon, over the given parent window (or the active one).
class QtMessages : public MessageService {
 public:
  explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
  using MessageService::Show;
  MsgResult Show(const Message& msg) override;

  void SetParent(QWidget* parent) { parent_ = parent; }

  // The mapping the box uses; exposed so that it can be checked without a box.
  static QMessageBox::StandardButtons ButtonsOf(MsgButtons b);
  static QMessageBox::Icon IconOf(MsgIcon i);
  // The answer for a pressed button; a box closed without a button (Escape
  // or its close box) answers like its Cancel, No or last button.
  static MsgResult ResultOf(QMessageBox::StandardButton pressed, MsgButtons b);

 private:
  QPointer<QWidget> parent_;
};

}  // namespace kav
