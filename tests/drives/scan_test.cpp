/*
 * Checks the drive scan against FakeHub, which answers a quiet check and a check, a "D" reply with
 * one code per port, an "R" reply with three revision digits per port, and "MV" questions passed
 * on to single drives. ParseMvReply, ScanModelAt and RevisionAt read these replies, the ShowDrive
 * functions build port labels, and ShowRev adds revisions. ScanDrives ties them together: it fills
 * the scanned model numbers, calls the hide and show callbacks and returns how far the exchange
 * got.
 */
#include <gtest/gtest.h>

#include "drives/drivescan.h"
#include "fakehub.h"
#include "model/models.h"

namespace kav {
namespace {

using test::DriveReply;
using test::FakeHub;

TEST(ScanReplies, MvFieldsAreReadAsFarAsTheReplyGoes) {
  struct Case {
    QByteArray reply;
    int fw;
    const char* fwLetter;
    int model;
    const char* modelLetter;
  };
  // Fields sit at fixed places after the first character: three firmware digits, a letter, three
  // model digits and a letter, with the carriage return ending the reply. A number is read from
  // its leading digits, so "1?5" gives 1 and "0z0" gives 0, and a missing field gives 0 or an
  // empty string.
  const Case cases[] = {
      {"x105A050B\r", 105, "A", 50, "B"}, {"x105\r", 105, "", 0, ""}, {"x105A\r", 105, "A", 0, ""},
      {"x105A050\r", 105, "A", 50, ""},   {"x1\r", 0, "", 0, ""},     {"\r", 0, "", 0, ""},
      {"x105A049F\rjunk", 105, "A", 49, "F"}, {"x1?5A0z0B\r", 1, "A", 0, "B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.toStdString());
    const MvFields f = ParseMvReply(c.reply);
    EXPECT_EQ(f.firmwareNumber, c.fw);
    EXPECT_EQ(f.firmwareLetter, c.fwLetter);
    EXPECT_EQ(f.modelNumber, c.model);
    EXPECT_EQ(f.modelLetter, c.modelLetter);
  }
}

TEST(ScanReplies, DriveAndRevisionReplies) {
  const QByteArray d = DriveReply({5, 77, 0});
  // Code 5 is model 1, and unknown code 77 and a port past the end of a short reply both give 100.
  // Revisions take three digits per port, so "105" becomes "1.05", and a port past the end gives
  // an empty string.
  EXPECT_EQ(ScanModelAt(d, 0), 1);
  EXPECT_EQ(ScanModelAt(d, 1), 100);
  EXPECT_EQ(ScanModelAt(d, 2), 0);
  EXPECT_EQ(ScanModelAt(d, 3), 100);  // beyond a short reply
  EXPECT_EQ(RevisionAt("105110", 0), "1.05");
  EXPECT_EQ(RevisionAt("105110", 1), "1.10");
  EXPECT_EQ(RevisionAt("105110", 2), "");
}

TEST(ScanLabels, TextsPerFamily) {
  EXPECT_EQ(ShowDrive(1).text, DriveModelName(1));
  EXPECT_TRUE(ShowDrive(1).visible);
  EXPECT_EQ(ShowDrive(0).text, "none");
  EXPECT_FALSE(ShowDrive(0).visible);
  EXPECT_EQ(ShowDrive(100).text, "?");

  const MvFields j{105, "A", 50, "B"};
  // Model number 50 with letter B gives model 44's name followed by 2 and firmware 1.05A. Firmware
  // 110 is shown as 1.1, and a reply with no model gives "?".
  EXPECT_EQ(ShowDriveQuon(j).text, DriveModelName(44) + "2  1.05A");
  EXPECT_EQ(ShowDriveQuon({110, "", 49, "C"}).text, DriveModelName(46) + "1  1.1");
  EXPECT_EQ(ShowDriveQuon({100, "", 0, ""}).text, "?  1");
  EXPECT_EQ(ShowDrivePelm({105, "C", 12, ""}).text, DriveModelName(49) + "  1.05C");

  PortLabel l = ShowDrive(1);
  ShowRev(l, "1.05");
  EXPECT_EQ(l.text, DriveModelName(1) + " - v1.05");
  // Labels for "none", labels that already carry firmware, and "firmware unknown" labels are left
  // alone. "?" gets the revision, and so do the tested pass-through labels whose reply had no
  // firmware letter.
  for (PortLabel own : {ShowDrive(0), ShowDriveQuon(j), ShowDrivePelm({105, "C", 12, ""}), ShowDriveNoFirmware(44)}) {
    const QString before = own.text;
    ShowRev(own, "1.05");
    EXPECT_EQ(own.text, before);
  }
  for (PortLabel gets : {ShowDrive(100), ShowDriveQuon({105, "", 0, ""}), ShowDrivePelm({105, "", 5, ""})}) {
    const QString before = gets.text;
    ShowRev(gets, "1.05");
    EXPECT_EQ(gets.text, before + " - v1.05");
  }
}

TEST(ScanLabels, IntegratedMotorVariantComesFromTheLetter) {
  // The result depends on both the current model and the reply. Letter B turns 44 into 45, C keeps
  // 44, and F turns 47 into 45 but 44 into 47 when the model number is 49. An empty reply keeps
  // the current model.
  EXPECT_EQ(QuonModel(44, {105, "A", 50, "B"}), 45);
  EXPECT_EQ(QuonModel(44, {105, "A", 50, "C"}), 44);
  EXPECT_EQ(QuonModel(45, {105, "A", 50, "B"}), 45);  // never into the W edition
  EXPECT_EQ(QuonModel(47, {105, "A", 50, "F"}), 45);
  EXPECT_EQ(QuonModel(45, {105, "", 0, ""}), 45);
  EXPECT_EQ(QuonModel(44, {105, "A", 49, "F"}), 47);
}

struct ScanRun {
  ScanResult result;
  std::array<int16_t, 8> scanned{};
  int hidden = 0, shown = 0;
  // ScanDrives gets a hide callback and a show callback, and these count the calls so tests can
  // check how often each ran.
  void Run(FakeHub& hub) {
    result = ScanDrives(hub.ex, hub.st, scanned,
                        {[this] { ++hidden; }, [this] { ++shown; }});
  }
};

TEST(Scan, UlvarDrivesWithRevisions) {
  FakeHub hub;
  hub.drives = DriveReply({5, 77, 0, 36, 12, 0, 0, 0});
  hub.revisions = "105106107108109110111112";
  // Only port 5's code 12 is asked "MV", followed by "0HM" through the router. Its reply makes
  // model 49 with firmware 1.07B, while code 36 shows model 16 and unknown code 77 shows "?".
  hub.mv[5] = "x107B012\r";
  ScanRun run;
  run.Run(hub);
  EXPECT_EQ(run.result.end, ScanResult::End::Done);
  EXPECT_TRUE(run.result.panelShown);
  EXPECT_FALSE(run.result.tresk);
  EXPECT_EQ(run.shown, 1);
  EXPECT_EQ(hub.port.written.left(3), "SCC");
  EXPECT_EQ(run.result.labels[0].text, DriveModelName(1) + " - v1.05");
  EXPECT_EQ(run.result.labels[1].text, "? - v1.06");
  EXPECT_FALSE(run.result.labels[2].visible);
  EXPECT_EQ(run.result.labels[3].text, DriveModelName(16) + " - v1.08");
  EXPECT_EQ(run.result.labels[4].text, DriveModelName(49) + "  1.07B");
  EXPECT_EQ(run.scanned[0], 1);
  EXPECT_EQ(run.scanned[1], 100);
  EXPECT_EQ(run.scanned[4], 49);
  EXPECT_EQ(hub.routerLines, QList<QByteArray>({"5MV\r", "0HM\r"}));
  EXPECT_EQ(hub.ex.RThreshold(), 1);
  EXPECT_TRUE(hub.msgs.shown().empty());
  EXPECT_EQ(hub.st.DriveVersionText, "1.19");
}

TEST(Scan, IntegratedMotorThroughThePassThrough) {
  FakeHub hub;
  hub.drives = DriveReply({50, 50, 0, 0, 0, 0, 0, 0});
  hub.revisions = QByteArray(24, '1');
  // Both ports hold code 50 and each is asked "MV". Letter B gives model 45 with label digit 2,
  // and C gives model 44 with digit 1.
  hub.mv[1] = "x105A050B\r";
  hub.mv[2] = "x105A050C\r";
  ScanRun run;
  run.Run(hub);
  EXPECT_EQ(run.result.labels[0].text, DriveModelName(44) + "2  1.05A");
  EXPECT_EQ(run.scanned[0], 45);
  EXPECT_EQ(run.result.labels[1].text, DriveModelName(44) + "1  1.05A");
  EXPECT_EQ(run.scanned[1], 44);
}

TEST(Scan, ADriveWithoutMvAnswerIsShownByItsModel) {
  for (int firmware : {19, 18}) {  // silent drive; hub too old for the pass-through
    SCOPED_TRACE(firmware);
    FakeHub hub;
    // The first check byte is the hub firmware. At 19 the pass-through is tried but the drive is
    // silent, and at 18 nothing reaches the router. Either way codes 150 and 11 show models 45 and
    // 48 as "firmware unknown".
    hub.check = QByteArray(1, static_cast<char>(firmware)) + '\x08';
    hub.drives = DriveReply({150, 11, 0, 0, 0, 0, 0, 0});
    hub.revisions = QByteArray(24, '1');
    ScanRun run;
    run.Run(hub);
    EXPECT_EQ(run.result.labels[0].text, DriveModelName(45) + "  firmware unknown");
    EXPECT_EQ(run.result.labels[1].text, DriveModelName(48) + "  firmware unknown");
    EXPECT_EQ(run.scanned[0], 45);
    EXPECT_EQ(hub.routerLines.isEmpty(), firmware == 18);
    EXPECT_EQ(hub.ex.RThreshold(), 1);
  }
}

TEST(Scan, ADriveHasATenthOfASecondToAnswerMv) {
  // The scan's default wait for an "MV" answer lies between 0.09 and 0.11 seconds.
  for (const auto& [delay, answered] : {std::pair{0.09, true}, std::pair{0.11, false}}) {
    SCOPED_TRACE(delay);
    FakeHub hub;
    hub.delay = delay;
    hub.drives = DriveReply({50, 0, 0, 0, 0, 0, 0, 0});
    hub.revisions = QByteArray(24, '1');
    hub.mv[1] = "x105A050B\r";
    ScanRun run;
    run.Run(hub);
    EXPECT_EQ(run.result.labels[0].text.endsWith("firmware unknown"), !answered);
  }
}

TEST(Scan, TreskUsesEveryOtherLabel) {
  FakeHub hub;
  // This check reply makes a four-axis hub. The two reported ports fill labels 0 and 4, the rest
  // stay invisible as "none", and the hide callback runs once.
  hub.check = QByteArray("\x13\x18", 2);
  hub.drives = DriveReply({5, 0, 7, 0});
  hub.revisions = "105000106000";
  ScanRun run;
  run.Run(hub);
  EXPECT_EQ(run.hidden, 1);
  EXPECT_TRUE(run.result.tresk);
  EXPECT_EQ(run.result.labels[0].text, DriveModelName(1) + " - v1.05");
  EXPECT_EQ(run.result.labels[4].text, DriveModelName(2) + " - v1.06");
  for (int k : {1, 2, 3, 5, 6, 7}) {
    EXPECT_FALSE(run.result.labels[k].visible) << k;
    EXPECT_EQ(run.result.labels[k].text, "none") << k;
  }
}

TEST(Scan, FailurePaths) {
  const QString notComm = "The Ombrix Hub is not communicating.  Is it connected to the right port and turned on?  "
                          "Perhaps cycling power will help.";
  {  // silent hub: the quiet check tells, nothing more is sent
    FakeHub hub;
    hub.check.clear();
    ScanRun run;
    run.Run(hub);
    EXPECT_EQ(run.result.end, ScanResult::End::NoHub);
    ASSERT_EQ(hub.msgs.shown().size(), 1u);
    EXPECT_EQ(hub.msgs.shown()[0].text, notComm);
    EXPECT_EQ(hub.port.written, "SC");
  }
  {  // one character
    FakeHub hub;
    hub.check = "\x13";
    ScanRun run;
    run.Run(hub);
    EXPECT_EQ(run.result.end, ScanResult::End::NoHub);
    ASSERT_EQ(hub.msgs.shown().size(), 1u);
    EXPECT_TRUE(hub.msgs.shown()[0].text.contains("only one character"));
    // A one-byte check ends the scan before "D" is sent.
    EXPECT_FALSE(hub.port.written.contains('D'));
  }
  {  // no "D" reply, or a short one
    // An empty "D" reply and one covering three ports both fail the same way: a Question message,
    // no "R" sent and no panel.
    for (const QByteArray& d : {QByteArray(), DriveReply({5, 5, 5})}) {
      FakeHub hub;
      hub.drives = d;
      ScanRun run;
      run.Run(hub);
      EXPECT_EQ(run.result.end, ScanResult::End::NoDriveReply);
      EXPECT_FALSE(run.result.panelShown);
      ASSERT_EQ(hub.msgs.shown().size(), 1u);
      EXPECT_EQ(hub.msgs.shown()[0].text,
                "The Ombrix Hub is not responding.  Is it connected to the right port and turned on?");
      EXPECT_EQ(hub.msgs.shown()[0].icon, MsgIcon::Question);
      EXPECT_FALSE(hub.port.written.contains('R'));
      EXPECT_EQ(hub.ex.RThreshold(), 1);
    }
  }
  {  // no "R" reply: the labels stay without revisions
    FakeHub hub;
    hub.drives = DriveReply({5, 0, 0, 0, 0, 0, 0, 0});
    // Three digits cover a single port, too few for the reply, so the labels keep their model
    // names without revisions. The panel still shows, and one message reports the "R" failure.
    hub.revisions = "105";
    ScanRun run;
    run.Run(hub);
    EXPECT_EQ(run.result.end, ScanResult::End::NoRevisions);
    EXPECT_TRUE(run.result.panelShown);
    EXPECT_EQ(run.result.labels[0].text, DriveModelName(1));
    ASSERT_EQ(hub.msgs.shown().size(), 1u);
    EXPECT_EQ(hub.msgs.shown()[0].text,
              "The Ombrix Hub is not responding (R).  Is it connected to the right port and turned on?");
    EXPECT_EQ(hub.ex.RThreshold(), 1);
  }
}

TEST(Scan, HubThatStopsAnsweringAfterTheQuietCheckEndsTheScan) {
  FakeHub hub;
  int checks = 0;
  auto answer = hub.port.onWrite;
  // The hub answers the first "C" but ignores the second, so the scan ends before "D" with a
  // Communication Error.
  hub.port.onWrite = [&](const QByteArray& b) {
    if (b == "C" && ++checks == 2) return;  // silent on the second check
    answer(b);
  };
  ScanRun run;
  run.Run(hub);
  EXPECT_EQ(run.result.end, ScanResult::End::NoHub);
  EXPECT_FALSE(hub.port.written.contains('D'));
  ASSERT_EQ(hub.msgs.shown().size(), 1u);
  EXPECT_EQ(hub.msgs.shown()[0].title, "Communication Error");
}

}  // namespace
}  // namespace kav
