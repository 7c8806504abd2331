/*
 * Keeps the serial port between runs as decimal text under one per-user settings key; loading
 * falls back to 1 and storing ignores numbers outside 1..8.
 */
#include "editor/comportsetting.h"

#include <QSettings>

namespace kav {

namespace {
const QString kKey = QStringLiteral("Startup/ComPort");
}  // namespace

int LoadComPortSetting() {
  QSettings s(QSettings::UserScope, QStringLiteral("Kavdesk"), QStringLiteral("Kavdesk"));
  bool ok = false;
  // Leading and trailing spaces are dropped, so " 3 " loads as 3; "9", "abc" or a missing entry
  // load as 1.
  const int port = s.value(kKey).toString().trimmed().toInt(&ok);
  return (ok && port >= 1 && port <= 8) ? port : 1;
}

void StoreComPortSetting(int port) {
  if (port < 1 || port > 8) return;
  QSettings s(QSettings::UserScope, QStringLiteral("Kavdesk"), QStringLiteral("Kavdesk"));
  s.setValue(kKey, QString::number(port));
  // sync writes the entry out now instead of waiting for a later write.
  s.sync();
}

}  // namespace kav
