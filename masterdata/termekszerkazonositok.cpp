// The product editor's identifiers: barcode generation, the alternative
// codes and article numbers, and their uniqueness checks.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

#include "common/beallitasok.h"
#include "common/szamok.h"
#include "documents/gyariszammegadas.h"
#include "masterdata/termekszerk.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

// The words of the messages for codes ("T") and article numbers ("C").
struct TAzonositoSzavak {
  QString Targy;    // "termékkódot"
  QString Alany;    // "termékkód"
  QString Val;      // "termékkóddal"
  // Key passed to BeallitasOlvas; the check against other products runs only when its value is
  // "1".
  QString Tiltas;   // the uniqueness setting
};

// Anything other than "T" gets the article number words, the same two-way split the methods below
// use.
TAzonositoSzavak szavak(const QString& tipus) {
  if (tipus == QLatin1String("T"))
    return {QStringLiteral("termékkódot"), QStringLiteral("termékkód"), QStringLiteral("termékkóddal"),
            QStringLiteral("Azonos termékkód tiltás")};
  return {QStringLiteral("cikkszámot"), QStringLiteral("cikkszám"), QStringLiteral("cikkszámmal"),
          QStringLiteral("Azonos cikkszám tiltás")};
}

}  // namespace

void TTermekszerkForm::azonositokBetoltese(int forrasId) {
  // Cleared before the id check, so a source id of 0 or less leaves both lists empty instead of
  // keeping earlier values.
  AlternativTermekkodok.clear();
  AlternativCikkszamok.clear();
  if (forrasId <= 0)
    return;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select tipus,adat from termek_azonositok where termekid=? order by id"), {forrasId});
  // The conditional picks the member list itself, so the value is appended in place, in the order
  // of the row ids.
  for (; !q.Eof(); q.Next())
    (q.AsString(QStringLiteral("tipus")) == QLatin1String("T") ? AlternativTermekkodok : AlternativCikkszamok)
        << q.AsString(QStringLiteral("adat"));
}

void TTermekszerkForm::AltervativKodokShowhint() {
  AlternativTermekkodBtn->setToolTip(
      AlternativTermekkodok.isEmpty()
          ? QStringLiteral("Alternatív termékkód hozzáadása")
          : QStringLiteral("Alternatív termékkódok (") + QString::number(AlternativTermekkodok.size()) +
                QStringLiteral(" db)"));
  AlternativCikkszamBtn->setToolTip(
      AlternativCikkszamok.isEmpty()
          ? QStringLiteral("Alternatív cikkszám hozzáadása")
          : QStringLiteral("Alternatív cikkszámok (") + QString::number(AlternativCikkszamok.size()) +
                QStringLiteral(" db)"));
}

void TTermekszerkForm::VonalkodBtnClick() {
  // The question protects an existing code of a stored product. For a product with id 0, or an
  // empty field, the code is replaced at once.
  if (TermekID != 0 && !DBTermekkod->text().trimmed().isEmpty() &&
      !IgenNemKerdes(QStringLiteral("Biztos benne, hogy új vonalkódot kíván generálni?"), QStringLiteral("Kérdés")))
    return;
  DBTermekkod->setText(EANKodGeneralas(
      DBTermekkod->text(), BeallitasOlvas(QStringLiteral("Vonalkód generálás típusa"), QStringLiteral("EAN-8"))));
  modositas();
}

void TTermekszerkForm::AlternativKodokMeghivas(const QString& tipus) {
  const bool kod = tipus == QLatin1String("T");
  // A reference, so the assignment after the dialog changes the form's own list.
  QStringList& lista = kod ? AlternativTermekkodok : AlternativCikkszamok;
  TGyariszammegadasForm ablak(this);
  ablak.ListaTipus = tipus;
  ablak.TermekID = TermekID;
  ablak.KiegeszitoAdat = (kod ? DBTermekkod : DBCikkszam)->text().trimmed();
  // The dialog gets the values one per line.
  ablak.Memo1->setPlainText(lista.join(QLatin1Char('\n')));
  // Leaving the dialog without accepting keeps the list and does not mark the sheet as modified.
  if (ModalMutat(&ablak) != QDialog::Accepted)
    return;
  lista = ablak.Lista();
  // Empty entries must go, because the list's emptiness and size drive the tooltip and the missing
  // primary question.
  lista.removeAll(QString());
  modositas();
  AltervativKodokShowhint();
}

// Alternatives without a primary value are allowed, but only after confirmation. Codes and article
// numbers are asked about separately, so the user may get two questions; the first refusal returns
// false.
bool TTermekszerkForm::alternativKodnalUresFoadatOK() {
  for (const QString& tipus : {QStringLiteral("T"), QStringLiteral("C")}) {
    const bool kod = tipus == QLatin1String("T");
    QLineEdit* fo = kod ? DBTermekkod : DBCikkszam;
    if (!fo->text().trimmed().isEmpty() || (kod ? AlternativTermekkodok : AlternativCikkszamok).isEmpty())
      continue;
    // The first page is brought forward before focusing, since a field on a hidden page cannot
    // take the focus. A refusal then leaves the user at the empty field.
    PageControl1->setCurrentIndex(0);
    fo->setFocus();
    const QString w = szavak(tipus).Targy;
    if (!IgenNemKerdes(QStringLiteral("Alternatív ") + w + QStringLiteral(" adott meg, de nem határozta meg az "
                                                                          "elsődleges ") +
                           w + QStringLiteral("!\nBiztos benne, hogy folytatja?"),
                       QStringLiteral("Figyelem")))
      return false;
  }
  return true;
}

// The primary against its alternatives and, with the setting on, every
// value against the other products.
bool TTermekszerkForm::alternativKodokTalalat(const QString& tipus) {
  const bool kod = tipus == QLatin1String("T");
  QLineEdit* fo = kod ? DBTermekkod : DBCikkszam;
  const QStringList& lista = kod ? AlternativTermekkodok : AlternativCikkszamok;
  const TAzonositoSzavak sz = szavak(tipus);
  const QString elsodleges = fo->text().trimmed();
  // Returns false in every case, so a failed check can show its message, focus the primary field
  // and leave the method in one statement.
  const auto hibaUzenet = [&](const QString& uzenet) {
    PageControl1->setCurrentIndex(0);
    FigyelmeztetoUzenet(uzenet);
    fo->setFocus();
    return false;
  };
  // This comparison runs whatever the uniqueness setting says. It ignores case and surrounding
  // spaces, so "ab12 " clashes with "AB12". An empty primary is skipped, otherwise a blank
  // alternative would count as a match.
  if (!elsodleges.isEmpty())
    for (const QString& alt : lista)
      if (alt.trimmed().compare(elsodleges, Qt::CaseInsensitive) == 0)
        return hibaUzenet(QStringLiteral("Az elsődleges ") + sz.Alany + QStringLiteral(" nem lehet azonos az alternatív ") +
                          sz.Val + QLatin1Char('!'));
  // A setting that was never stored reads as "0", which leaves duplicates between products
  // permitted.
  if (BeallitasOlvas(sz.Tiltas, QStringLiteral("0")) != QLatin1String("1"))
    return true;
  // Works on a copy, so adding the primary does not put it among the stored alternatives. The
  // primary is checked last.
  QStringList ertekek = lista;
  if (!elsodleges.isEmpty())
    ertekek << elsodleges;
  for (const QString& ertek : ertekek) {
    // The product's own id goes along with the value. A non-empty answer means another product
    // holds it, and that text is shown in the message. The search stops at the first clash.
    const QString masik = TermekAzonositoMasikTermeke(ertek, tipus, TermekID);
    if (!masik.isEmpty())
      return hibaUzenet(QStringLiteral("A megadott ") + sz.Alany + QStringLiteral(" (") + ertek +
                        QStringLiteral(") már hozzá van rendelve egy másik termékhez:\n") + masik);
  }
  return true;
}
