/*
 * Chooses the pad an invoice is numbered from, writes the resulting year, sequence and number into
 * the working header, and checks the issue date against documents already stored under the same
 * prefix. The pad comes either from the prefix the invoice was loaded with or from the pad id in
 * the window's state, which the offering routine may replace before it renumbers. The working
 * header is read through the connection passed in, so callers must name the one holding that
 * working table.
 */
#include "documents/szamlaszamozas.h"

#include <QDate>

#include "common/bizonylattomb.h"
#include "common/keszlet.h"
#include "common/kiallitasmentes.h"
#include "common/sorszamok.h"
#include "common/szamok.h"
#include "documents/szamlaellenorzes.h"
#include "documents/szamlamentes.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

const QString kFelretettElotag = QStringLiteral("FELRE-");

// Without a row the pad keeps the defaults of its type; callers that need other values set them
// afterwards.
TSzamlaTomb tombSorbol(Lekerdezes& q) {
  TSzamlaTomb t;
  if (!q.Eof()) {
    t.Elotag = q.AsString(QStringLiteral("elotag"));
    t.NyitoSorszam = q.AsInteger(QStringLiteral("nyitosorszam"));
  }
  return t;
}

// A LIKE pattern of the texts that begin with the text.
QString likeEleje(QString szoveg) {
  // Backslashes must be doubled first, or those added for % and _ would be doubled too. "A_1/"
  // becomes "A\_1/%", where the underscore matches only itself.
  szoveg.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  szoveg.replace(QLatin1Char('%'), QStringLiteral("\\%"));
  return szoveg.replace(QLatin1Char('_'), QStringLiteral("\\_")) + QLatin1Char('%');
}

}  // namespace

TSzamlaTomb HasznaltSzamlaTomb(const TSzamlaKiallitAllapot& allapot, const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  // A fixed pad is looked up by the loaded prefix, not by id. If no such pad exists any more, the
  // prefix is still kept and numbering starts from 1.
  if (allapot.TombRogzitett) {
    q.Open(QStringLiteral("select coalesce(elotag, '') as elotag, nyitosorszam from bizonylattomb "
                          "where tipus = 'S' and coalesce(elotag, '') = ?"),
           {allapot.BetoltottElotag});
    TSzamlaTomb t = tombSorbol(q);
    t.Elotag = allapot.BetoltottElotag;
    if (q.Eof())
      t.NyitoSorszam = 1;
    return t;
  }
  // One query covers the fallbacks: the chosen id sorts first, then the default pad, then the
  // lowest prefix with an empty one leading. An id that matches nothing therefore still yields a
  // pad as long as one of this type exists.
  q.Open(QStringLiteral("select coalesce(elotag, '') as elotag, nyitosorszam from bizonylattomb where tipus = 'S' "
                        "order by (id = ?) desc, (alapertelmezett = 'T') desc nulls last, elotag nulls first limit 1"),
         {allapot.BizonylattombID});
  return tombSorbol(q);
}

void SzamlaszamBeallitas(const TSzamlaKiallitAllapot& allapot, bool felretesz, const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("select kelt from tempszamla"));
  const int ev = q.AsDateTime(QStringLiteral("kelt")).date().year();
  const TSzamlaTomb tomb = HasznaltSzamlaTomb(allapot, kapcsolat);
  // A parked invoice takes no number from the pad: it gets sequence 0 and a random text after the
  // parking prefix. The pad's prefix and year go into the reference number instead, so prefix "AB"
  // in 2024 gives "AB2024/".
  if (felretesz) {
    q.ExecSQL(QStringLiteral("update tempszamla set szamlaev = ?, szamlasorszam = 0, szamlaszam = ?, "
                             "hivatkozasiszam = ?"),
              {ev, kFelretettElotag + VeletlenKod(7), tomb.Elotag + QString::number(ev) + QLatin1Char('/')});
    return;
  }
  const int sorszam =
      KovetkezoSorszamFelajanlas(QStringLiteral("SZAMLA"), ev, tomb.Elotag, tomb.NyitoSorszam, kapcsolat);
  q.ExecSQL(QStringLiteral("update tempszamla set szamlaev = ?, szamlasorszam = ?, szamlaszam = ?"),
            {ev, sorszam, BizonylatszamKepzes(ev, sorszam, tomb.Elotag)});
}

QString SzamlaElotagKeltHiba(const QString& kapcsolat, const QString& fejTabla, bool nyugta) {
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("select szamlaszam, kelt from ") + MunkaTablaNev(fejTabla));
  const QString szam = q.AsString(QStringLiteral("szamlaszam"));
  const QDate kelt = q.AsDateTime(QStringLiteral("kelt")).date();
  const qsizetype per = szam.indexOf(QLatin1Char('/'));
  // The part up to and including the first slash identifies the series: "AB2024/15" gives
  // "AB2024/". Number and date are copied out above because the same query object is reopened
  // next.
  const QString resz = per < 0 ? QString() : szam.left(per + 1);
  q.Open(QStringLiteral("select max(kelt) as kelt from szamla where upper(szamlaszam::text) like upper(?) and ") +
             (nyugta ? QStringLiteral("tipusinfo = 'N'") : QStringLiteral("(tipusinfo = 'G' or tipusinfo = 'E')")),
         {likeEleje(resz)});
  // max() returns a row even when nothing matches, so a null date, not an empty result, means the
  // first document of the series, which may bear any date.
  if (q.IsNull(QStringLiteral("kelt")))
    return QString();
  const QDate utolso = q.AsDateTime(QStringLiteral("kelt")).date();
  // An equal date passes: after a last document of 2024.03.10, the 10th is accepted and the 9th is
  // refused with the text below.
  if (kelt >= utolso)
    return QString();
  return QStringLiteral("A(z) \"") + resz +
         (nyugta ? QStringLiteral("\" tömbben kiállított bizonylatok miatt a bizonylat kelte nem lehet korábbi a "
                                  "következő dátumnál: ")
                 : QStringLiteral("\" számlatömbben kiállított számlák miatt a számla kelte nem lehet korábbi a "
                                  "következő dátumnál: ")) +
         utolso.toString(QStringLiteral("yyyy.MM.dd."));
}

bool SzamlaElotagKeltVizsgalat(const QString& kapcsolat) {
  const QString hiba = SzamlaElotagKeltHiba(kapcsolat);
  if (hiba.isEmpty())
    return true;
  FigyelmeztetoUzenet(hiba);
  return false;
}

void BizonylatTombFelajanlasMeghivasa(TSzamlaKiallitAllapot& allapot) {
  // While a document with a fixed pad is being loaded, its pad must not be replaced; only the
  // number is set again.
  if (!(allapot.TombRogzitett && allapot.Betoltes)) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select f.fizmodkod, coalesce(d.id, 0) as devizaid from tempszamla f "
                          "left join devizanem d on d.megnevezes = f.devizanem"));
    // The order is the priority: the first binding for which a pad is offered wins and ends the
    // loop. A currency not found in the table gives id 0 and is skipped.
    const std::pair<QString, int> kotesek[] = {{QStringLiteral("P"), allapot.SzallitoiProfilID},
                                               {QStringLiteral("D"), q.AsInteger(QStringLiteral("devizaid"))},
                                               {QStringLiteral("F"), q.AsInteger(QStringLiteral("fizmodkod"))}};
    for (const auto& [fajta, azonosito] : kotesek) {
      if (azonosito <= 0)
        continue;
      const int tomb = BizonylattombFelajanlas(QStringLiteral("S"), fajta, azonosito);
      if (tomb > 0) {
        allapot.BizonylattombID = tomb;
        // Outside loading, the fixed state has to be released, otherwise the pad lookup would go
        // on using the loaded prefix and ignore the id just set.
        if (!allapot.Betoltes)
          allapot.TombRogzitett = false;
        break;
      }
    }
  }
  // Runs even when no pad was offered, since the working header's year may have changed and the
  // number depends on it.
  SzamlaszamBeallitas(allapot, false);
}

bool SzamlaFelretesz(TSzamlaKiallitAllapot& allapot, TSzamlaFokusz& fokusz) {
  // The temporary save description lives until the end of the full expression, so it outlasts the
  // save that uses it.
  return KiallitasMentes(*SzamlaMentesFajta(allapot, true, false, fokusz));
}
