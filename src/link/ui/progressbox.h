#pragma once
#include <QFrame>
#include <QLabel>
#include <QWidget>

#include "link/progress.h"

namespace kav {

// A transfer's progress window: a caption, a line of text and a 200-pixel
// panel with the bar "slide" on it. Shown without being modal.
class ProgressBox : public QWidget, public ProgressView {
 public:
  // The download's window "downbox" and the upload's "upbox".
  static ProgressBox* MakeDownbox(QWidget* parent = nullptr);
  static ProgressBox* MakeUpbox(QWidget* parent = nullptr);

  ProgressBox(const QString& objectName, const QString& caption, const QString& text,
              QWidget* parent = nullptr);

  void ShowBox() override;
  void SetBar(int pixels) override;
  void Raise() override;
  void HideBox() override;

  int BarWidth() const;

 private:
  QLabel* text_;
  QFrame* panel_;
  QFrame* slide_;
};

}  // namespace kav
