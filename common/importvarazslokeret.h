#pragma once
// The spreadsheet import wizard: "1. lépés" the workbook (.xls or .xlsx, its
// first sheet) and the rows to read, "2. lépés" which column holds which
// field, "3. lépés" every row read, converted and checked into a working
// table with a log of findings, "4. lépés" the working table previewed and
// written to the register in one transaction, all or nothing. A wizard gives
// its fields, presets and checks, its working table, preview columns and
// write; the frame owns the steps, the column combos, the profile in the
// user registry, the cell readings with their log lines, the guards and the
// transaction. Mode "U" takes new records, "M" updates the mapped fields of
// existing ones.
#include <QDialog>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "common/oszlopvalaszto.h"
#include "platform/spreadsheet/munkalap.h"
#include "session/jogkorlat.h"

class Lekerdezes;
class QBoxLayout;
class QComboBox;
class QFormLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableView;

// A column of the preview: a select item over the working table (alias
// "t"), its caption, whether it shows, and how its value is shown.
struct TImportElonezetOszlop {
  QString Kifejezes;
  QString Felirat;
  bool Lathato = true;
  std::function<QString(const QVariant&)> Formazas;
};

// What sets one wizard apart.
struct TImportVarazsloLeiras {
  QString Szekcio;        // registry section of the profile ("Termekimport")
  QString Sugo;           // help page
  int MinSzelesseg = 666;
  QString MunkaTabla;     // the working table ("temptermek")
  QString Nyilvantartas;  // "terméknyilvántartásba" in the write question
  QString UjCim;          // caption and header in new mode
  QString ModositCim;     // and in update mode
  QString NevMezo;        // the field mandatory in new mode (empty: the wizard checks)
  QString FajlErtek = QStringLiteral("XLSutvonal-file");  // profile value of the file
  // Without the preview the checked rows are written from step 3, with no
  // write question and no closing message.
  bool Elonezet = true;
};

class TImportVarazsloKeret : public QDialog {
  Q_OBJECT
 public:
  ~TImportVarazsloKeret() override;

  QString ImportMod = QStringLiteral("U");
  bool UjMod() const { return ImportMod != QLatin1String("M"); }

  QStackedWidget* PageControl1;
  QLabel* LepesFelirat;
  QLabel* FajlFelirat;
  QLineEdit* FajlNev;
  QPushButton* TallozBtn;
  QLabel* InduloSorFelirat;
  QLineEdit* EditInduloSor;
  QLabel* FejlecMegjegyzes;
  QLabel* ZaroSorFelirat;
  QLineEdit* EditZaroSor;
  QWidget* AzonositasPanel;  // the identification of update mode
  TOszlopValaszto* OszlopAzo;
  QLabel* MezoMegjegyzes;    // the mode's hint under the fields
  QLabel* FolyamatFelirat;
  QPlainTextEdit* EllenorNaplo;
  QLabel* ImportFolyamatjelzo;
  QTableView* wwDBGrid1;
  QPushButton* VisszaBtn;
  QPushButton* TovabbBtn;
  QPushButton* MegseBtn;

  void TallozBtnClick();
  void TovabbBtnClick();
  void VisszaBtnClick();
  // Reads and checks the rows into the working table (step 3).
  void TablazatBeolvasasa();
  // Writes the working table once its rights allow; true on success.
  bool ImportalasVeglegesitese();

  // " " followed by "A" to "IV".
  static QStringList OszlopAdatok();
  // The column combo of a field; null when the wizard has none.
  TOszlopValaszto* Oszlop(const QString& mezo) const;
  // The field's combo is shown, enabled and set to a column.
  bool Megfeleltetve(const QString& mezo) const;
  // Rows of the working table.
  int SorokSzama() const;

 protected:
  TImportVarazsloKeret(const TImportVarazsloLeiras& leiras, QWidget* parent);

  // Layout for the wizard: the update mode's identification rows (step 1),
  // a field row of step 2 (label, column combo, hint or a control beside it;
  // the combo's objectName is "Oszlop" + field).
  QFormLayout* AzonositasUrlap() const;
  QComboBox* MezoSor(const QString& mezo, const QString& felirat, const QString& megjegyzes = QString(),
                     QWidget* mellette = nullptr);
  QLabel* MezoCimke(const QString& mezo) const;
  void MezoLathato(const QString& mezo, bool lathato);
  // A heading row between the field rows.
  void MezoCsoport(const QString& cim);
  // The combo's text stored as the profile value "Oszlop" + field, and
  // shown from it (a letter not in the list leaves no selection).
  void OszlopMentes(const QString& mezo);
  void OszlopBetoltes(const QString& mezo);
  // The profile's section named after construction (by a caller's field),
  // and the file's and rows' own section when they are kept apart.
  void ProfilSzekcio(const QString& szekcio, const QString& fajlSzekcio = QString());
  QString ProfilOlvas(const QString& nev, const QString& alap) const;
  void ProfilIr(const QString& nev, const QString& ertek) const;
  // The focus goes to the combo with the warning "Kérem, adja meg az oszlop
  // betűjelét!"; false.
  bool OszlopBetujelHianyzik(QComboBox* combo);

  // Cell readings of the check run for row r (1-based) of a mapped field.
  // False when the cell can't be read or converted (nothing logged). A cell
  // past the limits of every outside field (a NUL in its text, a number of
  // KulsoKorlat::Szam or more) is logged as a bad cell, reads as empty or
  // unreadable, and leaves its row out.
  QString Cim(const QString& mezo, int sor) const;
  Cella CellaErtek(const QString& betu, int sor) const;
  // Text: line breaks to blanks, trimmed; longer than the width, the first
  // characters are kept and "Csonkított cella" is logged with `mi`.
  bool Szoveg(const QString& mezo, int sor, int szelesseg, const QString& mi, QString& ertek);
  bool SzovegBetubol(const QString& betu, int sor, int szelesseg, const QString& mi, QString& ertek);
  // Note: the text as read.
  bool Megjegyzes(const QString& mezo, int sor, QString& ertek) const;
  bool Szam(const QString& mezo, int sor, double& ertek) const;
  // A number; a cell shown as a percentage holds the fraction: times 100.
  bool Szazalek(const QString& mezo, int sor, double& ertek) const;
  bool Egesz(const QString& betu, int sor, qint64& ertek) const;
  // Log lines of the frame's forms.
  void Naplo(const QString& sor);
  void HibasCella(const QString& mezo, int sor, const QString& uzenet);
  void HibasCellaBetu(const QString& betu, int sor, const QString& uzenet);
  void HibasSor(int sor, const QString& uzenet);

  // Write helpers. The ids of the names in the working table's column
  // (first `hossz` characters, trimmed) go into its id column, through the
  // look-up that creates a missing one; a blank name gives 0.
  void NevekAzonositoi(Lekerdezes& q, const QString& nevOszlop, int hossz, const QString& azonOszlop,
                       const std::function<int(const QString&)>& azonosito);
  // New mode: every working row becomes a record of the table (its id taken
  // into `azonOszlop`); update mode: the record of `azonOszlop` gets the
  // assignments ("COLUMN=expression" over the working row "w") and its
  // BUILDNO raised, the row read last winning, only while its BUILDNO is
  // the working row's (the one the check run read): a record changed since
  // refuses the write naming it by `nevOszlop`. A record deleted since is
  // passed over.
  void RekordokIrasa(Lekerdezes& q, const QString& tabla, const QString& azonOszlop, const QString& nevOszlop,
                     const QStringList& ertekadasok);
  // The write refused: the warning shows after the rollback.
  [[noreturn]] void IrasElutasitas(const QString& uzenet);

  // Opening: labels from settings, mode texts, the wizard's profile values.
  virtual void Elokeszites() {}
  // Step 1 and step 2 checks beyond the frame's; false keeps the step.
  virtual bool ElsoLepesEllenorzes() { return true; }
  virtual bool MasodikLepesEllenorzes() { return true; }
  // Profile values beyond the frame's, leaving step 1 and step 2.
  virtual void ElsoLepesMentes() {}
  virtual void MasodikLepesMentes();
  // The statement creating the (dropped) working table.
  virtual QString MunkaTablaSQL() const { return QString(); }
  // Settings and stored values the checks need, once per check run.
  virtual void EllenorzesKezdete() {}
  // Reads row r into the record (presets, identification, fields); false
  // leaves the row out.
  virtual bool SorBeolvasas(int, QVariantMap&) { return false; }
  virtual QList<TImportElonezetOszlop> ElonezetOszlopok() const { return {}; }
  // The rights the write needs, by the mode and the mapped fields, asked by
  // IrasJogos() when the write step runs, before its question; a wizard
  // declares them (none declared refuses the write).
  virtual TIrasJog IrasJog() const { return {}; }
  bool IrasJogos() const { return IrasJogEllenorzes(IrasJog()); }
  // The write, inside the transaction.
  virtual void Iras(Lekerdezes&) {}
  // After the commit.
  virtual void Utomunka() {}

  // Next and Back on the page shown; a wizard of other steps (the bank
  // statement) replaces them.
  virtual void Tovabb(int lap);
  virtual void Vissza(int lap);
  // Shows the page (0 to 3 the frame's, then the wizard's own) with its
  // header; Back is hidden on page 0.
  void Lap(int lap);
  virtual QString LapCim(int lap) const;
  // The step-1 checks of the file: empty, missing, or no readable workbook
  // (the warning named); the focus goes to "T&allózás".
  bool FajlRendben(const QString& uresUzenet, const QString& rosszUzenet, bool munkafuzet);
  void ElsoLapMentes();
  // Opens the file named for the cell readings; false when it is no
  // readable workbook.
  bool MunkafuzetMegnyitas();
  int InduloSor() const;
  int ZaroSor() const;
  // The open dialog's filter; the chosen file.
  virtual QString FajlSzuro() const;
  virtual void Tallozva(const QString&) {}
  // Pages added after the frame's four.
  int LapHozzaadas(QWidget* lap);
  QWidget* MasodikLap() const;

  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  struct Private;
  std::unique_ptr<Private> d;
  void elrendezes(const TImportVarazsloLeiras& leiras);
  // The columns' headings beside their letters, and with zaroSor the
  // sheet's last row proposed, from the opened workbook.
  void munkalapAdatai(bool zaroSor);
  bool elsoLepes();
  bool masodikLepes();
  void negyedikLepes();
  void beemeles();
  void munkaTablaIras(const QList<QVariantMap>& sorok);
  void elonezetMegnyitas();
  void elonezetCsatolas();
  void folyamatjelzoAlaphelyzet();
  void sorokBeolvasasa();
  static QString valtozottUzenet(const QString& nev);
  void korlatSertes(const QString& betu, int sor, const QString& uzenet) const;
  bool korlatosSzam(const QString& mezo, int sor, double& ertek, bool szazalek) const;
};

// Rows into a table, 200 to an insert, every row with the columns that any
// row of its insert names (a column a row lacks gets NULL).
void MunkaSorokBeszurasa(Lekerdezes& q, const QString& tabla, const QList<QVariantMap>& sorok);

// The wizards' button row: "Segítség [F1]" (the help topic, also on F1) at
// the left, "&Vissza", "&Tovább" and "Mégse" (rejects the dialog) at the
// right.
void VarazsloGombsor(QDialog* ablak, QBoxLayout* elrendezes, const QString& sugoTema, QPushButton*& vissza,
                     QPushButton*& tovabb, QPushButton*& megse);
