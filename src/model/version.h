#pragma once
#include <QString>

namespace kav {

inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 29;
inline constexpr int kVersionRevision = 1;
inline constexpr const char* kAppTitle = "Kavdesk";

// "1.29.1": major and minor joined by ".", the revision added when not 0.
QString MakeVersionText(int major, int minor, int revision);
QString VersionText();

// The main window's caption: "Kavdesk  V1.29.1 - " and the file name, or
// "untitled" when there is none.
QString MainCaption(const QString& fileName);

}  // namespace kav
