#pragma once
// "Termék gyártása (összeszerelése)" and "Termék szétszerelése": one product
// made of its components or taken apart, on the issuing-window frame:
// entered empty, copied (also into the other kind), started for one
// product, or opened again for modification. The partner block holds the
// product with its quantity, warehouse, serial numbers, LOT and expiry;
// choosing the product fills the lines with its bill of materials. The
// window owns its line editor.
#include <functional>
#include <memory>

#include "common/kiallitaskeret.h"
#include "stockdocs/gyartas.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TBizonylatKiallitTetelForm;
class TSzamMezo;

class TGyartasKiallitForm : public TKiallitasKeret {
  Q_OBJECT
 public:
  // The kind ("G" or "Y") names the window's texts.
  explicit TGyartasKiallitForm(const QString& fejTipus, QWidget* parent = nullptr);
  ~TGyartasKiallitForm() override;

  // The opener's fields and the result (MentettID).
  TGyartas Gyartas;

  QLabel* SorszamFelirat;
  QDateEdit* DBKelt;
  QLineEdit* DBHivatkozasiszam;
  TSzamMezo* EditMennyiseg;
  QLabel* KeszletFelirat;
  QComboBox* RaktarCombo;
  QLabel* GyariszamFelirat;
  QComboBox* DBGyariszam;
  QPushButton* GyariszamTallozBtn;
  QComboBox* DBLot;
  QDateEdit* DBSzavatossag;
  TBizonylatKiallitTetelForm& TetelSzerkeszto() { return *m_tetelSzerkeszto; }

  void FejMegjelenites() override;
  // The product with its bill of materials (TermekAdatokBeallitasa).
  void TermekAdatokBeallitasa(int termekId, double mennyiseg);
  // The quantity field was left: the components follow it.
  void MennyisegKilepes();
  // The warehouse field was chosen: its components follow it.
  void RaktarValtozas();

 protected:
  bool BizonylatAdatokBetoltese() override;
  void BetoltesElott() override;
  void BetoltesUtan() override;
  void FormClose() override;
  QList<TTetelOszlop> TetelOszlopok() const override;
  void TetelMeghivas(bool uj, int masolandoId) override;
  bool UjBizonylat() const override { return !Gyartas.Modositas(); }
  void UgyfelTallozas(const QString& keresoSzoveg) override;
  void UgyfelAtvetelAdatlapbol(int) override {}
  void SzallitoiprofilValasztas(int profilId) override;

 private:
  void fejMezok();
  void termekMezok();
  void keretIgazitas();
  void fejKapcsolatok();
  void raktarLista();
  void termekAdatlap();
  void gyariszamTallozas();
  // Serial, LOT and expiry fields by the product and the quantity.
  void gyariszamEsSzavatossag();
  void keszletFeliratFrissitese();
  void fokusz(const TGyartasFokusz& f);
  void mentesMuvelet(const std::function<bool(TGyartasFokusz&)>& muvelet, bool bezaras);
  std::unique_ptr<TBizonylatKiallitTetelForm> m_tetelSzerkeszto;
  QLabel* m_lotFelirat;
  QLabel* m_szavatossagFelirat;
  // The quantity the components were last scaled to.
  double m_alapMennyiseg = 0;
};

// Opens the window modally for the fields; refuses while a production
// window or a line editor is open. The id of the stored document, 0 when
// nothing was stored.
int GyartasKiallitas(const TGyartas& adatok);

// Installs the main window's "Termék gyártása (összeszerelése)" and
// "Termék szétszerelése" and the product register's two commands.
void GyartasKiallitasTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas);
