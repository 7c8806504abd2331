/*
 * Gives the answer of a dismissed message box and the shared service that shows nothing and
 * answers with it.
 */
#include "model/messages.h"

namespace kav {

MsgResult ClosedBoxAnswer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
    default: return MsgResult::Cancel;
  }
}

MessageService& NoMessages() {
  static UnshownMessages none;
  return none;
}

}  // namespace kav
