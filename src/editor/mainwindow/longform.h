#pragma once
#include <QMainWindow>
#include <QByteArray>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "editor/mainwindow/aboutform.h"
#include "gui/onfirstuse.h"
#include "editor/listing/listingrules.h"
#include "editor/listing/proglisting.h"
#include "model/appstate.h"
#include "model/messages.h"
#include "model/transfersession.h"
#include "model/views.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;

namespace kav {

// The main window's buttons by object name.
inline constexpr QLatin1StringView kLoadButton("Load");
inline constexpr QLatin1StringView kSaveButton("Save");
inline constexpr QLatin1StringView kPrintButton("PrintButton");
inline constexpr QLatin1StringView kDownloadButton("Download");
inline constexpr QLatin1StringView kUploadButton("Upload");
inline constexpr QLatin1StringView kExecuteButton("execbutton");
inline constexpr QLatin1StringView kHelpButton("Help");
inline constexpr QLatin1StringView kQuitButton("Quit");
inline constexpr QLatin1StringView kChangeResButton("ChangeRes");

// The main window: the program listing, the buttons, the port choice, the
// hub model with its firmware, the drive labels and the limit setting. It is
// the program's ListingView: the model and the other windows redraw the
// listing through it. Its messages go through state.Messages().
//
// The window knows none of the other parts: what it asks of them it signals
// (its buttons, the listing's icons, the port options, the start-up's and the
// closing's calls to the link), and the program connects the parts to those
// signals. The window is made in two steps so that the parts can be made with
// it as their parent and connected: the constructor builds the controls, and
// Start runs the start-up (which emits linkResetRequested and
// portOpenRequested).
class LongForm : public QMainWindow, public ListingView, public RunDisplay {
  Q_OBJECT
 public:
  explicit LongForm(AppState& state, QWidget* parent = nullptr);
  ~LongForm() override;

  // Runs the start-up. Call it once, after connecting the signals.
  void Start();

  // ---- ListingView ----
  void ShowLineText(int line) override;
  void ShowLineIcon(int line, int type) override;
  void UnhighlightDesc(int line) override;
  void DrawArrows() override;
  void MarkConcurrent() override;
  void ShowDriveLabels() override;
  void HubModelChanged() override;
  void LimitSettingChanged() override;
  void FirmwareTextChanged() override;
  void CaptionChanged() override;
  void PortSelectionChanged() override { ShowPortSelection(); }
  // A transfer's session holds the window still (kLockedDuringTransfer).
  void HoldForTransfer(bool held) override;

  // ---- Listing operations for the other windows ----
  void ShowCyanIcon(int line, int type) { listing_->ShowCyanIcon(line, type); }
  void ShowYellowIcon(int line, int type) { listing_->ShowYellowIcon(line, type); }
  void ShowRedIcon(int line, int type) { listing_->ShowRedIcon(line, type); }
  void ShowPressedIcon(int line, int type) { listing_->ShowPressedIcon(line, type); }
  void HighlightDesc(int line) { listing_->HighlightDesc(line); }
  void RestoreDescColor(int line) { listing_->RestoreDescColor(line); }
  // ---- RunDisplay ----
  void ShowLine(int row) override;
  void ShowRedLine(int row) override;
  void HideYelLine(int row) override;
  void ClearAnimation() override;
  // Brings a row into view by moving the scroll bar.
  void AutoScroll(int line) override;
  void ShowProgCounter(int top) override;
  void HideProgCounter() override;
  // Column widths for the current window width, then the arrows.
  void AdjProgWinWidth();
  // Shows state.PortIndex on the port options.
  void ShowPortSelection();
  // The About window, created on first use.
  void ShowAbout();

  // ---- Access for tests and wiring ----
  ProgListing& listing() const { return *listing_; }
  QScrollBar& ScrollProg() const { return *scroll_; }
  QComboBox& LimitList() const { return *limitList_; }
  QLineEdit& LimitBranch() const { return *limitBranch_; }
  QLabel& DriveVersion() const { return *driveVersion_; }
  QLabel& LblDriveDesc(int axis) const { return *driveDesc_.at(axis); }
  QRadioButton& OptCom(int index) const { return *optCom_.at(index); }
  QToolButton& vassologo() const { return *logo_; }
  QLabel& ProgCounter() const { return *progCounter_; }
  AboutForm* about() const { return about_.Existing(); }
  double dH() const { return fit_.dH; }
  double listingHeight() const { return fit_.listingHeight; }
  // The outer height of the window in twips; a window without a frame from
  // the windowing system (offscreen) is given a nominal frame.
  double OuterHeightTwips() const;
  // Resize so that the outer height is the given number of twips.
  void ResizeToOuterTwips(int clientWidth, double twips);

  // Buttons (also reached by clicking them).
  void ClearClicked();
  void QuitClicked();
  void ChangeResClicked();
  // Ctrl+T: the drive terminal, when the hub firmware shown allows it.
  void TerminalKeyPressed();

  inline static const int kNominalFramePixels = 26;
  // The controls disabled while a download or upload runs: what would change
  // or destroy the program (Clear, Open, Quit, the drive, hub-model and limit
  // settings) or talk to the hub (Download, Upload, Execute, the ports).
  static constexpr const char* kLockedDuringTransfer[] = {
      "BtnClear", "Load", "Quit", "Download", "Upload", "execbutton",
      "Frame2", "ModelList", "ChangeRes", "LimitList", "LimitBranch"};
  // True while a transfer or another hub exchange holds the link.
  bool transferring() const { return TransferSession::Busy(state_); }

 signals:
  // The buttons. None is sent while a download or upload runs; Open and Save
  // keep the logo disabled while their handlers run, Download and Upload
  // lock the window's other commands (kLockedDuringTransfer).
  void loadClicked();
  void saveClicked();
  void printClicked();
  void downloadClicked();
  void uploadClicked();
  void executeClicked();
  void helpClicked();
  // Change button or a drive label: the drive window. The window redraws the
  // listing's texts afterwards.
  void driveWindowRequested();
  // Ctrl+T with hub firmware 1.19 or later: the drive terminal.
  void terminalRequested();
  // A click on a row's icon (shift: the Shift key was down), or a row's icon
  // dragged onto another row; not while a transfer runs.
  void iconClicked(int row, bool shift);
  void lineDragged(int from, int to);
  // OptCom(index) was clicked; afterwards the window shows state.PortIndex.
  void portSelected(int index);
  // Start-up: clear the state of a hub message being received, then open
  // the serial port (the stored port, then 1..8).
  void linkResetRequested();
  void portOpenRequested();
  // Keep the port in use in the settings store for the next start.
  void portStoreRequested();
  // A hub command written without waiting ("I" on closing); the link drops
  // it when no port is open.
  void hubCommandRequested(const QByteArray& command);
  // Quit or closing: end the program at once (the port has been stored).
  void endRequested();

  // The limit controls' events; their handlers live with the limit-branch
  // setting. LimitSettingChanged runs LimitListClicked when the index moves.
  void LimitListClicked();
  void LimitBranchGotFocus();
  void LimitBranchLostFocus();

 protected:
  void closeEvent(QCloseEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void BuildControls();
  void BuildLeftColumn(QWidget* c);
  void BuildListingArea(QWidget* c);
  void Startup();
  void ApplyLimitControls(bool runClick);
  void StorePort();
  void EndProgram();
  void OnScroll(int value);
  void WireButton(QPushButton* b, void (LongForm::*clicked)());
  void PlaceListing();
  void ApplyWindowSize();

  AppState& state_;
  VerticalFit fit_;
  bool ending_ = false;
  int wheelPending_ = 0;  // part of a wheel notch not yet scrolled
  class TransferLock {
   public:
    explicit TransferLock(LongForm& w);
    ~TransferLock();
    TransferLock(const TransferLock&) = delete;
    TransferLock& operator=(const TransferLock&) = delete;

   private:
    LongForm& w_;
    std::vector<std::pair<QPointer<QWidget>, bool>> saved_;
  };
  std::unique_ptr<TransferLock> transferLock_;
  // The visible listing's height at the design window height; set at start-up.
  int16_t ProgWinBaseHeight = kProgWinBaseHeight;

  ProgListing* listing_ = nullptr;
  QFrame* header_ = nullptr;      // LineDescClear
  QWidget* mask_ = nullptr;       // ProgWinMask
  QLabel* lblLine_ = nullptr;
  QLabel* lblDesc_ = nullptr;
  QPushButton* btnClear_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  QLabel* progCounter_ = nullptr;
  QComboBox* modelList_ = nullptr;
  QLabel* driveVersion_ = nullptr;
  QComboBox* limitList_ = nullptr;
  QLineEdit* limitBranch_ = nullptr;
  QToolButton* logo_ = nullptr;
  QPushButton* changeRes_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  std::array<QRadioButton*, 8> optCom_{};
  std::array<QLabel*, 8> driveNum_{};
  std::array<QLabel*, 8> driveDesc_{};
  OnFirstUse<AboutForm> about_{this};
};

}  // namespace kav
