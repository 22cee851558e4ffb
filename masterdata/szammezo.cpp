/*
 * Keeps the number in m_ertek and treats the text as a view of it: typing updates the value and
 * leaves the text alone, while setters and focus changes rewrite the text through megjelenites. A
 * typed value stays unrounded until the focus leaves and setErtek rounds it.
 */
#include "masterdata/szammezo.h"

#include "common/szamok.h"

TSzamMezo::TSzamMezo(QWidget* parent, int tizedes, const QString& utotag)
    : QLineEdit(parent), m_tizedes(tizedes), m_utotag(utotag) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 14);
  // textEdited comes only from the user's edits, not from setText, so megjelenites cannot trigger
  // this handler.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& szoveg) {
    QString tiszta = szoveg;
    // Drops plain, no-break and narrow no-break spaces, so a pasted "1 234,5" is read as 1234.5.
    tiszta.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).remove(QChar(0x202F));
    m_ertek = TizedesjelFuggetlenSzam(tiszta);
    if (m_felsoHatar)
      m_ertek = std::min(m_ertek, *m_felsoHatar);
    emit ertekValtozott();
  });
  megjelenites();
}

void TSzamMezo::setErtek(double ertek) {
  m_ertek = KerekitesTizedesre(ertek, static_cast<quint8>(m_tizedes));
  megjelenites();
}

void TSzamMezo::setTizedes(int tizedes) {
  m_tizedes = tizedes;
  setErtek(m_ertek);
}

void TSzamMezo::setUtotag(const QString& utotag) {
  m_utotag = utotag;
  megjelenites();
}

void TSzamMezo::setFelsoHatar(double hatar) { m_felsoHatar = hatar; }

void TSzamMezo::megjelenites() {
  const quint8 t = static_cast<quint8>(m_tizedes);
  if (hasFocus())
    setText(m_ertek == 0 ? QString() : SzamFormazasEzresNelkul(m_ertek, t));
  else
    setText(SzamFormazas(m_ertek, t) + (m_utotag.isEmpty() ? QString() : QLatin1Char(' ') + m_utotag));
}

void TSzamMezo::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  megjelenites();
  selectAll();
}

void TSzamMezo::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  setErtek(m_ertek);
  // A closing window's handlers run no more.
  if (!window()->isHidden())
    emit kilepes();
}
