#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

namespace kav {

// The help viewer IxoHelp and the program talk over a local message channel.
// The program is the client: it opens a conversation and "pokes" a value
// into one of the viewer's named items. Each poke is one line:
//
//   <item> ' ' <value> '\n'
//
// in UTF-8, where the value escapes "\" as "\\", a line feed as "\n" and a
// carriage return as "\r". The viewer answers every poke with one line,
// "OK" when it took the value and "ERR" when it did not.

inline constexpr char kHelpApplication[] = "IxoHelp";
inline constexpr char kHelpTopic[] = "IxoHelp|HelpScreen";
inline constexpr char kHelpItemPage[] = "HTMLpage";
inline constexpr char kHelpItemIndex[] = "HTMLindex";
inline constexpr char kHelpReplyOk[] = "OK\n";
inline constexpr char kHelpReplyErr[] = "ERR\n";
inline constexpr char kHelpIndexDoc[] = "Kavdesk.pdf";

// The longest poke line the viewer accepts, line feed included.
inline constexpr int kHelpMaxLine = 8192;

// The channel's server name for a topic and a user. The topic's "|" and
// anything else that is not a letter, digit, "-" or "_" become "-", and so
// do such characters in the user name, so neither can reach into another
// folder. With a folder (the user's private runtime folder) the name is a
// path inside it; without one it is a plain name.
QString HelpChannelName(const QString& topic, const QString& user, const QString& folder);

// The channel of the current user, in the user's runtime folder when the
// platform has one.
QString DefaultHelpChannel();

// One poke line, line feed included.
QByteArray EncodePoke(const QString& item, const QString& value);

struct Poke {
  QString item;
  QString value;
  bool valid = true;  // false: the line was malformed (bad escape, no item)
};

// Splits the byte stream of one conversation into pokes. A line longer than
// kHelpMaxLine puts the parser into a failed state in which it returns
// nothing more; the viewer then drops the conversation.
class PokeParser {
 public:
  std::vector<Poke> Feed(const QByteArray& bytes);
  bool failed() const { return failed_; }

 private:
  QByteArray pending_;
  bool failed_ = false;
};

// A help document's name as the Help buttons give it: a plain file name
// ending in ".pdf" made of letters, digits, "_", "-" and ".", not starting
// with ".". Anything else (path separators, "..", control characters) is
// refused so that a document name can never point outside the help folder.
bool IsValidHelpDocName(const QString& name);

}  // namespace kav
