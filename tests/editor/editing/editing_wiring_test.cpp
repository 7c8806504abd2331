/*
 * Wires the editing parts onto a real LongForm in the same way the program does, then drives them
 * through the form's own signals and widgets. The fixture builds an AppState that reports through
 * scripted messages, makes the form and an EditingSetup whose help requests land in a string list
 * and whose row marks call back into the form, and connects them with ConnectEditing. Each test
 * emits what a user would cause and checks the shared AppState and the widgets afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "editing_fixture.h"
#include "editor/editing/limitbranch.h"
#include "editor/mainwindow/longform.h"
#include "app/wiring.h"
#include "editor/editing/editingsetup.h"
#include "scriptedmessages.h"

namespace kav::testing {
namespace {

// The editing parts on the real main window, as the program wires them.
class EditingWiringTest : public ::testing::Test {
 protected:
  // The steps run in a fixed order. The messages hook must be in place before the form copies the
  // state. The form must exist before the row-mark lambdas can reach it. Members are destroyed in
  // reverse order, so setup goes before the form its lambdas call.
  EditingWiringTest() {
    st.messages = &msgs;
    form = std::make_unique<LongForm>(st);
    setup = std::make_unique<EditingSetup>(
        st, [this](const QString& doc) { help << doc; }, form.get(),
        RowMarks{[this](int line, int type) { form->ShowPressedIcon(line, type); },
                 [this](int line) { form->HighlightDesc(line); }});
    ConnectEditing(*form, *setup, form.get());
    form->Start();
  }

  AppState st;
  ScriptedMessages msgs;
  QStringList help;
  std::unique_ptr<LongForm> form;
  std::unique_ptr<EditingSetup> setup;
};

TEST_F(EditingWiringTest, LimitControlsRunTheHandlers) {
  st.Prog[1].InstType = kWaitTime;
  form->LimitList().setCurrentIndex(1);
  // setCurrentIndex alone does not emit activated, so the signal a user choice would raise is sent
  // by hand.
  emit form->LimitList().activated(1);
  EXPECT_EQ(st.LimitListIndex, 1);
  EXPECT_TRUE(form->LimitBranch().isEnabled());

  form->LimitBranch().setText(QStringLiteral("2.5"));
  emit form->LimitBranchLostFocus();
  // "2.5" is cut back to its whole part, 2, and LimitTargetRow turns that one-based line into row
  // 1.
  EXPECT_EQ(form->LimitBranch().text(), QStringLiteral("2"));
  EXPECT_EQ(st.LimitBranchLine, 2);
  EXPECT_EQ(LimitTargetRow(st), 1);

  // Leaving the box checks it; a context menu over it does not leave it.
  auto focusOut = [&](Qt::FocusReason why) {
    QFocusEvent out(QEvent::FocusOut, why);
    QApplication::sendEvent(&form->LimitBranch(), &out);
  };
  form->LimitBranch().setText(QString());
  // A popup-caused focus loss leaves the empty text alone and keeps the earlier line, 2.
  focusOut(Qt::PopupFocusReason);
  EXPECT_EQ(form->LimitBranch().text(), QString()) << "a paste from the menu still goes into an empty box";
  EXPECT_EQ(st.LimitBranchLine, 2);
  form->LimitBranch().setText(QStringLiteral("25"));
  focusOut(Qt::TabFocusReason);
  EXPECT_EQ(st.LimitBranchLine, 25);
  EXPECT_EQ(LimitTargetRow(st), 24);

  form->LimitList().setCurrentIndex(2);
  emit form->LimitList().activated(2);
  EXPECT_FALSE(form->LimitBranch().isEnabled());
  EXPECT_EQ(LimitTargetRow(st), -1);
  // Switching the limit list to index 2 disables the box, clears the target to -1, and still
  // leaves the program unmarked as changed.
  EXPECT_EQ(st.ProgChanged, kFalse);
}

TEST_F(EditingWiringTest, ListingIconsReachThePicker) {
  ASSERT_TRUE(form->listing().onIconClicked);
  QTimer::singleShot(0, [] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Program Line 4"));
    w->findChild<QPushButton*>(QStringLiteral("BtnER"))->click();
  });
  form->listing().onIconClicked(3, false);
  EXPECT_EQ(st.Prog[3].InstType, kEndRepeat);
  EXPECT_EQ(st.ProgChanged, kTrue);

  // Dragging row 3 onto row 8 carries the End Repeat type to row 8.
  form->listing().onLineDragged(3, 8);
  EXPECT_EQ(st.Prog[8].InstType, kEndRepeat);
}

}  // namespace
}  // namespace kav::testing
