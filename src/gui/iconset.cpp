/*
 * Links program line types to the listing's pictures. SymbolOfType turns a line's type into one of
 * the symbols DrawSymbol draws, and IconName gives each symbol in each colour set a name. The
 * symbol number SymbolOfType returns is the row IconName looks up.
 */
#include "gui/iconset.h"

#include "model/progline.h"

namespace kav {

// Several types share one picture. The seven feed and start-stop types all get the move picture 0,
// repeat and end repeat share the loop, and motor on-off and set current share the bolt. Any other
// type gives -1, for which DrawIcon, IconName and Picture all return a null or empty result.
int SymbolOfType(int type) {
  switch (type) {
    case kFeedLength: case kFeedReturn: case kFeedSensor: case kFeedSensorReturn:
    case kFeedLengthSpeedChange: case kFeedSensorSafety: case kStartStop: return 0;
    case kFeedSetOutput: return 1;
    case kWaitTime: return 2;
    case kWaitInput: case kWaitInputMulti: return 3;
    case kGoTo: return 4;
    case kRepeat: case kEndRepeat: return 5;
    case kSetOutput: return 6;
    case kIfInput: case kIfInputMulti: return 7;
    case kNone: return 8;
    case kSeekHome: return 9;
    case kComment: return 10;
    case kMMIPrompt: return 11;
    case kFeedPosition: return 12;
    case kMotorOnOff: case kSetCurrent: return 13;
    case kSetPosition: return 14;
    case kFollowKnob: return 15;
    case kResetLoop: return 16;
    case kLearnPosition: return 17;
    case kCall: return 18;
    case kReturn: return 19;
    case kIfMoving: return 20;
    default: return -1;
  }
}

QString IconName(IconSet set, int symbol) {
  // Rows follow the symbol numbers used by SymbolOfType and DrawSymbol. Columns are indexed by the
  // set's value, and the first column holds the normal set's names.
  static const char* const kNames[kSymbolCount][kIconSetCount] = {
      {"MoveIcon", "cMoveIcon", "ymoveicon", "rMoveIcon", "imoveicon"},
      {"FLSOicon", "cFLSOicon", "yFLSOicon", "RFLSOicon", "iFLSOicon"},
      {"WaitTimeIcon", "cWTicon", "yWTicon", "rWTicon", "iWTicon"},
      {"WaitInIcon", "cWIicon", "yWIicon", "rWIicon", "iWIicon"},
      {"GotoIcon", "cGTicon", "yGTicon", "rGTicon", "iGTicon"},
      {"LoopIcon", "cRPicon", "yRPicon", "rRPicon", "iRPicon"},
      {"OutIcon", "cSOicon", "ySOicon", "rSOicon", "iSOicon"},
      {"IfIcon", "cIIicon", "yIIicon", "rIIicon", "iIIicon"},
      {"NoneIcon", "cNOicon", "yNOicon", "rNOicon", "iNOicon"},
      {"HomeIcon", "cSHicon", "ySHicon", "rSHicon", "iSHicon"},
      {"ComIcon", "cCMicon", "yCMicon", "rCMicon", "iCMicon"},
      {"MMIicon", "cMMIicon", "yMMIicon", "rMMIicon", "iMMIicon"},
      {"FPicon", "cFPicon", "yFPicon", "rFPicon", "iFPicon"},
      {"SCicon", "cSCicon", "ySCicon", "rSCicon", "iSCicon"},
      {"SPicon", "cSPicon", "ySPicon", "rSPicon", "iSPicon"},
      {"FEicon", "cFEicon", "yFEicon", "rFEicon", "iFEicon"},
      {"RLicon", "cRLicon", "yRLicon", "rRLicon", "iRLicon"},
      {"LPicon", "cLPicon", "yLPicon", "rLPicon", "iLPicon"},
      {"CLicon", "cCLicon", "yCLicon", "RCLicon", "iCLicon"},
      {"RTicon", "cRTicon", "yRTicon", "rRTicon", "iRTicon"},
      {"IMicon", "cIMicon", "yIMicon", "rIMicon", "iIMicon"},
  };
  // A symbol outside the table, such as SymbolOfType's -1, gives an empty name.
  if (symbol < 0 || symbol >= kSymbolCount) return QString();
  return QString::fromLatin1(kNames[symbol][static_cast<int>(set)]);
}

}  // namespace kav
