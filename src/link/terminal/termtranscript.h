#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace kav {

// A drive's power-up packet as the terminal collects it: 255 and two bytes.
using PowerUpPacket = QByteArray;

// The drive terminal's transcript and what it answers, without the window:
// command echoes, received characters, the drives' power-up packet.
class TermTranscript {
 public:
  // Past this length the transcript keeps its text from the 2000th
  // character on.
  static constexpr int kTrimAbove = 4000;
  static constexpr int kKeepFrom = 1999;

  // The command box's text after Enter: it is sent as typed (its line
  // break included) and echoed. Returns the bytes to send.
  QByteArray Command(const QString& boxText);
  // Echoes PendingCommand: "$", the command less its last two characters,
  // "$", CR LF; then empties it.
  void CheckIdle();

  struct Reaction {
    QByteArray send;  // to the hub ("00" on a power-up packet under 100)
    bool beep = false;
  };
  // One received character (0..255).
  Reaction ProcessChar(uint8_t c);

  const QString& History() const { return history_; }
  // How often the transcript has been cut: a view that shows it can append
  // what is new while this stays the same.
  long long Trims() const { return trims_; }
  QString PendingCommand;
  bool PowerUpActive = false;
  QByteArray PowerUpBytes;

 private:
  Reaction DoPowerUp(const PowerUpPacket& packet);
  void Append(const QString& text);
  QString history_;
  long long trims_ = 0;
};

}  // namespace kav
