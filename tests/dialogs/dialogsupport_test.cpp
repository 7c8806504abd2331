/*
 * Checks that ApplySpeedFix writes a normalised speed into both the text box and the scroll bar
 * without the bar's valueChanged handler echoing it back into the text, because SettingBars is set
 * during the write and false again after it, so a later drag by the user still echoes; it also
 * checks that SelectAllText selects a box's whole text.
 */
#include "dialogs/dialogsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "qtprint.h"

using namespace kav;

TEST(DialogSupport, BarWriteDoesNotEchoIntoTheText) {
  int argc = 0;
  QApplication app(argc, nullptr);
  AppState st;
  InitHardware(st.Axes);
  QLineEdit speedText;
  QScrollBar speedBar(Qt::Horizontal);
  ApplyBarLimits(SetBarLimits("FeedLength", st.Axes, 0), &speedBar, nullptr, nullptr, nullptr);
  EXPECT_EQ(speedBar.minimum(), 1);
  EXPECT_EQ(speedBar.maximum(), 2000);
  // The dialog's bar handler turns a dragged bar back into text, except
  // while a normaliser writes the bar.
  int echoes = 0;
  QObject::connect(&speedBar, &QScrollBar::valueChanged, [&](int v) {
    if (IsSet(st.SettingBars)) return;
    ++echoes;
    speedText.setText(QString::number(v / 40.0));
  });
  ApplySpeedFix(st, FixSpeed("1.2345", st.Axes, 0), &speedText, &speedBar);
  EXPECT_EQ(speedText.text(), "1.2325");
  EXPECT_EQ(speedBar.value(), 49);
  EXPECT_EQ(echoes, 0);
  EXPECT_EQ(st.SettingBars, kFalse);
  // With SettingBars back to false the handler runs for this write, once.
  speedBar.setValue(80);  // the user drags
  EXPECT_EQ(echoes, 1);

  speedText.setText("12.5");
  SelectAllText(&speedText);
  EXPECT_EQ(speedText.selectedText(), "12.5");
}
