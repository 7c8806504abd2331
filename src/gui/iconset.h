#pragma once
#include <QString>

namespace kav {

// The instruction pictures of the listing and the dialogs' headings: five
// colour sets of 21 symbols.
enum class IconSet { Normal = 0, Cyan = 1, Yellow = 2, Red = 3, Pressed = 4 };
inline constexpr int kSymbolCount = 21;
inline constexpr int kIconSetCount = 5;

// The symbol (0..20) an instruction type shows; -1 for 26 and unknown codes,
// which keep whatever picture the row shows.
int SymbolOfType(int type);
// The picture's name in a set, e.g. "GotoIcon", "cGTicon", "RCLicon".
QString IconName(IconSet set, int symbol);

}  // namespace kav
