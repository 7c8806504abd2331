#pragma once
#include <QString>

namespace kav {

// What the help viewer makes of one poke, apart from any window or socket.
// "HTMLindex" keeps the manual's path; "HTMLpage" with an empty value
// forgets the page, with a full path to an existing PDF file it asks for
// that document to be shown. Anything else is refused, so that a poke can
// never make the desktop open something that is not a help document. A full
// path to a PDF file that does not exist is refused too, and remembered so
// that the window can say that the document is missing.
class HelpViewerState {
 public:
  struct Result {
    bool accepted = false;
    QString open;  // the document to show now; empty for none
    bool missing = false;  // a help document was asked for that is not there
  };

  // How the last document asked for fared, as the window tells the user.
  enum class Outcome { Nothing, Shown, Missing, NoProgram };

  Result Apply(const QString& item, const QString& value);
  // The window's buttons ask for a document again (the page or the
  // manual): shown when it is a help document that is there, reported as
  // missing otherwise, as a poke would be.
  Result Ask(const QString& path);

  const QString& index() const { return index_; }
  const QString& page() const { return page_; }
  Outcome outcome() const { return outcome_; }
  // The document the outcome is about.
  const QString& asked() const { return asked_; }
  // The document goes to the desktop to be shown; then the desktop had no
  // program that showed it.
  void NoteShowing(const QString& path);
  void NoteNoProgram(const QString& path);
  // The window's line for the outcome.
  QString OutcomeText() const;
  bool Failed() const { return outcome_ == Outcome::Missing || outcome_ == Outcome::NoProgram; }

  // A full path to an existing file whose name ends in ".pdf".
  static bool IsShowableDocument(const QString& path);

 private:
  QString index_;
  QString page_;
  Outcome outcome_ = Outcome::Nothing;
  QString asked_;
};

}  // namespace kav
