// Saving an invoice. Which checks bind: only those that run inside the
// saving transaction, on its connection and under its locks:
// - the number, taken under the pad series' lock and backed by the unique
//   number; the pad's date rule read under that lock;
// - a storno or correction: the referenced invoice's row locked, unchanged
//   since the window loaded it (and so the delivery notes whose stock flags
//   decided the storno's stock effect), and whether it may still be
//   cancelled or corrected read again under it, backed by the unique storno
//   reference;
// - the products, warehouses and VAT keys of the lines, locked FOR KEY
//   SHARE by the save unit and checked again;
// - automatic assembly and negative stock, under the stock locks;
// - the source documents not invoiced meanwhile, the parked invoice still
//   there.
// The checks before the transaction (Ellenorzesok, stages 0 to 3) are early
// warnings that ask and explain while nothing is locked. A refusal inside
// rolls back before its message shows. Delivery notes, receipts, goods
// receipts and orders follow the same rule through the save unit of the
// issuing frame (common/kiallitasmentes.h).
#include "documents/szamlamentes.h"

#include <QDate>
#include <QDoubleSpinBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextDocument>
#include <memory>

#include "common/adatlekerdezesek.h"
#include "common/automataosszeszereles.h"
#include "common/beallitasok.h"
#include "common/cimbontas.h"
#include "common/foablakhivasok.h"
#include "common/forditas.h"
#include "common/keszlet.h"
#include "common/gyariszam.h"
#include "common/keszletellenorzes.h"
#include "common/keszletutokep.h"
#include "common/bizonylatkapcsolat.h"
#include "common/kiallitaslepesek.h"
#include "common/kiallitasmentes.h"
#include "common/kiegyenlites.h"
#include "common/kozos.h"
#include "common/megrendeleseladas.h"
#include "common/mentesutaninyomtatas.h"
#include "common/szamlaemail.h"
#include "common/szamok.h"
#include "common/sztornozas.h"
#include "documents/qvik.h"
#include "documents/szamlabetoltes.h"
#include "documents/szamlamentesutan.h"
#include "documents/szamlaszamozas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "taxauthority/edikuldes.h"
#include "taxauthority/navlog.h"

std::function<bool(const QString&, const QString&, TSzamlaZarasValasztas&)>& SzamlaZaroPanel() {
  static std::function<bool(const QString&, const QString&, TSzamlaZarasValasztas&)> panel;
  return panel;
}

namespace {

const QString kTetelOszlopok = QStringLiteral(
    "FEJID, FEJTIPUS, RAKTARID, TERMEKID, TERMEKNEV, TERMEKNEVNYOMT, TERMEKKOD, CIKKSZAM, VTSZ, MEE, MENNYISEG, "
    "EGYSEGARNETTO, EGYSEGARBRUTTO, NETTO, AFA, BRUTTO, ORIGEGYSEGARNETTO, ORIGEGYSEGARBRUTTO, AFAKOD, MEGJEGYZES, "
    "KEDVEZMENY, ARKATEGID, SULY, TERFOGAT, DATUM, KESZLETVALTOZAS, GYARISZAM, LOTAZONOSITO, SZAVATOSSAGIDO, NAVCASEID");
const QString kDijOszlopok = QStringLiteral(
    "TERMEKDIJID, TIPUS, KTKOD, MEGNEVEZES, DIJTETEL, MEE, MEGJEGYZES, MENNYISEG, MENNYISEG1RE, NYOMTREJT");
const QString kKiegyenlitesHiba = QStringLiteral(
    "A számla elmentésre került, de az automatikus kiegyenlítése nem sikerült, így a számla kiegyenlítetlen marad!");

// The failure of a step after the commit, in its own words.
QString mentveDe(const QString& lepes) { return SzamlaMentveDe(QStringLiteral("számla"), lepes); }

// The upper comment of the assembly documents made for an invoice.
QString gyartasMegjegyzes() {
  QTextDocument dokumentum;
  dokumentum.setPlainText(QStringLiteral("Automatikus gyártás számla alapján"));
  return RTFMentes(dokumentum);
}

bool keszletmozgato(Lekerdezes& fej) { return fej.AsString(QStringLiteral("keszletkezeles")) == QLatin1String("T"); }

// The source documents the invoice marks, by table and ids; empty when
// nothing is marked.
struct TForrasJeloles {
  QString Tabla;
  QList<int> Azonositok;
};

// The ids of "(1,2,3)", integers only; none when the text is not such a
// list.
QList<int> azonositok(const QString& lista) {
  const QString belso = lista.trimmed();
  if (!belso.startsWith(QLatin1Char('(')) || !belso.endsWith(QLatin1Char(')')))
    return {};
  QList<int> idk;
  for (const QString& resz : belso.mid(1, belso.size() - 2).split(QLatin1Char(','))) {
    bool ok = false;
    const int id = resz.trimmed().toInt(&ok);
    if (!ok)
      return {};
    idk << id;
  }
  return idk;
}

QString azonositoLista(const QString& lista) {
  QStringList szamok;
  for (const int id : azonositok(lista))
    szamok << QString::number(id);
  return szamok.isEmpty() ? QString() : QLatin1Char('(') + szamok.join(QLatin1Char(',')) + QLatin1Char(')');
}

TForrasJeloles forrasJeloles(TSzamlaKiallitAllapot& a) {
  static const QStringList jelolhetok{QStringLiteral("SZALLITOLEVEL"), QStringLiteral("TELJIGAZOLAS"),
                                      QStringLiteral("MEGRENDELES"), QStringLiteral("MUNKALAP"),
                                      QStringLiteral("DIJBEKERO")};
  if (a.FelretettBetoltve) {
    const QString szo = KarakterElottiResz(a.BetoltottEgyebInfo, QLatin1Char('|'));
    const QString ertek = KarakterUtaniResz(a.BetoltottEgyebInfo, QLatin1Char('|'));
    if (szo == QLatin1String("ORIGPAYMENTREFERENCE")) {
      a.ForrasFizetesiAzonosito = ertek;
      return {};
    }
    const QString tabla = szo.mid(szo.indexOf(QLatin1Char('_')) + 1);
    if (!jelolhetok.contains(tabla))
      return {};
    return {tabla, azonositok(szo.startsWith(QLatin1String("TOBB_")) ? ertek : QLatin1Char('(') + ertek + QLatin1Char(')'))};
  }
  if (!jelolhetok.contains(a.ForrasTipus) || a.ForrasID <= 0)
    return {};
  const QList<int> lista = azonositok(a.ForrasIDLista);
  return {a.ForrasTipus, lista.isEmpty() ? QList<int>{a.ForrasID} : lista};
}

TKiallitasForras forras(const TSzamlaKiallitAllapot& a, const TForrasJeloles& j) {
  return SzamlaForras(j.Tabla, j.Azonositok, a.ForrasBuildNo, a.ForrasJelolve);
}

bool vanSor(Lekerdezes& q, const QString& sql) {
  q.Open(QStringLiteral("select exists (") + sql + QStringLiteral(") as van"));
  const bool van = q.AsInteger(QStringLiteral("van")) != 0;
  q.Close();
  return van;
}

// Lines in working order, dated with the header; with product-fee rows each
// fee row follows its stored line. A line whose goods its delivery note
// moved carries the note's kind letter up to here: the header names its
// stored id (SZALLITOLEVELMOZGATTA), so a parked invoice continued and the
// stock switch know it after the letter became the invoice's.
void tetelekBeszurasa(Lekerdezes& q, int szamlaId, const QString& dijTabla, const QString& fejTabla,
                      const QString& tetelTabla) {
  const QString tetel = MunkaTablaNev(tetelTabla);
  bool dijak = false;
  if (!dijTabla.isEmpty()) {
    q.Open(QStringLiteral("select to_regclass('pg_temp.' || ?) is not null as van"), {MunkaTablaNev(dijTabla)});
    const bool tabla = q.AsInteger(QStringLiteral("van")) != 0;
    q.Close();
    dijak = tabla && vanSor(q, QStringLiteral("select 1 from ") + MunkaTablaNev(dijTabla));
  }
  const bool mozgatott = vanSor(q, QStringLiteral("select 1 from ") + tetel + QStringLiteral(" where fejtipus = 'Z'"));
  // New ids first, so every fee row can point at its stored line and the
  // header at the lines their notes moved.
  if (dijak || mozgatott) {
    q.ExecSQL(QStringLiteral("drop table if exists pg_temp.tempszamlatetelujid"));
    q.ExecSQL(QStringLiteral("create temp table tempszamlatetelujid as select s.regi, "
                             "nextval(pg_get_serial_sequence('biztetel', 'id')) as uj "
                             "from (select id as regi from ") + tetel + QStringLiteral(" order by id) s"));
  }
  if (mozgatott)
    q.ExecSQL(QStringLiteral("update szamla set szallitolevelmozgatta = (select jsonb_agg(u.uj order by u.uj) from "
                             "tempszamlatetelujid u join ") +
                  tetel + QStringLiteral(" t on t.id = u.regi where t.fejtipus = 'Z') where id = ?"),
              {szamlaId});
  q.ExecSQL(QStringLiteral("update ") + tetel + QStringLiteral(" set fejtipus = 'S', fejid = ?, datum = (select kelt from ") +
                MunkaTablaNev(fejTabla) + QStringLiteral(")"),
            {szamlaId});
  if (!dijak && !mozgatott) {
    q.ExecSQL(QStringLiteral("insert into biztetel (") + kTetelOszlopok + QStringLiteral(") select ") + kTetelOszlopok +
              QStringLiteral(" from ") + tetel + QStringLiteral(" order by id"));
    return;
  }
  q.ExecSQL(QStringLiteral("insert into biztetel (ID, ") + kTetelOszlopok + QStringLiteral(") select u.uj, ") +
            kTetelOszlopok + QStringLiteral(" from ") + tetel + QStringLiteral(" t join tempszamlatetelujid u on u.regi = t.id "
                                            "order by u.uj"));
  if (dijak)
    q.ExecSQL(QStringLiteral("insert into termekdij_szamla (TABLATIPUS, TETELSORID, ") + kDijOszlopok +
              QStringLiteral(") select 'K', u.uj, ") + kDijOszlopok + QStringLiteral(" from ") + MunkaTablaNev(dijTabla) +
              QStringLiteral(" d join tempszamlatetelujid u on u.regi = d.tetelsorid order by d.id"));
}

// A loaded parked invoice goes with its lines, fee rows and address row;
// one that is no longer there (issued or removed by another workstation)
// stops the attempt.
void felretettTorlese(Lekerdezes& q, int felretettId) {
  q.Open(QStringLiteral("delete from szamla where id = ? and tipusinfo = 'F' returning id"), {felretettId});
  if (q.Eof())
    KiallitasElutasitas(QStringLiteral("A funkció nem engedélyezett, mert a forrásul szolgáló félretett számla piszkozatot egy "
                        "másik felhasználó törölte vagy módosította!"));
  q.Close();
  q.ExecSQL(QStringLiteral("delete from termekdij_szamla where tablatipus = 'K' and tetelsorid in "
                           "(select id from biztetel where fejtipus = 'S' and fejid = ?)"),
            {felretettId});
  q.ExecSQL(QStringLiteral("delete from biztetel where fejtipus = 'S' and fejid = ?"), {felretettId});
  q.ExecSQL(QStringLiteral("delete from cimbontas where fejtipus = 'S' and fejid = ?"), {felretettId});
}

// A storno or a correction: the referenced invoice's row stays locked until
// the transaction ends, and whether it may still be cancelled or corrected
// is read under that lock, so of two racing the second sees the first.
void hivatkozottSzamlaZarolasa(Lekerdezes& q) {
  Lekerdezes fej(q.kapcsolat());
  fej.Open(QStringLiteral("select upper(coalesce(hivatkozasjelzo, '')) as jelzo, hivatkozasiszam from tempszamla"));
  const QString jelzo = fej.AsString(QStringLiteral("jelzo"));
  if (jelzo != QLatin1String("S") && jelzo != QLatin1String("H"))
    return;
  const QString szam = fej.AsString(QStringLiteral("hivatkozasiszam"));
  q.ExecSQL(QStringLiteral("select id from szamla where szamlaszam = ? for update"), {szam});
  QString tiltas;
  if (!SzamlaErvenytelenitheto(szam, jelzo, tiltas, q.kapcsolat()))
    KiallitasElutasitas(tiltas);
}

// The header's columns besides ID, BUILDNO and the token; the id is the
// table's identity.
const TTaroltBizonylat& tarolt() {
  static const TTaroltBizonylat t = [] {
    TTaroltBizonylat b;
    b.FejOszlopok = SzamlaFejOszlopok() + QStringLiteral("EGYEBINFO,FIZETVEPECSET,NAVSTATUS,ESZAMLAFILE,KIKULDVE,"
                                                         "PAYMENTURL,PAYMENTREFERENCE,FELRETETTFORRASOK")
                                              .split(QLatin1Char(','));
    b.Identitas = true;
    return b;
  }();
  return t;
}

// Automatic assembly of a stock-moving invoice and negative stock, under
// the stock locks; the assembly documents made ("(1,2)").
QString keszlet(Lekerdezes& q) {
  Lekerdezes fej(q.kapcsolat());
  fej.Open(QStringLiteral("select kelt, keszletkezeles, kiallitonev, kiallitoadatok from tempszamla"));
  if (!keszletmozgato(fej))
    return QString();
  QString gyartasUzenet;
  const QString gyartas = AutomataGyartasBizonylathoz(fej, SzamlaTetelMunkaTabla, SzamlaCimbontasMunkaTabla, &gyartasUzenet);
  if (gyartas == AutomataGyartasHiba)
    KiallitasElutasitas(gyartasUzenet);
  KiallitasKeszletDontes(q, MunkaTablaUtokep(QStringLiteral("S"), 0, SzamlaTetelMunkaTabla),
                         static_cast<int>(TSzamlaMezo::Tetelek), [](const KeszletElegendosegSor&) { return 0; });
  return azonositoLista(gyartas);
}

// The number under the pad series' lock, the pad's date rule, header,
// lines, product-fee rows, address row, the assembly documents' reference,
// the "ISSUED" log row and the removal of a loaded parked invoice.
int szamlaIras(Lekerdezes& q, TSzamlaKiallitAllapot& a, bool felretesz, const QString& gyartas) {
  SzamlaszamBeallitas(a, felretesz, q.kapcsolat());
  if (!felretesz) {
    const QString datumHiba = SzamlaElotagKeltHiba(q.kapcsolat());
    if (!datumHiba.isEmpty())
      KiallitasElutasitas(datumHiba, TSzamlaMezo::Kelt);
  }
  const int szamlaId = TaroltFejIras(q, SzamlaMentesLeiras(), tarolt(), 0);
  tetelekBeszurasa(q, szamlaId, a.TermekdijTempTabla, SzamlaFejMunkaTabla, SzamlaTetelMunkaTabla);
  SzamlaCimbontasBeszurasa(q, szamlaId);
  Lekerdezes fej(q.kapcsolat());
  fej.Open(QStringLiteral("select szamlaszam, navstatus from tempszamla"));
  // The assembly documents name the invoice; a failure here does not stop it.
  if (!gyartas.isEmpty())
    EgysegkentFut(q.kapcsolat(), [&](Lekerdezes& g) {
      g.ExecSQL(QStringLiteral("update gyartasbizonylat set felsomegjegyzes = ?, hivatkozasiszam = ? where id in ") +
                    gyartas,
                {gyartasMegjegyzes(), fej.AsString(QStringLiteral("szamlaszam"))});
    });
  if (!felretesz && !fej.IsNull(QStringLiteral("navstatus")) && fej.AsInteger(QStringLiteral("navstatus")) == 1)
    NAVLOGBejegyzes(q.kapcsolat(), 0, QString(), szamlaId, QStringLiteral("ISSUED"), QString());
  if (a.FelretettBetoltve)
    felretettTorlese(q, a.ForrasID);
  return szamlaId;
}

TAutomatikusKiegyenlites kiegyenlitesAdatok(Lekerdezes& szamla, const QString& pVagyB, const QDate& datum) {
  TAutomatikusKiegyenlites k;
  k.PVagyB = pVagyB;
  k.Devizanem = szamla.AsString(QStringLiteral("devizanem"));
  k.Bizonylatszam = szamla.AsString(QStringLiteral("szamlaszam"));
  k.SzamlaID = szamla.AsInteger(QStringLiteral("id"));
  k.SzamlaTipus = QStringLiteral("K");
  k.UgyfelNev = szamla.AsString(QStringLiteral("ugyfelnev"));
  k.UgyfelID = szamla.AsInteger(QStringLiteral("ugyfelid"));
  k.Szoveg = QStringLiteral("kimenő számla kiegyenlítése");
  k.Datum = datum;
  k.KerekitesElottiOsszeg = szamla.AsFloat(QStringLiteral("brutto"));
  k.Osszeg = szamla.AsFloat(QStringLiteral("fizetendo"));
  return k;
}

void szamlaMegnyitas(Lekerdezes& q, int szamlaId) {
  q.Open(QStringLiteral("select sz.*, coalesce(fm.kp, '') as kp, coalesce(fm.autokiegy, '') as autokiegy, "
                        "coalesce(fm.qrcode, '') as qrcode from szamla sz left join fizmod fm on fm.id = sz.fizmodkod "
                        "where sz.id = ?"),
         {szamlaId});
}

// False when the settlement failed (the invoice stays unpaid).
bool kiegyenlitesMentesUtan(int szamlaId) {
  Lekerdezes sz(MainConnection);
  szamlaMegnyitas(sz, szamlaId);
  if (sz.AsFloat(QStringLiteral("fizetendo")) == 0)
    return SzamlaKiegyenlitesFrissites(MainConnection, QStringLiteral("K"), szamlaId, true);
  if (sz.AsString(QStringLiteral("autokiegy")) != QLatin1String("T"))
    return true;
  const bool hazipenztar =
      sz.AsString(QStringLiteral("kp")) == QLatin1String("T") &&
      BeallitasOlvas(QStringLiteral("Házipénztár számlás eladás kihagy"), QStringLiteral("0")) != QLatin1String("1");
  return AutomatikusKiegyenlitesMentesUtan(kiegyenlitesAdatok(
      sz, hazipenztar ? QStringLiteral("P") : QStringLiteral("B"), sz.AsDateTime(QStringLiteral("kelt")).date()));
}

void qvikMentesUtan(const TSzamlaKiallitAllapot& a, int szamlaId) {
  Lekerdezes sz(MainConnection);
  szamlaMegnyitas(sz, szamlaId);
  if (a.KiallitasMod == KiallitasStorno) {
    if (!a.ForrasFizetesiAzonosito.isEmpty())
      QvikFizetesiKerelemVisszavonas(QStringLiteral("STORNO"), a.ForrasFizetesiAzonosito, a.ForrasID, true);
    return;
  }
  if (!a.ForrasFizetesiAzonosito.isEmpty() || !sz.AsString(QStringLiteral("paymentreference")).isEmpty() ||
      KerekitesEgeszre(sz.AsFloat(QStringLiteral("brutto"))) <= 0 ||
      sz.AsString(QStringLiteral("qrcode")) != QLatin1String("T") ||
      !DevizanemForint(sz.AsString(QStringLiteral("devizanem"))))
    return;
  QvikFizetesiKerelemGeneralas(QStringLiteral("SZAMLA"), sz.AsString(QStringLiteral("szamlaszam")),
                               sz.AsString(QStringLiteral("ugyfelid")), sz.AsFloat(QStringLiteral("brutto")), szamlaId,
                               false);
}

QString felretettEgyebInfo(const TSzamlaKiallitAllapot& a) {
  if (a.ForrasTipus == QLatin1String("DIJBEKERO") && a.ForrasID > 0 && !a.ForrasFizetesiAzonosito.isEmpty())
    return QStringLiteral("ORIGPAYMENTREFERENCE|") + a.ForrasFizetesiAzonosito;
  if (a.ForrasTipus == QLatin1String("TELJIGAZOLAS"))
    return QStringLiteral("EGY_TELJIGAZOLAS|%1").arg(a.ForrasID);
  // A work sheet's or a payment request's too, so that the issued invoice
  // still sells them and their orders.
  if (QStringList{QStringLiteral("SZALLITOLEVEL"), QStringLiteral("MEGRENDELES"), QStringLiteral("MUNKALAP"),
                  QStringLiteral("DIJBEKERO")}
          .contains(a.ForrasTipus) &&
      a.ForrasID > 0)
    return a.ForrasIDLista.isEmpty() ? QStringLiteral("EGY_") + a.ForrasTipus + QStringLiteral("|%1").arg(a.ForrasID)
                                     : QStringLiteral("TOBB_") + a.ForrasTipus + QLatin1Char('|') + a.ForrasIDLista;
  return a.BetoltottEgyebInfo;
}

// The header's computed columns.
void fejElokeszites(Lekerdezes& q, const TSzamlaKiallitAllapot& a, bool felretesz) {
  Lekerdezes fej(MainConnection);
  SzamlaFejMegnyitas(fej);
  const TSzamlaVegosszegek v = SzamlaVegosszegek(fej);
  const QString eszamla = a.SzamlazasiMod == QStringLiteral("NAV e-számla")   ? QStringLiteral("ELECTRONIC")
                          : a.SzamlazasiMod == QStringLiteral("EDI e-számla") ? QStringLiteral("EDI-INVOICE")
                                                                             : QString();
  const int nyelv1 = fej.AsInteger(QStringLiteral("nyelvelso"));
  const int nyelv2 = fej.AsInteger(QStringLiteral("nyelvmasod"));
  q.ExecSQL(QStringLiteral("update tempszamla set arfolyam = ?, eszamlafile = ?, netto = ?, afa = ?, brutto = ?, "
                           "fizetendo = ?, fizetvepecset = ?, logoid = ?, fizmodnyomt = ?, felhasznalonev = ?, "
                           "tipusinfo = ?, egyebinfo = ?, felretettforrasok = ?::jsonb"),
            {a.Arfolyam, eszamla.isEmpty() ? QVariant() : QVariant(eszamla), v.Netto, v.Afa, v.Brutto, v.Fizetendo,
             fej.AsString(QStringLiteral("fmpecset")) == QLatin1String("T") ? QVariant(QStringLiteral("T")) : QVariant(),
             LogoAzonositoLekerdezes(),
             TorzsadatForditas(QStringLiteral("F"), fej.AsString(QStringLiteral("fmnev")),
                               fej.AsInteger(QStringLiteral("fizmodkod")), nyelv1, nyelv2).left(43),
             SzamlaFelhasznaloNev(), felretesz ? QStringLiteral("F") : QStringLiteral("G"),
             felretesz ? QVariant(felretettEgyebInfo(a)) : QVariant(),
             felretesz ? QVariant(FelretettForrasok(a)) : QVariant(QMetaType::fromType<QString>())});
}

void tetelekElokeszitese(Lekerdezes& q, bool felretesz) {
  Lekerdezes fej(MainConnection);
  fej.Open(QStringLiteral("select id, nyelvelso, nyelvmasod, keszletkezeles from tempszamla"));
  const int nyelv1 = fej.AsInteger(QStringLiteral("nyelvelso"));
  const int nyelv2 = fej.AsInteger(QStringLiteral("nyelvmasod"));
  if (nyelv1 <= 1 && nyelv2 <= 1) {
    q.ExecSQL(QStringLiteral("update tempszamlatetel set termeknevnyomt = null"));
  } else {
    Lekerdezes t(MainConnection);
    t.Open(QStringLiteral("select id, termekid, termeknev from tempszamlatetel order by id"));
    for (; !t.Eof(); t.Next()) {
      const QString nev = t.AsString(QStringLiteral("termeknev"));
      const QString nyomt = TorzsadatForditas(QStringLiteral("T"), nev, t.AsInteger(QStringLiteral("termekid")), nyelv1,
                                              nyelv2);
      q.ExecSQL(QStringLiteral("update tempszamlatetel set termeknevnyomt = ? where id = ?"),
                {nyomt == nev ? QVariant() : QVariant(nyomt.left(203)), t.AsInteger(QStringLiteral("id"))});
    }
  }
  // A line its delivery note moved keeps the note's letter until the write
  // (a preview or a refused save prepares the lines again).
  q.ExecSQL(QStringLiteral("update tempszamlatetel set fejtipus = case when fejtipus = 'Z' then 'Z' else 'S' end, "
                           "fejid = ?, keszletvaltozas = ") +
                (keszletmozgato(fej) && !felretesz ? SzamlaTetelKeszletvaltozasSQL() : QStringLiteral("0")),
            {fej.AsInteger(QStringLiteral("id"))});
}

}  // namespace

const TKiallitasMentesLeiras& SzamlaMentesLeiras() {
  static const TKiallitasMentesLeiras l = [] {
    TKiallitasMentesLeiras m;
    m.Megnevezes = QStringLiteral("számla");
    m.FejMunkaTabla = QStringLiteral("tempszamla");
    m.TetelMunkaTabla = QStringLiteral("tempszamlatetel");
    m.Tabla = QStringLiteral("szamla");
    m.SzamOszlop = QStringLiteral("szamlaszam");
    m.FejTipus = QStringLiteral("S");
    m.Ezt = QStringLiteral("Ezt a számlát");
    m.HibaUzenet = QStringLiteral("A számla mentése során hiba lépett fel! A művelet visszavonva!");
    return m;
  }();
  return l;
}

namespace {

// Values by id (BUILDNO, marks) as a JSON object, and back.
template <class T>
QJsonObject idJson(const QHash<int, T>& ertekek) {
  QJsonObject o;
  for (auto it = ertekek.begin(); it != ertekek.end(); ++it)
    o.insert(QString::number(it.key()), it.value());
  return o;
}

template <class T>
QHash<int, T> idJsonbol(const QJsonValue& json) {
  const QJsonObject o = json.toObject();
  QHash<int, T> ertekek;
  for (auto it = o.begin(); it != o.end(); ++it)
    ertekek.insert(it.key().toInt(), it.value().toVariant().value<T>());
  return ertekek;
}

}  // namespace

QString FelretettForrasok(const TSzamlaKiallitAllapot& a) {
  return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("forras"), idJson(a.ForrasBuildNo)},
                                                     {QStringLiteral("forrasjelolve"), idJson(a.ForrasJelolve)},
                                                     {QStringLiteral("beszamitott"), a.BeszamitottSzamlak},
                                                     {QStringLiteral("beszamitottbuildno"),
                                                      idJson(a.BeszamitottBuildNo)}})
                               .toJson(QJsonDocument::Compact));
}

void FelretettForrasokBetoltese(TSzamlaKiallitAllapot& a, const QString& json) {
  const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
  a.ForrasBuildNo = idJsonbol<int>(o.value(QStringLiteral("forras")));
  a.ForrasJelolve = idJsonbol<QString>(o.value(QStringLiteral("forrasjelolve")));
  a.BeszamitottSzamlak = o.value(QStringLiteral("beszamitott")).toString();
  a.BeszamitottBuildNo = idJsonbol<int>(o.value(QStringLiteral("beszamitottbuildno")));
}

TKiallitasJog SzamlaErvenytelenitesJog(bool storno, int szamlaId) {
  if (storno)
    return {{QStringLiteral("SZAMLA_STORNO")}, QStringLiteral("SZAMLA"), szamlaId,
            {QStringLiteral("USER_OWNDELETE"), QStringLiteral("USER_OWNEDIT")}};
  return {{QStringLiteral("SZAMLA_HELYESBIT")}, QStringLiteral("SZAMLA"), szamlaId, {QStringLiteral("USER_OWNEDIT")}};
}

namespace {
const QString kForrasElutasitas = QStringLiteral("A számla nem menthető, mert a forrásul szolgáló ");
}  // namespace

TKiallitasForras SzamlaForras(const QString& tabla, const QList<int>& azonositok, const QHash<int, int>& buildNo,
                              const QHash<int, QString>& jelolve) {
  // Nothing is asked of an order sold before: it is sold once.
  if (tabla == QLatin1String("MEGRENDELES"))
    return MegrendelesEladasForras(azonositok, buildNo, kForrasElutasitas + QStringLiteral("megrendelés"));
  return TartoEladasForras(tabla, azonositok, buildNo, jelolve, kForrasElutasitas);
}

QList<TKiallitasForras> HivatkozottBizonylatForrasok(const QString& alany, const QHash<int, int>& szamla,
                                                     const QHash<int, int>& szallitolevelek) {
  QList<TKiallitasForras> forrasok;
  const auto forras = [&](const QString& tabla, const QHash<int, int>& buildNo, const QString& nev, const QString& nevet) {
    if (buildNo.isEmpty())
      return;
    const QString elotag = alany + QStringLiteral(" nem menthető, mert a forrásul szolgáló ");
    TKiallitasForras f;
    f.Tabla = tabla;
    f.Azonositok = buildNo.keys();
    f.BuildNo = buildNo;
    f.TorolveUzenet = elotag + nevet + QStringLiteral(" egy másik felhasználó törölte!");
    f.ValtozottUzenet = elotag + nev + QStringLiteral(" adatai időközben megváltoztak!");
    forrasok << f;
  };
  forras(QStringLiteral("SZAMLA"), szamla, QStringLiteral("számla"), QStringLiteral("számlát"));
  forras(QStringLiteral("SZALLITOLEVEL"), szallitolevelek, QStringLiteral("szállítólevél"),
         QStringLiteral("szállítólevelet"));
  return forrasok;
}

namespace {

bool nyomtatasMentesElott(const TSzamlaKiallitAllapot& a, int modPapir, int modEszamla) {
  TNyomtatasAdatok n;
  Lekerdezes fej(MainConnection);
  fej.Open(QStringLiteral("select id from tempszamla"));
  n.BizonylatID = fej.AsInteger(QStringLiteral("id"));
  n.Eszkoz = QStringLiteral("Screen");
  n.Mod = a.SzamlazasiMod == QStringLiteral("Papír") ? modPapir : modEszamla;
  n.FejTabla = SzamlaFejMunkaTabla;
  n.TetelTabla = SzamlaTetelMunkaTabla;
  n.TermekdijTabla = a.TermekdijTempTabla;
  const auto& nyomtatas = FoablakAblakok().SzamlaNyomtatas;
  return nyomtatas && nyomtatas(n);
}

// The choice of printing and e-mail before the save; false = do not save.
bool zarasDontes(const TSzamlaKiallitAllapot& a, bool tovabbGomb, TSzamlaZarasValasztas& v) {
  if (tovabbGomb) {
    if (!nyomtatasMentesElott(a, 2, 12))
      return false;
    v.Nyomtatas = a.SzamlazasiMod == QStringLiteral("Papír");
    v.Email = a.SzamlazasiMod == QStringLiteral("NAV e-számla");
    return true;
  }
  if (a.SzamlazasiMod == QStringLiteral("EDI e-számla"))
    return IgenNemKerdes(QStringLiteral("Véglegesíthető a számla kiállítása?\r\n( FIGYELEM! A számla a kiállítást "
                                        "követően már nem módosítható! )"),
                         QStringLiteral("Kérdés"));
  const auto& panel = SzamlaZaroPanel();
  if (!panel)
    return true;
  return panel(QStringLiteral("SzamlaKiallitForm"),
               a.SzamlazasiMod == QStringLiteral("NAV e-számla") ? QStringLiteral("|ESZAMLA|") : QString(), v);
}

// A storno of an invoice without money movements may settle both, as one
// unit that settles them only while neither has a movement by then (read
// under their locks); false when the settlement failed.
bool sztornoKiegyenlites(const TSzamlaKiallitAllapot& a, Lekerdezes& sz) {
  if (a.KiallitasMod != KiallitasStorno || a.ForrasID <= 0 || sz.AsString(QStringLiteral("autokiegy")) == "T" ||
      sz.AsFloat(QStringLiteral("fizetendo")) == 0 ||
      RekordSzam(MainConnection, QStringLiteral("*"), QStringLiteral("penzmozgasok"),
                 QStringLiteral("szamlatipus = 'K' and szamlaid = %1").arg(a.ForrasID)) > 0 ||
      !IgenNemKerdes(QStringLiteral("Szeretné, hogy a program automatikusan kiegyenlítettnek tekintse az "
                                    "érvénytelenített számlát, valamint ezt a számlát?"),
                     QStringLiteral("Kérdés")))
    return true;
  const QDate kelt = sz.AsDateTime(QStringLiteral("kelt")).date();
  QList<TAutomatikusKiegyenlites> tetelek{kiegyenlitesAdatok(sz, QStringLiteral("B"), kelt)};
  Lekerdezes eredeti(MainConnection);
  szamlaMegnyitas(eredeti, a.ForrasID);
  if (!eredeti.Eof())
    tetelek << kiegyenlitesAdatok(eredeti, QStringLiteral("B"), kelt);
  return KiegyenletlenSzamlakKiegyenliteseMentesUtan(tetelek);
}

// The steps after the commit, each on its own: a failure says which step
// failed, and the invoice stays saved.
void mentesUtaniLepesek(TKiallitasMentes& m, const TSzamlaKiallitAllapot& a, int szamlaId,
                        const TSzamlaZarasValasztas& v) {
  Lekerdezes sz(MainConnection);
  bool olvasva = false;
  m.Lepes(mentveDe(QStringLiteral("a mentést követő lépések indítása")), [&] {
    szamlaMegnyitas(sz, szamlaId);
    return olvasva = !sz.Eof();
  });
  if (!olvasva)
    return;
  const auto kesz = [](const std::function<void()>& lepes) {
    return [lepes] {
      lepes();
      return true;
    };
  };
  if (v.Nyomtatas)
    MentesUtaniNyomtatasLepes(m, QStringLiteral("A számla"), QStringLiteral("a számlát"), [szamlaId](bool kepernyo) {
      const auto& nyomtatas = FoablakAblakok().SzamlaNyomtatas;
      return nyomtatas && nyomtatas(SzamlaNyomtatasAdatok(szamlaId, MentesUtaniNyomtatasEszkoz(kepernyo), true));
    });
  // The tax authority's report and the EDI sending exclude each other.
  const int navStatus = sz.IsNull(QStringLiteral("navstatus")) ? 0 : sz.AsInteger(QStringLiteral("navstatus"));
  if (navStatus == 0 && sz.AsString(QStringLiteral("eszamlafile")) == QLatin1String("EDI-INVOICE"))
    m.Lepes(mentveDe(QStringLiteral("az EDI e-számla küldése")), kesz([&] {
              EDISzamlaKuldes(szamlaId, sz.AsString(QStringLiteral("szamlaszam")), QStringLiteral("EDI-INVOICE"),
                              false, true, true);
            }));
  SzamlaMentesUtaniLepesek(m, {szamlaId, QStringLiteral("számla"), true});
  m.Lepes(kKiegyenlitesHiba, [&] { return sztornoKiegyenlites(a, sz); });
  if (v.Email)
    m.Lepes(mentveDe(QStringLiteral("a számla e-mailben történő küldése")), kesz([szamlaId] {
              Lekerdezes email(MainConnection);
              SzamlaEmailKuldes(szamlaId, email);
            }));
}

class TSzamlaFajta : public TKiallitasBizonylatFajta<TSzamlaKiallitAllapot, TSzamlaFokusz> {
 public:
  TSzamlaFajta(TSzamlaKiallitAllapot& a, bool felretesz, bool tovabbGomb, TSzamlaFokusz& fokusz)
      : TKiallitasBizonylatFajta(a, fokusz), m_felretesz(felretesz), m_tovabbGomb(tovabbGomb) {}

  const TKiallitasMentesLeiras& Leiras() const override { return SzamlaMentesLeiras(); }
  TKiallitasJog MentesJog() const override {
    if (m_felretesz)
      return {{QStringLiteral("SZAMLA_FELRETESZ")}};
    if (m_b.KiallitasMod == KiallitasStorno || m_b.KiallitasMod == KiallitasHelyesbites)
      return SzamlaErvenytelenitesJog(m_b.KiallitasMod == KiallitasStorno, m_b.ForrasID);
    return {{QStringLiteral("SZAMLA_UJ")}};
  }
  bool Ellenorzes(int fazis) override {
    // The number on offer, so that the pad's date rule of the checks reads
    // the pad in use; the attempt takes it again under the lock.
    if (fazis > 0 && !m_felretesz)
      SzamlaszamBeallitas(m_b, false);
    return Ellenorzesok(m_b, fazis, m_felretesz, m_fokusz);
  }
  void Elokeszites(Lekerdezes& q) override {
    fejElokeszites(q, m_b, m_felretesz);
    tetelekElokeszitese(q, m_felretesz);
  }
  bool MentesElott() override { return m_felretesz || zarasDontes(m_b, m_tovabbGomb, m_valasztas); }
  // The source documents not invoiced meanwhile (and the orders the
  // holders among them hold), the invoices offset, and the invoice a storno
  // or correction refers to as it was loaded.
  QList<TKiallitasForras> Forrasok(Lekerdezes& q) override {
    if (m_felretesz)
      return {};
    QList<TKiallitasForras> f = HivatkozottBizonylatForrasok(QStringLiteral("A számla"), m_b.HivatkozottBuildNo,
                                                             m_b.HivatkozottSzallitolevelBuildNo);
    const TForrasJeloles j = forrasJeloles(m_b);
    if (!j.Tabla.isEmpty())
      f << forras(m_b, j);
    if (MegrendelesTarto(j.Tabla))
      f << TartottMegrendelesekForras(q, j.Tabla, j.Azonositok, m_b.ForrasJelolve)
        << TartottTartoForras(j.Tabla, j.Azonositok, kForrasElutasitas);
    f << BeszamitottSzamlakForras(q, m_b.BeszamitottSzamlak, m_b.BeszamitottBuildNo);
    return f;
  }
  void KotoEllenorzes(Lekerdezes& q) override {
    if (m_felretesz)
      return;
    BeszamitottSzamlakErvenyessege(q, m_b.BeszamitottSzamlak);
    hivatkozottSzamlaZarolasa(q);
    m_gyartas = keszlet(q);
  }
  int Iras(Lekerdezes& q) override { return szamlaIras(q, m_b, m_felretesz, m_gyartas); }
  void MentesUtan(TKiallitasMentes& m) override {
    const int id = m_b.MentettID;
    if (m_felretesz) {
      TajekoztatoUzenet(QStringLiteral("A számla piszkozatként félretéve, így annak tartalma a számla lementéséig, "
                                       "nyomtatásáig még módosítható!\rA félretett számlákat a Számlák áttekintése "
                                       "ablak Egyéb gombján keresztül tudja elérni!"),
                        QStringLiteral("Információ"));
      return;
    }
    m.Lepes(kKiegyenlitesHiba, [id] { return kiegyenlitesMentesUtan(id); });
    m.Lepes(mentveDe(m_b.KiallitasMod == KiallitasStorno ? QStringLiteral("a QVik fizetési kérelem visszavonása")
                                                          : QStringLiteral("a QVik fizetési kérelem elkészítése")),
            [&] {
              qvikMentesUtan(m_b, id);
              return true;
            });
    mentesUtaniLepesek(m, m_b, id, m_valasztas);
  }

 private:
  bool m_felretesz;
  bool m_tovabbGomb;
  TSzamlaZarasValasztas m_valasztas;
  QString m_gyartas;
};

}  // namespace

std::unique_ptr<TKiallitasFajta> SzamlaMentesFajta(TSzamlaKiallitAllapot& allapot, bool felretesz, bool tovabbGomb,
                                                   TSzamlaFokusz& fokusz) {
  return std::make_unique<TSzamlaFajta>(allapot, felretesz, tovabbGomb, fokusz);
}

bool SzamlaMentes(TSzamlaKiallitAllapot& allapot, bool tovabbGomb, TSzamlaFokusz& fokusz) {
  fokusz = TSzamlaFokusz();
  TSzamlaFajta fajta(allapot, false, tovabbGomb, fokusz);
  return KiallitasMentes(fajta);
}

bool SzamlaElonezet(TSzamlaKiallitAllapot& allapot, TSzamlaFokusz& fokusz) {
  TSzamlaFajta fajta(allapot, false, false, fokusz);
  if (!KiallitasAdatmentesElokeszites(fajta))
    return false;
  if (allapot.KiallitasMod != KiallitasStorno && allapot.ForrasFizetesiAzonosito.isEmpty()) {
    Lekerdezes fej(MainConnection);
    SzamlaFejMegnyitas(fej);
    QvikElokepFigyelmeztetes(fej.AsString(QStringLiteral("paymentreference")), fej.AsString(QStringLiteral("devizanem")),
                             fej.AsString(QStringLiteral("qrcode")), fej.AsFloat(QStringLiteral("brutto")));
  }
  return nyomtatasMentesElott(allapot, 1, 1);
}

void SzamlaTetelekBeszurasa(Lekerdezes& q, int szamlaId, const QString& dijTabla, const QString& fejTabla,
                            const QString& tetelTabla) {
  tetelekBeszurasa(q, szamlaId, dijTabla, fejTabla, tetelTabla);
}

void SzamlaCimbontasBeszurasa(Lekerdezes& q, int szamlaId, const QString& cimTabla) {
  CimbontasMentes(q, szamlaId, QStringLiteral("S"), cimTabla);
}

bool SzamlaKiegyenlitesMentesUtan(int szamlaId) { return kiegyenlitesMentesUtan(szamlaId); }

QString SzamlaKiegyenlitesHiba() { return kKiegyenlitesHiba; }

QString AutomataGyartasMegjegyzes() { return gyartasMegjegyzes(); }

TSzamlaVegosszegek SzamlaVegosszegek(Lekerdezes& fej) {
  const quint8 veg = quint8(fej.AsInteger(QStringLiteral("vegtizedes")));
  Lekerdezes q(fej.kapcsolat());
  q.Open(QStringLiteral("select coalesce(sum(netto), 0) as netto, coalesce(sum(afa), 0) as afa from tempszamlatetel"));
  TSzamlaVegosszegek v;
  v.Netto = KerekitesTizedesre(q.AsFloat(QStringLiteral("netto")), veg);
  v.Afa = KerekitesTizedesre(q.AsFloat(QStringLiteral("afa")), veg);
  v.Brutto = KerekitesTizedesre(v.Netto + v.Afa, veg);
  const bool kp = fej.AsString(QStringLiteral("kp")) == QLatin1String("T");
  v.Fizetendo = !DevizanemForint(fej.AsString(QStringLiteral("devizanem"))) ? v.Brutto
                : kp ? KeszpenzKerekites(v.Brutto)
                     : KerekitesTizedesre(v.Brutto, quint8(Foablak().FoDevizaVegTizedes));
  return v;
}

const QStringList& SzamlaFejOszlopok() {
  static const QStringList oszlopok =
      QStringLiteral("SZAMLASZAM,SZAMLAEV,SZAMLASORSZAM,KIALLITONEV,KIALLITOADATOK,UGYFELID,UGYFELNEV,UGYFELADATOK,"
                     "FIZMODKOD,FIZMODNYOMT,KELT,TELJESITES,ESEDEKESSEG,KIEGYENLITES,NETTO,AFA,BRUTTO,FIZETENDO,"
                     "KIEGYENLITVE,SZALLITOKESZULT,FELSOMEGJEGYZES,ALSOMEGJEGYZES,PELDANYSZAM,HIVATKOZASISZAM,"
                     "HIVATKOZASJELZO,TIZEDESBEALLITASOK,LOGOID,KESZLETKEZELES,NYELVELSO,NYELVMASOD,DEVIZANEM,"
                     "ARFOLYAM,CSOPORT1,TIPUSINFO,FELHASZNALONEV")
          .split(QLatin1Char(','));
  return oszlopok;
}

QString SzamlaFelhasznaloNev() {
  return Foablak().Rendszergazda() ? QString(QLatin1String("")) : Foablak().FelhasznaloLoginNev;
}
