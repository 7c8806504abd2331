/*
 * Drives the hardware window through its child widgets, found by object name, to check which rows
 * and boxes show, how typed values are cleaned, and what OK, Cancel, the current panel and a scan
 * store. WindowRig builds the state and opens the window on it. The helpers imitate user input:
 * they set a widget's value, then send the signal or event the window listens to. Tests set up
 * rig.hub.st before calling Open, and Activate loads the boxes from that state.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "drives/ui/hardwaredialog.h"
#include "fakehub.h"
#include "model/models.h"

namespace kav {
namespace {

// The test main owns the application.
QApplication& App() { return *qApp; }

// Looks up a child by object name anywhere below w. A missing name is recorded as a non-fatal
// failure that carries the name, and null is returned.
template <class T>
T* Find(QWidget& w, const QString& name) {
  T* c = w.findChild<T*>(name);
  EXPECT_NE(c, nullptr) << name.toStdString();
  return c;
}
// Builds the per-row object name, so N("ModelList", 2) gives "ModelList(2)".
QString N(const char* name, int a) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(a); }

// setText alone emits no textEdited, so it is emitted by hand. The FocusOut event makes the window
// run its lost-focus check, which may rewrite the box: "-3" comes back as "0.20" in the OK test.
void Type(QLineEdit* box, const QString& text) {
  box->setText(text);
  Q_EMIT box->textEdited(text);
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(box, &out);
}
// setCurrentIndex does not emit activated, which only user picks raise, so the signal is emitted
// explicitly to reach the window's handler.
void Choose(QComboBox* list, int index) {
  list->setCurrentIndex(index);
  Q_EMIT list->activated(index);
}
// Sends only a left-button press at local point (2, 2), with no release, so the clicked widget has
// to react to the press alone.
void Click(QWidget* w) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// Holds the fake hub whose st is the state the window edits, plus every help document the window
// asked for. The state is prepared in the constructor, but the window is made only in Open.
struct WindowRig {
  WindowRig() {
    App();
    hub.st.HubModel = 0;
    InitHardware(hub.st.Axes);
    InitProg(hub.st);
  }
  void Open() {
    // The help callback records each requested document name, and the second callback hands the
    // window the fake hub's ex each time it asks.
    window = std::make_unique<HardwareDialog>(hub.st, nullptr, [this](const QString& d) { helpDocs << d; },
                                        [this] { return &hub.ex; });
    window->Activate();
    window->show();
  }
  test::FakeHub hub;
  QStringList helpDocs;
  std::unique_ptr<HardwareDialog> window;
};

TEST(DriveWindow, RowsFollowTheHubModelAndTheModels) {
  WindowRig rig;
  // With hub model 1 only rows 0 to 3 show. Row 1's model 46 shows the SPR list and a current
  // label instead of the current box, with label text "3.00 (5.0)".
  rig.hub.st.HubModel = 1;
  rig.hub.st.Axes.DriveModel[1] = 46;
  rig.Open();
  HardwareDialog& w = *rig.window;
  EXPECT_EQ(w.windowTitle(), "Configure Drives");
  EXPECT_EQ(w.objectName(), "Hardware");
  for (int a = 0; a < 8; ++a) EXPECT_EQ(Find<QComboBox>(w, N("ModelList", a))->isVisible(), a < 4) << a;
  EXPECT_TRUE(Find<QComboBox>(w, N("SPR", 1))->isVisible());
  EXPECT_TRUE(Find<QLabel>(w, N("lblCurrent", 1))->isVisible());
  EXPECT_FALSE(Find<QLineEdit>(w, N("TxtCurrent", 1))->isVisible());
  EXPECT_EQ(Find<QLabel>(w, N("lblCurrent", 1))->text(), "3.00 (5.0)");

  // "none" hides all but the model list; the unit boxes follow the option.
  Choose(Find<QComboBox>(w, N("ModelList", 2)), 0);
  EXPECT_FALSE(Find<QLineEdit>(w, N("TxtAxisName", 2))->isVisible());
  // Choosing index 1 again brings row 2 back with its pitch box. SameUnits then hides that box and
  // leaves row 0's visible.
  Choose(Find<QComboBox>(w, N("ModelList", 2)), 1);
  EXPECT_TRUE(Find<QLineEdit>(w, N("TxtUUpitch", 2))->isVisible());
  Find<QRadioButton>(w, "SameUnits")->click();
  EXPECT_FALSE(Find<QLineEdit>(w, N("TxtUUpitch", 2))->isVisible());
  EXPECT_TRUE(Find<QLineEdit>(w, N("TxtUUpitch", 0))->isVisible());
}

TEST(DriveWindow, NoneOnRowOneIsRefusedInTheList) {
  WindowRig rig;
  rig.Open();
  QComboBox* list = Find<QComboBox>(*rig.window, N("ModelList", 0));
  // Row 0 refuses index 0: one message titled Drive Model appears, and the list goes back to the
  // 12 chosen before.
  Choose(list, 12);
  Choose(list, 0);
  ASSERT_EQ(rig.hub.msgs.shown().size(), 1u);
  EXPECT_EQ(rig.hub.msgs.shown()[0].title, "Drive Model");
  EXPECT_EQ(list->currentIndex(), 12);
}

TEST(DriveWindow, OkStoresCleanedTextsAndRescalesCancelDrops) {
  WindowRig rig;
  ProgLine& line = rig.hub.st.Prog[0];
  line.InstType = kFeedLength;
  line.Axis = 0;
  line.FeedDist = 20000;
  line.FeedSpeed = 2.0f;
  line.AccelRate = line.DecelRate = 100;
  const AxisConfig before = rig.hub.st.Axes;
  rig.Open();
  HardwareDialog& w = *rig.window;
  Type(Find<QLineEdit>(w, N("TxtUUpitch", 0)), "40000");
  Type(Find<QLineEdit>(w, N("TxtCurrent", 0)), "-3");
  EXPECT_EQ(Find<QLineEdit>(w, N("TxtCurrent", 0))->text(), "0.20");
  // Edits go only to the window's copy. After Cancel the stored axes equal the snapshot taken
  // before Open, and ProgChanged stays unset.
  Find<QPushButton>(w, "Cancel")->click();
  EXPECT_EQ(rig.hub.st.Axes, before);
  EXPECT_FALSE(IsSet(rig.hub.st.ProgChanged));

  // Activate reloads the boxes from the stored state, so the pitch shows 20000 again after the
  // cancelled 40000.
  w.Activate();
  EXPECT_EQ(Find<QLineEdit>(w, N("TxtUUpitch", 0))->text(), "20000");
  // Trailing non-digits are dropped, so "40000x" stores 40000. A custom SPR of 100 is raised to
  // 200 as soon as the box loses focus.
  Type(Find<QLineEdit>(w, N("TxtUUpitch", 0)), "40000x");
  Type(Find<QLineEdit>(w, N("SPRtext", 6)), "100");
  EXPECT_EQ(Find<QLineEdit>(w, N("SPRtext", 6))->text(), "200");
  // The pitch goes from 20000 to 40000, a ratio of 2. On OK the feed line's FeedDist 20000 becomes
  // 40000 and its FeedSpeed 2.0 becomes 4.0.
  Find<QPushButton>(w, "OK")->click();
  EXPECT_EQ(rig.hub.st.Axes.StepsPerUnit[0], 40000);
  EXPECT_EQ(rig.hub.st.Axes.CustomSpr[6], 200);
  EXPECT_EQ(line.FeedDist, 40000);
  EXPECT_FLOAT_EQ(line.FeedSpeed, 4.0f);
  EXPECT_TRUE(IsSet(rig.hub.st.ProgChanged));

  // Help passes the window's document name to the callback given in Open.
  Find<QPushButton>(w, "Help")->click();
  EXPECT_EQ(rig.helpDocs, QStringList{"hardware.pdf"});
}

// Axis and unit names show as typed in the drive window's labels.
TEST(DriveWindow, LabelsShowTextAsTyped) {
  WindowRig r;
  // A name with markup characters must appear literally, so every label in the window must use
  // plain text format, not only the axis-name labels.
  r.hub.st.Axes.AxisName[0] = QStringLiteral("<b>A&B");
  r.Open();
  const auto labels = r.window->findChildren<QLabel*>();
  EXPECT_FALSE(labels.isEmpty());
  for (QLabel* l : labels) EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
}

TEST(DriveWindow, EscDoesNothing) {
  WindowRig rig;
  rig.Open();
  // Escape sent straight to the window must leave it shown.
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(rig.window.get(), &esc);
  EXPECT_TRUE(rig.window->isVisible());
}

TEST(DriveWindow, CurrentPanelEditsTheWorkingCopy) {
  WindowRig rig;
  rig.hub.st.Axes.DriveModel[1] = 10;
  rig.Open();
  HardwareDialog& w = *rig.window;
  QLabel* label = Find<QLabel>(w, N("lblCurrent", 1));
  // Clicking row 1's current label opens the panel named CurrentPanel, not QuonCurrentPanel.
  Click(label);
  QFrame* panel = Find<QFrame>(w, "CurrentPanel");
  ASSERT_TRUE(panel->isVisible());
  EXPECT_FALSE(Find<QFrame>(w, "QuonCurrentPanel")->isVisible());
  // Typed values are clipped to the model's range, and the sliders count hundredths, so 4.50 A
  // sits at slider value 450.
  Type(Find<QLineEdit>(w, "Acont"), "20");
  EXPECT_EQ(Find<QLineEdit>(w, "Acont")->text(), "4.50");
  EXPECT_EQ(Find<QSlider>(w, "SliderAcont")->value(), 450);
  Find<QSlider>(w, "SliderApeak")->setValue(1500);  // past the model's 13.5 A
  EXPECT_EQ(Find<QSlider>(w, "SliderApeak")->value(), 1350);
  EXPECT_EQ(Find<QLineEdit>(w, "Apeak")->text(), "13.50");
  // OKcrnt closes the panel and updates the row's label and the working rows' continuous current,
  // not the stored axes.
  Find<QPushButton>(w, "OKcrnt")->click();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(label->text(), "4.50 (13.5)");
  EXPECT_FLOAT_EQ(w.Rows().WorkContCurrent[1], 4.5f);
}

TEST(DriveWindow, ScanFillsThePanelAndCopiesTheModels) {
  WindowRig rig;
  // Each entry of the drive reply belongs to one row, so row 1's 0 leaves its model label hidden.
  // The revision bytes and the mv[4] reply feed the label texts checked below.
  rig.hub.drives = test::DriveReply({5, 0, 34, 50, 0, 0, 0, 0});
  rig.hub.revisions = QByteArray(24, '1');
  rig.hub.mv[4] = "x105A050B\r";
  rig.Open();
  HardwareDialog& w = *rig.window;
  Find<QPushButton>(w, "Scan")->click();
  ASSERT_TRUE(Find<QFrame>(w, "ScanPanel")->isVisible());
  EXPECT_TRUE(Find<QWidget>(w, "HubPic")->isVisible());
  EXPECT_FALSE(Find<QWidget>(w, "HubTreskpic")->isVisible());
  EXPECT_EQ(Find<QLabel>(w, N("lblDriveModel", 0))->text(), DriveModelName(1) + " - v1.11");
  EXPECT_FALSE(Find<QLabel>(w, N("lblDriveModel", 1))->isVisible());
  EXPECT_EQ(Find<QLabel>(w, N("lblDriveModel", 3))->text(), DriveModelName(44) + "2  1.05A");
  // Copy2List closes the panel and moves the scanned models into the lists: 5, 0, 34 and 50 become
  // indexes 1, 0, 12 and 45. The stored DriveModel keeps 3 until OK.
  Find<QPushButton>(w, "Copy2List")->click();
  EXPECT_FALSE(Find<QFrame>(w, "ScanPanel")->isVisible());
  EXPECT_EQ(Find<QComboBox>(w, N("ModelList", 0))->currentIndex(), 1);
  EXPECT_EQ(Find<QComboBox>(w, N("ModelList", 1))->currentIndex(), 0);
  EXPECT_EQ(Find<QComboBox>(w, N("ModelList", 2))->currentIndex(), 12);
  EXPECT_EQ(Find<QComboBox>(w, N("ModelList", 3))->currentIndex(), 45);
  EXPECT_TRUE(Find<QLabel>(w, N("lblCurrent", 2))->isVisible());
  EXPECT_EQ(rig.hub.st.Axes.DriveModel[2], 3);  // nothing stored before OK
}

}  // namespace
}  // namespace kav
