#pragma once
// "Számla kiállítása": the window every outgoing invoice is issued in, on
// the issuing-window frame. Its state is the shared TSzamlaKiallitAllapot;
// the header row of "#tempszamla" is the one truth for the header columns.
#include <functional>

#include "common/kiallitaskeret.h"
#include "documents/szamlakiallitallapot.h"

class QComboBox;
class QDateEdit;
class TBizonylatKiallitTetelForm;

class TSzamlaKiallitForm : public TKiallitasKeret {
  Q_OBJECT
 public:
  // The line editor lives beside the window; the opener creates both.
  TSzamlaKiallitForm(TBizonylatKiallitTetelForm& tetelSzerkeszto, QWidget* parent = nullptr);
  ~TSzamlaKiallitForm() override;

  TSzamlaKiallitAllapot Allapot;

  QDateEdit* DBKelt;
  QDateEdit* DBTeljesites;
  QDateEdit* DBEsedekesseg;
  QComboBox* DBFizmodkod;
  QComboBox* ComboSzamlazasiMod;
  QMenu* BizonylattombMenu;
  QAction* BeszamitasAct;

  // The customer and issuer (taking a partner, the customer text, the
  // issuer block by supplier profile or company settings, the partner's
  // last languages and currency).
  void UgyfelAdatokBeallitasa(int ugyfelId, int rendelesId, bool tipusBeallitas, bool fizmodBeallitas);
  void Ugyfelcimkijelzes();
  void SzallitoiprofilBeallitasa(int profilId);
  void KiallitoAdatokErtekadasa();
  void IntelligensFelajanlasFunkcio(int ugyfelId);
  // Dates, payment method and rate.
  void SzamlaEsedekessegBealitas();
  void DBKeltExit();
  void DBTeljesitesExit();
  void DBEsedekessegExit();
  void DBFizmodkodChange();
  void ArfolyamErtekadasa(const QString& datumMod);
  // The currency change with the line conversion; false when cancelled
  // (currency and lines stay).
  bool DBDevizanemChange();
  // The header's payment-method term in days.
  int FizmodEsedekesseg() const;

 protected:
  bool BizonylatAdatokBetoltese() override;
  void BetoltesElott() override;
  void BetoltesUtan() override;
  void FormClose() override;
  void FejMegjelenites() override;
  void TetelMeghivas(bool uj, int masolandoId) override;
  bool KeszletkezelesFigyelmeztetes() override;
  bool Betetdijszamitasmeghivasa(int termekId) override;
  int BetetdijTermekID() const override;
  bool AtarazasAblak() override;
  bool RaktarValasztas() override;
  void UgyfelTallozas(const QString& keresoSzoveg) override;
  void UjPartner() override;
  void PartnerAdatlap() override;
  void UgyfelcimSzerkesztes() override;
  void SzallitoiprofilValasztas(int profilId) override;
  void DevizanemValtozas() override;
  void NyelvValtozas() override;
  void ArfolyamBelepes() override;
  void ArfolyamKilepes() override;
  void UjArfolyam() override;
  void ArfolyamDatumModValasztas(const QString& mod) override;
  QString SzarmaztatasSzoveg() const override { return Allapot.SzarmaztatasSzoveg; }
  void FelsoMegjegyzesGepeles() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void fejMezok();
  void fejKapcsolatok();
  void arfolyamMenu();
  void FizmodLista();
  void uresFejKitoltese();
  void modSzerintiVezerlok();
  void fokuszBeallitas();
  void keltBeallitas();
  void datumIras(QDateEdit* mezo, const QString& oszlop);
  void szamlazasiModIras();
  void devizaAllapot();
  QDate arfolyamDatum() const;
  TBizonylatKiallitTetelForm& m_tetelSzerkeszto;
  int m_fizmodIndex = -1;
  bool m_devizaValtasFolyik = false;
};

// Opens an invoice window with its line editor for the opener's four
// fields; refuses while an invoice window or a line editor is open. The id
// of the saved invoice, 0 when nothing was saved.
int SzamlaKiallitas(int forrasId, const QString& forrasTipus, const QString& forrasIdLista, quint8 kiallitasMod);

// Installs the main window's "Új számla kiállítása" command.
void SzamlaKiallitasTelepitese(const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas);
