#pragma once
#include <QPixmap>

#include "link/runwindow.h"
#include "link/runwindows/runbuttons.h"

namespace kav {

// The pictures of the run windows, drawn here: the 12 x 12 indicator LEDs
// and the 32 x 32 run-button pictures.
QPixmap LedPicture(Led led);
QPixmap PlayPicture(PlayPic p);
QPixmap PausePicture(PausePic p);
QPixmap StepPicture(StepPic p);
QPixmap StopPicture();
QPixmap ResetPicture();
// Pictures of the emulator's arrow, yes, no, backspace, enter and space keys.
enum class KeyArt { Up, Down, Left, Right, Yes, No, Backspace, Enter, Space };
QPixmap KeyPicture(KeyArt k);

}  // namespace kav
