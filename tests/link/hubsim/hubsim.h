#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace kav::sim {

inline constexpr int kImageBody = 8192;
inline constexpr int kBlockAt = 6400;
inline constexpr int kPoolAt = 6656;
inline constexpr int kPoolArea = 1536;

// How the simulated hub behaves; every field can be changed while it runs.
struct Behaviour {
  int firmwareCode = 29;         // first byte of the "C" reply (1.29)
  int modelByte = 8;             // 8 Hub Ulvar, 24 Hub Tresk
  bool silent = false;           // reads everything, answers nothing
  int checkReplyLength = 2;      // bytes of the "C" reply (1: only the firmware; 3: one extra)
  bool noAckForF = false;
  int noAckAtLine = -1;          // 0-based line whose code gets no "Y" (nor anything after it)
  bool noAckAxisBlock = false;
  bool noAckPool = false;
  bool ackWithStray = false;     // every "Y" comes glued to a stray byte
  int checksumDelta = 0;         // added to the "K" checksum
  int checksumReplyLength = 2;   // bytes of the "K" reply (3: an extra byte)
  int imageChecksumDelta = 0;    // added to the checksum after an uploaded image
  int uploadLimit = -1;          // sends only this many bytes of the "U" reply
  bool strayBeforeImage = false; // one byte before the uploaded image
  int closeAfterUploadBytes = -1;// closes the line after this many bytes of the "U" reply
  int closeAtLine = -1;          // closes the line when this 0-based line code arrives
  char closeOnCommand = 0;       // closes the line when this command arrives
  bool garbage = false;          // answers every command with noise
  bool paced = false;            // bytes take their wire time at 19200 baud both ways

  // The run-time side.
  char execReply = 'X';          // answer to "E": 'X' status window, 'M' panel, 0 none
  QByteArray afterExec;          // pushed right after the "E" answer (messages, panel text)
  bool execGlued = false;        // afterExec goes out in the same write as the answer
  // Answer to "D": per axis the model code the stored program expects and
  // the drive-type number the drive reports (2 bytes per axis). Empty: 16
  // zero bytes.
  QByteArray driveScan;
  int driveScanLength = -1;      // sends only this many bytes of it
  // Answer to "R" outside a halt: three digits "dDD" per axis.
  QByteArray revisions = QByteArray("189").repeated(8);
  int revisionsLength = -1;      // sends only this many bytes of them
  // After a halt report (limit, stop button, stack, fault, disabled drive)
  // "R" resets the hub: each is answered "Y", at most this many times.
  int resetAcks = 10;
  bool routerEcho = false;       // router mode echoes every byte, as the drives do
  // In router mode, the drive on port n (1..8) answers "nMV" and a carriage
  // return with mvReplies[n]; an empty entry: that drive stays silent.
  std::array<QByteArray, 9> mvReplies{};
};

// A hub on a pseudo-terminal: the program opens DevicePath() as its serial
// port. The hub side runs on its own thread and speaks the hub's part of
// the exchange: the check "C", the download "F" (line codes framed by their
// lengths, the axis block, the string pool) with "Y" acknowledgements, the
// checksum "K", the upload "U" of its stored image, and router mode "H" ..
// "0HM\r". Other one-letter commands are taken and logged.
class HubSimulator {
 public:
  explicit HubSimulator(const Behaviour& b = {});
  ~HubSimulator();
  HubSimulator(const HubSimulator&) = delete;
  HubSimulator& operator=(const HubSimulator&) = delete;

  bool Ok() const { return master_ >= 0; }
  QString DevicePath() const { return path_; }

  Behaviour Get() const;
  void Set(const Behaviour& b);

  // The stored image (8192 bytes: line slots, axis block, pool area).
  QByteArray Image() const;
  void SetImage(const QByteArray& body);
  // An image with the checksum the hub sends after it.
  static QByteArray WithChecksum(const QByteArray& body);

  // Bytes pushed to the program unasked (an announcement, noise, the
  // messages and panel text of a running program). A halt report among them
  // makes the next "R" commands reset the hub.
  void Push(const QByteArray& bytes);
  // A 4-byte hub message.
  static QByteArray Msg(int code, int b2 = 0, int b3 = 0, int b4 = 0);
  // Whether a halt report was pushed and the hub has not been reset since.
  bool Halted() const;
  // "R" commands answered "Y" since the last halt.
  int ResetsSeen() const;
  // Whether pushed bytes are still being written to the line.
  bool PushPending() const { return pushesPending_ > 0; }
  // Hangs up: the pseudo-terminal goes away under the program.
  void Close();
  // When the line went away (by Close or the behaviour); the epoch before.
  std::chrono::steady_clock::time_point ClosedAt() const;

  // What the hub saw.
  QByteArray Commands() const;        // command bytes outside transfers and router mode
  QList<QByteArray> RouterLines() const;
  int LinesReceived() const;          // line codes of the current or last download
  bool DownloadComplete() const;      // the closing zero byte of the pool arrived
  int BytesSentLastUpload() const;

  static constexpr std::chrono::nanoseconds kByteTime{520833};  // 10 bits at 19200 baud

 private:
  enum class Mode { Idle, Lines, Block, Pool, Router, Dead };
  using Clock = std::chrono::steady_clock;

  void Run();
  void Take(uint8_t byte);
  void OnCommand(uint8_t byte);
  void Reply(const QByteArray& bytes);
  void Ack();
  void SendImage();
  void CloseLine();
  bool WriteAll(int fd, const char* data, qsizetype n);

  std::atomic<int> master_{-1};
  int slave_ = -1;
  int wake_[2] = {-1, -1};
  QString path_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> closeRequested_{false};
  std::atomic<int> pushesPending_{0};

  mutable std::mutex mu_;
  Behaviour b_;
  QByteArray image_;
  QByteArray commands_;
  QList<QByteArray> routerLines_;
  int linesReceived_ = 0;
  bool downloadComplete_ = false;
  int uploadSent_ = 0;
  QByteArray pushed_;
  bool halted_ = false;
  int resets_ = 0;
  std::chrono::steady_clock::time_point closedAt_{};

  // Hub-thread state.
  Mode mode_ = Mode::Idle;
  QByteArray current_;
  int count_ = 0;
  int piece_ = 0;
  uint32_t sum_ = 0;
  Clock::time_point rxFree_{};
  Clock::time_point txFree_{};
  std::mutex writeMu_;
};

// The default image: 200 empty lines, a plain axis block, an empty pool.
QByteArray DefaultImage();

}  // namespace kav::sim
