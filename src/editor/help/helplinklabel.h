#pragma once
#include <QString>
#include <memory>

class QLocalSocket;

namespace kav {

inline constexpr int kLinkNone = 0;
inline constexpr int kLinkManual = 2;

// The client end of one item of the help viewer's channel, in the shape of
// a link label: a topic, an item, a text and a link mode. Setting the mode
// to manual opens a conversation with the viewer (the old one, if any, is
// closed first); Poke sends the text as the item's value and waits for the
// viewer's answer. Both report failure instead of throwing; every wait is
// bounded.
class HelpLinkLabel {
 public:
  HelpLinkLabel(QString topic, QString item, QString channel, int answerWaitMs);
  ~HelpLinkLabel();
  HelpLinkLabel(const HelpLinkLabel&) = delete;
  HelpLinkLabel& operator=(const HelpLinkLabel&) = delete;

  QString LinkTopic;
  QString LinkItem;
  QString text;
  int LinkMode = kLinkNone;

  // kLinkManual: open the conversation; true when the viewer answered.
  // kLinkNone: close it. Any other mode is refused.
  bool SetLinkMode(int mode);
  // Sends text into LinkItem; true when the viewer took it. Needs an open
  // conversation.
  bool Poke();

  const QString& channel() const { return channel_; }

 private:
  QString channel_;
  int answerWaitMs_;
  std::unique_ptr<QLocalSocket> socket_;
};

}  // namespace kav
