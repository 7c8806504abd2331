#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

namespace kav {

// The serial line to the hub as raw bytes: 19200 baud, no parity, 8 data
// bits, 1 stop bit, no flow control. The program uses SerialBytePort; tests
// may use a scripted port.
class BytePort {
 public:
  virtual ~BytePort() = default;

  // Opens the named device with the fixed line settings; false with
  // ErrorText() set when it cannot be opened.
  virtual bool Open(const QString& device) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  virtual QString ErrorText() const = 0;

  // Queues the bytes and starts writing them at once. Does nothing when the
  // port is not open.
  virtual void Write(const QByteArray& bytes) = 0;
  // Everything received so far (possibly nothing); empties the buffer.
  virtual QByteArray ReadAll() = 0;
  // What has arrived and been announced through onBytesArrived, without
  // asking the system for more; empties the buffer. The receive handler
  // reads with it.
  virtual QByteArray ReadArrived() { return ReadAll(); }
  // How many bytes have arrived and been announced, without asking the
  // system for more.
  virtual int ArrivedCount() { return BytesWaiting(); }
  // The number of received bytes waiting, without reading them.
  virtual int BytesWaiting() = 0;
  // Blocks until more bytes have arrived or `ms` milliseconds have passed;
  // true when bytes arrived. Never returns early without a reason: when the
  // port cannot receive (closed, failed, buffer full) it sleeps out the time.
  // The one early return is the moment the device goes away (Losses() counts
  // it), so that the waiting exchange can end at once.
  virtual bool WaitForBytes(int ms) = 0;

  // How often the device of the open port has gone away over the life of
  // this port; a loss counts as soon as it is noticed, before onLost runs.
  virtual int Losses() const { return 0; }

  // Called from the event loop when bytes arrive while nobody is waiting.
  std::function<void()> onBytesArrived;
  // Called from the event loop, once, when the open port's device went away
  // (an adapter pulled, the far end hung up). The port is closed by then:
  // nothing more is written to it and every wait sleeps out its time.
  std::function<void()> onLost;
};

// A monotonic clock in seconds with fractions.
class MonoClock {
 public:
  virtual ~MonoClock() = default;
  virtual double Now() const = 0;
};

// The steady system clock.
class SteadyClock : public MonoClock {
 public:
  double Now() const override;
};

}  // namespace kav
