// The main window driven offscreen: start-up, Clear/Quit/close, the Ctrl+T
// gate, resizing and scrolling, the listing rows, drive labels and About.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <map>
#include <memory>

#include "gui/iconlibrary.h"
#include "editor/mainwindow/longform.h"
#include "editor/mainwindow/qtmessages.h"
#include "model/lineclass.h"
#include "model/transfersession.h"
#include "model/version.h"
#include "scriptedmessages.h"

namespace kav {
namespace {

// These read and clear the user-scope setting that the fixture's portStoreRequested handler
// writes. Clearing it lets each Quit/close case see only its own store.
QString StoredPort() {
  QSettings s(QSettings::UserScope, QStringLiteral("Kavdesk"), QStringLiteral("Kavdesk"));
  return s.value(QStringLiteral("Startup/ComPort")).toString();
}
void ForgetPort() {
  QSettings s(QSettings::UserScope, QStringLiteral("Kavdesk"), QStringLiteral("Kavdesk"));
  s.remove(QStringLiteral("Startup"));
}

// A main window whose signals are recorded.
struct Fixture {
  // The window reads and writes this state directly; tests change it and then call the form's
  // refresh methods.
  AppState state;
  ScriptedMessages messages;
  std::vector<std::string> calls;
  // This holds only the hub commands that got past the fake link's open-port check.
  std::vector<QByteArray> sent;
  // The fake link's port number is 1-based. Opening sets PortIndex to port − 1, and a value below
  // 1 counts as no open port.
  int port = 3;
  int ended = 0;
  std::unique_ptr<LongForm> form;

  // With allParts false, the terminal, drive, port, icon, drag and load signals have no receiver,
  // so the test can show that controls stay enabled anyway.
  explicit Fixture(bool allParts = true) {
    // The message sink is set before the window is built, so every dialog the window raises goes
    // to the scripted answers.
    state.messages = &messages;
    form = std::make_unique<LongForm>(state);
    LongForm* w = form.get();
    QObject::connect(w, &LongForm::linkResetRequested, w, [this] { calls.push_back("resetLinkState"); });
    QObject::connect(w, &LongForm::portOpenRequested, w, [this] {
      calls.push_back("startComm");
      state.PortIndex = port - 1;
    });
    QObject::connect(w, &LongForm::portStoreRequested, w, [this] {
      if (port < 1) return;
      QSettings s(QSettings::UserScope, QStringLiteral("Kavdesk"), QStringLiteral("Kavdesk"));
      s.setValue(QStringLiteral("Startup/ComPort"), QString::number(port));
    });
    // The link drops a command while no port is open.
    QObject::connect(w, &LongForm::hubCommandRequested, w, [this](const QByteArray& c) {
      if (port > 0) sent.push_back(c);
    });
    QObject::connect(w, &LongForm::endRequested, w, [this] { ++ended; });
    if (allParts) {
      QObject::connect(w, &LongForm::terminalRequested, w, [this] { calls.push_back("terminal"); });
      QObject::connect(w, &LongForm::driveWindowRequested, w, [this] {
        calls.push_back("drives");
        state.Axes.AxisName[0] = QStringLiteral("Feeder");
      });
      QObject::connect(w, &LongForm::portSelected, w, [this](int index) { state.PortIndex = index; });
      QObject::connect(w, &LongForm::iconClicked, w, [this](int row, bool shift) {
        calls.push_back("click " + std::to_string(row) + (shift ? " shift" : ""));
      });
      QObject::connect(w, &LongForm::lineDragged, w, [this](int from, int to) {
        calls.push_back("drag " + std::to_string(from) + "->" + std::to_string(to));
      });
      QObject::connect(w, &LongForm::loadClicked, w, [this] {
        calls.push_back(form->vassologo().isEnabled() ? "load, logo on" : "load, logo off");
      });
    }
    // Start runs after all the connections, so the reset and port-open signals it emits during
    // start-up are recorded in calls.
    form->Start();
  }
  ProgListing& L() { return form->listing(); }
  template <typename T>
  T* Find(const char* name) {
    return form->findChild<T*>(QLatin1String(name));
  }
  // This imitates a user edit: new type, redrawn icon and text, and ProgChanged set, so that Quit
  // and close will ask.
  void ChangeLine(int line, int16_t type) {
    state.Prog[line].InstType = type;
    form->ShowLineIcon(line, type);
    form->ShowLineText(line);
    state.ProgChanged = kTrue;
  }
};

TEST(Startup, StateControlsAndOrder) {
  Fixture f;
  EXPECT_EQ(f.form->windowTitle(), QStringLiteral("Kavdesk  V1.29.1 - untitled"));
  EXPECT_EQ(f.state.view, f.form.get());
  // The link is reset before the port is opened, in this order.
  EXPECT_EQ(f.calls, (std::vector<std::string>{"resetLinkState", "startComm"}));
  EXPECT_FALSE(IsSet(f.state.ProgChanged));
  EXPECT_EQ(f.state.HubFirmware, 0.f);
  EXPECT_EQ(f.form->DriveVersion().text(), QStringLiteral("?"));
  EXPECT_EQ(f.state.MMIVarNames[49], QStringLiteral("Count15"));

  auto* model = f.Find<QComboBox>("ModelList");
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->count(), 2);
  EXPECT_EQ(model->itemText(0), QStringLiteral("Ombrix Hub Ulvar"));
  EXPECT_EQ(model->currentIndex(), 0);
  EXPECT_EQ(f.form->LimitList().currentText(), QStringLiteral("halt program"));
  EXPECT_EQ(f.form->LimitBranch().text(), QStringLiteral("1"));
  EXPECT_FALSE(f.form->LimitBranch().isEnabled());
  EXPECT_EQ(f.state.LimitBranchLine, 1);
  for (int a = 0; a < 8; ++a) EXPECT_EQ(f.state.Axes.LimitMode[a], 0);
  // Port 3 was opened as index 3 − 1 = 2, so the third port button starts checked.
  EXPECT_TRUE(f.form->OptCom(2).isChecked());
  EXPECT_FALSE(f.form->OptCom(0).isChecked());
  EXPECT_FALSE(f.form->ProgCounter().isVisibleTo(f.form.get()));
  EXPECT_FALSE(f.form->LblDriveDesc(0).text().isEmpty());

  // The first, a middle and the last row are checked: captions are 1-based, and each row starts
  // empty with mark 1.
  for (int i : {0, 57, 199}) {
    EXPECT_EQ(f.L().ProgLabel(i).caption, QString::number(i + 1));
    EXPECT_EQ(f.L().progicon(i).picture(), QStringLiteral("NoneIcon"));
    EXPECT_EQ(f.L().progicon(i).toolTip, QStringLiteral("Change program line ") + QString::number(i + 1));
    EXPECT_EQ(f.L().progicon(i).ConcurrencyMark, 1);
    EXPECT_TRUE(f.L().desc(i).caption.isEmpty());
  }
  // Every command is offered, whoever answers it.
  for (const char* name :
       {"Load", "Save", "PrintButton", "Download", "Upload", "execbutton", "Help", "Quit", "BtnClear", "ChangeRes"})
    EXPECT_TRUE(f.Find<QPushButton>(name)->isEnabled()) << name;

  // This fixture has no handlers for the optional signals.
  Fixture bare(false);
  EXPECT_TRUE(bare.Find<QPushButton>("ChangeRes")->isEnabled());
  EXPECT_TRUE(bare.form->OptCom(0).isEnabled());
}

TEST(Startup, EveryControlNameExists) {
  Fixture f;
  for (const char* name :
       {"ProgWindow", "ProgWinMask", "LineDescClear", "LblLine", "LblDesc", "ScrollProg", "ProgCounter",
        "BtnClear", "Help", "Load", "Save", "PrintButton", "Quit", "Download", "Upload", "execbutton",
        "Frame2", "OptCom(0)", "OptCom(7)", "ModelList", "firmwarelbl", "DriveVersion", "SRlabel",
        "LblDrive(0)", "LblDriveDesc(7)", "ChangeRes", "Label1", "LimitList", "LimitBranch", "vassologo"})
    EXPECT_NE(f.form->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
  EXPECT_EQ(f.Find<QLabel>("LblLine")->text(), QStringLiteral("Line"));
  EXPECT_EQ(f.Find<QLabel>("LblDesc")->text(), QStringLiteral("Description"));
  EXPECT_EQ(f.Find<QPushButton>("BtnClear")->toolTip(), QStringLiteral("Delete entire program"));
  EXPECT_EQ(f.form->vassologo().toolTip(), QStringLiteral("Click here!"));
}

TEST(Commands, ClearAsksAndResets) {
  for (MsgResult answer : {MsgResult::Cancel, MsgResult::Ok}) {
    SCOPED_TRACE(answer == MsgResult::Ok ? "OK" : "Cancel");
    Fixture f;
    f.ChangeLine(4, kGoTo);
    f.state.Prog[4].GotoLine = 1;
    f.form->DrawArrows();
    f.state.FileName = QStringLiteral("/tmp/a.omx");
    f.form->CaptionChanged();
    const QString driveLabel = f.form->LblDriveDesc(0).text();
    f.messages.Answer(answer);
    f.form->ClearClicked();
    ASSERT_EQ(f.messages.shown().size(), 1u);
    EXPECT_EQ(f.messages.shown()[0].text, QStringLiteral("Do you want to clear your entire program?"));
    EXPECT_EQ(f.messages.shown()[0].title, QStringLiteral("Erase Program"));
    EXPECT_EQ(f.messages.shown()[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(f.messages.shown()[0].icon, MsgIcon::None);
    const bool cleared = answer == MsgResult::Ok;
    EXPECT_EQ(f.state.Prog[4].InstType, cleared ? kNone : kGoTo);
    EXPECT_EQ(f.L().progicon(4).picture(), cleared ? QStringLiteral("NoneIcon") : QStringLiteral("GotoIcon"));
    EXPECT_EQ(f.L().arrows().empty(), cleared);
    EXPECT_EQ(IsSet(f.state.ProgChanged), !cleared);
    EXPECT_EQ(f.form->windowTitle().endsWith(QStringLiteral("untitled")), cleared);
    EXPECT_EQ(f.form->LblDriveDesc(0).text(), driveLabel);
  }
}

// viaClose picks the window's close event over the Quit button. asked, ended and sentI are the
// expected dialog, the end signal and the "I" hub command.
struct EndCase {
  const char* name;
  bool viaClose;
  bool changed;
  MsgResult answer;
  bool asked, ended, sentI;
};

// The table shows that closing always sends "I" to the hub, even when the user cancels, while Quit
// sends nothing. Both ask only when the program has changed.
TEST(Commands, QuitAndClose) {
  const EndCase cases[] = {
      {"CloseUnchanged", true, false, MsgResult::Ok, false, true, true},
      {"CloseChangedOk", true, true, MsgResult::Ok, true, true, true},
      {"CloseChangedCancel", true, true, MsgResult::Cancel, true, false, true},
      {"QuitUnchanged", false, false, MsgResult::Ok, false, true, false},
      {"QuitChangedOk", false, true, MsgResult::Ok, true, true, false},
      {"QuitChangedCancel", false, true, MsgResult::Cancel, true, false, false},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The stored port is cleared first, so StoredPort shows only what this case wrote.
    ForgetPort();
    Fixture f;
    // With port 5, a store writes "5", and a command is recorded because a port counts as open.
    f.port = 5;
    if (c.changed) f.ChangeLine(0, kGoTo);
    f.messages.Answer(c.answer);
    if (c.viaClose) {
      f.form->show();
      f.form->close();
    } else {
      f.form->QuitClicked();
    }
    EXPECT_EQ(f.messages.shown().size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(f.messages.shown()[0].title, QStringLiteral("Quit"));
      EXPECT_EQ(f.messages.shown()[0].icon, MsgIcon::Question);
      EXPECT_EQ(f.messages.shown()[0].text,
                QStringLiteral("You have made changes without Saving or Downloading.  Do you really want to quit?"));
    }
    EXPECT_EQ(f.ended, c.ended ? 1 : 0);
    EXPECT_EQ(f.sent, c.sentI ? std::vector<QByteArray>{"I"} : std::vector<QByteArray>{});
    // Closing stores the port before asking; Quit only when it ends.
    EXPECT_EQ(StoredPort(), (c.viaClose || c.ended) ? QStringLiteral("5") : QString());
    if (!c.ended) {
      EXPECT_EQ(f.state.Prog[0].InstType, kGoTo);
      if (c.viaClose) {
        // A cancelled close leaves the window shown.
        EXPECT_TRUE(f.form->isVisible());
      }
    }
  }
}

TEST(Commands, CloseWithoutAnOpenPortSendsNothing) {
  ForgetPort();
  Fixture f;
  // With port 0, the handlers drop the hub command and skip the store.
  f.port = 0;
  f.form->show();
  f.form->close();
  EXPECT_TRUE(f.sent.empty());
  EXPECT_EQ(f.ended, 1);
  EXPECT_EQ(StoredPort(), QString());  // no port to keep: the old entry stays

  // No link at all: nothing is sent either, and nothing breaks.
  AppState st;
  ScriptedMessages m;
  int ended = 0;
  st.messages = &m;
  LongForm bare(st);
  QObject::connect(&bare, &LongForm::endRequested, &bare, [&] { ++ended; });
  bare.Start();
  bare.show();
  bare.close();
  EXPECT_EQ(ended, 1);
}

// Turns the wheel over a widget by the given number of notches (positive:
// away from the user).
void Wheel(QWidget* w, int notches, QPoint at = QPoint(5, 5)) {
  // 120 units of angle delta make one standard wheel notch, so the step is 120 × notches.
  QWheelEvent e(QPointF(at), QPointF(w->mapToGlobal(at)), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

// Download holds a TransferSession for as long as the click handler runs. Everything the lambda
// tries happens while the window is locked, and the checks after the click show what the lock held
// back and that it is gone afterwards.
TEST(Commands, ATransferLocksWhatChangesTheProgramOrTalksToTheHub) {
  AppState st;
  ScriptedMessages m;
  int ended = 0;
  std::vector<std::string> edits;
  LongForm* form = nullptr;
  std::map<std::string, bool> during;
  bool closedDuring = true;
  int scrolledDuring = -1;
  const char* const usable[] = {"Save", "PrintButton", "Help", "ScrollProg", "ProgWindow", "vassologo"};
  auto download = [&] {
    // The transfer's session holds the window; it yields to the event loop
    // meanwhile.
    const TransferSession session(st, nullptr, TransferSession::Lock::Window);
    for (const char* name : LongForm::kLockedDuringTransfer)
      during[name] = form->findChild<QWidget*>(QLatin1String(name))->isEnabled();
    for (const char* name : usable) during[name] = form->findChild<QWidget*>(QLatin1String(name))->isEnabled();
    form->ClearClicked();
    form->ChangeResClicked();
    form->listing().onIconClicked(4, false);
    form->listing().onLineDragged(4, 9);
    // During the transfer, close reports false and endRequested is not emitted.
    closedDuring = form->close();
    // Two notches toward the user scroll down two rows of 24 pixels, which gives the 48 checked
    // below.
    Wheel(&form->listing(), -2);
    scrolledDuring = form->ScrollProg().value();
  };
  st.messages = &m;
  LongForm w(st);
  QObject::connect(&w, &LongForm::endRequested, &w, [&] { ++ended; });
  QObject::connect(&w, &LongForm::driveWindowRequested, &w, [&] { edits.push_back("drives"); });
  QObject::connect(&w, &LongForm::iconClicked, &w, [&](int, bool) { edits.push_back("click"); });
  QObject::connect(&w, &LongForm::lineDragged, &w, [&](int, int) { edits.push_back("drag"); });
  QObject::connect(&w, &LongForm::downloadClicked, &w, download);
  w.Start();
  form = &w;
  w.show();
  st.Prog[4].InstType = kWaitTime;
  // The download is started by clicking the real button, so downloadClicked runs the lambda from
  // the click.
  w.findChild<QPushButton*>(kDownloadButton)->click();

  for (const char* name : LongForm::kLockedDuringTransfer) EXPECT_FALSE(during[name]) << name;
  for (const char* name : usable) EXPECT_TRUE(during[name]) << name << " stays usable";
  EXPECT_EQ(scrolledDuring, 48) << "the listing still scrolls";
  EXPECT_TRUE(edits.empty()) << "the listing's editing and the drive window wait";
  EXPECT_FALSE(closedDuring);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(m.shown().empty()) << "Clear did not ask";
  EXPECT_EQ(st.Prog[4].InstType, kWaitTime);
  // Afterwards every control is as it was.
  for (const char* name : {"BtnClear", "Load", "Quit", "Upload", "ModelList", "LimitList", "OptCom(0)"})
    EXPECT_TRUE(w.findChild<QWidget*>(QLatin1String(name))->isEnabled()) << name;
  // LimitBranch comes back disabled because the limit list still reads "halt program", not because
  // of the lock.
  EXPECT_FALSE(w.LimitBranch().isEnabled()) << "off with \"halt program\", as before";
  EXPECT_FALSE(w.transferring());
}

// For each firmware text, Ctrl+T must reach the terminal signal only from 1.19 up, and a plain T
// never does.
TEST(Keys, CtrlTOpensTheTerminalFromFirmware119) {
  struct {
    const char* firmware;
    bool opens;
  } cases[] = {{"?", false}, {"1.18", false}, {"1.19", true}, {"1.20", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.firmware);
    Fixture f;
    f.calls.clear();
    f.state.DriveVersionText = QString::fromLatin1(c.firmware);
    // The gate is re-evaluated only when FirmwareTextChanged is called, so setting the text alone
    // would not change it.
    f.form->FirmwareTextChanged();
    // The key goes through the shortcut handling as a typed key does.
    f.form->show();
    // The window is shown and made active so the key goes through the window's shortcut handling,
    // as a typed key would.
    QApplication::setActiveWindow(f.form.get());
    f.form->LimitBranch().setFocus();
    QTest::keyClick(&f.form->LimitBranch(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(f.calls, c.opens ? std::vector<std::string>{"terminal"} : std::vector<std::string>{});
    // Adding Shift still opens the terminal, giving two calls when it is allowed.
    QTest::keyClick(&f.form->LimitBranch(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.calls.size(), c.opens ? 2u : 0u);
    QTest::keyClick(&f.form->LimitBranch(), Qt::Key_T);
    EXPECT_EQ(f.calls.size(), c.opens ? 2u : 0u);
  }
}

// These are the same numbers as AdjustWidths(640) and FitHeight(7230, 0) in the rules test:
// listing at x 272, y 40, 345 wide and 413 high, with the scroll bar at x 620.
TEST(Layout, ResizeAndScroll) {
  Fixture f;
  f.form->ResizeToOuterTwips(640, 7230);
  EXPECT_DOUBLE_EQ(f.form->dH(), 0);
  EXPECT_EQ(f.form->ScrollProg().height(), 409);
  EXPECT_EQ(f.form->ScrollProg().pageStep(), 336);
  EXPECT_EQ(f.L().height(), 413);
  EXPECT_EQ(f.L().geometry().topLeft(), QPoint(272, 40));
  EXPECT_EQ(f.L().width(), 345);
  EXPECT_EQ(f.form->ScrollProg().x(), 620);

  f.form->AutoScroll(100);
  EXPECT_EQ(f.form->ScrollProg().value(), 2208);
  // The listing moves up by the scroll value, to 40 − 2208, so row 100 lands at −2168 + 2400 =
  // 232.
  EXPECT_EQ(f.L().y() + 24 * 100, 232);  // row 100 sits at window y 232
  // The listing is also extended by the scroll value, so its bottom stays at 40 + 413 = 453.
  EXPECT_EQ(f.L().y() + f.L().height(), 453);
  f.form->AutoScroll(105);  // visible: nothing moves
  EXPECT_EQ(f.form->ScrollProg().value(), 2208);
  f.form->AutoScroll(0);
  EXPECT_EQ(f.form->ScrollProg().value(), 0);

  // 1500 extra twips is 100 pixels of dH, and 800 wide matches the widths at 800 in the rules
  // test.
  f.form->ResizeToOuterTwips(800, 7230 + 1500);
  EXPECT_DOUBLE_EQ(f.form->dH(), 100);
  EXPECT_EQ(f.form->ScrollProg().height(), 509);
  EXPECT_EQ(f.form->ScrollProg().pageStep(), 436);
  // The maximum stays 4393: the extra height goes to the visible area, not to the range.
  EXPECT_EQ(f.form->ScrollProg().maximum(), 4393);
  EXPECT_EQ(f.L().width(), 505);
  EXPECT_EQ(f.form->ScrollProg().x(), 780);
  EXPECT_EQ(f.L().desc(0).caption, QString());
  EXPECT_EQ(f.L().columns().descWidth, 249);
  f.form->ScrollProg().setValue(240);
  // The bottom now rests at 40 + 413 + 100 = 553, whatever the scroll value.
  EXPECT_EQ(f.L().y() + f.L().height(), 553);
}

// The wheel scrolls the listing wherever the pointer is over it, one row
// per notch; parts of a notch add up; the ends hold.
TEST(Layout, WheelScrollsTheListingByOneRowPerNotch) {
  // Each place starts at 240. One notch toward the user gives 264, and three away give 264 − 72 =
  // 192. The header and the scroll bar pass the wheel to the same bar as the listing does.
  Fixture f;
  f.form->show();
  QScrollBar& bar = f.form->ScrollProg();
  const WidthLayout& cols = f.L().columns();
  const struct {
    const char* where;
    QWidget* widget;
    QPoint at;
  } places[] = {
      {"arrow area", &f.L(), QPoint(10, 30)},
      {"icon", &f.L(), QPoint(static_cast<int>(cols.progIconLeft) + 5, 30)},
      {"description", &f.L(), QPoint(static_cast<int>(cols.descLeft) + 20, 30)},
      {"header", f.Find<QWidget>("LineDescClear"), QPoint(20, 10)},
      {"scroll bar", &bar, QPoint(5, 100)},
  };
  for (const auto& p : places) {
    SCOPED_TRACE(p.where);
    bar.setValue(240);
    Wheel(p.widget, -1, p.at);
    EXPECT_EQ(bar.value(), 264);
    Wheel(p.widget, 3, p.at);
    EXPECT_EQ(bar.value(), 192);
  }
  bar.setValue(0);
  // A delta of −60 is half a notch toward the user; two of them add up to one row.
  QWheelEvent half(QPointF(10, 30), QPointF(f.L().mapToGlobal(QPoint(10, 30))), QPoint(), QPoint(0, -60),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&f.L(), &half);
  EXPECT_EQ(bar.value(), 0) << "half a notch waits for the other half";
  QApplication::sendEvent(&f.L(), &half);
  EXPECT_EQ(bar.value(), 24);
  // Five notches back from 24 would go below zero and stop at 0.
  Wheel(&f.L(), 5);
  EXPECT_EQ(bar.value(), 0);
  bar.setValue(bar.maximum());
  // At the maximum, further scrolling down leaves the value unchanged.
  Wheel(&f.L(), -3);
  EXPECT_EQ(bar.value(), bar.maximum());
}

// The window cannot be made smaller than the size at which every control
// shows; the listing keeps at least its design height.
TEST(Layout, MinimumSizeKeepsEveryControlInView) {
  // Asked for 200 × 120, the window stays at least 640 × 456.
  Fixture f;
  f.form->show();
  f.form->resize(200, 120);
  EXPECT_GE(f.form->width(), 640);
  EXPECT_GE(f.form->height(), 456);
  // 1500 twips is far below the 7230 design height.
  f.form->ResizeToOuterTwips(300, 1500);
  // Whatever frame the window system adds, the heights stay positive and the
  // listing and its scroll bar end inside the window.
  EXPECT_GT(f.form->listingHeight(), 0);
  EXPECT_GT(f.form->ScrollProg().height(), 0);
  const QRect client = f.form->centralWidget()->rect();
  EXPECT_LE(40 + f.form->listingHeight(), client.height());
  // Each visible direct child of the central widget, except the listing and the mask, must lie
  // inside the client area.
  for (QWidget* w : f.form->centralWidget()->findChildren<QWidget*>()) {
    // The listing slides under the header; the mask reaches above the top
    // on purpose.
    if (!w->isVisibleTo(f.form.get()) || w->parentWidget() != f.form->centralWidget() || w == &f.L() ||
        w->objectName() == QLatin1String("ProgWinMask"))
      continue;
    EXPECT_TRUE(client.contains(w->geometry())) << w->objectName().toStdString();
  }
}

// Pictures are drawn at the screen's pixel ratio: at 2, twice the pixels
// each way, not a scaled-up picture.
TEST(Window, PicturesAreDrawnAtThePixelRatio) {
  // Both the icon library and the logo give pictures whose pixel size is the logical size times
  // the ratio, and they carry that ratio.
  for (qreal dpr : {1.0, 2.0}) {
    SCOPED_TRACE(dpr);
    const QPixmap& pic = IconLibrary::Instance().Picture(IconSet::Normal, SymbolOfType(kGoTo), dpr);
    EXPECT_EQ(pic.size(), QSize(32, 32) * dpr);
    EXPECT_EQ(pic.devicePixelRatio(), dpr);
    const QPixmap logo = DrawLogo(QSize(240, 48), true, dpr);
    EXPECT_EQ(logo.size(), QSize(240, 48) * dpr);
    EXPECT_EQ(logo.devicePixelRatio(), dpr);
  }
  // At ratio 2 the edge of a stroke has more than the two shades of a
  // doubled picture: the drawing itself has twice the detail.
  const QImage fine = DrawIcon(IconSet::Normal, SymbolOfType(kGoTo), 2.0);
  const QImage coarse = DrawIcon(IconSet::Normal, SymbolOfType(kGoTo), 1.0)
                            .scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  EXPECT_NE(fine.convertToFormat(QImage::Format_ARGB32), coarse.convertToFormat(QImage::Format_ARGB32));

  // The listing paints its buttons from the pictures of its own ratio.
  Fixture f;
  f.ChangeLine(0, kGoTo);
  // A 400 × 100 logical image at ratio 2 has 800 × 200 pixels.
  QImage rows(QSize(400, 100) * 2, QImage::Format_ARGB32_Premultiplied);
  rows.setDevicePixelRatio(2.0);
  QPainter p(&rows);
  f.L().PaintRows(p, QRect(0, 0, 400, 50));
  p.end();
  // 66 × 50 device pixels cover the same 33 × 25 logical area that the single-ratio copy takes
  // below.
  const QRect icon(static_cast<int>(f.L().columns().progIconLeft) * 2, 0, 66, 50);
  QImage button = rows.copy(icon).convertToFormat(QImage::Format_ARGB32);
  QImage single(QSize(400, 100), QImage::Format_ARGB32_Premultiplied);
  QPainter q(&single);
  f.L().PaintRows(q, QRect(0, 0, 400, 50));
  q.end();
  const QImage doubled = single.copy(QRect(icon.x() / 2, 0, 33, 25))
                             .scaled(66, 50, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
  // Painted at ratio 2, the row's icon must not equal the ratio-1 paint blown up to the same size.
  EXPECT_NE(button, doubled);
}

TEST(Listing, LimitTargetAndColours) {
  Fixture f;
  f.ChangeLine(11, kGoTo);
  for (int index : {0, 1, 2}) {
    f.state.LimitListIndex = static_cast<int16_t>(index);
    f.state.LimitBranchText = QStringLiteral("12");
    f.form->LimitSettingChanged();
    f.form->ShowLineIcon(11, kGoTo);
    f.form->ShowLineText(11);
    const bool target = index == 1;
    EXPECT_EQ(f.L().progicon(11).picture(), target ? QStringLiteral("cGTicon") : QStringLiteral("GotoIcon"));
    EXPECT_EQ(f.L().desc(11).backColor, target ? QColor(170, 255, 255) : QColor(255, 255, 255));
    EXPECT_EQ(f.form->LimitBranch().isEnabled(), target);
    EXPECT_EQ(f.form->LimitBranch().palette().color(QPalette::Base),
              target ? QColor(170, 255, 255) : QColor(255, 255, 255));
  }
  f.state.LimitListIndex = 1;
  f.form->LimitSettingChanged();
  f.form->ShowYellowIcon(11, kGoTo);
  EXPECT_EQ(f.L().progicon(11).picture(), QStringLiteral("yGTicon"));

  // Edited row: white on black; the background restore alone keeps white text.
  f.form->HighlightDesc(11);
  EXPECT_EQ(f.L().desc(11).foreColor, QColor(255, 255, 255));
  EXPECT_EQ(f.L().desc(11).backColor, QColor(0, 0, 0));
  // RestoreDescColor gives back only the cyan background and leaves the white text until
  // UnhighlightDesc.
  f.form->RestoreDescColor(11);
  EXPECT_EQ(f.L().desc(11).foreColor, QColor(255, 255, 255));
  EXPECT_EQ(f.L().desc(11).backColor, QColor(170, 255, 255));
  f.form->UnhighlightDesc(11);
  EXPECT_EQ(f.L().desc(11).foreColor, QColor(0, 0, 0));

  // Run display colours and back.
  f.form->ShowRedLine(11);
  EXPECT_EQ(f.L().progicon(11).picture(), QStringLiteral("rGTicon"));
  EXPECT_EQ(f.L().desc(11).backColor, QColor(255, 192, 192));
  f.form->ShowLine(11);
  EXPECT_EQ(f.L().desc(11).backColor, QColor(255, 255, 128));
  // Clearing the run display returns the row to its target colours, not to plain white.
  f.form->ClearAnimation();
  EXPECT_EQ(f.L().progicon(11).picture(), QStringLiteral("cGTicon"));
  EXPECT_EQ(f.L().desc(11).backColor, QColor(170, 255, 255));
  // Rows −1 and 200 lie outside rows 0 to 199; these calls are made with no later check.
  f.form->ShowLine(-1);
  f.form->ShowRedLine(200);
}

// kMenuPrompt has no picture, so the icon calls leave the call's picture in place. kFollowKnob has
// no text, so the caption keeps the call's description. The pressed kReturn still changes the
// picture.
TEST(Listing, PicturelessTypesAndTextlessTypesKeepTheRow) {
  Fixture f;
  f.ChangeLine(3, kCall);
  f.state.Prog[3].InstType = kMenuPrompt;
  f.form->ShowLineIcon(3, kMenuPrompt);
  f.form->ShowCyanIcon(3, kMenuPrompt);
  f.form->ShowYellowIcon(3, kMenuPrompt);
  f.form->ShowRedIcon(3, kMenuPrompt);
  f.form->ShowPressedIcon(3, kMenuPrompt);
  EXPECT_EQ(f.L().progicon(3).picture(), QStringLiteral("CLicon"));
  f.form->ShowLineText(3);
  EXPECT_EQ(f.L().desc(3).caption, QStringLiteral("Call subroutine on line 1"));
  f.state.Prog[3].InstType = kFollowKnob;
  f.form->ShowLineText(3);
  EXPECT_EQ(f.L().desc(3).caption, QStringLiteral("Call subroutine on line 1"));
  f.form->ShowPressedIcon(3, kReturn);
  EXPECT_EQ(f.L().progicon(3).picture(), QStringLiteral("iRTicon"));
}

TEST(Listing, TextsMarksAndTargetLabels) {
  Fixture f;
  f.state.Prog[0].MsgText = QStringLiteral("A&B");
  f.ChangeLine(0, kComment);
  // The ampersand is doubled in the caption, and shownText gives the text back as the user typed
  // it.
  EXPECT_EQ(f.L().desc(0).caption, QStringLiteral("A&&B"));
  EXPECT_EQ(f.L().desc(0).shownText(), QStringLiteral("A&B"));

  f.state.Prog[1].SubType = 3;
  f.state.Prog[1].MsgText = QString(60, u'W');
  f.ChangeLine(1, kMMIPrompt);
  // The 60-character prompt is cut to fit the description width less 4 pixels, so the closing
  // quote falls off. More than the "MMI: \"" prefix must remain.
  const QString cut = f.L().desc(1).caption;
  EXPECT_TRUE(QStringLiteral("MMI: \"").append(QString(60, u'W')).append(u'"').startsWith(cut));
  EXPECT_FALSE(cut.endsWith(u'"'));
  EXPECT_LE(QFontMetrics(f.L().font()).horizontalAdvance(cut), f.L().columns().descWidth - 4);
  EXPECT_GT(cut.size(), 5);

  f.state.Prog[2].ProceedAtOnce = kTrue;
  f.ChangeLine(2, kFeedLength);
  f.ChangeLine(3, kWaitTime);
  f.ChangeLine(4, kGoTo);
  f.form->MarkConcurrent();
  EXPECT_EQ(f.L().progicon(2).ConcurrencyMark, 3);
  EXPECT_EQ(f.L().progicon(3).ConcurrencyMark, 3);
  EXPECT_EQ(f.L().progicon(4).ConcurrencyMark, 1);
  EXPECT_NE(f.L().grab().toImage(), QImage());  // marks paint without trouble

  f.state.Prog[5].GotoLine = 9;
  f.ChangeLine(5, kCall);
  f.form->DrawArrows();
  EXPECT_EQ(f.L().ProgLabel(9).colour, LabelColour::Red);
  EXPECT_EQ(f.L().arrows().size(), 2u);
  f.ChangeLine(5, kNone);
  f.form->DrawArrows();
  EXPECT_EQ(f.L().ProgLabel(9).colour, LabelColour::WindowText);
}

// Rows are 24 pixels high and points are taken 10 pixels into a row. Of the seven
// press-and-release gestures, only the two clicks on icon 3 and the drag from icon 3 to icon 7
// reach the hooks, in that order.
TEST(Listing, IconClickAndDragReachTheHooks) {
  Fixture f;
  f.form->show();
  const QPointF icon3(f.L().columns().progIconLeft + 10, 24 * 3 + 10);
  const QPointF icon7(f.L().columns().progIconLeft + 10, 24 * 7 + 10);
  auto mouse = [&](QEvent::Type t, QPointF at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(t, at, f.L().mapToGlobal(at), Qt::LeftButton,
                  t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, mods);
    QApplication::sendEvent(&f.L(), &e);
  };
  f.calls.clear();
  mouse(QEvent::MouseButtonPress, icon3);
  mouse(QEvent::MouseButtonRelease, icon3);
  mouse(QEvent::MouseButtonPress, icon3, Qt::ShiftModifier);
  mouse(QEvent::MouseButtonRelease, icon3, Qt::ShiftModifier);
  mouse(QEvent::MouseButtonPress, icon3);
  mouse(QEvent::MouseMove, icon7);
  mouse(QEvent::MouseButtonRelease, icon7);
  mouse(QEvent::MouseButtonPress, QPointF(200, 24 * 3 + 10));  // on the text: nothing
  mouse(QEvent::MouseButtonRelease, QPointF(200, 24 * 3 + 10));
  // A drag released over another row's text or line number is no drop.
  for (const QPointF off : {QPointF(200, 24 * 7 + 10), QPointF(f.L().columns().progLabelLeft + 5, 24 * 7 + 10)}) {
    mouse(QEvent::MouseButtonPress, icon3);
    mouse(QEvent::MouseMove, off);
    mouse(QEvent::MouseButtonRelease, off);
  }
  EXPECT_EQ(f.calls, (std::vector<std::string>{"click 3", "click 3 shift", "drag 3->7"}));
}

TEST(Window, DriveLabelsHubModelAndPorts) {
  Fixture f;
  f.ChangeLine(0, kGoTo);
  f.calls.clear();
  QMouseEvent press(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
  // A left-button release on a drive label opens the drive window; its handler here also renames
  // axis 0 to "Feeder".
  QApplication::sendEvent(&f.form->LblDriveDesc(7), &press);
  EXPECT_EQ(f.calls, std::vector<std::string>{"drives"});
  f.state.Prog[1].FeedSpeed = 3;
  f.state.Axes.UseUnits[0] = kFalse;
  f.ChangeLine(1, kFeedLength);
  f.state.Axes.AxisName[0] = QStringLiteral("Axis 1");
  f.Find<QPushButton>("ChangeRes")->click();
  EXPECT_TRUE(f.L().desc(1).caption.startsWith(QStringLiteral("Feeder:CW")));

  auto* model = f.Find<QComboBox>("ModelList");
  // activated is emitted by hand, as a user choice would be, and the window copies it into
  // HubModel.
  emit model->activated(1);
  EXPECT_EQ(f.state.HubModel, 1);
  for (int k = 4; k < 8; ++k) EXPECT_TRUE(f.form->LblDriveDesc(k).text().isEmpty());
  // Changing the state directly needs HubModelChanged to bring the combo and the labels into line.
  f.state.HubModel = 0;
  f.form->HubModelChanged();
  EXPECT_EQ(model->currentIndex(), 0);
  EXPECT_FALSE(f.form->LblDriveDesc(7).text().isEmpty());

  // Clicking port button 6 emits portSelected(6), and the radio group unchecks the old choice.
  f.form->OptCom(6).click();
  EXPECT_EQ(f.state.PortIndex, 6);
  EXPECT_TRUE(f.form->OptCom(6).isChecked());
  EXPECT_FALSE(f.form->OptCom(2).isChecked());

  int clicks = 0;
  QObject::connect(f.form.get(), &LongForm::LimitListClicked, [&] { ++clicks; });
  f.state.LimitListIndex = 2;
  f.form->LimitSettingChanged();
  // LimitSettingChanged emits LimitListClicked only when the index differs from the combo's
  // current one.
  f.form->LimitSettingChanged();  // unchanged index: no second click
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(f.form->LimitList().currentIndex(), 2);
  f.state.FileName = QStringLiteral("/x/prog.omx");
  f.form->CaptionChanged();
  EXPECT_EQ(f.form->windowTitle(), MainCaption(QStringLiteral("/x/prog.omx")));
}

// The load handler records the logo as disabled while Load runs, and the logo is enabled again
// after the click.
TEST(Window, LogoCommandsAndAbout) {
  Fixture f;
  f.calls.clear();
  f.Find<QPushButton>("Load")->click();
  EXPECT_EQ(f.calls, std::vector<std::string>{"load, logo off"});
  EXPECT_TRUE(f.form->vassologo().isEnabled());

  f.form->vassologo().click();
  // The About form exists after the first logo click.
  AboutForm* about = f.form->about();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(about->windowTitle(), QStringLiteral("Credits"));
  EXPECT_EQ(about->ver().text(), QStringLiteral("Version 1.29.1"));
  EXPECT_FALSE(about->isModal());
  // The form is moved and closed; a second logo click must show the same object at the moved
  // position, and only one top-level widget with that window id may exist.
  about->move(about->pos() + QPoint(37, 11));
  const QPoint moved = about->pos();
  about->findChild<QPushButton*>(QStringLiteral("OK"))->click();
  EXPECT_FALSE(about->isVisible());
  f.form->vassologo().click();
  EXPECT_EQ(f.form->about(), about);
  EXPECT_EQ(about->pos(), moved);
  EXPECT_EQ(QApplication::topLevelWidgets().count(QWidget::find(about->winId())), 1);
}

// A listing with a few lines of each kind; with KAV_SCREENSHOT_DIR set the
// window is saved as a picture for a look by eye.
TEST(Window, SampleProgramPaints) {
  // Each set call resets the line to a default ProgLine before filling it, so no field from the
  // fixture's start-up leaks in.
  Fixture f;
  auto& st = f.state;
  st.Axes.UseUnits[0] = kFalse;
  auto set = [&](int i, int16_t type, auto&& fill) {
    st.Prog[i] = ProgLine{};
    st.Prog[i].InstType = type;
    fill(st.Prog[i]);
  };
  set(0, kComment, [](ProgLine& l) { l.MsgText = QStringLiteral("Cut-to-length cycle"); });
  set(1, kSeekHome, [](ProgLine& l) { l.FeedSpeed = 2; l.IOnum = 130; });
  set(2, kMMIPrompt, [](ProgLine& l) { l.SubType = 0; l.MMIVar = 0; l.MsgText = QStringLiteral("Length?"); });
  set(3, kRepeat, [](ProgLine& l) { l.RepeatCount = 10; l.SpeedFromMMI = kTrue; });
  set(4, kFeedLength, [](ProgLine& l) { l.FeedDist = 20000; l.FeedSpeed = 3; l.ProceedAtOnce = kTrue; });
  set(5, kSetOutput, [](ProgLine& l) { l.IOnum = 1; l.IOcond = 2; l.Duration = 50; });
  set(6, kWaitTime, [](ProgLine& l) { l.Duration = 150; });
  set(7, kFeedSetOutput, [](ProgLine& l) { l.FeedDist = 5000; l.IOcond = 3; l.Duration = 25; });
  set(8, kIfInput, [](ProgLine& l) { l.IOnum = 2; l.IOcond = 1; l.GotoLine = 12; });
  set(9, kFeedSensorSafety, [](ProgLine& l) { l.FeedSpeed = 1; l.GotoLine = 13; });
  set(10, kEndRepeat, [](ProgLine&) {});
  set(11, kGoTo, [](ProgLine& l) { l.GotoLine = 1; });
  set(12, kCall, [](ProgLine& l) { l.GotoLine = 15; });
  set(13, kSetCurrent, [](ProgLine& l) { l.Amps = 1.5f; });
  set(14, kReturn, [](ProgLine&) {});
  set(15, kFeedPosition, [](ProgLine& l) { l.FeedDist = 4000; l.FeedSpeed = 5; });
  set(16, kIfMoving, [](ProgLine& l) { l.GotoLine = 6; });
  // The branch text "15" makes row 14, the Return line, the limit target.
  st.LimitListIndex = 1;
  st.LimitBranchText = QStringLiteral("15");
  f.form->LimitSettingChanged();
  LinkRepeats(st);
  for (int i = 0; i < kLineCount; ++i) {
    f.form->ShowLineIcon(i, st.Prog[i].InstType);
    f.form->ShowLineText(i);
  }
  f.form->DrawArrows();
  f.form->MarkConcurrent();
  f.form->HighlightDesc(6);
  f.form->ShowLine(5);
  st.DriveVersionText = QStringLiteral("1.21");
  f.form->FirmwareTextChanged();
  f.form->show();
  // 150 extra pixels of height, at 15 twips per pixel, on top of the design height.
  f.form->ResizeToOuterTwips(800, 7230 + 150 * 15);
  QApplication::processEvents();
  QImage shot = f.form->grab().toImage();
  ASSERT_EQ(shot.width(), 800);
  // The cyan target, the yellow executing row and a black arrow are on screen.
  const int rowY = f.L().y() + 24 * 14 + 12;
  EXPECT_EQ(QColor(shot.pixel(272 + static_cast<int>(f.L().columns().descLeft) + f.L().columns().descWidth - 3, rowY)),
            QColor(170, 255, 255));
  // Every row with a text has dark text pixels on its background.
  for (int row : {0, 4, 14}) {
    const int left = 272 + static_cast<int>(f.L().columns().descLeft);
    const int top = f.L().y() + 24 * row + 4;
    int dark = 0;
    for (int y = top; y < top + 17; ++y)
      for (int x = left; x < left + 120; ++x) dark += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(dark, 20) << row;
  }
  // The picture is saved only when the variable is set and not empty.
  const QByteArray dir = qgetenv("KAV_SCREENSHOT_DIR");
  if (!dir.isEmpty()) shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/mainwindow.png"));
}

// A message without a title of its own carries the application's name; the
// main window's caption gets nothing added.
TEST(Window, UntitledMessagesCarryTheApplicationName) {
  Fixture f;
  f.form->show();
  QtMessages messages(f.form.get());
  QStringList titles;
  // Show blocks while each box is modal. The 5 ms timer finds the active box, records its title
  // and plain-text format, and closes it with OK.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      titles << box->windowTitle();
      EXPECT_EQ(box->textFormat(), Qt::PlainText);  // file names show as they are
      box->done(QMessageBox::Ok);
    }
  });
  poll.start(5);
  messages.Show(QStringLiteral("Error saving file: No space left on device"), QString(), MsgButtons::Ok,
                MsgIcon::None);
  messages.Show(QStringLiteral("Do you want to clear your entire program?"), QStringLiteral("Erase Program"),
                MsgButtons::OkCancel, MsgIcon::None);
  messages.Show(QStringLiteral("Cannot open <b>A&B.kav</b>"), QString(), MsgButtons::Ok, MsgIcon::None);
  poll.stop();
  // The empty titles come back as the application's name, while the box with "Erase Program" keeps
  // its own.
  EXPECT_EQ(titles, QStringList({QStringLiteral("Kavdesk"), QStringLiteral("Erase Program"), QStringLiteral("Kavdesk")}));
  // The drive labels hold the axis names as typed.
  f.state.Axes.AxisName[0] = QStringLiteral("<i>X&Y");
  f.form->ShowDriveLabels();
  EXPECT_TRUE(f.form->LblDriveDesc(0).text().startsWith(QStringLiteral("<i>X&Y ")));
  EXPECT_EQ(f.form->LblDriveDesc(0).textFormat(), Qt::PlainText);
  EXPECT_EQ(f.form->windowTitle(), QStringLiteral("Kavdesk  V") + VersionText() + QStringLiteral(" - untitled"));
}

}  // namespace
}  // namespace kav
