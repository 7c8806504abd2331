// The rules-unit pattern on a small stand-in dialog: a Wait Time-like line
// with a delay box (seconds, "#0.00") and a wait check box.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <gtest/gtest.h>

#include "recordingview.h"
#include "dialogs/common/instdialog.h"
#include "model/numconv.h"
#include "qtprint.h"
#include "scriptedmessages.h"

using namespace kav;

namespace {

struct DelayFields {
  QString delay;  // seconds
  bool wait = true;
};

// Rules for a delay line with no widgets involved: fields are loaded from the record, cleaned,
// checked, given their instruction type and stored back into the record.
class DelayRules : public DialogRules<DelayFields> {
 public:
  Fields Load(ProgLine& line, AppState& /*st*/) const override {
    // Load writes to the record itself, so the raised Duration stays even if the dialog is then
    // cancelled.
    if (line.Duration < 1) line.Duration = 1;  // activation raises the delay into range
    // Duration counts hundredths of a second, so 250 is shown as "2.50". The box is ticked when
    // ProceedAtOnce is not set.
    return Fields{FormatPattern(line.Duration / 100.0, QStringLiteral("#0.00")), !IsSet(line.ProceedAtOnce)};
  }
  Fields CleanUp(const Fields& f, const AppState& /*st*/) const override {
    Fields out = f;
    // Text that is not a number, or a negative value, reads as 0.01. A trailing unit such as
    // "2.5s" reads as 2.5. Anything above 300 is held at 300.
    out.delay = FormatPattern(std::clamp(LeadingNumber(f.delay), 0.01, 300.0), QStringLiteral("#0.00"));
    return out;
  }
  Verdict Check(const Fields& f, const AppState& /*st*/) const override {
    // Check sees the fields as typed. Only by reordering the OK steps does the clean-up run before
    // it.
    if (LeadingNumber(f.delay) > 300)
      return Verdict::Refuse(Message{QStringLiteral("At most 300 seconds."), QStringLiteral("Wait Time")},
                             QStringLiteral("Delay"));
    return Verdict::Accept();
  }
  int16_t Type(const Fields& /*f*/) const override { return kWaitTime; }
  void Store(const Fields& f, ProgLine& line, AppState& /*st*/) const override {
    // Seconds times 100, rounded half to even: "2.5" gives 250.
    line.Duration = static_cast<int32_t>(RoundHalfEven(LeadingNumber(f.delay) * 100));
    line.ProceedAtOnce = f.wait ? kFalse : kTrue;
  }
};

// The three policies for Enter: OK as the default button, a hidden default button, or no default
// button at all.
enum class Enter { Ok, Invisible, None };

class DelayDialog : public RulesDialog<DelayRules> {
 public:
  DelayDialog(AppState& st, Enter enter) : RulesDialog(st, QStringLiteral("WaitTime")) {
    auto* box = new QVBoxLayout(this);
    delay = new QLineEdit(this);
    delay->setObjectName(QStringLiteral("Delay"));
    wait = new QCheckBox(QStringLiteral("Wait"), this);
    extra = new QPushButton(QStringLiteral("Extra"), this);
    QObject::connect(extra, &QPushButton::clicked, [this] { ++extraClicks; });
    box->addWidget(delay);
    box->addWidget(wait);
    box->addWidget(extra);
    // The hidden default's handler cleans the typed fields back into the controls and doesn't
    // close the dialog.
    if (enter == Enter::Invisible) UseInvisibleDefault([this] {
        ++enterRuns;
        ToControls(rules().CleanUp(FromControls(), State()));
      });
    if (enter == Enter::None) NoDefaultButton();
    // The buttons are added after the Enter policy is chosen, so the policy can decide which
    // button becomes the default.
    AddStandardButtons(box);
  }
  using InstDialog::SetOkSteps;

  QLineEdit* delay;
  QCheckBox* wait;
  QPushButton* extra;
  int enterRuns = 0;
  int extraClicks = 0;

 protected:
  void ToControls(const Fields& f) override {
    delay->setText(f.delay);
    wait->setChecked(f.wait);
  }
  Fields FromControls() const override { return Fields{delay->text(), wait->isChecked()}; }
};

void Press(QWidget* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

class RulesDialogTest : public ::testing::Test {
 protected:
  RulesDialogTest() {
    InitProg(st);
    // The recording view logs icon updates and the scripted messages record what was shown, so
    // tests can check both without a screen.
    st.view = &view;
    st.messages = &msgs;
    st.CurLine = 4;
    Line().InstType = kWaitTime;
    Line().Duration = 0;
    Line().ProceedAtOnce = kFalse;
  }
  ProgLine& Line() { return st.Prog[4]; }

  AppState st;
  kav::testing::RecordingView view;
  ScriptedMessages msgs;
};

TEST_F(RulesDialogTest, RulesAloneLoadCleanCheckAndStore) {
  DelayRules r;
  DelayFields f = r.Load(Line(), st);
  EXPECT_EQ(Line().Duration, 1);  // raised by the activation itself
  EXPECT_EQ(f.delay, "0.01");
  EXPECT_TRUE(f.wait);

  struct Case { const char* typed; const char* cleaned; bool accepted; };
  // "500" cleans to "300.00" but Check still refuses it, because Check reads the raw text.
  for (const Case& c : {Case{"abc", "0.01", true}, Case{"2.5s", "2.50", true}, Case{"500", "300.00", false},
                        Case{"-4", "0.01", true}}) {
    DelayFields typed{QString::fromLatin1(c.typed), false};
    EXPECT_EQ(r.CleanUp(typed, st).delay, QString::fromLatin1(c.cleaned)) << c.typed;
    const Verdict v = r.Check(typed, st);
    EXPECT_EQ(v.ok, c.accepted) << c.typed;
    if (!v.ok) {
      EXPECT_EQ(v.focus, "Delay");
    }
  }
  r.Store(DelayFields{QStringLiteral("2.5"), false}, Line(), st);
  EXPECT_EQ(Line().Duration, 250);
  EXPECT_EQ(Line().ProceedAtOnce, kTrue);
}

TEST_F(RulesDialogTest, ActivationLoadsAndMayRaiseTheRecordEvenOnCancel) {
  DelayDialog d(st, Enter::Ok);
  // Showing the dialog activates it: the rules load the record and the fields go into the
  // controls.
  d.show();
  EXPECT_EQ(d.delay->text(), "0.01");
  EXPECT_TRUE(d.wait->isChecked());
  d.delay->setText(QStringLiteral("9"));
  // Cancel hides the dialog and drops the typed 9, yet Duration stays at the 1 set by activation,
  // and ProgChanged is not set.
  d.CancelClicked();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(Line().Duration, 1);
  EXPECT_EQ(st.ProgChanged, kFalse);
}

TEST_F(RulesDialogTest, OkStoresTypeFieldsIconAndChangeThenHides) {
  Line().InstType = kNone;
  DelayDialog d(st, Enter::Ok);
  d.show();
  d.delay->setText(QStringLiteral("2.5"));
  d.wait->setChecked(false);
  d.OkClicked();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(Line().InstType, kWaitTime);
  EXPECT_EQ(Line().Duration, 250);
  EXPECT_EQ(Line().ProceedAtOnce, kTrue);
  EXPECT_EQ(st.ProgChanged, kTrue);
  EXPECT_EQ(view.With("icon"), QStringList{QStringLiteral("icon 4 %1").arg(kWaitTime)});
  EXPECT_EQ(d.delay->text(), "2.50");  // the clean-up wrote back into the box
  EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(RulesDialogTest, RefusedOkShowsTheMessageAndKeepsTheDialogOpen) {
  Line().Duration = 700;
  DelayDialog d(st, Enter::Ok);
  d.show();
  // Focus is moved away first, so the check below shows the refusal moving focus onto the control
  // named in the verdict.
  d.extra->setFocus();
  d.delay->setText(QStringLiteral("500"));
  // Under the default order the refusal stops every later step: no clean-up is written back,
  // nothing is stored and no icon is drawn.
  d.OkClicked();
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, "At most 300 seconds.");
  EXPECT_EQ(msgs.shown()[0].title, "Wait Time");
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.focusWidget(), d.delay);
  EXPECT_EQ(d.delay->text(), "500");  // nothing ran after the refusal
  EXPECT_EQ(Line().Duration, 700);
  EXPECT_EQ(st.ProgChanged, kFalse);
  EXPECT_TRUE(view.With("icon").isEmpty());
}

TEST_F(RulesDialogTest, ReorderedStepsCleanBeforeTheCheck) {
  DelayDialog d(st, Enter::Ok);
  // With CleanUp first, "500" becomes "300.00" and passes the check, so 30000 hundredths are
  // stored.
  d.SetOkSteps({OkStep::CleanUp, OkStep::Check, OkStep::WriteType, OkStep::ShowIcon, OkStep::Store,
                OkStep::SetChanged, OkStep::Hide});
  d.show();
  d.delay->setText(QStringLiteral("500"));
  d.OkClicked();
  EXPECT_TRUE(msgs.shown().empty());  // clipped to 300 before the check saw it
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(Line().Duration, 30000);

  // The icon step reads the record's type as it stands when the step runs.
  Line().InstType = kNone;
  view.log.clear();
  // ShowIcon runs before WriteType here, so the icon gets kNone even though the record ends up
  // with kWaitTime.
  d.SetOkSteps({OkStep::ShowIcon, OkStep::WriteType, OkStep::Hide});
  d.show();
  d.OkClicked();
  EXPECT_EQ(view.With("icon"), QStringList{QStringLiteral("icon 4 %1").arg(kNone)});
  EXPECT_EQ(Line().InstType, kWaitTime);
}

TEST_F(RulesDialogTest, EscDoesNothing) {
  DelayDialog d(st, Enter::Ok);
  d.show();
  d.delay->setText(QStringLiteral("3"));
  // Escape, sent to the box or to the dialog itself, neither closes the dialog nor stores
  // anything.
  Press(d.delay, Qt::Key_Escape);
  Press(&d, Qt::Key_Escape);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.delay->text(), "3");
  EXPECT_EQ(Line().Duration, 1);
}

TEST_F(RulesDialogTest, EnterFollowsTheDialogsPolicy) {
  {  // OK is the default: Enter in a box applies the dialog
    DelayDialog d(st, Enter::Ok);
    d.show();
    d.delay->setText(QStringLiteral("4"));
    // Return in the box reaches the default OK button, so the typed 4 is stored as 400 and the
    // dialog closes.
    Press(d.delay, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Line().Duration, 400);
    EXPECT_EQ(d.extraClicks, 0);
  }
  {  // the hidden default button: Enter runs its handler and never closes
    DelayDialog d(st, Enter::Invisible);
    d.show();
    auto* invisible = d.findChild<QPushButton*>(QStringLiteral("invisible"));
    ASSERT_NE(invisible, nullptr);
    EXPECT_TRUE(invisible->isDefault());
    // The hidden default button lies outside the dialog's rectangle, so it never shows.
    EXPECT_FALSE(d.rect().intersects(invisible->geometry()));
    d.delay->setText(QStringLiteral("1000"));
    // Keypad Enter runs the hidden handler once: "1000" is cleaned to "300.00" on screen, and the
    // record keeps 400.
    Press(d.delay, Qt::Key_Enter);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.enterRuns, 1);
    EXPECT_EQ(d.delay->text(), "300.00");
    EXPECT_EQ(Line().Duration, 400);
    EXPECT_EQ(d.extraClicks, 0);
  }
  {  // no default button: Enter in a box does nothing; a focused button takes it
    DelayDialog d(st, Enter::None);
    d.show();
    d.delay->setText(QStringLiteral("7"));
    Press(d.delay, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.extraClicks, 0);
    d.extra->setFocus();
    // With no default button, only a focused button takes Return, and Extra's click doesn't close
    // the dialog.
    Press(d.extra, Qt::Key_Return);
    EXPECT_EQ(d.extraClicks, 1);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Line().Duration, 400);
  }
  {  // the same under the hidden default: the focused Cancel closes without storing
    DelayDialog d(st, Enter::Invisible);
    d.show();
    d.delay->setText(QStringLiteral("9"));
    auto* cancel = d.findChild<QPushButton*>(QStringLiteral("CancelButton"));
    cancel->setFocus();
    // A focused Cancel takes Return ahead of the hidden default, so the dialog closes without
    // running its handler or storing the 9.
    Press(cancel, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.enterRuns, 0);
    EXPECT_EQ(Line().Duration, 400);
  }
}

}  // namespace
