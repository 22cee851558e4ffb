#pragma once
// "Lejáró szavatosságú termékek listája": the current stock of the
// expiry-tracked products per warehouse and expiry date (optionally by LOT
// id), from the menu only the batches expiring within the chosen days (or
// expired, coloured), from the product register every batch of the
// product; totalled, printed and saved as a spreadsheet.
#include <functional>

#include "reports/keszletlistakeret.h"

class QCheckBox;
class TSzavatossagSzuresForm;

class TSzavatossaglistaForm : public TKeszletListaKeret {
  Q_OBJECT
 public:
  explicit TSzavatossaglistaForm(TSzavatossagSzuresForm* szuro, QWidget* parent = nullptr);
  ~TSzavatossaglistaForm() override;

  TSzavatossagSzuresForm* SzuresForm;
  QCheckBox* CBLotbontas;
  bool TobbRaktar = false;
  double OsszMennyiseg = 0;

  // The LOT box: shown when an active product keeps LOT ids, ticked as
  // last time.
  void Init();
  // From the menu: the batches up to today plus the stored days.
  void InduloElsoalaphelyzet();
  bool LotBontas() const;
  void ExcelExport() override;

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  void ListaEpitesUtan() override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QColor SorSzin(const QSqlRecord& sor) const override;
  QHash<QString, QString> OszlopLablecek() override;

 private:
  void lotKattintas();
  QString keszletSQL(QStringList& leiras);
  QString m_raktarFeltetel;
};

// The menu's opener.
void SzavatossaglistaMeghivas();
// "Lejáró szavatosságú termékek listája" through the shell's command
// setter, and the product register's "Szavatossági idők áttekintése".
void SzavatossaglistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
