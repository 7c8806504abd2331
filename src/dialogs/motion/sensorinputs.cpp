/*
 * Builds the InputProfile that the sensor and Seek Home input choices show, from the capability
 * flags of the drive model: captions, which of the 16 slots are visible and enabled, and layout
 * hints. Stored IOnum elements map to slots through InputSlot, and every profile lookup goes
 * through it, so unknown elements read as hidden and disabled. SensorInputs and HomeInputs each
 * fill a fresh profile in the same order: captions, then enabled states, then visibility per drive
 * family. The clean-up functions pass the model and the window's InputChoice on to the shared
 * IOnum clean-up.
 */
#include "dialogs/motion/sensorinputs.h"


#include "dialogs/common/axislist.h"
#include "dialogs/common/drivecaps.h"
#include "model/models.h"

namespace kav::motion {

namespace {
bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
}  // namespace

// Each family test reads one flag from CapsOfModel.
bool CORVA_W(int m) { return CapsOfModel(m).corvaW; }
bool CORVA_WX(int m) { return CapsOfModel(m).corvaWX; }
bool CORVA_JX(int m) { return CapsOfModel(m).corvaJX; }
bool CORVA_Ixo(int m) { return CapsOfModel(m).corvaIxo; }
bool CORVAAC_Ixo(int m) { return CapsOfModel(m).corvaAcIxo; }
bool Corva_servo(int m) { return CapsOfModel(m).corvaServo; }

// For example, element 3 maps to slot 3, element 130 to slot 10, and element 8 to -1.
int InputSlot(int element) {
  if (InRange(element, 0, 7)) return element;
  if (InRange(element, kXInput0, kXInput0 + 7)) return element - kXInput0 + 8;
  return -1;
}

// There is no range check: slots 8..15 map to 128..135, and any slot below 8 is returned
// unchanged.
int InputElement(int slot) { return slot < 8 ? slot : kXInput0 + slot - 8; }

// Elements without a slot read as hidden, disabled and without a caption, so the arrays are never
// indexed with -1.
bool InputProfile::Visible(int element) const {
  const int s = InputSlot(element);
  return s >= 0 && visible[s];
}
bool InputProfile::Enabled(int element) const {
  const int s = InputSlot(element);
  return s >= 0 && enabled[s];
}
QString InputProfile::Caption(int element) const {
  const int s = InputSlot(element);
  return s >= 0 ? captions[s] : QString();
}

namespace {

QString N(int i) { return QString::number(i); }

void XCaptions(InputProfile& p, const QString& x0) {
  p.captions[8] = x0;
  for (int i = 1; i <= 7; ++i) p.captions[8 + i] = QStringLiteral("X") + N(i);
}

// Callers here pass only elements 0..7 and 128..135, whose slots are valid.
void Show(InputProfile& p, int element, bool on) { p.visible[InputSlot(element)] = on; }

}  // namespace

// The tests run in order, so a model with more than one family flag gets the captions of the first
// match.
std::array<QString, 8> LabelInputs(int m) {
  if (CORVA_W(m))
    return {"X1/cwjog", "X2/ccwjog", "X3", "X4", "X5", "X6/ccwlim", "X7/cwlim", "8"};
  if (IsDrunWPlusQuon(m)) return {"1/cwlim", "2/ccwlim", "3", "4", "5", "6", "7", "8"};
  if (CORVA_WX(m) || CORVA_JX(m)) return {"1", "2", "3", "4", "5", "6", "7", "8"};
  if (CORVAAC_Ixo(m)) return {"1", "2", "3", "4", "5/cwjog", "6/ccwjog", "7", "8"};
  return {"1", "2", "3", "4", "5/cwjog", "6/ccwjog", "7/cwlim", "8/ccwlim"};
}

// Every input starts enabled, and the pair that serves as limit switches for the family is enabled
// only in limit mode 2; for example, a W drive in mode 0 dims elements 5 and 6.
std::array<bool, kInputSlots> DimLimits(int m, int limitMode) {
  std::array<bool, kInputSlots> en;
  en.fill(true);
  const bool free = limitMode == 2;  // no limit switches: the limit inputs may be sensors
  auto limit = [&](int a, int b) {
    en[InputSlot(a)] = free;
    en[InputSlot(b)] = free;
  };
  if (CORVA_W(m)) limit(5, 6);
  else if (CORVAAC_Ixo(m) || CORVA_WX(m) || CORVA_JX(m)) limit(134, 135);
  else if (IsDrunWPlusQuon(m)) limit(0, 1);
  else limit(6, 7);
  return en;
}

InputProfile SensorInputs(int m, int limitMode) {
  InputProfile p;
  const auto labels = LabelInputs(m);
  for (int i = 0; i < 8; ++i) p.captions[i] = labels[i];
  XCaptions(p, QStringLiteral("X0 Encoder Index"));
  p.enabled = DimLimits(m, limitMode);
  // X1..X7 are shown only for Ixo, WX and JX drives, and X0 only for servo, Ixo and W drives.
  const bool xs = CORVA_Ixo(m) || CORVA_WX(m) || CORVA_JX(m);
  for (int e = 129; e <= 135; ++e) Show(p, e, xs);
  const bool x0 = Corva_servo(m) || CORVA_Ixo(m) || CORVA_W(m);
  Show(p, 128, x0);
  p.servoOnlyVisible = x0;
  // Elements 0..2 are always shown; a model for which IsDrunWPlusQuon holds hides 3..7 and gets
  // the short frame.
  for (int e = 0; e <= 2; ++e) Show(p, e, true);
  if (IsDrunWPlusQuon(m)) {
    for (int e = 3; e <= 7; ++e) Show(p, e, false);
    p.frameHeightTwips = 1350;
  } else {
    for (int e = 3; e <= 6; ++e) Show(p, e, true);
    Show(p, 7, !CORVA_W(m));
    p.frameHeightTwips = 3315;
  }
  return p;
}

int CleanUpIOnum(int v, int m) { return kav::CleanUpIOnum(v, m, InputChoice::Sensor); }

std::array<QString, 6> HomeLabelInputs(int m) {
  if (CORVA_W(m)) return {"X1/cwjog", "X2/ccwjog", "X3", "X4", "X5", "X6/ccwlim"};
  if (CORVA_WX(m) || CORVA_JX(m)) return {"1", "2", "3", "4", "5", "6"};
  return {"1", "2", "3", "4", "5/cwjog", "6/ccwjog"};
}

InputProfile HomeInputs(int m) {
  InputProfile p;
  const auto labels = HomeLabelInputs(m);
  for (int i = 0; i < 6; ++i) p.captions[i] = labels[i];
  // Elements 6 and 7 get captions but are disabled just below, so they can never be chosen.
  p.captions[6] = QStringLiteral("7");  // Seek Home has no elements 6 and 7
  p.captions[7] = QStringLiteral("8");
  XCaptions(p, QStringLiteral("X0 (Index)"));
  p.enabled.fill(true);
  p.enabled[6] = p.enabled[7] = false;
  const bool xs = CORVA_Ixo(m) || CORVA_WX(m) || CORVA_JX(m);
  for (int e = 129; e <= 133; ++e) Show(p, e, xs);
  // X6 and X7 are shown only on Ixo drives that are not the AC version.
  const bool x67 = CORVA_Ixo(m) && !CORVAAC_Ixo(m);
  Show(p, 134, x67);
  Show(p, 135, x67);
  // Only element 2 is shown, and forcedInput makes the window select it by itself.
  if (IsDrunWPlusQuon(m)) {
    for (int e = 0; e <= 5; ++e) Show(p, e, e == 2);
    p.forcedInput = 2;
  } else {
    for (int e = 0; e <= 4; ++e) Show(p, e, true);
    Show(p, 5, !CORVA_W(m));
  }
  const bool x0 = Corva_servo(m) || CORVA_Ixo(m) || CORVA_W(m) || CORVA_WX(m) || CORVA_JX(m);
  Show(p, 128, x0);
  p.servoOnlyVisible = false;
  return p;
}

int HomeCleanUpIOnum(int v, int m) { return kav::CleanUpIOnum(v, m, InputChoice::SeekHome); }

std::array<QString, 4> SensorConditionCaptions(bool withReturn) {
  if (withReturn) return {"High (open)", "Low (closed)", "Rising Edge", "Falling Edge"};
  return {"High", "Low", "Rising Edge", "Falling Edge"};
}

std::array<QString, 4> HomeConditionCaptions() { return {"High", "Low", "Rising Edge", "Falling Edge"}; }

int ConditionIndex(int stored) { return ChoiceIndex(stored, 4); }

QString HiddenInputMessage() { return QStringLiteral("Please select an input for the home sensor."); }
QString HiddenInputTitle() { return QStringLiteral("Error"); }

}  // namespace kav::motion
