#pragma once
// "Kézi (számlatömbös) számla rögzítése": records an invoice written by hand
// on a printed pad (new, copied or modified) on the issuing-window frame.
// The header fields are the invoice's, the number is typed as printed, and
// the header routines of the invoice keep the working copy.
#include <functional>

#include "common/kiallitaskeret.h"
#include "documents/keziszamla.h"

class QComboBox;
class QDateEdit;
class TBizonylatKiallitTetelForm;

class TKeziszamlaRogzitForm : public TKiallitasKeret {
  Q_OBJECT
 public:
  TKeziszamlaRogzitForm(TBizonylatKiallitTetelForm& tetelSzerkeszto, QWidget* parent = nullptr);
  ~TKeziszamlaRogzitForm() override;

  // BizonylatID, ForrasID set by the opener; MentettID the result.
  TKeziszamla Keziszamla;

  QLineEdit* DBSzamlaszam;
  QDateEdit* DBKelt;
  QDateEdit* DBTeljesites;
  QDateEdit* DBEsedekesseg;
  QComboBox* DBFizmodkod;
  QAction* ActFelsoMemoFocus;

  void FejMegjelenites() override;

 protected:
  bool BizonylatAdatokBetoltese() override;
  void BetoltesElott() override;
  void BetoltesUtan() override;
  void FormClose() override;
  void TetelMeghivas(bool uj, int masolandoId) override;
  void UgyfelTallozas(const QString& keresoSzoveg) override;
  void UgyfelAtvetelAdatlapbol(int ugyfelId) override;
  void UgyfelcimSzerkesztes() override;
  void SzallitoiprofilValasztas(int profilId) override;
  void DevizanemValtozas() override;
  void ArfolyamBelepes() override;
  void ArfolyamKilepes() override;
  void UjArfolyam() override;
  void ArfolyamDatumModValasztas(const QString& mod) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void done(int r) override;

 private:
  void fejMezok();
  void keretIgazitas();
  void fejKapcsolatok();
  void datumKilepes(QDateEdit* mezo);
  void ugyfelAtvetel(int ugyfelId);
  void devizaAllapot();
  void fokusz(const TKeziszamlaFokusz& f);
  void ActMentesExecute();
  TBizonylatKiallitTetelForm& m_tetelSzerkeszto;
};

// Opens the pad-invoice window with its line editor: a new one (0, 0), a
// copy (0, source id) or a modification (id, id); refuses while an issuing
// window or a line editor is open. The id of the saved invoice, 0 when
// nothing was saved.
int KeziszamlaRogzites(int bizonylatId, int forrasId);

// Installs the main window's "Új kézi (számlatömbös) számla rögzítése".
void KeziszamlaRogzitesTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas);
