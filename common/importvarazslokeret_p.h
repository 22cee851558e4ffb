#pragma once
// Private state of TImportVarazsloKeret: the field rows of step 2, the
// workbook of the check run and the preview model with its formats.
#include <QColor>
#include <QHash>
#include <QSet>
#include <QSqlQueryModel>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/importvarazslokeret.h"
#include "platform/spreadsheet/munkafuzet.h"

class QGridLayout;
class QFormLayout;

class TImportElonezetModell : public QSqlQueryModel {
 public:
  using QSqlQueryModel::QSqlQueryModel;
  QList<std::function<QString(const QVariant&)>> Formazasok;
  QColor AktualisSorSzin;  // invalid: the current row is not marked
  int AktualisSor = -1;
  QVariant data(const QModelIndex& index, int role) const override;
};

struct TImportMezoSor {
  QLabel* cimke = nullptr;
  TOszlopValaszto* combo = nullptr;
  QWidget* megjegyzes = nullptr;
};

struct TImportVarazsloKeret::Private {
  TImportVarazsloLeiras leiras;
  bool megnyitva = false;
  bool kapcsolatVeszett = false;  // closed after a reconnection, even while it works
  QGridLayout* mezok = nullptr;
  QFormLayout* azonositas = nullptr;
  QWidget* masodikLap = nullptr;
  QHash<QString, TImportMezoSor> mezoSorok;
  QStringList mezoSorrend;
  std::optional<Munkafuzet> munkafuzet;
  TImportElonezetModell* modell = nullptr;
  QString elutasitas;
  QString fajlSzekcio;  // empty: the profile's
  // The row being read has a cell past the limits; the cells logged so.
  bool korlatSertes = false;
  QSet<QString> korlatCellak;
};
