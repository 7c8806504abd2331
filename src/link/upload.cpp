#include "link/upload.h"

#include <cstdlib>

#include "link/axisblock.h"
#include "model/lineclass.h"
#include "model/messages.h"
#include "model/numconv.h"
#include "model/version.h"

namespace kav {

namespace {

constexpr int kAxisMax = 7;
constexpr int kVarMax = 49;

bool TypeHasAxis(int t) {
  switch (t) {
    case kWaitTime: case kGoTo: case kRepeat: case kEndRepeat: case kNone: case kComment:
    case kResetLoop: case kCall: case kReturn: case kMMIPrompt:
      return false;
    default:
      return true;
  }
}

bool TypeHasTarget(const ProgLine& l) {
  switch (l.InstType) {
    case kGoTo: case kIfInput: case kIfInputMulti: case kFeedSensorSafety: case kResetLoop:
    case kCall: case kIfMoving:
      return true;
    case kMMIPrompt:
      return l.SubType == 5;
    default:
      return false;
  }
}

bool IsMoveType(int t) {
  switch (t) {
    case kFeedLength: case kFeedReturn: case kFeedSensor: case kFeedSensorReturn: case kFeedPosition:
    case kFeedSetOutput: case kFeedLengthSpeedChange: case kFeedSensorSafety: case kStartStop:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool UploadedLineValid(const ProgLine& l, QString* why) {
  auto fail = [why](const QString& what) {
    if (why) *why = what;
    return false;
  };
  const int t = l.InstType;
  if (t < 0 || t > kStartStop || t == kMenuPrompt) return fail(QStringLiteral("instruction type %1").arg(t));
  if (TypeHasAxis(t) && (l.Axis < 0 || l.Axis > kAxisMax)) return fail(QStringLiteral("axis %1").arg(l.Axis + 1));
  if (TypeHasTarget(l) && (l.GotoLine < 0 || l.GotoLine >= kLineCount))
    return fail(QStringLiteral("target line %1").arg(l.GotoLine + 1));
  auto badVar = [](int v) { return v < 0 || v > kVarMax; };
  if (IsMoveType(t)) {
    if (IsSet(l.DistFromMMI) && badVar(l.MMIVar)) return fail(QStringLiteral("panel variable %1").arg(l.MMIVar));
    if (IsSet(l.SpeedFromMMI) && badVar(l.MMISpeedVar))
      return fail(QStringLiteral("panel variable %1").arg(l.MMISpeedVar));
    if (IsSet(l.Dist2FromMMI) && badVar(l.MMIDist2Var))
      return fail(QStringLiteral("panel variable %1").arg(l.MMIDist2Var));
    if (t == kFeedLengthSpeedChange && IsSet(l.Speed2FromMMI) && badVar(l.MMISpeed2Var))
      return fail(QStringLiteral("panel variable %1").arg(l.MMISpeed2Var));
  }
  if ((t == kRepeat && IsSet(l.UseMMI)) || t == kLearnPosition) {
    if (badVar(l.MMIVar)) return fail(QStringLiteral("panel variable %1").arg(l.MMIVar));
  }
  // Texts come back from the hub's pool and line slots as bytes; the
  // program keeps only what its file can keep, so that saving never changes
  // a text.
  const bool hasText = t == kComment || t == kMMIPrompt || (t == kFollowKnob && IsSet(l.UseMMI));
  QChar bad;
  if (hasText && !FileKeepsText(l.MsgText, &bad))
    return fail(QStringLiteral("character %1 in its text").arg(bad.unicode()));
  if (t == kMMIPrompt) {
    // A kind the prompt code carried beyond the known ones is kept negative.
    if (l.SubType < 0 || l.SubType > 6) return fail(QStringLiteral("prompt kind %1").arg(std::abs(l.SubType)));
    if (l.SubType <= 2) {
      if (badVar(l.MMIVar)) return fail(QStringLiteral("panel variable %1").arg(l.MMIVar));
      if (l.Axis < 0 || l.Axis > kAxisMax) return fail(QStringLiteral("axis %1").arg(l.Axis + 1));
    }
    if (l.SubType == 4) {
      for (int a : {l.JogAxisLR, l.JogAxisUD})
        if (a < 0 || a > kAxisMax) return fail(QStringLiteral("jog axis %1").arg(a + 1));
    }
    if (l.SubType == 6) {
      for (int k = 1; k <= 8; ++k)
        if (IsSet(l.MenuUsed[k]) && (l.MenuLine[k] < 0 || l.MenuLine[k] >= kLineCount))
          return fail(QStringLiteral("menu target line %1").arg(l.MenuLine[k] + 1));
    }
  }
  return true;
}

bool RebuildFromImage(const HubImage& image, AppState& into, const LineCodeFns& lc, QString* why) {
  const QByteArray block = image.mid(kAxisBlockOffset, 256);
  if (!AxisBlockValid(block, why)) return false;
  into.StringPool = image.mid(kPoolOffset, kPoolAreaSize);
  ReadAxisBlock(block, into);
  for (int line = 0; line < kImageLines; ++line) {
    lc.decode(into, QByteArrayView(image).sliced(line * kLineSlotSize, kLineSlotSize), line);
    QString what;
    if (!UploadedLineValid(into.Prog[line], &what)) {
      if (why) *why = QStringLiteral("line %1: %2").arg(line + 1).arg(what);
      return false;
    }
  }
  return true;
}

UploadOutcome UploadProg(HubExchange& ex, AppState& st, const LineCodeFns& lc, const TransferUi& ui) {
  NullProgress none;
  ProgressView& box = ui.upbox ? *ui.upbox : none;
  auto yield = [&ui] {
    if (ui.yield) ui.yield();
  };
  const QString title = QString::fromLatin1(kAppTitle);
  // Receive events come back on as the upload returns, after the box is hidden.
  const ReceiveEventsOff off(ex, ReceiveEventsOff::After::On);
  auto finish = [&](UploadOutcome o) {
    box.HideBox();
    return o;
  };

  ex.FlushInput();
  box.SetBar(10);
  box.ShowBox();
  ex.SendCommand(HubCommand::Upload);
  const HubExchange::CountWait w = ex.PollCount(
      kImageSize, HubExchange::Count::Exactly, kUploadTimeout,
      [&](int n) {
        box.SetBar(static_cast<int>(static_cast<int64_t>(n) * 190 / kImageBodySize) + 10);
        yield();
      },
      20);
  if (w.lost) return finish(UploadOutcome::PortLost);
  if (w.timedOut) {
    TellFailure(ex, st,
                "The Ombrix Hub stopped responding after " + IntText(w.lastCount) +
                    " chars.  Is it connected to the right port and turned on?",
                title, MsgIcon::Question);
    return finish(UploadOutcome::TimedOut);
  }
  const HubImage image = ex.ReadInput().left(kImageSize);
  const int hubSum = image.size() == kImageSize
                         ? static_cast<uint8_t>(image[kImageBodySize]) * 256 +
                               static_cast<uint8_t>(image[kImageBodySize + 1])
                         : -1;
  if (hubSum != ImageChecksum(SumStr(image.left(kImageBodySize)))) {
    // A whole image is taken even if the line went away after it; one cut
    // short by the loss is the loss the link tells of.
    if (ex.PortLost()) return finish(UploadOutcome::PortLost);
    st.Messages().Show(QStringLiteral(
                          "Your program did not upload correctly.  Make sure the cable connections are "
                          "secure and that you are not working around electrical noise, such as a "
                          "welder, a high powered motor or big relays."),
                      title, MsgButtons::Ok, MsgIcon::None);
    return finish(UploadOutcome::BadChecksum);
  }

  // Everything is rebuilt on a copy first; the program changes only when the
  // whole image holds values it can use.
  AppState next = st;
  next.view = &NullView();
  QString why;
  if (!RebuildFromImage(image, next, lc, &why)) {
    st.Messages().Show("The program in the Ombrix Hub holds a value this program cannot use (" + why +
                          ").  Your program has not been changed.",
                      title, MsgButtons::Ok, MsgIcon::Exclamation);
    return finish(UploadOutcome::BadValues);
  }

  st.StringPool = next.StringPool;
  st.PoolLen = next.PoolLen;
  st.Axes = next.Axes;
  st.LimitListIndex = next.LimitListIndex;
  st.LimitBranchLine = next.LimitBranchLine;
  st.LimitBranchText = next.LimitBranchText;
  st.View().LimitSettingChanged();
  for (int line = 0; line < kLineCount; ++line) st.Prog[line] = next.Prog[line];
  // The listing is redrawn while the event loop runs; the program is already
  // whole by then.
  for (int line = 0; line < kLineCount; ++line) {
    // Every icon, not only those whose type changed: the limit-branch target
    // has an icon of its own and may have moved.
    st.View().ShowLineIcon(line, st.Prog[line].InstType);
    st.View().ShowLineText(line);
    box.SetBar(line * 190 / 199 + 10);
    yield();
  }
  st.View().ShowDriveLabels();
  LinkRepeats(st);
  st.View().DrawArrows();
  st.ProgChanged = kFalse;
  return finish(UploadOutcome::Done);
}

}  // namespace kav
