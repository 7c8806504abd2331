/*
 * Keeps the drive terminal's text and decides what to answer to received bytes. ProcessChar either
 * appends a character or collects a three-byte power-up packet, which DoPowerUp then logs and
 * turns into a reply and a beep. Command and CheckIdle echo typed commands.
 */
#include "link/terminal/termtranscript.h"

namespace kav {

namespace {
// Three zero-padded decimal digits: 7 gives "007" and 255 gives "255".
QString Code3(uint8_t c) { return QStringLiteral("%1").arg(c, 3, 10, QLatin1Char('0')); }
}  // namespace

void TermTranscript::Append(const QString& text) {
  history_ += text;
  // The trim count lets a view tell a cut from growth. Example: at 4001 characters, mid(1999)
  // keeps 2002.
  if (history_.size() > kTrimAbove) {
    history_ = history_.mid(kKeepFrom);
    ++trims_;
  }
}

QByteArray TermTranscript::Command(const QString& boxText) {
  PendingCommand += boxText;
  const QByteArray send = boxText.toLatin1();
  CheckIdle();
  return send;
}

void TermTranscript::CheckIdle() {
  // Drops the last two characters, normally the CR LF of the Enter key: "AB\r\n" echoes as "$AB$".
  // Text shorter than two characters echoes as "$$".
  const QString body = PendingCommand.size() >= 2 ? PendingCommand.chopped(2) : QString();
  Append(QLatin1Char('$') + body + QStringLiteral("$\r\n"));
  PendingCommand.clear();
}

TermTranscript::Reaction TermTranscript::ProcessChar(uint8_t c) {
  if (PowerUpActive) {
    PowerUpBytes.append(static_cast<char>(c));
    if (PowerUpBytes.size() >= 3) return DoPowerUp(PowerUpBytes);
    return {};
  }
  // A 255 is held back rather than shown, together with the two bytes that follow it, as a
  // power-up packet.
  if (c == 255) {
    PowerUpActive = true;
    PowerUpBytes = QByteArray(1, static_cast<char>(c));
    return {};
  }
  // A byte that is not printable ASCII, CR or LF is shown by its code in brackets, so 7 appears as
  // "[007]".
  if ((c >= 32 && c <= 126) || c == 13 || c == 10)
    Append(QString(QChar(c)));
  else
    Append(QLatin1Char('[') + Code3(c) + QLatin1Char(']'));
  if (c == 13) Append(QStringLiteral("\n"));
  return {};
}

TermTranscript::Reaction TermTranscript::DoPowerUp(const PowerUpPacket& packet) {
  const auto b = [&](int i) { return static_cast<uint8_t>(packet[i]); };
  Append(QLatin1Char('{') + Code3(b(0)) + QLatin1Char('-') + Code3(b(1)) + QLatin1Char('-') + Code3(b(2)) +
         QStringLiteral("}\r\n"));
  Reaction r;
  if (b(0) == 255) {
    // The third byte picks the reply: {255-000-050} is answered with "00" and a beep, while
    // {255-000-150} only beeps.
    if (b(2) < 100) r.send = QByteArrayLiteral("00");
    r.beep = true;
  }
  PowerUpActive = false;
  PowerUpBytes.clear();
  return r;
}

}  // namespace kav
