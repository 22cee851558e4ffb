#pragma once
// "Szállítólevél kiállítása": delivery notes on the issuing-window frame:
// new, modified, copied (also with opposite sign), made from invoices,
// payment requests, quotes, customer orders and work sheets, or started
// for one product. The window owns its line editor.
#include <functional>
#include <memory>

#include "common/kiallitaskeret.h"
#include "sales/szallitolevel.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class TBizonylatKiallitTetelForm;

class TSzallitolevelKiallitForm : public TKiallitasKeret {
  Q_OBJECT
 public:
  explicit TSzallitolevelKiallitForm(QWidget* parent = nullptr);
  ~TSzallitolevelKiallitForm() override;

  // The opener's fields and the result (MentettID).
  TSzallitolevel Szallitolevel;

  QLabel* DBBizonylatszam;
  QLabel* TombKivalLabel;
  QMenu* TombMenu;
  QDateEdit* DBKelt;
  QLineEdit* DBMegrendelesszama;
  QToolButton* UgyfelClearBtn;
  TBizonylatKiallitTetelForm& TetelSzerkeszto() { return *m_tetelSzerkeszto; }

  void FejMegjelenites() override;
  // The date left: today when empty, the rate again, renumbered.
  void DBKeltExit();

 protected:
  bool BizonylatAdatokBetoltese() override;
  void BetoltesElott() override;
  void BetoltesUtan() override;
  void FormClose() override;
  void TetelMeghivas(bool uj, int masolandoId) override;
  bool UjBizonylat() const override { return !Szallitolevel.Modositas(); }
  bool KeszletkezelesFigyelmeztetes() override;
  bool RaktarValasztas() override;
  void UgyfelTallozas(const QString& keresoSzoveg) override;
  void UgyfelAtvetelAdatlapbol(int ugyfelId) override;
  void UgyfelcimSzerkesztes() override;
  void SzallitoiprofilValasztas(int profilId) override;
  void DevizanemValtozas() override;
  void NyelvValtozas() override;
  void ArfolyamKilepes() override;
  void UjArfolyam() override;
  QString SzarmaztatasSzoveg() const override { return Szallitolevel.SzarmaztatasSzoveg; }
  void FelsoMegjegyzesGepeles() override;

 private:
  void fejMezok();
  void fejKapcsolatok();
  void tombMenu();
  bool ugyfelAtvetel(int ugyfelId);
  void fokusz(const TSzallitolevelFokusz& f);
  void mentesMuvelet(const std::function<bool(TSzallitolevelFokusz&)>& muvelet, bool bezaras);
  std::unique_ptr<TBizonylatKiallitTetelForm> m_tetelSzerkeszto;
  QString m_devizanem;
};

// Opens the window modally for the opener's fields of the note; refuses
// while a delivery-note window or a line editor is open. The id of the
// stored note, 0 when nothing was stored.
int SzallitolevelKiallitas(const TSzallitolevel& nyito);

// Installs the main window's "Új szállítólevél kiállítása", the invoice
// register's "Számlából szállítólevél készítése" and the product register's
// "Kiadás rögzítése".
void SzallitolevelKiallitasTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas);
