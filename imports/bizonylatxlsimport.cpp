/*
 * Reads the rows of an Excel sheet as lines of the document being issued, through a wizard whose
 * second page maps sheet columns to fields. Elokeszites fits that page to the kind of document,
 * and EllenorzesKezdete resets the state of a checking run. SorBeolvasas then builds one row's
 * field map, passing it through helpers that rely on what the earlier ones stored. A faulty cell
 * is reported through HibasCella, and a helper returning false drops the row. The rows are written
 * from a temporary table, and Importalva tells the caller whether the import was completed.
 */
#include "imports/bizonylatxlsimport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/gyariszam.h"
#include "common/importcella.h"
#include "common/keszlet.h"
#include "common/kiallitas.h"
#include "common/szamok.h"
#include "common/szavatossag.h"
#include "imports/sorimportiras.h"
#include "imports/termekazonositas.h"
#include "imports/termekazonositoimport.h"
#include "imports/tetelarak.h"
#include "platform/db/lekerdezes.h"
#include "platform/kulsoadat/kulsokorlat.h"
#include "platform/ui/uzenetek.h"

namespace {

// The wizard's description, the create statement and the final write all use this one name.
const QString kTabla = QStringLiteral("tempbizxlsimport");
// The position in this list is the identification mode and also indexes kKulcsMezok and
// kKulcsFeliratok, so the three must keep the same order. The texts themselves are stored in the
// profile; a changed text makes a saved choice fall back to the name.
const QStringList kAzonositasok{QStringLiteral("sorszám alapján"), QStringLiteral("megnevezés alapján"),
                                QStringLiteral("termékkód alapján"), QStringLiteral("cikkszám alapján")};
// The field of each identification mode, its label without the star.
const char* const kKulcsMezok[] = {"Termekid", "Megnevezes", "Termekkod", "Cikkszam"};
const char* const kKulcsFeliratok[] = {"Sorszám oszlopa", "Megnevezés", "Termékkód", "Cikkszám"};
// termekAdatok reads these from the found product by name; one left out here would be read there
// as empty, 0 or "no", without an error.
const QStringList kTermekOszlopok{
    QStringLiteral("MEGNEVEZES"), QStringLiteral("TERMEKKOD"),    QStringLiteral("CIKKSZAM"),
    QStringLiteral("MEE"),        QStringLiteral("AFAKOD"),       QStringLiteral("VTSZ"),
    QStringLiteral("MEGJEGYZESSZLA"), QStringLiteral("GYARISZAMOS"), QStringLiteral("LOTKEZELES"),
    QStringLiteral("SZAVATOSSAG"), QStringLiteral("SULY"),        QStringLiteral("TERFOGAT"),
    QStringLiteral("KESZLETKEZELES")};

TImportVarazsloLeiras leiras() {
  return ElonezetNelkuliLeiras(QStringLiteral("Bizonylatimport"), QStringLiteral("bizonylatxls_import.htm"), kTabla,
                               QStringLiteral("Sorok beemelése Excel fájl alapján"), QString());
}

// A NULL becomes an empty string that is not a null QString.
QString szoveg(const QVariant& v) { return v.isNull() ? QStringLiteral("") : v.toString(); }

// Only "T" means yes; a NULL or another text means no.
bool igen(const QVariant& v) { return v.toString() == QLatin1String("T"); }

// A date cell, a day number or a text of a date; invalid otherwise.
QDate cellaDatum(const Cella& c) {
  if (c.tipus == CellaTipus::Datum)
    return c.ertek.toDateTime().date();
  // Day numbers count from 1899-12-30, so 45292 is 2024-01-01; a fraction, the time of day, is cut
  // off. The limit check comes first because converting a double outside the range of qint64 is
  // undefined.
  if (c.tipus == CellaTipus::Szam)
    return KulsoSzamRendben(c.ertek.toDouble()) ? QDate(1899, 12, 30).addDays(qint64(c.ertek.toDouble())) : QDate();
  const QString s = c.ertek.toString().trimmed();
  for (const char* forma : {"yyyy.MM.dd.", "yyyy.MM.dd", "yyyy-MM-dd"})
    if (const QDate d = QDate::fromString(s, QString::fromLatin1(forma)); d.isValid())
      return d;
  return {};
}

}  // namespace

// Lookups and settings of one checking run, kept so that repeated names and keys in the sheet cost
// no further queries.
struct TBizonylatXLSImportForm::Allapot {
  bool suly = false;
  // Above 0 it replaces the VAT code of the product in termekAdatok.
  int euKulcs = 0;
  // VAT rate by the ID of the code, used by arak.
  QHash<int, double> kulcsok;
  // VAT code ID by the name in the cell; names that were not found are kept too, so they are not
  // searched again.
  QHash<QString, int> afaNevek;
  QHash<QString, int> raktarak;
  // Keyed by TermekKulcs of the identifying text; Darab tells how many products matched.
  QHash<QString, TTermekTalalat> termekek;
  // A separate flag, since an empty termekek may also be the result of a finished lookup.
  bool termekekBetoltve = false;
  // Tracking of the current row's product.
  bool gyariszamos = false, lotos = false, szavatossagos = false;
};

// Builds the mapping page only. The document's data are not known yet, so labels, visibility and
// saved choices wait for Elokeszites.
TBizonylatXLSImportForm::TBizonylatXLSImportForm(QWidget* parent)
    : TImportVarazsloKeret(leiras(), parent), a(std::make_unique<Allapot>()) {
  setObjectName(QStringLiteral("BizonylatXLSImportForm"));
  TermekAzonCombo = new QComboBox(MasodikLap());
  TermekAzonCombo->setObjectName(QStringLiteral("TermekAzonCombo"));
  TermekAzonCombo->addItems(kAzonositasok);
  auto* azon = new QHBoxLayout;
  azon->addWidget(new QLabel(QStringLiteral("Termék azonosítása:"), MasodikLap()));
  azon->addWidget(TermekAzonCombo);
  azon->addStretch();
  static_cast<QVBoxLayout*>(MasodikLap()->layout())->insertLayout(1, azon);
  for (int i = 0; i < 4; ++i)
    MezoSor(QString::fromLatin1(kKulcsMezok[i]), QString::fromUtf8(kKulcsFeliratok[i]) + QLatin1Char(':'));
  MezoSor(QStringLiteral("VTSZ"), QStringLiteral("Vtsz/Szj/Teszor:"));
  MezoSor(QStringLiteral("Mennyiseg"), QStringLiteral("Mennyiség:"));
  ComboEarTipus = new QComboBox(MasodikLap());
  ComboEarTipus->setObjectName(QStringLiteral("ComboEarTipus"));
  ComboEarTipus->addItems({QStringLiteral("nettó"), QStringLiteral("bruttó")});
  // The label stays empty here because it depends on the document and the currency; Elokeszites
  // sets it.
  MezoSor(QStringLiteral("Ear"), QString(), QString(), ComboEarTipus);
  MezoSor(QStringLiteral("Afakulcs"), QStringLiteral("ÁFA kulcs neve:"));
  MezoSor(QStringLiteral("Kedvezmeny"), QStringLiteral("Kedvezmény százaléka:"));
  MezoSor(QStringLiteral("Megjegyzes"), QStringLiteral("Megjegyzés:"));
  RaktarCombo = new QComboBox(MasodikLap());
  RaktarCombo->setObjectName(QStringLiteral("RaktarCombo"));
  MezoSor(QStringLiteral("Raktar"), QStringLiteral("Raktár neve:"), QString(), RaktarCombo);
  MezoSor(QStringLiteral("Gyariszam"), QStringLiteral("Gyári szám:"));
  MezoSor(QStringLiteral("LOTazonosito"), QStringLiteral("LOT azonosító:"));
  MezoSor(QStringLiteral("SzavatossagIdo"), QStringLiteral("Szavatosság:"));
  NegativMennyisegBox =
      new QCheckBox(QStringLiteral("Negatív mennyiség importálásának engedélyezése"), MasodikLap());
  NegativMennyisegBox->setObjectName(QStringLiteral("NegativMennyisegBox"));
  static_cast<QVBoxLayout*>(MasodikLap()->layout())->insertWidget(3, NegativMennyisegBox);
  // Connected last: addItems has already moved the index from -1 to 0, and the handlers reach for
  // rows that must exist by then.
  connect(TermekAzonCombo, &QComboBox::currentIndexChanged, this, [this] { TermekAzonComboChange(); });
  connect(Oszlop(QStringLiteral("Raktar")), &QComboBox::currentIndexChanged, this, [this] { OszlopRaktarChange(); });
}

// Defaulted here, where Allapot is a complete type and can be deleted through its owning pointer.
TBizonylatXLSImportForm::~TBizonylatXLSImportForm() = default;

// The section name contains BizonylatNev, so each kind of document keeps its own mapping and
// options. It cannot be set in the constructor, as the name is copied in afterwards, and it is set
// before the base class handles the event so that profile reads made there use the right section.
void TBizonylatXLSImportForm::showEvent(QShowEvent* e) {
  ProfilSzekcio(QStringLiteral("Bizonylatimport") + BizonylatNev);
  TImportVarazsloKeret::showEvent(e);
}

namespace {
// These compare the exact name of the document, accents and case included; a renamed document
// would silently lose its special rules.
bool bejovo(const QString& nev) { return nev == QStringLiteral("Bejövő számla"); }
bool bevetelezes(const QString& nev) { return nev == QStringLiteral("Bevételezés"); }
// Such documents get no discount column, may lack a price and refuse negative quantities.
bool belso(const QString& nev) { return nev == QStringLiteral("Átadás") || nev == QStringLiteral("Gyártás-Szétszerelés"); }
bool bolti(const QString& nev) { return nev == QStringLiteral("Bolti eladás"); }
}  // namespace

// Fits the mapping page to the current document: which columns are offered, how the price is
// labelled, and which saved choices are restored.
void TBizonylatXLSImportForm::Elokeszites() {
  // Stays false unless Utomunka runs, so an abandoned wizard reports no import.
  Importalva = false;
  const bool keszlet = !FejTipus.isEmpty();
  MezoLathato(QStringLiteral("Kedvezmeny"), !bejovo(BizonylatNev) && !bevetelezes(BizonylatNev) && !belso(BizonylatNev));
  MezoLathato(QStringLiteral("Raktar"), Keszletkezeles && RaktarValaszthato && TobbRaktarVan(true));
  MezoLathato(QStringLiteral("Gyariszam"), keszlet);
  MezoLathato(QStringLiteral("LOTazonosito"), keszlet && LOTosTermekVan());
  MezoLathato(QStringLiteral("SzavatossagIdo"), keszlet && SzavatossagosTermekVan());
  const QString deviza = QStringLiteral(" (") + DevizaNev + QStringLiteral("):");
  // The star is more than decoration: MasodikLepesEllenorzes looks for it in this label to decide
  // whether a price column is required. Bevételezés and the internal documents therefore go
  // without it.
  QString ar = QStringLiteral("Egységár*") + deviza;
  if (bolti(BizonylatNev))
    ar = QStringLiteral("Bruttó egységár*") + deviza;
  else if (bevetelezes(BizonylatNev))
    ar = QStringLiteral("Beszerzési ár") + deviza;
  else if (belso(BizonylatNev))
    ar = QStringLiteral("Egységár") + deviza;
  MezoCimke(QStringLiteral("Ear"))->setText(ar);
  // The choice saved for this kind of document comes first; the program-wide setting is only its
  // default.
  const QString brutto = ProfilOlvas(QStringLiteral("Bruttó ár"),
                                     BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")));
  // A shop sale is always gross, whatever was saved, and its selector is hidden below.
  ComboEarTipus->setCurrentIndex(bolti(BizonylatNev) || brutto == QLatin1String("1") ? 1 : 0);
  ComboEarTipus->setVisible(!bolti(BizonylatNev));
  NegativMennyisegBox->setVisible(bevetelezes(BizonylatNev));
  NegativMennyisegBox->setChecked(ProfilOlvas(QStringLiteral("Negatív mennyiség lehet"), QStringLiteral("0")) ==
                                  QLatin1String("1"));
  ImportRaktarLista(RaktarCombo, RaktarID);
  // Saved as text, so an unknown one gives -1 and the name becomes the mode.
  const int mod = kAzonositasok.indexOf(
      ProfilOlvas(QStringLiteral("TermekAzonositas"), QStringLiteral("megnevezés alapján")));
  TermekAzonCombo->setCurrentIndex(mod < 0 ? AzonMegnevezes : mod);
  // Called directly, because setCurrentIndex emits no signal when the index does not change, and
  // the stars and visibility would then stay as they were.
  TermekAzonComboChange();
  OszlopRaktarChange();
}

void TBizonylatXLSImportForm::TermekAzonComboChange() {
  const int mod = TermekAzonCombo->currentIndex();
  // Termekid carries the star in every mode; its row is shown only when it is the key, so the star
  // is never seen wrongly.
  for (int i = 0; i < 4; ++i)
    MezoCimke(QString::fromLatin1(kKulcsMezok[i]))
        ->setText(QString::fromUtf8(kKulcsFeliratok[i]) + (i == mod || i == 0 ? QStringLiteral("*:") : QStringLiteral(":")));
  MezoLathato(QStringLiteral("Termekid"), mod == AzonSorszam);
}

// The fixed warehouse can be picked only while its row is offered and no column is mapped; with a
// column the names come from the cells. isHidden is asked instead of isVisible, which would also
// be false while the page itself is not shown.
void TBizonylatXLSImportForm::OszlopRaktarChange() {
  RaktarCombo->setVisible(!Oszlop(QStringLiteral("Raktar"))->isHidden() && !Megfeleltetve(QStringLiteral("Raktar")));
}

// Lets the wizard go on only with a mode chosen, its key column mapped and, where the label has a
// star, a price column. Later steps index kKulcsMezok with the mode without checking it again.
bool TBizonylatXLSImportForm::MasodikLepesEllenorzes() {
  const int mod = TermekAzonCombo->currentIndex();
  if (mod < 0) {
    FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg termék azonosítás szempontját!"), QStringLiteral("Figyelmeztetés"));
    return false;
  }
  const QString kulcs = QString::fromLatin1(kKulcsMezok[mod]);
  if (!Megfeleltetve(kulcs))
    return OszlopBetujelHianyzik(Oszlop(kulcs));
  if (MezoCimke(QStringLiteral("Ear"))->text().contains(QLatin1Char('*')) && !Megfeleltetve(QStringLiteral("Ear")))
    return OszlopBetujelHianyzik(Oszlop(QStringLiteral("Ear")));
  return true;
}

void TBizonylatXLSImportForm::MasodikLepesMentes() {
  TImportVarazsloKeret::MasodikLepesMentes();
  ProfilIr(QStringLiteral("TermekAzonositas"), TermekAzonCombo->currentText());
  ProfilIr(QStringLiteral("Bruttó ár"), ComboEarTipus->currentIndex() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
  // Saved only where the box is shown; for other documents it has no effect.
  if (bevetelezes(BizonylatNev))
    ProfilIr(QStringLiteral("Negatív mennyiség lehet"),
             NegativMennyisegBox->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// Copies the columns of the caller's work table, so a column added there appears here as well.
// Defaults and identity have to be asked for, since LIKE leaves them out by itself.
QString TBizonylatXLSImportForm::MunkaTablaSQL() const {
  return QStringLiteral("create temp table ") + kTabla + QStringLiteral(" (like ") + HivoMunkaTabla(TempTablaNev) +
         QStringLiteral(" including defaults including identity)");
}

void TBizonylatXLSImportForm::EllenorzesKezdete() {
  *a = Allapot();
  Lekerdezes q(MainConnection);
  // Weight and volume matter for two documents only; a missing setting counts as switched off.
  a->suly = (BizonylatNev == QStringLiteral("Számla") || BizonylatNev == QStringLiteral("Szállítólevél")) &&
            BeallitasOlvas(q, QStringLiteral("Súly és térfogat kezelése"), QStringLiteral("Kikapcsolva")) !=
                QLatin1String("Kikapcsolva");
  if (!bolti(BizonylatNev) &&
      BeallitasOlvas(q, QStringLiteral("EU adomentes eszleles"), QStringLiteral("0")) == QLatin1String("1")) {
    QString kiallito, ugyfel;
    BizonylatEUAdoszamok(TempTablaNev, kiallito, ugyfel);
    // The first two characters are compared as country prefixes: HU and DE differ and bring in the
    // EU VAT code, HU and HU do not. A number of two characters or fewer is ignored, so a missing
    // one never triggers it.
    if (kiallito.size() > 2 && ugyfel.size() > 2 && kiallito.left(2) != ugyfel.left(2))
      a->euKulcs = EUAAfakulcsAzonosito();
  }
  // Loaded once here, so that arak finds the rate of a row without a query.
  for (q.Open(QStringLiteral("select ID, KULCS from afakulcs")); !q.Eof(); q.Next())
    a->kulcsok.insert(q.AsInteger(QStringLiteral("ID")), q.AsFloat(QStringLiteral("KULCS")));
}

// Every key of the sheet looked up at once, before the first row.
void TBizonylatXLSImportForm::termekekBeolvasasa() {
  a->termekekBetoltve = true;
  const int mod = TermekAzonCombo->currentIndex();
  const QString betu = Oszlop(QString::fromLatin1(kKulcsMezok[mod]))->currentText();
  QStringList kulcsok;
  for (int sor = InduloSor(); sor <= ZaroSor(); ++sor) {
    // A bad or non-positive number is only left out of the lookup; termekAdatok meets the same
    // cell again and decides about the row.
    if (mod == AzonSorszam) {
      qint64 id = 0;
      if (Egesz(betu, sor, id) && id > 0)
        kulcsok << QString::number(id);
    } else {
      // This text must lead to the same TermekKulcs as the one termekAdatok reads later, or the
      // row would find no product.
      kulcsok << ImportCellaSzoveg(CellaErtek(betu, sor)).trimmed();
    }
  }
  a->termekek = TermekekAzonositasa(quint8(mod), kulcsok, kTermekOszlopok);
}

// An empty cell is a valid 0 here and the caller judges it: mennyiseg refuses 0, egysegar accepts
// it as a price.
bool TBizonylatXLSImportForm::szamCella(const QString& mezo, int sor, double& ertek) const {
  if (CellaErtek(Oszlop(mezo)->currentText(), sor).tipus == CellaTipus::Ures) {
    ertek = 0;
    return true;
  }
  return Szam(mezo, sor, ertek);
}

// Fills the defaults, then lets the helpers overwrite them. The order matters: termekAdatok sets
// the VAT code and the tracking flags, which afakulcs and nyomonkovetes build on, and arak comes
// last because it needs the final price, quantity, VAT code and discount.
bool TBizonylatXLSImportForm::SorBeolvasas(int sor, QVariantMap& r) {
  if (!a->termekekBetoltve)
    termekekBeolvasasa();
  r[QStringLiteral("FEJID")] = 0;
  r[QStringLiteral("TERMEKID")] = 0;
  r[QStringLiteral("MENNYISEG")] = 1.0;
  r[QStringLiteral("AFAKOD")] = 0;
  // With a mapped column 0 is only a placeholder until raktar looks up the name. Otherwise the row
  // gets the warehouse picked on the page, or the document's own when there is no choice.
  if (Keszletkezeles || !FejTipus.isEmpty())
    r[QStringLiteral("RAKTARID")] = Megfeleltetve(QStringLiteral("Raktar")) ? 0
                                    : RaktarValaszthato                     ? RaktarCombo->currentData().toInt()
                                                                            : RaktarID;
  if (!FejTipus.isEmpty()) {
    r[QStringLiteral("FEJTIPUS")] = FejTipus;
    r[QStringLiteral("KESZLETVALTOZAS")] = 0;
    r[QStringLiteral("SULY")] = 0;
    r[QStringLiteral("TERFOGAT")] = 0;
  }
  // An incoming invoice has no KEDVEZMENY field, which arak then reads as 0.
  if (bejovo(BizonylatNev)) {
    r[QStringLiteral("SZAZALEKBANLEVONHATO")] = 100;
  } else {
    r[QStringLiteral("KEDVEZMENY")] = 0.0;
    r[QStringLiteral("ARKATEGID")] = 1;
  }
  if (!termekAdatok(sor, r) || !mennyiseg(sor, r))
    return false;
  // Returns nothing: a bad price is marked and the row goes on with 0, so its other cells are
  // still checked.
  egysegar(sor, r);
  if (!afakulcs(sor, r))
    return false;
  kedvezmeny(sor, r);
  // Replaces the product's own note, even when the cell is empty.
  if (Megfeleltetve(QStringLiteral("Megjegyzes"))) {
    QString megjegyzes;
    Megjegyzes(QStringLiteral("Megjegyzes"), sor, megjegyzes);
    r[QStringLiteral("MEGJEGYZES")] = megjegyzes.trimmed();
  }
  if (!raktar(sor, r) || !nyomonkovetes(sor, r))
    return false;
  return arak(sor, r);
}

// Finds the row's product by the chosen key and copies its data, letting mapped cells win over the
// product's own texts. False means that the row is left out.
bool TBizonylatXLSImportForm::termekAdatok(int sor, QVariantMap& r) {
  const int mod = TermekAzonCombo->currentIndex();
  const QString kulcsMezo = QString::fromLatin1(kKulcsMezok[mod]);
  QString kulcs;
  if (mod == AzonSorszam) {
    qint64 id = 0;
    if (!Egesz(Oszlop(kulcsMezo)->currentText(), sor, id)) {
      // Only a filled but unreadable cell is an error; an empty one leaves the key empty and the
      // row is passed over.
      if (CellaErtek(Oszlop(kulcsMezo)->currentText(), sor).tipus != CellaTipus::Ures)
        HibasCella(kulcsMezo, sor, QStringLiteral("hiányzó/érvénytelen sorszám!"));
    } else if (id > 0) {
      kulcs = QString::number(id);
    }
  }
  const std::pair<const char*, int> szovegek[] = {{"Megnevezes", 100}, {"Termekkod", 20}, {"Cikkszam", 20}};
  for (const auto& [mezo, hossz] : szovegek) {
    const QString m = QString::fromLatin1(mezo);
    if (!Megfeleltetve(m))
      continue;
    QString s;
    // The key keeps the text as read, while the stored field is cut to its length: a name of 120
    // characters is searched whole but stored as 100.
    SzovegBetubol(Oszlop(m)->currentText(), sor, TablaKorlat::Szoveg, QString(), s);
    if (m == kulcsMezo)
      kulcs = s;
    r[m.toUpper()] = s.left(hossz);
  }
  // No mark here, so blank rows within the range are skipped quietly.
  if (kulcs.isEmpty())
    return false;
  const TTermekTalalat t = a->termekek.value(TermekKulcs(kulcs));
  if (t.Darab == 0) {
    HibasCella(kulcsMezo, sor, QStringLiteral("azonosító alapján nem található termék!"));
    return false;
  }
  // With several matches no product is picked, as the wrong one could be booked.
  if (t.Darab > 1) {
    HibasCella(kulcsMezo, sor, QStringLiteral("rossz (több termékre) mutató azonosító!"));
    return false;
  }
  const QVariantMap& p = t.Termek;
  // These two documents take only products with stock keeping.
  if ((bevetelezes(BizonylatNev) || BizonylatNev == QStringLiteral("Átadás")) && !igen(p.value(QStringLiteral("KESZLETKEZELES")))) {
    HibasCella(kulcsMezo, sor, QStringLiteral("készletkezelést nem érintő tétel!"));
    return false;
  }
  r[QStringLiteral("TERMEKID")] = p.value(QStringLiteral("ID"));
  const std::pair<const char*, const char*> nevek[] = {
      {"Megnevezes", "MEGNEVEZES"}, {"Termekkod", "TERMEKKOD"}, {"Cikkszam", "CIKKSZAM"}};
  // Only unmapped fields are filled from the product; a mapped but empty cell stays empty.
  for (const auto& [mezo, oszlop] : nevek)
    if (!Megfeleltetve(QString::fromLatin1(mezo)))
      r[QString::fromLatin1(mezo).toUpper()] = szoveg(p.value(QString::fromLatin1(oszlop)));
  // Renamed after the loop, when the name is settled from either source; take removes the old key
  // so that both do not remain in the row.
  r[QStringLiteral("TERMEKNEV")] = r.take(QStringLiteral("MEGNEVEZES"));
  // Set anew for each product found; nyomonkovetes reads them for the same row.
  a->gyariszamos = igen(p.value(QStringLiteral("GYARISZAMOS")));
  a->lotos = igen(p.value(QStringLiteral("LOTKEZELES")));
  a->szavatossagos = igen(p.value(QStringLiteral("SZAVATOSSAG")));
  if (a->suly && !FejTipus.isEmpty()) {
    r[QStringLiteral("SULY")] = p.value(QStringLiteral("SULY")).toDouble();
    r[QStringLiteral("TERFOGAT")] = p.value(QStringLiteral("TERFOGAT")).toDouble();
  }
  r[QStringLiteral("VTSZ")] = szoveg(p.value(QStringLiteral("VTSZ")));
  r[QStringLiteral("MEE")] = szoveg(p.value(QStringLiteral("MEE")));
  r[QStringLiteral("AFAKOD")] = a->euKulcs > 0 ? a->euKulcs : p.value(QStringLiteral("AFAKOD")).toInt();
  const QString megjegyzes = szoveg(p.value(QStringLiteral("MEGJEGYZESSZLA")));
  // The product's invoice note is not carried over to incoming invoices, and a blank one is not
  // stored.
  if (!bejovo(BizonylatNev) && !megjegyzes.trimmed().isEmpty())
    r[QStringLiteral("MEGJEGYZES")] = megjegyzes;
  // A mapped column replaces the product's code, even with an empty text.
  if (Megfeleltetve(QStringLiteral("VTSZ"))) {
    QString vtsz;
    Szoveg(QStringLiteral("VTSZ"), sor, TablaKorlat::Szoveg, QString(), vtsz);
    r[QStringLiteral("VTSZ")] = vtsz.left(15);
  }
  return true;
}

bool TBizonylatXLSImportForm::mennyiseg(int sor, QVariantMap& r) {
  const QString mezo = QStringLiteral("Mennyiseg");
  // Unmapped, the quantity stays the 1 set by SorBeolvasas.
  if (!Megfeleltetve(mezo))
    return true;
  double m = 0;
  if (!szamCella(mezo, sor, m)) {
    HibasCella(mezo, sor, QStringLiteral("hiányzó/érvénytelen mennyiség!"));
    return false;
  }
  // Rounded before the tests: 0.004 at two decimals becomes 0 and is refused.
  m = KerekitesTizedesre(m, MennyisegTizedes);
  r[QStringLiteral("MENNYISEG")] = m;
  if (m == 0) {
    HibasCella(mezo, sor, QStringLiteral("0-ás mennyiség!"));
    return false;
  }
  // Internal documents refuse negatives outright, Bevételezés unless the box is ticked; the others
  // accept them.
  if (m < 0 && (belso(BizonylatNev) || (bevetelezes(BizonylatNev) && !NegativMennyisegBox->isChecked()))) {
    HibasCella(mezo, sor, QStringLiteral("negatív mennyiség!"));
    return false;
  }
  return true;
}

void TBizonylatXLSImportForm::egysegar(int sor, QVariantMap& r) {
  double ar = 0;
  if (Megfeleltetve(QStringLiteral("Ear")) && !szamCella(QStringLiteral("Ear"), sor, ar)) {
    HibasCella(QStringLiteral("Ear"), sor, QStringLiteral("hiányzó/érvénytelen egységár!"));
    ar = 0;
  }
  // AR only carries the price to arak, which takes it out of the row again.
  r[QStringLiteral("AR")] = KerekitesTizedesre(ar, TizedesEar);
}

bool TBizonylatXLSImportForm::afakulcs(int sor, QVariantMap& r) {
  const QString mezo = QStringLiteral("Afakulcs");
  if (Megfeleltetve(mezo)) {
    QString nev;
    Szoveg(mezo, sor, TablaKorlat::Szoveg, QString(), nev);
    // One search for each different name; an empty name is stored without a query.
    if (!a->afaNevek.contains(nev)) {
      Lekerdezes q(MainConnection);
      TAfakulcs kulcs;
      if (!nev.isEmpty())
        AfakulcsKeresesQueryvel(nev, false, q, kulcs);
      a->afaNevek.insert(nev, kulcs.ID);
    }
    // Overrides the code of the product and the EU code too, even when the name is unknown and
    // gives 0, which is refused below.
    r[QStringLiteral("AFAKOD")] = a->afaNevek.value(nev);
  }
  if (r.value(QStringLiteral("AFAKOD")).toInt() != 0)
    return true;
  const QString uzenet = QStringLiteral("hiányzó/érvénytelen ÁFA kulcs megnevezés!");
  // Without a mapped column the missing code comes from the product, so there is no cell to mark
  // and the whole row is reported.
  if (Megfeleltetve(mezo))
    HibasCella(mezo, sor, uzenet);
  else
    HibasSor(sor, uzenet);
  return false;
}

void TBizonylatXLSImportForm::kedvezmeny(int sor, QVariantMap& r) {
  const QString mezo = QStringLiteral("Kedvezmeny");
  if (!Megfeleltetve(mezo))
    return;
  double k = 0;
  // An empty cell means no discount; a filled one that cannot be read is marked, and the row goes
  // on with 0.
  if (CellaErtek(Oszlop(mezo)->currentText(), sor).tipus != CellaTipus::Ures && !Szazalek(mezo, sor, k)) {
    HibasCella(mezo, sor, QStringLiteral("hiányzó/érvénytelen kedvezmény!"));
    k = 0;
  }
  // 120 becomes 100 without a mark, while a value under the lower bound is both limited and
  // marked.
  k = qMin(KerekitesTizedesre(k, 2), 100.0);
  if (k < -10000) {
    k = -10000;
    HibasCella(mezo, sor, QStringLiteral("érvénytelen kedvezmény!"));
  }
  r[QStringLiteral("KEDVEZMENY")] = k;
}

bool TBizonylatXLSImportForm::raktar(int sor, QVariantMap& r) {
  const QString mezo = QStringLiteral("Raktar");
  if (!Megfeleltetve(mezo))
    return true;
  QString nev;
  Szoveg(mezo, sor, TablaKorlat::Szoveg, QString(), nev);
  // Unknown names are kept as well, so each name is looked up once per run.
  if (!a->raktarak.contains(nev))
    a->raktarak.insert(nev, RaktarAzonositoLekerdezes(nev));
  r[QStringLiteral("RAKTARID")] = a->raktarak.value(nev);
  if (a->raktarak.value(nev) != 0)
    return true;
  HibasCella(mezo, sor, QStringLiteral("ismeretlen raktár név!"));
  return false;
}

// Stores serial number, lot and expiry only for products tracked that way. A missing serial or lot
// is left out quietly, but a bad expiry date refuses the row.
bool TBizonylatXLSImportForm::nyomonkovetes(int sor, QVariantMap& r) {
  QString s;
  // One serial number stands for one piece, so with a quantity of 3 the cell is ignored.
  if (a->gyariszamos && Megfeleltetve(QStringLiteral("Gyariszam")) &&
      qAbs(r.value(QStringLiteral("MENNYISEG")).toDouble()) <= 1) {
    Szoveg(QStringLiteral("Gyariszam"), sor, TablaKorlat::Szoveg, QString(), s);
    if (!s.isEmpty())
      r[QStringLiteral("GYARISZAM")] = s;
  }
  if (a->lotos && Megfeleltetve(QStringLiteral("LOTazonosito"))) {
    Szoveg(QStringLiteral("LOTazonosito"), sor, TablaKorlat::Szoveg, QString(), s);
    if (!s.isEmpty())
      r[QStringLiteral("LOTAZONOSITO")] = s.left(20);
  }
  const QString mezo = QStringLiteral("SzavatossagIdo");
  if (!a->szavatossagos || !Megfeleltetve(mezo))
    return true;
  const QDate datum = cellaDatum(CellaErtek(Oszlop(mezo)->currentText(), sor));
  // An empty cell gives an invalid date and ends here too: once the column is mapped, a product
  // with expiry needs a date.
  if (!datum.isValid() || datum < QDate(1980, 1, 1) || datum > QDate(2099, 12, 31)) {
    HibasCella(mezo, sor, QStringLiteral("hiányzó/érvénytelen szavatossági idő!"));
    return false;
  }
  r[QStringLiteral("SZAVATOSSAGIDO")] = QDateTime(datum, QTime(0, 0));
  return true;
}

// Computes the row's amounts from the values gathered so far and refuses the row when they exceed
// the limits, before they are put into it.
bool TBizonylatXLSImportForm::arak(int sor, QVariantMap& r) {
  const bool bruttoAr = bolti(BizonylatNev) || ComboEarTipus->currentIndex() == 1;
  const TTetelArak arak = TetelArszamitas(r.take(QStringLiteral("AR")).toDouble(), bruttoAr,
                                          r.value(QStringLiteral("MENNYISEG")).toDouble(),
                                          a->kulcsok.value(r.value(QStringLiteral("AFAKOD")).toInt()),
                                          r.value(QStringLiteral("KEDVEZMENY")).toDouble(), TizedesEar, TizedesResz,
                                          !bolti(BizonylatNev));
  if (!TetelArakRendben(arak)) {
    HibasSor(sor, QStringLiteral("túl nagy tételösszeg!"));
    return false;
  }
  TetelArakIrasa(arak, !bejovo(BizonylatNev), r);
  return true;
}

void TBizonylatXLSImportForm::Iras(Lekerdezes& q) { SorokBeirasa(q, kTabla, *this); }

// Marks the import as completed; the installed function passes this on to the caller.
void TBizonylatXLSImportForm::Utomunka() { Importalva = true; }

void BizonylatXLSImportTelepitese() {
  SorImportAblakok().Excel = [](QWidget* szulo, TSorImportHivas& h) {
    TBizonylatXLSImportForm w(szulo);
    // Copies the caller's data into the form before it is shown, because showEvent already needs
    // BizonylatNev. After closing, only Importalva is handed back.
    static_cast<TSorImportHivas&>(w) = h;
    ModalMutat(&w);
    h.Importalva = w.Importalva;
  };
}
