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

// Installs the main window's "Új teljesítési igazolás rögzítése" and the
// window's maker for the registers.
void TigKiallitasTelepitese(const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas);
