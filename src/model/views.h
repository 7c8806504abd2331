#pragma once

namespace kav {

// What the program model asks of the listing and the main window when the
// program changes. The main window implements it; the model and the tests
// use NullView (does nothing) or a recording view.
class ListingView {
 public:
  virtual ~ListingView() = default;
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
};

// A view that does nothing.
ListingView& NullView();

}  // namespace kav
