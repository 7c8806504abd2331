/*
 * Turns each run-button click into the one command byte to send, or nothing, and keeps the
 * pictures, Running and the update caption in step. Once Stop has returned its byte, every click
 * method returns nothing until Activate clears the pending STOP.
 */
#include "link/runwindows/runbuttons.h"

namespace kav {

namespace {
const QString kPausedText = QStringLiteral("Status updated about 10 times/second");
}

QString RunButtons::RunningText() const {
  // A Status window reports per line, any other kind per instruction.
  return kind_ == RunKind::Status ? QStringLiteral("Status updated at start of each line")
                                  : QStringLiteral("Status updated at start of each instruction");
}

void RunButtons::Activate() {
  stopping_ = false;
  Running = true;
  play = PlayPic::PlayGreen;
  pause = PausePic::PauseGray;
  step = StepPic::StepGray;
  updateText_ = RunningText();
}

std::optional<char> RunButtons::Stop() {
  if (stopping_) return std::nullopt;
  stopping_ = true;
  return RunCommand::Stop;
}

std::optional<char> RunButtons::Reset() const {
  if (stopping_) return std::nullopt;
  return RunCommand::Reset;
}

std::optional<char> RunButtons::Pause() {
  if (stopping_) return std::nullopt;
  std::optional<char> send;
  if (Running) {
    send = RunCommand::Pause;
    play = PlayPic::PlayGray;
    Running = false;
    pause = PausePic::PauseRed;
  }
  // Set even when already paused, so a second Pause still refreshes the caption.
  updateText_ = kPausedText;
  return send;
}

std::optional<char> RunButtons::Play() {
  if (stopping_) return std::nullopt;
  step = StepPic::StepGray;
  std::optional<char> send;
  if (!Running) {
    send = RunCommand::Play;
    play = PlayPic::PlayGreen;
    Running = true;
    pause = PausePic::PauseGray;
  }
  updateText_ = RunningText();
  return send;
}

std::optional<char> RunButtons::Step() {
  // After Activate the run picture is green, so Step does nothing until Pause has turned it grey;
  // a yellow step waits for StepDone.
  if (stopping_ || step == StepPic::StepYellow || play == PlayPic::PlayGreen) return std::nullopt;
  step = StepPic::StepYellow;
  pause = PausePic::PauseGray;
  return RunCommand::Step;
}

void RunButtons::StepDone() {
  step = StepPic::StepGray;
  pause = PausePic::PauseRed;
}

std::optional<char> RunButtons::Key(char c) const {
  if (stopping_ || c == 0) return std::nullopt;
  return c;
}

}  // namespace kav
