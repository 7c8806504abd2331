/*
 * Keeps the help viewer's memory: the manual path, the current page, and the outcome of the last
 * document asked for together with its path. Apply handles pokes, Ask handles the window's
 * buttons, and the Note methods record what the desktop did with a document. OutcomeText turns the
 * outcome and asked path into the window's line. Result::open is only ever filled with a path that
 * passes IsShowableDocument.
 */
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
    // An empty value clears the index. A non-empty value that is not a showable document is
    // refused and changes nothing, for example a relative "FL.pdf".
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
      outcome_ = Outcome::Shown;
      asked_ = value;
    } else if (QFileInfo(value).isAbsolute() && !QFileInfo::exists(value) &&
               value.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
      r.missing = true;
      outcome_ = Outcome::Missing;
      asked_ = value;
    }
  }
  return r;
}

HelpViewerState::Result HelpViewerState::Ask(const QString& path) {
  Result r;
  // An empty path, such as no page received yet, returns an empty Result and leaves the outcome as
  // it was.
  if (path.isEmpty()) return r;
  asked_ = path;
  if (IsShowableDocument(path)) {
    r.accepted = true;
    r.open = path;
    outcome_ = Outcome::Shown;
  } else {
    r.missing = true;
    outcome_ = Outcome::Missing;
  }
  return r;
}

void HelpViewerState::NoteShowing(const QString& path) {
  outcome_ = Outcome::Shown;
  asked_ = path;
}

void HelpViewerState::NoteNoProgram(const QString& path) {
  outcome_ = Outcome::NoProgram;
  asked_ = path;
}

QString HelpViewerState::OutcomeText() const {
  // For "/help/FL.pdf", fileName gives "FL.pdf" and absolutePath gives "/help", which is the
  // folder named in the Missing text.
  const QFileInfo doc(asked_);
  switch (outcome_) {
    case Outcome::Nothing:
      return QStringLiteral("No help page shown yet.");
    case Outcome::Shown:
      return QStringLiteral("Showing ") + doc.fileName();
    case Outcome::Missing:
      return QStringLiteral("Cannot show ") + doc.fileName() +
             QStringLiteral(": the file is missing from the help folder ") + doc.absolutePath() +
             QStringLiteral(".");
    case Outcome::NoProgram:
      return QStringLiteral("Cannot show ") + doc.fileName() +
             QStringLiteral(": no program to show PDF documents was found on this desktop. "
                            "Install a PDF viewer (on Debian, for example, the package evince, "
                            "okular or mupdf), then press Show Again.");
  }
  // Reached only if outcome_ holds a value outside the four enumerators.
  return QString();
}

}  // namespace kav
