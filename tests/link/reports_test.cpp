// The texts of the hub's reports, the drive-fault window's captions, and the
// drive checks before a run.
#include <gtest/gtest.h>

#include "link/execute.h"
#include "link/hubreports.h"
#include "model/models.h"

namespace kav {
namespace {

// Names axes 0 to 7 "Ax0" to "Ax7" so report texts that quote an axis name can be compared; drive
// 101 has no name and shows as "()".
AppState State() {
  AppState st;
  InitHardware(st.Axes);
  InitProg(st);
  for (int a = 0; a < 8; ++a) st.Axes.AxisName[a] = QStringLiteral("Ax%1").arg(a);
  return st;
}

TEST(HubReports, TextTable) {
  const AppState st = State();
  struct Case {
    HubMsg m;
    const char* text;
    const char* title;
    MsgButtons buttons;
    MsgIcon icon;
  };
  // Drive numbers in these texts are one more than the message's second field: Of(252, 1) reports
  // drive 2 named Ax1, and Of(240, 7) reports drive 8.
  const Case cases[] = {
      {HubMsg::Of(252, 1), "Program halted: drive 2 (Ax1) hit a limit.  Should I reset the hub now?. If one of the "
                           "drives is a servo and has faulted, its LED will be displaying an error code.  That "
                           "condition can only be reset by interrupting power to the system.",
       "LIMIT", MsgButtons::YesNo, MsgIcon::Exclamation},
      {HubMsg::Of(252, 100), "Program halted: drive 101 () hit a limit.  Should I reset the hub now?. If one of the "
                             "drives is a servo and has faulted, its LED will be displaying an error code.  That "
                             "condition can only be reset by interrupting power to the system.",
       "LIMIT", MsgButtons::YesNo, MsgIcon::Exclamation},
      {HubMsg::Of(251), "The STOP button on the drive has been pressed. Should I reset the drive now?", "STOP",
       MsgButtons::YesNo, MsgIcon::Exclamation},
      {HubMsg::Of(250, 2, 50), "The firmware in drive 3 (rev 1.5) is too old to run this program.  Please change "
                               "drives or call about a firmware upgrade.)",
       "Old firmware", MsgButtons::Ok, MsgIcon::None},
      {HubMsg::Of(250, 7, 89), "The firmware in drive 8 (rev 1.89) is too old to run this program.  Please change "
                               "drives or call about a firmware upgrade.)",
       "Old firmware", MsgButtons::Ok, MsgIcon::None},
      {HubMsg::Of(250, 0, 0), "The firmware in drive 1 (rev 1) is too old to run this program.  Please change "
                              "drives or call about a firmware upgrade.)",
       "Old firmware", MsgButtons::Ok, MsgIcon::None},
      {HubMsg::Of(249, 0, 100, 10), "Drive 1 is supposed to be a Corva W, but is really a unknown type",
       "Wrong drive", MsgButtons::Ok, MsgIcon::None},
      {HubMsg::Of(240, 7), "Drive 8 is not responding.", "Drive not found", MsgButtons::Ok, MsgIcon::None},
      {HubMsg::Of(239, 4), "Line 5 of your program has caused a stack overflow.  You have made too many Calls "
                           "without Returns. Should I reset the drive now?",
       "Stack Overflow", MsgButtons::YesNo, MsgIcon::Exclamation},
      {HubMsg::Of(238, 0), "Line 1 of your program has caused a stack underflow.  Your program reached a Return "
                           "instruction without making a Call. Should I reset the drive now?",
       "Stack Underflow", MsgButtons::YesNo, MsgIcon::Exclamation},
  };
  for (const Case& c : cases) {
    // Tags any failure inside the loop with the message code of the case that failed.
    SCOPED_TRACE(c.m.Code());
    const auto m = ReportMessage(st, c.m);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text, QString::fromLatin1(c.text));
    EXPECT_EQ(m->title, QString::fromLatin1(c.title));
    EXPECT_EQ(m->buttons, c.buttons);
    EXPECT_EQ(m->icon, c.icon);
  }
  // None of these codes may yield a report; the streamed code names the one that did.
  for (int code : {254, 253, 241, 237, 236, 235, 221, 213, 212, 211, 230, 150})
    EXPECT_FALSE(ReportMessage(st, HubMsg::Of(code))) << code;
  // Only the start and end of this long text are pinned, while title and icon must match exactly.
  const Message off = ServoNotOnMessage(3);
  EXPECT_TRUE(off.text.startsWith(QStringLiteral("Your program is attempting to execute a move on axis 3 but the drive is disabled.  ")));
  EXPECT_TRUE(off.text.endsWith(QStringLiteral("with the Hub.  You must cycle power to reset this error.")));
  EXPECT_EQ(off.title, QStringLiteral("Drive Error"));
  EXPECT_EQ(off.icon, MsgIcon::Critical);
}

TEST(HubReports, FaultWindowTextsByFamily) {
  // The same axis and bit can get different labels by drive model: bit 4 reads "reserved" for
  // model 36 but "excess regen" for model 26. The axis number appears in the message as given,
  // with no added one.
  const FaultTexts drun = ServoFaultTexts(2, 36);
  EXPECT_EQ(drun.caption, QStringLiteral("Drive Error"));
  EXPECT_EQ(drun.bitLabels[4], QStringLiteral("reserved"));
  EXPECT_EQ(drun.bitLabels[13], QStringLiteral("motor resistance"));
  EXPECT_EQ(drun.message, QStringLiteral("We are experiencing a fault on axis 2. The program has been halted."));
  const FaultTexts tolm = ServoFaultTexts(1, 26);
  EXPECT_EQ(tolm.bitLabels[4], QStringLiteral("excess regen"));
  EXPECT_EQ(tolm.bitLabels[8], QStringLiteral("open motor winding"));
  EXPECT_EQ(tolm.bitLabels[12], QStringLiteral("move while disabled"));
  const FaultTexts servo = ServoFaultTexts(9, 10);
  EXPECT_EQ(servo.bitLabels[8], QStringLiteral("bad hall sensor"));
  EXPECT_EQ(servo.message, QStringLiteral("We are experiencing a servo fault on axis 9. The program has been halted."));
  EXPECT_EQ(ServoFaultTexts(4, 999).bitLabels, ServoFaultTexts(4, 0).bitLabels);  // unknown model: none
  EXPECT_EQ(RedBoxes(0), (std::array<bool, 14>{}));
  // 8193 is 8192 + 1, so only bits 13 and 0 light. 16383 sets all 14 low bits, and the extra 16384
  // adds no box, so the count stays 14.
  auto b = RedBoxes(8193);
  EXPECT_TRUE(b[0] && b[13]);
  EXPECT_EQ(std::count(b.begin(), b.end(), true), 2);
  b = RedBoxes(16383 | 16384);
  EXPECT_EQ(std::count(b.begin(), b.end(), true), 14);
}

TEST(DriveChecks, ReadsScanAndRevisions) {
  // The axis count of 4 limits how many slots are read, so slot 4 stays 0.
  const QByteArray reply("\x1f\x1f\x00\x00\x0a\x63\x00\x31\x07\x07", 10);
  const ScannedModels s = ReadDriveScan(reply, 4);
  EXPECT_EQ(s.expected[0], 31);
  EXPECT_EQ(s.found[0], ModelFromDriveCode(31));
  EXPECT_EQ(s.found[2], 100);  // number not in the table
  EXPECT_EQ(s.expected[4], 0);  // beyond the axis count
  // "189" reads as 1.89, so the digits after the first are hundredths. A leading blank-padded "2"
  // gives 2.0, while a non-digit start or an empty text gives 0.
  EXPECT_EQ(RevisionOf("189"), 1.89f);
  EXPECT_EQ(RevisionOf("2  "), 2.0f);
  EXPECT_EQ(RevisionOf("x89"), 0.0f);
  EXPECT_EQ(RevisionOf(""), 0.0f);
}

TEST(DriveChecks, PassesInTheirOrderWithExactTexts) {
  AppState st = State();
  // Models 1 and 26 have different minimum revisions, so moving the instruction between axes 5 and
  // 0 changes which requirement applies.
  st.Axes.DriveModel[0] = 1;   // needs 1.89
  st.Axes.DriveModel[5] = 26;  // Tolm: needs 1.00
  st.Prog[3].InstType = 31;    // Start/Stop, change of speed on axis 5
  st.Prog[3].SubType = 1;
  st.Prog[3].Axis = 5;
  st.Axes.DriveRevision[5] = 0.99f;
  auto fw = FirmwarePass(st);
  ASSERT_TRUE(fw);
  EXPECT_EQ(fw->text, QStringLiteral("Your program uses a Start/Stop Change Speed instruction on Ax5. This instruction "
                                     "requires drive firmware version 1.00 or later. Your drive has version 0.99."));
  EXPECT_EQ(fw->title, QStringLiteral("Old Firmware"));
  // At 1.0 axis 5 meets its 1.00 requirement, so no message is returned.
  st.Axes.DriveRevision[5] = 1.0f;
  EXPECT_FALSE(FirmwarePass(st));
  // On axis 0 the 1.89 requirement applies. The exact revision passes, and 1.5 fails with the
  // revision quoted as "1.5".
  st.Prog[3].Axis = 0;
  st.Axes.DriveRevision[0] = 1.89f;  // exactly the required revision passes
  EXPECT_FALSE(FirmwarePass(st));
  st.Axes.DriveRevision[0] = 1.5f;
  EXPECT_TRUE(FirmwarePass(st)->text.endsWith(QStringLiteral("version 1.89 or later. Your drive has version 1.5.")));

  // Ports are index plus one. Index 2 expects 12 but finds 0, so port 3 is reported as not
  // responding.
  ScannedModels scan;
  scan.expected = {10, 0, 12, 10, 10, 0, 0, 0};
  scan.found = {10, 0, 0, 44, 100, 31, 0, 0};
  auto missing = MissingPass(st, scan);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->text, QStringLiteral("The drive connected to port 3 is not responding.  If you don't plan to use a "
                                          "drive on port 3 then change the model of drive 3 to \"none\", and download."));
  EXPECT_EQ(missing->title, QStringLiteral("Missing drive"));
  // With port 1 also missing, port 1 is reported instead of port 3, using a text that says a drive
  // is required there.
  scan.found[0] = 0;
  EXPECT_EQ(MissingPass(st, scan)->text,
            QStringLiteral("The drive connected to port 1 is not responding.  You must have a drive on port 1."));
  scan.found[0] = 10;
  // Each mismatch is a separate Yes/No question in port order. Port 3 finding 0 and port 5 finding
  // 100 are asked. Port 4 finding 44 and port 6, which expects 0, are not.
  const auto qs = ModelPass(st, scan);  // axis 2 missing is not asked; Quon exempt; expected none exempt
  ASSERT_EQ(qs.size(), 2u);
  EXPECT_EQ(qs[0].text, QStringLiteral("The drive connected to port 3 is a none.  Your program expects drive 3 to be a "
                                       "Corva-2 W.  Do you want to run anyway?"));
  EXPECT_EQ(qs[1].text, QStringLiteral("The drive connected to port 5 is a unknown type.  Your program expects drive 5 "
                                       "to be a Corva W.  Do you want to run anyway?"));
  EXPECT_EQ(qs[1].title, QStringLiteral("Wrong drive"));
  EXPECT_EQ(qs[1].buttons, MsgButtons::YesNo);
}

}  // namespace
}  // namespace kav
