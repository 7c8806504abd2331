#pragma once
#include <QSettings>
#include <QString>

namespace kav {

inline constexpr int kPortCount = 8;

// The stored port: application "Kavdesk", section "Startup", key "ComPort".
inline constexpr char ComPortSetting[] = "Startup/ComPort";

// The settings store entries of the serial link (ComPortSetting and the
// device names):
//   Startup/ComPort  the port last used, "1".."8" (written when the program
//                    closes, read at start-up);
//   Ports/Comm1..Comm8  optional device name of each port ("/dev/ttyUSB0",
//                    "/dev/pts/7", "COM3"); missing entries give the
//                    platform's n-th serial port.
class PortSettings {
 public:
  // The store of the program: organisation and application "Kavdesk".
  static QSettings* OpenDefaultStore(QObject* parent = nullptr);

  explicit PortSettings(QSettings& store) : store_(store) {}

  // The stored port as its numeric value (1 when there is no entry; 0 when
  // the entry is not a number).
  double StoredPort() const;
  void StorePort(int port);

  // The device of port 1..8.
  QString DeviceName(int port) const;
  void SetDeviceName(int port, const QString& device);

 private:
  QSettings& store_;
};

// The platform's device name of serial port n (1..8): "COMn" on Windows,
// /dev/ttyS(n-1) elsewhere.
QString DefaultDeviceName(int port);

}  // namespace kav
