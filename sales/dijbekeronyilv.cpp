/*
 * Runs the register of payment requests: it lists them, turns them into other documents and sends
 * reminders or dunning letters for them. TSzolgNyilvKeret does the general work from the
 * description built by leiras, and the overrides supply what is specific to payment requests. The
 * constructor first creates the commands and then places them in the menus. Commands act on the
 * current row, and a conversion goes through atalakitas, which ties the new document to the
 * question about the request's status. The openers at the end set the filter before the list is
 * seen.
 */
#include "sales/dijbekeronyilv.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QMenu>
#include <QSqlRecord>

#include "common/megjelenites.h"
#include "documents/qvik.h"
#include "documents/szamlakiallit.h"
#include "finance/felszolitas.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "sales/dijbekerokiallit.h"
#include "sales/dijbekerolistanyomt.h"
#include "sales/dijbekeroszures.h"
#include "sales/szallitolevel.h"
#include "sales/szallitolevelkiallit.h"
#include "sales/szolgbizonylat.h"
#include "sales/tigkiallit.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kAblakNev = QStringLiteral("DijbekeronyilvForm");
const QString kSzuroNev = QStringLiteral("DijbekeroSzuresForm");
// The status value that felszolitasMeghivasa takes as accepted.
const QString kElfogadva = QStringLiteral("T");

TSzolgNyilvLeiras leiras() {
  TSzolgNyilvLeiras l;
  // Only the address is kept, so DijbekeroFajta must return an object that outlives the register.
  l.Fajta = &DijbekeroFajta();
  l.TempTabla = QStringLiteral("tempdijbekerok");
  l.JogElotag = QStringLiteral("DIJBEKERO");
  l.Szo = QStringLiteral("díjbekérő");
  // The payment method and the group are looked up by subselects, so a request whose method or
  // group is not found stays in the list with an empty name, where an inner join would drop it.
  // The raw statusz must stay among the columns, because the status text and the check before a
  // letter both read it.
  l.Oszlopok = QStringLiteral(
      "d.id,d.ugyfelid,d.ugyfelnev,d.kelt,d.esedekesseg,d.devizanem,d.arfolyam,d.felhasznalonev,"
      "d.netto,d.afa,d.brutto,d.fizetendo,d.buildno,d.tizedesbeallitasok,d.statusz, "
      "(select f.megnevezes from fizmod f where f.id=d.fizmodkod) fizetesimod, d.fizmodnyomt, "
      "(select cs.megnevezes from csoportok cs where cs.id=d.csoport1) csoport1nev");
  l.TetelListaCim = QStringLiteral("Díjbekérő-tételek listája");
  l.ListaCim = QStringLiteral("Díjbekérők listája");
  l.UjFelirat = QStringLiteral("Új díjbekérő");
  l.BizNyomtatasFelirat = QStringLiteral("Díjbekérő nyomtatása");
  l.EmailFelirat = QStringLiteral("Díjbekérő küldése");
  l.TorlesKerdes = QStringLiteral("Biztos benne, hogy törölni szeretné ezt a díjbekérőt?");
  l.TorlesHiba = QStringLiteral("A díjbekérő törlése nem sikerült! Próbálja újra!");
  l.TermekekFelirat = QStringLiteral(". sorszámú díjbekérő");
  return l;
}

}  // namespace

TDijbekeronyilvForm::TDijbekeronyilvForm(TDijbekeroSzuresForm* szuro, QWidget* parent)
    : TSzolgNyilvKeret(Beallitas(kAblakNev, QStringLiteral("Díjbekérők áttekintése"), QStringLiteral("tempdijbekerok"),
                                  QStringLiteral("Dijbekerok"), QStringLiteral("dijbekero.htm")),
                       leiras(), szuro, parent), SzuresForm(szuro) {
  EmailKuldAct->setObjectName(QStringLiteral("EmailKuldDijbekeroAct"));
  // The order matters: menuk puts into the menus the action pointers that parancsok sets, and they
  // hold no usable value before that.
  parancsok();
  menuk();
}

TSzovegMezo* TDijbekeronyilvForm::VillamSzuresMezo() const { return SzuresForm->ugyfelnev; }

void TDijbekeronyilvForm::InduloElsoalaphelyzet() {
  // A register opened for a single request leaves the filter alone, since the period or the status
  // boxes could otherwise hide that very request.
  if (SzurtBizonylatID > 0)
    return;
  SzuresForm->CBElfogadva->setChecked(false);
  SzuresForm->CBElutasitva->setChecked(false);
  SzuresForm->CBFolyamatban->setChecked(true);
  TSzuresAblakKeret::IdoszakBeallitas(SzuresForm->kelt, QStringLiteral("Számla szűrés dátum intervallum"));
}

bool TDijbekeronyilvForm::FejFeltetelek(QStringList& where, QStringList& leiras) const {
  return SzuresForm->Feltetelek(where, leiras);
}

QList<TNyilvOszlop> TDijbekeronyilvForm::Oszlopok() const {
  // The names must match the query's columns, apart from CALCSTATUSZNEV, whose text comes from
  // SzamitottErtek. The columns from UGYFELID on pass false and mostly repeat their field name as
  // the heading; they carry values for the code, such as the partner id a letter needs.
  return {Oszlop("ID", "Sorszám", 6),
          Oszlop("UGYFELNEV", "Partner neve", 35),
          Oszlop("FIZETESIMOD", "Fizetési mód", 16),
          Oszlop("KELT", "Kelt", 12, true, Qt::AlignHCenter),
          Oszlop("ESEDEKESSEG", "Fiz. határidő", 12, true, Qt::AlignHCenter),
          Oszlop("DEVIZANEM", "Pénzn.", 3, true, Qt::AlignHCenter),
          OsszegOszlop("NETTO", "Nettó", 13),
          OsszegOszlop("AFA", "ÁFA", 13),
          OsszegOszlop("BRUTTO", "Bruttó", 13),
          Oszlop("CSOPORT1NEV", "Csoport", 15),
          Oszlop("CALCSTATUSZNEV", "Állapot", 11),
          Oszlop("UGYFELID", "UGYFELID", 8, false),
          Oszlop("BUILDNO", "BUILDNO", 5, false),
          Oszlop("TIZEDESBEALLITASOK", "TIZEDESBEALLITASOK", 5, false),
          Oszlop("ARFOLYAM", "Árfolyam", 10, false),
          Oszlop("STATUSZ", "STATUSZ", 1, false),
          Oszlop("FIZMODNYOMT", "FIZMODNYOMT", 10, false),
          Oszlop("FIZETENDO", "FIZETENDO", 13, false),
          Oszlop("FELHASZNALONEV", "FELHASZNALONEV", 30, false)};
}

// Fills the one computed column from the row's raw status. Another field name gets an invalid
// QVariant, so a new computed column needs its own branch here.
QVariant TDijbekeronyilvForm::SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const {
  if (mezo == QLatin1String("CALCSTATUSZNEV"))
    return SzolgStatuszNev(sor.value(QStringLiteral("statusz")));
  return {};
}

int TDijbekeronyilvForm::Kiallitas(int bizonylatId, int forrasId) {
  return DijbekeroKiallitas(bizonylatId, forrasId, QString(), QString());
}

std::unique_ptr<TListanyomtKeret> TDijbekeronyilvForm::ListaNyomtatoAblak() {
  return std::make_unique<TDijbekerolistanyomtForm>(this, this);
}

// The request's QVik payment request is withdrawn first.
bool TDijbekeronyilvForm::TorlesElott(int id) {
  return QvikFizetesiKerelemVisszavonas(QStringLiteral("BEFOREDELETE"), QStringLiteral("DIJBEKERO"), id, false);
}

void TDijbekeronyilvForm::atalakitas(const std::function<int(int)>& cel) {
  // The id is read once, before the other window opens, so the new document and the status
  // question concern the same request even if the current row changes meanwhile.
  const int id = AktualisID();
  // The lambda holds cel by reference, so it may be run only during this call and must not be kept
  // for later.
  AtalakitasUtan(id, [&cel, id] { return cel(id); },
                 QStringLiteral("Szeretné a díjbekérő állapotát elfogadottra állítani?"));
}

void TDijbekeronyilvForm::parancsok() {
  AllapotKezeles(QStringLiteral("A díjbekérő állapotát nem sikerült átállítani!"), QStringLiteral("Leltar"), 7);

  DijbekerobolSzamlaAct =
      Parancs(QStringLiteral("DijbekerobolSzamlaAct"), QStringLiteral("Díjbekérőből számla készítése"));
  // A conversion command is given two functions, one that checks the right and one that does the
  // work. The right belongs to the document to be made, here an invoice, and not to the payment
  // request.
  AtalakitasParancs(DijbekerobolSzamlaAct, [] { return SzamlaKiallitasJogosultsag(false); }, [this] {
    // The number returned by the invoice window is passed through atalakitas to AtalakitasUtan as
    // the outcome of the conversion.
    atalakitas([](int id) { return SzamlaKiallitas(id, QStringLiteral("DIJBEKERO"), QString(), 0); });
  });
  DijbekerobolSzallitolevelAct =
      Parancs(QStringLiteral("DijbekerobolSzallitolevelAct"), QStringLiteral("Díjbekérőből szállítólevél készítése"));
  AtalakitasParancs(DijbekerobolSzallitolevelAct, [] { return JogosultsagEllenorzes(QStringLiteral("SZALLITOLEVEL_UJ")); },
                    [this] {
                      // The delivery note window takes its source in a TSzallitolevel instead of
                      // separate arguments; the fields not set here keep their defaults.
                      atalakitas([](int id) {
                        TSzallitolevel b;
                        b.ForrasID = id;
                        b.ForrasTipus = QStringLiteral("DIJBEKERO");
                        return SzallitolevelKiallitas(b);
                      });
                    });
  DijbekerobolTeljIgazolasAct = Parancs(QStringLiteral("DijbekerobolTeljIgazolasAct"),
                                        QStringLiteral("Díjbekérőből teljesítési igazolás rögzítése"));
  AtalakitasParancs(DijbekerobolTeljIgazolasAct, [] { return JogosultsagEllenorzes(QStringLiteral("TIG_UJ")); }, [this] {
    atalakitas([](int id) { return TigKiallitas(0, id, QStringLiteral("DIJBEKERO"), QString()); });
  });
  FizEmlekeztetoAct = Parancs(QStringLiteral("FizEmlekeztetoAct"), QStringLiteral("Fizetési emlékeztető nyomtatása"),
                              Qt::CTRL | Qt::Key_M);
  FelszolitasAct =
      Parancs(QStringLiteral("FelszolitasAct"), QStringLiteral("Fizetési felszólítás nyomtatása"), Qt::CTRL | Qt::Key_F);
  EmailKuldFizEmlekeztetoAct =
      Parancs(QStringLiteral("EmailKuldFizEmlekeztetoAct"), QStringLiteral("Fizetési emlékeztető küldése"));
  EmailKuldFelszolitasAct =
      Parancs(QStringLiteral("EmailKuldFelszolitasAct"), QStringLiteral("Fizetési felszólítás küldése"));
  // One table serves four commands, pairing each with its letter type and whether it goes by
  // e-mail: EmailKuldFelszolitasAct, for instance, calls felszolitasMeghivasa("F", true). The
  // lambda copies both values into its own captures, because the loop variables are gone by the
  // time the command is used.
  for (const auto& [parancs, level, email] :
       {std::tuple{FizEmlekeztetoAct, "1", false}, std::tuple{FelszolitasAct, "F", false},
        std::tuple{EmailKuldFizEmlekeztetoAct, "1", true}, std::tuple{EmailKuldFelszolitasAct, "F", true}})
    SorosParancs(parancs, [this, level = QString::fromLatin1(level), email = email] { felszolitasMeghivasa(level, email); });
}

void TDijbekeronyilvForm::felszolitasMeghivasa(const QString& levelTipus, bool email) {
  const bool emlekezteto = levelTipus == QLatin1String("1");
  // Both rights are checked before anything is asked: the one for the request itself and the one
  // that depends on the letter type.
  if (!SajatJog(QStringLiteral("USER_OWNVIEW")) ||
      !JogosultsagEllenorzes(FelszolitasJog(levelTipus)))
    return;
  const bool elfogadott = AktualisErtek(QStringLiteral("statusz")).toString() == kElfogadva;
  const bool hataridon = QDate::currentDate() < AktualisErtek(QStringLiteral("esedekesseg")).toDate();
  // An empty question means the letter needs no confirmation. Take a request in progress that is
  // due in five days: the dunning letter "F" asks first, the reminder "1" does not. Once the
  // request is accepted, both ask, each with its own text.
  QString kerdes;
  if (!emlekezteto && (elfogadott || hataridon))
    kerdes = QStringLiteral("Sikeres, vagy még nem lejárt határidős díjbekérő esetén nincs szükség fizetési "
                            "felszólítás küldésére!\rBiztosan folytatni kívánja?");
  else if (emlekezteto && elfogadott)
    kerdes = QStringLiteral("Sikeres állapotú díjbekérő esetén nincs szükség fizetési emlékeztető küldésére!\r"
                            "Biztosan folytatni kívánja?");
  // Without a question the test stops at isEmpty and no dialog appears; answering no ends the
  // command before a letter is started.
  if (!kerdes.isEmpty() && !IgenNemKerdes(kerdes, QStringLiteral("Kérdés")))
    return;
  FelszolitasMeghivas(AktualisID(), AktualisErtek(QStringLiteral("ugyfelid")).toInt(), QStringLiteral("DIJBEKERO"),
                      levelTipus, email);
}

void TDijbekeronyilvForm::menuk() {
  // The two lists are used in both menus. The menus share the same QAction objects, so enabling,
  // disabling or renaming a command shows in both places at once.
  const QList<QAction*> atalakitasok{DijbekerobolSzamlaAct, DijbekerobolSzallitolevelAct, DijbekerobolTeljIgazolasAct};
  const QList<QAction*> emailek{EmailKuldAct, EmailKuldFizEmlekeztetoAct, EmailKuldFelszolitasAct};
  EgyebMenu->addActions(atalakitasok);
  EgyebMenu->addSeparator();
  EgyebMenu->addActions({FizEmlekeztetoAct, FelszolitasAct});
  EgyebMenu->addSeparator();
  EgyebMenu->addActions({UAdatlapAct, ErintettTermekekAct, BoritekAct});
  QMenu* email = EgyebMenu->addMenu(QStringLiteral("E-mail küldése"));
  // A QMenu does not show the tooltips of its actions unless told to.
  email->setToolTipsVisible(true);
  email->addActions(emailek);

  MenuCim(Jobbgombosmenu, QStringLiteral("Díjbekérőhöz kapcsolódó műveletek:"));
  Jobbgombosmenu->addActions({ModositAct, MasolasAct, ToroltAct, BizNyomtatasAct});
  Jobbgombosmenu->addMenu(AllapotPopup);
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions(atalakitasok);
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions({FizEmlekeztetoAct, FelszolitasAct});
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions({UAdatlapAct, ErintettTermekekAct, BoritekAct});
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions(emailek);
}

// ---- opening ----

namespace {

// Built at program start from kSzuroNev and kAblakNev. Objects in one source file are initialised
// in the order of their definitions, so this must stay below those two names.
const TSzolgNyilvMegnyito<TDijbekeronyilvForm, TDijbekeroSzuresForm> megnyito{QStringLiteral("DIJBEKERONYILV_BELEP"),
                                                                             kSzuroNev, kAblakNev};

}  // namespace

void DijbekeronyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  parancsBeallitas(QStringLiteral("Djbekrk1"), [] { megnyito.Menubol(); });
  // The overdue requests: in progress, due yesterday at the latest.
  parancsBeallitas(QStringLiteral("LabelDB2InfoPanel"), [] {
    // The callback receives the register and its filter and narrows the filter for this opening.
    // CBFolyamatban is not touched, so it keeps the state it already has.
    megnyito([](TDijbekeronyilvForm&, TDijbekeroSzuresForm& szuro) {
      szuro.CBElfogadva->setChecked(false);
      szuro.CBElutasitva->setChecked(false);
      // Only the upper end of the deadline range is set: on the 10th it becomes the 9th, so a
      // request due on the 10th itself is not listed.
      TSzuresAblakKeret::DatumBeallitas(szuro.esedekesseg.Ig, QDate::currentDate().addDays(-1));
      return true;
    });
  });
  megnyito.TorzsMegnyitoTelepitese();
}
