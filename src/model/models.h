#pragma once
#include <QString>
#include <cstdint>

#include "model/appstate.h"

namespace kav {

// Hub model: the ModelList index (0 Hub Ulvar, eight axes; 1 Hub Tresk,
// four axes with the hub's own I/O as axis 4).
int16_t HubModelIndex(const AppState& st);
int16_t AxisCount(const AppState& st);
int AxisCountVar(const AppState& st);

// Hub model index <-> the number the files and the hub report (8 or 24).
// HubModelFromCode gives -1 for any other number.
int HubModelCode(int index);
int HubModelFromCode(int code);

// Family and edition predicates on a model code.
bool IsServoModel(int code);
bool IsDspServo(int code);
bool IsDspCorva(int code);
bool IsTolmModel(int code);
bool IsDrunModel(int code);
bool IsQuonModel(int code);
bool IsPelmModel(int code);
bool IsDrunWPlusQuon(int code);
bool IsCorvaW(int code);
bool IsCorvaJ(int code);
bool IsCorvaWX(int code);
bool IsCorvaJX(int code);
bool IsCorvaIxo(int code);
bool IsCorvaDcIxo(int code);
bool IsCorvaAC(int code);

// Predicates on an axis (0..7; other indexes read as model 0).
int16_t DriveModelOf(const AppState& st, int axis);
bool AxisIsDrun(const AppState& st, int axis);
bool AxisIsPelm(const AppState& st, int axis);
bool AxisHasOutput4(const AppState& st, int axis);
bool AnyDspCorvaOrTolm(const AppState& st);

// Tables.
float MaxDriveCurrent(int code);
int16_t ModelFromDriveCode(int reported);
QString DriveModelName(int code);

}  // namespace kav
