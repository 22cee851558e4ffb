#include "common/gyariszam.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <optional>

#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "common/kiallitasmentes.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqlszoveg.h"
#include "platform/ui/uzenetek.h"

namespace {

const QString kSortores = QStringLiteral("\r\n");

// Sign of a stock change at one millionth.
int irany(double valtozas) {
  const double kerekitett = std::round(valtozas * 1000000);
  return kerekitett > 0 ? 1 : (kerekitett < 0 ? -1 : 0);
}

bool egyenlo(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// What the check of one kind (serial numbers or LOTs) names and reads.
struct Ellenorzes {
  QString beallitas;
  QString oszlop;
  QString termekJelzo;
  QString targyeset;  // "gyári számát"
  QString nev;        // "gyári szám"
};

Ellenorzes ellenorzes(Lekerdezes& q, bool lot) {
  if (lot)
    return {BeallitasOlvas(q, QStringLiteral("LOT kezelése"), QStringLiteral("OPC")), QStringLiteral("lotazonosito"),
            QStringLiteral("lotkezeles"), QStringLiteral("LOT azonosítóját"), QStringLiteral("LOT azonosító")};
  return {BeallitasOlvas(q, QStringLiteral("Gyári szám kezelése"), QStringLiteral("OPC")), QStringLiteral("gyariszam"),
          QStringLiteral("gyariszamos"), QStringLiteral("gyári számát"), QStringLiteral("gyári szám")};
}

const QString kEllenorzottMod = QStringLiteral("KOTELEZO_ELL");

struct EllenorzottSor {
  GyariszamSor sor;
  QString termekNev;
  QString mee;
};

// The rows of the query grouped by product.
QHash<int, QList<GyariszamSor>> sorokTermekenkent(Lekerdezes& q) {
  QHash<int, QList<GyariszamSor>> sorok;
  for (; !q.Eof(); q.Next()) {
    GyariszamSor s{q.AsInteger(QStringLiteral("id")), q.AsInteger(QStringLiteral("termekid")),
                   q.AsInteger(QStringLiteral("raktarid")), q.AsString(QStringLiteral("ertekek")),
                   q.AsFloat(QStringLiteral("keszletvaltozas"))};
    sorok[s.termekId] << s;
  }
  q.Close();
  return sorok;
}

// Verifies the line's values against the rows already recorded and the
// document's other lines; the refusal message, empty when the line passes.
class RogzitettEllenorzes {
 public:
  RogzitettEllenorzes(Ellenorzes e, QString tabla, const QString& fejTipus, int fejId, bool lot, QString kapcsolat)
      : m_e(std::move(e)), m_lot(lot), m_tabla(std::move(tabla)), m_kapcsolat(std::move(kapcsolat)) {
    // Only rows that carry one of the document's values are read.
    const QString ertekSzures =
        QStringLiteral(" and exists (select 1 from regexp_split_to_table(r.") + m_e.oszlop +
        QStringLiteral("::text, '[\\r\\n]+') rs where upper(btrim(rs)) in (select upper(btrim(ds)) from ") + m_tabla +
        QStringLiteral(" d, regexp_split_to_table(d.") + m_e.oszlop + QStringLiteral("::text, '[\\r\\n]+') ds))");
    const QString sajatNelkul = fejId > 0
                                    ? QStringLiteral(" and (r.fejtipus<>") + SQLIdezet(fejTipus) +
                                          QStringLiteral(" or r.fejid<>") + QString::number(fejId) + QLatin1Char(')')
                                    : QString();
    m_rogzitett = sorok(QStringLiteral("biztetel"), sajatNelkul + ertekSzures);
    m_dokumentum = sorok(m_tabla, QString());
  }

  QString hiba(const EllenorzottSor& s) const {
    const int iranya = irany(s.sor.keszletValtozas);
    QList<GyariszamSor> sorok = szurt(m_rogzitett.value(s.sor.termekId), s.sor.raktarId, iranya, 0);
    sorok << szurt(m_dokumentum.value(s.sor.termekId), s.sor.raktarId, iranya, s.sor.id);
    for (const QString& ertek : GyariszamErtekek(s.sor.ertekek)) {
      int darab = 0;
      double osszeg = 0;
      GyariszamElofordulasSzamlalas(ertek, sorok, darab, osszeg, m_lot);
      const QString zaro = kSortores + QLatin1Char('(') + ertek + QLatin1Char(')');
      if (!m_lot && iranya > 0 && darab > 0)
        return QStringLiteral("Jelenleg van már ilyen gyári szám a készleten!") + zaro;
      if (iranya < 0 && darab < 1)
        return QStringLiteral("A megadott ") + m_e.nev + QStringLiteral(" ebben a raktárban nem található!") + zaro;
      if (m_lot && iranya < 0 && irany(s.sor.keszletValtozas + osszeg) < 0)
        return QStringLiteral("A megadott LOT azonosítóból ebben a raktárban összesen ") +
               SzamFormazas(osszeg, KeszletMennyisegTizedes()) + QLatin1Char(' ') + s.mee +
               QStringLiteral(" áll rendelkezésre!") + zaro;
    }
    return QString();
  }

 private:
  // Rows of the tracked products of the document that carry a value.
  QHash<int, QList<GyariszamSor>> sorok(const QString& forras, const QString& feltetel) const {
    Lekerdezes q(m_kapcsolat);
    q.Open(QStringLiteral("select r.id,r.termekid,r.raktarid,r.") + m_e.oszlop +
           QStringLiteral(" as ertekek,r.keszletvaltozas from ") + forras + QStringLiteral(" r where r.") + m_e.oszlop +
           QStringLiteral(" is not null and r.keszletvaltozas<>0 and r.termekid in (select d.termekid from ") +
           m_tabla + QStringLiteral(" d)") + feltetel);
    return sorokTermekenkent(q);
  }

  // An outgoing line is compared with its own warehouse only, an incoming
  // one with every warehouse; a document line never with itself.
  static QList<GyariszamSor> szurt(const QList<GyariszamSor>& sorok, int raktarId, int iranya, int sajatSorId) {
    QList<GyariszamSor> eredmeny;
    for (const GyariszamSor& s : sorok)
      if (s.id != sajatSorId && (iranya > 0 || s.raktarId == raktarId))
        eredmeny << s;
    return eredmeny;
  }

  Ellenorzes m_e;
  bool m_lot;
  QString m_tabla;
  QString m_kapcsolat;
  QHash<int, QList<GyariszamSor>> m_rogzitett;
  QHash<int, QList<GyariszamSor>> m_dokumentum;
};

// The working table's lines of the tracked products, in line order.
QList<EllenorzottSor> ellenorzottSorok(Lekerdezes& q, const Ellenorzes& e, const QString& tabla,
                                       const QString& extraFeltetel) {
  q.Open(QStringLiteral("select bt.id,bt.raktarid,bt.termekid,bt.termeknev,bt.mee,bt.") + e.oszlop +
         QStringLiteral(" as ertekek,bt.keszletvaltozas from ") + tabla +
         QStringLiteral(" bt, termek t where bt.termekid=t.id and t.") + e.termekJelzo + QStringLiteral("='T' ") +
         (extraFeltetel.trimmed().isEmpty() ? QString() : QStringLiteral("and ") + extraFeltetel + QLatin1Char(' ')) +
         QStringLiteral("order by bt.id"));
  QList<EllenorzottSor> sorok;
  for (; !q.Eof(); q.Next())
    sorok << EllenorzottSor{{q.AsInteger(QStringLiteral("id")), q.AsInteger(QStringLiteral("termekid")),
                             q.AsInteger(QStringLiteral("raktarid")), q.AsString(QStringLiteral("ertekek")),
                             q.AsFloat(QStringLiteral("keszletvaltozas"))},
                            q.AsString(QStringLiteral("termeknev")),
                            q.AsString(QStringLiteral("mee"))};
  q.Close();
  return sorok;
}

}  // namespace

QStringList GyariszamErtekek(const QString& szoveg) {
  static const QRegularExpression sorvegek(QStringLiteral("[\\r\\n]+"));
  QStringList ertekek;
  for (const QString& sor : szoveg.split(sorvegek, Qt::SkipEmptyParts))
    if (!sor.trimmed().isEmpty())
      ertekek << sor.trimmed();
  return ertekek;
}

bool LOTosTermekVan() {
  return SorVan(QStringLiteral("select id from termek where lotkezeles='T' and torolt is null limit 1"));
}

QDate LOTSzavatossagiIdo(int termekId, const QString& lotAzonosito) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select szavatossagido from biztetel where termekid=? and upper(btrim(lotazonosito))=? "
                        "and keszletvaltozas>0 order by datum,id limit 1"),
         {termekId, lotAzonosito.trimmed().toUpper()});
  const QDate datum = q.Eof() ? QDate() : q.AsDateTime(QStringLiteral("szavatossagido")).date();
  q.Close();
  return datum;
}

void GyariszamElofordulasSzamlalas(const QString& ertek, const QList<GyariszamSor>& sorok, int& darab, double& osszeg,
                                   bool lot) {
  const QString keresett = ertek.trimmed();
  for (const GyariszamSor& sor : sorok) {
    for (const QString& e : GyariszamErtekek(sor.ertekek)) {
      if (!egyenlo(e, keresett))
        continue;
      osszeg += sor.keszletValtozas;
      darab += (lot || sor.keszletValtozas > 0) ? 1 : -1;
    }
  }
}

int GyariszamLOTEllenorzes(const QString& munkaTabla, Lekerdezes* tetelek, const QString& extraFeltetel,
                           const QString& fejTipus, int fejId, bool lot) {
  Lekerdezes q(MainConnection);
  const Ellenorzes e = ellenorzes(q, lot);

  if (e.beallitas == QLatin1String("OPC"))
    return 0;
  const QString tabla = MunkaTablaNev(munkaTabla);
  const bool kotelezo = e.beallitas == QLatin1String("KOTELEZO") || e.beallitas == kEllenorzottMod;
  const bool kerdez = e.beallitas == QLatin1String("OPC_KERDEZ");
  const bool ellenoriz = e.beallitas == kEllenorzottMod;
  const QList<EllenorzottSor> sorok = ellenorzottSorok(q, e, tabla, extraFeltetel);

  std::optional<RogzitettEllenorzes> rogzitett;
  for (const EllenorzottSor& s : sorok) {
    const auto pozicionalas = [&] {
      if (tetelek)
        tetelek->Locate(QStringLiteral("ID"), s.sor.id);
    };
    QString hiba;
    if (GyariszamErtekek(s.sor.ertekek).isEmpty()) {
      if (kerdez) {
        pozicionalas();
        if (Kerdes(QStringLiteral("Nem adta meg a termék ") + e.targyeset + QLatin1Char('!') + kSortores +
                       QStringLiteral("Biztos benne, hogy folytatja?"),
                   QStringLiteral("Kérdés (") + s.termekNev + QLatin1Char(')')) != QMessageBox::Yes)
          return s.sor.id;
        continue;
      }
      if (kotelezo)
        hiba = QStringLiteral("Kérem, adja meg a termék ") + e.targyeset + QLatin1Char('!') + kSortores +
               QLatin1Char('(') + s.termekNev + QLatin1Char(')');
    } else if (ellenoriz && irany(s.sor.keszletValtozas) != 0) {
      if (!rogzitett)
        rogzitett.emplace(e, tabla, fejTipus, fejId, lot, MainConnection);
      hiba = rogzitett->hiba(s);
    }
    if (!hiba.isEmpty()) {
      pozicionalas();
      FigyelmeztetoUzenet(hiba);
      return s.sor.id;
    }
  }
  return 0;
}

void GyariszamLOTMegallitas(Lekerdezes& q, const QString& munkaTabla, const QString& extraFeltetel,
                            const QString& fejTipus, int fejId, int mezo) {
  bool zarolva = false;
  for (const bool lot : {false, true}) {
    const Ellenorzes e = ellenorzes(q, lot);
    if (e.beallitas != kEllenorzottMod)
      continue;
    if (!zarolva)
      KeszletZarolasMenteskor(q.kapcsolat(), fejTipus, fejId, munkaTabla);
    zarolva = true;
    const QString tabla = MunkaTablaNev(munkaTabla);
    std::optional<RogzitettEllenorzes> rogzitett;
    for (const EllenorzottSor& s : ellenorzottSorok(q, e, tabla, extraFeltetel)) {
      if (GyariszamErtekek(s.sor.ertekek).isEmpty() || irany(s.sor.keszletValtozas) == 0)
        continue;
      if (!rogzitett)
        rogzitett.emplace(e, tabla, fejTipus, fejId, lot, q.kapcsolat());
      const QString hiba = rogzitett->hiba(s);
      if (!hiba.isEmpty())
        throw TMentesElutasitas{hiba, mezo};
    }
  }
}

namespace {

struct LotSor {
  QString lot;
  QVariant szavatossag;
  QString mee;
  double keszlet = 0;
};

// Quantities issued without an expiry date (the LOT's undated row, first in
// its order) are taken from the LOT's dated rows, earliest first.
void datumNelkuliKiadasok(QList<LotSor>& sorok, quint8 tizedes) {
  double hordozott = 0;
  QString hordozottLot;
  for (LotSor& s : sorok) {
    if (s.szavatossag.isNull() && s.keszlet < 0) {
      hordozott = -s.keszlet;
      hordozottLot = s.lot;
    } else if (!egyenlo(s.lot, hordozottLot)) {
      hordozott = 0;
      hordozottLot.clear();
    } else if (KerekitesTizedesre(s.keszlet - hordozott, tizedes) > 0) {
      s.keszlet -= hordozott;
      hordozott = 0;
      hordozottLot.clear();
    } else {
      hordozott -= s.keszlet;
      s.keszlet = 0;
    }
  }
}

// The document's other lines take from (disassembly lines add to) the first
// row of their LOT, whatever warehouse they name.
void dokumentumSorai(QList<LotSor>& sorok, const QString& tabla, int aktualisSorId, int termekId,
                     const QString& fejTipus) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select lotazonosito,mennyiseg from ") + tabla +
             QStringLiteral(" where id<>? and termekid=? and lotazonosito is not null order by lotazonosito"),
         {aktualisSorId, termekId});
  const double elojel = fejTipus == QLatin1String("Y") ? 1 : -1;
  for (; !q.Eof(); q.Next()) {
    const QString lot = q.AsString(QStringLiteral("lotazonosito")).trimmed();
    if (lot.isEmpty())
      continue;
    for (LotSor& s : sorok) {
      if (egyenlo(s.lot, lot)) {
        s.keszlet += elojel * q.AsFloat(QStringLiteral("mennyiseg"));
        break;
      }
    }
  }
  q.Close();
}

// templotkeszletcombo of the connection with the rows.
void lotTablaIras(const QList<LotSor>& sorok, bool szavatossaggal) {
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("create temp table templotkeszletcombo (lotazonosito citext") +
            (szavatossaggal ? QStringLiteral(", szavatossagido timestamp(3)") : QString()) +
            QStringLiteral(", mee citext, calckeszlet numeric)"));
  if (sorok.isEmpty())
    return;
  QStringList helyek;
  QVariantList ertekek;
  for (const LotSor& s : sorok) {
    helyek << (szavatossaggal ? QStringLiteral("(?,?::timestamp,?,?)") : QStringLiteral("(?,?,?)"));
    ertekek << s.lot;
    if (szavatossaggal)
      ertekek << s.szavatossag;
    ertekek << s.mee << s.keszlet;
  }
  q.ExecSQL(QStringLiteral("insert into templotkeszletcombo values ") + helyek.join(QLatin1Char(',')), ertekek);
}

}  // namespace

bool LOTKeszletLista(QStringList& lista, const QString& munkaTabla, int aktualisSorId, int termekId, int raktarId,
                     const QString& fejTipus, const QDate& datum, bool nemPozitivMarad, bool mennyiseggel,
                     bool szavatossaggal) {
  if (munkaTabla.isEmpty())
    lista.clear();
  if (termekId <= 0)
    return false;
  HomokoraKurzor kurzor;
  try {
    const quint8 tizedes = KeszletMennyisegTizedes();
    const QString szavOszlop = szavatossaggal ? QStringLiteral(",bt.szavatossagido") : QString();
    TempTablaTorles(MainConnection, QStringLiteral("templotkeszletcombo"));
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select btrim(bt.lotazonosito)::citext as lot") + szavOszlop + QStringLiteral(",t.mee,") +
           QStringLiteral("coalesce(") + KerekitettOsszegSQL(QStringLiteral("bt.keszletvaltozas"), tizedes) +
           QStringLiteral(",0) as calckeszlet from biztetel bt, termek t where bt.termekid=") +
           QString::number(termekId) + QStringLiteral(" and bt.termekid=t.id") +
           (raktarId > 0 ? QStringLiteral(" and bt.raktarid=") + QString::number(raktarId) : QString()) +
           DatumHatarFeltetel(QStringLiteral("bt.datum"), datum) +
           QStringLiteral(" and btrim(bt.lotazonosito)<>'' group by 1") + szavOszlop +
           QStringLiteral(",t.mee order by 1") + szavOszlop +
           (szavatossaggal ? QStringLiteral(" nulls first") : QString()));
    QList<LotSor> sorok;
    for (; !q.Eof(); q.Next())
      sorok << LotSor{q.AsString(QStringLiteral("lot")),
                      szavatossaggal ? q.Ertek(QStringLiteral("szavatossagido")) : QVariant(),
                      q.AsString(QStringLiteral("mee")), q.AsFloat(QStringLiteral("calckeszlet"))};
    q.Close();
    if (sorok.isEmpty()) {
      lotTablaIras(sorok, szavatossaggal);
      return false;
    }
    if (szavatossaggal)
      datumNelkuliKiadasok(sorok, tizedes);
    if (!munkaTabla.isEmpty())
      dokumentumSorai(sorok, MunkaTablaNev(munkaTabla), aktualisSorId, termekId, fejTipus);
    if (!nemPozitivMarad)
      sorok.removeIf([](const LotSor& s) { return s.keszlet <= 0; });
    lotTablaIras(sorok, szavatossaggal);
    if (munkaTabla.isEmpty())
      for (const LotSor& s : sorok)
        lista << (mennyiseggel ? s.lot + QStringLiteral(" (") + SzamFormazas(s.keszlet, tizedes) + QLatin1Char(' ') +
                                     s.mee + QLatin1Char(')')
                               : s.lot);
    return true;
  } catch (const AdatbazisHiba& hiba) {
    if (hiba.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("LOT készletinformációk lekérdezése nem sikerült!"));
    return false;
  }
}

void GyariszamKeszletLista(QStringList& lista, int termekId, int raktarId, const QString& fejTipus, double mennyiseg,
                           const QDate& datum, bool tortenet) {
  lista.clear();
  static const QStringList bevetelTipusok{QStringLiteral("+"), QStringLiteral("L"), QStringLiteral("G"),
                                          QStringLiteral("Y")};
  static const QStringList kiadasTipusok{QStringLiteral("S"), QStringLiteral("Z"), QStringLiteral("U")};
  const bool bejovoSor =
      (bevetelTipusok.contains(fejTipus) && mennyiseg > 0) || (kiadasTipusok.contains(fejTipus) && mennyiseg < 0);
  if (termekId <= 0 || bejovoSor)
    return;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select gyariszam,keszletvaltozas from biztetel where gyariszam is not null and termekid=") +
         QString::number(termekId) + (tortenet ? QString() : QStringLiteral(" and keszletvaltozas<>0")) +
         (raktarId > 0 ? QStringLiteral(" and raktarid=") + QString::number(raktarId) : QString()) +
         DatumHatarFeltetel(QStringLiteral("datum"), datum) + QStringLiteral(" order by keszletvaltozas desc"));
  // Incoming rows come first, so every outgoing one takes the first
  // occurrence left of its number.
  QHash<QString, int> kiadottak;
  QSet<QString> felvettek;
  for (; !q.Eof(); q.Next()) {
    const bool bejovo = q.AsFloat(QStringLiteral("keszletvaltozas")) > 0;
    for (const QString& ertek : GyariszamErtekek(q.AsString(QStringLiteral("gyariszam")))) {
      const QString kulcs = ertek.toUpper();
      if (tortenet) {
        if (!felvettek.contains(kulcs))
          lista << ertek;
        felvettek.insert(kulcs);
      } else if (bejovo) {
        lista << ertek;
      } else {
        ++kiadottak[kulcs];
      }
    }
  }
  q.Close();
  if (tortenet)
    return;
  QStringList keszleten;
  for (const QString& ertek : std::as_const(lista)) {
    int& kiadott = kiadottak[ertek.toUpper()];
    if (kiadott > 0)
      --kiadott;
    else if (keszleten.isEmpty() || !egyenlo(keszleten.last(), ertek))
      keszleten << ertek;
  }
  lista = keszleten;
}
