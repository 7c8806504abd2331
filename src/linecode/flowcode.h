#pragma once
#include "linecode/codewriter.h"
#include "model/appstate.h"

namespace kav {

// Line code of the flow, I/O and current instructions (types 4 to 11, 16 to
// 20, 23, 25, 27 to 30; type 18 in its plain form). Encoders return the code
// with the bare type in byte 1; decoders write only the fields the code
// carries.

// Corva Ixo drives (model 11, 13 or 17) take the rotated X input masks.
bool CORVA_Ixo(const AppState& st, int axis);

// The pulse count of a Set Output line from its width in milliseconds, and back.
int64_t PulseCountFromMs(int32_t ms);
int32_t MsFromPulseCount(int32_t count);

// If Input numbers X0 (the encoder index) as 135 and X1..X7 as 128..134.
int IfInputByte(int ioNum);
int IfInputFromByte(int byte);

HubLineCode CompileWT(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileWI(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileGT(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileRP(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileER(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileSO(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileII(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileNO(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileED(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileSP(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileCC(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileIII(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileWII(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileRL(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileLP(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileCL(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode CompileRT(const AppState& st, int line, FitReport* fit = nullptr);
HubLineCode compileIM(const AppState& st, int line, FitReport* fit = nullptr);
// The plain form of the follow-knob line (CompileFE picks the form).
HubLineCode CompileFEPlain(const AppState& st, int line, FitReport* fit = nullptr);

void DecodeWT(AppState& st, const SlotReader& b, int line);
void DecodeWI(AppState& st, const SlotReader& b, int line);
void DecodeGT(AppState& st, const SlotReader& b, int line);
void DecodeRP(AppState& st, const SlotReader& b, int line);
void DecodeSO(AppState& st, const SlotReader& b, int line);
void DecodeII(AppState& st, const SlotReader& b, int line);
void DecodeED(AppState& st, const SlotReader& b, int line);
void DecodeSP(AppState& st, const SlotReader& b, int line);
void DecodeCC(AppState& st, const SlotReader& b, int line);
void DecodeIII(AppState& st, const SlotReader& b, int line);
void DecodeWII(AppState& st, const SlotReader& b, int line);
void DecodeRL(AppState& st, const SlotReader& b, int line);
void DecodeLP(AppState& st, const SlotReader& b, int line);
void DecodeCL(AppState& st, const SlotReader& b, int line);
void decodeIM(AppState& st, const SlotReader& b, int line);
// The plain form of the follow-knob line (DecodeFE picks the form).
void DecodeFEPlain(AppState& st, const SlotReader& b, int line);

}  // namespace kav
