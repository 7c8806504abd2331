/*
 * Client side of one help-channel item over a QLocalSocket. SetLinkMode drops any old socket and
 * sets LinkMode to none before it tries again, so a failed connect leaves no socket and kLinkNone.
 * Poke sends one encoded line and waits for one reply line, and the writing and the reading share
 * one answerWaitMs deadline.
 */
#include "editor/help/helplinklabel.h"

#include <QDeadlineTimer>
#include <QLocalSocket>

#include "editor/help/helpprotocol.h"

namespace kav {

HelpLinkLabel::HelpLinkLabel(QString topic, QString item, QString channel, int answerWaitMs)
    : LinkTopic(std::move(topic)),
      LinkItem(std::move(item)),
      channel_(std::move(channel)),
      answerWaitMs_(answerWaitMs) {}

HelpLinkLabel::~HelpLinkLabel() = default;

bool HelpLinkLabel::SetLinkMode(int mode) {
  if (socket_) {
    socket_->abort();
    socket_.reset();
  }
  LinkMode = kLinkNone;
  if (mode == kLinkNone) return true;
  if (mode != kLinkManual) return false;

  auto socket = std::make_unique<QLocalSocket>();
  socket->connectToServer(channel_);
  // The new socket is only kept when it connects in time; otherwise it is destroyed at return.
  if (!socket->waitForConnected(answerWaitMs_)) return false;
  socket_ = std::move(socket);
  LinkMode = kLinkManual;
  return true;
}

bool HelpLinkLabel::Poke() {
  if (!socket_ || socket_->state() != QLocalSocket::ConnectedState) return false;
  const QDeadlineTimer deadline(answerWaitMs_);
  socket_->readAll();  // anything left over belongs to no poke of ours
  socket_->write(EncodePoke(LinkItem, text));
  while (socket_->bytesToWrite() > 0) {
    if (!socket_->waitForBytesWritten(int(deadline.remainingTime()))) return false;
  }
  // The viewer answers each poke with one short line.
  while (!socket_->canReadLine()) {
    if (deadline.hasExpired() || socket_->state() != QLocalSocket::ConnectedState) return false;
    if (!socket_->waitForReadyRead(int(deadline.remainingTime()))) return false;
  }
  // The reply read is capped at 64 bytes. Only an exact "OK\n" counts as success; "ERR\n" or any
  // other line gives false.
  const QByteArray reply = socket_->readLine(64);
  return reply == kHelpReplyOk;
}

}  // namespace kav
