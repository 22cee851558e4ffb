#pragma once
// Private state of TKiallitasKeret: the line model with its formats and
// colours, and the action's buttons.
#include <QColor>
#include <QHash>
#include <QSqlQueryModel>

#include "common/kiallitaskeret.h"

class TKiallitasTetelModell : public QSqlQueryModel {
 public:
  using QSqlQueryModel::QSqlQueryModel;

  QList<TTetelOszlop> Oszlopok;
  int IDOszlop = -1;
  int TermekIDOszlop = -1;
  quint8 MennyisegTizedes = 2;
  quint8 TizedesEar = 2;
  quint8 TizedesResz = 2;
  QString Devizanem;
  int ElozmenyUtolsoTetelID = -1;
  int KiemeltTetelID = 0;
  QColor AktualisSorSzin;  // invalid: the current line is not marked
  QColor AzonositatlanSzin;  // lines without a product; invalid: not marked

  QString MezoNev(int oszlop) const;
  int OszlopIndex(const QString& mezo) const;
  int SorID(int sor) const;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  QString formazott(const QString& mezo, const QVariant& ertek) const;
};

class TKiallitasKeretPrivat {
 public:
  TKiallitasBeallitas beallitas;
  TKiallitasTetelModell* modell = nullptr;
  QHash<QAction*, QPushButton*> gombok;
  QHash<QAction*, QLabel*> cimkek;
  quint8 tizedesVeg = 2;
  bool megnyitva = false;
  bool betoltottRetegek = false;
  // The header row of a document loaded without lines, as text; empty when
  // it had lines.
  QString uresFej;
};
