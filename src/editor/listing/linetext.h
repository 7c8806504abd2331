#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "model/appstate.h"

namespace kav {

// The one-line texts the program listing shows for each program line, and
// the small naming helpers the listing and the printed listing share.
// Nothing here touches a window: the listing puts the results into its rows.

// The name of input `code` on `axis`: 128 and up "X0".."X7"; below 8 the
// input number 1..8 ("X1".."X8" on a W or J edition); 8..127 "X0"...
QString InputName(const AxisConfig& cfg, int code, int axis);
QString InputName(const AppState& st, int code, int axis);

// "0%", "25%", "50%", "100%" for idle-current codes 0..3, else "".
QString IdlePercentText(int code);

// Every "&" doubled, so that a label shows the text as typed.
QString DoubleAmps(const QString& text);

// Seconds of a Wait Time line: duration (1/100 s) in its shortest decimal
// form: 150 "1.5", 100 "1", 5 "0.05".
QString WaitSecondsText(int32_t hundredths);

// Texts of the multi-input If (type 20) and Wait (type 23) lines.
QString MultiIfText(const AppState& st, int line);
QString MultiWaitText(const AppState& st, int line);

// The caption a row shows for a line. `cutToWidth` is set for operator-panel
// prompts, whose caption is shortened to the row's width (CutToWidth).
struct RowText {
  QString caption;
  bool cutToWidth = false;
};

// No value for the types that build no text (the follow-knob line, 26 and
// unknown codes): the row keeps the caption it shows. Lines outside 0..200
// give no value either.
std::optional<RowText> LineText(const AppState& st, int line);

// Drops characters from the end of text until width(text) <= limit or the
// text is empty.
QString CutToWidth(const QString& text, int limit,
                   const std::function<int(const QString&)>& width);

}  // namespace kav
