#pragma once
// "Új árajánlat kiállítása" / "Árajánlat módosítása": a price quote, new,
// copied, edited or made from work sheets, with its validity date.
#include <functional>

#include "sales/szolgkiallit.h"

class DatumMezo;

class TAjanlatKiallitForm : public TSzolgKiallitForm {
  Q_OBJECT
 public:
  explicit TAjanlatKiallitForm(TBizonylatKiallitTetelForm& tetelSzerkeszto, QWidget* parent = nullptr);

  ::DatumMezo* DBEsedekesseg;

  // The validity date left: today when empty.
  void DBEsedekessegExit();

 protected:
  void BetoltesUtan() override;
  void DokumentumMegjelenites() override;
  QWidget* FokuszMezo(TSzolgMezo mezo) override;
  void KeltValtozas() override;
};

// Opens the window with its line editor for the opener's fields (a quote
// to modify or copy, or work sheets "(12,15)"); the saved id, 0 when
// nothing was saved.
int AjanlatKiallitas(int bizonylatId, int forrasId, const QString& forrasTipus, const QString& forrasIdLista);

// Installs the main window's "Új árajánlat kiállítása" command.
void AjanlatKiallitasTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas);
