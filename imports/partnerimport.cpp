/*
 * Creates partners from a workbook or updates existing ones found by their numeric code.
 * EllenorzesKezdete takes a snapshot of settings and stored partners, and SorBeolvasas checks each
 * row against it on the way to the work table. Group and payment method names stay text there
 * until Iras turns them into ids. Iras then builds the list of columns to write and hands it to
 * RekordokIrasa. Which columns are mapped steers each stage: the rights required, the values read,
 * the preview and the columns written.
 */
#include "imports/partnerimport.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHash>
#include <QLabel>
#include <QSet>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/importcella.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// The create statement and the identifier test in Iras spell this name out, so a change here has
// to be made there too.
const QString kTabla = QStringLiteral("tempugyfel");

// The fields whose right is not the import's own.
const std::pair<const char*, const char*> kArJogok[] = {{"Arkategid", "ARMODOSITAS"},
                                                        {"Kedvezmeny", "KEDVEZMENYMODOSITAS"}};

// Key for comparing names and identifiers without regard to case: "K-100" and "k-100" collide.
QString kulcs(const QString& ertek) { return ertek.toLower(); }

// The text fields in reading order: field, column, width, what the
// truncated-cell line names.
struct TSzovegMezo {
  const char* mezo;
  // Serves as key in the row map and as column name in the SQL. Its "POS" prefix and "ORSZAG"
  // ending also select the columns that get special treatment for new partners.
  const char* oszlop;
  // Passed to Szoveg as the limit for the cell's text.
  int szelesseg;
  const char* mi;
};
const TSzovegMezo kCimMezok[] = {
    {"SzlaOrszag", "SZLAORSZAG", 40, "országnév"},  {"SzlaIrsz", "SZLAIRSZ", 10, "irányítószám"},
    {"SzlaVaros", "SZLAVAROS", 40, "városnév"},     {"SzlaCim", "SZLACIM", 100, "cím"},
    {"PosNev", "POSNEV", 100, "név"},               {"PosOrszag", "POSORSZAG", 40, "országnév"},
    {"PosIrsz", "POSIRSZ", 10, "irányítószám"},     {"PosVaros", "POSVAROS", 40, "városnév"},
    {"PosCim", "POSCIM", 100, "cím"},               {"Kapcsolattarto", "KAPCSOLATTARTO", 100, "név"},
    {"Telefon", "TELEFON", 50, "telefonszám"},      {"Fax", "FAX", 50, "fax-szám"},
    {"Bankszamlaszam", "BANKSZAMLASZAM", 40, "bankszámlaszám"},
    {"Email", "EMAIL", 255, "e-mail cím"},          {"Web", "WEB", 50, "webcím"},
    {"Adoszam", "ADOSZAM", 20, "adószám"},          {"EUAdoszam", "EUADOSZAM", 20, "EU adószám"}};

}  // namespace

// State of one check run, replaced as a whole when the next one starts. Iras still reads
// maganszemely from it, so it has to outlive the check.
struct TPartnerImportForm::Allapot {
  QString alapOrszag;
  bool navOnline = false;
  bool edi = false;
  bool maganszemely = false;
  // Holds stored partners only, so two new rows with the same name in the sheet do not trigger the
  // duplicate notice.
  QSet<QString> nevek;
  // A list of ids per key, because identifiers stored with different case fall under one
  // lower-case key.
  QHash<QString, QList<int>> azonositok;
  // Identifiers of the rows accepted so far in this run, which catches repeats inside the sheet.
  QSet<QString> munkaAzonositok;
  QHash<int, QString> partnerek;  // update mode: names by id
  QHash<int, int> buildno;        // and the BUILDNO read
};

TPartnerImportForm::TPartnerImportForm(QWidget* parent)
    : TImportVarazsloKeret({QStringLiteral("Partnerimport"), QStringLiteral("partner_import.htm"), 555, kTabla,
                            QStringLiteral("partnernyilvántartásba"), QStringLiteral("Új partnerek beemelése"),
                            QStringLiteral("Meglévő partnerek adatainak frissítése"), QStringLiteral("SzlaNev")},
                           parent),
      a(new Allapot) {
  setObjectName(QStringLiteral("PartnerImportForm"));
  setWindowTitle(QStringLiteral("Új partnerek beemelése Excel-ből"));
  AzonositasUrlap()->addRow(QStringLiteral("A táblázat mely oszlopa tartalmazza az ügyfélkódot?"), OszlopAzo);
  AzonositasUrlap()->addRow(new QLabel(QStringLiteral("(A partnerek egyedi azonosítása csak kód alapján lehetséges!)")));
  mezok();
}

// The delete needs the complete Allapot type, which is defined only in this source file.
TPartnerImportForm::~TPartnerImportForm() { delete a; }

void TPartnerImportForm::mezok() {
  MezoSor(QStringLiteral("SzlaNev"), QStringLiteral("Név*:"));
  MezoCsoport(QStringLiteral("Számlázási cím:"));
  for (const char* m : {"SzlaOrszag", "SzlaIrsz", "SzlaVaros", "SzlaCim"})
    MezoSor(QString::fromLatin1(m), QString());
  MezoCsoport(QStringLiteral("Postázási (szállítási) cím:"));
  MezoSor(QStringLiteral("PosNev"), QStringLiteral("Név (címzett):"));
  for (const char* m : {"PosOrszag", "PosIrsz", "PosVaros", "PosCim"})
    MezoSor(QString::fromLatin1(m), QString());
  // The billing and postal address rows were created with empty labels; this gives both sets the
  // same four captions. The rows must exist before MezoCimke is asked for their labels.
  for (const char* elotag : {"Szla", "Pos"}) {
    const QString e = QString::fromLatin1(elotag);
    MezoCimke(e + QStringLiteral("Orszag"))->setText(QStringLiteral("Ország:"));
    MezoCimke(e + QStringLiteral("Irsz"))->setText(QStringLiteral("Irányítószám:"));
    MezoCimke(e + QStringLiteral("Varos"))->setText(QStringLiteral("Város:"));
    MezoCimke(e + QStringLiteral("Cim"))->setText(QStringLiteral("Cím:"));
  }
  MezoCsoport(QStringLiteral("Egyéb adatok:"));
  const std::pair<const char*, const char*> egyebek[] = {
      {"Kapcsolattarto", "Kapcsolattartó:"}, {"Telefon", "Telefonszám:"}, {"Fax", "FAX:"},
      {"Email", "E-mail cím:"},              {"Adoszam", "Adószám:"},     {"EUAdoszam", "EU adószám:"},
      {"Fizmod", "Fizetési mód:"},           {"Kedvezmeny", "Kedvezmény:"},
      {"Bankszamlaszam", "Bankszámlaszám:"}, {"Web", "Weboldal címe:"}};
  for (const auto& [mezo, felirat] : egyebek)
    MezoSor(QString::fromLatin1(mezo), QString::fromUtf8(felirat));
  // The captions come from the settings and are filled in by Elokeszites.
  for (int n = 1; n <= 3; ++n)
    MezoSor(QStringLiteral("Csoport") + QString::number(n), QString());
  MezoSor(QStringLiteral("Azonosito"), QStringLiteral("Törzsvásárlói azonosító:"),
          QStringLiteral("(pl. törzsvásárlói- vagy klubkártya száma!)"));
  MezoSor(QStringLiteral("Arkategid"), QStringLiteral("Árkategória:"));
  MezoSor(QStringLiteral("Megjegyzes"), QStringLiteral("Általános megjegyzés:"));
  MezoSor(QStringLiteral("MegjegyzesSzla"), QStringLiteral("Számla megjegyzés:"));
  MezoSor(QStringLiteral("SzamlazasiMod"), QStringLiteral("Számla típus:"),
          QStringLiteral("(pl. elektronikus számla, papír számla)"));
}

void TPartnerImportForm::Elokeszites() {
  for (int n = 1; n <= 3; ++n)
    MezoCimke(QStringLiteral("Csoport") + QString::number(n))
        ->setText(BeallitasOlvas(QString::number(n) + QStringLiteral(". partnercsoport név"),
                                 QString::number(n) + QStringLiteral(". csoport")) +
                  QLatin1Char(':'));
  // Without the right, the column choice is cleared as well as disabled. Disabling alone would
  // leave an earlier chosen letter in force, and the field would still be imported.
  for (const auto& [mezo, jog] : kArJogok)
    if (!JogosultsagEllenorzesCegFelhasznalo(QString::fromLatin1(jog), Foablak().CegID, Foablak().FelhasznaloID, true)) {
      Oszlop(QString::fromLatin1(mezo))->setCurrentIndex(-1);
      Oszlop(QString::fromLatin1(mezo))->setEnabled(false);
    }
}

// The rights depend on the mapping: with a discount column but no price category column,
// PARTNER_XLS_IMPORT and KEDVEZMENYMODOSITAS are required, ARMODOSITAS is not.
TIrasJog TPartnerImportForm::IrasJog() const {
  QStringList kodok{QStringLiteral("PARTNER_XLS_IMPORT")};
  for (const auto& [mezo, jog] : kArJogok)
    if (Megfeleltetve(QString::fromLatin1(mezo)))
      kodok << QString::fromLatin1(jog);
  return {kodok};
}

// UGYFELID holds the partner to update, 0 for a new one. The citext columns hold names that Iras
// resolves to ids. Column defaults are not copied from UGYFEL, so SorBeolvasas has to supply the
// starting values itself.
QString TPartnerImportForm::MunkaTablaSQL() const {
  return QStringLiteral("create temp table tempugyfel (like UGYFEL including identity, UGYFELID integer, FIZETESIMOD "
                        "citext, UCSOP1 citext, UCSOP2 citext, UCSOP3 citext)");
}

// Starts from an empty state; otherwise identifiers accepted in an earlier check would be reported
// as taken when the same sheet is checked again.
void TPartnerImportForm::EllenorzesKezdete() {
  *a = Allapot();
  Lekerdezes q(MainConnection);
  ArkategoriaNevek.clear();
  // The position in the list gives the category number: the name at index 0 belongs to category 1.
  // SorBeolvasas and the preview both count on this.
  for (int n = 1; n <= 4; ++n)
    ArkategoriaNevek << BeallitasOlvas(q, QString::number(n) + QStringLiteral(".egységár név"),
                                       QString::number(n) + QStringLiteral(". egységár"));
  a->alapOrszag = BeallitasOlvas(q, QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország"));
  a->navOnline = !BeallitasOlvas(q, QStringLiteral("NAVONLINE-USER"), QString()).isEmpty();
  a->edi = BeallitasOlvas(q, QStringLiteral("EDI_SZAMLAZAS"), QStringLiteral("0")) == QLatin1String("1");
  a->maganszemely = BeallitasOlvas(q, QStringLiteral("Alapértelmezett magánszemély"), QStringLiteral("0")) ==
                    QLatin1String("1");
  // All partners are read once, so the rows can be tested in memory without a query for each.
  for (q.Open(QStringLiteral("select ID, SZLANEV, AZONOSITO, BUILDNO from UGYFEL")); !q.Eof(); q.Next()) {
    const int id = q.AsInteger(QStringLiteral("ID"));
    const QString nev = q.AsString(QStringLiteral("SZLANEV"));
    a->nevek.insert(kulcs(nev));
    const QString azonosito = q.AsString(QStringLiteral("AZONOSITO"));
    // Blank identifiers are left out, as any number of partners may have none.
    if (!azonosito.isEmpty())
      a->azonositok[kulcs(azonosito)] << id;
    if (!UjMod()) {
      a->partnerek.insert(id, nev);
      a->buildno.insert(id, q.AsInteger(QStringLiteral("BUILDNO")));
    }
  }
}

// Returns false to leave the row out. Most faults only set kihagy, so the remaining cells are
// still read and reported; a bad partner code returns at once, because there is no partner to
// compare the rest with.
bool TPartnerImportForm::SorBeolvasas(int sor, QVariantMap& r) {
  for (const char* m : {"UGYFELID", "BUILDNO", "CSOPORT1", "CSOPORT2", "CSOPORT3", "FIZMODKOD"})
    r[QString::fromLatin1(m)] = 0;
  // Category 1 and no discount are what a new partner gets when those columns are not mapped,
  // since Iras writes both for new partners in any case.
  r[QStringLiteral("ARKATEGID")] = 1;
  r[QStringLiteral("KEDVEZMENY")] = 0.0;
  r[QStringLiteral("SZLANEV")] = QString();
  if (!UjMod()) {
    const QString betu = OszlopAzo->currentText();
    qint64 id = 0;
    if (!Egesz(betu, sor, id)) {
      HibasCellaBetu(betu, sor, QStringLiteral("hiányzó/érvénytelen ügyfélkód!"));
      return false;
    }
    if (!a->partnerek.contains(int(id))) {
      HibasCellaBetu(betu, sor, QStringLiteral("nincs ilyen ügyfélkód a rendszerben!"));
      return false;
    }
    r[QStringLiteral("UGYFELID")] = int(id);
    r[QStringLiteral("BUILDNO")] = a->buildno.value(int(id));
    // The stored name goes along so that the preview can show whom the row concerns even when no
    // name column is mapped.
    r[QStringLiteral("SZLANEV")] = a->partnerek.value(int(id));
  }
  const auto m = [this](const char* mezo) { return Megfeleltetve(QString::fromLatin1(mezo)); };
  bool kihagy = false;
  QString s;
  if (m("SzlaNev")) {
    Szoveg(QStringLiteral("SzlaNev"), sor, 100, QStringLiteral("név"), s);
    r[QStringLiteral("SZLANEV")] = s;
    // A mapped name column must be filled in both modes. A name that already exists is merely
    // logged in new mode and the row is kept, as different partners may share a name.
    if (s.isEmpty()) {
      HibasCella(QStringLiteral("SzlaNev"), sor, QStringLiteral("hiányzó/érvénytelen megnevezés!"));
      kihagy = true;
    } else if (UjMod() && a->nevek.contains(kulcs(s))) {
      Naplo(QStringLiteral("Lehetséges duplikáció (") + Cim(QStringLiteral("SzlaNev"), sor) +
            QStringLiteral("): már van ilyen nevű ügyfél!"));
    }
  }
  // An unmapped field gets no entry in the map, apart from the two countries of a new partner,
  // which take the default country. A mapped but empty country cell stays empty.
  for (const TSzovegMezo& t : kCimMezok) {
    const QString oszlop = QString::fromLatin1(t.oszlop);
    if (m(t.mezo)) {
      Szoveg(QString::fromLatin1(t.mezo), sor, t.szelesseg, QString::fromUtf8(t.mi), s);
      r[oszlop] = s;
    } else if (UjMod() && oszlop.endsWith(QLatin1String("ORSZAG"))) {
      r[oszlop] = a->alapOrszag;
    }
  }
  if (m("Azonosito")) {
    Szoveg(QStringLiteral("Azonosito"), sor, 16, QStringLiteral("egyedi azonosító"), s);
    r[QStringLiteral("AZONOSITO")] = s;
    bool foglalt = a->munkaAzonositok.contains(kulcs(s));
    // A partner may keep its own identifier: if partner 12 holds "K-100", a row updating 12 with
    // "k-100" passes, while one for partner 15 is refused. In new mode UGYFELID is 0, so a stored
    // holder counts as someone else.
    for (int id : a->azonositok.value(kulcs(s)))
      foglalt = foglalt || id != r.value(QStringLiteral("UGYFELID")).toInt();
    if (!s.isEmpty() && foglalt) {
      HibasCella(QStringLiteral("Azonosito"), sor, QStringLiteral("már létező egyedi azonosító!"));
      kihagy = true;
    }
  }
  if (m("Fizmod")) {
    Szoveg(QStringLiteral("Fizmod"), sor, 20, QStringLiteral("fizetési mód"), s);
    r[QStringLiteral("FIZETESIMOD")] = s;
  }
  if (m("SzamlazasiMod"))
    szamlazasiMod(sor, r);
  if (m("Arkategid")) {
    Szoveg(QStringLiteral("Arkategid"), sor, 1000, QString(), s);
    int kategoria = 0;
    // The first matching name wins. An empty or unknown name leaves the category at the 1 set
    // above, and the unknown one is also logged; the row is kept.
    for (int n = 0; n < ArkategoriaNevek.size() && kategoria == 0; ++n)
      if (QString::compare(ArkategoriaNevek[n], s, Qt::CaseInsensitive) == 0)
        kategoria = n + 1;
    if (kategoria > 0)
      r[QStringLiteral("ARKATEGID")] = kategoria;
    else if (!s.isEmpty())
      HibasCella(QStringLiteral("Arkategid"), sor, QStringLiteral("ismeretlen árkategória megnevezés!"));
  }
  if (m("Kedvezmeny")) {
    // An empty cell is no discount.
    double v = 0;
    // The cell type is looked at first to tell an empty cell from an unreadable one. Empty gives 0
    // silently, unreadable gives 0 with a message, and 120 is logged and stored as 100. The row is
    // kept in each case.
    const bool ures = CellaErtek(Oszlop(QStringLiteral("Kedvezmeny"))->currentText(), sor).tipus == CellaTipus::Ures;
    if (!ures && !Szazalek(QStringLiteral("Kedvezmeny"), sor, v)) {
      HibasCella(QStringLiteral("Kedvezmeny"), sor, QStringLiteral("hiányzó/érvénytelen kedvezményérték!"));
      v = 0;
    } else if (v > 100) {
      HibasCella(QStringLiteral("Kedvezmeny"), sor,
                 QStringLiteral("a kedvezmény mértéke nem haladhatja meg a 100%-ot!"));
      v = 100;
    }
    r[QStringLiteral("KEDVEZMENY")] = v;
  }
  for (const auto& [mezo, oszlop] : {std::pair{"MegjegyzesSzla", "MEGJEGYZESSZLA"}, std::pair{"Megjegyzes", "MEGJEGYZES"}})
    if (m(mezo)) {
      Megjegyzes(QString::fromLatin1(mezo), sor, s);
      r[QString::fromLatin1(oszlop)] = s;
    }
  // Only the name is stored here; its id is looked up in Iras, so a check that is not followed by
  // a write touches no groups.
  for (int n = 1; n <= 3; ++n) {
    const QString mezo = QStringLiteral("Csoport") + QString::number(n);
    if (Megfeleltetve(mezo)) {
      Szoveg(mezo, sor, 30, QStringLiteral("csoport megnevezés"), s);
      r[QStringLiteral("UCSOP") + QString::number(n)] = s;
    }
  }
  if (UjMod()) {
    bool postaUres = true;
    // The postal country is left out of this test because it may hold just the default country,
    // which would make the address look filled.
    for (const char* o : {"POSNEV", "POSIRSZ", "POSVAROS", "POSCIM"})
      postaUres = postaUres && r.value(QString::fromLatin1(o)).toString().trimmed().isEmpty();
    // The billing address is copied only if name, postcode, city and street are all blank. A
    // single filled part, say the city, keeps the postal address exactly as read.
    if (postaUres)
      for (const char* o : {"NEV", "ORSZAG", "IRSZ", "VAROS", "CIM"})
        r[QStringLiteral("POS") + QString::fromLatin1(o)] = r.value(QStringLiteral("SZLA") + QString::fromLatin1(o));
  }
  // Comes before the identifier is reserved, so a rejected row does not block a later correct row
  // with the same identifier.
  if (kihagy)
    return false;
  if (!r.value(QStringLiteral("AZONOSITO")).toString().isEmpty())
    a->munkaAzonositok.insert(kulcs(r.value(QStringLiteral("AZONOSITO")).toString()));
  return true;
}

// Recognises the invoice type by keywords after upper-casing and removing the accents of Í and Á:
// "Papír számla" becomes "PAPIR SZAMLA" and gives P.
void TPartnerImportForm::szamlazasiMod(int sor, QVariantMap& r) {
  const QString mezo = QStringLiteral("SzamlazasiMod");
  const QString s = SortoresekSzokozre(ImportCellaSzoveg(CellaErtek(Oszlop(mezo)->currentText(), sor)))
                        .trimmed()
                        .toUpper()
                        .replace(QStringLiteral("Í"), QStringLiteral("I"))
                        .replace(QStringLiteral("Á"), QStringLiteral("A"));
  const auto tartalmaz = [&s](std::initializer_list<const char*> szavak) {
    for (const char* szo : szavak)
      if (s.contains(QString::fromLatin1(szo)))
        return true;
    return false;
  };
  QString mod;
  // The order of the tests matters. Paper wins over the rest, and EDI is looked for before the
  // general electronic words, so "EDI elektronikus számla" gives D and not E.
  if (tartalmaz({"PAPIR", "PAPER"})) {
    mod = QStringLiteral("P");
  } else if (!s.contains(QLatin1String("EDI"))) {
    if (tartalmaz({"E-SZAMLA", "E SZAMLA", "ELEKTRONIKUS", "ELECTRONIC"})) {
      if (a->navOnline)
        mod = QStringLiteral("E");
      else
        HibasCella(mezo, sor,
                   QStringLiteral("NAV e-számlázási mód csak NAV összekötettést követően választható!"));
    }
  } else if (a->edi) {
    mod = QStringLiteral("D");
  } else {
    HibasCella(mezo, sor, QStringLiteral("EDI számlázási mód csak az EDI kapcsolat beállítását követően választható!"));
  }
  // Unknown text, or a type whose connection is not set up, leaves the code empty. The row is
  // still imported, and Iras writes null for it.
  r[QStringLiteral("SZAMLAZASIMOD")] = mod;
}

QList<TImportElonezetOszlop> TPartnerImportForm::ElonezetOszlopok() const {
  const auto m = [this](const char* mezo) { return Megfeleltetve(QString::fromLatin1(mezo)); };
  // The third value of each entry tells whether the column is shown; the name always is, the
  // others only when mapped.
  QList<TImportElonezetOszlop> l{{QStringLiteral("t.SZLANEV"), QStringLiteral("Név"), true, {}}};
  const std::pair<const char*, const char*> feliratok[] = {
      {"SzlaOrszag", "Ország"},       {"SzlaIrsz", "Irsz."},           {"SzlaVaros", "Város"},
      {"SzlaCim", "Cím"},             {"PosNev", "Postázási név"},     {"PosOrszag", "Postázási ország"},
      {"PosIrsz", "Post. Irsz."},     {"PosVaros", "Postázási város"}, {"PosCim", "Postázási cím"},
      {"Kapcsolattarto", "Kapcsolattartó"}, {"Telefon", "Telefon"},    {"Fax", "Fax"},
      {"Email", "E-mail"},            {"Web", "Weboldal címe"},        {"Adoszam", "Adószám"},
      {"EUAdoszam", "EU adószám"},    {"Bankszamlaszam", "Bankszámlaszám"}};
  for (const auto& [mezo, felirat] : feliratok) {
    QString oszlop;
    // The two arrays are in different order, so the column is found by field name. A caption whose
    // field is missing from kCimMezok would end up as a bare "t." in the query.
    for (const TSzovegMezo& t : kCimMezok)
      if (qstrcmp(t.mezo, mezo) == 0)
        oszlop = QString::fromLatin1(t.oszlop);
    l.append({QStringLiteral("t.") + oszlop, QString::fromUtf8(felirat), m(mezo), {}});
  }
  l.append({QStringLiteral("t.AZONOSITO"), QStringLiteral("Egyedi azonosító"), m("Azonosito"), {}});
  l.append({QStringLiteral("t.FIZETESIMOD"), QStringLiteral("Fizetési mód"), m("Fizmod"), {}});
  // The formatter captures its own copy of the names, so it does not depend on this window.
  // Category 1 reads index 0, and a number outside the list shows as empty text.
  const QStringList kategoriak = ArkategoriaNevek;
  l.append({QStringLiteral("t.ARKATEGID"), QStringLiteral("Árkategória"), m("Arkategid"), [kategoriak](const QVariant& v) {
              return kategoriak.value(v.toInt() - 1);
            }});
  l.append({QStringLiteral("t.KEDVEZMENY"), QStringLiteral("Kedvezmény"), m("Kedvezmeny"),
            [](const QVariant& v) { return SzamFormazas(v.toDouble(), 2) + QLatin1Char('%'); }});
  for (int n = 1; n <= 3; ++n) {
    const QString mezo = QStringLiteral("Csoport") + QString::number(n);
    // Cuts off the colon that Elokeszites put after the group name.
    l.append({QStringLiteral("t.UCSOP") + QString::number(n), UtolsoKarakterNelkul(MezoCimke(mezo)->text()),
              Megfeleltetve(mezo), {}});
  }
  // Only the preview is cut to 255 characters; Iras writes the whole note from the work table.
  l.append({QStringLiteral("left(trim(t.MEGJEGYZESSZLA),255)"), QStringLiteral("Számla megjegyzés"), m("MegjegyzesSzla"), {}});
  l.append({QStringLiteral("left(trim(t.MEGJEGYZES),255)"), QStringLiteral("Általános megjegyzés"), m("Megjegyzes"), {}});
  // The letters must match those set in szamlazasiMod.
  l.append({QStringLiteral("case t.SZAMLAZASIMOD when 'P' then 'Papír' when 'E' then 'NAV e-számla' when 'D' then "
                           "'EDI e-számla' else '' end"),
            QStringLiteral("Számla típus"), m("SzamlazasiMod"), {}});
  return l;
}

void TPartnerImportForm::Iras(Lekerdezes& q) {
  const auto m = [this](const char* mezo) { return Megfeleltetve(QString::fromLatin1(mezo)); };
  const bool uj = UjMod();
  // Nobody changes partners while the identifiers are tested again.
  q.ExecSQL(QStringLiteral("lock table UGYFEL in share row exclusive mode"));
  // The check compared against a snapshot that may be out of date by now, so identifiers are
  // tested again under the lock, which holds until the transaction ends.
  if (m("Azonosito")) {
    q.Open(QStringLiteral("select 1 from tempugyfel w where coalesce(w.AZONOSITO,'')<>'' and exists (select 1 from "
                          "UGYFEL x where x.AZONOSITO=w.AZONOSITO and x.ID<>w.UGYFELID) limit 1"));
    if (!q.Eof())
      IrasElutasitas(QStringLiteral("Már létező egyedi azonosító!"));
  }
  QStringList oszlopok;
  // Adds one assignment to the list if the condition holds. Without an expression the work table's
  // column of the same name is used, so KEDVEZMENY becomes "KEDVEZMENY=w.KEDVEZMENY".
  const auto ir = [&](const QString& oszlop, bool feltetel, const QString& kifejezes = QString()) {
    if (feltetel)
      oszlopok << oszlop + QLatin1Char('=') + (kifejezes.isEmpty() ? QStringLiteral("w.") + oszlop : kifejezes);
  };
  ir(QStringLiteral("SZLANEV"), m("SzlaNev") || uj);
  // An update writes mapped columns only, so the others keep their stored values. For a new
  // partner the postal columns and the billing country are written as well, because SorBeolvasas
  // may have filled them without a mapping.
  for (const TSzovegMezo& t : kCimMezok) {
    const QString oszlop = QString::fromLatin1(t.oszlop);
    ir(oszlop, m(t.mezo) || (uj && oszlop.startsWith(QLatin1String("POS"))) ||
                   (uj && oszlop == QLatin1String("SZLAORSZAG")));
  }
  if (uj && a->maganszemely)
    ir(QStringLiteral("ADOSZAM"), true,
       QStringLiteral("case when trim(coalesce(w.ADOSZAM,''))='' and trim(coalesce(w.EUADOSZAM,''))='' then '-' "
                      "else w.ADOSZAM end"));
  for (const auto& [mezo, oszlop] : {std::pair{"MegjegyzesSzla", "MEGJEGYZESSZLA"}, std::pair{"Megjegyzes", "MEGJEGYZES"},
                                     std::pair{"Azonosito", "AZONOSITO"}})
    ir(QString::fromLatin1(oszlop), m(mezo));
  ir(QStringLiteral("KEDVEZMENY"), m("Kedvezmeny") || uj);
  ir(QStringLiteral("ARKATEGID"), m("Arkategid") || uj);
  for (int n = 1; n <= 3; ++n) {
    const QString szam = QString::number(n);
    // In an update an unmapped group must be left out, or the 0 preset in SorBeolvasas would
    // replace the partner's stored group.
    if (!uj && !Megfeleltetve(QStringLiteral("Csoport") + szam))
      continue;
    // Fills CSOPORT1 to CSOPORT3 of the work table from the names in UCSOP1 to UCSOP3. The key P1,
    // P2 or P3 keeps the three kinds of group apart.
    NevekAzonositoi(q, QStringLiteral("UCSOP") + szam, 30, QStringLiteral("CSOPORT") + szam,
                    [szam](const QString& nev) { return CsoportAzonositoNevbol(nev, QStringLiteral("P") + szam, true); });
    ir(QStringLiteral("CSOPORT") + szam, true);
  }
  // Follows the same rule as the groups: for an update the payment method is touched only when its
  // column is mapped.
  if (uj || m("Fizmod")) {
    NevekAzonositoi(q, QStringLiteral("FIZETESIMOD"), 20, QStringLiteral("FIZMODKOD"),
                    [](const QString& nev) { return FizmodAzonositoNevbol(nev, true); });
    ir(QStringLiteral("FIZMODKOD"), true);
  }
  // An empty code becomes null, so in an update a mapped cell without a usable type clears the
  // stored one.
  ir(QStringLiteral("SZAMLAZASIMOD"), m("SzamlazasiMod"), QStringLiteral("nullif(w.SZAMLAZASIMOD,'')"));
  // Has to come last, since the assignments read ids that the name lookups above have just put
  // into the work table.
  RekordokIrasa(q, QStringLiteral("UGYFEL"), QStringLiteral("UGYFELID"), QStringLiteral("SZLANEV"), oszlopok);
}

bool PartnerImportMeghivas(const QString& mod, QWidget* szulo) {
  if (!JogosultsagEllenorzes(QStringLiteral("PARTNER_XLS_IMPORT")))
    return false;
  TPartnerImportForm ablak(szulo);
  // The mode must be set before the window runs, because the checks and the write both branch on
  // it.
  ablak.ImportMod = mod;
  return ModalMutat(&ablak) == QDialog::Accepted;
}
