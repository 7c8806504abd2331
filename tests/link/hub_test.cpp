// The real link over a real serial port (a pseudo-terminal) against the
// simulated hub.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include "fakeport.h"
#include "hubrig.h"
#include "linecode/linecode.h"
#include "link/axisblock.h"
#include "link/download.h"
#include "link/upload.h"
#include "model/lineclass.h"
#include "scriptedmessages.h"

namespace kav {
namespace {

using test::HubRig;

// Busy-waits without handling events, so only work on other threads can make done() true; it polls
// every 2 ms for at most ms milliseconds and returns nothing, so the caller checks afterwards.
template <typename Pred>
void WaitUntil(Pred done, int ms = 30000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QThread::msleep(2);
}

// Runs the event loop until done() holds or `ms` milliseconds have passed;
// sleeps briefly whenever it has handled what was waiting.
template <typename Pred>
bool RunEventsUntil(Pred done, int ms = 30000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!done()) QThread::msleep(2);
  }
  // done() is asked once more so a time-out and a success at the last moment are told apart.
  return done();
}

const QString kNoHub = QStringLiteral(
    "The Ombrix Hub is not communicating.  Is it connected to the right port and turned on?  Do you have "
    "the right comm port selected?  Perhaps cycling power will help.");

// With the simulator set to firmware code 19 and model byte 24, both checks return exactly those
// two bytes and show nothing.
TEST(HubCheck, AnswersOverTheSerialPort) {
  sim::Behaviour b;
  b.firmwareCode = 19;
  b.modelByte = 24;
  HubRig r(b);
  ASSERT_EQ(r.link->PortNumber(), 1);
  EXPECT_EQ(r.link->CheckDrive(), QByteArray("\x13\x18"));
  EXPECT_EQ(r.st.DriveVersionText, QStringLiteral("1.19"));
  EXPECT_EQ(r.st.HubModel, 1);
  EXPECT_EQ(r.link->SilentCheckDrive(), QByteArray("\x13\x18"));
  EXPECT_TRUE(r.msgs.shown().empty());
}

TEST(HubCheck, SilentHubGivesUpAfterOneSecond) {
  sim::Behaviour b;
  b.silent = true;
  HubRig r(b);
  QElapsedTimer t;
  t.start();
  EXPECT_TRUE(r.link->CheckDrive().isEmpty());
  // The exact time-out is proven on the fake clock; here only that it waited
  // and came back.
  EXPECT_GE(t.elapsed(), 1000);
  EXPECT_LT(t.elapsed(), 30000);
  EXPECT_EQ(r.Texts(), QStringList{kNoHub});
}

TEST(HubCheck, FloodIsBoundedAndDropped) {
  HubRig r;
  // The first loop reads for up to 300 ms while the flood arrives and checks that the waiting
  // bytes never exceed kReceiveBufferSize.
  r.hub.Push(QByteArray(12000, '\x55'));
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 300 && r.link->Exchange().BytesWaiting() < kReceiveBufferSize) r.port.WaitForBytes(20);
  EXPECT_LE(r.link->Exchange().BytesWaiting(), kReceiveBufferSize);
  // Once the flood has run dry the hub answers normally again.
  t.restart();
  // Drains by flushing after each wait until the hub has nothing pending and no bytes come within
  // 50 ms.
  while (t.elapsed() < 30000 && (r.hub.PushPending() || r.port.WaitForBytes(50))) {
    EXPECT_LE(r.link->Exchange().BytesWaiting(), kReceiveBufferSize);
    r.link->Exchange().FlushInput();
  }
  // After the flood a check gets the simulator's normal reply.
  EXPECT_EQ(r.link->CheckDrive(), QByteArray("\x1D\x08"));
}

TEST(HubCheck, ReceiveEventsOnlyOutsideExchanges) {
  HubRig r;
  int events = 0;
  // The handler counts events and flushes, so one pushed byte gives at most one event.
  r.link->OnComm = [&] {
    ++events;
    r.link->Exchange().FlushInput();
  };
  r.link->Exchange().SetRThreshold(1);
  // Inside a wait the bytes belong to the exchange.
  r.hub.Push("\x01");
  // Inside WaitAck the stray byte is read by the wait, which fails because it is not "Y", and no
  // event is raised.
  EXPECT_FALSE(r.link->Exchange().WaitAck(0.2));
  EXPECT_EQ(events, 0);
  // The quiet check keeps receive events on, yet a byte waiting when it
  // drops the input is its own, not the receive handler's.
  // Wait until the byte is there (with the receive events held back while
  // looking), then check.
  r.link->Exchange().SetRThreshold(0);
  r.hub.Push("\x01");
  WaitUntil([&] { return r.link->Exchange().BytesWaiting() > 0; }, 30000);
  ASSERT_GE(r.link->Exchange().BytesWaiting(), 1);
  r.link->Exchange().SetRThreshold(1);
  // The reply is the plain two bytes: the waiting stray byte did not end up in it.
  EXPECT_EQ(r.link->SilentCheckDrive(), QByteArray("\x1D\x08"));
  EXPECT_EQ(events, 0);
  // Outside, the event loop hands them to the receive handler.
  r.hub.Push("\x01");
  QElapsedTimer t;
  t.start();
  while (events == 0 && t.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(events, 1);
  // With the threshold at 0 a byte raises no event: once the port has
  // announced it, the receive handler has still not been called.
  auto announced = std::make_shared<int>(0);
  // Wraps the port's arrival callback, calling the old one first so the link still gets it; the
  // counter is shared so the lambda can outlive this scope.
  r.port.onBytesArrived = [link = r.port.onBytesArrived, announced] {
    link();
    ++*announced;
  };
  r.link->Exchange().SetRThreshold(0);
  r.hub.Push("\x01");
  ASSERT_TRUE(RunEventsUntil([&] { return *announced > 0; }));
  EXPECT_EQ(events, 1);
}

// ---- download and upload ----

TEST(Transfer, DownloadThenUploadGivesTheProgramBack) {
  HubRig r;
  // Fills the program with every instruction type; the same helper with other numbers is used by
  // the upload tests.
  test::FillEveryType(r.st, 7);
  r.st.ProgUsesMMI = kTrue;
  // The check also sets HubFirmware, which the download then takes.
  ASSERT_FALSE(r.link->CheckDrive().isEmpty());
  const AppState original = r.st;

  // What the hub must end up with, built offline.
  AppState offline = r.st;
  QByteArray lineSlots;
  // Compiling each line from an empty pool rebuilds the pool the download will send; each line's
  // code is padded to a 32-byte slot.
  offline.StringPool.clear();
  offline.PoolLen = 0;
  for (int line = 0; line < kLineCount; ++line) {
    QByteArray code = Compile(offline, line);
    code.resize(32, '\0');
    lineSlots += code;
  }
  const QByteArray block = SysString(offline);
  const QByteArray pool = offline.StringPool + '\0';
  ASSERT_GT(offline.StringPool.size(), 32);  // several pool pieces

  // The caller marks the download busy; DownloadProg must clear it.
  r.st.DownloadBusy = kTrue;
  ASSERT_TRUE(r.link->DownloadProg(r.st.HubFirmware)) << r.Texts().join("\n").toStdString();
  EXPECT_TRUE(r.msgs.shown().empty());
  EXPECT_EQ(r.st.DownloadBusy, kFalse);
  EXPECT_EQ(r.link->Exchange().RThreshold(), 1);
  // The hub image is 200 slots of 32 bytes (0-6399), then the axis block (6400-6655), then the
  // pool from 6656 with its end byte.
  const QByteArray image = r.hub.Image();
  EXPECT_EQ(image.left(6400), lineSlots);
  EXPECT_EQ(image.mid(6400, 256), block);
  EXPECT_EQ(image.mid(6656, pool.size()), pool);
  EXPECT_TRUE(r.hub.DownloadComplete());
  EXPECT_TRUE(r.hub.Commands().startsWith("CFK"));  // then "H" for the drive set-up

  // Damage the program in the tool, then take it back from the hub.
  for (int line = 0; line < kLineCount; ++line) {
    // Wipes the tool's program, axes, pool and limit settings so only the upload can bring them
    // back.
    r.st.Prog[line].InstType = kNone;
    r.st.Prog[line].MsgText.clear();
  }
  InitHardware(r.st.Axes);
  r.st.StringPool.clear();
  r.st.LimitListIndex = 0;
  r.st.LimitBranchLine = 1;
  r.st.ProgChanged = kTrue;
  AppState expected = r.st;
  // The copy would log into r.view through its view pointer, so it is moved to NullView before
  // being decoded offline.
  expected.view = &NullView();
  // The whole 1536-byte pool area is taken, as an upload reads it.
  expected.StringPool = image.mid(6656, 1536);
  ReadAxisBlock(image.mid(6400, 256), expected);
  for (int line = 0; line < kLineCount; ++line) Decode(expected, QByteArrayView(image).sliced(line * 32, 32), line);
  LinkRepeats(expected);

  // Cleared so the counts below cover only the upload's redraws.
  r.view.log.clear();
  ASSERT_EQ(UploadProg(r.link->Exchange(), r.st, StandardLineCode(), {}), UploadOutcome::Done)
      << r.Texts().join("\n").toStdString();
  EXPECT_TRUE(r.msgs.shown().empty());
  EXPECT_EQ(r.st.ProgChanged, kFalse);
  EXPECT_EQ(r.link->Exchange().RThreshold(), 1);
  for (int line = 0; line < kLineCount; ++line) {
    ASSERT_EQ(r.st.Prog[line], expected.Prog[line]) << "line " << line;
    EXPECT_EQ(r.st.Prog[line].InstType, original.Prog[line].InstType) << line;
    if (r.st.Prog[line].InstType == kComment || r.st.Prog[line].InstType == kMMIPrompt) {
      EXPECT_EQ(r.st.Prog[line].MsgText, original.Prog[line].MsgText) << line;
    }
  }
  EXPECT_EQ(r.st.Axes, expected.Axes);
  EXPECT_EQ(r.st.Axes.DriveModel, original.Axes.DriveModel);
  EXPECT_EQ(r.st.Axes.StepsPerUnit, original.Axes.StepsPerUnit);
  EXPECT_EQ(r.st.Axes.AxisName, original.Axes.AxisName);
  EXPECT_EQ(r.st.Axes.UnitName, original.Axes.UnitName);
  // These come from the filled program, since both were changed before the upload.
  EXPECT_EQ(r.st.LimitListIndex, 1);
  EXPECT_EQ(r.st.LimitBranchLine, 77);
  // Each of the 200 lines has its text drawn once, and the upload ends with labels then arrows.
  EXPECT_EQ(r.view.Count("text 199"), 1);
  EXPECT_EQ(r.view.log.filter("text ").size(), 200);
  EXPECT_EQ(r.view.log.mid(r.view.log.size() - 2), QStringList({"labels", "arrows"}));
  EXPECT_EQ(r.view.Count("limit"), 1);
}

TEST(Transfer, DriveSetUpFollowsFirmwareAndHubModel) {
  struct Case { int firmwareCode; int hubModel; QList<int> axes; };
  // Axes are numbered from 1 (array index plus one): code 18 sends no set-up, code 19 with hub
  // model 0 sends it to axes 2, 3, 5, 6, 7 and 8, and with hub model 1 only to axes 2 and 3.
  const Case cases[] = {{18, 0, {}}, {19, 0, {2, 3, 5, 6, 7, 8}}, {19, 1, {2, 3}}};
  for (const Case& c : cases) {
    sim::Behaviour b;
    b.firmwareCode = c.firmwareCode;
    HubRig r(b);
    const int16_t models[8] = {9, 10, 26, 25, 36, 44, 48, 23};
    for (int a = 0; a < 8; ++a) r.st.Axes.DriveModel[a] = models[a];
    r.st.HubModel = static_cast<int16_t>(c.hubModel);
    r.st.HubFirmware = FirmwareFromCode(c.firmwareCode);
    ASSERT_TRUE(r.link->DownloadProg(r.st.HubFirmware));
    // The set-up lines are not answered; the hub answers a check only after
    // it has taken everything sent before it.
    ASSERT_FALSE(r.link->SilentCheckDrive().isEmpty());
    QList<QByteArray> want;
    for (int axis : c.axes)
      for (const char* m : DspDriveSetup) want << QByteArray::number(axis) + m;
    if (!c.axes.isEmpty() || c.firmwareCode >= 19) want << "0HM";
    EXPECT_EQ(r.hub.RouterLines(), want) << c.firmwareCode << "/" << c.hubModel;
    // "HC" ends the command list only from firmware code 19.
    EXPECT_EQ(r.hub.Commands().endsWith("HC"), c.firmwareCode >= 19);
  }
}

struct DownloadFailure {
  const char* name;
  sim::Behaviour behaviour;
  QString message;
  MsgIcon icon;
};

// Lets gtest print a case by its name.
void PrintTo(const DownloadFailure& f, std::ostream* os) { *os << f.name; }

class DownloadFails : public ::testing::TestWithParam<DownloadFailure> {};

TEST_P(DownloadFails, ReportsAndEndsCleanly) {
  const DownloadFailure& f = GetParam();
  sim::Behaviour b = f.behaviour;
  b.firmwareCode = 19;
  HubRig r(b);
  // With model 26 on every axis at firmware 19 a download that went through would send set-up
  // lines, so their absence after a failure means something.
  for (int a = 0; a < 8; ++a) r.st.Axes.DriveModel[a] = 26;
  r.st.HubFirmware = FirmwareFromCode(19);
  r.st.DownloadBusy = kTrue;
  QElapsedTimer t;
  t.start();
  EXPECT_FALSE(r.link->DownloadProg(r.st.HubFirmware));
  // Only an upper bound on wall time here.
  EXPECT_LT(t.elapsed(), 30000);  // ends; the exact waits are proven on the fake clock
  ASSERT_EQ(r.msgs.shown().size(), 1u) << r.Texts().join("\n").toStdString();
  EXPECT_EQ(r.msgs.shown()[0].text, f.message);
  EXPECT_EQ(r.msgs.shown()[0].icon, f.icon);
  EXPECT_EQ(r.msgs.shown()[0].title, QStringLiteral("Kavdesk"));
  EXPECT_EQ(r.st.DownloadBusy, kFalse);
  EXPECT_EQ(r.link->Exchange().RThreshold(), 1);
  EXPECT_TRUE(r.hub.RouterLines().isEmpty());  // no drive set-up after a failure
}

// Builds default behaviour with one change; the capture-less lambdas in the list convert to this
// function pointer.
sim::Behaviour With(void (*set)(sim::Behaviour&)) {
  sim::Behaviour b;
  set(b);
  return b;
}

const QString kNoF = QStringLiteral(
    "The Ombrix Hub is not responding to the Download command.  Is it connected to the right port and turned "
    "on?");
// Takes the one-based line number: the Line38 case sets noAckAtLine to 37 and expects LineMsg(38).
QString LineMsg(int n) {
  return QStringLiteral("The Ombrix Hub has stopped responding during transfer of program line %1. Is it "
                        "connected and turned on?")
      .arg(n);
}
// Shown with no icon whenever the checksum reply is not exactly two bytes, three bytes or none
// alike.
const QString kNoChecksum =
    QStringLiteral("The Ombrix Hub did not provide a checksum.  There may be a problem with the download.");

// A Y glued to a stray byte and a garbage hub both count as no acknowledgement to "F" and give the
// same message as a missing one.
INSTANTIATE_TEST_SUITE_P(
    Link, DownloadFails,
    ::testing::Values(
        DownloadFailure{"NoAckForF", With([](sim::Behaviour& b) { b.noAckForF = true; }), kNoF, MsgIcon::Question},
        DownloadFailure{"GarbageHub", With([](sim::Behaviour& b) { b.garbage = true; }), kNoF, MsgIcon::Question},
        DownloadFailure{"AckGluedToStray", With([](sim::Behaviour& b) { b.ackWithStray = true; }), kNoF,
                        MsgIcon::Question},
        DownloadFailure{"Line38", With([](sim::Behaviour& b) { b.noAckAtLine = 37; }), LineMsg(38),
                        MsgIcon::Question},
        DownloadFailure{"AxisBlock", With([](sim::Behaviour& b) { b.noAckAxisBlock = true; }),
                        QStringLiteral("The Ombrix Hub has stopped responding during system info transfer."),
                        MsgIcon::Question},
        DownloadFailure{"Pool", With([](sim::Behaviour& b) { b.noAckPool = true; }),
                        QStringLiteral("The Ombrix Hub has stopped responding during string pool transfer."),
                        MsgIcon::Question},
        DownloadFailure{"ChecksumOfThreeBytes", With([](sim::Behaviour& b) { b.checksumReplyLength = 3; }),
                        kNoChecksum, MsgIcon::None},
        DownloadFailure{"SilentAtChecksum", With([](sim::Behaviour& b) { b.checksumReplyLength = 0; }),
                        kNoChecksum, MsgIcon::None},
        DownloadFailure{"WrongChecksum", With([](sim::Behaviour& b) { b.checksumDelta = 1; }),
                        QStringLiteral("Your program did not download correctly.  Make sure the cable connections "
                                       "are secure, less than 50 feet long, and that you are not working around "
                                       "electrical noise, such as a welder, a high powered motor or big relays."),
                        MsgIcon::None}),
    [](const ::testing::TestParamInfo<DownloadFailure>& i) { return std::string(i.param.name); });

TEST(Transfer, ChecksumLessAMultipleOf65536IsGood) {
  // 200 Wait Time lines of 0xFFFF hundredths: the running sum passes 65536.
  sim::Behaviour b;
  b.checksumDelta = 0;
  HubRig r(b);
  for (int line = 0; line < kLineCount; ++line) {
    r.st.Prog[line].InstType = kWaitTime;
    // 200 lines of 0xFFFF hundredths push the data sum past 65536, so the download only succeeds
    // if the tool compares the two-byte checksum without the carried part.
    r.st.Prog[line].Duration = 0xFFFF;
  }
  // Firmware value 0 is passed directly.
  EXPECT_TRUE(r.link->DownloadProg(0));
  EXPECT_TRUE(r.msgs.shown().empty());
}

// A download to a hub on a scripted port that acknowledges exactly where the
// hub does and answers "K" with the sum of the data it took, `checksumAfter`
// seconds later. Every line is an empty line; line 0 fills the pool.
struct ScriptedDownload {
  test::FakeClock clock;
  test::FakePort port{clock};
  HubExchange ex{port, clock};
  ScriptedMessages msgs;
  AppState st;
  QList<QByteArray> writes;
  int32_t sum = 0;

  ScriptedDownload(int poolLen, double checksumAfter) {
    st.messages = &msgs;
    InitHardware(st.Axes);
    // n is the index of this write; the first write is left out of the sum.
    port.onWrite = [this, checksumAfter](const QByteArray& w) {
      const qsizetype n = writes.size();
      writes << w;
      if (w == "K") {
        // "K" gets the running sum back, high byte then low, after checksumAfter seconds; "K"
        // itself is not summed.
        const char reply[2] = {char((sum >> 8) & 0xFF), char(sum & 0xFF)};
        port.Arrive(checksumAfter, QByteArray(reply, 2));
        return;
      }
      if (n > 0) sum += SumStr(w);
      const bool blockByte = n > kLineCount && n <= kLineCount + kAxisBlockSize;
      // Each line write and each pool piece gets a "Y"; the axis block goes one byte per write,
      // acknowledged only after every 32nd byte, once per record.
      if (!blockByte || (n - kLineCount) % 32 == 0) port.Arrive(0.01, "Y");
    };
    lc.compile = [poolLen](AppState& s, int line) {
      if (line == 0) s.StringPool = QByteArray(poolLen, 'a');
      return QByteArray(1, static_cast<char>(kNone));
    };
  }
  bool Run() { return DownloadProg(ex, st, lc, {}, 0); }
  // The writes after the first write, the line writes and the block bytes: the pool pieces and
  // "K".
  QList<QByteArray> AfterBlock() const { return writes.mid(1 + kLineCount + kAxisBlockSize); }

  LineCodeFns lc;
};

TEST(Transfer, PoolGoesInPiecesOf32EndedByAZeroByte) {
  struct Case { int poolLen; QList<QByteArray> pieces; };
  const QByteArray a32(32, 'a');
  // The pool goes in 32-byte pieces ended by one zero byte: a 31-byte pool takes the zero in the
  // same piece, while 32 or 64 bytes need a separate piece for it.
  const Case cases[] = {
      {0, {QByteArray(1, '\0')}},
      {31, {QByteArray(31, 'a') + '\0'}},
      {32, {a32, QByteArray(1, '\0')}},
      {64, {a32, a32, QByteArray(1, '\0')}},
  };
  for (const Case& c : cases) {
    ScriptedDownload d(c.poolLen, 0.01);
    EXPECT_TRUE(d.Run()) << c.poolLen;
    EXPECT_TRUE(d.msgs.shown().empty()) << c.poolLen;
    EXPECT_EQ(d.AfterBlock(), c.pieces + QList<QByteArray>{"K"}) << c.poolLen;
    EXPECT_TRUE(d.st.StringPool.isEmpty());  // sent, so consumed
  }
}

TEST(Transfer, ChecksumThatArrivesInThePollPastTheTimeOutCounts) {
  // Unlike the acknowledgements, the checksum wait looks at the byte count
  // once more after the clock has run out.
  ScriptedDownload d(0, 1.0005);
  EXPECT_TRUE(d.Run());
  EXPECT_TRUE(d.msgs.shown().empty());
}

// ---- upload ----

QByteArray ImageOf(AppState st) {
  // Builds the image the hub should hold: 32-byte line slots compiled from an empty pool, the axis
  // block, then the pool padded to 1536 bytes; st is a copy, so the caller's pool is untouched.
  QByteArray img;
  st.StringPool.clear();
  st.PoolLen = 0;
  for (int line = 0; line < kLineCount; ++line) {
    QByteArray code = Compile(st, line);
    code.resize(32, '\0');
    img += code;
  }
  img += SysString(st);
  QByteArray pool = st.StringPool;
  pool.resize(1536, '\0');
  return img + pool;
}

// Line 9 of the hub's image becomes a text-only prompt whose text, at the
// end of the pool area, is `text`.
void PromptText(sim::HubSimulator& h, const QByteArray& text) {
  QByteArray img = h.Image();
  const int at = 1500;
  char* slot = img.data() + 32 * 8;
  slot[0] = kMMIPrompt;
  slot[1] = 3;  // text only
  // The pool offset goes high byte then low: 1500 gives 5 and 220.
  slot[2] = at / 256;
  slot[3] = at % 256;
  // The text is ended by 0xFF in the pool, not by a zero byte.
  img.replace(6656 + at, text.size() + 1, text + '\xff');
  h.SetImage(img);
}

struct UploadFailure {
  const char* name;
  void (*prepare)(sim::HubSimulator&);
  UploadOutcome outcome;
  QString messageStart;
};

TEST(Upload, FailuresLeaveTheProgramAlone) {
  const UploadFailure cases[] = {
      {"wrong checksum",
       [](sim::HubSimulator& h) {
         sim::Behaviour b = h.Get();
         // The hub's checksum is off by one, so the data arrives whole but is refused.
         b.imageChecksumDelta = 1;
         h.Set(b);
       },
       UploadOutcome::BadChecksum, "Your program did not upload correctly."},
      {"drive model 99",
       [](sim::HubSimulator& h) {
         QByteArray img = h.Image();
         // Byte 4 of axis 3's record is the drive model, set past the refused range.
         img[6400 + 32 * 2 + 4] = 99;
         h.SetImage(img);
       },
       UploadOutcome::BadValues, "The program in the Ombrix Hub holds a value this program cannot use (axis 3"},
      {"Go To line 251",
       [](sim::HubSimulator& h) {
         QByteArray img = h.Image();
         img[32 * 5] = kGoTo;
         img[32 * 5 + 1] = static_cast<char>(250);
         h.SetImage(img);
       },
       UploadOutcome::BadValues, "The program in the Ombrix Hub holds a value this program cannot use (line 6"},
      {"prompt of kind 6 in a prompt code",
       [](sim::HubSimulator& h) {
         QByteArray img = h.Image();
         img[32 * 8] = kMMIPrompt;
         img[32 * 8 + 1] = 6;
         h.SetImage(img);
       },
       UploadOutcome::BadValues,
       "The program in the Ombrix Hub holds a value this program cannot use (line 9: prompt kind 6)"},
      {"prompt of kind 200",
       [](sim::HubSimulator& h) {
         QByteArray img = h.Image();
         img[32 * 8] = kMMIPrompt;
         img[32 * 8 + 1] = static_cast<char>(200);
         h.SetImage(img);
       },
       UploadOutcome::BadValues,
       "The program in the Ombrix Hub holds a value this program cannot use (line 9: prompt kind 200)"},
      // Texts a program file cannot keep: saving would change them.
      {"prompt text with a double quote", [](sim::HubSimulator& h) { PromptText(h, "say \"hi\""); },
       UploadOutcome::BadValues,
       "The program in the Ombrix Hub holds a value this program cannot use (line 9: character 34 in its text)"},
      {"prompt text with NUL", [](sim::HubSimulator& h) { PromptText(h, QByteArray("a\0b", 3)); },
       UploadOutcome::BadValues,
       "The program in the Ombrix Hub holds a value this program cannot use (line 9: character 0 in its text)"},
      {"comment with a bell",
       [](sim::HubSimulator& h) {
         QByteArray img = h.Image();
         img.replace(32 * 4, 5, QByteArray("\x0d" "a\x07" "b\xff"));
         h.SetImage(img);
       },
       UploadOutcome::BadValues,
       "The program in the Ombrix Hub holds a value this program cannot use (line 5: character 7 in its text)"},
  };
  for (const UploadFailure& c : cases) {
    HubRig r;
    test::FillEveryType(r.st, 3);
    r.hub.SetImage(ImageOf(r.st));
    c.prepare(r.hub);
    for (ProgLine& p : r.st.Prog) p.FeedDist = 5;  // the tool's program differs from the hub's
    r.st.ProgChanged = kTrue;
    // Everything, ProgChanged and the view included, must be as before: a refused upload changes
    // nothing.
    const AppState before = r.st;
    r.view.log.clear();
    EXPECT_EQ(UploadProg(r.link->Exchange(), r.st, StandardLineCode(), {}), c.outcome) << c.name;
    ASSERT_EQ(r.msgs.shown().size(), 1u) << c.name;
    EXPECT_TRUE(r.msgs.shown()[0].text.startsWith(c.messageStart)) << r.Texts().join("").toStdString();
    EXPECT_EQ(r.st.Prog, before.Prog) << c.name;
    EXPECT_EQ(r.st.Axes, before.Axes) << c.name;
    EXPECT_EQ(r.st.StringPool, before.StringPool) << c.name;
    EXPECT_EQ(r.st.ProgChanged, kTrue) << c.name;
    EXPECT_TRUE(r.view.log.isEmpty()) << c.name;
    EXPECT_EQ(r.link->Exchange().RThreshold(), 1) << c.name;
  }
}

TEST(Upload, PromptLineBreaksComeBack) {
  HubRig r;
  // Carriage return and line feed inside a prompt survive the upload unchanged.
  PromptText(r.hub, "Cut\r\nlength?");
  EXPECT_EQ(UploadProg(r.link->Exchange(), r.st, StandardLineCode(), {}), UploadOutcome::Done)
      << r.Texts().join("").toStdString();
  EXPECT_EQ(r.st.Prog[8].MsgText, QStringLiteral("Cut\r\nlength?"));
}

TEST(Upload, HubThatStopsIsNamedWithItsCount) {
  sim::Behaviour b;
  // The simulator stops sending after 4000 bytes, and the message names that count.
  b.uploadLimit = 4000;
  HubRig r(b);
  QElapsedTimer t;
  t.start();
  EXPECT_EQ(UploadProg(r.link->Exchange(), r.st, StandardLineCode(), {}), UploadOutcome::TimedOut);
  EXPECT_GE(t.elapsed(), 5000);
  EXPECT_LT(t.elapsed(), 60000);  // gives up; the exact wait is proven on the fake clock
  EXPECT_EQ(r.Texts(), QStringList{"The Ombrix Hub stopped responding after 4000 chars.  Is it connected to the "
                                   "right port and turned on?"});
  EXPECT_EQ(r.msgs.shown()[0].icon, MsgIcon::Question);
  EXPECT_EQ(r.link->Exchange().RThreshold(), 1);
}

TEST(Upload, StrayByteBeforeTheImageTimesOut) {
  // On a scripted port: exactly 8194 bytes are never waiting.
  test::FakeClock clock;
  test::FakePort port(clock);
  HubExchange ex(port, clock);
  ScriptedMessages msgs;
  AppState st;
  st.messages = &msgs;
  port.onWrite = [&](const QByteArray& w) {
    // The image is 6400 + 256 + 1536 = 8192 bytes and the hub sends 8194 with its checksum; the
    // stray leading byte makes 8195, so the exact count awaited is never seen and the message
    // names 8195.
    if (w == "U") port.Arrive(0.5, "\x07" + sim::HubSimulator::WithChecksum(sim::DefaultImage()));
  };
  int polls = 0;
  TransferUi ui;
  // Called on each poll; more than 100 calls show that the wait keeps handing control back while
  // it waits.
  ui.yield = [&] { ++polls; };
  EXPECT_EQ(UploadProg(ex, st, StandardLineCode(), ui), UploadOutcome::TimedOut);
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text,
            QStringLiteral("The Ombrix Hub stopped responding after 8195 chars.  Is it connected to the right port "
                           "and turned on?"));
  EXPECT_GT(polls, 100);  // it yields while it waits
}

TEST(Upload, UploadButtonChecksTheHubAroundTheTransfer) {
  sim::Behaviour b;
  b.firmwareCode = 21;
  b.modelByte = 24;
  HubRig r(b);
  test::FillEveryType(r.st, 11);
  r.hub.SetImage(ImageOf(r.st));
  const AppState original = r.st;
  for (ProgLine& p : r.st.Prog) p.InstType = kNone;
  r.st.ProgChanged = kTrue;
  // The labels come from the check's reply for firmware code 21 and model byte 24.
  r.link->Upload();
  EXPECT_TRUE(r.msgs.shown().empty()) << r.Texts().join("\n").toStdString();
  EXPECT_EQ(r.hub.Commands(), QByteArray("SCCUC"));
  EXPECT_EQ(r.st.DriveVersionText, QStringLiteral("1.21"));
  EXPECT_EQ(r.st.HubModel, 1);
  EXPECT_EQ(r.view.Count("concurrent"), 1);
  EXPECT_EQ(r.st.ProgChanged, kFalse);
  EXPECT_EQ(r.st.DownloadBusy, kFalse);
  for (int line = 0; line < kLineCount; ++line) EXPECT_EQ(r.st.Prog[line].InstType, original.Prog[line].InstType);

  // Refused while a download runs.
  r.st.DownloadBusy = kTrue;
  r.link->Upload();
  // No new command reaches the hub.
  EXPECT_EQ(r.hub.Commands(), QByteArray("SCCUC"));
}

TEST(Upload, EveryIconIsRedrawnUnderTheNewLimitSetting) {
  // Only the limit-branch target differs: the lines keep their types, yet the
  // old and the new target need their icons drawn again.
  HubRig r;
  test::FillEveryType(r.st, 5);
  r.hub.SetImage(ImageOf(r.st));  // branch to line 77
  r.st.LimitBranchLine = 12;
  r.st.LimitBranchText = QStringLiteral("12");
  r.view.log.clear();
  ASSERT_EQ(UploadProg(r.link->Exchange(), r.st, StandardLineCode(), {}), UploadOutcome::Done)
      << r.Texts().join("\n").toStdString();
  EXPECT_EQ(r.st.LimitBranchLine, 77);
  // Every icon must be logged after the limit redraw, so each line's icon is drawn against the new
  // branch target.
  const qsizetype limitAt = r.view.log.indexOf("limit");
  ASSERT_GE(limitAt, 0);
  for (int line = 0; line < kLineCount; ++line)
    EXPECT_GT(r.view.log.indexOf(QStringLiteral("icon %1 %2").arg(line).arg(r.st.Prog[line].InstType)), limitAt)
        << line;
}

// ---- ports ----

TEST(Ports, StartUpFallsBackToTheSimulatorPort) {
  HubRig r;  // opened port 1 = the simulator
  r.link->SelectPort(3);  // port 4 has no device
  EXPECT_EQ(r.Texts(), QStringList{"COM port 4 is not available."});
  EXPECT_EQ(r.link->PortNumber(), 1);
  EXPECT_FALSE(r.link->CheckDrive().isEmpty());

  // A fresh start with the simulator on port 4 and ports 1-3 missing.
  r.port.Close();
  // The rig's port is closed so that a second HubLink can start on it from scratch.
  r.msgs.clear();
  // Ports 1-3 point at paths in the temporary directory that do not exist.
  for (int n = 1; n <= 3; ++n) r.settings.SetDeviceName(n, r.dir.filePath(QStringLiteral("none%1").arg(n)));
  r.settings.SetDeviceName(4, r.hub.DevicePath());
  // Storing port 2 makes it the first one tried, with the last-port message when it fails.
  r.settings.StorePort(2);
  HubLink link(r.st, r.port, r.settings, r.clock, StandardLineCode(), {});
  link.StartComm();
  // Stored port 2 first, then 1, then 2 again and 3.
  ASSERT_EQ(r.msgs.shown().size(), 4u) << r.Texts().join("\n").toStdString();
  EXPECT_TRUE(r.Texts()[0].startsWith("Error opening the last comm port that was used by the Kavdesk (Comm 2):  "));
  EXPECT_TRUE(r.Texts()[1].startsWith("Error on Comm1:  "));
  EXPECT_TRUE(r.Texts()[2].endsWith(".  Will try Comm3."));
  EXPECT_TRUE(r.Texts()[3].endsWith(".  Will try Comm4."));
  EXPECT_EQ(link.PortNumber(), 4);
  EXPECT_EQ(r.st.PortIndex, 3);
  EXPECT_FALSE(link.CheckDrive().isEmpty());
  // Saves the number of the open port, 4, as text.
  link.StorePort();
  EXPECT_EQ(r.store.value("Startup/ComPort").toString(), QStringLiteral("4"));
}

}  // namespace
}  // namespace kav
