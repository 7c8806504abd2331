#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <map>

#include "recordingview.h"
#include "dialogs/common/instdialogregistry.h"
#include "editor/editing/limitbranch.h"
#include "editor/listing/listingrules.h"
#include "editor/editing/pickprog.h"
#include "editor/editing/lineeditflow.h"
#include "model/appstate.h"
#include "scriptedmessages.h"
#include "qtprint.h"

namespace kav::testing {

// A listing view that also remembers, per row, whether the last icon it was
// given is the cyan one (the row was the limit-branch target at that moment).
class MarkingView : public RecordingView {
 public:
  explicit MarkingView(const AppState& st) : st_(st) {}
  void ShowLineIcon(int line, int type) override {
    RecordingView::ShowLineIcon(line, type);
    cyan[line] = line == LimitTargetRow(st_);
  }
  std::map<int, bool> cyan;

 private:
  const AppState& st_;
};

// A stand-in instruction dialog for the tests: a Wait Time-like dialog with
// one box for Duration. The real dialogs come with their own code.
class TestDialog : public InstDialog {
 public:
  TestDialog(AppState& st, const QString& name, int writesType)
      : InstDialog(st, name), writesType_(writesType) {
    auto* box = new QVBoxLayout(this);
    value = new QLineEdit(this);
    value->setObjectName(QStringLiteral("Value"));
    box->addWidget(value);
    AddStandardButtons(box);
  }
  bool valid = true;
  int reads = 0;
  int readType = -1;
  QLineEdit* value = nullptr;

 protected:
  void Activate(ProgLine& line) override {
    ++reads;
    readType = line.InstType;
    value->setText(QString::number(line.Duration));
  }
  bool CheckValues() override { return valid; }
  int16_t TypeToWrite() override { return static_cast<int16_t>(writesType_); }
  void StoreValues(ProgLine& line) override { line.Duration = value->text().toInt(); }

 private:
  int writesType_;
};

// The editing set-up as the main window has it: state, listing, messages,
// dialogs, picker and flow. A watchdog closes any modal window a test left
// open, so a wrong flow fails instead of hanging.
class EditingFixture : public ::testing::Test {
 protected:
  EditingFixture()
      : view(st),
        dialogs(st, [this](const QString& doc) { helpShown << doc; }),
        picker(st, dialogs),
        flow(st, dialogs, picker,
             RowMarks{[this](int line, int type) {
                        view.log << QStringLiteral("pressed %1 %2").arg(line).arg(type);
                      },
                      [this](int line) { view.log << QStringLiteral("highlight %1").arg(line); }}) {
    InitProg(st);
    FillMMINames(st);
    st.view = &view;
    st.messages = &msgs;
    view.log.clear();
    watchdog.setInterval(3000);
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "a modal window was left open: " << w->objectName().toStdString();
        w->hide();
      }
    });
    watchdog.start();
  }

  // Registers the test dialog under a dialog name; it writes `writesType`.
  TestDialog*& Register(const QString& name, int writesType) {
    TestDialog*& slot = made[name];
    dialogs.Register(name, [this, name, writesType](AppState& s, QWidget*) {
      ++created[name];
      auto d = std::make_unique<TestDialog>(s, name, writesType);
      made[name] = d.get();
      return d;
    });
    return slot;
  }

  // Runs `act` once the next modal window is up (on the next turn of its
  // event loop).
  static void WhenModal(std::function<void()> act) { QTimer::singleShot(0, std::move(act)); }

  // Clicks a button of the modal window that is up then.
  static void ClickLater(const QString& button, std::function<void()> before = {}) {
    WhenModal([button, before] {
      if (before) before();
      QWidget* w = QApplication::activeModalWidget();
      ASSERT_NE(w, nullptr) << "no modal window for " << button.toStdString();
      auto* b = w->findChild<QPushButton*>(button);
      ASSERT_NE(b, nullptr) << button.toStdString();
      ASSERT_TRUE(b->isEnabled()) << button.toStdString();
      b->click();
    });
  }

  AppState st;
  MarkingView view;
  ScriptedMessages msgs;
  QStringList helpShown;
  InstDialogRegistry dialogs;
  PickProg picker;
  LineEditFlow flow;
  std::map<QString, TestDialog*> made;
  std::map<QString, int> created;
  QTimer watchdog;
};

}  // namespace kav::testing
