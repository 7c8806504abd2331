// A port whose device goes away in the middle of an exchange, on a scripted
// port and clock: every wait ends at the moment of the loss, and the
// exchange says nothing of its own (the link tells of the loss once).
#include <gtest/gtest.h>

#include <functional>

#include "fakeport.h"
#include "link/download.h"
#include "link/hubcheck.h"
#include "link/hubexchange.h"
#include "model/axisconfig.h"
#include "scriptedmessages.h"

namespace kav {
namespace {

using test::FakeClock;
using test::FakePort;
using Count = HubExchange::Count;

struct Rig {
  FakeClock clock;
  FakePort port{clock};
  HubExchange ex{port, clock};
  ScriptedMessages msgs;
  AppState st;
  Rig() { st.messages = &msgs; }
};

TEST(LostPort, EveryWaitEndsAtTheLoss) {
  struct Case {
    const char* name;
    std::function<bool(HubExchange&)> failed;
  };
  const Case cases[] = {
      {"WaitAck", [](HubExchange& ex) { return !ex.WaitAck(1.0); }},
      {"WaitReply", [](HubExchange& ex) { return !ex.WaitReply(2, 1.0); }},
      {"WaitBuffered", [](HubExchange& ex) { return !ex.WaitBuffered(2, Count::Exactly, 1.0); }},
      {"WaitRead",
       [](HubExchange& ex) {
         return !ex.WaitRead([](const QByteArray& r) { return r == "Y"; }, ex.Clock().Now(), 6.0);
       }},
      {"PollCount",
       [](HubExchange& ex) {
         // The count is what arrived before the line went away.
         const HubExchange::CountWait w = ex.PollCount(8194, Count::Exactly, 5.0, [](int) {}, 20);
         return w.lost && !w.timedOut && w.lastCount == 1;
       }},
  };
  for (const Case& c : cases) {
    Rig r;
    r.port.Arrive(0.1, "\x01");
    r.port.LoseAt(0.3);
    const double t0 = r.clock.now;
    EXPECT_TRUE(c.failed(r.ex)) << c.name;
    EXPECT_NEAR(r.clock.now - t0, 0.3, 1e-9) << c.name;
    EXPECT_TRUE(r.ex.PortLost()) << c.name;
  }
}

// The hub checks say nothing of their own on a port lost under them. The
// next piece of work finds a closed port: it waits out its time and says
// that the hub is not communicating, as without any port.
TEST(LostPort, ChecksStayQuietUntilTheNextSession) {
  Rig r;
  r.port.LoseAt(0.2);
  EXPECT_TRUE(CheckDrive(r.ex, r.st).isEmpty());
  EXPECT_TRUE(SilentCheckDrive(r.ex, r.st).isEmpty());
  EXPECT_TRUE(r.msgs.shown().empty());

  r.ex.SessionStarted();
  EXPECT_FALSE(r.ex.PortLost());
  const double t0 = r.clock.now;
  EXPECT_TRUE(CheckDrive(r.ex, r.st).isEmpty());
  EXPECT_GT(r.clock.now - t0, 1.0);
  ASSERT_EQ(r.msgs.shown().size(), 1u);
  EXPECT_TRUE(r.msgs.shown()[0].text.startsWith("The Ombrix Hub is not communicating."));
}

// A download whose line goes away at line 69 ends there, at once and
// without a message; the tool's program and pool are as they were, the
// link is free and receive events are on.
TEST(LostPort, DownloadEndsAtTheLossAndLeavesThePoolAlone) {
  Rig r;
  InitHardware(r.st.Axes);
  r.st.StringPool = QByteArray("kept\xff", 5);
  r.st.PoolLen = 5;
  r.st.DownloadBusy = kTrue;
  r.ex.SetRThreshold(1);
  int lines = 0;
  double lossAt = 0;
  r.port.onWrite = [&](const QByteArray& w) {
    if (w != "F" && ++lines == 69) {
      lossAt = r.clock.now + 0.004;
      r.port.LoseAt(0.004);
      return;
    }
    r.port.Arrive(0.002, "Y");
  };
  LineCodeFns lc;
  lc.compile = [](AppState& s, int line) {
    s.StringPool.append("text\xff");  // each line adds to the pool
    s.PoolLen += 5;
    return QByteArray(1, static_cast<char>(line == 0 ? kMMIPrompt : kNone));
  };
  const AppState before = r.st;
  EXPECT_FALSE(DownloadProg(r.ex, r.st, lc, {}, 0));
  EXPECT_TRUE(r.msgs.shown().empty());
  EXPECT_NEAR(r.clock.now, lossAt, 1e-9);
  EXPECT_EQ(r.st.StringPool, before.StringPool);
  EXPECT_EQ(r.st.PoolLen, before.PoolLen);
  EXPECT_EQ(r.st.DownloadBusy, kFalse);
  EXPECT_EQ(r.ex.RThreshold(), 1);
}

}  // namespace
}  // namespace kav
