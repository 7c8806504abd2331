/*
 * Fills the dialog registry with the flow dialogs. Each name is mapped to a factory lambda that
 * builds its dialog for the shared AppState and a parent widget.
 */
#include "dialogs/flow/register.h"

#include "dialogs/flow/inputdialogs.h"
#include "dialogs/flow/learnposdialog.h"
#include "dialogs/flow/linetargetdialog.h"
#include "dialogs/flow/promptdialog.h"
#include "dialogs/flow/repeatdialog.h"
#include "dialogs/flow/setoutputdialog.h"
#include "dialogs/flow/waittimedialog.h"
#include "dialogs/common/instdialogregistry.h"

namespace kav {

namespace {
// A factory for any dialog whose constructor takes only the state and a parent.
template <class D>
InstDialogFactory Make() {
  return [](AppState& st, QWidget* parent) { return std::make_unique<D>(st, parent); };
}
// Captures the member, so the single LineTargetDialog class serves four different instructions.
InstDialogFactory MakeLine(LineMember m) {
  return [m](AppState& st, QWidget* parent) { return std::make_unique<LineTargetDialog>(st, m, parent); };
}
}  // namespace

void RegisterFlowDialogs(InstDialogRegistry& registry) {
  // These four names come from MemberInfo, not from literals, so they match the member table.
  for (LineMember m : {LineMember::GoTo, LineMember::Call, LineMember::IfMoving, LineMember::ResetLoop})
    registry.Register(QString::fromLatin1(MemberInfo(m).dialog), MakeLine(m));
  registry.Register(QStringLiteral("Repeat"), Make<RepeatDialog>());
  registry.Register(QStringLiteral("WaitTime"), Make<WaitTimeDialog>());
  registry.Register(QStringLiteral("SetOutput"), Make<SetOutputDialog>());
  registry.Register(QStringLiteral("LearnPos"), Make<LearnPosDialog>());
  registry.Register(QStringLiteral("comment"), Make<CommentDialog>());
  registry.Register(QStringLiteral("WaitInput"), Make<WaitInputDialog>());
  registry.Register(QStringLiteral("IfInput"), Make<IfInputDialog>());
  registry.Register(QStringLiteral("MMIprompt"), Make<PromptDialog>());
}

}  // namespace kav
