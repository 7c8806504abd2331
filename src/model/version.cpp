/*
 * Builds the version text and the main window caption from the header's constants.
 */
#include "model/version.h"

namespace kav {

QString MakeVersionText(int major, int minor, int revision) {
  QString t = QString::number(major) + u'.' + QString::number(minor);
  // A zero revision is left out, so 1.29.0 reads "1.29".
  if (revision != 0) t += u'.' + QString::number(revision);
  return t;
}

QString VersionText() { return MakeVersionText(kVersionMajor, kVersionMinor, kVersionRevision); }

QString MainCaption(const QString& fileName) {
  return QString::fromLatin1(kAppTitle) + QStringLiteral("  V") + VersionText() + QStringLiteral(" - ") +
         (fileName.isEmpty() ? QStringLiteral("untitled") : fileName);
}

}  // namespace kav
