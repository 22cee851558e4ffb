#include "platform/ui/datummezo.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <utility>

#include "platform/ui/gepelesatvetel.h"
#include "platform/ui/uzenetek.h"

namespace {

const QString kFormatum = QStringLiteral("yyyy.MM.dd.");
constexpr int kLeghosszabbSzoveg = 16;

// What may stand in a date being typed: digits and the separators.
bool datumKarakterek(const QString& szoveg) {
  static const QRegularExpression minta(QStringLiteral("^[0-9. /\\-]*$"));
  return szoveg.size() <= kLeghosszabbSzoveg && minta.match(szoveg).hasMatch();
}

bool enterBillentyu(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

// Entered by the keyboard or the window's opening the field selects its
// whole text, which a typed date replaces (the date edit selects only the
// year); a click places the cursor. Back from another window the selection
// stays as it was.
class DatumBelepes final : public QObject {
 public:
  explicit DatumBelepes(DatumMezo* mezo) : QObject(mezo), m_mezo(mezo) { mezo->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) {
      m_masAblakban = static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason &&
                      !m_mezo->window()->isHidden();
      return false;
    }
    if (e->type() != QEvent::FocusIn)
      return false;
    const Qt::FocusReason ok = static_cast<QFocusEvent*>(e)->reason();
    const bool visszatert = ok == Qt::ActiveWindowFocusReason && std::exchange(m_masAblakban, false);
    static_cast<QObject*>(m_mezo)->event(e);
    if (ok != Qt::MouseFocusReason && ok != Qt::PopupFocusReason && !visszatert)
      m_mezo->findChild<QLineEdit*>()->selectAll();
    return true;
  }

 private:
  DatumMezo* m_mezo;
  bool m_masAblakban = false;
};

}  // namespace

const QDate DatumMezo::UresDatum(1979, 12, 31);

QString DatumSzoveg(const QDate& datum) { return datum.isValid() ? datum.toString(kFormatum) : QString(); }

QString DatumIdoSzoveg(const QDateTime& ido) {
  if (!ido.isValid())
    return QString();
  return ido.time() == QTime(0, 0) ? DatumSzoveg(ido.date()) : DatumSzoveg(ido.date()) + ido.toString(QStringLiteral(" hh:mm"));
}

QString DatumosMegjelenites::displayText(const QVariant& ertek, const QLocale& terulet) const {
  switch (ertek.metaType().id()) {
    case QMetaType::QDate:
      return DatumSzoveg(ertek.toDate());
    case QMetaType::QDateTime:
      return DatumIdoSzoveg(ertek.toDateTime());
    default:
      return QStyledItemDelegate::displayText(ertek, terulet);
  }
}

QDate DatumBeolvasas(const QString& szoveg) {
  static const QRegularExpression tagolt(
      QStringLiteral("^(\\d{4})\\s*[./\\- ]\\s*(\\d{1,2})\\s*[./\\- ]\\s*(\\d{1,2})\\s*\\.?$"));
  static const QRegularExpression egyben(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
  const QString s = szoveg.trimmed();
  QRegularExpressionMatch m = tagolt.match(s);
  if (!m.hasMatch())
    m = egyben.match(s);
  if (!m.hasMatch())
    return {};
  return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

DatumMezo* UjDatumMezo(QWidget* szulo, const QString& nev, bool uresLehet) {
  auto* d = new DatumMezo(szulo, uresLehet);
  d->setObjectName(nev);
  return d;
}

void DatumKilepesre(QDateEdit* mezo, const QObject* kontextus, std::function<void()> munka) {
  QObject::connect(qobject_cast<DatumMezo*>(mezo), &DatumMezo::kilepes, kontextus, std::move(munka));
}

DatumMezo::DatumMezo(QWidget* szulo, bool uresLehet) : QDateEdit(szulo) {
  setDisplayFormat(kFormatum);
  setCalendarPopup(true);
  // The value changes when the date is whole: on Enter or on leaving.
  setKeyboardTracking(false);
  setDateRange(uresLehet ? UresDatum : QDate(1980, 1, 1), QDate(2099, 12, 31));
  if (uresLehet) {
    setSpecialValueText(QStringLiteral(" "));
    setDate(UresDatum);
  }
  setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("2000.00.00.")) + 42);
  calendarWidget()->installEventFilter(this);
  new DatumBelepes(this);
}

bool DatumMezo::Ures() const { return !specialValueText().isEmpty() && date() == minimumDate(); }

void DatumMezo::Urites() { setDate(minimumDate()); }

bool DatumMezo::uresSzoveg(const QString& szoveg) const {
  return !specialValueText().isEmpty() && szoveg.trimmed().isEmpty();
}

QValidator::State DatumMezo::validate(QString& szoveg, int&) const {
  if (uresSzoveg(szoveg))
    return QValidator::Acceptable;
  const QDate d = DatumBeolvasas(szoveg);
  if (d.isValid() && d >= minimumDate() && d <= maximumDate())
    return QValidator::Acceptable;
  return datumKarakterek(szoveg) ? QValidator::Intermediate : QValidator::Invalid;
}

void DatumMezo::fixup(QString&) const {}

QDateTime DatumMezo::dateTimeFromText(const QString& szoveg) const {
  if (uresSzoveg(szoveg))
    return minimumDateTime();
  const QDate d = DatumBeolvasas(szoveg);
  return d.isValid() ? QDateTime(d, QTime(0, 0)) : dateTime();
}

QString DatumMezo::textFromDateTime(const QDateTime& ido) const { return DatumSzoveg(ido.date()); }

bool DatumMezo::szovegRendben() {
  QString szoveg = lineEdit()->text();
  int pos = 0;
  if (validate(szoveg, pos) == QValidator::Acceptable)
    return true;
  const QDate d = DatumBeolvasas(szoveg);
  const QString uzenet =
      d.isValid() ? QStringLiteral("A dátum nem lehet korábbi, mint ") + DatumSzoveg(minimumDate()) +
                        QStringLiteral(", és nem lehet későbbi, mint ") + DatumSzoveg(maximumDate()) + QStringLiteral("!")
                  : QStringLiteral("Érvénytelen dátum: ") + szoveg.trimmed() +
                        QStringLiteral("\rKérem, a dátumot ÉÉÉÉ.HH.NN. formában adja meg (például 2026.12.15.)!");
  m_uzenetFolyamatban = true;
  FigyelmeztetoUzenet(uzenet);
  m_uzenetFolyamatban = false;
  // Taking the focus back shows the field's date again: the typed text
  // returns, to be corrected.
  setFocus(Qt::OtherFocusReason);
  lineEdit()->setText(szoveg);
  lineEdit()->selectAll();
  return false;
}

void DatumMezo::keyPressEvent(QKeyEvent* e) {
  if (enterBillentyu(e)) {
    if (szovegRendben())
      QDateEdit::keyPressEvent(e);
    else
      e->accept();
    return;
  }
  if (e->matches(QKeySequence::SelectAll)) {
    lineEdit()->selectAll();
    return;
  }
  // Typed text goes to the field as it is; the parts of the display format
  // would swallow the separators.
  if (GepeltKarakter(e)) {
    if (lineEdit()->text() == specialValueText())
      lineEdit()->selectAll();
    QAbstractSpinBox::keyPressEvent(e);
    return;
  }
  QDateEdit::keyPressEvent(e);
}

void DatumMezo::focusOutEvent(QFocusEvent* e) {
  // A window being closed takes nothing more from its fields: no typed
  // text is read or refused and no handler runs on its data.
  if (window()->isHidden()) {
    QWidget::focusOutEvent(e);
    return;
  }
  // A pop-up, another window or a message box takes the focus for a while:
  // the text stays as typed. So does a refused text behind its message, to
  // be corrected.
  const bool atmeneti = e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason;
  QString szoveg = lineEdit()->text();
  int pos = 0;
  if (validate(szoveg, pos) != QValidator::Acceptable) {
    if (!atmeneti && !m_uzenetFolyamatban)
      QTimer::singleShot(0, this, [this] {
        if (!hasFocus() && !window()->isHidden())
          szovegRendben();
      });
    QWidget::focusOutEvent(e);
    return;
  }
  QDateEdit::focusOutEvent(e);
  if (e->reason() != Qt::PopupFocusReason && !m_uzenetFolyamatban)
    emit kilepes();
}

bool DatumMezo::focusNextPrevChild(bool kovetkezo) { return QAbstractSpinBox::focusNextPrevChild(kovetkezo); }

bool DatumMezo::eventFilter(QObject* o, QEvent* e) {
  if (o == calendarWidget() && e->type() == QEvent::Show && Ures()) {
    const QDate ma = QDate::currentDate();
    calendarWidget()->setCurrentPage(ma.year(), ma.month());
  }
  return QDateEdit::eventFilter(o, e);
}
