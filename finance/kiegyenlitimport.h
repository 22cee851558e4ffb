#pragma once
// "Banki kiegyenlítések beemelése fájlból": a bank statement, a workbook's
// columns or a text file's fixed character positions, read row by row; the
// word of each remittance text with the most digits names the outgoing
// invoice, and each good transfer is saved as the invoice's bank settlement.
// A text file past the limits of every outside file is refused as a
// whole; the invoices of all rows are looked up at once.
// A check pass writes nothing; the import pass writes its good rows in one
// transaction, passing over transfers saved before (same invoice, day and
// whole amount), tested again under the invoices' locks.
#include <QHash>
#include <QList>

#include "common/importvarazslokeret.h"
#include "common/kiegyenlites.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QSpinBox;

class TKiegyenlitImportForm : public TImportVarazsloKeret {
  Q_OBJECT
 public:
  explicit TKiegyenlitImportForm(QWidget* parent = nullptr);
  ~TKiegyenlitImportForm() override;

  // Set when at least one settlement was saved.
  bool Importalva = false;

  // Spreadsheet page: the column combos are the frame's ("OszlopDatum" ...).
  QCheckBox* CBFixDatum;
  QDateEdit* FixDatum;
  // Text page.
  QSpinBox* DatumPozTol;
  QSpinBox* DatumPozIg;
  QSpinBox* KozlemenyPozTol;
  QSpinBox* KozlemenyPozIg;
  QSpinBox* OsszegPozTol;
  QSpinBox* OsszegPozIg;
  QSpinBox* PenznemPozTol;
  QSpinBox* PenznemPozIg;
  QComboBox* DatumFormatum;
  QCheckBox* CBFixDatumSzoveg;
  QDateEdit* FixDatumSzoveg;

  // The check pass (nothing written) or the import pass; false when the
  // file could not be opened.
  bool Menet(bool iras);

 protected:
  TIrasJog IrasJog() const override { return {{QStringLiteral("KIEGY_KEZELES")}}; }
  void Elokeszites() override;
  void Tovabb(int lap) override;
  void Vissza(int lap) override;
  QString LapCim(int lap) const override;
  QString FajlSzuro() const override;
  void Tallozva(const QString& fajl) override;

 private:
  struct Private;
  Private* p;
  void szovegLap();
  bool tablazat() const;
  QString kiterjesztes() const;
  bool masodikLepes();
  void befejezes(int mentett);
};

// One transfer of a statement to book, with the decimals and the currency
// of its invoice as the check read them.
struct TKivonatKiegyenlites {
  TBankiKiegyenlites Kiegyenlites;
  int Tizedes = 0;
  QString Devizanem;
};
// Why a transfer was not booked.
enum class TKivonatKihagyas { Duplikalt, SzamlaTorolve, DevizanemValtozott };
// Books the transfers as one unit of work on the connection: their invoices
// are locked and read again under the locks with their settlements. A
// transfer whose invoice is gone or no longer in the currency read, or that
// a settlement of its invoice or an earlier transfer of the list already
// has (same day, same whole amount at the currency's decimals), is left
// out: its index and the reason go into kihagyottak. False when it failed
// (nothing written).
bool KivonatKiegyenlitesekMentese(const QString& kapcsolat, const QList<TKivonatKiegyenlites>& tetelek,
                                  QHash<int, TKivonatKihagyas>& kihagyottak);

// Opens the window (the caller checked the right); true when a settlement
// was saved.
bool KiegyenlitesImport();
