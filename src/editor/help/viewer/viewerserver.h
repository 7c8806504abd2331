#pragma once
#include <QFile>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>

#include "editor/help/viewer/viewerstate.h"

namespace kav {

// The viewer's end of the help channel: listens for conversations, reads
// their pokes, applies them to a HelpViewerState and answers each one.
// Documents to show go to `openDocument`; `changed` follows every poke that
// changes what the window tells (a missing document included); with a record file every poke is
// also written there as "<item>\t<value>" (the tests read it).
class HelpViewerServer : public QObject {
  Q_OBJECT
 public:
  explicit HelpViewerServer(QObject* parent = nullptr);

  // Opens the channel. False when another viewer already serves it or it
  // cannot be opened; `error` says which.
  bool Listen(const QString& channel, QString* error);
  bool SetRecordFile(const QString& path);

  std::function<void(const QString& path)> openDocument;
  const HelpViewerState& state() const { return state_; }
  // The document goes to the desktop; no program of the desktop showed it.
  void NoteShowing(const QString& path);
  void NoteNoProgram(const QString& path);
  // A button of the window asks for a document again: the window hears of
  // the outcome, and a document that is there goes to `openDocument`.
  void Ask(const QString& path);

 signals:
  void changed();

 private:
  void Accept();

  QLocalServer server_;
  HelpViewerState state_;
  QFile record_;
};

}  // namespace kav
