#pragma once
#include "linecode/codewriter.h"
#include "model/appstate.h"

namespace kav {

// Line code of the move instructions (types 0, 1, 2, 3, 12, 15, 21, 22, 24
// and 31). Each encoder returns the code with the bare type in byte 1; the
// wait flags are added by Compile. Each decoder writes only the fields its
// type's code carries.

// Kinds of a Start / Stop Motion line (its SubType).
enum StartStopMode : int16_t {
  kStopAllMotion = 0,
  kChangeSpeed = 1,
  kStopAxis = 2,
  kStartAxis = 3,
};

// Older Corva servo drives with an indexer (model 8 or 9) read input X0 as
// sensor byte 255.
bool Corva_servo(const AppState& st, int axis);

HubLineCode CompileFL(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileFR(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileFS(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileFSR(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileSH(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileFP(const AppState& st, int line, FitReport* fit = nullptr);
// Lowers a pulse width above 255 to 255 in the record before sending it.
HubLineCode CompileFLSO(AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileFLCS(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileFSS(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileSS(const AppState& st, int line, FitReport* fit = nullptr);

void DecodeFL(AppState& st, const SlotReader& b, int line);
void DecodeFR(AppState& st, const SlotReader& b, int line);
void DecodeFS(AppState& st, const SlotReader& b, int line);
void DecodeFSR(AppState& st, const SlotReader& b, int line);
void DecodeSH(AppState& st, const SlotReader& b, int line);
void DecodeFP(AppState& st, const SlotReader& b, int line);
void DecodeFLSO(AppState& st, const SlotReader& b, int line);
void DecodeFLCS(AppState& st, const SlotReader& b, int line);
void DecodeFSS(AppState& st, const SlotReader& b, int line);
void DecodeSS(AppState& st, const SlotReader& b, int line);

}  // namespace kav
