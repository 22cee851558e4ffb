/*
 * Copies the rows of a query or a model into memory together with the name and kind of each
 * column. The column lists are filled first, and the rows are then read in that column order, so a
 * cell is found by row number and column index. Lookups by name go through the index, and a
 * missing row or field ends in a null value rather than an error.
 */
#include "platform/report/riportadatok.h"

#include <QAbstractItemModel>
#include <QSqlField>
#include <QSqlQueryModel>
#include <QSqlRecord>

#include "platform/db/lekerdezes.h"

namespace {

// PostgreSQL type ids the printouts tell apart.
MezoFajta kindOf(const QSqlField& field) {
  // The type id decides first, and the Qt type is asked only for ids not listed here. The fallback
  // never yields Tizedes, so a decimal column is recognised by its id alone.
  switch (field.typeID()) {
    case 1700:  // numeric
    case 790:   // money
      return MezoFajta::Tizedes;
    case 700:  // float4
    case 701:  // float8
      return MezoFajta::Lebegopontos;
    case 20:
    case 21:
    case 23:
      return MezoFajta::Egesz;
    case 16:
      return MezoFajta::Logikai;
    case 17:
      return MezoFajta::Binaris;
    case 1082:
    case 1083:
    case 1114:
    case 1184:
      return MezoFajta::DatumIdo;
    default:
      break;
  }
  switch (field.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
      return MezoFajta::Egesz;
    case QMetaType::Double:
      return MezoFajta::Lebegopontos;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
      return MezoFajta::DatumIdo;
    case QMetaType::Bool:
      return MezoFajta::Logikai;
    case QMetaType::QByteArray:
      return MezoFajta::Binaris;
    default:
      return MezoFajta::Szoveg;
  }
}

}  // namespace

RiportAdatok::RiportAdatok(const QStringList& mezok, const QList<MezoFajta>& fajtak) : m_mezok(mezok), m_fajtak(fajtak) {
  // Every field needs a kind, because FajtaBeallitas indexes m_fajtak with a position found in
  // m_mezok. Three fields with one kind given get Szoveg for the other two.
  while (m_fajtak.size() < m_mezok.size())
    m_fajtak << MezoFajta::Szoveg;
}

void RiportAdatok::fieldsFrom(const QSqlRecord& rekord) {
  for (int i = 0; i < rekord.count(); ++i) {
    m_mezok << rekord.fieldName(i);
    m_fajtak << kindOf(rekord.field(i));
  }
}

RiportAdatok RiportAdatok::Lekerdezesbol(Lekerdezes& lekerdezes) {
  RiportAdatok adatok;
  adatok.fieldsFrom(lekerdezes.Rekord());
  for (lekerdezes.First(); !lekerdezes.Eof(); lekerdezes.Next()) {
    QVariantList sor;
    for (const QString& mezo : adatok.m_mezok)
      sor << lekerdezes.Ertek(mezo);
    adatok.m_sorok << sor;
  }
  // The loop has run the query to its end; this puts it back for the caller.
  lekerdezes.First();
  return adatok;
}

RiportAdatok RiportAdatok::Modellbol(const QAbstractItemModel& modell) {
  RiportAdatok adatok;
  // Only a SQL model can tell its column types; the columns of other models all count as text.
  if (const auto* sql = qobject_cast<const QSqlQueryModel*>(&modell)) {
    adatok.fieldsFrom(sql->record());
  } else {
    for (int c = 0; c < modell.columnCount(); ++c) {
      adatok.m_mezok << modell.headerData(c, Qt::Horizontal).toString();
      adatok.m_fajtak << MezoFajta::Szoveg;
    }
  }
  for (int r = 0; r < modell.rowCount(); ++r) {
    QVariantList sor;
    // EditRole asks for the underlying value rather than the text formatted for display.
    for (int c = 0; c < adatok.OszlopSzam(); ++c)
      sor << modell.data(modell.index(r, c), Qt::EditRole);
    adatok.m_sorok << sor;
  }
  return adatok;
}

void RiportAdatok::Hozzaad(const QVariantList& sor) { m_sorok << sor; }

int RiportAdatok::MezoIndex(const QString& mezo) const {
  // Where names differ only in case or repeat, the first column wins.
  for (int i = 0; i < m_mezok.size(); ++i)
    if (m_mezok[i].compare(mezo, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

void RiportAdatok::FajtaBeallitas(const QString& mezo, MezoFajta fajta) {
  const int i = MezoIndex(mezo);
  if (i >= 0)
    m_fajtak[i] = fajta;
}

QVariant RiportAdatok::Ertek(int sor, int oszlop) const {
  if (sor < 0 || sor >= m_sorok.size() || oszlop < 0)
    return {};
  // value() returns a null QVariant past the end, so a row added with two cells in a table of
  // three fields reads as null in the third.
  return m_sorok[sor].value(oszlop);
}

// An unknown field arrives as column -1, which the overload above turns into a null QVariant.
QVariant RiportAdatok::Ertek(int sor, const QString& mezo) const { return Ertek(sor, MezoIndex(mezo)); }
