#include "orders/unasmuveletek.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>

#include "common/kozos.h"
#include "common/kulsoadat.h"
#include "orders/unas.h"
#include "orders/webshopkapcsolat.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

const QString kHiba = QStringLiteral("*HIBA*");
const QString kForaktar = QStringLiteral("foraktar");
const QString kHianyzoStatusz = QStringLiteral("A webáruház válaszából hiányzik a tétel állapota (Status)!");

// The shop's answer for an item done; every other status failed it.
bool sikeresStatusz(const QString& statusz) { return statusz.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0; }

// Why an item did not succeed: a missing status, the shop's error text, or
// the status the reader does not know.
QString statuszHiba(const QString& statusz, const QString& hibaSzoveg) {
  if (statusz.isEmpty())
    return kHianyzoStatusz;
  if (statusz.compare(QLatin1String("ERROR"), Qt::CaseInsensitive) == 0)
    return hibaSzoveg;
  return QStringLiteral("A webáruház válasza ismeretlen tételállapotot tartalmaz (Status): ") + statusz;
}

// The settings of one upload run of the connection.
struct TFeltoltesBeallitas {
  QString ApiKulcs;
  QString Webshop;
  QString Oszlop;
  bool Raktarankent = false;
  int Foraktar = 0;
  bool NegativLehet = true;
  QList<int> Raktarak;
};

// The warehouse list "[3][7]" as integers; anything else in it is ignored.
QList<int> raktarLista(const QString& ertek) {
  QList<int> ids;
  static const QRegularExpression minta(QStringLiteral("\\[\\s*(\\d{1,9})\\s*\\]"));
  for (auto it = minta.globalMatch(ertek); it.hasNext();)
    ids << it.next().captured(1).toInt();
  return ids;
}

bool beallitasOlvasas(const QString& utotag, bool arakkal, bool csendes, TFeltoltesBeallitas& b) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from beallitasok"));
  QString hiba;
  if (!WebshopTitokOlvasas(q, QStringLiteral("RendXML útvonal"), utotag, b.ApiKulcs, hiba)) {
    if (!csendes)
      FigyelmeztetoUzenet(hiba);
    return false;
  }
  b.Webshop = WebshopBeallitas(q, QStringLiteral("RendXML webshopname"), utotag);
  b.Oszlop = WebshopTermekazonosito(WebshopBeallitas(q, QStringLiteral("RendXML termekazonosito"), utotag));
  if (b.Oszlop == QLatin1String("MEGNEVEZES"))
    b.Oszlop = QStringLiteral("TERMEKKOD");
  if (arakkal)
    return true;
  b.Raktarankent = WebshopBeallitas(q, QStringLiteral("Webáruház upload raktarankent"), utotag) == QLatin1String("1");
  b.Foraktar = WebshopBeallitas(q, QStringLiteral("Webáruház upload UNAS API foraktar"), utotag).trimmed().toInt();
  b.NegativLehet = WebshopBeallitas(q, QStringLiteral("Webáruház upload negativ keszlet lehet"), utotag) == QLatin1String("1");
  b.Raktarak = raktarLista(WebshopBeallitas(q, QStringLiteral("Webáruház upload raktárak"), utotag));
  return true;
}

QString helyettesitok(qsizetype n) {
  QStringList p;
  for (qsizetype i = 0; i < n; ++i)
    p << QStringLiteral("?");
  return p.join(QLatin1Char(','));
}

// One warehouse sent to the shop: the system's id and the shop's alias.
struct TRaktarAlias {
  int Id;
  QString Alias;
};

// The system's warehouses of the list that the shop has (by cleaned name),
// the main warehouse first under "foraktar"; none without a list. False
// (after the shop's message) when the shop's list cannot be read or no
// warehouse of the list is left.
bool raktarAliasok(const TFeltoltesBeallitas& b, const QString& utotag, bool csendes, QList<TRaktarAlias>& aliasok) {
  QString unasLista;
  UnasRaktarLista(utotag, b.ApiKulcs, unasLista, false);
  if (unasLista.startsWith(kHiba + QLatin1Char('|'))) {
    if (!csendes)
      FigyelmeztetoUzenet(unasLista.section(QLatin1Char('|'), 1));
    return false;
  }
  if (b.Raktarak.isEmpty())
    return true;
  Lekerdezes q(MainConnection);
  QVariantList ids;
  for (int id : b.Raktarak)
    ids << id;
  q.Open(QStringLiteral("select id,megnevezes from raktar where id in (") + helyettesitok(ids.size()) +
             QStringLiteral(") order by id"),
         ids);
  QMap<int, QString> nevek;
  for (; !q.Eof(); q.Next())
    nevek.insert(q.AsInteger(QStringLiteral("ID")), q.AsString(QStringLiteral("MEGNEVEZES")));
  const QString unasNagy = unasLista.toUpper();
  for (int id : b.Raktarak) {
    if (!nevek.contains(id))
      continue;
    const QString minta = QLatin1Char('"') + UnasNevTisztitas(nevek.value(id)).toUpper() + QLatin1Char('"');
    const qsizetype hely = unasNagy.indexOf(minta);
    if (id == b.Foraktar)
      aliasok.prepend({id, kForaktar});
    else if (hely >= 0)
      aliasok.append({id, unasLista.mid(hely + minta.size() + 1).section(QLatin1Char('|'), 0, 0)});
  }
  return !aliasok.isEmpty();
}

// The sums of a value, one column "o<n>" per warehouse group: each group is
// one warehouse, or all of the list (an empty list: every warehouse).
QString csoportOsszegek(const QString& ertek, const QString& raktar, const QList<QList<int>>& csoportok,
                        QVariantList& kotesek) {
  QStringList oszlopok;
  for (qsizetype i = 0; i < csoportok.size(); ++i) {
    QString feltetel = QStringLiteral("true");
    if (!csoportok[i].isEmpty()) {
      feltetel = raktar + QStringLiteral(" in (") + helyettesitok(csoportok[i].size()) + QLatin1Char(')');
      for (int id : csoportok[i])
        kotesek << id;
    }
    oszlopok << QStringLiteral("sum(case when %1 then %2 end) as o%3").arg(feltetel, ertek, QString::number(i));
  }
  return oszlopok.join(QLatin1Char(','));
}

QString termekHibaSzoveg(const QString& hiba) {
  if (hiba.contains(QLatin1String("NO SUCH ID")))
    return QStringLiteral("Nincs ilyen UNAS termékazonosító a webáruházban!");
  if (hiba.contains(QLatin1String("NO SUCH SKU")))
    return QStringLiteral("Nincs ilyen cikkszámmal termék a webáruházban!");
  if (hiba.contains(QLatin1String("QTY MUST BE GREATER THAN OR EQUAL TO ZERO")))
    return QStringLiteral("A mennyiség nem lehet negatív!");
  if (hiba.contains(QLatin1String("STOCK")) && hiba.contains(QLatin1String("VARIANT")) &&
      hiba.contains(QLatin1String("NEEDED")))
    return QStringLiteral("A változatok raktárkészletének feltöltése nem támogatott!");
  return hiba;
}

// The report of the failed products of the answer (values in upper case);
// their count comes back in hibak, -1 when the answer cannot be read (the
// report is then why).
QString termekHibak(const QString& fajl, int& hibak) {
  TUnasValasz v;
  hibak = 0;
  if (!UnasValaszElemek(fajl, v)) {
    hibak = -1;
    return v.Hiba;
  }
  QString jelentes;
  for (size_t i = 0; i < v.Elemek.size(); ++i) {
    if (v.Elemek[i].Nev != QLatin1String("Product"))
      continue;
    const auto ertek = [&](const char* nev) {
      return CDATAJelolesTorles(UnasGyermekSzoveg(v, int(i), QLatin1String(nev))).trimmed().toUpper();
    };
    // A product the shop gave no status or one not known for failed as well.
    const QString statusz = ertek("Status");
    if (sikeresStatusz(statusz))
      continue;
    ++hibak;
    if (!ertek("Id").isEmpty())
      jelentes += QStringLiteral("UNAS termékazonosító (Id): ") + ertek("Id") + QStringLiteral("\r\n");
    if (!ertek("Sku").isEmpty())
      jelentes += QStringLiteral("Cikkszám (Sku): ") + ertek("Sku") + QStringLiteral("\r\n");
    const QString hiba = statuszHiba(statusz, ertek("Error"));
    if (!hiba.isEmpty())
      jelentes += QStringLiteral("Hibaüzenet: ") + termekHibaSzoveg(hiba) + QStringLiteral("\r\n\r\n");
  }
  return jelentes;
}

void feltoltesHibaJelzes(const QString& webshop, bool arakkal, int hibak, const QString& jelentes) {
  const QString targy = arakkal ? QStringLiteral("az árakat") : QStringLiteral("a készlet-információkat");
  const QString eleje = QStringLiteral("A webáruháznak (") + webshop + QStringLiteral(") nem ");
  if (jelentes.isEmpty() || hibak < 0) {
    FigyelmeztetoUzenet(eleje + QStringLiteral("sikerült feltölteni ") + targy + QLatin1Char('!') +
                        (jelentes.isEmpty() ? QString() : QLatin1Char('\r') + jelentes));
  } else if (hibak == 1) {
    FigyelmeztetoUzenet(eleje + QStringLiteral("(vagy csak részben) sikerült feltölteni ") + targy +
                        QStringLiteral(": \r\n") + jelentes);
  } else {
    FigyelmeztetoUzenet(eleje + QStringLiteral("(vagy csak részben) sikerült feltölteni ") + targy + QLatin1Char('!'));
    if (FoablakAblakok().GorgetettUzenet)
      FoablakAblakok().GorgetettUzenet(QStringLiteral("UNAS webáruház hibaüzenet"), jelentes);
  }
}

// Sends the rows and reads the shop's verdict, silent or not; the answer
// file goes in any case.
bool termekKuldes(const QString& utotag, bool arakkal, const TFeltoltesBeallitas& b, Lekerdezes& q,
                  const QString& aliasLista, int& hibak, QString& jelentes) {
  const QString muvelet = arakkal ? QStringLiteral("setProduct") : QStringLiteral("setStock");
  QString keres;
  UnasKeresFajlKeszites(utotag, muvelet, b.Oszlop, keres, &q, true,
                        b.NegativLehet ? QString() : QStringLiteral("NONEGATIVE"), aliasLista);
  if (keres.isEmpty())
    return false;
  const QString valasz = UnasKommunikacio(utotag, keres, muvelet, false);
  if (valasz.isEmpty())
    return false;
  jelentes = termekHibak(valasz, hibak);
  QFile::remove(valasz);
  return hibak == 0;
}

}  // namespace

QString UnasNevTisztitas(const QString& nev) {
  QString s = nev;
  for (QChar c : {QLatin1Char('|'), QLatin1Char('_'), QLatin1Char('"')})
    s.replace(c, QLatin1Char(' '));
  return s;
}

void UnasTermekLekerdezes(Lekerdezes& q, const QString& azonositoOszlop, bool arakkal, const QList<QList<int>>& csoportok,
                          bool egyOsszeg) {
  QString sql = QStringLiteral("select t.id,t.megnevezes,t.termekkod,t.cikkszam,t.vtsz,t.mee ");
  QVariantList kotesek;
  QString forras = QStringLiteral("from termek t ");
  if (arakkal) {
    sql += QStringLiteral(",t.nettoar,t.bruttoar,a.kulcs ");
    forras += QStringLiteral(",afakulcs a where t.afakod=a.id and t.torolt is null ");
  } else {
    const auto oszlopNev = [egyOsszeg](const char* nev, qsizetype i) {
      return QLatin1String(nev) + (egyOsszeg ? QString() : QString::number(i));
    };
    const QString tizedes = QString::number(Foablak().MennyisegTizedes);
    for (qsizetype i = 0; i < csoportok.size(); ++i)
      sql += QStringLiteral(",round(coalesce(k.o%1,0)::numeric,%2) as %3,round(coalesce(f.o%1,0)::numeric,%2) as %4 ")
                 .arg(QString::number(i), tizedes, oszlopNev("mennyiseg", i), oszlopNev("foglalt", i));
    // The balances of each product through their key, one product at a
    // time: one grouping of every product keeps a sum per group and
    // product at once, tens of megabytes on a large company.
    forras += QStringLiteral("left join lateral (select ") +
              csoportOsszegek(QStringLiteral("keszlet"), QStringLiteral("raktarid"), csoportok, kotesek) +
              QStringLiteral(" from keszletegyenleg where termekid=t.id) k on true left join (select mt.termekid,") +
              csoportOsszegek(QStringLiteral("mt.mennyiseg"), QStringLiteral("mt.raktarid"), csoportok, kotesek) +
              QStringLiteral(" from megrendelestetel mt join megrendeles m on m.id=mt.fejid where m.foglalas='T' "
                             "group by mt.termekid) f on f.termekid=t.id where t.torolt is null ");
  }
  const QString oszlop = QStringLiteral("t.") + WebshopTermekazonosito(azonositoOszlop).toLower();
  sql += forras + QStringLiteral("and t.keszletkezeles='T' and ") + oszlop + QStringLiteral(" is not null and length(") +
         oszlop + QStringLiteral(")>0 order by t.id");
  q.Open(sql, kotesek);
}

bool UnasTermekKeszletFeltoltes(bool csendes, bool arakkal, const QString& utotag) {
  TFeltoltesBeallitas b;
  if (!beallitasOlvasas(utotag, arakkal, csendes, b) || b.ApiKulcs.trimmed().isEmpty())
    return false;
  if (!UnasBejelentkezes(utotag, b.ApiKulcs, false))
    return false;
  QList<TRaktarAlias> aliasok;
  const bool raktarankent = !arakkal && b.Raktarankent;
  if (raktarankent && !raktarAliasok(b, utotag, csendes, aliasok)) {
    if (!csendes)
      feltoltesHibaJelzes(b.Webshop, arakkal, 0, QString());
    return false;
  }
  QList<QList<int>> csoportok;
  QString aliasLista;
  for (const TRaktarAlias& a : aliasok) {
    csoportok << QList<int>{a.Id};
    aliasLista += a.Alias + QLatin1Char('|');
  }
  if (aliasok.isEmpty())
    csoportok << b.Raktarak;
  Lekerdezes q(MainConnection);
  try {
    UnasTermekLekerdezes(q, b.Oszlop, arakkal, csoportok, aliasok.isEmpty());
  } catch (const AdatbazisHiba&) {
    if (!csendes)
      FigyelmeztetoUzenet(QStringLiteral("A webáruház (") + b.Webshop +
                          QStringLiteral(") felé történő adatfeladáshoz szükséges lekérdezés nem sikerült!"));
    return false;
  }
  if (q.Eof())
    return true;
  int hibak = 0;
  QString jelentes;
  const bool sikerult = termekKuldes(utotag, arakkal, b, q, aliasLista, hibak, jelentes);
  if (!sikerult && !csendes)
    feltoltesHibaJelzes(b.Webshop, arakkal, hibak, jelentes);
  return sikerult;
}

bool UnasSzamlazvaStatuszFeltoltes(const QString& utotag, const QString& rendeles, const QString& szamlaszam,
                                   Lekerdezes& beallitasok, bool batch, bool csendes) {
  beallitasok.Open(QStringLiteral("select * from beallitasok"));
  QString apiKulcs;
  QString hiba;
  if (!WebshopTitokOlvasas(beallitasok, QStringLiteral("RendXML útvonal"), utotag, apiKulcs, hiba)) {
    if (!csendes)
      FigyelmeztetoUzenet(hiba);
    return false;
  }
  const QString webshop = WebshopBeallitas(beallitasok, QStringLiteral("RendXML webshopname"), utotag);
  if (apiKulcs.trimmed().isEmpty())
    return false;
  bool sikerult = false;
  QString jelentes, olvasasHiba;
  QString keres;
  if (UnasBejelentkezes(utotag, apiKulcs, false))
    UnasKeresFajlKeszites(utotag, QStringLiteral("setOrder"), rendeles, keres, nullptr, batch, QString(), szamlaszam);
  const QString valasz = keres.isEmpty() ? QString() : UnasKommunikacio(utotag, keres, QStringLiteral("setOrder"), false);
  if (!valasz.isEmpty()) {
    sikerult = true;
    TUnasValasz v;
    if (UnasValaszElemek(valasz, v)) {
      for (size_t i = 0; i < v.Elemek.size() && sikerult; ++i) {
        if (v.Elemek[i].Nev != QLatin1String("Order"))
          continue;
        const QString statusz = UnasGyermekSzoveg(v, int(i), QStringLiteral("Status"));
        if (sikeresStatusz(statusz))
          continue;
        // An order the shop gave no status or one not known for is not known
        // to be set.
        if (statusz.compare(QLatin1String("ERROR"), Qt::CaseInsensitive) != 0) {
          sikerult = false;
          olvasasHiba = QLatin1Char('\r') + statuszHiba(statusz, QString());
          break;
        }
        sikerult = false;
        QString szoveg = CDATAJelolesTorles(UnasGyermekSzoveg(v, int(i), QStringLiteral("Error"))).trimmed();
        if (!szoveg.isEmpty()) {
          if (szoveg.toUpper().contains(QLatin1String("NO SUCH ORDER KEY")))
            szoveg = QStringLiteral("Nincs ilyen iktatószámú megrendelés a webáruházban!");
          jelentes = QStringLiteral("UNAS webáruház hibaüzenet: ") + szoveg;
        }
      }
    } else {
      sikerult = false;
      olvasasHiba = QLatin1Char('\r') + v.Hiba;
    }
    QFile::remove(valasz);
  }
  if (!sikerult && !csendes) {
    const QString eleje = QStringLiteral("A webáruháznak (") + webshop + QStringLiteral(") nem");
    if (jelentes.isEmpty())
      FigyelmeztetoUzenet(eleje + QStringLiteral(" sikerült feltölteni a számlázva státuszt!") + olvasasHiba);
    else
      FigyelmeztetoUzenet(eleje + (batch ? QStringLiteral(" (vagy csak részben) ") : QStringLiteral(" ")) +
                          QStringLiteral("sikerült feltölteni a számlázva státuszt, mert a feldolgozást a webáruház "
                                         "megszakította a következő üzenettel: \r\n") +
                          jelentes);
  }
  return sikerult;
}

QString UnasRaktarLista(const QString& utotag, const QString& apiKulcs, QString& lista, bool bejelentkezes) {
  lista.clear();
  if (bejelentkezes && !UnasBejelentkezes(utotag, apiKulcs, true)) {
    lista = kHiba + QStringLiteral("|Nem sikerült a csatlakozás a webáruházhoz!");
    return lista;
  }
  const QString kommunikacioHiba = kHiba + QStringLiteral("|Nem sikerült a kommunikáció a webáruházzal, próbálja újra!");
  QString keres;
  UnasKeresFajlKeszites(utotag, QStringLiteral("getWarehouse"), QString(), keres, nullptr, false, QString(), QString());
  const QString valasz = keres.isEmpty() ? QString() : UnasKommunikacio(utotag, keres, QStringLiteral("getWarehouse"), false);
  TUnasValasz v;
  const bool olvasott = !valasz.isEmpty() && UnasValaszElemek(valasz, v);
  if (!valasz.isEmpty())
    QFile::remove(valasz);
  if (!olvasott) {
    lista = v.Hiba.isEmpty() ? kommunikacioHiba : kHiba + QLatin1Char('|') + v.Hiba;
    return lista;
  }
  if (std::count_if(v.Elemek.begin(), v.Elemek.end(),
                    [](const TUnasXmlElem& e) { return e.Nev == QLatin1String("Warehouse"); }) > KulsoKorlat::Rekordok) {
    lista = kHiba + QLatin1Char('|') + KulsoDarabUzenet(UnasValaszForras, QStringLiteral("raktárat"), KulsoKorlat::Rekordok);
    return lista;
  }
  for (size_t i = 0; i < v.Elemek.size(); ++i) {
    if (v.Elemek[i].Nev != QLatin1String("Warehouse"))
      continue;
    const QString nev = UnasNevTisztitas(UnasGyermekSzoveg(v, int(i), QStringLiteral("Name"))).trimmed();
    const QString id = UnasGyermekSzoveg(v, int(i), QStringLiteral("Id"));
    if (!nev.isEmpty() && !id.isEmpty())
      lista += QLatin1Char('"') + nev + QStringLiteral("\"_") + id + QLatin1Char('|');
  }
  return lista;
}
