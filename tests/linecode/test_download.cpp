// The Download command: its order of checks, their exact messages, and what
// it hands to the link.
#include <gtest/gtest.h>

#include <functional>

#include "linecode/checks.h"
#include "linecode/downloadcommand.h"
#include "linecode/downloadmessages.h"
#include "linecode/linecode.h"
#include "linecode_fixture.h"
#include "model/lineclass.h"
#include "scriptedmessages.h"

namespace kav {
namespace {

using testing::ResetState;

// A link that answers the hub check with a fixed reply and records commands.
class FakeHub : public HubServices {
 public:
  // The port state decides whether Run writes anything: with open false the NoHub case expects
  // `sent` to stay empty, so the "S" command only goes out on an open port.
  bool PortOpen() const override { return open; }
  void SendCommand(const QByteArray& cmd) override { sent.push_back(cmd); }
  // The reply's first byte carries the firmware, traced in the clean test: 0x14 is 20, and
  // DownloadProg sees 1.20. An empty reply makes Run return NoHub.
  QByteArray CheckDrive() override { return reply; }
  // Counts the transfer and keeps the firmware it was given, then runs the optional hook while
  // DownloadBusy is still set. This lets a test start a second run inside a transfer that is in
  // progress.
  bool DownloadProg(float firmware) override {
    ++transfers;
    firmwareSeen = firmware;
    if (during) during();
    // The transfer compiles every line, as the real link does.
    st->StringPool.clear();
    st->PoolLen = 0;
    for (int i = 0; i < kLineCount; ++i) Compile(*st, i);
    // Every fake transfer clears the busy flag, whether it succeeds or fails, so the tests after a
    // transfer can expect kFalse.
    st->DownloadBusy = kFalse;
    return result;
  }

  // Set in SetUp. DownloadProg dereferences it, so a FakeHub used without a state must never reach
  // a transfer.
  AppState* st = nullptr;
  bool open = true;
  QByteArray reply = QByteArray("\x14\x08", 2);  // firmware 1.20, eight-axis hub
  bool result = true;
  int transfers = 0;
  float firmwareSeen = 0;
  // Empty by default; SecondStartDuringTransferDoesNothing fills it to run a nested Run.
  std::function<void()> during;
  // Holds every command in order. A completed run is expected to leave exactly one "S" here.
  std::vector<QByteArray> sent;
};

class Download : public ::testing::Test {
 public:
  // ProgChanged starts as kTrue so each test can see whether a run cleared it. Only a completed
  // transfer clears it.
  void SetUp() override {
    ResetState(st);
    st.messages = &msg;
    hub.st = &st;
    st.ProgChanged = kTrue;
  }
  // Builds a fresh command on each call, so the tests share no command state between runs.
  DownloadOutcome Run() { return DownloadCommand(st, hub, msg).Run(); }
  // Sets only the type and axis of record i, leaving the other fields as ResetState left them. It
  // returns the record so the caller can set the fields its case needs.
  ProgLine& Line(int i, int type, int axis = 0) {
    st.Prog[i].InstType = static_cast<int16_t>(type);
    st.Prog[i].Axis = static_cast<int16_t>(axis);
    return st.Prog[i];
  }
  // Joins each shown message as "title | text", in the order shown, so a whole refusal can be
  // compared as one list.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const Message& m : msg.shown()) out.push_back((m.title + " | " + m.text).toStdString());
    return out;
  }

  AppState st;
  ScriptedMessages msg;
  FakeHub hub;
};

TEST_F(Download, CleanProgramIsSentAndMarkedUnchanged) {
  Line(0, kFeedLength);
  EXPECT_EQ(Run(), DownloadOutcome::Completed);
  EXPECT_EQ(hub.sent, std::vector<QByteArray>{"S"});
  EXPECT_EQ(hub.transfers, 1);
  EXPECT_FLOAT_EQ(hub.firmwareSeen, 1.20f);
  EXPECT_EQ(st.ProgChanged, kFalse);
  EXPECT_EQ(st.DownloadBusy, kFalse);
  EXPECT_TRUE(msg.shown().empty());
}

// Two failures in a row. A false transfer result gives TransferFailed, then an empty hub reply
// gives NoHub before any transfer. Neither clears ProgChanged.
TEST_F(Download, FailedTransferOrSilentHubKeepsProgramChanged) {
  hub.result = false;
  EXPECT_EQ(Run(), DownloadOutcome::TransferFailed);
  EXPECT_EQ(st.ProgChanged, kTrue);
  hub.reply.clear();
  EXPECT_EQ(Run(), DownloadOutcome::NoHub);
  EXPECT_EQ(st.ProgChanged, kTrue);
  EXPECT_EQ(st.DownloadBusy, kFalse);
  // Without an open port nothing is written; the hub check reports.
  hub.sent.clear();
  hub.open = false;
  EXPECT_EQ(Run(), DownloadOutcome::NoHub);
  EXPECT_TRUE(hub.sent.empty());
}

TEST_F(Download, SecondStartDuringTransferDoesNothing) {
  DownloadOutcome inner = DownloadOutcome::Completed;
  DownloadCommand cmd(st, hub, msg);
  // Runs inside the outer transfer while the busy flag is set. The nested Run must return Busy
  // without a second transfer.
  hub.during = [&] {
    EXPECT_EQ(st.DownloadBusy, kTrue);
    inner = cmd.Run();
  };
  EXPECT_EQ(cmd.Run(), DownloadOutcome::Completed);
  EXPECT_EQ(inner, DownloadOutcome::Busy);
  EXPECT_EQ(hub.transfers, 1);
  // The flag is set from outside, with no transfer running, and Run still refuses with Busy.
  st.DownloadBusy = kTrue;  // another window's run
  EXPECT_EQ(Run(), DownloadOutcome::Busy);
  // Only the first, completed run sent its "S". Neither Busy run wrote to the link.
  EXPECT_TRUE(hub.sent.size() == 1);
}

// The firmware code byte decides each gate: If Moving passes at 5 and is refused at 4, and
// Start/Stop passes at 6 and is refused at 5.
TEST_F(Download, FirmwareGates) {
  struct Case {
    int type;
    char code;
    DownloadOutcome want;
  } cases[] = {
      {kIfMoving, 5, DownloadOutcome::Completed},
      {kIfMoving, 4, DownloadOutcome::Refused},
      {kStartStop, 6, DownloadOutcome::Completed},
      {kStartStop, 5, DownloadOutcome::Refused},
  };
  for (const Case& c : cases) {
    ResetState(st);
    msg.clear();
    // Gives the line a branch target inside the program, so that only the firmware gate can refuse
    // it.
    Line(0, c.type).GotoLine = 0;
    // Only the firmware code byte changes between cases; the second byte stays at the default
    // 0x08.
    hub.reply = QByteArray(1, c.code) + '\x08';
    EXPECT_EQ(Run(), c.want) << c.type << " " << int(c.code);
  }
  // The messages are cleared on each pass, so only the last case's refusal remains: Start/Stop at
  // code 5.
  EXPECT_EQ(Texts(), std::vector<std::string>{
                         "Old Firmware | You need hub firmware version 1.06 or later to use the Start/Stop "
                         "instruction.  Please remove this instruction from your program or upgrade the "
                         "firmware in your hub."});
  ResetState(st);
  msg.clear();
  Line(0, kIfMoving);
  // The If Moving refusal is checked in a separate run, because the loop's last case overwrites
  // its message.
  hub.reply = QByteArray("\x04\x08", 2);
  Run();
  EXPECT_EQ(Texts(), std::vector<std::string>{
                         "Old Firmware | You need hub firmware version 1.05 or later to use the If Moving "
                         "instruction.  Please remove this instruction from your program or upgrade the "
                         "firmware in your hub."});
}

// Each refusal: a program, and the one message (title | text) it must draw.
struct Refusal {
  const char* name;
  std::function<void(Download&, AppState&)> make;
  // Each message is checked in full and in order. One case expects two messages, so a check may
  // report every offending line before it refuses.
  std::vector<std::string> messages;
};

TEST_F(Download, EachCheckRefusesWithItsMessage) {
  const Refusal cases[] = {
      {"feed on axis index 4 of the four-axis hub",
       [](Download& d, AppState& s) { s.HubModel = 1; s.Axes.AxisName[4] = "Cutter"; d.Line(2, kFeedLength, 4); },
       {"Can't Download | On line 3 you have an instruction that uses Cutter.  The HubTresk only supports four axes."}},
      {"hub inputs 5 to 8",
       [](Download& d, AppState& s) { s.HubModel = 1; d.Line(0, kWaitInput, 4).IOnum = 5; },
       {"Can't download | On line 1 of your program you have an instruction that uses input 6. The Hub Tresk has "
        "only four on-board inputs."}},
      {"set output past the hub's own I/O",
       [](Download& d, AppState& s) { s.HubModel = 1; s.Axes.AxisName[5] = "Six"; d.Line(9, kSetOutput, 5); },
       {"Can't Download | On line 10 you have an instruction that uses Six.  The HubTresk only supports four axes."}},
      {"two output-4 lines give two messages",
       [](Download& d, AppState& s) {
         s.Axes.DriveModel[0] = 1;
         d.Line(0, kSetOutput).IOnum = 3;
         d.Line(4, kSetOutput).IOnum = 3;
       },
       {"Can't download | On line 1 of your program you have a Set Output instruction using Output 4.  Ixo drives "
        "have only 3 outputs.",
        "Can't download | On line 5 of your program you have a Set Output instruction using Output 4.  Ixo drives "
        "have only 3 outputs."}},
      {"variable no prompt fills",
       [](Download& d, AppState&) {
         // Variable index 3 of a distance is named Dist4 in the message.
         ProgLine& p = d.Line(6, kFeedLength);
         p.DistFromMMI = kTrue;
         p.MMIVar = 3;
       },
       {"Can't Download | You are using the MMI variable Dist4 in program line 7.  But there is no MMI Prompt "
        "instruction to put data into that variable."}},
      {"speed prompt with a ratio above 40",
       [](Download& d, AppState& s) {
         // 20000 / 400 = 50 is above 40, so the check refuses. ChecksThatPass uses 500, which
         // gives exactly 40 and passes, so the limit is inclusive.
         s.Axes.SprCode[1] = 16;
         s.Axes.CustomSpr[1] = 20000;
         s.Axes.StepsPerUnit[1] = 400;
         s.Axes.UnitName[1] = "in";
         ProgLine& p = d.Line(2, kMMIPrompt, 1);
         p.SubType = 1;
       },
       {"Can't Download | You are using an MMI prompt on program line 3 to enter a speed for Axis 2.  This will "
        "result in a calculation error because the ratio of steps/rev to steps/in is larger than 40.  Please "
        "reduce the steps/rev or choose a different unit definition for Axis 2."}},
      {"drive set to none",
       [](Download& d, AppState& s) { s.Axes.DriveModel[2] = 0; d.Line(11, kSeekHome, 2); },
       {"No drive found | The instruction on line 12 uses drive 3, but that drive model is set for \"none\"."}},
      {"jog axis set to none",
       [](Download& d, AppState& s) {
         s.Axes.DriveModel[3] = 0;
         // The up/down jog axis is checked as well: JogAxisUD 3 is reported as drive 4.
         ProgLine& p = d.Line(1, kMMIPrompt);
         p.SubType = 4;
         p.JogActiveUD = kTrue;
         p.JogAxisUD = 3;
       },
       {"No drive found | The instruction on line 2 uses drive 4, but that drive model is set for \"none\"."}},
      {"call without return", [](Download& d, AppState&) { d.Line(0, kCall); },
       {"Call without Return | You have subroutine Calls in your program, but no Return instructions.  That is "
        "not allowed."}},
      {"return without call", [](Download& d, AppState&) { d.Line(0, kReturn); },
       {"Return without Call | You have Return instructions in your program, but no subroutine Calls.  That is "
        "not allowed."}},
      {"two moves on one axis through a wait time",
       [](Download& d, AppState& s) {
         s.Axes.AxisName[0] = "Feeder";
         d.Line(3, kFeedLength).ProceedAtOnce = kTrue;
         d.Line(4, kWaitTime);
         d.Line(5, kFeedPosition);
       },
       {"Two moves on same axis | You can't do 2 moves on \"Feeder\" at the same time, but you seem to be "
        "attempting that on lines 4 and 6. Perhaps you should change line 4 to the option \"Wait for end of "
        "move before executing the next instruction.\""}},
      {"more repeats",
       [](Download& d, AppState& s) { d.Line(0, kRepeat); d.Line(1, kRepeat); d.Line(2, kEndRepeat); LinkRepeats(s); },
       {"Kavdesk | Can't download.  You have more Repeats than End Repeats."}},
      {"more end repeats",
       [](Download& d, AppState& s) { d.Line(0, kRepeat); d.Line(1, kEndRepeat); d.Line(2, kEndRepeat); LinkRepeats(s); },
       {"Kavdesk | Can't download.  You have more End Repeats than Repeats."}},
      {"end repeat before its repeat",
       [](Download& d, AppState& s) { d.Line(0, kEndRepeat); d.Line(1, kRepeat); LinkRepeats(s); },
       {"End Repeat goes at End | Can't download.  You have and End Repeat at the beginning of a Repeat loop.  "
        "End Repeat goes at the end of the loop."}},
      {"reset loop aimed at a line that is no repeat",
       [](Download& d, AppState&) { d.Line(4, kResetLoop).GotoLine = 2; },
       {"Can't Download | Can't download.  The Reset Repeat Loop instruction on line 5 does not point at a Repeat "
        "instruction."}},
      {"reset loop aimed past the program",
       [](Download& d, AppState&) { d.Line(4, kResetLoop).GotoLine = 230; },
       {"Can't Download | Can't download.  The Reset Repeat Loop instruction on line 5 does not point at a Repeat "
        "instruction."}},
      {"go to past the program",
       [](Download& d, AppState&) { d.Line(8, kGoTo).GotoLine = 200; },
       {"Can't Download | Can't download.  The instruction on line 9 branches to a line that is not in the "
        "program (lines 1 to 200)."}},
      {"distance too large for its field",
       [](Download& d, AppState&) { d.Line(6, kFeedLength).FeedDist = 16777216; },
       {"Can't Download | Can't download.  The instruction on line 7 holds a value that the hub cannot store.  "
        "Please open that line and enter its values again."}},
      {"current far beyond a byte (from a file)",
       [](Download& d, AppState&) { d.Line(3, kSetCurrent).Amps = 3e38f; },
       {"Can't Download | Can't download.  The instruction on line 4 holds a value that the hub cannot store.  "
        "Please open that line and enter its values again."}},
      {"follow-knob distance above a byte",
       [](Download& d, AppState&) { d.Line(0, kFollowKnob).FeedDist = 256; },
       {"Can't Download | Can't download.  The instruction on line 1 holds a value that the hub cannot store.  "
        "Please open that line and enter its values again."}},
      {"comment longer than its code",
       [](Download& d, AppState&) { d.Line(2, kComment).MsgText = QString(28, 'x'); },
       {"Can't Download | Can't download.  The instruction on line 3 holds a value that the hub cannot store.  "
        "Please open that line and enter its values again."}},
      {"prompt text with a character the hub cannot store",
       [](Download& d, AppState&) {
         ProgLine& p = d.Line(2, kMMIPrompt);
         p.SubType = 3;
         // The euro sign has no byte the hub can store, so the fit check refuses the line.
         p.MsgText = QString::fromUtf8("\u20ac 5");
       },
       {"Can't Download | Can't download.  The instruction on line 3 holds a value that the hub cannot store.  "
        "Please open that line and enter its values again."}},
      {"string pool over 1536 bytes",
       [](Download& d, AppState&) {
         // Each 80-character text takes 81 bytes with its 255 terminator. The budget starts at 1
         // byte (see ProgHasCSAndPoolSize), so 1 + 19 × 81 = 1540, which is above 1536.
         for (int i = 0; i < 19; ++i) {
           ProgLine& p = d.Line(i, kMMIPrompt);
           p.SubType = 3;
           p.MsgText = QString(80, 'm');
         }
       },
       {"Strings too long | Can't download.  The texts of your MMI prompts need 1540 bytes, but the hub has room "
        "for only 1536.  You must shorten the text in some MMI prompts."}},
  };
  for (const Refusal& c : cases) {
    // A full reset, so no field set by an earlier case can leak into this one. The reset also
    // wipes the messages pointer, so the next lines set it again.
    st = AppState{};
    ResetState(st);
    st.messages = &msg;
    st.ProgChanged = kTrue;
    msg.clear();
    // The transfer count is reset so that each refusal can be checked for having sent nothing.
    hub.transfers = 0;
    c.make(*this, st);
    // Each refusal must stop before the transfer, keep the program marked as changed and leave the
    // busy flag clear.
    EXPECT_EQ(Run(), DownloadOutcome::Refused) << c.name;
    EXPECT_EQ(Texts(), c.messages) << c.name;
    EXPECT_EQ(hub.transfers, 0) << c.name;
    EXPECT_EQ(st.ProgChanged, kTrue) << c.name;
    EXPECT_EQ(st.DownloadBusy, kFalse) << c.name;
  }
}

// A speed prompt fills Dist1, which a move then reads as a distance. This is a warning, not a
// refusal: Cancel ends the run without a transfer, and Ok lets it complete.
TEST_F(Download, DataKindWarningAsksAndCancelEnds) {
  ProgLine& prompt = Line(0, kMMIPrompt);
  prompt.SubType = 1;  // fills Dist1 with a speed
  prompt.MMIVar = 0;
  st.Axes.StepsPerUnit[0] = 1000;
  ProgLine& move = Line(1, kFeedLength);
  move.DistFromMMI = kTrue;
  move.MMIVar = 0;
  // Scripts the answer to the next question the run asks.
  msg.Answer(MsgResult::Cancel);
  EXPECT_EQ(Run(), DownloadOutcome::Cancelled);
  ASSERT_EQ(msg.shown().size(), 1u);
  const Message& m = msg.shown()[0];
  EXPECT_EQ(m.text, "Warning: You are using the MMI variable Dist1 in program line 2 as a distance.  But the MMI "
                    "Prompt instruction on line 1 puts speed data into that variable.");
  EXPECT_EQ(m.title, "Warning");
  EXPECT_EQ(m.buttons, MsgButtons::OkCancel);
  EXPECT_EQ(m.icon, MsgIcon::Question);
  EXPECT_EQ(hub.transfers, 0);
  msg.clear();
  msg.Answer(MsgResult::Ok);
  EXPECT_EQ(Run(), DownloadOutcome::Completed);
  EXPECT_EQ(hub.transfers, 1);
  // A completed run whose program reads an MMI variable marks ProgUsesMMI.
  EXPECT_EQ(st.ProgUsesMMI, kTrue);
}

// ScanMMItypes is checked directly here. Its result carries the line and whether the use was a
// speed, and MsgDataKind turns that result into the warning text.
TEST_F(Download, DataKindWordingOfRepeatAndSpeed) {
  ProgLine& prompt = Line(0, kMMIPrompt);
  prompt.SubType = 0;
  // Variable index 36 is reported as Count2 in both warnings.
  prompt.MMIVar = 36;
  ProgLine& rep = Line(1, kRepeat);
  rep.UseMMI = kTrue;
  rep.MMIVar = 36;
  auto v = ScanMMItypes(st);
  ASSERT_FALSE(v.ok);
  EXPECT_EQ(v.line, 1);
  EXPECT_EQ(MsgDataKind(st, v).text,
            "Warning: You are using the MMI variable Count2 in program line 2 as a repeat count.  But the MMI "
            "Prompt instruction on line 1 puts distance data into that variable.");
  ProgLine& move = Line(5, kFeedLength);
  move.SpeedFromMMI = kTrue;
  move.MMISpeedVar = 36;
  v = ScanMMItypes(st);  // the last pair in scan order is reported
  ASSERT_FALSE(v.ok);
  EXPECT_EQ(v.line, 5);
  EXPECT_TRUE(v.speed);
  EXPECT_EQ(MsgDataKind(st, v).text,
            "Warning: You are using the MMI variable Count2 in program line 6 as a speed.  But the MMI Prompt "
            "instruction on line 1 puts distance data into that variable.");
}

// Limit cases that must pass without any message. Each one sits next to a refusal case above.
TEST_F(Download, ChecksThatPass) {
  struct Case {
    const char* name;
    std::function<void(Download&, AppState&)> make;
  } cases[] = {
      {"speed prompt at ratio 40",
       [](Download& d, AppState& s) {
         s.Axes.SprCode[1] = 16;
         s.Axes.CustomSpr[1] = 20000;
         s.Axes.StepsPerUnit[1] = 500;
         d.Line(2, kMMIPrompt, 1).SubType = 1;
       }},
      {"proceed move with a waiting move on another axis between",
       [](Download& d, AppState&) {
         d.Line(3, kFeedLength).ProceedAtOnce = kTrue;
         d.Line(4, kFeedLength, 1);
         d.Line(5, kFeedLength);
       }},
      {"stop all motion on an axis set to none",
       [](Download& d, AppState& s) { s.Axes.DriveModel[6] = 0; d.Line(0, kStartStop, 6).SubType = 0; }},
      {"axis index 4 on the eight-axis hub",
       [](Download& d, AppState&) { d.Line(0, kFeedLength, 4); d.Line(1, kSetOutput, 5); }},
      {"hub's own inputs on the four-axis hub",
       [](Download& d, AppState& s) { s.HubModel = 1; d.Line(0, kWaitInput, 4).IOnum = 3; }},
      {"call with return", [](Download& d, AppState&) { d.Line(0, kCall).GotoLine = 2; d.Line(2, kReturn); }},
      {"reset loop of a repeat",
       [](Download& d, AppState& s) {
         d.Line(0, kRepeat);
         d.Line(1, kResetLoop).GotoLine = 0;
         d.Line(2, kEndRepeat);
         LinkRepeats(s);
       }},
      {"a variable filled only by a save position line",
       [](Download& d, AppState&) {
         // A save-position line fills variable 15, so the check that a prompt fills every variable
         // read is satisfied without any prompt.
         d.Line(0, kLearnPosition).MMIVar = 15;
         ProgLine& p = d.Line(1, kFeedPosition);
         p.DistFromMMI = kTrue;
         p.MMIVar = 15;
       }},
      {"a feed & set output pulse of 300 is held to 255",
       [](Download& d, AppState&) { d.Line(0, kFeedSetOutput).Duration = 300; }},
  };
  for (const auto& c : cases) {
    // The same full reset as in the refusal loop. Here the messages pointer is not set again.
    st = AppState{};
    ResetState(st);
    msg.clear();
    c.make(*this, st);
    EXPECT_EQ(Run(), DownloadOutcome::Completed) << c.name;
    // On failure, prints the first message's text so the check that fired can be seen.
    EXPECT_TRUE(msg.shown().empty()) << c.name << ": " << (msg.shown().empty() ? "" : msg.shown()[0].text.toStdString());
  }
}

// On the four-axis hub, the masks of a multi-input line on the hub's own inputs (axis 4) keep only
// their low four bits: 0xF5 becomes 0x05 and 0x3C becomes 0x0C. The reduction is written back into
// the record. A line on a drive axis keeps its masks, and HubModel 0 reduces nothing.
TEST_F(Download, FourAxisHubReducesMultiInputMasksOnlyThere) {
  ProgLine& own = Line(0, kWaitInputMulti, 4);
  own.LevelMask = 0xF5;
  own.CareMask = 0x3C;
  ProgLine& drive = Line(1, kIfInputMulti, 1);
  drive.LevelMask = 0xF5;
  drive.GotoLine = 0;
  st.HubModel = 1;
  EXPECT_EQ(Run(), DownloadOutcome::Completed);
  EXPECT_EQ(st.Prog[0].LevelMask, 0x05);
  EXPECT_EQ(st.Prog[0].CareMask, 0x0C);
  EXPECT_EQ(st.Prog[1].LevelMask, 0xF5);
  st.HubModel = 0;
  st.Prog[0].LevelMask = 0xF5;
  EXPECT_EQ(Run(), DownloadOutcome::Completed);
  EXPECT_EQ(st.Prog[0].LevelMask, 0xF5);
}

// ProgHasCS is true only for a Start/Stop line of SubType 1 on the asked axis; SubType 3 on the
// same axis does not count.
TEST(DownloadChecks, ProgHasCSAndPoolSize) {
  AppState st;
  ResetState(st);
  st.Prog[3].InstType = kStartStop;
  st.Prog[3].SubType = 1;
  st.Prog[3].Axis = 2;
  EXPECT_TRUE(ProgHasCS(st, 2));
  EXPECT_FALSE(ProgHasCS(st, 1));
  st.Prog[3].SubType = 3;
  EXPECT_FALSE(ProgHasCS(st, 2));
  // Without follow-knob lines the pool holds what the budget counts.
  EXPECT_EQ(CheckLineCode(st).poolBytes, 1);
  st.Prog[0].InstType = kMMIPrompt;
  st.Prog[0].MsgText = QString(80, 'a');
  st.Prog[5].InstType = kMMIPrompt;
  st.Prog[5].SubType = 6;
  // An 80-character prompt adds 81 bytes and a kind-6 prompt adds 1, on top of the budget's
  // starting 1 byte.
  EXPECT_EQ(CheckLineCode(st).poolBytes, 1 + 81 + 1);
  EXPECT_EQ(st.StringPool.size(), 0);  // the check works on a copy
}

}  // namespace
}  // namespace kav
