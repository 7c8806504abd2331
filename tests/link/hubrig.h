/*
 * Builds a test fixture that joins a simulated hub, reached through its device path, to a default
 * program state, a recording message list and view, port settings kept in a temporary INI file,
 * and a HubLink that starts communicating as soon as it is constructed. Members are constructed in
 * declaration order, so the hub, the message list and view, the directory, the store and the
 * settings all exist before the constructor body builds the link from them. FillEveryType
 * separately loads an AppState with seeded random values per instruction type.
 */
#pragma once
// A program state wired to the real serial link on a pseudo-terminal with a
// simulated hub at the far end.
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include "randomvalues.h"

#include "hubsim.h"
#include "link/hublink.h"
#include "link/serialport.h"
#include "link/standardlinecode.h"
#include "scriptedmessages.h"
#include "model/models.h"
#include "defaultstate.h"
#include "recordingview.h"

namespace kav::test {

// The test programs have their application from the test main; the
// benchmarks that use the rig make one here.
inline void EnsureApp() {
  // QCoreApplication keeps references to argc and argv, so both need static storage that outlives
  // the application object.
  static int argc = 1;
  static char name[] = "link_test";
  static char* argv[] = {name, nullptr};
  // The application is created only when none exists and is then left for the rest of the process.
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

struct HubRig {
  // The state is wired to the list and view before DefaultState runs, and device 1 is pointed at
  // the simulator before the link is made and started.
  explicit HubRig(const sim::Behaviour& b = {}, LinkUi ui = {}) : hub(b) {
    EnsureApp();
    st.messages = &msgs;
    st.view = &view;
    DefaultState(st);
    settings.SetDeviceName(1, hub.DevicePath());
    link = std::make_unique<HubLink>(st, port, settings, clock, StandardLineCode(), std::move(ui));
    link->StartComm();
  }
  // Gives the text of every message shown so far, in the order ScriptedMessages returns them.
  QStringList Texts() const {
    QStringList t;
    for (const Message& m : msgs.shown()) t << m.text;
    return t;
  }

  sim::HubSimulator hub;
  ScriptedMessages msgs;
  RecordingView view;
  AppState st;
  QTemporaryDir dir;
  // Depends on dir being declared and built first, so the INI file lands in the temporary
  // directory.
  QSettings store{dir.filePath("kavdesk.ini"), QSettings::IniFormat};
  PortSettings settings{store};
  SerialBytePort port;
  SteadyClock clock;
  // Held by pointer so that it can be built in the constructor body, after the settings name the
  // device.
  std::unique_ptr<HubLink> link;
};

// A program with lines of every instruction type (menus and every prompt
// kind included) holding values the line code carries unchanged, and a
// drive configuration unlike the defaults.
inline void FillEveryType(AppState& st, unsigned seed) {
  // The same seed always yields the same program state.
  test::RandomValues r(seed);
  auto pick = [&](int lo, int hi) { return r.pick(lo, hi); };
  auto flag = [&] { return r.flag(); };
  auto speed = [&] { return r.speed(); };
  auto text = [&](int maxLen) { return r.text(maxLen); };
  // Axes 1 and 3 get models 17 and 11, which the check further down treats as rotated.
  const int16_t models[8] = {8, 17, 30, 11, 44, 12, 26, 10};
  for (int a = 0; a < 8; ++a) {
    st.Axes.DriveModel[a] = models[a];
    st.Axes.SprCode[a] = static_cast<int16_t>(pick(0, 15));
    st.Axes.CustomSpr[a] = pick(1, 65535);
    st.Axes.StepsPerUnit[a] = pick(1, 16777215);
    st.Axes.UnitName[a] = QStringLiteral("u%1").arg(a);
    st.Axes.AxisName[a] = QStringLiteral("Axis %1x").arg(a);
    st.Axes.MotorCurrent[a] = pick(0, 2000) / 100.0f;
    st.Axes.LimitMode[a] = static_cast<int16_t>(pick(0, 2));
  }
  st.Axes.UnitsSame = kTrue;
  st.Axes.SysFlag3 = kTrue;
  st.LimitListIndex = 1;
  st.LimitBranchLine = 77;
  st.LimitBranchText = QStringLiteral("77");

  int prompt = 0;
  for (int line = 0; line < kLineCount; ++line) {
    // Types cycle 0 to 31 across the lines; menu prompts are written as MMI prompts instead, and
    // menus come from subtype 6.
    int type = line % 32;
    if (type == kMenuPrompt) type = kMMIPrompt;
    ProgLine& p = st.Prog[line];
    p.InstType = static_cast<int16_t>(type);
    // Follow-knob lines keep their distance within 0 to 255; every other type uses 1 to 16000000.
    p.FeedDist = type == kFollowKnob ? pick(0, 255) : pick(1, 16000000);
    p.FeedDist2 = pick(1, 16000000);
    p.SafetyLimitDist = pick(1, 16000000);
    p.FeedSpeed = speed();
    p.FeedSpeed2 = speed();
    p.ReturnSpeed = speed();
    p.Direction = static_cast<int16_t>(pick(0, 1));
    p.AccelRate = pick(1, 3000);
    p.DecelRate = pick(1, 3000);
    p.IOcond = static_cast<int16_t>(pick(0, 3));
    p.Duration = type == kSetOutput ? pick(5, 500) : type == kFeedSetOutput ? pick(0, 255) : pick(1, 30000);
    p.GotoLine = static_cast<int16_t>(pick(0, 199));
    // Picks the first or the second eight-number block of IO numbers with equal chance.
    p.IOnum = static_cast<int16_t>(pick(0, 1) ? pick(0, 7) : pick(128, 135));
    p.RepeatCount = pick(1, 65535);
    // The running counter cycles MMI prompts through subtypes 0 to 6, so every prompt kind
    // appears, menus included.
    p.SubType = static_cast<int16_t>(type == kStartStop ? pick(0, 3) : type == kMMIPrompt ? prompt++ % 7 : 0);
    // Comment lines get at most 27 characters of text and other types 40.
    p.MsgText = MakeQuotesSingle(text(type == kComment ? 27 : 40));  // as the dialogs store it
    p.HiLimit = pick(0, 16000000);
    p.LoLimit = pick(0, 16000000);
    p.HiLimitFrac = pick(0, 9999);
    p.LoLimitFrac = pick(0, 9999);
    p.MMIVar = static_cast<int16_t>(pick(0, 49));
    p.MMISpeedVar = static_cast<int16_t>(pick(0, 49));
    p.MMIDist2Var = static_cast<int16_t>(pick(0, 49));
    p.MMISpeed2Var = static_cast<int16_t>(pick(0, 49));
    p.DistFromMMI = flag();
    p.SpeedFromMMI = flag();
    p.Dist2FromMMI = flag();
    p.Speed2FromMMI = flag();
    p.UseMMI = type == kFollowKnob ? kFalse : flag();
    p.Line1Padded = flag();
    p.Line1SpaceEaten = flag();
    p.Line2Padded = flag();
    p.Line2SpaceEaten = flag();
    // A third text line exists only for menu prompts, so its flags stay kFalse everywhere else.
    const bool menu = type == kMMIPrompt && p.SubType == 6;
    p.Line3Padded = menu ? flag() : kFalse;
    p.Line3SpaceEaten = menu ? flag() : kFalse;
    p.Axis = static_cast<int16_t>(pick(0, 7));
    p.LevelMask = static_cast<int16_t>(pick(0, 255));
    p.CareMask = static_cast<int16_t>(pick(0, 255));
    // The extra level and care masks are filled only when the line's axis has a rotated drive
    // model and are 0 otherwise.
    const int model = st.Axes.DriveModel[p.Axis];
    const bool rotated = model == 11 || model == 17 || IsCorvaWX(model) || IsCorvaJX(model);
    p.XLevelMask = static_cast<int16_t>(rotated ? pick(0, 255) : 0);
    p.XCareMask = static_cast<int16_t>(rotated ? pick(0, 255) : 0);
    p.AndInputs = flag();
    p.MotorOn = flag();
    p.Amps = pick(0, 40) / 4.0f;
    p.IdleCurrentCode = static_cast<int16_t>(pick(0, 3));
    // Menu slots are filled from index 1 to 8; index 0 is not set here.
    for (int k = 1; k <= 8; ++k) {
      p.MenuLine[k] = static_cast<int16_t>(pick(0, 199));
      p.MenuUsed[k] = flag();
    }
    p.JogAxisLR = static_cast<int16_t>(pick(0, 7));
    p.JogAxisUD = static_cast<int16_t>(pick(0, 7));
    p.JogActive = flag();
    p.JogActiveLR = flag();
    p.JogActiveUD = flag();
    p.JogSpeed = speed();
    p.JogSpeedLR = speed();
    p.JogSpeedUD = speed();
    p.JogAccel = pick(1, 3000);
    p.JogAccelLR = pick(1, 3000);
    p.JogAccelUD = pick(1, 3000);
    p.WaitThisMove = flag();
    // Follow-knob lines always get kFalse here, as they do for UseMMI.
    p.ProceedAtOnce = type == kFollowKnob ? kFalse : flag();
  }
}

}  // namespace kav::test
