#include "masterdata/torzsraktar.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <map>

#include "common/beallitasok.h"
#include "common/forditas.h"
#include "masterdata/torzslistak.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"

namespace {

const QString kAlapertelmezett = QStringLiteral("Alapértelmezett felajánlásnak kijelöl");
const QString kKozponti = QStringLiteral("Alapértelmezett felajánlás központi beállítás szerint");

// What the name lists differ in.
struct TNevesLista {
  QString felirat;
  QString kotelezo;
  QString egyedi;
};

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

QString tipusAblakbol(QWidget* szulo) {
  const auto* ablak = qobject_cast<TTorzsModForm*>(szulo);
  return ablak ? ablak->TorzsTipus : QString();
}

QCheckBox* jelolo(QWidget* szulo, const QString& nev, const QString& felirat) {
  auto* cb = new QCheckBox(felirat, szulo);
  cb->setObjectName(nev);
  return cb;
}

QLineEdit* mezo(QWidget* szulo, const QString& nev, int hossz) {
  auto* m = new QLineEdit(szulo);
  m->setObjectName(nev);
  m->setMaxLength(hossz);
  m->setMinimumWidth(260);
  return m;
}

bool parositasLetezik(const QString& tipus, int id) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select 1 from parositas where tipus=? and qxkod=? limit 1"), {tipus, id});
  return !q.Eof();
}

// The document tables by the group type of their kind.
const std::map<QString, QString>& bizonylatCsoportTablak() {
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

bool csoportHivatkozott(int id, const QString& tipus) {
  const QString oszlop = QStringLiteral("CSOPORT") + tipus.mid(1);
  if (tipus.size() == 2 && tipus.startsWith(QLatin1Char('P')))
    return RekordLetezik(MainConnection, id, QStringLiteral("ugyfel"), oszlop);
  if (tipus.size() == 2 && tipus.startsWith(QLatin1Char('T'))) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select 1 from ugyfel_egyedikedv where csoporttipus=? and csoportid=? limit 1"), {tipus, id});
    return !q.Eof() || RekordLetezik(MainConnection, id, QStringLiteral("termek"), oszlop);
  }
  const auto tabla = bizonylatCsoportTablak().find(tipus);
  return (tabla != bizonylatCsoportTablak().end() &&
          RekordLetezik(MainConnection, id, tabla->second, QStringLiteral("CSOPORT1"))) ||
         (tipus == QLatin1String("M") && parositasLetezik(tipus, id));
}

}  // namespace

TGepAlapertelmezes::TGepAlapertelmezes(TTorzsPanel* panel, const QString& nev, const QString& kulcs)
    : Doboz(jelolo(panel, nev, QStringLiteral("Alapértelmezett felajánlás erre a gépre vonatkozóan"))), m_kulcs(kulcs) {
  const bool masikGep = Foablak().GepNev.compare(Foablak().SzerverGep, Qt::CaseInsensitive) != 0;
  Doboz->setVisible(masikGep);
  if (panel->Alapertelmezett)
    panel->Alapertelmezett->setText(masikGep ? kKozponti : kAlapertelmezett);
}

QString TGepAlapertelmezes::registryNev() const { return m_kulcs + QString::number(Foablak().CegID); }

bool TGepAlapertelmezes::Bejelolve() const { return !Doboz->isHidden() && Doboz->isChecked(); }

void TGepAlapertelmezes::Betoltes(int torzsId) {
  Doboz->setChecked(!Doboz->isHidden() && torzsId != 0 &&
                    RegistryOlvas(true, QStringLiteral("Beállítások"), registryNev(), QStringLiteral("0")) ==
                        QString::number(torzsId));
}

void TGepAlapertelmezes::Mentes(int mentettId) {
  const QString tarolt = RegistryOlvas(true, QStringLiteral("Beállítások"), registryNev(), QStringLiteral("0"));
  if (Bejelolve())
    RegistryIr(true, QStringLiteral("Beállítások"), registryNev(), QString::number(mentettId));
  else if (Doboz->isHidden() || tarolt == QString::number(mentettId))
    RegistryIr(true, QStringLiteral("Beállítások"), registryNev(), QStringLiteral("0"));
}

TNevesTorzsPanel::TNevesTorzsPanel(QWidget* szulo, const QString& tabla)
    : TTorzsPanel(szulo), m_tabla(tabla), m_tipus(tipusAblakbol(szulo)) {
  setObjectName(tabla + QStringLiteral("Panel"));
  auto* f = new QFormLayout(this);
  DBMegnevezes = mezo(this, QStringLiteral("DB") + tabla + QStringLiteral("Megnevezes"), 30);
  if (tabla == QLatin1String("Szallmod")) {
    NyelvBtn2 = new QPushButton(QStringLiteral("&Idegen nyelven"), this);
    NyelvBtn2->setObjectName(QStringLiteral("NyelvBtn2"));
    NyelvBtn2->setAutoDefault(false);
    connect(NyelvBtn2, &QPushButton::clicked, this, &TNevesTorzsPanel::NyelvBtn2Click);
    auto* sor = new QHBoxLayout;
    sor->addWidget(DBMegnevezes, 1);
    sor->addWidget(NyelvBtn2);
    f->addRow(nevesListak().at(tabla).felirat, sor);
  } else {
    f->addRow(nevesListak().at(tabla).felirat, DBMegnevezes);
  }
  Alapertelmezett = jelolo(this, QStringLiteral("CB") + tabla + QStringLiteral("Alapertelmezett"), kAlapertelmezett);
  Torolt = jelolo(this, QStringLiteral("CB") + tabla + QStringLiteral("Torolt"), QStringLiteral("Inaktív (rejtett) állapot"));
  f->addRow(Alapertelmezett);
  if (tabla == QLatin1String("Raktar")) {
    AktGep = std::make_unique<TGepAlapertelmezes>(this, QStringLiteral("CBAktGepRaktar"),
                                                  QStringLiteral("Alapértelmezett raktár CÉGID"));
    f->addRow(AktGep->Doboz);
  }
  f->addRow(Torolt);
  if (AktGep)
    AktGep->Betoltes(0);
}

void TNevesTorzsPanel::NyelvBtn2Click() {
  if (DBMegnevezes->text().trimmed().isEmpty()) {
    TorzsHiba(DBMegnevezes, nevesListak().at(m_tabla).kotelezo);
    return;
  }
  std::array<QString, 10> forditasok = m_forditasok;
  if (!TorzsForditasSzerkeszto() || !TorzsForditasSzerkeszto()(DBMegnevezes->text().trimmed(), 20, forditasok))
    return;
  m_forditasValtozott = m_forditasValtozott || forditasok != m_forditasok;
  m_forditasok = forditasok;
}

void TNevesTorzsPanel::Betoltes(const Lekerdezes& sor) {
  DBMegnevezes->setText(sor.AsString(QStringLiteral("MEGNEVEZES")));
  if (NyelvBtn2)
    TorzsadatForditasokBetoltese(m_forditasok, QStringLiteral("Z"), sor.AsInteger(QStringLiteral("ID")));
  if (AktGep)
    AktGep->Betoltes(sor.AsInteger(QStringLiteral("ID")));
}

bool TNevesTorzsPanel::Ellenorzes(int torzsId) {
  const TNevesLista& l = nevesListak().at(m_tabla);
  const QString nev = TorzsSzovegNormalizalas(DBMegnevezes);
  if (nev.isEmpty())
    return TorzsHiba(DBMegnevezes, l.kotelezo);
  if (AktGep && AktGep->Bejelolve() && Torolt->isChecked())
    return TorzsHiba(Torolt, QStringLiteral("Alapértelmezettnek kijelölt tétel nem lehet inaktív!"));
  QString sql = QStringLiteral("select count(*) as db from ") + m_tabla.toUpper() +
                QStringLiteral(" where id<>? and megnevezes=?");
  QVariantList ertekek{torzsId, nev};
  if (m_tabla == QLatin1String("Csoportok")) {
    sql += QStringLiteral(" and tipus=?");
    ertekek << m_tipus;
  }
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  if (q.AsInteger(QStringLiteral("db")) > 0)
    return TorzsHiba(DBMegnevezes, l.egyedi);
  return true;
}

QVariantMap TNevesTorzsPanel::Oszlopok() const { return {{QStringLiteral("MEGNEVEZES"), DBMegnevezes->text()}}; }

void TNevesTorzsPanel::MentesUtan(int mentettId) {
  if (AktGep)
    AktGep->Mentes(mentettId);
  if (m_forditasValtozott)
    TorzsadatForditasokMentese(m_forditasok, QStringLiteral("Z"), mentettId);
}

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
  lista.TorlesKiegeszites = {QStringLiteral("delete from polchely where raktarid=?")};
  lista.ValtozasUtan = [] {
    if (FoablakFrissitok().TobbRaktarMenuOnOff)
      FoablakFrissitok().TobbRaktarMenuOnOff();
  };
  lista.Panel = [](QWidget* szulo) -> TTorzsPanel* { return new TNevesTorzsPanel(szulo, QStringLiteral("Raktar")); };
}

void SzallmodListaSzabalyok(TTorzsLista& lista) {
  lista.HivatkozoTablak = QStringLiteral("megrendeles,szmegrendeles");
  lista.HivatkozoOszlop = QStringLiteral("SZALLMODKOD");
  lista.Hivatkozott = [](int id, const QString&) { return parositasLetezik(QStringLiteral("Z"), id); };
  lista.TorlesKiegeszites = {QStringLiteral("delete from forditastorzs where tipus='Z' and forrasid=?")};
  lista.Panel = [](QWidget* szulo) -> TTorzsPanel* { return new TNevesTorzsPanel(szulo, QStringLiteral("Szallmod")); };
}

void CsoportokListaSzabalyok(TTorzsLista& lista) {
  lista.Hivatkozott = csoportHivatkozott;
  lista.Panel = [](QWidget* szulo) -> TTorzsPanel* { return new TNevesTorzsPanel(szulo, QStringLiteral("Csoportok")); };
}

void IrszListaSzabalyok(TTorzsLista& lista) {
  lista.Panel = [](QWidget* szulo) -> TTorzsPanel* { return new TIrszPanel(szulo); };
}
