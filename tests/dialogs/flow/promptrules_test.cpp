/*
 * Tests PromptRules apart from any window: Load turns a program line into PromptFields of text,
 * LimitOK and CheckAll check those fields and hand back corrected fields with their messages, and
 * Type and Store write fields into a ProgLine. The fixture's Ok stores only after CheckAll accepts
 * and stores the corrected fields. Axis 0 is given user units named "rev" so limits read in them.
 */
#include "dialogs/flow/promptrules.h"

#include <gtest/gtest.h>

#include "defaultstate.h"
#include "model/lineedit.h"

namespace kav {
namespace {

class PromptRulesTest : public ::testing::Test {
 protected:
  PromptRulesTest() {
    test::DefaultState(st);
    st.CurLine = 3;
    // Axis 0: 20000 steps per "rev" unit, user units on; 2000 steps/rev.
    st.Axes.UseUnits[0] = kTrue;
    st.Axes.StepsPerUnit[0] = 20000;
    st.Axes.UnitName[0] = "rev";
    st.Axes.SprCode[0] = 3;
  }
  ProgLine& Cur() { return st.Prog[3]; }
  // OK as the window runs it; false when refused.
  bool Ok(PromptFields f) {
    // Type and Store get c.fields, not f, so a limit pulled into range is what lands in the line.
    const PromptCheck c = rules.CheckAll(f, st);
    shown = c.messages;
    if (!c.ok) return false;
    Cur().InstType = rules.Type(c.fields);
    rules.Store(c.fields, Cur(), st);
    return true;
  }
  AppState st;
  PromptRules rules;
  std::vector<Message> shown;
};

TEST_F(PromptRulesTest, DistanceUpperLimitTooLargeIsCorrectedWithItsMessage) {
  PromptFields f = rules.Load(Cur(), st);
  f.kind = kGetDistance;
  f.axis = 0;
  f.upper = "900";
  f.lower = "1";
  // The last argument picks the limit checked: true for the upper, false for the lower; a
  // corrected value comes back in c.fields with ok false.
  const PromptCheck c = PromptRules::LimitOK(f, st, true);
  EXPECT_FALSE(c.ok);
  ASSERT_EQ(c.messages.size(), 1u);
  EXPECT_EQ(c.messages[0].text, "The upper limit for distance must not be greater than 800 rev.");
  EXPECT_EQ(c.messages[0].title, "Too large");
  EXPECT_EQ(c.messages[0].icon, MsgIcon::None);
  EXPECT_EQ(c.fields.upper, "800");
  // An upper limit under one step: cut to 4 decimals it is 0 here.
  f.upper = "-1";
  EXPECT_EQ(PromptRules::LimitOK(f, st, true).messages[0].text,
            "The upper limit for distance must not be less than 0 rev.");
  f.lower = "-2";
  EXPECT_EQ(PromptRules::LimitOK(f, st, false).messages[0].text,
            "The lower limit for distance must not be less than 0 rev.");
}

TEST_F(PromptRulesTest, SpeedAndCountLimits) {
  PromptFields f = rules.Load(Cur(), st);
  f.axis = 0;
  f.kind = kGetSpeed;
  f.upper = "1000";  // MaxSpeed 50 rev/s = 100000 steps/s = 5 units/s
  PromptCheck c = PromptRules::LimitOK(f, st, true);
  ASSERT_EQ(c.messages.size(), 1u);
  EXPECT_EQ(c.messages[0].text.toStdString(), "The upper limit for speed must not be greater than 5 rev/sec.");
  f.lower = "0";  // MinSpeed 0.025 rev/s = 0.0025 units/s
  c = PromptRules::LimitOK(f, st, false);
  ASSERT_EQ(c.messages.size(), 1u);
  EXPECT_EQ(c.messages[0].text, "The lower limit for speed must not be less than 0.0025 rev/sec.");
  EXPECT_EQ(c.fields.lower, "0.0025");

  // For a count, a lower limit of 0 is raised to 1 with ok true and no message, while an upper
  // limit over 65535 is refused and cut, its message having no unit.
  f.kind = kGetCount;
  f.lower = "0";
  c = PromptRules::LimitOK(f, st, false);
  EXPECT_TRUE(c.ok);
  EXPECT_TRUE(c.messages.empty());
  EXPECT_EQ(c.fields.lower, "1");
  f.upper = "70000";
  c = PromptRules::LimitOK(f, st, true);
  EXPECT_FALSE(c.ok);
  EXPECT_EQ(c.messages[0].text, "The upper limit for repeat counts must not be greater than 65535");
  EXPECT_EQ(c.fields.upper, "65535");
}

TEST_F(PromptRulesTest, OkRunsItsChecksInOrder) {
  PromptFields f = rules.Load(Cur(), st);
  f.text = "CHOOSE";
  // A menu without a ticked key, whatever else holds.
  f.kind = kMenu;
  // All keys are cleared so only the menu check can refuse; keyUsed counts from 0, so index 7
  // below is stored as MenuUsed[8].
  f.keyUsed.fill(false);
  const ProgLine before = Cur();
  EXPECT_FALSE(Ok(f));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, kMenuNoKeyText);
  EXPECT_EQ(Cur(), before);
  f.keyUsed[7] = true;
  ASSERT_TRUE(Ok(f));
  EXPECT_EQ(Cur().SubType, kMenu);
  EXPECT_EQ(Cur().MenuUsed[8], kTrue);
  EXPECT_EQ(Cur().MenuUsed[1], kFalse);
  EXPECT_EQ(Cur().InstType, kMMIPrompt);

  // Limits loaded for a count, checked as a distance: both reported, upper
  // first, both corrected; the next OK accepts them.
  f.kind = kGetDistance;
  // Both limits are out of range for a distance: two messages, upper first, and the corrected
  // fields pass a second CheckAll.
  f.axis = 0;
  f.upper = "65535";
  f.lower = "-5";
  PromptCheck c = rules.CheckAll(f, st);
  EXPECT_FALSE(c.ok);
  ASSERT_EQ(c.messages.size(), 2u);
  EXPECT_EQ(c.messages[0].title, "Too large");
  EXPECT_EQ(c.messages[1].title, "Too small");
  EXPECT_TRUE(rules.CheckAll(c.fields, st).ok);

  // A lower limit above the upper one is refused.
  f.upper = "5";
  f.lower = "7";
  c = rules.CheckAll(f, st);
  EXPECT_FALSE(c.ok);
  ASSERT_EQ(c.messages.size(), 1u);
  EXPECT_EQ(c.messages[0].text, kLimitOrderText);
}

TEST_F(PromptRulesTest, PoolCheckAtTheBudget) {
  // Other prompts take 1 + 1400 bytes; this line may add 134 characters.
  st.Prog[0].InstType = kMMIPrompt;
  st.Prog[0].MsgText = QString(1399, u'a');
  PromptFields f = rules.Load(Cur(), st);
  f.kind = kShowText;
  f.text = QString(80, u'b');
  ASSERT_TRUE(Ok(f));  // 1 + 1400 + 81 = 1482
  st.Prog[0].MsgText = QString(1453, u'a');  // 1 + 1454 + 81 = 1536
  EXPECT_TRUE(rules.CheckAll(f, st).ok);
  // The budget is inclusive: a pool of exactly kStringPoolMax passes, and one byte more is refused
  // with an exclamation icon.
  EXPECT_EQ(PromptRules::PoolSize(f, st), kStringPoolMax);
  st.Prog[0].MsgText = QString(1454, u'a');  // 1537
  const PromptCheck c = rules.CheckAll(f, st);
  EXPECT_FALSE(c.ok);
  EXPECT_EQ(c.messages[0].title, "Strings too long");
  EXPECT_EQ(c.messages[0].icon, MsgIcon::Exclamation);
}

TEST_F(PromptRulesTest, StoredValues) {
  PromptFields f = rules.Load(Cur(), st);
  f.kind = kGetCount;
  struct Case {
    const char* typed;
    int32_t whole, frac;
  };
  // Limits are kept as a whole part and ten-thousandths: 1.23456 rounds to 1.2346, 2.99999 rounds
  // up to 3 and 0, and 1e20 is cut to the 65535 count maximum.
  const Case cases[] = {{"2.5", 2, 5000}, {"1.23456", 1, 2346}, {"2.99999", 3, 0}, {"1e20", 65535, 0}};
  for (const Case& c : cases) {
    f.upper = c.typed;
    f.lower = "1";
    rules.Store(f, Cur(), st);
    EXPECT_EQ(Cur().HiLimit, c.whole) << c.typed;
    EXPECT_EQ(Cur().HiLimitFrac, c.frac) << c.typed;
  }
  // Branch lines: the menu keys and the yes/no line stay in 1..200.
  f.addr[0] = "2.5";
  // Branch numbers are rounded, held to 1..200 and stored one lower: 2.5 gives 3, stored 2; 0
  // gives 1, stored 0; 250 and 500 give 200, stored 199.
  f.addr[1] = "0";
  f.addr[2] = "250";
  f.line = "500";
  rules.Store(f, Cur(), st);
  EXPECT_EQ(Cur().MenuLine[1], 2);
  EXPECT_EQ(Cur().MenuLine[2], 0);
  EXPECT_EQ(Cur().MenuLine[3], 199);
  EXPECT_EQ(Cur().GotoLine, 199);
  EXPECT_EQ(PromptRules::CleanAddr("0"), "1");
  EXPECT_EQ(PromptRules::CleanAddr("250"), "200");
}

// Out-of-range values load as the first entry: axis 6 and jog axis -2 as 0, variable 99 as 0, kind
// 11 as show text, and no goto target as line "1".
TEST_F(PromptRulesTest, DamagedIndexesShowTheFirstEntry) {
  st.HubModel = 1;
  Cur().Axis = 6;
  Cur().JogAxisLR = -2;
  Cur().MMIVar = 99;
  Cur().SubType = 11;
  Cur().GotoLine = kNoTarget;
  const PromptFields f = rules.Load(Cur(), st);
  EXPECT_EQ(f.axis, 0);
  EXPECT_EQ(f.lr.axis, 0);
  EXPECT_EQ(f.var, 0);
  EXPECT_EQ(f.kind, kShowText);
  EXPECT_EQ(f.line, "1");
}

TEST_F(PromptRulesTest, SwitchingToTextOnlyKeepsTheEntryValues) {
  Cur().SubType = kGetDistance;
  Cur().HiLimit = 12;
  Cur().HiLimitFrac = 5000;
  Cur().LoLimit = 2;
  Cur().MMIVar = 4;
  Cur().Axis = 2;
  // The stored 12 and 5000 ten-thousandths load as "12.5"; a show-text OK then leaves the limits,
  // variable and axis as they were.
  PromptFields f = rules.Load(Cur(), st);
  EXPECT_EQ(f.upper, "12.5");
  f.kind = kShowText;
  ASSERT_TRUE(Ok(f));
  EXPECT_EQ(Cur().HiLimit, 12);
  EXPECT_EQ(Cur().HiLimitFrac, 5000);
  EXPECT_EQ(Cur().LoLimit, 2);
  EXPECT_EQ(Cur().MMIVar, 4);
  EXPECT_EQ(Cur().Axis, 2);
}

TEST_F(PromptRulesTest, JogValuesWithoutUnitsAreRevolutions) {
  st.Axes.UseUnits[1] = kFalse;
  st.Axes.UnitsSame = kFalse;
  Cur().JogAxisLR = 1;
  Cur().JogSpeedLR = 2.5f;
  Cur().JogAccelLR = 40;
  // Without units the jog speed loads as revolutions with three decimals and the acceleration as a
  // whole number; a distance limit on that axis reads in steps.
  PromptFields f = rules.Load(Cur(), st);
  EXPECT_EQ(f.lr.speed, "2.500");
  EXPECT_EQ(f.lr.accel, "40");
  EXPECT_EQ(PromptRules::JogSpeedUnit(st, 1), "rev/sec");
  EXPECT_EQ(PromptRules::JogSpeedUnit(st, 0), "rev/sec");
  f.lr.speed = "3.25";
  rules.Store(f, Cur(), st);
  EXPECT_FLOAT_EQ(Cur().JogSpeedLR, 3.25f);
  EXPECT_EQ(PromptRules::LimitUnit(st, kGetDistance, 1), "steps");
  EXPECT_EQ(PromptRules::LimitUnit(st, kGetSpeed, 0), "rev/sec");
}

// Reopening a prompt and pressing OK stores the same record.
TEST_F(PromptRulesTest, ReopenAndOkChangesNothing) {
  PromptFields f = rules.Load(Cur(), st);
  f.kind = kYesNoBranch;
  f.text = "THE QUICK BROWN FOXES JUMP OVER THE LAZY DOG AND \"RUN\"\r\nOK?";
  f.line = "17";
  ASSERT_TRUE(Ok(f));
  const ProgLine first = Cur();
  EXPECT_TRUE(IsSet(first.Line1Padded));
  ASSERT_TRUE(Ok(rules.Load(Cur(), st)));
  EXPECT_EQ(Cur(), first);
}

TEST(PromptBoxText, UneditedBoxGivesTheLoadedTextBack) {
  const QString loaded = "AB\nCD\r\nEF";  // a lone line feed from the hub
  const QString box = PromptToBox(loaded);
  // PromptTextFromBox takes the box now, the box as loaded and the loaded text: unedited, the
  // loaded text comes back with its lone line feed; edited, every line break becomes CR LF.
  EXPECT_EQ(PromptTextFromBox(box, box, loaded), loaded);
  EXPECT_EQ(PromptTextFromBox(box + "G", box, loaded), "AB\r\nCD\r\nEFG");
  // The text box hands a non-breaking space back as a plain one.
  const QString nbsp = QStringLiteral("A\u00a0B");
  EXPECT_EQ(PromptTextFromBox("A B", nbsp, nbsp), nbsp);
}

}  // namespace
}  // namespace kav
