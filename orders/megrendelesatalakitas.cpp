// The customer-order register's conversions: one table of the seven
// kinds, each made from the current order, from several picked or from the
// whole list, and the batch of invoices.
#include "orders/megrendelesatalakitas.h"

#include <QAction>
#include <QHash>
#include <QMenu>

#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "common/kiallitas.h"
#include "common/kozos.h"
#include "common/tetelszabalyok.h"
#include "documents/szamlakiallit.h"
#include "invoices/kotegeltszamlazas.h"
#include "orders/megrendelesnyilv.h"
#include "orders/megrendelesstatusz.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/szallmegrendelesrogzit.h"
#include "retail/boltieladas.h"
#include "retail/boltieladasrogzit.h"
#include "sales/dijbekerokiallit.h"
#include "sales/munkalapkiallit.h"
#include "sales/szallitolevel.h"
#include "sales/szallitolevelkiallit.h"
#include "sales/tigkiallit.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"
#include "taxauthority/navunit.h"

namespace {

// Turns customer orders into seven kinds of document, driven by one table whose rows hold the
// right, the window opener and the follow-up status of each kind. The register builds its commands
// and then its menus from that table. A single order goes through EgyRendelesbolBizonylat; picked
// orders and the whole list go through TobbRendelesbolBizonylat, which reads the wanted kind from
// the member TobbRendelesCel, so that has to be set first. Both end in MegrendelesCelMegnyitas,
// whose one-letter answer decides the status the orders get. Batch invoicing borrows the invoice
// row and leaves the shared path before any single document is opened.
const QString kForras = QStringLiteral("MEGRENDELES");
const QString kSzamla = QStringLiteral("SZAMLA");
const QString kKotegelt = QStringLiteral("KOTEGELT-SZAMLA");
const QString kNyugta = QStringLiteral("NYUGTA");
const QString kSzallitolevel = QStringLiteral("SZALLITOLEVEL");
const QString kDijbekero = QStringLiteral("DIJBEKERO");
const QString kSzMegrendeles = QStringLiteral("SZMEGRENDELES");
const QString kMunkalap = QStringLiteral("MUNKALAP");
const QString kTig = QStringLiteral("TELJIGAZOLAS");

// Wraps a right's code in a function, so the right is asked at each use and not once when the
// static table is built. The code is copied into the lambda as a QString.
std::function<bool()> jog(const char* kod) {
  return [k = QString::fromLatin1(kod)] { return JogosultsagEllenorzes(k); };
}

// Fills the fields that differ in every row; RaktarJog, KeszletTabla and MenuBeallitas keep their
// defaults and are set afterwards for the few kinds that need them. Captions are read as UTF-8
// because of their accented letters, while command names and statuses are plain Latin-1.
TMegrendelesCel cel(const QString& szo, const char* parancs, const char* felirat, std::function<bool()> j,
                    TForrasMegnyitas megnyitas, const char* statusz) {
  TMegrendelesCel c;
  c.Szo = szo;
  c.ParancsNev = QString::fromLatin1(parancs);
  c.Felirat = QString::fromUtf8(felirat);
  c.Jog = std::move(j);
  c.Megnyitas = std::move(megnyitas);
  c.Statusz = QString::fromLatin1(statusz);
  return c;
}

bool statuszJog() {
  const TMainFormAdatok& f = Foablak();
  return JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("V_MEGRENDELES_STATUSZ"), f.CegID, f.FelhasznaloID, true);
}

// Only shows the refusal. The result is always false, and both callers ignore it and return on
// their own.
bool csakForint() {
  FigyelmeztetoUzenet(QStringLiteral("Csak forintos pénznemű megrendelésből rögzíthető nyugtás eladás!"));
  return false;
}

// What the checks of a conversion from several orders read of a listed one.
struct TListazottRendeles {
  // The rows are filled by position in listaSorok, so the order of these fields must match the
  // values there; two swapped strings would still compile.
  int ugyfel = 0, nullas = 0;
  double brutto = 0;
  QString fizmod, szallmod, devizanem, felhasznalo, tizedesek, irsz, varos, cim, adoszam, euadoszam, nev;
};

// Reads the listed orders once into a table keyed by order id, so the checks need no query per
// order. An id that is not in the list later yields a default row with ugyfel 0, which the checks
// refuse as an unidentified order.
QHash<int, TListazottRendeles> listaSorok() {
  QHash<int, TListazottRendeles> sorok;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,ugyfelid,nullastermekid,brutto,fizetesimod,szallitasimod,devizanem,felhasznalonev,"
                        "tizedesbeallitasok,szlairsz,szlavaros,szlacim,adoszam,euadoszam,ugyfelnev "
                        "from tempmegrendelesek"));
  const auto s = [&q](const char* mezo) { return q.AsString(QString::fromLatin1(mezo)); };
  for (; !q.Eof(); q.Next())
    sorok.insert(q.AsInteger(QStringLiteral("id")),
                 {q.AsInteger(QStringLiteral("ugyfelid")), q.AsInteger(QStringLiteral("nullastermekid")),
                  q.AsFloat(QStringLiteral("brutto")), s("fizetesimod"), s("szallitasimod"), s("devizanem"),
                  s("felhasznalonev"), s("tizedesbeallitasok"), s("szlairsz"), s("szlavaros"), s("szlacim"),
                  s("adoszam"), s("euadoszam"), s("ugyfelnev")});
  return sorok;
}

// Joins the ids without spaces or brackets, so 12, 15 and 19 give "12,15,19"; a caller that needs
// the bracketed form adds the brackets itself.
QString idLista(const QList<int>& idk) {
  QStringList s;
  for (int id : idk)
    s << QString::number(id);
  return s.join(QLatin1Char(','));
}

}  // namespace

const QList<TMegrendelesCel>& MegrendelesCelok() {
  // Built on the first call and never changed afterwards, so the pointers MegrendelesCel hands out
  // stay valid until the program ends.
  static const QList<TMegrendelesCel> celok = [] {
    QList<TMegrendelesCel> l{
        cel(kDijbekero, "MegrendelesbolDijbekeroAct", "Megrendelésből díjbekérő készítése", jog("DIJBEKERO_UJ"),
            ForrasKiallitasMegnyitas(&DijbekeroKiallitas, kForras), "F"),
        cel(kMunkalap, "MegrendelesbolMunkalapAct", "Megrendelésből munkalap készítése", jog("MUNKALAP_UJ"),
            ForrasKiallitasMegnyitas(&MunkalapKiallitas, kForras), "E"),
        cel(kNyugta, "MegrendelesbolNyugtaAct", "Megrendelésből nyugtás eladás rögzítése", jog("NYUGTA_UJ"),
            ForrasRekordMegnyitas(&BoltieladasRogzites, kForras), "E"),
        cel(kSzMegrendeles, "MegrendelesbolSzallMegrendelesAct", "Megrendelésből szállítói megrendelés készítése",
            [] {
              // A supplier order needs two rights, the second being the one to see purchase
              // prices; it is asked only when the first is granted.
              return JogosultsagEllenorzes(QStringLiteral("SZ_MEGRENDELES_UJ")) &&
                     JogosultsagEllenorzes(QStringLiteral("BESZERZESIAR_MEGTEKINT"));
            },
            ForrasRekordMegnyitas(std::function<int(const TSzallMegrendeles&)>(
                                      [](const TSzallMegrendeles& m) { return SzallMegrendelesRogzites(m); }),
                                  kForras),
            ""),
        cel(kSzallitolevel, "MegrendelesbolSzallitolevelAct", "Megrendelésből szállítólevél készítése",
            jog("SZALLITOLEVEL_UJ"), ForrasRekordMegnyitas(&SzallitolevelKiallitas, kForras), "E"),
        cel(kSzamla, "MegrendelesbolSzamlaAct", "Megrendelésből számla készítése",
            [] { return SzamlaKiallitasJogosultsag(false); },
            [](int forras, const QString& lista) { return SzamlaKiallitas(forras, kForras, lista, 0); }, "E"),
        cel(kTig, "MegrendelesbolTeljIgazolasAct", "Megrendelésből teljesítési igazolás rögzítése", jog("TIG_UJ"),
            ForrasKiallitasMegnyitas(&TigKiallitas, kForras), "F")};
    // These settings go by position: 0 is the payment request, 1 the work sheet, 4 the delivery
    // note, 5 the invoice and 6 the completion certificate. Inserting or moving a row above means
    // changing these indexes too.
    l[0].RaktarJog = l[6].RaktarJog = false;
    l[1].MenuBeallitas = QStringLiteral("Munkalap funkció");
    l[4].KeszletTabla = QStringLiteral("SZALLITOLEVEL");
    l[5].KeszletTabla = QStringLiteral("SZAMLA");
    return l;
  }();
  return celok;
}

// The batch word "KOTEGELT-SZAMLA" has no row and gives nullptr here, so callers that may hold it
// look up the invoice word instead.
const TMegrendelesCel* MegrendelesCel(const QString& szo) {
  for (const TMegrendelesCel& c : MegrendelesCelok())
    if (c.Szo == szo)
      return &c;
  return nullptr;
}

QString MegrendelesCelMegnyitas(const TMegrendelesCel& c, int elsoId, const QString& devizanem,
                                const QString& forrasIdLista) {
  // This sees only the currency it is given, which for several orders is the first one's;
  // TobbRendelesbolBizonylat has by then tested the currency of every order.
  if (c.Szo == kNyugta && !DevizanemForint(devizanem)) {
    csakForint();
    return QString();
  }
  const int mentett = c.Megnyitas(elsoId, forrasIdLista);
  if (mentett <= 0)
    return QString();
  if (c.KeszletTabla.isEmpty())
    return QStringLiteral("I");
  // The stock mark of the saved document is the answer. A blank one becomes "N", because callers
  // take an empty string to mean that nothing was saved.
  const QString mozgato = BizonylatKeszletmozgato(c.KeszletTabla, mentett);
  return mozgato.isEmpty() ? QStringLiteral("N") : mozgato;
}

// ---- the register ----

void TMegrendelesnyilvForm::atalakitasParancsok() {
  for (const TMegrendelesCel& c : MegrendelesCelok()) {
    QAction* a = Parancs(c.ParancsNev, c.Felirat);
    m_atalakitasok.insert(c.Szo, a);
    SorosParancs(a, [this, szo = c.Szo] { EgyRendelesbolBizonylat(szo); });
  }
}

void TMegrendelesnyilvForm::atalakitasMenuk() {
  for (const TMegrendelesCel& c : MegrendelesCelok()) {
    QMenu* m = EgyebMenu->addMenu(c.Felirat);
    m_atalakitasMenuk.insert(c.Szo, m);
    // Adds an entry to this kind's submenu. The form is the receiver of the connection, so the
    // handler is dropped when the form is destroyed.
    const auto pont = [this, m](const char* felirat, const std::function<void()>& munka) {
      m->addAction(QString::fromUtf8(felirat), this, munka);
    };
    // Runs on every order of the current list. The kind is stored first because
    // TobbRendelesbolBizonylat takes it from the member and not as a parameter.
    const auto tablazat = [this](const QString& szo) {
      TobbRendelesCel = szo;
      TobbRendelesbolBizonylat(ListaAzonositok());
    };
    QAction* egy = m_atalakitasok.value(c.Szo);
    if (c.Szo != kSzamla) {
      m->addAction(QStringLiteral("Kiválasztott megrendelés alapján"), egy, &QAction::trigger);
      pont("Több kiválasztott megrendelés alapján", [this, szo = c.Szo] { ValasszonTetelt(szo); });
      pont("Aktuális táblázat alapján", [tablazat, szo = c.Szo] { tablazat(szo); });
      continue;
    }
    m->addAction(QStringLiteral("Kiválasztott megrendelésből 1 számla"), egy, &QAction::trigger);
    pont("Több kiválasztott megrendelésből 1 számla", [this] { ValasszonTetelt(kSzamla); });
    pont("Aktuális táblázat alapján 1 számla", [tablazat] { tablazat(kSzamla); });
    m->addSeparator();
    // The batch right comes on top of the ordinary invoice right, which ValasszonTetelt asks for
    // itself.
    pont("Kötegelt számlázás több kiválasztott megrendelésből", [this] {
      if (JogosultsagEllenorzes(QStringLiteral("SZAMLA_KOTEGELT")))
        ValasszonTetelt(kKotegelt);
    });
    // The row count is tested first, so an empty list ends quietly without asking for a right.
    pont("Kötegelt számlázás az aktuális táblázat alapján", [this, tablazat] {
      if (SorDarab() > 0 && JogosultsagEllenorzes(QStringLiteral("SZAMLA_KOTEGELT")))
        tablazat(kKotegelt);
    });
  }
  // Visibility is worked out each time a menu opens, so it follows the current row's status and
  // the current company setting.
  for (QMenu* menu : {EgyebMenu, Jobbgombosmenu})
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { atalakitasMenuLathatosag(menu); });
}

// The work-sheet entries follow the main menu's; fulfilment only for open
// orders.
void TMegrendelesnyilvForm::atalakitasMenuLathatosag(QMenu* menu) {
  for (const TMegrendelesCel& c : MegrendelesCelok()) {
    // A kind without a setting is always shown. The work sheet names one, and since the default is
    // "0" it stays hidden until the setting is "1". The main menu hides the whole submenu, the
    // context menu just the single command.
    const bool lathato =
        c.MenuBeallitas.isEmpty() || BeallitasOlvas(c.MenuBeallitas, QStringLiteral("0")) == QLatin1String("1");
    (menu == EgyebMenu ? m_atalakitasMenuk.value(c.Szo)->menuAction() : m_atalakitasok.value(c.Szo))
        ->setVisible(lathato);
  }
  const QString statusz = AktualisErtek(QStringLiteral("statusz")).toString().trimmed();
  if (QAction* telj = findChild<QAction*>(QStringLiteral("CalcTeljAct"))) {
    // Statuses "E" and "K" count as closed and hide the command. While orders are being picked it
    // stays visible for an open order but cannot be used.
    const bool nyitott = statusz != QLatin1String("E") && statusz != QLatin1String("K");
    telj->setVisible(nyitott);
    telj->setEnabled(nyitott && !KijeloloMod());
  }
}

void TMegrendelesnyilvForm::EgyRendelesbolBizonylat(const QString& szo) {
  const TMegrendelesCel* c = MegrendelesCel(szo);
  if (!c || SorDarab() == 0)
    return;
  const int id = AktualisID();
  // The checks run from left to right and the first refusal ends the conversion, so no document
  // window opens unless all of them pass.
  if ((c->RaktarJog && !raktarJog(id)) || !c->Jog() || !SajatJog(QStringLiteral("USER_OWNVIEW")) ||
      !BeazonositottRendeles(false) || !tizedesekJok(id))
    return;
  // Read before the window opens, so the status decisions below rest on what the order had before
  // the conversion.
  const QString statusz = AktualisErtek(QStringLiteral("statusz")).toString().trimmed();
  const QString eredmeny = MegrendelesCelMegnyitas(*c, id, AktualisErtek(QStringLiteral("devizanem")).toString(), {});
  if (eredmeny.isEmpty())
    return;
  PozicioID = id;
  const bool szamlazo = szo == kSzamla || szo == kNyugta;
  if (szamlazo)
    WebshopRendelesSzamlazva(QString::number(id));
  if (c->Statusz == QLatin1String("E")) {
    // Offers "E" unless the order already has it. If the user declines or lacks the status right,
    // the order gets "K" only when the document counts as stock-moving. For example, an invoice
    // answering "N" leaves the status alone and just refreshes, while one answering "I" sets "K".
    // The second argument is false for invoices and receipts, which have already gone through
    // WebshopRendelesSzamlazva above.
    if (statusz != QLatin1String("E") && statuszJog() &&
        IgenNemKerdes(QStringLiteral("Szeretné a megrendelést Elintézett állapotra állítani?"), QStringLiteral("Kérdés")))
      MegrendelesStatuszAllit(QStringLiteral("E"), !szamlazo, true);
    // A settled order stays settled.
    else if (statusz != QLatin1String("E") && (eredmeny == QLatin1String("I") || szo == kNyugta || szo == kMunkalap))
      MegrendelesStatuszAllit(QStringLiteral("K"), false, true);
    else
      Frissites();
  } else if (c->Statusz == QLatin1String("F") && statusz.isEmpty() && statuszJog() &&
             IgenNemKerdes(QStringLiteral("Szeretné a megrendelés állapotát folyamatban lévőre állítani?"),
                           QStringLiteral("Kérdés"))) {
    MegrendelesStatuszAllit(QStringLiteral("F"), false, true);
  } else {
    Frissites();
  }
}

void TMegrendelesnyilvForm::ValasszonTetelt(const QString& szo) {
  if (SorDarab() == 0 || KijeloloMod())
    return;
  // A batch has no row of its own and uses the invoice's, while TobbRendelesCel below keeps the
  // batch word so that the two can be told apart later.
  const TMegrendelesCel* c = MegrendelesCel(szo == kKotegelt ? kSzamla : szo);
  if (!c || !c->Jog())
    return;
  TobbRendelesCel = szo;
  TajekoztatoUzenet(QStringLiteral("Dupla kattintással jelölje ki a kívánt megrendeléseket, majd végezetül nyomja meg "
                                   "a Kiválasztás gombot!"));
  // Only the form is captured; the kind is taken from TobbRendelesCel when the choice is made.
  // Selection mode therefore has to be off on entry, or a second call would change the kind of a
  // selection already under way.
  KijeloloModBe(
      [this](const QList<int>& kijeloltek) {
        if (kijeloltek.size() < 2) {
          FigyelmeztetoUzenet(QStringLiteral("Jelöljön ki legalább 2 megrendelést!"));
          return;
        }
        // Puts the picked orders into list order, whatever order they were clicked in: 7, 3, 5
        // picked from a list showing 3, 5, 7 becomes 3, 5, 7. This matters because the first one
        // is the base of the comparisons and is passed to the window as the leading source. Ids no
        // longer in the list drop out.
        QList<int> sorrendben;
        for (int id : ListaAzonositok())
          if (kijeloltek.contains(id))
            sorrendben << id;
        TobbRendelesbolBizonylat(sorrendben);
      },
      kijelolesbenTiltottak());
}

void TMegrendelesnyilvForm::TobbRendelesbolBizonylat(const QList<int>& idk) {
  const QString szo = TobbRendelesCel;
  const bool kotegelt = szo == kKotegelt;
  const TMegrendelesCel* c = MegrendelesCel(kotegelt ? kSzamla : szo);
  if (!c || idk.isEmpty())
    return;
  // A list of one row takes the single-order path with its own checks and status questions. A
  // batch over one row thus becomes an ordinary invoice, since c is the invoice row.
  if (SorDarab() == 1) {
    EgyRendelesbolBizonylat(c->Szo);
    return;
  }
  // The whole-list entries arrive here without having asked for the kind's right; picked orders
  // have passed it once already.
  if (!c->Jog())
    return;
  const bool navUser = !BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty();
  const QHash<int, TListazottRendeles> sorok = listaSorok();
  const TListazottRendeles elso = sorok.value(idk.first());
  const TMainFormAdatok& f = Foablak();
  bool tobbPartner = false, tobbSzallmod = false, masFelhasznalo = false, negativKerdezve = false;
  // Faults that forbid the document return at the first order that has them. Differences the user
  // may accept are only collected in flags and asked about once after the loop, however many
  // orders differ.
  for (int id : idk) {
    const TListazottRendeles s = sorok.value(id);
    // Mixed customers are no obstacle for a supplier order or for a batch, which makes one invoice
    // per order. The other kinds merge the orders into one document and so ask about it.
    tobbPartner |= szo != kSzMegrendeles && !kotegelt && s.ugyfel != elso.ugyfel;
    tobbSzallmod |= szo == kSzallitolevel && s.szallmod != elso.szallmod;
    masFelhasznalo |= !f.Rendszergazda() && !SajatBizonylat(s.felhasznalo);
    if (s.ugyfel == 0 || s.nullas > 0) {
      FigyelmeztetoUzenet(QStringLiteral("Csak már beazonosított megrendelésekből készíthető bizonylat!"));
      return;
    }
    if (!kotegelt) {
      // Payment requests, receipts and invoices need one payment method for all orders; the other
      // kinds merge orders with different ones.
      if ((szo == kDijbekero || szo == kNyugta || szo == kSzamla) && s.fizmod != elso.fizmod) {
        FigyelmeztetoUzenet(QStringLiteral("Csak azonos fizetési módú megrendelések vonhatók össze!"));
        return;
      }
      if (szo == kNyugta && !DevizanemForint(s.devizanem)) {
        csakForint();
        return;
      }
      if (szo != kSzMegrendeles && s.devizanem != elso.devizanem) {
        FigyelmeztetoUzenet(QStringLiteral("Csak azonos pénznemű megrendelések vonhatók össze!"));
        return;
      }
      if (c->RaktarJog && !raktarJog(id))
        return;
      // The merging rules end here; the checks below apply to batches only.
      continue;
    }
    // Postcode, town and address are all required, and blanks count as empty. One incomplete order
    // stops the whole batch, and the message names its id so that it can be found.
    if (s.irsz.trimmed().isEmpty() || s.varos.trimmed().isEmpty() || s.cim.trimmed().isEmpty()) {
      FigyelmeztetoUzenet(QStringLiteral("Az irányítószám, város, cím adatmezők kitöltése szükséges a számlázáshoz!\r"
                                         "(Rendelés sorszáma: ") +
                          QString::number(id) + QLatin1Char(')'));
      return;
    }
    // Asked once for the whole batch and only when the NAV user is set: orders totalling -500 and
    // -800 raise one question, not two.
    if (navUser && !negativKerdezve && s.brutto < 0) {
      negativKerdezve = true;
      if (!IgenNemKerdes(QStringLiteral("A NAV álláspontja alapján önálló számla nem lehet negatív végösszegű, ilyen "
                                        "esetben a kapcsolódó előzmény számlát kell helyesbíteni!\rBiztosan folytatja "
                                        "a számla kiállítását a saját felelősségére?"),
                         QStringLiteral("Figyelmeztetés")))
        return;
    }
    // Unlike the negative total, this is asked for each order lacking both tax numbers, with the
    // buyer's name, and a single no stops the whole batch.
    if (s.adoszam.trimmed().isEmpty() && s.euadoszam.trimmed().isEmpty() &&
        !IgenNemKerdes(QStringLiteral("Figyelem! Nem adta meg a vevő (") + s.nev +
                           QStringLiteral(") adószámát!\rBiztos benne, hogy a vevő se nem magánszemély, se nem cég, "
                                          "hanem adószám nélküli gazdasági társaság?"),
                       QStringLiteral("Kérdés")))
      return;
  }
  // Others' orders: the right to view another user's documents.
  if (masFelhasznalo && !SajatBizonylatJogosultsag(QStringLiteral("USER_OWNVIEW"), QString(), false))
    return;
  // Selection mode is still on when picked orders arrive, so it tells which word the questions
  // below should use.
  const QString halmaz = KijeloloMod() ? QStringLiteral("kijelölés") : QStringLiteral("lista");
  if (tobbPartner &&
      !IgenNemKerdes(QStringLiteral("A ") + halmaz +
                         QStringLiteral(" több különböző partnerhez tartozó megrendelést tartalmaz!\r\rBiztos benne, "
                                        "hogy a ") +
                         halmaz +
                         QStringLiteral(" alapján szeretné a bizonylatot kiállítani?\r(A bizonylat kiállítása "
                                        "képernyőn a vevő kézi kiválasztása szükséges!)"),
                     QStringLiteral("Figyelem")))
    return;
  if (tobbSzallmod &&
      !IgenNemKerdes(QStringLiteral("A ") + halmaz +
                         QStringLiteral(" több különböző szállítási módot tartalmaz!\r\rBiztos benne, hogy a ") +
                         halmaz + QStringLiteral(" alapján szeretné a szállítólevelet kiállítani?"),
                     QStringLiteral("Figyelem")))
    return;
  // Each order is tested with its own decimals and currency, and one failure refuses the whole set
  // before any window opens.
  for (int id : idk) {
    const TListazottRendeles s = sorok.value(id);
    if (!TizedesbeallitasokEllenorzes(s.tizedesek, s.devizanem, false))
      return;
  }
  SorraAllas(idk.first());
  if (kotegelt) {
    if (!SzamlaKeltEllenorzes(QDate::currentDate()) || !OnlineKovSorszamEllenorzesMehet())
      return;
    TKotegeltSzamlazasNyitas nyitas;
    nyitas.RendelesIDk = idk;
    // The batch window gets the web-shop and status functions to call itself, so this branch
    // returns without reaching the status question below.
    nyitas.WebshopRendelesSzamlazva = &WebshopRendelesSzamlazva;
    nyitas.MegrendelesekStatuszIras = &MegrendelesekStatuszIras;
    const int eredmeny = KotegeltSzamlazasMegnyitasa(nyitas);
    // Selection mode ends whatever the batch window returned, whereas the list is refreshed only
    // when it was accepted.
    if (KijeloloMod())
      KijeloloModKi();
    if (eredmeny == QDialog::Accepted) {
      PozicioID = idk.first();
      Frissites();
    }
    return;
  }
  // The window gets the first id and the bracketed list of all, for example 12 and "(12,15,19)".
  const QString eredmeny =
      MegrendelesCelMegnyitas(*c, idk.first(), elso.devizanem, QLatin1Char('(') + idLista(idk) + QLatin1Char(')'));
  if (eredmeny.isEmpty())
    return;
  bool elintezett = false;
  if (!c->Statusz.isEmpty()) {
    const bool e = c->Statusz == QLatin1String("E");
    const bool igen =
        statuszJog() && IgenNemKerdes(e ? QStringLiteral("Szeretné a megrendeléseket Elintézett állapotra állítani?")
                                        : QStringLiteral("Szeretné a megrendelések állapotát folyamatban lévőre "
                                                         "állítani?"),
                                      QStringLiteral("Kérdés"));
    // A yes gives the kind's own status. Without it, only a stock-moving "E" kind falls back to
    // "K": a delivery note answering "I" sets "K", one answering "N" changes nothing, and neither
    // does a declined "F".
    const QString uj = igen ? c->Statusz : (e && eredmeny == QLatin1String("I") ? QStringLiteral("K") : QString());
    const bool irva = !uj.isEmpty() && MegrendelesekStatuszIras(idk, uj);
    elintezett = irva && uj == QLatin1String("E");
    // A failed status write does not undo the document, which is already saved; the user is only
    // told to set the statuses by hand.
    if (!uj.isEmpty() && !irva)
      FigyelmeztetoUzenet(
          QStringLiteral("A megrendelések állapotának tömeges átállítása nem sikerült! Kézi beállítás szükséges!"));
  }
  if (KijeloloMod())
    KijeloloModKi();
  PozicioID = idk.first();
  Frissites();
  // Invoices and receipts are reported whatever became of the status; other kinds only when "E"
  // was really written.
  if (szo == kSzamla || szo == kNyugta || elintezett)
    WebshopRendelesSzamlazva(idLista(idk));
}
