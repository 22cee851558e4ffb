/*
 * Shows the delivery notes in a register window over a filter window and ties the commands on them
 * to menus and keys. ListaSQL turns the filter's conditions into a temporary table, and the footer
 * totals are summed from that table. The totals' currency is kept in the window, and the export
 * relies on it too. For work on several notes, ValasszonTetelt records the purpose and starts the
 * picking, and kivalasztas then does the work. The main menu, other registers and the invoice
 * register come in through megnyitas, differing in how they preset the filter.
 */
#include "sales/szallitolevelnyilv.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <stdexcept>

#include "common/beallitasok.h"
#include "common/datumido.h"
#include "common/devizatizedes.h"
#include "common/foablakhivasok.h"
#include "common/listanyomtkeret.h"
#include "common/szamok.h"
#include "invoices/szamlanyilv.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "masterdata/nyilvexport.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/gombmenu.h"
#include "platform/ui/uzenetek.h"
#include "sales/ekaerfeladas.h"
#include "sales/szallitolevel.h"
#include "sales/szallitolevelatalakitas.h"
#include "sales/szallitolevelkiallit.h"
#include "sales/szallitolevellistanyomt.h"
#include "sales/szallitolevelnyilvmuvelet.h"
#include "sales/szallitolevelszures.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

const QString kAblakNev = QStringLiteral("SzallitolevelnyilvForm");
const QString kSzuroNev = QStringLiteral("SzallitolevelSzuresForm");
const QString kTabla = QStringLiteral("tempszallitolevelek");
const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kListaJog = QStringLiteral("SZALLITOLEVEL_LISTANYOMTATAS");
const QString kSzamla = QStringLiteral("SZAMLA");
const QString kEkaer = QStringLiteral("EKAER");
const char* const kOsszegMezok[] = {"NETTO", "AFA", "BRUTTO"};

// The name in TempTabla has to stay the same as the one in the create statement of ListaSQL.
// AblakNev is also the key under which SzallitolevelnyilvTelepitese registers the opener.
TNyilvantartasBeallitas beallitas() {
  TNyilvantartasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Szállítólevelek áttekintése");
  b.DarabSzo = QStringLiteral("bizonylat");
  b.TempTabla = kTabla;
  b.GridKulcs = QStringLiteral("Szallitolevelek");
  b.SugoLap = QStringLiteral("szallitolevel.htm");
  b.KezdoRendezoMezo = QStringLiteral("KELT");
  b.MasodikRendezoMezo = QStringLiteral("BIZONYLATSZAM");
  b.NevMezo = QStringLiteral("UGYFELNEV");
  b.ElsoSorra = RegistryOlvas(true, kBeallitasok, QStringLiteral("Számlák áttekintésénél ugrás az elejére"),
                              QStringLiteral("0")) == QLatin1String("1");
  b.OszlopLablec = true;
  b.ElsoKattintasFordit = true;
  b.Bizonylat = {QStringLiteral("Z"), QStringLiteral("SZALLITOLEVEL"), QStringLiteral("SZALLITOLEVEL"),
                 QStringLiteral("Ezt a szállítólevelet")};
  return b;
}

// A menu item of its own caption for the command, enabled with it.
QAction* sajatFeliratu(QMenu* menu, const QString& felirat, QAction* parancs) {
  // The item is an action of its own that triggers the command, so the command keeps its caption
  // elsewhere. The changed signal carries over the enabled state and the tooltip, but not
  // visibility. The direct call at the end sets the first state, as no signal has come yet.
  QAction* pont = menu->addAction(felirat, parancs, &QAction::trigger);
  const auto igazitas = [pont, parancs] {
    pont->setEnabled(parancs->isEnabled());
    pont->setToolTip(parancs->toolTip());
  };
  QObject::connect(parancs, &QAction::changed, pont, igazitas);
  igazitas();
  return pont;
}

void gombFelirat(QWidget* ablak, const char* gomb, const QString& felirat) {
  if (auto* g = ablak->findChild<QPushButton*>(QString::fromLatin1(gomb)))
    g->setText(felirat);
}

}  // namespace

QString KeszletrolSzoveg(const QVariant& keszletkezeles) {
  return keszletkezeles.toString() == QLatin1String("T") ? QStringLiteral("Igen") : QStringLiteral("Nem");
}

// Writes the ids in the form of an SQL list: 4 and 7 give (4,7). Fewer than two give an empty
// string, so a single source does not count as a list.
QString ForrasIDLista(const QList<int>& azonositok) {
  if (azonositok.size() < 2)
    return QString();
  QStringList lista;
  for (int id : azonositok)
    lista << QString::number(id);
  return QLatin1Char('(') + lista.join(QLatin1Char(',')) + QLatin1Char(')');
}

// One object for the whole program, built on first use and returned by reference so that other
// modules can put their functions in it. kivalasztas falls back on the built-in work where a
// function is not set.
TSzallitolevelnyilvHivasok& SzallitolevelnyilvHivasok() {
  static TSzallitolevelnyilvHivasok hivasok;
  return hivasok;
}

TSzallitolevelnyilvForm::TSzallitolevelnyilvForm(TSzallitolevelSzuresForm* szuro, QWidget* parent)
    : TNyilvantartasKeret(beallitas(), szuro, parent), SzuresForm(szuro) {
  // The order matters: parancsok creates the actions, menuk places them in the menus, and the
  // double click needs BizNyomtatasAct to exist.
  KeresoOszlop = QStringLiteral("UGYFELNEV");
  parancsok();
  menuk();
  DuplaKattintasParancs(BizNyomtatasAct);
}

TSzallitolevelnyilvForm::~TSzallitolevelnyilvForm() = default;

TSzovegMezo* TSzallitolevelnyilvForm::VillamSzuresMezo() const { return SzuresForm->ugyfelnev; }

void TSzallitolevelnyilvForm::InduloElsoalaphelyzet() {
  QDate tol, ig;
  // Both dates are set after IdoszakDatumok has returned, so an exception from it leaves the two
  // filter fields as they were instead of filling just one.
  try {
    IdoszakDatumok(tol, ig,
                   RegistryOlvas(true, kBeallitasok, QStringLiteral("Számla szűrés dátum intervallum"), QStringLiteral("EV")));
    TSzuresAblakKeret::DatumBeallitas(SzuresForm->kelt.Tol, tol);
    TSzuresAblakKeret::DatumBeallitas(SzuresForm->kelt.Ig, ig);
  } catch (const std::invalid_argument&) {
    // An unknown period code leaves the dates open.
  }
  // With the option on, the second entry is preselected in both invoice-related choices. This is a
  // preset, not a fixed rule: the user can still change it in the filter window.
  if (RegistryOlvas(true, kBeallitasok, QStringLiteral("Mar szamlazott szallitolevelek elrejtese"), QStringLiteral("0")) ==
      QLatin1String("1")) {
    SzuresForm->ComboSzallitobolSzamla->setCurrentIndex(1);
    SzuresForm->ComboSzamlabolSzallito->setCurrentIndex(1);
  }
}

QStringList TSzallitolevelnyilvForm::ListaSQL(QStringList& leiras) {
  // Either ending of the from part brings its own where, so further conditions can simply be
  // appended with AND. sz.id>0 is there to hold that place when no partner group is chosen;
  // otherwise the join condition with ugyfel does it.
  QStringList sql{
      QStringLiteral("create temp table tempszallitolevelek as "),
      QStringLiteral("select sz.id,sz.bizonylatszam,sz.ugyfelid,sz.ugyfelnev,sz.kelt,sz.keszletkezeles,sz.devizanem,"
                     "sz.arfolyam,sz.felhasznalonev,"),
      QStringLiteral("sz.netto,sz.afa,sz.brutto,sz.buildno,sz.tizedesbeallitasok,sz.szamlakeszult,sz.megrendelesszama, "),
      QStringLiteral("(select cs.megnevezes from csoportok cs where cs.id=sz.csoport1) csoport1nev "),
      QStringLiteral("from szallitolevel sz "),
      SzuresForm->PartnercsoportKijelolve() ? QStringLiteral(",ugyfel u where u.id=sz.ugyfelid ")
                                            : QStringLiteral("where sz.id>0 ")};
  SzuresForm->Feltetelek(sql, leiras);
  QStringList tetel;
  // Conditions on the lines go into a subquery, so a note with three matching lines is listed
  // once, where a join would list it three times. The test on fejtipus is needed because biztetel
  // is searched by fejid, and that id identifies a note only together with the type Z.
  if (SzuresForm->TetelFeltetelek(tetel, leiras))
    sql << QStringLiteral("AND (sz.id in (select szt.fejid from biztetel szt ")
        << (SzuresForm->TermekcsoportKijelolve() ? QStringLiteral(",termek t where t.id=szt.termekid and szt.fejtipus='Z' ")
                                                 : QStringLiteral("where szt.fejtipus='Z' "))
        << tetel << QStringLiteral(")) ");
  QStringList utasitasok{sql.join(QLatin1Char('\n'))};
  // A separate statement that must follow the create, since it removes rows from the finished
  // table: the notes whose number is recorded on an invoice as made from it.
  if (SzuresForm->SzamlabolKeszultekTorlese())
    utasitasok << QStringLiteral("delete from tempszallitolevelek where bizonylatszam in "
                                 "(select szallitokeszult from szamla where szallitokeszult is not null)");
  // Set while the list is being composed, because Oszlopok and OszlopLablecek format the amounts
  // with it.
  OsszesenTizedes = TobbDevizanem() ? 2 : Foablak().FoDevizaVegTizedes;
  return utasitasok;
}

QList<TNyilvOszlop> TSzallitolevelnyilvForm::Oszlopok() const {
  const auto o = [](const char* mezo, const char* felirat, int szelesseg, bool lathato = true,
                    Qt::Alignment igazitas = {}) {
    return TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), szelesseg, lathato, igazitas};
  };
  QList<TNyilvOszlop> l{o("BIZONYLATSZAM", "Bizonylatszám", 14), o("UGYFELNEV", "Partner neve", 38),
                        o("KELT", "Kelt", 12, true, Qt::AlignHCenter), o("MEGRENDELESSZAMA", "Megrendelés száma", 17),
                        o("DEVIZANEM", "Pénzn.", 3, true, Qt::AlignHCenter)};
  for (const char* mezo : kOsszegMezok) {
    // This compares pointers, not texts. It works because the loop walks the very array it is
    // compared with; an equal string from elsewhere would fall through to the last caption.
    TNyilvOszlop osszeg = o(mezo, mezo == kOsszegMezok[0] ? "Nettó" : mezo == kOsszegMezok[1] ? "ÁFA" : "Bruttó", 15);
    osszeg.Tizedes = OsszesenTizedes;
    l << osszeg;
  }
  // CALCKESZLETKEZELES is not a column of the temporary table; SzamitottErtek derives its text
  // from keszletkezeles. The columns marked false are hidden but still hold values of the row,
  // such as UGYFELID, which the partner command reads.
  l << o("CSOPORT1NEV", "Csoport", 30) << o("CALCKESZLETKEZELES", "Készletről", 10, true, Qt::AlignHCenter)
    << o("SZAMLAKESZULT", "Szállítóból számla", 18) << o("BUILDNO", "BUILDNO", 5, false) << o("ID", "Sorszám", 5, false)
    << o("TIZEDESBEALLITASOK", "TIZEDESBEALLITASOK", 5, false) << o("UGYFELID", "UGYFELID", 8, false)
    << o("KESZLETKEZELES", "KESZLETKEZELES", 1, false) << o("ARFOLYAM", "ARFOLYAM", 10, false)
    << o("FELHASZNALONEV", "FELHASZNALONEV", 30, false);
  return l;
}

QVariant TSzallitolevelnyilvForm::SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const {
  if (mezo == QLatin1String("CALCKESZLETKEZELES"))
    return KeszletrolSzoveg(sor.value(QStringLiteral("keszletkezeles")));
  return {};
}

// The totals only when every listed note shares one currency.
QHash<QString, QString> TSzallitolevelnyilvForm::OszlopLablecek() {
  // Cleared before the query, so that a failed query or a list in mixed currencies leaves no
  // totals from the previous list. An empty OsszesenDevizanem is also the sign for ExcelExport to
  // leave the sums out.
  OsszesenDevizanem.clear();
  OsszesenNetto = OsszesenAfa = OsszesenBrutto = 0;
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select devizanem,sum(netto) sumnetto,sum(afa) sumafa,sum(brutto) sumbrutto from "
                          "tempszallitolevelek group by devizanem"));
    // The grouping gives one row for each currency. A list in HUF alone gives one row and gets
    // totals; HUF with EUR gives two, an empty list none, and both stay without totals.
    if (q.RecordCount() == 1) {
      OsszesenDevizanem = q.AsString(QStringLiteral("devizanem"));
      OsszesenNetto = q.AsFloat(QStringLiteral("sumnetto"));
      OsszesenAfa = q.AsFloat(QStringLiteral("sumafa"));
      OsszesenBrutto = q.AsFloat(QStringLiteral("sumbrutto"));
    }
  } catch (const AdatbazisHiba&) {
    // No list: no totals.
  }
  QHash<QString, QString> l;
  if (OsszesenDevizanem.trimmed().isEmpty())
    return l;
  const auto t = quint8(OsszesenTizedes);
  l.insert(QStringLiteral("DEVIZANEM"), OsszesenDevizanem.trimmed());
  l.insert(QStringLiteral("NETTO"), SzamFormazas(OsszesenNetto, t));
  l.insert(QStringLiteral("AFA"), SzamFormazas(OsszesenAfa, t));
  l.insert(QStringLiteral("BRUTTO"), SzamFormazas(OsszesenBrutto, t));
  return l;
}

// ---- commands ----

bool TSzallitolevelnyilvForm::RaktarJog() {
  return BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("BIZTETEL"), QStringLiteral("Z"), AktualisID());
}

bool TSzallitolevelnyilvForm::TizedesekJok() {
  return TizedesbeallitasokEllenorzes(TizedesbeallitasokLekerdezes(AktualisID(), QStringLiteral("szallitolevel")),
                                      AktualisErtek(QStringLiteral("devizanem")).toString(), false);
}

void TSzallitolevelnyilvForm::parancsok() {
  UjAction->setText(QStringLiteral("Új szállítólevél kiállítása"));
  gombFelirat(this, "UjBtn", QStringLiteral("Új bizonylat"));
  MasolasAct->setText(QStringLiteral("Meglévő alapján új szállítólevél (másolás)"));
  gombFelirat(this, "MasolasBtn", QStringLiteral("Másolás"));
  ToroltAct->setText(QStringLiteral("Szállítólevél törlése"));
  NyomtatasAct->setShortcut(Qt::ALT | Qt::Key_N);
  if (auto* cimke = findChild<QLabel*>(QStringLiteral("NyomtatasBtnBillentyu")))
    cimke->setText(QStringLiteral("[ Alt+N ]"));

  StornoAct = Parancs(QStringLiteral("StornoAct"), QStringLiteral("Másolás ellentétes előjellel"));
  TBizonylatKiallitas k;
  k.Ablak = [](int modositandoId, int masolandoId, int mod) {
    return SzallitolevelKiallitas(BizonylatNyito<TSzallitolevel>(modositandoId, masolandoId, mod));
  };
  k.RaktarJog = [this] { return RaktarJog(); };
  k.TizedesekJok = [this] { return TizedesekJok(); };
  // The setting is read when the condition is asked, not when the window is built, so a change
  // takes effect in an open register. It is the same setting that makes elotagKeltHiba check the
  // dates of new notes.
  k.ModositasFeltetel = [] {
    if (BeallitasOlvas(QStringLiteral("Szállítólevél szigorú"), QStringLiteral("0")) != QLatin1String("1"))
      return true;
    FigyelmeztetoUzenet(QStringLiteral("Szigorú számadású bizonylat módosítása nem lehetséges!"));
    return false;
  };
  BizonylatParancsok(k, StornoAct);
  SorosParancs(ExcelAct, [this] { ExcelExport(); });

  NyomtatasPopup = new QMenu(this);
  NyomtatasPopup->setObjectName(QStringLiteral("NyomtatasPopup"));
  NyomtatasPopup->setToolTipsVisible(true);
  ParancsBekotes(NyomtatasAct, [this] { MenuGombnal(NyomtatasPopup, findChild<QWidget*>(QStringLiteral("NyomtatasBtn"))); });
  BizNyomtatasAct = Parancs(QStringLiteral("BizNyomtatasAct"), QStringLiteral("Szállítólevél nyomtatása"), Qt::Key_F9);
  ListaNyomtatasAct = Parancs(QStringLiteral("ListaNyomtatasAct"), QStringLiteral("Lista nyomtatása"), Qt::SHIFT | Qt::Key_F9);
  ListaNyomtatasParancs(
      this, kListaJog, [this] { return std::make_unique<TSzallitolevellistanyomtForm>(this, this); }, ListaNyomtatasAct);
  EmailKuldSzallitoAct =
      Parancs(QStringLiteral("EmailKuldSzallitoAct"), QStringLiteral("Szállítólevél küldése e-mailben"), Qt::Key_F11);
  GarancialevelAct = Parancs(QStringLiteral("GarancialevelAct"), QStringLiteral("Garancialevél nyomtatása"), Qt::CTRL | Qt::Key_G);
  KapcsolodoSzamlakAct = Parancs(QStringLiteral("KapcsolodoSzamlakAct"), QStringLiteral("Kapcsolódó számla megtekintése"));
  KeszletMozgasAct = Parancs(QStringLiteral("KeszletMozgasAct"), QStringLiteral("Készletmozgás megváltoztatása"));
  SzallitobolSzamlaAct = Parancs(QStringLiteral("SzallitobolSzamlaAct"), QStringLiteral("Szállítólevélből számla készítése"));
  TobbSzallitobolSzamlaAct =
      Parancs(QStringLiteral("TobbSzallitobolSzamlaAct"), QStringLiteral("Több szállítólevélből számla készítése"));
  SzallitobolTeljIgazolasAct = Parancs(QStringLiteral("SzallitobolTeljIgazolasAct"),
                                       QStringLiteral("Szállítólevélből teljesítési igazolás rögzítése"));
  EkaerSzallitobolAct =
      Parancs(QStringLiteral("EkaerSzallitobolAct"), QStringLiteral("EKAER bejelentéshez feladás fájl készítése"));
  KotegeltNyomtatasAct =
      Parancs(QStringLiteral("KotegeltNyomtatasAct"), QStringLiteral("Szállítólevelek kötegelt nyomtatása"));
  EkaerTablazatAct = Parancs(QStringLiteral("EkaerTablazatAct"), QStringLiteral("Aktuális táblázat alapján"));
  BoritekAct = Parancs(QStringLiteral("BoritekAct"), QStringLiteral("Boríték címzése"), Qt::CTRL | Qt::Key_B);
  BoritekParancs(BoritekAct);
  // Has to come after the actions above are created, since it receives the whole window to connect
  // its work to them.
  SzallitolevelnyilvMuveletekBekotese(*this);

  UAdatlapAct = Parancs(QStringLiteral("UAdatlapAct"), QStringLiteral("Partner adatlapjának megtekintése"), Qt::CTRL | Qt::Key_P);
  SorosParancs(UAdatlapAct, [this] {
    if (!JogosultsagEllenorzes(QStringLiteral("PARTNER_MEGTEKINT")))
      return;
    const int ugyfel = AktualisErtek(QStringLiteral("ugyfelid")).toInt();
    if (ugyfel != 0)
      PartnerAdatlapMeghivas(kAblakNev, ugyfel, 0);
    else
      FigyelmeztetoUzenet(QStringLiteral("Ez a kiadás partner megadása nélkül történt!"));
  });
  ErintettTermekekAct =
      Parancs(QStringLiteral("ErintettTermekekAct"), QStringLiteral("Érintett termékek megtekintése"), Qt::CTRL | Qt::Key_T);
  // The product register may not be installed; this is tested once, while the window is being
  // built. The text passed holds the query and the caption with a bar between them, for example
  // "select termekid from biztetel where fejtipus='Z' and fejid=12|AB2024/15 szállítólevél".
  if (FoablakAblakok().TermeknyilvantartasMegnyitasa)
    SorosParancs(ErintettTermekekAct, [this] {
      // The query is composed of the id only; the number is the caption.
      FoablakAblakok().TermeknyilvantartasMegnyitasa(
          QString(), QStringLiteral("select termekid from biztetel where fejtipus='Z' and fejid=") +
                         QString::number(AktualisID()) + QLatin1Char('|') +
                         AktualisErtek(QStringLiteral("bizonylatszam")).toString() + QStringLiteral(" szállítólevél"));
    });
  else
    KesobbiParancs(ErintettTermekekAct);
}

void TSzallitolevelnyilvForm::menuk() {
  NyomtatasPopup->addAction(BizNyomtatasAct);
  NyomtatasPopup->addAction(KotegeltNyomtatasAct);
  NyomtatasPopup->addSeparator();
  NyomtatasPopup->addAction(ListaNyomtatasAct);

  QMenu* szamla = EgyebMenu->addMenu(QStringLiteral("Szállítólevélből számla készítése"));
  szamla->setToolTipsVisible(true);
  sajatFeliratu(szamla, QStringLiteral("Kiválasztott szállítólevél alapján"), SzallitobolSzamlaAct);
  szamla->addAction(QStringLiteral("Több kiválasztott szállítólevél alapján"), this, [this] { ValasszonTetelt(kSzamla); });
  sajatFeliratu(szamla, QStringLiteral("Aktuális táblázat alapján"), TobbSzallitobolSzamlaAct);
  EgyebMenu->addActions({SzallitobolTeljIgazolasAct, KapcsolodoSzamlakAct});
  sajatFeliratu(EgyebMenu, QStringLiteral("Kiadás másolása ellentétes előjellel (pl. visszáru befogadása)"), StornoAct);
  EgyebMenu->addSeparator();
  EgyebMenu->addAction(GarancialevelAct);
  EgyebMenu->addSeparator();
  EgyebMenu->addActions({UAdatlapAct, ErintettTermekekAct, BoritekAct, EmailKuldSzallitoAct});
  EgyebMenu->addSeparator();
  EkaerMenu1 = EgyebMenu->addMenu(QStringLiteral("EKAER bejelentéshez feladás készítése"));
  EkaerMenu1->setObjectName(QStringLiteral("EkaerMenu1"));
  EkaerMenu1->setToolTipsVisible(true);
  sajatFeliratu(EkaerMenu1, QStringLiteral("Kiválasztott szállítólevél alapján"), EkaerSzallitobolAct);
  EkaerMenu1->addAction(QStringLiteral("Több kiválasztott szállítólevél alapján"), this, [this] { ValasszonTetelt(kEkaer); });
  EkaerMenu1->addAction(EkaerTablazatAct);
  EgyebMenu->addAction(KeszletMozgasAct);

  MenuCim(Jobbgombosmenu, QStringLiteral("Szállítólevélhez kapcsolódó műveletek:"));
  Jobbgombosmenu->addAction(ModositAct);
  sajatFeliratu(Jobbgombosmenu, QStringLiteral("Másolás"), MasolasAct);
  Jobbgombosmenu->addAction(StornoAct);
  sajatFeliratu(Jobbgombosmenu, QStringLiteral("Törlés"), ToroltAct);
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions({BizNyomtatasAct, EmailKuldSzallitoAct, GarancialevelAct});
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions({SzallitobolSzamlaAct, SzallitobolTeljIgazolasAct, KapcsolodoSzamlakAct});
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions({UAdatlapAct, ErintettTermekekAct, BoritekAct});
  Jobbgombosmenu->addSeparator();
  EkaerMenu2 = Jobbgombosmenu->addMenu(QStringLiteral("EKAER bejelentéshez feladás készítése"));
  EkaerMenu2->setObjectName(QStringLiteral("EkaerMenu2"));
  EkaerMenu2->addAction(EkaerSzallitobolAct);
  Jobbgombosmenu->addAction(KeszletMozgasAct);

  // The EKAER menus are built in either case and then shown or hidden together. The setting is
  // compared in capitals, so a value containing Súly shows them, while the default Kikapcsolva
  // hides them.
  const bool ekaer = BeallitasOlvas(QStringLiteral("Súly és térfogat kezelése"), QStringLiteral("Kikapcsolva"))
                         .toUpper()
                         .contains(QStringLiteral("SÚLY"));
  EkaerMenu1->menuAction()->setVisible(ekaer);
  EkaerMenu2->menuAction()->setVisible(ekaer);
  // A note without a partner is an issue for the firm's own use.
  const auto nyomtatasFelirat = [this] {
    // The caption depends on the current row, so it is set just before either menu opens. The row
    // count is tested first, because an empty list has no partner to read and would otherwise look
    // like a note without one.
    const bool kiadas = SorDarab() > 0 && AktualisErtek(QStringLiteral("ugyfelid")).toInt() == 0;
    BizNyomtatasAct->setText(kiadas ? QStringLiteral("Nyomtatás kiadási bizonylat néven")
                                    : QStringLiteral("Szállítólevél nyomtatása"));
  };
  connect(Jobbgombosmenu, &QMenu::aboutToShow, this, nyomtatasFelirat);
  connect(NyomtatasPopup, &QMenu::aboutToShow, this, nyomtatasFelirat);
}

void TSzallitolevelnyilvForm::ValasszonTetelt(const QString& cel) {
  // Nothing happens on an empty list or while picking is already under way, so a second call can't
  // change the purpose of a selection in progress.
  if (SorDarab() == 0 || KijeloloMod())
    return;
  if (cel == kSzamla ? !SzamlaKiallitasJogosultsag(false) : !JogosultsagEllenorzes(QStringLiteral("EKAER_FELADAS")))
    return;
  TobbBizonylatCel = cel;
  TajekoztatoUzenet(QStringLiteral("Dupla kattintással jelölje ki a kívánt szállítóleveleket, majd végezetül nyomja meg "
                                   "a Kiválasztás gombot!"));
  KijeloloModBe([this](const QList<int>& azonositok) { kivalasztas(azonositok); },
                {BizNyomtatasAct, ListaNyomtatasAct, UAdatlapAct, ErintettTermekekAct, BoritekAct, EmailKuldSzallitoAct,
                 GarancialevelAct});
}

// "Kiválasztás" (F10): the work of the purpose over the picked notes; after
// it ends with OK, the normal mode (on the rebuilt list after an invoice).
void TSzallitolevelnyilvForm::kivalasztas(const QList<int>& azonositok) {
  // A single note has its own commands. Returning here leaves the picking mode on, so the user can
  // go on and add the second note.
  if (azonositok.size() < 2) {
    FigyelmeztetoUzenet(QStringLiteral("Jelöljön ki legalább 2 szállítólevelet!"));
    return;
  }
  const TSzallitolevelnyilvHivasok& h = SzallitolevelnyilvHivasok();
  const bool ekaer = TobbBizonylatCel == kEkaer;
  // A function installed in SzallitolevelnyilvHivasok takes precedence over the built-in work. If
  // the work returns false, the picking mode and its selection stay, so the user can try again.
  const auto& munka = ekaer ? h.EkaerFeladas : h.SzamlaSzallitolevelekbol;
  const bool kesz = munka  ? munka(azonositok)
                    : ekaer ? EkaerMeghivas(*this, azonositok)
                            : TobbSzallitobolSzamla(*this, azonositok, true);
  if (!kesz)
    return;
  KijeloloModKi();
  if (ekaer)
    return;
  // Making an invoice changes what the list shows about the notes, so it is rebuilt, and the
  // current id is stored first to find the same row again. The EKAER branch has returned by then
  // without a rebuild.
  PozicioID = AktualisID();
  Frissites();
}

void TSzallitolevelnyilvForm::ExcelExport() {
  if (!JogosultsagEllenorzes(kListaJog))
    return;
  const QString fajl = ExportFajlValasztas(QStringLiteral("Szállítólevelek listája"));
  if (!fajl.isEmpty()) {
    TExportTabla t = NyilvExportTabla(*this, {}, {}, {}, {});
    // Mixed currencies: no sums of the amounts.
    const bool egyDeviza = !OsszesenDevizanem.trimmed().isEmpty();
    // Called with a column and its cell range; F2:F40 in the NETTO column gives =SUM(F2:F40).
    // Other columns, and the amounts when currencies are mixed, get an empty value. The flag is
    // copied into the function, so it does not depend on the window later.
    t.Osszesito = [egyDeviza](const TExportOszlop& o, const QString& tartomany) -> QVariant {
      for (const char* mezo : kOsszegMezok)
        if (egyDeviza && o.Mezo == QLatin1String(mezo))
          return QStringLiteral("=SUM(") + tartomany + QLatin1Char(')');
      return {};
    };
    ExportIras(t, fajl);
  }
  // Moves to the first row but keeps the column. Without a current cell the column is -1, which
  // max turns into 0.
  if (SorDarab() > 0)
    wwDBGrid1->setCurrentIndex(wwDBGrid1->model()->index(0, std::max(0, wwDBGrid1->currentIndex().column())));
}

// ---- opening ----

namespace {

// The filter reset and preset, the register over it; false from the
// preparation ends before the register shows.
void megnyitas(const std::function<bool(TSzallitolevelnyilvForm&, TSzallitolevelSzuresForm&)>& elokeszites) {
  if (AblakHatterbenNyitva({kSzuroNev, kAblakNev}))
    return;
  // The register works with a pointer to the filter, so the filter is declared first and is
  // destroyed last. It is cleared before the preparation, so that the presets made there are not
  // lost.
  TSzallitolevelSzuresForm szuro;
  szuro.SzuresTorlese();
  TSzallitolevelnyilvForm ablak(&szuro);
  if (elokeszites && !elokeszites(ablak, szuro))
    return;
  ModalMutat(&ablak);
}

}  // namespace

void SzallitolevelekNyilvantartasa() {
  if (!JogosultsagEllenorzes(QStringLiteral("SZALLITOLEVEL_BELEP")))
    return;
  megnyitas([](TSzallitolevelnyilvForm& ablak, TSzallitolevelSzuresForm& szuro) {
    // The presets come before the filter window, so the user sees them there and can change them.
    // With the option at 0 the second half of the condition is not evaluated and the register
    // opens at once; otherwise closing the filter without accepting it also cancels the register.
    ablak.InduloElsoalaphelyzet();
    return RegistryOlvas(true, kBeallitasok, QStringLiteral("Kimutatások előtt mindig legyen szűrés"), QStringLiteral("0")) ==
               QLatin1String("0") ||
           ModalMutat(&szuro) == QDialog::Accepted;
  });
}

void SzallitolevelnyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  parancsBeallitas(QStringLiteral("Szlltlevelek1"), [] { SzallitolevelekNyilvantartasa(); });
  NyilvMegnyitok()[kAblakNev] = [](const TNyilvMegnyitas& m) {
    megnyitas([&m](TSzallitolevelnyilvForm&, TSzallitolevelSzuresForm& szuro) {
      // Partner and product can both be given, and then both narrow the list.
      // InduloElsoalaphelyzet is not called on this path, so the default period does not hide
      // older notes.
      if (m.PartnerID > 0)
        TSzuresAblakKeret::TorzsbolValasztas(*szuro.ugyfelnev, m.PartnerID, m.PartnerNev);
      if (m.TermekID > 0)
        TSzuresAblakKeret::TorzsbolValasztas(*szuro.termeknev, m.TermekID, m.TermekNev);
      return true;
    });
    return false;
  };
  // The note made from the invoice, or else the notes the invoice was made from.
  SzamlanyilvHivasok().KapcsolodoSzallitolevelek = [](const QString& szallitolevelSzam, const QString& szamlaszam) {
    megnyitas([&](TSzallitolevelnyilvForm&, TSzallitolevelSzuresForm& szuro) {
      // With a note number the filter looks for that number. Without one it searches by the
      // invoice's number, and the choice is set to its first entry rather than the second one that
      // InduloElsoalaphelyzet may select, because the notes wanted here have already been
      // invoiced.
      if (!szallitolevelSzam.isEmpty()) {
        szuro.bizonylatszam->Mod->setCurrentIndex(1);
        szuro.bizonylatszam->Szoveg->setText(szallitolevelSzam);
      } else {
        szuro.ComboSzallitobolSzamla->setCurrentIndex(0);
        szuro.celszamlaszam->setText(szamlaszam);
      }
      return true;
    });
  };
}
