/*
 * Drives the motion instruction dialogs through their widgets, found by object name, to check what
 * each shows when opened on a program line, how Return, Escape, Cancel and OK behave, and what OK
 * writes back. A fixture builds one application state with per-axis drives and scripted message
 * boxes, and every test reads and edits the current line through Rec(). Dialogs are shown without
 * a modal loop, so synthetic key events and clicks run their handlers at once and the test checks
 * the result straight after. The last test also writes the whole program to text and reads it back
 * to show the stored fields survive the file.
 */
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <optional>

#include "dialogs/motion/changecurrentdialog.h"
#include "dialogs/motion/feedreturndialog.h"
#include "dialogs/motion/register.h"
#include "dialogs/motion/seekhomedialog.h"
#include "dialogs/motion/sensorfeeddialog.h"
#include "dialogs/motion/setposndialog.h"
#include "dialogs/motion/startstopdialog.h"
#include "dialogs/common/instdialogregistry.h"
#include "files/programfile.h"
#include "model/units.h"
#include "scriptedmessages.h"
#include "motionfixture.h"

using namespace kav;
using namespace kav::motion;
using namespace kav::motiontest;

namespace {

// The test main owns the application.
QApplication& App() { return *qApp; }

// Only a press is sent, and sendEvent delivers it synchronously, so the widget's handler has
// finished before the caller's next check; no key release follows.
void Key(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// Searches all descendants by object name; a missing name adds a non-fatal failure naming it and
// returns null.
template <class T = QWidget>
T* Child(QWidget& dlg, const char* name) {
  T* w = dlg.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// The radio buttons of one group share an object name, so a button is told apart by its "index"
// property; tests address it by that stored number, not by its place in the layout. With no match
// a failure is added and null returned.
QRadioButton* Element(QWidget& dlg, const char* group, int index) {
  for (QRadioButton* b : dlg.findChildren<QRadioButton*>(QString::fromLatin1(group)))
    if (b->property("index").toInt() == index) return b;
  ADD_FAILURE() << group << " " << index;
  return nullptr;
}

// Each test gets a fresh state from MakeState; App() is touched first so a QApplication exists
// before any widget is built.
class MotionDialogs : public testing::Test {
 protected:
  MotionDialogs() : st(MakeState()) {
    App();
    // Message boxes go to msgs, which records them for the checks instead of opening a window.
    st.messages = &msgs;
    st.CurLine = 3;
    SetDrive(st, 1, {.units = false, .unit = "in"});
    SetDrive(st, 2, {.model = 3, .sprCode = 16, .units = false});
    st.Axes.CustomSpr[2] = 200;  // a slow drive: higher minimums
    SetDrive(st, 4, {.model = 44});
  }
  ProgLine& Rec() { return st.Prog[3]; }
  // Opens the window on line 4 without a modal loop.
  void Open(InstDialog& dlg) {
    // processEvents lets the work queued by show finish before the test reads any widget.
    dlg.show();
    QApplication::processEvents();
  }

  AppState st;
  ScriptedMessages msgs;
};

}  // namespace

// All nine types are registered, and the safety variant of the sensor feed opens the shared
// "FeedSense" window.
TEST_F(MotionDialogs, RegisteredForTheirTypes) {
  App();
  InstDialogRegistry registry(st);
  RegisterMotionDialogs(registry);
  for (int type : {kFeedReturn, kFeedSensor, kFeedSensorSafety, kFeedSensorReturn, kSeekHome, kStartStop,
                   kSetPosition, kMotorOnOff, kSetCurrent})
    EXPECT_TRUE(registry.HasType(type)) << type;
  InstDialog* dlg = registry.DialogForType(kFeedSensorSafety);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->objectName(), "FeedSense");
  EXPECT_EQ(dlg->windowTitle(), "Feed to Sensor");
}

// Return in a box only cleans up the texts; neither Return nor Escape closes the window or writes
// the line.
TEST_F(MotionDialogs, FeedReturnShowsTheLineEnterNormalisesEscDoesNothing) {
  ResetLineFields(Rec());
  Rec().FeedDist = 30000;
  Rec().FeedSpeed = 2.5f;
  Rec().Direction = 1;
  Rec().ProceedAtOnce = kTrue;
  const ProgLine before = Rec();
  FeedReturnDialog dlg(st);
  Open(dlg);
  // 30000 steps shown as 1.5 means 20000 steps per unit on this axis, so one step reads 0.00005,
  // the value the cleaned "0" becomes below.
  EXPECT_EQ(Child<QLineEdit>(dlg, "disttext")->text(), "1.5");
  EXPECT_EQ(Child<QLineEdit>(dlg, "SpeedText")->text(), "2.5000");
  // Bar 100 shows 2.5 rev/s, so one bar step is 0.025 rev/s; 1.2325 / 0.025 = 49.3 and the bar
  // shows 49.
  EXPECT_EQ(Child<QScrollBar>(dlg, "SpeedBar")->value(), 100);
  EXPECT_EQ(Child<QLabel>(dlg, "SpeedUnit")->text(), "rev/sec");
  EXPECT_TRUE(Child<QRadioButton>(dlg, "ccw")->isChecked());
  EXPECT_TRUE(Child<QRadioButton>(dlg, "OptProceed")->isChecked());
  EXPECT_EQ(Child<QLineEdit>(dlg, "retdelay")->text(), "0.10");

  auto* speed = Child<QLineEdit>(dlg, "SpeedText");
  auto* dist = Child<QLineEdit>(dlg, "disttext");
  speed->setText("1.2345");
  dist->setText("0");
  // Deselecting first means the selected text checked afterwards can only come from the clean-up.
  dist->deselect();
  Key(speed, Qt::Key_Return);
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(speed->text(), "1.2325");  // 50 steps/s multiples, finer than the slider
  EXPECT_EQ(Child<QScrollBar>(dlg, "SpeedBar")->value(), 49);
  EXPECT_EQ(dist->text(), "0.00005");
  EXPECT_EQ(dist->selectedText(), "0.00005");

  Key(&dlg, Qt::Key_Escape);
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(Rec(), before);  // written only by OK

  Child<QPushButton>(dlg, "CancelButton")->click();
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(Rec(), before);
}

// The speed 0.1 opens as bar 4 (4 × 0.025). Picking the slow axis raises the bar's minimum to 10
// and pulls both speed and acceleration bars up to it before anything else is cleaned.
TEST_F(MotionDialogs, FeedReturnChangeOfAxisAppliesTheNewLimitsFirstAndOkStores) {
  ResetLineFields(Rec());
  Rec().FeedSpeed = 0.1f;  // below the slow drive's minimum
  Rec().AccelRate = 2;
  FeedReturnDialog dlg(st);
  Open(dlg);
  auto* speedBar = Child<QScrollBar>(dlg, "SpeedBar");
  EXPECT_EQ(speedBar->value(), 4);
  Child<QLineEdit>(dlg, "disttext")->setText("1.5");
  Child<QComboBox>(dlg, "Drive")->setCurrentIndex(2);  // the user picks the slow axis
  EXPECT_EQ(speedBar->minimum(), 10);
  EXPECT_GE(speedBar->value(), 10);
  EXPECT_EQ(Child<QScrollBar>(dlg, "AccelBar")->value(), 10);
  EXPECT_EQ(Child<QLineEdit>(dlg, "disttext")->text(), "2");  // 1.5 steps, halves to even

  Child<QComboBox>(dlg, "Drive")->setCurrentIndex(1);
  Child<QLineEdit>(dlg, "disttext")->setText("1.5");
  // Taking the speed from a panel variable disables the speed box; OK then stores the flag with
  // the distance, which 1.5 rounded to 2 steps.
  Child<QCheckBox>(dlg, "GetMMISpd")->click();
  EXPECT_FALSE(Child<QLineEdit>(dlg, "SpeedText")->isEnabled());
  Child<QPushButton>(dlg, "OKButton")->click();
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(Rec().InstType, kFeedReturn);
  EXPECT_EQ(Rec().Axis, 1);
  EXPECT_EQ(Rec().FeedDist, 2);
  EXPECT_EQ(Rec().SpeedFromMMI, kTrue);
  EXPECT_EQ(st.ProgChanged, kTrue);
}

// A GotoLine of kNoTarget opens as "1", and 10000 steps of safety distance read 0.5 on this axis.
TEST_F(MotionDialogs, FeedSenseOpensTheSafetyLineAndRefusesAHiddenInput) {
  ResetLineFields(Rec());
  Rec().InstType = kFeedSensorSafety;
  Rec().GotoLine = kNoTarget;
  Rec().SafetyLimitDist = 10000;
  Rec().Axis = 4;  // three-input drive
  Rec().IOnum = 5;
  FeedSenseDialog dlg(st);
  Open(dlg);
  EXPECT_TRUE(Child<QCheckBox>(dlg, "ChkSafety")->isChecked());
  EXPECT_EQ(Child<QLineEdit>(dlg, "SafetyLine")->text(), "1");
  EXPECT_EQ(Child<QLineEdit>(dlg, "SafetyDist")->text(), "0.5");
  EXPECT_FALSE(Element(dlg, "OptIn", 3)->isVisibleTo(&dlg));
  EXPECT_EQ(Element(dlg, "OptIn", 2)->text(), "3");

  Key(Child<QLineEdit>(dlg, "disttext"), Qt::Key_Return);
  EXPECT_TRUE(dlg.isVisible());

  // While the stored input's button is hidden on this drive, OK is refused with one message and
  // the line keeps its old input.
  Child<QPushButton>(dlg, "OKButton")->click();
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, "Please select an input for the home sensor.");
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(Rec().IOnum, 5);

  Element(dlg, "OptIn", 2)->click();
  Element(dlg, "OptState", 3)->click();
  // Once a visible input and a state are picked, OK stores them and a GotoLine of 0.
  Child<QPushButton>(dlg, "OKButton")->click();
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(Rec().InstType, kFeedSensorSafety);
  EXPECT_EQ(Rec().IOnum, 2);
  EXPECT_EQ(Rec().IOcond, 3);
  EXPECT_EQ(Rec().GotoLine, 0);
}

TEST_F(MotionDialogs, FeedSenseRetStoresTheReturnSpeedItShows) {
  ResetLineFields(Rec());
  Rec().InstType = kFeedSensorReturn;
  Rec().Duration = 0;
  FeedSenseRetDialog dlg(st);
  Open(dlg);
  // Opening corrects a Duration of 0 to 1 on the line itself, before any OK.
  EXPECT_EQ(Rec().Duration, 1);
  EXPECT_EQ(Child<QLabel>(dlg, "distunit")->text(), "rev beyond sensor");
  auto* ret = Child<QLineEdit>(dlg, "retspeedtext");
  ret->setText("2.5227");
  ret->setFocus();
  Key(ret, Qt::Key_Return);
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(ret->text(), "2.5225");
  // The bar takes the nearest 0.025 step: 2.5225 / 0.025 = 100.9, shown as 101, as 49.3 gave 49
  // above.
  EXPECT_EQ(Child<QScrollBar>(dlg, "RetSpeedBar")->value(), 101);
  Child<QPushButton>(dlg, "OKButton")->click();
  EXPECT_EQ(Rec().InstType, kFeedSensorReturn);
  EXPECT_FLOAT_EQ(Rec().ReturnSpeed, 2.5225f);
}

TEST_F(MotionDialogs, SeekHomeHasNoDefaultButtonAndShowsTheClearance) {
  ResetLineFields(Rec());
  Rec().FeedSpeed = 10;
  Rec().DecelRate = 100;
  Rec().IOnum = 130;
  SetDrive(st, 0, {.model = 21});
  const ProgLine before = Rec();
  SeekHomeDialog dlg(st);
  Open(dlg);
  EXPECT_EQ(Child<QLabel>(dlg, "deceldist")->text(), "0.500");
  EXPECT_TRUE(Element(dlg, "OptIn", 130)->isChecked());
  // Neither Return nor Escape closes this window, and the line stays as loaded.
  Key(Child<QLineEdit>(dlg, "SpeedText"), Qt::Key_Return);
  Key(&dlg, Qt::Key_Escape);
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(Rec(), before);
  // Changing the drive moves the checked input from 130 to index 2, and OK stores that with the
  // new axis.
  Child<QComboBox>(dlg, "Drive")->setCurrentIndex(4);  // Quon: input 3 only
  EXPECT_TRUE(Element(dlg, "OptIn", 2)->isChecked());
  Child<QPushButton>(dlg, "OKButton")->click();
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(Rec().InstType, kSeekHome);
  EXPECT_EQ(Rec().IOnum, 2);
  EXPECT_EQ(Rec().Axis, 4);
}

// SubType 7 opens as "stop all", with the speed frame and the drive picker disabled; "change
// speed" enables the speed box but not the acceleration box. Here Return acts as OK, unlike in the
// feed dialogs.
TEST_F(MotionDialogs, StartStopEnterIsOkAndModesDimTheGroups) {
  ResetLineFields(Rec());
  Rec().InstType = kStartStop;
  Rec().SubType = 7;
  StartStopDialog dlg(st);
  Open(dlg);
  EXPECT_TRUE(Child<QRadioButton>(dlg, "optStopAll")->isChecked());
  EXPECT_FALSE(Child<QWidget>(dlg, "FrameSpeed")->isEnabled());
  EXPECT_FALSE(Child<QWidget>(dlg, "Drive")->isEnabled());
  Child<QRadioButton>(dlg, "optChangeSpeed")->click();
  EXPECT_TRUE(Child<QWidget>(dlg, "SpeedText")->isEnabled());
  EXPECT_FALSE(Child<QWidget>(dlg, "AccelText")->isEnabled());
  Child<QComboBox>(dlg, "Drive")->setCurrentIndex(1);
  EXPECT_EQ(Child<QLabel>(dlg, "SpeedUnit")->text(), "in/sec");
  Key(&dlg, Qt::Key_Escape);
  EXPECT_TRUE(dlg.isVisible());
  Key(&dlg, Qt::Key_Return);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(Rec().SubType, kChangeSpeed);
  EXPECT_EQ(Rec().Axis, 1);
}

TEST_F(MotionDialogs, SetPositionStoresTheSignedPosition) {
  ResetLineFields(Rec());
  Rec().InstType = kSetPosition;
  Rec().FeedDist = 10000;
  Rec().Direction = 1;
  SetPosnDialog dlg(st);
  Open(dlg);
  auto* box = Child<QLineEdit>(dlg, "disttext");
  // Direction 1 opens as a negative position: 10000 steps at 20000 per unit read -0.5.
  EXPECT_EQ(box->text(), "-0.5");
  box->setText("-1000");
  Key(box, Qt::Key_Return);  // OK is the default
  EXPECT_FALSE(dlg.isVisible());
  // -1000 units is -20,000,000 steps, kept to a magnitude of 16,000,000 with the sign held in
  // Direction.
  EXPECT_EQ(Rec().FeedDist, 16000000);
  EXPECT_EQ(Rec().Direction, 1);
}

TEST_F(MotionDialogs, ChangeCurrentActionsAndTheCurrentLimit) {
  ResetLineFields(Rec());
  Rec().InstType = kMotorOnOff;
  Rec().MotorOn = kTrue;
  Rec().IdleCurrentCode = 3;
  ChangeCurrentDialog dlg(st);
  Open(dlg);
  EXPECT_TRUE(Child<QRadioButton>(dlg, "OptResume")->isChecked());
  EXPECT_EQ(Child<QRadioButton>(dlg, "OptResume")->text(), "Resume normal current (1 A)");
  EXPECT_TRUE(Element(dlg, "OptIdleCurrent", 3)->isChecked());
  EXPECT_FALSE(Child<QLineEdit>(dlg, "Curr")->isEnabled());
  Child<QRadioButton>(dlg, "OptNew")->click();
  EXPECT_TRUE(Child<QLineEdit>(dlg, "Curr")->isEnabled());
  Child<QLineEdit>(dlg, "Curr")->setText("12");
  // The typed 12 is kept to the current limit and stored as 5.5, and the idle code stays 3 through
  // the change of action.
  Child<QRadioButton>(dlg, "OptDisable")->click();
  Child<QPushButton>(dlg, "OKButton")->click();
  EXPECT_EQ(Rec().InstType, kMotorOnOff);
  EXPECT_EQ(Rec().MotorOn, kFalse);
  EXPECT_FLOAT_EQ(Rec().Amps, 5.5f);
  EXPECT_EQ(Rec().IdleCurrentCode, 3);
}

namespace {
// The text's first line is its version, parsed by VersionNumber; an unreadable version gives
// nullopt, otherwise everything after that newline goes to ProgramFile::Read with the axis
// settings.
std::optional<ProgramFileContent> ReadBack(const QByteArray& text, const AxisConfig& before) {
  const qsizetype e = text.indexOf('\n');
  const auto v = VersionNumber(QString::fromLatin1(text.left(e).trimmed()));
  if (!v) return std::nullopt;
  return ProgramFile::Read(QByteArrayView(text).sliced(e + 1), *v, before);
}
}  // namespace

TEST_F(MotionDialogs, EveryWindowStoresANewLineAndTheFileKeepsTheEdits) {
  InstDialogRegistry registry(st);
  RegisterMotionDialogs(registry);
  struct Case {
    int openAs;  // the picker's type
    int stored;  // the type OK writes on a new line
    const char* edit;  // a box edited before OK
    const char* text;
  };
  const Case cases[] = {
      {kFeedReturn, kFeedReturn, "retspeedtext", "2.5"},
      {kFeedSensor, kFeedSensor, "disttext", "2.25"},
      {kFeedSensorReturn, kFeedSensorReturn, "retspeedtext", "2.5227"},
      {kSeekHome, kSeekHome, "SpeedText", "7.5"},
      {kStartStop, kStartStop, "SpeedText", "4"},
      {kSetPosition, kSetPosition, "disttext", "-3.25"},
      {kSetCurrent, kSetCurrent, "Curr", "2.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.openAs);
    // Each case starts from a reset line, so what OK writes is what the window stores for a new
    // line of that type.
    ResetLineFields(Rec());  // a new line
    InstDialog* dlg = registry.DialogForType(c.openAs);
    ASSERT_NE(dlg, nullptr);
    Open(*dlg);
    auto* box = Child<QLineEdit>(*dlg, c.edit);
    box->setFocus();
    box->setText(c.text);
    // setText clears a QLineEdit's modified flag, so it is set again to make the box count as
    // edited by the user.
    box->setModified(true);
    Child<QPushButton>(*dlg, "OKButton")->click();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(Rec().InstType, c.stored);

    const ProgLine edited = Rec();
    const auto back = ReadBack(ProgramFile::Write(st), st.Axes);
    ASSERT_TRUE(back.has_value());
    // Index 3 is the line Rec() returns, so the read-back copy is compared with what OK just
    // stored.
    const ProgLine& r = back->lines[3];
    EXPECT_EQ(r.InstType, edited.InstType);
    EXPECT_EQ(r.FeedDist, edited.FeedDist);
    EXPECT_EQ(r.Direction, edited.Direction);
    EXPECT_FLOAT_EQ(r.FeedSpeed, edited.FeedSpeed);
    EXPECT_FLOAT_EQ(r.ReturnSpeed, edited.ReturnSpeed);
    EXPECT_FLOAT_EQ(r.Amps, edited.Amps);
    EXPECT_EQ(r.SubType, edited.SubType);
    EXPECT_EQ(r.IOnum, edited.IOnum);
  }
  // The last case stores the 2.5 A typed into Curr, and it stays on the line after the file is
  // written.
  EXPECT_FLOAT_EQ(st.Prog[3].Amps, 2.5f);
}
