// The run windows, the drive-fault window and the terminal over Qt: what
// each click sends, the pictures and texts they show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>

#include "link/runwindows/execstatus.h"
#include "link/runwindows/fakemmi.h"
#include "link/runwindows/servofault.h"
#include "link/terminal/vqlterm.h"
#include "randomvalues.h"
#include "recordingview.h"

namespace kav {
namespace {

// The test main owns the application.
QApplication& App() { return *qApp; }

// Shared fixture for the run-window tests: one program state with hardware and program set up, a
// recording run display, and window dependencies that record what the window does instead of
// reaching a drive.
struct WinRig {
  WinRig() {
    // Touches the application the test main owns before any widget is built.
    App();
    InitHardware(st.Axes);
    InitProg(st);
    st.runDisplay = &run;
    // Each send appends to one buffer, so tests compare the whole byte history in order.
    deps.send = [this](const QByteArray& b) { sent += b; };
    // Counts how often the window asks for events to be turned on.
    deps.eventsOn = [this] { ++eventsOn; };
  }
  AppState st;
  test::RecordingRunDisplay run;
  RunWindowDeps deps;
  QByteArray sent;
  int eventsOn = 0;
};

// Sends press then release straight to the widget with no modifiers; text carries the typed
// character for editors that read it.
void Key(QWidget* w, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

// Looks the button up by object name; ASSERT_TRUE only returns from this helper, so the calling
// test goes on with a failure recorded.
void Click(QWidget* parent, const char* name) {
  auto* b = parent->findChild<QAbstractButton*>(QLatin1String(name));
  ASSERT_TRUE(b) << name;
  b->click();
}

// STOP and Pause continue from a timer after their 0.05 s: the event loop
// runs until the click has finished (at most a generous 5 s).
template <class Done>
void Settle(Done done) {
  // The clock caps the wait; running out of time fails nothing here, the caller's expectations
  // after Settle do.
  QElapsedTimer t;
  t.start();
  QEventLoop loop;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    // Polled every 5 ms, so completion is seen within a few milliseconds of the click's own timer.
    if (done() || t.elapsed() > 5000) loop.quit();
  });
  look.start(5);
  // Checked once before entering the loop so a condition already met returns at once instead of
  // waiting for the first poll.
  if (!done()) loop.exec();
}

// Reads the tool button's "picture" property, the name of the image it currently shows.
QString Picture(QWidget* w, const char* button) {
  return w->findChild<QToolButton*>(QLatin1String(button))->property("picture").toString();
}

TEST(ExecStatusWindow, ButtonsSendTheirBytes) {
  WinRig r;
  ExecStatus w(r.st, r.deps);
  w.show();
  // Showing alone sends "X"; nothing else has been clicked yet.
  EXPECT_EQ(r.sent, QByteArray("X"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Status updated at start of each line"));
  EXPECT_EQ(w.property("tag").toString(), QStringLiteral("status"));
  Click(&w, "SingleStep");
  Click(&w, "Pause");
  // Pause finishes from a timer, so the test waits until the run display has logged something.
  Settle([&] { return !r.run.log.isEmpty(); });
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Status updated about 10 times/second"));
  EXPECT_EQ(Picture(&w, "Pause"), QStringLiteral("PauseRed"));
  // Exactly one "clear" reaches the run display from the pause.
  EXPECT_EQ(r.run.log, QStringList{"clear"});
  Click(&w, "SingleStep");
  EXPECT_EQ(Picture(&w, "SingleStep"), QStringLiteral("StepYellow"));
  // Finishing the step turns its picture gray while Pause stays red.
  w.StepDone();
  EXPECT_EQ(Picture(&w, "SingleStep"), QStringLiteral("StepGray"));
  EXPECT_EQ(Picture(&w, "Pause"), QStringLiteral("PauseRed"));
  Click(&w, "Play");
  Click(&w, "btnReset");
  // The full byte history since showing; any extra or reordered byte fails.
  EXPECT_EQ(r.sent, QByteArray("XPTr0"));
  EXPECT_TRUE(r.run.log.contains(QStringLiteral("scroll 0")));
  // Escape does not close this window.
  Key(&w, Qt::Key_Escape);
  EXPECT_TRUE(w.isVisible());
  // Cleared so only STOP's entries are compared below.
  r.run.log.clear();
  Click(&w, "btnStop");
  // STOP hides the window only once its timer has run.
  Settle([&] { return !w.isVisible(); });
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(r.sent, QByteArray("XPTr0S"));
  EXPECT_EQ(r.run.log, (QStringList{"counter hidden", "clear"}));
  // Reopened: "X" again and running.
  w.show();
  EXPECT_EQ(r.sent.right(1), QByteArray("X"));
  EXPECT_EQ(Picture(&w, "Play"), QStringLiteral("PlayGreen"));
  // Closing from the frame sends "S" like STOP and marks the window unloaded.
  w.close();
  EXPECT_EQ(r.sent.right(1), QByteArray("S"));
  EXPECT_TRUE(w.Unloaded());
}

TEST(ExecStatusWindow, GridFitsTheDrivesAtActivation) {
  WinRig r;
  r.st.Axes.DriveModel[0] = 10;  // W edition: no IN, limits on X6/X7
  for (int a = 1; a < 8; ++a) r.st.Axes.DriveModel[a] = 1;
  ExecStatus w(r.st, r.deps);
  w.SetIndicator(IoArray::OUTlo, 9, Led::Green);  // kept from an earlier run
  w.show();
  // With model 10 on the first drive the IN column is hidden and the INX column shown.
  EXPECT_FALSE(w.Indicator(IoArray::INlo, 0)->isVisible());
  EXPECT_TRUE(w.Indicator(IoArray::INX, 0)->isVisible());
  EXPECT_EQ(w.LedAt(IoArray::INX, 5), Led::RedOff);
  EXPECT_EQ(w.LedAt(IoArray::INlo, 14), Led::RedOff);
  EXPECT_EQ(w.LedAt(IoArray::OUTlo, 9), Led::Green);
  // Integer division: 7395 / 15 = 493, minus 26 gives 467.
  EXPECT_EQ(w.height(), 7395 / 15 - 26);
  auto* label = w.findChild<QLabel*>(QStringLiteral("lblY(0)"));
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(label->text(), QStringLiteral("Y1/Brake"));
  w.SetIndicator(IoArray::OUTY, 24, Led::Green);  // outside the array: ignored
  w.hide();
  // The grid is fitted at activation, so the model change takes effect only on the next show.
  r.st.Axes.DriveModel[0] = 1;
  w.show();
  EXPECT_FALSE(label->isVisible());
  // 4995 / 15 = 333, minus 26 gives 307; the Y label hides with the smaller grid.
  EXPECT_EQ(w.height(), 4995 / 15 - 26);
  // 2640 / 15 = 176.
  EXPECT_EQ(w.Indicator(IoArray::OUTlo, 0)->y(), 2640 / 15);
  w.hide();
}

TEST(FakeMMIWindow, KeypadActivationAndStop) {
  WinRig r;
  PanelEmuState panel;
  panel.lines[2] = QStringLiteral("old");
  panel.CursorLine = 2;
  FakeMMI w(r.st, r.deps, panel);
  w.show();
  // Showing marks the emulator active and turns events on exactly once.
  EXPECT_TRUE(IsSet(r.st.MMIActive));
  EXPECT_EQ(r.eventsOn, 1);
  EXPECT_EQ(panel.CursorLine, 0);
  EXPECT_TRUE(w.TextLine(2).text().isEmpty());
  EXPECT_EQ(w.UpdateLabel().text(), QStringLiteral("Status updated at start of each instruction"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("MMI emulator"));
  // Cleared so only the keypad's bytes are compared.
  r.sent.clear();
  for (const char* k : {"number(1)", "number(0)", "dot", "space", "arrowup", "arrowdown", "arrowleft", "arrowright",
                        "yes", "no", "bksp", "enter", "btnReset"})
    Click(&w, k);
  // All thirteen clicks' bytes in click order, as one string.
  EXPECT_EQ(r.sent, QByteArray("10.ABCD+-\b\r0"));
  Click(&w, "Pause");
  // Pause completes from a timer; wait until the label has changed.
  Settle([&] { return w.UpdateLabel().text() != QStringLiteral("Status updated at start of each instruction"); });
  EXPECT_EQ(w.UpdateLabel().text(), QStringLiteral("Status updated about 10 times/second"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("MMI emulator"));
  w.ShowPanelLines({QStringLiteral("Hello"), QString(), QString(), QString()});
  EXPECT_EQ(w.TextLine(0).text(), QStringLiteral("Hello"));
  r.sent.clear();
  // Keys and buttons clicked during STOP's wait send nothing.
  QTimer::singleShot(0, [&] {
    Click(&w, "Play");
    Click(&w, "number(5)");
  });
  // The zero-delay timer fires only once an event loop runs, which is inside STOP's wait.
  Click(&w, "btnStop");
  Settle([&] { return !w.isVisible(); });
  EXPECT_EQ(r.sent, QByteArray("S"));
  EXPECT_FALSE(IsSet(r.st.MMIActive));
  EXPECT_FALSE(w.isVisible());
}

// The frame's close goes the same way as STOP: sends "S", clears the active flag, hides the
// counter and unloads.
TEST(FakeMMIWindow, ClosingFromTheFrameStopsLikeStop) {
  WinRig r;
  PanelEmuState panel;
  FakeMMI w(r.st, r.deps, panel);
  w.show();
  r.sent.clear();
  w.close();
  EXPECT_EQ(r.sent, QByteArray("S"));
  EXPECT_FALSE(IsSet(r.st.MMIActive));
  EXPECT_TRUE(r.run.log.contains(QStringLiteral("counter hidden")));
  EXPECT_TRUE(w.Unloaded());
}

TEST(ServoFaultWindow, SquaresFollowTheFaultWord) {
  App();
  ServoFault w;
  // 8193 is 8192 + 1, bits 13 and 0, so squares 0 and 13 turn red; 2 below sets only bit 1.
  w.ShowRedBoxes(8193);
  EXPECT_TRUE(w.IsRed(0) && w.IsRed(13));
  EXPECT_FALSE(w.IsRed(1));
  EXPECT_EQ(w.RedSquare(13).palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_EQ(w.RedSquare(1).palette().color(QPalette::Window), QColor(192, 192, 192));
  w.ShowRedBoxes(2);
  EXPECT_FALSE(w.IsRed(0) || w.IsRed(13));
  EXPECT_TRUE(w.IsRed(1));
  EXPECT_EQ(w.Label1(8).text(), QStringLiteral("bad hall sensor"));
  // ShowModal blocks; the zero-delay timer clicks OK once its loop is running.
  QTimer::singleShot(0, [&] { Click(&w, "OK"); });
  w.ShowModal();
  EXPECT_FALSE(w.IsUp());
}

TEST(ServoFaultWindow, AFaultWhileItClosesShowsItAgain) {
  App();
  ServoFault w;
  auto* ok = w.findChild<QAbstractButton*>(QStringLiteral("OK"));
  bool second = false;
  bool upAgain = false;
  // "Close" hides the window; before its showing has returned, the next
  // fault comes in (as a receive event run by the closing would bring it).
  QObject::connect(ok, &QAbstractButton::clicked, &w, [&] {
    // Only the first click starts the nested fault; the second click, from the timer below, closes
    // normally.
    if (second) return;
    second = true;
    EXPECT_FALSE(w.IsUp());
    QTimer::singleShot(0, &w, [&] {
      upAgain = w.IsUp() && w.IsRed(1);
      ok->click();
    });
    // The new fault arrives while the outer showing is still returning; the window is shown again
    // only if it is not up.
    w.ShowRedBoxes(2);
    if (!w.IsUp()) w.ShowModal();
  });
  QTimer::singleShot(0, &w, [&] { ok->click(); });
  QTimer::singleShot(5000, &w, [&] { w.hide(); });  // gives up
  // Returns when the window is hidden, either through OK or through the 5 s give-up.
  w.ShowModal();
  EXPECT_TRUE(second);
  EXPECT_TRUE(upAgain);
  EXPECT_FALSE(w.IsUp());
}

TEST(HubText, PanelLinesAndTerminalCaptionShowTheirCharacters) {
  WinRig r;
  PanelEmuState panel;
  FakeMMI w(r.st, r.deps, panel);
  w.show();
  const std::array<QString, 4> lines = {QStringLiteral("<B> back <A> up"), QStringLiteral("<p>=pause"),
                                        QStringLiteral("<up> <down> move"), QStringLiteral("a & b")};
  w.ShowPanelLines(lines);
  for (int k = 0; k < 4; ++k) {
    // Shown as typed: as wide as the same text in a plain label.
    QLabel plain;
    // A plain label of the same font gives the width the text has when no markup is read.
    plain.setTextFormat(Qt::PlainText);
    plain.setFont(w.TextLine(k).font());
    plain.setText(lines[k]);
    EXPECT_EQ(w.TextLine(k).textFormat(), Qt::PlainText) << k;
    EXPECT_EQ(w.TextLine(k).sizeHint().width(), plain.sizeHint().width()) << k;
  }
  w.hide();
  AppState st;
  VQLterm t(st, TermDeps{});
  auto* frame = t.findChild<QGroupBox*>(QStringLiteral("FrameHistory"));
  ASSERT_TRUE(frame);
  // An empty mnemonic means the title's ampersand, written doubled, is shown literally and gives
  // no shortcut letter.
  EXPECT_EQ(QKeySequence::mnemonic(frame->title()), QKeySequence());
  EXPECT_EQ(frame->title().replace(QStringLiteral("&&"), QStringLiteral("&")),
            QStringLiteral("Previous Commands & Responses"));
}

TEST(DriveTerminal, RouterModeEchoAndReceivedCharacters) {
  App();
  AppState st;
  QByteArray sent;
  int beeps = 0;
  // Four callbacks by position: send, one appending "H" on showing, one appending "0HM\r" on
  // quitting, and a beep counter.
  TermDeps deps{[&](const QByteArray& b) { sent += b; }, [&] { sent += "H"; }, [&] { sent += "0HM\r"; },
                [&] { ++beeps; }};
  VQLterm t(st, deps);
  t.show();
  EXPECT_TRUE(IsSet(st.TermActive));
  // Showing runs the second callback, appending "H".
  EXPECT_EQ(sent, QByteArray("H"));
  t.CommandText().setFocus();
  for (QChar c : QStringLiteral("1MV")) Key(&t.CommandText(), c.unicode(), QString(c));
  Key(&t.CommandText(), Qt::Key_Return, QStringLiteral("\r"));
  // Return sends the typed text followed by "\r\n" and empties the box.
  EXPECT_EQ(sent, QByteArray("H1MV\r\n"));
  // The history box echoes the command between dollar signs.
  EXPECT_EQ(t.History().toPlainText(), QStringLiteral("$1MV$\n"));
  EXPECT_TRUE(t.CommandText().toPlainText().isEmpty());
  // Iterating the QByteArray covers its four characters, not a closing zero.
  for (char c : QByteArray("ok\r\x07")) t.ProcessChar(static_cast<uint8_t>(c));
  // 255, 1, 50 form a power-up packet.
  for (int c : {255, 1, 50}) t.ProcessChar(static_cast<uint8_t>(c));
  // The bell byte is shown as [007] and the packet as three-digit numbers in braces.
  EXPECT_TRUE(t.Transcript().History().endsWith(QStringLiteral("ok\r\n[007]{255-001-050}\r\n")));
  // The packet's last byte, 50, is answered with "00".
  EXPECT_EQ(sent.right(2), QByteArray("00"));
  EXPECT_EQ(beeps, 1);
  Click(&t, "Quit");
  EXPECT_FALSE(IsSet(st.TermActive));
  // Quit clears the active flag and runs the quit callback.
  EXPECT_TRUE(sent.endsWith("0HM\r"));
  t.show();
  EXPECT_TRUE(sent.endsWith("H"));
  // The transcript survives closing and reopening.
  EXPECT_TRUE(t.Transcript().History().startsWith(QStringLiteral("$1MV$")));
  t.close();
  EXPECT_TRUE(t.Unloaded());
}

// Whether the box shows `text` once the event loop has run a while (the
// received characters are shown by a short timer).
bool ShowsSoon(const QPlainTextEdit& box, const QString& text) {
  // Waits up to 10 s, running the event loop 5 ms at a time, because received characters reach the
  // box by a short timer.
  QElapsedTimer clock;
  clock.start();
  while (box.toPlainText() != text) {
    if (clock.elapsed() > 10000) return false;
    QEventLoop wait;
    QTimer::singleShot(5, &wait, &QEventLoop::quit);
    wait.exec();
  }
  return true;
}

TEST(DriveTerminal, LongStreamShowsTheWholeTranscriptInOrder) {
  // Received characters are added to the box as they come, not by setting
  // its whole text again; the box must still show exactly the transcript
  // (line breaks as on screen) across echoes, power-up packets and the cuts
  // at 4000 characters.
  App();
  AppState st;
  VQLterm t(st, TermDeps{});
  t.show();
  // Converts the transcript to on-screen text; "\r\n" is replaced first so a pair becomes one line
  // break, not two.
  const auto onScreen = [&] {
    QString s = t.Transcript().History();
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
  };
  // A fixed seed makes the 20000-character stream the same every run.
  test::RandomValues rnd(5);
  for (int i = 1; i <= 20000; ++i) {
    const int k = rnd.pick(0, 9);
    // About a tenth each are CR, LF or any byte; the rest are printable 32 to 126.
    t.ProcessChar(static_cast<uint8_t>(k == 0 ? 13 : k == 1 ? 10 : k == 2 ? rnd.pick(0, 255) : rnd.pick(32, 126)));
    // Every 300 characters a command echo is mixed into the stream.
    if (i % 300 == 0) {
      t.CommandText().setPlainText(QStringLiteral("1MV\n"));
      t.SendCommandBox();
    }
    // 997 shares no factor with 300, so checks land at varying points between echoes.
    if (i % 997 == 0) ASSERT_TRUE(ShowsSoon(t.History(), onScreen())) << i;
  }
  EXPECT_TRUE(ShowsSoon(t.History(), onScreen()));
  // Cuts happened more than five times, so the checks covered trimming.
  EXPECT_GT(t.Transcript().Trims(), 5);
  // Appending leaves no undo steps in the box.
  EXPECT_EQ(t.History().document()->availableUndoSteps(), 0);
  const QScrollBar* bar = t.History().verticalScrollBar();
  // The box stays scrolled to the end.
  EXPECT_EQ(bar->value(), bar->maximum());
  t.hide();
}

}  // namespace
}  // namespace kav
