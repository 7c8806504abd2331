#pragma once
// The message service of the tests: records every message and answers from
// a script.
#include <chrono>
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
    shownAt_.push_back(std::chrono::steady_clock::now());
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
  // When each message was shown.
  const std::vector<std::chrono::steady_clock::time_point>& shownAt() const { return shownAt_; }
  void clear() { shown_.clear(); shownAt_.clear(); answers_.clear(); }

 private:
  std::deque<MsgResult> answers_;
  std::vector<Message> shown_;
  std::vector<std::chrono::steady_clock::time_point> shownAt_;
};

}  // namespace kav
