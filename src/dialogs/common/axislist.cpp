/*
 * Builds the instruction dialogs' axis list from the stored axis names, adding "Hub" when asked
 * and HubModelIndex is 1, and maps stored axes and selected indexes onto it.
 */
#include "dialogs/common/axislist.h"

#include "model/models.h"

namespace kav {

QStringList AxisListNames(const AppState& st, HubEntry hub) {
  QStringList names;
  const int n = AxisCount(st);
  for (int a = 0; a < n; ++a) names << st.Axes.AxisName[a];
  if (hub == HubEntry::With && HubModelIndex(st) == 1) names << QStringLiteral("Hub");
  return names;
}

int AxisListIndex(int storedAxis, int entries) { return ChoiceIndex(storedAxis, entries); }

bool IsHubEntry(const AppState& st, int index) { return HubModelIndex(st) == 1 && index == 4; }

}  // namespace kav
