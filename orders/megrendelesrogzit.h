#pragma once
// "Új vevői megrendelés rögzítése" / "Vevői megrendelés módosítása": a
// customer order, new, copied, modified or made from quotes, on the
// issuing-window frame: the customer with the order's own billing and
// delivery address and contacts, filing reference, deadline, settled date,
// reservation and note; the lines through the shared line editor.
#include <functional>

#include "common/kiallitaskeret.h"
#include "orders/cimmodositas.h"
#include "orders/megrendeles.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class TBizonylatKiallitTetelForm;

class TMegrendelesRogzitForm : public TKiallitasKeret {
  Q_OBJECT
 public:
  TMegrendelesRogzitForm(TBizonylatKiallitTetelForm& tetelSzerkeszto, QWidget* parent = nullptr);
  ~TMegrendelesRogzitForm() override;

  // BizonylatID, ForrasID, ForrasTipus, ForrasIDLista set by the opener;
  // MentettID the result.
  TMegrendeles Megrendeles;

  QLineEdit* DBID;
  QDateEdit* DBKelt;
  QLineEdit* DBIktatoszam;
  QComboBox* DBFizmodkod;
  QComboBox* DBSzallmodkod;
  QLineEdit* DBKuponkod;
  QDateEdit* DBHatarido;
  QLabel* ElintezveLabel;
  QDateEdit* DBElintezve;
  QCheckBox* CBFoglalas;
  QLineEdit* SzamlazasiCimEdit;
  QLineEdit* SzallitasiCimEdit;
  QLineEdit* DBKapcsolattarto;
  QLineEdit* DBTelefon;
  QLineEdit* DBFax;
  QLineEdit* DBEmail;
  QPushButton* EmailBtn;

  void FejMegjelenites() override;
  // The address editor for the billing ("SZLA") or delivery ("POS")
  // address; the edited address comes back into the order.
  void CimAdatokModositasMeghivas(const QString& cimTipus);
  // Repaints the marks of a web-shop order's values that differ from the
  // customer's master data.
  void AdatOsszehasonlitas();
  // "Egyéb" > "Kedvezmény az összes tételre" and "Excelbe ment".
  void ExcelbeMentExecute();

 protected:
  bool BizonylatAdatokBetoltese() override;
  void BetoltesUtan() override;
  void FormClose() override;
  QList<TTetelOszlop> TetelOszlopok() const override;
  void TetelMeghivas(bool uj, int masolandoId) override;
  bool Betetdijszamitasmeghivasa(int termekId) override;
  int BetetdijTermekID() const override;
  bool AtarazasAblak() override;
  bool RaktarValasztas() override;
  void UgyfelTallozas(const QString& keresoSzoveg) override;
  void UgyfelAtvetelAdatlapbol(int ugyfelId) override;
  void SzallitoiprofilValasztas(int) override {}
  void DevizanemValtozas() override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void done(int r) override;

 private:
  void fejMezok();
  void ugyfelMezok();
  void fejKapcsolatok();
  void listak();
  void datumKilepes();
  void szovegMezo(QLineEdit* mezo, const QString& oszlop);
  void ugyfelAtvetel(int ugyfelId, bool csakNev);
  void devizaFormatumok();
  void azonositasEllenorzes();
  void EmailBtnClick();
  void fokusz(const TMegrendelesFokusz& f);
  void ActMentesExecute();
  TBizonylatKiallitTetelForm& m_tetelSzerkeszto;
  QString m_devizanem;
  QDate m_belepesiKelt;
  TPartnerTorzsSor m_torzs;
};

// Opens the order window with its line editor for the opener's fields (all
// 0: a new order); refuses while an issuing window or a line editor is
// open. The id of the saved order, 0 when nothing was saved.
int MegrendelesRogzites(const TMegrendeles& forras);

// Installs the main window's "Új vevői megrendelés rögzítése" and the
// order window's maker for the other registers.
void MegrendelesRogzitesTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas);
