#pragma once
// Seeded random field values for round-trip tests: the same seed gives the
// same program every run.
#include <QChar>
#include <QString>
#include <random>

#include "model/flags.h"

namespace kav::test {

struct RandomValues {
  explicit RandomValues(unsigned seed) : rng(seed) {}
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  Flag flag() { return ToFlag(pick(0, 1) == 1); }
  // A speed the line code carries exactly: a whole number of 1/40 rev/s.
  float speed() { return pick(1, 4000) / 40.0f; }
  // Up to maxLen characters from blank to 254.
  QString text(int maxLen) {
    QString s;
    for (int i = pick(0, maxLen); i > 0; --i) s += QChar(pick(32, 254));
    return s;
  }
  std::mt19937 rng;
};

}  // namespace kav::test
