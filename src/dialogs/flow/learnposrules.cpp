/*
 * Rules for the Save Abs Position and Comment lines. Load maps a program line to Fields, Type
 * returns the instruction code whatever the fields, and Store writes the fields back. LearnPos
 * converts the variable and axis through the list-index helpers. Comment text is cut to
 * kCommentMax.
 */
#include "dialogs/flow/learnposrules.h"

#include "dialogs/common/axislist.h"
#include "dialogs/common/panelvars.h"
#include "model/models.h"

namespace kav {

LearnPosFields LearnPosRules::Load(ProgLine& line, AppState& st) const {
  Fields f;
  f.var = PanelVarIndex(line.MMIVar);
  f.axis = AxisListIndex(line.Axis, AxisCount(st));
  return f;
}

int16_t LearnPosRules::Type(const Fields& /*f*/) const { return kLearnPosition; }

void LearnPosRules::Store(const Fields& f, ProgLine& line, AppState& /*st*/) const {
  line.MMIVar = static_cast<int16_t>(f.var);
  line.Axis = static_cast<int16_t>(f.axis);
}

CommentFields CommentRules::Load(ProgLine& line, AppState& /*st*/) const { return {line.MsgText.left(kCommentMax)}; }

int16_t CommentRules::Type(const Fields& /*f*/) const { return kComment; }

void CommentRules::Store(const Fields& f, ProgLine& line, AppState& /*st*/) const {
  // The text is truncated before quotes are converted.
  line.MsgText = MakeQuotesSingle(f.text.left(kCommentMax));
}

}  // namespace kav
