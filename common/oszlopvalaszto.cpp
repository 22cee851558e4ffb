/*
 * Shows column letters together with their headings, in the popup and in the closed box, while the
 * item texts stay bare letters. Setting the headings widens the popup and repaints. The delegate
 * and paintEvent both ask Felirat at drawing time, so the two views agree.
 */
#include "common/oszlopvalaszto.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>
#include <QStyleOption>
#include <QStylePainter>
#include <algorithm>

namespace {

constexpr int kLeghosszabbFejlec = 30;

// The list shows each letter with its heading.
class FeliratosElem final : public QStyledItemDelegate {
 public:
  explicit FeliratosElem(TOszlopValaszto* combo) : QStyledItemDelegate(combo), m_combo(combo) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* opcio, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(opcio, index);
    opcio->text = m_combo->Felirat(index.row());
  }

 private:
  const TOszlopValaszto* m_combo;
};

}  // namespace

TOszlopValaszto::TOszlopValaszto(QWidget* szulo) : QComboBox(szulo) { setItemDelegate(new FeliratosElem(this)); }

void TOszlopValaszto::setFejlecek(const QStringList& fejlecek) {
  m_fejlecek = fejlecek;
  int szeles = 0;
  for (int i = 0; i < count(); ++i)
    szeles = std::max(szeles, fontMetrics().horizontalAdvance(Felirat(i)));
  view()->setMinimumWidth(szeles + 40);
  update();
}

QString TOszlopValaszto::Felirat(int index) const {
  const QString betu = itemText(index);
  // Item 0 is the blank one, so item 1 (A) takes heading 0; value() gives an empty string for -1
  // or past the last heading, and the bare letter is returned.
  const QString fejlec = m_fejlecek.value(index - 1).simplified().left(kLeghosszabbFejlec);
  return betu.trimmed().isEmpty() || fejlec.isEmpty() ? betu : betu + QStringLiteral(" – ") + fejlec;
}

void TOszlopValaszto::paintEvent(QPaintEvent*) {
  QStylePainter festo(this);
  QStyleOptionComboBox opcio;
  initStyleOption(&opcio);
  festo.drawComplexControl(QStyle::CC_ComboBox, opcio);
  const QRect hely = style()->subControlRect(QStyle::CC_ComboBox, &opcio, QStyle::SC_ComboBoxEditField, this);
  // Only the style option's text changes, so currentText() still gives the letter.
  opcio.currentText = fontMetrics().elidedText(Felirat(currentIndex()), Qt::ElideRight, hely.width());
  festo.drawControl(QStyle::CE_ComboBoxLabel, opcio);
}
