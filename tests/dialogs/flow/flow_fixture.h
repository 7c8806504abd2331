#pragma once
// The flow dialogs as the program has them: registered, created over no
// parent, shown (not modally) on a line of a test program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "defaultstate.h"
#include "recordingview.h"
#include "dialogs/flow/register.h"
#include "dialogs/common/instdialogregistry.h"
#include "scriptedmessages.h"

namespace kav::testing {

class FlowDialogTest : public ::testing::Test {
 protected:
  FlowDialogTest() : registry(st) {
    test::DefaultState(st);
    st.view = &view;
    st.messages = &msgs;
    RegisterFlowDialogs(registry);
  }
  ~FlowDialogTest() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  }

  ProgLine& Line(int row) { return st.Prog[row]; }
  // Shows the dialog of the name on a line; its activation loads the line.
  InstDialog* Open(const QString& name, int row) {
    st.CurLine = static_cast<int16_t>(row);
    InstDialog* d = registry.Dialog(name);
    EXPECT_NE(d, nullptr) << name.toStdString();
    if (!d) return nullptr;
    d->show();
    d->activateWindow();
    QApplication::processEvents();
    return d;
  }
  template <class W>
  W* Child(InstDialog* d, const char* name) {
    W* w = d->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void Press(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
  }
  // Moves the focus away from a box, as a click elsewhere does.
  void LeaveBox(QLineEdit* box) {
    box->setFocus();
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
  }
  void Ok(InstDialog* d) { d->OkClicked(); }

  AppState st;
  RecordingView view;
  ScriptedMessages msgs;
  InstDialogRegistry registry;
};

}  // namespace kav::testing
