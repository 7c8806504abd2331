#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "model/flags.h"

namespace kav {

// Instruction type codes of a program line.
enum InstCode : int16_t {
  kFeedLength = 0,
  kFeedReturn = 1,
  kFeedSensor = 2,
  kFeedSensorReturn = 3,
  kWaitTime = 4,
  kWaitInput = 5,
  kGoTo = 6,
  kRepeat = 7,
  kEndRepeat = 8,
  kSetOutput = 9,
  kIfInput = 10,
  kNone = 11,
  kSeekHome = 12,
  kComment = 13,
  kMMIPrompt = 14,
  kFeedPosition = 15,
  kMotorOnOff = 16,
  kSetPosition = 17,
  kFollowKnob = 18,
  kSetCurrent = 19,
  kIfInputMulti = 20,
  kFeedSetOutput = 21,
  kFeedLengthSpeedChange = 22,
  kWaitInputMulti = 23,
  kFeedSensorSafety = 24,
  kResetLoop = 25,
  kMenuPrompt = 26,  // line-code only: a menu is stored as 14 with SubType 6
  kLearnPosition = 27,
  kCall = 28,
  kReturn = 29,
  kIfMoving = 30,
  kStartStop = 31,
};

inline constexpr int kLineCount = 200;    // lines 1..200 are records 0..199
inline constexpr int kRecordCount = 201;  // record 200 exists but is never used
inline constexpr int16_t kNoTarget = 1000;

// One program line. Each field serves several instruction types.
struct ProgLine {
  int16_t InstType = 0;
  int32_t FeedDist = 0;
  int32_t FeedDist2 = 0;
  int32_t SafetyLimitDist = 0;
  float FeedSpeed = 0;
  float FeedSpeed2 = 0;
  float ReturnSpeed = 0;
  int16_t Direction = 0;
  int32_t AccelRate = 0;
  int32_t DecelRate = 0;
  int16_t IOcond = 0;
  int32_t Duration = 0;
  int16_t GotoLine = 0;
  int16_t IOnum = 0;
  int32_t RepeatCount = 0;
  QString MsgText;
  int16_t SubType = 0;
  int32_t EntryScale = 0;
  int32_t HiLimit = 0;
  int32_t HiLimitFrac = 0;
  int32_t LoLimit = 0;
  int32_t LoLimitFrac = 0;
  int16_t MMIVar = 0;
  int16_t MMISpeedVar = 0;
  int16_t MMIDist2Var = 0;
  int16_t MMISpeed2Var = 0;
  Flag DistFromMMI = 0;
  Flag SpeedFromMMI = 0;
  Flag Dist2FromMMI = 0;
  Flag Speed2FromMMI = 0;
  Flag UseMMI = 0;
  Flag Line1SpaceEaten = 0;
  Flag Line1Padded = 0;
  Flag Line2SpaceEaten = 0;
  Flag Line2Padded = 0;
  Flag Line3SpaceEaten = 0;
  Flag Line3Padded = 0;
  Flag SpareFlag1 = 0;
  Flag SpareFlag2 = 0;
  int16_t LevelMask = 0;
  int16_t CareMask = 0;
  int16_t XLevelMask = 0;
  int16_t XCareMask = 0;
  Flag AndInputs = 0;
  Flag MotorOn = 0;
  float Amps = 0;
  int16_t IdleCurrentCode = 0;
  std::array<int16_t, 9> MenuLine{};
  std::array<Flag, 9> MenuUsed{};
  int16_t Axis = 0;
  int16_t JogAxisLR = 0;
  int16_t JogAxisUD = 0;
  Flag ProceedAtOnce = 0;
  float JogSpeed = 0;
  float JogSpeedLR = 0;
  float JogSpeedUD = 0;
  int32_t JogAccel = 0;
  int32_t JogAccelLR = 0;
  int32_t JogAccelUD = 0;
  Flag JogActive = 0;
  Flag JogActiveLR = 0;
  Flag JogActiveUD = 0;
  int16_t CounterNum = 0;
  Flag WaitThisMove = 0;
  // Servo tuning of a new-current line (19): travels with the record only.
  int32_t GainKP = 0, GainKI = 0, GainKD = 0, GainKAFF = 0, GainKV = 0, GainKVFF = 0;
  float ContCurrent = 0, PeakCurrent = 0;
  Flag ChangeKP = 0, ChangeKI = 0, ChangeKD = 0, ChangeKV = 0, ChangeKVFF = 0, ChangeKAFF = 0,
       ChangeCont = 0, ChangePeak = 0;

  bool operator==(const ProgLine&) const = default;
};

// Resets the fields that an empty program gives a line; the fields marked
// "kept" in the record's description keep their values.
void ResetLineFields(ProgLine& line);

// Every double quote of the text becomes a single quote.
QString MakeQuotesSingle(const QString& text);

// Whether a program file keeps the text as it is: no double quote, no NUL
// and no control character other than the line breaks a prompt stores
// (carriage return, line feed). Otherwise the first character it cannot
// keep goes to `bad`.
bool FileKeepsText(const QString& text, QChar* bad = nullptr);

}  // namespace kav
