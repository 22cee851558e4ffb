#pragma once
// "Új teljesítési igazolás rögzítése" / "Teljesítési igazolás módosítása":
// a completion certificate, new, copied, edited or made from delivery
// notes, work sheets, quotes, orders or a payment request; in edit mode
// the number of the invoice made from it may be typed.
#include <functional>

#include "sales/szolgkiallit.h"

class TTigkiallitForm : public TSzolgKiallitForm {
  Q_OBJECT
 public:
  explicit TTigkiallitForm(TBizonylatKiallitTetelForm& tetelSzerkeszto, QWidget* parent = nullptr);

  QLabel* SzamlaKeszultLabel;
  QLineEdit* DBSzamlakeszult;
  QLabel* SzamlaKeszultMegjegyzes;

 protected:
  bool BizonylatAdatokBetoltese() override;
  void DokumentumMegjelenites() override;
};

// Opens the window with its line editor for the opener's fields (a
// register's source kind and sources "(12,13)"); the saved id, 0 when
// nothing was saved.
int TigKiallitas(int bizonylatId, int forrasId, const QString& forrasTipus, const QString& forrasIdLista);

// Installs the main window's "Új teljesítési igazolás rögzítése" command.
void TigKiallitasTelepitese(const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas);
