#include "gui/delay.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

namespace kav {

namespace {

thread_local int depth = 0;

struct DepthCount {
  DepthCount() { ++depth; }
  ~DepthCount() { --depth; }
  DepthCount(const DepthCount&) = delete;
  DepthCount& operator=(const DepthCount&) = delete;
};

double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int DelayDepth() { return depth; }

void YieldToEvents(QEventLoop::ProcessEventsFlags flags) {
  thread_local int yields = 0;
  if (!QCoreApplication::instance() || yields >= kMaxYieldNesting) return;
  ++yields;
  QCoreApplication::processEvents(flags);
  --yields;
}

void Delay(double seconds) { Delay(seconds, SteadySeconds); }

void Delay(double seconds, const SecondsClock& now) {
  if (!(seconds > 0)) return;
  // The timer below takes whole milliseconds in an int; a longer wait is cut
  // there rather than overflowing the conversion.
  constexpr double kMaxMs = std::numeric_limits<int>::max();
  const qint64 total = static_cast<qint64>(std::min(seconds * 1000.0 + 0.5, kMaxMs));
  const double start = now();
  auto elapsedMs = [&] { return static_cast<qint64>((now() - start) * 1000.0); };
  const DepthCount count;
  bool runLoops = QCoreApplication::instance() && depth <= kMaxDelayNesting;
  for (qint64 done = elapsedMs(); done < total; done = elapsedMs()) {
    const int left = static_cast<int>(total - done);
    if (!runLoops) {
      std::this_thread::sleep_for(std::chrono::milliseconds(left));
      continue;
    }
    // A local event loop until the slice is up: events are handled during
    // the wait and the thread sleeps when there are none.
    QEventLoop loop;
    QTimer::singleShot(left, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    // While the program quits no loop runs (exec returns at once): sleep
    // out the rest rather than spin.
    if (loop.exec() == -1) runLoops = false;
  }
}

}  // namespace kav
