#pragma once
#include <functional>

namespace kav {

// A transfer's progress window (downbox, upbox): a bar 10 to 200 pixels wide
// on a 200-pixel panel, shown without being modal.
class ProgressView {
 public:
  virtual ~ProgressView() = default;
  // Shows the window and paints it at once.
  virtual void ShowBox() = 0;
  virtual void SetBar(int pixels) = 0;
  // Shows the window again, in front of the others.
  virtual void Raise() = 0;
  virtual void HideBox() = 0;
};

// A progress view that shows nothing (tests, and the program before the
// windows exist).
class NullProgress : public ProgressView {
 public:
  void ShowBox() override {}
  void SetBar(int) override {}
  void Raise() override {}
  void HideBox() override {}
};

// What a transfer needs of the windowing side.
struct TransferUi {
  ProgressView* downbox = nullptr;
  ProgressView* upbox = nullptr;
  // Lets the event loop run (the transfers yield where told).
  std::function<void()> yield;
};

}  // namespace kav
