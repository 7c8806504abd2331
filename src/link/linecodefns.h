#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <functional>

#include "model/appstate.h"

namespace kav {

// The line-code translation the transfers use: Compile for the download,
// Decode for the upload. The program binds the line-code library; tests may
// bind their own.
struct LineCodeFns {
  std::function<QByteArray(AppState&, int line)> compile;
  std::function<void(AppState&, QByteArrayView slot, int line)> decode;
};

}  // namespace kav
