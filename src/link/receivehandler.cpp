#include "link/receivehandler.h"

#include "link/hubreports.h"
#include "link/runwindows/iostatus.h"
#include "model/models.h"

namespace kav {

namespace C = HubMessageCode;

ReceiveHandler::ReceiveHandler(AppState& st, HubExchange& ex, RunWindows& windows, ReceiveHooks hooks)
    : st_(st), ex_(ex), windows_(windows), hooks_(std::move(hooks)) {}

void ReceiveHandler::NewOnComm() {
  if (queue_.size() < kQueueMax) Enqueue(ex_.Port().ReadArrived());
  Drain();
}

void ReceiveHandler::Enqueue(QByteArrayView bytes) {
  for (char c : bytes) queue_.push_back(static_cast<uint8_t>(c));
}

void ReceiveHandler::Drain() {
  // A call made while an outer drain lets the event loop run leaves the
  // queue to it: draining here would nest one call deeper for every read
  // of a busy line.
  if (yielding_) return;
  while (!queue_.empty()) {
    const uint8_t c = queue_.front();
    queue_.pop_front();
    TakeByte(c);
  }
}

void ReceiveHandler::TakeByte(uint8_t c) {
  if (IsSet(st_.TermActive)) {
    // Nothing is framed for the terminal; a message left half-collected
    // is completed by the bytes after the terminal closes.
    if (hooks_.terminalChar) hooks_.terminalChar(c);
    if (hooks_.yield) {
      yielding_ = true;
      hooks_.yield();
      yielding_ = false;
    }
    return;
  }
  const auto e = decoder_.Take(c);
  if (!e) return;
  if (e->kind == HubEvent::Kind::PanelChar) {
    if (!IsSet(st_.MMIActive)) return;
    Char2MMI(panel_, e->ch);
    if (windows_.panel) windows_.panel->ShowPanelLines(panel_.lines);
    return;
  }
  ++handled_;
  HandleMsg(e->msg);
}

void ReceiveHandler::ApplyStatus(const HubMsg& m) {
  RunWindow* w = windows_.Active();
  if (!w) return;
  for (const IoSet& s : StatusIndicators(st_, m)) w->SetIndicator(s.array, s.element, s.led);
}

std::optional<MsgResult> ReceiveHandler::ShowReport(int code, const Message& msg) {
  if (open_.test(code)) return std::nullopt;
  open_.set(code);
  const MsgResult r = st_.Messages().Show(msg);
  open_.reset(code);
  return r;
}

void ReceiveHandler::HaltQuestion(const HubMsg& m) {
  const int code = m.Code();
  const auto msg = ReportMessage(st_, m);
  // The question stays in hand through the reset, which lets the event
  // loop run once before it polls.
  if (!msg || open_.test(code)) return;
  open_.set(code);
  if (st_.Messages().Show(*msg) == MsgResult::Yes && hooks_.resetDrive) hooks_.resetDrive();
  open_.reset(code);
}

void ReceiveHandler::HandleMsg(const HubMsg& m) {
  const int code = m.Code();
  if (code == C::HubAnnounce) {
    // An unknown model brings up the "Unknown device" box; another such
    // announcement while it is open does all the rest but opens no second
    // box, so the outcome does not depend on when the bytes were read.
    const bool tell = !open_.test(code);
    const bool box = tell && HubModelFromCode(m.B3()) < 0;
    if (box) open_.set(code);
    if (hooks_.dispDrive) hooks_.dispDrive(m.Bytes(), tell);
    if (box) open_.reset(code);
  } else if (code == C::CurrentLineMsg) {
    st_.Run().ShowLine(m.Line());
    ex_.SendCommand("I");
  } else if (code == C::StepDoneMsg) {
    if (RunWindow* w = windows_.Active()) w->StepDone();
  } else if (code == C::LimitHitMsg) {
    windows_.HideActive();
    st_.Run().ClearAnimation();
    ex_.SetRThreshold(1);
    HaltQuestion(m);
    st_.Run().ClearAnimation();
  } else if (code == C::StopButtonMsg) {
    windows_.HideActive();
    ex_.SetRThreshold(1);
    HaltQuestion(m);
  } else if (code == C::OldFirmwareMsg || code == C::WrongDriveMsg || code == C::DriveMissingMsg) {
    if (const auto msg = ReportMessage(st_, m)) ShowReport(code, *msg);
  } else if (code >= C::AxisStatusFirst && code <= C::AxisStatusLast) {
    ApplyStatus(m);
  } else if (code == C::StackOverflowMsg || code == C::StackUnderflowMsg) {
    windows_.HideActive();
    HaltQuestion(m);
  } else if (code == C::HideLineMsg) {
    st_.Run().HideYelLine(m.Line());
  } else if (code == C::RedLineMsg) {
    st_.Run().ShowRedLine(m.Line());
    ex_.SendCommand("I");
  } else if (code == C::ProgCounterMsg) {
    if (m.B2() == 1) {
      const int r = 16 * m.B3() + m.B4();
      st_.Run().ShowProgCounter(r == 0 ? 24 * r - 9 : 24 * r - 15);
    } else {
      st_.Run().HideProgCounter();
    }
  } else if ((code >= C::OutputStatusFirst && code <= C::OutputStatusLast) ||
             (code >= C::XInputStatusFirst && code <= C::XInputStatusLast)) {
    ApplyStatus(m);
  } else if (code == C::DriveDisabledMsg) {
    ServoNotOn(m.B2() + 1);
  } else if (code == C::ServoFaultMsg) {
    ServoError(m.B2() + 1, 128 * m.B3() + m.B4());
  }
}

void ReceiveHandler::ServoError(int axis, int faultWord) {
  FaultWindow* w = hooks_.faultWindow ? hooks_.faultWindow() : nullptr;
  // A drive number beyond the tables is shown as sent, its model as none.
  const int index = axis - 1;
  const int model = index >= 0 && index < kAxisSlots ? st_.Axes.DriveModel[index] : 0;
  const FaultTexts t = ServoFaultTexts(axis, model);
  if (w) {
    w->SetCaption(t.caption);
    for (int k : {4, 8, 12, 13}) w->SetBitLabel(k, t.bitLabels[k]);
    w->SetFaultMessage(t.message);
  }
  windows_.HideActive();
  st_.Run().ClearAnimation();
  if (!w) return;
  w->ShowRedBoxes(faultWord);
  if (!w->IsUp()) w->ShowModal();
}

void ReceiveHandler::ServoNotOn(int axis) {
  ShowReport(C::DriveDisabledMsg, ServoNotOnMessage(axis));
  windows_.HideActive();
  st_.Run().ClearAnimation();
}

}  // namespace kav
