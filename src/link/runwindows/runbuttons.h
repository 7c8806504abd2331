#pragma once
#include <QString>
#include <optional>

#include "link/runwindows/grids.h"

namespace kav {

// The pictures the three run buttons show.
enum class PlayPic { PlayGreen, PlayGray };
enum class PausePic { PauseGray, PauseRed };
enum class StepPic { StepGray, StepYellow };

// Commands of the run buttons and keys.
namespace RunCommand {
inline constexpr char Stop = 'S';
inline constexpr char Pause = 'P';
inline constexpr char Play = 'r';
inline constexpr char Step = 'T';
inline constexpr char Reset = '0';
inline constexpr char StatusWindow = 'X';
inline constexpr char PanelWindow = 'M';
}  // namespace RunCommand

// The run state of a run window's five buttons: the pictures and Running.
// Each click gives the byte to send, or nothing. From STOP until the next
// activation nothing is sent at all, so the hub cannot be restarted while
// the window waits to hide.
class RunButtons {
 public:
  explicit RunButtons(RunKind kind) : kind_(kind) {}

  // Activation: running, pictures reset; STOP no longer pending.
  void Activate();
  // STOP: "S" (unless STOP is already pending), then nothing until Activate.
  std::optional<char> Stop();
  // Reset: "0" in any run state.
  std::optional<char> Reset() const;
  // Pause: "P" when running (then paused), else nothing.
  std::optional<char> Pause();
  // Run: the step picture goes grey; "r" when not running (then running).
  std::optional<char> Play();
  // Step: "T" when no step is pending and the run picture is not green.
  std::optional<char> Step();
  // The hub reports the step done: step grey, pause red.
  void StepDone();
  // A key of the panel's keypad: its character (nothing while STOP is
  // pending or for a key that sends nothing).
  std::optional<char> Key(char c) const;

  // The text that says how often the hub updates the status: the status
  // window's caption, the emulator's update label.
  QString UpdateText() const { return updateText_; }

  bool Running = true;
  PlayPic play = PlayPic::PlayGreen;
  PausePic pause = PausePic::PauseGray;
  StepPic step = StepPic::StepGray;
  bool Stopping() const { return stopping_; }

 private:
  QString RunningText() const;
  RunKind kind_;
  bool stopping_ = false;
  QString updateText_;
};

}  // namespace kav
