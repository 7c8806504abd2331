// The receive handler and the hub's messages, the execute answer and the
// reset, on the scripted port and clock.
#include <gtest/gtest.h>

#include "link/execute.h"
#include "receiverig.h"
#include "scriptedmessages.h"

namespace kav {
namespace {

using test::Bytes;
using test::Rig;

// Byte 241 and the three bytes after it form a status message that the decoder takes out of the
// text, so "Hi" and "!" join as "Hi!". Once MMIActive is false, plain text no longer reaches the
// panel lines.
TEST(ReceiveHandler, PanelTextOnlyWhileThePanelIsActive) {
  Rig r;
  r.panelWin.shown = true;
  r.st.MMIActive = kTrue;
  r.Receive(Bytes({'H', 'i', 241, 65, 66, 67, '!'}));
  EXPECT_EQ(r.handler->Panel().lines[0], QStringLiteral("Hi!"));
  EXPECT_EQ(r.panelWin.lines[0], QStringLiteral("Hi!"));
  EXPECT_EQ(r.panelWin.sets.size(), 12);  // the status message lit the panel's grid
  r.st.MMIActive = kFalse;
  r.Receive("xy");
  EXPECT_EQ(r.handler->Panel().lines[0], QStringLiteral("Hi!"));
}

// A status message with no run window shown sets nothing anywhere. Once the window is shown it
// sets four indicators, and message 253 counts one step done.
TEST(ReceiveHandler, StatusGoesToTheShownRunWindowOrNowhere) {
  Rig r;
  r.Receive(Bytes({221, 0, 0, 0}));
  EXPECT_TRUE(r.status.sets.isEmpty() && r.panelWin.sets.isEmpty());
  r.status.shown = true;
  r.Receive(Bytes({221, 0, 0, 0, 253, 0, 0, 0}));
  EXPECT_EQ(r.status.sets.size(), 4);
  EXPECT_EQ(r.status.stepDone, 1);
}

// The leading 200 and 5 add no log entry. A line mark's number is its first data byte times 16
// plus the second: 1,2 gives 18 and 12,8 gives 200. Over these reads the handler writes three
// 'I's.
TEST(ReceiveHandler, LineMessagesMarkAndAnswerI) {
  Rig r;
  r.Receive(Bytes({200, 5, 254, 1, 2, 3}));
  r.Receive(Bytes({254, 12, 8, 0, 236, 0, 4, 0, 237, 0, 4, 0}));
  r.Receive(Bytes({235, 1, 0, 0, 235, 1, 0, 2, 235, 0, 0, 0}));
  EXPECT_EQ(r.run.log, (QStringList{"yellow 18", "yellow 200", "red 4", "plain 4", "counter -9", "counter 33",
                                    "counter hidden"}));
  EXPECT_EQ(r.port.written, QByteArray("III"));
}

// The decoder keeps the first half of a message across receive events and logs it only when all
// four bytes are in.
TEST(ReceiveHandler, MessageSplitAcrossReceiveEvents) {
  Rig r;
  r.Receive(Bytes({254, 0}));
  EXPECT_TRUE(r.run.log.isEmpty());
  r.Receive(Bytes({7, 0}));
  EXPECT_EQ(r.run.log, QStringList{"yellow 7"});
}

// A limit report hides the shown run window, logs two clears and asks LIMIT. A No skips the reset
// and leaves the threshold at 1. Under Yes, the stop report and the stack report each reset once.
// Drive index 100 is shown as drive 101 with an empty name.
TEST(ReceiveHandler, LimitReportHidesClearsAsksAndResets) {
  Rig r;
  r.status.shown = true;
  r.msgs.Answer(MsgResult::No);
  r.Receive(Bytes({252, 1, 0, 0}));
  EXPECT_EQ(r.status.hides, 1);
  EXPECT_EQ(r.run.log, (QStringList{"clear", "clear"}));
  EXPECT_EQ(r.resets, 0);
  EXPECT_EQ(r.ex.RThreshold(), 1);
  ASSERT_EQ(r.msgs.shown().size(), 1u);
  EXPECT_EQ(r.msgs.shown()[0].title, QStringLiteral("LIMIT"));
  r.msgs.Answer(MsgResult::Yes);
  r.Receive(Bytes({251, 0, 0, 0, 239, 3, 0, 0}));
  EXPECT_EQ(r.resets, 2);  // the stack report got the default answer: Yes
  r.msgs.clear();
  r.msgs.Answer(MsgResult::No);
  r.Receive(Bytes({252, 100, 0, 0}));  // drive beyond the tables: shown as sent
  ASSERT_EQ(r.msgs.shown().size(), 1u);
  EXPECT_TRUE(r.msgs.shown()[0].text.startsWith(QStringLiteral("Program halted: drive 101 () hit")));
}

// Three of these five messages open a box. None of them hides the window, logs anything or writes
// to the port. An announcement (255) is passed whole to the dispDrive hook.
TEST(ReceiveHandler, ReportsWithoutHidingAndIgnoredCodes) {
  Rig r;
  r.status.shown = true;
  r.Receive(Bytes({250, 0, 50, 0, 249, 1, 10, 12, 240, 3, 0, 0, 230, 1, 1, 1, 150, 1, 1, 1}));
  ASSERT_EQ(r.msgs.shown().size(), 3u);
  EXPECT_EQ(r.status.hides, 0);
  EXPECT_TRUE(r.run.log.isEmpty());
  EXPECT_TRUE(r.port.written.isEmpty());
  r.Receive(Bytes({255, 29, 8, 0}));
  EXPECT_EQ(r.announced, QList<QByteArray>{Bytes({255, 29, 8, 0})});
}

// The nested fault arrives while the window is up, so the window is shown only once and ends up
// with the second fault's word and labels. Each of the four 211 messages and the one 212 logs one
// clear, which makes five.
TEST(ReceiveHandler, DriveFaultFillsAndShowsTheWindowOnce) {
  Rig r;
  r.st.Axes.DriveModel[1] = 36;  // Drun
  r.status.shown = true;
  // A second fault while the window is up updates it.
  r.fault.whileUp = [&] { r.Receive(Bytes({211, 0, 0, 5})); };
  r.Receive(Bytes({211, 1, 64, 1}));
  EXPECT_EQ(r.fault.shows, 1);
  EXPECT_EQ(r.fault.word, 5);
  EXPECT_EQ(r.fault.caption, QStringLiteral("Drive Error"));
  EXPECT_EQ(r.fault.labels[13], QStringLiteral("current foldback"));  // the second fault: axis 1, model 1
  EXPECT_EQ(r.fault.message, QStringLiteral("We are experiencing a servo fault on axis 1. The program has been halted."));
  EXPECT_EQ(r.status.hides, 1);
  r.Receive(Bytes({211, 1, 64, 1}));
  EXPECT_EQ(r.fault.word, 8193);
  EXPECT_EQ(r.fault.labels[4], QStringLiteral("reserved"));
  r.Receive(Bytes({211, 120, 0, 0}));  // axis 121: shown as sent, model none
  EXPECT_EQ(r.fault.message, QStringLiteral("We are experiencing a servo fault on axis 121. The program has been halted."));
  r.Receive(Bytes({212, 2, 0, 0}));
  EXPECT_EQ(r.msgs.shown().back().title, QStringLiteral("Drive Error"));
  EXPECT_EQ(r.run.Count("clear"), 5);
}

// The outer read's trailing 254,0 and the nested 1,0 complete yellow 1. The nested 237,0 stays in
// the decoder until the last read completes plain 1, so no byte is lost or reordered.
TEST(ReceiveHandler, NestedCallsKeepEveryByteInOrder) {
  Rig r;
  r.status.shown = true;
  r.msgs.Answer(MsgResult::No);
  // The read that brings the stop report ends mid-message; while the stop
  // question is open the rest arrives with half of the next message.
  r.msgs.whileOpen = [&](const Message&) { r.Receive(Bytes({1, 0, 237, 0})); };
  r.Receive(Bytes({251, 0, 0, 0, 254, 0}));
  EXPECT_EQ(r.run.log, QStringList{"yellow 1"});
  EXPECT_TRUE(r.handler->Decoder().Collecting());
  r.Receive(Bytes({1, 0}));
  EXPECT_EQ(r.run.log, (QStringList{"yellow 1", "plain 1"}));
  EXPECT_FALSE(r.handler->Decoder().Collecting());
  EXPECT_TRUE(r.handler->TermRxBuf().empty());
}

// While TermActive is set the terminal takes raw bytes, even 254. Once it closes, the remaining
// 254,0,2,0 go to the decoder and log yellow 2.
TEST(ReceiveHandler, TerminalTakesBytesUntilItCloses) {
  Rig r;
  r.st.TermActive = kTrue;
  r.hooks.terminalChar = [&](uint8_t c) {
    r.term.append(static_cast<char>(c));
    if (r.term.size() == 5) r.st.TermActive = kFalse;  // closed mid-drain
  };
  r.Rebuild();
  r.Receive(Bytes({254, 0, 1, 'a', 'b', 254, 0, 2, 0}));
  EXPECT_EQ(r.term, Bytes({254, 0, 1, 'a', 'b'}));
  EXPECT_EQ(r.run.log, QStringList{"yellow 2"});
}

// ---- Execute and reset -----------------------------------------------------------

struct ExecRig : Rig {
  // Scripts the hub's reply to each command letter. C gives 29,8, which the Execute test reads as
  // firmware 1.29. D gives 16 zero bytes. Outside a reset, R gives "189" eight times, which
  // becomes revision 1.89. E gives execAnswer.
  ExecRig() {
    port.onWrite = [this](const QByteArray& b) {
      for (char c : b) {
        if (c == 'C') port.Arrive(0.01, Bytes({29, 8}));
        if (c == 'D') port.Arrive(0.01, QByteArray(16, '\0'));
        if (c == 'R' && !resetting) port.Arrive(0.01, QByteArray("189").repeated(8));
        // During a reset, each R is answered with Y after 0.2 s until acks runs out.
        if (c == 'R' && resetting && acks-- > 0) port.Arrive(0.2, "Y");
        if (c == 'E') port.Arrive(0.05, execAnswer);
      }
    };
    hooks2.showStatus = [this] { ++statusShown; };
    hooks2.showPanel = [this] { ++panelShown; };
    hooks2.received = [this](const QByteArray& b) { rest += b; };
  }
  QByteArray execAnswer = "X";
  bool resetting = false;
  int acks = 10;
  ExecuteHooks hooks2;
  int statusShown = 0, panelShown = 0;
  QByteArray rest;
};

// The answer M opens the panel window. The bytes after it are passed on through hooks2.received.
TEST(Execute, RunsTheChecksThenOpensTheNamedWindow) {
  ExecRig r;
  r.execAnswer = QByteArray("M") + Bytes({254, 0, 1, 0});
  ExecuteClicked(r.ex, r.st, r.hooks2);
  EXPECT_EQ(r.port.written, QByteArray("SCDRE"));
  EXPECT_EQ(r.panelShown, 1);
  EXPECT_EQ(r.rest, Bytes({254, 0, 1, 0}));  // the first message goes on to the handler
  EXPECT_EQ(r.st.HubFirmware, 1.29f);
  EXPECT_EQ(r.st.Axes.DriveRevision[7], 1.89f);
  EXPECT_TRUE(r.msgs.shown().empty());
}

// Answering No to the changed-program question stops the run before any command is written.
TEST(Execute, ChangedProgramAnsweredNoSendsNothing) {
  ExecRig r;
  r.st.ProgChanged = kTrue;
  r.msgs.Answer(MsgResult::No);
  ExecuteClicked(r.ex, r.st, r.hooks2);
  EXPECT_TRUE(r.port.written.isEmpty());
  EXPECT_EQ(r.msgs.shown()[0].text, QStringLiteral("You have changed your program since the last time you "
                                                   "downloaded it.  Do you want to execute anyway?"));
  EXPECT_EQ(r.msgs.shown()[0].title, QStringLiteral("Kavdesk"));
}

// An answer that starts with 254 is neither X nor M. It is waited out past 1 s, then a question
// box names the E command and no window opens.
TEST(Execute, AnswerNotStartingWithXOrMTimesOut) {
  ExecRig r;
  r.execAnswer = Bytes({254, 0, 1, 0}) + "X";
  const double t0 = r.clock.now;
  ExecuteClicked(r.ex, r.st, r.hooks2);
  EXPECT_GT(r.clock.now - t0, 1.0);
  EXPECT_EQ(r.statusShown + r.panelShown, 0);
  ASSERT_EQ(r.msgs.shown().size(), 1u);
  EXPECT_EQ(r.msgs.shown()[0].icon, MsgIcon::Question);
  EXPECT_TRUE(r.msgs.shown()[0].text.contains(QStringLiteral("execute (E) command")));
}

// D gets no reply, so E is never sent, and the threshold is back at 1 afterwards.
TEST(Execute, SilentDriveScanStopsBeforeE) {
  ExecRig r;
  r.port.onWrite = [&](const QByteArray& b) {
    if (b == "C") r.port.Arrive(0.01, Bytes({29, 8}));
  };
  ExecuteClicked(r.ex, r.st, r.hooks2);
  EXPECT_EQ(r.port.written, QByteArray("SCD"));
  EXPECT_EQ(r.msgs.shown()[0].text, QStringLiteral("The Ombrix Hub is not responding to the D command.  Is it "
                                                   "connected to the right port and turned on?"));
  EXPECT_EQ(r.ex.RThreshold(), 1);
}

// All ten R commands are answered, the yield runs once and no box is shown.
TEST(ResetDrive, TenAnswersWithinSixSeconds) {
  ExecRig r;
  r.resetting = true;
  int yields = 0;
  ResetDrive(r.ex, r.st, [&] { ++yields; });
  EXPECT_EQ(yields, 1);
  EXPECT_EQ(r.port.written, QByteArray(10, 'R'));
  EXPECT_TRUE(r.msgs.shown().empty());
}

// After five acks the sixth R gets no answer. The reset gives up just after 6 s with "Can't
// reset".
TEST(ResetDrive, SilenceAfterFiveGivesCantResetAfterSixSeconds) {
  ExecRig r;
  r.resetting = true;
  r.acks = 5;
  const double t0 = r.clock.now;
  ResetDrive(r.ex, r.st, {});
  EXPECT_EQ(r.port.written, QByteArray(6, 'R'));
  EXPECT_GT(r.clock.now - t0, 6.0);
  EXPECT_LT(r.clock.now - t0, 6.1);
  ASSERT_EQ(r.msgs.shown().size(), 1u);
  EXPECT_EQ(r.msgs.shown()[0].title, QStringLiteral("Can't reset"));
}

}  // namespace
}  // namespace kav
