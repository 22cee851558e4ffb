#include "platform/ui/kitoltottmezo.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

const QString kKijelolesNev = QStringLiteral("KitoltottKijeloles");

// Once: a click that brings the focus into the field selects the text when
// the button is released (the press has placed the cursor by then).
class KattintasraKijeloles final : public QObject {
 public:
  explicit KattintasraKijeloles(QLineEdit* mezo) : QObject(mezo), m_mezo(mezo) { setObjectName(kKijelolesNev); }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) {
      m_kattintasra = static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason;
      if (!m_kattintasra)
        vege();
    } else if (e->type() == QEvent::MouseButtonRelease && m_kattintasra) {
      m_mezo->selectAll();
      vege();
    }
    return false;
  }

 private:
  void vege() {
    m_mezo->removeEventFilter(this);
    setObjectName(QString());
    deleteLater();
  }

  QLineEdit* m_mezo;
  bool m_kattintasra = false;
};

}  // namespace

void KitoltottSzoveg(QLineEdit* mezo, const QString& szoveg) {
  mezo->setText(szoveg);
  if (mezo->hasFocus() || mezo->findChild<QObject*>(kKijelolesNev, Qt::FindDirectChildrenOnly))
    return;
  mezo->installEventFilter(new KattintasraKijeloles(mezo));
}
