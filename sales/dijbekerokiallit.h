#pragma once
// "Új díjbekérő kiállítása" / "Díjbekérő módosítása": a payment request,
// new, copied, edited or made from quotes, orders, work sheets or a
// completion certificate, with its payment method and deadline.
#include <functional>

#include "sales/szolgkiallit.h"

class TDijbekeroKiallitForm : public TSzolgKiallitForm {
  Q_OBJECT
 public:
  explicit TDijbekeroKiallitForm(TBizonylatKiallitTetelForm& tetelSzerkeszto, QWidget* parent = nullptr);

  QDateEdit* DBEsedekesseg;
  QComboBox* DBFizmodkod;

 protected:
  bool BizonylatAdatokBetoltese() override;
  void DokumentumMegjelenites() override;
  QWidget* FokuszMezo(TSzolgMezo mezo) override;
  void KeltValtozas() override;

 private:
  void fizmodLista();
};

// Opens the window with its line editor for the opener's fields (a
// register's source kind and sources "(12,13)"); the saved id, 0 when
// nothing was saved.
int DijbekeroKiallitas(int bizonylatId, int forrasId, const QString& forrasTipus, const QString& forrasIdLista);

// Installs the main window's "Új díjbekérő kiállítása" command.
void DijbekeroKiallitasTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas);
