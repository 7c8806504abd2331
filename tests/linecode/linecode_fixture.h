#pragma once
// Shared helpers of the line-code tests: a program state with a default
// configuration and a view that records icon changes.
#include <QByteArray>
#include <string>
#include <vector>

#include "defaultstate.h"
#include "model/appstate.h"
#include "model/axisconfig.h"
#include "model/views.h"

namespace kav::testing {

class IconLog : public ListingView {
 public:
  void ShowLineIcon(int line, int type) override { icons.push_back({line, type}); }
  std::vector<std::pair<int, int>> icons;
};

inline void ResetState(AppState& st) {
  test::DefaultState(st);
  st.StringPool.clear();
  st.PoolLen = 0;
}

inline QByteArray Hex(const char* spaced) { return QByteArray::fromHex(QByteArray(spaced).replace(' ', "")); }

inline std::string HexText(const QByteArray& bytes) { return bytes.toHex(' ').toUpper().toStdString(); }

inline QByteArray Slot(const QByteArray& code) {
  QByteArray s = code;
  s.resize(32, '\0');
  return s;
}

}  // namespace kav::testing
