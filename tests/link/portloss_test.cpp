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

TEST(PortLost, DuringADownload) {
  sim::Behaviour b;
  b.closeAtLine = 10;
  HubRig r(b, LinkUi{TransferUi{nullptr, nullptr, [] { QApplication::processEvents(); }}, {}});
  EXPECT_FALSE(r.link->DownloadProg(0));
  RunUntil([&] { return LostCount(r) > 0; });
  EXPECT_TRUE(r.Texts().contains(QStringLiteral(
      "The Ombrix Hub has stopped responding during transfer of program line 11. Is it connected and turned on?")))
      << r.Texts().join('|').toStdString();
  ExpectGoneQuietly(r);
}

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
