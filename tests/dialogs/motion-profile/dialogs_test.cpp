// The three feed dialogs driven through their real widgets: activation,
// Enter, Esc, OK, the axis change and the analysis shown on the tabs.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogs/motion-profile/feedlengthdialog.h"
#include "dialogs/motion-profile/feedposndialog.h"
#include "dialogs/motion-profile/feedsetoutdialog.h"
#include "dialogs/motion-profile/graph/speedgraph.h"
#include "dialogs/motion-profile/feedcontrols.h"
#include "dialogs/motion-profile/register.h"
#include "dialogs/common/instdialogregistry.h"
#include "scriptedmessages.h"
#include "qtprint.h"

using namespace kav;

namespace {

// The test main owns the application.
void App() {}

// Records each icon request as a (line, type) pair, so a test can check the last one made.
struct IconView : ListingView {
  std::vector<std::pair<int, int>> icons;
  void ShowLineIcon(int line, int type) override { icons.emplace_back(line, type); }
};

// Axis 0: steps at 2000 steps/rev; axis 1: "mm" of 1000 steps at 2000
// steps/rev; axis 2: "in" of 25400 steps at 21600 steps/rev.
struct Fixture {
  // Every axis starts with units off, and axes 1 and 2 then get mm and in. A test can therefore
  // switch between steps and units by choosing a drive. The line under test is st.Prog[4], which
  // is also CurLine.
  AppState st;
  IconView view;
  ScriptedMessages messages;
  Fixture() {
    App();
    InitHardware(st.Axes);
    FillMMINames(st);
    for (int a = 0; a < 8; ++a) st.Axes.UseUnits[a] = kFalse;
    st.Axes.SprCode[0] = 3;
    st.Axes.SprCode[1] = 3;
    st.Axes.UseUnits[1] = kTrue;
    st.Axes.StepsPerUnit[1] = 1000;
    st.Axes.UnitName[1] = "mm";
    st.Axes.SprCode[2] = 9;
    st.Axes.UseUnits[2] = kTrue;
    st.Axes.StepsPerUnit[2] = 25400;
    st.Axes.UnitName[2] = "in";
    st.view = &view;
    st.messages = &messages;
    st.CurLine = 4;
  }
  ProgLine& line() { return st.Prog[4]; }
};

// A missing child fails the test with its object name and returns null.
template <class T>
T* Find(QWidget& w, const QString& name) {
  T* c = w.findChild<T*>(name);
  EXPECT_NE(c, nullptr) << name.toStdString();
  return c;
}

// Shown on its tab, whichever tab is current.
bool Shown(const QWidget* w) { return !w->isHidden(); }

// The focus-out goes straight to the box, so no real focus change is needed.
void LeaveBox(QLineEdit* box) {
  QFocusEvent ev(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(box, &ev);
}

// QLineEdit::setText clears the modified flag, so it is set again before leaving the box.
void Type(QLineEdit* box, const QString& text) {
  box->setText(text);
  box->setModified(true);  // as typing leaves it
  LeaveBox(box);
}

// On axis 0 this line is 1200 steps at 2 rev/s with ramps of 10, plus a second distance of 600 at
// 1 rev/s. The analysis tests below read it as a 0.5 s trapezoid.
ProgLine MoveLine(int16_t type) {
  ProgLine l;
  l.InstType = type;
  l.Axis = 0;
  l.FeedDist = 1200;
  l.FeedDist2 = 600;
  l.FeedSpeed = 2;
  l.FeedSpeed2 = 1;
  l.AccelRate = 10;
  l.DecelRate = 10;
  return l;
}

}  // namespace

TEST(FeedLengthDialog, ActivationShowsAStoredLine) {
  Fixture f;
  ProgLine& l = f.line();
  l = MoveLine(kFeedLengthSpeedChange);
  l.Dist2FromMMI = kTrue;
  l.MMIDist2Var = 3;
  l.Direction = 1;
  l.WaitThisMove = kTrue;
  // The bar moves in steps of 0.025 rev/s, so 2 rev/s shows as 80. A second distance taken from
  // panel variable 3 disables Dist2Text and enables dst2name at index 3. Direction 1 checks ccw,
  // and WaitThisMove checks OptWait.
  FeedLengthDialog dlg(f.st);
  dlg.show();
  EXPECT_EQ(Find<QLineEdit>(dlg, "disttext")->text(), "1200");
  EXPECT_EQ(Find<QLineEdit>(dlg, "Dist2Text")->text(), "600");
  EXPECT_EQ(Find<QScrollBar>(dlg, "SpeedBar")->value(), 80);
  EXPECT_EQ(Find<QLineEdit>(dlg, "speed2text")->text(), "1.000");
  EXPECT_TRUE(Find<QCheckBox>(dlg, "ChkChangeSpeed")->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(dlg, "getmmidst2")->isChecked());
  EXPECT_TRUE(Find<QComboBox>(dlg, "dst2name")->isEnabled());
  EXPECT_EQ(Find<QComboBox>(dlg, "dst2name")->currentIndex(), 3);
  EXPECT_FALSE(Find<QLineEdit>(dlg, "Dist2Text")->isEnabled());
  EXPECT_TRUE(Find<QRadioButton>(dlg, "ccw")->isChecked());
  EXPECT_TRUE(Find<QRadioButton>(dlg, "OptWait")->isChecked());
  dlg.hide();

  // A type 0 line: the change-of-speed frame disabled, its values shown.
  l = MoveLine(kFeedLength);
  // 1.03 rev/s lands on bar step 41, which is 41 × 0.025 = 1.025 rev/s. On axis 2 that is 1.025 ×
  // 21600 / 25400 ≈ 0.8717 in/s.
  l.FeedSpeed = 1.03f;
  l.Axis = 2;
  dlg.show();
  EXPECT_FALSE(Find<QLineEdit>(dlg, "Dist2Text")->isEnabled());
  EXPECT_FALSE(Find<QLineEdit>(dlg, "speed2text")->isEnabled());
  EXPECT_FALSE(Find<QComboBox>(dlg, "dst2name")->isEnabled());
  EXPECT_EQ(Find<QComboBox>(dlg, "Drive")->currentIndex(), 2);
  EXPECT_EQ(Find<QLabel>(dlg, "distunit")->text(), "in");
  EXPECT_EQ(Find<QLabel>(dlg, "AccelUnit")->text(), "in/sec/sec");
  // The bar moved from 80 to 41 after the box was written: the box shows the bar.
  EXPECT_EQ(Find<QScrollBar>(dlg, "SpeedBar")->value(), 41);
  EXPECT_EQ(Find<QLineEdit>(dlg, "SpeedText")->text(), "0.8717");  // 1.025 rev/s in inches
  // Checking the change-of-speed box enables the second distance.
  Find<QCheckBox>(dlg, "ChkChangeSpeed")->setChecked(true);
  EXPECT_TRUE(Find<QLineEdit>(dlg, "Dist2Text")->isEnabled());
}

TEST(FeedLengthDialog, EnterCleansUpAndStaysOpenEscDoesNothingOkStoresCleanedValues) {
  Fixture f;
  f.line() = MoveLine(kFeedLength);
  FeedLengthDialog dlg(f.st);
  dlg.show();
  auto* dist = Find<QLineEdit>(dlg, "disttext");
  auto* speed = Find<QLineEdit>(dlg, "SpeedText");
  // Enter caps 20000000 at 16000000 and snaps 2.5012 onto the bar step 2.5000. It selects the
  // distance text and keeps the window open.
  dist->setText("20000000");
  speed->setText("2.5012");
  QTest::keyClick(dist, Qt::Key_Return);
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(dist->text(), "16000000");
  EXPECT_EQ(speed->text(), "2.5000");
  EXPECT_EQ(dist->selectedText(), "16000000");
  QTest::keyClick(&dlg, Qt::Key_Escape);
  EXPECT_TRUE(dlg.isVisible());

  // OK: type and icon, the distances cleaned (the second within the first).
  Find<QCheckBox>(dlg, "ChkChangeSpeed")->setChecked(true);
  // OK cuts the second distance 9000 to the first, 5000, and the second speed 9 to the first, 2.5.
  // ccw stores Direction 1 and OptProceed stores ProceedAtOnce kTrue.
  dist->setText("5000");
  Find<QLineEdit>(dlg, "Dist2Text")->setText("9000");
  Type(Find<QLineEdit>(dlg, "speed2text"), "9");  // above the first speed
  Find<QRadioButton>(dlg, "ccw")->setChecked(true);
  Find<QRadioButton>(dlg, "OptProceed")->setChecked(true);
  Find<QPushButton>(dlg, "OKButton")->click();
  EXPECT_FALSE(dlg.isVisible());
  const ProgLine& l = f.line();
  EXPECT_EQ(l.InstType, kFeedLengthSpeedChange);
  EXPECT_EQ(l.FeedDist, 5000);
  EXPECT_EQ(l.FeedDist2, 5000);
  EXPECT_FLOAT_EQ(l.FeedSpeed, 2.5f);
  EXPECT_FLOAT_EQ(l.FeedSpeed2, 2.5f);
  EXPECT_EQ(l.Direction, 1);
  EXPECT_EQ(l.ProceedAtOnce, kTrue);
  EXPECT_EQ(f.st.ProgChanged, kTrue);
  ASSERT_FALSE(f.view.icons.empty());
  EXPECT_EQ(f.view.icons.back(), std::make_pair(4, int(kFeedLengthSpeedChange)));

  // Cancel writes nothing.
  dlg.show();
  // Cancel after a change leaves the stored Direction 1.
  Find<QRadioButton>(dlg, "cw")->setChecked(true);
  Find<QPushButton>(dlg, "CancelButton")->click();
  EXPECT_EQ(f.line().Direction, 1);
}

TEST(FeedLengthDialog, AxisChangeReadsTheTextsInTheNewUnits) {
  Fixture f;
  f.line() = MoveLine(kFeedLength);
  FeedLengthDialog dlg(f.st);
  dlg.show();
  auto* dist = Find<QLineEdit>(dlg, "disttext");
  // After switching to mm the digits stay and are read in the new unit. 2.5 mm at 1000 steps/mm is
  // 2500 steps. The speed text is rewritten, and 1.5 rev/s gives bar 1.5 / 0.025 = 60.
  dist->setText("2.5");
  Find<QLineEdit>(dlg, "SpeedText")->setText("3");
  Find<QComboBox>(dlg, "Drive")->setCurrentIndex(1);  // mm
  EXPECT_EQ(dist->text(), "2.5");
  EXPECT_EQ(dlg.Controls().Dist, 2500);
  EXPECT_EQ(Find<QLineEdit>(dlg, "SpeedText")->text(), "3.0000");  // 3 mm/s = 1.5 rev/s
  EXPECT_EQ(Find<QScrollBar>(dlg, "SpeedBar")->value(), 60);
  EXPECT_EQ(Find<QLabel>(dlg, "SpeedUnit")->text(), "mm/sec");
  Find<QPushButton>(dlg, "OKButton")->click();
  EXPECT_EQ(f.line().FeedDist, 2500);
  EXPECT_EQ(f.line().Axis, 1);
}

TEST(FeedLengthDialog, AnalysisOnLeavingParametersAndTheNoteForPanelVariables) {
  Fixture f;
  f.line() = MoveLine(kFeedLength);
  FeedLengthDialog dlg(f.st);
  dlg.show();
  auto* tabs = Find<QTabWidget>(dlg, "SSTab1");
  // Tab 0 holds the parameters, 1 the analysis and 2 the graph. The 22 sampled points give 21
  // width-2 segments. With one speed the Total row is row 3, holding all 1200 steps at a 2.000
  // peak.
  tabs->setCurrentIndex(2);  // Parameters -> Graph: recomputed
  auto* graph = Find<SpeedGraph>(dlg, "Graph");
  EXPECT_TRUE(graph->Picture().drawn);
  int segments = 0;
  for (const GraphLine& line : graph->Picture().lines) segments += line.width == 2;
  EXPECT_EQ(segments, 21);
  EXPECT_TRUE(Shown(Find<QLabel>(dlg, "StatLabel(3)")));
  EXPECT_EQ(Find<QLabel>(dlg, "StatLabel(3)")->text(), "Total");
  EXPECT_EQ(Find<QLineEdit>(dlg, "PeakSpeed")->text(), "2.000");
  EXPECT_EQ(Find<QLineEdit>(dlg, "DistBox(3)")->text(), "1200");
  EXPECT_FALSE(Shown(Find<QLabel>(dlg, "StatLabel(4)")));
  EXPECT_EQ(Find<QLabel>(dlg, "graphXlabel")->text(), "sec");

  // Choosing distance on the X axis shows the axis unit, steps on axis 0.
  Find<QRadioButton>(dlg, "OptDistance")->setChecked(true);
  EXPECT_EQ(Find<QLabel>(dlg, "graphXlabel")->text(), "steps");

  // The speed from a panel variable: the note over the graph, no rows.
  tabs->setCurrentIndex(0);
  // With the speed from a panel variable this dialog shows lblCant and hides the rows, without
  // posting any message.
  Find<QCheckBox>(dlg, "GetMMISpd")->setChecked(true);
  tabs->setCurrentIndex(1);
  EXPECT_TRUE(Shown(Find<QLabel>(dlg, "lblCant")));
  EXPECT_FALSE(Shown(Find<QLabel>(dlg, "StatLabel(0)")));
  EXPECT_TRUE(f.messages.shown().empty());
  // Turning the variable off and choosing time hides the note and puts "sec" back.
  Find<QCheckBox>(dlg, "GetMMISpd")->setChecked(false);
  Find<QRadioButton>(dlg, "OptTime")->setChecked(true);
  EXPECT_FALSE(Shown(Find<QLabel>(dlg, "lblCant")));
  EXPECT_EQ(Find<QLabel>(dlg, "graphXlabel")->text(), "sec");

  // Reopened on the Analysis tab: the new line is analysed at once.
  dlg.hide();
  // A line changed while hidden is analysed on show. 150 steps gives three rows with Total in row
  // 2.
  f.line().FeedDist = 150;
  dlg.show();
  EXPECT_EQ(Find<QLineEdit>(dlg, "DistBox(2)")->text(), "150");
  EXPECT_EQ(Find<QLabel>(dlg, "StatLabel(2)")->text(), "Total");
}

TEST(FeedLengthDialog, TabChangesRowsAndTickLabels) {
  Fixture f;
  f.line() = MoveLine(kFeedLengthSpeedChange);  // both speeds reached: six rows
  FeedLengthDialog dlg(f.st);
  dlg.show();
  auto* tabs = Find<QTabWidget>(dlg, "SSTab1");
  tabs->setCurrentIndex(0);
  // With both speeds reached, leaving the parameters tab shows six rows, with "at Speed2" in row
  // 3.
  tabs->setCurrentIndex(1);
  EXPECT_TRUE(Shown(Find<QLabel>(dlg, "StatLabel(5)")));
  EXPECT_EQ(Find<QLabel>(dlg, "StatLabel(3)")->text(), "at Speed2");

  // Back to one speed: exactly four rows, captioned anew.
  tabs->setCurrentIndex(0);
  // Unchecking the second speed, then leaving the parameters tab for the graph, recomputes down to
  // four rows.
  Find<QCheckBox>(dlg, "ChkChangeSpeed")->setChecked(false);
  tabs->setCurrentIndex(2);
  QStringList captions;
  for (int k = 0; k < 6; ++k)
    if (Shown(Find<QLabel>(dlg, QStringLiteral("StatLabel(%1)").arg(k))))
      captions << Find<QLabel>(dlg, QStringLiteral("StatLabel(%1)").arg(k))->text();
  EXPECT_EQ(captions.join(','), "Accel,at Speed,Decel,Total");
  // 0.5 s: five divisions, the seventh label hidden.
  EXPECT_TRUE(Shown(Find<QLabel>(dlg, "Xlabel(5)")));
  EXPECT_FALSE(Shown(Find<QLabel>(dlg, "Xlabel(6)")));
  EXPECT_EQ(Find<QLabel>(dlg, "Xlabel(5)")->text(), "0.5");

  // From Graph to Analysis nothing is recomputed.
  Find<QLineEdit>(dlg, "disttext")->setText("1400");
  // CleanUpDist reads 1400 from the box, but going from the graph to the analysis keeps the old
  // 1200 row. Only leaving tab 0 picks up 1400.
  dlg.Controls().CleanUpDist();
  tabs->setCurrentIndex(1);
  EXPECT_EQ(Find<QLineEdit>(dlg, "DistBox(3)")->text(), "1200");
  // Leaving Parameters does: 0.55 s takes six divisions and shows label 6 again.
  tabs->setCurrentIndex(0);
  tabs->setCurrentIndex(2);
  EXPECT_EQ(Find<QLineEdit>(dlg, "DistBox(3)")->text(), "1400");
  EXPECT_TRUE(Shown(Find<QLabel>(dlg, "Xlabel(6)")));
}

TEST(FeedPosnDialog, SignedPositionEnterEscOkAndAxisChange) {
  Fixture f;
  ProgLine& l = f.line();
  l = MoveLine(kFeedPosition);
  l.Axis = 1;
  l.FeedDist = 2500;
  l.Direction = 1;
  l.FeedSpeed = 1.03f;  // the box shows the stored speed, the bar its nearest step
  l.DistFromMMI = kTrue;
  l.MMIVar = 16;
  FeedPosnDialog dlg(f.st);
  dlg.show();
  auto* dist = Find<QLineEdit>(dlg, "disttext");
  EXPECT_EQ(dist->text(), "-2.5");
  EXPECT_FALSE(dist->isEnabled());
  EXPECT_EQ(Find<QComboBox>(dlg, "dstname")->currentIndex(), 16);
  EXPECT_EQ(Find<QLineEdit>(dlg, "SpeedText")->text(), "2.0600");
  EXPECT_EQ(Find<QLabel>(dlg, "AccelUnit")->text(), "mm/s/s");
  EXPECT_EQ(dlg.findChild<QRadioButton*>("cw"), nullptr);

  // Enter in the speed box and Esc on the dialog both leave the window open.
  QTest::keyClick(Find<QLineEdit>(dlg, "SpeedText"), Qt::Key_Return);
  EXPECT_TRUE(dlg.isVisible());
  QTest::keyClick(&dlg, Qt::Key_Escape);
  EXPECT_TRUE(dlg.isVisible());

  // The direction follows the position as OK cleans it up.
  Find<QCheckBox>(dlg, "getmmidst")->setChecked(false);
  // "-3" stores 3000 steps with Direction 1. The speed is stored back as 1.025, the bar's step for
  // 1.03. MMIVar keeps 16 though it is no longer used.
  dist->setText("-3");
  Find<QPushButton>(dlg, "OKButton")->click();
  EXPECT_EQ(l.FeedDist, 3000);
  EXPECT_EQ(l.Direction, 1);
  EXPECT_EQ(l.DistFromMMI, kFalse);
  EXPECT_EQ(l.MMIVar, 16);
  EXPECT_EQ(l.InstType, kFeedPosition);
  EXPECT_FLOAT_EQ(l.FeedSpeed, 1.025f);

  dlg.show();
  // Changing to axis 0 keeps "4" as typed. A position of 0 then stores Direction 0 with axis 0.
  dist->setText("4");
  Find<QComboBox>(dlg, "Drive")->setCurrentIndex(0);  // steps
  EXPECT_EQ(dist->text(), "4");
  dist->setText("0");
  Find<QPushButton>(dlg, "OKButton")->click();
  EXPECT_EQ(l.FeedDist, 0);
  EXPECT_EQ(l.Direction, 0);
  EXPECT_EQ(l.Axis, 0);
}

TEST(FeedSetOutDialog, ActivationCorrectsTheLineAndShowsItsOutputs) {
  Fixture f;
  f.st.Axes.DriveModel[0] = 11;  // Ixo: seven outputs
  f.st.Axes.DriveModel[1] = 1;   // three outputs
  ProgLine& l = f.line();
  l = MoveLine(kFeedSetOutput);
  l.Axis = 1;
  l.IOnum = 129;
  l.IOcond = kOutLowPulse;
  // Showing the dialog corrects the line itself. Output 129 is not among drive 1's three outputs
  // and becomes 0. Duration 0 becomes 1, shown as 2 ms.
  l.Duration = 0;
  FeedSetOutDialog dlg(f.st);
  dlg.show();
  EXPECT_EQ(l.IOnum, 0);
  EXPECT_EQ(l.Duration, 1);
  EXPECT_EQ(Find<QLineEdit>(dlg, "pw")->text(), "2");
  EXPECT_TRUE(Find<QRadioButton>(dlg, "optout(0)")->isChecked());
  EXPECT_TRUE(Find<QRadioButton>(dlg, "OptState(3)")->isChecked());
  EXPECT_TRUE(Find<QLineEdit>(dlg, "pw")->isEnabled());
  EXPECT_FALSE(Shown(Find<QRadioButton>(dlg, "optout(3)")));
  EXPECT_FALSE(Find<QLineEdit>(dlg, "Dist2Text")->isEnabled());  // at the end of the move

  // An Ixo axis shows seven buttons.
  Find<QComboBox>(dlg, "Drive")->setCurrentIndex(0);
  // Switching to drive 0 shows the buttons up to optout(130).
  EXPECT_TRUE(Shown(Find<QRadioButton>(dlg, "optout(130)")));

  // "During the move" turns the pulse into its level and locks the pulses.
  Find<QRadioButton>(dlg, "OptAtDist")->setChecked(true);
  EXPECT_TRUE(Find<QRadioButton>(dlg, "OptState(1)")->isChecked());
  EXPECT_FALSE(Find<QRadioButton>(dlg, "OptState(3)")->isEnabled());
  EXPECT_FALSE(Find<QLineEdit>(dlg, "pw")->isEnabled());
  EXPECT_TRUE(Find<QLineEdit>(dlg, "Dist2Text")->isEnabled());
  // Going back to the end of the move re-enables the pulse state and its width.
  Find<QRadioButton>(dlg, "OptEndOfMove")->setChecked(true);
  EXPECT_TRUE(Find<QRadioButton>(dlg, "OptState(3)")->isEnabled());
  EXPECT_TRUE(Find<QLineEdit>(dlg, "pw")->isEnabled());
}

TEST(FeedSetOutDialog, EnterEscOkAndTheTabsRefresh) {
  Fixture f;
  ProgLine& l = f.line();
  l = MoveLine(kFeedSetOutput);
  l.IOcond = kOutHigh;
  l.Duration = 10;
  l.FeedSpeed2 = 7.5f;
  FeedSetOutDialog dlg(f.st);
  dlg.show();
  QTest::keyClick(Find<QLineEdit>(dlg, "disttext"), Qt::Key_Return);
  EXPECT_TRUE(dlg.isVisible());
  QTest::keyClick(&dlg, Qt::Key_Escape);
  EXPECT_TRUE(dlg.isVisible());

  // Leaving "Move Parameters" refreshes; leaving "Analysis" does not.
  auto* tabs = Find<QTabWidget>(dlg, "SSTab1");
  // 1200 steps at 4000 steps/s peak: two 400-step ramps at an average of 2000 steps/s take 0.2 s
  // each, and 400 steps at speed take 0.1 s.
  tabs->setCurrentIndex(2);
  // 1200 steps at 2 rev/s with ramps of 400 steps: a trapezoid of 0.5 s.
  EXPECT_EQ(Find<QLineEdit>(dlg, "OutTime")->text(), "0.500");
  EXPECT_EQ(Find<QLineEdit>(dlg, "OutDist")->text(), "1200");
  EXPECT_TRUE(Shown(Find<QLabel>(dlg, "StatLabel(3)")));
  EXPECT_EQ(Find<QLabel>(dlg, "StatLabel(3)")->text(), "Total");
  tabs->setCurrentIndex(0);
  // With the speed from a panel variable this dialog posts "Unknown value". It posts once on
  // leaving Move Parameters and again on leaving Output Parameters.
  Find<QCheckBox>(dlg, "GetMMISpd")->setChecked(true);
  tabs->setCurrentIndex(1);
  ASSERT_EQ(f.messages.shown().size(), 1u);
  EXPECT_EQ(f.messages.shown()[0].title, "Unknown value");
  tabs->setCurrentIndex(3);  // leaving "Output Parameters": once more
  EXPECT_EQ(f.messages.shown().size(), 2u);
  Find<QCheckBox>(dlg, "GetMMISpd")->setChecked(false);

  // OK: cleaned distances, the pulse width in 2-ms units, the output place.
  Find<QRadioButton>(dlg, "OptAtDist")->setChecked(true);
  // The output distance 2000 is cut to the move's 900. A width of 7 ms stores 4 in 2-ms units.
  Find<QLineEdit>(dlg, "disttext")->setText("900");
  Find<QLineEdit>(dlg, "Dist2Text")->setText("2000");
  Type(Find<QLineEdit>(dlg, "pw"), "7");
  Find<QPushButton>(dlg, "OKButton")->click();
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(l.InstType, kFeedSetOutput);
  EXPECT_EQ(l.FeedDist, 900);
  EXPECT_EQ(l.FeedDist2, 900);
  EXPECT_EQ(l.Speed2FromMMI, kTrue);
  EXPECT_EQ(l.Duration, 4);
  EXPECT_FLOAT_EQ(l.FeedSpeed2, 7.5f);
  EXPECT_EQ(f.view.icons.back(), std::make_pair(4, int(kFeedSetOutput)));
}

TEST(FeedDialogs, RegisteredWithThePicker) {
  Fixture f;
  InstDialogRegistry registry(f.st);
  // Registering the motion-profile dialogs covers all four feed types, and kFeedSetOutput maps to
  // a FeedSetOutDialog.
  RegisterMotionProfileDialogs(registry);
  for (int type : {kFeedLength, kFeedLengthSpeedChange, kFeedPosition, kFeedSetOutput})
    EXPECT_TRUE(registry.HasType(type)) << type;
  EXPECT_NE(dynamic_cast<FeedSetOutDialog*>(registry.DialogForType(kFeedSetOutput)), nullptr);
}
