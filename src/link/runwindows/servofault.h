#pragma once
#include <QDialog>
#include <array>

#include "link/receivehandler.h"

class QLabel;

namespace kav {

// The drive-fault window: one square per fault bit (red when set, light
// grey when clear) beside its caption, the fault message and "Close".
class ServoFault : public QDialog, public FaultWindow {
  Q_OBJECT
 public:
  explicit ServoFault(QWidget* parent = nullptr);

  // ---- FaultWindow ----
  void SetCaption(const QString& caption) override { setWindowTitle(caption); }
  void SetBitLabel(int k, const QString& text) override;
  void SetFaultMessage(const QString& text) override;
  void ShowRedBoxes(int faultWord) override;
  bool IsUp() const override { return isVisible(); }
  // Shows the window modally until it is hidden. A fault that comes in while
  // the window is closing (hidden, its earlier showing not yet returned)
  // shows it again and waits in turn.
  void ShowModal() override;

  QLabel& RedSquare(int k) const { return *squares_.at(k); }
  QLabel& Label1(int k) const { return *labels_.at(k); }
  QLabel& FaultMessage() const { return *message_; }
  // Whether square k shows red.
  bool IsRed(int k) const;

 signals:
  // The window was hidden ("Close", or closed from its frame).
  void Hidden();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  std::array<QLabel*, 14> squares_{};
  std::array<QLabel*, 14> labels_{};
  std::array<bool, 14> red_{};
  QLabel* message_ = nullptr;
};

}  // namespace kav
