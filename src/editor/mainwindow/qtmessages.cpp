/*
 * Turns the program's message description into a modal QMessageBox and turns the button pressed
 * back into the program's own answer. Show picks the parent, builds the box from ButtonsOf, IconOf
 * and TitleOf, runs it with exec() and hands the result to ResultOf. The three mappings are static
 * and need no box, so they can be checked on their own.
 */
#include "editor/mainwindow/qtmessages.h"

#include <QApplication>

#include "model/version.h"

namespace kav {

QMessageBox::StandardButtons QtMessages::ButtonsOf(MsgButtons b) {
  switch (b) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore:
      return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
  }
  // Reached only for a value outside the enumeration; such a box gets a single Ok button.
  return QMessageBox::Ok;
}

QMessageBox::Icon QtMessages::IconOf(MsgIcon i) {
  switch (i) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
  }
  // Reached only for a value outside the enumeration; the box then shows no icon.
  return QMessageBox::NoIcon;
}

MsgResult QtMessages::ResultOf(QMessageBox::StandardButton pressed, MsgButtons b) {
  switch (pressed) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Retry: return MsgResult::Retry;
    case QMessageBox::Abort: return MsgResult::Abort;
    case QMessageBox::Ignore: return MsgResult::Ignore;
    // Any other value, such as that of a box closed without a button, is answered by
    // ClosedBoxAnswer from the box's button set.
    default: break;
  }
  return ClosedBoxAnswer(b);
}

QString QtMessages::TitleOf(const QString& title) {
  // An empty title falls back to kAppTitle.
  return title.isEmpty() ? QString::fromLatin1(kAppTitle) : title;
}

MsgResult QtMessages::Show(const Message& msg) {
  // parent_ is a QPointer, so a parent destroyed since SetParent reads as null and the active
  // window is used instead.
  QWidget* parent = parent_ ? parent_.data() : QApplication::activeWindow();
  QMessageBox box(IconOf(msg.icon), TitleOf(msg.title), msg.text, ButtonsOf(msg.buttons), parent);
  box.setObjectName(QStringLiteral("MessageBox"));
  // Texts carry file names, names from programs and the hub's words: never markup.
  box.setTextFormat(Qt::PlainText);
  // For a box with standard buttons, exec() returns the StandardButton that was pressed.
  auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
  return ResultOf(pressed, msg.buttons);
}

}  // namespace kav
