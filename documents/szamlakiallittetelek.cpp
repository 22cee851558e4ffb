// The invoice window's line rules around the frame's line commands: the
// stock warning, deposit-fee lines, the discount on all lines and the
// warehouse chooser.
#include <QAction>

#include "common/beallitasok.h"
#include "common/betetdij.h"
#include "common/keszlet.h"
#include "documents/bizonylatatarazas.h"
#include "documents/raktarvalaszto.h"
#include "documents/szamlakiallit.h"
#include "platform/ui/uzenetek.h"

namespace {

// The source's name lands in mid-sentence, so it must be a bare lower-case noun without an
// article.
QString keszletSzoveg(const QString& forras) {
  return QStringLiteral("FIGYELEM!\r\rA számla forrásául szolgáló ") + forras +
         QStringLiteral(" készletkezeléssel történt, ezért ez a számla már nem okoz ismételt készletváltozást!\rA számla "
                        "jelenlegi tartalmának megváltoztatása (pl. mennyiség módosítása, újabb tételek felvitele, tétel "
                        "törlése) nem javasolt!\r\rBiztos benne, hogy folytatja?");
}

// Whether the working line (0: any line) is one whose goods its delivery
// note moved: it keeps the note's kind letter, also in a continued draft.
bool szallitolevelMozgatta(int tetelId) {
  return SorVan(QStringLiteral("select 1 from tempszamlatetel where FEJTIPUS = 'Z'") +
                (tetelId > 0 ? QStringLiteral(" and ID = ") + QString::number(tetelId) : QString()));
}

}  // namespace

bool TSzamlaKiallitForm::KeszletkezelesFigyelmeztetes() { return keszletFigyelmeztetes(AktualisTetelID()); }

// True lets the caller go on. A work sheet source asks whatever the stock switch says. Otherwise
// KESZLETKEZELES decides: unless it is "T", a stock-moving delivery note as source or any line of
// kind 'Z' is enough; with "T" only the given line counts. So with "T", no work sheet and tetelId
// 0, nothing is queried and the answer is true.
bool TSzamlaKiallitForm::keszletFigyelmeztetes(int tetelId) {
  if (Allapot.KeszletFigyelmeztetesElfogadva)
    return true;
  QString forras;
  if (Allapot.ForrasTipus == QLatin1String("MUNKALAP"))
    forras = QStringLiteral("munkalap");
  else if (FejErtek(QStringLiteral("KESZLETKEZELES")).toString() != QLatin1String("T")
               ? (Allapot.ForrasTipus == QLatin1String("SZALLITOLEVEL") && Allapot.ForrasKeszletmozgato) ||
                     szallitolevelMozgatta(0)
               : tetelId > 0 && szallitolevelMozgatta(tetelId))
    forras = QStringLiteral("szállítólevél");
  if (forras.isEmpty())
    return true;
  if (!IgenNemKerdes(keszletSzoveg(forras), QStringLiteral("Figyelmeztetés")))
    return false;
  // Only a yes is remembered, and it then covers every line; after a no the next call asks again.
  Allapot.KeszletFigyelmeztetesElfogadva = true;
  return true;
}

int TSzamlaKiallitForm::BetetdijTermekID() const {
  // Mode "0" yields product id 0 without a lookup.
  return Allapot.BetetdijMod == QLatin1String("0") ? 0 : BetetdijTermekAzonosito(false, false, true);
}

bool TSzamlaKiallitForm::Betetdijszamitasmeghivasa(int termekId) {
  // The mode goes along unchanged, "0" included; unlike in BetetdijTermekID, nothing is decided
  // here.
  return BetetdijTetelekFrissitese(Allapot.BetetdijMod, termekId, Allapot.ElozmenyUtolsoTetelID);
}

bool TSzamlaKiallitForm::AtarazasAblak() {
  // The issue date and the rate are read at the moment of the call, so a later change of either is
  // not seen by this run.
  return KedvezmenyOsszesTetelre(this, SzamlaTetelMunkaTabla, TizedesEar(), TizedesResz(),
                                 FejErtek(QStringLiteral("KELT")).toDate(), Arfolyam());
}

bool TSzamlaKiallitForm::RaktarValasztas() { return RaktarvalasztasMunkaTablara(SzamlaTetelMunkaTabla); }
