/*
 * Checks that the speed normalisers write their scroll bars without setting off the bars' own
 * bar-to-text handlers. The first test uses the value-returning forms: SetBarLimits and FixSpeed
 * compute a result, and ApplyBarLimits and ApplySpeedFix put it on the widgets. The second test
 * uses the forms that take a whole form and find its controls by object name; the form's own name
 * picks which bars get limits. Both tests rely on st.SettingBars being raised while a normaliser
 * writes a bar and set back to kFalse afterwards, so a handler that tests IsSet(st.SettingBars)
 * can tell a normaliser's write from a drag.
 */
#include "dialogs/common/dialogsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "qtprint.h"

using namespace kav;

TEST(DialogSupport, BarWriteDoesNotEchoIntoTheText) {
  int argc = 0;
  // QApplication keeps a reference to argc, so argc must stay alive for as long as app does;
  // widgets can't be created before app exists.
  QApplication app(argc, nullptr);
  AppState st;
  InitHardware(st.Axes);
  QLineEdit speedText;
  QScrollBar speedBar(Qt::Horizontal);
  // Only a speed bar exists here, so the other three bar arguments are null. For FeedLength on
  // axis 0 the speed bar gets the range 1..2000.
  ApplyBarLimits(SetBarLimits("FeedLength", st.Axes, 0), &speedBar, nullptr, nullptr, nullptr);
  EXPECT_EQ(speedBar.minimum(), 1);
  EXPECT_EQ(speedBar.maximum(), 2000);
  // The dialog's bar handler turns a dragged bar back into text, except
  // while a normaliser writes the bar.
  int echoes = 0;
  // The bar-to-text rule is bar/40, so 2000 stands for 50.0 and 49 for 1.225.
  QObject::connect(&speedBar, &QScrollBar::valueChanged, [&](int v) {
    if (IsSet(st.SettingBars)) return;
    ++echoes;
    speedText.setText(QString::number(v / 40.0));
  });
  // The normaliser keeps its finer text "1.2325" and sets the bar to 49, since 1.2325 × 40 = 49.3.
  // The echo handler must not run, or it would overwrite the text with "1.225".
  ApplySpeedFix(st, FixSpeed("1.2345", st.Axes, 0), &speedText, &speedBar);
  EXPECT_EQ(speedText.text(), "1.2325");
  EXPECT_EQ(speedBar.value(), 49);
  EXPECT_EQ(echoes, 0);
  EXPECT_EQ(st.SettingBars, kFalse);
  // Once SettingBars is back at kFalse, the same handler does run and writes 80/40 = 2 into the
  // text.
  speedBar.setValue(80);  // the user drags
  EXPECT_EQ(echoes, 1);

  speedText.setText("12.5");
  // SelectAllText selects the whole contents, which is what a focus-in shows.
  SelectAllText(&speedText);
  EXPECT_EQ(speedText.selectedText(), "12.5");
}

namespace {
// A motion dialog with the controls the normalisers look up by name.
struct MotionDialog {
  QWidget form;
  QComboBox* drive = new QComboBox(&form);
  QLineEdit* speedText = new QLineEdit(&form);
  QLineEdit* accelText = new QLineEdit(&form);
  QLineEdit* decelText = new QLineEdit(&form);
  QLineEdit* retText = new QLineEdit(&form);
  QScrollBar* speedBar = new QScrollBar(Qt::Horizontal, &form);
  QScrollBar* accelBar = new QScrollBar(Qt::Horizontal, &form);
  QScrollBar* decelBar = new QScrollBar(Qt::Horizontal, &form);
  QScrollBar* retBar = new QScrollBar(Qt::Horizontal, &form);

  explicit MotionDialog(const QString& name) {
    form.setObjectName(name);
    drive->setObjectName("Drive");
    for (int a = 1; a <= 8; ++a) drive->addItem(QString("Axis %1").arg(a));
    speedText->setObjectName("SpeedText");
    accelText->setObjectName("AccelText");
    decelText->setObjectName("DecelText");
    retText->setObjectName("retspeedtext");
    speedBar->setObjectName("SpeedBar");
    accelBar->setObjectName("AccelBar");
    decelBar->setObjectName("decelbar");
    retBar->setObjectName("RetSpeedBar");
    // 0..3000 is the starting range. A bar whose limits a form doesn't reach keeps it, and the
    // loop below checks that.
    for (QScrollBar* b : {speedBar, accelBar, decelBar, retBar}) b->setRange(0, 3000);
  }
};
}  // namespace

TEST(DialogSupport, NormalisersWorkOnTheDialogsNamedControls) {
  int argc = 0;
  QApplication app(argc, nullptr);
  AppState st;
  InitHardware(st.Axes);
  // Axis index 2 is the one the dialogs select below. Its custom resolution sets the minimum speed
  // and acceleration, which become bar value 10 (0.25 × 40).
  st.Axes.CustomSpr[2] = 300;  // model 3 at a low custom resolution: 0.25 rev/s, 10 rev/s^2 at least
  st.Axes.UseUnits[2] = kFalse;

  // Which bars each form's limits reach.
  struct K { const char* form; bool decel; bool ret; };
  // FeedLength has no return bar, and StartStop limits neither the deceleration bar nor the return
  // bar. Where a form does limit the return bar, it gets the speed bar's range of 10..4000.
  for (const K& k : {K{"FeedLength", true, false}, K{"StartStop", false, false}, K{"FeedReturn", true, true},
                     K{"FeedSenseRet", true, true}}) {
    MotionDialog d(k.form);
    d.drive->setCurrentIndex(2);
    SetBarLimits(st, d.form);
    EXPECT_EQ(d.speedBar->minimum(), 10) << k.form;
    EXPECT_EQ(d.speedBar->maximum(), 4000) << k.form;  // model 3 at 20000 steps/rev: 100 rev/s
    EXPECT_EQ(d.accelBar->minimum(), 10) << k.form;
    EXPECT_EQ(d.accelBar->maximum(), 3000) << k.form;
    EXPECT_EQ(d.decelBar->minimum(), k.decel ? 10 : 0) << k.form;
    EXPECT_EQ(d.retBar->minimum(), k.ret ? 10 : 0) << k.form;
    EXPECT_EQ(d.retBar->maximum(), k.ret ? 4000 : 3000) << k.form;
  }

  MotionDialog d("FeedReturn");
  d.drive->setCurrentIndex(2);
  SetBarLimits(st, d.form);
  int echoes = 0;
  // Every bar counts writes made outside the guard, so any bar a normaliser writes without raising
  // SettingBars shows up as an echo.
  for (QScrollBar* b : {d.speedBar, d.accelBar, d.decelBar, d.retBar})
    QObject::connect(b, &QScrollBar::valueChanged, [&] {
      if (!IsSet(st.SettingBars)) ++echoes;
    });
  d.speedText->setText("1.2345");
  d.retText->setText("0");
  d.accelText->setText("5000");
  d.decelText->setText("100.5");
  FixSpeed(st, d.form);
  // FixRetSpeed returns the cleaned value. A typed 0 is raised to the 0.25 minimum, shown as
  // "0.2500" with bar value 10.
  EXPECT_FLOAT_EQ(FixRetSpeed(st, d.form), 0.25f);
  // Acceleration "5000" is held at the bar maximum 3000. Deceleration "100.5" rounds half to even,
  // giving 100.
  FixAccelDecel(st, d.form);
  EXPECT_EQ(d.speedText->text(), "1.2325");
  EXPECT_EQ(d.speedBar->value(), 49);
  EXPECT_EQ(d.retText->text(), "0.2500");
  EXPECT_EQ(d.retBar->value(), 10);
  EXPECT_EQ(d.accelText->text(), "3000");
  EXPECT_EQ(d.accelBar->value(), 3000);
  EXPECT_EQ(d.decelText->text(), "100");
  EXPECT_EQ(d.decelBar->value(), 100);
  EXPECT_EQ(echoes, 0);
  EXPECT_EQ(st.SettingBars, kFalse);

  // FixAccel touches the acceleration box alone, never a bar.
  d.accelText->setText("3");
  FixAccel(st, d.form);
  // "3" is raised to the minimum of 10 in the box. The bar keeps the 3000 written above.
  EXPECT_EQ(d.accelText->text(), "10");
  EXPECT_EQ(d.accelBar->value(), 3000);
}
