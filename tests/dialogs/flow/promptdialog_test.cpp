// The MMI Prompt window driven through its widgets.
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

#include "dialogs/flow/promptdialog.h"
#include "dialogs/flow/promptlayout.h"
#include "flow_fixture.h"

namespace kav::testing {
namespace {

// Fixture for the MMI Prompt window: it opens the window on a program row and finds a kind's radio
// button by its name, "MMIfunction" plus the kind's number, so a kind constant picks its button
// directly.
class PromptDialogTest : public FlowDialogTest {
 protected:
  // Open returns the base InstDialog; the cast reaches PromptDialog members such as GaugeBytes and
  // holds only while "MMIprompt" opens a PromptDialog.
  PromptDialog* OpenPrompt(int row) { return static_cast<PromptDialog*>(Open("MMIprompt", row)); }
  QRadioButton* KindButton(InstDialog* d, int kind) {
    return d->findChild<QRadioButton*>(QStringLiteral("MMIfunction%1").arg(kind));
  }
};

TEST_F(PromptDialogTest, NewLineOkStoresTheTypedTextLaidOut) {
  InstDialog* d = OpenPrompt(2);
  auto* text = Child<QPlainTextEdit>(d, "MMItext");
  EXPECT_TRUE(KindButton(d, kShowText)->isChecked());
  EXPECT_EQ(d->property("heightTwips").toInt(), 3450);
  EXPECT_TRUE(Child<QGroupBox>(d, "framelimits")->isHidden());
  Press(d, Qt::Key_Escape);
  EXPECT_TRUE(d->isVisible());
  text->setPlainText("THE QUICK BROWN FOXES JUMP\nHIGH");
  Ok(d);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(Line(2).InstType, kMMIPrompt);
  EXPECT_EQ(Line(2).SubType, kShowText);
  EXPECT_EQ(Line(2).MsgText, "THE QUICK BROWN     FOXES JUMP\r\nHIGH");
  EXPECT_EQ(Line(2).Line1Padded, kTrue);
  EXPECT_EQ(st.ProgChanged, kTrue);

  // Reopened and OK'd without an edit, the line stays as it is.
  const ProgLine stored = Line(2);
  // Reopened, the box shows the text as typed without the padding blanks.
  d = OpenPrompt(2);
  EXPECT_EQ(text->toPlainText(), "THE QUICK BROWN FOXES JUMP\nHIGH");
  Ok(d);
  EXPECT_EQ(Line(2), stored);
}

// The window has no default button: Enter in any box neither applies nor
// closes it, whatever the kind.
TEST_F(PromptDialogTest, EnterNeitherAppliesNorCloses) {
  // A get-distance line shows both limit boxes; Return and keypad Enter are tried in each, then in
  // the yes/no line box and on the window.
  Line(3).SubType = kGetDistance;
  const ProgLine before = Line(3);
  InstDialog* d = OpenPrompt(3);
  for (const char* box : {"upperlimit", "lowerlimit"}) {
    Child<QLineEdit>(d, box)->setText("5");
    Press(Child<QLineEdit>(d, box), Qt::Key_Return);
    Press(Child<QLineEdit>(d, box), Qt::Key_Enter);
    EXPECT_TRUE(d->isVisible()) << box;
  }
  KindButton(d, kYesNoBranch)->click();
  Press(Child<QLineEdit>(d, "linenum"), Qt::Key_Return);
  Press(d, Qt::Key_Return);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(Line(3), before);
  EXPECT_EQ(st.ProgChanged, kFalse);
}

// The hub's text holds a lone line feed; OK with the box untouched stores it as it was instead of
// turning it into CR LF.
TEST_F(PromptDialogTest, AnUneditedTextFromTheHubKeepsEveryCharacter) {
  Line(0).InstType = kMMIPrompt;
  Line(0).MsgText = "AB\nCD";  // a line feed without a carriage return
  InstDialog* d = OpenPrompt(0);
  Ok(d);
  EXPECT_EQ(Line(0).MsgText, "AB\nCD");
}

// The data-entry label is expected hidden for kinds numbered above kGetCount, so this check
// depends on the order of the kind constants.
TEST_F(PromptDialogTest, KindsShowTheirFramesAndHeights) {
  InstDialog* d = OpenPrompt(0);
  const std::tuple<int, const char*, int> cases[] = {
      {kGetDistance, "framelimits", 4530}, {kGetCount, "framemmivar", 4530}, {kWaitEnterJog, "FrameJog", 5925},
      {kYesNoBranch, "framelinenum", 3450}, {kMenu, "FrameBranchTable", 5445},
  };
  for (const auto& [kind, frame, height] : cases) {
    KindButton(d, kind)->click();
    EXPECT_FALSE(Child<QWidget>(d, frame)->isHidden()) << kind;
    EXPECT_EQ(d->property("heightTwips").toInt(), height) << kind;
    EXPECT_EQ(Child<QLabel>(d, "ReservedDataEntry")->isHidden(), kind > kGetCount) << kind;
  }
  KindButton(d, kGetCount)->click();
  EXPECT_TRUE(Child<QGroupBox>(d, "FrameDrive")->isHidden());
  EXPECT_EQ(KindButton(d, kGetDistance)->text(), "Display text && get distance");
}

// Each kind has its window height, outer, in twips; what the kind shows fits
// in it, the jog settings with both pairs ticked.
TEST_F(PromptDialogTest, EachKindFitsItsHeight) {
  InstDialog* d = OpenPrompt(0);
  const int width = d->width();
  const std::pair<int, int> cases[] = {{kShowText, 3450},    {kWaitEnterJog, 5925}, {kYesNoBranch, 3450},
                                       {kGetDistance, 4530}, {kGetSpeed, 4530},     {kGetCount, 4530},
                                       {kMenu, 5445}};
  // Both jog pairs are ticked first so the wait-and-jog kind is measured with both parameter sets
  // shown.
  Child<QCheckBox>(d, "ChkJogLR")->click();
  Child<QCheckBox>(d, "ChkJogUD")->click();
  for (const auto& [kind, twips] : cases) {
    KindButton(d, kind)->click();
    QApplication::processEvents();
    EXPECT_EQ(d->height(), InnerOf(d, twips)) << kind;
    EXPECT_EQ(d->width(), width) << kind;
    ExpectFits(d, "kind " + std::to_string(kind));
  }
}

// The upper limit is checked when the box loses focus, not at OK: one message, and the box is
// rewritten to the 800 rev maximum.
TEST_F(PromptDialogTest, LimitBoxCorrectedWhenItLosesTheFocus) {
  st.Axes.UseUnits[0] = kTrue;
  st.Axes.StepsPerUnit[0] = 20000;
  st.Axes.UnitName[0] = "rev";
  Line(0).SubType = kGetDistance;
  InstDialog* d = OpenPrompt(0);
  EXPECT_EQ(Child<QLabel>(d, "lblUL")->text(), "rev");
  auto* upper = Child<QLineEdit>(d, "upperlimit");
  upper->setText("900");
  LeaveBox(upper);
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, "The upper limit for distance must not be greater than 800 rev.");
  EXPECT_EQ(upper->text(), "800");
}

TEST_F(PromptDialogTest, MenuWithoutKeyIsRefusedAndNothingChanges) {
  Line(0).SubType = kMenu;
  // MenuUsed runs from 1 to 8 while the Check1_ and Addr boxes count from 0, so Check1_7 below
  // sets MenuUsed[8].
  for (int k = 1; k <= 8; ++k) Line(0).MenuUsed[k] = kFalse;
  const ProgLine before = Line(0);
  InstDialog* d = OpenPrompt(0);
  EXPECT_FALSE(Child<QLineEdit>(d, "Addr0")->isEnabled());
  Ok(d);
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text,
            "You must check at least one key in the Branch Table of an MMI Menu instruction");
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(Line(0), before);
  Child<QCheckBox>(d, "Check1_7")->click();
  auto* addr = Child<QLineEdit>(d, "Addr7");
  EXPECT_TRUE(addr->isEnabled());
  // A line number of 0 becomes 1 on leaving the box; stored lines are one below the number shown,
  // so this 1 is kept as MenuLine[8] = 0.
  addr->setText("0");
  LeaveBox(addr);
  EXPECT_EQ(addr->text(), "1");
  Ok(d);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(Line(0).MenuUsed[8], kTrue);
  EXPECT_EQ(Line(0).MenuLine[8], 0);
  EXPECT_EQ(Line(0).SubType, kMenu);
}

TEST_F(PromptDialogTest, GaugeFollowsTheTextAndTheBoxHoldsAHundredCharacters) {
  Line(5).InstType = kComment;  // not yet a prompt: its text is not in the pool
  Line(5).MsgText = QString(20, u'c');
  Line(9).InstType = kMMIPrompt;
  Line(9).MsgText = QString(1300, u'x');
  PromptDialog* d = OpenPrompt(5);
  auto* text = Child<QPlainTextEdit>(d, "MMItext");
  EXPECT_EQ(d->GaugeBytes(), 1 + 1301 + 21);
  text->setPlainText(QString(50, u'a'));
  EXPECT_EQ(d->GaugeBytes(), 1 + 1301 + 51);
  EXPECT_EQ(Child<QProgressBar>(d, "PoolGauge")->property("gaugeColour").toInt(),
            static_cast<int>(GaugeColour::Green));
  // The gauge is worked out on each edit against the current program: 1 + 1401 + 61 = 1463 bytes
  // turns it red.
  Line(9).MsgText = QString(1400, u'x');
  text->setPlainText(QString(60, u'a'));
  EXPECT_EQ(Child<QProgressBar>(d, "PoolGauge")->property("gaugeColour").toInt(),
            static_cast<int>(GaugeColour::Red));
  // Typing past 100 characters is taken back.
  text->setPlainText(QString(100, u'a'));
  text->moveCursor(QTextCursor::End);
  text->insertPlainText("bc");
  EXPECT_EQ(text->toPlainText(), QString(100, u'a'));
}

// A long paste is cut back to the box's 100 characters in one edit, not a
// character at a time (which laid the text out again after each one).
TEST_F(PromptDialogTest, LongPasteKeepsItsFirstHundredCharactersAtOnce) {
  // 10000 letters cycling a to z are pasted after "AB"; only the first 98 stay, the cursor ends at
  // 100, and textChanged fires at most three times.
  PromptDialog* d = OpenPrompt(4);
  auto* text = Child<QPlainTextEdit>(d, "MMItext");
  text->setPlainText("AB");
  text->moveCursor(QTextCursor::End);
  QString paste;
  for (int i = 0; i < 10000; ++i) paste += QChar(u'a' + i % 26);
  int changes = 0;
  QObject::connect(text, &QPlainTextEdit::textChanged, [&changes] { ++changes; });
  text->insertPlainText(paste);
  EXPECT_EQ(text->toPlainText(), "AB" + paste.left(98));
  EXPECT_EQ(text->textCursor().position(), 100);
  EXPECT_LE(changes, 3);

  // A line break counts two: the cut never leaves 101.
  text->setPlainText(QString(99, u'a'));
  // After 99 characters the line break does not fit and is dropped whole; after 97 it fits with
  // the x, making 100, and the y is cut.
  text->moveCursor(QTextCursor::End);
  text->insertPlainText("\n");
  EXPECT_EQ(text->toPlainText(), QString(99, u'a'));
  text->setPlainText(QString(97, u'a'));
  text->moveCursor(QTextCursor::End);
  text->insertPlainText("\nxy");
  EXPECT_EQ(text->toPlainText(), QString(97, u'a') + "\nx");
}

// Axis 1 has units "in" and axis 0 none, so the left/right speed label moves from rev/sec to
// in/sec when DriveLR picks axis 1; OK then stores that axis and the ticked up/down pair.
TEST_F(PromptDialogTest, JogAxisChangeReadsTheBoxesInTheNewAxisUnits) {
  st.Axes.UseUnits[1] = kTrue;
  st.Axes.StepsPerUnit[1] = 2000;  // 2000 steps/rev: 1 unit = 1 rev
  st.Axes.UnitName[1] = "in";
  st.Axes.UseUnits[0] = kFalse;
  st.Axes.UnitsSame = kFalse;
  Line(0).SubType = kWaitEnterJog;
  Line(0).JogActiveLR = kTrue;
  Line(0).JogAxisLR = 0;
  InstDialog* d = OpenPrompt(0);
  EXPECT_FALSE(Child<QWidget>(d, "LRjogparams")->isHidden());
  EXPECT_TRUE(Child<QWidget>(d, "UDjogparams")->isHidden());
  EXPECT_EQ(Child<QLabel>(d, "LRSpeedUnit")->text(), "rev/sec");
  Child<QComboBox>(d, "DriveLR")->setCurrentIndex(1);
  EXPECT_EQ(Child<QLabel>(d, "LRSpeedUnit")->text(), "in/sec");
  Child<QCheckBox>(d, "ChkJogUD")->click();
  EXPECT_FALSE(Child<QWidget>(d, "UDjogparams")->isHidden());
  Ok(d);
  EXPECT_EQ(Line(0).JogAxisLR, 1);
  EXPECT_EQ(Line(0).JogActiveUD, kTrue);
}

}  // namespace
}  // namespace kav::testing
