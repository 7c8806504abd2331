// The Wait Input and If Input windows driven through their widgets.
#include <QLabel>

#include "dialogs/flow/ifinputrules.h"
#include "flow_fixture.h"

namespace kav::testing {
namespace {

using InputDialogs = FlowDialogTest;

QRadioButton* Row(InstDialog* d, int row, int element) {
  return d->findChild<QRadioButton*>(QStringLiteral("OptSum%1_%2").arg(row).arg(element));
}

TEST_F(InputDialogs, WaitInputOnANewLine) {
  st.Axes.DriveModel[0] = 1;
  InstDialog* d = Open("WaitInput", 0);
  EXPECT_TRUE(Child<QRadioButton>(d, "OptSingle")->isChecked());
  EXPECT_TRUE(Child<QRadioButton>(d, "OptIn0")->isChecked());
  EXPECT_TRUE(Child<QRadioButton>(d, "OptState1")->isChecked());
  EXPECT_FALSE(Child<QCheckBox>(d, "cw")->isChecked());
  EXPECT_FALSE(Child<QLineEdit>(d, "SpeedText")->isEnabled());
  EXPECT_FALSE(Child<QWidget>(d, "FrameSum")->isVisible());
  EXPECT_TRUE(Child<QWidget>(d, "FrameJog")->isVisible());
  EXPECT_EQ(Child<QLabel>(d, "lblSpeedUnit")->text(), "rev/sec");
  EXPECT_EQ(d->property("heightTwips").toInt(), 5280);
  // Esc does nothing; Enter is OK.
  Press(d, Qt::Key_Escape);
  EXPECT_TRUE(d->isVisible());
  Press(Child<QLineEdit>(d, "SpeedText"), Qt::Key_Return);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(Line(0).InstType, kWaitInput);
  EXPECT_EQ(Line(0).IOcond, 1);
}

TEST_F(InputDialogs, WaitInputJogBoxAndInputsHoldEachOther) {
  st.Axes.DriveModel[0] = 1;   // jogs on inputs 5 and 6
  st.Axes.DriveModel[1] = 10;  // W edition: jogs on 1 and 2, no eighth input
  InstDialog* d = Open("WaitInput", 0);
  auto* cw = Child<QCheckBox>(d, "cw");
  Child<QRadioButton>(d, "OptIn2")->click();
  cw->click();
  EXPECT_TRUE(Child<QLineEdit>(d, "SpeedText")->isEnabled());
  EXPECT_FALSE(Child<QRadioButton>(d, "OptIn4")->isEnabled());
  EXPECT_FALSE(Row(d, 6, 0)->isEnabled());
  EXPECT_TRUE(Child<QRadioButton>(d, "OptIn0")->isEnabled());
  Child<QComboBox>(d, "Drive")->setCurrentIndex(1);
  EXPECT_FALSE(Child<QRadioButton>(d, "OptIn0")->isEnabled());
  EXPECT_FALSE(Child<QRadioButton>(d, "OptIn7")->isVisible());
  EXPECT_EQ(Child<QRadioButton>(d, "OptIn0")->text(), "X1/cwjog");
  // Choose input 5 (no jog input here), then back to a drive jogging on 5:
  // the jog box is cleared and held off while input 5 is chosen.
  Child<QRadioButton>(d, "OptIn4")->click();
  Child<QComboBox>(d, "Drive")->setCurrentIndex(0);
  EXPECT_FALSE(cw->isChecked());
  EXPECT_FALSE(cw->isEnabled());
  Child<QRadioButton>(d, "OptIn2")->click();
  EXPECT_TRUE(cw->isEnabled());
}

TEST_F(InputDialogs, WaitInputSeveralInputsRefusedThenStored) {
  st.Axes.DriveModel[0] = 21;  // JX: sixteen rows
  Line(0).InstType = kWaitInputMulti;
  Line(0).CareMask = 0;
  Line(0).XCareMask = 0;
  const ProgLine before = Line(0);
  InstDialog* d = Open("WaitInput", 0);
  EXPECT_TRUE(Child<QWidget>(d, "FrameSum")->isVisible());
  EXPECT_FALSE(Child<QWidget>(d, "FrameJog")->isVisible());
  EXPECT_TRUE(Child<QWidget>(d, "Pict1_15")->isVisible());
  EXPECT_EQ(d->property("heightTwips").toInt(), 6855);
  EXPECT_EQ(Child<QLabel>(d, "LogicDesc")->text(), " Please select at least one input to be HI or LO.");
  Ok(d);
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].title, "Wait Input");
  EXPECT_TRUE(d->isVisible());
  d->CancelClicked();
  EXPECT_EQ(Line(0), before);

  d = Open("WaitInput", 0);
  Row(d, 10, 0)->click();  // X1 high only: the summary still asks, OK accepts
  EXPECT_EQ(Child<QLabel>(d, "LogicDesc")->text(), " Please select at least one input to be HI or LO.");
  Row(d, 1, 0)->click();
  Row(d, 3, 1)->click();
  Child<QRadioButton>(d, "OptOR")->click();
  EXPECT_EQ(Child<QLabel>(d, "LogicDesc")->text(), "IN1 hi or IN3 lo");
  Ok(d);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(Line(0).CareMask, 0b101);
  EXPECT_EQ(Line(0).LevelMask, 0b1);
  EXPECT_EQ(Line(0).XCareMask, 0b10);
  EXPECT_EQ(Line(0).AndInputs, kFalse);
}

TEST_F(InputDialogs, IfInputEnterNormalisesTheBoxAndOkStores) {
  st.Axes.DriveModel[0] = 1;
  Line(0).InstType = kIfInputMulti;
  Line(0).CareMask = 0b101;
  Line(0).LevelMask = 0b101;
  Line(0).AndInputs = kTrue;
  Line(0).GotoLine = kNoTarget;
  InstDialog* d = Open("IfInput", 0);
  auto* box = Child<QLineEdit>(d, "linenum");
  EXPECT_EQ(box->text(), "2");
  EXPECT_TRUE(Child<QRadioButton>(d, "OptAND")->isChecked());
  EXPECT_FALSE(Child<QWidget>(d, "Pict1_8")->isVisible());
  EXPECT_EQ(d->property("heightTwips").toInt(), 5280);
  EXPECT_EQ(Child<QLabel>(d, "LogicDesc")->text(), "IN1 hi and IN3 hi");
  box->setText("250");
  Press(box, Qt::Key_Return);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(box->text(), "200");
  Child<QAbstractButton>(d, "Spin1Down")->click();
  EXPECT_EQ(box->text(), "199");
  Press(d, Qt::Key_Escape);
  EXPECT_TRUE(d->isVisible());
  Child<QRadioButton>(d, "OptSingle")->click();
  EXPECT_EQ(d->property("heightTwips").toInt(), 4000);
  Child<QRadioButton>(d, "OptIn5")->click();
  Child<QRadioButton>(d, "High")->click();
  Ok(d);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(Line(0).InstType, kIfInput);
  EXPECT_EQ(Line(0).IOnum, 5);
  EXPECT_EQ(Line(0).IOcond, 0);
  EXPECT_EQ(Line(0).GotoLine, 198);
  EXPECT_EQ(Line(0).CareMask, 0b101);  // kept
}

TEST_F(InputDialogs, IfInputSpinSteps) {
  const std::tuple<const char*, bool, const char*> cases[] = {
      {"200", true, "200"}, {"1", false, "1"}, {"0.4", false, "1"}, {"7.5", true, "8"},
      {"7.5", false, "6"},  {"250", false, "249"}, {"", true, "1"},
  };
  for (const auto& [text, up, want] : cases) EXPECT_EQ(IfInputRules::SpinText(text, up), want) << text << up;
}

TEST_F(InputDialogs, IfInputHubEntryAndModel30Captions) {
  st.HubModel = 1;
  st.Axes.DriveModel[0] = 30;
  Line(0).Axis = 4;
  InstDialog* d = Open("IfInput", 0);
  EXPECT_EQ(Child<QComboBox>(d, "Drive")->currentText(), "Hub");
  EXPECT_FALSE(Child<QRadioButton>(d, "OptIn4")->isVisible());
  Ok(d);
  EXPECT_EQ(Line(0).Axis, 4);
  d = Open("IfInput", 1);
  EXPECT_EQ(Child<QRadioButton>(d, "OptIn6")->text(), "7/cwlim");
  EXPECT_TRUE(Child<QRadioButton>(d, "OptIn131")->isVisible());
}

// Switching between one input and several keeps the window's width; the
// height follows the mode.
TEST_F(InputDialogs, ModeSwitchKeepsTheWidth) {
  st.Axes.DriveModel[0] = 1;
  for (const char* name : {"WaitInput", "IfInput"}) {
    InstDialog* d = Open(QString::fromLatin1(name), 0);
    const int width = d->width();
    Child<QRadioButton>(d, "OptSum")->click();
    EXPECT_EQ(d->property("heightTwips").toInt(), 5280) << name;
    Child<QRadioButton>(d, "OptSingle")->click();
    EXPECT_EQ(d->width(), width) << name;
    d->hide();
  }
}

// Each mode has its height, outer, in twips, with the wait option and the
// summary where the mode puts them; everything shown fits.
TEST_F(InputDialogs, ModesHaveTheirHeightsAndPositions) {
  st.Axes.DriveModel[0] = 1;   // eight inputs
  st.Axes.DriveModel[1] = 20;  // with the X inputs: 16 grid rows
  struct Case {
    const char* window;
    int axis;
    bool multi;
    int twips;
    int chkWaitTop;     // If Input, pixels from the top of the inner area
    int logicDescTwips; // from the top of the grid frame
  };
  const Case cases[] = {
      {"IfInput", 0, false, 4000, 216, 0},   {"IfInput", 1, false, 4000, 216, 0},
      {"IfInput", 0, true, 5280, 300, 2820}, {"IfInput", 1, true, 7185, 428, 4740},
      {"WaitInput", 0, true, 5280, 0, 2820}, {"WaitInput", 1, true, 6855, 0, 4740},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.window) + " axis " + std::to_string(c.axis) + (c.multi ? " multi" : " single");
    Line(0).Axis = static_cast<int16_t>(c.axis);
    InstDialog* d = Open(QString::fromLatin1(c.window), 0);
    Child<QRadioButton>(d, c.multi ? "OptSum" : "OptSingle")->click();
    QApplication::processEvents();
    EXPECT_EQ(d->height(), InnerOf(d, c.twips)) << what;
    if (c.chkWaitTop) EXPECT_EQ(Child<QCheckBox>(d, "ChkWait")->y(), c.chkWaitTop) << what;
    if (c.logicDescTwips) EXPECT_EQ(Child<QLabel>(d, "LogicDesc")->y(), twips::ToPixels(c.logicDescTwips)) << what;
    ExpectFits(d, what);
    d->hide();
  }
}

// One input on Wait Input is as high as several inputs with eight rows,
// 5280 twips: the jog settings stand inside that height, right under the
// condition and input frames. Without them (the hub's own inputs) the
// height stays.
TEST_F(InputDialogs, WaitInputSingleHoldsItsJogSettingsInTheModesHeight) {
  st.HubModel = 1;
  st.Axes.DriveModel[0] = 1;  // eight inputs: eight grid rows
  st.Axes.DriveModel[4] = 1;
  Line(0).Axis = 0;
  InstDialog* d = Open("WaitInput", 0);
  auto* jog = Child<QWidget>(d, "FrameJog");
  Child<QRadioButton>(d, "OptSum")->click();
  QApplication::processEvents();
  const int multiHeight = d->height();
  EXPECT_EQ(multiHeight, InnerOf(d, 5280));
  Child<QRadioButton>(d, "OptSingle")->click();
  QApplication::processEvents();
  ASSERT_TRUE(jog->isVisible());
  EXPECT_EQ(d->height(), multiHeight);
  EXPECT_EQ(d->property("heightTwips").toInt(), 5280);

  auto bottomOf = [this, d](const char* name) {
    const QWidget* w = Child<QWidget>(d, name);
    return w->mapTo(d, QPoint(0, w->height())).y();
  };
  const int frames = std::max(bottomOf("FrameCondition"), bottomOf("FrameInput"));
  const int jogTop = jog->mapTo(d, QPoint(0, 0)).y();
  EXPECT_GE(jogTop, frames);
  EXPECT_LE(jogTop - frames, d->layout()->spacing());
  EXPECT_LE(jog->geometry().bottom() + 1, d->height());
  ExpectFits(d, "with jog");

  Child<QComboBox>(d, "Drive")->setCurrentIndex(4);  // "Hub"
  QApplication::processEvents();
  EXPECT_FALSE(jog->isVisible());
  EXPECT_EQ(d->height(), multiHeight);
  ExpectFits(d, "hub");
}

// Unit names come from the program file and the user: a label shows them
// as typed, never as markup, and an "&" stays an "&".
TEST_F(InputDialogs, UnitNamesShowAsTyped) {
  st.Axes.DriveModel[0] = 1;
  st.Axes.UseUnits[0] = kTrue;
  st.Axes.UnitName[0] = "<b>m&m";
  InstDialog* d = Open("WaitInput", 0);
  auto* unit = Child<QLabel>(d, "lblSpeedUnit");
  EXPECT_EQ(unit->text(), "<b>m&m/sec");
  for (QLabel* l : d->findChildren<QLabel*>()) EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
  for (const char* name : {"MMIprompt", "LearnPosn", "FeedLength"}) {
    InstDialog* other = registry.Dialog(QString::fromLatin1(name));
    if (!other) continue;
    other->show();
    for (QLabel* l : other->findChildren<QLabel*>()) EXPECT_EQ(l->textFormat(), Qt::PlainText) << name;
    other->hide();
  }
}

}  // namespace
}  // namespace kav::testing
