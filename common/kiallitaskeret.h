#pragma once
// The frame of the issuing windows: the document in working tables of the
// company connection, the show sequence with the immediate-close timer, the
// issuer and partner blocks, currency, rate, languages, comment templates
// and comments, group, the line grid with its layout key and totals footer,
// the line commands, the warehouse-chooser timer, the save chain's shape and
// the closing question. A document window supplies its loading, its own
// header fields, the line editor and the partner picker through the virtual
// members; the values that differ between windows are settings.
//
// Saving goes through the shared save (common/kiallitasmentes.h), which a
// document kind describes (the setting Mentes is its description): one
// entrance that owns the order and the transaction, and MentettID: once it
// is set the window is finished.
#include <QDialog>
#include <QKeySequence>
#include <QVariant>
#include <functional>
#include <memory>

#include "common/kiallitasmentes.h"

class QAction;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTableView;
class QTableWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class QVBoxLayout;
class TKiallitasKeretPrivat;

// What differs between the issuing windows.
struct TKiallitasBeallitas {
  QString AblakNev;        // objectName: "SzamlaKiallitForm"
  QString Cim;             // "Számla kiállítása"
  QString FejTabla;        // working copies: "#tempszamla", ...
  QString TetelTabla;
  QString CimbontasTabla;
  QString TermekdijTabla;  // product-fee rows of the lines; empty = none
  QString FejTipus;        // kind letter of the lines: "S"
  QString SablonTipus;     // MEGJEGYSABLON.TIPUS
  QString CsoportTipus;    // CSOPORTOK.TIPUS
  QString GridKulcs;       // "Szamlazas_tetelek"
  QString SugoLap;         // "szamlakiallitas.htm"
  int MinSzelesseg = 1024; // at 96 dots per inch
  int MinMagassag = 630;
  QString KiallitoFelirat;  // "Számla kiállító adatai"
  QString PartnerFelirat;   // "Vevő"
  QString UjPartnerFelirat; // "Új vevő [F2]"
  QString FelsoMegjegyzesFelirat;
  QString AlsoMegjegyzesFelirat;
  // The issuer block with its supplier profiles and the company's address
  // check; the rate field; the two language choices.
  bool KiallitoBlokk = true;
  bool ArfolyamMezo = true;
  bool Nyelvek = true;
  // The partner's data text under its name.
  bool UgyfelAdatokMezo = true;
  // A stock document (goods receipt, transfer, production): no currency
  // panel, parking or discount (command and column, the name column
  // narrower), lines reordered by Ctrl+PgUp/PgDn, import by Ctrl+E, the
  // comment captions wrapped; Cancel on a modification closes at once.
  bool KeszletBizonylat = false;
  // Cancel on a stored document being modified closes at once, without the
  // question (a stock document always does).
  bool ModositasMegseKerdesNelkul = false;
  // The header columns of the two comments (an empty lower one: no lower
  // comment) and whether they are kept as rich text or plain text.
  QString FelsoMegjegyzesMezo = QStringLiteral("FELSOMEGJEGYZES");
  QString AlsoMegjegyzesMezo = QStringLiteral("ALSOMEGJEGYZES");
  bool MegjegyzesRtf = true;
  // Lines without a product (TERMEKID 0) drawn in the "GridTörölt" colour.
  bool AzonositatlanTetelSzin = false;
  // Settings that show the code columns ("VTSZ nyomtatása a számlán" ...);
  // without one the column stays as the grid's columns list it.
  QString VtszBeallitas;
  QString CikkszamBeallitas;
  QString TermekkodBeallitas;
  // The save unit's description: working tables, stored table, token.
  TKiallitasMentesLeiras Mentes;
  // "Excelbe ment" (Alt+X): the lines into a spreadsheet under this title
  // ("Bevételezés"), with these columns (the warehouse's name joins them
  // while its grid column shows) and the header column as the number;
  // without a title the command waits for its document ("Hamarosan").
  QString XLSCim;
  QString XLSOszlopok;
  QString XLSSzamOszlop;
};

// A column of the line grid.
struct TTetelOszlop {
  QString Mezo;  // upper case
  QString Felirat;
  int Szelesseg = 10;  // characters
};

class TKiallitasKeret : public QDialog {
  Q_OBJECT
 public:
  ~TKiallitasKeret() override;

  const TKiallitasBeallitas& Beallitas() const;

  // Title strip.
  QLabel* AblakFejFelirat;
  QLabel* BizonylattombFelirat;
  QPushButton* HelpBtn;
  // Issuer block.
  QGroupBox* KiallitoPanel;
  QLineEdit* DBKiallitonev;
  QPlainTextEdit* DBKiallitoadatok;
  QMenu* SzallitoProfilMenu;
  // The document's own header fields go into this form (dates, payment).
  QFormLayout* DokumentumMezok;
  // Currency and languages.
  QGroupBox* DevizaPanel;
  QComboBox* DBDevizanem;
  QDoubleSpinBox* EditArfolyam;
  QToolButton* UjArfolyamBtn;
  QMenu* PopupArfolyam;
  QComboBox* NyelvCombo1;
  QComboBox* NyelvCombo2;
  QComboBox* DBCsoport1;
  QToolButton* Csoport1ClearBtn;
  // Partner block.
  QGroupBox* PartnerPanel;
  QLineEdit* DBUgyfelnev;
  QPlainTextEdit* DBUgyfeladatok;
  QPushButton* PartnerTallozBtn;
  QPushButton* UjPartnerBtn;
  QPushButton* PartnerAdatlapBtn;
  // Lines.
  QTableView* wwDBGrid1;
  QTableWidget* Lablec;
  QMenu* EgyebMenu;
  // Comments.
  QTextEdit* DBFelsoMemo;
  QTextEdit* DBAlsoMemo;
  QLabel* SablonLabel;
  QComboBox* SablonValasztasCombo;
  QToolButton* SablonValasztasClearBtn;
  // Bottom row.
  QPushButton* MentesBtn;
  QPushButton* FelreteszBtn;
  QPushButton* PreviewBtn;
  QPushButton* MegseBtn;

  QAction* ActPartnerTalloz;
  QAction* ActUjPartner;
  QAction* ActPartnerAdatlap;
  QAction* ActUjTetel;
  QAction* ActModositas;
  QAction* ActMasolas;
  QAction* ActTorles;
  QAction* EgyebAct;
  QAction* SorrendFelAct;
  QAction* SorrendLeAct;
  QAction* KedvezmenyAct;
  QAction* ExcelImportAct;
  QAction* AdatgyujtoAct;
  QAction* ExcelbeMentAct;
  QAction* ActElonezet;
  QAction* ActFelretesz;
  QAction* ActMentes;

  QTimer* AzonnaliBezaras;
  QTimer* RaktarValasztoTimer;
  // The first new line opens by itself once the document is loaded, with
  // this product preset (0 = none); the line takes it, later ones do not.
  int KezdoTermekID = 0;
  QTimer* AutomataUjTetel;

  // The header row of the working copy: one column's value, and writing it.
  QVariant FejErtek(const QString& mezo) const;
  // A header date field: Hungarian format, calendar, 1980 to 2099; with
  // uresLehet it may be left empty.
  QDateEdit* DatumMezo(const QString& nev, bool uresLehet = false);
  // The header row's three dates and payment method into their controls;
  // false when there is no header row.
  bool DatumokMegjelenitese(QDateEdit* kelt, QDateEdit* teljesites, QDateEdit* esedekesseg, QComboBox* fizmod);
  // "Új partner" and the current customer's data sheet.
  void UjPartner();
  void PartnerAdatlap();
  void FejIras(const QString& mezo, const QVariant& ertek);
  // The address row of the working copy.
  QVariant CimbontasErtek(const QString& mezo) const;
  void CimbontasIras(const QString& mezo, const QVariant& ertek);

  // The controls of the frame show the header row again.
  virtual void FejMegjelenites();
  // Reopens the lines and stays on the line (by id; -1 the current one).
  void TeteladatokFrissitese(int id = -1);
  // After the line editor posted the line (0: none) or, in continuous
  // entry, lines: the deposit-fee lines of its product (of all lines) with
  // the warning for a deposit-fee product added by hand, then the lines and
  // totals anew on that line.
  void TetelSzerkesztesUtan(bool uj, bool folyamatos, int sorId);
  // Recomputes the totals and the footer unless they are suspended.
  void CalcOsszesen();
  // The footer's text under the column.
  QString LablecSzoveg(const QString& mezo) const;
  int AktualisTetelID() const;
  QVariant AktualisTetelErtek(const QString& mezo) const;
  int TetelSzam() const;
  bool SorraAllas(int id);
  // The currency's decimals and name used by the formats and the footer.
  void DevizaFormatumok(quint8 egysegar, quint8 resz, quint8 veg, const QString& devizanem);
  quint8 TizedesEar() const;
  quint8 TizedesResz() const;
  quint8 TizedesVeg() const;
  // The rate field.
  double Arfolyam() const;
  void setArfolyam(double ertek);
  // Loading or an import is running: totals are not recomputed.
  bool OsszesitesSzunetel = false;
  // The immediate close asks nothing.
  bool AzonnaliBezarasKert = false;
  // Lines up to this id are the negated copy: drawn silver, kept.
  int ElozmenyUtolsoTetelID = -1;

  // Gives the command its work, or marks it for later ("Hamarosan").
  static void ParancsBekotes(QAction* parancs, std::function<void()> munka);
  static void KesobbiParancs(QAction* parancs);
  // Shows or hides a command with its button and key label.
  void ParancsLathato(QAction* parancs, bool lathato);

  // The stored document; 0 = nothing saved. Once set the window is
  // finished and saves nothing again.
  int MentettID = 0;

 protected:
  TKiallitasKeret(const TKiallitasBeallitas& beallitas, QWidget* parent);

  // Fills the working tables; false when loading failed.
  virtual bool BizonylatAdatokBetoltese() = 0;
  // Steps of the show sequence around the loading: before (pads), after
  // (warnings, warehouse question, next-number check, focus).
  virtual void BetoltesElott() {}
  virtual void BetoltesUtan() {}
  // The show sequence's loading: the working tables filled, shown and
  // totalled, then BetoltesUtan; a document window that starts its next
  // document runs it again. False (the close timer armed) when it failed.
  bool DokumentumBetoltes();
  // Loaded without lines and nothing changed since: closes without the
  // question.
  bool Erintetlen() const;
  // The window closes (after the question): datasets and working tables go.
  virtual void FormClose() {}
  // After the totals and the footer were recomputed: the document's own
  // totals shown.
  virtual void OsszesitesUtan() {}
  // The columns of the grid in default order.
  virtual QList<TTetelOszlop> TetelOszlopok() const;
  // The line editor: a new line (copying the line when given) or the
  // current one.
  virtual void TetelMeghivas(bool uj, int masolandoId) = 0;
  // The document is new, not a stored one modified.
  virtual bool UjBizonylat() const { return true; }
  // A line that may not be changed or deleted gets the refusal; true goes on.
  virtual bool TetelValtoztathato(int id, bool torles);
  // The stock warning before a line changes; true goes on.
  virtual bool KeszletkezelesFigyelmeztetes() { return true; }
  // Deposit-fee lines for the product (0 all); true when lines changed.
  virtual bool Betetdijszamitasmeghivasa(int termekId);
  // The deposit-fee product's id (0 none) and whether the mode is on.
  virtual int BetetdijTermekID() const { return 0; }
  // The deposit-fee lines of the working lines in the mode ("GONGYOLT",
  // "TETELES"; "0" none) for the product just entered (0: all), above the
  // line id kuszobId; the totals anew when lines changed.
  bool BetetdijTetelekFrissitese(const QString& mod, int termekId, int kuszobId = 0);
  // Discount on all lines; true when lines changed.
  virtual bool AtarazasAblak() { return false; }
  // The warehouse chooser for all lines; true when lines changed.
  virtual bool RaktarValasztas() { return false; }
  // Partner commands.
  virtual void UgyfelTallozas(const QString& keresoSzoveg) = 0;
  // The customer the partner data sheet gave (a new partner or the current
  // one saved) becomes the document's.
  virtual void UgyfelAtvetelAdatlapbol(int ugyfelId) = 0;
  virtual void UgyfelcimSzerkesztes() {}
  // The partner block of the address row in the address editor (refused
  // without a partner name); true when it was saved.
  bool UgyfelcimAblak();
  virtual void SzallitoiprofilValasztas(int profilId) = 0;
  // Header changes the document reacts to.
  virtual void DevizanemValtozas() {}
  virtual void NyelvValtozas() {}
  virtual void ArfolyamBelepes() {}
  virtual void ArfolyamKilepes() {}
  virtual void UjArfolyam() {}
  virtual void ArfolyamDatumModValasztas(const QString& mod) { Q_UNUSED(mod) }
  // The languages before the change NyelvValtozas answers.
  int ElozoElsoNyelv = 0;
  int ElozoMasodNyelv = 0;
  // After a language change, the customer block's labels (fixed texts 158,
  // 34 and 35 with ":") in the new languages, the first occurrence of each:
  // in the block's text when the address row holds no partner data, else
  // the delivery-address label in the row's lower text; true then, and the
  // document rebuilds the block from the row (so address edits stay).
  bool UgyfelCimkekForditasa();
  // The rate when the rate field was entered.
  double BelepesiArfolyam = 0;
  // A rate typed into the empty rate field for a day not later than today:
  // true when the rate editor is to record it (the user has the right).
  bool ArfolyamRogzitesKell(const QDate& datum) const;
  // The partner's newest document of the tables (comma list) offers its
  // languages and currency when the setting "EU adomentes eszleles" is "1":
  // the combos take them and their handlers run; a rate of 0 then takes the
  // focus. For a document made from no other (the caller decides).
  void IntelligensFelajanlas(int ugyfelId, const QString& tablak);
  // A partner picked from the partner register and taken: with tables (a
  // document made from no other) the offer of IntelligensFelajanlas first,
  // then the warning about the partner's debts, the payment request
  // kihagyottDijbekeroId not counted.
  void UgyfelValasztasUtan(int ugyfelId, const QString& tablak, int kihagyottDijbekeroId = 0);
  // The rate field and "Árfolyam rögzítése" take input only for a currency
  // other than the company's own.
  void ArfolyamEngedelyezes(bool engedelyezett);
  // The origin note in the upper comment that a template keeps.
  virtual QString SzarmaztatasSzoveg() const { return QString(); }
  // Any key in the upper comment (outside loading).
  virtual void FelsoMegjegyzesGepeles() {}
  // Moves the focus off a date or rate field, so its exit handling runs
  // before a command.
  void OnExitFigyelo();
  // Runs a save command (the save, parking, the preview) with the window
  // disabled: true with `bezaras` closes it with OK; otherwise the header
  // and lines show again and `utana` focuses the control a refusal named.
  void MentesMuvelet(const std::function<bool()>& muvelet, bool bezaras, const std::function<void()>& utana);
  // The fields whose exit handling must run before a command.
  QList<QWidget*> KilepoMezok;

  // Builds the supplier-profile menu; false when the window closes (a
  // profile without postal code).
  bool SzallitoiProfilMenuFeltoltese();
  // The comment templates: shown only when there is a choice; resets it.
  bool SablonValasztasKell();
  void SablonValasztas();
  // Lists of the combos (id or code as item data).
  void DevizaLista();
  void CsoportLista();
  // The header row is being loaded (no automatic reactions).
  bool Betoltes = false;
  // The key label of a command's button.
  QLabel* ParancsCimke(QAction* parancs) const;

  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void felepites();
  // Writes the languages (the old ones kept) and runs NyelvValtozas.
  void nyelvekBeallitasa(int elso, int masod);
  void keszletBizonylatIgazitas();
  QWidget* fejlecSor();
  QWidget* fejReszek();
  QWidget* tetelResz();
  QWidget* megjegyzesResz();
  void gombSor(QVBoxLayout* elrendezes);
  void parancsok();
  QPushButton* parancsGomb(QVBoxLayout* oszlop, QAction* parancs, const QString& kep, const QString& billentyu);
  void kapcsolatok();
  void FormShow();
  void tetelModellMegnyitas();
  void oszlopokBeallitasa();
  void lablecIgazitas();
  void oszlopokTartalomra();
  void tetelMuvelet(const std::function<void()>& munka);
  void ModositasExecute();
  void MasolasExecute();
  void TorlesExecute();
  void SorrendAllitas(const QString& irany);
  void KedvezmenyExecute();
  void ExcelbeMentExecute();
  void RaktarValasztoTimerTimer();
  void AutomataUjTetelTimer();
  void megjegyzesIras(QTextEdit* memo, const QString& mezo);
  void megjegyzesBetoltes(QTextEdit* memo, const QString& mezo);
  std::unique_ptr<TKiallitasKeretPrivat> d;
};
