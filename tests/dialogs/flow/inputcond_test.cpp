/*
 * Tests how a drive model and a hub entry decide what the Wait Input and If Input windows offer:
 * the captions per model and window, which single inputs and grid rows are shown, and how a
 * three-state grid packs into care and level masks for shown rows only. Those masks then decide
 * whether a condition is accepted and how it is summarised. Hub builds each state from the default
 * hardware with one drive model placed at one index. Layout heights per mode and window are
 * checked last.
 */
#include "dialogs/flow/inputcond.h"

#include <gtest/gtest.h>

namespace kav::inputs {
namespace {

// Model codes by family.
constexpr int kW = 10, kJ = 14, kWX = 20, kJX = 21, kIxo = 11, kAcIxo17 = 17, kTolmIxo30 = 30, kDrunW = 36,
              kQuon = 44, kPlain = 1;

// Index 4 is the hub's own entry when hubModel is 1 but a drive when hubModel is 0, as the
// visibility test below shows.
AppState Hub(int hubModel, int model, int axis = 0) {
  AppState st;
  InitHardware(st.Axes);
  st.HubModel = static_cast<int16_t>(hubModel);
  st.Axes.DriveModel[axis] = static_cast<int16_t>(model);
  return st;
}

TEST(InputCaptions, ByFamilyInOrder) {
  struct Case {
    int model;
    Window w;
    const char* single6;
    const char* single7;
    const char* row1;
    const char* row9;
    const char* row10;
    const char* row16;
  };
  const Case cases[] = {
      {kW, Window::WaitInput, "X7/cwlim", "8", "1/cwjog", "X0", "X1", "X7"},
      {kJ, Window::IfInput, "X7/cwlim", "8", "1/cwjog", "X0", "X1", "X7"},
      {kWX, Window::WaitInput, "7", "8", "1", "X0/index", "X1/cwjog", "X7/cwlim"},
      {kJX, Window::IfInput, "7", "8", "1", "X0/index", "X1/cwjog", "X7/cwlim"},
      {kAcIxo17, Window::IfInput, "7", "8", "1", "X0/index", "X1", "X7/cwlim"},
      {kTolmIxo30, Window::WaitInput, "7", "8", "1", "X0/index", "X1", "X7/cwlim"},
      // The If Input window reads model 30 as the other Ixo editions.
      {kTolmIxo30, Window::IfInput, "7/cwlim", "8/ccwlim", "1", "X0/index", "X1", "X7"},
      {kIxo, Window::WaitInput, "7/cwlim", "8/ccwlim", "1", "X0/index", "X1", "X7"},
      {kPlain, Window::WaitInput, "7/cwlim", "8/ccwlim", "1", "X0", "X1", "X7"},
  };
  for (const Case& c : cases) {
    const Captions cap = LabelInputs(c.model, c.w);
    // single and rows are zero-based: single[6] is input 7 and rows[8] is the first X row, X0, so
    // rows[11] is X3 for every model listed.
    EXPECT_EQ(cap.single[6], c.single6) << c.model;
    EXPECT_EQ(cap.single[7], c.single7) << c.model;
    EXPECT_EQ(cap.rows[0], c.row1) << c.model;
    EXPECT_EQ(cap.rows[8], c.row9) << c.model;
    EXPECT_EQ(cap.rows[9], c.row10) << c.model;
    EXPECT_EQ(cap.rows[15], c.row16) << c.model;
    EXPECT_EQ(cap.rows[11], "X3") << c.model;
  }
  EXPECT_EQ(LabelInputs(kW, Window::WaitInput).single[0], "X1/cwjog");
  EXPECT_EQ(LabelInputs(kPlain, Window::WaitInput).single[4], "5/cwjog");
}

TEST(InputVisibility, ByEntry) {
  // Three-input drive: inputs 1..3 only.
  Shown s = ShowHideInputs(EntryOf(Hub(0, kDrunW), 0));
  EXPECT_EQ(s.single, (std::array<bool, 8>{true, true, true, false, false, false, false, false}));
  EXPECT_FALSE(s.xChoices);
  // The Hub entry on the four-axis hub: inputs 1..4.
  s = ShowHideInputs(EntryOf(Hub(1, kWX, 4), 4));
  EXPECT_EQ(s.single, (std::array<bool, 8>{true, true, true, true, false, false, false, false}));
  // Index 4 on the eight-axis hub is a drive.
  EXPECT_TRUE(ShowHideInputs(EntryOf(Hub(0, kPlain, 4), 4)).single[7]);
  // W and J editions: no eighth input.
  s = ShowHideInputs(EntryOf(Hub(0, kJ), 0));
  EXPECT_FALSE(s.single[7]);
  EXPECT_FALSE(s.rows[7]);
  EXPECT_TRUE(s.rows[6]);
  // X inputs exactly with ExtIO.
  s = ShowHideInputs(EntryOf(Hub(0, kIxo), 0));
  EXPECT_TRUE(s.xChoices);
  EXPECT_TRUE(s.rows[15]);
  // 131, an X-input value, is offered for the Ixo model with its X inputs but not for the W
  // edition.
  EXPECT_TRUE(ChoiceShown(s, 131));
  EXPECT_FALSE(ChoiceShown(ShowHideInputs(EntryOf(Hub(0, kW), 0)), 131));
}

TEST(InputMasks, GridFromMasksAndBack) {
  ProgLine l;
  l.CareMask = 0b00000101;
  l.LevelMask = 0b00000001;
  l.XCareMask = 0b10000001;
  l.XLevelMask = 0b10000000;
  // Bit i of CareMask and LevelMask gives row i and the X masks give rows 8 to 15: bit 0 cared
  // with level set gives kHi, bit 1 uncared gives kDontCare, bit 2 cared with level clear gives
  // kLo, and X bit 0 cared with level clear gives row 8 kLo.
  const Grid g = GridOf(l);
  EXPECT_EQ(g[0], kHi);
  EXPECT_EQ(g[1], kDontCare);
  EXPECT_EQ(g[2], kLo);
  EXPECT_EQ(g[8], kLo);
  EXPECT_EQ(g[15], kHi);
  // A drive with every input packs it all back.
  const Masks m = ReadOptions(g, EntryOf(Hub(0, kWX), 0));
  // The fields run care, level, X care, X level; the WX drive shows all sixteen rows, so the masks
  // come back as they went in.
  EXPECT_EQ(m, (Masks{0b101, 0b1, static_cast<int16_t>(0b10000001), static_cast<int16_t>(0b10000000)}));
}

TEST(InputMasks, HiddenRowsAreNeverPacked) {
  Grid g;
  g.fill(kHi);
  struct Case {
    const char* name;
    AppState st;
    int entry;
    Masks want;
  };
  // Every row is kHi, so each expected mask is exactly the set of rows the entry shows: three bits
  // for the three-input drive, four for the hub entry, seven for the W edition without row 8.
  const Case cases[] = {
      {"three inputs, no X", Hub(0, kQuon), 0, {0b111, 0b111, 0, 0}},
      {"hub entry", Hub(1, kPlain, 4), 4, {0b1111, 0b1111, 0, 0}},
      {"W edition: row 8 hidden", Hub(0, kW), 0, {0x7F, 0x7F, 0, 0}},
      {"plain drive: X masks cleared", Hub(0, kPlain), 0, {0xFF, 0xFF, 0, 0}},
      {"JX: all sixteen", Hub(0, kJX), 0, {0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadOptions(g, EntryOf(c.st, c.entry)), c.want) << c.name;
}

TEST(InputMasks, AcceptanceAndSummary) {
  Grid g;
  g.fill(kDontCare);
  EXPECT_EQ(UpdateSumDesc(g, true), " Please select at least one input to be HI or LO.");
  g[9] = kLo;  // X1 only
  // A condition on an X row alone still yields the kNoInputSelected summary, while a drive with X
  // inputs accepts its masks.
  EXPECT_EQ(UpdateSumDesc(g, true), kNoInputSelected);
  EXPECT_TRUE(Accepts(ReadOptions(g, EntryOf(Hub(0, kWX), 0)), true));
  // Without X inputs the X row is not packed: nothing takes part.
  EXPECT_FALSE(Accepts(ReadOptions(g, EntryOf(Hub(0, kPlain), 0)), false));
  // A hidden eighth row alone does not make a condition.
  g.fill(kDontCare);
  g[7] = kHi;
  // Row 7 is hidden on the W edition, so setting only it packs no bits and Accepts refuses.
  EXPECT_FALSE(Accepts(ReadOptions(g, EntryOf(Hub(0, kW), 0)), false));

  g.fill(kDontCare);
  g[0] = kHi;
  g[1] = kLo;
  const Masks m = ReadOptions(g, EntryOf(Hub(0, kPlain), 0));
  EXPECT_EQ(m.care, 3);
  EXPECT_EQ(m.level, 1);
  // The flag picks the joiner: false joins the terms with or, true with and.
  EXPECT_EQ(UpdateSumDesc(g, false), "IN1 hi or IN2 lo");
  g[1] = kDontCare;
  g[2] = kLo;
  EXPECT_EQ(UpdateSumDesc(g, true), "IN1 hi and IN3 lo");
}

TEST(InputChoice, HiddenSingleInputBecomesAShownOne) {
  std::array<bool, 8> all;
  all.fill(true);
  const Shown plain = ShowHideInputs(EntryOf(Hub(0, kPlain), 0));
  // A shown input is kept; a hidden one falls back to 0, as with 131 on a drive without X inputs
  // or 6 on the four-input hub entry.
  EXPECT_EQ(VisibleChoice(plain, 131, all), 0);
  EXPECT_EQ(VisibleChoice(plain, 7, all), 7);
  EXPECT_EQ(VisibleChoice(ShowHideInputs(EntryOf(Hub(0, kWX), 0)), 131, all), 131);
  EXPECT_EQ(VisibleChoice(ShowHideInputs(EntryOf(Hub(1, kPlain, 4), 4)), 6, all), 0);
  EXPECT_EQ(VisibleChoice(ShowHideInputs(EntryOf(Hub(0, kW), 0)), 7, all), 0);
  // Input 1 held by jogging: the next shown input.
  std::array<bool, 8> jog = all;
  jog[0] = jog[1] = false;
  // With indexes 0 and 1 not allowed, the fallback moves on to index 2, the next one both shown
  // and allowed.
  EXPECT_EQ(VisibleChoice(ShowHideInputs(EntryOf(Hub(0, kW), 0)), 7, jog), 2);
}

TEST(InputLayout, HeightsByModeAndWindow) {
  // Multi mode makes each window taller; If Input is taller than Wait Input and puts its wait
  // check box lower in multi mode.
  EXPECT_EQ(AdjMulti(true, Window::WaitInput).windowHeight, 6855);
  EXPECT_EQ(AdjMulti(false, Window::WaitInput).windowHeight, 5280);
  EXPECT_EQ(AdjMulti(true, Window::IfInput).windowHeight, 7185);
  EXPECT_EQ(AdjMulti(true, Window::IfInput).chkWaitTop, 428);
  EXPECT_EQ(AdjMulti(false, Window::IfInput).chkWaitTop, 300);
  EXPECT_EQ(AdjMulti(false, Window::IfInput).rows, 8);
  EXPECT_EQ(AdjMulti(true, Window::IfInput).logicDescTop, 4740);
  EXPECT_EQ(SingleLayout(Window::IfInput).windowHeight, 4000);
}

}  // namespace
}  // namespace kav::inputs
