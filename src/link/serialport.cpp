#include "link/serialport.h"

#include <QElapsedTimer>
#include <QThread>
#include <chrono>

namespace kav {

double SteadyClock::Now() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

SerialBytePort::SerialBytePort() {
  // Announced from the event loop, after the port's own signal has
  // returned: the port does not signal again while a slot of its signal
  // runs, and the receive handler may open windows that run the event loop
  // and must go on receiving meanwhile.
  QObject::connect(
      &port_, &QSerialPort::readyRead, &port_,
      [this] {
        if (onBytesArrived) onBytesArrived();
      },
      Qt::QueuedConnection);
  QObject::connect(&port_, &QSerialPort::errorOccurred, &port_,
                   [this](QSerialPort::SerialPortError e) { OnError(e); });
}

void SerialBytePort::OnError(QSerialPort::SerialPortError e) {
  // A read or write that fails on an open port means its device is gone: the
  // port would otherwise keep trying to write what it holds, as fast as the
  // event loop runs.
  const bool gone =
      e == QSerialPort::ResourceError || e == QSerialPort::ReadError || e == QSerialPort::WriteError;
  if (!gone || lost_ || !port_.isOpen()) return;
  lost_ = true;
  ++losses_;
  error_ = port_.errorString();
  // Closed and told from the event loop, outside the port's own call that
  // raised the error.
  const int opened = opened_;
  QMetaObject::invokeMethod(
      &port_,
      [this, opened] {
        if (opened != opened_) return;
        CloseIfLost();
        if (onLost) onLost();
      },
      Qt::QueuedConnection);
}

bool SerialBytePort::CloseIfLost() {
  if (!lost_) return false;
  if (port_.isOpen()) port_.close();
  return true;
}

SerialBytePort::~SerialBytePort() { Close(); }

bool SerialBytePort::Open(const QString& device) {
  Close();
  ++opened_;
  lost_ = false;
  port_.setPortName(device);
  port_.setReadBufferSize(kReceiveBufferSize);
  if (!port_.open(QIODevice::ReadWrite)) {
    error_ = port_.errorString();
    return false;
  }
  const bool set = port_.setBaudRate(QSerialPort::Baud19200) &&
                   port_.setDataBits(QSerialPort::Data8) &&
                   port_.setParity(QSerialPort::NoParity) &&
                   port_.setStopBits(QSerialPort::OneStop) &&
                   port_.setFlowControl(QSerialPort::NoFlowControl);
  if (!set) {
    error_ = port_.errorString();
    port_.close();
    return false;
  }
  error_.clear();
  port_.clearError();
  return true;
}

void SerialBytePort::Close() {
  if (port_.isOpen()) port_.close();
}

bool SerialBytePort::IsOpen() const { return port_.isOpen() && !lost_; }

QString SerialBytePort::ErrorText() const { return error_; }

void SerialBytePort::Write(const QByteArray& bytes) {
  if (CloseIfLost() || !port_.isOpen() || bytes.isEmpty()) return;
  port_.write(bytes);
  port_.flush();
  CloseIfLost();
}

void SerialBytePort::Pull() {
  if (CloseIfLost() || !port_.isOpen()) return;
  // A zero wait reads what the system holds and returns at once.
  while (port_.bytesAvailable() < kReceiveBufferSize && port_.waitForReadyRead(0)) {
  }
  CloseIfLost();
}

QByteArray SerialBytePort::ReadAll() {
  Pull();
  return port_.isOpen() ? port_.readAll() : QByteArray();
}

QByteArray SerialBytePort::ReadArrived() { return port_.isOpen() ? port_.readAll() : QByteArray(); }

int SerialBytePort::ArrivedCount() { return port_.isOpen() ? static_cast<int>(port_.bytesAvailable()) : 0; }

int SerialBytePort::BytesWaiting() {
  Pull();
  return port_.isOpen() ? static_cast<int>(port_.bytesAvailable()) : 0;
}

bool SerialBytePort::WaitForBytes(int ms) {
  if (ms <= 0) return false;
  QElapsedTimer timer;
  timer.start();
  if (!CloseIfLost() && port_.isOpen() && port_.bytesAvailable() < kReceiveBufferSize) {
    if (port_.waitForReadyRead(ms)) return true;
    // The device went away during this wait: the waiting exchange learns it
    // now rather than when its time is up.
    if (CloseIfLost()) return false;
  }
  // Closed, failed (the far end went away) or full: nothing can arrive that
  // could be read now, so sleep out the rest instead of polling.
  const qint64 left = ms - timer.elapsed();
  if (left > 0) QThread::msleep(static_cast<unsigned long>(left));
  return false;
}

}  // namespace kav
