/*
 * Lists customer order lines by turning the window's filter record and check-list arrays into one
 * SQL text, on top of a shared list frame that receives its names and settings as a record. The
 * menu command checks the right and whether the window is already open, sets the starting period,
 * optionally runs the filter dialog, and then shows the window modally. The dialog and the query
 * builder share SzuroAdatok and SzuroListak, so a filter accepted in the dialog is what the next
 * query uses.
 */
#include "orders/megrendelesteteleslista.h"

#include <QTableView>

#include "common/datumido.h"
#include "common/nyilvszures.h"
#include "masterdata/nyilvexport.h"
#include "orders/megrendelesnyilv.h"
#include "orders/megrendelesszures.h"
#include "orders/megrendelesteteleslistanyomt.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"

namespace {

// Used both as the window's own name and in the test for an already open window, so the two must
// stay the same constant.
const QString kAblakNev = QStringLiteral("MegrendelesteteleslistaForm");

TTeteleslistaBeallitas beallitas() {
  TTeteleslistaBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Vevői megrendelés-tételek listája");
  b.TempTabla = QStringLiteral("tempmegrendlistatetelek");
  b.GridKulcs = QStringLiteral("Megrendeles-tetelek listaja");
  b.SugoLap = QStringLiteral("kimutatas_teteleslista_megrendeles.htm");
  b.MasodikRendezoMezo = QStringLiteral("FEJID,ID");
  b.NyomtatasJog = QStringLiteral("V_MEGRENDELES_LISTANYOMTATAS");
  b.BizonylatFelirat = QStringLiteral("Megrendelés további adatai");
  b.BizonylatGomb = QStringLiteral("Megrendelés");
  b.FejIndexesOlvasas = true;
  b.ElsoSorrendbenEpitve = true;
  return b;
}

}  // namespace

// The two callbacks capture this before SzuroAdatok and SzuroListak are constructed, so they may
// run only after the base constructor has finished.
TMegrendelesteteleslistaForm::TMegrendelesteteleslistaForm(QWidget* parent)
    : TRendelesTeteleslistaKeret(
          beallitas(), [this] { MegrendelesMegnyitas(); },
          [this] { return std::make_unique<TMegrendelesteteleslistanyomtForm>(this, this); }, parent) {
  // The filter can be reset only here in the body, because the record and the arrays do not exist
  // while the base constructor runs.
  SzuroAlaphelyzet();
  ParancsBekotes(ExcelAct, [this] { TeteleslistaExport(*this); });
}

void TMegrendelesteteleslistaForm::SzuroAlaphelyzet() { MegrendelesSzuroAlaphelyzet(SzuroAdatok, SzuroListak); }

// Writes just the two ends of the order date; the rest of the filter keeps its values.
void TMegrendelesteteleslistaForm::InduloElsoalaphelyzet() { KimutatasIdoszak(SzuroAdatok.KeltTol, SzuroAdatok.KeltIg); }

bool TMegrendelesteteleslistaForm::SzuresMeghivasa(bool nincsFrissites) {
  return SzuroRekordSzures(*this, nincsFrissites, [this] {
    // The flags in order: several currencies may be ticked, the fulfilment groups are off, the
    // shelf location is on.
    return MegrendelesSzuresDialogus(SzuroAdatok, SzuroListak, false, false, true, this);
  });
}

QStringList TMegrendelesteteleslistaForm::ListaSQL(QStringList& leiras) {
  const bool partnercsoport = MegrendelesPartnercsoportKijelolve(SzuroListak);
  const bool termekcsoport = MegrendelesTermekcsoportKijelolve(SzuroListak);
  // A shelf text of blanks counts as no filter, and one left in the record is ignored when shelves
  // are not managed.
  const bool polchely = PolchelyKezeles && !SzuroAdatok.Polchely.trimmed().isEmpty();
  // The optional tables are joined only when a filter needs them. They are inner joins: with a
  // shelf filter, a line whose warehouse and product have no polchely row drops out. The where
  // piece stands last so that the conditions added below follow it.
  QStringList sql{RendelesTetelSQL(QStringLiteral("m.ugyfelnev")),
                  QStringLiteral("from megrendelestetel mt ") + RendelesTetelKapcsolatok() +
                      QStringLiteral("join megrendeles m on m.id=mt.fejid ") +
                      (partnercsoport ? QStringLiteral("join ugyfel u on u.id=m.ugyfelid ") : QString()) +
                      (termekcsoport ? QStringLiteral("join termek t on t.id=mt.termekid ") : QString()) +
                      (polchely ? QStringLiteral("join polchely p on p.raktarid=mt.raktarid and p.termekid=mt.termekid ")
                                : QString()),
                  QStringLiteral("where mt.fejid>0 ")};
  if (polchely)
    SzovegSzures(sql, leiras, SzuroAdatok.Polchely, SzuroAdatok.PolchelySzurMod, QStringLiteral("p.azonosito"),
                 QStringLiteral("az aktuális polchely"));
  MegrendelesFeltetelek(sql, leiras, SzuroAdatok, SzuroListak);
  MegrendelesTetelFeltetelek(sql, leiras, QStringLiteral("mt"), SzuroAdatok, SzuroListak);
  // The ordering is appended after the joined pieces, since it must come after the last condition.
  return {sql.join(QLatin1Char('\n')) + ElsoSorrendSQL()};
}

void TMegrendelesteteleslistaForm::MegrendelesMegnyitas() {
  // An empty list has no current row to take a FEJID from.
  if (SorDarab() == 0)
    return;
  MegrendelesMegnyitasa(AktualisErtek(QStringLiteral("fejid")).toInt());
  wwDBGrid1->setFocus();
}

void MegrendelesteteleslistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  parancsBeallitas(QStringLiteral("Vevimegrendelsekttelei1"), [] {
    // The right is tested first; without it the open-window test is not reached.
    if (!JogosultsagEllenorzes(QStringLiteral("V_MEGRENDELES_BELEP")) || AblakHatterbenNyitva({kAblakNev}))
      return;
    TMegrendelesteteleslistaForm ablak;
    // Must precede the filter dialog, which then opens with this period already filled in.
    ablak.InduloElsoalaphelyzet();
    // Giving up the filter ends the command before the window was ever shown.
    if (KimutatasElottSzures() && !ablak.SzuresMeghivasa(true))
      return;
    ModalMutat(&ablak);
  });
}
