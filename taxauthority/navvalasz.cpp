/*
 * Turns the authority's XML answers into the short texts and records the program works with.
 * NavValaszOlvasas builds a tree of NavElem nodes from the bytes, and the other functions look
 * elements up in that tree by name at any depth, without checking the structure around them. A
 * missing element reads as an empty string, so each function decides for itself what absence
 * means. Status and taxpayer results are a word or number, a "|" and then the details. Pointers
 * and references into the tree are valid only while the tree lives unchanged.
 */
#include "taxauthority/navvalasz.h"

#include <QRegularExpression>
#include <cmath>
#include <utility>

#include "platform/kulsoadat/kulsoxml.h"
#include "taxauthority/navcomm.h"

namespace {

const QString kSorveg = QStringLiteral("\r\n");

// Collects in document order and also looks inside a match, so nested elements of the same name
// are all found.
void gyujtes(const NavElem& e, const QString& nev, std::vector<const NavElem*>& talalatok) {
  for (const NavElem& g : e.gyerekek) {
    if (g.nev == nev)
      talalatok.push_back(&g);
    gyujtes(g, nev, talalatok);
  }
}

QString annulmentSzoveg(const QString& statusz) {
  if (statusz == QLatin1String("VERIFICATION_PENDING"))
    return QStringLiteral("A technikai érvénytelenítés elfogadásra vár!");
  if (statusz == QLatin1String("VERIFICATION_REJECTED"))
    return QStringLiteral("A technikai érvénytelenítést a felhasználó elutasította!");
  if (statusz == QLatin1String("VERIFICATION_DONE"))
    return QStringLiteral("A technikai érvénytelenítés elfogadásra került!");
  // The fallback for every other word, NOT_VERIFIABLE included.
  return QStringLiteral("A technikai érvénytelenítés nem ellenőrizhető!");
}

QString technikaiUzenet(const NavElem& u) {
  const QString kod = u.ertek(QStringLiteral("validationResultCode"));
  // The WARN heading is more than display text: the status poll searches a DONE answer for it to
  // choose state 1005. Other codes stand as their own heading, such as "INFO: ".
  QString s = kod == QLatin1String("ERROR")  ? QStringLiteral("XML hiba: ")
              : kod == QLatin1String("WARN") ? QStringLiteral("Üzenet: ")
                                             : kod + QStringLiteral(": ");
  s += kSorveg;
  const QString uzenet = u.ertek(QStringLiteral("message"));
  if (!uzenet.isEmpty())
    s += uzenet + kSorveg;
  const QString hibakod = u.ertek(QStringLiteral("validationErrorCode"));
  if (!hibakod.isEmpty())
    s += QStringLiteral("Hibakód: ") + hibakod + kSorveg;
  return s;
}

QString uzletiMagyarazat(const QString& hibakod) {
  static const std::pair<const char*, const char*> magyarazatok[] = {
      {"SUPPLIER_TAX_NUMBER_MISMATCH",
       "A számlakiállító adószáma eltér a Beállítások\\Céges címadatoknál megadott adószámtól!"},
      {"INVOICE_NUMBER_NOT_UNIQUE", "Ezen a bizonylatszámon már szerepel feladott számla a NAV nyilvántartásban!"},
      {"INVALID_INVOICE_REFERENCE", "Hibás a számla hivatkozás módosítás vagy érvénytelenítés esetén!"},
      {"INVALID_ANNULMENT_REFERENCE", "Hibás a számla hivatkozás technikai érvénytelenítés esetén!"},
      {"CUSTOMER_NOT_ASSIGNED",
       "Az adatszolgáltatást teljesítő technikai felhasználót a bejelentő elsődleges felhasználója egy bizonyos vevői "
       "körre korlátozta, így a technikai felhasználó csak a korlátozásban szereplő vevők nevére (adószámára) állíthat "
       "ki számlát. A korlátozás feloldásához lépjen be a NAV Online számla felületre, majd ezt követően a TERVANIX "
       "program Egyéb gomján keresztül kísérelje meg újra beküldeni a számlát!"},
      {"REQUEST_VERSION_REFERENCE_ERROR",
       "Régi - már nem támogatott - programverzióval próbál csatlakozni a NAV szerveréhez! Frissítse a programot!"},
      {"INVALID_VAT_DATA", "Nem megfelelő ÁFA kulccsal állította ki a számlát!"},
      {"SUPPLIER_CUSTOMER_MATCH_NAME", "Az eladó és a vevő neve azonos!"},
      {"INCORRECT_CITY_ZIP_CODE_SUPPLIER", "Elgépelés lehet az eladó irányítószámában, helységnevében!"},
      {"INCORRECT_CITY_ZIP_CODE_CUSTOMER", "Elgépelés lehet a vevő irányítószámában, helységnevében!"},
      {"INCORRECT_HEAD_DATA_CUSTOMER_TAX_NUMBER", "Ellenőrizze a számlán a vevő adószámát!"},
  };
  for (const auto& [kod, szoveg] : magyarazatok)
    if (hibakod == QLatin1String(kod))
      return QString::fromUtf8(szoveg);
  // A code without an entry gets no explanation; the authority's own message then has to speak for
  // itself.
  return {};
}

QString uzletiUzenet(const NavElem& u) {
  const QString eredmeny = u.ertek(QStringLiteral("validationResultCode"));
  const QString hibakod = u.ertek(QStringLiteral("validationErrorCode"));
  const bool info = eredmeny == QLatin1String("INFO");
  // This notice is dropped completely, so it adds nothing to the text of a successful report.
  if (info && hibakod == QLatin1String("INCORRECT_HEAD_DATA_SUPPLIER_BANKACCOUNT_MISSING"))
    return {};
  QString s = eredmeny == QLatin1String("ERROR")  ? QStringLiteral("Hiba: ") + kSorveg
              : eredmeny == QLatin1String("WARN") ? QStringLiteral("Üzenet: ") + kSorveg
                                                  : QString();
  s += uzletiMagyarazat(hibakod);
  const QString uzenet = u.ertek(QStringLiteral("message"));
  // An INFO entry has no heading, so its code introduces the message; for the others the original
  // message follows the explanation after a blank line.
  if (!uzenet.isEmpty())
    s += info ? hibakod + QStringLiteral(": ") + kSorveg + uzenet
              : kSorveg + kSorveg + QStringLiteral("Eredeti NAV üzenet: ") + uzenet;
  if (const NavElem* mutato = u.elso(QStringLiteral("pointer"))) {
    const QString tag = mutato->ertek(QStringLiteral("tag"));
    const QString ertek = mutato->ertek(QStringLiteral("value"));
    const QString sor = mutato->ertek(QStringLiteral("line"));
    if (!tag.isEmpty())
      s += kSorveg + kSorveg + QStringLiteral("Hivatkozás: ") + tag;
    if (!ertek.isEmpty())
      s += QStringLiteral(", érték: ") + ertek;
    if (!sor.isEmpty())
      s += QStringLiteral(", sor: ") + sor;
  }
  s += kSorveg;
  if (!hibakod.isEmpty())
    s += kSorveg + QStringLiteral("Üzenetkód:") + kSorveg + hibakod + kSorveg;
  return s;
}

// "ABC KFT" -> "ABC Kft.": the form word in capitals at the end.
QString cegformaCsere(const QString& szoveg, const QString& forma) {
  // The leading space makes the form a word of its own: "SOFTKFT" stays as it is. The comparison
  // is case-sensitive, so "ABC Kft" is also left alone.
  const QString vege = QLatin1Char(' ') + forma.toUpper();
  if (!szoveg.endsWith(vege))
    return szoveg;
  return szoveg.left(szoveg.size() - vege.size()) + QLatin1Char(' ') + forma + QLatin1Char('.');
}

QString elsoCsere(QString szoveg, const QString& mit, const QString& mire,
                  Qt::CaseSensitivity kisNagy = Qt::CaseSensitive) {
  // Only the first occurrence is replaced; text without one comes back unchanged.
  const int hol = szoveg.indexOf(mit, 0, kisNagy);
  return hol < 0 ? szoveg : szoveg.replace(hol, mit.size(), mire);
}

QString duplaSzokozNelkul(QString s) {
  // One pass turns four spaces into two, so it repeats until no pair is left.
  while (s.contains(QLatin1String("  ")))
    s.replace(QLatin1String("  "), QLatin1String(" "));
  return s;
}

QString orszagNev(const QString& kod) {
  return kod.compare(QLatin1String("HU"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Magyarország") : kod;
}

bool lepcsohazJeloles(const QString& lepcsohaz) {
  // Tells whether the staircase text already names itself, so utcaCim does not add " lh." a second
  // time. The marks are matched in capitals only.
  for (const char* jel : {"LÉPCSŐHÁZ", "LHÁZ", "LPH", "LCSH", "LH", "LP"})
    if (lepcsohaz.contains(QString::fromUtf8(jel)))
      return true;
  return false;
}

// Gives the period still to be added, not the text itself: "." for "12", nothing for "12.".
QString pontVeggel(const QString& s) { return s.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral("."); }

// Builds a one-line address. Street "FŐ", category "UTCA", number 12, building B, floor 2 and door
// 5 grow to "FŐ UTCA 12/B. 2. em.5.", and the clean-up at the end makes it "FŐ U. 12/B. 2. em.
// 5.".
QString utcaCim(const NavElem& cim) {
  const auto e = [&cim](const char* nev) { return cim.ertek(QLatin1String(nev)); };
  QString s = e("streetName");
  const QString jelleg = e("publicPlaceCategory");
  // With the category "N/A" the number, building, staircase, floor and door are not read; the
  // street name is taken as the whole address and only gets a period after a closing digit.
  if (jelleg.compare(QLatin1String("N/A"), Qt::CaseInsensitive) != 0) {
    if (jelleg != QLatin1String("."))
      s += QLatin1Char(' ') + jelleg;
    const QString hazszam = e("number"), epulet = e("building"), lepcsohaz = e("staircase"), emelet = e("floor"),
                  ajto = e("door");
    if (!hazszam.isEmpty()) {
      s += QLatin1Char(' ') + hazszam;
      s += epulet.isEmpty() ? pontVeggel(hazszam) : QLatin1Char('/') + epulet + pontVeggel(epulet);
    } else if (!epulet.isEmpty()) {
      s += QLatin1Char(' ') + epulet + QStringLiteral(" ép.");
    }
    if (!lepcsohaz.isEmpty())
      s += QLatin1Char(' ') + lepcsohaz + (lepcsohazJeloles(lepcsohaz) ? QString() : QStringLiteral(" lh."));
    if (!emelet.isEmpty()) {
      s += QLatin1Char(' ') + emelet;
      // A floor without a digit, such as "FSZ", gets neither a period nor " em.", and a door then
      // follows it after a slash: "FSZ/5.".
      if (emelet.contains(QRegularExpression(QStringLiteral("\\d"))))
        s += pontVeggel(emelet) + QStringLiteral(" em.");
    }
    if (!ajto.isEmpty()) {
      if (emelet.isEmpty())
        s += QLatin1Char(' ') + ajto;
      else
        s += s.endsWith(QLatin1Char('.')) ? ajto : QLatin1Char('/') + ajto;
      s += pontVeggel(ajto);
    }
  } else if (!s.isEmpty() && s.back().isDigit()) {
    s += QLatin1Char('.');
  }
  const QString hrsz = e("lotNumber");
  if (!hrsz.isEmpty())
    s += QLatin1Char(' ') + hrsz + QStringLiteral(" HRSZ.");
  // Puts a space after every period and then squeezes the doubles; this is what separates a door
  // from the "em." it was appended to.
  s = duplaSzokozNelkul(s.replace(QLatin1Char('.'), QLatin1String(". ")));
  // Both patterns need a space on each side, so the trim has to come last. The first ignores case,
  // the second takes only capitals.
  s = elsoCsere(s, QStringLiteral(" U "), QStringLiteral(" U. "), Qt::CaseInsensitive);
  return elsoCsere(s, QStringLiteral(" UTCA "), QStringLiteral(" U. ")).trimmed();
}

QString elem(const char* nev, const QString& ertek) {
  const QString n = QLatin1String(nev);
  // The value is escaped, so a name like "A & B" keeps the element well formed; the tag name is
  // written as it is and must be a plain one.
  return QLatin1Char('<') + n + QLatin1Char('>') + ertek.toHtmlEscaped() + QStringLiteral("</") + n + QLatin1Char('>');
}

// A CR LF pair becomes two spaces, not one.
QString egySor(QString s) { return s.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed(); }

// The processing result of the invoice of the index; the whole answer when
// it has no such result.
const NavElem& feldolgozasiEredmeny(const NavElem& valasz, int index) {
  // A missing or unreadable index reads as 0 and so does not match an index from 1 up.
  for (const NavElem* e : valasz.mind(QStringLiteral("processingResult")))
    if (e->ertek(QStringLiteral("index")).toInt() == index)
      return *e;
  return valasz;
}

double szam(const NavElem& e, const char* nev) { return e.ertek(QLatin1String(nev)).toDouble(); }

QDate datum(const NavElem& e, const char* nev) { return QDate::fromString(e.ertek(QLatin1String(nev)), Qt::ISODate); }

}  // namespace

// Goes depth first and does not test the node itself: a match deep inside the first child wins
// over a direct second child.
const NavElem* NavElem::elso(const QString& keresett) const {
  for (const NavElem& g : gyerekek) {
    if (g.nev == keresett)
      return &g;
    if (const NavElem* talalat = g.elso(keresett))
      return talalat;
  }
  return nullptr;
}

// Missing and blank elements both give an empty string; where the difference matters, as with the
// dates in NavSzamlaFejek, elso has to be asked.
QString NavElem::ertek(const QString& keresett) const {
  const NavElem* e = elso(keresett);
  return e ? e->szoveg.trimmed() : QString();
}

std::vector<const NavElem*> NavElem::mind(const QString& keresett) const {
  std::vector<const NavElem*> talalatok;
  gyujtes(*this, keresett, talalatok);
  return talalatok;
}

const NavElem& NavEredmeny(const NavElem& valasz) {
  static const NavElem ures;
  if (valasz.gyerekek.empty())
    return ures;
  // Looks only at the direct children of the document's root element, so a "result" deeper in the
  // answer is not taken for the overall one. Without one, the shared empty node makes every lookup
  // return an empty string.
  for (const NavElem& e : valasz.gyerekek.front().gyerekek)
    if (e.nev == QLatin1String("result"))
      return e;
  return ures;
}

bool NavValaszOlvasas(const QByteArray& xml, NavElem& gyoker, KulsoXmlHiba* hiba) {
  // An answer carries whole invoice data documents as one Base64 text.
  KulsoXmlOlvaso o(xml, KulsoKorlat::ValaszBajtok);
  const QXmlStreamReader& r = o.Token();
  // The path of open elements, with the caller's node at the bottom as a holder above the XML
  // root. Adding a child may move its siblings in memory, but those are already closed; the path
  // holds only ancestors, whose own vectors do not grow meanwhile, so its pointers stay valid.
  std::vector<NavElem*> ut{&gyoker};
  while (o.Kovetkezo()) {
    if (r.isStartElement()) {
      NavElem uj;
      uj.nev = r.name().toString();
      ut.back()->gyerekek.push_back(std::move(uj));
      ut.push_back(&ut.back()->gyerekek.back());
    } else if (r.isEndElement() && ut.size() > 1) {
      ut.pop_back();
    } else if (r.isCharacters()) {
      // Text can arrive in several pieces, hence the append; whitespace between children is
      // gathered too, and ertek trims it.
      ut.back()->szoveg += r.text();
    }
  }
  if (hiba)
    *hiba = o.Hiba();
  // On failure the tree keeps what was read up to that point, so the return value has to be
  // checked before it is used.
  return o.Hiba() == KulsoXmlHiba::Nincs;
}

QString NavTranzakcioStatusz(const NavElem& valasz, int index) {
  // An annulment status decides the result alone, before any invoice status is looked at.
  const QString ervenytelenites = valasz.ertek(QStringLiteral("annulmentVerificationStatus")).toUpper();
  if (!ervenytelenites.isEmpty())
    return ervenytelenites + QLatin1Char('|') + annulmentSzoveg(ervenytelenites);
  const NavElem& feldolgozas = feldolgozasiEredmeny(valasz, index);
  const QString statusz = feldolgozas.ertek(QStringLiteral("invoiceStatus")).toUpper();
  if (statusz.isEmpty())
    return {};
  QString eredmeny = statusz + QLatin1Char('|');
  // Validation messages are added only to the two final words; RECEIVED or PROCESSING comes back
  // with nothing after the "|".
  if (statusz != QLatin1String("ABORTED") && statusz != QLatin1String("DONE"))
    return eredmeny;
  for (const NavElem* u : feldolgozas.mind(QStringLiteral("technicalValidationMessages")))
    eredmeny += technikaiUzenet(*u);
  for (const NavElem* u : feldolgozas.mind(QStringLiteral("businessValidationMessages")))
    eredmeny += uzletiUzenet(*u);
  return eredmeny;
}

QString NavCegnevNormalizalas(const QString& nev) {
  // Rows run in order and each works on the result of the one before. A null first member means
  // the form word at the end of the name: "ALFA BT" becomes "ALFA Bt." there, and the following "
  // BT." row no longer matches. The spelled-out forms are replaced anywhere in the name, but only
  // once.
  static const std::pair<const char*, const char*> formak[] = {
      {" KFT.", " Kft."},
      {"KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG", "Kft."},
      {"KORLÁTOLT FELELŐSSÉGÜ TÁRSASÁG", "Kft."},
      {"KORLÁTOLT FELELÖSSÉGÜ TÁRSASÁG", "Kft."},
      {"KORL. FEL. TÁRS.", "Kft."},
      {"KORL.FEL.TÁRS.", "Kft."},
      {nullptr, "Bt"},
      {" BT.", " Bt."},
      {"BETÉTI TÁRSASÁG", "Bt."},
      {"BETÉTI TÁRSASÉG", "Bt."},
      {nullptr, "Nyrt"},
      {" NYRT.", " Nyrt."},
      {"NYILVÁNOSAN MŰKÖDŐ RÉSZVÉNYTÁRSASÁG", "Nyrt."},
      {nullptr, "Zrt"},
      {" ZRT.", " Zrt."},
      {"ZÁRTKÖRŰEN MŰKÖDŐ RÉSZVÉNYTÁRSASÁG", "Zrt."},
      {nullptr, "Kkt"},
      {" KKT.", " Kkt."},
      {"KÖZKERESETI TÁRSASÁG", "KKt."},
      {"EGYÉNI CÉG", "e.c."},
  };
  QString s = cegformaCsere(nev, QStringLiteral("Kft"));
  for (const auto& [mit, mire] : formak)
    s = mit ? elsoCsere(s, QString::fromUtf8(mit), QString::fromUtf8(mire)) : cegformaCsere(s, QLatin1String(mire));
  return s;
}

// The number before the "|" is 1 for a valid taxpayer, 0 for an invalid one and -1 when the answer
// does not say; an empty result means the authority's endpoint is down.
QString NavAdozoEredmeny(const NavElem& valasz) {
  const QString ervenyes = valasz.ertek(QStringLiteral("taxpayerValidity")).toUpper();
  QString eredmeny;
  if (ervenyes == QLatin1String("FALSE")) {
    eredmeny = QStringLiteral("0|");
  } else if (ervenyes != QLatin1String("TRUE")) {
    eredmeny = QStringLiteral("-1|");
  } else {
    QString nev = valasz.ertek(QStringLiteral("taxpayerShortName"));
    if (nev.isEmpty())
      nev = valasz.ertek(QStringLiteral("taxpayerName"));
    // Spaces are squeezed first, because the spelled-out company forms match only with single
    // spaces between their words.
    nev = NavCegnevNormalizalas(duplaSzokozNelkul(nev));
    nev = nev.remove(QStringLiteral("ÁLTAL KÉPVISELT CSOPORTOS ÁFA")).trimmed();
    if (valasz.ertek(QStringLiteral("incorporation")) == QLatin1String("SELF_EMPLOYED"))
      nev += QStringLiteral(" e.v.");
    const NavElem* tetel = valasz.elso(QStringLiteral("taxpayerAddressItem"));
    // When this is null, the country, postal code, city and address elements are still written,
    // only empty.
    const NavElem* cim =
        tetel && tetel->ertek(QStringLiteral("taxpayerAddressType")) == QLatin1String("HQ") ? tetel : nullptr;
    const auto cimErtek = [cim](const char* n) { return cim ? cim->ertek(QLatin1String(n)) : QString(); };
    QString varos = cimErtek("city");
    // Drops whatever follows the capital's name: "Budapest XI." becomes "BUDAPEST".
    if (varos.left(8).toUpper() == QLatin1String("BUDAPEST"))
      varos = QStringLiteral("BUDAPEST");
    eredmeny = QStringLiteral("1|") + elem("vatcode", valasz.ertek(QStringLiteral("vatCode"))) +
               elem("countycode", valasz.ertek(QStringLiteral("countyCode"))) + elem("nev", nev) +
               elem("orszag", cim ? orszagNev(cimErtek("countryCode")) : QString()) +
               elem("irsz", cimErtek("postalCode")) + elem("varos", varos) +
               elem("cim", cim ? utcaCim(*cim) : QString());
  }
  // Only an undecided answer is tested for the outage message, so a valid or invalid taxpayer is
  // never turned into an empty result.
  if (eredmeny == QLatin1String("-1|") &&
      NavEredmeny(valasz).ertek(QStringLiteral("message")).contains(QLatin1String("the endpoint is currently down"),
                                                                     Qt::CaseInsensitive))
    return {};
  return eredmeny;
}

// Adds one page of invoice heads to those already gathered. The page is built separately and
// appended at the end, so a page with an unacceptable number returns false and leaves fejek as it
// was.
bool NavSzamlaFejek(const NavElem& valasz, std::vector<NavSzamlaFej>& fejek) {
  std::vector<NavSzamlaFej> oldal;
  for (const NavElem* d : valasz.mind(QStringLiteral("invoiceDigest"))) {
    NavSzamlaFej f;
    // Numbering goes on across pages: with 100 heads gathered, the first of the next page gets
    // 101.
    f.ID = int(fejek.size() + oldal.size()) + 1;
    f.ADOSZAM = egySor(d->ertek(QStringLiteral("supplierTaxNumber")));
    f.UGYFELNEV = egySor(d->ertek(QStringLiteral("supplierName")));
    f.SZAMLASZAM = d->ertek(QStringLiteral("invoiceNumber"));
    f.FIZETESIMOD = d->ertek(QStringLiteral("paymentMethod")).toUpper();
    f.KELT = datum(*d, "invoiceIssueDate");
    // The fallback depends on the element being there, not on its value: without a delivery date
    // the issue date is used, and without a payment date the delivery date just chosen. An element
    // with an unreadable date gives an invalid date.
    f.TELJESITES = d->elso(QStringLiteral("invoiceDeliveryDate")) ? datum(*d, "invoiceDeliveryDate") : f.KELT;
    f.ESEDEKESSEG = d->elso(QStringLiteral("paymentDate")) ? datum(*d, "paymentDate") : f.TELJESITES;
    f.DEVIZANEM = d->ertek(QStringLiteral("currency")).toUpper();
    f.NETTO = szam(*d, "invoiceNetAmount");
    f.NETTOBASE = szam(*d, "invoiceNetAmountHUF");
    f.AFA = szam(*d, "invoiceVatAmount");
    f.AFABASE = szam(*d, "invoiceVatAmountHUF");
    // The rate is worked out from the two net amounts: 39000 forints for 100 euros gives 390. A
    // zero net amount gives rate 0 instead of a division by zero.
    if (f.DEVIZANEM == QLatin1String("HUF") || f.DEVIZANEM == QLatin1String("FT"))
      f.ARFOLYAM = 1;
    else
      f.ARFOLYAM = f.NETTO != 0 ? f.NETTOBASE / f.NETTO : 0;
    // The rate needs its own test, since dividing two acceptable amounts can still overflow when
    // the net is tiny.
    if (!KulsoSzamRendben(f.NETTO) || !KulsoSzamRendben(f.NETTOBASE) || !KulsoSzamRendben(f.AFA) ||
        !KulsoSzamRendben(f.AFABASE) || !std::isfinite(f.ARFOLYAM))
      return false;
    oldal.push_back(f);
  }
  fejek.insert(fejek.end(), oldal.begin(), oldal.end());
  return true;
}
