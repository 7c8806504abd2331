/*
 * Keeps the serial link's entries in a QSettings store: the last used port number under
 * Startup/ComPort, and an optional device name per port under Ports/Comm1..Comm8, falling back to
 * the platform's serial device name.
 */
#include "link/portsettings.h"

#include "model/numconv.h"

namespace kav {

namespace {
const char* const kPortsGroup = "Ports";

QString DeviceKey(int port) { return QStringLiteral("Comm%1").arg(port); }
}  // namespace

QSettings* PortSettings::OpenDefaultStore(QObject* parent) {
  return new QSettings(QStringLiteral("Kavdesk"), QStringLiteral("Kavdesk"), parent);
}

double PortSettings::StoredPort() const {
  const QVariant v = store_.value(QLatin1String(ComPortSetting));
  // With no entry at all the first port is assumed.
  if (!v.isValid()) return 1;
  return LeadingNumber(v.toString());
}

void PortSettings::StorePort(int port) {
  store_.setValue(QLatin1String(ComPortSetting), IntText(port));
}

QString PortSettings::DeviceName(int port) const {
  const QString set =
      store_.value(QStringLiteral("%1/%2").arg(kPortsGroup, DeviceKey(port))).toString().trimmed();
  // The stored name is trimmed, so a blank or spaces-only entry also falls back to the platform
  // name.
  return set.isEmpty() ? DefaultDeviceName(port) : set;
}

void PortSettings::SetDeviceName(int port, const QString& device) {
  store_.setValue(QStringLiteral("%1/%2").arg(kPortsGroup, DeviceKey(port)), device);
}

QString DefaultDeviceName(int port) {
#ifdef Q_OS_WIN
  return QStringLiteral("COM%1").arg(port);
#else
  // Ports count from 1 but these devices from 0: port 1 gives /dev/ttyS0.
  return QStringLiteral("/dev/ttyS%1").arg(port - 1);
#endif
}

}  // namespace kav
