#pragma once
// "Számla tétel": the line editor every issuing window enters or changes
// one line of its working line table through. The caller sets Hivas before
// each showing; the editor proposes product data, prices, warehouse, serial
// numbers, LOT and expiry, checks the line and posts it into the working
// table (new rows get their id back in Hivas.TetelID).
#include <QDialog>
#include <QVariantMap>
#include <memory>

#include "documents/szamlatetelfajtak.h"
#include "documents/szamlatetelkereses.h"
#include "documents/szamlatetelkeszlet.h"
#include "masterdata/termekszures.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TKiallitasKeret;
class TSzamMezo;
enum class TTetelMezo;

class TBizonylatKiallitTetelForm : public QDialog {
  Q_OBJECT
 public:
  explicit TBizonylatKiallitTetelForm(QWidget* parent = nullptr);
  ~TBizonylatKiallitTetelForm() override;

  TSzamlaTetelHivas Hivas;
  // Lines posted during the last showing (continuous entry posts several).
  int MentettSorok = 0;

  QLabel* AblakFejFelirat;
  QLineEdit* DBTermeknev;
  QLineEdit* DBTermekkod;
  QLineEdit* DBCikkszam;
  QLineEdit* DBVtsz;
  QLineEdit* DBMee;
  QPushButton* TermekTallozBtn;
  QPushButton* UjTermekBtn;
  QPushButton* TermekAdatlapBtn;
  QLabel* RaktarLabel;
  QComboBox* DBRaktarCombo;
  TSzamMezo* EditMennyiseg;
  QLabel* KeszletenFelirat;
  QComboBox* EarTipusCombo;
  QLabel* EarLabel;
  TSzamMezo* EditOrigEgysegar;
  QComboBox* EarCombo;
  QToolButton* ArHintBtn;
  TSzamMezo* EditNetto;
  TSzamMezo* EditAFA;
  QComboBox* DBAfakod;
  QToolButton* AfafixBtn;
  TSzamMezo* EditBrutto;
  QLabel* KedvezmenyLabel;
  TSzamMezo* EditKedvezmeny;
  QLabel* KedvezmenyesLabel;
  QLabel* GyariszamLabel;
  QComboBox* Editgyariszam;
  QPushButton* GyariszamTallozBtn;
  QLabel* LOTLabel;
  QComboBox* EditLotazonosito;
  QToolButton* LOTInfoBtn;
  QMenu* LotMenu;
  QLabel* SzavatossagIdoLabel;
  QDateEdit* DBSzavatossagIdo;
  QLabel* SzavatossagIdoLabel2;
  QToolButton* SzavIdoDatumokBtn;
  QMenu* SzavatossagMenu;
  QLabel* SulyLabel;
  TSzamMezo* EditSuly;
  QLabel* TerfogatLabel;
  TSzamMezo* EditTerfogat;
  QPlainTextEdit* DBMegjegyzes;
  QPushButton* TermekdijBtn;
  QPushButton* OKBtn;
  QPushButton* MegseBtn;
  QPushButton* HelpBtn;

  // Takes the product into the line: mode "" by id, "TERMEKKOD" or
  // "CIKKSZAM" by the typed field; keep-prices binds a product to a line
  // whose prices stay.
  void TermekAdatokBeallitasa(int termekId, const QString& mod, bool arakMaradnak);
  void TermekTallozas(const QString& kezdoSzoveg, const QString& keresoOszlop);
  void ActRendbenExecute();
  void TermekdijBtnClick();
  void GyariszamTallozBtnClick();
  // The offers open at the mouse; choosing an item fills the line.
  void LOTInfoBtnClick();
  void SzavIdoDatumokBtnClick();
  // The fixed VAT key of the document (0 = none).
  int FixAfaKod() const { return m_fixAfaKod; }
  void AfafixBtnClick();
  // The pending row's value of a working-table column.
  QVariant SorErtek(const QString& oszlop) const { return m_sor.value(oszlop.toUpper()); }

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void elrendezes();
  void kapcsolatok();
  void FormShow();
  // The active VAT keys and the ones given.
  void afakulcsLista(const QList<int>& megtartandok);
  int sorAfakod(int sorId) const;
  void raktarLista();
  void TermekAdatokbetoltese();
  void ujSorElokeszites();
  void masolas(const QVariantMap& forras);
  bool sorOlvasas(int id, QVariantMap& sor) const;
  int elsoRaktar() const;
  void mezokSorbol(const QVariantMap& sor);
  void egysegarFelirat();
  void EditOrigEgysegarExit();
  void EgysegarSzamitasa();
  void EarTipusComboChange();
  void EarComboChange();
  void arJavaslat(bool kategoriaValtas);
  void KeszletKijelzes();
  void GyariszamesSzavatossagOnOff();
  void GyariszamEditVagyTalloz();
  void szavatossagValasztoMutatas();
  void ajanlatMenu(QMenu* menu, const QString& cim, const QString& ures, const QList<TKeszletAjanlat>& ajanlatok,
                   const std::function<void(const TKeszletAjanlat&)>& valasztas);
  TTetelKeszletAdatok keszletAdatok() const;
  void SulyesTerfogatSzamitasa();
  void MezokElrendezese();
  void kodKilepes(QLineEdit* mezo, bool& gepelt, const QString& mod);
  void ActUjTermekExecute();
  void ActTermekAdatlapExecute();
  void ArHintBtnClick();
  void EUAfaFelajanlas();
  void fokusz(TTetelMezo mezo);
  bool Adatmentes();
  // Posts the pending row and ties its fee rows, as one unit; false when
  // nothing was written.
  bool sorIras();
  double afaKulcs() const;
  int afaKod() const;
  void afaBeallitas(int id);
  bool bruttoMod() const;
  bool egysegarSzerkesztheto() const;
  bool termekdijKezeles() const;

  TTetelFajta m_fajta{};
  QStringList m_oszlopok;  // the working table's columns
  QVariantMap m_sor;       // the pending row
  TTetelTermek m_termek;
  TTetelKeszlet m_keszlet;
  double m_javasoltAr = 0;
  double m_egysegSuly = 0;
  double m_egysegTerfogat = 0;
  double m_belepoMennyiseg = 0;
  bool m_kodGepelt = false;
  bool m_cikkGepelt = false;
  bool m_beszerzesiArJog = false;
  QString m_arFelajanlas;
  int m_partnerPozicio = 0;
  QString m_mutatottDeviza;
  QString m_pozicioDeviza[9];
  int m_fixAfaKod = 0;
  bool m_betoltes = false;
  struct TAfa {
    int id;
    QString rovidnev;
    double kulcs;
    bool alapertelmezett;
  };
  QList<TAfa> m_afak;
  TTermekSzuroAdatok m_szuro;
  TSzuresCsopLista m_szuroListak[4];
  int m_utolsoTermek = 0;
};

// One line command of an issuing window (new, copy or modify line): shows
// the editor modally with the call; true when the caller refreshes its lines
// and totals (the line was saved, or continuous entry may have saved some
// before Cancel). The editor keeps the posted row's id in Hivas.TetelID.
bool SzamlaTetelSzerkesztes(TBizonylatKiallitTetelForm& szerkeszto, const TSzamlaTetelHivas& hivas);

// The call of an issuing window's line command (new, copy or modify): the
// window kind's fixed part, continuous entry for new lines by the user's
// "Számlázás folyamatos rögzítéssel", the header's partner with its
// discount, currency and date, and the decimals the window shows.
TSzamlaTetelHivas KiallitasTetelHivas(const TKiallitasKeret& ablak, bool uj, int masolandoId);

// The same for a stock document of the stored document `bizonylatId`: no
// partner, prices in the base currency without discount, the window's
// first product preset.
TSzamlaTetelHivas KeszletTetelHivas(const TKiallitasKeret& ablak, bool uj, int masolandoId, int bizonylatId);
// Shows the editor with the call; once it saved, the window's lines and
// totals anew on the posted line.
void KeszletTetelSzerkesztes(TKiallitasKeret& ablak, TBizonylatKiallitTetelForm& szerkeszto,
                             const TSzamlaTetelHivas& hivas);
