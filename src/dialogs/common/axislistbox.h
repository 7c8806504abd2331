#pragma once
#include <QObject>
#include <QStringList>
#include <functional>

class QComboBox;

namespace kav {

// The axis list `Drive` of a dialog (a drop-down list without typing). The
// handler runs with the new index whenever the user picks an entry and
// whenever code selects one, even when the index does not change; refilling
// the list runs nothing until the entry is selected. Owned by the list.
class AxisListBox : public QObject {
 public:
  AxisListBox(QComboBox* list, std::function<void(int index)> onSelect);

  // Refills the list with `names` (see AxisListNames) and selects the stored
  // axis, or the first entry when it is no index of the list.
  void Fill(const QStringList& names, int storedAxis);
  // Selects from code and runs the handler.
  void Select(int index);
  int Index() const;
  QComboBox* list() const { return list_; }

 private:
  QComboBox* list_;
  std::function<void(int)> onSelect_;
  bool quiet_ = false;
};

}  // namespace kav
