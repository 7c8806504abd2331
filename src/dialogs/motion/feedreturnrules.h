#pragma once
// Feed & Return (type 1): a fixed distance out, the return delay, and back
// at the return speed. Every member of the move family, nothing else.
#include "dialogs/common/rulesunit.h"
#include "dialogs/motion/moverules.h"

namespace kav::motion {

class FeedReturnRules : public DialogRules<MotionFields> {
 public:
  FeedReturnRules() : family_(QStringLiteral("FeedReturn")) {}
  const MoveFamily& Family() const { return family_; }

  Fields Load(ProgLine& line, AppState& st) const override { return family_.Load(line, st); }
  Fields CleanUp(const Fields& f, const AppState& st) const override {
    Fields c = f;
    family_.CleanUpDist(c, st.Axes);
    return c;
  }
  int16_t Type(const Fields&) const override { return kFeedReturn; }
  void Store(const Fields& f, ProgLine& line, AppState&) const override { family_.Store(f, line); }

 private:
  MoveFamily family_;
};

}  // namespace kav::motion
