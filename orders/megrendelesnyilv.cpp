/*
 * Runs the register window of customer orders and the commands started from it: entry, copying,
 * deletion, confirmations, list printing and picking lists. ListaSQL creates the temporary table
 * tempmegrendelesek, and the footer sums, the row colours and the printed lists all work from that
 * listing. The constructor sets the filter and the decimals, then creates the actions and only
 * then the menus, which look up actions that already exist. Windows are opened through megnyitas,
 * which checks the access right and lets each entry point preset the filter before the window is
 * shown. MegrendelesnyilvTelepitese connects those entry points to the main window and to other
 * modules.
 */
#include "orders/megrendelesnyilv.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlRecord>
#include <QScopeGuard>
#include <QTableView>
#include <algorithm>

#include "common/beallitasok.h"
#include "common/datumido.h"
#include "common/devizaosszesites.h"
#include "common/devizatizedes.h"
#include "common/foablakhivasok.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/nyilvszures.h"
#include "common/postazasicim.h"
#include "masterdata/nyilvexport.h"
#include "masterdata/nyilvlistaexport.h"
#include "masterdata/nyilvmegnyitok.h"
#include "orders/megrendelesatalakitas.h"
#include "orders/megrendelesfelosztas.h"
#include "orders/megrendelesrogzit.h"
#include "orders/megrendeleslistanyomt.h"
#include "orders/megrendelesnyomt.h"
#include "orders/megrendelesszures.h"
#include "platform/db/lekerdezes.h"
#include "purchasing/szallmegrendeles.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

namespace {

// Also the key under which the opener is registered and the name searched for among the windows
// already open, so these uses have to agree.
const QString kAblakNev = QStringLiteral("MegrendelesnyilvForm");
// Has to match the table name written out in ListaSQL and in the queries of the list printing.
const QString kTabla = QStringLiteral("tempmegrendelesek");
const QString kBeallitasok = QStringLiteral("Beállítások");
// OszlopLablecek reads the sums by position, so the order net, VAT, gross is fixed.
const QStringList kOsszegMezok{QStringLiteral("NETTO"), QStringLiteral("AFA"), QStringLiteral("BRUTTO")};

TNyilvantartasBeallitas beallitas() {
  TNyilvantartasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Vevői megrendelések áttekintése");
  b.DarabSzo = QStringLiteral("db");
  b.TempTabla = kTabla;
  b.GridKulcs = QStringLiteral("Megrendelések V3");
  b.SugoLap = QStringLiteral("megrendeles.htm");
  b.KezdoRendezoMezo = QStringLiteral("KELT");
  b.NevMezo = QStringLiteral("UGYFELNEV");
  // The id decides between orders of the same day, which gives them a stable sequence.
  b.MasodikRendezoMezo = QStringLiteral("KELT,ID");
  b.ElsoSorra = RegistryOlvas(true, kBeallitasok, QStringLiteral("Számlák áttekintésénél ugrás az elejére"),
                              QStringLiteral("0")) == QLatin1String("1");
  b.TobbKijeloles = true;
  b.OszlopLablec = true;
  b.Bizonylat = {QStringLiteral("M"), QStringLiteral("MEGRENDELES"), QStringLiteral("V_MEGRENDELES"),
                 QStringLiteral("Ezt a megrendelést")};
  b.Bizonylat.Torolt = QStringLiteral("Ezt a megrendelést egy másik felhasználó törölte a rendszerből!");
  return b;
}

// Any other value gives a blank. This matters because ListaSQL first fills both fulfilment fields
// with a copy of the order's status: "F", "K" or "E" shows as nothing until "I", "R" or "N" is
// written there.
QString igenReszbenNem(const QVariant& v) {
  const QString s = v.toString().trimmed();
  if (s == QLatin1String("I"))
    return QStringLiteral("Igen");
  if (s == QLatin1String("R"))
    return QStringLiteral("Részben");
  return s == QLatin1String("N") ? QStringLiteral("Nem") : QString();
}


}  // namespace

// An empty, null or unknown status counts as a new order. The printed list uses the same function,
// so both show the same names.
QString MegrendelesStatuszNev(const QVariant& statusz) {
  const QString s = statusz.toString().trimmed();
  if (s == QLatin1String("F"))
    return QStringLiteral("Folyamatban");
  if (s == QLatin1String("K"))
    return QStringLiteral("Kiadva");
  return s == QLatin1String("E") ? QStringLiteral("Elintézett") : QStringLiteral("Új rendelés");
}

TMegrendelesnyilvForm::TMegrendelesnyilvForm(QWidget* parent) : TNyilvantartasKeret(beallitas(), nullptr, parent) {
  KeresoOszlop = QStringLiteral("UGYFELNEV");
  // Scales the width with the screen resolution: 1024 pixels at 96 dpi, 1280 at 120 dpi.
  // Multiplying before dividing keeps the whole-number division from losing the fraction.
  setMinimumWidth(1024 * logicalDpiX() / 96);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db from DEVIZANEM"));
  // With a single currency the amounts take the decimals of the main currency; as soon as there
  // are two, every amount is shown with 2, since one column has one format.
  OsszegTizedes = q.AsInteger(QStringLiteral("db")) < 2 ? Foablak().FoDevizaVegTizedes : 2;
  q.Close();
  SzuroAlaphelyzet();
  // On unless the setting says otherwise. It also decides whether the two fulfilment columns are
  // visible and is passed on to the filter dialog.
  TeljesithetosegSzamolas = BeallitasOlvas(QStringLiteral("Teljesithetoseg szamolas"), QStringLiteral("1")) ==
                            QLatin1String("1");
  // The actions have to exist before menuk() runs, because it finds several of them by name and
  // puts the others into the menus directly.
  parancsok();
  statuszParancsok();
  teljesithetosegParancsok();
  felosztasParancs();
  atalakitasParancsok();
  menuk();
}

TMegrendelesnyilvForm::~TMegrendelesnyilvForm() = default;

void TMegrendelesnyilvForm::SzuroAlaphelyzet() { MegrendelesSzuroAlaphelyzet(SzuroAdatok, SzuroListak); }

// Used only for the start from the main menu: it narrows the default filter to the reporting
// period and leaves out settled orders. The other openings keep the plain defaults and set their
// own conditions.
void TMegrendelesnyilvForm::InduloElsoalaphelyzet() {
  KimutatasIdoszak(SzuroAdatok.KeltTol, SzuroAdatok.KeltIg);
  SzuroAdatok.Elintezett = false;
}

bool TMegrendelesnyilvForm::SzuresMeghivasa(bool nincsFrissites) {
  return SzuroRekordSzures(*this, nincsFrissites, [this] {
    return MegrendelesSzuresDialogus(SzuroAdatok, SzuroListak, false, TeljesithetosegSzamolas, false, this);
  });
}

QStringList TMegrendelesnyilvForm::ListaSQL(QStringList& leiras) {
  // Both forms of the last element end in a complete WHERE condition, so that whatever follows can
  // simply be added with AND. The customer table is joined only when a partner group is selected.
  // nullastermekid counts the lines without an identified product; the row colour and
  // BeazonositottRendeles depend on it.
  QStringList sql{
      QStringLiteral("create temp table tempmegrendelesek as "),
      QStringLiteral("select m.id,m.iktatoszam,m.ugyfelid,m.ugyfelnev,m.kelt,m.hatarido,m.elintezve,m.devizanem,"
                     "m.webshopbol,m.felhasznalonev,"),
      QStringLiteral("m.posnev,m.posorszag,m.posirsz,m.posvaros,m.poscim,m.szlaorszag,m.szlairsz,m.szlavaros,m.szlacim,"
                     "m.adoszam,m.euadoszam,"),
      QStringLiteral("m.netto,m.afa,m.brutto,m.buildno,m.tizedesbeallitasok,m.statusz,m.statusz as teljstatusz,"
                     "m.statusz as keszleten,m.foglalas,m.kapcsolattarto,m.telefon,m.fax,m.email,m.kuponkod, "),
      QStringLiteral("(select f.megnevezes from fizmod f where f.id=m.fizmodkod) fizetesimod, "),
      QStringLiteral("(select szm.megnevezes from szallmod szm where szm.id=m.szallmodkod) szallitasimod, "),
      QStringLiteral("(select cs.megnevezes from csoportok cs where cs.id=m.csoport1) csoport1nev, "),
      QStringLiteral("(select count(mtx.id) from megrendelestetel mtx where mtx.fejid=m.id and mtx.termekid=0) "
                     "nullastermekid "),
      QStringLiteral("from megrendeles m "),
      MegrendelesPartnercsoportKijelolve(SzuroListak) ? QStringLiteral(",ugyfel u where u.id=m.ugyfelid ")
                                                      : QStringLiteral("where m.id>0 ")};
  // Adds to both lists: the SQL conditions go to sql, their readable descriptions to leiras.
  MegrendelesFeltetelek(sql, leiras, SzuroAdatok, SzuroListak);
  QStringList tetel;
  // Conditions on the lines go into a subselect and not a join, so an order with three matching
  // lines still appears once. The subselect has its own complete WHERE for the same reason as the
  // outer query, and the last element closes both brackets.
  if (MegrendelesTetelFeltetelek(tetel, leiras, QStringLiteral("mt"), SzuroAdatok, SzuroListak))
    sql << QStringLiteral("AND (m.id in (select mt.fejid from megrendelestetel mt ")
        << (MegrendelesTermekcsoportKijelolve(SzuroListak) ? QStringLiteral(",termek t where t.id=mt.termekid ")
                                                           : QStringLiteral("where mt.fejid>0 "))
        << tetel << QStringLiteral(")) ");
  // The pieces form one statement, so the list returned has a single element.
  return {sql.join(QLatin1Char('\n'))};
}

QList<TNyilvOszlop> TMegrendelesnyilvForm::Oszlopok() const {
  // Field names are plain ASCII, while the labels hold accented letters and have to be read as
  // UTF-8.
  const auto o = [](const char* mezo, const char* felirat, int szelesseg, bool lathato = true) {
    return TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), szelesseg, lathato};
  };
  const auto kozep = [](TNyilvOszlop oszlop) {
    oszlop.Igazitas = Qt::AlignHCenter;
    return oszlop;
  };
  // A calculated column does not exist in the temporary table, so sorting by it needs the stored
  // field behind it: CALCFOGLALAS sorts by FOGLALAS.
  const auto rendezo = [](TNyilvOszlop oszlop, const char* mezo) {
    oszlop.RendezoMezo = QString::fromLatin1(mezo);
    return oszlop;
  };
  QList<TNyilvOszlop> l{o("ID", "Sorszám", 7),
                        o("IKTATOSZAM", "Iktatószám", 12),
                        kozep(o("KELT", "Kelt", 12)),
                        o("UGYFELNEV", "Partner neve", 30),
                        o("FIZETESIMOD", "Fizetési mód", 16),
                        o("SZALLITASIMOD", "Szállítási mód", 16),
                        kozep(o("HATARIDO", "Váll. határidő", 12)),
                        kozep(o("ELINTEZVE", "Elintézve", 12)),
                        o("CALCSTATUSZNEV", "Állapot", 11),
                        rendezo(kozep(o("CALCFOGLALAS", "Foglalás", 7)), "FOGLALAS"),
                        rendezo(kozep(o("CALCTELJSTATUSZ", "Teljesíthető", 7, TeljesithetosegSzamolas)), "TELJSTATUSZ"),
                        rendezo(kozep(o("CALCKESZLETEN", "Készleten", 7, TeljesithetosegSzamolas)), "KESZLETEN"),
                        kozep(o("DEVIZANEM", "Pénzn.", 5))};
  // The three amounts share the decimals chosen in the constructor.
  for (const auto& [mezo, felirat] : {std::pair{"NETTO", "Nettó"}, std::pair{"AFA", "ÁFA"}, std::pair{"BRUTTO", "Bruttó"}})
    l << TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), 13, true, {}, OsszegTizedes};
  l << o("KAPCSOLATTARTO", "Kapcsolattartó", 30) << o("TELEFON", "Telefon", 15) << o("FAX", "FAX", 15)
    << o("EMAIL", "E-mail", 30) << o("KUPONKOD", "Kuponkód", 10) << o("CSOPORT1NEV", "Csoport", 15)
    << o("SZLAORSZAG", "Ország", 20) << o("SZLAIRSZ", "Irsz.", 6) << o("SZLAVAROS", "Város", 20)
    << o("SZLACIM", "Számlázási cím", 30) << o("ADOSZAM", "Adószám", 13) << o("EUADOSZAM", "EU adószám", 13)
    << o("POSNEV", "Címzett neve", 30) << o("POSORSZAG", "Ország (postázási)", 20)
    << o("POSIRSZ", "Irsz. (postázási)", 6) << o("POSVAROS", "Város (postázási)", 20)
    << o("POSCIM", "Postázási cím", 30);
  // Not shown, but declared because the code reads them from the current row: the colours, the
  // identification check and the calculated columns all use fields from this group.
  for (const char* rejtett : {"UGYFELID", "BUILDNO", "TIZEDESBEALLITASOK", "STATUSZ", "FOGLALAS", "NULLASTERMEKID",
                              "TELJSTATUSZ", "KESZLETEN", "WEBSHOPBOL", "FELHASZNALONEV"})
    l << o(rejtett, rejtett, 5, false);
  return l;
}

// Handles the four calculated columns of this register and leaves every other name to the base
// class.
QVariant TMegrendelesnyilvForm::SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const {
  if (mezo == QLatin1String("CALCSTATUSZNEV"))
    return MegrendelesStatuszNev(sor.value(QStringLiteral("statusz")));
  if (mezo == QLatin1String("CALCFOGLALAS"))
    return sor.value(QStringLiteral("foglalas")).toString() == QLatin1String("T") ? QStringLiteral("Aktív") : QString();
  if (mezo == QLatin1String("CALCTELJSTATUSZ"))
    return igenReszbenNem(sor.value(QStringLiteral("teljstatusz")));
  if (mezo == QLatin1String("CALCKESZLETEN"))
    return igenReszbenNem(sor.value(QStringLiteral("keszleten")));
  return TNyilvantartasKeret::SzamitottErtek(mezo, sor);
}

// The first condition that applies decides the colour, so the order of the tests is their
// priority. An issued order past its deadline keeps the issued colour, and a missing partner or
// product outranks an overdue deadline.
QColor TMegrendelesnyilvForm::SorSzin(const QSqlRecord& sor) const {
  if (sor.value(QStringLiteral("id")).toInt() == 0)
    return {};
  const TSzinek& sz = Szinek();
  const QString statusz = sor.value(QStringLiteral("statusz")).toString().trimmed();
  if (statusz == QLatin1String("K"))
    return WinSzin(sz.SzinHazipenztarZaras);
  if (statusz == QLatin1String("E"))
    return WinSzin(sz.SzinStatuszSikeres);
  if (sor.value(QStringLiteral("ugyfelid")).toInt() == 0 || sor.value(QStringLiteral("nullastermekid")).toInt() > 0)
    return WinSzin(sz.SzinStatuszSikertelen);
  const QVariant hatarido = sor.value(QStringLiteral("hatarido"));
  // An order due today is not yet late: with a deadline on the 10th the colour changes on the
  // 11th.
  if (!hatarido.isNull() && QDate::currentDate() > hatarido.toDate())
    return WinSzin(sz.SzinSzamlaLejartKintlevoseg);
  // Reached only by new orders that are identified and not overdue.
  if (statusz.isEmpty())
    return WinSzin(sz.SzinStatuszUj);
  return {};
}

// Besides returning the footer texts, it stores the sums and the currency in the window. The list
// printing passes the sums on, and the Excel export looks at the currency to decide whether to add
// up the amounts.
QHash<QString, QString> TMegrendelesnyilvForm::OszlopLablecek() {
  const TDevizaOsszesenek o = DevizaOsszesites(kTabla, kOsszegMezok, false);
  OsszegDevizanem = o.Devizanem.trimmed();
  OsszegNetto = o.Osszegek[0];
  OsszegAfa = o.Osszegek[1];
  OsszegBrutto = o.Osszegek[2];
  return EgyDevizasLablecek(o, kOsszegMezok, OsszegTizedes);
}

// ---- checks ----

bool TMegrendelesnyilvForm::raktarJog(int id) {
  return BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("MEGRENDELESTETEL"), QString(), id);
}

bool TMegrendelesnyilvForm::tizedesekJok(int id) {
  return TizedesbeallitasokEllenorzes(TizedesbeallitasokLekerdezes(id, QStringLiteral("megrendeles")),
                                      AktualisErtek(QStringLiteral("devizanem")).toString(), false);
}

bool TMegrendelesnyilvForm::BeazonositottRendeles(bool csendes) {
  // With no rows there is no current order to judge, so the answer is yes; callers that need an
  // order have to test for one themselves.
  if (SorDarab() == 0)
    return true;
  // The count comes from the listing, so it reflects the state at the last refresh. With csendes
  // set, the result is the same but no message appears.
  const int nullas = AktualisErtek(QStringLiteral("nullastermekid")).toInt();
  if (AktualisErtek(QStringLiteral("ugyfelid")).toInt() == 0) {
    if (!csendes)
      FigyelmeztetoUzenet(QStringLiteral("Ez a funkció nem elérhető, mert a vevő nincs azonosítva!"));
    return false;
  }
  if (nullas > 0) {
    if (!csendes)
      FigyelmeztetoUzenet(QStringLiteral("Ez a funkció nem elérhető, mert a megrendelés ") + QString::number(nullas) +
                          QStringLiteral(" azonosítatlan tételt tartalmaz!"));
    return false;
  }
  return true;
}

// ---- commands ----

void TMegrendelesnyilvForm::parancsok() {
  UjAction->setText(QStringLiteral("Új rendelés"));
  // The button carries a text of its own and does not follow the action, so it is changed
  // separately, if the window has it.
  if (auto* gomb = findChild<QPushButton*>(QStringLiteral("UjBtn")))
    gomb->setText(QStringLiteral("Új rendelés"));
  MasolasAct->setText(QStringLiteral("Meglévő alapján új megrendelés (másolás)"));
  // The callbacks ask for the current id when they run, not now, so they apply to the row selected
  // at that moment.
  TBizonylatKiallitas k;
  k.Ablak = [](int modositandoId, int masolandoId, int) {
    return MegrendelesRogzites(BizonylatNyito<TMegrendeles>(modositandoId, masolandoId, 0));
  };
  k.RaktarJog = [this] { return raktarJog(AktualisID()); };
  k.TizedesekJok = [this] { return tizedesekJok(AktualisID()); };
  k.MegtekintveNyilik = true;
  k.MasolasJog = QStringLiteral("_MEGTEKINT");
  // Only copying demands an identified partner and products. An unidentified order can still be
  // opened for modification, which is where the identification is made up for.
  k.MasolasFeltetel = [this] { return BeazonositottRendeles(false); };
  BizonylatParancsok(k);
  ToroltAct->setText(QStringLiteral("Megrendelés törlése"));
  SorosParancs(ToroltAct, [this] { Torles(); });
  ParancsBekotes(SzuresAct, [this] { SzuresMeghivasa(false); });
  // The defaults have to be back before the refresh, because the refresh builds the list from
  // them.
  ParancsBekotes(SzuresKiAct, [this] {
    SzuroAlaphelyzet();
    PozicioID = 0;
    Frissites();
  });

  MegrendelesNyomtAct =
      Parancs(QStringLiteral("MegrendelesNyomtAct"), QStringLiteral("Megrendelés nyomtatása"), Qt::Key_F9);
  SorosParancs(MegrendelesNyomtAct, [this] { MegrendelesVisszaigazolas(false); });
  EmailKuldVisszaigazolasAct = Parancs(QStringLiteral("EmailKuldVisszaigazolasAct"),
                                       QStringLiteral("Megrendelés visszaigazolás küldése e-mailben"), Qt::Key_F11);
  SorosParancs(EmailKuldVisszaigazolasAct, [this] { MegrendelesVisszaigazolas(true); });
  ListaNyomtatasAct =
      Parancs(QStringLiteral("ListaNyomtatasAct"), QStringLiteral("Lista nyomtatása"), Qt::SHIFT | Qt::Key_F9);
  SorosParancs(ListaNyomtatasAct, [this] { ListaNyomtatasMeghiv(QStringLiteral("MEGRENDELESLISTA"), QString()); });
  KiszedesiListaAct = Parancs(QStringLiteral("KiszedesiListaAct"), QStringLiteral("Kiszedési lista készítése"));
  SorosParancs(KiszedesiListaAct,
               [this] { ListaNyomtatasMeghiv(QStringLiteral("KISZEDESLISTA"), QStringLiteral("SINGLE")); });
  KiszedesiListaTobbAct =
      Parancs(QStringLiteral("KiszedesiListaTobbAct"), QStringLiteral("Több kiválasztott megrendelés alapján"));
  SorosParancs(KiszedesiListaTobbAct, [this] {
    // Asked before the selection starts, so that nobody marks orders in vain; ListaNyomtatasMeghiv
    // asks again before printing.
    if (!JogosultsagEllenorzes(QStringLiteral("V_MEGRENDELES_LISTANYOMTATAS")))
      return;
    TajekoztatoUzenet(QStringLiteral("Dupla kattintással jelölje ki a kívánt megrendeléseket, majd végezetül nyomja "
                                     "meg a Kiválasztás gombot!"));
    // Selection mode hands the marked ids to this callback. The second argument lists the actions
    // that are not available while orders are being marked.
    KijeloloModBe(
        [this](const QList<int>& kijeloltek) {
          // With fewer than two orders there is only a message, and ListaNyomtatasMeghiv, which
          // ends the selection mode, is not called.
          if (kijeloltek.size() < 2)
            FigyelmeztetoUzenet(QStringLiteral("Jelöljön ki legalább 2 megrendelést!"));
          else
            ListaNyomtatasMeghiv(QStringLiteral("KISZEDESLISTA"), QStringLiteral("SELECT"), kijeloltek);
        },
        kijelolesbenTiltottak());
  });
  KiszedesiListaTablazatAct =
      Parancs(QStringLiteral("KiszedesiListaTablazatAct"), QStringLiteral("Aktuális táblázat alapján"));
  SorosParancs(KiszedesiListaTablazatAct,
               [this] { ListaNyomtatasMeghiv(QStringLiteral("KISZEDESLISTA"), QStringLiteral("TABLAZAT")); });

  NyomtatasPopup = new QMenu(this);
  NyomtatasPopup->setObjectName(QStringLiteral("NyomtatasPopup"));
  NyomtatasPopup->addAction(QStringLiteral("Megrendelés visszaigazolás nyomtatása"), MegrendelesNyomtAct,
                            &QAction::trigger);
  NyomtatasPopup->addAction(ListaNyomtatasAct);
  ParancsBekotes(NyomtatasAct, [this] { NyomtatasPopup->popup(QCursor::pos()); });
  NyomtatasAct->setShortcut(Qt::ALT | Qt::Key_N);
  if (auto* cimke = findChild<QLabel*>(QStringLiteral("NyomtatasBtnBillentyu")))
    cimke->setText(QStringLiteral("[ Alt+N ]"));
  SorosParancs(ExcelAct, [this] { ExcelExport(); });

  UAdatlapAct = Parancs(QStringLiteral("UAdatlapAct"), QStringLiteral("Partner adatlapjának megtekintése"),
                        Qt::CTRL | Qt::Key_P);
  SorosParancs(UAdatlapAct, [this] {
    if (!JogosultsagEllenorzes(QStringLiteral("PARTNER_MEGTEKINT")))
      return;
    const int ugyfel = AktualisErtek(QStringLiteral("ugyfelid")).toInt();
    // An id of 0 means the partner was never identified, so there is no data sheet to open.
    if (ugyfel == 0)
      FigyelmeztetoUzenet(QStringLiteral("Ennek a partnernek nincs adatlapja!"));
    else
      PartnerAdatlapMeghivas(kAblakNev, ugyfel, 0);
  });
  BoritekAct = Parancs(QStringLiteral("BoritekAct"), QStringLiteral("Boríték címzése"), Qt::CTRL | Qt::Key_B);
  // The envelope to the order's own mailing address.
  if (!SzurtNyilvantartasok().Boritek)
    KesobbiParancs(BoritekAct);
  else
    ParancsBekotes(BoritekAct, [this] {
      if (!JogosultsagEllenorzes(QStringLiteral("BORITEK_CIMZESE")))
        return;
      // Reads a field of the current row. An empty register passes an empty address instead.
      const auto m = [this](const char* mezo) { return AktualisErtek(QString::fromLatin1(mezo)).toString(); };
      SzurtNyilvantartasok().Boritek(
          SorDarab() > 0 ? PostazasiCimSzoveg(m("posnev"), m("posvaros"), m("poscim"), m("posirsz"), m("posorszag"))
                         : QString());
    });
  ErintettTermekekAct = Parancs(QStringLiteral("ErintettTermekekAct"), QStringLiteral("Érintett termékek megtekintése"),
                                Qt::CTRL | Qt::Key_T);
  // The product register is opened through a function that the main window may not have supplied;
  // the action is then handed to KesobbiParancs.
  if (FoablakAblakok().TermeknyilvantartasMegnyitasa)
    SorosParancs(ErintettTermekekAct, [this] {
      // One argument carries both the query and its caption, divided by a bar. For order 12 it
      // reads "select termekid from megrendelestetel where fejid=12|12. sorszámú vevői
      // megrendelés".
      const QString id = QString::number(AktualisID());
      FoablakAblakok().TermeknyilvantartasMegnyitasa(
          QString(), QStringLiteral("select termekid from megrendelestetel where fejid=") + id + QLatin1Char('|') + id +
                         QStringLiteral(". sorszámú vevői megrendelés"));
    });
  else
    KesobbiParancs(ErintettTermekekAct);
}

QList<QAction*> TMegrendelesnyilvForm::kijelolesbenTiltottak() const {
  // Actions that would leave the list or open another window during selection. New commands of
  // this kind have to be added here or to m_kijelolesbenTiltottak; the conversions are included
  // through their table.
  return QList<QAction*>{UAdatlapAct,       BoritekAct,           MegrendelesNyomtAct,       EmailKuldVisszaigazolasAct,
                         ListaNyomtatasAct, KiszedesiListaAct,    KiszedesiListaTobbAct,     KiszedesiListaTablazatAct,
                         ErintettTermekekAct} +
         m_kijelolesbenTiltottak + m_atalakitasok.values();
}

void TMegrendelesnyilvForm::menuk() {
  const QAction* allapot = findChild<QAction*>(QStringLiteral("AllapotAct"));
  // Finds an action by its object name, so renaming one where it is created would make it
  // disappear from these menus without a compile error.
  const auto akcio = [this](const char* nev) { return findChild<QAction*>(QString::fromLatin1(nev)); };
  // Called before the entries below are added, so whatever it puts into EgyebMenu stands above
  // them.
  atalakitasMenuk();
  QMenu* kiszedes = EgyebMenu->addMenu(QStringLiteral("Kiszedési lista készítése"));
  kiszedes->addAction(QStringLiteral("Kiválasztott megrendelés alapján"), KiszedesiListaAct, &QAction::trigger);
  kiszedes->addActions({KiszedesiListaTobbAct, KiszedesiListaTablazatAct});
  EgyebMenu->addSeparator();
  EgyebMenu->addActions({akcio("MegrendelesFelosztasAct"), akcio("CalcTeljAct"), akcio("WebmegrendelesAct")});
  EgyebMenu->addSeparator();
  EgyebMenu->addActions({UAdatlapAct, ErintettTermekekAct, BoritekAct, EmailKuldVisszaigazolasAct});

  MenuCim(Jobbgombosmenu, QStringLiteral("Megrendeléshez kapcsolódó műveletek:"));
  // Adding an entry with a text and a trigger makes a separate menu item that starts the original
  // action, so the menu can show a shorter caption. Actions added directly keep their own text and
  // shortcut.
  Jobbgombosmenu->addAction(QStringLiteral("Módosítás"), ModositAct, &QAction::trigger);
  Jobbgombosmenu->addAction(QStringLiteral("Másolás"), MasolasAct, &QAction::trigger);
  Jobbgombosmenu->addAction(QStringLiteral("Törlés"), ToroltAct, &QAction::trigger);
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addAction(QStringLiteral("Megrendelés visszaigazolás nyomtatása"), MegrendelesNyomtAct,
                            &QAction::trigger);
  Jobbgombosmenu->addAction(EmailKuldVisszaigazolasAct);
  Jobbgombosmenu->addSeparator();
  // The conversions are looked up by the word of their target, in the order MegrendelesCelok
  // gives, so this part of the menu follows that list.
  for (const TMegrendelesCel& c : MegrendelesCelok())
    Jobbgombosmenu->addAction(m_atalakitasok.value(c.Szo));
  Jobbgombosmenu->addAction(KiszedesiListaAct);
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions({akcio("MegrendelesFelosztasAct"), akcio("CalcTeljAct")});
  Jobbgombosmenu->addAction(QStringLiteral("Állapot megváltoztatása"), allapot, &QAction::trigger);
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions({UAdatlapAct, ErintettTermekekAct, BoritekAct});
}

void TMegrendelesnyilvForm::Torles() {
  // Fixed at the start, so the checks, the question and the deletion all concern the same order.
  const int id = AktualisID();
  // The checks stop at the first refusal, and the user is asked to confirm only when all three
  // rights are there.
  if (!raktarJog(id) || !JogosultsagEllenorzes(QStringLiteral("V_MEGRENDELES_TOROL")) ||
      !SajatJog(QStringLiteral("USER_OWNDELETE")))
    return;
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy törölni szeretné ezt a megrendelést?"),
                     QStringLiteral("Sorszám (") + QString::number(id) + QLatin1Char(')')))
    return;
  // Only the order as listed.
  TListazottModositas m;
  m.Muvelet = TKapcsoltMuvelet::Torles;
  // Header and lines are deleted in one piece of work handed to ListazottModositas. The id is
  // captured by value, so the work does not depend on the row selected when it runs.
  m.Munka = [id](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("delete from MEGRENDELES where ID = ?"), {id});
    q.ExecSQL(QStringLiteral("delete from MEGRENDELESTETEL where FEJID = ?"), {id});
  };
  m.Hiba = QStringLiteral("A megrendelés törlése nem sikerült! Próbálja újra!");
  // On failure the list is left as it stands, without a refresh.
  if (!ListazottModositas(m))
    return;
  PozicioID = id;
  Frissites();
}

void TMegrendelesnyilvForm::ListaNyomtatasMeghiv(const QString& listaTipus, const QString& hatokor,
                                                 const QList<int>& kijeloltek) {
  const bool kijeloles = hatokor == QLatin1String("SELECT");
  // Ends the selection mode on every way out, including the early return below and the end of the
  // modal window. The flag is captured so that the other two scopes leave the mode alone.
  const auto kijelolesVege = qScopeGuard([this, kijeloles] {
    if (kijeloles)
      KijeloloModKi();
  });
  if (SorDarab() == 0 || !JogosultsagEllenorzes(QStringLiteral("V_MEGRENDELES_LISTANYOMTATAS")))
    return;
  TMegrendeleslistanyomtForm ablak(this, listaTipus);
  ablak.Jog = QStringLiteral("V_MEGRENDELES_LISTANYOMTATAS");
  // Only the picking list is narrowed to certain orders. The scope TABLAZAT sets no ids, and the
  // empty list makes KiszedesiSorok take every order of the current listing.
  if (listaTipus == QLatin1String("KISZEDESLISTA")) {
    if (hatokor == QLatin1String("SINGLE")) {
      ablak.MegrendelesIDLista = QLatin1Char('(') + QString::number(AktualisID()) + QLatin1Char(')');
      ablak.VevoNev = AktualisErtek(QStringLiteral("ugyfelnev")).toString();
    } else if (kijeloles && !kijeloltek.isEmpty()) {
      // Goes through the listing and not through the marks, so the numbers come out in the order
      // shown and ids that are not listed drop out. Orders 5 and 3 marked in a list of 3, 4, 5
      // give "(3,5)".
      QStringList idk;
      for (int id : ListaAzonositok())
        if (kijeloltek.contains(id))
          idk << QString::number(id);
      ablak.MegrendelesIDLista = QLatin1Char('(') + idk.join(QLatin1Char(',')) + QLatin1Char(')');
    }
  }
  ModalMutat(&ablak);
}

// Printing and e-mailing share the window and the rights; the flag only tells the window which of
// the two was asked for.
void TMegrendelesnyilvForm::MegrendelesVisszaigazolas(bool email) {
  if (!IrasJogEllenorzes({MegrendelesNyomtatasJogai}) || !SajatJog(QStringLiteral("USER_OWNVIEW")))
    return;
  TMegrendelesnyomtForm ablak(this);
  ablak.EmailKuldesre = email;
  ablak.MegrendelesID = AktualisID();
  ModalMutat(&ablak);
}

void TMegrendelesnyilvForm::ExcelExport() {
  // Mixed currencies: no sums of the amounts.
  NyilvListaExport(*this, QStringLiteral("V_MEGRENDELES_LISTANYOMTATAS"), QStringLiteral("Vevői megrendelések listája"),
                   OsszegDevizanem.isEmpty() ? QStringList() : kOsszegMezok);
}

// ---- opening ----

namespace {

// Common way in for every opening. The preparation runs on the finished window before it is shown,
// which is the time to preset the filter; if it returns false, the window is dropped unseen. An
// empty function is accepted and means no preparation.
void megnyitas(const std::function<bool(TMegrendelesnyilvForm&)>& elokeszites) {
  if (!JogosultsagEllenorzes(QStringLiteral("V_MEGRENDELES_BELEP")) || AblakHatterbenNyitva({kAblakNev}))
    return;
  TMegrendelesnyilvForm ablak;
  ablak.KivalasztasID = -1;
  if (elokeszites && !elokeszites(ablak))
    return;
  ModalMutat(&ablak);
}

// The main menu's start; the filter first when the user asks for it, and
// the register only when it was confirmed.
bool indulas(TMegrendelesnyilvForm& ablak) {
  // The starting period has to be in place first, so that the filter dialog offers it. The dialog
  // is told not to refresh, as the window is not yet showing a list.
  ablak.InduloElsoalaphelyzet();
  return !KimutatasElottSzures() || ablak.SzuresMeghivasa(true);
}

}  // namespace

void MegrendelesMegnyitasa(int id) {
  megnyitas([id](TMegrendelesnyilvForm& ablak) {
    // Equal limits leave just this order: 42 gives a range from "42" to "42". The reporting period
    // of the normal start is not applied here, so it does not hide an older order.
    ablak.SzuroAdatok.SorszamTol = ablak.SzuroAdatok.SorszamIg = QString::number(id);
    return true;
  });
}

// Registers the entry points, and has to run before the main window or another module uses them.
// Nothing is opened here; each function creates its window when it is called.
void MegrendelesnyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  parancsBeallitas(QStringLiteral("VmegrendelesM1"), [] { megnyitas(indulas); });
  parancsBeallitas(QStringLiteral("LabelDB8InfoPanel"), [] {
    megnyitas([](TMegrendelesnyilvForm& ablak) {
      // Switches off three of the status flags before the first listing, so the panel opens the
      // register with a different selection from the menu.
      ablak.SzuroAdatok.Folyamatban = ablak.SzuroAdatok.Kiadva = ablak.SzuroAdatok.Elintezett = false;
      return true;
    });
  });
  NyilvMegnyitok()[kAblakNev] = [](const TNyilvMegnyitas& m) {
    // Capturing by reference is enough, because megnyitas runs the preparation before it returns
    // and does not keep it.
    megnyitas([&m](TMegrendelesnyilvForm& ablak) {
      SzuroRekordElotoltes(ablak.SzuroAdatok, m);
      return true;
    });
    // The same answer whether the register was shown or refused for lack of rights.
    return false;
  };
  // Supplier orders use the same split window; the kind "SZ" tells it which sort of order it is
  // working on.
  SzallMegrendelesReszteljesites() = [](int id) { return MegrendelesFelosztas(id, QStringLiteral("SZ")); };
  SzurtNyilvantartasok().MegrendelesSzures = [](TMegrendelesSzuroAdatok& adatok, TMegrendelesSzuroListak& listak,
                                                QWidget* szulo) {
    return MegrendelesSzuresDialogus(adatok, listak, true, false, false, szulo);
  };
  SzurtNyilvantartasok().Megrendelesek = [](const TMegrendelesSzuroAdatok& adatok,
                                            const TMegrendelesSzuroListak& listak) {
    // The caller's filter replaces the defaults as a whole, both the values and the selected
    // lists, so the register shows what was set there and adds no starting period.
    megnyitas([&](TMegrendelesnyilvForm& ablak) {
      ablak.SzuroAdatok = adatok;
      ablak.SzuroListak = listak;
      return true;
    });
  };
}
