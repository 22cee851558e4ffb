/*
 * Builds the work-sheet filter window and turns its entries into SQL conditions with a matching
 * readable description. The constructor lays out the tabs from the base class's row builders and
 * finishes by resetting the filter. Feltetelek then walks through the same fields, appending a
 * piece to the condition list and one to the description list for each field in use. Users limited
 * to certain warehouses get an extra condition whatever they entered.
 */
#include "sales/munkalapszures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

#include "common/ablakelemek.h"
#include "common/keszlet.h"
#include "common/megjelenites.h"
#include "common/szurofeltetel.h"
#include "masterdata/nyilvantartasok.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

TMunkalapSzuresForm::TMunkalapSzuresForm(QWidget* parent)
    : TSzolgSzuresKeret(QStringLiteral("MunkalapSzuresForm"), QStringLiteral("Munkalapok szűrése"), parent) {
  TLapSorok lap = Lap(QStringLiteral("&Munkalap szerint [ Alt+S ]"));
  SorszamSor(lap);
  PartnerSor(lap);
  eszkozazonosito =
      SzovegSor(lap, QStringLiteral("Eszköz azonosító:"), QStringLiteral("eszkozazonosito"), 30, SzurModok);
  eszkozneve = SzovegSor(lap, QStringLiteral("Eszköz neve:"), QStringLiteral("eszkozneve"), 100, TorzsSzurModok);
  eszkozneve->Mod->setObjectName(QStringLiteral("eszkozneveszurmod"));
  EszkozTallozBtn = KepesGomb(this, QStringLiteral("EszkozTallozBtn"), QStringLiteral("Keresés [F4]"),
                              QStringLiteral("SMKereses"));
  EszkozTallozBtn->setAutoDefault(false);
  eszkozneve->Szoveg->parentWidget()->layout()->addWidget(EszkozTallozBtn);
  // Changing the search mode forgets the product picked from the register, so the filter goes back
  // to comparing the typed name.
  connect(eszkozneve->Mod, &QComboBox::currentIndexChanged, this, [this] { eszkozneve->TorzsID = 0; });
  const auto eszkozKereses = [this] { TermekMezoValasztas(*eszkozneve); };
  connect(EszkozTallozBtn, &QPushButton::clicked, this, eszkozKereses);
  // The shortcut belongs to the whole window, but the device field is on the first tab, so F4 does
  // nothing while another tab is open.
  new QShortcut(QKeySequence(Qt::Key_F4), this, [this, eszkozKereses] {
    if (Lapok->currentIndex() == 0)
      eszkozKereses();
  });
  tartozekok = SzovegSor(lap, QStringLiteral("Átvett tartozékok:"), QStringLiteral("tartozekok"), 255, SzurModok, 2);
  munkaleirasa = SzovegSor(lap, QStringLiteral("Munka megnevezése:"), QStringLiteral("munkaleirasa"), 80, SzurModok);
  kelt = DatumTartomanySor(lap, QStringLiteral("Munkalap kelte:"), QStringLiteral("kelt"));
  hatarido = DatumTartomanySor(lap, QStringLiteral("Vállalási határidő:"), QStringLiteral("hatarido"));
  elkeszult = DatumTartomanySor(lap, QStringLiteral("Elkészülés napja:"), QStringLiteral("elkeszult"));
  atadva = DatumTartomanySor(lap, QStringLiteral("Átadás napja:"), QStringLiteral("atadva"));
  OsszegSorok(lap);
  felsomegjegyzes = MegjegyzesSor(lap, QStringLiteral("Hiba/munka leírása:"), QStringLiteral("felsomegjegyzes"));
  alsomegjegyzes = MegjegyzesSor(lap, QStringLiteral("Nyilvános megjegyzés:"), QStringLiteral("alsomegjegyzes"));
  belsomegjegyzes = MegjegyzesSor(lap, QStringLiteral("Belső megjegyzés:"), QStringLiteral("belsomegjegyzes"));
  QGridLayout* jobb = JobbOszlop(lap);
  DevizanemCheckLista(jobb, 0, 0, DevizanemLista);
  CheckLista(jobb, 1, 0, QStringLiteral("Prioritás"), QStringLiteral("PrioritasCLB"), PrioritasLista,
             &TMunkalapSzuresForm::PrioritasCheckBoxFeltoltes);
  // The order of the boxes carries meaning: the first stands for status 1 and the last for status
  // 4, and Feltetelek counts through them in this order. The captions are reused there in the
  // description.
  const QList<QCheckBox*> allapotok = AllapotCsoport(
      jobb, 2, QStringLiteral("Munkalap állapota szerint"),
      {{"CBUj", "Új munkalap"}, {"CBFolyamatban", "Folyamatban"}, {"CBElkeszult", "Elkészült"}, {"CBLezart", "Lezárt"}},
      QStringLiteral("Kérem, határozza meg a munkalap állapotát legalább 1 szempont szerint!"));
  CBUj = allapotok[0];
  CBFolyamatban = allapotok[1];
  CBElkeszult = allapotok[2];
  CBLezart = allapotok[3];
  // "U" limits the line conditions to work sheets, as in the warehouse condition of Feltetelek.
  TetelLap(QStringLiteral("Munkalapon lévő &tételek szerint [ Alt+T ]"), QStringLiteral("U"), 0);
  CsoportLap(QStringLiteral("Munkalapcsoport"), QStringLiteral("Munkalapcsop1CLB"), QStringLiteral("U"));
  TLapSorok kollegak = Lap(QStringLiteral("&Kollégák szerint [ Alt+K ]"));
  atvette = SzovegSor(kollegak, QStringLiteral("Partnertől átvette:"), QStringLiteral("atvette"), 50, SzurModok);
  atadta = SzovegSor(kollegak, QStringLiteral("Partnernek átadta:"), QStringLiteral("atadta"), 50, SzurModok);
  szerelo = SzovegSor(kollegak, QStringLiteral("Felelős szerelő:"), QStringLiteral("szerelo"), 50, SzurModok);
  // Has to stay last, since the reset needs the controls created above.
  SzuresTorlese();
}

QWidget* TMunkalapSzuresForm::ElsoDatumMezo() const { return kelt.Tol; }

void TMunkalapSzuresForm::PrioritasCheckBoxFeltoltes(TSzuresCsopLista& lista, QListWidget& box) {
  // Emptied first, so filling the list again does not double the entries.
  lista.clear();
  for (int p = 1; p <= 5; ++p)
    lista.append({QString::number(p), PrioritasNeve(p), false});
  CsoportListaMegjelenites(lista, box);
}

// True only for a user without a warehouse limit. For a limited user Feltetelek adds the header's
// own warehouse condition instead.
bool TMunkalapSzuresForm::RaktarTetelFeltetel() const { return EngedelyezettRaktarakLekerdezes().trimmed().isEmpty(); }

bool TMunkalapSzuresForm::Feltetelek(QStringList& w, QStringList& l) const {
  // The helpers take plain literals: column names are ASCII, while the descriptions have accented
  // letters and need UTF-8 decoding.
  const auto szoveg = [&w, &l](const TSzovegMezo* mezo, const char* oszlop, const char* felirat) {
    return SzovegFeltetel(w, l, *mezo, QString::fromLatin1(oszlop), QString::fromUtf8(felirat));
  };
  const auto datum = [&w, &l](const TDatumTartomany& mezo, const char* oszlop, const char* felirat) {
    return DatumFeltetel(w, l, mezo, QString::fromLatin1(oszlop), QString::fromUtf8(felirat));
  };
  // The |= matters: unlike ||, it evaluates its right side even when volt is already true, so each
  // field gets to add its condition.
  bool volt = TartomanyFeltetel(w, l, *sorszam, QStringLiteral("d.id"), QStringLiteral("a munkalap sorszáma"));
  volt |= PartnerFeltetel(w, l, QStringLiteral("d"));
  volt |= szoveg(eszkozazonosito, "d.eszkozazonosito", "az eszköz azonosító");
  // Here || is wanted: if a product picked from the register gave a condition on its id, the typed
  // name is skipped; otherwise the name is compared as text.
  volt |= TorzsAzonositoFeltetel(w, l, *eszkozneve, QStringLiteral("d.termekid"),
                                 QStringLiteral("az eszköz belső sorszáma: ")) ||
          szoveg(eszkozneve, "d.eszkozneve", "az eszköz neve");
  volt |= szoveg(tartozekok, "d.tartozekok", "az átvett tartozék");
  volt |= szoveg(munkaleirasa, "d.munkaleirasa", "a munka megnevezése");
  volt |= datum(kelt, "d.kelt", "a munkalap kelte");
  volt |= datum(hatarido, "d.hatarido", "a vállalási határidő");
  volt |= datum(elkeszult, "d.elkeszult", "az elkészülés napja");
  volt |= datum(atadva, "d.atadva", "az átadás napja");
  volt |= OsszegFeltetelek(w, l, QStringLiteral("d"), QStringLiteral("munkalap"));
  volt |= MegjegyzesFeltetel(w, l, *felsomegjegyzes, QStringLiteral("munkalap"), QStringLiteral("d.felsomegjegyzes"),
                             QStringLiteral("a hiba/munka leírása"));
  volt |= MegjegyzesFeltetel(w, l, *alsomegjegyzes, QStringLiteral("munkalap"), QStringLiteral("d.alsomegjegyzes"),
                             QStringLiteral("a munkalap nyilvános megjegyzése"));
  volt |= ReszletFeltetel(w, l, *belsomegjegyzes, QStringLiteral("d.belsomegjegyzes"),
                          QStringLiteral("a munkalap belső megjegyzése"));
  volt |= CsoportSzures(w, l, DevizanemLista, QStringLiteral("d.devizanem"), QStringLiteral("a munkalap pénzneme"));
  volt |= CsoportSzures(w, l, PrioritasLista, QStringLiteral("d.prioritas"), QStringLiteral("a prioritás"));
  volt |= CsoportFeltetelek(w, l, QStringLiteral("d"), QStringLiteral("a munkalapcsoport"));
  volt |= szoveg(atvette, "d.atvette", "az átvevő kolléga neve");
  volt |= szoveg(atadta, "d.atadta", "az átadó kolléga neve");
  volt |= szoveg(szerelo, "d.szerelo", "a felelős szerelő neve");
  // With all four boxes ticked the status restricts nothing, so neither a condition nor a
  // description is added.
  if (!(CBUj->isChecked() && CBFolyamatban->isChecked() && CBElkeszult->isChecked() && CBLezart->isChecked())) {
    QString leiras = QStringLiteral("a munkalap állapota szerint:");
    int statusz = 0;
    // Unticked statuses are excluded one by one. With only the first and third boxes ticked, the
    // conditions are d.statusz<>2 and d.statusz<>4, and the description names the two ticked ones.
    // The counter is raised before the test, so it runs from 1 to 4.
    for (QCheckBox* doboz : {CBUj, CBFolyamatban, CBElkeszult, CBLezart}) {
      ++statusz;
      if (doboz->isChecked())
        leiras += QLatin1Char(' ') + doboz->text().toLower() + QLatin1Char(',');
      else
        w << QStringLiteral(" AND (d.statusz<>") + QString::number(statusz) + QStringLiteral(") ");
    }
    l << leiras;
    volt = true;
  }
  // New sheets may have no lines yet: they always pass. The ids are
  // parsed integers only.
  const QString raktarak = EngedelyezettRaktarakLekerdezes().trimmed();
  // An empty list means no limit on warehouses, so the result depends only on the fields above.
  if (raktarak.isEmpty())
    return volt;
  // For warehouses 2 and 5 a sheet passes if its status is 1 or if at least one of its lines is in
  // 2 or 5. The test on fejtipus is needed because BIZTETEL holds other documents' lines too,
  // whose fejid may be the same number.
  w << QStringLiteral("AND ( (d.statusz=1) OR (d.id in (select mt2.fejid from biztetel mt2 where mt2.fejtipus='U' "
                      "and mt2.raktarid in (") +
           SQLAzonositoLista(raktarak) + QStringLiteral("))) ) ");
  // The comma tells several warehouses from one. Only a single id can be converted to a number for
  // the name lookup, so several get a general text.
  l << (raktarak.contains(QLatin1Char(','))
            ? QStringLiteral("érintett raktár: csak a kezelésre jogosult raktárak,")
            : QStringLiteral("érintett raktár: kezelésre jogosult raktár \"") + RaktarNevLekerdezes(raktarak.toInt()) +
                  QStringLiteral("\","));
  // True even if the user filled in nothing, because the warehouse condition was added.
  return true;
}
