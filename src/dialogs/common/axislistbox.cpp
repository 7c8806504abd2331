#include "dialogs/common/axislistbox.h"

#include <QComboBox>

#include "dialogs/common/axislist.h"

namespace kav {

AxisListBox::AxisListBox(QComboBox* list, std::function<void(int)> onSelect)
    : QObject(list), list_(list), onSelect_(std::move(onSelect)) {
  list_->setEditable(false);
  connect(list_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Refills (clear() reports -1) and code selections are handled by their
    // callers; only the user's choice arrives here.
    if (quiet_ || index < 0) return;
    if (onSelect_) onSelect_(index);
  });
}

void AxisListBox::Fill(const QStringList& names, int storedAxis) {
  quiet_ = true;
  list_->clear();
  list_->addItems(names);
  quiet_ = false;
  Select(AxisListIndex(storedAxis, static_cast<int>(names.size())));
}

void AxisListBox::Select(int index) {
  if (index < 0 || index >= list_->count()) return;
  quiet_ = true;
  list_->setCurrentIndex(index);
  quiet_ = false;
  if (onSelect_) onSelect_(index);
}

int AxisListBox::Index() const { return list_->currentIndex(); }

}  // namespace kav
