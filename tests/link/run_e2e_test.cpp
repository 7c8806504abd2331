// A program run end to end against the simulated hub over the pseudo-
// terminal: Execute, the drive checks, the run window, the hub's marks and
// status, a halt report, the reset; the emulator's panel text and keys; the
// terminal's echo.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "hubrig.h"
#include "link/ui/runtime.h"

namespace kav {
namespace {

using sim::HubSimulator;
using test::HubRig;

// The test main owns the application.
QApplication& App() { return *qApp; }

// Runs `step` every 10 ms inside whatever modal loop runs, until it
// returns true. Steps that have not finished after 30 s fail the test and
// hide every window, so the modal loop ends; steps still unfinished when the
// driver goes out of scope (the run ended another way) fail it too.
class Driver {
 public:
  explicit Driver(std::function<bool()> step) : step_(std::move(step)) {
    clock_.start();
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start(10);
  }
  ~Driver() {
    if (!finished_) ADD_FAILURE() << "the driven steps never finished";
  }
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

 private:
  void Tick() {
    if (step_()) {
      finished_ = true;
      timer_.stop();
    } else if (clock_.elapsed() > 30000) {
      timer_.stop();
      for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    }
  }

  std::function<bool()> step_;
  QTimer timer_;
  QElapsedTimer clock_;
  bool finished_ = false;
};

struct RunRig : HubRig {
  explicit RunRig(const sim::Behaviour& b) : HubRig((App(), b)) {
    st.runDisplay = &run;
    for (int a = 0; a < 8; ++a) {
      st.Axes.DriveModel[a] = 1;
      st.Axes.LimitMode[a] = 0;
    }
    runtime = std::make_unique<RunTime>(st, *link);
  }
  test::RecordingRunDisplay run;
  std::unique_ptr<RunTime> runtime;
};

TEST(RunEndToEnd, ExecuteMarksHaltAndReset) {
  sim::Behaviour b;
  b.execReply = 'X';
  b.afterExec = HubSimulator::Msg(254, 0, 3, 0) + HubSimulator::Msg(241, 0, 0, 0) + HubSimulator::Msg(237, 0, 3, 0) +
                HubSimulator::Msg(254, 0, 5, 0) + HubSimulator::Msg(221, 0x0F, 0, 0);
  RunRig r(b);
  int stage = 0;
  Driver drive([&] {
    ExecStatus* w = r.runtime->Status();
    if (stage == 0 && w && w->isVisible() && r.run.Count("yellow 5") == 1 &&
        w->LedAt(IoArray::OUTlo, 0) == Led::GreenOff) {
      EXPECT_EQ(w->LedAt(IoArray::INlo, 0), Led::Green);
      EXPECT_EQ(w->LedAt(IoArray::INlo, 7), Led::Red);
      r.hub.Push(HubSimulator::Msg(252, 0, 0, 0));
      stage = 1;
    }
    return stage == 1;
  });
  r.runtime->Execute();  // returns when the halt report hid the window
  ASSERT_TRUE(r.runtime->Status()) << r.Texts().join('|').toStdString() << r.hub.Commands().toStdString();
  EXPECT_FALSE(r.runtime->Status()->isVisible());
  EXPECT_EQ(r.Texts().size(), 1);
  EXPECT_EQ(r.msgs.shown().at(0).title, QStringLiteral("LIMIT"));
  EXPECT_EQ(r.hub.ResetsSeen(), 10);
  EXPECT_FALSE(r.hub.Halted());
  const QByteArray cmds = r.hub.Commands();
  EXPECT_TRUE(cmds.startsWith("SCDREXII")) << cmds.toStdString();
  EXPECT_EQ(cmds.count('R'), 11);
  EXPECT_EQ(r.run.log.mid(0, 3), (QStringList{"yellow 3", "plain 3", "yellow 5"}));
  EXPECT_GE(r.run.Count("clear"), 2);
}

TEST(RunEndToEnd, DriveFaultClosesTheRunAndShowsTheFaultWindow) {
  sim::Behaviour b;
  b.execReply = 'X';
  b.afterExec = HubSimulator::Msg(254, 0, 7, 0);
  RunRig r(b);
  r.st.Axes.DriveModel[2] = 26;  // Tolm on axis 3
  bool pushed = false;
  bool second = false;
  Driver drive([&] {
    ExecStatus* w = r.runtime->Status();
    if (!pushed && w && w->isVisible() && r.run.Count("yellow 7") == 1) {
      r.hub.Push(HubSimulator::Msg(211, 2, 64, 1));
      pushed = true;
    }
    ServoFault* f = r.runtime->Fault();
    if (pushed && f && f->isVisible()) {
      EXPECT_FALSE(w->isVisible());
      EXPECT_EQ(f->windowTitle(), QStringLiteral("Drive Error"));
      EXPECT_EQ(f->Label1(13).text(), QStringLiteral("motor resistance"));
      EXPECT_EQ(f->FaultMessage().text(),
                QStringLiteral("We are experiencing a fault on axis 3. The program has been halted."));
      if (!second) {
        EXPECT_TRUE(f->IsRed(0) && f->IsRed(13) && !f->IsRed(1));
        // A second fault while the window is up updates it in place.
        r.hub.Push(HubSimulator::Msg(211, 2, 0, 2));
        second = true;
        return false;
      }
      if (!f->IsRed(1)) return false;
      EXPECT_FALSE(f->IsRed(0) || f->IsRed(13));
      f->findChild<QAbstractButton*>(QStringLiteral("OK"))->click();
      return true;
    }
    return false;
  });
  r.runtime->Execute();
  ASSERT_TRUE(r.runtime->Fault());
  EXPECT_FALSE(r.runtime->Fault()->isVisible());
  EXPECT_TRUE(r.msgs.shown().empty());
  EXPECT_GE(r.run.Count("clear"), 1);
}

TEST(RunEndToEnd, PanelEmulatorShowsTextAndSendsKeys) {
  sim::Behaviour b;
  b.execReply = 'M';
  b.execGlued = true;  // the answer and the first text come in one read
  b.afterExec = QByteArray("\x1b" "EEnter length") + "\n" + HubSimulator::Msg(254, 0, 1, 0) + "> 12";
  RunRig r(b);
  bool keysSent = false;
  Driver drive([&] {
    FakeMMI* w = r.runtime->Panel();
    if (!w || !w->isVisible()) return false;
    if (!keysSent && w->TextLine(1).text() == QStringLiteral("> 12")) {
      EXPECT_EQ(w->TextLine(0).text(), QStringLiteral("Enter length"));
      w->KeyClicked('5');
      w->KeyClicked('\r');
      keysSent = true;
      return false;
    }
    if (keysSent && r.hub.Commands().endsWith("5\r")) {
      w->StopClicked();
      return true;
    }
    return false;
  });
  r.runtime->Execute();
  EXPECT_TRUE(r.msgs.shown().empty());
  EXPECT_TRUE(r.hub.Commands().startsWith("SCDREM")) << r.hub.Commands().toStdString();
  EXPECT_FALSE(IsSet(r.st.MMIActive));
  EXPECT_EQ(r.run.Count("yellow 1"), 1);
  QElapsedTimer t;
  t.start();
  while (!r.hub.Commands().endsWith("S") && t.elapsed() < 2000) QApplication::processEvents();
  EXPECT_TRUE(r.hub.Commands().endsWith("5\rS"));
}

TEST(RunEndToEnd, TerminalEchoesThroughTheHub) {
  sim::Behaviour b;
  b.routerEcho = true;
  RunRig r(b);
  r.link->Exchange().SetRThreshold(1);
  Driver drive([&] {
    VQLterm* t = r.runtime->Terminal();
    if (!t || !t->isVisible()) return false;
    if (t->CommandText().toPlainText().isEmpty() && t->Transcript().History().isEmpty()) {
      t->CommandText().setPlainText(QStringLiteral("2MV\n"));
      t->SendCommandBox();
    }
    if (t->Transcript().History() == QStringLiteral("$2MV$\r\n2MV\r\n\n")) {
      t->hide();
      return true;
    }
    return false;
  });
  r.runtime->OpenTerminal();
  EXPECT_EQ(r.runtime->Terminal()->Transcript().History(), QStringLiteral("$2MV$\r\n2MV\r\n\n"));
  EXPECT_FALSE(IsSet(r.st.TermActive));
  QElapsedTimer t;
  t.start();
  while (r.hub.RouterLines().size() < 2 && t.elapsed() < 2000) QApplication::processEvents();
  EXPECT_EQ(r.hub.RouterLines(), (QList<QByteArray>{"2MV", "0HM"}));
}

TEST(RunEndToEnd, TerminalShowsAStreamingDriveInOrder) {
  // A drive answering without pause at the line's rate: every character is
  // shown in order and none reaches the hub-message decoder.
  sim::Behaviour b;
  b.paced = true;
  RunRig r(b);
  r.link->Exchange().SetRThreshold(1);
  test::RandomValues rnd(31);
  QByteArray stream;
  for (int i = 0; i < 8000; ++i) stream.append(static_cast<char>(rnd.pick(0, 254)));
  TermTranscript expected;
  for (char c : stream) expected.ProcessChar(static_cast<uint8_t>(c));
  QString onScreen = expected.History();
  onScreen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  onScreen.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  bool pushed = false;
  Driver drive([&] {
    VQLterm* t = r.runtime->Terminal();
    if (!t || !t->isVisible()) return false;
    if (!pushed) {
      r.hub.Push(stream);
      pushed = true;
    }
    if (t->Transcript().History() != expected.History() || t->History().toPlainText() != onScreen) return false;
    t->hide();
    return true;
  });
  r.runtime->OpenTerminal();
  EXPECT_EQ(r.runtime->Terminal()->Transcript().History(), expected.History());
  EXPECT_EQ(r.runtime->Terminal()->History().toPlainText(), onScreen);
  EXPECT_TRUE(r.run.log.isEmpty());
  EXPECT_TRUE(r.runtime->Handler().TermRxBuf().empty());
  EXPECT_FALSE(IsSet(r.st.TermActive));
}

}  // namespace
}  // namespace kav
