#pragma once

namespace kav {

// The main window's part in a transfer that yields to the event loop: while
// held, what would change or destroy the program or talk to the hub is
// disabled; released, every control is as it was. Reached only through
// TransferSession (model/transfersession.h).
class TransferControls {
 public:
  virtual ~TransferControls() = default;
  virtual void HoldForTransfer(bool /*held*/) {}
};

// What the program model asks of the listing and the main window when the
// program changes. The main window implements it; the model and the tests
// use NullView (does nothing) or a recording view.
class ListingView : public TransferControls {
 public:
  virtual void ShowLineText(int /*line*/) {}
  virtual void ShowLineIcon(int /*line*/, int /*type*/) {}
  virtual void UnhighlightDesc(int /*line*/) {}
  virtual void DrawArrows() {}
  virtual void MarkConcurrent() {}
  virtual void ShowDriveLabels() {}
  // The hub-model choice, the limit setting or the shown firmware changed in
  // the state; the window brings its controls in line.
  virtual void HubModelChanged() {}
  virtual void LimitSettingChanged() {}
  virtual void FirmwareTextChanged() {}
  virtual void CaptionChanged() {}
  // The selected port (state.PortIndex) changed; the window shows it on the
  // port buttons.
  virtual void PortSelectionChanged() {}
};

// A view that does nothing.
ListingView& NullView();

// What a running program shows on the listing: the executing line in
// yellow, a reported line in red, the plain look again, and the
// program-counter marker beside the rows. Lines are 0-based listing lines;
// a line outside 0..199 is ignored. The main window implements it; the
// receive handler and the run windows reach it through AppState.
class RunDisplay {
 public:
  virtual ~RunDisplay() = default;
  // Yellow background and icon; scrolls the line into view.
  virtual void ShowLine(int /*line*/) {}
  // Red background and icon; scrolls the line into view.
  virtual void ShowRedLine(int /*line*/) {}
  // The line's normal background (light cyan at the limit-branch target)
  // and icon; no scrolling.
  virtual void HideYelLine(int /*line*/) {}
  // HideYelLine for every line 0..199; the marker is left alone.
  virtual void ClearAnimation() {}
  // Scrolls the listing so that the line's row is in view.
  virtual void AutoScroll(int /*line*/) {}
  // The program-counter marker: its top edge in listing units (row r at
  // 24 * r) and shown; or hidden.
  virtual void ShowProgCounter(int /*top*/) {}
  virtual void HideProgCounter() {}
};

// A run display that does nothing.
RunDisplay& NullRunDisplay();

}  // namespace kav
