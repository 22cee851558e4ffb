#pragma once
// "Kötegelt számlázás rendelések alapján": one outgoing invoice for every
// customer order of a list, in one run. The window collects what the
// invoices share; building, checks, saving and the run sit in the files
// beside this one (kotegeltszamlamentes, kotegeltszamlaellenorzes,
// kotegeltszamlafuttatas).
#include <QDate>
#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "documents/kisablak.h"

class Lekerdezes;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QMenu;
class QToolButton;

// What the customer-order register hands over. Its connection (the company
// connection) still holds its working table "#tempmegrendelesek" with the
// listed orders (at least ID, UGYFELID, DEVIZANEM, ADOSZAM, EUADOSZAM,
// SZLAORSZAG), and the register's own checks have passed.
struct TKotegeltSzamlazasNyitas {
  QList<int> RendelesIDk;
  // The web-shop notice of the invoiced orders (comma-separated ids),
  // called when they were set to done.
  std::function<void(const QString& rendelesIdLista)> WebshopRendelesSzamlazva;
  // The invoiced orders' status ("E" or "K"), written only to orders that
  // stand as listed; false when it was not written.
  std::function<bool(const QList<int>& rendelesek, const QString& statusz)> MegrendelesekStatuszIras;
};

// Shows the batch window modally for the orders; QDialog::Accepted after a
// run (the register then refreshes its list).
int KotegeltSzamlazasMegnyitasa(const TKotegeltSzamlazasNyitas& nyitas);

class TKiallitasFajta;
class TKotegeltSzamlazasForm;
// The invoice the window built (BizonylatMintaBetolteseSikeres) as a kind
// of the issuing frame, whose source is its order.
std::unique_ptr<TKiallitasFajta> KotegeltSzamlaMentesFajta(TKotegeltSzamlazasForm& ablak);

// The work of other parts that a run hands its invoices to.
struct TKotegeltSzamlazasSzolgaltatasok {
  // The reporting run of every invoice due; unset: the tax-authority unit's
  // own run.
  std::function<void()> NavFeladas;
  // The Cashbook posting of one saved invoice; unset while the Cashbook
  // link is not installed: a run with postings on says so once.
  std::function<bool(int szamlaId, const QString& szamlaszam)> CashBookFeladas;
};
TKotegeltSzamlazasSzolgaltatasok& KotegeltSzamlazasSzolgaltatasok();

class TKotegeltSzamlaFajta;

class TKotegeltSzamlazasForm : public TKisAblak {
  Q_OBJECT
 public:
  explicit TKotegeltSzamlazasForm(QWidget* parent = nullptr);
  ~TKotegeltSzamlazasForm() override;

  // Set by the opener: the orders, "(" + ids + ")" composed from integers.
  QString ForrasIDLista;
  std::function<void(const QString&)> WebshopRendelesSzamlazva;
  std::function<bool(const QList<int>&, const QString&)> MegrendelesekStatuszIras;

  QLabel* AblakFejFelirat;
  QLabel* Infolabel1;
  QComboBox* ProfilCombo;
  QComboBox* ComboSzamlaTipus;
  QComboBox* NyelvCombo1;
  QComboBox* NyelvCombo2;
  QComboBox* SablonValasztasCombo;
  QToolButton* SablonValasztasClearBtn;
  QDateEdit* DatumKelt;
  QComboBox* ComboTeljesitesAlap;
  QDateEdit* EgyeniTeljesitesDatum;
  QLabel* LabelBizonylatTomb;
  QComboBox* ComboBizonylatTomb;
  QLabel* LabelArfolyam[3];
  QDoubleSpinBox* EditArfolyam[3];
  QToolButton* UjArfolyamBtn[3];
  QMenu* PopupArfolyam;

  // Window state.
  QString ArfolyamFelajanlasMod = QStringLiteral("KELT");
  bool KeszletMozgatas = true;
  bool NavBekotve = false;
  int NavEszamlaDarab = 0;
  int EdiSzamlaDarab = 0;
  int PapirSzamlaDarab = 0;
  QString TermekdijTempTabla;
  QString TermekdijTabla;
  // Read by the OK action.
  bool AutomataGyartasBe = false;
  bool MinuszKeszletTiltva = false;
  QString GyariszamKezelesMod = QStringLiteral("OPC");
  QString LotKezelesMod = QStringLiteral("OPC");
  // Results of a run: the saved invoices and their orders, comma-separated.
  QString SzamlaIDLista;
  QString SzamlazottRendelesIDLista;
  // The run's log: the orders whose invoice was refused, with the reason.
  QStringList KihagyottRendelesek;

  // The foreign currency of the rate row (empty for a hidden row).
  QString ArfolyamDevizanem(int sor) const;
  bool EgyeniTeljesites() const;
  // Dates of the rate look-up and of the checks.
  QDate TeljesitesDatum() const;
  void ArfolyamErtekadasa();
  void ArfolyamModBeallitas(const QString& mod);
  void ArArfolyamGombEsemeny(int sor, bool csendes);
  void DatumKeltKattintas();

  // Checks (mode 0 up front, 1 one built invoice).
  bool EllenorzesOK(int mod);
  bool SzamlaElotagKeltVizsgalat(int mod);
  bool MegrendelesGyariszamosTermekekOK(int rendelesId, bool lot, const QString& beallitas);
  bool ArfolyamMegadvaEllenorzes(int sor);
  bool KotegeltFoglalasVizsgalatKellProc(bool osszetevokkel);
  QString MegrendelesNegativKeszletSQLScript(bool foglalassal, const QString& kizartLista) const;
  bool AutomataGyartasTempTabla(const QString& fajta);

  // Building and saving the invoice of one order.
  bool BizonylatMintaBetolteseSikeres(int rendelesId);
  void SzamlaszamBeallitas(Lekerdezes& q);
  // The built invoice saved through the issuing frame, the order its
  // source; the new id, 0 when nothing was saved: refused (the reason in
  // elutasitas, not shown) or failed (told).
  int VeglegesMentes(QString* elutasitas = nullptr);
  // The head row of the invoice being built (upper-case column names).
  QVariantMap Fej;

  // OK (F10), and the walk over the orders.
  void RendbenActExecute() override;
  void KotegeltBizonylatMentes(bool nyomtatas);

 protected:
  void FormShow() override;
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void vezerlokKeszitese();
  bool rendelesekBetoltese();
  void listakBetoltese();
  void arfolyamSorok(const QStringList& devizanemek);
  void ComboBizonylatTombFeltoltese();
  void szamlaTipusBeallitas();
  void keltBeallitas();
  void AzonnaliBezaras();
  void munkaTablakTorlese();

  // Build and save helpers (kotegeltszamlamentes.cpp).
  bool tetelekMasolasa(Lekerdezes& q, int rendelesId);
  bool cimSorKeszitese(const Lekerdezes& rendeles);
  void fejKeszitese(const Lekerdezes& rendeles);
  void termekdijSorok(int ugyfelId);
  QString pluszSzoveg(const Lekerdezes& rendeles) const;
  QString ugyfelBlokk(const Lekerdezes& rendeles, const QString& plusz) const;
  QString megjegyzesSzoveg(const Lekerdezes& rendeles) const;
  QString szamlaFajta(const QString& ugyfelMod) const;
  struct Tomb {
    QString elotag;
    int nyito = 1;
  };
  Tomb szamlaTomb() const;
  Tomb automatikusTomb() const;
  QString keszletMentesben(Lekerdezes& q);
  int mentesTranzakcioban(Lekerdezes& q);
  void qvikMentesUtan(int szamlaId);
  bool lezartMentes(int szamlaId);
  friend class TKotegeltSzamlaFajta;

  // Check helpers (kotegeltszamlaellenorzes.cpp).
  bool datumEllenorzes();
  bool tombKerdes();
  bool szamlazasiModEllenorzes();
  bool kiallitoEllenorzes();
  bool mentessegEllenorzes();
  bool kedvezmenyEllenorzes();
  bool szamlaEllenorzes();
  bool adoszamEllenorzes(const QString& kiallitoAdoszam, const QString& vevoAdoszam, const QString& vevoOrszag);
  bool keltNemJovobeli();
  bool keszletEllenorzes();
  QString kotegeltGyartas(const QString& mod);

  // Run helpers (kotegeltszamlafuttatas.cpp).
  bool rendelesMentese(int rendelesId, QString& papirLista, bool& navFeladando, bool cashBook, bool& cashBookJelezve);
  void kihagyottRendelesek();
  void papirSzamlakNyomtatasa(const QString& papirLista, int maximum);
  void rendelesAllapotBeallitas();

  // Read at show.
  QString m_sulyTerfogat;
  QString m_alapOrszag;
  QString m_kiallitoNev;
  bool m_szallitasiCimNyomtatas = false;
  bool m_teljbolFizhat = false;
  bool m_arfolyamRogzitheto = false;
  double m_belepesiArfolyam = 0;
  // Read by the OK action.
  QString m_hivatkozasMod;
  bool m_megjegyzesAtvetel = false;
  int m_logoId = 0;
  QString m_betuTipus;
  // Pad offers found among the pads ("P", "D", "F").
  QString m_felajanlasTipusok;
  bool m_futas = false;
};
