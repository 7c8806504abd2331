#pragma once
// The two current panels of the drive window apart from their widgets: the
// servo panel (continuous and peak current) and the integrated-motor panel
// (running, accel/decel and idle current). Positions are hundredths of an
// ampere; the panels edit only the window's working copies.
#include <QString>

#include "drives/driverows.h"

namespace kav {

enum class CurrentPanelKind { None, Servo, Quon };

// Slider ranges in hundredths of an ampere.
struct SliderRange {
  int min, max, single, page, tick;
};
inline constexpr SliderRange kAcontRange{1, 1350, 10, 50, 135};
inline constexpr SliderRange kApeakRange{0, 1800, 10, 50, 180};
inline constexpr SliderRange kAccelRange{1, 500, 10, 50, 100};
inline constexpr SliderRange kRunRange{0, 500, 10, 50, 100};
inline constexpr SliderRange kIdleRange{0, 500, 10, 50, 100};

enum class PanelCurrent { Cont, Peak, Run, Accel, Idle };

class CurrentPanels {
 public:
  explicit CurrentPanels(DriveRows& rows) : rows_(rows) {}

  // Click of a row's current label; false (nothing happens) while a panel is
  // open or when the row shows no current label.
  bool Open(int axis);
  CurrentPanelKind OpenPanel() const { return open_; }

  // A slider moved (or was set): the position after the limit, and the text.
  // A typed value may lie outside the slider's range; the value is kept as
  // typed and the slider shows the nearest end.
  void SetPosition(PanelCurrent which, int position);
  // A panel text box lost the focus.
  void TextLostFocus(PanelCurrent which, const QString& text);

  int Position(PanelCurrent which) const { return pos_[Index(which)]; }
  const QString& Text(PanelCurrent which) const { return text_[Index(which)]; }

  // Panel OK: the positions into the working copies and the row's label.
  void Ok();
  // Panel Cancel, and the window's activation: the panel closes, nothing is
  // stored.
  void Cancel() { open_ = CurrentPanelKind::None; }

  // The servo sliders held to the row's limits.
  void LimitContCurrent();
  void LimitPeakCurrent();

  static float Limit(const DriveRows& rows, int axis, PanelCurrent which);

 private:
  static int Index(PanelCurrent w) { return static_cast<int>(w); }

  DriveRows& rows_;
  CurrentPanelKind open_ = CurrentPanelKind::None;
  int pos_[5] = {};
  QString text_[5];
};

}  // namespace kav
