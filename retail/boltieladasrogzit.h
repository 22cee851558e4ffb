#pragma once
// "Nyugtás eladás rögzítése": the counter sale on the issuing-window frame:
// a receipt sale or a simplified invoice, new, copied, modified, offset,
// cancelled or corrected, or made from quotes and customer orders. Home
// currency at rate 1, language 1, no templates. The window owns its line
// editor.
#include <functional>
#include <memory>

#include "common/kiallitaskeret.h"
#include "retail/boltieladas.h"

class QComboBox;
class QLabel;
class QMenu;
class QRadioButton;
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
  TBizonylatKiallitTetelForm& TetelSzerkeszto() { return *m_tetelSzerkeszto; }

  void FejMegjelenites() override;
  // "Számlát kér?" Igen / Nem.
  void RBSzamlaIgenClick();
  void RBSzamlaNemClick();
  void DBFizmodkodChange();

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

 private:
  void fejMezok();
  void fejKapcsolatok();
  void tombMenu();
  void fizmodLista();
  void ugyfelAtvetel(int ugyfelId);
  void szamlaValasztas(bool szamla);
  void modVezerlok();
  std::unique_ptr<TBizonylatKiallitTetelForm> m_tetelSzerkeszto;
};

// Opens the window modally for the opener's fields; refuses while a
// counter-sale window or a line editor is open. The id of the stored sale,
// 0 when nothing was stored.
int BoltieladasRogzites(const TBoltieladas& nyito);

// Installs the main window's "Új nyugtás eladás rögzítése" and the invoice
// register's simplified-invoice actions.
void BoltieladasRogzitesTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas);
