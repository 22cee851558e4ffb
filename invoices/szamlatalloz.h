#pragma once
// "Számla kiválasztása": the earlier invoice an issuing window offsets
// against the new one (an advance invoice, typically). The opener presets
// the filter to the customer, the currency and the kinds that may be
// offset; the picker checks the choice against the invoice being issued.
#include "common/nyilvantartaskeret.h"
#include "invoices/szamlaszures.h"

struct TSzamlaTallozasKeres;

class TSzamlaTallozForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  explicit TSzamlaTallozForm(QWidget* parent = nullptr);

  TSzamlaSzuroAdatok SzuroAdatok;
  TSzamlaSzuroListak SzuroListak;
  int KiallitandoUgyfelID = 0;
  QString KiallitandoDevizanem;
  QString KiallitandoTipus;       // "G" invoice window, "E" counter sale
  QString KiallitandoTizedesek;   // the new document's four decimal digits
  int OsszegTizedesek = 2;
  double OsszesenNetto = 0, OsszesenAfa = 0, OsszesenBrutto = 0, OsszesenKintlevoseg = 0;
  QString OsszesenDevizanem;

  // The opener's preset: only settled ordinary invoices of the customer and
  // the currency from January of the year before, gross at least 1.
  void Elotoltes(const TSzamlaTallozasKeres& keres);
  void ElokepActExecute();

 public slots:
  // "Kiválasztás": closes only when the chosen invoice may be offset.
  void accept() override;

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QVariant SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const override;
  QColor SorSzin(const QSqlRecord& sor) const override;
  QHash<QString, QString> OszlopLablecek() override;
  void showEvent(QShowEvent* e) override;

 private:
  bool valasztasRendben();
  QString tizedesElteresek() const;
};

// Installs the picker into the issuing windows' hook.
void SzamlaTallozasTelepitese();
