/*
 * Builds a row with no margins. It holds the instruction's picture, only when SymbolOfType gives a
 * symbol of 0 or more, and then the heading text in bold at 1.25 times the label's font size,
 * which takes the spare width.
 */
#include "dialogs/motion/heading.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>

#include "gui/iconlibrary.h"

namespace kav::motion {

QWidget* MakeHeading(QWidget* parent, const QString& text, int instType) {
  auto* row = new QWidget(parent);
  auto* l = new QHBoxLayout(row);
  l->setContentsMargins(0, 0, 0, 0);
  const int symbol = SymbolOfType(instType);
  if (symbol >= 0) {
    auto* icon = new QLabel(row);
    icon->setPixmap(IconLibrary::Instance().Picture(IconSet::Normal, symbol));
    l->addWidget(icon);
  }
  auto* label = new QLabel(text, row);
  label->setObjectName(QStringLiteral("Heading"));
  QFont f = label->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.25);
  label->setFont(f);
  l->addWidget(label, 1);
  return row;
}

}  // namespace kav::motion
