// The customer of an order: the partner's data copied into the header, the
// currency offered from the customer's latest document, and the address
// texts of the header.
#include <QStringList>

#include "common/beallitasok.h"
#include "common/kiallitas.h"
#include "orders/cimmodositas.h"
#include "orders/megrendeles.h"
#include "platform/db/lekerdezes.h"

namespace {

// The partner's columns an order copies.
const QStringList& masolandoOszlopok() {
  // The same names go into the select on UGYFEL and the update of tempmegrendeles, so a column
  // added here must exist in both tables.
  static const QStringList oszlopok =
      MegrendelesCimOszlopok() + QStringList{QStringLiteral("KAPCSOLATTARTO"), QStringLiteral("TELEFON"),
                                             QStringLiteral("FAX"), QStringLiteral("EMAIL")};
  return oszlopok;
}

// The country as the address texts show it: none when it is the default.
QString orszagResz(const QString& orszag) {
  // The comparison is exact, so a country typed in another letter case than the setting is shown.
  // The result begins with a space because it is appended straight to the city.
  if (orszag.isEmpty() || orszag == BeallitasOlvas(QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország")))
    return QString();
  return QStringLiteral(" (") + orszag + QLatin1Char(')');
}

// Postal code and city, the country when not the default, then the
// street, each part only when given.
QString cimSzoveg(const Lekerdezes& q, const QString& elotag) {
  // Trimming removes the joining space when the postal code or the city is missing. "1011",
  // "Budapest", the default country and "Fő utca 1." give "1011 Budapest, Fő utca 1.".
  const QString hely = (q.AsString(elotag + QStringLiteral("IRSZ")) + QLatin1Char(' ') +
                        q.AsString(elotag + QStringLiteral("VAROS")))
                           .trimmed() +
                       orszagResz(q.AsString(elotag + QStringLiteral("ORSZAG")));
  QStringList reszek{hely, q.AsString(elotag + QStringLiteral("CIM"))};
  // A null QString equals an empty one, so this drops each empty part and no stray comma appears.
  reszek.removeAll(QString());
  return reszek.join(QStringLiteral(", "));
}

}  // namespace

// False comes back before anything is written, for an id that is not positive or a partner that no
// longer exists. With csakNev the id and the name are replaced, but the address and contact
// columns are left alone.
bool MegrendelesUgyfelAdatokBeallitasa(int partnerId, bool csakNev) {
  if (partnerId <= 0)
    return false;
  Lekerdezes p(MainConnection);
  p.Open(QStringLiteral("select ID, SZLANEV, FIZMODKOD, ") + masolandoOszlopok().join(QLatin1Char(',')) +
             QStringLiteral(" from UGYFEL where ID = ?"),
         {partnerId});
  if (p.Eof())
    return false;
  Lekerdezes q(MainConnection);
  // There is no where clause here or in the updates below: the working table is taken to hold the
  // single header being edited.
  q.ExecSQL(QStringLiteral("update tempmegrendeles set UGYFELID = ?, UGYFELNEV = ?"),
            {partnerId, p.AsString(QStringLiteral("SZLANEV"))});
  // The last placeholder is the partner's trimmed number, so a partner without one does not
  // overwrite anything, not even with blanks.
  if (csakNev) {
    // Only the empty tax numbers are filled; the shop's data stay.
    for (const QString& oszlop : {QStringLiteral("ADOSZAM"), QStringLiteral("EUADOSZAM")})
      q.ExecSQL(QStringLiteral("update tempmegrendeles set ") + oszlop + QStringLiteral(" = ? where trim(coalesce(") +
                    oszlop + QStringLiteral(", '')) = '' and ? <> ''"),
                {p.Ertek(oszlop), p.AsString(oszlop).trimmed()});
    return true;
  }
  QStringList beallitas;
  QVariantList ertekek;
  // The assignments and the values grow in the same loop, which keeps the n-th placeholder paired
  // with the n-th value.
  for (const QString& oszlop : masolandoOszlopok()) {
    beallitas << oszlop + QStringLiteral(" = ?");
    ertekek << p.Ertek(oszlop);
  }
  q.ExecSQL(QStringLiteral("update tempmegrendeles set ") + beallitas.join(QStringLiteral(", ")), ertekek);
  // A partner with no payment method of its own (code 0) leaves the one already in the header.
  if (p.AsInteger(QStringLiteral("FIZMODKOD")) != 0)
    MegrendelesFejIras(QStringLiteral("FIZMODKOD"), p.AsInteger(QStringLiteral("FIZMODKOD")));
  return true;
}

// An empty string means there is nothing to offer. The header is not changed here; the caller
// decides what to do with the currency returned.
QString MegrendelesDevizaFelajanlas(const TMegrendeles& m, int partnerId) {
  // All of these must hold before the documents are searched: no source id, neither Ajanlatbol nor
  // Modositas true, a real partner, and the setting at "1".
  if (m.ForrasID != 0 || m.Ajanlatbol() || m.Modositas() || partnerId <= 0 ||
      BeallitasOlvas(QStringLiteral("EU adomentes eszleles"), QStringLiteral("0")) != QLatin1String("1"))
    return QString();
  Lekerdezes q(MainConnection);
  IntelligensFelajanlasLekerdezes(
      q, QStringLiteral("megrendeles,szamla,teljigazolas,szallitolevel,munkalap,dijbekero,arajanlat"), partnerId);
  // The query may come back unopened as well as empty, and Eof is asked only of an open one.
  if (!q.Active() || q.Eof())
    return QString();
  const QString devizanem = q.AsString(QStringLiteral("DEVIZANEM"));
  // A currency the header already has, in whatever letter case, is not worth offering.
  return devizanem.compare(MegrendelesFejErtek(QStringLiteral("DEVIZANEM")).toString(), Qt::CaseInsensitive) == 0
             ? QString()
             : devizanem;
}

QString MegrendelesSzamlazasiCim() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from tempmegrendeles"));
  if (q.Eof())
    return QString();
  // The address may be empty, in which case the tax numbers stand alone after the cleanup below. A
  // full text reads like "1011 Budapest, Fő utca 1., Adószám: 123".
  QStringList reszek{cimSzoveg(q, QStringLiteral("SZLA"))};
  if (!q.AsString(QStringLiteral("ADOSZAM")).isEmpty())
    reszek << QStringLiteral("Adószám: ") + q.AsString(QStringLiteral("ADOSZAM"));
  if (!q.AsString(QStringLiteral("EUADOSZAM")).isEmpty())
    reszek << QStringLiteral("EU adószám: ") + q.AsString(QStringLiteral("EUADOSZAM"));
  reszek.removeAll(QString());
  return reszek.join(QStringLiteral(", "));
}

QString MegrendelesSzallitasiCim() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from tempmegrendeles"));
  if (q.Eof())
    return QString();
  const QString nev = q.AsString(QStringLiteral("POSNEV"));
  // The delivery name appears only when it differs from the customer's. With equal names the text
  // is just the address, and with no address either it is empty.
  QStringList reszek{nev != q.AsString(QStringLiteral("UGYFELNEV")) ? nev : QString(), cimSzoveg(q, QStringLiteral("POS"))};
  reszek.removeAll(QString());
  return reszek.join(QStringLiteral(", "));
}
