// The simulated hub's run-time side, over the pseudo-terminal: the execute
// answer, the drive scan and revision replies, pushed messages and the reset
// after a halt.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "hubrig.h"

namespace kav {
namespace {

using test::HubRig;

// Reads until at least n bytes came or 2 s passed.
QByteArray ReadAtLeast(HubRig& r, int n) {
  QByteArray got;
  QElapsedTimer t;
  t.start();
  while (got.size() < n && t.elapsed() < 2000) {
    r.port.WaitForBytes(20);
    got += r.port.ReadAll();
  }
  return got;
}

TEST(HubSimRuntime, AnswersExecuteDriveScanAndRevisions) {
  sim::Behaviour b;
  b.execReply = 'M';
  b.afterExec = QByteArray("Hi") + sim::HubSimulator::Msg(254, 0, 3, 0);
  b.driveScan = QByteArray("\x1f\x1f\x00\x00", 4).leftJustified(16, '\0');
  b.revisions = QByteArray("153").repeated(8);
  HubRig r(b);
  r.port.Write("E");
  EXPECT_EQ(ReadAtLeast(r, 7), QByteArray("MHi") + sim::HubSimulator::Msg(254, 0, 3, 0));
  r.port.Write("D");
  EXPECT_EQ(ReadAtLeast(r, 16), b.driveScan);
  r.port.Write("R");
  EXPECT_EQ(ReadAtLeast(r, 24), b.revisions);
  EXPECT_EQ(r.hub.Commands(), QByteArray("EDR"));
}

TEST(HubSimRuntime, HaltThenTenResetsAnsweredY) {
  HubRig r;
  r.hub.Push(sim::HubSimulator::Msg(252, 1, 0, 0));
  EXPECT_EQ(ReadAtLeast(r, 4), sim::HubSimulator::Msg(252, 1, 0, 0));
  EXPECT_TRUE(r.hub.Halted());
  for (int k = 0; k < 10; ++k) {
    r.port.Write("R");
    EXPECT_EQ(ReadAtLeast(r, 1), QByteArray("Y")) << k;
  }
  EXPECT_FALSE(r.hub.Halted());
  EXPECT_EQ(r.hub.ResetsSeen(), 10);
}

TEST(HubSimRuntime, RouterModeEchoes) {
  sim::Behaviour b;
  b.routerEcho = true;
  HubRig r(b);
  r.port.Write("H1MV\r");
  EXPECT_EQ(ReadAtLeast(r, 4), QByteArray("1MV\r"));
  // The line is logged just after its last byte is echoed.
  QElapsedTimer t;
  t.start();
  while (r.hub.RouterLines().isEmpty() && t.elapsed() < 2000) r.port.WaitForBytes(5);
  EXPECT_EQ(r.hub.RouterLines(), QList<QByteArray>{"1MV"});
}

}  // namespace
}  // namespace kav
