#include "platform/ui/kitoltottmezo.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

const QString kKijelolesNev = QStringLiteral("KitoltottKijeloles");

// Once: a click that brings the focus into the field selects the text when
// the button is released (the press has placed the cursor by then); an
// entry by the keyboard selects it as it is.
class KattintasraKijeloles final : public QObject {
 public:
  // belepve: the field has the focus already, as when the text is filled
  // while the focus moves into it.
  KattintasraKijeloles(QLineEdit* mezo, bool belepve) : QObject(mezo), m_mezo(mezo), m_kattintasra(belepve) {
    setObjectName(kKijelolesNev);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::FocusIn:
        m_kattintasra = static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason;
        if (!m_kattintasra)
          vege();
        break;
      case QEvent::MouseButtonRelease:
        if (m_kattintasra) {
          m_mezo->selectAll();
          vege();
        }
        break;
      case QEvent::KeyPress:
      case QEvent::FocusOut:
        if (m_kattintasra)
          vege();
        break;
      default:
        break;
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
  bool m_kattintasra;
};

}  // namespace

void KitoltottSzoveg(QLineEdit* mezo, const QString& szoveg) {
  mezo->setText(szoveg);
  if (mezo->findChild<QObject*>(kKijelolesNev, Qt::FindDirectChildrenOnly))
    return;
  // The focus may be moving into the field: by the keyboard the text is
  // selected now, by a click once the button is released.
  const bool belepve = mezo->hasFocus();
  if (belepve)
    mezo->selectAll();
  mezo->installEventFilter(new KattintasraKijeloles(mezo, belepve));
}
