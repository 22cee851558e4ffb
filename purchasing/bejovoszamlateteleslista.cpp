/*
 * Shows the lines of incoming invoices as a list, narrowed by a filter dialog that the window uses
 * but does not own. ListaSQL builds one statement that fills a temporary table, the filter dialog
 * appends its conditions to it, and Oszlopok describes how the resulting columns appear in the
 * grid. SzamlakAttekintes borrows the same filter to open the register on the current row's
 * invoice and then puts the user's range back. BejovoSzamlaTetelekMegnyitasa ties it together:
 * rights, filter, optional filter dialog, list.
 */
#include "purchasing/bejovoszamlateteleslista.h"

#include <QLineEdit>
#include <QTableView>

#include "common/foablakhivasok.h"
#include "common/nyilvszures.h"
#include "common/szuresablakkeret.h"
#include "masterdata/nyilvexport.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/bejovoszamlanyilv.h"
#include "purchasing/bejovoszamlaszures.h"
#include "purchasing/bejovoszamlateteleslistanyomt.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

const QString kAblakNev = QStringLiteral("BejovoSzamlateteleslistaForm");

// The column names given here (FEJID, ID, levonhatoafabase, SZAZALEKBANLEVONHATO) must be among
// those ListaSQL selects, and TempTabla is the table its statement creates.
TTeteleslistaBeallitas beallitas() {
  TTeteleslistaBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Bejövő számlatételek listája");
  b.TempTabla = QStringLiteral("tempbejovoszamlatetelek");
  b.GridKulcs = QStringLiteral("Bejovo szamla-tetelek listaja");
  b.SugoLap = QStringLiteral("kimutatas_teteleslista_bejovoszamla.htm");
  b.MasodikRendezoMezo = QStringLiteral("FEJID,ID");
  b.NyomtatasJog = QStringLiteral("BEJOVOSZAMLA_LISTANYOMTATAS");
  b.BizonylatFelirat = QStringLiteral("Számla további adatai");
  b.BizonylatGomb = QStringLiteral("Számla");
  b.TovabbiOsszegek = {QStringLiteral("levonhatoafabase")};
  b.SzazalekMezok = {QStringLiteral("SZAZALEKBANLEVONHATO")};
  b.EgyDevizaHazaiTizedes = false;
  return b;
}

}  // namespace

// The lambdas are created before SzuresForm is initialised, because the base is constructed first.
// The frame may therefore store them but must not run them during its own construction.
TBejovoSzamlateteleslistaForm::TBejovoSzamlateteleslistaForm(TBejovoszamlaSzuresForm* szuro, QWidget* parent)
    : TTeteleslistaKeret(
          beallitas(), szuro, [this] { SzamlakAttekintes(); },
          [this] { return std::make_unique<TBejovoSzamlateteleslistanyomtForm>(this, this); }, parent),
      SzuresForm(szuro) {
  ParancsBekotes(ExcelAct, [this] { TeteleslistaExport(*this); });
}

// One row a line; a line is listed when it and its invoice meet the filter.
QStringList TBejovoSzamlateteleslistaForm::ListaSQL(QStringList& leiras) {
  // TERMEK is joined only when a product group is ticked. The inner join on bt.termekid would
  // otherwise drop lines that have no matching product from an unfiltered list.
  const bool termekcsoport = SzuresForm->TermekcsoportKijelolve();
  // Deductible VAT in the main currency: VAT times exchange rate times the deductible share. A VAT
  // of 27.55 at a rate of 390.5 and 50 percent gives 5379.1375, stored as 5379 with 0 decimals or
  // 5379.14 with 2. The casts are needed because PostgreSQL's round with a digit count takes
  // numeric only.
  const QString levonhato = QStringLiteral("round((bt.afa*b.arfolyam::numeric*(bt.szazalekbanlevonhato::numeric/100))::"
                                           "numeric,%1) as levonhatoafabase")
                                .arg(Foablak().FoDevizaReszTizedes);
  QStringList sql{
      QStringLiteral("create temp table ") + TetelBeallitas().TempTabla +
          QStringLiteral(" as select bt.fejid,b.ugyfelid,u.szlanev as UGYFELNEV,b.szamlaszam,b.kelt,bt.id,bt.termekid,"
                         "bt.termeknev,bt.termekkod,bt.cikkszam,bt.vtsz,bt.mee,bt.szazalekbanlevonhato,"),
      QStringLiteral("substring(bt.megjegyzes,1,255) as megjegyzes, b.devizanem, b.arfolyam,"),
      (OsszegOszlopokSQL(QStringLiteral("bt"), QStringLiteral("b")) << levonhato).join(QStringLiteral(", ")) +
          QStringLiteral(", "),
      QStringLiteral("(select a.rovidnev from afakulcs a where a.id=bt.afakod) afakulcs "),
      QStringLiteral("from bejovoszamlatetel bt, bejovoszamla b, ugyfel u ") +
          (termekcsoport ? QStringLiteral(",termek t ") : QString()),
      QStringLiteral("where b.id=bt.fejid AND u.id=b.ugyfelid ") +
          (termekcsoport ? QStringLiteral("and t.id=bt.termekid ") : QString())};
  // Both calls append to the open where clause, which already holds the join conditions, so it is
  // valid even if neither adds anything and their results can be ignored. The aliases b, u, bt and
  // t are the ones the conditions refer to.
  SzuresForm->Feltetelek(sql, leiras);
  SzuresForm->TetelFeltetelek(sql, leiras);
  return {sql.join(QLatin1Char('\n'))};
}

QList<TNyilvOszlop> TBejovoSzamlateteleslistaForm::Oszlopok() const {
  const TMainFormAdatok& f = Foablak();
  const QString alap = QStringLiteral(" (") + f.FoDevizanem + QLatin1Char(')');
  return QList<TNyilvOszlop>{{QStringLiteral("FEJID"), QStringLiteral("Sorszám"), 7},
                             {QStringLiteral("SZAMLASZAM"), QStringLiteral("Bizonylatszám"), 14},
                             {QStringLiteral("KELT"), QStringLiteral("Számla kelte"), 10, true, Qt::AlignHCenter},
                             {QStringLiteral("UGYFELNEV"), QStringLiteral("Partner neve"), 35}} +
         TermekOszlopok() + OsszegOszlopok(false) + HazaiOszlopok() +
         QList<TNyilvOszlop>{{QStringLiteral("MEGJEGYZES"), QStringLiteral("Megjegyzés (részlet)"), 50},
                             {QStringLiteral("SZAZALEKBANLEVONHATO"), QStringLiteral("ÁFA levon."), 10, true,
                              Qt::AlignHCenter, 2, QStringLiteral("%")},
                             {QStringLiteral("LEVONHATOAFABASE"), QStringLiteral("Levonható ÁFA") + alap, 14, true, {},
                              f.FoDevizaReszTizedes},
                             {QStringLiteral("UGYFELID"), QString(), 8, false},
                             {QStringLiteral("TERMEKID"), QString(), 8, false},
                             {QStringLiteral("ID"), QString(), 8, false}};
}

// Adds the total under this window's own extra column; the key has to equal the column name used
// in Oszlopok.
void TBejovoSzamlateteleslistaForm::SajatLablecek(QHash<QString, QString>& lablecek) {
  lablecek.insert(QStringLiteral("LEVONHATOAFABASE"), HazaiOsszegSzoveg(OsszLevonhatoAfaBase()));
}

void TBejovoSzamlateteleslistaForm::SzamlakAttekintes() {
  // Tested from left to right, so an empty list returns before the right or the open windows are
  // looked at.
  if (SorDarab() == 0 || !JogosultsagEllenorzes(QStringLiteral("BEJOVOSZAMLA_BELEP")) ||
      AblakHatterbenNyitva({QStringLiteral("BejovoSzamlanyilvForm")}))
    return;
  QLineEdit* tol = SzuresForm->sorszam->Tol;
  QLineEdit* ig = SzuresForm->sorszam->Ig;
  // Written back however the register ends.
  struct Visszaallitas {
    QLineEdit *tol, *ig;
    // Filled before the range is overwritten below, so these hold the user's own limits.
    QString eredetiTol, eredetiIg;
    ~Visszaallitas() {
      tol->setText(eredetiTol);
      ig->setText(eredetiIg);
    }
  } visszaallitas{tol, ig, tol->text(), ig->text()};
  // The register filters through the same dialog, so using this number as both ends of the range,
  // for example 812 to 812, leaves just the invoice of the current row.
  const QString szam = AktualisErtek(QStringLiteral("fejid")).toString();
  tol->setText(szam);
  ig->setText(szam);
  {
    // The inner block destroys the register before the saved range is written back at the end of
    // the function, so it never works with the restored filter.
    TBejovoSzamlanyilvForm szamlak(SzuresForm);
    szamlak.KivalasztasID = -1;
    szamlak.HivoAblakNev = windowTitle();
    ModalMutat(&szamlak);
  }
  wwDBGrid1->setFocus();
}

void BejovoSzamlaTetelekMegnyitasa() {
  if (!JogosultsagEllenorzes(QStringLiteral("BEJOVOSZAMLA_BELEP")) ||
      !JogosultsagEllenorzes(QStringLiteral("BESZERZESIAR_MEGTEKINT")) ||
      AblakHatterbenNyitva({QStringLiteral("BejovoszamlaSzuresForm"), kAblakNev}))
    return;
  // Declared before the list window and so destroyed after it; the window keeps a plain pointer to
  // this dialog.
  TBejovoszamlaSzuresForm szuro;
  szuro.SzuresTorlese();
  TBejovoSzamlateteleslistaForm ablak(&szuro);
  // Comes after the clearing, so the starting period is laid over the neutral filter, and before
  // the dialog is shown, so the user can still change it.
  szuro.InduloIdoszak();
  // When filtering first is switched off, the list opens straight away with the starting period.
  // When it is on, cancelling the dialog ends the opening without a list.
  if (KimutatasElottSzures() && ModalMutat(&szuro) != QDialog::Accepted)
    return;
  ModalMutat(&ablak);
}
