/*
 * Lists quote lines by turning the fields of the filter window into one SELECT. TTeteleslistaKeret
 * runs the window; this class hands it the settings, the columns, the query and two callbacks, one
 * opening the quote of the current row and one creating the print window. The command installed at
 * the end creates filter and list together for one opening. The list holds only a pointer to the
 * filter and reads it again whenever ListaSQL is called.
 */
#include "sales/ajanlatteteleslista.h"

#include "common/szuresablakkeret.h"
#include "masterdata/nyilvexport.h"
#include "sales/ajanlatnyilv.h"
#include "sales/ajanlatszures.h"
#include "sales/ajanlatteteleslistanyomt.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

TTeteleslistaBeallitas beallitas() {
  TTeteleslistaBeallitas b;
  b.AblakNev = QStringLiteral("AjanlatteteleslistaForm");
  b.Cim = QStringLiteral("Árajánlat-tételek listája");
  b.TempTabla = QStringLiteral("tempajanlattetelek");
  b.GridKulcs = QStringLiteral("Arajanlat-tetelek listaja");
  b.SugoLap = QStringLiteral("kimutatas_teteleslista_ajanlat.htm");
  b.MasodikRendezoMezo = QStringLiteral("FEJID,ID");
  b.NyomtatasJog = QStringLiteral("ARAJANLAT_LISTANYOMTATAS");
  b.BizonylatFelirat = QStringLiteral("Árajánlat további adatai");
  b.BizonylatGomb = QStringLiteral("Árajánlat");
  b.ExportUtanElsoSor = true;
  b.FejIndexesOlvasas = true;
  b.ElsoSorrendbenEpitve = true;
  return b;
}

}  // namespace

// SzuresForm is set only after the base constructor has returned, so nothing that reads it, such
// as ListaSQL or InduloElsoalaphelyzet, may be needed while the base is being built.
TAjanlatteteleslistaForm::TAjanlatteteleslistaForm(TAjanlatSzuresForm* szuro, QWidget* parent)
    : TTeteleslistaKeret(
          beallitas(), szuro,
          [this] {
            // An empty list has no current row to take a quote id from.
            if (SorDarab() > 0)
              AjanlatMegtekintes(AktualisErtek(QStringLiteral("fejid")).toInt());
          },
          [this] { return std::make_unique<TAjanlatteteleslistanyomtForm>(this); }, parent),
      SzuresForm(szuro) {
  ParancsBekotes(ExcelAct, [this] { TeteleslistaExport(*this); });
}

void TAjanlatteteleslistaForm::InduloElsoalaphelyzet() {
  TSzuresAblakKeret::IdoszakBeallitas(SzuresForm->kelt, QStringLiteral("Számla szűrés dátum intervallum"));
}

// The lines that match, with the header's filter on sz and the line
// conditions directly on szt.
QStringList TAjanlatteteleslistaForm::ListaSQL(QStringList& leiras) {
  // The first element is the SELECT itself and the calls below append their conditions to the same
  // list, so the join yields one statement with the ordering at its end. The aliases "sz" and
  // "szt" must stay those the SELECT uses.
  QStringList sql{FejTetelSQL(QStringLiteral("arajanlattetel"), QStringLiteral("arajanlat"), QStringLiteral("sz"),
                              SzuresForm->PartnercsoportKijelolve(), SzuresForm->TermekcsoportKijelolve())};
  SzuresForm->Feltetelek(sql, leiras, QStringLiteral("sz"));
  SzuresForm->TetelFeltetelek(sql, leiras, QStringLiteral("szt"));
  return {sql.join(QLatin1Char(' ')) + ElsoSorrendSQL()};
}

QList<TNyilvOszlop> TAjanlatteteleslistaForm::Oszlopok() const {
  // FEJID is the quote's id, so it repeats: three matching lines of quote 12 give three rows
  // numbered 12.
  return QList<TNyilvOszlop>{{QStringLiteral("FEJID"), QStringLiteral("Sorszám"), 6},
                             {QStringLiteral("KELT"), QStringLiteral("Kelt"), 12, true, Qt::AlignHCenter},
                             {QStringLiteral("UGYFELNEV"), QStringLiteral("Partner neve"), 35}} +
         TermekOszlopok() + OsszegOszlopok(true) + HazaiOszlopok() +
         QList<TNyilvOszlop>{{QStringLiteral("MEGJEGYZES"), QStringLiteral("Megjegyzés (részlet)"), 50}};
}

void AjanlatteteleslistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  parancsBeallitas(QStringLiteral("rajnlatokttelei1"), [] {
    if (!JogosultsagEllenorzes(QStringLiteral("ARAJANLATNYILV_BELEP")) ||
        AblakHatterbenNyitva({QStringLiteral("AjanlatSzuresForm"), QStringLiteral("AjanlatteteleslistaForm")}))
      return;
    // The filter is declared before the list and therefore destroyed after it, which keeps the
    // list's pointer valid. The period is set after SzuresTorlese so that clearing the fields
    // cannot undo it.
    TAjanlatSzuresForm szuro;
    szuro.SzuresTorlese();
    TAjanlatteteleslistaForm ablak(&szuro);
    ablak.InduloElsoalaphelyzet();
    // The filter is shown first only when SzuresElobbKell asks for it, and cancelling it then ends
    // the command without a list. Otherwise the list opens straight away with the starting period.
    if (SzuresElobbKell() && ModalMutat(&szuro) != QDialog::Accepted)
      return;
    ModalMutat(&ablak);
  });
}
