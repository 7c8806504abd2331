/*
 * Builds the link's parts in the order they depend on each other: the settings store, the port
 * settings over it, the HubLink over the port, settings, clock and standard line code, and then
 * the run time and the download command over that link.
 */
#include "link/ui/programlink.h"

#include "link/standardlinecode.h"
#include "link/ui/linkhooks.h"

namespace kav {

// Members are set up in declaration order, so the header must keep store_, settings_, port_ and
// clock_ ahead of link_.
ProgramLink::ProgramLink(AppState& state, QWidget* mainWindow)
    : st_(state),
      store_(PortSettings::OpenDefaultStore()),
      settings_(std::make_unique<PortSettings>(*store_)),
      link_(std::make_unique<HubLink>(state, port_, *settings_, clock_, StandardLineCode(),
                                      MakeQtLinkUi(mainWindow))),
      runtime_(std::make_unique<RunTime>(state, *link_, mainWindow)),
      download_(std::make_unique<DownloadCommand>(state, *link_, state.Messages())) {}

ProgramLink::~ProgramLink() = default;

}  // namespace kav
