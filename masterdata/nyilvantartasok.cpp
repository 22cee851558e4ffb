/*
 * Opens the product and partner registers, either for browsing or as pickers that hand back the
 * chosen row. Each entry point first checks the right and that the register is not already open,
 * then sets up a filter form, passes it to the register window and shows that modally. The pickers
 * copy the result into the caller's structure only after acceptance, so a cancelled choice leaves
 * it unchanged. NyilvantartasokTelepitese connects the browsing functions to the main window's
 * commands.
 */
#include "masterdata/nyilvantartasok.h"

#include <QComboBox>

#include "masterdata/partnernyilv.h"
#include "masterdata/partnerszerk.h"
#include "masterdata/partnerszures.h"
#include "masterdata/termeknyilv.h"
#include "masterdata/termekszerk.h"
#include "masterdata/termekszures.h"
#include "common/szuresablakkeret.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

const QString kTermeknyilv = QStringLiteral("TermeknyilvForm");
const QString kPartnernyilv = QStringLiteral("PartnernyilvForm");

// The right is checked first, and without it the window test does not run. The pickers use this
// check as well, so a product cannot be picked while the register is open in the background.
bool termekNyithato() {
  return JogosultsagEllenorzes(QStringLiteral("TERMEKNYILV_BELEP")) &&
         !AblakHatterbenNyitva({kTermeknyilv, QStringLiteral("TermekSzuresForm")});
}

bool partnerNyithato() {
  return JogosultsagEllenorzes(QStringLiteral("PARTNERNYILV_BELEP")) &&
         !AblakHatterbenNyitva({kPartnernyilv, QStringLiteral("PartnerSzuresForm")});
}

// A single allowed warehouse shows its own minimum stock.
bool egyetlenRaktar() {
  // A list of "3" counts as single, "3,5" does not, and neither does an empty list.
  const QString raktarak = EngedelyezettRaktarakLekerdezes();
  return !raktarak.isEmpty() && !raktarak.contains(QLatin1Char(','));
}

}  // namespace

void TermeknyilvantartasMegnyitasa(const QString& mod, const QString& elore) {
  if (!termekNyithato())
    return;
  // The register keeps a pointer to the filter form, so the form is declared first and thus
  // destroyed last.
  TTermekSzuresForm szuro;
  TTermeknyilvForm ablak(&szuro);
  ablak.RaktarID = 0;
  // A ready query in elore wins over mod. Only the last branch presets the status filter; the
  // others leave it as the form created it.
  if (!elore.isEmpty()) {
    szuro.TermekLekerdezes = elore;
    ablak.RaktarID = -1;
  } else if (mod == QLatin1String("INFOPULT")) {
    szuro.MinKeszletCombo->setCurrentIndex(0);
    szuro.KeszletkezelesCombo->setCurrentIndex(0);
    ablak.RaktarID = egyetlenRaktar() ? 0 : -1;
  } else if (mod.startsWith(QLatin1String("DUPLA_"))) {
    // "DUPLA_CIKKSZAM" leaves "CIKKSZAM", which turns on one duplicate filter and also becomes the
    // search column.
    const QString mezo = mod.mid(6);
    szuro.DuplaMegnevezes = mezo == QLatin1String("MEGNEVEZES");
    szuro.DuplaTermekkod = mezo == QLatin1String("TERMEKKOD");
    szuro.DuplaCikkszam = mezo == QLatin1String("CIKKSZAM");
    ablak.KeresoOszlop = mezo;
  } else {
    szuro.StatuszCombo->setCurrentIndex(0);
  }
  // The pickers clamp this to 0 or more, so -1 is passed only when browsing.
  ablak.KivalasztasID = -1;
  ModalMutat(&ablak);
}

void PartnernyilvantartasMegnyitasa() {
  if (!partnerNyithato())
    return;
  TPartnerSzuresForm szuro;
  szuro.StatuszCombo->setCurrentIndex(0);
  TPartnernyilvForm ablak(&szuro);
  ablak.KivalasztasID = -1;
  ModalMutat(&ablak);
}

bool TermekValasztas(TTermekValasztas& v) {
  if (!termekNyithato())
    return false;
  TTermekSzuresForm szuro;
  szuro.StatuszCombo->setCurrentIndex(0);
  if (v.CsakKeszletkezelt)
    szuro.KeszletkezelesCombo->setCurrentIndex(0);
  if (v.CsakOsszetevokbol)
    szuro.OsszetevokCombo->setCurrentIndex(0);
  // The fourth list decides whether filters are carried over, but all four are dereferenced, so a
  // caller that sets it has to set the other three too.
  if (v.SzuroAdatok && v.SzuroListak[3])
    szuro.TermekSzuroAdatokBetoltese(*v.SzuroAdatok, *v.SzuroListak[0], *v.SzuroListak[1], *v.SzuroListak[2],
                                     *v.SzuroListak[3]);
  TTermeknyilvForm ablak(&szuro);
  ablak.KeresoOszlop = v.KeresoOszlop;
  ablak.RaktarID = v.RaktarID;
  ablak.KivalasztasID = std::max(0, v.KivalasztasID);
  ablak.KeresoSzoveg = v.KeresoSzoveg;
  ablak.KeresettNev = v.KeresettNev;
  if (ModalMutat(&ablak) != QDialog::Accepted)
    return false;
  v.ID = ablak.AktualisID();
  v.Megnevezes = ablak.AktualisErtek(QStringLiteral("megnevezes")).toString();
  v.ValasztottRaktarID = ablak.ValasztottRaktarID();
  // The callback gets the window while it still exists; the reference must not be kept after this
  // function returns.
  if (v.Kivalasztva)
    v.Kivalasztva(ablak);
  // Reached only after acceptance, so cancelling does not overwrite the caller's saved filters.
  if (v.SzuroAdatok && v.SzuroListak[3])
    szuro.TermekSzuroAdatokElmentese(*v.SzuroAdatok, *v.SzuroListak[0], *v.SzuroListak[1], *v.SzuroListak[2],
                                     *v.SzuroListak[3]);
  return true;
}

bool PartnerValasztas(TPartnerValasztas& v) {
  if (!partnerNyithato())
    return false;
  TPartnerSzuresForm szuro;
  szuro.StatuszCombo->setCurrentIndex(0);
  TPartnernyilvForm ablak(&szuro);
  ablak.KivalasztasID = std::max(0, v.KivalasztasID);
  ablak.KeresoSzoveg = v.KeresoSzoveg;
  // The typed name is searched only when there is no stored partner; otherwise the id alone
  // selects the row.
  if (v.KivalasztasID <= 0)
    ablak.KeresettNev = v.KeresettNev;
  if (ModalMutat(&ablak) != QDialog::Accepted)
    return false;
  v.ID = ablak.AktualisID();
  v.Nev = ablak.AktualisErtek(QStringLiteral("szlanev")).toString();
  if (v.Kivalasztva)
    v.Kivalasztva(ablak);
  return true;
}

TPartnerValasztas DokumentumPartnerValasztas(int ugyfelId, const QString& keresoSzoveg, const QString& beirtNev) {
  TPartnerValasztas v;
  v.KivalasztasID = ugyfelId;
  v.KeresoSzoveg = keresoSzoveg;
  if (ugyfelId <= 0)
    v.KeresettNev = beirtNev;
  return v;
}

// The commands passed on capture nothing, so they stay valid however long the receiver keeps them.
void NyilvantartasokTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  FoablakAblakok().TermeknyilvantartasMegnyitasa = TermeknyilvantartasMegnyitasa;
  PartnerszerkTelepitese();
  TermekszerkTelepitese();
  parancsBeallitas(QStringLiteral("TermekekBtn"), [] { TermeknyilvantartasMegnyitasa(QString(), QString()); });
  parancsBeallitas(QStringLiteral("PartnerekBtn"), [] { PartnernyilvantartasMegnyitasa(); });
  parancsBeallitas(QStringLiteral("LabelDB6InfoPanel"),
                   [] { TermeknyilvantartasMegnyitasa(QStringLiteral("INFOPULT"), QString()); });
}

namespace {

// Works for both picker structures because each has KivalasztasID and KeresettNev. A field with
// TorzsID 12 opens on that row; one with 0 searches for its typed text.
template <typename TValasztas>
TValasztas MezoValasztasa(const TSzovegMezo& mezo) {
  TValasztas v;
  v.KivalasztasID = mezo.TorzsID;
  if (mezo.TorzsID <= 0)
    v.KeresettNev = mezo.Szoveg->text();
  return v;
}

}  // namespace

void PartnerMezoValasztas(TSzovegMezo& mezo) {
  // The picker works on this local copy, so the field is touched only after a successful choice.
  auto v = MezoValasztasa<TPartnerValasztas>(mezo);
  if (PartnerValasztas(v))
    TSzuresAblakKeret::TorzsbolValasztas(mezo, v.ID, v.Nev);
}

void TermekMezoValasztas(TSzovegMezo& mezo) {
  auto v = MezoValasztasa<TTermekValasztas>(mezo);
  if (TermekValasztas(v))
    TSzuresAblakKeret::TorzsbolValasztas(mezo, v.ID, v.Megnevezes);
}
