#pragma once
// "Bejövő számla rögzítése": a supplier's invoice recorded as printed, on
// the issuing-window frame: entered empty, copied, or opened again for
// modification. Its lines are kept by their amounts and entered in its own
// line window; it saves in one attempt.
#include <QStringList>
#include <functional>
#include <memory>

#include "common/kiallitaskeret.h"
#include "purchasing/bejovoszamla.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class TBejovoszamlaRogzitTetelForm;

class TBejovoszamlaRogzitForm : public TKiallitasKeret {
  Q_OBJECT
 public:
  explicit TBejovoszamlaRogzitForm(QWidget* parent = nullptr);
  ~TBejovoszamlaRogzitForm() override;

  // The opener's fields and the result (MentettID).
  TBejovoszamla Bejovoszamla;

  QLabel* SorszamFelirat;
  QLineEdit* DBSzamlaszam;
  QDateEdit* DBKelt;
  QDateEdit* DBTeljesites;
  QDateEdit* DBEsedekesseg;
  QComboBox* DBFizmodkod;
  QListWidget* CsatolmanyLista;
  QMenu* CsatolmanyMenu;
  QAction* UjMellekletMenu;
  QAction* MellekletMegnyitMenu;
  QAction* MellekletTorolMenu;
  QAction* Elrsitvonalakmdostsa1;
  TBejovoszamlaRogzitTetelForm& TetelAblak() { return *m_tetel; }

  void FejMegjelenites() override;
  // The rate pop-up: the stored rate of the issue ("KELT") or fulfilment
  // ("TELJESITES") date, 0 when none; 1 for the home currency.
  void ArfolyamErtekadasa(const QString& datumMezo);
  // Import mode: the new invoice filled from the downloaded one.
  void ImportModKitoltes();
  // The attachment links (bejovoszamlacsatolmany.cpp).
  void UjMellekletMenuClick();
  void MellekletMegnyitMenuClick();
  void MellekletTorolMenuClick();
  void Elrsitvonalakmdostsa1Click();

 protected:
  bool BizonylatAdatokBetoltese() override;
  void BetoltesElott() override;
  void BetoltesUtan() override;
  void FormClose() override;
  QList<TTetelOszlop> TetelOszlopok() const override;
  void TetelMeghivas(bool uj, int masolandoId) override;
  bool UjBizonylat() const override { return !Bejovoszamla.Modositas(); }
  void UgyfelTallozas(const QString& keresoSzoveg) override;
  void UgyfelAtvetelAdatlapbol(int ugyfelId) override;
  void SzallitoiprofilValasztas(int) override {}
  void DevizanemValtozas() override;
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void fejMezok();
  void csatolmanyParancsok();
  void csatolmanyokMegjelenitese();
  void keretIgazitas();
  void fejKapcsolatok();
  void fizmodLista();
  void sorszamKijelzes();
  void devizaBeallitasok(bool arfolyamMegadva);
  void ugyfelAtvetel(int ugyfelId, bool fizmodAtvetel);
  void datumValtozas(const std::function<void(const QDate&)>& valtozas, const QDate& datum);
  void fokusz(TBejovoszamlaMezo mezo);
  std::unique_ptr<TBejovoszamlaRogzitTetelForm> m_tetel;
  QString m_elozoDevizanem;
};

// The window with the opener's fields set.
std::unique_ptr<TBejovoszamlaRogzitForm> BejovoszamlaRogzitAblak(const TBejovoszamla& adatok);
// Opens it modally; refuses while an incoming-invoice window or its line
// window is open. The id of the stored invoice, 0 when nothing was stored.
int BejovoszamlaRogzites(const TBejovoszamla& adatok);

// Installs the main window's "Új bejövő számla rögzítése".
void BejovoszamlaRogzitesTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas);
