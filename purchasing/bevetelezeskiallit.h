#pragma once
// "Bevételezés kiállítása": goods arriving in the firm's warehouses, on the
// issuing-window frame: entered empty, from an incoming invoice or a
// supplier order, copied (also as a storno copy), started for one product,
// or opened again for modification. The window owns its line editor.
#include <functional>
#include <memory>

#include "common/kiallitaskeret.h"
#include "purchasing/bevetelezes.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QToolButton;
class TBizonylatKiallitTetelForm;
struct TBevetelezesAdatok;

class TBevetelezesKiallitForm : public TKiallitasKeret {
  Q_OBJECT
 public:
  explicit TBevetelezesKiallitForm(QWidget* parent = nullptr);
  ~TBevetelezesKiallitForm() override;

  // The opener's fields and the results (MentettID, MentettKelt).
  TBevetelezes Bevetelezes;

  QLabel* SorszamFelirat;
  QDateEdit* DBKelt;
  QLineEdit* DBHivatkozasiszam;
  QToolButton* UgyfelClearBtn;
  TBizonylatKiallitTetelForm& TetelSzerkeszto() { return *m_tetelSzerkeszto; }

  void FejMegjelenites() override;

 protected:
  bool BizonylatAdatokBetoltese() override;
  void BetoltesElott() override;
  void BetoltesUtan() override;
  void FormClose() override;
  void TetelMeghivas(bool uj, int masolandoId) override;
  bool RaktarValasztas() override;
  bool UjBizonylat() const override { return !Bevetelezes.Modositas(); }
  void UgyfelTallozas(const QString& keresoSzoveg) override;
  void UgyfelAtvetelAdatlapbol(int ugyfelId) override;
  void UgyfelcimSzerkesztes() override;
  void SzallitoiprofilValasztas(int profilId) override;
  QString SzarmaztatasSzoveg() const override { return Bevetelezes.ForrasMegjegyzes; }

 private:
  void fejMezok();
  void fejKapcsolatok();
  void ugyfelAtvetel(int ugyfelId);
  void fokusz(const TBevetelezesFokusz& f);
  // Runs a save command with the window disabled; a stored receipt closes
  // it with OK, a refusal shows the header again and focuses the control.
  void mentesMuvelet(const std::function<bool(TBevetelezesFokusz&)>& muvelet, bool bezaras);
  std::unique_ptr<TBizonylatKiallitTetelForm> m_tetelSzerkeszto;
};

// The window with the opener's fields set (the maker the session layer
// keeps for lower folders).
std::unique_ptr<TBevetelezesKiallitForm> BevetelezesKiallitAblak(const TBevetelezesAdatok& adatok);
// Opens it modally; refuses while a receipt window or a line editor is
// open. The id of the stored receipt, 0 when nothing was stored.
int BevetelezesKiallitas(const TBevetelezesAdatok& adatok);

// Installs the window's maker, the product register's "Bevételezés
// rögzítése" and the main window's "Új bevételezés rögzítése".
void BevetelezesKiallitasTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas);
