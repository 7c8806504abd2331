#pragma once
// The flow dialogs as the program has them: registered, created over no
// parent, shown (not modally) on a line of a test program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>

#include "defaultstate.h"
#include "recordingview.h"
#include "dialogs/flow/register.h"
#include "dialogs/common/instdialogregistry.h"
#include "model/twips.h"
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
  // The box counts as typed into: its clean-up runs.
  void LeaveBox(QLineEdit* box) {
    box->setModified(true);
    box->setFocus();
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
  }
  void Ok(InstDialog* d) { d->OkClicked(); }
  // The inner height a window of the outer height in twips has.
  static int InnerOf(const QWidget* w, int twips) {
    return twips::InnerHeight(twips, twips::FramePixels(w->frameGeometry().height(), w->height()));
  }
  // Nothing the window shows is cut off or squeezed: every shown control
  // lies inside its parent and has at least the height it needs, and the
  // window's layout needs no more than the window has.
  static void ExpectFits(QWidget* window, const std::string& what) {
    SCOPED_TRACE(what);
    if (window->layout()) EXPECT_LE(window->layout()->minimumSize().height(), window->height());
    for (QWidget* c : window->findChildren<QWidget*>()) {
      if (!c->isVisible() || c->objectName() == QLatin1String("invisible") || c->objectName().startsWith("qt_"))
        continue;
      const QString name = c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className())
                                                    : c->objectName();
      EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry())) << name.toStdString();
      if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c))
        EXPECT_GE(c->height(), std::min(c->minimumSizeHint().height(), c->sizeHint().height()) - 1)
            << name.toStdString();
    }
  }

  AppState st;
  RecordingView view;
  ScriptedMessages msgs;
  InstDialogRegistry registry;
};

}  // namespace kav::testing
