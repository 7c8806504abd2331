/*
 * Implements the MMI Prompt window's rules. Load turns a stored prompt line into the window's
 * fields: the text is expanded again with NoWordBreaks, the limits are shown as short decimals,
 * and the jog and branch-table values are filled in. CheckAll runs OK's checks in turn and threads
 * the corrected limit boxes through them. Store lays the text out again and writes it back to the
 * line with its flags, limits and line targets. Layout, PoolSize, CheckAll and Store all go
 * through LayOutPrompt, so the pool check measures the same laid-out text that Store writes. Check
 * passes on only the first message CheckAll gathers.
 */
#include "dialogs/flow/promptrules.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "dialogs/common/axislist.h"
#include "dialogs/common/linenumber.h"
#include "dialogs/common/panelvars.h"
#include "dialogs/flow/jogvalues.h"
#include "model/lineedit.h"
#include "model/models.h"
#include "model/numconv.h"
#include "model/units.h"
#include "model/version.h"

namespace kav {

namespace {

// Upper bound for the whole part of distance and speed limits. Repeat counts use kCountMax
// instead.
constexpr int32_t kLimitWholeMax = 16000000;  // the largest limit any kind allows
constexpr double kCountMax = 65535;

// A limit as the box shows it: whole + fraction / 10000 in its shortest form.
QString LimitText(int32_t whole, int32_t frac) {
  // The whole part is the floor, so the fraction always adds. For example, whole -2 with frac 5000
  // gives -1.5, and whole 3 with frac 2500 gives "3.25".
  const double v = whole + frac / 10000.0;
  return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// The limits of the kinds 0..2 in whole units; other kinds have none. A
// stored limit is kept in this range so no field overflows.
void ClampWhole(int kind, int32_t& whole, int32_t& frac) {
  // Counts are held to 1..65535. Every other kind, including those without limits, is held to
  // 0..16000000.
  const int32_t lo = kind == kGetCount ? 1 : 0;
  const int32_t hi = kind == kGetCount ? static_cast<int32_t>(kCountMax) : kLimitWholeMax;
  if (whole < lo) {
    whole = lo;
    frac = 0;
  } else if (whole > hi || (whole == hi && frac > 0)) {
    whole = hi;
    frac = 0;
  }
}

// whole := the number rounded down, frac := the rest x 10000 to the nearest
// whole number (halves to even); a fraction that rounds to 10000 carries.
void SplitLimit(const QString& text, int kind, int32_t& whole, int32_t& frac) {
  // The ±1e9 clamp keeps the floor, and the floor plus one after a carry, inside int32 for the
  // casts below.
  const double v = std::clamp(LeadingNumber(text), -1e9, 1e9);
  double w = std::floor(v);
  // Example: 2.99996 gives w 2 and about 9999.6, which rounds to 10000. The carry then makes whole
  // 3 and frac 0.
  int64_t f = RoundHalfEven((v - w) * 10000.0);
  if (f >= 10000) {
    w += 1;
    f -= 10000;
  }
  whole = static_cast<int32_t>(w);
  frac = static_cast<int32_t>(f);
  // Applied after the split, so the carried whole is the one that is bounded.
  ClampWhole(kind, whole, frac);
}

// Uses the same ±1e9 clamp as SplitLimit. It is used only to compare the lower and upper boxes in
// CheckAll.
double LimitValue(const QString& text) { return std::clamp(LeadingNumber(text), -1e9, 1e9); }

// True when the axis itself uses units, or when slot 0 uses units and UnitsSame is set; in that
// second case every axis reads as using units.
bool UnitsOn(const AppState& st, int axis) {
  return AxisUsesUnits(st.Axes, axis) || (IsSet(st.Axes.UseUnits[0]) && IsSet(st.Axes.UnitsSame));
}

QString UnitNameOf(const AppState& st, int axis) {
  // An axis outside the slots gives an empty name, so a unit label becomes "" or "/sec".
  return axis >= 0 && axis < kAxisSlots ? st.Axes.UnitName[axis] : QString();
}

QString Shortest(float v) { return SingleText(v); }

int AxisIndex(const AppState& st, int16_t stored) { return AxisListIndex(stored, AxisCount(st)); }

// `loaded` keeps what the two jog boxes open with. Store later hands it, together with the edited
// texts, to StoredJogSpeed and StoredJogAccel.
JogFields LoadJogFields(const AppState& st, Flag active, int16_t axis, float speed, int32_t accel) {
  JogFields j;
  j.active = IsSet(active);
  j.axis = AxisIndex(st, axis);
  j.loaded = LoadJog(speed, accel, st.Axes, j.axis);
  j.speed = j.loaded.speedText;
  j.accel = j.loaded.accelText;
  return j;
}

}  // namespace

// Indexed by kind, not by kKindOrder. In a Qt caption "&&" shows as a single ampersand. A kind out
// of range gives an empty caption.
QString KindCaption(int kind) {
  static const char* captions[kPromptKinds] = {
      "Display text && get distance", "Display text && get speed", "Display text && get repeat count",
      "Display text only", "Display text && wait for enter", "Display text, wait for yes/no && branch on yes",
      "MMI Menu - branch on number keys"};
  return kind >= 0 && kind < kPromptKinds ? QString::fromLatin1(captions[kind]) : QString();
}

int KindHeightTwips(int kind) {
  // Indexed by kind. A kind out of range gives 0.
  static const int heights[kPromptKinds] = {4530, 4530, 4530, 3450, 5925, 3450, 5445};
  return kind >= 0 && kind < kPromptKinds ? heights[kind] : 0;
}

KindView ShowHide(int kind) {
  KindView v;
  // Distance and speed fall through, so they show the drive list plus every frame a count shows.
  // The show-text kind shows none of the optional frames.
  switch (kind) {
    case kGetDistance:
    case kGetSpeed:
      v.drive = true;
      [[fallthrough]];
    case kGetCount:
      v.reservedDataEntry = v.limits = v.var = true;
      break;
    case kWaitEnterJog: v.jog = true; break;
    case kYesNoBranch: v.lineNum = true; break;
    case kMenu: v.branchTable = true; break;
    default: break;
  }
  return v;
}

QString PromptTextFromBox(const QString& box, const QString& loadedBox, const QString& loadedText) {
  // The box gives its text back with a non-breaking space (character 160)
  // as a plain one: compared the same way, a box left as it was keeps them.
  QString shown = loadedBox;
  shown.replace(QChar::Nbsp, u' ');
  // Only an edited box is converted. BoxToPrompt puts a carriage return back before each line
  // feed.
  return box == loadedBox || box == shown ? loadedText : BoxToPrompt(box);
}

QString PromptRules::LimitUnit(const AppState& st, int kind, int axis) {
  const bool on = UnitsOn(st, axis);
  // Without units, a distance is in steps and a speed in rev/sec. Kinds without limits get an
  // empty label.
  if (kind == kGetDistance) return on ? UnitNameOf(st, axis) : QStringLiteral("steps");
  if (kind == kGetSpeed) return on ? UnitNameOf(st, axis) + "/sec" : QStringLiteral("rev/sec");
  return {};
}

QString PromptRules::JogSpeedUnit(const AppState& st, int axis) {
  return UnitsOn(st, axis) ? UnitNameOf(st, axis) + "/sec" : QStringLiteral("rev/sec");
}

QString PromptRules::JogAccelUnit(const AppState& st, int axis) {
  return UnitsOn(st, axis) ? UnitNameOf(st, axis) + "/s/s" : QStringLiteral("rev/s/s");
}

// ClampOnly mode holds a branch target to 1..200 without rounding it.
QString PromptRules::CleanAddr(const QString& text) { return CleanLineText(text, LineBoxClean::ClampOnly); }

bool PromptRules::NoValidKeys(const Fields& f) {
  return std::none_of(f.keyUsed.begin(), f.keyUsed.end(), [](bool b) { return b; });
}

QString PromptRules::CleanUpSpeed(const QString& text, const AppState& st, int axis) {
  return CleanJogSpeed(text, st.Axes, axis);
}

QString PromptRules::CleanUpAccel(const QString& text, const AppState& st, int axis) {
  return CleanJogAccel(text, st.Axes, axis);
}

PromptFields PromptRules::Load(ProgLine& line, AppState& st) const {
  Fields f;
  f.axis = AxisIndex(st, line.Axis);
  // Fill blanks are taken out and dropped blanks put back, so laying the text out again reproduces
  // the stored text and flags.
  f.text = NoWordBreaks(line.MsgText, FlagsOf(line));
  // A kind the window does not have shows the first option.
  f.kind = line.SubType >= 0 && line.SubType < kPromptKinds ? line.SubType : kKindOrder[0];
  f.var = PanelVarIndex(line.MMIVar);
  f.upper = LimitText(line.HiLimit, line.HiLimitFrac);
  f.lower = LimitText(line.LoLimit, line.LoLimitFrac);
  // The stored GotoLine is turned into box text relative to the current line and then cleaned with
  // rounding.
  f.line = CleanLineText(LineTargetText(line.GotoLine, st.CurLine), LineBoxClean::Round);
  f.lr = LoadJogFields(st, line.JogActiveLR, line.JogAxisLR, line.JogSpeedLR, line.JogAccelLR);
  f.ud = LoadJogFields(st, line.JogActiveUD, line.JogAxisUD, line.JogSpeedUD, line.JogAccelUD);
  // MenuLine and MenuUsed slots 1..8 feed boxes 0..7; slot 0 is not read or written here.
  for (int k = 0; k < 8; ++k) {
    // The stored target is shown one higher; for example, a stored 4 shows "5".
    f.addr[k] = IntText(line.MenuLine[k + 1] + 1);
    f.keyUsed[k] = IsSet(line.MenuUsed[k + 1]);
  }
  return f;
}

PromptLayout PromptRules::Layout(const Fields& f) { return LayOutPrompt(f.text, f.kind); }

int PromptRules::PoolSize(const Fields& f, const AppState& st) {
  // The current line is clamped into the line table so PoolSizeWith always gets a valid row. The
  // length passed is that of the laid-out text, not of the typed text.
  return PoolSizeWith(st, std::clamp<int>(st.CurLine, 0, kLineCount - 1), static_cast<int>(Layout(f).stored.size()));
}

PromptCheck PromptRules::LimitOK(const Fields& f, const AppState& st, bool upper) {
  PromptCheck r;
  // The function works on a copy: `box` points into r.fields, so any correction lands in the
  // returned fields and `f` is left as it is.
  r.fields = f;
  QString& box = upper ? r.fields.upper : r.fields.lower;
  const QString which = upper ? QStringLiteral("upper") : QStringLiteral("lower");
  const int kind = f.kind;
  // Example of a built message: "The upper limit for repeat counts must not be greater than
  // 65535". Every message also sets ok to false.
  auto message = [&](bool large, const QString& what, const QString& n, const QString& unitEnd) {
    r.messages.push_back(Message{QStringLiteral("The %1 limit for %2 must not be %3 than ")
                                         .arg(which, what, large ? QStringLiteral("greater") : QStringLiteral("less")) +
                                     n + unitEnd,
                                 large ? QStringLiteral("Too large") : QStringLiteral("Too small"), MsgButtons::Ok,
                                 MsgIcon::None});
    r.ok = false;
  };

  // Count values above 65535 give a message and are set to "65535". Values below 1 are quietly set
  // to "1", and ok stays true.
  if (kind == kGetCount) {
    const double v = LeadingNumber(box);
    if (v > kCountMax) {
      message(true, QStringLiteral("repeat counts"), QStringLiteral("65535"), QString());
      box = QStringLiteral("65535");
    } else if (v < 1) {
      box = QStringLiteral("1");
    }
    return r;
  }
  // The other kinds have no limits, so both the box and ok are returned unchanged.
  if (kind != kGetDistance && kind != kGetSpeed) return r;

  const int axis = f.axis;
  const bool on = UnitsOn(st, axis);
  // Without user units a distance is entered in steps and a speed in rev/s.
  double spu = on && axis >= 0 && axis < kAxisSlots ? st.Axes.StepsPerUnit[axis] : 1;
  const double spr = StepsPerRev(st.Axes, axis);
  // A steps-per-unit value of zero or below is treated as 1, so the divisions below never divide
  // by zero or flip sign.
  if (spu <= 0) spu = 1;
  // The axis's MaxSpeed and MinSpeed are divided by this ratio. For example, 1000 steps per unit
  // and 200 steps per rev give a ratio of 5, so a MaxSpeed of 50 becomes 10. With units off, or no
  // steps per rev, the ratio is 1.
  double ratio = on ? (spr > 0 ? spu / spr : 1) : 1;
  const QString unit = on ? UnitNameOf(st, axis) : (kind == kGetDistance ? QStringLiteral("steps") : QStringLiteral("rev"));
  const QString what = kind == kGetDistance ? QStringLiteral("distance") : QStringLiteral("speed");
  const QString unitEnd = QStringLiteral(" ") + unit + (kind == kGetDistance ? QStringLiteral(".") : QStringLiteral("/sec."));

  float maxV = 0, minV = 0;
  if (kind == kGetDistance) {
    // The upper distance limit must be at least one step's worth (1 / steps per unit). The lower
    // distance limit may be 0.
    maxV = static_cast<float>(Trunc4(kMaxDist / spu));
    minV = upper ? static_cast<float>(Trunc4(1 / spu)) : 0.0f;
  } else {
    maxV = static_cast<float>(Trunc4(MaxSpeed(st.Axes, axis) / ratio));
    minV = static_cast<float>(Trunc4(MinSpeed(st.Axes, axis) / ratio));
  }
  // The lambda reads the box again at each test, so the lower test sees a box the upper test may
  // already have replaced. The ±1e30 clamp keeps the float cast finite.
  const auto value = [&box] { return static_cast<float>(std::clamp(LeadingNumber(box), -1e30, 1e30)); };
  if (value() > maxV) {
    message(true, what, Shortest(maxV), unitEnd);
    box = Shortest(maxV);
  }
  if (value() < minV) {
    message(false, what, Shortest(minV), unitEnd);
    box = Shortest(minV);
  }
  return r;
}

PromptCheck PromptRules::CheckAll(const Fields& f, const AppState& st) const {
  PromptCheck r;
  r.fields = f;
  // The menu and pool checks return at once, so the limit boxes stay uncorrected when either one
  // fails.
  if (f.kind == kMenu && NoValidKeys(f)) {
    r.ok = false;
    r.messages.push_back(Message{kMenuNoKeyText, QString::fromLatin1(kAppTitle), MsgButtons::Ok, MsgIcon::None});
    return r;
  }
  const int row = std::clamp<int>(st.CurLine, 0, kLineCount - 1);
  // The pool is checked with the laid-out length for the clamped current row, as PoolSize counts
  // it.
  if (StringPoolFull(st, static_cast<int>(Layout(f).stored.size()), row)) {
    r.ok = false;
    r.messages.push_back(Message{kStringsTooLongText, kStringsTooLongTitle, MsgButtons::Ok, MsgIcon::Exclamation});
    return r;
  }
  // Both boxes are checked even when the first fails. The fields are threaded through, so each
  // call keeps the other box's correction.
  for (bool upper : {true, false}) {
    const PromptCheck one = LimitOK(r.fields, st, upper);
    r.fields = one.fields;
    r.messages.insert(r.messages.end(), one.messages.begin(), one.messages.end());
    r.ok = r.ok && one.ok;
  }
  // The order of the limits is compared only when both limit checks passed, and it is compared on
  // the corrected boxes.
  if (!r.ok) return r;
  if ((f.kind == kGetDistance || f.kind == kGetSpeed || f.kind == kGetCount) &&
      LimitValue(r.fields.lower) > LimitValue(r.fields.upper)) {
    r.ok = false;
    r.messages.push_back(Message{kLimitOrderText, QStringLiteral("Limits"), MsgButtons::Ok, MsgIcon::Exclamation});
  }
  return r;
}

Verdict PromptRules::Check(const Fields& f, const AppState& st) const {
  const PromptCheck r = CheckAll(f, st);
  if (r.ok) return Verdict::Accept();
  return Verdict::Refuse(r.messages.empty() ? Message{} : r.messages.front());
}

// The instruction type is the same for every kind; the kind is written to SubType instead.
int16_t PromptRules::Type(const Fields& /*f*/) const { return kMMIPrompt; }

void PromptRules::Store(const Fields& f, ProgLine& line, AppState& st) const {
  const PromptLayout l = Layout(f);
  // The laid-out text is passed through MakeQuotesSingle before it is stored, and its flags are
  // written next to it.
  line.MsgText = MakeQuotesSingle(l.stored);
  WriteFlags(l.flags, line);
  // The kind is clamped into 0..6 so SubType always names a known kind.
  line.SubType = static_cast<int16_t>(std::clamp(f.kind, 0, kPromptKinds - 1));
  line.Axis = static_cast<int16_t>(f.axis);
  line.JogAxisLR = static_cast<int16_t>(f.lr.axis);
  line.JogAxisUD = static_cast<int16_t>(f.ud.axis);
  // A jog box the user left as it opened stores the line's own value.
  line.JogSpeedLR = StoredJogSpeed(f.lr.speed, f.lr.loaded, st.Axes, f.lr.axis);
  line.JogAccelLR = StoredJogAccel(f.lr.accel, f.lr.loaded, st.Axes, f.lr.axis);
  line.JogSpeedUD = StoredJogSpeed(f.ud.speed, f.ud.loaded, st.Axes, f.ud.axis);
  line.JogAccelUD = StoredJogAccel(f.ud.accel, f.ud.loaded, st.Axes, f.ud.axis);
  line.JogActiveLR = ToFlag(f.lr.active);
  line.JogActiveUD = ToFlag(f.ud.active);
  for (int k = 0; k < 8; ++k) {
    // Each branch box is turned back into a stored target with ClampOnly, the inverse direction of
    // Load's display.
    line.MenuLine[k + 1] = StoredLineTarget(f.addr[k], LineBoxClean::ClampOnly);
    line.MenuUsed[k + 1] = ToFlag(f.keyUsed[k]);
  }
  // SplitLimit also bounds each part by kind, so a kind without a data entry still stores limits
  // in range.
  SplitLimit(f.upper, f.kind, line.HiLimit, line.HiLimitFrac);
  SplitLimit(f.lower, f.kind, line.LoLimit, line.LoLimitFrac);
  line.MMIVar = static_cast<int16_t>(f.var);
  // The yes/no branch line is cleaned and stored the same way as the branch-table targets.
  line.GotoLine = StoredLineTarget(f.line, LineBoxClean::ClampOnly);
}

}  // namespace kav
