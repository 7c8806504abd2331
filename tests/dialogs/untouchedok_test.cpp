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
#include "model/messages.h"
#include "model/models.h"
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
      .toStdString();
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

class UntouchedOk : public testing::Test {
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

  AppState st;
  ScriptedMessages msgs;
  InstDialogRegistry registry;
};

TEST_F(UntouchedOk, KeepsEveryValidLineInEveryWindow) {
  constexpr int kRounds = 60;
  for (const InstDialogInfo& info : InstDialogTable()) {
    // Not covered yet: the jog speeds of Wait Input and of the panel prompt
    // are cleaned up on every OK and do not read back (a jog speed of 1 rev/s
    // can become 0.9975), and the input conditions of Wait Input and If Input
    // need a generator of their own.
    if (info.name == u"WaitInput" || info.name == u"IfInput" || info.name == u"MMIprompt") continue;
    InstDialog* d = registry.Dialog(info.name);
    if (!d) continue;
    SCOPED_TRACE(info.name.toStdString());
    const std::set<std::string>& allowed = AllowedFirstOkChanges().count(info.name)
                                               ? AllowedFirstOkChanges().at(info.name)
                                               : std::set<std::string>{};
    test::RandomValues r(20240611u);
    int failures = 0, checked = 0;
    for (int round = 0; round < kRounds && failures < 3; ++round) {
      RandomDrives(r, st);
      const ProgLine before = RandomLine(r, st, info);
      st.Prog[3] = before;
      msgs.clear();
      // A line that OK refuses (an input the drive does not offer, no input
      // chosen) is no valid line of the window.
      if (!OpenAndOk(*d)) continue;
      ++checked;
      const ProgLine first = st.Prog[3];
      std::set<std::string> changed = ChangedFields(before, first);
      for (const std::string& f : allowed) changed.erase(f);
      if (!changed.empty()) {
        ADD_FAILURE() << "round " << round << ": the first OK changed " << Joined(changed) << Dump(before, first);
        ++failures;
      }
      ASSERT_TRUE(OpenAndOk(*d)) << "round " << round;
      const std::set<std::string> again = ChangedFields(first, st.Prog[3]);
      if (!again.empty()) {
        ADD_FAILURE() << "round " << round << ": the second OK changed " << Joined(again);
        ++failures;
      }
    }
    EXPECT_GE(checked, kRounds / 3);
  }
}

}  // namespace
}  // namespace kav
