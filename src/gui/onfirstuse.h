#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <utility>

namespace kav {

// A window made on first use and kept: the first Get() creates it over the
// parent given here, later calls return the same window. It is deleted with
// its parent or with this holder, whichever goes first (the holder never
// leaves a window behind that might call into a part that is gone). Reset()
// deletes it at once, so that the next Get() makes a new one. Every window
// the program makes on first use is held by one of these.
template <class T>
class OnFirstUse {
 public:
  // Makes the window over the parent; it may make none (nullptr).
  using Maker = std::function<T*(QWidget* parent)>;

  OnFirstUse(QWidget* parent, Maker make) : parent_(parent), make_(std::move(make)) {}
  explicit OnFirstUse(QWidget* parent) : OnFirstUse(parent, [](QWidget* p) { return new T(p); }) {}
  ~OnFirstUse() { Reset(); }
  OnFirstUse(const OnFirstUse&) = delete;
  OnFirstUse& operator=(const OnFirstUse&) = delete;

  // The window, made now when there is none; nullptr only when the maker
  // made none.
  T* Get() {
    if (!window_ && make_) window_ = make_(parent_);
    return window_.data();
  }
  // The window when it exists, without making it.
  T* Existing() const { return window_.data(); }
  // Deletes the window now.
  void Reset() {
    delete window_.data();
    window_.clear();
  }
  // The parent of windows made from now on.
  void SetParent(QWidget* parent) { parent_ = parent; }

 private:
  QWidget* parent_;
  Maker make_;
  QPointer<T> window_;
};

}  // namespace kav
