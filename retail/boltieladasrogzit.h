#pragma once
// "Nyugtás eladás rögzítése": the counter sale on the issuing-window frame:
// a receipt sale or a simplified invoice, new, copied, modified, offset,
// cancelled or corrected, or made from quotes and customer orders. Home
// currency at rate 1, language 1, no templates. The window owns its line
// editor.
#include <QDate>
#include <functional>
#include <memory>

#include "common/kiallitaskeret.h"
#include "masterdata/termekszures.h"
#include "retail/boltieladas.h"

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;
class TBizonylatKiallitTetelForm;

class TBoltieladasRogzitForm : public TKiallitasKeret {
  Q_OBJECT
 public:
  explicit TBoltieladasRogzitForm(QWidget* parent = nullptr);
  ~TBoltieladasRogzitForm() override;

  // The opener's fields and the result (MentettID).
  TBoltieladas Boltieladas;

  QLabel* DBSzamlaszam;
  QLabel* TombKivalLabel;
  QMenu* TombMenu;
  QLabel* LabelSzamlaKer;
  QRadioButton* RBSzamlaIgen;
  QRadioButton* RBSzamlaNem;
  QComboBox* DBFizmodkod;
  QLabel* NagyBetusBrutto;
  QLabel* LabelGyujtoinfo;
  QToolButton* VevoClearBtn;
  // "Gyorsított termék kiválasztás".
  QGroupBox* GBGyorsitoSav;
  QDoubleSpinBox* EditMennyiseg;
  QComboBox* KeresCombo;
  QLineEdit* EditKeres;
  QDoubleSpinBox* EditKedvezmeny;
  QAction* MegjegyzesAct;
  QAction* TeljesitesMenu;
  QAction* KelteMenu;
  QAction* BeszamitasAct;
  TBizonylatKiallitTetelForm& TetelSzerkeszto() { return *m_tetelSzerkeszto; }

  void FejMegjelenites() override;
  // "Számlát kér?" Igen / Nem.
  void RBSzamlaIgenClick();
  void RBSzamlaNemClick();
  void DBFizmodkodChange();
  void VevoClearBtnClick();
  // "Megjegyzés a bizonylat felső részén" (Ctrl+M): the top comment in the
  // receipt comment editor.
  void MegjegyzesActExecute();
  // "Számla dátumok megadása" and "Kelte dátum megváltoztatása".
  void TeljesitesMenuClick();
  void KelteMenuClick();
  // "Számla beszámítása (pl. előleg)" (Ctrl+E): an earlier simplified
  // invoice of the buyer offset, for a simplified invoice outside
  // cancellation.
  void BeszamitasActExecute();
  void EgyebMenuPopup();
  // "&Mentés" / "&Tovább" (F10): the save and its follow-ups; opened from
  // the main menu the window then starts the next sale, else it closes with
  // OK. "Előnézet" (F9): the receipt printout of the working copy.
  void ActMentesExecute();
  void ActElonezetExecute();

  // Quick entry: the search field's column ("MEGNEVEZES", "TERMEKKOD",
  // "CIKKSZAM"); leaving the field with text looks a code up (a name is
  // cleared: names are picked in the product picker); the picker with a
  // start text; a product by id or by the typed code as a new line.
  QString MezofromKeresCombo() const;
  void KeresComboChange();
  void EditKeresExit();
  void EditMennyisegExit();
  void TermekTallozas(const QString& kezdoSzoveg);
  bool TermekAdatokBeallitasa(int termekId, const QString& mezo);

 protected:
  bool BizonylatAdatokBetoltese() override;
  void BetoltesElott() override;
  void BetoltesUtan() override;
  void FormClose() override;
  void OsszesitesUtan() override;
  QList<TTetelOszlop> TetelOszlopok() const override;
  void TetelMeghivas(bool uj, int masolandoId) override;
  bool UjBizonylat() const override { return !Boltieladas.Modositas(); }
  bool RaktarValasztas() override;
  void UgyfelTallozas(const QString& keresoSzoveg) override;
  void UgyfelAtvetelAdatlapbol(int ugyfelId) override;
  // The counter sale has no profile menu: the issuer block follows the
  // settings.
  void SzallitoiprofilValasztas(int) override {}
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void fejMezok();
  void fejKapcsolatok();
  void tombMenu();
  void fizmodLista();
  void ugyfelAtvetel(int ugyfelId);
  void szamlaValasztas(bool szamla);
  void modVezerlok();
  void gyorsSav();
  void egyebMenu();
  void datumok(const QString& mezo);
  bool beszamithato();
  void mentesMuvelet(const std::function<bool(TBoltieladasFokusz&)>& muvelet, bool bezaras);
  void fokusz(const TBoltieladasFokusz& f);
  // True when the next sale loaded.
  bool kovetkezoEladas();
  void kezdoFokusz();
  std::unique_ptr<TBizonylatKiallitTetelForm> m_tetelSzerkeszto;
  // The product picker's kept filter and last pick.
  TTermekSzuroAdatok m_szuro;
  TSzuresCsopLista m_szuroListak[4];
  int m_utolsoTermek = 0;
  // The next line editor call opens on the price-category choice.
  bool m_arFokusz = false;
  bool m_keresesFut = false;
};

// What the shell gives the window: the date dialog ("TELJESITES" both dates,
// "KELT" the issue date), true on OK with the dates given back.
struct TBoltieladasHivasok {
  std::function<bool(const QString& mezo, QDate& kelt, QDate& teljesites)> Datumok;
};
TBoltieladasHivasok& BoltieladasHivasok();

// Opens the window modally for the opener's fields; refuses while a
// counter-sale window or a line editor is open. The id of the stored sale,
// 0 when nothing was stored.
int BoltieladasRogzites(const TBoltieladas& nyito);

// Installs the main window's "Új nyugtás eladás rögzítése" and the invoice
// register's simplified-invoice actions.
void BoltieladasRogzitesTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas);
