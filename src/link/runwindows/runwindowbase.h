#pragma once
#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <vector>

#include "link/runwindow.h"
#include "link/runwindows/grids.h"
#include "link/runwindows/runbuttons.h"
#include "model/appstate.h"

class QGroupBox;
class QLabel;
class QToolButton;

namespace kav {

// What a run window needs besides the state.
struct RunWindowDeps {
  // Writes a command to the hub.
  std::function<void(const QByteArray&)> send;
  // Receive events on (RThreshold 1).
  std::function<void()> eventsOn;
};

// The part both run windows share: the indicator grid in the frame
// "Input/Output Status", the five run buttons with their pictures and run
// state, and the hidden LED pictures. Positions are twips inside the frame
// and pixels (15 twips each) in the window. Esc does nothing.
class RunWindowBase : public QDialog, public RunWindow {
  Q_OBJECT
 public:
  RunWindowBase(AppState& st, RunKind kind, RunWindowDeps deps, QWidget* parent);

  // ---- RunWindow ----
  bool IsShown() const override { return isVisible(); }
  void HideWindow() override { hide(); }
  void StepDone() override;
  void SetIndicator(IoArray array, int element, Led picture) override;

  // The picture an indicator shows (for tests and the benchmark).
  Led LedAt(IoArray array, int element) const;
  QLabel* Indicator(IoArray array, int element) const;
  // True once the window was closed from its frame: its owner drops it and
  // the next run loads a fresh one.
  bool Unloaded() const { return unloaded_; }
  RunButtons& Buttons() { return buttons_; }

  // The run buttons' clicks (also reached by clicking them).
  void StopClicked();
  void ResetClicked();
  void PauseClicked();
  void PlayClicked();
  void StepClicked();

 protected:
  // Activation (the window is shown): the window's own steps around FitGrid.
  virtual void Activate() = 0;
  // STOP's steps between "S" and the wait (the emulator routes panel text
  // off there).
  virtual void AfterStopSent() {}
  virtual void ShowUpdateText(const QString& text) = 0;

  void Send(char c);
  // Building the grid (Load), each array once, in the window's order.
  void CreateINs();
  void CreateOUTs();
  void CreateXs();
  void CreateYs();
  // Fitting the grid to the hub and the drives (Activate), in the window's
  // order.
  void ShowHideINs();
  void ShowHideOuts();
  void ShowHideXs();
  void ShowHideYs();
  void ShowHideHubTreskIO();
  void SetFormWidth();
  void SetFormHt();
  void SetOutPosn();
  void MakeLimitsRed();
  void ShowRunPictures();
  void PlaceButtons(int top);
  // The listing's normal look on every line (the run window goes).
  void Deactivate();

  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

  AppState& st_;
  RunKind kind_;
  RunWindowDeps deps_;
  RunButtons buttons_;
  bool unloaded_ = false;
  QGroupBox* frame_ = nullptr;
  QLabel* driveHeader_ = nullptr;
  QLabel* legend_ = nullptr;
  QLabel* legendLed_ = nullptr;
  std::array<QLabel*, 8> columnNumbers_{};
  std::array<std::vector<QLabel*>, 4> rowLabels_;
  std::array<std::vector<QLabel*>, 4> indicators_;
  std::array<std::vector<Led>, 4> leds_;
  QToolButton* btnReset_ = nullptr;
  QToolButton* btnStop_ = nullptr;
  QToolButton* play_ = nullptr;
  QToolButton* pause_ = nullptr;
  QToolButton* step_ = nullptr;

 private:
  void BuildFrameLabels();
  // The legend beside the "Drive" heading at the given left (pixels).
  void PlaceLegend(int headerLeft);
  void CreateArray(IoArray a);
  void ShowHideArray(IoArray a);
  void BuildButtons();
  QToolButton* MakeRunButton(const char* name, const QString& caption);
};

}  // namespace kav
