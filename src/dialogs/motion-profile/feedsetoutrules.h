#pragma once
// Feed & Set Output (type 21): a feed to length that switches one output of
// the axis's drive during the move (a level) or at its end (a level or a
// pulse).
#include <QString>
#include <array>
#include <vector>

#include "dialogs/common/drivecaps.h"
#include "dialogs/common/rulesunit.h"
#include "dialogs/motion-profile/moverules.h"
#include "dialogs/motion-profile/profile/outputpoint.h"

namespace kav {

struct FeedSetOutFields {
  FeedMoveFields move;
  bool atDist = false;           // OptAtDist (else OptEndOfMove)
  int ioNum = 0;                 // the optout button selected: 0..3 or 128..130
  int condition = kOutHighPulse; // OptState
  QString pwText;                // pw: the pulse width in ms
};

// Ixo, WX or JX edition: seven outputs in two rows.
bool HasExtendedOutputs(const AppState& st, int axis);

// The output buttons an axis offers, the size of their frame (twips) and the
// captions of the first three buttons.
struct OutputButtons {
  std::vector<int> shown;
  int frameWidth = 0, frameHeight = 0;
  std::array<QString, 3> captions;
};
OutputButtons OutputButtonsFor(const AppState& st, int axis);

// A stored output number the axis's drive does not offer becomes 0.
int OutputNumberOnLoad(int ioNum, const AppState& st, int axis);
int OutputNumberOnStore(int ioNum, const AppState& st, int axis);

// The pulse-width box on focus loss: 2..500 ms, a whole number.
QString CleanUpPulseWidth(const QString& typed);
// The stored width in units of 2 ms: 1..250.
int32_t DurationFromPulse(const QString& pwText);

// "During the move" allows only a level: a pulse becomes the level of its polarity.
int LevelOfCondition(int condition);

class FeedSetOutRules : public DialogRules<FeedSetOutFields> {
 public:
  // Also brings the line's output number into range for its axis and a
  // pulse width below one unit up to one unit (kept after Cancel).
  Fields Load(ProgLine& line, AppState& st) const override;
  Fields CleanUp(const Fields& f, const AppState& st) const override;
  int16_t Type(const Fields&) const override { return kFeedSetOutput; }
  void Store(const Fields& f, ProgLine& line, AppState& st) const override;

  static OutputInput AnalysisInput(const Fields& f);
  // The drive of the axis is an Ixo edition (11, 13, 17, 30).
  static bool CORVA_Ixo(const AppState& st, int axis);
};

}  // namespace kav
