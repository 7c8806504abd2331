/*
 * Turns the hub's per-axis status messages into IoSet lists for the run windows. StatusIndicators
 * picks the decoder by code range, and each decoder takes the axis from the code's offset to the
 * first code of its range. In every bit set, a 0 bit lights its indicator and a 1 bit leaves it
 * unlit. The drive model, its revision and LimitMode decide which array the bits land in, whether
 * they show red or green, or whether they show the unknown picture.
 */
#include "link/runwindows/iostatus.h"

#include "link/runwindows/grids.h"
#include "model/models.h"

namespace kav {

namespace {

using C = int;

int ModelOf(const AppState& st, int axis) { return GridModel(st, axis); }
bool IsWorJ(int m) { return IsCorvaW(m) || IsCorvaJ(m); }
bool IsIxoWxJx(int m) { return IsCorvaIxo(m) || IsCorvaWX(m) || IsCorvaJX(m); }
// Below kIoRevision, a drive's Y outputs and extended inputs show as unknown.
bool RevisionKnown(const AppState& st, int axis) { return st.Axes.DriveRevision[axis] >= kIoRevision; }

// Example: with bits 0b101, j = 1 gives Green (lit) and j = 2 gives GreenOff.
Led Green(int bits, int j) { return (bits >> j) & 1 ? Led::GreenOff : Led::Green; }
Led RedOrGreen(bool red, int bits, int j) {
  const bool off = (bits >> j) & 1;
  if (red) return off ? Led::RedOff : Led::Red;
  return off ? Led::GreenOff : Led::Green;
}

void Outputs(const AppState& st, int axis, int outputs, std::vector<IoSet>& out) {
  const int m = ModelOf(st, axis);
  // W and J drives put output bits 0..2 on Y1..Y3 only. Other drives put bits 0..3 on OUT1..OUT4,
  // and Ixo, WX and JX drives also put bits 4..6 on Y1..Y3.
  if (IsWorJ(m)) {
    for (int k = 0; k < 3; ++k) out.push_back({IoArray::OUTY, axis * 3 + k, Green(outputs, k)});
    return;
  }
  for (int k = 0; k < 4; ++k) out.push_back({IoArray::OUTlo, axis * 4 + k, Green(outputs, k)});
  if (!IsIxoWxJx(m)) return;
  const bool known = IsTolmModel(m) || RevisionKnown(st, axis);
  for (int k = 4; k <= 6; ++k)
    out.push_back({IoArray::OUTY, axis * 3 + k - 4, known ? Green(outputs, k) : Led::Unknown});
}

}  // namespace

bool RedLED(const AppState& st, int input, int axis) {
  const int m = ModelOf(st, axis);
  // An axis outside the table reads as limit mode 0.
  const int mode = axis >= 0 && axis < kAxisSlots ? st.Axes.LimitMode[axis] : 0;
  return (input == 6 || input == 7) && !IsCorvaAC(m) && !IsTolmModel(m) && mode != 2;
}

std::vector<IoSet> ShowStatus(const AppState& st, const HubMsg& m) {
  std::vector<IoSet> out;
  const int axis = m.Code() - HubMessageCode::AxisStatusFirst;
  if (axis < 0 || axis > 7) return out;
  // B3 adds 16 per unit: B2 = 3 and B3 = 1 give 19, which is bits 0, 1 and 4, so IN1, IN2 and IN5
  // show unlit.
  const int inputs = m.B2() + 16 * m.B3();
  const int model = ModelOf(st, axis);
  for (int j = 0; j < 8; ++j) {
    IoSet s{IoArray::INlo, axis * 8 + j, Led::Green};
    // W and J drives take the input bits on X1..X7 instead, and the eighth bit, which has no X
    // row, is dropped. RedLED is still asked by bit index, so bit 6 (X7) can show red.
    if (IsWorJ(model)) {
      if (j == 7) continue;
      s.array = IoArray::INX;
      s.element = axis * 7 + j;
    }
    s.led = RedOrGreen(RedLED(st, j, axis), inputs, j);
    out.push_back(s);
  }
  Outputs(st, axis, m.B4(), out);
  return out;
}

std::vector<IoSet> ShowXStatus(const AppState& st, const HubMsg& m) {
  std::vector<IoSet> out;
  const int axis = m.Code() - HubMessageCode::XInputStatusFirst;
  if (axis < 0 || axis > 7) return out;
  const int bits = m.B2() + 16 * m.B3();
  const int model = ModelOf(st, axis);
  // X inputs show as unknown unless the drive is W, J or Tolm or its revision is at least
  // kIoRevision.
  const bool known = IsWorJ(model) || IsTolmModel(model) || RevisionKnown(st, axis);
  for (int j = 0; j < 7; ++j) {
    IoSet s{IoArray::INX, axis * 7 + j, Led::Unknown};
    if (known) {
      // X6 and X7 (bits 5 and 6) show red unless IsCorvaDcIxo holds or the axis has limit mode 2.
      const bool limit = (j == 5 || j == 6) && !IsCorvaDcIxo(model) && st.Axes.LimitMode[axis] != 2;
      s.led = RedOrGreen(limit, bits, j);
    }
    out.push_back(s);
  }
  return out;
}

std::vector<IoSet> ShowOutStatus(const AppState& st, const HubMsg& m) {
  std::vector<IoSet> out;
  const int axis = m.Code() - HubMessageCode::OutputStatusFirst;
  if (axis < 0 || axis > 7) return out;
  Outputs(st, axis, m.B2(), out);
  return out;
}

std::vector<IoSet> StatusIndicators(const AppState& st, const HubMsg& m) {
  const C c = m.Code();
  if (c >= HubMessageCode::AxisStatusFirst && c <= HubMessageCode::AxisStatusLast) return ShowStatus(st, m);
  if (c >= HubMessageCode::XInputStatusFirst && c <= HubMessageCode::XInputStatusLast) return ShowXStatus(st, m);
  if (c >= HubMessageCode::OutputStatusFirst && c <= HubMessageCode::OutputStatusLast) return ShowOutStatus(st, m);
  // Codes outside the three ranges give no indicators.
  return {};
}

}  // namespace kav
