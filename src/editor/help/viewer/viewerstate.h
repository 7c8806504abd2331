#pragma once
#include <QString>

namespace kav {

// What the help viewer makes of one poke, apart from any window or socket.
// "HTMLindex" keeps the manual's path; "HTMLpage" with an empty value
// forgets the page, with a full path to an existing PDF file it asks for
// that document to be shown. Anything else is refused, so that a poke can
// never make the desktop open something that is not a help document.
class HelpViewerState {
 public:
  struct Result {
    bool accepted = false;
    QString open;  // the document to show now; empty for none
  };

  Result Apply(const QString& item, const QString& value);

  const QString& index() const { return index_; }
  const QString& page() const { return page_; }

  // A full path to an existing file whose name ends in ".pdf".
  static bool IsShowableDocument(const QString& path);

 private:
  QString index_;
  QString page_;
};

}  // namespace kav
