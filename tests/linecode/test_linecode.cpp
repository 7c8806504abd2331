// Line records in, exact hub bytes out, and back.
#include <gtest/gtest.h>

#include <functional>
#include "randomvalues.h"

#include "linecode/codelength.h"
#include "linecode/linecode.h"
#include "linecode/textcode.h"
#include "model/models.h"
#include "linecode_examples.h"
#include "linecode_fixture.h"

namespace kav {
namespace {

using testing::Hex;
using testing::HexText;
using testing::IconLog;
using testing::ResetState;
using testing::Slot;
using testing::kExamples;
using testing::Example;

class LineCodeExamples : public ::testing::Test {
 protected:
  void SetUp() override { ResetState(st); }
  AppState st;
};

TEST_F(LineCodeExamples, EncodeDecodeEncode) {
  // Every example is compiled at the same record, index 5.
  const int line = 5;
  for (const Example& ex : kExamples) {
    st = AppState{};
    ResetState(st);
    ex.set(st, st.Prog[line]);
    const ProgLine before = st.Prog[line];
    const QByteArray code = Compile(st, line);
    EXPECT_EQ(HexText(code), HexText(Hex(ex.bytes))) << ex.name;
    // CodeLength must agree with the bytes Compile produced, for the state's firmware.
    EXPECT_EQ(CodeLength(code, st.HubFirmware), code.size()) << ex.name;

    // Back over the same record: every field the code carries reads back as it was.
    AppState same = st;
    // Slot pads the code to 32 bytes, the size of a program slot.
    Decode(same, Slot(code), line);
    EXPECT_EQ(same.Prog[line], before) << ex.name;

    // Back over an empty record, then out again: the same bytes.
    AppState fresh = st;
    // Decoding over an empty record proves that the code alone rebuilds the line, without help
    // from fields the record already held.
    fresh.Prog[line] = ProgLine{};
    fresh.Prog[line].InstType = kNone;
    Decode(fresh, Slot(code), line);
    // The pool still holds the first compile's texts. Clearing it makes the second compile give
    // prompt texts the same offsets they had before.
    fresh.StringPool.clear();
    fresh.PoolLen = 0;
    // Repeat and Motor On/Off carry fields that Decode does not read back, so the second compile
    // of those types would differ.
    if (before.InstType != kRepeat && before.InstType != kMotorOnOff) {  // counter / current are not read back
      EXPECT_EQ(HexText(Compile(fresh, line)), HexText(code)) << ex.name;
    }
  }
}

// Offsets follow line order: the 10-character text takes 11 bytes with its 255, so the next text
// starts at 0x0B. The empty text takes only its 255, so "Yes?" starts at 0x0C. The knob's pool
// part then starts at 0x0C + 5 = 0x11.
TEST_F(LineCodeExamples, PromptTextsGoToThePoolInLineOrder) {
  st.Prog[0].InstType = kMMIPrompt;
  st.Prog[0].SubType = 3;
  st.Prog[0].MsgText = "0123456789";
  st.Prog[1].InstType = kMMIPrompt;
  st.Prog[1].SubType = 3;
  st.Prog[1].MsgText = "";
  st.Prog[2].InstType = kMMIPrompt;
  st.Prog[2].SubType = 5;
  st.Prog[2].MsgText = "Yes?";
  st.Prog[3].InstType = kFollowKnob;  // 15 characters: 11 inline, 4 and 255 to the pool
  st.Prog[3].UseMMI = kTrue;
  st.Prog[3].MsgText = "ABCDEFGHIJKLMNO";
  st.Prog[4].InstType = kFollowKnob;  // 11 characters: the pool gets a lone 255
  st.Prog[4].UseMMI = kTrue;
  st.Prog[4].MsgText = "abcdefghijk";
  EXPECT_EQ(Compile(st, 0).mid(2, 2), Hex("00 00"));
  EXPECT_EQ(Compile(st, 1).mid(2, 2), Hex("00 0B"));
  EXPECT_EQ(Compile(st, 2).mid(2, 2), Hex("00 0C"));
  const QByteArray knob = Compile(st, 3);
  EXPECT_EQ(uint8_t(knob[2]), 0);
  EXPECT_EQ(uint8_t(knob[4]), 0x11);
  EXPECT_EQ(knob.mid(5), QByteArray("ABCDEFGHIJK"));
  Compile(st, 4);
  // 11 + 1 + 5 + 5 + 1 = 23 bytes in all, which PoolLen must match.
  const QByteArray want = QByteArray("0123456789\xff") + "\xff" + "Yes?\xff" + "LMNO\xff" + "\xff";
  EXPECT_EQ(HexText(st.StringPool), HexText(want));
  EXPECT_EQ(st.PoolLen, want.size());

  // An upload restores the texts from the pool, the empty one included.
  AppState up;
  ResetState(up);
  up.StringPool = st.StringPool;
  // Padded to 1536 bytes with zeros, the size of the hub's pool, as an upload would deliver it.
  up.StringPool.resize(1536, '\0');
  st.StringPool.clear();
  st.PoolLen = 0;
  // The source pool is emptied first, so the recompiled codes point at the same offsets that `up`
  // holds.
  for (int line = 0; line < 5; ++line) Decode(up, Slot(Compile(st, line)), line);
  for (int line = 0; line < 5; ++line) EXPECT_EQ(up.Prog[line].MsgText, st.Prog[line].MsgText) << line;
  EXPECT_EQ(up.Prog[3].UseMMI, kTrue);
}

TEST_F(LineCodeExamples, DecodeSpecialCases) {
  // The view logs each ShowLineIcon call, so each case can check which icon changes Decode
  // requests.
  IconLog icons;
  st.view = &icons;
  struct Case {
    const char* name;
    const char* slot;
    std::function<void(ProgLine&)> before;
    std::function<void(const ProgLine&)> check;
    std::vector<std::pair<int, int>> icons;
  } cases[] = {
      {"both flags from C5", "C5 02 01 00 00 28 00 64 01", {}, [](const ProgLine& p) {
         EXPECT_EQ(p.InstType, kWaitInput);
         EXPECT_EQ(p.WaitThisMove, kTrue);
         EXPECT_EQ(p.ProceedAtOnce, kTrue);
       }, {{7, kWaitInput}}},
      {"a zero dwell comes back as 1", "01 00 00 78 00 64 00 64 00 4E 20 00 F0 00 01 00", {},
       [](const ProgLine& p) { EXPECT_EQ(p.Duration, 1); }, {{7, kFeedReturn}}},
      {"a variable speed keeps the record's speed", "00 04 19 00 00 64 00 64 00 4E 20 00",
       [](ProgLine& p) { p.FeedSpeed = 7.25f; }, [](const ProgLine& p) {
         EXPECT_EQ(p.FeedSpeed, 7.25f);
         EXPECT_EQ(p.MMISpeedVar, 25);
         EXPECT_EQ(p.SpeedFromMMI, kTrue);
       }, {{7, kFeedLength}}},
      {"end repeat changes only type and flags", "48 05 07",
       [](ProgLine& p) { p.GotoLine = 3; p.CounterNum = 1; p.FeedDist = 99; }, [](const ProgLine& p) {
         EXPECT_EQ(p.InstType, kEndRepeat);
         EXPECT_EQ(p.ProceedAtOnce, kTrue);
         EXPECT_EQ(p.GotoLine, 3);
         EXPECT_EQ(p.CounterNum, 1);
         EXPECT_EQ(p.FeedDist, 99);
       }, {{7, kEndRepeat}}},
      {"same type: no icon change", "0B", {}, [](const ProgLine& p) { EXPECT_EQ(p.InstType, kNone); }, {}},
      {"menu is stored as a prompt of kind 6", "1A 00 00 0F 09 13 1D 27 31 3B 45 4F 3F", {},
       [](const ProgLine& p) {
         EXPECT_EQ(p.InstType, kMMIPrompt);
         EXPECT_EQ(p.SubType, 6);
         EXPECT_EQ(p.MenuUsed[4], kTrue);
         EXPECT_EQ(p.MenuUsed[5], kFalse);
         EXPECT_EQ(p.MenuLine[8], 79);
         EXPECT_EQ(p.Line3SpaceEaten, kTrue);
       }, {{7, kMMIPrompt}}},
      {"upload of 2.3 A gives 2.29 A", "13 02 1D 00", {}, [](const ProgLine& p) {
         EXPECT_FLOAT_EQ(p.Amps, 2.29f);
       }, {{7, kSetCurrent}}},
      {"current line keeps its current and idle code", "10 00 09 03 02",
       [](ProgLine& p) { p.Amps = 1.5f; p.IdleCurrentCode = 1; }, [](const ProgLine& p) {
         EXPECT_EQ(p.MotorOn, kFalse);
         EXPECT_EQ(p.Amps, 1.5f);
         EXPECT_EQ(p.IdleCurrentCode, 1);
         EXPECT_EQ(p.Axis, 2);
       }, {{7, kMotorOnOff}}},
      {"jog speed 00 01 reads as 0.025", "05 00 00 01 00 01 00 64 00", {}, [](const ProgLine& p) {
         EXPECT_FLOAT_EQ(p.JogSpeed, 0.025f);
         EXPECT_EQ(p.JogActive, kTrue);
       }, {{7, kWaitInput}}},
      {"sensor byte FF on a non-Corva axis stays 255", "02 00 00 78 00 64 00 64 00 4E 20 FF 00 03", {},
       [](const ProgLine& p) { EXPECT_EQ(p.IOnum, 255); }, {{7, kFeedSensor}}},
      {"type code 40 reads as an empty line", "28 01 02", {}, [](const ProgLine& p) {
         EXPECT_EQ(p.InstType, kNone);
       }, {}},
      {"prompt offset past the pool gives an empty text", "0E 03 7F 00 00",
       [](ProgLine& p) { p.MsgText = "old"; }, [](const ProgLine& p) { EXPECT_EQ(p.MsgText, ""); },
       {{7, kMMIPrompt}}},
  };
  // Each case starts from a default state with a 1536-byte zeroed pool, and decodes into record 7.
  for (auto& c : cases) {
    st = AppState{};
    st.view = &icons;
    ResetState(st);
    icons.icons.clear();
    st.StringPool = QByteArray(1536, '\0');
    // Fills fields before decoding, to prove that Decode keeps the fields the code does not carry.
    if (c.before) c.before(st.Prog[7]);
    Decode(st, Slot(Hex(c.slot)), 7);
    c.check(st.Prog[7]);
    EXPECT_EQ(icons.icons, c.icons) << c.name;
  }
}

// Compile writes back into the record. A Feed & Set Output pulse of 300 becomes 255, both in byte
// 16 and in Duration.
TEST_F(LineCodeExamples, RecordChangesMadeByCompile) {
  st.Prog[0].InstType = kFeedSetOutput;
  st.Prog[0].Duration = 300;
  EXPECT_EQ(uint8_t(Compile(st, 0)[16]), 0xFF);
  EXPECT_EQ(st.Prog[0].Duration, 255);
  // A follow-knob line's proceed flag would read as its panel form; it is not sent.
  st.Prog[1].InstType = kFollowKnob;
  st.Prog[1].ProceedAtOnce = kTrue;
  EXPECT_EQ(uint8_t(Compile(st, 1)[0]), 0x12);
  st.Prog[1].UseMMI = kTrue;
  st.Prog[1].WaitThisMove = kTrue;
  // With both flags set, the top two bits of the type byte are set: 0x12 | 0xC0 = 0xD2.
  EXPECT_EQ(uint8_t(Compile(st, 1)[0]), 0xD2);
  // Indexes outside the program compile to empty code.
  EXPECT_TRUE(Compile(st, 200).isEmpty());
  EXPECT_TRUE(Compile(st, -1).isEmpty());
}

TEST_F(LineCodeExamples, ChangeCurrentCutsHundredthsOfTheFloatValue) {
  // 2.3 A is held as a float just below 2.3: its hundredths are cut, not rounded.
  st.Prog[0].InstType = kSetCurrent;
  st.Prog[0].Amps = 2.3f;
  st.Prog[0].Axis = 2;
  // The result is the 2.29 A that the upload case reads back, not 2.30 A.
  EXPECT_EQ(HexText(Compile(st, 0)), "13 02 1D 02");
}

// Every type, with many records of valid values, goes out and comes back.
TEST(LineCodeRoundTrip, EveryTypeRestoresWhatItsCodeCarries) {
  // A fixed seed, so that any failing case can be repeated.
  test::RandomValues r(12345);
  auto pick = [&](int lo, int hi) { return r.pick(lo, hi); };
  auto flag = [&] { return r.flag(); };
  auto speed = [&] { return r.speed(); };
  auto text = [&](int maxLen) { return r.text(maxLen); };
  AppState st;
  ResetState(st);
  // Mixes drive models across the axes so that both rotated and unrotated mask layouts are
  // covered.
  for (int a = 0; a < 8; ++a) st.Axes.DriveModel[a] = std::array<int16_t, 8>{8, 17, 30, 11, 44, 12, 9, 26}[a];
  // These two firmwares fall on either side of the multi-input layout change between 1.08 and
  // 1.09.
  for (float firmware : {1.0f, 1.2f}) {
    st.HubFirmware = firmware;
    for (int type = 0; type <= 31; ++type) {
      // A menu decodes as a prompt of kind 6, so a record of the menu type would not read back as
      // itself.
      if (type == kMenuPrompt) continue;
      for (int n = 0; n < 60; ++n) {
        ProgLine& p = st.Prog[9];
        p.InstType = static_cast<int16_t>(type);
        // A follow-knob distance must fit in one byte; 256 is refused by the download check.
        p.FeedDist = type == kFollowKnob ? pick(0, 255) : pick(1, 16000000);
        p.FeedDist2 = pick(1, 16000000);
        p.SafetyLimitDist = pick(1, 16000000);
        p.FeedSpeed = speed(); p.FeedSpeed2 = speed(); p.ReturnSpeed = speed();
        p.Direction = static_cast<int16_t>(pick(0, 1));
        p.AccelRate = pick(1, 3000); p.DecelRate = pick(1, 3000);
        p.IOcond = static_cast<int16_t>(pick(0, 3));
        // Each range stays inside what its type can encode. Feed & Set Output stops at 255 because
        // Compile holds larger values to 255.
        p.Duration = type == kSetOutput ? pick(5, 500) : type == kFeedSetOutput ? pick(0, 255) : pick(1, 30000);
        p.GotoLine = static_cast<int16_t>(pick(0, 199));
        p.IOnum = static_cast<int16_t>(pick(0, 1) ? pick(0, 7) : pick(128, 135));
        p.RepeatCount = pick(1, 65535);
        p.SubType = static_cast<int16_t>(type == kStartStop ? pick(0, 3) : pick(0, 6));
        p.MsgText = text(type == kComment ? 27 : 40);
        p.HiLimit = pick(0, 16000000); p.LoLimit = pick(0, 16000000);
        p.HiLimitFrac = pick(0, 9999); p.LoLimitFrac = pick(0, 9999);
        p.MMIVar = static_cast<int16_t>(pick(0, 49)); p.MMISpeedVar = static_cast<int16_t>(pick(0, 49));
        p.MMIDist2Var = static_cast<int16_t>(pick(0, 49)); p.MMISpeed2Var = static_cast<int16_t>(pick(0, 49));
        p.DistFromMMI = flag(); p.SpeedFromMMI = flag(); p.Dist2FromMMI = flag(); p.Speed2FromMMI = flag();
        p.UseMMI = flag();
        p.Line1Padded = flag(); p.Line1SpaceEaten = flag(); p.Line2Padded = flag(); p.Line2SpaceEaten = flag();
        const bool menu = type == kMMIPrompt && p.SubType == kMenu;
        const bool layoutLine3 = type == kMMIPrompt && p.SubType <= kShowText;
        // For prompts up to kShowText, other than a menu, the third-line flags are forced to
        // kFalse so that the record matches its decoded form.
        p.Line3Padded = layoutLine3 && !menu ? kFalse : flag();
        p.Line3SpaceEaten = layoutLine3 && !menu ? kFalse : flag();
        p.Axis = static_cast<int16_t>(pick(0, 7));
        p.LevelMask = static_cast<int16_t>(pick(0, 255)); p.CareMask = static_cast<int16_t>(pick(0, 255));
        const int model = st.Axes.DriveModel[p.Axis];
        const bool rotated = model == 11 || model == 17 || IsCorvaWX(model) || IsCorvaJX(model);
        const bool xCarried = firmware > 1.08f;
        // Without rotated masks the new layout sends fixed X bytes, which read back as 0.
        p.XLevelMask = static_cast<int16_t>(xCarried && !rotated ? 0 : pick(0, 255));
        p.XCareMask = static_cast<int16_t>(xCarried && !rotated ? 0 : pick(0, 255));
        p.AndInputs = flag();
        p.MotorOn = flag(); p.Amps = pick(0, 40) / 4.0f;
        p.IdleCurrentCode = static_cast<int16_t>(pick(0, 3));
        for (int k = 1; k <= 8; ++k) { p.MenuLine[k] = static_cast<int16_t>(pick(0, 199)); p.MenuUsed[k] = flag(); }
        p.JogAxisLR = static_cast<int16_t>(pick(0, 7)); p.JogAxisUD = static_cast<int16_t>(pick(0, 7));
        p.JogActive = flag(); p.JogActiveLR = flag(); p.JogActiveUD = flag();
        p.JogSpeed = speed(); p.JogSpeedLR = speed(); p.JogSpeedUD = speed();
        p.JogAccel = pick(1, 3000); p.JogAccelLR = pick(1, 3000); p.JogAccelUD = pick(1, 3000);
        p.WaitThisMove = flag();
        // A follow-knob proceed flag would read back as the panel form, so it is kept false.
        p.ProceedAtOnce = type == kFollowKnob ? kFalse : flag();
        p.CounterNum = static_cast<int16_t>(pick(0, 20));
        // The branch target also gets a random counter number.
        st.Prog[p.GotoLine].CounterNum = static_cast<int16_t>(pick(0, 20));

        const ProgLine before = p;
        st.StringPool.clear();
        st.PoolLen = 0;
        FitReport fit;
        // The fit report must be ok for every generated record, so all values stay within what the
        // hub can store.
        const QByteArray code = Compile(st, 9, &fit);
        ASSERT_TRUE(fit.ok) << "type " << type;
        ASSERT_LE(code.size(), 32) << "type " << type;
        ASSERT_EQ(CodeLength(code, firmware), code.size()) << "type " << type;
        // Decodes into a copy whose pool is padded like an upload. The whole record must then
        // equal the one that was compiled.
        AppState up = st;
        up.StringPool.resize(1536, '\0');
        Decode(up, Slot(code), 9);
        ASSERT_EQ(up.Prog[9], before) << "type " << type << " case " << n;
      }
    }
  }
}

}  // namespace
}  // namespace kav
