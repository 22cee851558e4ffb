#pragma once
// A query on one of the named connections, in the shape the windows use:
// SQL text lines, open and read row by row, fields by name. Errors throw
// AdatbazisHiba.
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include "platform/db/adatbazis.h"

class Lekerdezes {
 public:
  explicit Lekerdezes(QString kapcsolat = MainConnection);

  // The connection the next statement runs on; closes the query.
  void setKapcsolat(const QString& kapcsolat);
  const QString& kapcsolat() const { return m_kapcsolat; }

  QStringList SQL;  // statement text, one line each

  // Runs the SQL text (or the given text) and positions on the first row.
  void Open();
  void Open(const QString& sql, const QVariantList& ertekek = {});
  // Runs a statement without a result set; returns the rows affected.
  int ExecSQL();
  int ExecSQL(const QString& sql, const QVariantList& ertekek = {});
  void Close();

  bool Active() const { return m_active; }
  bool Eof() const;
  void Next();
  void First();
  int RecordCount() const;
  // Positions on the first row whose field equals the value; false when none.
  bool Locate(const QString& mezo, const QVariant& ertek);

  bool VanMezo(const QString& mezo) const;
  QVariant Ertek(const QString& mezo) const;
  QString AsString(const QString& mezo) const;
  int AsInteger(const QString& mezo) const;
  qint64 AsInt64(const QString& mezo) const;
  double AsFloat(const QString& mezo) const;
  QDateTime AsDateTime(const QString& mezo) const;
  bool IsNull(const QString& mezo) const;
  QSqlRecord Rekord() const { return m_query.record(); }

 private:
  void run(const QString& sql, const QVariantList& ertekek);
  int fieldIndex(const QString& mezo) const;
  int mezoIndex(const QString& mezo) const;

  QString m_kapcsolat;
  QSqlQuery m_query;
  bool m_active = false;
  // Field positions by the names asked for, for the statement last run:
  // building the result's record for every read by name is costly.
  mutable QHash<QString, int> m_mezoIndexek;
  mutable QSqlRecord m_mezoRekord;
};

// count(column) of the table, with an optional condition (SQL text).
int RekordSzam(const QString& kapcsolat, const QString& oszlop, const QString& tabla, const QString& feltetel);
