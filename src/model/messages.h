#pragma once
#include <QString>

namespace kav {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct Message {
  QString text;
  QString title;
  MsgButtons buttons = MsgButtons::Ok;
  MsgIcon icon = MsgIcon::None;
};

// Every fixed message of the program goes through this service. The program
// shows a real message box; tests answer from a script (ScriptedMessages in
// the test support) and read back what was asked.
class MessageService {
 public:
  virtual ~MessageService() = default;
  virtual MsgResult Show(const Message& msg) = 0;

  MsgResult Show(const QString& text, const QString& title,
                 MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None) {
    return Show(Message{text, title, buttons, icon});
  }
};

// The answer of a box closed without pressing a button (Escape or its close
// box): OK where OK is the only button, otherwise Cancel, No or Abort.
MsgResult ClosedBoxAnswer(MsgButtons buttons);

// Shows nothing and answers every message like a box closed without a
// button. AppState holds it until the program gives it its message boxes, so
// the service is never missing.
class UnshownMessages : public MessageService {
 public:
  using MessageService::Show;
  MsgResult Show(const Message& msg) override { return ClosedBoxAnswer(msg.buttons); }
};
MessageService& NoMessages();

}  // namespace kav
