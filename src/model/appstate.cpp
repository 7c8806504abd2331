/*
 * Supplies the fallback listing and run displays that a new AppState points at, fills the
 * operator-panel variable names and data kinds, and resets every program line to an empty program
 * while redrawing each row.
 */
#include "model/appstate.h"

namespace kav {

// One function-local static, made on first call and shared by every AppState without a real
// listing, so a fresh state's view points at a live object.
ListingView& NullView() {
  static ListingView none;
  return none;
}

RunDisplay& NullRunDisplay() {
  static RunDisplay none;
  return none;
}

AppState::AppState() = default;

// Names are 1-based within each group: slots 0..14 Dist1..Dist15, 15..24 Posn, 25..34 Speed,
// 35..49 Count; slot 50 and kind 3 are left empty.
void FillMMINames(AppState& st) {
  for (int k = 0; k < 15; ++k) st.MMIVarNames[k] = QStringLiteral("Dist") + QString::number(k + 1);
  for (int k = 0; k < 10; ++k) st.MMIVarNames[15 + k] = QStringLiteral("Posn") + QString::number(k + 1);
  for (int k = 0; k < 10; ++k) st.MMIVarNames[25 + k] = QStringLiteral("Speed") + QString::number(k + 1);
  for (int k = 0; k < 15; ++k) st.MMIVarNames[35 + k] = QStringLiteral("Count") + QString::number(k + 1);
  st.MMIVarNames[50].clear();
  st.MMIDataKinds[0] = QStringLiteral("distance");
  st.MMIDataKinds[1] = QStringLiteral("speed");
  st.MMIDataKinds[2] = QStringLiteral("repeat count");
  st.MMIDataKinds[3].clear();
}

// Each line becomes kNone before its row is redrawn, then its other fields are reset; the arrows
// are drawn once, after all rows.
void InitProg(AppState& st) {
  st.HubFirmware = 0;
  for (int i = 0; i < kLineCount; ++i) {
    ProgLine& l = st.Prog[i];
    l.InstType = kNone;
    st.View().ShowLineIcon(i, kNone);
    st.View().ShowLineText(i);
    ResetLineFields(l);
  }
  st.View().DrawArrows();
}

}  // namespace kav
