/*
 * Tests the line-editing flow behind the listing: the picker a row's icon opens, the instruction
 * dialogs it leads to, the set-type, insert and delete buttons, shift-click and drag, and also the
 * dialog registry and table. IconClicked and the dialogs run modal loops, so each test queues its
 * clicks with ClickLater or WhenModal before making the call. A queued action runs on the first
 * turn of the loop that is up at that moment. A ClickLater queued inside another action runs in
 * the next modal window. Results are read back from st, the scripted messages and the view's log
 * of redraws, and the order of that log is checked where it matters.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <set>

#include "editing_fixture.h"
#include "dialogs/common/instdialogtable.h"
#include "app/wiring.h"
#include "editor/mainwindow/longform.h"
#include "editor/editing/pickerlogic.h"

namespace kav::testing {
namespace {


using PickerTest = EditingFixture;

TEST_F(PickerTest, ClickShowsCaptionedPickerAndCancelRestoresTheRow) {
  Register("WaitTime", kWaitTime);
  st.Prog[4].InstType = kWaitTime;
  st.Prog[4].Duration = 77;
  const ProgLine before = st.Prog[4];
  QString caption, focus;
  // The caption and the focused button are read while the picker is up, before Cancel closes it.
  ClickLater("BtnCancel", [&] {
    caption = picker.windowTitle();
    focus = picker.focusWidget() ? picker.focusWidget()->objectName() : QString();
  });
  flow.IconClicked(4, false);

  EXPECT_EQ(st.CurLine, 4);
  EXPECT_EQ(caption, QStringLiteral("Program Line 5"));
  EXPECT_EQ(focus, QStringLiteral("BtnWT"));
  EXPECT_EQ(st.Prog[4], before);
  EXPECT_EQ(st.ProgChanged, kFalse);
  // The row is pressed and highlighted first. On Cancel it is unhighlighted, and a redraw of its
  // unchanged icon is the last log entry.
  EXPECT_EQ(view.log.mid(0, 2), (QStringList{"pressed 4 4", "highlight 4"}));
  EXPECT_TRUE(view.Has("unhighlight 4"));
  EXPECT_EQ(view.log.last(), QStringLiteral("icon 4 4"));
  EXPECT_FALSE(picker.isVisible());
}

TEST_F(PickerTest, EscapeLeavesTheRowUnhighlightedToo) {
  // Rejecting the picker, as Escape does, must also unhighlight the row and redraw its icon last.
  WhenModal([this] { picker.reject(); });
  flow.IconClicked(9, false);
  EXPECT_TRUE(view.Has("unhighlight 9"));
  EXPECT_EQ(view.log.last(), QStringLiteral("icon 9 11"));
}

TEST_F(PickerTest, FocusGoesToTheButtonOfTheLineType) {
  const struct {
    int type;
    const char* button;
  } cases[] = {{kFeedLength, "BtnFL"},  {kFeedLengthSpeedChange, "BtnFL"}, {kFeedSetOutput, "btnFLSO"},
               {kFeedSensorSafety, "BtnFS"}, {kWaitInputMulti, "BtnWI"}, {kEndRepeat, "BtnER"},
               {kNone, "BtnNO"},        {kMMIPrompt, "BtnMMI"},      {kSetCurrent, "BtnCC"},
               {kStartStop, "BtnStartStop"}, {kSetPosition, ""},     {kFollowKnob, ""},
               {kLearnPosition, ""},    {kCall, ""},                 {kReturn, ""},
               {kIfMoving, ""}};
  // Types that map to an empty name have no focus button, and showing them leaves the focus where
  // it was.
  for (const auto& c : cases)
    EXPECT_EQ(PickerFocusButton(c.type), QString::fromUtf8(c.button)) << c.type;
  // Every named button exists on the picker.
  for (const auto& c : cases) {
    if (*c.button) {
      EXPECT_NE(picker.Button(QString::fromUtf8(c.button)), nullptr) << c.button;
    }
  }

  // A line of type 18 leaves the focus where it was: on None from before.
  for (const InstDialogInfo& d : InstDialogTable()) Register(d.name, d.types.front());
  QString focus;
  ClickLater("BtnCancel");
  flow.IconClicked(0, false);  // None: focus on BtnNO
  st.Prog[1].InstType = kFollowKnob;
  // The fixture reuses the same picker object. After the None line, the follow-knob line, which
  // names no button, still finds BtnNO focused.
  ClickLater("BtnCancel", [&] { focus = picker.focusWidget()->objectName(); });
  flow.IconClicked(1, false);
  EXPECT_EQ(focus, QStringLiteral("BtnNO"));
}

TEST_F(PickerTest, OnlyButtonsWithADialogAreEnabled) {
  Register("WaitTime", kWaitTime);
  std::map<QString, bool> enabled;
  ClickLater("BtnCancel", [&] {
    for (const PickerButton& b : PickerButtons()) enabled[b.name] = picker.Button(b.name)->isEnabled();
  });
  flow.IconClicked(0, false);
  ASSERT_EQ(enabled.size(), PickerButtons().size());
  std::set<QString> dialogsOnButtons;
  for (const PickerButton& b : PickerButtons()) {
    // Buttons whose action is not a dialog are always enabled. Dialog buttons are enabled only
    // when their dialog is registered, and here only WaitTime is.
    const bool want = b.action != PickAction::Dialog || b.dialog == "WaitTime";
    EXPECT_EQ(enabled[b.name], want) << b.name.toStdString();
    if (b.action == PickAction::Dialog) {
      EXPECT_NE(InstDialogByName(b.dialog), nullptr) << b.dialog.toStdString();
      dialogsOnButtons.insert(b.dialog);
    }
  }
  // Each button's dialog is a table entry, so equal counts mean every table dialog is reached by
  // at least one button.
  EXPECT_EQ(dialogsOnButtons.size(), InstDialogTable().size()) << "one button per dialog";
}

TEST_F(PickerTest, TypesWithoutSettingsAreSetDirectlyKeepingTheOtherFields) {
  const struct {
    const char* button;
    int type;
  } cases[] = {{"BtnER", kEndRepeat}, {"BtnNO", kNone}, {"BtnReturn", kReturn}};
  for (const auto& c : cases) {
    // Each case starts from a fresh program with a Repeat at row 2 and a filled Feed to Length
    // line at row 6.
    InitProg(st);
    st.Prog[2].InstType = kRepeat;
    st.Prog[6].InstType = kFeedLength;
    st.Prog[6].FeedDist = 12345;
    st.Prog[6].FeedSpeed = 2.5f;
    st.Prog[6].GotoLine = 1000;
    st.ProgChanged = kFalse;
    view.log.clear();
    ClickLater(QString::fromUtf8(c.button));
    flow.IconClicked(6, false);
    EXPECT_EQ(st.Prog[6].InstType, c.type) << c.button;
    EXPECT_EQ(st.Prog[6].FeedDist, 12345) << c.button;
    EXPECT_EQ(st.Prog[6].FeedSpeed, 2.5f) << c.button;
    EXPECT_EQ(st.ProgChanged, kTrue) << c.button;
    // Links are current at once: the End Repeat names its Repeat.
    EXPECT_EQ(st.Prog[6].GotoLine, c.type == kEndRepeat ? 2 : 1000) << c.button;
    const QString icon = QStringLiteral("icon 6 %1").arg(c.type);
    const int at = view.log.indexOf(icon);
    ASSERT_GE(at, 0) << c.button;
    // After the new icon come the row's text, the removed highlight and the refreshed arrows and
    // concurrent marks. The final entry redraws the icon once more.
    EXPECT_EQ(view.log.mid(at, 5),
              (QStringList{icon, "text 6", "unhighlight 6", "arrows", "concurrent"}))
        << c.button;
    EXPECT_EQ(view.log.last(), icon) << c.button;
  }
}

TEST_F(PickerTest, DialogButtonEditsTheLineThroughItsDialog) {
  Register("WaitTime", kWaitTime);
  st.Prog[3].Duration = 40;
  QString caption;
  // The outer action clicks BtnWT, which opens the dialog modally. The inner action is queued just
  // before that click, so it runs inside the dialog's loop.
  ClickLater("BtnWT", [&] {
    ClickLater("OKButton", [&] {
      TestDialog* d = made["WaitTime"];
      caption = d->windowTitle();
      EXPECT_EQ(d->value->text(), QStringLiteral("40")) << "the dialog read CurLine's record";
      d->value->setText(QStringLiteral("250"));
    });
  });
  flow.IconClicked(3, false);
  // The title is Wait Time even though TestDialog only receives the object name WaitTime.
  EXPECT_EQ(caption, QStringLiteral("Wait Time"));
  EXPECT_EQ(st.Prog[3].InstType, kWaitTime);
  EXPECT_EQ(st.Prog[3].Duration, 250);
  EXPECT_EQ(st.ProgChanged, kTrue);
  const int ok = view.log.indexOf("icon 3 4");
  ASSERT_GE(ok, 0);
  // After the first new icon the log holds text, unhighlight, arrows, concurrent and then one more
  // icon redraw.
  EXPECT_EQ(view.log.mid(ok + 1, 5),
            (QStringList{"text 3", "unhighlight 3", "arrows", "concurrent", "icon 3 4"}));
}

TEST_F(PickerTest, DialogCancelAndRefusedOkChangeNothing) {
  Register("WaitTime", kWaitTime);
  st.Prog[3].Duration = 40;
  // OK with values that do not check keeps the dialog open; Cancel then hides it.
  ClickLater("BtnWT", [&] {
    ClickLater("OKButton", [&] {
      made["WaitTime"]->valid = false;
      made["WaitTime"]->value->setText(QStringLiteral("9"));
      // Cancel is queued from inside the refused OK's action, so it runs on the next turn while
      // the dialog is still open.
      ClickLater("CancelButton", [&] {
        EXPECT_TRUE(made["WaitTime"]->isVisible()) << "a refused OK keeps the dialog up";
      });
    });
  });
  flow.IconClicked(3, false);
  EXPECT_EQ(st.Prog[3].InstType, kNone);
  EXPECT_EQ(st.Prog[3].Duration, 40);
  EXPECT_EQ(st.ProgChanged, kFalse);
  EXPECT_TRUE(view.Has("unhighlight 3")) << "the row is redrawn either way";
  EXPECT_EQ(created["WaitTime"], 1);

  // The dialog is kept and reads the record again on each showing.
  ClickLater("BtnWT", [&] { ClickLater("CancelButton"); });
  flow.IconClicked(3, false);
  // The factory is not called again for the second showing. Activate runs on each showing, which
  // is why reads becomes 2.
  EXPECT_EQ(created["WaitTime"], 1);
  EXPECT_EQ(made["WaitTime"]->reads, 2);
}

TEST_F(PickerTest, DialogHelpShowsItsDocument) {
  Register("WaitTime", kWaitTime);
  st.Prog[0].InstType = kWaitTime;
  // Shift-clicking a Wait Time line opens its dialog directly. Help passes WT.pdf, and the queued
  // Cancel then closes the dialog.
  ClickLater("HelpButton", [] { ClickLater("CancelButton"); });
  flow.IconClicked(0, true);
  EXPECT_EQ(helpShown, QStringList{"WT.pdf"});
}

TEST_F(PickerTest, InsertAndDeleteAskOnlyWhenSomethingIsLost) {
  struct Case {
    const char* button;
    bool lastLineUsed;   // insert: line 200 holds an instruction
    bool lineUsed;       // delete: the line holds an instruction
    bool asks;
    MsgResult answer;
    bool changes;
  };
  const Case cases[] = {
      {"BtnInsert", false, true, false, MsgResult::Ok, true},
      {"BtnInsert", true, true, true, MsgResult::Ok, true},
      {"BtnInsert", true, true, true, MsgResult::Cancel, false},
      {"BtnDelete", false, false, false, MsgResult::Ok, true},
      {"BtnDelete", false, true, true, MsgResult::Ok, true},
      {"BtnDelete", false, true, true, MsgResult::Cancel, false},
  };
  for (const Case& c : cases) {
    const bool insert = QString::fromUtf8(c.button) == "BtnInsert";
    InitProg(st);
    st.ProgChanged = kFalse;
    msgs.clear();
    view.log.clear();
    for (int i = 0; i < 10; ++i) st.Prog[i].InstType = kWaitTime;
    st.Prog[4].InstType = c.lineUsed ? kComment : kNone;
    if (c.lastLineUsed) st.Prog[199].InstType = kComment;
    // Row 5's Duration 555 tracks the shift: an insert at row 4 moves it to row 6, and a delete
    // moves it to row 4.
    st.Prog[5].Duration = 555;
    msgs.Answer(c.answer);
    ClickLater(QString::fromUtf8(c.button));
    flow.IconClicked(4, false);

    const std::string what = std::string(c.button) + (c.asks ? " asked" : "") +
                             (c.answer == MsgResult::Cancel ? " cancel" : "");
    if (c.asks) {
      ASSERT_EQ(msgs.shown().size(), 1u) << what;
      const Message& m = msgs.shown()[0];
      EXPECT_EQ(m.text, insert ? QStringLiteral("Insert a new line at Line 5?  All steps below will "
                                                "be pushed down and Line 200 will be lost!")
                               : QStringLiteral("Delete program line 5?"))
          << what;
      EXPECT_EQ(m.title, insert ? QStringLiteral("Insert") : QStringLiteral("Delete")) << what;
      EXPECT_EQ(m.buttons, MsgButtons::OkCancel) << what;
      EXPECT_EQ(m.icon, MsgIcon::Question) << what;
    } else {
      EXPECT_TRUE(msgs.shown().empty()) << what;
    }
    const int durationAt = insert ? 6 : 4;
    EXPECT_EQ(st.Prog[durationAt].Duration == 555, c.changes) << what;
    EXPECT_EQ(st.ProgChanged, ToFlag(c.changes)) << what;
    EXPECT_TRUE(view.Has("unhighlight 4")) << what;
    // Whatever happened, the row is unhighlighted and its icon is redrawn last with the type it
    // holds at that point.
    EXPECT_EQ(view.log.last(), QStringLiteral("icon 4 %1").arg(st.Prog[4].InstType)) << what;
  }
}

TEST_F(PickerTest, ShiftClickOpensTheLineDialogAtOnce) {
  Register("WaitTime", kWaitTime);
  st.Prog[2].InstType = kRepeat;
  st.Prog[7].InstType = kWaitTime;
  st.Prog[7].Duration = 10;
  ClickLater("OKButton", [&] { made["WaitTime"]->value->setText(QStringLiteral("20")); });
  // With shift the picker is skipped and the dialog opens at once. The log then has unhighlight
  // before text, the reverse of the picker path.
  flow.IconClicked(7, true);
  EXPECT_EQ(st.Prog[7].Duration, 20);
  EXPECT_FALSE(picker.isVisible());
  EXPECT_EQ(view.log.mid(view.log.size() - 5),
            (QStringList{"unhighlight 7", "text 7", "arrows", "concurrent", "icon 7 4"}));
}

TEST_F(PickerTest, ShiftClickOnLinesWithoutADialogOpensNothing) {
  // End Repeat, None, Return and follow-knob lines have no dialog; a Feed to
  // Length line has none yet while its dialog is not registered.
  for (int type : {int{kEndRepeat}, int{kNone}, int{kReturn}, int{kFollowKnob}, int{kFeedLength}}) {
    // These types open no modal window: four have no dialog at all, and Feed to Length's dialog is
    // not registered. Only Feed to Length still redraws its text.
    st.Prog[7].InstType = static_cast<int16_t>(type);
    view.log.clear();
    bool modalSeen = false;
    WhenModal([&] { modalSeen = QApplication::activeModalWidget() != nullptr; });
    flow.IconClicked(7, true);
    // No modal loop ran, so the queued check runs here and finds no modal widget.
    QApplication::processEvents();
    EXPECT_FALSE(modalSeen) << type;
    EXPECT_EQ(st.Prog[7].InstType, type);
    EXPECT_EQ(st.ProgChanged, kFalse);
    EXPECT_TRUE(view.Has("unhighlight 7")) << type;
    EXPECT_EQ(view.log.last(), QStringLiteral("icon 7 %1").arg(type)) << type;
    EXPECT_EQ(view.Has("text 7"), !TypeHasNoDialog(type)) << type;
  }
}

TEST_F(PickerTest, DragCopiesOntoEmptyLinesAndAsksOtherwise) {
  st.Prog[2].InstType = kGoTo;
  st.Prog[2].GotoLine = 20;
  st.Prog[39].InstType = kWaitTime;
  st.Prog[39].Duration = 5;

  flow.LineDragged(2, 50);  // onto an empty line: no question
  EXPECT_TRUE(msgs.shown().empty());
  EXPECT_EQ(st.Prog[50], st.Prog[2]);
  EXPECT_EQ(view.log.last(), QStringLiteral("concurrent"));
  EXPECT_EQ(st.CurLine, 0) << "a drag does not change the current line";

  msgs.Answer(MsgResult::Cancel);
  // Row 39 holds an instruction, so the copy asks first, naming the lines from 1. Cancel keeps row
  // 39 as it was.
  flow.LineDragged(2, 39);
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, QStringLiteral("Do you want to copy program line 3 to line 40?"));
  EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("Copy Program Line"));
  EXPECT_EQ(msgs.shown()[0].buttons, MsgButtons::OkCancel);
  EXPECT_EQ(msgs.shown()[0].icon, MsgIcon::None);
  EXPECT_EQ(st.Prog[39].InstType, kWaitTime);

  msgs.Answer(MsgResult::Ok);
  flow.LineDragged(2, 39);
  EXPECT_EQ(st.Prog[39], st.Prog[2]);

  // Onto itself, or off the program: nothing, not even a question.
  msgs.clear();
  flow.LineDragged(2, 2);
  // Row 200 lies past the last row, 199, and -1 lies before the first.
  flow.LineDragged(2, 200);
  flow.LineDragged(-1, 3);
  EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(PickerTest, LoadingOrDownloadingBlocksEditing) {
  Register("WaitTime", kWaitTime);
  st.Prog[1].InstType = kWaitTime;
  const auto before = st.Prog;
  // The loading flag and the download flag must each block editing. Each one is set for one pass
  // and cleared at the end of it.
  for (Flag* flag : {&st.ProgLoading, &st.DownloadBusy}) {
    *flag = kTrue;
    bool modalSeen = false;
    // Any modal window that does appear is noted and hidden, so the test fails rather than
    // blocking.
    WhenModal([&] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        modalSeen = true;
        w->hide();
      }
    });
    flow.IconClicked(1, false);
    flow.IconClicked(1, true);
    flow.LineDragged(1, 5);
    QApplication::processEvents();
    EXPECT_FALSE(modalSeen);
    // The picker's own actions refuse as well, should one be reached.
    st.CurLine = 1;
    // SetTypeFromPicker returns nothing to check; the unchanged program shows that it refused.
    SetTypeFromPicker(st, kEndRepeat);
    EXPECT_FALSE(InsertFromPicker(st));
    EXPECT_FALSE(DeleteFromPicker(st));
    EXPECT_EQ(st.Prog, before);
    EXPECT_EQ(st.ProgChanged, kFalse);
    EXPECT_TRUE(msgs.shown().empty());
    *flag = kFalse;
  }
}

TEST_F(PickerTest, ListingEventsReachTheFlow) {
  LongForm form(st);
  // ConnectListing wires the listing's drag and icon-click signals to the flow.
  ConnectListing(form, flow, &form);
  st.Prog[0].InstType = kComment;
  // Row 10 is empty, so the drag copies without asking.
  form.listing().onLineDragged(0, 10);
  EXPECT_EQ(st.Prog[10].InstType, kComment);
  ClickLater("BtnReturn");
  form.listing().onIconClicked(12, false);
  EXPECT_EQ(st.Prog[12].InstType, kReturn);
}

TEST(InstDialogRegistry, CreatesKnownDialogsOnceAndNamesThem) {
  AppState st;
  InstDialogRegistry reg(st);
  int made = 0;
  auto factory = [&made](AppState& s, QWidget*) {
    ++made;
    return std::make_unique<TestDialog>(s, QStringLiteral("FeedLength"), kFeedLength);
  };
  // Only names from the dialog table can be registered. Before registration no type has a dialog,
  // and showing by name fails.
  EXPECT_FALSE(reg.Register(QStringLiteral("NoSuchDialog"), factory));
  EXPECT_FALSE(reg.HasType(kFeedLengthSpeedChange));
  EXPECT_EQ(reg.DialogForType(kFeedLength), nullptr);
  EXPECT_FALSE(reg.ShowModal(QStringLiteral("FeedLength")));

  ASSERT_TRUE(reg.Register(QStringLiteral("FeedLength"), factory));
  EXPECT_TRUE(reg.HasType(kFeedLength));
  // One registered dialog serves both Feed to Length types.
  EXPECT_TRUE(reg.HasType(kFeedLengthSpeedChange));
  EXPECT_FALSE(reg.HasType(kEndRepeat));
  EXPECT_EQ(made, 0) << "created on first use";
  // The factory runs only when a dialog is first asked for, and lookups by type and by name return
  // the same object. Its name, title and help document come from the table.
  InstDialog* d = reg.DialogForType(kFeedLengthSpeedChange);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(reg.Dialog(QStringLiteral("FeedLength")), d);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(d->objectName(), QStringLiteral("FeedLength"));
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Feed to Length"));
  EXPECT_EQ(d->HelpDoc(), QStringLiteral("FL.pdf"));
}

TEST(InstDialogTable, EveryEditableTypeHasOneDialog) {
  // For type numbers 0 to 31, a table entry exists exactly when TypeHasNoDialog is false.
  for (int type = 0; type <= 31; ++type) {
    const InstDialogInfo* d = InstDialogForType(type);
    EXPECT_EQ(d == nullptr, TypeHasNoDialog(type)) << type;
  }
  std::set<QString> names, docs;
  for (const InstDialogInfo& d : InstDialogTable()) {
    names.insert(d.name);
    docs.insert(d.helpDoc);
  }
  // The table holds 22 dialogs with distinct names and distinct help documents.
  EXPECT_EQ(names.size(), 22u);
  EXPECT_EQ(docs.size(), 22u);
}

}  // namespace
}  // namespace kav::testing
