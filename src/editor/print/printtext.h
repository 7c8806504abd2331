#pragma once
#include <QString>
#include <QStringList>

#include "model/appstate.h"

namespace kav {

// The printed program listing as plain text: every function here returns
// the exact characters of one or more printed lines. Nothing is printed and
// nothing of the program is changed; the printer (printoutput.h) writes the
// lines as they are.
//
// Line arguments are record indexes 0..199. A record whose fields lie
// outside the ranges the dialogs give them (damaged files, uploads) still
// prints: an axis outside 0..8 has no name and no units, a panel variable
// outside 0..50 has an empty name, and a divisor of 0 or below does not
// divide.

// ---- Items -----------------------------------------------------------------

// A value in general number form: an integer without a decimal point, a
// fraction with the decimals it needs (up to `significant` digits), "." as
// the decimal point and a 0 before it below 1 ("0.1").
QString GeneralNumber(double value, int significant = 15);

// The printer's number item: the general number form with one blank before
// it (the minus sign in its place for a negative value) and one blank after
// it. 32-bit float fields pass significant = 7.
QString NumItem(double value, int significant = 15);

QString Blanks(int count);

// ---- Pieces shared by every instruction text -------------------------------

QString PrintNumber(int line);               // num(line + 1)
int PrintPad(int line);                      // 2 below line number 10, 1 below 100, else 0
QString PrintLead(int line, int indent);     // indent + pad blanks
QString PrintContLead(int line, int indent); // indent + pad + 10 blanks
QString PrintAxis(const AppState& st, int line);
QString PrintDist(const AppState& st, int line);
QString PrintSpeed(const AppState& st, int line);
QString PrintAccel(const AppState& st, int line);
QString PrintDecel(const AppState& st, int line);
QString PrintDir(const AppState& st, int line);
QString PrintCond(const AppState& st, int line);

// ---- Move lines --------------------------------------------------------------

// Pieces of the two-line texts of Feed & Set Output and of Feed to Length
// with a change of speed.
QString PrintFirstSpeed(const AppState& st, int line);
QString PrintSecondSpeed(const AppState& st, int line);
QString PrintSecondDist(const AppState& st, int line);
QString PrintRampAccel(const AppState& st, int line);
QString PrintRampDecel(const AppState& st, int line);
QString PrintOutput(const AppState& st, int line);

// Two printed lines each; lead is the line's indentation + pad.
QStringList PrintTwoSpeedText(const AppState& st, int line, int lead);
QStringList PrintFeedOutText(const AppState& st, int line, int lead);

// The printed lines of a move (types 0, 1, 2, 3, 12, 15, 21, 22, 24, 31).
QStringList PrintMoveLines(const AppState& st, int line, int indent);

// ---- Flow, I/O, current and panel lines ---------------------------------------

QString PrintMultiIfText(const AppState& st, int line);
QString PrintMultiWaitText(const AppState& st, int line);

// The printed lines of every other instruction that prints.
QStringList PrintOtherLines(const AppState& st, int line, int indent);

// ---- The listing ---------------------------------------------------------------

// The printed lines of one program line at the given indentation; none for
// an empty line (type 11), type 26 and a type code outside 0..31.
QStringList PrintLine(const AppState& st, int line, int indent);

// The five header lines. fileName is the program file last picked in the
// main window's file dialog; empty reads "untitled".
QStringList PrintHeader(const QString& fileName);

// One line per configured axis of the chosen hub model.
QStringList PrintHardware(const AppState& st);
QString PrintHardwareLine(const AppState& st, int axis);

// The whole document: header, hardware section and lines 1..200, the lines
// between a Repeat and its End Repeat indented by 2 per open Repeat.
QStringList PrintListing(const AppState& st, const QString& fileName);

}  // namespace kav
