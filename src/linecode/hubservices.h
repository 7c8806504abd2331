#pragma once
#include <QByteArray>

#include "model/transfersession.h"

namespace kav {

// What the Download command needs of the serial link to the hub. The link
// implements it; tests use a fake.
class HubServices {
 public:
  virtual ~HubServices() = default;
  // Whether the main window's serial port is open.
  virtual bool PortOpen() const = 0;
  // Writes a hub command without waiting for a reply; does nothing when the
  // port is not open.
  virtual void SendCommand(const QByteArray& cmd) = 0;
  // Hub check "C": the reply, or an empty array when the hub did not answer
  // (the link has already told the user).
  virtual QByteArray CheckDrive() = 0;
  // The transfer of the program; true only when it completed with a matching
  // checksum. Frees the link (TransferSession::TransferEnded) when it ends.
  virtual bool DownloadProg(float firmware) = 0;
  // The port's receive events, for the session around the command; none
  // when the link has no port of its own.
  virtual ReceiveEvents* Events() { return nullptr; }
};

}  // namespace kav
