#include "model/lineedit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/lineclass.h"
#include "model/messages.h"
#include "model/numconv.h"

namespace kav {
namespace {

constexpr int kLastLine = kLineCount - 1;  // 199, the record of line 200

bool IsLine(int line) { return line >= 0 && line <= kLastLine; }

// Calls f on every branch target of the line (GotoLine of the branching
// types, the eight key targets of a menu prompt). End Repeat targets are not
// among them: LinkRepeats rebuilds those after every edit.
template <typename F>
void ForEachTarget(ProgLine& pl, F f) {
  switch (pl.InstType) {
    case kGoTo:
    case kIfInput:
    case kIfInputMulti:
    case kFeedSensorSafety:
    case kResetLoop:
    case kCall:
    case kIfMoving:
      f(pl.GotoLine);
      break;
    case kMMIPrompt:
      if (pl.SubType == 5) {
        f(pl.GotoLine);
      } else if (pl.SubType == 6) {
        for (int k = 1; k <= 8; ++k) f(pl.MenuLine[k]);
      }
      break;
    default:
      break;
  }
}

// Renumbers the targets for an insert (delta +1) or a delete (delta -1) at
// line `at` and rewrites the text of every line whose target changed. Only
// targets that name a program line (0..199) move: "no target" (1000) and
// damaged values stay as they are. A target of line 200 keeps its number on
// insert, as the limit-branch line 200 does: there is no line 201.
void RenumberTargets(AppState& st, int at, int delta) {
  for (int i = 0; i < kLineCount; ++i) {
    bool changed = false;
    ForEachTarget(st.Prog[i], [&](int16_t& t) {
      if (!IsLine(t)) return;
      if (delta > 0 && t >= at && t < kLastLine) {
        ++t;
        changed = true;
      } else if (delta < 0 && t > at) {
        --t;
        changed = true;
      }
    });
    if (changed) st.View().ShowLineText(i);
  }
}

// Rewrites a row's text and icon (the icon turns cyan or plain as the
// limit-branch target says).
void RedrawRow(AppState& st, int row) {
  if (!IsLine(row)) return;
  st.View().ShowLineText(row);
  st.View().ShowLineIcon(row, st.Prog[row].InstType);
}

// Moves the limit-branch number to newValue and the cyan mark with it.
void MoveLimitBranch(AppState& st, int newValue) {
  const int oldRow = st.LimitBranchLine - 1;
  st.LimitBranchText = IntText(newValue);
  st.LimitBranchLine = static_cast<int16_t>(newValue);
  st.View().LimitSettingChanged();
  RedrawRow(st, oldRow);
  RedrawRow(st, newValue - 1);
}

void FinishEdit(AppState& st, int line) {
  st.View().UnhighlightDesc(line);
  LinkRepeats(st);
  st.View().DrawArrows();
  st.View().MarkConcurrent();
  st.ProgChanged = kTrue;
}

int64_t PromptCost(const AppState& st, int leaveOut) {
  int64_t sum = 0;
  for (int i = 0; i < kLineCount; ++i) {
    if (i == leaveOut || st.Prog[i].InstType != kMMIPrompt) continue;
    sum += st.Prog[i].MsgText.size() + 1;
  }
  return sum;
}

}  // namespace

int LimitBranchValue(const QString& text) {
  const int64_t v = RoundHalfEven(LeadingNumber(text));
  return static_cast<int>(std::clamp<int64_t>(v, 1, kLineCount));
}

void InsertLine(AppState& st) {
  const int cur = st.CurLine;
  if (!IsLine(cur)) return;
  ListingView& view = st.View();

  RenumberTargets(st, cur, +1);
  for (int i = kLastLine; i > cur; --i) {
    st.Prog[i] = st.Prog[i - 1];
    view.ShowLineText(i);
    view.ShowLineIcon(i, st.Prog[i].InstType);
  }
  st.Prog[cur].InstType = kNone;

  // The limit-branch line follows its line unless it is the lost line 200.
  const int limit = LimitBranchValue(st.LimitBranchText);
  if (limit > cur && limit <= kLastLine) MoveLimitBranch(st, limit + 1);

  view.ShowLineIcon(cur, kNone);
  view.ShowLineText(cur);
  FinishEdit(st, cur);
}

void DeleteLine(AppState& st) {
  const int cur = st.CurLine;
  if (!IsLine(cur)) return;
  ListingView& view = st.View();

  RenumberTargets(st, cur, -1);
  for (int i = cur; i < kLastLine; ++i) {
    st.Prog[i] = st.Prog[i + 1];
    view.ShowLineText(i);
    view.ShowLineIcon(i, st.Prog[i].InstType);
  }
  st.Prog[kLastLine].InstType = kNone;

  // A limit-branch line below the deleted one moves up; one on the deleted
  // line keeps its number and so names the line that took its place.
  const int limit = LimitBranchValue(st.LimitBranchText);
  if (limit > cur + 1 && limit > 1) MoveLimitBranch(st, limit - 1);

  view.ShowLineIcon(kLastLine, kNone);
  view.ShowLineText(kLastLine);
  FinishEdit(st, cur);
}

bool CopyInst(AppState& st, int source, int target) {
  if (!IsLine(source) || !IsLine(target)) return false;
  const ProgLine& src = st.Prog[source];
  if (src.InstType == kMMIPrompt &&
      StringPoolFull(st, static_cast<int>(std::min<qsizetype>(src.MsgText.size(), INT32_MAX)),
                     target)) {
    st.Messages().Show(kStringsTooLongText, kStringsTooLongTitle, MsgButtons::Ok,
                       MsgIcon::Exclamation);
    return false;
  }
  st.Prog[target] = src;
  st.ProgChanged = kTrue;
  st.View().ShowLineIcon(target, st.Prog[target].InstType);
  st.View().ShowLineText(target);
  LinkRepeats(st);
  st.View().DrawArrows();
  return true;
}

int16_t StringPoolSize(const AppState& st) {
  const int64_t size = 1 + PromptCost(st, -1);
  return static_cast<int16_t>(std::min<int64_t>(size, std::numeric_limits<int16_t>::max()));
}

bool StringPoolFull(const AppState& st, int newLength, int leaveOut) {
  const int64_t total = int64_t{std::max(newLength, 0)} + 1 + PromptCost(st, leaveOut) + 1;
  return total > kStringPoolMax;
}

}  // namespace kav
