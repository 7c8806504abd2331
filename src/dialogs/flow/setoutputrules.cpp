/*
 * Works out which output elements an axis-list entry shows and how they are captioned, cleans the
 * pulse-width text, and moves the fields between a program line and the Set Output window. Load
 * and CleanUp both test the selected output against OutputsOf for the same axis and fall back to
 * element 0 when it is not shown. Store reads the pulse width back through CleanPulseWidth, so the
 * stored Duration is limited to 5..500 even if the box was never cleaned.
 */
#include "dialogs/flow/setoutputrules.h"

#include <algorithm>

#include "dialogs/common/axislist.h"
#include "dialogs/common/drivecaps.h"
#include "model/numconv.h"

namespace kav {

namespace {
constexpr int kPulseMin = 5;
constexpr int kPulseMax = 500;
}  // namespace

bool OutputLayout::Shows(int element) const {
  return std::any_of(shown.begin(), shown.end(), [element](const OutputPlace& p) { return p.element == element; });
}

OutputLayout OutputsOf(const AppState& st, int entry) {
  OutputLayout l;
  const int model = EntryModel(st, entry);
  const DriveCaps caps = CapsOfModel(model);
  // Only entries whose model is one of these get "Y1".."Y3" captions for elements 0..2; every
  // other model gets plain digits. Element 3 is always captioned "4".
  const bool yNames = model == 10 || model == 12 || model == 14 || model == 15 || model == 16 || model == 18;
  for (int k = 0; k < 3; ++k) l.captions[k] = yNames ? QStringLiteral("Y%1").arg(k + 1) : QString::number(k + 1);
  l.captions[3] = QStringLiteral("4");
  // The checks run in order, so a three-input drive gets its single-output layout even if it also
  // has four outputs or external I/O.
  if (caps.threeInputs) {
    l.shown = {{0, 240, 390}};
  } else if (FourOutputs(st, entry)) {
    l.shown = {{0, 60, 390}, {1, 540, 390}, {2, 1020, 390}, {3, 1500, 390}};
  } else if (caps.extIO) {
    // This layout alone puts elements 128..130 on a second row under outputs 1..4.
    l.shown = {{0, 60, 240},   {1, 540, 240},   {2, 1020, 240},  {3, 1500, 240},
               {128, 60, 540}, {129, 720, 540}, {130, 1380, 540}};
  } else {
    l.shown = {{0, 240, 390}, {1, 840, 390}, {2, 1440, 390}};
  }
  return l;
}

QString SetOutputRules::CleanPulseWidth(const QString& text) {
  // The number read from the text is clamped first and then rounded. For example, 2 becomes "5",
  // 250.5 becomes "250" and 251.5 becomes "252".
  const double v = std::clamp(LeadingNumber(text), static_cast<double>(kPulseMin), static_cast<double>(kPulseMax));
  return IntText(RoundHalfEven(v));
}

SetOutputFields SetOutputRules::Load(ProgLine& line, AppState& st) const {
  Fields f;
  f.axis = AxisListIndex(line.Axis, static_cast<int>(AxisListNames(st, HubEntry::With).size()));
  f.ioNum = OutputsOf(st, f.axis).Shows(line.IOnum) ? line.IOnum : 0;
  f.ioCond = ChoiceIndex(line.IOcond, 4);
  if (line.Duration < 1) line.Duration = 1;
  // A Duration of 1 therefore shows as "5", and one above 500 shows as "500".
  f.pwText = CleanPulseWidth(IntText(line.Duration));
  return f;
}

SetOutputFields SetOutputRules::CleanUp(const Fields& f, const AppState& st) const {
  Fields out = f;
  out.pwText = CleanPulseWidth(f.pwText);
  // For example, element 128 on an entry without the external-I/O layout becomes 0.
  if (!OutputsOf(st, f.axis).Shows(f.ioNum)) out.ioNum = 0;
  return out;
}

int16_t SetOutputRules::Type(const Fields& /*f*/) const { return kSetOutput; }

void SetOutputRules::Store(const Fields& f, ProgLine& line, AppState& /*st*/) const {
  line.Axis = static_cast<int16_t>(f.axis);
  line.IOnum = static_cast<int16_t>(f.ioNum);
  line.IOcond = static_cast<int16_t>(f.ioCond);
  // The number is taken from the cleaned text, so the stored value is always the whole number the
  // box would show.
  line.Duration = static_cast<int32_t>(LeadingNumber(CleanPulseWidth(f.pwText)));
}

}  // namespace kav
