#pragma once
// A hub on the fake port that answers the scan's questions from a script.
#include <map>

#include "fakeport.h"
#include "link/hubexchange.h"
#include "model/appstate.h"
#include "scriptedmessages.h"

namespace kav::test {

struct FakeHub {
  FakeHub() {
    st.messages = &msgs;
    port.onWrite = [this](const QByteArray& b) { Take(b); };
  }

  // Replies; an empty one is never sent (silence).
  QByteArray check = QByteArray("\x13\x08", 2);  // firmware 1.19, Hub Ulvar
  QByteArray drives;                             // reply to "D"
  QByteArray revisions;                          // reply to "R"
  std::map<int, QByteArray> mv;                  // address -> reply to "MV"
  double delay = 0.01;

  FakeClock clock;
  FakePort port{clock};
  HubExchange ex{port, clock};
  ScriptedMessages msgs;
  AppState st;
  bool router = false;
  QList<QByteArray> routerLines;

 private:
  void Take(const QByteArray& b) {
    if (router) {
      routerLines << b;
      if (b == "0HM\r") {
        router = false;
      } else if (b.endsWith("MV\r")) {
        const int address = b.left(b.size() - 3).toInt();
        if (mv.count(address)) port.Arrive(delay, mv[address]);
      }
      return;
    }
    QByteArray reply;
    if (b == "H") router = true;
    else if (b == "C") reply = check;
    else if (b == "D") reply = drives;
    else if (b == "R") reply = revisions;
    if (!reply.isEmpty()) port.Arrive(delay, reply);
  }
};

// A "D" reply: one unused byte and the drive-type number per axis.
inline QByteArray DriveReply(std::initializer_list<int> numbers) {
  QByteArray r;
  for (int n : numbers) {
    r += '\0';
    r += static_cast<char>(n);
  }
  return r;
}

}  // namespace kav::test
