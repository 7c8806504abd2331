#pragma once
#include <functional>

class QLineEdit;
class QWidget;

namespace kav {

// The dialogs' text boxes: the whole text is selected when the box gets the
// focus, and `onFocusLost` (the box's clean-up) runs when it loses it after
// the user changed it (its modified flag; code that sets the text clears it).
// With `always`, the clean-up runs on every loss of focus, edited or not
// (the drive window's boxes).
void WatchTextBox(QLineEdit* box, std::function<void()> onFocusLost = {}, bool always = false);

// Runs a box's clean-up when the user changed the box since it was last set
// or cleaned up, and marks it clean.
void RunCleanUp(QLineEdit* box, const std::function<void()>& cleanUp);
// Marks every text box of a window as unchanged by the user (a window that
// shows a new line).
void ForgetEdits(const QWidget& window);

}  // namespace kav
