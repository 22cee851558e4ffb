#pragma once
// "Számla kiállítása": the window every outgoing invoice is issued in, on
// the issuing-window frame. Its state is the shared TSzamlaKiallitAllapot;
// the header row of "#tempszamla" is the one truth for the header columns.
#include <functional>

#include "common/kiallitaskeret.h"
#include "documents/szamlaellenorzes.h"
#include "documents/szamlakiallitallapot.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class TBizonylatKiallitTetelForm;

// The invoice window's description over the issuing-window frame; the
// pad-invoice window starts from it.
TKiallitasBeallitas SzamlaKiallitasBeallitas();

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
  QLabel* SzamlaszamFelirat;
  QLineEdit* DBSzamlaszam;
  QMenu* BizonylattombMenu;
  QAction* BeszamitasAct;

  // The date fields left: the header routines' rules, then the controls.
  void DBKeltExit();
  void DBTeljesitesExit();
  void DBEsedekessegExit();
  // The control a refused check names gets the focus.
  void FokuszBeallitas(const TSzamlaFokusz& fokusz);

 protected:
  bool BizonylatAdatokBetoltese() override;
  void BetoltesElott() override;
  void BetoltesUtan() override;
  void FormClose() override;
  void FejMegjelenites() override;
  void TetelMeghivas(bool uj, int masolandoId) override;
  // Before the current line is deleted.
  bool KeszletkezelesFigyelmeztetes() override;
  bool Betetdijszamitasmeghivasa(int termekId) override;
  int BetetdijTermekID() const override;
  bool AtarazasAblak() override;
  bool RaktarValasztas() override;
  void UgyfelTallozas(const QString& keresoSzoveg) override;
  void UgyfelAtvetelAdatlapbol(int ugyfelId) override;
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
  void mentesKapcsolatok();
  void arfolyamMenu();
  void FizmodLista();
  void modSzerintiVezerlok();
  void kezdoFokusz();
  void keltBeallitas();
  void fizmodValasztas();
  void ugyfelAtvetel(int ugyfelId, bool felajanlas);
  void szamozas();
  void tombValasztas(int bizonylattombId);
  void szamlaszamMegjelenites();
  void devizaAllapot();
  // The stock warning before the line (0: a new or copied one) changes:
  // for any line of an invoice that moves no stock, its work sheets or
  // delivery notes having moved it (also continued after parking), and for
  // a line its delivery note moved; true goes on.
  bool keszletFigyelmeztetes(int tetelId);
  // Runs a save command with the window disabled; success closes it with
  // OK, a refusal shows the header again and focuses the named control.
  void mentesMuvelet(const std::function<bool(TSzamlaFokusz&)>& muvelet, bool bezaras);
  TBizonylatKiallitTetelForm& m_tetelSzerkeszto;
};

// Opens an invoice window with its line editor for the opener's fields
// (with the delivery notes' marks the user was shown and went on with);
// refuses while an invoice window or a line editor is open. The id of the
// saved invoice, 0 when nothing was saved.
int SzamlaKiallitas(int forrasId, const QString& forrasTipus, const QString& forrasIdLista, quint8 kiallitasMod,
                    const QHash<int, QString>& forrasJelolve = {});

// Installs the main window's "Új számla kiállítása" command.
void SzamlaKiallitasTelepitese(const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas);
