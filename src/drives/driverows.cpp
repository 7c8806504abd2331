/*
 * Keeps the drive window's row state without its widgets: the list entries, which controls each
 * model's row shows, the clean-ups of typed boxes, the servo current limits, and the model-change
 * rule that refuses "none" on axis 1. Activation copies the working currents from the
 * configuration and records the old steps per unit and per revolution. It then selects each row's
 * model and fills the row, for four or eight rows depending on the hub model. ShowDrives5678 later
 * fills any rows that activation skipped. Apply reads every row through the clean-ups into the
 * configuration, rescales the program against the recorded old scale, and marks the program
 * changed.
 */
#include "drives/driverows.h"

#include <algorithm>

#include "drives/rescale.h"
#include "model/models.h"
#include "model/numconv.h"
#include "model/units.h"

namespace kav {

namespace {

// Inclusive at both ends.
bool In(int c, int lo, int hi) { return c >= lo && c <= hi; }

constexpr int32_t kMaxPitch = 16777215;  // 2^24 - 1
constexpr int32_t kMinCustomSpr = 200, kMaxCustomSpr = 51200;
// The model row 1 falls back to when it holds "none" from a file or upload.
constexpr int kDefaultAxis1Model = 1;

const QString kNoneTitle = QStringLiteral("Drive Model");
const QString kNoneText =
    QStringLiteral("You can't set Axis 1 for \"none\" because the Axis 1 drive supplies power to the hub.");

// The value is rounded half-even, then written as whole-number text.
QString Whole(double v) { return IntText(RoundHalfEven(v)); }

}  // namespace

QStringList ModelEntries() {
  QStringList l;
  for (int k = 0; k < kModelEntries; ++k) l << DriveModelName(k);
  return l;
}

QStringList SprEntries() {
  return {"2000",  "5000",  "10000", "12800", "18000", "20000", "21600",
          "25000", "25400", "25600", "36000", "50000", "50800"};
}

QStringList SprAllEntries() { return QStringList{"200", "400", "1000"} + SprEntries(); }

QStringList LimitEntries() { return {"Closed", "Open", "Not Used"}; }

// Servo codes are 10..18, 20..25 and 48..50.
bool IsServoRow(int m) { return In(m, 10, 18) || In(m, 20, 25) || In(m, 48, 50); }

RowLayout LayoutOf(int m) {
  RowLayout l;
  // Codes outside 1..50, including 0 ("none"), show neither a steps/rev control nor a current
  // control.
  if (m <= 0 || m > 50) return l;
  if (m == 3) {
    l.sprAll = l.txtCurrent = true;
  } else if (m == 8 || m == 9) {
    l.sprText = l.txtCurrent = true;
  } else if (IsServoRow(m)) {
    l.sprText = l.lblCurrent = true;
  } else if (IsQuonModel(m)) {
    l.spr = l.lblCurrent = true;
  } else {
    l.spr = l.txtCurrent = true;
  }
  return l;
}

QString CleanUpSprText(const QString& text) {
  // The value is rounded, then clamped. For example, "1234.5" becomes 1234, "60000" becomes 51200,
  // and text with no number becomes 200.
  double v = static_cast<double>(RoundHalfEven(LeadingNumber(text)));
  if (v < kMinCustomSpr) v = kMinCustomSpr;
  if (v > kMaxCustomSpr) v = kMaxCustomSpr;
  return Whole(v);
}

QString CleanUpUUpitch(const QString& text) {
  double v = LeadingNumber(text);
  if (v > kMaxPitch) v = kMaxPitch;
  // The upper cap is applied first. The negated test also catches a NaN; for example, "0" becomes
  // 1.
  if (!(v >= 1)) v = 1;
  return Whole(v);
}

QString CleanUpCurrentText(const QString& text, int model) {
  double c = LeadingNumber(text);
  if (c == 0) c = 1;  // an empty text or one without a number reads as 1 A
  // After the line above, only negative values are left here. For example, "-3" becomes 0.2 A,
  // before the model maximum is applied.
  if (c <= 0) c = 0.2;
  const double max = MaxDriveCurrent(model);
  if (c > max) c = max;
  return FormatPattern(c, QStringLiteral("0.00"));
}

DriveRows::DriveRows() = default;

int DriveRows::ModelOf(int a) const {
  const int m = rows_.at(a).model;
  // A row with no selection yet (-1) reads as model 0.
  return m < 0 ? 0 : m;
}

float DriveRows::MaxContCurrent(int a) const {
  const int m = ModelOf(a);
  // The continuous limit is 4.5 A for 10, 11, 15, 20 and 21; 5.0 A for 16..18, 24 and 25; 7.0 A
  // for 48..50; and 9.0 A for every other code, including 12..14, 22 and 23.
  if (m == 10 || m == 11 || m == 15 || m == 20 || m == 21) return 4.5f;
  if (In(m, 16, 18) || m == 24 || m == 25) return 5.0f;
  if (In(m, 48, 50)) return 7.0f;
  return 9.0f;
}

float DriveRows::MaxPeakCurrent(int a) const {
  const int m = ModelOf(a);
  if (m == 10 || m == 11 || m == 15) return 13.5f;
  if (In(m, 16, 18)) return 15.0f;
  if (In(m, 48, 50)) return 14.0f;
  return 18.0f;
}

void DriveRows::DispCORVACurrent(int a) {
  const int m = ModelOf(a);
  DriveRow& r = rows_.at(a);
  // Servo rows show "cont (peak)"; for example, 4.5 and 13.5 show as "4.50 (13.5)". Rows of other
  // models keep their label as it was.
  if (IsServoRow(m)) {
    r.currentLabel = FormatPattern(WorkContCurrent[a], QStringLiteral("0.00")) + QStringLiteral(" (") +
                     FormatPattern(WorkPeakCurrent[a], QStringLiteral("0.0")) + QStringLiteral(")");
    r.currentTip = QStringLiteral("Cont current (peak current), click to change");
  } else if (IsQuonModel(m)) {
    r.currentLabel = FormatPattern(WorkRunCurrent[a], QStringLiteral("0.00")) + QStringLiteral(" (") +
                     FormatPattern(WorkAccelCurrent[a], QStringLiteral("0.0")) + QStringLiteral(")");
    r.currentTip = QStringLiteral("Run current (accel current), click to change");
  }
}

bool DriveRows::SelectModel(int a, int m, MessageService& msgs) {
  if (a < 0 || a >= kDriveRows) return false;
  // A model code out of range is taken as "none".
  if (m < 0 || m >= kModelEntries) m = 0;
  // Row index 0 is axis 1.
  if (m == 0 && a == 0) {
    msgs.Show(kNoneText, kNoneTitle, MsgButtons::Ok, MsgIcon::None);
    // Row 1 goes back to the model it showed last; a file or upload may have
    // left it nothing valid to go back to, and then it takes the default.
    int back = PrevAxis1Model;
    // During activation PrevAxis1Model may still hold a value from before, so the default is
    // always used then.
    if (activating_ || back <= 0 || back >= kModelEntries) back = kDefaultAxis1Model;
    // ChangeModel is called directly, so the fallback is not refused again; the call still returns
    // false.
    ChangeModel(0, back);
    return false;
  }
  ChangeModel(a, m);
  return true;
}

void DriveRows::ChangeModel(int a, int m) {
  DriveRow& r = rows_[a];
  r.model = m;
  if (m == 0) return;  // only the model list stays visible
  const double max = MaxDriveCurrent(m);
  if (LeadingNumber(r.current) > max) r.current = SingleText(MaxDriveCurrent(m));
  // r.model is already set, so these limits are those of the new model.
  if (WorkContCurrent[a] > MaxContCurrent(a)) WorkContCurrent[a] = MaxContCurrent(a);
  if (WorkPeakCurrent[a] > MaxPeakCurrent(a)) WorkPeakCurrent[a] = MaxPeakCurrent(a);
  DispCORVACurrent(a);
  // Remembers axis 1's model for the next refusal of "none".
  if (a == 0) PrevAxis1Model = static_cast<int16_t>(m);
}

RowShown DriveRows::Shown(int a) const {
  RowShown s;
  if (a < 0 || a >= kDriveRows) return s;
  // Rows 5 to 8 show nothing while they are hidden.
  if (rows5678Hidden_ && a >= 4) return s;
  s.model = true;
  const int m = ModelOf(a);
  // Row 1 always shows limits and units, even with no model. Other rows show them only when the
  // matching "same" option is off.
  if (a == 0) s.limits = s.units = true;
  if (m == 0) return s;
  const RowLayout l = LayoutOf(m);
  s.name = true;
  s.spr = l.spr;
  s.sprAll = l.sprAll;
  s.sprText = l.sprText;
  s.txtCurrent = l.txtCurrent;
  s.lblCurrent = l.lblCurrent;
  if (a > 0) {
    s.limits = !sameLimits_;
    s.units = !sameUnits_;
  }
  return s;
}

void DriveRows::SelectStoredSpr(int a, const AxisConfig& cfg) {
  const int m = ModelOf(a);
  const int code = cfg.SprCode[a];
  // A code the list cannot show (from a file or an upload) leaves the list
  // where it was.
  if (m == 3) {
    // SPRall entries 0..15 are codes 0..15; SPR entries 0..12 are codes 3..15.
    if (In(code, 0, 15)) rows_[a].sprAll = code;
  } else if (LayoutOf(m).spr) {
    if (In(code, 3, 15)) rows_[a].spr = code - 3;
  }
}

void DriveRows::Activate(const AppState& st, MessageService& msgs) {
  for (int a = 0; a < kDriveRows; ++a) {
    WorkContCurrent[a] = st.Axes.ServoContCurrent[a];
    WorkPeakCurrent[a] = st.Axes.ServoPeakCurrent[a];
    WorkRunCurrent[a] = st.Axes.RunCurrent[a];
    WorkAccelCurrent[a] = st.Axes.AccelCurrent[a];
    WorkIdleCurrent[a] = st.Axes.IdleCurrent[a];
  }
  // A non-zero hub model index gives four rows; zero gives eight.
  if (HubModelIndex(st) != 0) ActivateTresk(st, msgs);
  else ActivateUlvar(st, msgs);
}

void DriveRows::ActivateTresk(const AppState& st, MessageService& msgs) { Activate(st, msgs, 4); }
void DriveRows::ActivateUlvar(const AppState& st, MessageService& msgs) { Activate(st, msgs, 8); }

void DriveRows::Activate(const AppState& st, MessageService& msgs, int n) {
  const AxisConfig& c = st.Axes;
  // The old scale is taken before any row changes, because Apply rescales the program from it.
  for (int a = 0; a < kDriveRows; ++a) OldStepsPerUnit[a] = c.StepsPerUnit[a];
  for (int a = 0; a < kDriveRows; ++a) OldStepsPerRev[a] = StepsPerRev(c, a);
  sameUnits_ = IsSet(c.UnitsSame);
  sameLimits_ = IsSet(c.LimitsSame);
  rows5678Hidden_ = n == 4;
  // While this flag is set, a refused "none" on row 1 falls back to the default model, not to
  // PrevAxis1Model.
  activating_ = true;
  // Cleared so that ShowDrives5678 knows which rows this activation did not fill.
  filled_.fill(false);
  for (int a = 0; a < n; ++a) {
    SelectModel(a, c.DriveModel[a], msgs);
    FillRow(a, c);
  }
  activating_ = false;
  // Records whatever model row 1 ended with, after any fallback.
  PrevAxis1Model = static_cast<int16_t>(ModelOf(0));
}

void DriveRows::FillRow(int a, const AxisConfig& c) {
  SelectStoredSpr(a, c);
  DriveRow& r = rows_[a];
  r.axisName = c.AxisName[a].left(8);
  // A limit mode outside 0..2 reads as entry 0, "Closed".
  r.limits = In(c.LimitMode[a], 0, 2) ? c.LimitMode[a] : 0;
  r.current = FormatPattern(c.MotorCurrent[a], QStringLiteral("0.00"));
  DispCORVACurrent(a);
  r.sprText = IntText(c.CustomSpr[a]);
  r.uuName = c.UnitName[a].left(4);
  r.uuPitch = IntText(c.StepsPerUnit[a]);
  filled_[a] = true;
}

void DriveRows::HideDrives5678() { rows5678Hidden_ = true; }

void DriveRows::ShowDrives5678(const AxisConfig& cfg) {
  rows5678Hidden_ = false;
  // Rows the last activation left out (it was laid out for four axes) would
  // otherwise show, and OK store, whatever they held before: they are filled
  // from the configuration like the activation fills a row.
  for (int a = 0; a < kDriveRows; ++a) {
    if (filled_[a]) continue;
    // ChangeModel is called directly, so no message is shown. Axis 1 with a stored "none" takes
    // the default model, and other codes are clamped to 0..50.
    ChangeModel(a, a == 0 && cfg.DriveModel[a] == 0 ? kDefaultAxis1Model : std::clamp<int>(cfg.DriveModel[a], 0, 50));
    FillRow(a, cfg);
  }
  // For every row, filled or not, the SPR selection is taken again from the configuration. On rows
  // with a typed steps/rev box, that box's text is reset from the configuration too.
  for (int a = 0; a < kDriveRows; ++a) {
    SelectStoredSpr(a, cfg);
    if (LayoutOf(ModelOf(a)).sprText) rows_[a].sprText = IntText(cfg.CustomSpr[a]);
  }
}

void DriveRows::CleanUpSprText(int a) { rows_.at(a).sprText = kav::CleanUpSprText(rows_.at(a).sprText); }
void DriveRows::CleanUpUUpitch(int a) { rows_.at(a).uuPitch = kav::CleanUpUUpitch(rows_.at(a).uuPitch); }
void DriveRows::CleanUpCurrent(int a) {
  rows_.at(a).current = CleanUpCurrentText(rows_.at(a).current, ModelOf(a));
}

void DriveRows::CopyScanned(MessageService& msgs) {
  for (int i = 0; i < kDriveRows; ++i) {
    const int m = ScannedModel[i];
    // Scanned codes outside 0..50 become "none". On row 1 that is refused with the message and the
    // fallback.
    SelectModel(i, In(m, 0, 50) ? m : 0, msgs);
  }
}

void DriveRows::Apply(AppState& st) {
  AxisConfig& c = st.Axes;
  c.UnitsSame = ToFlag(sameUnits_);
  c.LimitsSame = ToFlag(sameLimits_);
  c.SysFlag3 = kFalse;
  // Every box is read through its clean-up, so nothing out of range (and no
  // steps per revolution or per unit of 0) reaches the configuration.
  const QString pitch0 = kav::CleanUpUUpitch(rows_[0].uuPitch);
  for (int a = 0; a < AxisCount(st); ++a) {
    const DriveRow& r = rows_[a];
    const int m = ModelOf(a);
    c.DriveModel[a] = static_cast<int16_t>(m);
    c.AxisName[a] = r.axisName.left(8);
    c.RunCurrent[a] = WorkRunCurrent[a];
    // The typed current is read through its clean-up, then capped at the model maximum.
    c.MotorCurrent[a] = static_cast<float>(LeadingNumber(CleanUpCurrentText(r.current, m)));
    c.IdleCurrent[a] = WorkIdleCurrent[a];
    c.AccelCurrent[a] = WorkAccelCurrent[a];
    c.ServoContCurrent[a] = WorkContCurrent[a];
    c.ServoPeakCurrent[a] = WorkPeakCurrent[a];
    if (c.MotorCurrent[a] > MaxDriveCurrent(m)) c.MotorCurrent[a] = MaxDriveCurrent(m);
    // Model 3 stores its SPRall entry, or entry 8 if the entry is out of range. Servo models store
    // 16. Others store their SPR entry + 3; for example, entry 5 ("20000") stores 8.
    if (m == 3) c.SprCode[a] = static_cast<int16_t>(In(r.sprAll, 0, 15) ? r.sprAll : kSprAllDefaultEntry);
    else if (IsServoModel(m) || IsServoRow(m)) c.SprCode[a] = 16;
    else c.SprCode[a] = static_cast<int16_t>((In(r.spr, 0, 12) ? r.spr : kSprDefaultEntry) + 3);
    c.CustomSpr[a] = static_cast<int32_t>(LeadingNumber(kav::CleanUpSprText(r.sprText)));
    // With "same limits", row 1's limit mode goes to every axis; units work the same way with
    // "same units".
    c.LimitMode[a] = static_cast<int16_t>(sameLimits_ ? rows_[0].limits : r.limits);
    const DriveRow& u = sameUnits_ ? rows_[0] : r;
    c.UnitName[a] = u.uuName.left(4);
    c.StepsPerUnit[a] = static_cast<int32_t>(LeadingNumber(sameUnits_ ? pitch0 : kav::CleanUpUUpitch(r.uuPitch)));
  }
  AxisScaleBase old;
  old.stepsPerUnit = OldStepsPerUnit;
  old.stepsPerRev = OldStepsPerRev;
  // The program is rescaled from the scale recorded at activation to the one just stored.
  RescaleProgram(old, c, st.Prog);
  st.View().ShowDriveLabels();
  st.ProgChanged = kTrue;
}

}  // namespace kav
