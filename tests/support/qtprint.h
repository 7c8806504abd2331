#pragma once
// Lets GoogleTest print Qt values readably in failure messages.
#include <QByteArray>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) {
  *os << '[';
  for (int i = 0; i < b.size(); ++i) *os << (i ? " " : "") << static_cast<int>(static_cast<unsigned char>(b[i]));
  *os << ']';
}
