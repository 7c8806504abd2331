#pragma once
// The drive window's rows apart from their widgets: what each row's controls
// hold, which of them are shown, the model-change rule, the "all axes same"
// options, the clean-ups of the row boxes, the servo current limits and the
// current label. The window copies this state into its controls.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "model/appstate.h"
#include "model/messages.h"

namespace kav {

inline constexpr int kDriveRows = 8;
inline constexpr int kModelEntries = 51;  // model codes 0 ("none") .. 50

// The entries of the row lists. SPR entry e stands for SprCode e + 3, SPRall
// entry e for SprCode e; Limits entry k is LimitMode k.
QStringList ModelEntries();
QStringList SprEntries();
QStringList SprAllEntries();
QStringList LimitEntries();
inline constexpr int kSprDefaultEntry = 5;     // "20000"
inline constexpr int kSprAllDefaultEntry = 8;  // "20000"

// Which steps/rev control and which current control a model's row shows.
struct RowLayout {
  bool spr = false, sprAll = false, sprText = false;
  bool txtCurrent = false, lblCurrent = false;
};
RowLayout LayoutOf(int model);
// Servo drives whose current is a continuous/peak pair on the label.
bool IsServoRow(int model);

// What the controls of one row hold.
struct DriveRow {
  int model = -1;  // selected entry of ModelList; -1 until one is selected
  QString axisName;
  int spr = kSprDefaultEntry;
  int sprAll = kSprAllDefaultEntry;
  QString sprText;
  QString current;  // TxtCurrent
  QString currentLabel, currentTip;  // lblCurrent
  int limits = 0;
  QString uuPitch, uuName;
};

// Which controls of a row are visible.
struct RowShown {
  bool model = false, name = false;
  bool spr = false, sprAll = false, sprText = false;
  bool txtCurrent = false, lblCurrent = false;
  bool limits = false, units = false;
};

// The text boxes' clean-ups when they lose the focus.
QString CleanUpSprText(const QString& text);    // 200 .. 51200, whole
QString CleanUpUUpitch(const QString& text);    // 1 .. 16,777,215, whole
QString CleanUpCurrentText(const QString& text, int model);  // step-drive current, "0.00"

// The drive window's working state.
class DriveRows {
 public:
  DriveRows();  // the load: every list at its first selection

  // Activation: the working currents from the configuration, then the rows of
  // the hub model chosen in st (four on Hub Tresk, eight on Hub Ulvar).
  void Activate(const AppState& st, MessageService& msgs);
  void ActivateTresk(const AppState& st, MessageService& msgs);
  void ActivateUlvar(const AppState& st, MessageService& msgs);

  // The model-change rule, for a selection by the user or by code. Returns
  // false when the selection was refused (row 1 "none").
  bool SelectModel(int a, int model, MessageService& msgs);

  void SetSameUnits(bool same) { sameUnits_ = same; }
  void SetSameLimits(bool same) { sameLimits_ = same; }
  bool SameUnits() const { return sameUnits_; }
  bool SameLimits() const { return sameLimits_; }

  // The scan's layout of rows 5 to 8 after its hub check.
  void HideDrives5678();
  void ShowDrives5678(const AxisConfig& cfg);

  RowShown Shown(int a) const;

  // Row box clean-ups (the focus left the box).
  void CleanUpSprText(int a);
  void CleanUpUUpitch(int a);
  void CleanUpCurrent(int a);

  // Servo current limits of a row, by the model its list shows.
  float MaxContCurrent(int a) const;
  float MaxPeakCurrent(int a) const;
  // Redraws a row's current label (servo or integrated motor).
  void DispCORVACurrent(int a);

  // Copy2List: every row selects the model its axis's last scan found
  // ("none" for a code the list does not hold), through the model-change rule.
  void CopyScanned(MessageService& msgs);

  // OK: stores the rows of the hub's axes into st.Axes, rescales the program,
  // redraws the drive labels and marks the program changed.
  void Apply(AppState& st);

  DriveRow& Row(int a) { return rows_.at(a); }
  const DriveRow& Row(int a) const { return rows_.at(a); }
  // The model a row's list shows, 0 when none is selected.
  int ModelOf(int a) const;

  std::array<int32_t, kDriveRows> OldStepsPerUnit{};
  std::array<int32_t, kDriveRows> OldStepsPerRev{};
  std::array<float, kDriveRows> WorkContCurrent{};
  std::array<float, kDriveRows> WorkPeakCurrent{};
  std::array<float, kDriveRows> WorkRunCurrent{};
  std::array<float, kDriveRows> WorkAccelCurrent{};
  std::array<float, kDriveRows> WorkIdleCurrent{};
  int16_t PanelAxis = 0;
  int16_t PrevAxis1Model = 0;
  // The model code found on each axis by the last scan.
  std::array<int16_t, kDriveRows> ScannedModel{};

 private:
  void Activate(const AppState& st, MessageService& msgs, int rowCount);
  // The model-change rule past the refusal of "none" on row 1.
  void ChangeModel(int a, int model);
  // A row's controls from the stored configuration (activation step 3).
  void FillRow(int a, const AxisConfig& cfg);
  void SelectStoredSpr(int a, const AxisConfig& cfg);

  std::array<DriveRow, kDriveRows> rows_{};
  bool sameUnits_ = false;
  bool sameLimits_ = false;
  bool rows5678Hidden_ = false;
  bool activating_ = false;
  std::array<bool, kDriveRows> filled_{};  // refilled by the last activation
};

}  // namespace kav
