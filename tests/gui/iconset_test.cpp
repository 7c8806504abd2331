// Which picture each instruction type shows, and the pictures' names.
#include <gtest/gtest.h>

#include <set>

#include "gui/iconset.h"
#include "model/progline.h"

namespace kav {
namespace {

// Each row gives a type's picture name under each of the five icon sets, indexed by the IconSet
// value 0 to 4.
TEST(Icons, PictureNamesBySetAndType) {
  struct {
    int type;
    const char* names[5];
  } cases[] = {
      {kFeedLength, {"MoveIcon", "cMoveIcon", "ymoveicon", "rMoveIcon", "imoveicon"}},
      {kStartStop, {"MoveIcon", "cMoveIcon", "ymoveicon", "rMoveIcon", "imoveicon"}},
      {kGoTo, {"GotoIcon", "cGTicon", "yGTicon", "rGTicon", "iGTicon"}},
      {kCall, {"CLicon", "cCLicon", "yCLicon", "RCLicon", "iCLicon"}},
      {kReturn, {"RTicon", "cRTicon", "yRTicon", "rRTicon", "iRTicon"}},
      {kFeedSetOutput, {"FLSOicon", "cFLSOicon", "yFLSOicon", "RFLSOicon", "iFLSOicon"}},
      {kEndRepeat, {"LoopIcon", "cRPicon", "yRPicon", "rRPicon", "iRPicon"}},
      {kSetCurrent, {"SCicon", "cSCicon", "ySCicon", "rSCicon", "iSCicon"}},
      {kWaitInputMulti, {"WaitInIcon", "cWIicon", "yWIicon", "rWIicon", "iWIicon"}},
  };
  // kFeedLength and kStartStop expect the same names, so both must map to one symbol.
  for (const auto& c : cases)
    for (int s = 0; s < 5; ++s)
      EXPECT_EQ(IconName(static_cast<IconSet>(s), SymbolOfType(c.type)).toStdString(), c.names[s]);
  // Every type but 26 has a picture; 21 different symbols in all.
  std::set<int> symbols;
  // Checks types 0 to 31: only kMenuPrompt maps to -1 and the rest share 21 symbols, so several
  // types reuse a picture.
  for (int t = 0; t < 32; ++t) {
    if (t == kMenuPrompt) {
      EXPECT_EQ(SymbolOfType(t), -1);
      continue;
    }
    ASSERT_GE(SymbolOfType(t), 0) << t;
    symbols.insert(SymbolOfType(t));
  }
  EXPECT_EQ(symbols.size(), 21u);
  // A type outside the table also maps to -1.
  EXPECT_EQ(SymbolOfType(99), -1);
}

}  // namespace
}  // namespace kav
