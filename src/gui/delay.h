#pragma once
#include <QEventLoop>
#include <functional>

namespace kav {

// Seconds on a monotonic clock.
using SecondsClock = std::function<double()>;

// Waits the given seconds on a monotonic clock while the event loop keeps
// running (paint, input and serial events are handled meanwhile), so the
// caller's own handlers may run during the wait. The splash window waits
// with it.
//
// The nested event loop it runs is bounded in time and in depth:
// - It returns once the time has passed even while events never stop
//   coming (a hub that keeps sending, a timer that keeps firing): each
//   slice of the wait ends on its own timer, not when the queue runs dry.
// - A Delay started by an event handled during another Delay (a click on
//   Pause while Stop waits) nests one more loop. At most kMaxDelayNesting
//   waits run loops at once; one started deeper handles no events and
//   sleeps out its time, so a stream of such events (auto-repeated clicks)
//   cannot deepen the stack without end.
// - The program quitting (QCoreApplication::exit ends every running loop
//   and no new one runs until the main loop has returned) cuts a slice
//   short, not the wait: the rest is slept, not spun.
// - Without an application object there is no loop to run: it sleeps.
// - No time, a negative time or NaN returns at once; a wait longer than
//   the timer takes (about 24 days) is cut there.
void Delay(double seconds);
// The same on the given clock; tests pass a fake one.
void Delay(double seconds, const SecondsClock& now);

inline constexpr int kMaxDelayNesting = 4;

// Lets the event loop handle what is waiting, once, and returns: the yield a
// long job makes between its steps (a download between lines, the receive
// handler after a terminal character, a reset before it polls, a file being
// read, the splash and print dialog painting). It runs no loop of its own and
// never waits.
// - An event handled during the yield may start another job that yields in
//   turn (a hub message read while a download yields). At most
//   kMaxYieldNesting yields run at once; one started deeper returns at once
//   and leaves the events to the yields further out, so a stream of such
//   events cannot deepen the stack without end.
// - Without an application object there is nothing to handle: it returns.
void YieldToEvents(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
inline constexpr int kMaxYieldNesting = 8;
// How many Delay waits are under way on this thread (nested ones included).
int DelayDepth();

}  // namespace kav
