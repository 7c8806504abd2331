#pragma once
// The rules of the Save Abs Position (type 27) and Comment (type 13) windows.
#include <QString>

#include "dialogs/common/rulesunit.h"

namespace kav {

struct LearnPosFields {
  int axis = 0;  // Drive: the axes of the hub, without "Hub"
  int var = 0;   // varname: the 50 panel variables
  bool operator==(const LearnPosFields&) const = default;
};

class LearnPosRules : public DialogRules<LearnPosFields> {
 public:
  // A variable outside 0..49 or an axis outside the hub's axes shows the
  // first entry.
  Fields Load(ProgLine& line, AppState& st) const override;
  int16_t Type(const Fields& f) const override;
  void Store(const Fields& f, ProgLine& line, AppState& st) const override;
};

inline constexpr int kCommentMax = 27;

struct CommentFields {
  QString text;  // commtext, at most 27 characters
  bool operator==(const CommentFields&) const = default;
};

class CommentRules : public DialogRules<CommentFields> {
 public:
  // A longer text shows its first 27 characters.
  Fields Load(ProgLine& line, AppState& st) const override;
  int16_t Type(const Fields& f) const override;
  // Double quotes become single quotes.
  void Store(const Fields& f, ProgLine& line, AppState& st) const override;
};

}  // namespace kav
