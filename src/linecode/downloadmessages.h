#pragma once
#include "linecode/checks.h"
#include "model/appstate.h"
#include "model/messages.h"

namespace kav {

// The fixed messages of the Download command, worded in one place. Line
// numbers given here are 0-based unless named otherwise; the texts show them
// 1-based.

Message MsgOldFirmwareIfMoving();
Message MsgOldFirmwareStartStop();
Message MsgFourAxisHub(const AppState& st, int line, int axis);
Message MsgHubInput(int line, int ioNum);
Message MsgOutput4(int line);
Message MsgNoPromptForVar(const AppState& st, const MMIVarVerdict& v);
Message MsgSpeedRatio(const AppState& st, const MMISpeedVerdict& v);
Message MsgDataKind(const AppState& st, const MMITypeVerdict& v);
Message MsgNoDrive(const NoneVerdict& v);
Message MsgCallWithoutReturn();
Message MsgReturnWithoutCall();
Message MsgTwoMoves(const AppState& st, const ConcurrentVerdict& v);
Message MsgMoreEndRepeats();
Message MsgMoreRepeats();
Message MsgEndRepeatFirst();
Message MsgResetLoopTarget(int line);
Message MsgBranchTarget(int line);
Message MsgUnencodable(int line);
Message MsgPoolTooLong(int bytes);

// An axis's name, or "Axis n" for an index outside the configuration.
QString AxisNameOf(const AppState& st, int axis);

}  // namespace kav
