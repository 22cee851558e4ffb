#pragma once
// The rows a report or an export walks: read once from a query or a model,
// so that a report can pass over them twice.
#include <QList>
#include <QStringList>
#include <QVariant>

class Lekerdezes;
class QAbstractItemModel;
class QSqlRecord;

// What a column holds, as the printouts and exports format it.
enum class MezoFajta { Szoveg, Memo, Egesz, Tizedes, Lebegopontos, DatumIdo, Logikai, Binaris };

class RiportAdatok {
 public:
  RiportAdatok() = default;
  explicit RiportAdatok(const QStringList& mezok, const QList<MezoFajta>& fajtak = {});

  // Every row of the open query from its first one; the query is left on its
  // first row.
  static RiportAdatok Lekerdezesbol(Lekerdezes& lekerdezes);
  // The rows of a model: a SQL model's field names, else the header texts.
  static RiportAdatok Modellbol(const QAbstractItemModel& modell);

  void Hozzaad(const QVariantList& sor);

  int SorSzam() const { return static_cast<int>(m_sorok.size()); }
  int OszlopSzam() const { return static_cast<int>(m_mezok.size()); }
  const QStringList& Mezok() const { return m_mezok; }
  // Case-insensitive; -1 when the table has no such field.
  int MezoIndex(const QString& mezo) const;
  MezoFajta Fajta(int oszlop) const { return m_fajtak.value(oszlop, MezoFajta::Szoveg); }
  void FajtaBeallitas(const QString& mezo, MezoFajta fajta);

  QVariant Ertek(int sor, int oszlop) const;
  // Null QVariant when the row or the field is missing.
  QVariant Ertek(int sor, const QString& mezo) const;

 private:
  void fieldsFrom(const QSqlRecord& rekord);

  QStringList m_mezok;
  QList<MezoFajta> m_fajtak;
  QList<QVariantList> m_sorok;
};
