/*
 * Resolves a whole batch of product keys with two queries instead of one per row. The first query
 * pairs the normalised keys with product ids, the loop after it settles keys that hit several
 * products, and the second query reads the requested columns of the products chosen. Keys are
 * normalised by TermekKulcs on the way in and again when they come back from the database, so
 * callers must look up the result with the same function.
 */
#include "imports/termekazonositas.h"

#include <QSet>

#include "platform/db/lekerdezes.h"
#include "platform/db/sqltomb.h"

QString TermekKulcs(const QString& kulcs) { return kulcs.trimmed().toLower(); }

namespace {

QString kulcsOszlop(quint8 mod) {
  switch (mod) {
    case AzonMegnevezes: return QStringLiteral("MEGNEVEZES");
    case AzonTermekkod: return QStringLiteral("TERMEKKOD");
    case AzonCikkszam: return QStringLiteral("CIKKSZAM");
    case AzonVtsz: return QStringLiteral("VTSZ");
    default: return QStringLiteral("ID");
  }
}

// Key, product id and the product's own key value of every match.
QString talalatokSQL(quint8 mod) {
  const QString oszlop = kulcsOszlop(mod);
  // The case expression keeps the cast away from texts that are not 1 to 9 digits. Those, and
  // longer numbers that could overflow an integer, become null and match nothing.
  if (mod == AzonSorszam)
    return QStringLiteral("select k.kulcs, t.ID, t.ID::text as SAJAT from unnest(?::text[]) k(kulcs) join termek t "
                          "on t.ID = case when k.kulcs ~ '^[0-9]{1,9}$' then k.kulcs::int end");
  QString sql = QStringLiteral("select k.kulcs, t.ID, t.%1::text as SAJAT from unnest(?::text[]) k(kulcs) join termek t "
                               "on t.%1 = k.kulcs::citext")
                    .arg(oszlop);
  // The second branch has its own array parameter, so the caller binds the keys twice. Union drops
  // the repeated row when a product's own code is also stored among its alternatives.
  if (mod == AzonTermekkod || mod == AzonCikkszam)
    sql += QStringLiteral(" union select k.kulcs, t.ID, t.%1::text from unnest(?::text[]) k(kulcs) join "
                          "termek_azonositok x on char_length(k.kulcs) > 4 and x.TIPUS = '%2' and x.ADAT = "
                          "k.kulcs::citext join termek t on t.ID = x.TERMEKID")
               .arg(oszlop, mod == AzonTermekkod ? QStringLiteral("T") : QStringLiteral("C"));
  return sql;
}

}  // namespace

QHash<QString, TTermekTalalat> TermekekAzonositasa(quint8 mod, const QStringList& kulcsok, const QStringList& oszlopok) {
  QHash<QString, TTermekTalalat> eredmeny;
  QStringList egyedi;
  for (const QString& k : kulcsok) {
    const QString kulcs = TermekKulcs(k);
    if (!kulcs.isEmpty() && !eredmeny.contains(kulcs)) {
      // The empty entry makes a key without a match come back too, with Darab 0; it also filters
      // out repeated keys.
      eredmeny.insert(kulcs, {});
      egyedi << kulcs;
    }
  }
  if (egyedi.isEmpty())
    return eredmeny;
  const QString tomb = SQLSzovegTomb(egyedi);
  QHash<QString, QList<std::pair<int, QString>>> talalatok;
  Lekerdezes q(MainConnection);
  const bool alternativ = mod == AzonTermekkod || mod == AzonCikkszam;
  q.Open(talalatokSQL(mod), alternativ ? QVariantList{tomb, tomb} : QVariantList{tomb});
  for (; !q.Eof(); q.Next())
    talalatok[TermekKulcs(q.AsString(QStringLiteral("kulcs")))] << std::pair{q.AsInteger(QStringLiteral("ID")),
                                                                          q.AsString(QStringLiteral("SAJAT"))};
  // Two keys can lead to one product, such as its own code and an alternative of it, hence a
  // multi-hash.
  QMultiHash<int, QString> kivalasztott;  // id -> keys
  for (auto i = talalatok.cbegin(); i != talalatok.cend(); ++i) {
    QList<int> azonositok;
    for (const auto& [id, sajat] : i.value())
      if (!azonositok.contains(id))
        azonositok << id;
    int id = azonositok.size() == 1 ? azonositok.first() : 0;
    int darab = azonositok.size();
    // If "abc12" is the own code of product 7 and an alternative of product 9, pontos holds just 7
    // and Darab drops from 2 to 1. Two products that both own the code leave Darab at 2.
    if (darab > 1) {
      QSet<int> pontos;
      for (const auto& [tid, sajat] : i.value())
        if (TermekKulcs(sajat) == i.key())
          pontos.insert(tid);
      if (pontos.size() == 1) {
        id = *pontos.cbegin();
        darab = 1;
      }
    }
    eredmeny[i.key()].Darab = darab;
    if (darab == 1)
      kivalasztott.insert(id, i.key());
  }
  if (kivalasztott.isEmpty())
    return eredmeny;
  QStringList idk;
  for (int id : kivalasztott.uniqueKeys())
    idk << QString::number(id);
  QStringList oszlopLista{QStringLiteral("ID")};
  // The names go into the SQL text, so they must be columns of TERMEK; repeats are dropped without
  // regard to case.
  for (const QString& o : oszlopok)
    if (!oszlopLista.contains(o.toUpper()))
      oszlopLista << o.toUpper();
  q.Open(QStringLiteral("select ") + oszlopLista.join(QLatin1Char(',')) +
             QStringLiteral(" from termek where ID = any(?::int[])"),
         {QLatin1Char('{') + idk.join(QLatin1Char(',')) + QLatin1Char('}')});
  for (; !q.Eof(); q.Next()) {
    const QSqlRecord r = q.Rekord();
    QVariantMap termek;
    for (int i = 0; i < r.count(); ++i)
      termek.insert(r.fieldName(i).toUpper(), r.value(i));
    for (const QString& kulcs : kivalasztott.values(q.AsInteger(QStringLiteral("ID"))))
      eredmeny[kulcs].Termek = termek;
  }
  return eredmeny;
}
