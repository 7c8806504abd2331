/*
 * Runs the listening end of the help channel and funnels every request into one HelpViewerState.
 * Listen claims the channel name. Accept gives each incoming socket its own PokeParser, and each
 * complete poke is optionally recorded, applied to the state, answered, and turned into a changed
 * signal plus an openDocument call. The window's Ask, NoteShowing and NoteNoProgram go through the
 * same state, so pokes and button presses update one shared outcome.
 */
#include "editor/help/viewer/viewerserver.h"

#include <QLocalSocket>
#include <memory>

#include "editor/help/helpprotocol.h"

namespace kav {

HelpViewerServer::HelpViewerServer(QObject* parent) : QObject(parent) {
  connect(&server_, &QLocalServer::newConnection, this, &HelpViewerServer::Accept);
}

bool HelpViewerServer::Listen(const QString& channel, QString* error) {
  {
    // A viewer that answers already serves this user; leave it be.
    QLocalSocket probe;
    probe.connectToServer(channel);
    // A connection within 500 ms means a live viewer owns the name, so it is not taken over.
    if (probe.waitForConnected(500)) {
      if (error) *error = QStringLiteral("another help viewer is already running");
      return false;
    }
  }
  // No one answers: whatever is left under that name is stale.
  QLocalServer::removeServer(channel);
  // UserAccessOption limits who may connect to the current user.
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_.listen(channel)) {
    if (error) *error = server_.errorString();
    return false;
  }
  return true;
}

bool HelpViewerServer::SetRecordFile(const QString& path) {
  record_.setFileName(path);
  // Append keeps earlier records; if opening fails, record_ stays closed and Accept simply skips
  // recording.
  return record_.open(QIODevice::WriteOnly | QIODevice::Append);
}

void HelpViewerServer::Accept() {
  // One newConnection signal may stand for several pending sockets, so all are drained.
  while (QLocalSocket* sock = server_.nextPendingConnection()) {
    connect(sock, &QLocalSocket::disconnected, sock, &QObject::deleteLater);
    // Each connection keeps its own partial input; the shared_ptr keeps the parser alive as long
    // as the readyRead lambda holding it.
    auto parser = std::make_shared<PokeParser>();
    connect(sock, &QLocalSocket::readyRead, this, [this, sock, parser] {
      for (const Poke& p : parser->Feed(sock->readAll())) {
        if (record_.isOpen()) {
          record_.write(p.item.toUtf8() + '\t' + p.value.toUtf8() + '\n');
          record_.flush();
        }
        // An invalid poke keeps the default Result, so it is answered with the error reply and
        // triggers neither changed nor openDocument.
        HelpViewerState::Result r;
        if (p.valid) r = state_.Apply(p.item, p.value);
        sock->write(r.accepted ? kHelpReplyOk : kHelpReplyErr);
        sock->flush();
        if (r.accepted || r.missing) emit changed();
        if (!r.open.isEmpty() && openDocument) openDocument(r.open);
      }
      // Pokes parsed before the failure have already been answered; only then is the connection
      // dropped.
      if (parser->failed()) sock->abort();
    });
  }
}

void HelpViewerServer::NoteShowing(const QString& path) {
  state_.NoteShowing(path);
  emit changed();
}

void HelpViewerServer::Ask(const QString& path) {
  const HelpViewerState::Result r = state_.Ask(path);
  if (r.accepted || r.missing) emit changed();
  if (!r.open.isEmpty() && openDocument) openDocument(r.open);
}

void HelpViewerServer::NoteNoProgram(const QString& path) {
  state_.NoteNoProgram(path);
  emit changed();
}

}  // namespace kav
