/*
 * Declares two RulesDialog windows. LearnPosDialog pairs a drive combo, managed through an
 * AxisListBox, with a variable-name combo. CommentDialog holds a single line edit. Both override
 * ToControls, FromControls and Activate.
 */
#pragma once
#include "dialogs/common/instdialog.h"
#include "dialogs/flow/learnposrules.h"

class QComboBox;
class QLineEdit;

namespace kav {

class AxisListBox;

// The Save Abs Position window.
class LearnPosDialog : public RulesDialog<LearnPosRules> {
 public:
  explicit LearnPosDialog(AppState& st, QWidget* parent = nullptr);

 protected:
  void ToControls(const Fields& f) override;
  Fields FromControls() const override;
  void Activate(ProgLine& line) override;

 private:
  QComboBox* drive_;
  // Wraps drive_ and supplies its fill, select and index operations.
  AxisListBox* driveList_;
  QComboBox* varname_;
};

// The Add Comment window.
class CommentDialog : public RulesDialog<CommentRules> {
 public:
  explicit CommentDialog(AppState& st, QWidget* parent = nullptr);

 protected:
  void ToControls(const Fields& f) override;
  Fields FromControls() const override;
  void Activate(ProgLine& line) override;

 private:
  QLineEdit* commtext_;
};

}  // namespace kav
