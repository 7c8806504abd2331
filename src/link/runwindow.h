#pragma once
#include <QString>
#include <array>

namespace kav {

// The four indicator arrays of a run window (one column per axis).
enum class IoArray { INlo, OUTlo, INX, OUTY };
// The pictures an indicator shows: lit and unlit green, lit and unlit red
// (limit inputs), state unknown; black is held by the window and never shown.
enum class Led { Green, GreenOff, Red, RedOff, Unknown, Black };

inline constexpr int kPanelLines = 4;
using PanelLines = std::array<QString, kPanelLines>;

// What the receive handler and the status display ask of a run window: the
// status window (ExecStatus) and the operator-panel emulator (fakeMMI)
// implement it. Both carry the tag "status".
class RunWindow {
 public:
  virtual ~RunWindow() = default;
  // True while the window is shown (whatever window has the focus).
  virtual bool IsShown() const = 0;
  // Hides the window, which ends its modal showing.
  virtual void HideWindow() = 0;
  // The hub finished a single step: the step picture goes grey and the
  // pause picture red.
  virtual void StepDone() = 0;
  // Gives one indicator a picture; an element outside its array is ignored.
  virtual void SetIndicator(IoArray array, int element, Led picture) = 0;
  // The four panel display lines (the emulator only).
  virtual void ShowPanelLines(const PanelLines& /*lines*/) {}
  // The emulator answers true.
  virtual bool IsPanel() const { return false; }
};

// The two run windows as the receive handler finds them. Either may be
// missing (not created yet).
struct RunWindows {
  RunWindow* status = nullptr;  // ExecStatus
  RunWindow* panel = nullptr;   // fakeMMI

  // The run window that is shown: the emulator first, then the status
  // window; none when neither is shown.
  RunWindow* Active() const {
    if (panel && panel->IsShown()) return panel;
    if (status && status->IsShown()) return status;
    return nullptr;
  }
  // Hides the shown run window: the emulator first, then the status window.
  void HideActive() const {
    if (panel && panel->IsShown()) panel->HideWindow();
    if (status && status->IsShown()) status->HideWindow();
  }
};

}  // namespace kav
