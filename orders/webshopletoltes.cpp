/*
 * Downloads the orders of the web-shop connections that have a source set and saves them.
 * WebshopRendelesekLetoltese walks the connections, kapcsolatLetoltese the pages of one, and
 * WebshopXmlFeldolgozas fetches one page or file, has it cut into XML tokens and gives these to a
 * TRendelesOlvaso. That reader keeps the path of open elements, matches it with the connection's
 * element settings, prices an order when its end is reached and saves finished orders in blocks. A
 * TWebshopFutas carries state through the pages of a connection; a TWebshopOldal brings back the
 * counts of one page, which decide whether paging goes on.
 */
#include "orders/webshopletoltes.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>
#include <cmath>
#include <optional>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/kisegitoprogram.h"
#include "common/kozos.h"
#include "common/datumido.h"
#include "common/kulsoadat.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "orders/unas.h"
#include "orders/unasmuveletek.h"
#include "orders/webshopkapcsolat.h"
#include "orders/webshopxml.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");
const QString kIsmeretlenVevo = QStringLiteral("<ismeretlen vevő>");
const QString kIsmeretlenTermek = QStringLiteral("<ismeretlen termék>");
// Compared with the upper-cased start of a text, so it has to stay in capitals.
const QString kTulGyors = QStringLiteral("TOO FAST, SLOW DOWN!");
constexpr int kAlapIdokorlatMs = 120000;
// Steps the first-order number that a UNAS page is asked by: 1, 501, 1001 and so on.
constexpr int kUnasOldal = 500;
// Orders, and their lines, read before their products are looked up and
// they are saved.
constexpr size_t kMentesBlokk = 500;
constexpr size_t kMentesBlokkTetelek = 20000;

// The connection's element settings, upper-cased, by their name after
// "RendXML ".
const QStringList& elemBeallitasok() {
  // A setting missing from this list is not loaded by TRendelesOlvaso: tag() then gives an empty
  // text for it and illik() matches no element.
  static const QStringList nevek{
      QStringLiteral("TagOrder"),       QStringLiteral("TagIktatoszam"),   QStringLiteral("TagUgyfelnev"),
      QStringLiteral("TagSzlaorszag"),  QStringLiteral("TagSzlairsz"),     QStringLiteral("TagSzlavaros"),
      QStringLiteral("TagSzlacim"),     QStringLiteral("TagPosnev"),       QStringLiteral("TagPosorszag"),
      QStringLiteral("TagPosirsz"),     QStringLiteral("TagPosvaros"),     QStringLiteral("TagPoscim"),
      QStringLiteral("TagKapcsolattarto"), QStringLiteral("TagTelefon"),   QStringLiteral("TagFax"),
      QStringLiteral("TagEmail"),       QStringLiteral("TagAdoszam"),      QStringLiteral("TagEuadoszam"),
      QStringLiteral("TagFizmod"),      QStringLiteral("TagSzallmod"),     QStringLiteral("TagCsoport1"),
      QStringLiteral("TagKuponkod"),    QStringLiteral("TagKelt"),         QStringLiteral("TagDevizanem"),
      QStringLiteral("TagMegjegyzes"),  QStringLiteral("TagItem"),         QStringLiteral("TagTermeknev"),
      QStringLiteral("TagTermekkod"),   QStringLiteral("TagCikkszam"),     QStringLiteral("TagVtsz"),
      QStringLiteral("TagMee"),         QStringLiteral("TagMennyiseg"),    QStringLiteral("TagEarnetto"),
      QStringLiteral("TagEarbrutto"),   QStringLiteral("TagKedvezmeny"),   QStringLiteral("TagAfa"),
      QStringLiteral("TagTetelmegjegyzes")};
  return nevek;
}

const QStringList& kotelezoElemek() {
  static const QStringList nevek{QStringLiteral("TagOrder"), QStringLiteral("TagIktatoszam"),
                                 QStringLiteral("TagUgyfelnev"), QStringLiteral("TagItem"),
                                 QStringLiteral("TagTermeknev")};
  return nevek;
}

// Order columns read as they stand, after the Shoprenter names detected.
const std::pair<const char*, const char*> kFejSzovegek1[] = {
    {"TagUgyfelnev", "ugyfelnev"}, {"TagSzlaorszag", "szlaorszag"}, {"TagSzlairsz", "szlairsz"},
    {"TagSzlavaros", "szlavaros"}};
const std::pair<const char*, const char*> kFejSzovegek2[] = {
    {"TagPosnev", "posnev"}, {"TagPosorszag", "posorszag"}, {"TagPosirsz", "posirsz"}, {"TagPosvaros", "posvaros"}};
const std::pair<const char*, const char*> kFejSzovegek3[] = {
    {"TagKapcsolattarto", "kapcsolattarto"}, {"TagTelefon", "telefon"}, {"TagFax", "fax"},
    {"TagEmail", "email"},                   {"TagAdoszam", "adoszam"}, {"TagEuadoszam", "euadoszam"}};
// One-pair tables, so that fejSzoveg can test each of these columns at its own place among the
// autodetected elements.
const std::pair<const char*, const char*> kSzlacim[] = {{"TagSzlacim", "szlacim"}};
const std::pair<const char*, const char*> kPoscim[] = {{"TagPoscim", "poscim"}};
const std::pair<const char*, const char*> kKuponkod[] = {{"TagKuponkod", "kuponkod"}};
// Besides steering the texts of a line, these pairs tell the reader's constructor which line
// columns the connection can fill.
const std::pair<const char*, const char*> kTetelSzovegek[] = {
    {"TagTermeknev", "termeknev"}, {"TagTermekkod", "termekkod"}, {"TagCikkszam", "cikkszam"},
    {"TagVtsz", "vtsz"},           {"TagMee", "mee"}};

QString beallitas(Lekerdezes& b, const QString& kulcs, const QString& utotag) { return WebshopBeallitas(b, kulcs, utotag); }

// Cuts the last name off a path but keeps its slash: "/A/B/CODE" gives "/A/B/". A bare name has no
// slash and gives an empty text.
QString hivatkozottUt(const QString& beallitas) {
  const qsizetype per = beallitas.lastIndexOf(QLatin1Char('/'));
  return per < 0 ? QString() : beallitas.left(per + 1);
}

bool tulGyors(const QString& szoveg) { return szoveg.trimmed().toUpper().startsWith(kTulGyors); }

// The shop's answer that it throttles the connection: the answer's text
// itself, or the root element's own text; a text of an order (a name, a
// comment) never is.
bool tulGyorsValasz(const QByteArray& tartalom, const std::vector<TWebshopXmlJel>& jelek) {
  // An answer of plain text may yield no useful tokens, so its first 64 bytes are tested before
  // the tokens are.
  if (tulGyors(QString::fromUtf8(tartalom.left(64))))
    return true;
  // Depth 1 is the root element's own text. An empty element does not raise the depth, because its
  // start token carries the ures flag and no end token is expected for it.
  int melyseg = 0;
  for (const TWebshopXmlJel& j : jelek) {
    if (j.fajta == TWebshopXmlJel::Kezdet)
      melyseg += j.ures ? 0 : 1;
    else if (j.fajta == TWebshopXmlJel::Veg)
      --melyseg;
    else if (melyseg == 1 && tulGyors(j.szoveg))
      return true;
  }
  return false;
}

void tulGyorsUzenet(const TWebshopFutas& f) {
  if (!f.Csendes)
    FigyelmeztetoUzenet(QStringLiteral("A webáruház pár percre átmenetileg letiltotta a kapcsolatot, mivel Ön túl "
                                       "sűrűn próbált hozzá kapcsolódni!"),
                        kFigyelmeztetes);
}

void letoltesHiba(const TWebshopFutas& f) {
  if (!f.Csendes)
    FigyelmeztetoUzenet(QStringLiteral("A webáruházas (") + f.ShopNev +
                            QStringLiteral(") megrendelések letöltése nem sikerült!"),
                        kFigyelmeztetes);
}

// The prices of a line from its list prices, quantity, discount and VAT
// rate at the unit-price (u) and line-total (l) decimals.
void tetelArak(QVariantMap& t, double kulcs, quint8 u, quint8 l, bool bruttoVezet) {
  // Both helpers work on the line itself, so each step reads the rounded values the steps before
  // it wrote; the order of the steps is part of the result.
  const auto e = [&t](const char* o) { return t.value(QLatin1String(o)).toDouble(); };
  const auto ir = [&t](const char* o, double v) { t.insert(QLatin1String(o), v); };
  // The quantity divides the totals at the end of both branches and must not be 0: tetelVeg turns
  // a 0 into 1, and the lines of order totals come with 1.
  const double menny = e("mennyiseg");
  const double szorzo = 1 - e("kedvezmeny") / 100;
  // The gross price leads when it is the only one given or when gross prices are set to lead. At a
  // gross of 1270, quantity 2 and a 10 % discount, the factor is 0.9, the discounted unit gross
  // 1143 and the line gross 2286; net and VAT are then taken out of that total. A gross of 0 falls
  // to the other branch.
  if (e("origegysegarbrutto") != 0 && (e("origegysegarnetto") == 0 || bruttoVezet)) {
    ir("origegysegarnetto", NettoBruttobol(e("origegysegarbrutto"), kulcs, u));
    ir("egysegarbrutto", KerekitesTizedesre(e("origegysegarbrutto") * szorzo, u));
    ir("brutto", KerekitesTizedesre(e("egysegarbrutto") * menny, l));
    ir("netto", NettoBruttobol(e("brutto"), kulcs, l));
    // With line totals in whole units the gross is built again from the rounded net and the VAT on
    // it, so the VAT below is that of the stored net rather than what rounding left over.
    if (l == 0)
      ir("brutto", KerekitesTizedesre(e("netto") + SzazalekErtek(e("netto"), kulcs, l), l));
    ir("afa", e("brutto") - e("netto"));
    ir("egysegarnetto", e("netto") / menny);
  } else {
    // Here the net leads: a net of 1000 with quantity 2 and 10 % off gives a unit net of 900 and a
    // line net of 1800. VAT is added to that total, and the unit gross is the line gross divided
    // back by the quantity.
    ir("origegysegarbrutto", KerekitesTizedesre(e("origegysegarnetto") + SzazalekErtek(e("origegysegarnetto"), kulcs, u), u));
    ir("egysegarnetto", KerekitesTizedesre(e("origegysegarnetto") * szorzo, u));
    ir("netto", KerekitesTizedesre(e("egysegarnetto") * menny, l));
    ir("afa", SzazalekErtek(e("netto"), kulcs, l));
    ir("brutto", e("netto") + e("afa"));
    ir("egysegarbrutto", e("brutto") / menny);
  }
}

// VAT keys looked up in one run, by text ("#" + id for ids).
class TAfakulcsok {
 public:
  // The "#" keeps an id apart from a rate text, so id 27 and the text "27" are separate entries. A
  // key that was not found is kept as well and is not searched for again.
  TAfakulcs Keres(const QString& szoveg, bool azonositoSzerint) {
    const QString kulcs = (azonositoSzerint ? QStringLiteral("#") : QString()) + szoveg;
    auto it = m_kulcsok.find(kulcs);
    if (it == m_kulcsok.end()) {
      TAfakulcs a;
      AfakulcsKeresesQueryvel(szoveg, azonositoSzerint, m_q, a);
      it = m_kulcsok.insert(kulcs, a);
    }
    return *it;
  }
  TAfakulcs Alapertelmezett() { return Keres(QStringLiteral("0"), true); }

 private:
  Lekerdezes m_q{MainConnection};
  QHash<QString, TAfakulcs> m_kulcsok;
};

// A text beginning with "-" takes the VAT key of the last line the order has so far. Whatever ends
// without a positive id, an order with no lines included, gets the default key.
TAfakulcs osszesitoAfakulcs(TAfakulcsok& kulcsok, const TWebshopRendeles& r, const QString& afaSzoveg) {
  TAfakulcs a;
  if (!afaSzoveg.startsWith(QLatin1Char('-')))
    a = kulcsok.Keres(afaSzoveg, false);
  else if (!r.Tetelek.empty())
    a = kulcsok.Keres(r.Tetelek.back().value(QStringLiteral("afakod")).toString(), true);
  return a.ID > 0 ? a : kulcsok.Alapertelmezett();
}

// The collected order totals of a Shoprenter order.
struct TOsszesitok {
  QHash<QString, double> osszeg;   // by kind of the total line
  QHash<QString, QString> afa;     // VAT rate texts by kind
};

// The parts of an order that its fields are made of when it ends
// (Shoprenter's autodetected elements).
enum class TRendelesResz {
  FizetoKeresztnev,
  FizetoVezeteknev,
  FizetoCeg,
  Szlacim1,
  Szlacim2,
  PosKeresztnev,
  PosVezeteknev,
  PosCeg,
  Poscim1,
  Poscim2,
  KapcsolattartoKeresztnev,
  KapcsolattartoVezeteknev,
  Darab
};
// The parts of one Shoprenter order total.
enum class TOsszesitoResz { Ertek, Tipus, Kulcs, Darab };
// The parts of a line decided at its end.
enum class TTetelResz { Afa, Darab };

// The order's and the line's note settings occur within an element's path.
struct TJegyzetUt {
  bool fej = false;
  bool tetel = false;
};

// Reads the tokens of one page or file of a connection and saves its orders.
class TRendelesOlvaso {
 public:
  TRendelesOlvaso(TWebshopFutas& f, Lekerdezes& b, const QString& tipus, const QString& napok, TWebshopOldal& oldal)
      : m_f(f), m_napok(napok), m_oldal(oldal) {
    // The settings are read once here and kept upper-cased. b is not used after the constructor,
    // but f and oldal are held by reference and have to outlive the reader.
    for (const QString& nev : elemBeallitasok())
      m_tag.insert(nev, beallitas(b, QStringLiteral("RendXML ") + nev, f.Utotag).trimmed().toUpper());
    m_shoprenter = tipus == QLatin1String("Shoprenter");
    m_unas = tipus == QLatin1String("UNAS");
    // The rate is expected beside the currency code: the last name of the currency's path is
    // replaced by VALUE, so "/X/CURRENCY/CODE" gives "/X/CURRENCY/VALUE". The currency setting has
    // to be a full path for this to match.
    if (m_shoprenter && !tag("TagDevizanem").isEmpty())
      m_arfolyamUt = hivatkozottUt(tag("TagDevizanem")) + QStringLiteral("VALUE");
    if (m_shoprenter && beallitas(b, QStringLiteral("RendXML orderTotalsAutodetect"), f.Utotag) != QLatin1String("0")) {
      m_osszesitoUt = QStringLiteral("/RESPONSE/ITEMS/ITEM/ORDERTOTALS");
      // osszesitoSzoveg casts the index of a path in this array to TOsszesitoResz, so the paths
      // must stand in the order of its constants: value, type, key.
      m_osszesitoReszUtak = {m_osszesitoUt + QStringLiteral("/VALUE"), m_osszesitoUt + QStringLiteral("/TYPE"),
                             m_osszesitoUt + QStringLiteral("/KEY")};
    }
    m_nullasAfa = beallitas(b, QStringLiteral("RendXML Shoprenter 0asAFAKOD"), f.Utotag).toInt();
    m_datumformatum = beallitas(b, QStringLiteral("RendXML dátumformátum"), f.Utotag);
    m_alapMee = BeallitasKeresesAdathalmazban(b, QStringLiteral("Alapértelmezett mee"), QStringLiteral("db")).trimmed();
    // A setting that exists but is blank also falls back, so a line without a unit from the shop
    // does not start with an empty one.
    if (m_alapMee.isEmpty())
      m_alapMee = QStringLiteral("db");
    m_bruttoVezet = BeallitasKeresesAdathalmazban(b, QStringLiteral("Bruttóár használat"), QStringLiteral("0")) ==
                    QLatin1String("1");
    m_foglalas = BeallitasKeresesAdathalmazban(b, QStringLiteral("Automatikus foglalás megrendelésnél"),
                                               QStringLiteral("0")) == QLatin1String("1");
    Lekerdezes q(MainConnection);
    m_alapFizmod = AlapertelmezettIdLekerdezes(q, QStringLiteral("FIZMOD"));
    m_alapSzallmod = AlapertelmezettIdLekerdezes(q, QStringLiteral("SZALLMOD"));
    m_raktar = raktar(beallitas(b, QStringLiteral("RendXML raktarid"), f.Utotag));
    // A new reader is made for each page while f lives on, so the column list is rebuilt here
    // instead of growing.
    f.OlvasottTetelOszlopok.clear();
    for (const auto& [beall, oszlop] : kTetelSzovegek)
      if (!tag(beall).isEmpty())
        f.OlvasottTetelOszlopok << QLatin1String(oszlop);
    if (!tag("TagTetelmegjegyzes").isEmpty())
      f.OlvasottTetelOszlopok << QStringLiteral("megjegyzes");
  }

  // The orders the tokens hold, counted by the order element alone.
  int RendelesekSzama(const std::vector<TWebshopXmlJel>& jelek) {
    // Takes the same path steps and the same order match as the real reading, but builds nothing.
    // An order element met while an order is open adds nothing to the count.
    int darab = 0;
    bool nyitott = false;
    for (const TWebshopXmlJel& j : jelek) {
      if (j.ures || j.fajta == TWebshopXmlJel::Szoveg)
        continue;
      if (j.fajta == TWebshopXmlJel::Kezdet) {
        utKezdet(j.nev);
        if (!nyitott && illik("TagOrder")) {
          nyitott = true;
          ++darab;
        }
      } else {
        if (nyitott && illik("TagOrder"))
          nyitott = false;
        utVeg();
      }
    }
    // A broken answer can leave elements open; Feldolgozas has to start from an empty path.
    m_nevek.clear();
    m_ut.clear();
    m_jegyzetUtak.clear();
    return darab;
  }

  // Reads the orders of the tokens and saves them block by block.
  void Feldolgozas(const std::vector<TWebshopXmlJel>& jelek) {
    for (const TWebshopXmlJel& j : jelek) {
      if (j.ures)
        continue;
      if (j.fajta == TWebshopXmlJel::Kezdet)
        kezdet(j.nev);
      else if (j.fajta == TWebshopXmlJel::Veg)
        veg();
      else
        szoveg(j.szoveg);
    }
    // Saves what is left of the last block. An order whose end was not reached still sits in m_r
    // and is not saved.
    mentes();
  }

 private:
  QString tag(const char* nev) const { return m_tag.value(QLatin1String(nev)); }
  // A setting matches either the whole path or just the innermost name: "ITEM" fits an ITEM at any
  // depth, "/ORDERS/ORDER/ITEM" that one place. An empty setting matches nothing. With a setting
  // present an element must be open, as m_nevek.back() is read.
  bool illik(const char* nev) const {
    const QString t = tag(nev);
    return !t.isEmpty() && (t == m_ut || t == m_nevek.back());
  }
  // A note setting matches wherever it occurs within the current path: held
  // per open element, so no text searches the path.
  bool megjegyzesIllik(bool TJegyzetUt::*jegyzet) const { return !m_jegyzetUtak.empty() && m_jegyzetUtak.back().*jegyzet; }
  // The setting occurs in the path that ends in the name just appended
  // without occurring in the path before: it ends inside the new name.
  bool ujUtbanVan(const char* beall, const QString& nev) const {
    // An occurrence that ends inside the new name starts less than the setting's length before it,
    // so this tail of the path is enough and the cost does not grow with the depth.
    const QString t = tag(beall);
    return !t.isEmpty() && QStringView(m_ut).right(t.size() + nev.size()).contains(t);
  }

  // The warehouse of the lines: the setting's (an id), else the default, else the first.
  static int raktar(const QString& beallitott) {
    bool szam = false;
    const int id = beallitott.trimmed().toInt(&szam);
    const bool van = szam && id != 0;
    Lekerdezes q(MainConnection);
    // The warehouse set for the connection is offered even when it is marked deleted; the others
    // must be live. The result is 0 when no warehouse is found.
    q.Open(QStringLiteral("select id, alapertelmezett from raktar where torolt is null") +
               (van ? QStringLiteral(" or id = ?") : QString()) + QStringLiteral(" order by megnevezes"),
           van ? QVariantList{id} : QVariantList{});
    if (q.Eof())
      return 0;
    if ((van && q.Locate(QStringLiteral("id"), id)) || q.Locate(QStringLiteral("alapertelmezett"), QStringLiteral("T")))
      return q.AsInteger(QStringLiteral("id"));
    // Neither search hit, so the first by name is taken, wherever the searches left the cursor.
    q.First();
    return q.AsInteger(QStringLiteral("id"));
  }

  // The decimals of the home currency: they hold from the start of an order until devizanem()
  // finds another currency in it.
  void tizedesekAlap() {
    m_u = quint8(Foablak().FoDevizaEgysegarTizedes);
    m_l = quint8(Foablak().FoDevizaReszTizedes);
    m_v = quint8(Foablak().FoDevizaVegTizedes);
  }

  void utKezdet(const QString& nev) {
    m_nevek << nev;
    m_ut += QLatin1Char('/') + nev;
    // A note setting found in the parent's path is also in the path of everything below it, so the
    // flags are inherited and only the new name needs a search. utVeg drops them with the element.
    const TJegyzetUt szulo = m_jegyzetUtak.empty() ? TJegyzetUt() : m_jegyzetUtak.back();
    m_jegyzetUtak.push_back({szulo.fej || ujUtbanVan("TagMegjegyzes", nev),
                             szulo.tetel || ujUtbanVan("TagTetelmegjegyzes", nev)});
  }
  void utVeg() {
    // The slash before the name goes with it, hence the + 1.
    m_ut.chop(m_nevek.takeLast().size() + 1);
    m_jegyzetUtak.pop_back();
  }

  void kezdet(const QString& nev) {
    utKezdet(nev);
    if (osszesitoElem())
      m_osszesitoReszek.Torles();
    // An order starts only when none is open, a line only inside an order and when no line is
    // open. The path already holds the new element here, which the matching relies on.
    if (illik("TagOrder") && !m_r)
      rendelesKezdet();
    else if (illik("TagItem") && m_r && !m_tetel)
      tetelKezdet();
  }

  void veg() {
    // Everything is matched while the closing element is still on the path; utVeg comes last for
    // that reason.
    if (osszesitoElem())
      osszesitoVege();
    if (illik("TagItem") && m_tetel)
      tetelVeg();
    else if (illik("TagOrder") && m_r)
      rendelesVeg();
    utVeg();
  }

  void rendelesKezdet() {
    // The order is filled with defaults first, since elements the shop does not send leave their
    // columns as set here.
    m_r.emplace();
    QVariantMap& fej = m_r->Fej;
    fej.insert(QStringLiteral("webshopbol"), m_f.WebshopSzam);
    fej.insert(QStringLiteral("id"), 0);
    fej.insert(QStringLiteral("ugyfelid"), 0);
    fej.insert(QStringLiteral("ugyfelnev"), kIsmeretlenVevo);
    // AlapOrszag is filled only when unidentified customers are to be registered, see
    // ugyfelRogzitesBeallitasai.
    if (!m_f.AlapOrszag.trimmed().isEmpty())
      fej.insert(QStringLiteral("szlaorszag"), m_f.AlapOrszag);
    // The default method applies when the connection reads none from the shop. With an element
    // set, the code starts at 0 and stays so unless parositas() finds a pair.
    fej.insert(QStringLiteral("fizmodkod"), tag("TagFizmod").isEmpty() ? m_alapFizmod : 0);
    fej.insert(QStringLiteral("szallmodkod"), tag("TagSzallmod").isEmpty() ? m_alapSzallmod : 0);
    fej.insert(QStringLiteral("buildno"), 0);
    fej.insert(QStringLiteral("devizanem"), Foablak().FoDevizanem);
    fej.insert(QStringLiteral("csoport1"), 0);
    if (m_foglalas)
      fej.insert(QStringLiteral("foglalas"), QStringLiteral("T"));
    // State gathered beside the order itself; what is not reset here would carry over from the
    // order before.
    m_maganszemely = false;
    m_arfolyam = 1;
    m_olvasottArfolyam = 0;
    m_osszesitok = TOsszesitok();
    m_rendelesReszek.Torles();
    m_tetelKulcsok.clear();
    tizedesekAlap();
  }

  void tetelKezdet() {
    m_tetel = QVariantMap{{QStringLiteral("fejid"), 0},
                          {QStringLiteral("raktarid"), m_raktar},
                          {QStringLiteral("termekid"), 0},
                          {QStringLiteral("termeknev"), kIsmeretlenTermek},
                          {QStringLiteral("mee"), m_alapMee},
                          {QStringLiteral("mennyiseg"), 1.0},
                          {QStringLiteral("origegysegarnetto"), 0.0},
                          {QStringLiteral("origegysegarbrutto"), 0.0},
                          {QStringLiteral("kedvezmeny"), 0.0},
                          {QStringLiteral("arkategid"), 1}};
    m_tetelReszek.Torles();
  }

  void tetelVeg() {
    // A line past the limit is dropped and the order refused, but reading goes on so that the
    // elements still close in step.
    if (m_r->Tetelek.size() >= size_t(KulsoKorlat::RendelesTetelek)) {
      hibaBeallitas(KulsoDarabUzenet(QStringLiteral("A megrendelés"), QStringLiteral("tételt"),
                                     KulsoKorlat::RendelesTetelek));
      m_tetel.reset();
      return;
    }
    QVariantMap& t = *m_tetel;
    const TAfakulcs afa = tetelAfakulcs(t);
    t.insert(QStringLiteral("afakod"), afa.ID);
    // tetelArak divides by the quantity, so a 0 becomes 1.
    if (t.value(QStringLiteral("mennyiseg")).toDouble() == 0)
      t.insert(QStringLiteral("mennyiseg"), 1.0);
    m_r->Tetelek.push_back(t);
    // One rate per product line, in the order of Tetelek; tetelekArazasa pairs the two by index.
    m_tetelKulcsok.push_back(afa.Kulcs);
    WebshopTetelKeresese(m_f, *m_r);
    m_tetel.reset();
  }

  void osszesitoSorok() {
    // AMDISCOUNT has no VAT rate of its own and stands first: its "-" takes the key of the last
    // line, which at that point is still a product line, as the other totals are appended after
    // it.
    const std::pair<const char*, const char*> fajtak[] = {
        {"AMDISCOUNT", nullptr}, {"COUPON", "COUPON"}, {"SHIPPING", "SHIPPING"}, {"LOYALTY", "LOYALTY"},
        {"PAYMENT", "PAYMENT"}};
    for (const auto& [fajta, afa] : fajtak) {
      // A kind the order did not send reads as 0 and is passed over below.
      const double osszeg = KerekitesTizedesre(m_osszesitok.osszeg.value(QLatin1String(fajta)), m_u) * m_arfolyam;
      // The product is checked before anything is made of it.
      if (!KulsoSzamRendben(osszeg)) {
        hibaBeallitas(QStringLiteral("Túl nagy összesítő összeg (") + QLatin1String(fajta) + QStringLiteral("): ") +
                      SzamFormazas(m_osszesitok.osszeg.value(QLatin1String(fajta)), m_u) + QStringLiteral(" × ") +
                      SzamFormazas(m_arfolyam, 4));
        continue;
      }
      // The whole part of 100 times the amount is 0.
      if (std::abs(100 * osszeg) < 1)
        continue;
      const QString afaSzoveg = afa ? m_osszesitok.afa.value(QLatin1String(afa)) : QStringLiteral("-");
      // The line-total decimals go before the unit-price ones here, the reverse of tetelArak; both
      // are quint8, so the compiler would not catch a swap.
      WebshopOsszesitoTetelek(m_f, *m_r, QLatin1String(fajta), afaSzoveg, m_raktar, m_l, m_u, osszeg);
    }
  }

  // The lines' list prices as the shop gave them, converted at the order's
  // rate and priced at its currency's decimals: no format fixes where in
  // the order its currency and rate stand.
  void tetelekArazasa() {
    // Runs over the rates, not the lines, and before osszesitoSorok: the lines of order totals
    // have no rate in m_tetelKulcsok and arrive already converted and priced. A list price of 4000
    // at a rate of 0.0025 becomes 10 before tetelArak sees it.
    for (size_t i = 0; i < m_tetelKulcsok.size(); ++i) {
      QVariantMap& t = m_r->Tetelek[i];
      for (const char* ar : {"origegysegarnetto", "origegysegarbrutto"})
        t.insert(QLatin1String(ar), KerekitesTizedesre(t.value(QLatin1String(ar)).toDouble() * m_arfolyam, m_u));
      tetelArak(t, m_tetelKulcsok[i], m_u, m_l, m_bruttoVezet);
    }
  }

  // An order saved before is left, its number kept as downloaded.
  bool mentettRendeles() {
    // Tested at the end of the order because its number may stand anywhere in it. The number still
    // joins the downloaded ones, which kapcsolatLetoltese looks at before it reports back to UNAS.
    const QString szam = m_r->Fej.value(QStringLiteral("iktatoszam")).toString();
    if (szam.isEmpty() || !WebshopRendelesMentett(m_f.WebshopSzam, szam))
      return false;
    LetoltottWebshopRendelesek() << szam;
    m_r.reset();
    return true;
  }

  void rendelesVeg() {
    if (mentettRendeles())
      return;
    // The fields and the rate are settled first, then the product lines are priced, then the
    // totals are appended as lines. Only after that are the amounts checked and summed, so the
    // sums include the totals.
    reszekbolMezok();
    arfolyamEllenorzes();
    tetelekArazasa();
    if (m_shoprenter && !m_osszesitoUt.isEmpty())
      osszesitoSorok();
    tetelOsszegekEllenorzese();
    QVariantMap& fej = m_r->Fej;
    double netto = 0, afa = 0;
    for (const QVariantMap& t : m_r->Tetelek) {
      netto += t.value(QStringLiteral("netto")).toDouble();
      afa += t.value(QStringLiteral("afa")).toDouble();
    }
    // Net and VAT are rounded first and the gross is their sum, so the header amounts add up. Line
    // sums of 100.4 and 27.4 at 0 decimals give 100 + 27 = 127, where rounding 127.8 directly
    // would give 128.
    netto = KerekitesTizedesre(netto, m_v);
    afa = KerekitesTizedesre(afa, m_v);
    const double brutto = KerekitesTizedesre(netto + afa, m_v);
    fej.insert(QStringLiteral("netto"), netto);
    fej.insert(QStringLiteral("afa"), afa);
    fej.insert(QStringLiteral("brutto"), brutto);
    fej.insert(QStringLiteral("fizetendo"),
               DevizanemForint(fej.value(QStringLiteral("devizanem")).toString())
                   ? KerekitesTizedesre(brutto, quint8(Foablak().ForintKerekitesTizedes))
                   : brutto);
    // The decimals of quantity, unit price, line total and order total written one after the
    // other, for example "2200" for 2, 2, 0 and 0.
    fej.insert(QStringLiteral("tizedesbeallitasok"),
               QStringLiteral("%1%2%3%4").arg(Foablak().MennyisegTizedes).arg(m_u).arg(m_l).arg(m_v));
    // A missing date, or one that did not parse, becomes today at midnight. This has to come
    // before the age test below, which reads it.
    if (!fej.value(QStringLiteral("kelt")).toDateTime().isValid())
      fej.insert(QStringLiteral("kelt"), QDateTime(QDate::currentDate(), QTime(0, 0)));
    // Replaces any tax number the shop sent for a private person.
    if (m_maganszemely) {
      fej.insert(QStringLiteral("adoszam"), QStringLiteral("-"));
      fej.insert(QStringLiteral("euadoszam"), QString());
    }
    // The order is moved out and m_r emptied before any return below, so the next order element
    // can start a new one.
    TWebshopRendeles r = std::move(*m_r);
    m_r.reset();
    // A refused order keeps no lines in the block.
    if (!r.Hiba.isEmpty()) {
      r.Tetelek.clear();
      r.TermekKeresesek.clear();
    }
    // Only UNAS orders are tested for age here. With napok 7 an order dated exactly seven days
    // back is kept, and an older one is just counted in TulRegi. A text that is no number reads as
    // 0 and drops everything dated before today.
    if (m_unas && !m_napok.trimmed().isEmpty() &&
        r.Fej.value(QStringLiteral("kelt")).toDateTime().date() < QDate::currentDate().addDays(-m_napok.trimmed().toInt())) {
      ++m_oldal.TulRegi;
      return;
    }
    m_keszTetelek += r.Tetelek.size();
    m_kesz.push_back(std::move(r));
    // Whichever limit is reached first closes the block: 500 orders, or fewer once they hold 20000
    // lines.
    if (m_kesz.size() >= kMentesBlokk || m_keszTetelek >= kMentesBlokkTetelek)
      mentes();
  }

  // The orders read: their products looked up at once, then each saved.
  void mentes() {
    WebshopTermekekAzonositasa(m_f, m_kesz);
    for (TWebshopRendeles& r : m_kesz) {
      // A positive id is a saved order, 0 one that was left out with an error; a negative result
      // is counted in neither.
      const int id = WebshopRendelesMentes(m_f, r);
      if (id > 0) {
        ++m_oldal.Mentett;
        LetoltottWebshopRendelesek() << r.Fej.value(QStringLiteral("iktatoszam")).toString();
      } else if (id == 0) {
        ++m_oldal.Hibas;
      }
    }
    m_kesz.clear();
    m_keszTetelek = 0;
  }

  // The order's first refusal is kept.
  void hibaBeallitas(const QString& hiba) {
    // osszesitoVege can read a number with no order open, hence the test of m_r.
    if (m_r && m_r->Hiba.isEmpty())
      m_r->Hiba = hiba;
  }

  // Appends a piece to a text the order gathers (notes, names of several
  // parts) in place, so gathering stays linear; past the text limit the
  // order is refused naming the column.
  void hozzafuzes(QVariantMap& sor, const QString& oszlop, const QString& resz) {
    // Needs an open order. Once that is refused nothing more is gathered.
    if (!m_r->Hiba.isEmpty())
      return;
    QVariant& ertek = sor[oszlop];
    QString szoveg = ertek.toString();
    if (szoveg.size() + resz.size() > KulsoKorlat::Szoveg) {
      tulHosszuMezo(oszlop);
      return;
    }
    // The column lets go of its copy first, so the text has a single owner and the append does not
    // have to copy everything gathered so far.
    ertek = QVariant();
    szoveg += resz;
    ertek = std::move(szoveg);
  }

  void tulHosszuMezo(const QString& oszlop) {
    hibaBeallitas(QStringLiteral("Túl hosszú mező (") + oszlop + QStringLiteral("): legfeljebb ") +
                  SzamFormazas(KulsoKorlat::Szoveg, 0) + QStringLiteral(" karakter"));
  }

  // Settings are kept upper-cased, so the word is compared in capitals. For connections of other
  // types it is an ordinary element name.
  bool felismertBeallitas(const char* beall) const { return m_shoprenter && tag(beall) == QLatin1String("AUTODETECT"); }

  // A field made of the order's parts, when its setting is autodetected and
  // any part was read.
  void reszMezo(const char* beall, const char* oszlop, const QString& szoveg) {
    if (!felismertBeallitas(beall) || szoveg.isEmpty())
      return;
    if (szoveg.size() > KulsoKorlat::Szoveg)
      tulHosszuMezo(QLatin1String(oszlop));
    else
      m_r->Fej.insert(QLatin1String(oszlop), szoveg);
  }

  // The fields made of the parts the order read, now that it is whole: a
  // company names the customer, else the person's names, who is then a
  // private person; a field of several parts has them in their order.
  void reszekbolMezok() {
    using R = TRendelesResz;
    const TRekordReszek<R>& r = m_rendelesReszek;
    const QString ceg = r[R::FizetoCeg];
    const QString szemely = r.Osszefuzve({R::FizetoKeresztnev, R::FizetoVezeteknev});
    // With no name part read, the customer keeps the placeholder from rendelesKezdet and is not
    // marked as private here.
    if (felismertBeallitas("TagUgyfelnev") && !(ceg.isEmpty() && szemely.isEmpty())) {
      m_maganszemely = ceg.isEmpty();
      reszMezo("TagUgyfelnev", "ugyfelnev", m_maganszemely ? szemely : ceg);
    }
    reszMezo("TagSzlacim", "szlacim", r.Osszefuzve({R::Szlacim1, R::Szlacim2}));
    reszMezo("TagPosnev", "posnev", r.Osszefuzve({R::PosKeresztnev, R::PosVezeteknev, R::PosCeg}));
    reszMezo("TagPoscim", "poscim", r.Osszefuzve({R::Poscim1, R::Poscim2}));
    reszMezo("TagKapcsolattarto", "kapcsolattarto",
             r.Osszefuzve({R::KapcsolattartoKeresztnev, R::KapcsolattartoVezeteknev}));
  }

  // The line's VAT key from its rate text, decided with the line read
  // whole: a deposit's "0%" by its name, a "0" by the setting's key; else
  // the default key.
  TAfakulcs tetelAfakulcs(const QVariantMap& t) {
    if (!m_tetelReszek.Olvasott(TTetelResz::Afa))
      return m_afakulcsok.Alapertelmezett();
    const QString& nyers = m_tetelReszek[TTetelResz::Afa];
    const QString tiszta = SortoresekSzokozre(nyers).trimmed();
    // The raw text is looked up first and wins if a key is found for it; the cleaned text serves
    // only the zero cases below.
    TAfakulcs a = m_afakulcsok.Keres(nyers, false);
    if (a.ID == 0 && tiszta == QLatin1String("0%") &&
        t.value(QStringLiteral("termeknev")).toString().toUpper().contains(QStringLiteral("BETÉTDÍJ")))
      a = m_afakulcsok.Keres(QStringLiteral("ÁKK"), false);
    // Reached with no key found so far; a setting of 0 turns this step off.
    if (a.ID == 0 && m_nullasAfa >= 1 &&
        (tiszta == QLatin1String("0") || tiszta == QLatin1String("0.00") || tiszta == QLatin1String("0.0000")))
      a = m_afakulcsok.Keres(QString::number(m_nullasAfa), true);
    return a.ID > 0 ? a : m_afakulcsok.Alapertelmezett();
  }

  // The current element is one order total.
  bool osszesitoElem() const { return !m_osszesitoUt.isEmpty() && m_ut == m_osszesitoUt; }

  // One total read whole: its amount booked under its kind.
  void osszesitoVege() {
    // Maps the shop's kinds to those of osszesitoSorok. A kind not listed is dropped unless it is
    // the cart discount tested below, and of two totals of one kind the later one stays.
    static const QHash<QString, QString> tipusok{{QStringLiteral("SHIPPING"), QStringLiteral("SHIPPING")},
                                                {QStringLiteral("LOYALTYPOINTS_TO_USE"), QStringLiteral("LOYALTY")},
                                                {QStringLiteral("PAYMENT"), QStringLiteral("PAYMENT")},
                                                {QStringLiteral("COUPON"), QStringLiteral("COUPON")}};
    using R = TOsszesitoResz;
    const TRekordReszek<R>& o = m_osszesitoReszek;
    // The amount is read before the kind is looked at, so a number past the limits refuses the
    // order even in a total that is not booked.
    const double ertek = o.Olvasott(R::Ertek) ? szam(o[R::Ertek], "összesítő összeg") : 0;
    const QString tipus = o[R::Tipus].toUpper();
    if (tipusok.contains(tipus))
      m_osszesitok.osszeg.insert(tipusok.value(tipus), ertek);
    else if (tipus == QLatin1String("TOTAL") && o[R::Kulcs].toUpper() == QLatin1String("CART_AMOUNT_DISCOUNT"))
      m_osszesitok.osszeg.insert(QStringLiteral("AMDISCOUNT"), ertek);
  }

  // A number of the answer; past the limits the order is refused with the
  // field and the text, and 0 stands in.
  double szam(const QString& tiszta, const char* mezo) {
    const double ertek = TizedesSzamSzovegbol(tiszta);
    if (KulsoSzamRendben(ertek))
      return ertek;
    hibaBeallitas(QStringLiteral("Érvénytelen ") + QString::fromUtf8(mezo) + QStringLiteral(": ") + tiszta);
    return 0;
  }

  // Every amount of the lines is one the columns hold; a line whose
  // quantity and price multiply past them refuses the order, told with its
  // quantity and net list price.
  void tetelOsszegekEllenorzese() {
    // Runs after the totals are appended, so their lines are checked too. Just the first offending
    // amount is told, as hibaBeallitas keeps the first refusal.
    static const char* const osszegek[] = {"origegysegarnetto", "origegysegarbrutto", "egysegarnetto",
                                           "egysegarbrutto",    "netto",              "afa",
                                           "brutto"};
    for (const QVariantMap& t : m_r->Tetelek)
      for (const char* o : osszegek)
        if (!KulsoSzamRendben(t.value(QLatin1String(o)).toDouble()))
          hibaBeallitas(QStringLiteral("Túl nagy tételösszeg: ") + t.value(QStringLiteral("termeknev")).toString() +
                      QStringLiteral(" (") +
                      SzamFormazas(t.value(QStringLiteral("mennyiseg")).toDouble(), quint8(Foablak().MennyisegTizedes)) +
                      QStringLiteral(" × ") + SzamFormazas(t.value(QStringLiteral("origegysegarnetto")).toDouble(), m_u) +
                      QLatin1Char(')'));
  }

  void osszesitoSzoveg(const QString& nev, const QString& tiszta) {
    // These rate elements are known by name alone and may stand outside the total itself;
    // osszesitoSorok pairs them with the amounts by kind.
    static const QHash<QString, QString> afaElemek{{QStringLiteral("SHIPPINGMETHODTAXRATE"), QStringLiteral("SHIPPING")},
                                                  {QStringLiteral("PAYMENTMETHODTAXRATE"), QStringLiteral("PAYMENT")},
                                                  {QStringLiteral("COUPONTAXRATE"), QStringLiteral("COUPON")},
                                                  {QStringLiteral("LOYALTYPOINTSTAXRATE"), QStringLiteral("LOYALTY")}};
    if (afaElemek.contains(nev))
      m_osszesitok.afa.insert(afaElemek.value(nev), tiszta);
    for (size_t i = 0; i < m_osszesitoReszUtak.size(); ++i)
      if (m_ut == m_osszesitoReszUtak[i])
        m_osszesitoReszek.Beallitas(TOsszesitoResz(i), tiszta);
  }

  void szoveg(const QString& nyers) {
    // Two forms of the text go on: tiszta fills ordinary columns, while nyers keeps it as sent for
    // notes, VAT rates and pairings.
    const QString tiszta = SortoresekSzokozre(nyers).trimmed();
    const QString nev = m_nevek.isEmpty() ? QString() : m_nevek.back();
    // The page count stands beside the orders, not in one, so it is read before the test for an
    // open order.
    if (m_shoprenter && m_ut == QLatin1String("/RESPONSE/PAGECOUNT") && !tiszta.isEmpty())
      m_oldal.Oldalszam = tiszta.toInt();
    if (!m_osszesitoUt.isEmpty() && !tiszta.isEmpty())
      osszesitoSzoveg(nev, tiszta);
    if (tiszta.isEmpty() || !m_r)
      return;
    fejSzoveg(nev, nyers, tiszta);
  }

  // An autodetected Shoprenter element (by its name or path): its text kept
  // as the part of the field that the order decides at its end.
  bool reszElem(const char* beall, const QString& nev, const QString& tiszta,
                std::initializer_list<std::pair<const char*, TRendelesResz>> elemek) {
    // Without the autodetect word in the setting this takes nothing, and the text goes on to
    // oszlopokba.
    if (!felismertBeallitas(beall))
      return false;
    for (const auto& [elem, resz] : elemek)
      if (nev == QLatin1String(elem) || m_ut == QLatin1String(elem)) {
        m_rendelesReszek.Beallitas(resz, tiszta);
        return true;
      }
    return false;
  }

  template <size_t N>
  bool oszlopokba(const std::pair<const char*, const char*> (&parok)[N], QVariantMap& sor, const QString& tiszta) {
    // The first pair that matches takes the text, so with one element set for two columns of a
    // table only the earlier column is filled.
    for (const auto& [beall, oszlop] : parok)
      if (illik(beall)) {
        sor.insert(QLatin1String(oszlop), tiszta);
        return true;
      }
    return false;
  }

  void fejSzoveg(const QString& nev, const QString& nyers, const QString& tiszta) {
    QVariantMap& fej = m_r->Fej;
    // The tests run in a fixed order and the first match uses up the text. Header settings come
    // before the fields of a line, so a bare name set for both ends in the header even inside a
    // line.
    if (illik("TagIktatoszam")) {
      fej.insert(QStringLiteral("iktatoszam"), tiszta);
      // Numbers are compared without regard to case across the pages of a pass. Uj counts those
      // not met before; lapozas stops at a page where it stays 0.
      if (!m_f.Olvasottak.contains(tiszta.toLower())) {
        m_f.Olvasottak.insert(tiszta.toLower());
        ++m_oldal.Uj;
      }
      return;
    }
    if (!m_arfolyamUt.isEmpty() && m_ut == m_arfolyamUt) {
      arfolyamOlvasas(tiszta);
      return;
    }
    using R = TRendelesResz;
    if (reszElem("TagUgyfelnev", nev, tiszta,
                 {{"PAYMENTFIRSTNAME", R::FizetoKeresztnev},
                  {"PAYMENTLASTNAME", R::FizetoVezeteknev},
                  {"PAYMENTCOMPANY", R::FizetoCeg}}) ||
        oszlopokba(kFejSzovegek1, fej, tiszta) ||
        reszElem("TagSzlacim", nev, tiszta, {{"PAYMENTADDRESS1", R::Szlacim1}, {"PAYMENTADDRESS2", R::Szlacim2}}) ||
        oszlopokba(kSzlacim, fej, tiszta) ||
        reszElem("TagPosnev", nev, tiszta,
                 {{"SHIPPINGFIRSTNAME", R::PosKeresztnev},
                  {"SHIPPINGLASTNAME", R::PosVezeteknev},
                  {"SHIPPINGCOMPANY", R::PosCeg}}) ||
        oszlopokba(kFejSzovegek2, fej, tiszta) ||
        reszElem("TagPoscim", nev, tiszta, {{"SHIPPINGADDRESS1", R::Poscim1}, {"SHIPPINGADDRESS2", R::Poscim2}}) ||
        oszlopokba(kPoscim, fej, tiszta) ||
        reszElem("TagKapcsolattarto", nev, tiszta,
                 {{"/RESPONSE/ITEMS/ITEM/FIRSTNAME", R::KapcsolattartoKeresztnev},
                  {"/RESPONSE/ITEMS/ITEM/LASTNAME", R::KapcsolattartoVezeteknev}}) ||
        oszlopokba(kFejSzovegek3, fej, tiszta))
      return;
    if (m_unas && m_ut == QLatin1String("/ORDERS/ORDER/CUSTOMER/ADDRESSES/INVOICE/CUSTOMERTYPE")) {
      if (tiszta.toUpper() == QLatin1String("PRIVATE"))
        m_maganszemely = true;
      return;
    }
    if (oszlopokba(kKuponkod, fej, tiszta))
      return;
    // Each piece ends in a carriage return, so notes from several elements stand on separate
    // lines.
    if (megjegyzesIllik(&TJegyzetUt::fej)) {
      hozzafuzes(fej, QStringLiteral("megjegyzes"), nyers + QLatin1Char('\r'));
      return;
    }
    if (illik("TagKelt")) {
      // A date that does not fit the connection's format is dropped; rendelesVeg puts today if no
      // other was read.
      const QDate d = DatumSzovegbolFormatumSzerint(tiszta, m_datumformatum);
      if (d.isValid())
        fej.insert(QStringLiteral("kelt"), QDateTime(d, QTime(0, 0)));
      return;
    }
    if (parositas("TagFizmod", "FIZMOD", "F", "fizmodkod", m_r->FizmodSzoveg, nyers) ||
        parositas("TagSzallmod", "SZALLMOD", "Z", "szallmodkod", m_r->SzallmodSzoveg, nyers) ||
        parositas("TagCsoport1", "CSOPORTOK", "M", "csoport1", m_r->CsoportSzoveg, nyers))
      return;
    if (illik("TagDevizanem")) {
      devizanem(tiszta, nyers);
      return;
    }
    if (m_tetel)
      tetelSzoveg(nyers, tiszta);
  }

  bool parositas(const char* beall, const char* tabla, const char* fajta, const char* oszlop, QString& szoveg,
                 const QString& nyers) {
    if (!illik(beall))
      return false;
    // The shop's text is kept even when no pair exists, and the element counts as used either way;
    // the column then keeps the 0 from rendelesKezdet.
    szoveg = nyers;
    const int id = WebshopParositasKereses(m_f, nyers, QLatin1String(tabla), QLatin1String(fajta));
    if (id > 0)
      m_r->Fej.insert(QLatin1String(oszlop), id);
    return true;
  }

  // The rate read is kept: a foreign order is refused without one above 0.
  void arfolyamOlvasas(const QString& tiszta) {
    // Four decimals are kept, so a rate of 0.00004 reads as 0. That 0 is remembered in
    // m_olvasottArfolyam for arfolyamEllenorzes, while the prices are multiplied by 1 in its
    // place.
    m_olvasottArfolyam = KerekitesTizedesre(szam(tiszta, "árfolyam"), 4);
    // A rate below 0 would turn the shop's prices into credits.
    if (m_olvasottArfolyam < 0)
      hibaBeallitas(QStringLiteral("Érvénytelen árfolyam: ") + tiszta);
    m_arfolyam = m_olvasottArfolyam > 0 ? m_olvasottArfolyam : 1;
  }

  // A foreign order priced at a rate of 1 would store its foreign amounts
  // as forints.
  void arfolyamEllenorzes() {
    // Without a rate path no rate was looked for, so there is nothing to check. A currency missing
    // from the table passes as well, because devizanem() left the home currency in the header and
    // put the unknown name in IsmeretlenDevizanem.
    const QString deviza = m_r->Fej.value(QStringLiteral("devizanem")).toString();
    if (!m_arfolyamUt.isEmpty() && m_olvasottArfolyam == 0 && deviza != Foablak().FoDevizanem)
      hibaBeallitas(QStringLiteral("Hiányzó vagy nulla árfolyam (") + deviza + QLatin1Char(')'));
  }

  void devizanem(const QString& tiszta, const QString& nyers) {
    // Everything goes back to the home currency first, so a second currency element leaves nothing
    // of the earlier one.
    tizedesekAlap();
    m_r->IsmeretlenDevizanem.clear();
    m_r->Fej.insert(QStringLiteral("devizanem"), Foablak().FoDevizanem);
    if (DevizanemForint(tiszta))
      return;
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select megnevezes, tizedesear, tizedesresz, tizedesveg from devizanem where megnevezes = ?"),
           {nyers.trimmed()});
    if (q.Eof()) {
      // Foreign amounts are never stored as the home currency's.
      m_r->IsmeretlenDevizanem = tiszta;
      return;
    }
    // The name is taken from the table, and the currency's own decimals replace the home ones for
    // the prices of this order.
    m_r->Fej.insert(QStringLiteral("devizanem"), q.AsString(QStringLiteral("megnevezes")));
    m_u = quint8(q.AsInteger(QStringLiteral("tizedesear")));
    m_l = quint8(q.AsInteger(QStringLiteral("tizedesresz")));
    m_v = quint8(q.AsInteger(QStringLiteral("tizedesveg")));
  }

  void tetelSzoveg(const QString& nyers, const QString& tiszta) {
    QVariantMap& t = *m_tetel;
    if (oszlopokba(kTetelSzovegek, t, tiszta))
      return;
    if (illik("TagMennyiseg")) {
      t.insert(QStringLiteral("mennyiseg"),
               KerekitesTizedesre(szam(tiszta, "mennyiség"), quint8(Foablak().MennyisegTizedes)));
    } else if (illik("TagEarnetto") || illik("TagEarbrutto")) {
      const bool netto = illik("TagEarnetto");
      // Kept as read, without rounding: tetelekArazasa converts and rounds it once the order's
      // rate and currency are known.
      t.insert(netto ? QStringLiteral("origegysegarnetto") : QStringLiteral("origegysegarbrutto"),
               szam(tiszta, netto ? "nettó egységár" : "bruttó egységár"));
    } else if (illik("TagKedvezmeny")) {
      const double kedvezmeny = KerekitesTizedesre(szam(tiszta, "kedvezmény"), 2);
      // Past 100 % the line would be a credit the shop never gave.
      if (kedvezmeny < 0 || kedvezmeny > 100)
        hibaBeallitas(QStringLiteral("Érvénytelen kedvezmény (0 és 100 % között lehet): ") + tiszta);
      t.insert(QStringLiteral("kedvezmeny"), kedvezmeny);
    } else if (illik("TagAfa")) {
      // Only stored here: tetelAfakulcs also needs the product name, which may follow later in the
      // line.
      m_tetelReszek.Beallitas(TTetelResz::Afa, nyers);
    } else if (megjegyzesIllik(&TJegyzetUt::tetel)) {
      hozzafuzes(t, QStringLiteral("megjegyzes"), nyers + QLatin1Char('\r'));
    }
  }

  TWebshopFutas& m_f;
  QString m_napok;
  TWebshopOldal& m_oldal;
  // From a setting's name without "RendXML " to the wanted element name or path, in capitals.
  QHash<QString, QString> m_tag;
  bool m_shoprenter = false, m_unas = false;
  QString m_arfolyamUt, m_osszesitoUt, m_datumformatum, m_alapMee;
  int m_nullasAfa = 0;
  bool m_bruttoVezet = false, m_foglalas = false;
  int m_alapFizmod = 0, m_alapSzallmod = 0, m_raktar = 0;
  // The open elements and, in m_ut, the same names joined as "/A/B"; utKezdet and utVeg change
  // both together.
  QStringList m_nevek;
  QString m_ut;
  std::vector<TJegyzetUt> m_jegyzetUtak;  // of each open element
  // Empty between orders; together with m_tetel it tells whether the tokens are outside an order,
  // in its header or in a line.
  std::optional<TWebshopRendeles> m_r;
  std::optional<QVariantMap> m_tetel;
  TRekordReszek<TTetelResz> m_tetelReszek;
  std::vector<double> m_tetelKulcsok;  // the VAT rate of each line of the order
  TAfakulcsok m_afakulcsok;
  bool m_maganszemely = false;
  // m_arfolyam multiplies the prices and is never 0; m_olvasottArfolyam is what the shop sent, 0
  // when it sent none.
  double m_arfolyam = 1, m_olvasottArfolyam = 0;
  TOsszesitok m_osszesitok;
  std::array<QString, size_t(TOsszesitoResz::Darab)> m_osszesitoReszUtak;
  TRekordReszek<TOsszesitoResz> m_osszesitoReszek;
  TRekordReszek<TRendelesResz> m_rendelesReszek;
  // Decimals of unit prices, of line totals and of order totals, in the currency of the open
  // order.
  quint8 m_u = 0, m_l = 0, m_v = 0;
  // Finished orders waiting for mentes(), with the number of their lines in the counter below.
  std::vector<TWebshopRendeles> m_kesz;
  size_t m_keszTetelek = 0;
};

// The source and the required element settings are set; unless silent the
// set-up message tells otherwise.
bool kapcsolatBeallitva(const TWebshopFutas& f, Lekerdezes& b, const QString& forras) {
  bool rendben = !forras.trimmed().isEmpty();
  for (const QString& nev : kotelezoElemek())
    rendben = rendben && !beallitas(b, QStringLiteral("RendXML ") + nev, f.Utotag).trimmed().isEmpty();
  if (!rendben && !f.Csendes)
    FigyelmeztetoUzenet(QStringLiteral("A funkció használata előtt állítsa be a webáruház (") + f.ShopNev +
                            QStringLiteral(") kapcsolat tulajdonságait!\r(Menüpont: Főképernyő\\Beállítások\\Egyéb "
                                           "beállítások\\Megrendelés beállításai)"),
                        kFigyelmeztetes);
  return rendben;
}

// The page or file of the connection; false after its message.
bool forrasLetoltes(const TWebshopFutas& f, Lekerdezes& b, const QString& tipus, const QString& forras,
                    const QString& kezdet, const QString& napok, const QString& szamlaStatusz, QByteArray& tartalom) {
  bool sikerult = false;
  QString hiba;
  // What kezdet means depends on the type: UNAS gets the number of the page's first order in it,
  // Shoprenter the page number.
  if (tipus == QLatin1String("UNAS")) {
    QString keres;
    // forras is the UNAS key here. A failed login leaves keres empty, so no request is sent and
    // the download counts as failed.
    if (UnasBejelentkezes(f.Utotag, forras, false))
      UnasKeresFajlKeszites(f.Utotag, QStringLiteral("getOrder"), szamlaStatusz, keres, nullptr, false, kezdet, napok);
    const QString valasz = keres.isEmpty() ? QString() : UnasKommunikacio(f.Utotag, keres, QStringLiteral("getOrder"), false);
    // The answer is a local file, so the same routine reads it under its size limit, and it is
    // deleted right after, whatever the reading gave.
    sikerult = !valasz.isEmpty() && WebshopFajlLetoltes(tartalom, valasz, QString(), &hiba);
    if (!valasz.isEmpty())
      QFile::remove(valasz);
  } else if (tipus == QLatin1String("Shoprenter")) {
    QString jelszo, hiba;
    WebshopTitokOlvasas(b, QStringLiteral("RendXML Shoprenter pass"), f.Utotag, jelszo, hiba);
    const QByteArray hitelesites =
        (beallitas(b, QStringLiteral("RendXML Shoprenter user"), f.Utotag) + QLatin1Char(':') + jelszo).toUtf8().toBase64();
    sikerult = WebshopFajlLetoltes(tartalom, ShoprenterRendelesUrl(forras, napok, kezdet.toInt()),
                                   QString::fromLatin1(hitelesites), &hiba);
  } else {
    sikerult = WebshopFajlLetoltes(tartalom, forras, QString(), &hiba);
  }
  if (!sikerult && !f.Csendes)
    FigyelmeztetoUzenet(!hiba.isEmpty()              ? hiba
                        : tipus == QLatin1String("UNAS")
                            ? QStringLiteral("A webáruházas (") + f.ShopNev +
                                  QStringLiteral(") megrendelések letöltése nem sikerült!")
                            : QStringLiteral("A webáruházas (") + f.ShopNev +
                                  QStringLiteral(") megrendeléseket tartalmazó fájl nem elérhető!\r") +
                                  QUrl(forras).toString(QUrl::RemovePassword),
                        kFigyelmeztetes);
  return sikerult;
}

// Unidentified customers are registered only with the setting; then the
// default country and the default partner groups (the highest id per kind).
void ugyfelRogzitesBeallitasai(TWebshopFutas& f, Lekerdezes& b) {
  f.UgyfelRogzites = BeallitasKeresesAdathalmazban(b, QStringLiteral("Azonositatlan ugyfelek automatikus rogzitese"),
                                                   QStringLiteral("0")) == QLatin1String("1");
  if (!f.UgyfelRogzites)
    return;
  f.AlapOrszag = BeallitasKeresesAdathalmazban(b, QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország"));
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select tipus, max(id) as id from csoportok where alapertelmezett = 'T' and tipus in ('P1', "
                        "'P2', 'P3') group by tipus"));
  // The query lets only P1, P2 and P3 through, so the last digit less 1 is an index from 0 to 2:
  // P3 goes to slot 2.
  for (; !q.Eof(); q.Next())
    f.AlapCsoportok[q.AsString(QStringLiteral("tipus")).right(1).toInt() - 1] = q.AsInteger(QStringLiteral("id"));
}

// A download that stopped before its last page, unless silent.
void lapozasMegallt(const TWebshopFutas& f, const QString& ok) {
  if (!f.Csendes)
    FigyelmeztetoUzenet(QStringLiteral("A webáruházas (") + f.ShopNev + QStringLiteral(") megrendelések letöltése ") + ok,
                        kFigyelmeztetes);
}

// The pages of a connection end at the last one (a short UNAS page, the
// page count of Shoprenter's first answer), at a page that holds no order
// not read before in the pass, or at KulsoKorlat::Oldalak pages.
template <typename Hivas>
void lapozas(TWebshopFutas& f, Hivas hivas) {
  // Each pass counts new orders by itself; numbers left from an earlier pass could make its first
  // page look repeated.
  f.Olvasottak.clear();
  for (int oldal = 0;; ++oldal) {
    // Tested before the fetch, so at most KulsoKorlat::Oldalak pages are read.
    if (oldal == KulsoKorlat::Oldalak) {
      lapozasMegallt(f, SzamFormazas(KulsoKorlat::Oldalak, 0) +
                            QStringLiteral(" oldal után leállt, ennél több oldal egyszerre nem tölthető le!"));
      return;
    }
    const TWebshopOldal o = hivas(oldal);
    if (!o.Tovabb)
      return;
    // A shop that answers with the same page again would otherwise be asked until the page limit.
    // A last page has already returned above, so it ends quietly even without a new order.
    if (o.Uj == 0) {
      lapozasMegallt(f, QStringLiteral("leállt, mert a webáruház ") + SzamFormazas(oldal + 1, 0) +
                            QStringLiteral(". oldala nem tartalmazott új megrendelést!"));
      return;
    }
  }
}

TWebshopOldal kapcsolatLetoltese(const QString& kulcs, bool csendes) {
  TWebshopOldal osszes;
  Lekerdezes b(MainConnection);
  b.Open(QStringLiteral("select * from beallitasok"));
  TWebshopFutas f;
  f.Csendes = csendes;
  f.Utotag = WebshopUtotag(kulcs);
  // "_2" gives shop number 2, and the first connection, with no suffix, gives 1.
  f.WebshopSzam = f.Utotag.isEmpty() ? 1 : f.Utotag.mid(1).toInt();
  f.ShopNev = beallitas(b, QStringLiteral("RendXML webshopname"), f.Utotag);
  f.Termekazonosito = WebshopTermekazonosito(beallitas(b, QStringLiteral("RendXML termekazonosito"), f.Utotag));
  // Emptied per connection, because the status report to UNAS further down is made for this
  // connection alone.
  LetoltottWebshopRendelesek().clear();
  const QString tipus = beallitas(b, QStringLiteral("RendXML webshoptype"), f.Utotag);
  ugyfelRogzitesBeallitasai(f, b);
  // Fetches one page into a fresh TWebshopOldal and adds its results to those of the connection;
  // the page itself is returned for the paging decision.
  const auto hivas = [&](const QString& kezdet, const QString& napok, const QString& statusz) {
    TWebshopOldal oldal;
    WebshopXmlFeldolgozas(f, tipus, kezdet, napok, statusz, oldal);
    osszes.Mentett += oldal.Mentett;
    osszes.Hibas += oldal.Hibas;
    osszes.Sikertelen = osszes.Sikertelen || oldal.Sikertelen;
    return oldal;
  };
  if (tipus == QLatin1String("UNAS")) {
    const QString mod = beallitas(b, QStringLiteral("RendXML UNAS mode"), f.Utotag);
    const QString napok = beallitas(b, QStringLiteral("RendXML UNAS napok"), f.Utotag);
    // Any mode not named below reads the orders of status 0 alone. Each status is a paging pass of
    // its own.
    QStringList statuszok{QStringLiteral("0")};
    if (mod == QLatin1String("MINDEN_RENDELES"))
      statuszok = {QStringLiteral("0"), QStringLiteral("1")};
    else if (mod == QLatin1String("SZAMLAZHATO_RENDELESEK"))
      statuszok = {QStringLiteral("1")};
    for (const QString& statusz : statuszok)
      lapozas(f, [&](int oldal) {
        TWebshopOldal o = hivas(QString::number(1 + oldal * kUnasOldal), napok, statusz);
        o.Tovabb = o.Mentett + o.Hibas + o.TulRegi >= kUnasOldal;
        return o;
      });
    // Runs after all the passes. Orders saved by an earlier download count too, since
    // mentettRendeles lists them.
    if (beallitas(b, QStringLiteral("RendXML UNAS szamlazva mode"), f.Utotag) == QLatin1String("LETOLTES_KESZ") &&
        !LetoltottWebshopRendelesek().isEmpty())
      UnasSzamlazvaStatuszFeltoltes(f.Utotag, QStringLiteral("DOWNLOADEDORDERS"), QString(), b, true, true);
  } else if (tipus == QLatin1String("Shoprenter")) {
    const QString napok = beallitas(b, QStringLiteral("RendXML Shoprenter napok"), f.Utotag);
    int oldalak = 0;
    lapozas(f, [&](int oldal) {
      TWebshopOldal o = hivas(QString::number(oldal), napok, QString());
      // The page count of the first answer is used for the whole pass. With a count of 3, pages 0
      // and 1 go on and page 2 ends it, as 2 + 1 is not below 3.
      if (oldal == 0)
        oldalak = o.Oldalszam;
      o.Tovabb = oldal + 1 < oldalak;
      return o;
    });
  } else {
    // Other types are a single file or link, read once without paging.
    hivas(QString(), QString(), QString());
  }
  osszes.Kihagyasok = f.Kihagyasok;
  return osszes;
}

// The skipped orders with their reasons, the first ones of a long list.
QString kihagyasokSzovege(const QStringList& kihagyasok) {
  constexpr int kLathato = 20;
  // One break here and one before each entry leave an empty line above the list. Of 25 reasons 20
  // are shown, and the last row says 5 more.
  QString szoveg = QStringLiteral("\r");
  for (const QString& k : kihagyasok.mid(0, kLathato))
    szoveg += QLatin1Char('\r') + k;
  if (kihagyasok.size() > kLathato)
    szoveg += QStringLiteral("\r... és további ") + SzamFormazas(double(kihagyasok.size() - kLathato), 0) +
              QStringLiteral(" kihagyott rendelés");
  return szoveg;
}

bool& futasFolyamatban() {
  // One flag for the whole program; it stops a download from being started while another is
  // running.
  static bool fut = false;
  return fut;
}

}  // namespace

void WebshopRendelesekLetoltese(bool csendes) {
  const TMainFormAdatok& fo = Foablak();
  // Tested before the flag is set, so a start that is turned away cannot clear the flag of the
  // running one.
  if (futasFolyamatban() || !KapcsolatNyitva(MainConnection) ||
      !JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("V_MEGRENDELES_LETOLTES"), fo.CegID, fo.FelhasznaloID, true))
    return;
  futasFolyamatban() = true;
  // Clears the flag on every way out, an exception included.
  struct TVege {
    ~TVege() { futasFolyamatban() = false; }
  } vege;
  Lekerdezes kapcsolatok(MainConnection);
  kapcsolatok.Open(QStringLiteral("select cim, ertek from beallitasok where cim like 'RendXML útvonal%' order by cim"));
  QStringList kulcsok;
  // The keys are collected before the first download; a connection with an empty source is
  // skipped.
  for (; !kapcsolatok.Eof(); kapcsolatok.Next())
    if (!kapcsolatok.AsString(QStringLiteral("ertek")).trimmed().isEmpty())
      kulcsok << kapcsolatok.AsString(QStringLiteral("cim"));
  int mentett = 0, hibas = 0;
  bool sikertelen = false;
  QStringList kihagyasok;
  for (const QString& kulcs : kulcsok) {
    const TWebshopOldal o = kapcsolatLetoltese(kulcs, csendes);
    mentett += o.Mentett;
    hibas += o.Hibas;
    sikertelen = sikertelen || o.Sikertelen;
    kihagyasok << o.Kihagyasok;
  }
  if (csendes)
    return;
  // After a failure told, none to be had would not be true.
  if (mentett == 0 && hibas == 0) {
    if (!sikertelen)
      TajekoztatoUzenet(QStringLiteral("Jelenleg nincs letölthető webáruházas megrendelés!"));
    return;
  }
  QString uzenet = QStringLiteral("A webáruházas megrendelések letöltése befejeződött!\r\rSikeresen beemelt rendelések: ") +
                   QString::number(mentett) + QStringLiteral(" db");
  if (hibas > 0)
    uzenet += QStringLiteral("\rHiba miatt kihagyott rendelések: ") + QString::number(hibas) + QStringLiteral(" db") +
              kihagyasokSzovege(kihagyasok);
  TajekoztatoUzenet(uzenet);
}

void WebshopXmlFeldolgozas(TWebshopFutas& f, const QString& tipus, const QString& kezdet, const QString& napok,
                           const QString& szamlaStatusz, TWebshopOldal& oldal) {
  if (!KapcsolatNyitva(MainConnection))
    return;
  Lekerdezes b(MainConnection);
  b.Open(QStringLiteral("select * from beallitasok"));
  f.ShopNev = beallitas(b, QStringLiteral("RendXML webshopname"), f.Utotag);
  QString forras, hiba;
  if (!WebshopTitokOlvasas(b, QStringLiteral("RendXML útvonal"), f.Utotag, forras, hiba)) {
    if (!f.Csendes)
      FigyelmeztetoUzenet(hiba, kFigyelmeztetes);
    return;
  }
  forras = forras.trimmed();
  QByteArray tartalom;
  if (!kapcsolatBeallitva(f, b, forras))
    return;
  if (!forrasLetoltes(f, b, tipus, forras, kezdet, napok, szamlaStatusz, tartalom)) {
    oldal.Sikertelen = true;
    return;
  }
  std::vector<TWebshopXmlJel> jelek;
  const KulsoXmlHiba xmlHiba = WebshopXmlJelek(tartalom, jelek);
  // Comes before the XML error is looked at, because the throttling answer may be plain text that
  // is no valid XML.
  if (tulGyorsValasz(tartalom, jelek)) {
    tulGyorsUzenet(f);
    return;
  }
  // Settles how messages name the source: a local path by its file, all else as the answer of the
  // named shop.
  const bool helyi = tipus != QLatin1String("UNAS") && tipus != QLatin1String("Shoprenter") &&
                     !forras.startsWith(QLatin1String("HTTP"), Qt::CaseInsensitive) &&
                     !forras.startsWith(QLatin1String("FTP"), Qt::CaseInsensitive);
  const QString forrasNev = helyi ? KulsoFajlForras(forras) : QStringLiteral("A webáruház (") + f.ShopNev + QStringLiteral(") válasza");
  // Past a limit nothing of the answer is saved; a broken one keeps the
  // orders read before the break. Either is told naming the file or answer.
  const auto elutasitas = [&](const QString& uzenet) {
    oldal.Sikertelen = true;
    if (!f.Csendes)
      FigyelmeztetoUzenet(uzenet, kFigyelmeztetes);
  };
  if (xmlHiba != KulsoXmlHiba::Nincs && xmlHiba != KulsoXmlHiba::Olvashatatlan) {
    elutasitas(KulsoXmlUzenet(forrasNev, xmlHiba));
    return;
  }
  // The working tables of the orders live as long as the call.
  struct TMunkaTablak {
    TWebshopFutas& f;
    // Runs however the call ends, after the reader is gone. It must let no database error out,
    // since an exception leaving a destructor ends the program.
    ~TMunkaTablak() {
      f.MunkaTablak = false;
      try {
        TempTablaTorles(MainConnection, WebshopFejMunkaTabla);
        TempTablaTorles(MainConnection, WebshopTetelMunkaTabla);
      } catch (const AdatbazisHiba&) {
        // A lost connection took its temporary tables with it.
      }
    }
  } munkaTablak{f};
  try {
    TRendelesOlvaso olvaso(f, b, tipus, napok, oldal);
    // Counted before anything is saved, so an answer with too many orders is refused whole.
    if (olvaso.RendelesekSzama(jelek) > KulsoKorlat::Rekordok) {
      elutasitas(KulsoDarabUzenet(forrasNev, QStringLiteral("rendelést"), KulsoKorlat::Rekordok));
      return;
    }
    olvaso.Feldolgozas(jelek);
  } catch (const AdatbazisHiba& e) {
    // A lost connection concerns the whole run and goes on to the caller; any other database error
    // ends just this page or file.
    if (e.kapcsolatMegszakadt())
      throw;
    oldal.Sikertelen = true;
    letoltesHiba(f);
    return;
  }
  if (xmlHiba == KulsoXmlHiba::Olvashatatlan)
    elutasitas(KulsoXmlUzenet(forrasNev, xmlHiba));
}

bool WebshopFajlLetoltes(QByteArray& tartalom, const QString& forras, const QString& hitelesites, QString* hiba) {
  tartalom.clear();
  const QString nagy = forras.trimmed().toUpper();
  const bool tavoli = nagy.startsWith(QLatin1String("HTTP")) || nagy.startsWith(QLatin1String("FTP"));
  QString fajl = forras.trimmed();
  // The folder and the file in it are deleted when the function returns, so the content has to be
  // read into memory before that.
  QTemporaryDir mappa;
  if (tavoli) {
    QString cim = fajl;
    if (nagy.startsWith(QLatin1String("HTTPSS://")))
      cim = QStringLiteral("https://") + cim.mid(9);
    const QString nev = QStringLiteral("tmp_webaruhazasrendeles_") + QString::number(Foablak().CegID) +
                        QString::number(QRandomGenerator::global()->bounded(1410065407)) + QStringLiteral(".xml");
    if (!mappa.isValid())
      return false;
    fajl = mappa.filePath(nev);
    QUrl url(cim);
    const QString sema = url.scheme().toLower();
    // No login stands on the command line: the basic credential given, or
    // else the link's own login, goes on the standard input; over https or
    // ftp only (the given one over https only), never over plain http.
    const QByteArray linkBelepes =
        url.userInfo().isEmpty() ? QByteArray() : (url.userName() + QLatin1Char(':') + url.password()).toUtf8().toBase64();
    // From here on the link carries no login; it was copied into linkBelepes above and travels
    // apart from the address.
    url.setUserInfo(QString());
    const QByteArray bemenet = hitelesites.isEmpty() ? linkBelepes : hitelesites.toLatin1();
    if (!bemenet.isEmpty() && sema != QLatin1String("https") && (sema != QLatin1String("ftp") || !hitelesites.isEmpty())) {
      if (hiba)
        *hiba = QStringLiteral("A link felhasználóneve és jelszava titkosítatlan (http) kapcsolaton nem küldhető el, "
                               "kérem, https linket adjon meg!");
      return false;
    }
    // Added only to requests without a given credential. The query is read and set back fully
    // encoded, so escapes already in it are kept: "a=1" becomes "a=1&tervanixfilename=" and the
    // file name.
    if (sema.startsWith(QLatin1String("http")) && hitelesites.isEmpty())
      url.setQuery(url.query(QUrl::FullyEncoded) + (url.hasQuery() ? QStringLiteral("&") : QString()) +
                       QStringLiteral("tervanixfilename=") + nev,
                   QUrl::StrictMode);
    QStringList parameterek{QStringLiteral("file:") + fajl, QStringLiteral("url:") + url.toString(QUrl::FullyEncoded),
                            QStringLiteral("plain:1"), QStringLiteral("tls:1.2")};
    if (!bemenet.isEmpty())
      parameterek << QStringLiteral("auth:*STDIN*");
    // A limit that is not above 0 means 120000 ms. The helper is then given 135000 ms to finish,
    // so that its own timeout comes first.
    const int idokorlat = WebshopApiIdokorlat() > 0 ? WebshopApiIdokorlat() : kAlapIdokorlatMs;
    parameterek << QStringLiteral("timeout:") + QString::number(idokorlat);
    const QString ca = RegistryOlvas(false, QStringLiteral("Szolgaltatasok"), QStringLiteral("WebshopCA"), QString()).trimmed();
    if (!ca.isEmpty())
      parameterek << QStringLiteral("cafile:") + ca;
    if (!KisegitoProgramFuttatas(QStringLiteral("httpsurl"), parameterek, idokorlat + 15000,
                                 bemenet.isEmpty() ? QByteArray() : bemenet + '\n'))
      return false;
  }
  QFile f(fajl);
  if (!f.open(QIODevice::ReadOnly))
    return false;
  // The size is tested before readAll, so an oversized file is not loaded into memory.
  if (f.size() > KulsoKorlat::ValaszBajtok) {
    if (hiba)
      *hiba = KulsoMeretUzenet(tavoli ? QStringLiteral("A letöltött fájl") : KulsoFajlForras(fajl),
                               KulsoKorlat::ValaszBajtok);
    return false;
  }
  tartalom = f.readAll();
  return true;
}

QString ShoprenterRendelesUrl(const QString& alap, const QString& napok, int oldal) {
  // With napok 7 the lower bound is midnight seven days ago; an empty or non-numeric napok reads
  // as 0 and asks for orders from today on. Pages are counted from 0 by the caller.
  QString url = alap.trimmed();
  if (!url.endsWith(QLatin1Char('/')))
    url += QLatin1Char('/');
  return url + QStringLiteral("orderExtend?full=1&page=") + QString::number(oldal) +
         QStringLiteral("&limit=200&excludeAbandonedCart=1&excludeStorno=1&createdAtMin=") +
         QDate::currentDate().addDays(-napok.trimmed().toInt()).toString(QStringLiteral("yyyy-MM-dd")) +
         QStringLiteral("T00:00:00");
}

void WebshopOsszesitoTetelek(const TWebshopFutas& f, TWebshopRendeles& r, const QString& fajta,
                             const QString& afaSzoveg, int raktarId, quint8 sorTizedes, quint8 arTizedes,
                             double brutto) {
  static const QHash<QString, QString> nevek{{QStringLiteral("SHIPPING"), QStringLiteral("Szállítási költség")},
                                             {QStringLiteral("LOYALTY"), QStringLiteral("Hűségpont kedvezmény")},
                                             {QStringLiteral("PAYMENT"), QStringLiteral("Fizetési mód kezelési díj")},
                                             {QStringLiteral("COUPON"), QStringLiteral("Kuponkód kedvezmény")},
                                             {QStringLiteral("AMDISCOUNT"), QStringLiteral("Mennyiségi kedvezmény")}};
  if (!nevek.contains(fajta))
    return;
  const QString nev = nevek.value(fajta);
  TAfakulcsok kulcsok;
  // Chosen before the new line is appended, because a "-" text takes the key of the last line
  // there is.
  const TAfakulcs afa = osszesitoAfakulcs(kulcsok, r, afaSzoveg);
  QVariantMap t{{QStringLiteral("fejid"), 0},          {QStringLiteral("raktarid"), raktarId},
                {QStringLiteral("arkategid"), 1},      {QStringLiteral("afakod"), afa.ID},
                {QStringLiteral("mennyiseg"), 1.0},    {QStringLiteral("origegysegarnetto"), 0.0},
                {QStringLiteral("origegysegarbrutto"), brutto}, {QStringLiteral("kedvezmeny"), 0.0}};
  // The amount is gross and goes in as the list price with quantity 1 and no discount, so a
  // nonzero amount takes the gross branch and the net is worked out from it.
  tetelArak(t, afa.Kulcs, arTizedes, sorTizedes, true);
  t.insert(QStringLiteral("termekid"), 0);
  t.insert(QStringLiteral("termeknev"), nev);
  t.insert(QStringLiteral("mee"), QStringLiteral("db"));
  r.Tetelek.push_back(t);
  // When products are identified by name the line is looked up by its Hungarian name, otherwise by
  // the kind code, such as SHIPPING.
  WebshopOsszesitoKeresese(r, f.Termekazonosito == QLatin1String("MEGNEVEZES") ? nev : fajta);
}
