// The small flow windows driven through their widgets: what they open with,
// Enter and Esc, and that OK stores what they show.
#include <QScrollBar>

#include "dialogs/common/instdialogtable.h"
#include "flow_fixture.h"

namespace kav::testing {
namespace {

using SmallDialogs = FlowDialogTest;

// Each of the nine flow instruction types must have a dialog in the fixture's registry. The
// streamed type number names the type that fails.
TEST_F(SmallDialogs, EveryFlowDialogIsRegisteredForItsTypes) {
  for (int type : {kWaitTime, kGoTo, kRepeat, kSetOutput, kComment, kResetLoop, kLearnPosition, kCall, kIfMoving})
    EXPECT_TRUE(registry.HasType(type)) << type;
}

// Esc never closes or changes anything; Enter follows the window's policy.
TEST_F(SmallDialogs, EscDoesNothingAndEnterFollowsThePolicy) {
  // One row per window: its table name, the type OK stores, and the line edit that gets the keys.
  // A null box sends the keys to the dialog itself. The last field says whether Enter accepts.
  struct Case {
    const char* name;
    int type;
    const char* box;  // where Enter is pressed
    bool enterCloses;
  };
  const Case cases[] = {
      {"GoToBox", kGoTo, "linenum", true},      {"CallDialog", kCall, "linenum", true},
      {"IfMoving", kIfMoving, "linenum", true}, {"ResetLoop", kResetLoop, "linenum", true},
      {"Repeat", kRepeat, "nloopsbox", true},   {"LearnPos", kLearnPosition, nullptr, true},
      {"comment", kComment, "commtext", true},  {"WaitTime", kWaitTime, "delaytime", false},
      {"SetOutput", kSetOutput, "pw", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the type first makes a store visible: after an accepting Enter it becomes c.type,
    // otherwise it stays kNone.
    Line(6).InstType = kNone;
    // The whole line is kept so that Esc is checked against every field, not only the type.
    const ProgLine before = Line(6);
    InstDialog* d = Open(QString::fromLatin1(c.name), 6);
    ASSERT_TRUE(d);
    // The window title must match the caption in the dialog table entry of the same name.
    EXPECT_EQ(d->windowTitle(), InstDialogByName(QString::fromLatin1(c.name))->caption);
    QWidget* target = c.box ? static_cast<QWidget*>(Child<QLineEdit>(d, c.box)) : d;
    Press(target, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Line(6), before);
    Press(target, Qt::Key_Return);
    // WaitTime and SetOutput do not close on Enter and store nothing, so their type stays kNone.
    EXPECT_EQ(d->isVisible(), !c.enterCloses);
    EXPECT_EQ(Line(6).InstType, c.enterCloses ? c.type : kNone);
    // Each case ends with its window hidden before the next one opens.
    d->hide();
  }
}

TEST_F(SmallDialogs, GoToOpensOnTheDefaultTargetSpinsAndStoresTheBox) {
  // kNoTarget opens the box at "1". A ProceedAtOnce of kFalse shows as a checked wait box, so OK
  // stores the unchecked box as kTrue.
  Line(4).GotoLine = kNoTarget;
  Line(4).ProceedAtOnce = kFalse;
  InstDialog* d = Open("GoToBox", 4);
  auto* box = Child<QLineEdit>(d, "linenum");
  auto* wait = Child<QCheckBox>(d, "ChkWait");
  EXPECT_EQ(box->text(), "1");
  EXPECT_TRUE(wait->isChecked());
  EXPECT_TRUE(d->findChild<QWidget*>("InstPicture"));
  box->setText("4");
  Child<QAbstractButton>(d, "Spin1Up")->click();
  EXPECT_EQ(box->text(), "6");  // skips the edited line 5
  // The spin button goes past the limit, 250 to 251. Only leaving the box clamps the text to 200.
  box->setText("250");
  Child<QAbstractButton>(d, "Spin1Up")->click();
  EXPECT_EQ(box->text(), "251");
  LeaveBox(box);
  EXPECT_EQ(box->text(), "200");
  // "7.5" is stored as GotoLine 7.
  box->setText("7.5");
  wait->setChecked(false);
  Ok(d);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(Line(4).InstType, kGoTo);
  EXPECT_EQ(Line(4).GotoLine, 7);
  EXPECT_EQ(Line(4).ProceedAtOnce, kTrue);
  EXPECT_EQ(st.ProgChanged, kTrue);
  EXPECT_TRUE(view.Has(QStringLiteral("icon 4 %1").arg(kGoTo)));
}

TEST_F(SmallDialogs, ResetLoopKeepsFractionsAndIfMovingListsTheHubsAxes) {
  InstDialog* d = Open("ResetLoop", 2);
  auto* box = Child<QLineEdit>(d, "linenum");
  // ResetLoop has no drive list. Leaving the box keeps "7.5" as typed, yet OK stores GotoLine 6.
  EXPECT_EQ(d->findChild<QComboBox*>("Drive"), nullptr);
  box->setText("7.5");
  LeaveBox(box);
  EXPECT_EQ(box->text(), "7.5");
  Ok(d);
  EXPECT_EQ(Line(2).GotoLine, 6);
  EXPECT_EQ(Line(2).InstType, kResetLoop);

  // With HubModel 1 the IfMoving list has four drives. A stored axis of 5 is not among them, so
  // the list opens at index 0. OK stores the chosen index as the axis.
  st.HubModel = 1;
  Line(3).Axis = 5;
  d = Open("IfMoving", 3);
  auto* drive = Child<QComboBox>(d, "Drive");
  EXPECT_EQ(drive->count(), 4);
  EXPECT_EQ(drive->currentIndex(), 0);
  // IfMoving shows a drive list but no spin buttons.
  EXPECT_EQ(d->findChild<QWidget*>("Spin1"), nullptr);
  drive->setCurrentIndex(2);
  Ok(d);
  EXPECT_EQ(Line(3).Axis, 2);
  EXPECT_EQ(Line(3).InstType, kIfMoving);
}

TEST_F(SmallDialogs, RepeatShowsAndStoresItsControls) {
  // RepeatCount 0 opens as "1". UseMMI kTrue disables the count box and enables the 50-name
  // variable list on MMIVar 37. Direction 1 checks CountUp, but the direction buttons stay
  // disabled while SpeedFromMMI is kFalse.
  Line(1).RepeatCount = 0;
  Line(1).UseMMI = kTrue;
  Line(1).MMIVar = 37;
  Line(1).SpeedFromMMI = kFalse;
  Line(1).Direction = 1;
  InstDialog* d = Open("Repeat", 1);
  auto* count = Child<QLineEdit>(d, "nloopsbox");
  auto* getmmi = Child<QCheckBox>(d, "getmmi");
  auto* varname = Child<QComboBox>(d, "varname");
  EXPECT_EQ(count->text(), "1");
  EXPECT_FALSE(count->isEnabled());
  EXPECT_TRUE(varname->isEnabled());
  EXPECT_EQ(varname->count(), 50);
  EXPECT_EQ(varname->currentText(), "Count3");
  EXPECT_FALSE(Child<QRadioButton>(d, "CountUp")->isEnabled());
  EXPECT_TRUE(Child<QRadioButton>(d, "CountUp")->isChecked());
  // Clicking getmmi turns the panel variable off and enables the count. OK then stores 13.5 as 14
  // and leaves MMIVar at 37.
  getmmi->click();
  EXPECT_TRUE(count->isEnabled());
  count->setText("13.5");
  // DispCount sets SpeedFromMMI and enables the direction buttons. CountDown stores Direction 0,
  // and Enter in the count box accepts.
  Child<QCheckBox>(d, "DispCount")->click();
  EXPECT_TRUE(Child<QRadioButton>(d, "CountDown")->isEnabled());
  Child<QRadioButton>(d, "CountDown")->click();
  Press(count, Qt::Key_Return);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(Line(1).RepeatCount, 14);
  EXPECT_EQ(Line(1).UseMMI, kFalse);
  EXPECT_EQ(Line(1).MMIVar, 37);
  EXPECT_EQ(Line(1).SpeedFromMMI, kTrue);
  EXPECT_EQ(Line(1).Direction, 0);
  EXPECT_EQ(Line(1).InstType, kRepeat);
}

TEST_F(SmallDialogs, WaitTimeKeepsBoxAndBarInStep) {
  // Duration counts hundredths of a second. Opening on 0 raises the line to 1 at once and shows
  // "0.01".
  Line(0).Duration = 0;
  InstDialog* d = Open("WaitTime", 0);
  auto* box = Child<QLineEdit>(d, "delaytime");
  auto* bar = Child<QScrollBar>(d, "timebar");
  EXPECT_EQ(box->text(), "0.01");
  EXPECT_EQ(Line(0).Duration, 1);
  // Enter clamps 1000 s to 300.00 and keeps the window open. The bar follows in hundredths, so
  // 300.00 becomes 30000.
  box->setText("1000");
  Press(box, Qt::Key_Return);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(box->text(), "300.00");
  EXPECT_EQ(bar->value(), 30000);
  // A page step is one second (299.00) and a single step one hundredth (298.99). OK stores 2.5 s
  // as 250.
  bar->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(box->text(), "299.00");
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(box->text(), "298.99");
  box->setText("2.5");
  Ok(d);
  EXPECT_EQ(Line(0).Duration, 250);
  EXPECT_EQ(Line(0).InstType, kWaitTime);
}

TEST_F(SmallDialogs, SetOutputOffersTheDrivesOutputs) {
  // With HubModel 1 the list holds four drives plus "Hub" at index 4. Drive 1 has one output, so
  // the stored IOnum 2 opens on optout0 and optout2 is hidden.
  st.HubModel = 1;
  st.Axes.DriveModel[0] = 21;  // Y outputs
  st.Axes.DriveModel[1] = 36;  // one output
  st.Axes.DriveModel[2] = 12;  // outputs named Y1..Y3
  Line(0).Axis = 1;
  Line(0).IOnum = 2;
  Line(0).IOcond = 0;
  Line(0).Duration = 1000;
  InstDialog* d = Open("SetOutput", 0);
  auto* drive = Child<QComboBox>(d, "Drive");
  auto* pw = Child<QLineEdit>(d, "pw");
  EXPECT_EQ(drive->count(), 5);
  EXPECT_EQ(drive->itemText(4), "Hub");
  EXPECT_TRUE(Child<QRadioButton>(d, "optout0")->isChecked());
  EXPECT_FALSE(Child<QRadioButton>(d, "optout2")->isVisible());
  // With IOcond 0 the width box is disabled. Choosing OptState3 enables it.
  EXPECT_FALSE(pw->isEnabled());
  EXPECT_EQ(pw->text(), "500");
  // The output buttons follow the chosen drive's model. Drive 2 names them from Y1, shows optout2
  // and hides optout128, which drive 0 shows.
  drive->setCurrentIndex(2);
  EXPECT_EQ(Child<QRadioButton>(d, "optout0")->text(), "Y1");
  EXPECT_TRUE(Child<QRadioButton>(d, "optout2")->isVisible());
  EXPECT_FALSE(Child<QRadioButton>(d, "optout128")->isVisible());
  drive->setCurrentIndex(0);
  EXPECT_TRUE(Child<QRadioButton>(d, "optout128")->isVisible());
  Child<QRadioButton>(d, "optout129")->click();
  Child<QRadioButton>(d, "OptState3")->click();
  EXPECT_TRUE(pw->isEnabled());
  pw->setText("2.5");
  // Enter rewrites "2.5" as "5" without closing. OK then stores drive 0, output 129, state 3 and
  // Duration 5.
  Press(pw, Qt::Key_Return);
  EXPECT_EQ(pw->text(), "5");
  EXPECT_TRUE(d->isVisible());
  Ok(d);
  EXPECT_EQ(Line(0).Axis, 0);
  EXPECT_EQ(Line(0).IOnum, 129);
  EXPECT_EQ(Line(0).IOcond, 3);
  EXPECT_EQ(Line(0).Duration, 5);
}

TEST_F(SmallDialogs, LearnPosAndComment) {
  // AxisName replaces drive 1's entry in the list. An axis of 6 opens on index 0, and OK leaves
  // MMIVar 17 as it was.
  st.HubModel = 1;
  st.Axes.AxisName[1] = "Feeder";
  Line(0).Axis = 6;
  Line(0).MMIVar = 17;
  InstDialog* d = Open("LearnPos", 0);
  auto* drive = Child<QComboBox>(d, "Drive");
  EXPECT_EQ(drive->count(), 4);
  EXPECT_EQ(drive->itemText(1), "Feeder");
  EXPECT_EQ(drive->currentIndex(), 0);
  EXPECT_EQ(Child<QComboBox>(d, "varname")->currentText(), "Posn3");
  Ok(d);
  EXPECT_EQ(Line(0).Axis, 0);
  EXPECT_EQ(Line(0).MMIVar, 17);
  EXPECT_EQ(Line(0).InstType, kLearnPosition);

  // A prompt line with 40 characters opens with only 27 shown. Cancel leaves the stored text
  // whole.
  Line(1).InstType = kMMIPrompt;
  Line(1).MsgText = QString(40, u'a');
  d = Open("comment", 1);
  auto* text = Child<QLineEdit>(d, "commtext");
  EXPECT_EQ(text->text(), QString(27, u'a'));
  d->CancelClicked();
  EXPECT_EQ(Line(1).MsgText, QString(40, u'a'));
  d = Open("comment", 1);
  // OK turns double quotes into single ones and retypes the line as a comment.
  text->setText("a \"quoted\" word");
  Press(text, Qt::Key_Return);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(Line(1).MsgText, "a 'quoted' word");
  EXPECT_EQ(Line(1).InstType, kComment);
}

}  // namespace
}  // namespace kav::testing
