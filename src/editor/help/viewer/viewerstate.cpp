#include "editor/help/viewer/viewerstate.h"

#include <QFileInfo>

#include "editor/help/helpprotocol.h"

namespace kav {

bool HelpViewerState::IsShowableDocument(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo fi(path);
  return fi.isAbsolute() && fi.isFile() &&
         fi.fileName().endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

HelpViewerState::Result HelpViewerState::Apply(const QString& item, const QString& value) {
  Result r;
  if (item == QLatin1String(kHelpItemIndex)) {
    if (!value.isEmpty() && !IsShowableDocument(value)) return r;
    index_ = value;
    r.accepted = true;
  } else if (item == QLatin1String(kHelpItemPage)) {
    if (value.isEmpty()) {
      page_.clear();
      r.accepted = true;
    } else if (IsShowableDocument(value)) {
      page_ = value;
      r.accepted = true;
      r.open = value;
    }
  }
  return r;
}

}  // namespace kav
