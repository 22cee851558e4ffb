#pragma once
// "Számla tétel": one line of the incoming invoice being recorded, entered
// by its amounts (quantity and the net, VAT or gross total; the unit prices
// follow by division), for a product of the register or a freely typed
// name, with a VAT key, a deductible VAT share and product-fee rows. It
// writes the line into "#tempbejovoszamlatetel".
#include <QDialog>

#include "masterdata/termekszures.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TSzamMezo;

// The amounts of a line at the VAT rate (percent), to 2 decimals.
struct TBejovoTetelOsszegek {
  double Netto = 0;
  double Afa = 0;
  double Brutto = 0;
};
TBejovoTetelOsszegek BejovoTetelNettobol(double netto, double afaKulcs);
TBejovoTetelOsszegek BejovoTetelBruttobol(double brutto, double afaKulcs);
// A typed VAT is kept when it lies between the whole part of the computed
// VAT and one above it.
bool BejovoTetelAfaElfogadhato(double afa, double szamitottAfa);

class TBejovoszamlaRogzitTetelForm : public QDialog {
  Q_OBJECT
 public:
  explicit TBejovoszamlaRogzitTetelForm(QWidget* parent = nullptr);
  ~TBejovoszamlaRogzitTetelForm() override;

  // Set by the entry window before each showing: a new line (copying
  // MasolandoTetelID when not 0) or the line TetelID; the fee table (empty:
  // no fee steps); continuous entry; the invoice's currency and partner and
  // the import mode.
  bool UjTetel = true;
  int MasolandoTetelID = 0;
  int TetelID = 0;
  QString TermekdijTablaNev;
  bool FolyamatosRogzites = false;
  QString Devizanem;
  int UgyfelID = 0;
  bool ImportMod = false;
  // Lines written during the last showing, and the last one's id.
  int MentettSorok = 0;
  int MentettTetelID = 0;

  QLabel* AblakFejFelirat;
  QRadioButton* TermekModBtn;
  QRadioButton* SzabadModBtn;
  QLineEdit* DBTermeknev;
  QPushButton* TermekTallozBtn;
  QPushButton* UjTermekBtn;
  QPushButton* TermekAdatlapBtn;
  QLineEdit* DBTermekkod;
  QLineEdit* DBCikkszam;
  QLineEdit* DBVtsz;
  QLineEdit* DBMee;
  TSzamMezo* EditMennyiseg;
  QLabel* MeeFelirat;
  TSzamMezo* EditNetto;
  QComboBox* DBAfakod;
  QToolButton* AfafixBtn;
  TSzamMezo* EditAFA;
  TSzamMezo* EditBrutto;
  TSzamMezo* EditLevonhato;
  QLabel* EgysegarCimke;
  QLabel* EgysegarFelirat;
  QToolButton* ArInfoBtn;
  QPlainTextEdit* DBMegjegyzes;
  QPushButton* TermekdijBtn;
  QPushButton* OKBtn;
  QPushButton* MegseBtn;

  // Takes the product (by id, or by the typed code of the column
  // "TERMEKKOD" / "CIKKSZAM") into the line.
  void TermekAdatokBeallitasa(int termekId, const QString& oszlop = QString());
  void TermekTallozas(const QString& keresoSzoveg, const QString& oszlop);
  void RogzitesModValtozas(bool visszaallitas);
  void SzamitasNettobol();
  void SzamitasBruttobol();
  void AfaKilepes();
  void TermekdijBtnClick();
  void AfafixBtnClick();
  // "&Rendben": the checks, then the line written; true when it was.
  bool ActRendbenExecute();
  // The locked VAT key (0 = none), kept for the next lines of the invoice.
  int RogzitettAfakod() const { return m_rogzitettAfakod; }

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void elrendezes();
  void kapcsolatok();
  void FormShow();
  void afaLista(int megtartott);
  void TermekAdatokbetoltese();
  void uresMezok();
  void sorMezokbe(int id);
  void EUAfaFelajanlas();
  void EgysegarKiiratas();
  double afaKulcs() const;
  int afaKod() const;
  void afaBeallitas(int id);
  bool termekMod() const;
  bool Ellenorzesok();
  bool Adatmentes();
  void kodKilepes(QLineEdit* mezo, bool& gepelt, const QString& oszlop);
  void ActUjTermekExecute();
  void ActTermekAdatlapExecute();
  void ArInfoBtnClick();
  bool termekdijKezeles() const { return !TermekdijTablaNev.isEmpty(); }

  QButtonGroup* m_mod = nullptr;
  int m_termekId = 0;
  QString m_eredetiTermeknev;
  QString m_altertermeknev;
  int m_rogzitettAfakod = 0;
  double m_belepo[4] = {};  // quantity, net, VAT, gross when entered
  bool m_kodGepelt = false;
  bool m_cikkGepelt = false;
  bool m_betoltes = false;
  TTermekSzuroAdatok m_szuro;
  TSzuresCsopLista m_szuroListak[4];
  int m_utolsoTermek = 0;
};
