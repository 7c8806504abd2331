// The receive handler on a busy line: a drive streaming into the open
// terminal, and a noisy line with message boxes that stay open while more
// bytes come in. Every read that arrives while the handler lets the event
// loop run is a nested receive event here, as in the program.
#include <gtest/gtest.h>

#include <algorithm>

#include "link/hubcheck.h"
#include "randomvalues.h"
#include "receiverig.h"

namespace kav {
namespace {

using test::Bytes;
using test::Rig;

// A line that hands out its bytes in reads of random length, each read
// delivered as a receive event of its own.
struct Line {
  Line(Rig& r, QByteArray bytes, unsigned seed) : rig(r), data(std::move(bytes)), rnd(seed) {}
  // One read of lo..hi bytes (fewer at the end); false once all is sent.
  bool Read(int lo, int hi) {
    if (sent >= data.size()) return false;
    const qsizetype n = std::min<qsizetype>(rnd.pick(lo, hi), data.size() - sent);
    rig.port.Arrive(0, data.mid(sent, n));
    sent += n;
    ++reads;
    rig.handler->NewOnComm();
    return true;
  }
  bool Done() const { return sent >= data.size(); }

  Rig& rig;
  QByteArray data;
  test::RandomValues rnd;
  qsizetype sent = 0;
  long long reads = 0;
};

// Counts how deep a hook is entered within itself.
struct Depth {
  int now = 0, most = 0;
  template <class F>
  void In(F&& f) {
    most = std::max(most, ++now);
    f();
    --now;
  }
};

TEST(ReceiveStress, StreamingTerminalStaysFlatAndShowsEveryCharacterInOrder) {
  // 120,000 characters: over a minute and a half of the line at 19200
  // baud. A read of one byte arrives during the yield after each character:
  // the line keeps exactly the terminal's pace and the queue never runs
  // empty while it streams.
  test::RandomValues gen(11);
  QByteArray bytes;
  for (int i = 0; i < 120000; ++i) bytes.append(static_cast<char>(gen.pick(0, 255)));
  Rig r;
  Line line(r, bytes, 12);
  Depth yields;
  r.st.TermActive = kTrue;
  r.hooks.yield = [&] {
    yields.In([&] {
      line.Read(1, 1);
    });
  };
  r.Rebuild();
  line.Read(1, 8);
  // The stream can end while a read is still queued: the line's last bytes
  // come with later receive events.
  while (line.Read(1, 64)) {
  }
  EXPECT_TRUE(line.Done());
  EXPECT_GT(line.reads, 100000);
  EXPECT_EQ(yields.most, 1);
  EXPECT_EQ(r.term.size(), bytes.size());
  EXPECT_TRUE(r.term == bytes);
  EXPECT_TRUE(r.handler->TermRxBuf().empty());
  EXPECT_TRUE(r.run.log.isEmpty());
}

// Message boxes that stay open a while: the line goes on delivering while
// each is up. Records how many are open at once and whether one report's
// box was open twice.
struct SlowBoxes : ScriptedMessages {
  using ScriptedMessages::Show;
  MsgResult Show(const Message& m) override {
    const MsgResult r = ScriptedMessages::Show(m);
    if (open.contains(m.title)) sameTwice = true;
    open << m.title;
    most = std::max(most, static_cast<int>(open.size()));
    if (whileOpen) whileOpen();
    open.removeOne(m.title);
    return r;
  }
  std::function<void()> whileOpen;
  QStringList open;
  int most = 0;
  bool sameTwice = false;
};

TEST(ReceiveStress, NoisyLineKeepsBoxesBoundedAndLineMarksInOrder) {
  // 240,000 random bytes (over two minutes of the line) with a valid line
  // mark after every 40 to 120 of them; the noise holds no line mark of its
  // own, so the marks shown are exactly the valid ones.
  test::RandomValues gen(21);
  QByteArray bytes;
  QStringList marks;
  while (bytes.size() < 240000) {
    for (int i = gen.pick(40, 120); i > 0; --i) {
      const int b = gen.pick(0, 255);
      bytes.append(static_cast<char>(b == 254 ? 253 : b));
    }
    const int mark = static_cast<int>(marks.size() % 200);
    bytes += Bytes({254, mark / 16, mark % 16, 0});
    marks << QStringLiteral("yellow %1").arg(mark);
  }
  Rig r;
  SlowBoxes boxes;
  r.st.messages = &boxes;
  Line line(r, bytes, 22);
  Depth events;
  // A box stays up while four reads of up to 300 bytes come in; the reset
  // after a Yes lets the event loop run once first.
  boxes.whileOpen = [&] {
    for (int k = 0; k < 4; ++k) events.In([&] { line.Read(1, 300); });
  };
  r.hooks.resetDrive = [&] {
    ++r.resets;
    events.In([&] { line.Read(1, 300); });
  };
  r.hooks.dispDrive = [&](const QByteArray& m, bool tellUnknown) {
    DispDrive(r.ex, r.st, m, AnnounceHooks{}, tellUnknown);
  };
  r.hooks.faultWindow = nullptr;
  r.Rebuild();
  while (line.Read(1, 64)) {
  }
  EXPECT_TRUE(line.Done());
  // The distinct report boxes: LIMIT, STOP, Old firmware, Wrong drive,
  // Drive not found, Stack Overflow, Stack Underflow, Drive Error and
  // Unknown device.
  EXPECT_FALSE(boxes.sameTwice);
  EXPECT_LE(boxes.most, 9);
  EXPECT_GE(boxes.most, 3);  // boxes did open over one another
  EXPECT_LE(events.most, 10);
  EXPECT_GT(boxes.shown().size(), 200u);
  EXPECT_GT(r.resets, 20);
  EXPECT_EQ(r.handler->OpenReports(), 0);
  EXPECT_TRUE(r.handler->TermRxBuf().empty());
  QStringList yellow;
  for (const QString& e : r.run.log)
    if (e.startsWith(QLatin1String("yellow"))) yellow << e;
  EXPECT_EQ(yellow, marks);
}

TEST(ReceiveStress, ReportArrivingWhileItsBoxIsOpenOpensNoSecondBox) {
  Rig r;
  r.status.shown = true;
  int inside = 0;
  r.msgs.whileOpen = [&](const Message&) {
    // A second stop report, a missing drive and a line mark arrive.
    r.Receive(Bytes({251, 0, 0, 0, 240, 2, 0, 0, 254, 0, 9, 0}));
    inside = static_cast<int>(r.msgs.shown().size());
  };
  r.Receive(Bytes({251, 0, 0, 0}));
  EXPECT_EQ(inside, 2);  // STOP, then Drive not found over it
  ASSERT_EQ(r.msgs.shown().size(), 2u);
  EXPECT_EQ(r.msgs.shown()[0].title, QStringLiteral("STOP"));
  EXPECT_EQ(r.msgs.shown()[1].title, QStringLiteral("Drive not found"));
  EXPECT_EQ(r.resets, 1);
  EXPECT_EQ(r.run.log, QStringList{"yellow 9"});
  // Once the box is closed the same report asks again.
  r.Receive(Bytes({251, 0, 0, 0}));
  EXPECT_EQ(r.msgs.shown().size(), 3u);
  EXPECT_EQ(r.resets, 2);
}

TEST(ReceiveStress, AnUnknownDeviceAnnouncedTwiceTellsOnceAndKeepsTheLastFirmware) {
  // The second announcement arrives while the first one's box is open: no
  // second box, but the firmware it carries is taken as if it came later.
  Rig r;
  r.hooks.dispDrive = [&](const QByteArray& m, bool tellUnknown) {
    DispDrive(r.ex, r.st, m, AnnounceHooks{}, tellUnknown);
  };
  r.Rebuild();
  bool nested = false;
  r.msgs.whileOpen = [&](const Message&) {
    if (nested) return;
    nested = true;
    r.Receive(Bytes({255, 29, 99, 0}));
  };
  r.Receive(Bytes({255, 19, 97, 0}));
  ASSERT_EQ(r.msgs.shown().size(), 1u);
  EXPECT_EQ(r.msgs.shown()[0].title, QStringLiteral("Unknown device"));
  EXPECT_EQ(r.st.HubFirmware, FirmwareFromCode(29));
}

}  // namespace
}  // namespace kav
