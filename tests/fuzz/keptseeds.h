#pragma once
// The seeds kept in fuzz/corpus as the seed tests read them, and the replay
// of a scan seed on the scripted port, as fuzz_scan_replies runs it.
#include <QDir>
#include <QFile>
#include <deque>
#include <vector>

#include "fakeport.h"
#include "linecode/movecode.h"
#include "link/hubexchange.h"
#include "model/appstate.h"
#include "model/axisconfig.h"
#include "scriptedmessages.h"
#include "seedfiles.h"

namespace kav::seeds {

struct Kept {
  QString name;
  QByteArray bytes;
};

inline std::vector<Kept> KeptSeeds(const QString& target) {
  const QDir dir(QStringLiteral(KAV_FUZZ_CORPUS "/") + target);
  std::vector<Kept> out;
  for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
    QFile f(dir.filePath(name));
    if (f.open(QIODevice::ReadOnly)) out.push_back({name, f.readAll()});
  }
  return out;
}

// Every write of the tool is answered by the seed's next reply after its
// delay; the questions get the answers of the seed's flags.
struct Replay {
  explicit Replay(const QByteArray& seed) : port(clock), ex(port, clock) {
    const uint8_t flags = static_cast<uint8_t>(seed[0]);
    ex.SetRThreshold(1);
    for (int k = 0; k < 5; ++k) msgs.Answer((flags >> (3 + k)) & 1 ? MsgResult::No : MsgResult::Yes);
    st.messages = &msgs;
    InitHardware(st.Axes);
    InitProg(st);
    for (int a = 0; a < 8; ++a) st.Axes.DriveModel[a] = static_cast<int16_t>(static_cast<uint8_t>(seed[1 + a]) % 51);
    const int line = static_cast<uint8_t>(seed[9]);
    if (flags & 4) {
      st.Prog[line % kLineCount].InstType = kStartStop;
      st.Prog[line % kLineCount].SubType = kChangeSpeed;
      st.Prog[line % kLineCount].Axis = static_cast<int16_t>(line % 8);
    }
    st.ProgChanged = (flags & 2) ? kTrue : kFalse;
    for (const ScanReply& r : ScanSeedReplies(seed)) replies.push_back(r);
    port.onWrite = [this](const QByteArray&) {
      if (replies.empty()) return;
      if (!replies.front().bytes.isEmpty()) port.Arrive(replies.front().delay * 0.008, replies.front().bytes);
      replies.pop_front();
    };
  }
  int Unused() const { return static_cast<int>(replies.size()); }

  test::FakeClock clock;
  test::FakePort port;
  HubExchange ex;
  ScriptedMessages msgs;
  AppState st;
  std::deque<ScanReply> replies;
};

}  // namespace kav::seeds
