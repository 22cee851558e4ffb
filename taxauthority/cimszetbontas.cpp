/*
 * Cuts a street line into its parts by looking for marker words in an upper-cased copy and slicing
 * the original spelling. CimSzetBontasa settles the name and type first: by a leading HRSZ marker,
 * by the first type word that matches, or else by the first digit behind a blank. Then
 * maradekBontasa peels the rest from front to back; its helpers shorten the same string as they
 * go, so the order of its steps decides what the later ones see. Nothing is kept between calls but
 * the word list.
 */
#include "taxauthority/cimszetbontas.h"

#include <array>
#include <optional>

namespace {

const QChar kSzokoz(QLatin1Char(' '));

// With a value set, that fixed word replaces the spelling in the line: "ttér" and "tt." both come
// out as "tetőtér".
struct TJelolo {
  const char* jelolo;
  const char* ertek;  // nullptr: the text in front of the marker
};

const std::array<TJelolo, 5> kEpuletJelolok{{
    {" épület", nullptr}, {" ép.", nullptr}, {".ép.", nullptr}, {". ép", nullptr}, {" torony", nullptr}}};

const std::array<TJelolo, 8> kLepcsohazJelolok{{{" lépcsőház", nullptr},
                                                {" lház.", nullptr},
                                                {" lph.", nullptr},
                                                {" lph", nullptr},
                                                {" lcsh.", nullptr},
                                                {" lcsh", nullptr},
                                                {" lh.", nullptr},
                                                {" lp.", nullptr}}};

// The order is a priority: a marker that contains another must stand before it. With "emelet"
// ahead of "félemelet" the latter would yield "fél", and "fszt." ahead of "mfszt." would turn
// "magasföldszint" into "földszint". The dotted form precedes the bare one so that its dot is cut
// off too.
const std::array<TJelolo, 26> kSzintJelolok{{
    {"félemelet", "félemelet"},
    {"emelet", nullptr},
    {"földszint", "földszint"},
    {"pinceszint", "pinceszint"},
    {"tetőtér", "tetőtér"},
    {"ttér", "tetőtér"},
    {"alagsor", "alagsor"},
    {"alags.", "alagsor"},
    {"em.", nullptr},
    {"mfszt.", "magasföldszint"},
    {"mfszt", "magasföldszint"},
    {"mfsz.", "magasföldszint"},
    {"mfsz", "magasföldszint"},
    {"fszt.", "földszint"},
    {"fszt", "földszint"},
    {"fsz.", "földszint"},
    {"fsz", "földszint"},
    {"as.", "alagsor"},
    {"al.", "alagsor"},
    {"tt.", "tetőtér"},
    {"mf.", "magasföldszint"},
    {"em ", nullptr},
    {"/", nullptr},
    {"I.", nullptr},
    {"V.", nullptr},
    {"X.", nullptr},
}};

// Trimmed; one closing ".", ",", "/" or ";" dropped; then leading runs of
// commas, full stops, slashes and semicolons, in this order.
QString tisztitas(QString ertek) {
  ertek = ertek.trimmed();
  // back() must not be called on an empty string, hence the test in front.
  if (!ertek.isEmpty() && QStringLiteral(".,/;").contains(ertek.back()))
    ertek.chop(1);
  // One pass for each character: ",.5" becomes "5", but ".,5" keeps its comma, because commas were
  // tried before the full stop went.
  for (const QChar c : {QLatin1Char(','), QLatin1Char('.'), QLatin1Char('/'), QLatin1Char(';')}) {
    qsizetype n = 0;
    while (n < ertek.size() && ertek.at(n) == c)
      ++n;
    ertek.remove(0, n);
  }
  return ertek.trimmed();
}

// The first marker of the list found in the text: its value, and the text
// cut after the marker. Nothing when none is found.
template <std::size_t N>
std::optional<QString> joloKereses(QString& szoveg, const std::array<TJelolo, N>& jelolok) {
  const QString nagy = szoveg.toUpper();
  // The place in the list decides, not the place in the text.
  for (const TJelolo& j : jelolok) {
    const QString jelolo = QString::fromUtf8(j.jelolo);
    const qsizetype p = nagy.indexOf(jelolo.toUpper());
    if (p < 0)
      continue;
    const QString ertek = j.ertek ? QString::fromUtf8(j.ertek) : szoveg.left(p).trimmed();
    // What stood in front of the marker leaves the text as well: "2. em. 5" yields "2." and leaves
    // " 5" for the next step.
    szoveg = szoveg.mid(p + jelolo.size());
    return ertek;
  }
  return std::nullopt;
}

QString budapestiKerulet(const QString& irsz, const QString& varos) {
  const QString v = varos.trimmed().toUpper();
  if (irsz.size() != 4 || !irsz.startsWith(QLatin1Char('1')) ||
      (v != QLatin1String("BUDAPEST") && v != QLatin1String("BP") && v != QLatin1String("BP.")))
    return QString();
  bool ok = false;
  // The two middle digits are the district: "1117" gives "11" and "1052" gives "5" without its
  // zero, while 00 or 24 and above give none.
  const int kerulet = irsz.mid(1, 2).toInt(&ok);
  return ok && kerulet >= 1 && kerulet <= 23 ? QString::number(kerulet) : QString();
}

struct TJellegTalalat {
  qsizetype szokoz = -1;  // the blank in front of the word
  qsizetype maradekKezdet = 0;
  bool vegen = false;
};

std::optional<TJellegTalalat> jellegKereses(const QString& nagy, const QString& szo) {
  // The blank in front lets a type word match only at the start of a word, and never as the first
  // word of the line.
  const QString w = QLatin1Char(' ') + szo.toUpper();
  TJellegTalalat t;
  if (szo.endsWith(QLatin1Char(':')) || szo.endsWith(QLatin1Char('.'))) {
    // A word closed by a dot or colon needs no blank behind it: in "Kossuth u.5" the rest starts
    // at 10, the "5".
    t.szokoz = nagy.indexOf(w);
    t.maradekKezdet = t.szokoz + w.size();
  } else if ((t.szokoz = nagy.indexOf(w + kSzokoz)) >= 0) {
    // Here a blank must follow, or "út" would match inside "útja"; it is skipped, so the rest of
    // "Fő út 5" is "5".
    t.maradekKezdet = t.szokoz + w.size() + 1;
  } else if (nagy.endsWith(w)) {
    t.szokoz = nagy.size() - w.size();
    t.maradekKezdet = nagy.size();
    t.vegen = true;
  }
  if (t.szokoz < 0)
    return std::nullopt;
  return t;
}

// Without a type word: the last blank before the first digit that follows
// the first blank; -1 when there is none.
qsizetype szamElottiSzokoz(const QString& utca) {
  const qsizetype elso = utca.indexOf(kSzokoz);
  if (elso < 0)
    return -1;
  // In "Kossuth Lajos 12" the first digit is at 14, so the blank at 13 is returned. The search
  // backwards finds at least the first blank.
  for (qsizetype i = elso; i < utca.size(); ++i)
    if (utca.at(i).isDigit())
      return utca.lastIndexOf(kSzokoz, i);
  return -1;
}

// The house number at the front of the rest, which is cut after it. A digit
// behind a "/" up to the next blank does not start it; a building word in
// front of the digit means there is none.
QString hazszamLevalasztas(QString& maradek) {
  bool perUtan = false;
  qsizetype kezdet = -1;
  for (qsizetype i = 0; i < maradek.size() && kezdet < 0; ++i) {
    const QChar c = maradek.at(i);
    if (c == QLatin1Char('/'))
      perUtan = true;
    else if (c == kSzokoz)
      perUtan = false;
    else if (c.isDigit() && !perUtan)
      kezdet = i;
  }
  if (kezdet < 0)
    return QString();
  // In "A/2 ép. 5" the 2 is passed over and the 5 found, but " ÉP." stands before it, so the text
  // stays whole for the building search.
  const QString elotte = maradek.left(kezdet).toUpper();
  for (const char* epulet : {" ÉPÜLET", " ÉP.", ".ÉP."})
    if (elotte.contains(QString::fromUtf8(epulet)))
      return QString();
  qsizetype veg = maradek.size();
  const qsizetype szokoz = maradek.indexOf(kSzokoz, kezdet);
  const qsizetype pont = maradek.indexOf(QLatin1Char('.'), kezdet);
  if (szokoz >= 0)
    veg = szokoz;
  // A full stop before the next blank ends the number as well: "12.fszt. 3" gives "12" and leaves
  // "fszt. 3".
  if (pont >= 0 && pont + 1 < veg)
    veg = pont + 1;
  const QString hazszam = tisztitas(maradek.mid(kezdet, veg - kezdet));
  maradek = maradek.mid(veg);
  return hazszam;
}

void maradekBontasa(QString maradek, TCimReszek& r) {
  // The steps follow the order of the parts in an address, since a marker without a fixed value
  // takes everything in front of it. With the floor searched first, "B lph. 2. em." would give the
  // floor "B lph. 2".
  r.hazszam = hazszamLevalasztas(maradek);
  if (const auto epulet = joloKereses(maradek, kEpuletJelolok)) {
    r.epulet = *epulet;
    const qsizetype per = r.hazszam.indexOf(QLatin1Char('/'));
    // For "12/B ép." the house number took "12/B" and nothing is left in front of the marker, so
    // the building "B" is taken back from behind the slash and the number becomes "12".
    if (r.epulet.isEmpty() && per >= 0) {
      r.epulet = r.hazszam.mid(per + 1);
      r.hazszam = r.hazszam.left(per);
    }
    r.epulet = tisztitas(r.epulet);
  }
  if (const auto lepcsohaz = joloKereses(maradek, kLepcsohazJelolok))
    r.lepcsohaz = tisztitas(*lepcsohaz);
  if (const auto szint = joloKereses(maradek, kSzintJelolok))
    r.szint = tisztitas(*szint);
  maradek = maradek.trimmed();
  // What no marker claimed is the door, in upper case: "5. ajtó" becomes "5".
  if (!maradek.isEmpty())
    r.ajto = tisztitas(maradek.toUpper().remove(QStringLiteral("AJTÓ")));
}

QString nevVagyKotojel(const QString& nev) {
  const QString n = nev.trimmed();
  return n.isEmpty() ? QStringLiteral("-") : n;
}

}  // namespace

const QStringList& KozteruletJellegek() {
  // Split once, on the first call. "utca" stands before "köz", so "Kert köz utca 3" keeps "Kert
  // köz" as its name; "hrsz.:" stands before "hrsz." so that the colon is consumed too.
  static const QStringList szavak = QString::fromUtf8(
      "u.|utca|út|tér|hrsz.:|hrsz:|hrsz.|hrsz|árok|dűlő|dülő|fasor|főút|ipartelep|kapu|krt.|krt|körút|körútja|"
      "körzet|köz|lejtő|lakótelep|ltp.|ltp|lkt.|lkt|major|park|rakpart|rkpt.|rkpt|rkp.|rkp|sétány|stny.|stny|sgt.|"
      "sgt|sor|sugárút|tanya|tere|út.|ut.|ut|útja|utca.|utcca|útfél|akna|akna-alsó|akna-felső|alagút|alsórakpart|"
      "arborétum|autóút|állat és növ.kert|állomás|árnyék|átjáró|barakképület|barlang|bánya|bányatelep|bástya|"
      "bástyája|bejáró|bekötőút|csárda|csónakházak|domb|dűlősor|dűlőterület|dűlőút|egyetemváros|egyéb|elágazás|"
      "emlékút|erdészház|erdészlak|erdő|erdősor|fasora|felső|forduló|föld|főmérnökség|főtér|gát|gátőrház|gátsor|"
      "gyár|gyártelep|gyárváros|gyümölcsös|határsor|határút|ház|hegy|hegyhát|hegyhát dűlő|hegyhát-dűlő|"
      "hegyhát köz|hídfő|iskola|játszótér|kastély|kert|kertsor|kilátó|kioszk|kocsiszín|kolónia|korzó|kör|körönd|"
      "körtér|körvasútsor|kultúrpark|kunyhó|kút|kültelek|lakóház|lakónegyed|lejáró|lépcső|liget|malom|menedékház|"
      "mélyút|munkásszálló|műút|oldal|orom|őrház|őrházak|őrházlak|parkja|part|pálya|pályaudvar|piac|pihenő|pince|"
      "pincesor|puszta|repülőtér|rész|rét|sarok|sánc|sávház|sora|sportpálya|sporttelep|stadion|strandfürdő|szállás|"
      "szállások|szer|szél|sziget|szivattyútelep|szőlő|szőlőhegy|szőlők|tag|tanyák|telep|temető|tető|téli kikötő|"
      "tömb|turistaház|udvar|udvara|utak|utcája|újsor|útőrház|üdülő|üdülő-part|üdülő-sor|üdülő-telep|vadaskert|"
      "vadászház|vasútállomás|vasúti megálló|vasúti őrház|vasútsor|vágóhíd|vár|várköz|város|vezetőút|villasor|vízmű|"
      "völgy|zsilip|zug|u|road|street|avenue|strasse|ulica|str.")
                                       .split(QLatin1Char('|'));
  return szavak;
}

TCimReszek CimSzetBontasa(const QString& irsz, const QString& varos, const QString& utca) {
  // The searches below know only the plain blank, so non-breaking ones are replaced first.
  const QChar nbsp(0xA0);
  const QString postakod = QString(irsz).replace(nbsp, kSzokoz).trimmed();
  const QString telepules = QString(varos).replace(nbsp, kSzokoz);
  const QString sor = QString(utca).replace(nbsp, kSzokoz);
  const QString nagy = sor.toUpper();
  TCimReszek r;
  r.kerulet = budapestiKerulet(postakod, telepules);
  for (const char* hrsz : {"HRSZ:", "HRSZ.", "HRSZ "})
    if (nagy.startsWith(QLatin1String(hrsz))) {
      // The whole line stays the name, and the type is its upper-case start: "hrsz. 12" gives
      // "HRSZ.", "hrsz 12" gives "HRSZ". The list could not match this marker, having no blank in
      // front.
      r.kozteruletJellege = nagy.left(5).trimmed();
      r.kozteruletNeve = nevVagyKotojel(sor);
      return r;
    }
  for (const QString& szo : KozteruletJellegek()) {
    const auto t = jellegKereses(nagy, szo);
    if (!t)
      continue;
    r.kozteruletJellege = szo;
    r.kozteruletNeve = nevVagyKotojel(sor.left(t->szokoz));
    if (!t->vegen)
      maradekBontasa(sor.mid(t->maradekKezdet), r);
    return r;
  }
  const qsizetype vagas = szamElottiSzokoz(sor);
  if (vagas < 0) {
    r.kozteruletNeve = nevVagyKotojel(sor);
    return r;
  }
  // The type stays empty here. "Kossuth Lajos 12 2/5" gives the name "Kossuth Lajos", house number
  // 12, floor 2 and door 5.
  r.kozteruletNeve = nevVagyKotojel(sor.left(vagas));
  maradekBontasa(sor.mid(vagas + 1), r);
  return r;
}
