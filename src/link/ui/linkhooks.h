#pragma once
#include <QWidget>

#include "link/hublink.h"

namespace kav {

// The windowing side of a transfer over Qt: the two progress windows, the
// event-loop yield and the beep. The windows are children of `parent`.
LinkUi MakeQtLinkUi(QWidget* parent);

}  // namespace kav
