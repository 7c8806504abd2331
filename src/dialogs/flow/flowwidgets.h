#pragma once
// Small widget helpers of the flow dialogs.
#include <QString>
#include <functional>

#include "model/twips.h"

class QGroupBox;
class QLayout;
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

// The windows whose heights are given in twips draw their text in the main
// window's font, for which those heights are made.
void UseDesignFont(QWidget* window);

// A compact box layout: small margins and spacing.
void Compact(QLayout* layout, int margin = 4, int spacing = 2);

// Fixes the window's width at what its layout needs with every control
// shown (before any is hidden), so switching modes never changes it.
void FixWidth(QWidget* window);

// The window's height: an outer height in twips (model/twips.h). The
// layout's minimum size does not override it: the contents are laid out to
// fit.
void SetHeightTwips(QWidget* window, int twips);
// The inner height SetHeightTwips gives the window now.
int InnerHeightTwips(const QWidget* window, int twips);

}  // namespace kav
