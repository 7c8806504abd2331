// The hub's line going away under the program (a USB adapter pulled, the
// far end of the pseudo-terminal closed): while idle, during a download and
// during a run. The program closes the port, stops using the processor and
// says so once.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "hubrig.h"
#include "linecode/downloadcommand.h"
#include "link/execute.h"
#include "link/ui/runtime.h"

namespace kav {
namespace {

using sim::HubSimulator;
using test::HubRig;

const QString kLost = QStringLiteral(
    "The connection to the Ombrix Hub on Comm 1 was lost.  Reconnect the hub, then select its port "
    "again.");

// How often the event loop woke up while it ran for `ms` with nothing to
// do: a handful when the program is idle, thousands when a notifier fires
// over and over.
int WakeUpsOver(int ms) {
  int n = 0;
  auto c = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&] { ++n; });
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
  QObject::disconnect(c);
  return n;
}

// Runs the event loop until `done` or 10 s have passed.
void RunUntil(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

int LostCount(const HubRig& r) { return static_cast<int>(r.Texts().count(kLost)); }

void ExpectGoneQuietly(HubRig& r) {
  EXPECT_FALSE(r.port.IsOpen());
  EXPECT_EQ(r.link->PortNumber(), 0);
  EXPECT_EQ(r.st.PortIndex, -1);
  EXPECT_LT(WakeUpsOver(300), 100);
  // Sending to the lost port does nothing, and nothing more is said.
  r.link->SendCommand("S");
  EXPECT_LT(WakeUpsOver(300), 100);
  EXPECT_EQ(LostCount(r), 1) << r.Texts().join('|').toStdString();
}

TEST(PortLost, WhileIdle) {
  HubRig r;
  ASSERT_FALSE(r.link->CheckDrive().isEmpty());
  r.link->Exchange().SetRThreshold(1);
  r.hub.Close();
  RunUntil([&] { return LostCount(r) > 0; });
  ASSERT_EQ(r.Texts(), QStringList{kLost});
  EXPECT_EQ(r.msgs.shown()[0].icon, MsgIcon::Exclamation);
  ExpectGoneQuietly(r);
}

// A port lost during a transfer or the checks before a run ends the work at
// once. The user sees one box, the lost-connection one, no later than the
// hub's silence would have been told; no time-out message follows and no
// closing hub check runs. The program, the drive configuration, the limit
// setting and the pool are as they were; the link is free and receive
// events are on.
struct TransferLoss {
  const char* name;
  sim::Behaviour behaviour;
  std::function<void(HubRig&)> run;
  double timeout;  // when the silence would have been told, from the loss
};

void PrintTo(const TransferLoss& c, std::ostream* os) { *os << c.name; }

class LostDuring : public ::testing::TestWithParam<TransferLoss> {};

TEST_P(LostDuring, TheUserIsToldOnceThatTheConnectionWasLost) {
  const TransferLoss& c = GetParam();
  HubRig r(c.behaviour, LinkUi{TransferUi{nullptr, nullptr, [] { QApplication::processEvents(); }}, {}});
  r.st.Prog[3].InstType = kWaitTime;
  r.st.Prog[3].Duration = 123;
  r.st.StringPool = QByteArray("kept\xff", 5);
  r.st.PoolLen = 5;
  r.st.LimitListIndex = 1;
  r.st.LimitBranchLine = 4;
  r.st.ProgChanged = kFalse;
  const AppState before = r.st;

  c.run(r);
  RunUntil([&] { return LostCount(r) > 0; });
  ASSERT_EQ(r.Texts(), QStringList{kLost});
  EXPECT_LE(std::chrono::duration<double>(r.msgs.shownAt()[0] - r.hub.ClosedAt()).count(), c.timeout);
  EXPECT_EQ(r.st.Prog, before.Prog);
  AxisConfig axes = r.st.Axes;
  axes.DriveRevision = before.Axes.DriveRevision;  // the drives' own answers to "R"
  EXPECT_EQ(axes, before.Axes);
  EXPECT_EQ(r.st.LimitListIndex, before.LimitListIndex);
  EXPECT_EQ(r.st.LimitBranchLine, before.LimitBranchLine);
  EXPECT_EQ(r.st.StringPool, before.StringPool);
  EXPECT_EQ(r.st.PoolLen, before.PoolLen);
  EXPECT_EQ(r.st.ProgChanged, kFalse);
  EXPECT_EQ(r.st.DownloadBusy, kFalse);
  EXPECT_EQ(r.link->Exchange().RThreshold(), 1);
  ExpectGoneQuietly(r);  // and nothing more is said
}

sim::Behaviour Closing(void (*set)(sim::Behaviour&)) {
  sim::Behaviour b;
  set(b);
  return b;
}

void Download(HubRig& r) { DownloadCommand(r.st, *r.link, r.st.Messages()).Run(); }
void Upload(HubRig& r) { r.link->Upload(); }
void Execute(HubRig& r) {
  ExecuteClicked(r.link->Exchange(), r.st, {[] { ADD_FAILURE() << "no run window"; }, [] {
                                              ADD_FAILURE() << "no run window";
                                            }, {}});
}

INSTANTIATE_TEST_SUITE_P(
    PortLost, LostDuring,
    ::testing::Values(
        TransferLoss{"DownloadAtLine69", Closing([](sim::Behaviour& b) { b.closeAtLine = 68; }), Download, 1.0},
        TransferLoss{"UploadAfter3000Bytes", Closing([](sim::Behaviour& b) { b.closeAfterUploadBytes = 3000; }),
                     Upload, 5.0},
        TransferLoss{"ExecuteAtTheDriveCheck", Closing([](sim::Behaviour& b) { b.closeOnCommand = 'D'; }), Execute,
                     1.0},
        TransferLoss{"ExecuteAtTheRevisions", Closing([](sim::Behaviour& b) { b.closeOnCommand = 'R'; }), Execute,
                     1.0},
        TransferLoss{"ExecuteAtE", Closing([](sim::Behaviour& b) { b.closeOnCommand = 'E'; }), Execute, 1.0}),
    [](const ::testing::TestParamInfo<TransferLoss>& i) { return std::string(i.param.name); });

TEST(PortLost, DuringARunTheWindowStillStops) {
  sim::Behaviour b;
  b.execReply = 'X';
  b.afterExec = HubSimulator::Msg(254, 0, 7, 0);
  HubRig r(b);
  test::RecordingRunDisplay run;
  r.st.runDisplay = &run;
  for (int a = 0; a < 8; ++a) r.st.Axes.DriveModel[a] = 1;
  RunTime runtime(r.st, *r.link);
  bool closed = false;
  bool stopped = false;
  auto* timer = new QTimer;
  QElapsedTimer clock;
  clock.start();
  QObject::connect(timer, &QTimer::timeout, [&] {
    ExecStatus* w = runtime.Status();
    if (clock.elapsed() > 15000 && w) w->hide();  // gives up
    if (!w || !w->isVisible() || stopped) return;
    if (!closed && run.Count("yellow 7") == 1) {
      r.hub.Close();
      closed = true;
    }
    if (closed && LostCount(r) == 1) {
      // Told while the run window is up; it still stops.
      w->StopClicked();
      stopped = true;
    }
  });
  timer->start(10);
  runtime.Execute();
  delete timer;
  EXPECT_TRUE(stopped);
  EXPECT_FALSE(runtime.Status()->isVisible());
  ExpectGoneQuietly(r);
}

}  // namespace
}  // namespace kav
