#pragma once
// Small widget helpers of the flow dialogs.
#include <QString>
#include <functional>

#include "model/twips.h"

class QGroupBox;
class QLabel;
class QWidget;

namespace kav {

// A heading row: the listing's picture of an instruction type (none for a
// negative type) and a text.
QWidget* MakeHeading(QWidget* parent, const QString& text, int type = -1);

// A frame with an object name and a caption.
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption);

// Spin buttons "Spin1" with "Spin1Up" and "Spin1Down" that leave the focus
// where it is; `step` runs with true for up.
QWidget* MakeSpinButtons(QWidget* parent, std::function<void(bool up)> step);

// Window heights are outer heights in twips (model/twips.h). The window
// keeps its width and never gets smaller than its contents need.
void SetHeightTwips(QWidget* window, int twips);

}  // namespace kav
