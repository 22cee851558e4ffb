/*
 * Adapts the common register frame to partners. The constructor passes in the fixed settings,
 * reads the price category names and wires the commands; the overrides then supply the list query,
 * the columns and the values computed per row. The filter dialog is shared state: it adds the
 * query's conditions, names the group columns and lends its name field to the quick filter. Field
 * names tie the parts together, so a column needs either a matching name in the query or a branch
 * in SzamitottErtek.
 */
#include "masterdata/partnernyilv.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSqlRecord>
#include <QTableView>

#include "common/beallitasok.h"
#include "common/foablakhivasok.h"
#include "common/postazasicim.h"
#include "common/szurtnyilvantartasok.h"
#include "imports/partnerimport.h"
#include "masterdata/partneregyediarak.h"
#include "masterdata/partneretikett.h"
#include "masterdata/partnernyilvmuveletek.h"
#include "masterdata/partnernyomt.h"
#include "masterdata/partnerszures.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"

namespace {

// The listed partner's mailing address on an envelope.
void boritekCimzes(TPartnernyilvForm* nyilv) {
  // The row count is tested first, so an empty list neither asks for the right nor reads a row.
  if (nyilv->SorDarab() == 0 || !JogosultsagEllenorzes(QStringLiteral("BORITEK_CIMZESE")))
    return;
  // The envelope window is reached through a registered function; while none is registered, the
  // user only gets a message.
  if (!SzurtNyilvantartasok().Boritek)
    return TajekoztatoUzenet(QStringLiteral("Hamarosan"));
  const auto mezo = [nyilv](const char* nev) { return nyilv->AktualisErtek(QString::fromLatin1(nev)).toString(); };
  // This editor is never shown; it merely collects the address lines that PostazasiCimKitoltese
  // writes, and its plain text is passed on. The arguments run name, city, street, post code,
  // country, unlike PartnerEtikettSzoveg, and as all are strings the compiler would not notice a
  // swap.
  QPlainTextEdit memo;
  PostazasiCimKitoltese(memo, mezo("posnev"), mezo("posvaros"), mezo("poscim"), mezo("posirsz"), mezo("posorszag"), 0);
  SzurtNyilvantartasok().Boritek(memo.toPlainText());
}

// Runs while the base class is being constructed, so it must not depend on members of the form.
// TempTabla has to equal the table name that ListaSQL creates, and the sort and name fields must
// be among its columns.
TNyilvantartasBeallitas beallitas() {
  TNyilvantartasBeallitas b;
  b.AblakNev = QStringLiteral("PartnernyilvForm");
  b.Cim = QStringLiteral("Partnernyilvántartás");
  b.DarabSzo = QStringLiteral("partner");
  b.NincsIlyenUzenet = QStringLiteral("Nincs ilyen partner!");
  b.TempTabla = QStringLiteral("tempugyfelek");
  b.GridKulcs = QStringLiteral("Partnernyilvantartas");
  b.SugoLap = QStringLiteral("partnernyilvantartas.htm");
  b.KezdoRendezoMezo = QStringLiteral("SZLANEV");
  b.NevMezo = QStringLiteral("SZLANEV");
  b.FelajanlasKulcs = QStringLiteral("Partner felajánlás mező");
  b.FelajanlasAlap = QStringLiteral("SZLANEV");
  return b;
}

}  // namespace

TPartnernyilvForm::TPartnernyilvForm(TPartnerSzuresForm* szuro, QWidget* parent)
    : TNyilvantartasKeret(beallitas(), szuro, parent), SzuresForm(szuro) {
  // The setting keys count from 1 and the array from 0: index 0 reads "1.egységár név" and falls
  // back to "1. egységár". The names are read once here, so an open register keeps them when the
  // setting changes.
  for (int i = 0; i < 4; ++i)
    ArkategoriaNevek[i] = BeallitasOlvas(QString::number(i + 1) + QStringLiteral(".egységár név"),
                                         QString::number(i + 1) + QStringLiteral(". egységár"));
  parancsok();
}

// The order matters: menu entries are created first, and the binding calls at the end look some of
// them up by caption.
void TPartnernyilvForm::parancsok() {
  UjAction->setText(QStringLiteral("Új partner"));
  // New, edit and copy are connected only if the partner editor is registered. They differ just in
  // the IDs passed: (0, 0) for new, (ID, 0) for edit, (0, ID) for copy.
  if (FoablakAblakok().PartnerszerkForm) {
    ParancsBekotes(UjAction, [this] { szerkesztes(0, 0); });
    ParancsBekotes(ModositAct, [this] { szerkesztes(AktualisID(), 0); });
    SorosParancs(MasolasAct, [this] { szerkesztes(0, AktualisID()); });
    UjAction->setToolTip(QStringLiteral("Új partner rögzítése"));
  }
  PartnerListaNyomtatasBekotes(this);
  MenuCim(Jobbgombosmenu, QStringLiteral("Partnerhez kapcsolódó műveletek:"));
  Jobbgombosmenu->addAction(ModositAct);
  Jobbgombosmenu->addAction(MasolasAct);
  Jobbgombosmenu->addAction(ToroltAct);
  QAction* boritek = Parancs(QStringLiteral("BoritekAct"), QStringLiteral("Boríték címzése"), Qt::CTRL | Qt::Key_B);
  ParancsBekotes(boritek, [this] { boritekCimzes(this); });
  // Both menus get the same entries. The envelope action is one shared object, so its shortcut and
  // enabled state are common to both, while egyediArakMenupont creates a separate action for each
  // menu.
  for (QMenu* menu : {Jobbgombosmenu, EgyebMenu}) {
    KesobbiMenupont(menu, QStringLiteral("Partner bizonylatainak áttekintése"));
    egyediArakMenupont(menu);
    menu->addAction(boritek);
    // PartnerEtikettBekotes searches for the caption "Etikett nyomtatás", so the text must stay
    // identical in both places.
    for (const char* felirat : {"Etikett nyomtatás", "Rejtett állapot visszavonása"})
      KesobbiMenupont(menu, QString::fromUtf8(felirat));
  }
  auto* import = EgyebMenu->addMenu(QStringLiteral("Adatok beemelése Excel-ből"));
  // The mode letter is converted into a string owned by each connection, so the two entries share
  // one handler but start different imports.
  for (const auto& [felirat, mod] : {std::pair{"Új partnerek beemelése", "U"},
                                     std::pair{"Meglévő partnerek adatainak frissítése", "M"}})
    connect(import->addAction(QString::fromUtf8(felirat)), &QAction::triggered, this,
            [this, mod = QString::fromLatin1(mod)] {
              // A cancelled or failed import leaves the list as it is. After a successful one
              // PozicioID is cleared before Frissites, so the reload works with 0 and not with an
              // earlier value.
              if (!PartnerImportMeghivas(mod, this))
                return;
              PozicioID = 0;
              Frissites();
              wwDBGrid1->setFocus();
            });
  KesobbiParancs(Parancs(QStringLiteral("PartnerSzamlaiAct"), QString(), Qt::CTRL | Qt::Key_S));
  // Must follow the loop above: before it, the label entries do not exist and nothing would be
  // connected.
  PartnerEtikettBekotes(this);
  PartnerNyilvMuveletekBekotes(this);
}

void TPartnernyilvForm::egyediArakMenupont(QMenu* menu) {
  connect(menu->addAction(QStringLiteral("Partner egyedi árai/kedvezményei")), &QAction::triggered, this, [this] {
    // Categories 1 to 4 map to array indexes 0 to 3, so 2 gives ArkategoriaNevek[1]. Anything
    // else, including NULL read as 0, gives an empty name and never indexes outside the array.
    const int kategoria = AktualisErtek(QStringLiteral("arkategid")).toInt();
    if (SorDarab() > 0 && JogosultsagEllenorzes(QStringLiteral("PARTNER_MEGTEKINT")))
      PartnerEgyediArakMegnyitasa(AktualisID(), objectName(), AktualisErtek(QStringLiteral("szlanev")).toString(),
                                  kategoria >= 1 && kategoria <= 4 ? ArkategoriaNevek[kategoria - 1] : QString(),
                                  AktualisErtek(QStringLiteral("kedvezmeny")).toDouble());
  });
}

// At most one of the two IDs is non-zero in the calls made here; both zero means a blank new
// partner.
void TPartnernyilvForm::szerkesztes(int partnerId, int masolandoId) {
  AdatlapSzerkesztes(QStringLiteral("PARTNER"), PartnerAdatlapMeghivas, partnerId, masolandoId);
}

QStringList TPartnernyilvForm::ListaSQL(QStringList& leiras) {
  // The pieces form one statement. Group and payment names come from subselects, so a partner
  // without a group stays listed with NULL instead of dropping out as in an inner join. Without
  // comments the two columns are still present as typed NULLs, which keeps the table's shape the
  // same in both cases.
  QStringList sql{
      QStringLiteral("create temp table tempugyfelek as "),
      QStringLiteral("select u.id,u.buildno,u.szlanev,u.szlaorszag,u.szlairsz,u.szlavaros,u.szlacim,u.posnev,"
                     "u.posorszag,u.posirsz,u.posvaros,u.poscim,"),
      QStringLiteral("u.kapcsolattarto,u.telefon,u.fax,u.bankszamlaszam,u.email,u.web,u.adoszam,u.euadoszam,"
                     "u.azonosito,u.kedvezmeny,u.torolt,u.fizmodkod,u.arkategid,u.szamlazasimod,"),
      MegjegyzesekIs ? QStringLiteral("u.megjegyzes,u.megjegyzesszla,")
                     : QStringLiteral("cast(NULL as text) as megjegyzes,cast(NULL as text) as megjegyzesszla,"),
      QStringLiteral("(select cs.megnevezes from csoportok cs where cs.id=u.csoport1) ucsop1, "),
      QStringLiteral("(select cs.megnevezes from csoportok cs where cs.id=u.csoport2) ucsop2, "),
      QStringLiteral("(select cs.megnevezes from csoportok cs where cs.id=u.csoport3) ucsop3, "),
      QStringLiteral("(select f.megnevezes from fizmod f where f.id=u.fizmodkod) fizetesimod "),
      QStringLiteral("from ugyfel u where u.id>0 ")};
  // Has to come last: the text already ends in a where clause, which the filter's conditions
  // extend. The filter also receives leiras to describe them.
  SzuresForm->Feltetelek(sql, leiras);
  return {sql.join(QLatin1Char('\n'))};
}

// Names starting with CALC have no column in the query and are answered by SzamitottErtek; the
// others must exist there.
QList<TNyilvOszlop> TPartnernyilvForm::Oszlopok() const {
  const auto o = [](const char* mezo, const char* felirat, int szelesseg, bool lathato = true) {
    return TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), szelesseg, lathato};
  };
  QList<TNyilvOszlop> l{o("ID", "Kód", 6),
                        o("SZLANEV", "Név", 40),
                        o("ADOSZAM", "Adószám", 13),
                        o("EUADOSZAM", "EU Adószám", 13),
                        o("SZLAORSZAG", "Ország", 15),
                        o("SZLAIRSZ", "Irsz.", 6),
                        o("SZLAVAROS", "Város", 20),
                        o("SZLACIM", "Cím", 35),
                        o("KAPCSOLATTARTO", "Kapcsolattartó", 25),
                        o("TELEFON", "Telefon", 25),
                        o("FAX", "FAX", 25),
                        o("EMAIL", "E-mail", 35),
                        o("WEB", "Weboldal címe", 30),
                        o("BANKSZAMLASZAM", "Bankszámlaszám", 26),
                        o("AZONOSITO", "Egyedi azonosító", 16),
                        o("FIZETESIMOD", "Fizetési mód", 15),
                        o("CALCARKATEGORIA", "Árkategória", 15)};
  // Addresses the post code column by position, so inserting or removing a column before it means
  // adjusting this index.
  l[5].Igazitas = Qt::AlignHCenter;
  l << TNyilvOszlop{QStringLiteral("KEDVEZMENY"), QStringLiteral("Kedvezmény"), 10, true, {}, 2, QStringLiteral("%")};
  // Field names UCSOP1 to UCSOP3 match the query's aliases, while the captions come from the
  // filter dialog.
  for (int i = 1; i <= 3; ++i)
    l << TNyilvOszlop{QStringLiteral("UCSOP") + QString::number(i), SzuresForm->CsoportNev(i), 20};
  l << o("CALCSZAMLAZASIMOD", "Számla típus", 12, false);
  return l;
}

// Called with the raw row, from which it reads the stored codes. Unknown codes show as empty text;
// a field not handled here returns an invalid QVariant.
QVariant TPartnernyilvForm::SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const {
  if (mezo == QLatin1String("CALCARKATEGORIA")) {
    const int kategoria = sor.value(QStringLiteral("arkategid")).toInt();
    return kategoria >= 1 && kategoria <= 4 ? ArkategoriaNevek[kategoria - 1] : QString();
  }
  if (mezo == QLatin1String("CALCSZAMLAZASIMOD")) {
    const QString mod = sor.value(QStringLiteral("szamlazasimod")).toString();
    if (mod == QLatin1String("P"))
      return QStringLiteral("Papír");
    if (mod == QLatin1String("E"))
      return QStringLiteral("NAV e-számla");
    return mod == QLatin1String("D") ? QStringLiteral("EDI e-számla") : QString();
  }
  return {};
}

// Returns the filter dialog's own field, so quick filter and dialog work on the same name text.
TSzovegMezo* TPartnernyilvForm::VillamSzuresMezo() const { return SzuresForm->nev; }
