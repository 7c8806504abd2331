// The windows' wait: it lasts its time on the monotonic clock, keeps the
// event loop running and nests only so deep.
#include "gui/delay.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

namespace kav {
namespace {

TEST(Delay, WaitsAndKeepsEventsFlowing) {
  QObject context;  // the timer dies with the test
  bool fired = false;
  QTimer::singleShot(20, &context, [&] { fired = true; });
  QElapsedTimer t;
  t.start();
  Delay(0.1);
  EXPECT_GE(t.elapsed(), 100);
  EXPECT_TRUE(fired);
}

// On a clock that moves 0.03 s each time it is read, a wait of 0.1 s ends at
// the first reading at or past its time (0.12), not before and not after.
TEST(Delay, EndsAtTheFirstLookPastItsTime) {
  double clock = 0;
  int reads = 0;
  const SecondsClock fake = [&] {
    ++reads;
    const double now = clock;
    clock += 0.03;
    return now;
  };
  Delay(0.1, fake);
  EXPECT_EQ(reads, 5);  // start, then 0.03, 0.06, 0.09 and 0.12
  for (double none : {0.0, -1.0, std::nan("")}) {
    reads = 0;
    Delay(none, fake);
    EXPECT_EQ(reads, 0) << none;
  }
}

// Every event handled during a wait starts a wait of its own and posts the
// next such event: a stream that never stops. The waits nest up to the
// limit, deeper ones run no loop, and the outermost still ends.
TEST(Delay, NestsOnlySoDeepUnderAStreamOfWaits) {
  QObject context;  // pending calls die with it
  bool streaming = true;
  int handled = 0;
  int deepest = 0;
  std::function<void()> next;
  next = [&] {
    if (!streaming) return;
    ++handled;
    deepest = std::max(deepest, DelayDepth());
    QMetaObject::invokeMethod(&context, next, Qt::QueuedConnection);
    // Past the limit something is wrong; stop deepening so the test fails
    // instead of running out of stack.
    if (DelayDepth() <= kMaxDelayNesting + 1) Delay(0.02);
  };
  QMetaObject::invokeMethod(&context, next, Qt::QueuedConnection);
  Delay(0.1);
  streaming = false;
  EXPECT_EQ(DelayDepth(), 0);
  EXPECT_GT(handled, kMaxDelayNesting);
  EXPECT_EQ(deepest, kMaxDelayNesting);
}

// Quitting the program ends every running loop and starts none until the
// main loop returns: the wait still lasts its time, sleeping the rest
// instead of looking at the clock in a busy loop.
TEST(Delay, OutlastsTheProgramQuittingWithoutSpinning) {
  QElapsedTimer t;
  int reads = 0;
  const SecondsClock counted = [&] {
    ++reads;
    return t.elapsed() / 1000.0;
  };
  QTimer::singleShot(10, [] { QCoreApplication::exit(0); });
  t.start();
  Delay(0.2, counted);
  EXPECT_GE(t.elapsed(), 200);
  EXPECT_LT(reads, 10);
  // Run the main loop once so that the application takes events again.
  QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  QCoreApplication::exec();
}

}  // namespace
}  // namespace kav

namespace kav {
namespace {

// Each queued call queues the next and yields, as a receive handler does
// when every read brings more: the yields nest only so deep, and the stream
// still goes on from the outer ones.
TEST(YieldToEvents, NestsOnlySoDeepUnderAStreamThatYields) {
  QObject context;  // pending calls die with it
  int depth = 0;
  int deepest = 0;
  int handled = 0;
  std::function<void()> next;
  next = [&] {
    if (++handled > 1000) return;
    QMetaObject::invokeMethod(&context, next, Qt::QueuedConnection);
    ++depth;
    deepest = std::max(deepest, depth);
    YieldToEvents();
    --depth;
  };
  QMetaObject::invokeMethod(&context, next, Qt::QueuedConnection);
  for (int i = 0; i < 1000 && handled <= 1000; ++i) QCoreApplication::processEvents();
  EXPECT_GT(handled, 1000);
  EXPECT_EQ(deepest, kMaxYieldNesting + 1);
}

}  // namespace
}  // namespace kav
