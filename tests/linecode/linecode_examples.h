/*
 * Holds a table of named worked examples, each with a setter that fills one ProgLine, and
 * sometimes state of the whole program such as drive models or hub firmware, and the bytes that
 * line must compile to. The line-code tests apply a setter to a fresh state, then compile and
 * compare, or decode and compare. The seed writer turns each example into a slot seed and also
 * applies every example to one shared sample program.
 */
#pragma once
#include <functional>

#include "model/appstate.h"

namespace kav::testing {

// set receives the whole AppState because some encodings depend on the drive model of the line's
// axis or on the hub firmware.
struct Example {
  // SlotSeeds makes this, run through FileSafe, the seed's file name; two names that give the same
  // file name would overwrite one seed with the other.
  const char* name;
  std::function<void(AppState&, ProgLine&)> set;
  const char* bytes;  // hexadecimal, opcode first
};

// Worked examples of line codes, one or more per instruction type. The
// line-code tests encode and decode them; the fuzz seed writer turns them
// into compiled slots and into the lines of a sample program.
inline const Example kExamples[] = {
    {"go to line 12 without waiting", [](AppState&, ProgLine& p) {
       // The name counts lines from one while GotoLine counts from zero.
       p.InstType = kGoTo; p.GotoLine = 11; p.ProceedAtOnce = kTrue; }, "46 0B"},
    {"wait time 150", [](AppState&, ProgLine& p) { p.InstType = kWaitTime; p.Duration = 150; }, "04 00 96"},
    {"feed to length 2.5 rev/s", [](AppState&, ProgLine& p) {
       p.InstType = kFeedLength; p.FeedSpeed = 2.5f; p.AccelRate = 100; p.DecelRate = 100;
       p.FeedDist = 20000; p.Direction = 0; p.Axis = 0; },
     "00 00 00 64 00 64 00 64 00 4E 20 00"},
    {"wait input with both wait flags", [](AppState&, ProgLine& p) {
       p.InstType = kWaitInput; p.WaitThisMove = kTrue; p.ProceedAtOnce = kTrue; p.IOnum = 2;
       p.IOcond = 1; p.JogActive = kFalse; p.JogSpeed = 1.0f; p.JogAccel = 100; p.Axis = 1; },
     "C5 02 01 00 00 28 00 64 01"},
    {"feed to sensor on X0 of an older Corva servo", [](AppState& st, ProgLine& p) {
       // This pair differs only in the drive model of axis 2, 8 against 10, so it pins how the
       // drive model changes a sensor feed. In the shared sample program the later setter wins and
       // axis 2 ends at 10.
       st.Axes.DriveModel[2] = 8;
       p.InstType = kFeedSensor; p.FeedSpeed = 5; p.AccelRate = 200; p.DecelRate = 300;
       p.FeedDist = 50000; p.Direction = 1; p.IOnum = 128; p.IOcond = 3; p.Axis = 2;
       p.WaitThisMove = kTrue; },
     "82 01 00 C8 00 C8 01 2C 00 C3 50 FF 03 02"},
    {"feed to sensor on X0 of another drive", [](AppState& st, ProgLine& p) {
       st.Axes.DriveModel[2] = 10;
       p.InstType = kFeedSensor; p.FeedSpeed = 5; p.AccelRate = 200; p.DecelRate = 300;
       p.FeedDist = 50000; p.Direction = 1; p.IOnum = 128; p.IOcond = 3; p.Axis = 2;
       p.WaitThisMove = kTrue; },
     "82 01 00 C8 00 C8 01 2C 00 C3 50 80 03 02"},
    {"feed with change of speed, second distance from a variable", [](AppState&, ProgLine& p) {
       p.InstType = kFeedLengthSpeedChange; p.FeedSpeed = 4; p.AccelRate = 100; p.DecelRate = 100;
       p.FeedDist = 40000; p.Dist2FromMMI = kTrue; p.MMIDist2Var = 2; p.FeedSpeed2 = 1;
       p.Axis = 1; p.ProceedAtOnce = kTrue; },
     "56 10 00 A0 00 64 00 64 00 9C 40 02 00 00 00 28 01"},
    {"feed and set output during the move", [](AppState&, ProgLine& p) {
       p.InstType = kFeedSetOutput; p.FeedSpeed = 3; p.AccelRate = 100; p.DecelRate = 100;
       p.FeedDist = 20000; p.IOnum = 1; p.IOcond = 2; p.Duration = 10; p.Speed2FromMMI = kTrue;
       p.FeedDist2 = 10000; p.Axis = 0; },
     "15 20 00 78 00 64 00 64 00 4E 20 00 27 10 01 02 0A 00"},
    {"feed to sensor with safety branch", [](AppState&, ProgLine& p) {
       p.InstType = kFeedSensorSafety; p.FeedSpeed = 3; p.AccelRate = 100; p.DecelRate = 100;
       // The safety distance of 30000 lies beyond the feed distance of 20000, and the branch goes
       // to GotoLine 19.
       p.FeedDist = 20000; p.IOnum = 0; p.IOcond = 1; p.SafetyLimitDist = 30000; p.GotoLine = 19;
       p.Axis = 0; },
     "18 00 00 78 00 64 00 64 00 4E 20 00 01 00 75 30 13 00"},
    {"feed and return", [](AppState&, ProgLine& p) {
       p.InstType = kFeedReturn; p.FeedSpeed = 3; p.AccelRate = 100; p.DecelRate = 100;
       p.FeedDist = 20000; p.ReturnSpeed = 6; p.Duration = 50; p.Axis = 0; },
     "01 00 00 78 00 64 00 64 00 4E 20 00 F0 00 32 00"},
    {"seek home", [](AppState&, ProgLine& p) {
       p.InstType = kSeekHome; p.Direction = 1; p.FeedSpeed = 2; p.AccelRate = 50; p.DecelRate = 50;
       p.IOnum = 3; p.IOcond = 1; p.Axis = 0; },
     "0C 01 00 50 00 32 00 32 03 01 00"},
    {"start an axis at a speed from a variable", [](AppState&, ProgLine& p) {
       p.InstType = kStartStop; p.SubType = 3; p.Direction = 1; p.SpeedFromMMI = kTrue;
       p.MMISpeedVar = 25; p.AccelRate = 500; p.Axis = 3; },
     "1F 35 19 00 01 F4 03"},
    {"set output 5 ms", [](AppState&, ProgLine& p) {
       // With the next example this covers a short and a long Duration on different outputs,
       // conditions and axes.
       p.InstType = kSetOutput; p.IOnum = 0; p.IOcond = 2; p.Duration = 5; p.Axis = 0; }, "09 00 02 00 14 00"},
    {"set output 500 ms", [](AppState&, ProgLine& p) {
       p.InstType = kSetOutput; p.IOnum = 129; p.IOcond = 3; p.Duration = 500; p.Axis = 1; }, "09 81 03 18 D4 01"},
    {"if input on X0", [](AppState&, ProgLine& p) {
       // With the next example this differs only in IOnum, 128 against 129, which pins how the two
       // inputs map.
       p.InstType = kIfInput; p.IOnum = 128; p.IOcond = 0; p.GotoLine = 4; p.Axis = 0; }, "0A 87 00 04 00"},
    {"if input on X1", [](AppState&, ProgLine& p) {
       p.InstType = kIfInput; p.IOnum = 129; p.IOcond = 0; p.GotoLine = 4; p.Axis = 0; }, "0A 80 00 04 00"},
    {"wait input on X0", [](AppState&, ProgLine& p) {
       p.InstType = kWaitInput; p.IOnum = 128; p.IOcond = 0; p.JogSpeed = 1; p.JogAccel = 100; },
     "05 80 00 00 00 28 00 64 00"},
    {"multi-input if, OR, old firmware", [](AppState& st, ProgLine& p) {
       // Firmware 1.08 here and 1.09 in the next two examples set the old and new multi-input
       // forms side by side; the old-firmware if is six bytes against eight.
       st.HubFirmware = 1.08f;
       p.InstType = kIfInputMulti; p.AndInputs = kFalse; p.LevelMask = 5; p.CareMask = 7;
       p.GotoLine = 9; p.Axis = 0; },
     "14 FA 07 09 00 00"},
    {"multi-input wait, AND, new firmware, plain drive", [](AppState& st, ProgLine& p) {
       // In the shared sample program these firmware and drive-model writes stack, so the last
       // example to set them decides the program's values.
       st.HubFirmware = 1.09f; st.Axes.DriveModel[0] = 30;
       p.InstType = kWaitInputMulti; p.AndInputs = kTrue; p.LevelMask = 3; p.CareMask = 3; p.Axis = 0; },
     "17 03 03 01 00 00 00"},
    {"multi-input if, OR, new firmware, plain drive", [](AppState& st, ProgLine& p) {
       st.HubFirmware = 1.09f; st.Axes.DriveModel[0] = 30;
       p.InstType = kIfInputMulti; p.AndInputs = kFalse; p.LevelMask = 5; p.CareMask = 5;
       p.GotoLine = 2; p.Axis = 0; },
     "14 FA 05 02 00 00 FF 00"},
    {"multi-input if, AND, new firmware, Corva Ixo", [](AppState& st, ProgLine& p) {
       // The X masks are set only here, on axis 1 with drive model 17.
       st.HubFirmware = 1.2f; st.Axes.DriveModel[1] = 17;
       p.InstType = kIfInputMulti; p.AndInputs = kTrue; p.LevelMask = 1; p.CareMask = 1;
       p.XLevelMask = 1; p.XCareMask = 2; p.GotoLine = 2; p.Axis = 1; },
     "14 01 01 02 03 01 80 01"},
    {"change current 2.5 A", [](AppState&, ProgLine& p) {
       p.InstType = kSetCurrent; p.Amps = 2.5f; p.Axis = 1; }, "13 02 32 01"},
    {"repeat 10 counting down", [](AppState&, ProgLine& p) {
       // SlotsDecodeAndCompileBack skips the compile-back check for repeat and motor on/off lines,
       // so these examples are checked there only by decoding.
       p.InstType = kRepeat; p.RepeatCount = 10; p.Direction = 0; p.CounterNum = 2; }, "07 00 00 0A 02"},
    {"repeat counting up from Count1, shown", [](AppState&, ProgLine& p) {
       p.InstType = kRepeat; p.UseMMI = kTrue; p.MMIVar = 35; p.Direction = 1;
       p.SpeedFromMMI = kTrue; p.CounterNum = 0; }, "07 C8 23 00 00"},
    {"resume normal current", [](AppState&, ProgLine& p) {
       p.InstType = kMotorOnOff; p.MotorOn = kTrue; p.Amps = 2.5f; p.IdleCurrentCode = 2; p.Axis = 3; },
     "10 01 02 02 03"},
    {"set position", [](AppState&, ProgLine& p) {
       // 16000000 needs more than two bytes, and axis 7 is the last of the eight drive-model
       // entries.
       p.InstType = kSetPosition; p.Direction = 1; p.FeedDist = 16000000; p.Axis = 7; }, "11 01 F4 24 00 07"},
    {"follow knob, plain form", [](AppState&, ProgLine& p) {
       p.InstType = kFollowKnob; p.IOnum = 1; p.IOcond = 0; p.FeedDist = 200; p.Axis = 2; }, "12 01 00 C8 02"},
    {"save position", [](AppState&, ProgLine& p) {
       p.InstType = kLearnPosition; p.MMIVar = 15; p.Axis = 1; }, "1B 0F 01"},
    {"call", [](AppState&, ProgLine& p) { p.InstType = kCall; p.GotoLine = 150; }, "1C 96"},
    {"return", [](AppState&, ProgLine& p) { p.InstType = kReturn; }, "1D"},
    {"empty line", [](AppState&, ProgLine& p) { p.InstType = kNone; }, "0B"},
    {"if moving", [](AppState&, ProgLine& p) { p.InstType = kIfMoving; p.GotoLine = 7; p.Axis = 5; }, "1E 07 05"},
    {"comment of 26 characters", [](AppState&, ProgLine& p) {
       // With the next example this brackets the comment length: 26 characters plus a closing byte
       // and 27 characters alone both fill 28 bytes.
       p.InstType = kComment; p.MsgText = QString(26, 'a'); },
     "0D 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 FF"},
    {"comment of 27 characters", [](AppState&, ProgLine& p) {
       p.InstType = kComment; p.MsgText = QString(27, 'b'); },
     "0D 62 62 62 62 62 62 62 62 62 62 62 62 62 62 62 62 62 62 62 62 62 62 62 62 62 62 62"},
    {"distance prompt", [](AppState&, ProgLine& p) {
       // Limits are given as whole and fractional parts: low 1 with fraction 0, high 50 with
       // fraction 2500.
       p.InstType = kMMIPrompt; p.SubType = 0; p.MsgText = "Len?"; p.Line1Padded = kTrue;
       p.Line2SpaceEaten = kTrue; p.MMIVar = 3; p.LoLimit = 1; p.LoLimitFrac = 0; p.HiLimit = 50;
       p.HiLimitFrac = 2500; p.Axis = 1; },
     "0E 00 00 00 09 03 00 00 01 00 00 00 00 32 09 C4 01"},
    {"text prompt", [](AppState&, ProgLine& p) {
       p.InstType = kMMIPrompt; p.SubType = 3; p.MsgText = "Hello"; }, "0E 03 00 00 00"},
    {"jog prompt, left/right off on axis 0", [](AppState&, ProgLine& p) {
       p.InstType = kMMIPrompt; p.SubType = 4; p.MsgText = "Jog"; p.JogAxisLR = 0; p.JogActiveLR = kFalse;
       p.JogSpeedLR = 1; p.JogAccelLR = 100; p.JogAxisUD = 1; p.JogActiveUD = kTrue;
       p.JogSpeedUD = 2; p.JogAccelUD = 1; },
     "0E 04 00 00 00 80 00 28 00 64 01 00 50 00 01"},
    {"yes/no prompt", [](AppState&, ProgLine& p) {
       p.InstType = kMMIPrompt; p.SubType = 5; p.MsgText = "Again?"; p.GotoLine = 0; }, "0E 05 00 00 00 00"},
    {"menu with keys 1 to 4", [](AppState&, ProgLine& p) {
       p.InstType = kMMIPrompt; p.SubType = 6; p.MsgText = "Menu";
       // All eight keys get a line, 9 for key 1 up to 79 for key 8, but only keys 1 to 4 are
       // marked used; index 0 of both arrays is left alone.
       for (int k = 1; k <= 8; ++k) { p.MenuUsed[k] = ToFlag(k <= 4); p.MenuLine[k] = 10 * k - 1; }
       p.Line3SpaceEaten = kTrue; },
     "1A 00 00 0F 09 13 1D 27 31 3B 45 4F 20"},
    {"follow knob panel, 10 characters inline", [](AppState&, ProgLine& p) {
       // As with comments, 10 characters leave room for a closing byte in 16 bytes, while 11 fill
       // them; the 11-character case also sets WaitThisMove.
       p.InstType = kFollowKnob; p.UseMMI = kTrue; p.MsgText = "0123456789"; p.FeedDist = 3; },
     "52 00 00 03 00 30 31 32 33 34 35 36 37 38 39 FF"},
    {"follow knob panel, 11 characters", [](AppState&, ProgLine& p) {
       p.InstType = kFollowKnob; p.UseMMI = kTrue; p.MsgText = "0123456789A"; p.FeedDist = 3;
       p.WaitThisMove = kTrue; },
     "D2 00 00 03 00 30 31 32 33 34 35 36 37 38 39 41"},
};

}  // namespace kav::testing
