/*
 * Implements the poke line format of the help channel and its helpers. EncodePoke escapes a value
 * on the client side. On the viewer side, PokeParser buffers a byte stream, cuts it into lines and
 * hands each one to ParseLine, which splits off the item and unescapes the value. Channel names
 * are built from sanitized parts, and help document names are checked against a fixed character
 * set.
 */
#include "editor/help/helpprotocol.h"

#include <QDir>
#include <QStandardPaths>
#include <QtGlobal>

namespace kav {

namespace {

// Each character outside ASCII letters, digits, "-" and "_", non-ASCII ones included, becomes "-";
// e.g. "IxoHelp|HelpScreen" becomes "IxoHelp-HelpScreen".
QString SafePart(const QString& s) {
  QString out;
  out.reserve(s.size());
  for (QChar c : s) {
    const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                    (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
    out += ok ? c : QChar(u'-');
  }
  return out;
}

// Falls back from USER to USERNAME, then to "user" when both are empty.
QString CurrentUser() {
  QString user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = qEnvironmentVariable("USERNAME");
  if (user.isEmpty()) user = QStringLiteral("user");
  return user;
}

QByteArray EscapeValue(const QByteArray& raw) {
  QByteArray out;
  out.reserve(raw.size());
  for (char c : raw) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

// false on an unknown escape or a lone "\" at the end.
bool UnescapeValue(const QByteArray& raw, QByteArray& out) {
  out.clear();
  out.reserve(raw.size());
  for (qsizetype i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    // A backslash as the last byte has nothing to escape, so the line is refused.
    if (++i >= raw.size()) return false;
    switch (raw[i]) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return false;
    }
  }
  return true;
}

// Splits at the first space only, so later spaces stay in the value. A line with no space is a
// valid item with an empty value. The item is filled in even when the line is invalid.
Poke ParseLine(const QByteArray& line) {
  Poke p;
  const qsizetype sp = line.indexOf(' ');
  const QByteArray item = sp < 0 ? line : line.left(sp);
  const QByteArray rest = sp < 0 ? QByteArray() : line.mid(sp + 1);
  p.item = QString::fromUtf8(item);
  QByteArray value;
  p.valid = !item.isEmpty() && UnescapeValue(rest, value);
  if (p.valid) p.value = QString::fromUtf8(value);
  return p;
}

}  // namespace

QString HelpChannelName(const QString& topic, const QString& user, const QString& folder) {
  const QString name = SafePart(topic) + u'-' + SafePart(user);
  if (folder.isEmpty()) return name;
  return QDir(folder).filePath(name);
}

QString DefaultHelpChannel() {
  QString folder;
#if defined(Q_OS_UNIX)
  // The runtime folder belongs to the user alone (Qt checks its owner and
  // permissions), so no one else can put a socket of that name in our way.
  folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
  return HelpChannelName(QString::fromLatin1(kHelpTopic), CurrentUser(), folder);
}

QByteArray EncodePoke(const QString& item, const QString& value) {
  return item.toUtf8() + ' ' + EscapeValue(value.toUtf8()) + '\n';
}

std::vector<Poke> PokeParser::Feed(const QByteArray& bytes) {
  std::vector<Poke> pokes;
  if (failed_) return pokes;
  pending_ += bytes;
  qsizetype start = 0;
  for (;;) {
    const qsizetype nl = pending_.indexOf('\n', start);
    if (nl < 0) break;
    // The length counts the line feed, so a line of exactly kHelpMaxLine bytes passes. Pokes
    // parsed before the long line are still returned.
    if (nl - start + 1 > kHelpMaxLine) {
      failed_ = true;
      pending_.clear();
      return pokes;
    }
    QByteArray line = pending_.mid(start, nl - start);
    // Strips a trailing carriage return so CRLF line ends parse the same as LF.
    if (line.endsWith('\r')) line.chop(1);
    pokes.push_back(ParseLine(line));
    start = nl + 1;
  }
  pending_.remove(0, start);
  // An unfinished tail of kHelpMaxLine bytes or more would exceed the limit once its line feed
  // arrives, so the parser fails now instead of buffering without bound.
  if (pending_.size() >= kHelpMaxLine) {
    failed_ = true;
    pending_.clear();
  }
  return pokes;
}

bool IsValidHelpDocName(const QString& name) {
  // Five characters is the shortest name with a one-letter stem, as in "x.pdf".
  if (name.size() < 5 || name.size() > 64) return false;
  if (name.startsWith(u'.')) return false;
  if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) return false;
  // The character set already excludes "/" and "\"; refusing ".." as well keeps the name from
  // naming a parent folder.
  if (name.contains(QStringLiteral(".."))) return false;
  for (QChar c : name) {
    const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                    (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' || c == u'.';
    if (!ok) return false;
  }
  return true;
}

}  // namespace kav
