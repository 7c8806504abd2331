/*
 * Describes every instruction dialog in one static table, built on the first call and never
 * changed afterwards, so pointers into it stay valid. Both lookups scan the table in order and
 * return the first match.
 */
#include "dialogs/common/instdialogtable.h"

#include <algorithm>

#include "model/progline.h"

namespace kav {

const std::vector<InstDialogInfo>& InstDialogTable() {
  // Order decides InstDialogForType when a type sits in two entries. No type name here is listed
  // twice, so each listed type has exactly one dialog.
  static const std::vector<InstDialogInfo> table = {
      {"FeedLength", "Feed to Length", "FL.pdf", {kFeedLength, kFeedLengthSpeedChange}},
      {"FeedReturn", "Feed & Return", "FR.pdf", {kFeedReturn}},
      {"FeedSense", "Feed to Sensor", "FS.pdf", {kFeedSensor, kFeedSensorSafety}},
      {"FeedSenseRet", "Feed to Sensor & Return", "FSR.pdf", {kFeedSensorReturn}},
      {"WaitTime", "Wait Time", "WT.pdf", {kWaitTime}},
      {"WaitInput", "Wait Input", "WI.pdf", {kWaitInput, kWaitInputMulti}},
      {"GoToBox", "Go To", "GT.pdf", {kGoTo}},
      {"Repeat", "Repeat", "RP.pdf", {kRepeat}},
      {"SetOutput", "Set Output", "SO.pdf", {kSetOutput}},
      {"IfInput", "If Input Go To", "II.pdf", {kIfInput, kIfInputMulti}},
      {"SeekHome", "Seek Home", "SH.pdf", {kSeekHome}},
      {"comment", "Add Comment", "CM.pdf", {kComment}},
      {"MMIprompt", "MMI Prompt", "MMI.pdf", {kMMIPrompt, kMenuPrompt}},
      {"FeedPosn", "Feed to Position", "FP.pdf", {kFeedPosition}},
      {"ChangeCurrent", "Change Current", "CC.pdf", {kMotorOnOff, kSetCurrent}},
      {"SetPosn", "Set Position", "SP.pdf", {kSetPosition}},
      {"FeedSetOut", "Feed to Length & Set Output", "FLSO.pdf", {kFeedSetOutput}},
      {"ResetLoop", "Reset Repeat Loop", "RL.pdf", {kResetLoop}},
      {"LearnPos", "Save Abs Position", "LP.pdf", {kLearnPosition}},
      {"CallDialog", "Call", "Call.pdf", {kCall}},
      {"IfMoving", "If Moving Go To", "IM.pdf", {kIfMoving}},
      {"StartStop", "Start/Stop Motion", "SM.pdf", {kStartStop}},
  };
  return table;
}

const InstDialogInfo* InstDialogForType(int type) {
  for (const InstDialogInfo& d : InstDialogTable())
    if (std::find(d.types.begin(), d.types.end(), type) != d.types.end()) return &d;
  return nullptr;
}

const InstDialogInfo* InstDialogByName(const QString& name) {
  for (const InstDialogInfo& d : InstDialogTable())
    if (d.name == name) return &d;
  return nullptr;
}

bool TypeHasNoDialog(int type) {
  // These four are in no entry, so InstDialogForType also gives null for them. This test tells
  // them apart from any other type that has no entry.
  return type == kEndRepeat || type == kNone || type == kFollowKnob || type == kReturn;
}

}  // namespace kav
