#pragma once
// The heading row of a motion window: the instruction's picture and the
// heading text.
#include <QString>

class QWidget;

namespace kav::motion {

QWidget* MakeHeading(QWidget* parent, const QString& text, int instType);

}  // namespace kav::motion
