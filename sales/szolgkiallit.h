#pragma once
// The issuing window of the service documents on the issuing-window frame:
// payment requests and completion certificates differ by their kind
// (sales/szolgbizonylat.h) and the few header fields each adds.
#include "common/kiallitaskeret.h"
#include "documents/szamlatetel.h"
#include "sales/szolgbizonylat.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

// The frame's description of a kind's window: its name, the grid's layout
// key, the help page, the captions of the issuer and customer blocks, the
// word of the comment captions ("díjbekérőhöz") and the spreadsheet title.
struct TSzolgAblakLeiras {
  QString AblakNev, GridKulcs, SugoLap, KiallitoFelirat, PartnerFelirat, MegjegyzesSzo, XLSCim;
};
TKiallitasBeallitas SzolgKiallitasBeallitas(const TSzolgFajta& f, const TSzolgAblakLeiras& l);

class TSzolgKiallitForm : public TKiallitasKeret {
  Q_OBJECT
 public:
  ~TSzolgKiallitForm() override;

  // BizonylatID, ForrasID, ForrasTipus, ForrasIDLista set by the opener;
  // MentettID the result.
  TSzolgBizonylat Bizonylat;

  QLabel* SorszamFelirat;
  QDateEdit* DBKelt;

  void FejMegjelenites() override;
  // The control a refused check named gets the focus.
  void Fokusz(const TSzolgFokusz& f);

 protected:
  TSzolgKiallitForm(const TKiallitasBeallitas& beallitas, const TSzolgFajta& fajta,
                    TBizonylatKiallitTetelForm& tetelSzerkeszto, QWidget* parent);

  bool BizonylatAdatokBetoltese() override;
  void BetoltesUtan() override;
  void FormClose() override;
  bool UjBizonylat() const override { return !Bizonylat.Modositas(); }
  void TetelMeghivas(bool uj, int masolandoId) override;
  void UgyfelTallozas(const QString& keresoSzoveg) override;
  void UgyfelAtvetelAdatlapbol(int ugyfelId) override;
  void UgyfelcimSzerkesztes() override;
  void SzallitoiprofilValasztas(int profilId) override;
  void DevizanemValtozas() override;
  void NyelvValtozas() override;
  void ArfolyamKilepes() override;
  void UjArfolyam() override;
  QString SzarmaztatasSzoveg() const override { return Bizonylat.Szarmaztatas; }
  void FelsoMegjegyzesGepeles() override { Bizonylat.Szarmaztatas.clear(); }
  void done(int r) override;
  QList<TTetelOszlop> TetelOszlopok() const override;
  bool Betetdijszamitasmeghivasa(int termekId) override;
  int BetetdijTermekID() const override;
  // The kind's own header fields show the header row.
  virtual void DokumentumMegjelenites() {}
  // The kind's own field for a refused check; nullptr: none.
  virtual QWidget* FokuszMezo(TSzolgMezo) { return nullptr; }
  // The date of issue was changed (after it is written).
  virtual void KeltValtozas() {}
  // The window's objectName, the finish panel's caller.
  QString HivoForm() const { return Beallitas().AblakNev; }
  // "&Mentés" (true) or "Előnézet" of the kind; true when stored.
  virtual bool MentesFuttatas(bool mentes, TSzolgFokusz& f);
  TBizonylatKiallitTetelForm& TetelSzerkeszto() { return m_tetelSzerkeszto; }

 private:
  void ugyfelAtvetel(int ugyfelId, bool felajanlas);
  void devizaFormatumok();
  void mentesMuvelet(bool mentes);
  TBizonylatKiallitTetelForm& m_tetelSzerkeszto;
  QString m_devizanem;
  // "Betetdij szamolasa": "0" off, "GONGYOLT", "TETELES".
  QString m_betetdijMod = QStringLiteral("0");
};

// The window of the kind (Ablak over TSzolgKiallitForm) with its line
// editor for the opener's fields; refused while that window or a line
// editor is open. The saved id, 0 when nothing was saved.
bool SzolgAblakNyithato(const QString& ablakNev);
int SzolgAblakMutatas(TSzolgKiallitForm& ablak, int bizonylatId, int forrasId, const QString& forrasTipus,
                      const QString& forrasIdLista);
template <class Ablak>
int SzolgKiallitas(const QString& ablakNev, int bizonylatId, int forrasId, const QString& forrasTipus,
                   const QString& forrasIdLista) {
  if (!SzolgAblakNyithato(ablakNev))
    return 0;
  TBizonylatKiallitTetelForm szerkeszto;
  Ablak ablak(szerkeszto);
  return SzolgAblakMutatas(ablak, bizonylatId, forrasId, forrasTipus, forrasIdLista);
}
