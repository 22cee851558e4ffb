/*
 * Turns a window's name or a document's kind letter into data for the line editor, and prepares
 * the working table the lines go into. One constant table gives each window its kind, working
 * table and flags. TetelFajta then derives the editor's behaviour from the kind letter and the
 * table name together, since three windows share the letter S. Price offers depend on the kind
 * alone, partly through stored settings.
 */
#include "documents/szamlatetelfajtak.h"

#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"

namespace {

// One row of the callers' table: the fixed part of what a window sets.
struct THivoAblak {
  const char* ablak;
  const char* fejTipus;
  const char* tempTabla;
  bool vevoiArak;
  bool kedvezmeny;
  bool gyariszam;
  bool arTipus;
  bool bruttoAlap;
};

// The first row doubles as the fallback for an unknown window name, so the invoice must stay at
// the top.
constexpr THivoAblak kHivok[] = {
    {"TSzamlaKiallitForm", "S", "#tempszamlatetel", true, true, true, true, false},
    {"TBoltieladasRogzitForm", "S", "#tempboltieladastetel", true, true, true, false, true},
    {"TKeziszamlaRogzitForm", "S", "#tempkeziszamlatetel", true, true, true, true, true},
    {"TSzallitolevelKiallitForm", "Z", "#tempszallitobiztetel", true, true, true, true, false},
    {"TAtadasKiallitForm", "W", "#tempatadasbiztetel", false, false, true, true, false},
    {"TGyartasKiallitForm", "G", "#tempgyartasbiztetel", false, false, true, true, false},
    {"TDijbekeroKiallitForm", "D", "#tempdijbekerotetel", true, true, false, true, false},
    {"TTigkiallitForm", "I", "#tempteljigazolastetel", true, true, false, true, false},
    {"TMunkalapKiallitForm", "U", "#tempmunkalapbiztetel", true, true, true, true, false},
    {"TSzallMegrendelesRogzitForm", "O", "#tempszmegrendelestetel", false, true, false, true, false},
    {"TMegrendelesRogzitForm", "M", "#tempmegrendelestetel", true, true, false, true, false},
    {"TBevetelezesKiallitForm", "+", "#tempbevetbiztetel", false, false, true, true, true},
    {"TAjanlatKiallitForm", "A", "#temparajanlattetel", true, true, false, true, false},
};

// The length check matters: an empty kind is contained in every string, and a two-letter text such
// as "GY" would match as a substring.
bool egyike(const QString& betu, const char* betuk) {
  return betu.size() == 1 && QString::fromLatin1(betuk).contains(betu);
}

}  // namespace

TSzamlaTetelHivas SzamlaTetelHivasAblakhoz(const QString& ablak) {
  const THivoAblak* talalt = &kHivok[0];
  for (const THivoAblak& h : kHivok)
    if (ablak == QLatin1String(h.ablak))
      talalt = &h;
  TSzamlaTetelHivas hivas;
  hivas.FejTipus = QString::fromLatin1(talalt->fejTipus);
  hivas.TempTablaNev = QString::fromLatin1(talalt->tempTabla);
  hivas.VevoiArak = talalt->vevoiArak;
  hivas.KedvezmenyMegadhato = talalt->kedvezmeny;
  hivas.GyariszamKezeles = talalt->gyariszam;
  hivas.ArTipusValaszthato = talalt->arTipus;
  hivas.BruttoArAlapertelmezett = talalt->bruttoAlap;
  hivas.Keszletkezeles = egyike(hivas.FejTipus, "WGYUOM+");
  // Kinds priced in the base currency, and the receipt sale, need no exchange rate, so they get 1.
  // The others get 0, meaning unknown, until the caller supplies the rate.
  hivas.Arfolyam = egyike(hivas.FejTipus, "WGY+") || hivas.TempTablaNev == QLatin1String("#tempboltieladastetel")
                       ? 1.0
                       : 0.0;
  return hivas;
}

TTetelFajta TetelFajta(const QString& k, const QString& tempTabla) {
  // The two tables are recognised without looking at the kind, while the plain invoice needs both
  // S and its own table. So S with "#tempkeziszamlatetel" has an always editable unit price but no
  // weight and volume fields.
  const bool kezi = tempTabla.compare(QLatin1String("#tempkeziszamlatetel"), Qt::CaseInsensitive) == 0;
  const bool bolti = tempTabla.compare(QLatin1String("#tempboltieladastetel"), Qt::CaseInsensitive) == 0;
  const bool szamla = k == QLatin1String("S") &&
                      tempTabla.compare(QLatin1String("#tempszamlatetel"), Qt::CaseInsensitive) == 0;
  TTetelFajta f;
  // The negated tests are true for a kind not in their list, including an empty or new letter,
  // which therefore gets the warehouse list, the price categories and the stock columns.
  f.raktarLista = !egyike(k, "ADI");
  f.raktarFelirat = egyike(k, "+Y")      ? QStringLiteral("Bevételező raktár:")
                    : k == QLatin1String("O") ? QStringLiteral("Érintett raktár:")
                                               : QStringLiteral("Árukiadó raktár:");
  f.alapDevizaban = egyike(k, "WGY+");
  f.arkategoriak = !egyike(k, "+WGYO");
  f.bejovoArCimkek = k == QLatin1String("+");
  f.egysegarMindigSzerk = egyike(k, "+O") || kezi;
  f.kedvezmenyMindigSzerk = k == QLatin1String("O") || kezi;
  f.szavatossagKotott = !egyike(k, "ADIMO");
  f.keszletOszlopok = f.szavatossagKotott;
  f.euAfa = !egyike(k, "WGY") && !bolti;
  f.csakKeszletkezelt = egyike(k, "+W");
  f.pozitivMennyiseg = egyike(k, "WGY");
  f.bejovo = egyike(k, "+Y");
  f.rendelesKeszlet = egyike(k, "MO");
  f.sulyTerfogat = k == QLatin1String("Z") || szamla;
  return f;
}

// For W, G and Y the setting's text is handed on unchanged as the mode. For + the setting is only
// a yes or no: "1", also the default, gives UTBESZAR and any other text gives NINCS.
QString ArFelajanlasMod(const QString& k) {
  if (k == QLatin1String("+"))
    return BeallitasOlvas(QStringLiteral("Bevétnél utolsó beszár felajánlása"), QStringLiteral("1")) ==
                   QLatin1String("1")
               ? QStringLiteral("UTBESZAR")
               : QStringLiteral("NINCS");
  if (k == QLatin1String("W"))
    return BeallitasOlvas(QStringLiteral("Ár felajánlása átadásnál"), QStringLiteral("UTBESZAR"));
  if (egyike(k, "GY"))
    return BeallitasOlvas(QStringLiteral("Ár felajánlása gyártásnál"), QStringLiteral("UTBESZAR"));
  if (k == QLatin1String("O"))
    return QStringLiteral("UTSZALLITOIAR");
  return QStringLiteral("NINCS");
}

void SzamlaTetelMunkaTablaLetrehozas(const QString& tempTabla, const QString& tetelTabla) {
  const QString tabla = MunkaTablaNev(tempTabla);
  Lekerdezes q(MainConnection);
  // The pg_temp prefix limits the drop to this connection's temporary tables, so a permanent table
  // of the same name is never hit. Lines left from an earlier use are lost.
  q.ExecSQL(QStringLiteral("drop table if exists pg_temp.") + tabla);
  q.ExecSQL(QStringLiteral("create temp table ") + tabla + QStringLiteral(" (like ") + tetelTabla +
            QStringLiteral(" including defaults including identity)"));
  // The like clause copies NOT NULL constraints too, so DATUM has to be released separately. The
  // column is looked up first because altering a missing one would fail.
  if (MezoLetezik(MainConnection, tetelTabla, QStringLiteral("DATUM")))
    q.ExecSQL(QStringLiteral("alter table ") + tabla + QStringLiteral(" alter column DATUM drop not null"));
}
