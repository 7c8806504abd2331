// The thin widget helpers of the dialogs' shared pieces, on real widgets.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "defaultstate.h"
#include "dialogs/common/axislist.h"
#include "dialogs/common/axislistbox.h"
#include "dialogs/common/linenumberbox.h"
#include "dialogs/common/optionbuttons.h"
#include "dialogs/common/panelvarchoice.h"
#include "dialogs/common/panelvars.h"
#include "dialogs/common/slidertextpair.h"
#include "model/units.h"
#include "qtprint.h"

using namespace kav;

namespace {

// The fixture fills an AppState with the test defaults and gives a parent form that owns every
// widget the tests create. Focus events are sent straight to a widget, so the form never has to be
// shown.
class PiecesWidgetTest : public ::testing::Test {
 protected:
  PiecesWidgetTest() {
    test::DefaultState(st);
  }
  static void LoseFocus(QWidget* w) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
  }
  static void GetFocus(QWidget* w) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &in);
  }

  AppState st;
  QWidget form;
};

TEST_F(PiecesWidgetTest, AxisListRunsItsHandlerForEverySelection) {
  auto* drive = new QComboBox(&form);
  std::vector<int> handled;
  auto* axes = new AxisListBox(drive, [&](int i) { handled.push_back(i); });

  st.HubModel = 1;
  // Filling with stored index 4 runs the handler once, for the final selection. The clear and the
  // adds in between run nothing.
  axes->Fill(AxisListNames(st, HubEntry::With), 4);
  EXPECT_EQ(drive->count(), 5);
  EXPECT_EQ(drive->itemText(4), "Hub");
  EXPECT_EQ(handled, std::vector<int>{4});  // the refill's clear() (-1) and adds ran nothing

  // Select runs the handler even when the index doesn't change, which a plain combo signal
  // wouldn't do.
  axes->Select(4);  // unchanged index: the handler runs all the same
  EXPECT_EQ(handled, (std::vector<int>{4, 4}));

  // Without the hub entry only four axes are listed, so stored axis 5 falls back to index 0 and
  // the handler gets 0.
  axes->Fill(AxisListNames(st), 5);  // axis 5 on the four-axis hub: the first entry
  EXPECT_EQ(axes->Index(), 0);
  EXPECT_EQ(handled.back(), 0);
  EXPECT_EQ(handled.size(), 3u);

  // A change made on the combo itself also reaches the handler.
  drive->setCurrentIndex(2);  // as the user's pick arrives
  EXPECT_EQ(handled.back(), 2);
  EXPECT_EQ(handled.size(), 4u);
}

TEST_F(PiecesWidgetTest, PanelVariableChoiceSwitchesTheEntriesAndKeepsTheVariable) {
  auto* tick = new QCheckBox(QStringLiteral("Get speed from MMI"), &form);
  auto* list = new QComboBox(&form);
  auto* text = new QLineEdit(&form);
  auto* bar = new QScrollBar(Qt::Horizontal, &form);
  // The text and bar are the entries that get disabled while the value comes from the panel.
  auto* choice = new PanelVarChoice(tick, list, {text, bar});
  choice->Fill(PanelVarNames(st));
  EXPECT_EQ(list->count(), 50);

  // Index 27 is "Speed3", two places after Speed1 at 25.
  choice->Load(true, 27);
  EXPECT_TRUE(list->isEnabled());
  EXPECT_FALSE(text->isEnabled());
  EXPECT_FALSE(bar->isEnabled());
  EXPECT_EQ(list->currentText(), "Speed3");

  tick->click();  // unticked: the entries come back, the variable stays chosen
  EXPECT_FALSE(choice->FromPanel());
  EXPECT_FALSE(list->isEnabled());
  EXPECT_TRUE(text->isEnabled());
  EXPECT_TRUE(bar->isEnabled());
  EXPECT_EQ(choice->Index(), 27);

  // 77 lies outside 0..49 and falls back to the first entry.
  choice->Load(false, 77);  // out of range from a file: the first entry
  EXPECT_EQ(choice->Index(), 0);
}

TEST_F(PiecesWidgetTest, WaitAndDirectionOptions) {
  // The radio buttons carry the object names OptProceed, OptWait and OptWaitAll, and each
  // WaitOption survives Set followed by Get.
  WaitOptionButtons wait = WaitOptionButtons::Make(&form);
  EXPECT_EQ(wait.frame->title(), "Execution");
  EXPECT_EQ(form.findChild<QRadioButton*>("OptProceed"), wait.proceed);
  EXPECT_EQ(form.findChild<QRadioButton*>("OptWait")->text(),
            "Wait for end of THIS move before executing the next instruction");
  EXPECT_EQ(form.findChild<QRadioButton*>("OptWaitAll"), wait.waitAll);
  for (WaitOption o : {WaitOption::Proceed, WaitOption::WaitThis, WaitOption::WaitAll}) {
    wait.Set(o);
    EXPECT_EQ(wait.Get(), o);
  }

  DirectionButtons dir = DirectionButtons::Make(&form);
  EXPECT_EQ(dir.frame->title(), "Direction");
  EXPECT_EQ(form.findChild<QRadioButton*>("ccw")->text(), "CCW");
  // Any nonzero stored value checks CCW, and Get writes 1 for it.
  for (auto [stored, shownCcw, written] : {std::tuple<int16_t, bool, int16_t>{0, false, 0}, {1, true, 1}, {5, true, 1}}) {
    dir.Set(stored);
    EXPECT_EQ(dir.ccw->isChecked(), shownCcw) << stored;
    EXPECT_EQ(dir.Get(), written) << stored;
  }
}

TEST_F(PiecesWidgetTest, SliderAndTextHonourTheSettingBarsGuard) {
  st.Axes.UseUnits[0] = kFalse;
  auto* bar = new QScrollBar(Qt::Horizontal, &form);
  auto* text = new QLineEdit(&form);
  bar->setRange(1, 2000);
  int normalised = 0;
  auto* pair = new SliderTextPair(
      st, bar, text, [&](int v) { return SpeedBarText(v, st.Axes, 0); }, BarGuard::ChangeOnly,
      [&] { ++normalised; });

  pair->SetBar(49);  // loading a line: the change writes the box
  EXPECT_EQ(text->text(), "1.225");
  text->setText(QStringLiteral("1.2325"));
  // SetBarQuietly moves the bar under the SettingBars guard, so the finer typed text is kept, and
  // the flag is lowered again afterwards.
  pair->SetBarQuietly(50);  // a normaliser: the finer text stays
  EXPECT_EQ(bar->value(), 50);
  EXPECT_EQ(text->text(), "1.2325");
  EXPECT_EQ(st.SettingBars, kFalse);
  // The bar holds 5000 at its maximum of 2000. The box is rewritten to 2000/40 = "50.000", so it
  // doesn't claim a speed the bar can't show.
  pair->SetBarQuietly(5000);  // held within the slider's range, and the box says so
  EXPECT_EQ(bar->value(), 2000);
  EXPECT_EQ(text->text(), "50.000");
  text->setText(QStringLiteral("200.0000"));
  // The bar is already at 2000, so no value change fires. The box is still written from the
  // slider's actual value.
  pair->SetBar(8000);  // a line's speed beyond the axis: the slider did not move, the box follows it
  EXPECT_EQ(text->text(), "50.000");

  // Under ChangeOnly a drag with the slider held down writes the box even with the flag set: 80/40
  // gives "2.000".
  st.SettingBars = kTrue;  // a drag writes the box even under the flag
  bar->setSliderDown(true);
  bar->setSliderPosition(80);
  bar->setSliderDown(false);
  st.SettingBars = kFalse;
  EXPECT_EQ(text->text(), "2.000");

  text->setText(QStringLiteral("3.5"));
  text->setModified(true);  // typed
  text->deselect();
  // Focus-in selects the whole text. Focus-out of a modified box runs the normaliser exactly once.
  GetFocus(text);
  EXPECT_EQ(text->selectedText(), "3.5");
  LoseFocus(text);
  EXPECT_EQ(normalised, 1);
}

TEST_F(PiecesWidgetTest, LineNumberBoxLoadsSpinsAndCleans) {
  auto* box = new QLineEdit(&form);
  int curLine = 4;  // line 5
  // The lambda reports the edited line, 0-based, which is what spinning uses to skip that line.
  auto* line = new LineNumberBox(box, LineBoxClean::Round, LineSpin::SkipEditedLine, [&] { return curLine; });
  QWidget* spin = line->MakeSpin(&form);
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->objectName(), "Spin1");
  auto* up = spin->findChild<QToolButton*>("Spin1Up");
  auto* down = spin->findChild<QToolButton*>("Spin1Down");
  ASSERT_TRUE(up && down);
  // The spin buttons take no focus, so clicking them leaves focus, and any later clean-up, with
  // the box.
  EXPECT_EQ(up->focusPolicy(), Qt::NoFocus);

  line->Load(kNoTarget, curLine);
  EXPECT_EQ(box->text(), "1");
  EXPECT_EQ(box->selectedText(), "1");
  box->setText(QStringLiteral("4"));
  up->click();
  EXPECT_EQ(box->text(), "6");
  down->click();
  EXPECT_EQ(box->text(), "4");

  box->setText(QStringLiteral("7.5"));
  box->setModified(true);  // typed
  LoseFocus(box);
  EXPECT_EQ(box->text(), "8");
  box->setText(QStringLiteral("300"));
  // Store cleans the box first: "300" is shown as 200 and 199 is stored.
  EXPECT_EQ(line->Store(), 199);  // Enter reaches OK with the box unclean
  EXPECT_EQ(box->text(), "200");

  auto* resetBox = new QLineEdit(&form);
  LineNumberBox reset(resetBox, LineBoxClean::ClampOnly, LineSpin::Plain, [] { return 0; });
  resetBox->setText(QStringLiteral("7.5"));
  // ClampOnly leaves 7.5 on focus loss. Store gives 7.5 - 1 = 6.5, which halves to even as 6.
  LoseFocus(resetBox);
  EXPECT_EQ(resetBox->text(), "7.5");
  EXPECT_EQ(reset.Store(), 6);

  // Without a spin style, MakeSpin creates nothing and returns null.
  auto* noSpin = new LineNumberBox(new QLineEdit(&form), LineBoxClean::Round, std::nullopt, {});
  EXPECT_EQ(noSpin->MakeSpin(&form), nullptr);
}

}  // namespace
