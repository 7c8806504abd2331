#pragma once
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace kav {

class HelpViewerServer;

// The viewer's small window: which document was shown last, a button to
// show it again and one for the manual. Closing it ends the viewer.
class HelpViewerWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpViewerWindow(HelpViewerServer& server, QWidget* parent = nullptr);

  // Shows the document with the desktop's PDF viewer and brings this
  // window to the front.
  void ShowDocument(const QString& path);

 private:
  void Refresh();

  HelpViewerServer& server_;
  QLabel* page_;
  QPushButton* again_;
  QPushButton* manual_;
};

}  // namespace kav
