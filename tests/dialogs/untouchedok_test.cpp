// Every instruction window, opened on random valid lines and drives and
// closed with OK without a touch: the second OK changes nothing, and the
// first changes only what the window's clean-ups are meant to change.
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "defaultstate.h"
#include "dialogs/common/instdialogtable.h"
#include "dialogs/registerdialogs.h"
#include "dialogs/common/instdialogregistry.h"
#include "dialogs/flow/inputcond.h"
#include "dialogs/flow/promptlayout.h"
#include "dialogs/flow/promptrules.h"
#include "scriptedmessages.h"
#include "model/models.h"
#include "model/normalisers.h"
#include "model/numconv.h"
#include "model/units.h"
#include "randomvalues.h"

namespace kav {
namespace {

// The differing fields of two records, by name.
std::set<std::string> ChangedFields(const ProgLine& a, const ProgLine& b) {
  std::set<std::string> out;
#define KAV_FIELD(f) \
  if (!(a.f == b.f)) out.insert(#f);
  KAV_FIELD(InstType) KAV_FIELD(FeedDist) KAV_FIELD(FeedDist2) KAV_FIELD(SafetyLimitDist)
  KAV_FIELD(FeedSpeed) KAV_FIELD(FeedSpeed2) KAV_FIELD(ReturnSpeed) KAV_FIELD(Direction)
  KAV_FIELD(AccelRate) KAV_FIELD(DecelRate) KAV_FIELD(IOcond) KAV_FIELD(Duration) KAV_FIELD(GotoLine)
  KAV_FIELD(IOnum) KAV_FIELD(RepeatCount) KAV_FIELD(MsgText) KAV_FIELD(SubType) KAV_FIELD(EntryScale)
  KAV_FIELD(HiLimit) KAV_FIELD(HiLimitFrac) KAV_FIELD(LoLimit) KAV_FIELD(LoLimitFrac) KAV_FIELD(MMIVar)
  KAV_FIELD(MMISpeedVar) KAV_FIELD(MMIDist2Var) KAV_FIELD(MMISpeed2Var) KAV_FIELD(DistFromMMI)
  KAV_FIELD(SpeedFromMMI) KAV_FIELD(Dist2FromMMI) KAV_FIELD(Speed2FromMMI) KAV_FIELD(UseMMI)
  KAV_FIELD(Line1SpaceEaten) KAV_FIELD(Line1Padded) KAV_FIELD(Line2SpaceEaten) KAV_FIELD(Line2Padded)
  KAV_FIELD(Line3SpaceEaten) KAV_FIELD(Line3Padded) KAV_FIELD(SpareFlag1) KAV_FIELD(SpareFlag2)
  KAV_FIELD(LevelMask) KAV_FIELD(CareMask) KAV_FIELD(XLevelMask) KAV_FIELD(XCareMask) KAV_FIELD(AndInputs)
  KAV_FIELD(MotorOn) KAV_FIELD(Amps) KAV_FIELD(IdleCurrentCode) KAV_FIELD(MenuLine) KAV_FIELD(MenuUsed)
  KAV_FIELD(Axis) KAV_FIELD(JogAxisLR) KAV_FIELD(JogAxisUD) KAV_FIELD(ProceedAtOnce) KAV_FIELD(JogSpeed)
  KAV_FIELD(JogSpeedLR) KAV_FIELD(JogSpeedUD) KAV_FIELD(JogAccel) KAV_FIELD(JogAccelLR) KAV_FIELD(JogAccelUD)
  KAV_FIELD(JogActive) KAV_FIELD(JogActiveLR) KAV_FIELD(JogActiveUD) KAV_FIELD(CounterNum)
  KAV_FIELD(WaitThisMove)
#undef KAV_FIELD
  return out;
}

std::string Dump(const ProgLine& a, const ProgLine& b) {
  return QStringLiteral("[dist %1>%2 ret %3>%4 jog %5>%6 dur %7>%8 io %9>%10 ax %11]")
      .arg(a.FeedDist).arg(b.FeedDist).arg(a.ReturnSpeed).arg(b.ReturnSpeed).arg(a.JogSpeed).arg(b.JogSpeed)
      .arg(a.Duration).arg(b.Duration).arg(a.IOnum).arg(b.IOnum).arg(a.Axis)
      .toStdString() +
      QStringLiteral("[cond %1>%2 care %3>%4 jogLR %5>%6 accelLR %7>%8]")
          .arg(a.IOcond).arg(b.IOcond).arg(a.CareMask).arg(b.CareMask).arg(a.JogSpeedLR).arg(b.JogSpeedLR)
          .arg(a.JogAccelLR).arg(b.JogAccelLR)
          .toStdString() +
      (a.MsgText == b.MsgText ? std::string() : "[text \"" + a.MsgText.toStdString() + "\" > \"" +
                                                     b.MsgText.toStdString() + "\"]");
}

std::string Joined(const std::set<std::string>& s) {
  std::string r;
  for (const std::string& f : s) r += f + " ";
  return r;
}

// What the first untouched OK may change, per window, and why. Every other
// field keeps its value.
const std::map<QString, std::set<std::string>>& AllowedFirstOkChanges() {
  static const std::map<QString, std::set<std::string>> allowed = {
      // The minimum distance past the sensor: OK's distance clean-up raises a
      // distance shorter than the speed and deceleration need. The input a
      // line names is normalised to one the drive has.
      {"FeedSense", {"FeedDist", "IOnum"}},
      {"FeedSenseRet", {"FeedDist", "IOnum"}},
      // The stored input is normalised to one the drive offers.
      {"SeekHome", {"IOnum"}},
      // OK lowers a second distance beyond the distance to the distance.
      {"FeedLength", {"FeedDist2"}},
      // The output is one the drive has (opening and OK replace another by
      // output 1).
      {"FeedSetOut", {"FeedDist2", "IOnum"}},
      {"SetOutput", {"IOnum"}},
      // If Input has only the conditions high and low: a rising or falling
      // edge (2 or 3, a Wait Input condition) shows as high and OK stores 0.
      // Checked in IfInputEdgeOnly below: no other change of IOcond.
      {"IfInput", {"IOcond"}},
  };
  return allowed;
}

// Drive models with a name (0 "none" included: a line may sit on an axis
// without a drive).
std::vector<int> ModelCodes() {
  std::vector<int> codes;
  for (int c = 0; c <= 50; ++c)
    if (!DriveModelName(c).isEmpty()) codes.push_back(c);
  return codes;
}

int LogPick(test::RandomValues& r, int lo, int hi) {
  const double e = std::uniform_real_distribution<double>(std::log(lo), std::log(hi))(r.rng);
  return std::clamp(static_cast<int>(std::lround(std::exp(e))), lo, hi);
}

void RandomDrives(test::RandomValues& r, AppState& st) {
  static const std::vector<int> codes = ModelCodes();
  st.HubModel = static_cast<int16_t>(r.pick(0, 1));
  for (int a = 0; a < 8; ++a) {
    st.Axes.DriveModel[a] = static_cast<int16_t>(codes[r.pick(0, static_cast<int>(codes.size()) - 1)]);
    st.Axes.SprCode[a] = static_cast<int16_t>(r.pick(0, 16));
    st.Axes.CustomSpr[a] = r.pick(200, 51200);
    st.Axes.UseUnits[a] = r.flag();
    // Up to a fine lead screw of 200,000 steps per inch and beyond.
    st.Axes.StepsPerUnit[a] = LogPick(r, 1, 16777215);
    st.Axes.UnitName[a] = QStringLiteral("u");
  }
}

// A speed the slider holds: whole 1/40 rev/s within the axis's limits.
float SliderSpeed(test::RandomValues& r, const AxisConfig& cfg, int axis) {
  const int lo = static_cast<int>(std::ceil(MinSpeed(cfg, axis) * 40 - 1e-6));
  const int hi = static_cast<int>(std::floor(MaxSpeed(cfg, axis) * 40 + 1e-6));
  return static_cast<float>(r.pick(lo, hi) / 40.0);
}

// A line each window accepts as it stands: every value within its range
// for the line's axis.
ProgLine RandomLine(test::RandomValues& r, const AppState& st, const InstDialogInfo& info) {
  ProgLine p;
  ResetLineFields(p);
  p.InstType = static_cast<int16_t>(info.types[r.pick(0, static_cast<int>(info.types.size()) - 1)]);
  if (p.InstType == kMenuPrompt) p.InstType = kMMIPrompt;  // a menu is stored as a prompt line
  const int axis = r.pick(0, AxisCount(st) - 1);
  p.Axis = static_cast<int16_t>(axis);
  const AxisConfig& cfg = st.Axes;
  p.FeedDist = LogPick(r, 1, kMaxDist);
  p.FeedDist2 = r.pick(1, p.FeedDist);
  p.SafetyLimitDist = LogPick(r, 1, kMaxDist);
  p.FeedSpeed = SliderSpeed(r, cfg, axis);
  p.ReturnSpeed = SliderSpeed(r, cfg, axis);
  p.AccelRate = r.pick(MinAccel(cfg, axis), kMaxAccel);
  p.DecelRate = r.pick(MinAccel(cfg, axis), kMaxAccel);
  p.Duration = r.pick(1, 30000);  // a return delay or a wait time
  if (info.name == u"SetOutput") p.Duration = r.pick(5, 500);  // pulse width, ms
  if (info.name == u"FeedSetOut") p.Duration = r.pick(1, 250);  // pulse width, 2 ms
  p.Direction = static_cast<int16_t>(r.pick(0, 1));
  p.MMIVar = static_cast<int16_t>(r.pick(0, 49));
  p.MMISpeedVar = static_cast<int16_t>(r.pick(0, 49));
  p.MMIDist2Var = static_cast<int16_t>(r.pick(0, 49));
  p.MMISpeed2Var = static_cast<int16_t>(r.pick(0, 49));
  p.DistFromMMI = r.flag();
  p.SpeedFromMMI = r.flag();
  p.Dist2FromMMI = r.flag();
  p.ProceedAtOnce = r.flag();
  p.WaitThisMove = r.flag();
  p.IOnum = static_cast<int16_t>(r.pick(0, 5));
  p.IOcond = static_cast<int16_t>(r.pick(0, 3));
  return p;
}

// A jog speed within the axis's limits: on the 50 steps/s grid, or as a
// program file may hold it, off the grid.
float JogSpeed(test::RandomValues& r, const AxisConfig& cfg, int axis) {
  const double lo = MinSpeed(cfg, axis), hi = MaxSpeed(cfg, axis);
  const double s = lo + (hi - lo) * std::uniform_real_distribution<double>(0, 1)(r.rng);
  return static_cast<float>(r.flag() ? QuantiseSpeed(s, cfg, axis) : s);
}

// An input condition the window accepts as it stands on the line's entry:
// a single input the entry shows (not a jog input while jogging is on), or
// several inputs the entry shows, at least one of them taking part.
void RandomCondition(test::RandomValues& r, const AppState& st, ProgLine& p, bool waitInput) {
  using namespace inputs;
  const int entries = AxisCount(st) + (st.HubModel == 1 ? 1 : 0);
  p.Axis = static_cast<int16_t>(r.pick(0, std::min(entries, 5) - 1));
  if (p.Axis == 4 && st.HubModel != 1) p.Axis = 0;
  const Entry e = EntryOf(st, p.Axis);
  const Shown shown = ShowHideInputs(e);
  const bool jogFrame = waitInput && !e.hub && !e.caps.threeInputs;
  p.JogActive = ToFlag(jogFrame && r.flag());
  const int cw = e.caps.jogsOnX12() ? 0 : 4;
  std::vector<int> choices;
  for (int k = 0; k < 8; ++k)
    if (shown.single[k] && !(IsSet(p.JogActive) && (k == cw || k == cw + 1))) choices.push_back(k);
  if (shown.xChoices)
    for (int k = kFirstX; k <= kLastX; ++k) choices.push_back(k);
  p.IOnum = static_cast<int16_t>(choices[r.pick(0, static_cast<int>(choices.size()) - 1)]);
  p.IOcond = static_cast<int16_t>(r.pick(0, waitInput ? 3 : 1));
  if (!waitInput && r.pick(0, 4) == 0) p.IOcond = static_cast<int16_t>(r.pick(2, 3));
  int16_t care = 0, level = 0, xCare = 0, xLevel = 0;
  for (int k = 0; k < 8; ++k) {
    if (!shown.rows[k] || r.pick(0, 2) == 0) continue;
    care = static_cast<int16_t>(care | (1 << k));
    if (r.flag()) level = static_cast<int16_t>(level | (1 << k));
  }
  for (int j = 0; j < 8 && shown.xChoices; ++j) {
    if (r.pick(0, 2) == 0) continue;
    xCare = static_cast<int16_t>(xCare | (1 << j));
    if (r.flag()) xLevel = static_cast<int16_t>(xLevel | (1 << j));
  }
  if (care == 0 && xCare == 0) care = 1;
  p.CareMask = care;
  p.LevelMask = level;
  p.XCareMask = xCare;
  p.XLevelMask = xLevel;
  p.AndInputs = r.flag();
  if (waitInput) {
    const int axis = std::min<int>(p.Axis, 7);
    p.JogSpeed = JogSpeed(r, st.Axes, axis);
    p.JogAccel = r.pick(MinAccel(st.Axes, axis), kMaxAccel);
  }
}

// A panel prompt of any kind with limits within the kind's range (a line out
// of range is refused and skipped), a laid-out text and both jog pairs.
void RandomPrompt(test::RandomValues& r, const AppState& st, ProgLine& p) {
  p.InstType = kMMIPrompt;
  p.SubType = static_cast<int16_t>(r.pick(0, kPromptKinds - 1));
  const PromptLayout layout = LayOutPrompt(r.text(40).remove(u'"'), p.SubType);
  p.MsgText = layout.stored;
  WriteFlags(layout.flags, p);
  const int count = AxisCount(st);
  for (int k = 1; k <= 8; ++k) {
    p.MenuLine[k] = static_cast<int16_t>(r.pick(0, kLineCount - 1));
    p.MenuUsed[k] = r.flag();
  }
  p.MenuUsed[r.pick(1, 8)] = kTrue;
  p.GotoLine = static_cast<int16_t>(r.pick(0, kLineCount - 1));
  p.HiLimit = r.pick(1, 200);
  p.HiLimitFrac = r.pick(0, 9999);
  p.LoLimit = r.pick(0, p.HiLimit - 1);
  p.LoLimitFrac = r.pick(0, 9999);
  auto jog = [&](Flag& active, int16_t& axis, float& speed, int32_t& accel) {
    active = r.flag();
    axis = static_cast<int16_t>(r.pick(0, count - 1));
    speed = JogSpeed(r, st.Axes, axis);
    accel = r.pick(MinAccel(st.Axes, axis), kMaxAccel);
  };
  jog(p.JogActiveLR, p.JogAxisLR, p.JogSpeedLR, p.JogAccelLR);
  jog(p.JogActiveUD, p.JogAxisUD, p.JogSpeedUD, p.JogAccelUD);
}

ProgLine RandomValidLine(test::RandomValues& r, const AppState& st, const InstDialogInfo& info) {
  ProgLine p = RandomLine(r, st, info);
  if (info.name == u"WaitInput") RandomCondition(r, st, p, true);
  if (info.name == u"IfInput") RandomCondition(r, st, p, false);
  if (info.name == u"MMIprompt") RandomPrompt(r, st, p);
  return p;
}

// The windows in families, one test each, so that ctest runs them side by
// side; together they hold every registered instruction window.
struct Family {
  const char* name;
  std::vector<QString> windows;
};
const std::vector<Family>& Families() {
  static const std::vector<Family> families = {
      {"MoveProfile", {"FeedLength", "FeedPosn", "FeedSetOut"}},
      {"Motion", {"FeedReturn", "FeedSense", "FeedSenseRet", "SeekHome", "ChangeCurrent", "SetPosn", "StartStop"}},
      {"Flow", {"WaitTime", "GoToBox", "Repeat", "SetOutput", "comment", "ResetLoop", "LearnPos", "CallDialog",
                "IfMoving"}},
      {"WaitInput", {"WaitInput"}},
      {"IfInput", {"IfInput"}},
      {"Prompt", {"MMIprompt"}},
  };
  return families;
}

void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }

// Beyond the field list: a change the list allows only in one form.
std::string ExtraFault(const QString& window, const ProgLine& before, const ProgLine& after) {
  if (window == u"IfInput" && before.IOcond != after.IOcond &&
      !(before.InstType == kIfInput && before.IOcond >= 2 && after.IOcond == 0))
    return "IOcond " + std::to_string(before.IOcond) + ">" + std::to_string(after.IOcond);
  return {};
}

class UntouchedOk : public testing::TestWithParam<Family> {
 protected:
  UntouchedOk() : registry(st) {
    test::DefaultState(st);
    st.messages = &msgs;
    RegisterInstDialogs(registry);
  }
  ~UntouchedOk() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  }

  // Opens the window on line 4 and presses OK as a click does: the OK
  // button takes the focus first. False when the window stayed open.
  bool OpenAndOk(InstDialog& d) {
    st.CurLine = 3;
    d.show();
    d.activateWindow();
    QApplication::processEvents();
    auto* ok = d.findChild<QPushButton*>(QStringLiteral("OKButton"));
    if (!ok) return false;
    ok->setFocus(Qt::MouseFocusReason);
    d.OkClicked();
    const bool closed = !d.isVisible();
    d.hide();
    return closed;
  }

  void CheckWindow(const InstDialogInfo& info);

  AppState st;
  ScriptedMessages msgs;
  InstDialogRegistry registry;
};

void UntouchedOk::CheckWindow(const InstDialogInfo& info) {
  constexpr int kRounds = 60;
  InstDialog* d = registry.Dialog(info.name);
  ASSERT_NE(d, nullptr) << info.name.toStdString();
  SCOPED_TRACE(info.name.toStdString());
  const std::set<std::string>& allowed = AllowedFirstOkChanges().count(info.name)
                                             ? AllowedFirstOkChanges().at(info.name)
                                             : std::set<std::string>{};
  test::RandomValues r(20240611u);
  int failures = 0, checked = 0;
  for (int round = 0; round < kRounds && failures < 3; ++round) {
    RandomDrives(r, st);
    const ProgLine before = RandomValidLine(r, st, info);
    st.Prog[3] = before;
    msgs.clear();
    // A line that OK refuses (an input the drive does not offer, no input
    // chosen, a prompt limit out of range) is no valid line of the window.
    if (!OpenAndOk(*d)) continue;
    ++checked;
    const ProgLine first = st.Prog[3];
    std::set<std::string> changed = ChangedFields(before, first);
    for (const std::string& f : allowed) changed.erase(f);
    const std::string extra = ExtraFault(info.name, before, first);
    if (!changed.empty() || !extra.empty()) {
      ADD_FAILURE() << "round " << round << ": the first OK changed " << Joined(changed) << extra
                    << Dump(before, first);
      ++failures;
    }
    ASSERT_TRUE(OpenAndOk(*d)) << "round " << round;
    const std::set<std::string> again = ChangedFields(first, st.Prog[3]);
    if (!again.empty()) {
      ADD_FAILURE() << "round " << round << ": the second OK changed " << Joined(again) << Dump(first, st.Prog[3]);
      ++failures;
    }
  }
  EXPECT_GE(checked, kRounds / 3);
}

TEST_P(UntouchedOk, KeepsEveryValidLine) {
  for (const QString& name : GetParam().windows) {
    const InstDialogInfo* info = InstDialogByName(name);
    ASSERT_NE(info, nullptr) << name.toStdString();
    CheckWindow(*info);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, UntouchedOk, testing::ValuesIn(Families()),
                         [](const testing::TestParamInfo<Family>& p) { return std::string(p.param.name); });

// The families hold every registered instruction window exactly once.
TEST(UntouchedOkFamilies, CoverEveryWindow) {
  std::map<QString, int> seen;
  for (const Family& f : Families())
    for (const QString& w : f.windows) ++seen[w];
  for (const InstDialogInfo& info : InstDialogTable()) {
    EXPECT_EQ(seen[info.name], 1) << info.name.toStdString();
    seen.erase(info.name);
  }
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace kav
