// The exchange rules, the hub checks and the port start-up on a scripted
// port and clock: exact timing without real waits.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "fakeport.h"
#include "link/commport.h"
#include "link/hubcheck.h"
#include "link/hubexchange.h"
#include "scriptedmessages.h"
#include "recordingview.h"

namespace kav {
namespace {

using test::FakeClock;
using test::FakePort;

// Ties a HubExchange to a scripted port on a fake clock and sends message boxes and view updates
// to recorders, so tests read what was shown and drawn with no real waiting.
struct Rig {
  FakeClock clock;
  FakePort port{clock};
  HubExchange ex{port, clock};
  ScriptedMessages msgs;
  test::RecordingView view;
  AppState st;
  Rig() {
    st.messages = &msgs;
    st.view = &view;
  }
  // Texts of every message shown so far, in order.
  QStringList Texts() const {
    QStringList t;
    for (const Message& m : msgs.shown()) t << m.text;
    return t;
  }
};

TEST(SumStr, AddsByteValues) {
  // SumStr adds unsigned byte values: 97 + 98 + 99 gives 294, and 8194 bytes of 0xFF give 8194 x
  // 255 with no wrap.
  EXPECT_EQ(SumStr("abc"), 294);
  EXPECT_EQ(SumStr(QByteArray()), 0);
  EXPECT_EQ(SumStr(QByteArray(8194, '\xFF')), 8194 * 255);
  // ImageChecksum drops whole multiples of 65536, so 65543 gives 7.
  EXPECT_EQ(ImageChecksum(65536 + 7), 7);
}

struct AckCase {
  const char* name;
  std::vector<std::pair<double, QByteArray>> arrivals;
  bool acked;
};

TEST(WaitAck, OnlyALoneYInTimeCounts) {
  // An acknowledgement counts only when a single read returns exactly "Y": a Y sharing a read with
  // any other byte fails, a stray byte read alone earlier does not spoil a later lone Y, and a Y
  // at exactly the time-out counts while one in the next poll does not.
  const AckCase cases[] = {
      {"Y in time", {{0.3, "Y"}}, true},
      {"Y glued to a stray byte", {{0.3, "Y\x01"}}, false},
      {"stray byte first, Y read alone later", {{0.1, "\x01"}, {0.5, "Y"}}, true},
      {"two Y in one read", {{0.2, "YY"}}, false},
      {"Y just at the time-out", {{1.0, "Y"}}, true},
      {"Y in the poll that passes the time-out", {{1.0005, "Y"}}, false},
      {"nothing", {}, false},
  };
  for (const AckCase& c : cases) {
    Rig r;
    // Arrival times count from the clock value when the Rig was built.
    for (const auto& [at, bytes] : c.arrivals) r.port.Arrive(at, bytes);
    EXPECT_EQ(r.ex.WaitAck(1.0), c.acked) << c.name;
    // The wait blocks on the port: a few waits, never a spin.
    EXPECT_LE(r.port.waits, 4) << c.name;
  }
}

TEST(WaitAck, SilentHubEndsJustPastTheTimeOut) {
  Rig r;
  // With nothing arriving, each fake wait moves the clock to its end, so the total shows how far
  // the last poll overshoots the time-out: under 10 ms.
  const double t0 = r.clock.now;
  EXPECT_FALSE(r.ex.WaitAck(1.0));
  EXPECT_GT(r.clock.now - t0, 1.0);
  EXPECT_LT(r.clock.now - t0, 1.01);
}

TEST(WaitBuffered, ExactAndAtLeast) {
  {
    Rig r;
    r.port.Arrive(0.1, "abc");
    // Three bytes buffered against an exact count of two give no value at all rather than a cut
    // reply.
    EXPECT_FALSE(r.ex.WaitBuffered(2, HubExchange::Count::Exactly, 1.0).has_value());
  }
  {
    Rig r;
    r.port.Arrive(0.1, "abc");
    // AtLeast returns every buffered byte, not just the two asked for.
    EXPECT_EQ(r.ex.WaitBuffered(2, HubExchange::Count::AtLeast, 1.0).value_or(""), QByteArray("abc"));
  }
  {
    Rig r;
    r.port.Arrive(0.1, "a");
    r.port.Arrive(0.2, "b");
    // Exactly may gather its count over several arrivals.
    EXPECT_EQ(r.ex.WaitBuffered(2, HubExchange::Count::Exactly, 1.0).value_or(""), QByteArray("ab"));
  }
}

TEST(WaitReply, GathersReadsUntilLongEnough) {
  Rig r;
  r.port.Arrive(0.2, "\x13");
  r.port.Arrive(0.4, "\x08");
  // Reads are joined until the reply reaches the asked length.
  EXPECT_EQ(r.ex.WaitReply(2, 1.0).value_or(""), QByteArray("\x13\x08"));
  Rig late;
  late.port.Arrive(0.2, "\x13");
  late.port.Arrive(1.2, "\x08");
  // The second byte lands after the 1 s time-out, so nothing is returned, not a partial reply.
  EXPECT_FALSE(late.ex.WaitReply(2, 1.0).has_value());
}

TEST(SendCommand, NothingReachesAClosedPort) {
  Rig r;
  r.ex.SendCommand("S");
  r.port.Close();
  // Writes after Close are dropped, router mode included, so only the first "S" is recorded.
  r.ex.SendCommand("C");
  r.ex.EnterRouterMode();
  EXPECT_EQ(r.port.written, QByteArray("S"));
}

TEST(RouterMode, EnterAndLeave) {
  Rig r;
  r.ex.EnterRouterMode();
  r.ex.LeaveRouterMode();
  // Both calls' writes are checked as one joined string.
  EXPECT_EQ(r.port.written, QByteArray("H0HM\r"));
}

// ---- hub checks ----

TEST(Firmware, CodeGivesVersionAndGates) {
  // The version text is 1 plus the code in hundredths: 19 gives 1.19, 0 gives 1.00, 255 gives
  // 3.55.
  EXPECT_EQ(FirmwareText(FirmwareFromCode(19)), QStringLiteral("1.19"));
  EXPECT_EQ(FirmwareText(FirmwareFromCode(0)), QStringLiteral("1.00"));
  EXPECT_EQ(FirmwareText(FirmwareFromCode(255)), QStringLiteral("3.55"));
  // A gate "v or later" passes for the code that gives exactly v.
  for (int code = 0; code < 256; ++code) {
    // Built in double and narrowed to float, so every code must pass the gate for its own version
    // and, past 0, the code just below must fail it.
    const float gate = static_cast<float>(code / 100.0 + 1.0);
    EXPECT_TRUE(FirmwareFromCode(code) >= gate) << code;
    if (code > 0) {
      EXPECT_FALSE(FirmwareFromCode(code - 1) >= gate) << code;
    }
  }
}

struct CheckCase {
  const char* name;
  std::vector<std::pair<double, QByteArray>> arrivals;
  QByteArray result;
  QString label;   // DriveVersion afterwards
  // Index into the model list afterwards.
  int hubModel;    // ModelList index afterwards
};

TEST(CheckDrive, RepliesAndTheirEffects) {
  const QString noHub = QStringLiteral(
      "The Ombrix Hub is not communicating.  Is it connected to the right port and turned on?  Do you "
      "have the right comm port selected?  Perhaps cycling power will help.");
  // CheckDrive sends "C" and wants two bytes: the first sets HubFirmware, the second picks the hub
  // model. Extra bytes are kept in the result; an unknown model byte still returns the reply and
  // sets firmware but leaves the label "?"; one byte or silence gives an empty result.
  const CheckCase cases[] = {
      {"Hub Tresk", {{0.01, QByteArray("\x13\x18", 2)}}, QByteArray("\x13\x18"), "1.19", 1},
      {"Hub Ulvar in two reads", {{0.01, "\x05"}, {0.5, "\x08"}}, QByteArray("\x05\x08"), "1.05", 0},
      {"three bytes in one read", {{0.01, "\x12\x08Z"}}, QByteArray("\x12\x08Z"), "1.18", 0},
      {"unknown model byte", {{0.01, "\x12\x07"}}, QByteArray("\x12\x07"), "?", 0},
      {"only one byte", {{0.01, "\x12"}}, QByteArray(), "?", 0},
      {"silent", {}, QByteArray(), "?", 0},
  };
  for (const CheckCase& c : cases) {
    Rig r;
    // Set before the check and checked after it: CheckDrive must leave the receive threshold as it
    // found it.
    r.ex.SetRThreshold(3);
    for (const auto& [at, bytes] : c.arrivals) r.port.Arrive(at, bytes);
    const QByteArray got = CheckDrive(r.ex, r.st);
    EXPECT_EQ(got, c.result) << c.name;
    EXPECT_EQ(r.st.DriveVersionText, c.label) << c.name;
    EXPECT_EQ(r.st.HubModel, c.hubModel) << c.name;
    EXPECT_EQ(r.ex.RThreshold(), 3) << c.name;
    EXPECT_EQ(r.port.written, QByteArray("C")) << c.name;
    // An empty result means no usable reply: the not-communicating question is shown and
    // HubFirmware stays 0.
    if (c.result.isEmpty()) {
      ASSERT_EQ(r.msgs.shown().size(), 1u) << c.name;
      EXPECT_EQ(r.msgs.shown()[0].text, noHub);
      EXPECT_EQ(r.msgs.shown()[0].title, QStringLiteral("Communication Error"));
      EXPECT_EQ(r.msgs.shown()[0].icon, MsgIcon::Question);
      EXPECT_EQ(r.st.HubFirmware, 0.0f) << c.name;
    } else {
      EXPECT_TRUE(r.msgs.shown().empty()) << c.name;
      // Otherwise the firmware comes from the first reply byte.
      EXPECT_EQ(r.st.HubFirmware, FirmwareFromCode(static_cast<uint8_t>(c.result[0]))) << c.name;
    }
  }
}

TEST(SilentCheckDrive, OneByteGetsOneMoreSecond) {
  {
    Rig r;
    // The second second counts from the first byte, not from "C".
    r.port.Arrive(0.6, "\x12");
    r.port.Arrive(1.5, "\x08");
    EXPECT_EQ(SilentCheckDrive(r.ex, r.st), QByteArray("\x12\x08"));
    EXPECT_TRUE(r.msgs.shown().empty());
    EXPECT_EQ(r.st.HubFirmware, 0.0f);  // the quiet check sets nothing
    // Nor does the quiet check redraw anything.
    EXPECT_EQ(r.view.log, QStringList());
  }
  {
    Rig r;
    // A lone byte with nothing after it: the check waits past the extra second and then reports
    // the one-character reply.
    r.port.Arrive(0.01, "\x12");
    const double t0 = r.clock.now;
    EXPECT_TRUE(SilentCheckDrive(r.ex, r.st).isEmpty());
    EXPECT_GT(r.clock.now - t0, 1.0);
    ASSERT_EQ(r.msgs.shown().size(), 1u);
    EXPECT_EQ(r.msgs.shown()[0].text,
              QStringLiteral("The Ombrix Hub is responding to the CheckDrive command with only one character."));
    EXPECT_EQ(r.msgs.shown()[0].title, QStringLiteral("Kavdesk"));
    EXPECT_EQ(r.msgs.shown()[0].icon, MsgIcon::Exclamation);
  }
  {
    Rig r;
    // With threshold 1 and a silent hub the shorter not-communicating text is shown, without the
    // line about the comm port, and the threshold is kept.
    r.ex.SetRThreshold(1);
    EXPECT_TRUE(SilentCheckDrive(r.ex, r.st).isEmpty());
    ASSERT_EQ(r.msgs.shown().size(), 1u);
    EXPECT_EQ(r.msgs.shown()[0].text,
              QStringLiteral("The Ombrix Hub is not communicating.  Is it connected to the right port and "
                             "turned on?  Perhaps cycling power will help."));
    EXPECT_EQ(r.ex.RThreshold(), 1);
  }
}

TEST(DispDrive, AnnouncementOfAKnownAndAnUnknownHub) {
  // DispDrive handles an unasked announcement whose bytes after the first are firmware code and
  // model byte, here 19 and 24 or 7.
  for (int model : {24, 7}) {
    Rig r;
    int beeps = 0, hidden = 0, cleared = 0;
    AnnounceHooks hooks{[&] { ++beeps; }, [&] { ++hidden; }, [&] { ++cleared; }};
    DispDrive(r.ex, r.st, QByteArray("\xFF\x13") + char(model) + '\0', hooks);
    EXPECT_EQ(r.st.HubFirmware, FirmwareFromCode(19));
    // Both ways it sets HubFirmware, sets threshold 1 and calls the hide and clear hooks once.
    EXPECT_EQ(r.ex.RThreshold(), 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(cleared, 1);
    if (model == 24) {
      // For the known model it answers "*0", sets both labels, beeps once and redraws firmware
      // then hub model.
      EXPECT_EQ(r.port.written, QByteArray("*0"));
      EXPECT_EQ(r.st.DriveVersionText, QStringLiteral("1.19"));
      EXPECT_EQ(r.st.HubModel, 1);
      EXPECT_EQ(beeps, 1);
      EXPECT_EQ(r.view.log, QStringList({"firmware", "hubmodel"}));
      EXPECT_TRUE(r.msgs.shown().empty());
    } else {
      // For the unknown model it writes nothing, leaves the label "?", does not beep and shows the
      // unknown-device message.
      EXPECT_TRUE(r.port.written.isEmpty());
      EXPECT_EQ(r.st.DriveVersionText, QStringLiteral("?"));
      EXPECT_EQ(beeps, 0);
      ASSERT_EQ(r.msgs.shown().size(), 1u);
      EXPECT_EQ(r.msgs.shown()[0].text, QStringLiteral("Unknown device detected on comm port."));
      EXPECT_EQ(r.msgs.shown()[0].title, QStringLiteral("Unknown device"));
    }
  }
  Rig r;
  DispDrive(r.ex, r.st, QByteArray("\xFF\x13"), {});  // cut short: ignored
  // An announcement too short to hold a model byte leaves the firmware untouched.
  EXPECT_EQ(r.st.HubFirmware, 0.0f);
}

// ---- port start-up and switching ----

struct StartRig : Rig {
  // Adds a CommPort over a throwaway INI store, with ports 1-8 named dev1 to dev8 and the rig's
  // port closed, so start-up opens only the devices a case makes openable.
  QTemporaryDir dir;
  QSettings store{dir.filePath("kavdesk.ini"), QSettings::IniFormat};
  PortSettings settings{store};
  CommPort comm{st, ex, settings};
  StartRig() {
    port.Close();
    for (int n = 1; n <= 8; ++n) settings.SetDeviceName(n, QStringLiteral("dev%1").arg(n));
  }
};

QString LastPortMsg(int p) {
  return QStringLiteral(
             "Error opening the last comm port that was used by the Kavdesk (Comm %1):  No such device.  "
             "Will try Comm 1.")
      .arg(p);
}
// Each failure while stepping names the next port to try, p + 1.
QString OnCommMsg(int p) {
  return QStringLiteral("Error on Comm%1:  No such device.  Will try Comm%2.").arg(p).arg(p + 1);
}
const QString kNoPort = QStringLiteral(
    "Could not find an open comm port.  You can still edit and save programs, but drive communication is "
    "not possible at this time.");

TEST(StartComm, FallbackOrderAndMessages) {
  struct Case {
    const char* name;
    QVariant stored;  // invalid: no entry
    std::vector<int> working;
    QString tried;
    QStringList messages;
    int port;
  };
  // StartComm tries a stored port of 1-8 first, then steps up from 1: a stored 1 is not tried
  // twice, a stored 5 that fails is tried again in the sweep, and 0, 9 or text go straight to the
  // sweep with no last-port message. A failure at port 8 gives no "Will try" message but the
  // no-port notice.
  const Case cases[] = {
      {"no entry, port 1 works", QVariant(), {1}, "dev1\n", {}, 1},
      {"stored 5 works", "5", {5}, "dev5\n", {}, 5},
      {"stored 5 fails, 3 works", "5", {3}, "dev5\ndev1\ndev2\ndev3\n", {LastPortMsg(5), OnCommMsg(1), OnCommMsg(2)}, 3},
      {"stored 0", "0", {2}, "dev1\ndev2\n", {OnCommMsg(1)}, 2},
      {"stored 9", "9", {1}, "dev1\n", {}, 1},
      {"stored text", "abc", {1}, "dev1\n", {}, 1},
      {"stored 1 fails", "1", {2}, "dev1\ndev2\n", {OnCommMsg(1)}, 2},
      {"stored 5 fails, only 5 works later", "5", {}, "dev5\ndev1\ndev2\ndev3\ndev4\ndev5\ndev6\ndev7\ndev8\n",
       {LastPortMsg(5), OnCommMsg(1), OnCommMsg(2), OnCommMsg(3), OnCommMsg(4), OnCommMsg(5), OnCommMsg(6),
        OnCommMsg(7), kNoPort},
       0},
      {"stored 1, none opens", "1", {}, "dev1\ndev2\ndev3\ndev4\ndev5\ndev6\ndev7\ndev8\n",
       {OnCommMsg(1), OnCommMsg(2), OnCommMsg(3), OnCommMsg(4), OnCommMsg(5), OnCommMsg(6), OnCommMsg(7), kNoPort},
       0},
  };
  for (const Case& c : cases) {
    StartRig r;
    if (c.stored.isValid()) r.store.setValue("Startup/ComPort", c.stored);
    for (int n : c.working) r.port.openable.insert(QStringLiteral("dev%1").arg(n));
    r.comm.StartComm();
    EXPECT_EQ(r.port.opened, c.tried) << c.name;
    EXPECT_EQ(r.Texts(), c.messages) << c.name;
    EXPECT_EQ(r.comm.PortNumber(), c.port) << c.name;
    // PortIndex is zero-based, so no port gives -1.
    EXPECT_EQ(r.st.PortIndex, c.port - 1) << c.name;
    if (c.port) {
      // A port that opened leaves the receive threshold at 3.
      EXPECT_EQ(r.ex.RThreshold(), 3) << c.name;
    }
    // The no-port notice has its own title and no icon; every other start-up message is an
    // exclamation titled Communication Error.
    for (const Message& m : r.msgs.shown()) {
      const bool last = m.text == kNoPort;
      EXPECT_EQ(m.title, last ? QStringLiteral("No open port") : QStringLiteral("Communication Error"));
      EXPECT_EQ(m.icon, last ? MsgIcon::None : MsgIcon::Exclamation);
    }
  }
}

TEST(SelectPort, SwitchFailAndFallBack) {
  StartRig r;
  r.port.openable = {"dev1", "dev3"};
  r.comm.StartComm();
  ASSERT_EQ(r.comm.PortNumber(), 1);

  r.port.opened.clear();
  r.comm.SelectPort(0);  // the port in use: nothing happens
  EXPECT_EQ(r.port.opened, QString());

  r.comm.SelectPort(3);  // port 4 fails: back to port 1
  EXPECT_EQ(r.port.opened, QStringLiteral("dev4\ndev1\n"));
  EXPECT_EQ(r.Texts(), QStringList{"COM port 4 is not available."});
  EXPECT_EQ(r.msgs.shown()[0].title, QStringLiteral("COM Error"));
  EXPECT_EQ(r.st.PortIndex, 0);
  EXPECT_EQ(r.comm.PortNumber(), 1);

  // Index 2 opens dev3, port 3.
  r.comm.SelectPort(2);
  EXPECT_EQ(r.st.PortIndex, 2);
  EXPECT_EQ(r.comm.PortNumber(), 3);
  EXPECT_EQ(r.ex.RThreshold(), 3);  // a switch leaves it

  r.st.DownloadBusy = kTrue;  // a transfer owns the port
  r.comm.SelectPort(0);
  EXPECT_EQ(r.comm.PortNumber(), 3);
}

TEST(SelectPort, WithoutAnOpenPortNothingIsReopened) {
  StartRig r;
  r.comm.StartComm();
  ASSERT_EQ(r.st.PortIndex, -1);
  r.msgs.clear();
  r.port.opened.clear();
  // With no port open, a failed select only tries the new device and leaves PortIndex at -1; once
  // dev5 opens, the same select succeeds.
  r.comm.SelectPort(4);
  EXPECT_EQ(r.port.opened, QStringLiteral("dev5\n"));
  EXPECT_EQ(r.Texts(), QStringList{"COM port 5 is not available."});
  EXPECT_EQ(r.st.PortIndex, -1);
  EXPECT_EQ(r.comm.PortNumber(), 0);
  r.port.openable.insert("dev5");
  r.comm.SelectPort(4);
  EXPECT_EQ(r.comm.PortNumber(), 5);
}

TEST(PortSettings, DeviceNamesAndStoredPort) {
  QTemporaryDir dir;
  QSettings store(dir.filePath("k.ini"), QSettings::IniFormat);
  PortSettings s(store);
  // StoredPort gives a double: 1 with nothing stored.
  EXPECT_EQ(s.StoredPort(), 1.0);
  EXPECT_EQ(s.DeviceName(3), DefaultDeviceName(3));
#ifndef Q_OS_WIN
  EXPECT_EQ(DefaultDeviceName(1), QStringLiteral("/dev/ttyS0"));
#endif
  s.SetDeviceName(3, "/dev/pts/7");
  EXPECT_EQ(s.DeviceName(3), QStringLiteral("/dev/pts/7"));
  s.StorePort(6);
  // StorePort writes the number as text, and StoredPort reads it back as 6.
  EXPECT_EQ(store.value("Startup/ComPort").toString(), QStringLiteral("6"));
  EXPECT_EQ(s.StoredPort(), 6.0);
}

}  // namespace
}  // namespace kav
