#pragma once
// The message service of the tests: records every message and answers from
// a script.
#include <deque>
#include <vector>

#include "model/messages.h"

namespace kav {

// Records every message and answers from a queue; when the queue is empty it
// answers with the first button (OK or Yes, Retry, Abort).
class ScriptedMessages : public MessageService {
 public:
  using MessageService::Show;
  MsgResult Show(const Message& msg) override {
    shown_.push_back(msg);
    if (!answers_.empty()) {
      const MsgResult r = answers_.front();
      answers_.pop_front();
      return r;
    }
    switch (msg.buttons) {
      case MsgButtons::YesNo:
      case MsgButtons::YesNoCancel: return MsgResult::Yes;
      case MsgButtons::RetryCancel: return MsgResult::Retry;
      case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
      default: return MsgResult::Ok;
    }
  }

  void Answer(MsgResult r) { answers_.push_back(r); }
  const std::vector<Message>& shown() const { return shown_; }
  void clear() { shown_.clear(); answers_.clear(); }

 private:
  std::deque<MsgResult> answers_;
  std::vector<Message> shown_;
};

}  // namespace kav
