// The drive scan over a real serial port (a pseudo-terminal) against the
// simulated hub.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "drives/drivescan.h"
#include "hubrig.h"

namespace kav {
namespace {

using test::HubRig;

QByteArray Drives(std::initializer_list<int> numbers) {
  QByteArray r;
  for (int n : numbers) {
    r += '\x01';  // the model the stored program expects: not read by the scan
    r += static_cast<char>(n);
  }
  return r;
}

// A drive's "MV" answer gets longer than on a real line, so that a loaded
// machine does not turn an answer into silence.
constexpr double kMvWait = 2.0;

struct SimScan {
  explicit SimScan(const sim::Behaviour& b) : rig(b) {}
  ScanResult Run() {
    return ScanDrives(rig.link->Exchange(), rig.st, scanned,
                      {[this] { ++hidden; }, [this] { ++shown; }}, kMvWait);
  }
  HubRig rig;
  std::array<int16_t, 8> scanned{};
  int hidden = 0, shown = 0;
};

TEST(ScanOnSimulator, EightAxisHubWithDrivesOfEveryKind) {
  sim::Behaviour b;
  b.firmwareCode = 19;
  b.driveScan = Drives({5, 0, 50, 12, 77, 150, 0, 36});
  b.revisions = "105106107108109110111112";
  b.mvReplies[3] = "x105A050B\r";
  b.mvReplies[4] = "x107C012\r";  // no model letter
  // Port 6 holds an integrated motor that does not answer "MV".
  SimScan s(b);
  const ScanResult r = s.Run();
  EXPECT_EQ(r.end, ScanResult::End::Done);
  EXPECT_EQ(s.shown, 1);
  EXPECT_TRUE(s.rig.msgs.shown().empty()) << s.rig.Texts().join('\n').toStdString();
  EXPECT_EQ(r.labels[0].text, DriveModelName(1) + " - v1.05");
  EXPECT_FALSE(r.labels[1].visible);
  EXPECT_EQ(r.labels[2].text, DriveModelName(44) + "2  1.05A");
  EXPECT_EQ(r.labels[3].text, DriveModelName(49) + "  1.07C");
  EXPECT_EQ(r.labels[4].text, "? - v1.09");
  EXPECT_EQ(r.labels[5].text, DriveModelName(45) + "  firmware unknown");
  EXPECT_EQ(r.labels[7].text, DriveModelName(16) + " - v1.12");
  EXPECT_EQ(s.scanned, (std::array<int16_t, 8>{1, 0, 45, 49, 100, 45, 0, 16}));
  const QList<QByteArray> router = s.rig.hub.RouterLines();
  EXPECT_EQ(router, (QList<QByteArray>{"3MV", "0HM", "4MV", "0HM", "6MV", "0HM"}));
  EXPECT_EQ(s.rig.link->Exchange().RThreshold(), 1);
}

TEST(ScanOnSimulator, FourAxisHub) {
  sim::Behaviour b;
  b.modelByte = 24;
  b.driveScan = Drives({5, 0, 7, 0});
  b.revisions = "105000106000";
  SimScan s(b);
  const ScanResult r = s.Run();
  EXPECT_EQ(s.hidden, 1);
  EXPECT_EQ(s.rig.st.HubModel, 1);
  EXPECT_EQ(r.labels[0].text, DriveModelName(1) + " - v1.05");
  EXPECT_EQ(r.labels[4].text, DriveModelName(2) + " - v1.06");
  for (int k : {1, 2, 3, 5, 6, 7}) EXPECT_FALSE(r.labels[k].visible) << k;
}

TEST(ScanOnSimulator, FailurePaths) {
  {  // silent hub
    sim::Behaviour b;
    b.silent = true;
    SimScan s(b);
    EXPECT_EQ(s.Run().end, ScanResult::End::NoHub);
    ASSERT_EQ(s.rig.msgs.shown().size(), 1u);
    EXPECT_EQ(s.rig.msgs.shown()[0].title, "Communication Error");
  }
  {  // one character to the check
    sim::Behaviour b;
    b.checkReplyLength = 1;
    SimScan s(b);
    EXPECT_EQ(s.Run().end, ScanResult::End::NoHub);
    ASSERT_EQ(s.rig.msgs.shown().size(), 1u);
    EXPECT_TRUE(s.rig.msgs.shown()[0].text.contains("only one character"));
    EXPECT_FALSE(s.rig.hub.Commands().contains('D'));
  }
  {  // short "D" reply
    sim::Behaviour b;
    b.driveScan = Drives({5, 5, 5, 5, 5, 5, 5, 5});
    b.driveScanLength = 15;
    SimScan s(b);
    const ScanResult r = s.Run();
    EXPECT_EQ(r.end, ScanResult::End::NoDriveReply);
    EXPECT_FALSE(r.panelShown);
    ASSERT_EQ(s.rig.msgs.shown().size(), 1u);
    EXPECT_EQ(s.rig.msgs.shown()[0].text,
              "The Ombrix Hub is not responding.  Is it connected to the right port and turned on?");
    EXPECT_EQ(s.rig.link->Exchange().RThreshold(), 1);
  }
  {  // short "R" reply: the models show without revisions
    sim::Behaviour b;
    b.driveScan = Drives({5, 0, 0, 0, 0, 0, 0, 0});
    b.revisionsLength = 23;
    SimScan s(b);
    const ScanResult r = s.Run();
    EXPECT_EQ(r.end, ScanResult::End::NoRevisions);
    EXPECT_EQ(r.labels[0].text, DriveModelName(1));
    ASSERT_EQ(s.rig.msgs.shown().size(), 1u);
    EXPECT_EQ(s.rig.msgs.shown()[0].text,
              "The Ombrix Hub is not responding (R).  Is it connected to the right port and turned on?");
  }
}

// The line goes away during the scan: the user is told once that the
// connection was lost, and the panel shows nothing half-read.
TEST(ScanOnSimulator, ALostLineIsToldOnceAndShowsNoPanel) {
  const QString lost = QStringLiteral(
      "The connection to the Ombrix Hub on Comm 1 was lost.  Reconnect the hub, then select its port again.");
  for (const char at : {'C', 'D', 'R'}) {
    sim::Behaviour b;
    b.driveScan = Drives({5, 0, 0, 0, 0, 0, 0, 0});
    b.closeOnCommand = at;
    SimScan s(b);
    const ScanResult r = s.Run();
    EXPECT_FALSE(r.panelShown) << at;
    // Told from the event loop; a little longer shows that nothing follows.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000 && !s.rig.Texts().contains(lost))
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    while (t.elapsed() < 10000 && !t.hasExpired(300)) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(s.rig.Texts(), QStringList{lost}) << at;
    EXPECT_EQ(s.rig.st.DownloadBusy, kFalse) << at;
    EXPECT_GT(s.rig.link->Exchange().RThreshold(), 0) << at;  // events on, as after any failed scan
  }
}

}  // namespace
}  // namespace kav
