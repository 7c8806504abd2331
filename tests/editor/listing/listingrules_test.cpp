// Listing arithmetic without widgets: layout, scrolling, arrows, marks,
// limit target and drive labels.
#include <gtest/gtest.h>

#include "defaultstate.h"
#include "editor/listing/listingrules.h"
#include "model/lineclass.h"
#include "model/models.h"

namespace kav {
namespace {

// The cases expect widths to clamp at both ends. 500 gives the same numbers as 640, and 1400 the
// same as 950. Between those, the extra width is shared out: at 800 the extra is 160, so the arrow
// zone grows by 0.6 × 160 = 96 to 169, the description by 0.4 × 160 = 64 to 249, and the listing
// and the scroll bar's left edge by the full 160.
TEST(Layout, WidthsFollowTheClientWidth) {
  struct {
    int width;
    double zone;
    int desc;
    double listing, scrollLeft;
  } cases[] = {
      {500, 73, 185, 345, 620}, {640, 73, 185, 345, 620}, {800, 169, 249, 505, 780},
      {950, 259, 309, 655, 930}, {1400, 259, 309, 655, 930},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    WidthLayout w = AdjustWidths(c.width);
    EXPECT_DOUBLE_EQ(w.arrowZoneWidth, c.zone);
    // The last usable arrow x always sits one pixel inside the zone.
    EXPECT_DOUBLE_EQ(w.arrowEnd, c.zone - 1);
    EXPECT_EQ(w.descWidth, c.desc);
    EXPECT_DOUBLE_EQ(w.listingWidth, c.listing);
    EXPECT_DOUBLE_EQ(w.scrollLeft, c.scrollLeft);
  }
  // The header, mask, twip and left-edge values are checked only at the 640 design width, where no
  // extra is shared out.
  WidthLayout d = AdjustWidths(640);
  EXPECT_DOUBLE_EQ(d.headerWidth, 365);
  EXPECT_DOUBLE_EQ(d.maskWidth, 381);
  EXPECT_DOUBLE_EQ(d.lblLineTwips, 960);
  EXPECT_DOUBLE_EQ(d.lblDescTwips, 2520);
  EXPECT_DOUBLE_EQ(d.btnClearTwips, 4260);
  EXPECT_DOUBLE_EQ(d.progLabelLeft, 76);
  EXPECT_DOUBLE_EQ(d.progIconLeft, 112);
  EXPECT_DOUBLE_EQ(d.descLeft, 152);
  // 0.4 of an odd extra width: 185 + 0.4 * 1 = 185.4 rounds to 185, 645 gives 187.
  EXPECT_EQ(AdjustWidths(641).descWidth, 185);
  EXPECT_EQ(AdjustWidths(645).descWidth, 187);
  // The Clear button moves right by the arrow-zone and description growth together, (96 + 64)
  // pixels, at 15 twips per pixel.
  EXPECT_DOUBLE_EQ(AdjustWidths(800).btnClearTwips, 4260 + (96 + 64) * 15);
}

// The height is given in twips (7230 at the design size), and the second argument is added to the
// listing height. 1500 extra twips is 100 pixels at 15 twips per pixel, so the scroll bar, the
// large change and the listing each grow by 100.
TEST(Layout, VerticalFit) {
  VerticalFit design = FitHeight(7230, 0);
  EXPECT_DOUBLE_EQ(design.dH, 0);
  EXPECT_DOUBLE_EQ(design.listingHeight, 413);
  EXPECT_DOUBLE_EQ(design.scrollHeight, 409);
  EXPECT_EQ(design.largeChange, 336);

  VerticalFit taller = FitHeight(7230 + 15 * 100, 48);
  EXPECT_DOUBLE_EQ(taller.listingHeight, 48 + 413 + 100);
  EXPECT_DOUBLE_EQ(taller.scrollHeight, 509);
  EXPECT_EQ(taller.largeChange, 436);
  // Fractional heights: 7.5 pixels more rounds the large change to even.
  EXPECT_EQ(FitHeight(7230 + 112.5, 0).largeChange, 344);  // 343.5 -> 344
  EXPECT_EQ(FitHeight(7230 + 97.5, 0).largeChange, 342);   // 342.5 -> 342
  // Below the design height the scroll bar shrinks by the same rule: 1500 fewer twips gives 409 −
  // 100 = 309.
  EXPECT_DOUBLE_EQ(FitHeight(7230 - 1500, 0).scrollHeight, 309);
}

TEST(Scrolling, AutoScrollValues) {
  // Design size, scroll value 0: rows 0..16 are visible.
  EXPECT_FALSE(AutoScrollValue(40, 413, 0, 0));
  EXPECT_FALSE(AutoScrollValue(40, 413, 16, 0));
  EXPECT_EQ(AutoScrollValue(40, 413, 100, 0), 2208);
  EXPECT_EQ(AutoScrollValue(40, 413, 17, 0), 24 * 17 - 192);
  // Scrolled to 2208: line 0 goes back to the minimum, line 199 to the maximum.
  EXPECT_EQ(AutoScrollValue(40 - 2208, 2208 + 413, 0, 0), 0);
  EXPECT_EQ(AutoScrollValue(40 - 2208, 2208 + 413, 199, 0), 4393);
  EXPECT_FALSE(AutoScrollValue(40 - 2208, 2208 + 413, 100, 0));
  // A taller window keeps the line in the middle: v = 24 line - 192 - dH / 2.
  // 2400 - 192 - 50.5 = 2157.5, rounded halves to even.
  EXPECT_EQ(AutoScrollValue(40, 413 + 101, 100, 101), 2158);
}

TEST(Arrows, OneGotoAtTheDesignWidth) {
  AppState st = test::DefaultState();
  st.Prog[10].InstType = kGoTo;
  st.Prog[10].GotoLine = 3;
  auto arrows = ComputeArrows(st, 72);
  ASSERT_EQ(arrows.size(), 1u);
  auto s = ArrowStrokes(arrows[0], 72);
  const QLineF expected[] = {QLineF(72, 257, 4, 257), QLineF(4, 257, 4, 81), QLineF(72, 81, 4, 81),
                             QLineF(72, 81, 67, 76), QLineF(72, 81, 67, 86)};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(s[k].line, expected[k]) << k;
    EXPECT_EQ(s[k].colour, 0);
    EXPECT_FALSE(s[k].dotted);
  }
  EXPECT_EQ(kArrowPalette[0], QColor(0, 0, 0));
}

// Two go-tos and one linked Repeat pair. The go-to group comes first, the lower source line first
// (20 before 5), and the repeat arrow follows. Lanes step 24 pixels right (4, 28, 52), and colours
// follow the position in the list.
TEST(Arrows, GroupsOrderColoursAndPositions) {
  AppState st = test::DefaultState();
  st.Prog[5].InstType = kGoTo;
  st.Prog[5].GotoLine = 0;
  st.Prog[20].InstType = kGoTo;
  st.Prog[20].GotoLine = 2;
  st.Prog[30].InstType = kRepeat;
  st.Prog[31].InstType = kEndRepeat;
  // LinkRepeats pairs each EndRepeat with its Repeat before ComputeArrows runs; the unlinked
  // EndRepeat case below yields no arrow.
  LinkRepeats(st);
  auto a = ComputeArrows(st, 72);
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].from, 20);
  EXPECT_DOUBLE_EQ(a[0].x, 4);
  EXPECT_EQ(a[0].colour, 0);
  EXPECT_EQ(a[1].from, 5);
  EXPECT_DOUBLE_EQ(a[1].x, 28);
  EXPECT_EQ(a[1].colour, 1);
  EXPECT_EQ(a[2].from, 31);
  EXPECT_EQ(a[2].to, 30);
  EXPECT_DOUBLE_EQ(a[2].x, 52);
  EXPECT_EQ(a[2].colour, 2);
  EXPECT_EQ(kArrowPalette[1], QColor(0, 0, 128));
  EXPECT_EQ(kArrowPalette[2], QColor(0, 128, 0));
}

TEST(Arrows, BranchesCallsUnlinkedRepeatsAndPaletteWrap) {
  AppState st = test::DefaultState();
  // A fresh default state has no go-to, call, branch or repeat lines, so no arrows.
  EXPECT_TRUE(ComputeArrows(st, 72).empty());
  st.Prog[0].InstType = kEndRepeat;  // no open Repeat: no arrow
  LinkRepeats(st);
  EXPECT_TRUE(ComputeArrows(st, 72).empty());

  // Eight branches: Call first (go-to group), then the branch group from the
  // bottom; the safety-branch sensor feed is dotted; colours wrap after 7.
  st.Prog[1].InstType = kCall;
  st.Prog[1].GotoLine = 100;
  const int16_t branchTypes[] = {kIfInput, kFeedSensorSafety, kIfMoving, kIfInputMulti,
                                 kIfInput, kIfInput,          kIfInput};
  for (int k = 0; k < 7; ++k) {
    st.Prog[10 + k].InstType = branchTypes[k];
    st.Prog[10 + k].GotoLine = 50;
  }
  st.Prog[17].InstType = kMMIPrompt;
  st.Prog[17].SubType = 5;  // yes/no prompt branches
  st.Prog[17].GotoLine = 60;
  st.Prog[18].InstType = kMMIPrompt;
  st.Prog[18].SubType = 6;  // a menu does not
  auto a = ComputeArrows(st, 72);
  ASSERT_EQ(a.size(), 9u);
  EXPECT_EQ(a[0].from, 1);
  EXPECT_EQ(a[1].from, 17);
  EXPECT_EQ(a[7].from, 11);
  EXPECT_TRUE(a[7].dotted);
  EXPECT_EQ(a[7].colour, 0);  // eighth arrow: the palette starts again
  // Place 8 takes colour 1, so the palette repeats every seven arrows.
  EXPECT_EQ(a[8].colour, 1);
  int dotted = 0;
  for (const Arrow& x : a) dotted += x.dotted;
  EXPECT_EQ(dotted, 1);
  // On the dotted arrow, only the three body strokes are dotted; the two head strokes stay solid.
  auto s = ArrowStrokes(a[7], 72);
  EXPECT_TRUE(s[0].dotted && s[1].dotted && s[2].dotted);
  EXPECT_FALSE(s[3].dotted || s[4].dotted);
}

TEST(Arrows, TargetLabelColoursLastInListingOrderWins) {
  AppState st = test::DefaultState();
  auto menuOn = [&](int line, int target) {
    st.Prog[line].InstType = kMMIPrompt;
    st.Prog[line].SubType = 6;
    st.Prog[line].MenuUsed.fill(kFalse);
    st.Prog[line].MenuUsed[2] = kTrue;
    st.Prog[line].MenuLine[2] = static_cast<int16_t>(target);
    st.Prog[line].MenuLine[3] = 77;  // unused key: not coloured
  };
  auto callOn = [&](int line, int target) {
    st.Prog[line].InstType = kCall;
    st.Prog[line].GotoLine = static_cast<int16_t>(target);
  };
  menuOn(3, 40);
  callOn(10, 40);
  callOn(20, 41);
  menuOn(30, 41);
  // A target of 1000 lies beyond the listing's rows, so no label index is touched for it.
  callOn(40, 1000);  // outside the listing: passed over
  auto c = TargetLabelColours(st);
  EXPECT_EQ(c[40], LabelColour::Red);
  EXPECT_EQ(c[41], LabelColour::Blue);
  EXPECT_EQ(c[77], LabelColour::WindowText);
  EXPECT_EQ(c[0], LabelColour::WindowText);
}

TEST(Marks, ConcurrencyLevels) {
  struct Line {
    int16_t type;
    bool proceed;
  };
  struct Case {
    const char* name;
    std::vector<Line> lines;
    std::vector<int> levels;
  };
  const Case cases[] = {
      {"ProceedRunsThroughInstantLines",
       {{kFeedLength, true}, {kSetOutput, false}, {kComment, false}, {kFeedLength, false}, {kSetOutput, false}},
       {3, 3, 3, 3, 1}},
      {"GotoAfterProceedIsPlain", {{kFeedLength, true}, {kGoTo, false}, {kWaitTime, false}}, {3, 1, 1}},
      {"FirstLineNotProceeding", {{kWaitTime, false}, {kFeedLength, false}}, {1, 1}},
      {"SetPositionNeverProceeds", {{kSetPosition, true}, {kWaitTime, false}}, {1, 1}},
      {"MoveAfterMoveEndsRun", {{kFeedLength, true}, {kFeedPosition, false}, {kNone, false}}, {3, 3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppState st = test::DefaultState();
    for (size_t i = 0; i < c.lines.size(); ++i) {
      // The default state leaves every other line at its default, so only the listed lines shape
      // the run.
      st.Prog[i].InstType = c.lines[i].type;
      st.Prog[i].ProceedAtOnce = ToFlag(c.lines[i].proceed);
    }
    auto lv = ConcurrencyLevels(st);
    for (size_t i = 0; i < c.levels.size(); ++i) EXPECT_EQ(lv[i], c.levels[i]) << i;
  }
  // A proceed move followed only by empty lines marks all of them.
  AppState st = test::DefaultState();
  st.Prog[150].InstType = kFeedLength;
  st.Prog[150].ProceedAtOnce = kTrue;
  auto lv = ConcurrencyLevels(st);
  EXPECT_EQ(lv[149], 1);
  // With no later move to end the run, the mark reaches every line from the proceeding move to the
  // last one.
  for (int i = 150; i < kLineCount; ++i) EXPECT_EQ(lv[i], 3) << i;
}

// Only list index 1 uses the branch text. That text is a 1-based line number from 1 to 200, turned
// into row n − 1; any other index, a number out of range, or non-numeric text gives −1.
TEST(Limit, TargetRow) {
  AppState st;
  struct {
    int index;
    const char* text;
    int row;
  } cases[] = {{1, "12", 11}, {0, "12", -1}, {2, "12", -1}, {1, "1", 0},
               {1, "200", 199}, {1, "0", -1}, {1, "201", -1}, {1, "abc", -1}};
  for (const auto& c : cases) {
    st.LimitListIndex = static_cast<int16_t>(c.index);
    st.LimitBranchText = QString::fromLatin1(c.text);
    EXPECT_EQ(LimitTargetRow(st), c.row) << c.index << " " << c.text;
  }
}

// The firmware text must read as 1.19 or above; "?" and an empty text both refuse.
TEST(MainWindowRules, TerminalGate) {
  EXPECT_FALSE(TerminalAllowed(QStringLiteral("?")));
  EXPECT_FALSE(TerminalAllowed(QStringLiteral("1.18")));
  EXPECT_TRUE(TerminalAllowed(QStringLiteral("1.19")));
  EXPECT_TRUE(TerminalAllowed(QStringLiteral("2.05")));
  EXPECT_FALSE(TerminalAllowed(QString()));
}

// The loop takes the first model number from 1 to 50 of each drive family, so the test does not
// depend on particular model numbers.
TEST(DriveLabels, TextsByModelAndHub) {
  AppState st;
  InitHardware(st.Axes);
  int servo = -1, quon = -1, step = -1;
  for (int m = 1; m <= 50; ++m) {
    if (servo < 0 && IsDspServo(m)) servo = m;
    if (quon < 0 && IsQuonModel(m)) quon = m;
    if (step < 0 && IsDrunModel(m)) step = m;
  }
  // Model 0 gives "none".
  st.Axes.DriveModel[0] = 0;
  st.Axes.DriveModel[1] = static_cast<int16_t>(servo);
  st.Axes.ServoContCurrent[1] = 1.5f;
  st.Axes.DriveModel[2] = static_cast<int16_t>(quon);
  // The expected "2.0A" comes from RunCurrent, not from the MotorCurrent of 9 set on the same
  // axis.
  st.Axes.RunCurrent[2] = 2;
  st.Axes.MotorCurrent[2] = 9;
  st.Axes.DriveModel[3] = static_cast<int16_t>(step);
  // The expected text shows this 0.25 with one decimal, as "0.3A".
  st.Axes.MotorCurrent[3] = 0.25f;
  // Model 51 lies outside the range searched above and gives a text containing "unknown type".
  st.Axes.DriveModel[5] = 51;
  st.Axes.MotorCurrent[5] = 1;
  auto t = DriveLabelTexts(st);
  EXPECT_EQ(t[0], QStringLiteral("none"));
  EXPECT_EQ(t[1], st.Axes.AxisName[1] + " " + DriveModelName(servo) + " 1.5A");
  EXPECT_EQ(t[2], st.Axes.AxisName[2] + " " + DriveModelName(quon) + " 2.0A");
  EXPECT_EQ(t[3], st.Axes.AxisName[3] + " " + DriveModelName(step) + " 0.3A");
  EXPECT_TRUE(t[5].contains(QStringLiteral("unknown type")));
  // With hub model 1, axes 4 to 7 get empty labels, while the labels of the lower axes stay as
  // they were.
  st.HubModel = 1;
  auto tresk = DriveLabelTexts(st);
  for (int k = 4; k < 8; ++k) EXPECT_TRUE(tresk[k].isEmpty()) << k;
  EXPECT_EQ(tresk[1], t[1]);
}

}  // namespace
}  // namespace kav
