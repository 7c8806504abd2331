#pragma once
#include <functional>

class QLineEdit;

namespace kav {

// The dialogs' text boxes: the whole text is selected when the box gets the
// focus, and `onFocusLost` (the box's clean-up) runs when it loses it.
void WatchTextBox(QLineEdit* box, std::function<void()> onFocusLost = {});

}  // namespace kav
