#pragma once
#include <QSerialPort>

#include "link/byteport.h"

namespace kav {

// Largest number of received bytes kept waiting; what arrives beyond it stays
// in the operating system's buffer until the waiting bytes are read, so a
// flooding hub cannot grow memory. It holds a whole program upload (8194).
inline constexpr int kReceiveBufferSize = 8300;

// BytePort over QSerialPort.
class SerialBytePort : public BytePort {
 public:
  SerialBytePort();
  ~SerialBytePort() override;

  bool Open(const QString& device) override;
  void Close() override;
  bool IsOpen() const override;
  QString ErrorText() const override;
  void Write(const QByteArray& bytes) override;
  QByteArray ReadAll() override;
  QByteArray ReadArrived() override;
  int ArrivedCount() override;
  int BytesWaiting() override;
  bool WaitForBytes(int ms) override;
  int Losses() const override { return losses_; }

 private:
  // Pulls whatever the operating system holds into the port's buffer
  // without blocking.
  void Pull();
  // An error of the open port: a device that went away is closed and
  // reported from the event loop.
  void OnError(QSerialPort::SerialPortError e);
  // Closes the port once its device has gone; false when it is usable.
  bool CloseIfLost();

  QSerialPort port_;
  QString error_;
  bool lost_ = false;   // the device of the open port went away
  int losses_ = 0;      // how often that happened
  int opened_ = 0;      // counts the opens, so a late report of an old one is dropped
};

}  // namespace kav
