// The two run windows on screen: where the grid, the buttons, the display
// and the keypad sit (twips at 15 per pixel), the named pictures the status
// display reaches, and the drawn LED and button pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "link/runwindows/execstatus.h"
#include "link/runwindows/fakemmi.h"
#include "link/runwindows/runart.h"
#include "model/models.h"
#include "recordingview.h"

namespace kav {
namespace {

// The test main owns the application.
QApplication& App() { return *qApp; }

struct Rig {
  Rig() {
    App();
    InitHardware(st.Axes);
    InitProg(st);
    st.runDisplay = &run;
    deps.send = [this](const QByteArray& b) { sent += b; };
    deps.eventsOn = [] {};
  }
  AppState st;
  test::RecordingRunDisplay run;
  RunWindowDeps deps;
  QByteArray sent;
};

template <class W>
QRect Geo(const W& w, const QString& name) {
  auto* c = w.template findChild<QWidget*>(name);
  EXPECT_TRUE(c) << name.toStdString();
  return c ? c->geometry() : QRect();
}

const char* const kRunButtons[5] = {"btnReset", "btnStop", "Play", "Pause", "SingleStep"};

TEST(RunWindowLayout, StatusWindowFollowsHubAndDrives) {
  Rig r;
  for (int a = 0; a < 8; ++a) r.st.Axes.DriveModel[a] = 20;  // DSP Corva WX: extended I/O
  ExecStatus w(r.st, r.deps);
  w.show();
  EXPECT_EQ(Geo(w, "FrameIn"), QRect(8, 4, 249, 401));
  const int lefts[5] = {4, 56, 108, 160, 212};  // 60, 840, 1620, 2400, 3180 twips
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Geo(w, kRunButtons[k]), QRect(lefts[k], 408, 49, 49)) << kRunButtons[k];
  EXPECT_EQ(Geo(w, "OUTlo(31)").topLeft(), QPoint(220, 336));  // 3300, 5040 twips
  EXPECT_EQ(Geo(w, "INX(55)").topLeft(), QPoint(220, 272));
  EXPECT_EQ(Geo(w, "lblDriveIn").left(), 144);
  EXPECT_TRUE(w.findChild<QLabel*>("Label2(7)")->isVisible());
  EXPECT_EQ(w.findChild<QLabel*>("lbl5in")->text(), QStringLiteral("5"));
  w.hide();

  // The four-axis hub with plain drives: narrow frame further right, short
  // window, buttons and output rows moved up.
  r.st.HubModel = 1;
  for (int a = 0; a < 8; ++a) r.st.Axes.DriveModel[a] = 1;
  w.show();
  EXPECT_EQ(Geo(w, "FrameIn"), QRect(38, 4, 189, 241));
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Geo(w, kRunButtons[k]).top(), 248) << kRunButtons[k];
  EXPECT_EQ(Geo(w, "OUTlo(3)").top(), 176 + 3 * 16);
  EXPECT_EQ(Geo(w, "lblOUT(3)").top() + 2, 176 + 3 * 16);
  EXPECT_EQ(Geo(w, "lblDriveIn").left(), 104);
  EXPECT_EQ(w.findChild<QLabel*>("lbl5in")->text(), QStringLiteral("Hub"));
  for (int k = 5; k < 8; ++k) EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("Label2(%1)").arg(k))->isVisible());
  EXPECT_TRUE(w.findChild<QLabel*>("lblOUT(3)")->isVisible());  // the hub has OUT4
  EXPECT_FALSE(w.findChild<QLabel*>("lblX(1)")->isVisible());
  // Columns beyond the hub show no indicator at all.
  for (int e = 40; e < 64; ++e) EXPECT_FALSE(w.Indicator(IoArray::INlo, e)->isVisible()) << e;
  w.hide();
}

// Loading the status window puts its outer top-left corner on the main
// window's, frame and title bar included.
TEST(RunWindowLayout, StatusWindowCornerMeetsTheMainWindows) {
  Rig r;
  QWidget main;
  main.resize(300, 200);
  main.move(140, 90);
  main.show();
  QApplication::processEvents();
  ExecStatus w(r.st, r.deps, &main);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.frameGeometry().topLeft(), main.frameGeometry().topLeft());
  w.hide();
}

// The "Drive" heading and the legend beside it never touch, on either hub.
TEST(RunWindowLayout, DriveHeadingClearOfTheLegend) {
  Rig r;
  for (int hub : {0, 1}) {
    r.st.HubModel = static_cast<int16_t>(hub);
    ExecStatus w(r.st, r.deps);
    w.show();
    auto* legend = w.findChild<QLabel*>("lblLegend");
    auto* heading = w.findChild<QLabel*>("lblDriveIn");
    ASSERT_TRUE(legend && heading);
    // What the legend's text really covers.
    const QRect text = legend->fontMetrics().boundingRect(legend->rect(), int(legend->alignment()) | Qt::TextWordWrap,
                                                          legend->text());
    const QRect drawn = text.translated(legend->pos());
    const QRect head = QRect(heading->pos(), heading->fontMetrics().size(0, heading->text()));
    EXPECT_FALSE(drawn.adjusted(-2, -2, 2, 2).intersects(head)) << hub;
    EXPECT_TRUE(legend->rect().contains(text)) << hub;  // the legend is not cut off
    // Nor does the legend reach the column numbers under it.
    for (int k = 0; k < 5; ++k) {
      auto* num = w.findChild<QLabel*>(k == 4 ? QStringLiteral("lbl5in") : QStringLiteral("Label2(%1)").arg(k));
      EXPECT_FALSE(drawn.intersects(QRect(num->pos(), num->fontMetrics().size(0, num->text())))) << hub << " " << k;
    }
    w.hide();
  }
}

TEST(RunWindowLayout, EmulatorDisplayKeypadAndGrid) {
  Rig r;
  PanelEmuState panel;
  FakeMMI w(r.st, r.deps, panel);
  w.show();
  EXPECT_EQ(Geo(w, "FrameIn"), QRect(276, 20, 185, 341));
  EXPECT_EQ(w.width(), 474);  // 7110 twips
  EXPECT_EQ(Geo(w, "lblUpdate"), QRect(12, 4, 249, 17));
  EXPECT_EQ(Geo(w, "DisplayPanel"), QRect(12, 24, 249, 105));
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(Geo(w, QStringLiteral("textline(%1)").arg(k)), QRect(12, 12 + 20 * k, 225, 21)) << k;
    EXPECT_TRUE(w.TextLine(k).font().bold());
    EXPECT_EQ(w.TextLine(k).font().pointSize(), 12);
  }
  EXPECT_EQ(Geo(w, "KeypadPanel"), QRect(12, 136, 249, 169));
  struct Key {
    const char* name;
    int left, top, width;
    QByteArray sends;
  };
  const Key keys[] = {
      {"number(1)", 240, 240, 555, "1"},   {"number(2)", 900, 240, 555, "2"},   {"number(3)", 1560, 240, 555, "3"},
      {"number(4)", 240, 780, 555, "4"},   {"number(5)", 900, 780, 555, "5"},   {"number(6)", 1560, 780, 555, "6"},
      {"number(7)", 240, 1320, 555, "7"},  {"number(8)", 900, 1320, 555, "8"},  {"number(9)", 1560, 1320, 555, "9"},
      {"dot", 240, 1860, 555, "."},        {"number(0)", 900, 1860, 555, "0"},  {"space", 1560, 1860, 555, ""},
      {"arrowup", 2220, 240, 555, "A"},    {"arrowdown", 2880, 240, 615, "B"},  {"arrowleft", 2220, 780, 555, "C"},
      {"arrowright", 2880, 780, 615, "D"}, {"yes", 2220, 1320, 555, "+"},       {"no", 2880, 1320, 615, "-"},
      {"bksp", 2220, 1860, 555, "\b"},     {"enter", 2880, 1860, 615, "\r"},
  };
  for (const Key& k : keys) {
    SCOPED_TRACE(k.name);
    auto* b = w.findChild<QPushButton*>(QLatin1String(k.name));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->geometry(), QRect(k.left / 15, k.top / 15, k.width / 15, 29));
    // Digits and "." carry their character; the picture keys have none.
    EXPECT_EQ(b->text().isEmpty(), k.left >= 1560 && !(k.left == 1560 && k.top < 1860));
    r.sent.clear();
    b->click();
    EXPECT_EQ(r.sent, k.sends);
  }
  // Enter and Esc typed into the window press no key and close nothing.
  r.sent.clear();
  for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
  }
  EXPECT_TRUE(r.sent.isEmpty());
  EXPECT_TRUE(w.isVisible());
  const int lefts[5] = {8, 60, 112, 164, 216};  // 120, 900, 1680, 2460, 3240 twips
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Geo(w, kRunButtons[k]), QRect(lefts[k], 312, 49, 49)) << kRunButtons[k];
  EXPECT_EQ(Geo(w, "INlo(63)").topLeft(), QPoint(166, 132));  // 2490, 1980 twips
  EXPECT_EQ(Geo(w, "OUTY(23)").topLeft(), QPoint(166, 324));
  w.hide();
  r.st.HubModel = 1;
  w.show();
  EXPECT_EQ(Geo(w, "FrameIn").width(), 161);
  EXPECT_EQ(w.width(), 450);  // 6750 twips
  w.hide();
}

TEST(RunWindowLayout, PlacedByTheMainWindowAndKeptBetweenRuns) {
  Rig r;
  QWidget main;
  main.move(100, 200);
  ExecStatus status(r.st, r.deps, &main);
  EXPECT_EQ(status.pos(), QPoint(100, 200));  // the corners meet
  PanelEmuState panel;
  FakeMMI mmi(r.st, r.deps, panel, &main);
  EXPECT_EQ(mmi.pos(), QPoint(104, 270));  // 60 and 1050 twips further
  // A window only hidden between runs keeps where the user put it.
  status.show();
  status.move(150, 220);
  status.hide();
  status.show();
  EXPECT_EQ(status.pos(), QPoint(150, 220));
  status.hide();
}

TEST(RunWindowLayout, IndicatorsAndPicturesAreReachedByName) {
  Rig r;
  ExecStatus w(r.st, r.deps);
  for (const char* a : {"INlo(63)", "OUTlo(31)", "INX(55)", "OUTY(23)", "INlo(0)", "OUTlo(0)", "INX(0)", "OUTY(0)"})
    EXPECT_TRUE(w.findChild<QLabel*>(QLatin1String(a))) << a;
  for (const char* a : {"INlo(64)", "OUTlo(32)", "INX(56)", "OUTY(24)", "INX(64)", "OUTY(64)"})
    EXPECT_FALSE(w.findChild<QLabel*>(QLatin1String(a))) << a;
  for (const char* p : {"LEDgreen", "LEDgreenOff", "LEDred", "LEDredOff", "LEDunknown", "LEDblack", "PlayGreen",
                        "PlayGray", "PauseGray", "PauseRed", "StepGray", "StepYellow"}) {
    auto* l = w.findChild<QLabel*>(QLatin1String(p));
    ASSERT_TRUE(l) << p;
    EXPECT_FALSE(l->isVisibleTo(&w)) << p;
  }
  // Every indicator starts unlit green.
  for (IoArray a : kIoArrays)
    for (int e = 0; e < ElementsOf(a); ++e) ASSERT_EQ(w.LedAt(a, e), Led::GreenOff);
}

TEST(RunWindowLayout, DrawnPicturesAreDistinctAndSized) {
  App();
  std::vector<QImage> leds;
  for (Led l : {Led::Green, Led::GreenOff, Led::Red, Led::RedOff, Led::Unknown, Led::Black}) {
    const QPixmap pm = LedPicture(l);
    EXPECT_EQ(pm.size(), QSize(12, 12));
    leds.push_back(pm.toImage());
  }
  for (size_t i = 0; i < leds.size(); ++i)
    for (size_t j = i + 1; j < leds.size(); ++j) EXPECT_NE(leds[i], leds[j]) << i << " " << j;
  const std::pair<QPixmap, QPixmap> pairs[] = {
      {PlayPicture(PlayPic::PlayGreen), PlayPicture(PlayPic::PlayGray)},
      {PausePicture(PausePic::PauseGray), PausePicture(PausePic::PauseRed)},
      {StepPicture(StepPic::StepGray), StepPicture(StepPic::StepYellow)},
  };
  for (const auto& [a, b] : pairs) {
    EXPECT_EQ(a.size(), QSize(32, 32));
    EXPECT_NE(a.toImage(), b.toImage());
  }
}

}  // namespace
}  // namespace kav
