/*
 * Runs a document register over a temp table: ListaSQL fills the table from one document or from
 * the filter, and OszlopLablecek then sums it and keeps the totals that the spreadsheet and the
 * list print use. The constructor wires the commands, most of which check a right and the user's
 * own-document right before they work on the current row. Deleting and status changes go through
 * ListazottModositas, and once that succeeds the list is rebuilt around the document id.
 * Conversions end in AtalakitasUtan, which can lead on to a status change.
 */
#include "sales/szolgnyilv.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>

#include "common/devizaosszesites.h"
#include "common/devizatizedes.h"
#include "common/foablakhivasok.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "invoices/szamlanyilv.h"
#include "masterdata/nyilvexport.h"
#include "masterdata/nyilvlistaexport.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/gombmenu.h"
#include "sales/szolgbizonylat.h"
#include "sales/szolgszures.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

namespace {

// The order matters: OszlopLablecek reads the sums by index and Osszesen passes them on in the
// same order, so net, VAT and gross must stay in these places.
const QStringList kOsszegMezok{QStringLiteral("NETTO"), QStringLiteral("AFA"), QStringLiteral("BRUTTO")};
const QString kElfogadva = QStringLiteral("T");
const QString kElutasitva = QStringLiteral("F");

}  // namespace

// Whatever is neither "T" nor "F" counts as in progress, a null or empty status included. The
// comparison is case-sensitive.
QString SzolgStatuszNev(const QVariant& statusz) {
  const QString s = statusz.toString();
  return s == kElfogadva ? QStringLiteral("Elfogadva")
                         : s == kElutasitva ? QStringLiteral("Elutasítva") : QStringLiteral("Folyamatban");
}

bool SzuresElobbKell() { return KimutatasElottSzures(); }

TNyilvantartasBeallitas TSzolgNyilvKeret::Beallitas(const QString& ablakNev, const QString& cim,
                                                    const QString& tempTabla, const QString& gridKulcs,
                                                    const QString& sugoLap) {
  TNyilvantartasBeallitas b;
  b.AblakNev = ablakNev;
  b.Cim = cim;
  b.DarabSzo = QStringLiteral("db");
  b.TempTabla = tempTabla;
  b.GridKulcs = gridKulcs;
  b.SugoLap = sugoLap;
  // Documents of the same date are ordered among themselves by ID.
  b.KezdoRendezoMezo = QStringLiteral("KELT");
  b.MasodikRendezoMezo = QStringLiteral("ID");
  b.ElsoKattintasFordit = true;
  b.NevMezo = QStringLiteral("UGYFELNEV");
  // Without a stored setting the default "0" applies, and only the exact text "1" turns the option
  // on.
  b.ElsoSorra = RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Számlák áttekintésénél ugrás az elejére"),
                              QStringLiteral("0")) == QLatin1String("1");
  b.OszlopLablec = true;
  b.HivoAblakFigyelmeztetes = true;
  return b;
}

// The field name is read as Latin-1 but the caption as UTF-8, so accented letters belong in the
// caption only.
TNyilvOszlop TSzolgNyilvKeret::Oszlop(const char* mezo, const char* felirat, int szelesseg, bool lathato,
                                      Qt::Alignment igazitas) {
  return TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), szelesseg, lathato, igazitas};
}

namespace {

// The settings with the kind's stored document.
TNyilvantartasBeallitas bizonylattal(TNyilvantartasBeallitas b, const TSzolgNyilvLeiras& l) {
  // Runs while the constructor is still initialising its base, before the Leiras member exists, so
  // it works from the parameter. Fajta is dereferenced here and must already be set.
  b.Bizonylat = {l.Fajta->Betu, l.Fajta->Tabla, l.JogElotag, l.Fajta->Ezt};
  return b;
}

}  // namespace

TSzolgNyilvKeret::TSzolgNyilvKeret(const TNyilvantartasBeallitas& beallitas, const TSzolgNyilvLeiras& leiras,
                                   TSzolgSzuresKeret* szuro, QWidget* parent)
    : TNyilvantartasKeret(bizonylattal(beallitas, leiras), szuro, parent), Leiras(leiras), m_szuro(szuro) {
  KeresoOszlop = QStringLiteral("UGYFELNEV");
  // Has to follow the initialisation of Leiras, from which the captions and rights come. The
  // member's virtual methods are called only inside the stored lambdas, never during construction,
  // when the derived part does not exist yet.
  parancsok();
}

TSzolgNyilvKeret::~TSzolgNyilvKeret() = default;

void TSzolgNyilvKeret::showEvent(QShowEvent* e) {
  // SzurtBizonylatID is read at show time, so setting it later would leave the caller's name
  // unset.
  if (SzurtBizonylatID > 0)
    HivoAblakNev = Leiras.TetelListaCim;
  TNyilvantartasKeret::showEvent(e);
}

// Both branches open the where clause, so further conditions can simply be appended. With
// SzurtBizonylatID 42 the query ends in "where d.id=42" and the filter dialog is not consulted at
// all; with 0 the header conditions and the item subquery narrow the list.
QStringList TSzolgNyilvKeret::ListaSQL(QStringList& leiras) {
  const TSzolgFajta& f = *Leiras.Fajta;
  QStringList sql{QStringLiteral("create temp table ") + Leiras.TempTabla + QStringLiteral(" as select ") +
                  Leiras.Oszlopok + QStringLiteral(" from ") + f.Tabla.toLower() + QStringLiteral(" d ")};
  if (SzurtBizonylatID > 0) {
    // The id goes into the SQL as text made from an int, so it can hold nothing but digits.
    const QString id = QString::number(SzurtBizonylatID);
    sql << QStringLiteral("where d.id=") + id + QLatin1Char(' ');
    leiras << NevelosSzo(Leiras.Szo) + QStringLiteral(" sorszáma: ") + id + QLatin1Char(',');
  } else {
    // The alias u exists only when a partner group is picked, so a condition that uses u must
    // depend on the same test.
    sql << (m_szuro->PartnercsoportKijelolve() ? QStringLiteral(",ugyfel u where u.id=d.ugyfelid ")
                                               : QStringLiteral("where d.id>0 "));
    FejFeltetelek(sql, leiras);
    m_szuro->TetelAlkerdezes(sql, leiras, QStringLiteral("d.id"), f.TetelTabla().toLower(), QStringLiteral("dt"));
  }
  // A list of several currencies gets two decimals; otherwise the main currency's setting applies.
  // Column masks, footers and the list print all read this value.
  OsszegTizedes = TobbDevizanem() ? 2 : Foablak().FoDevizaVegTizedes;
  return {sql.join(QLatin1Char('\n'))};
}

TNyilvOszlop TSzolgNyilvKeret::OsszegOszlop(const char* mezo, const char* felirat, int szelesseg) const {
  // Copies the decimals as they stand at the call, so a column made before ListaSQL has run gets
  // the initial 2.
  TNyilvOszlop o = Oszlop(mezo, felirat, szelesseg);
  o.Tizedes = OsszegTizedes;
  return o;
}

// The totals only when every listed document shares one currency.
QHash<QString, QString> TSzolgNyilvKeret::OszlopLablecek() {
  // The results are kept in members because ExcelExport and Osszesen need them later. An empty
  // OsszegDevizanem is what tells ExcelExport to leave out the sums.
  const TDevizaOsszesenek o = DevizaOsszesites(Leiras.TempTabla, kOsszegMezok, false);
  OsszegDevizanem = o.Devizanem.trimmed();
  OsszegNetto = o.Osszegek[0];
  OsszegAfa = o.Osszegek[1];
  OsszegBrutto = o.Osszegek[2];
  return EgyDevizasLablecek(o, kOsszegMezok, OsszegTizedes);
}

TDevizankentiOsszesen TSzolgNyilvKeret::Osszesen() const {
  // Passes on the sums stored by the last OszlopLablecek; until that has run they are 0.
  return {Leiras.TempTabla, kOsszegMezok, OsszegTizedes, {OsszegNetto, OsszegAfa, OsszegBrutto}};
}

// ---- commands ----

bool TSzolgNyilvKeret::tizedesekJok() {
  return TizedesbeallitasokEllenorzes(TizedesbeallitasokLekerdezes(AktualisID(), Leiras.Fajta->Tabla.toLower()),
                                      AktualisErtek(QStringLiteral("devizanem")).toString(), false);
}

void TSzolgNyilvKeret::AtalakitasParancs(QAction* parancs, const std::function<bool()>& jog,
                                         std::function<void()> munka) {
  // The checks run from left to right and the first refusal ends the command, so the decimals are
  // not examined for a user without the right. The work is moved into the lambda because the
  // command outlives this call.
  SorosParancs(parancs, [this, jog, munka = std::move(munka)] {
    if (jog() && SajatJog(QStringLiteral("USER_OWNVIEW")) && tizedesekJok())
      munka();
  });
}

void TSzolgNyilvKeret::parancsok() {
  // The commands below keep a reference to this kind, not a copy, so the object behind
  // Leiras.Fajta must live as long as the window.
  const TSzolgFajta& f = *Leiras.Fajta;
  const QString& jog = Leiras.JogElotag;
  // The prefix is captured by value and completed at each call: "DIJBEKERO" with "_TOROL" asks for
  // DIJBEKERO_TOROL.
  const auto jogos = [jog](const char* utotag) { return JogosultsagEllenorzes(jog + QLatin1String(utotag)); };
  UjAction->setText(Leiras.UjFelirat);
  if (auto* gomb = findChild<QPushButton*>(QStringLiteral("UjBtn")))
    gomb->setText(Leiras.UjFelirat);
  TBizonylatKiallitas k;
  // When modifying, the document is its own source: (15, 0) becomes Kiallitas(15, 15). When
  // copying, only the source is passed: (0, 15) becomes Kiallitas(0, 15).
  k.Ablak = [this](int modositandoId, int masolandoId, int) {
    return Kiallitas(modositandoId, modositandoId > 0 ? modositandoId : masolandoId);
  };
  k.RaktarJog = [this] { return RaktarJog(); };
  k.TizedesekJok = [this] { return tizedesekJok(); };
  BizonylatParancsok(k);
  SorosParancs(ToroltAct, [this, jogos] {
    if (jogos("_TOROL") && SajatJog(QStringLiteral("USER_OWNDELETE")))
      Torles();
  });
  SorosParancs(ExcelAct, [this] { ExcelExport(); });

  NyomtatasPopup = new QMenu(this);
  NyomtatasPopup->setObjectName(QStringLiteral("NyomtatasPopup"));
  ParancsBekotes(NyomtatasAct, [this] { MenuGombnal(NyomtatasPopup, findChild<QWidget*>(QStringLiteral("NyomtatasBtn"))); });
  NyomtatasAct->setShortcut(Qt::ALT | Qt::Key_N);
  if (auto* cimke = findChild<QLabel*>(QStringLiteral("NyomtatasBtnBillentyu")))
    cimke->setText(QStringLiteral("[ Alt+N ]"));
  BizNyomtatasAct = Parancs(QStringLiteral("BizNyomtatasAct"), Leiras.BizNyomtatasFelirat, Qt::Key_F9);
  SorosParancs(BizNyomtatasAct, [this, jog, &f] {
    JogosNyomtatas({jog + QStringLiteral("_NYOMTATAS")}, [this, &f] {
      return SajatJog(QStringLiteral("USER_OWNVIEW")) &&
             SzolgNyomtatas(f, AktualisID(), QStringLiteral("Screen"), 0, f.Tabla.toLower(), f.TetelTabla().toLower());
    });
  });
  DuplaKattintasParancs(BizNyomtatasAct);
  ListaNyomtatasAct = Parancs(QStringLiteral("ListaNyomtatasAct"), QStringLiteral("Lista nyomtatása"), Qt::SHIFT | Qt::Key_F9);
  ListaNyomtatasParancs(this, jog + QStringLiteral("_LISTANYOMTATAS"), [this] { return ListaNyomtatoAblak(); },
                        ListaNyomtatasAct);
  NyomtatasPopup->addActions({BizNyomtatasAct, ListaNyomtatasAct});

  EmailKuldAct = Parancs(QStringLiteral("EmailKuldAct"), Leiras.EmailFelirat, Qt::Key_F11);
  SorosParancs(EmailKuldAct, [this, jogos, &f] {
    if (!jogos("_NYOMTATAS") || !SajatJog(QStringLiteral("USER_OWNVIEW")))
      return;
    // The grid stays disabled until the sending returns, so the user cannot pick another row in it
    // meanwhile.
    wwDBGrid1->setEnabled(false);
    SzolgEmailKuldes(f, AktualisID());
    wwDBGrid1->setEnabled(true);
  });
  UAdatlapAct = Parancs(QStringLiteral("UAdatlapAct"), QStringLiteral("Partner adatlapjának megtekintése"), Qt::CTRL | Qt::Key_P);
  SorosParancs(UAdatlapAct, [this] {
    // A missing partner converts to 0, and then no data sheet is opened.
    const int ugyfel = AktualisErtek(QStringLiteral("ugyfelid")).toInt();
    if (JogosultsagEllenorzes(QStringLiteral("PARTNER_MEGTEKINT")) && ugyfel > 0)
      PartnerAdatlapMeghivas(objectName(), ugyfel, 0);
  });
  ErintettTermekekAct =
      Parancs(QStringLiteral("ErintettTermekekAct"), QStringLiteral("Érintett termékek megtekintése"), Qt::CTRL | Qt::Key_T);
  // Decided once, while the window is built: the main window's opener has to be installed before
  // that for the command to work.
  if (FoablakAblakok().TermeknyilvantartasMegnyitasa)
    SorosParancs(ErintettTermekekAct, [this, &f] {
      // Composed of the integer id only; the caption follows the "|".
      const QString id = QString::number(AktualisID());
      // For document 7 the text ends in "fejid=7|7" followed by the kind's caption. Kinds with
      // BizTetel set also filter on fejtipus.
      FoablakAblakok().TermeknyilvantartasMegnyitasa(
          QString(), QStringLiteral("select termekid from ") + f.TetelTabla().toLower() + QStringLiteral(" where ") +
                         (f.BizTetel ? QStringLiteral("fejtipus='") + f.Betu + QStringLiteral("' and ") : QString()) +
                         QStringLiteral("fejid=") +
                         id + QLatin1Char('|') + id + Leiras.TermekekFelirat);
    });
  else
    KesobbiParancs(ErintettTermekekAct);
  BoritekAct = Parancs(QStringLiteral("BoritekAct"), QStringLiteral("Boríték címzése"), Qt::CTRL | Qt::Key_B);
  BoritekParancs(BoritekAct);
}

void TSzolgNyilvKeret::Torles() {
  const int id = AktualisID();
  if (!IgenNemKerdes(Leiras.TorlesKerdes, QStringLiteral("Sorszám (") + QString::number(id) + QLatin1Char(')')))
    return;
  // The member's own check comes after the user's "Igen" but before anything is written, so its
  // refusal leaves the data untouched.
  if (!TorlesElott(id))
    return;
  // Only the document as listed.
  const TSzolgFajta& f = *Leiras.Fajta;
  TListazottModositas m;
  m.Muvelet = TKapcsoltMuvelet::Torles;
  // The id is captured by value, so the work does not depend on which row is current when it runs.
  // Address rows are matched by kind as well as by id.
  m.Munka = [&f, id](Lekerdezes& q) {
    const QVariantList p{id};
    q.ExecSQL(QStringLiteral("delete from ") + f.Tabla + QStringLiteral(" where ID = ?"), p);
    q.ExecSQL(QStringLiteral("delete from ") + f.TetelTabla() + QStringLiteral(" where FEJID = ?"), p);
    q.ExecSQL(QStringLiteral("delete from CIMBONTAS where FEJTIPUS = ? and FEJID = ?"), {f.Betu, id});
  };
  m.Hiba = Leiras.TorlesHiba;
  if (!ListazottModositas(m))
    return;
  PozicioID = id;
  Frissites();
}

void TSzolgNyilvKeret::ExcelExport() {
  // Mixed currencies: no sums of the amounts.
  NyilvListaExport(*this, Leiras.JogElotag + QStringLiteral("_LISTANYOMTATAS"), Leiras.ListaCim,
                   OsszegDevizanem.isEmpty() ? QStringList() : kOsszegMezok);
}

// ---- status ----

void TSzolgNyilvKeret::AllapotKezeles(const QString& hibaUzenet, const QString& kep, int gombHely) {
  // Kept for StatuszAllit, which hands it over as the failure message when the change does not go
  // through.
  m_statuszHiba = hibaUzenet;
  AllapotPopup = new QMenu(QStringLiteral("Állapot megváltoztatása"), this);
  AllapotPopup->setObjectName(QStringLiteral("AllapotPopup"));
  // An action group is exclusive by default, so checking one status unchecks the others.
  auto* csoport = new QActionGroup(AllapotPopup);
  // Asked by the menu's opener and again by each item, which a shortcut or
  // a script runs on its own.
  const auto jogos = [this] {
    return JogosultsagEllenorzes(Leiras.JogElotag + QStringLiteral("_STATUSZ")) &&
           SajatJog(QStringLiteral("USER_OWNEDIT"));
  };
  // Each item carries the stored code as its data, so ticking and saving compare codes and do not
  // depend on the captions.
  for (const auto& [nev, statusz] : {std::pair{"MenuStatuszFolyamatban", ""}, std::pair{"MenuStatuszElfogadva", "T"},
                                     std::pair{"MenuStatuszElutasitva", "F"}}) {
    QAction* a = AllapotPopup->addAction(SzolgStatuszNev(QString::fromLatin1(statusz)));
    a->setObjectName(QString::fromLatin1(nev));
    a->setCheckable(true);
    a->setData(QString::fromLatin1(statusz));
    csoport->addAction(a);
    // These items are not wired through SorosParancs, so the handler itself makes sure that the
    // list has a row.
    connect(a, &QAction::triggered, this, [this, a, jogos] {
      if (SorDarab() > 0 && jogos())
        StatuszAllit(a->data().toString());
    });
  }
  connect(AllapotPopup, &QMenu::aboutToShow, this, [this] {
    // The ticks are set anew at each opening, because the current row may have changed. A null
    // status reads as an empty text and so ticks the in-progress item.
    for (QAction* a : AllapotPopup->actions())
      a->setChecked(a->data().toString() == AktualisErtek(QStringLiteral("statusz")).toString());
  });
  AllapotAct = Parancs(QStringLiteral("AllapotAct"), QStringLiteral("Állapot"), Qt::ALT | Qt::Key_T);
  SorosParancs(AllapotAct, [this, jogos] {
    if (jogos())
      AllapotPopup->popup(QCursor::pos());
  });
  ParancsGomb(AllapotAct, kep, QStringLiteral("[ Alt+T ]"), gombHely);
}

void TSzolgNyilvKeret::StatuszAllit(const QString& statusz) {
  // The listed value serves twice: to skip a change to the same status, and as the expected value
  // in the update's condition.
  const QString listazott = AktualisErtek(QStringLiteral("statusz")).toString();
  if (SorDarab() == 0 || listazott == statusz)
    return;
  // Only while the document stands as listed, in the listed status.
  TListazottModositas m;
  m.Beallitas = QStringLiteral("statusz=?");
  // In progress is stored as null, not as an empty text.
  m.Ertekek = {statusz.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(statusz)};
  // Coalesce on both sides makes null and empty equal, since a plain comparison with null would
  // match no row. If the list shows in progress but the row has become "F" meanwhile, '' does not
  // equal 'F' and nothing is overwritten.
  m.Feltetel = QStringLiteral(" and coalesce(statusz,'')=coalesce(?,'')");
  m.FeltetelErtekek = {listazott};
  m.Hiba = m_statuszHiba;
  if (!ListazottModositas(m))
    return;
  PozicioID = AktualisID();
  Frissites();
}

// Accepted, rejected, and in progress past its date (before today).
QColor TSzolgNyilvKeret::StatuszSzin(const QSqlRecord& sor) const {
  // The status decides before the date does: an accepted or rejected document keeps its own colour
  // however old it is.
  const QString statusz = sor.value(QStringLiteral("statusz")).toString();
  if (statusz == kElfogadva)
    return WinSzin(Szinek().SzinStatuszSikeres);
  if (statusz == kElutasitva)
    return WinSzin(Szinek().SzinStatuszSikertelen);
  if (statusz.isEmpty() && sor.value(QStringLiteral("esedekesseg")).toDate() < QDate::currentDate())
    return WinSzin(Szinek().SzinSzamlaLejartKintlevoseg);
  return {};
}

bool TSzolgNyilvKeret::StatuszJog() const {
  // Lets AtalakitasUtan leave out its question for a user who may not change the status.
  const TMainFormAdatok& f = Foablak();
  return JogosultsagEllenorzesCegFelhasznalo(Leiras.JogElotag + QStringLiteral("_STATUSZ"), f.CegID, f.FelhasznaloID,
                                             true);
}

void TSzolgNyilvKeret::AtalakitasUtan(int id, const std::function<int()>& cel, const QString& kerdes) {
  // Read before the target window opens, since the rebuild below may change the current row.
  const bool elfogadott = AktualisErtek(QStringLiteral("statusz")).toString() == kElfogadva;
  if (cel() <= 0)
    return;
  PozicioID = id;
  Frissites();
  // SorraAllas must succeed before the question, because StatuszAllit works on the current row and
  // the document may have dropped out of the list. For example, when document 31 is in progress
  // and the target returns 208, the list is rebuilt on 31 and "Igen" sets 31 to "T".
  if (!elfogadott && SorraAllas(id) && StatuszJog() && IgenNemKerdes(kerdes, QStringLiteral("Kérdés")))
    StatuszAllit(kElfogadva);
}
