#include "sales/garancialevelnyomt.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/bizonylatnyomt.h"
#include "common/datumido.h"
#include "common/forditas.h"
#include "common/listanyomtkeret.h"
#include "common/nyomtatas.h"
#include "common/megjelenites.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/report/riport.h"
#include "platform/report/riportadatok.h"
#include "platform/ui/uzenetek.h"
#include "sales/garanciaidoszerk.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"

namespace {

const QString kTabla = QStringLiteral("tempgarido");
enum Oszlop { ONev, OKod, OCikkszam, OMennyiseg, OMee, OGarancia, OErvenyesseg, OEgysegar };

// The header statement of the kind: the kind picks the table, the id is
// bound.
QString fejSQL(const QString& tipus) {
  const QString kozos = QStringLiteral(
      "select id,kiallitonev,kiallitoadatok,ugyfelid,ugyfelnev,ugyfeladatok,tizedesbeallitasok,devizanem,nyelvelso,"
      "nyelvmasod,logoid,");
  if (tipus == QLatin1String("S"))
    return kozos + QStringLiteral("szamlaszam as bizonylatszam,tipusinfo from szamla where id=?");
  if (tipus == QLatin1String("Z"))
    return kozos + QStringLiteral("bizonylatszam,'-' as tipusinfo from szallitolevel where id=?");
  return kozos + QStringLiteral("id::text as bizonylatszam,'-' as tipusinfo from munkalap where id=?");
}

QString beallitas(const char* kulcs, const char* alap) {
  return BeallitasOlvas(QString::fromUtf8(kulcs), QString::fromUtf8(alap));
}

QString datumSzoveg(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyyy.MM.dd.")) : QString(); }

// A column of the template (felsosablon, alsosablon) of the id; empty for
// none.
QString sablonSzoveg(int id, const char* oszlop) {
  if (id <= 0)
    return {};
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ") + QLatin1String(oszlop) + QStringLiteral(" from megjegysablon where id=? and tipus='R'"),
         {id});
  return q.Eof() ? QString() : q.AsString(QLatin1String(oszlop));
}

}  // namespace

QString TGarancialevelnyomtForm::GaranciaSzoveg(const QString& garancia) {
  const QString betu = garancia.left(1).toUpper();
  return garancia.mid(1) + QLatin1Char(' ') +
         (betu == QLatin1String("N")   ? QStringLiteral("nap")
          : betu == QLatin1String("E") ? QStringLiteral("év")
                                       : QStringLiteral("hó"));
}

QDate TGarancialevelnyomtForm::Ervenyesseg(const QString& garancia, const QDate& elsoNap) {
  bool szam = false;
  const int darab = garancia.mid(1).toInt(&szam);
  if (!szam || !elsoNap.isValid())
    return {};
  return IdotartamVegDatum(darab, garancia.left(1).toUpper(), elsoNap);
}

TGarancialevelnyomtForm::TGarancialevelnyomtForm(const TGarancialevelAdatok& adatok, QWidget* parent)
    : QDialog(parent),
      FejTipus(adatok.Fajta),
      FejID(adatok.BizonylatID),
      BizonylatKelte(adatok.Kelt),
      BizonylatTeljesites(adatok.MasodikDatum) {
  setObjectName(QStringLiteral("GarancialevelnyomtForm"));
  setWindowTitle(QStringLiteral("Garancialevél nyomtatása"));
  setMinimumWidth(800 * logicalDpiX() / 96);
  GaranciaKelte = new QDateEdit(this);
  GaranciaKelte->setObjectName(QStringLiteral("GaranciaKelte"));
  GaranciaKelte->setDateRange(QDate(1980, 1, 1), QDate(2099, 12, 31));
  GaranciaKelte->setDisplayFormat(QStringLiteral("yyyy.MM.dd."));
  GaranciaKelte->setCalendarPopup(true);
  SablonValasztasCombo = new QComboBox(this);
  SablonValasztasCombo->setObjectName(QStringLiteral("SablonValasztasCombo"));
  auto* torles = new QPushButton(QStringLiteral("Kiválasztás törlése"), this);
  connect(torles, &QPushButton::clicked, this, [this] { SablonValasztasCombo->setCurrentIndex(0); });
  m_modell = new QStandardItemModel(0, 8, this);
  m_modell->setHorizontalHeaderLabels({QStringLiteral("Termék neve"), QStringLiteral("Termékkód"),
                                       QStringLiteral("Cikkszám"), QStringLiteral("Mennyiség"), QStringLiteral("Mee."),
                                       QStringLiteral("Garancia"), QStringLiteral("Érvényesség"),
                                       QStringLiteral("Bruttó egységár")});
  GridGarido = new QTableView(this);
  GridGarido->setObjectName(QStringLiteral("GridGarido"));
  GridGarido->setModel(m_modell);
  GridGarido->setSelectionBehavior(QAbstractItemView::SelectRows);
  GridGarido->setSelectionMode(QAbstractItemView::SingleSelection);
  GridGarido->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridGarido->horizontalHeader()->setSectionResizeMode(ONev, QHeaderView::Stretch);
  GridGarido->setColumnHidden(OKod, beallitas("Termékkód nyomtatása garancialevélen", "0") != QLatin1String("1"));
  GridGarido->setColumnHidden(OCikkszam, beallitas("Cikkszám nyomtatása garancialevélen", "0") != QLatin1String("1"));
  connect(GridGarido, &QTableView::activated, this, [this] { ActModosit(); });

  auto* felso = new QHBoxLayout;
  felso->addWidget(new QLabel(QStringLiteral("Bizonylat kelte:"), this));
  felso->addWidget(GaranciaKelte);
  felso->addWidget(new QLabel(QStringLiteral("(garancia első napja)"), this));
  felso->addStretch();
  felso->addWidget(new QLabel(QStringLiteral("Megjegyzés sablon:"), this));
  felso->addWidget(SablonValasztasCombo);
  felso->addWidget(torles);
  const auto gomb = [this](const QString& nev, const QString& felirat, const QKeySequence& billentyu,
                           void (TGarancialevelnyomtForm::*munka)()) {
    auto* g = new QPushButton(felirat, this);
    g->setObjectName(nev);
    g->setAutoDefault(false);
    g->setShortcut(billentyu);
    connect(g, &QPushButton::clicked, this, munka);
    return g;
  };
  auto* also = new QHBoxLayout;
  also->addWidget(gomb(QStringLiteral("ModositBtn"), QStringLiteral("Módosítás"), {},
                       &TGarancialevelnyomtForm::ActModosit));
  also->addWidget(gomb(QStringLiteral("TorlesBtn"), QStringLiteral("Törlés"), Qt::CTRL | Qt::Key_Delete,
                       &TGarancialevelnyomtForm::ActTorles));
  also->addStretch();
  also->addWidget(gomb(QStringLiteral("RendbenBtn"), QStringLiteral("&Rendben"), Qt::Key_F10,
                       &TGarancialevelnyomtForm::RendbenActExecute));
  also->addWidget(gomb(QStringLiteral("MegseBtn"), QStringLiteral("Mégse"), {}, &QDialog::reject));
  auto* oszlop = new QVBoxLayout(this);
  oszlop->addLayout(felso);
  oszlop->addWidget(GridGarido);
  oszlop->addLayout(also);
  // A new first day re-dates every line; an empty one is today.
  connect(GaranciaKelte, &QDateEdit::editingFinished, this, [this] {
    if (GaranciaKelte->date() != m_elozoKelt) {
      m_elozoKelt = GaranciaKelte->date();
      SorokOlvasasa(AktualisID());
    }
  });
}

TGarancialevelnyomtForm::~TGarancialevelnyomtForm() {
  try {
    TempTablaTorles(MainConnection, kTabla);
  } catch (const AdatbazisHiba&) {
    // The connection is gone: so is its temporary table.
  }
}

void TGarancialevelnyomtForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!m_betoltve && !e->spontaneous()) {
    m_betoltve = true;
    if (!Betoltes())
      QTimer::singleShot(0, this, &QDialog::reject);
  }
}

bool TGarancialevelnyomtForm::Betoltes() {
  m_betoltve = true;
  Lekerdezes q(MainConnection);
  q.Open(fejSQL(FejTipus), {FejID});
  if (q.Eof()) {
    FigyelmeztetoUzenet(QStringLiteral("Ezt a bizonylatot egy másik felhasználó törölte a rendszerből!"));
    return false;
  }
  m_fej.clear();
  for (const char* mezo : {"kiallitonev", "kiallitoadatok", "ugyfelnev", "ugyfeladatok", "tizedesbeallitasok",
                           "devizanem", "nyelvelso", "nyelvmasod", "logoid", "bizonylatszam", "tipusinfo"})
    m_fej.insert(QString::fromLatin1(mezo), q.Ertek(QString::fromLatin1(mezo)));
  q.Close();
  const QString felajanlas = beallitas("Garancia felajánlás dátuma", "KELT");
  const QDate elso = felajanlas == QLatin1String("KELT")         ? BizonylatKelte
                     : felajanlas == QLatin1String("TELJESITES") ? BizonylatTeljesites
                                                                 : QDate::currentDate();
  GaranciaKelte->setDate(elso.isValid() ? elso : QDate::currentDate());
  m_elozoKelt = GaranciaKelte->date();
  TempTablaTorles(MainConnection, kTabla);
  q.ExecSQL(QStringLiteral("create temp table ") + kTabla +
            QStringLiteral(" as select szt.id,szt.termekid,szt.termeknev,szt.termekkod,szt.cikkszam,szt.mee,"
                           "szt.mennyiseg,szt.egysegarbrutto,szt.gyariszam,szt.lotazonosito,szt.megjegyzes,"
                           "coalesce(szt.termeknevnyomt,szt.termeknev) as calctermeknev,t.garancia "
                           "from biztetel szt join termek t on t.id=szt.termekid limit 0"));
  q.ExecSQL(QStringLiteral("insert into ") + kTabla +
                QStringLiteral(" select szt.id,szt.termekid,szt.termeknev,szt.termekkod,szt.cikkszam,szt.mee,"
                               "szt.mennyiseg,szt.egysegarbrutto,szt.gyariszam,szt.lotazonosito,szt.megjegyzes,"
                               "coalesce(szt.termeknevnyomt,szt.termeknev),t.garancia from biztetel szt "
                               "join termek t on t.id=szt.termekid where t.garancia is not null and szt.fejtipus=? "
                               "and szt.fejid=? and szt.mennyiseg>0"),
            {FejTipus, FejID});
  SorokOlvasasa();
  if (SorDarab() == 0) {
    FigyelmeztetoUzenet(
        QStringLiteral("Ez a bizonylat nem tartalmaz garancialevélen megjeleníthető tételeket!\r\rEllenőrizze, hogy a "
                       "termék(ek) adatlapján megadta-e a garanciális időt,\rilletve vegye figyelembe, hogy a negatív "
                       "mennyiségek nem kerülnek feltüntetésre a garancialevélen!"));
    return false;
  }
  sablonok();
  GaranciaKelte->setFocus();
  return true;
}

void TGarancialevelnyomtForm::sablonok() {
  SablonValasztasCombo->clear();
  SablonValasztasCombo->addItem(QString(), 0);
  Lekerdezes q(MainConnection);
  for (q.Open(QStringLiteral("select id, megnevezes, alapertelmezett from megjegysablon where tipus='R' "
                             "order by megnevezes"));
       !q.Eof(); q.Next()) {
    SablonValasztasCombo->addItem(q.AsString(QStringLiteral("megnevezes")), q.AsInteger(QStringLiteral("id")));
    if (q.AsString(QStringLiteral("alapertelmezett")) == QLatin1String("T"))
      SablonValasztasCombo->setCurrentIndex(SablonValasztasCombo->count() - 1);
  }
}

void TGarancialevelnyomtForm::SorokOlvasasa(int aktualisId) {
  quint8 menny = 2, ear = 2, resz = 2, veg = 0;
  try {
    TizedesBeallitasokBontasa(m_fej.value(QStringLiteral("tizedesbeallitasok")).toString(), menny, ear, resz, veg);
  } catch (const std::invalid_argument&) {
    // The company's decimals stay.
  }
  const QDate elso = GaranciaKelte->date();
  m_modell->removeRows(0, m_modell->rowCount());
  Lekerdezes q(MainConnection);
  for (q.Open(QStringLiteral("select * from ") + kTabla + QStringLiteral(" order by id")); !q.Eof(); q.Next()) {
    const QString garancia = q.AsString(QStringLiteral("garancia"));
    QList<QStandardItem*> sor;
    for (const QString& szoveg :
         {q.AsString(QStringLiteral("termeknev")), q.AsString(QStringLiteral("termekkod")),
          q.AsString(QStringLiteral("cikkszam")), SzamFormazas(q.AsFloat(QStringLiteral("mennyiseg")), menny),
          q.AsString(QStringLiteral("mee")), GaranciaSzoveg(garancia), datumSzoveg(Ervenyesseg(garancia, elso)),
          SzamFormazas(q.AsFloat(QStringLiteral("egysegarbrutto")), ear)})
      sor << new QStandardItem(szoveg);
    sor[0]->setData(q.AsInteger(QStringLiteral("id")), Qt::UserRole);
    sor[0]->setData(garancia, Qt::UserRole + 1);
    for (int o : {OMennyiseg, OEgysegar})
      sor[o]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_modell->appendRow(sor);
    if (sor[0]->data(Qt::UserRole).toInt() == aktualisId)
      GridGarido->setCurrentIndex(m_modell->index(m_modell->rowCount() - 1, 0));
  }
  if (!GridGarido->currentIndex().isValid() && m_modell->rowCount() > 0)
    GridGarido->setCurrentIndex(m_modell->index(0, 0));
}

int TGarancialevelnyomtForm::SorDarab() const { return m_modell->rowCount(); }

int TGarancialevelnyomtForm::AktualisID() const {
  const QModelIndex i = GridGarido->currentIndex();
  return i.isValid() ? m_modell->index(i.row(), 0).data(Qt::UserRole).toInt() : 0;
}

QString TGarancialevelnyomtForm::AktualisGarancia() const {
  const QModelIndex i = GridGarido->currentIndex();
  return i.isValid() ? m_modell->index(i.row(), 0).data(Qt::UserRole + 1).toString() : QString();
}

QVariant TGarancialevelnyomtForm::AktualisErtek(const QString& mezo) const {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from ") + kTabla + QStringLiteral(" where id=?"), {AktualisID()});
  return q.Eof() ? QVariant() : q.Ertek(mezo);
}

void TGarancialevelnyomtForm::ActModosit() {
  if (SorDarab() == 0)
    return;
  const int id = AktualisID();
  TGaranciaidoszerkForm szerk(AktualisErtek(QStringLiteral("calctermeknev")).toString(),
                              SorokOsszefuzeseVesszovel(AktualisErtek(QStringLiteral("gyariszam")).toString()),
                              AktualisGarancia(), this);
  if (ModalMutat(&szerk) != QDialog::Accepted)
    return;
  try {
    Lekerdezes q(MainConnection);
    q.ExecSQL(QStringLiteral("update ") + kTabla + QStringLiteral(" set garancia=? where id=?"), {szerk.Garancia(), id});
  } catch (const AdatbazisHiba&) {
    FigyelmeztetoUzenet(
        QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!"));
    return;
  }
  SorokOlvasasa(id);
}

void TGarancialevelnyomtForm::ActTorles() {
  if (SorDarab() == 0)
    return;
  if (SorDarab() == 1) {
    FigyelmeztetoUzenet(QStringLiteral(
        "Ez a termék nem törölhető, mert a garancialevélen legalább 1 terméknek szerepelnie kell!"));
    return;
  }
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy eltávolítja ezt a terméket a garancialevélről?"),
                     QStringLiteral("Törlés (") + AktualisErtek(QStringLiteral("calctermeknev")).toString() +
                         QLatin1Char(')')))
    return;
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("delete from ") + kTabla + QStringLiteral(" where id=?"), {AktualisID()});
  SorokOlvasasa();
}

void TGarancialevelnyomtForm::RendbenActExecute() {
  if (!GaranciaKelte->date().isValid()) {
    FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg a garancia első napját!"));
    GaranciaKelte->setFocus();
    return;
  }
  if (GaranciaKelte->date() > QDate::currentDate() &&
      !IgenNemKerdes(QStringLiteral("A garancia első napja nagyobb a mai dátumnál!\rBiztos benne, hogy jövőbeli "
                                    "dátumtól kívánja indítani a garanciát?"),
                     QStringLiteral("Kérdés")))
    return;
  const std::unique_ptr<Riport> riport = Riportkeszites();
  BizonylatNyomtatoBeallitas(*riport, BeallitasOlvas(QStringLiteral("Keret megjelenitese"), QStringLiteral("0")) ==
                                          QLatin1String("1"),
                             std::max(1, EgeszSzamSzovegbol(beallitas("Garancialevél példányszáma", "1"))));
  if (BizonylatNyomtatasKiadas(*riport, true, 0, {}))
    accept();
}

std::unique_ptr<Riport> TGarancialevelnyomtForm::Riportkeszites() const {
  const int elso = m_fej.value(QStringLiteral("nyelvelso")).toInt();
  const int masodik = m_fej.value(QStringLiteral("nyelvmasod")).toInt();
  const auto felirat = [elso, masodik](int tag) {
    QString f = ForditasLekerdezes(tag, elso, masodik);
    return f.endsWith(QLatin1Char(':')) ? f : f + QLatin1Char(':');
  };
  auto r = std::make_unique<Riport>();
  r->DokumentumNev = QStringLiteral("Garancialevél (") + m_fej.value(QStringLiteral("bizonylatszam")).toString() +
                     QStringLiteral(") - ") + m_fej.value(QStringLiteral("ugyfelnev")).toString().trimmed();
  const TBizonylatNyomtBeallitasok b;
  const int sablon = SablonValasztasCombo->currentData().toInt();
  // Title: the logo, the title, the parties, the number and the first day.
  const int logoId = FejTipus == QLatin1String("S") && m_fej.value(QStringLiteral("tipusinfo")) != QLatin1String("G")
                         ? LogoAzonositoLekerdezes()
                         : m_fej.value(QStringLiteral("logoid")).toInt();
  BizonylatLogo(r->OldalFejlec, LogoKep(logoId), {60, 25});
  QString cim = ForditasLekerdezes(351, elso, masodik).toUpper();
  if (const qsizetype i = cim.indexOf(QStringLiteral("GARANCIA")); i >= 0)
    cim.replace(i, 8, QStringLiteral("GARANCIALEVÉL"));
  r->OldalFejlec.Szoveg({0, 0, BizonylatSzelesseg, 10}, cim).Nev(QStringLiteral("Cim")).Meret(16).Felkover().Jobbra();
  RiportSav& fej = r->Cim;
  BizonylatFelekRegio(fej,
                      {felirat(151), felirat(3), m_fej.value(QStringLiteral("kiallitonev")).toString(),
                       m_fej.value(QStringLiteral("kiallitoadatok")).toString(),
                       m_fej.value(QStringLiteral("ugyfelnev")).toString(),
                       m_fej.value(QStringLiteral("ugyfeladatok")).toString()},
                      b.FejlecSzin, [](const RiportKornyezet&) { return true; });
  const int szamTag = FejTipus == QLatin1String("S") || FejTipus == QLatin1String("Z")
                          ? (FejTipus == QLatin1String("S") && m_fej.value(QStringLiteral("tipusinfo")) != QLatin1String("N")
                                 ? 153
                                 : 51)
                          : 400;
  RiportSav& szam = fej.Regio(12);
  szam.Szoveg({0, 1, 98, 5}, ForditasLekerdezes(szamTag, elso, masodik)).Meret(8).Felkover();
  szam.Szoveg({98, 1, 98, 5}, ForditasLekerdezes(152, elso, masodik)).Meret(8).Felkover();
  szam.Szoveg({0, 6, 98, 5}, m_fej.value(QStringLiteral("bizonylatszam")).toString()).Nev(QStringLiteral("Szam")).Meret(9);
  szam.Szoveg({98, 6, 98, 5}, datumSzoveg(GaranciaKelte->date())).Nev(QStringLiteral("Datum")).Meret(9);
  BizonylatFelsoMegjegyzes(fej, sablonSzoveg(sablon, "felsosablon"));
  // Column heads and one row a line.
  const QList<std::pair<int, double>> oszlopok{{8, 0}, {11, 92}, {12, 112}, {351, 127}, {352, 147}, {37, 167}};
  for (const auto& [tag, x] : oszlopok)
    r->OszlopFejlec.Szoveg({x, 0, tag == 8 ? 90 : 20, 5}, ForditasLekerdezes(tag, elso, masodik)).Meret(8).Felkover();
  RiportAdatok sorok({QStringLiteral("NEV"), QStringLiteral("MENNYISEG"), QStringLiteral("MEE"),
                      QStringLiteral("GARANCIA"), QStringLiteral("ERVENYESSEG"), QStringLiteral("EGYSEGAR"),
                      QStringLiteral("ALATTA")});
  const bool lot = beallitas("LOT nyomtatása garancialevélen", "0") == QLatin1String("1");
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from ") + kTabla + QStringLiteral(" order by id"));
  for (int s = 0; s < m_modell->rowCount() && !q.Eof(); ++s, q.Next()) {
    const auto cella = [this, s](int o) { return m_modell->index(s, o).data().toString(); };
    // The comment, the serial numbers and the LOT under the row.
    QStringList alatta;
    if (const QString m = q.AsString(QStringLiteral("megjegyzes")).trimmed(); !m.isEmpty())
      alatta << m;
    if (const QString gy = SorokOsszefuzeseVesszovel(q.AsString(QStringLiteral("gyariszam"))); !gy.trimmed().isEmpty())
      alatta << ForditasLekerdezes(164, elso, masodik) + QStringLiteral(": ") + gy;
    if (const QString l = q.AsString(QStringLiteral("lotazonosito")).trimmed(); lot && !l.isEmpty())
      alatta << ForditasLekerdezes(166, elso, masodik) + QStringLiteral(": ") + l;
    sorok.Hozzaad({SortoresekSzokozre(q.AsString(QStringLiteral("calctermeknev"))), cella(OMennyiseg), cella(OMee),
                   cella(OGarancia), cella(OErvenyesseg),
                   cella(OEgysegar) + QLatin1Char(' ') + m_fej.value(QStringLiteral("devizanem")).toString(),
                   alatta.join(QLatin1Char('\n'))});
  }
  r->Adatok = std::make_shared<RiportAdatok>(sorok);
  r->Reszlet.Mezo({0, 0, 90, 5}, QStringLiteral("NEV")).Nev(QStringLiteral("Nev")).Meret(8).Felkover(b.TetelnevVastag).Nyujthato();
  for (const auto& [mezo, x] : QList<std::pair<const char*, double>>{
           {"MENNYISEG", 92}, {"MEE", 112}, {"GARANCIA", 127}, {"ERVENYESSEG", 147}, {"EGYSEGAR", 167}})
    r->Reszlet.Mezo({x, 0, 20, 5}, QString::fromLatin1(mezo)).Nev(QString::fromLatin1(mezo)).Meret(8);
  r->Reszlet.Regio(0).Mezo({4, 0, BizonylatSzelesseg - 4, 4}, QStringLiteral("ALATTA")).Meret(7).Dolt(b.MegjegyzesDolt)
      .Nyujthato();
  RiportSav& zaras = r->Osszesito.Regio(2);
  zaras.Vonal({0, 0.5, BizonylatSzelesseg, 1}, VonalPozicio::Felso).Dupla();
  if (const QString also = sablonSzoveg(sablon, "alsosablon"); !also.trimmed().isEmpty())
    MegjegyzesElem(r->Osszesito.Regio(5), {0, 1, BizonylatSzelesseg, 4}, also).Nev(QStringLiteral("AlsoSablon"));
  BizonylatAlairasok(r->Osszesito, beallitas("Garancialevél aláírás1", "Kiállító"),
                     beallitas("Garancialevél aláírás2", "Átvevő"));
  BizonylatLablec(r->OldalLablec, QString(), felirat(19));
  return r;
}

void GarancialevelTelepitese() {
  FoablakAblakok().GarancialevelnyomtForm = [](const TGarancialevelAdatok& a) -> std::unique_ptr<QDialog> {
    return std::make_unique<TGarancialevelnyomtForm>(a);
  };
}
