/*
 * Builds the editor panels and the delete rules for warehouses, shipping methods, groups and
 * postal codes. Three of the lists share one panel class, which is told its table name and looks
 * up its captions and messages in a map; postal codes have a panel of their own. The constructor
 * decides which optional helpers exist, and the later steps test those pointers instead of asking
 * for the table name again. The functions at the end plug a panel factory and, where there are
 * any, the reference checks into the entry of each list.
 */
#include "masterdata/torzsraktar.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <map>

#include "common/beallitasok.h"
#include "masterdata/torzsellenorzes.h"
#include "masterdata/torzslistak.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"

namespace {

// What the name lists differ in.
struct TNevesLista {
  QString felirat;
  QString kotelezo;
  QString egyedi;
};

// Keyed by the table name the panel is constructed with. The lookups use at(), so a name without
// an entry throws std::out_of_range while its panel is being built; a further name list needs its
// texts here first.
const std::map<QString, TNevesLista>& nevesListak() {
  static const std::map<QString, TNevesLista> l{
      {QStringLiteral("Raktar"),
       {QStringLiteral("Raktár neve:"), QStringLiteral("Kérem, adja meg a raktár nevét!"),
        QStringLiteral("Ilyen nevű raktár már szerepel a nyilvántartásban!")}},
      {QStringLiteral("Szallmod"),
       {QStringLiteral("Szállítási mód neve:"), QStringLiteral("Kérem, adja meg a szállítási mód nevét!"),
        QStringLiteral("Ilyen nevű szállítási mód már szerepel a nyilvántartásban!")}},
      {QStringLiteral("Csoportok"),
       {QStringLiteral("Csoport neve:"), QStringLiteral("Kérem, adja meg a csoport nevét!"),
        QStringLiteral("Ilyen nevű csoport megnevezés már szerepel a nyilvántartásban!")}},
  };
  return l;
}

// Read once, in the panel's constructor, so the window's TorzsTipus has to be set before the panel
// is created. A parent that is not the editor window gives an empty type.
QString tipusAblakbol(QWidget* szulo) {
  const auto* ablak = qobject_cast<TTorzsModForm*>(szulo);
  return ablak ? ablak->TorzsTipus : QString();
}

QLineEdit* mezo(QWidget* szulo, const QString& nev, int hossz) {
  QLineEdit* m = TorzsMezo(szulo, nev, hossz);
  m->setMinimumWidth(260);
  return m;
}

// One row is enough for the answer: being at the end right after opening means that no pairing
// uses the item.
bool parositasLetezik(const QString& tipus, int id) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select 1 from parositas where tipus=? and qxkod=? limit 1"), {tipus, id});
  return !q.Eof();
}

// The document tables by the group type of their kind.
const std::map<QString, QString>& bizonylatCsoportTablak() {
  // The key is the whole group type, compared exactly. A type that is absent here has no document
  // table to search.
  static const std::map<QString, QString> t{
      {QStringLiteral("Á"), QStringLiteral("arajanlat")},     {QStringLiteral("W"), QStringLiteral("atadas")},
      {QStringLiteral("B"), QStringLiteral("bejovoszamla")},  {QStringLiteral("+"), QStringLiteral("bevetbizonylat")},
      {QStringLiteral("D"), QStringLiteral("dijbekero")},     {QStringLiteral("G"), QStringLiteral("gyartasbizonylat")},
      {QStringLiteral("K"), QStringLiteral("szamla")},        {QStringLiteral("U"), QStringLiteral("munkalap")},
      {QStringLiteral("Z"), QStringLiteral("szallitolevel")}, {QStringLiteral("O"), QStringLiteral("szmegrendeles")},
      {QStringLiteral("I"), QStringLiteral("teljigazolas")},  {QStringLiteral("M"), QStringLiteral("megrendeles")},
  };
  return t;
}

// The shape of the type decides where to search. Two characters beginning with P or T name a
// numbered column: P3 means CSOPORT3 of ugyfel, T2 means CSOPORT2 of termek. Other types go
// through the document map, where the column is CSOPORT1, so K searches szamla.
bool csoportHivatkozott(int id, const QString& tipus) {
  const QString oszlop = QStringLiteral("CSOPORT") + tipus.mid(1);
  if (tipus.size() == 2 && tipus.startsWith(QLatin1Char('P')))
    return RekordLetezik(MainConnection, id, QStringLiteral("ugyfel"), oszlop);
  if (tipus.size() == 2 && tipus.startsWith(QLatin1Char('T'))) {
    // T types have a second place of use. This table stores the type beside the id, so the whole
    // type is compared and not just its digit.
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select 1 from ugyfel_egyedikedv where csoporttipus=? and csoportid=? limit 1"), {tipus, id});
    return !q.Eof() || RekordLetezik(MainConnection, id, QStringLiteral("termek"), oszlop);
  }
  // A type that is not in the map counts as unreferenced, because find gives end(). M is in the
  // map and is looked for among the pairings as well.
  const auto tabla = bizonylatCsoportTablak().find(tipus);
  return (tabla != bizonylatCsoportTablak().end() &&
          RekordLetezik(MainConnection, id, tabla->second, QStringLiteral("CSOPORT1"))) ||
         (tipus == QLatin1String("M") && parositasLetezik(tipus, id));
}

// A warehouse that users' allow lists name stays, so that deleting it never
// lifts their restriction: the refusal names them.
QString raktarJogosultak(int id) {
  // The rights are read over the system connection and only for the current company. The name of
  // the right carries the warehouse id after a bar and is compared whole: id 7 is
  // ROGZITESMEHET_RAKTARID|7 and does not match 70.
  Lekerdezes q(RendszerConnection);
  q.Open(QStringLiteral("select f.fullname, f.loginname from jogosultsagok j join felhasznalok f on f.id = j.felhasznaloid "
                        "where j.cegid = ? and j.letiltottfunkcio = ? order by f.fullname, f.loginname"),
         {Foablak().CegID, QStringLiteral("ROGZITESMEHET_RAKTARID|") + QString::number(id)});
  QStringList nevek;
  for (; !q.Eof(); q.Next())
    nevek << q.AsString(QStringLiteral("fullname")) + QStringLiteral(" (") + q.AsString(QStringLiteral("loginname")) +
                 QLatin1Char(')');
  if (nevek.isEmpty())
    return QString();
  return QStringLiteral("Ez a raktár nem törölhető, mert az alábbi felhasználók raktárjogosultságai között szerepel: ") +
         nevek.join(QStringLiteral(", ")) +
         QStringLiteral("!\rElőbb vegye el tőlük ennek a raktárnak a jogosultságát a felhasználói fiókok karbantartásában!");
}

}  // namespace

// The object names are made from the table name: Raktar gives RaktarPanel, DBRaktarMegnevezes and
// CBRaktarTorolt. Code that finds controls by object name depends on this pattern.
TNevesTorzsPanel::TNevesTorzsPanel(QWidget* szulo, const QString& tabla)
    : TTorzsPanel(szulo), m_tabla(tabla), m_tipus(tipusAblakbol(szulo)) {
  setObjectName(tabla + QStringLiteral("Panel"));
  auto* f = new QFormLayout(this);
  DBMegnevezes = mezo(this, QStringLiteral("DB") + tabla + QStringLiteral("Megnevezes"), 30);
  if (tabla == QLatin1String("Szallmod")) {
    // The translations are kept under the key Z, which SzallmodListaSzabalyok also uses to remove
    // them with the item; the two must stay equal.
    Forditasok = std::make_unique<TTorzsForditasok>(QStringLiteral("Z"), nevesListak().at(tabla).kotelezo);
    NyelvBtn = Forditasok->Gomb(this, DBMegnevezes);
    // Push buttons in a dialog are auto-default, so without this Enter in the name field could
    // open the translations.
    NyelvBtn->setAutoDefault(false);
    auto* sor = new QHBoxLayout;
    sor->addWidget(DBMegnevezes, 1);
    sor->addWidget(NyelvBtn);
    f->addRow(nevesListak().at(tabla).felirat, sor);
  } else {
    f->addRow(nevesListak().at(tabla).felirat, DBMegnevezes);
  }
  // This box and Torolt are members of the base class, so they can be reached through a
  // TTorzsPanel pointer.
  Alapertelmezett = TorzsJelolo(this, QStringLiteral("CB") + tabla + QStringLiteral("Alapertelmezett"),
                           QStringLiteral("Alapértelmezett felajánlásnak kijelöl"));
  Torolt = TorzsJelolo(this, QStringLiteral("CB") + tabla + QStringLiteral("Torolt"), QStringLiteral("Inaktív (rejtett) állapot"));
  f->addRow(Alapertelmezett);
  if (tabla == QLatin1String("Raktar")) {
    AktGepDoboz = TorzsJelolo(this, QStringLiteral("CBAktGepRaktar"), QString());
    // The helper is given both boxes, so they have to be created before it.
    AktGep = std::make_unique<TGepAlapertelmezes>(tabla, Alapertelmezett, AktGepDoboz);
    f->addRow(AktGepDoboz);
  }
  f->addRow(Torolt);
}

bool TNevesTorzsPanel::Elokeszites(const TTorzsModForm& ablak) {
  if (AktGep)
    AktGep->Betoltes(ablak.TorzsID);
  if (Forditasok)
    Forditasok->Betoltes(ablak.TorzsID);
  return true;
}

void TNevesTorzsPanel::Betoltes(const Lekerdezes& sor) { DBMegnevezes->setText(sor.AsString(QStringLiteral("MEGNEVEZES"))); }

// The checks run from the cheapest on: empty name, inactive default, duplicate name. The first
// failure returns, so the database is asked only about a name that passed the others.
bool TNevesTorzsPanel::Ellenorzes(int torzsId) {
  const TNevesLista& l = nevesListak().at(m_tabla);
  const QString nev = TorzsSzovegNormalizalas(DBMegnevezes);
  if (nev.isEmpty())
    return TorzsHiba(DBMegnevezes, l.kotelezo);
  // Concerns the workstation default, which only warehouses have; for the other lists the pointer
  // is null and the test is skipped.
  if (AktGepDoboz && AktGepDoboz->isChecked() && Torolt->isChecked())
    return TorzsHiba(Torolt, QStringLiteral("Alapértelmezettnek kijelölt tétel nem lehet inaktív!"));
  // The id condition leaves the edited item out of the count, so saving it under its unchanged
  // name is no duplicate. A table name cannot be a bound parameter and is therefore joined into
  // the text.
  QString sql = QStringLiteral("select count(*) as db from ") + m_tabla.toUpper() +
                QStringLiteral(" where id<>? and megnevezes=?");
  QVariantList ertekek{torzsId, nev};
  if (m_tabla == QLatin1String("Csoportok")) {
    // Groups are unique by name within their type only. The value has to be appended after the
    // name, in the order of the question marks.
    sql += QStringLiteral(" and tipus=?");
    ertekek << m_tipus;
  }
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  // A count gives a row even when nothing matches, so no test for the end is needed.
  if (q.AsInteger(QStringLiteral("db")) > 0)
    return TorzsHiba(DBMegnevezes, l.egyedi);
  return true;
}

QVariantMap TNevesTorzsPanel::Oszlopok() const { return {{QStringLiteral("MEGNEVEZES"), DBMegnevezes->text()}}; }

// Works with the id of the saved row, because a new item has no id of its own before the save.
void TNevesTorzsPanel::MentesUtan(int mentettId) {
  if (AktGep)
    AktGep->Mentes(mentettId);
  if (Forditasok)
    Forditasok->Mentes(mentettId);
}

// Leaves the base class's Alapertelmezett and Torolt null, so code that handles panels in general
// must allow for their absence.
TIrszPanel::TIrszPanel(QWidget* szulo) : TTorzsPanel(szulo) {
  setObjectName(QStringLiteral("IRSZPanel"));
  auto* f = new QFormLayout(this);
  DBIrszVaros = mezo(this, QStringLiteral("DBIrszVaros"), 50);
  DBIrszIrsz = mezo(this, QStringLiteral("DBIrszIrsz"), 4);
  f->addRow(QStringLiteral("Város neve:"), DBIrszVaros);
  f->addRow(QStringLiteral("Irányítószám:"), DBIrszIrsz);
}

void TIrszPanel::Betoltes(const Lekerdezes& sor) {
  DBIrszVaros->setText(sor.AsString(QStringLiteral("VAROS")));
  DBIrszIrsz->setText(sor.AsString(QStringLiteral("IRSZ")));
}

// The id is not used, as there is no search for duplicates: the same town or the same code may
// stand in several rows.
bool TIrszPanel::Ellenorzes(int) {
  const QString varos = TorzsSzovegNormalizalas(DBIrszVaros);
  const QString irsz = TorzsSzovegNormalizalas(DBIrszIrsz);
  if (varos.isEmpty())
    return TorzsHiba(DBIrszVaros, QStringLiteral("Kérem, adja meg a város nevét!"));
  if (irsz.isEmpty())
    return TorzsHiba(DBIrszIrsz, QStringLiteral("Kérem, adja meg az irányítószámot!"));
  return true;
}

QVariantMap TIrszPanel::Oszlopok() const {
  return {{QStringLiteral("VAROS"), DBIrszVaros->text()}, {QStringLiteral("IRSZ"), DBIrszIrsz->text()}};
}

void RaktarListaSzabalyok(TTorzsLista& lista) {
  lista.HivatkozoTablak = QStringLiteral("biztetel,leltar,megrendelestetel,szmegrendelestetel,osszetevok");
  lista.HivatkozoOszlop = QStringLiteral("RAKTARID");
  lista.TorlesTiltas = raktarJogosultak;
  // The polchely rows of the warehouse go with it. Using the caller's query object keeps this
  // delete on the caller's connection.
  lista.TorlesMellett = [](Lekerdezes& q, int id) {
    q.ExecSQL(QStringLiteral("delete from polchely where raktarid=?"), {id});
  };
  lista.ValtozasUtan = [] {
    if (FoablakFrissitok().TobbRaktarMenuOnOff)
      FoablakFrissitok().TobbRaktarMenuOnOff();
  };
  lista.Panel = [](QWidget* szulo) -> TTorzsPanel* { return new TNevesTorzsPanel(szulo, QStringLiteral("Raktar")); };
}

void SzallmodListaSzabalyok(TTorzsLista& lista) {
  lista.HivatkozoTablak = QStringLiteral("megrendeles,szmegrendeles");
  lista.HivatkozoOszlop = QStringLiteral("SZALLMODKOD");
  // The pairing is asked with the fixed type Z, so the type handed to the callback is ignored.
  lista.Hivatkozott = [](int id, const QString&) { return parositasLetezik(QStringLiteral("Z"), id); };
  lista.TorlesMellett = [](Lekerdezes& q, int id) { TorzsForditasokTorlese(q, QStringLiteral("Z"), id); };
  lista.Panel = [](QWidget* szulo) -> TTorzsPanel* { return new TNevesTorzsPanel(szulo, QStringLiteral("Szallmod")); };
}

// No table list is set here, since the table and the column depend on the type of the group;
// csoportHivatkozott does the whole search.
void CsoportokListaSzabalyok(TTorzsLista& lista) {
  lista.Hivatkozott = csoportHivatkozott;
  lista.Panel = [](QWidget* szulo) -> TTorzsPanel* { return new TNevesTorzsPanel(szulo, QStringLiteral("Csoportok")); };
}

void IrszListaSzabalyok(TTorzsLista& lista) {
  lista.Panel = [](QWidget* szulo) -> TTorzsPanel* { return new TIrszPanel(szulo); };
}
