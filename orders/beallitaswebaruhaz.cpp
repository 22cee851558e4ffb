/*
 * Runs a four-page wizard that creates, changes or removes one webshop connection and keeps its
 * values as settings named "RendXML ", a key and a suffix. Page 1 takes the shop type, link or key
 * and credentials, and reaches the shop before anything is stored; for two of the three types the
 * downloaded XML also supplies the element names or paths offered on pages 2 to 4. Those pages are
 * built, loaded, checked and saved from one field table, so a row there drives the whole life of a
 * field. The suffix of a new connection is fixed when page 1 is saved, which must come before a
 * later page is loaded or written. Going forward saves the page being left, going back saves
 * nothing.
 */
#include "orders/beallitaswebaruhaz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QHash>
#include <QSet>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/kulsoadat.h"
#include "common/sugobillentyu.h"
#include "common/titokmezo.h"
#include "orders/szinkrontorzs.h"
#include "orders/unas.h"
#include "orders/webaruhazfeltoltesbeall.h"
#include "orders/webshopkapcsolat.h"
#include "orders/webshopmezok.h"
#include "orders/webshopletoltes.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/felulet.h"
#include "platform/ui/uzenetek.h"
#include "session/keptar.h"

namespace {

// Stands in as the suffix of a connection that has not been saved yet. elsoLapMentes replaces it
// with a real one before its first write, so no setting is stored under it here.
const QString kUjUtotag = QStringLiteral("_UJ");
// Shown in the link field in place of the password inside the link. link() swaps the real password
// back in, and elsoLapEllenorzes refuses a link that still holds the mask.
const QString kJelszoMaszk = QStringLiteral("*****");
// Placeholder of the key field when a UNAS key is stored but not displayed; it is not field text,
// so link() still sees an empty field.
const QString kValtozatlan = QStringLiteral("(változatlan)");
// Distinct element paths a sample file may offer the path builder: real
// order files have a few hundred, and the list holds each whole path.
constexpr int kUtvonalak = 1000;

// One element field: its page (2 to 4), column, key, caption, whether it is
// mandatory and the pairing kind of its "Azonosítás" button. A field
// without a key is a heading.
struct TElemMezo {
  // The page number is one higher than the page's index in Lapok, because page 1 is built
  // separately and sits at index 0.
  int lap;
  // 0 is the left and 1 the right half of the page; elemLap multiplies it by 3 to get the first
  // grid column.
  int oszlop;
  // The same key serves as the combo's object name, as its key in m_elemek and as part of the
  // setting's name, so renaming one orphans the values already stored.
  const char* kulcs;
  const char* felirat;
  // May be true only in a row that has a key: lapEllenorzes looks up the combo of a mandatory row
  // without testing the key first.
  bool kotelezo;
  // Passed on unchanged as ParositasTipus of the pairing window; null means the row gets no
  // button.
  const char* parositas;
};

// The rows appear on their page in this order, counted separately for the two columns. TagOrder,
// TagItem and TagKelt have extra widgets attached in elemLap, and lapBetoltes relies on the date
// format combo created with TagKelt, so these keys can't be dropped from the table alone.
const TElemMezo kElemMezok[] = {
    {2, 0, "TagOrder", "Szekció azonosító*:", true, nullptr},
    {2, 0, "TagIktatoszam", "Rendelés száma*:", true, nullptr},
    {2, 0, "TagKelt", "Rendelés dátuma:", false, nullptr},
    {2, 0, "TagDevizanem", "Pénznem:", false, nullptr},
    {2, 0, "TagFizmod", "Fizetési mód:", false, "F"},
    {2, 0, "TagSzallmod", "Szállítási mód:", false, "Z"},
    {2, 0, "TagKuponkod", "Kuponkód:", false, nullptr},
    {2, 0, "TagCsoport1", "Csoport:", false, "M"},
    {2, 0, "TagMegjegyzes", "Megjegyzés:", false, nullptr},
    {3, 0, "TagUgyfelnev", "Név*:", true, nullptr},
    {3, 0, nullptr, "Számlázási cím:", false, nullptr},
    {3, 0, "TagSzlaorszag", "Ország:", false, nullptr},
    {3, 0, "TagSzlairsz", "Irányítószám:", false, nullptr},
    {3, 0, "TagSzlavaros", "Város:", false, nullptr},
    {3, 0, "TagSzlacim", "Utca, házszám:", false, nullptr},
    {3, 0, nullptr, "Postázási (szállítási) cím:", false, nullptr},
    {3, 0, "TagPosnev", "Név (címzett):", false, nullptr},
    {3, 0, "TagPosorszag", "Ország:", false, nullptr},
    {3, 0, "TagPosirsz", "Irányítószám:", false, nullptr},
    {3, 0, "TagPosvaros", "Város:", false, nullptr},
    {3, 0, "TagPoscim", "Utca, házszám:", false, nullptr},
    {3, 1, nullptr, "Egyéb adatok:", false, nullptr},
    {3, 1, "TagKapcsolattarto", "Kapcsolattartó:", false, nullptr},
    {3, 1, "TagTelefon", "Telefonszám:", false, nullptr},
    {3, 1, "TagFax", "FAX:", false, nullptr},
    {3, 1, "TagEmail", "E-mail cím:", false, nullptr},
    {3, 1, "TagAdoszam", "Adószám:", false, nullptr},
    {3, 1, "TagEuadoszam", "EU adószám:", false, nullptr},
    {4, 0, "TagItem", "Szekció azonosító*:", true, nullptr},
    {4, 0, "TagTermeknev", "Termék neve*:", true, nullptr},
    {4, 0, "TagTermekkod", "Termékkód:", false, nullptr},
    {4, 0, "TagCikkszam", "Cikkszám:", false, nullptr},
    {4, 0, "TagVtsz", "Vtsz/Szj/Teszor:", false, nullptr},
    {4, 0, "TagMee", "Mennyiségi egység:", false, nullptr},
    {4, 1, "TagMennyiseg", "Mennyiség:", false, nullptr},
    {4, 1, "TagEarnetto", "Egységár (nettó):", false, nullptr},
    {4, 1, "TagEarbrutto", "Egységár (bruttó):", false, nullptr},
    {4, 1, "TagAfa", "ÁFA kulcs:", false, nullptr},
    {4, 1, "TagKedvezmeny", "Kedvezmény %:", false, nullptr},
    {4, 1, "TagTetelmegjegyzes", "Megjegyzés:", false, nullptr},
};

// Indexed by page number minus one.
const char* const kLapCimek[] = {"1. lépés: Webáruház megadása", "2. lépés: Beállítások megadása (megrendelés adatai)",
                                 "3. lépés: Beállítások megadása (vevő adatai)",
                                 "4. lépés: Beállítások megadása (megrendelt tételek)"};
// The first text belongs to TagOrder on page 2, the second to TagItem on page 4; elemLap picks by
// the result of comparing the page number with 4.
const char* const kSzekcioMegjegyzes[] = {"(Bekezdés neve, ahol a beállítások találhatók, pl. /Orders/Order) ",
                                          "(Bekezdés neve, ahol a beállítások találhatók, pl. /Orders/Order/Items/Item) "};
// In the same order as the entries of ComboTermekAzon. The index chosen there selects the text
// that is stored, so both lists must be reordered together.
const char* const kTermekAzonositok[] = {"MEGNEVEZES", "TERMEKKOD", "CIKKSZAM", "VTSZ"};

// The location a type proposes for an element key that is not stored.
QString alapertelmezettTagUtvonal(const QString& tipus, const QString& kulcs) {
  // Built on the first call and kept afterwards. A key without an entry, such as TagVtsz or
  // TagCsoport1, yields an empty string, which leaves its field blank.
  static const QHash<QString, QString> unas = [] {
    // The prefixes keep the trailing slash where a name follows directly; the item path has none
    // because it is also the value of TagItem itself.
    const QString rendeles = QStringLiteral("/Orders/Order/");
    const QString szamla = rendeles + QStringLiteral("Customer/Addresses/Invoice/");
    const QString szallitas = rendeles + QStringLiteral("Customer/Addresses/Shipping/");
    const QString tetel = rendeles + QStringLiteral("Items/Item");
    return QHash<QString, QString>{
        {QStringLiteral("TagOrder"), QStringLiteral("/Orders/Order")},
        {QStringLiteral("TagIktatoszam"), rendeles + QStringLiteral("Key")},
        {QStringLiteral("TagKelt"), rendeles + QStringLiteral("Date")},
        {QStringLiteral("TagDevizanem"), rendeles + QStringLiteral("Currency")},
        {QStringLiteral("TagFizmod"), rendeles + QStringLiteral("Payment/Name")},
        {QStringLiteral("TagSzallmod"), rendeles + QStringLiteral("Shipping/Name")},
        {QStringLiteral("TagKuponkod"), rendeles + QStringLiteral("Coupon")},
        {QStringLiteral("TagMegjegyzes"), rendeles + QStringLiteral("Comments/Comment/Text")},
        {QStringLiteral("TagUgyfelnev"), szamla + QStringLiteral("Name")},
        {QStringLiteral("TagSzlaorszag"), szamla + QStringLiteral("Country")},
        {QStringLiteral("TagSzlairsz"), szamla + QStringLiteral("ZIP")},
        {QStringLiteral("TagSzlavaros"), szamla + QStringLiteral("City")},
        {QStringLiteral("TagSzlacim"), szamla + QStringLiteral("Street")},
        {QStringLiteral("TagPosnev"), szallitas + QStringLiteral("Name")},
        {QStringLiteral("TagPosorszag"), szallitas + QStringLiteral("Country")},
        {QStringLiteral("TagPosirsz"), szallitas + QStringLiteral("ZIP")},
        {QStringLiteral("TagPosvaros"), szallitas + QStringLiteral("City")},
        {QStringLiteral("TagPoscim"), szallitas + QStringLiteral("Street")},
        {QStringLiteral("TagKapcsolattarto"), rendeles + QStringLiteral("Customer/Contact/Name")},
        {QStringLiteral("TagTelefon"), rendeles + QStringLiteral("Customer/Contact/Mobile")},
        {QStringLiteral("TagFax"), rendeles + QStringLiteral("Customer/Contact/Phone")},
        {QStringLiteral("TagEmail"), rendeles + QStringLiteral("Customer/Email")},
        {QStringLiteral("TagAdoszam"), szamla + QStringLiteral("TaxNumber")},
        {QStringLiteral("TagEuadoszam"), szamla + QStringLiteral("EUTaxNumber")},
        {QStringLiteral("TagItem"), tetel},
        {QStringLiteral("TagTermeknev"), tetel + QStringLiteral("/Name")},
        {QStringLiteral("TagTermekkod"), tetel + QStringLiteral("/Id")},
        {QStringLiteral("TagCikkszam"), tetel + QStringLiteral("/Sku")},
        {QStringLiteral("TagMee"), tetel + QStringLiteral("/Unit")},
        {QStringLiteral("TagMennyiseg"), tetel + QStringLiteral("/Quantity")},
        {QStringLiteral("TagEarnetto"), tetel + QStringLiteral("/PriceNet")},
        {QStringLiteral("TagEarbrutto"), tetel + QStringLiteral("/PriceGross")},
        {QStringLiteral("TagAfa"), tetel + QStringLiteral("/Vat")},
    };
  }();
  // Unlike the UNAS table, this one mixes three kinds of value: whole paths, bare element names
  // such as "paymentCity", and the word "Autodetect". Code that handles these values can't assume
  // a leading slash.
  static const QHash<QString, QString> shoprenter = [] {
    const QString elem = QStringLiteral("/response/items/item");
    const QString termek = elem + QStringLiteral("/orderProducts");
    const QString automatikus = QStringLiteral("Autodetect");
    return QHash<QString, QString>{
        {QStringLiteral("TagOrder"), elem},
        {QStringLiteral("TagIktatoszam"), elem + QStringLiteral("/innerId")},
        {QStringLiteral("TagKelt"), elem + QStringLiteral("/dateCreated")},
        {QStringLiteral("TagDevizanem"), elem + QStringLiteral("/currency/code")},
        {QStringLiteral("TagFizmod"), QStringLiteral("paymentMethodName")},
        {QStringLiteral("TagSzallmod"), QStringLiteral("shippingMethodLocalizedName")},
        {QStringLiteral("TagKuponkod"), elem + QStringLiteral("/coupon/code")},
        {QStringLiteral("TagMegjegyzes"), elem + QStringLiteral("/comment")},
        {QStringLiteral("TagUgyfelnev"), automatikus},
        {QStringLiteral("TagSzlacim"), automatikus},
        {QStringLiteral("TagPosnev"), automatikus},
        {QStringLiteral("TagPoscim"), automatikus},
        {QStringLiteral("TagKapcsolattarto"), automatikus},
        {QStringLiteral("TagSzlaorszag"), QStringLiteral("paymentCountryName")},
        {QStringLiteral("TagSzlairsz"), QStringLiteral("paymentPostcode")},
        {QStringLiteral("TagSzlavaros"), QStringLiteral("paymentCity")},
        {QStringLiteral("TagPosorszag"), QStringLiteral("shippingCountryName")},
        {QStringLiteral("TagPosirsz"), QStringLiteral("shippingPostcode")},
        {QStringLiteral("TagPosvaros"), QStringLiteral("shippingCity")},
        {QStringLiteral("TagTelefon"), elem + QStringLiteral("/phone")},
        {QStringLiteral("TagFax"), elem + QStringLiteral("/fax")},
        {QStringLiteral("TagEmail"), elem + QStringLiteral("/email")},
        {QStringLiteral("TagAdoszam"), elem + QStringLiteral("/taxNumber")},
        {QStringLiteral("TagItem"), termek},
        {QStringLiteral("TagTermeknev"), termek + QStringLiteral("/name")},
        {QStringLiteral("TagTermekkod"), termek + QStringLiteral("/productInnerId")},
        {QStringLiteral("TagCikkszam"), termek + QStringLiteral("/sku")},
        {QStringLiteral("TagMennyiseg"), termek + QStringLiteral("/stock1")},
        {QStringLiteral("TagEarnetto"), termek + QStringLiteral("/price")},
        {QStringLiteral("TagAfa"), termek + QStringLiteral("/taxRate")},
    };
  }();
  // The comparison is case-sensitive and expects the texts of ComboWebaruhazTipus. The third type
  // has no proposals, so its fields start empty unless a value is stored.
  if (tipus == QLatin1String("UNAS"))
    return unas.value(kulcs);
  return tipus == QLatin1String("Shoprenter") ? shoprenter.value(kulcs) : QString();
}

// Puts the setting name together: the key "TagOrder" with the suffix "_UJ" gives "RendXML
// TagOrder_UJ". The space after the prefix is part of the stored name, and linkFoglalt searches
// for names of this form.
QString rendXml(const QString& nev, const QString& utotag) { return QStringLiteral("RendXML ") + nev + utotag; }


// Italic explanatory text. It wraps by default; callers that place it beside a field turn wrapping
// off so the note stays on one line.
QLabel* megjegyzes(const QString& szoveg, QWidget* szulo) {
  auto* l = new QLabel(szoveg, szulo);
  l->setWordWrap(true);
  QFont f = l->font();
  f.setItalic(true);
  l->setFont(f);
  return l;
}



}  // namespace

// Builds the pages and buttons but reads no settings: the opener can set WebaruhazKulcs only after
// construction, so loading waits for ElsoMegjelenes.
TBeallitasWebaruhazForm::TBeallitasWebaruhazForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("BeallitasWebaruhazForm"));
  setWindowTitle(QStringLiteral("Webáruház kapcsolat beállítása"));
  auto* fo = new QVBoxLayout(this);
  Fejlec = FejFeliratKeszites(this, fo, windowTitle());
  Lapok = new QStackedWidget(this);
  Lapok->setObjectName(QStringLiteral("Lapok"));
  // The order of insertion matters, since the page methods convert between page number and stack
  // index by adding or subtracting one.
  Lapok->addWidget(elsoLap());
  for (int lap = 2; lap <= 4; ++lap)
    Lapok->addWidget(elemLap(lap));
  fo->addWidget(Lapok, 1);
  auto* gombok = new QHBoxLayout;
  auto* sugo = KepesGomb(this, QStringLiteral("HelpBtn"), QStringLiteral("Segítség [F1]"), QStringLiteral("smhelp16"));
  gombok->addWidget(sugo);
  const QString sugoTema = QStringLiteral("beallitasok_webaruhaz.htm");
  connect(sugo, &QPushButton::clicked, this, [sugoTema] { SugoMegnyitas(sugoTema); });
  SugoBillentyu(this, sugoTema);
  gombok->addStretch(1);
  VisszaBtn = KepesGomb(this, QStringLiteral("VisszaBtn"), QStringLiteral("&Vissza"), QStringLiteral("ElozoOldal"));
  TovabbBtn = KepesGomb(this, QStringLiteral("TovabbBtn"), QStringLiteral("&Tovább"), QStringLiteral("KovetkezoOldal"));
  BezarasBtn = KepesGomb(this, QStringLiteral("BezarasBtn"), QStringLiteral("Bezárás"), QStringLiteral("Megse"));
  for (QPushButton* b : {VisszaBtn, TovabbBtn, BezarasBtn})
    gombok->addWidget(b);
  fo->addLayout(gombok);
  connect(TovabbBtn, &QPushButton::clicked, this, [this] { TovabbClick(); });
  connect(VisszaBtn, &QPushButton::clicked, this, [this] { VisszaClick(); });
  connect(BezarasBtn, &QPushButton::clicked, this, &QDialog::reject);
  BeviteliAblak(TovabbBtn);
}

// Creates every widget of page 1 for the three shop types at once. TipusValtozas later shows the
// ones that belong to the selected type, so changing the type loses no typed text.
QWidget* TBeallitasWebaruhazForm::elsoLap() {
  auto* lap = new QWidget(this);
  auto* v = new QVBoxLayout(lap);
  auto* cim = new QLabel(QString::fromUtf8(kLapCimek[0]), lap);
  QFont vastag = cim->font();
  vastag.setBold(true);
  cim->setFont(vastag);
  v->addWidget(cim);
  auto* g = new QGridLayout;
  v->addLayout(g);
  int sor = 0;
  // Adds a labelled row and moves the shared row counter on. The label is returned so that a
  // caller can hide it together with its field.
  const auto mezo = [&](const QString& felirat, QWidget* w) {
    auto* l = new QLabel(felirat, lap);
    l->setBuddy(w);
    g->addWidget(l, sor, 0);
    g->addWidget(w, sor++, 1);
    return l;
  };
  // The order is fixed by ElsoMegjelenes, which selects by index: 0 Shoprenter, 1 UNAS, 2 anything
  // else. The texts matter too, because tipus() returns them and elsoLapMentes stores them.
  ComboWebaruhazTipus = WebshopValaszto(lap, "ComboWebaruhazTipus",
                                 {QStringLiteral("Shoprenter"), QStringLiteral("UNAS"), QStringLiteral("Egyéb")});
  mezo(QStringLiteral("Webáruház típusa:"), ComboWebaruhazTipus);
  EditWebaruhazNeve = WebshopSzovegMezo(lap, "EditWebaruhazNeve");
  mezo(QStringLiteral("Webáruház elnevezése:"), EditWebaruhazNeve);
  g->addWidget(megjegyzes(QStringLiteral("(A program ezen a néven fog hivatkozni a webáruházra az egyes üzenetekben és "
                                         "menüpontokban) "),
                          lap),
               sor++, 1);
  LinkFelirat = new QLabel(lap);
  LinkFelirat->setWordWrap(true);
  g->addWidget(LinkFelirat, sor++, 0, 1, 2);
  FilenevKiir = WebshopSzovegMezo(lap, "FilenevKiir");
  g->addWidget(FilenevKiir, sor++, 0, 1, 2);
  LinkMegjegyzes = megjegyzes(QString(), lap);
  g->addWidget(LinkMegjegyzes, sor++, 0, 1, 2);
  CBNapok = WebshopValaszto(lap, "CBNapok", {});
  // The number of days travels as item data, so napok() doesn't have to parse the caption. The
  // list includes 7, which ElsoMegjelenes falls back on.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 10, 14, 31})
    CBNapok->addItem(QString::number(n) + QStringLiteral(" nap"), n);
  NapokFelirat = mezo(QStringLiteral("Letöltés max. időintervalluma:"), CBNapok);

  ComboUNASLetoltesmod = WebshopValaszto(lap, "ComboUNASLetoltesmod",
                                  {QStringLiteral("Csak számlázható állapotú rendelések letöltése"),
                                   QStringLiteral("Minden (még nem számlázott) rendelés letöltése")});
  ComboUNASSzamlazva = WebshopValaszto(lap, "ComboUNASSzamlazva",
                                {QStringLiteral("Letöltést követően"),
                                 QStringLiteral("Megrendelés számlázását/elintézését követően")});
  // Labels and fields go into one list so that they are shown and hidden together. The braced list
  // is evaluated from left to right, which keeps the grid rows in the written order although
  // mezo() changes the row counter.
  m_unasMezok = {mezo(QStringLiteral("Rendelések letöltésének módja:"), ComboUNASLetoltesmod), ComboUNASLetoltesmod,
                 mezo(QStringLiteral("Számlázva státusz állítása:"), ComboUNASSzamlazva), ComboUNASSzamlazva};
  EditUser = WebshopSzovegMezo(lap, "EditUser");
  EditPass = WebshopSzovegMezo(lap, "EditPass");
  EditPass->setEchoMode(QLineEdit::Password);
  // An edited link takes neither stored password along: the API password
  // and the password inside the link are typed again.
  TitokKiszolgalohozKotes(EditPass, {FilenevKiir}, [this] { m_linkJelszo.clear(); });
  // Left empty here; ElsoMegjelenes fills it from the database with the VAT keys of rate 0.
  Combo0asAFA = WebshopValaszto(lap, "Combo0asAFA", {});
  m_shoprenterMezok = {mezo(QStringLiteral("API felhasználónév:"), EditUser), EditUser,
                       mezo(QStringLiteral("API jelszó:"), EditPass), EditPass,
                       mezo(QStringLiteral("0%-os ÁFA kulcs azonosítása:"), Combo0asAFA), Combo0asAFA};

  CBUtvonalVarazslo = new QCheckBox(QStringLiteral("Útvonal megadása varázsló segítségével"), lap);
  CBUtvonalVarazslo->setObjectName(QStringLiteral("CBUtvonalVarazslo"));
  g->addWidget(CBUtvonalVarazslo, sor++, 0, 1, 2);
  UtvonalGroup = new QGroupBox(lap);
  UtvonalGroup->setObjectName(QStringLiteral("UtvonalGroup"));
  auto* ug = new QGridLayout(UtvonalGroup);
  ComboFajlHelye = WebshopValaszto(UtvonalGroup, "ComboFajlHelye",
                            {QStringLiteral("Weboldal"), QStringLiteral("FTP tárhely"), QStringLiteral("Helyi lemez")});
  // No location is selected at first. The value -1 tells the wizard's check box handler that it
  // may still derive the location from the link.
  ComboFajlHelye->setCurrentIndex(-1);
  EditHonlap = WebshopSzovegMezo(UtvonalGroup, "EditHonlap");
  EditFajlNev = WebshopSzovegMezo(UtvonalGroup, "EditFajlNev");
  EditAlkonyvtar = WebshopSzovegMezo(UtvonalGroup, "EditAlkonyvtar");
  EditFtpUser = WebshopSzovegMezo(UtvonalGroup, "EditFtpUser");
  EditFtpPass = WebshopSzovegMezo(UtvonalGroup, "EditFtpPass");
  EditFtpPass->setEchoMode(QLineEdit::Password);
  EditFtpPort = WebshopSzamMezo(UtvonalGroup, "EditFtpPort", 5);
  TallozasBtn = KepesGomb(UtvonalGroup, QStringLiteral("TallozasBtn"), QStringLiteral("T&allózás"),
                          QStringLiteral("SMKereses"));
  // Describes the rows of the path wizard: caption, field and an optional example that goes to the
  // third column.
  const struct {
    const char* felirat;
    QWidget* mezo;
    const char* pelda;
  } utvonalMezok[] = {{"Fájl helye:", ComboFajlHelye, nullptr},
                      {"Honlap címe:", EditHonlap, nullptr},
                      {"Fájl neve:", EditFajlNev, "(pl.: megrendeles.xml)"},
                      {"Fájl alkönyvtárban:", EditAlkonyvtar, "(pl.: letoltes/rendelesek)"},
                      {"FTP felhasználó:", EditFtpUser, nullptr},
                      {"FTP jelszó:", EditFtpPass, nullptr},
                      {"FTP port:", EditFtpPort, "(opcionális!)"}};
  int us = 0;
  for (const auto& m : utvonalMezok) {
    auto* l = new QLabel(QString::fromUtf8(m.felirat), UtvonalGroup);
    l->setBuddy(m.mezo);
    ug->addWidget(l, us, 0);
    ug->addWidget(m.mezo, us, 1);
    if (m.pelda) {
      QLabel* pelda = megjegyzes(QString::fromUtf8(m.pelda), UtvonalGroup);
      pelda->setWordWrap(false);
      ug->addWidget(pelda, us, 2);
    }
    ++us;
  }
  // The button takes the third cell of the first row, which is free because the location field has
  // no example. That row isn't among those hidden on a change of location.
  ug->addWidget(TallozasBtn, 0, 2);
  g->addWidget(UtvonalGroup, sor++, 0, 1, 2);
  g->setColumnStretch(1, 1);
  v->addStretch(1);

  // Connected after the widgets of the page exist, because TipusValtozas touches many of them
  // without checking for null.
  connect(ComboWebaruhazTipus, &QComboBox::currentIndexChanged, this, [this] { TipusValtozas(); });
  // When the wizard is opened with no location chosen, the start of the link decides: empty or
  // "HTTP" selects the website, "FTP" the FTP storage, and anything else, such as a drive path,
  // the local disk. A location chosen earlier is left alone.
  connect(CBUtvonalVarazslo, &QCheckBox::toggled, this, [this](bool be) {
    UtvonalGroup->setVisible(be);
    if (be && ComboFajlHelye->currentIndex() < 0) {
      const QString l = link();
      ComboFajlHelye->setCurrentIndex(l.isEmpty() || l.startsWith(QLatin1String("HTTP"), Qt::CaseInsensitive) ? 0
                                      : l.startsWith(QLatin1String("FTP"), Qt::CaseInsensitive)                ? 1
                                                                                                              : 2);
    }
  });
  // Adapts the wizard to the location: host, file and subdirectory for website and FTP, login and
  // port for FTP only, the browse button for the local disk only.
  connect(ComboFajlHelye, &QComboBox::currentIndexChanged, this, [this, ug](int hely) {
    // A field goes and comes with its label and example.
    const auto sor = [ug](QWidget* mezo, bool lathato) {
      // The row is looked up from the field's place in the grid rather than counted, so rows can
      // be added or moved in the table above without changing this code.
      int s = 0, o = 0, ss = 0, os = 0;
      ug->getItemPosition(ug->indexOf(mezo), &s, &o, &ss, &os);
      for (int i = 0; i < ug->columnCount(); ++i)
        if (QLayoutItem* elem = ug->itemAtPosition(s, i); elem && elem->widget())
          elem->widget()->setVisible(lathato);
    };
    for (QWidget* w : {EditHonlap, EditFajlNev, EditAlkonyvtar})
      sor(w, hely == 0 || hely == 1);
    for (QWidget* w : {EditFtpUser, EditFtpPass, EditFtpPort})
      sor(w, hely == 1);
    TallozasBtn->setVisible(hely == 2);
    // For the local disk the link stays as it is until a file is picked with the browse button.
    if (hely == 0 || hely == 1)
      UtvonalEpites();
  });
  // textEdited reports typing by the user but not setText, so filling these fields from code
  // wouldn't rebuild the link.
  for (QLineEdit* e : {EditHonlap, EditFajlNev, EditAlkonyvtar, EditFtpUser, EditFtpPass, EditFtpPort})
    connect(e, &QLineEdit::textEdited, this, [this] { UtvonalEpites(); });
  connect(TallozasBtn, &QPushButton::clicked, this, [this] {
    const QString fajl = Felulet().fajlMegnyitas(this, QStringLiteral("XML állomány megnyitása"), QString(),
                                                 QStringLiteral("XML fájlok (*.xml)"));
    // A cancelled dialog returns an empty name and the link is kept. A chosen path goes through
    // linkMegjelenites, so a password remembered from an earlier link is dropped as well.
    if (!fajl.isEmpty())
      linkMegjelenites(fajl);
  });
  return lap;
}

// Builds page 2, 3 or 4 from the rows of the field table that carry its number. The combos are
// left empty, because their lists and texts depend on page 1 and are filled by lapBetoltes.
QWidget* TBeallitasWebaruhazForm::elemLap(int lapSzam) {
  auto* lap = new QWidget(this);
  auto* v = new QVBoxLayout(lap);
  auto* cim = new QLabel(QString::fromUtf8(kLapCimek[lapSzam - 1]), lap);
  QFont vastag = cim->font();
  vastag.setBold(true);
  cim->setFont(vastag);
  v->addWidget(cim);
  v->addWidget(new QLabel(QStringLiteral("Adja meg, hogy az XML fájlban melyik adatok felelnek meg az alábbi mezőknek:"), lap));
  v->addWidget(megjegyzes(QStringLiteral("(A kötelezően megadandó mező *-al jelölve!) "), lap));
  auto* g = new QGridLayout;
  v->addLayout(g);
  // One row counter per half of the page, so the two columns grow independently.
  int sorok[2] = {0, 0};
  for (const TElemMezo& m : kElemMezok) {
    if (m.lap != lapSzam)
      continue;
    // A field uses up to three grid columns: label, combo and an extra such as a button. The left
    // half therefore takes columns 0 to 2 and the right half 3 to 5.
    const int oszlop = m.oszlop * 3;
    int& sor = sorok[m.oszlop];
    auto* felirat = new QLabel(QString::fromUtf8(m.felirat), lap);
    // A heading has no combo and no entry in m_elemek, which is why loading and saving skip rows
    // without a key.
    if (!m.kulcs) {
      QFont f = felirat->font();
      f.setBold(true);
      felirat->setFont(f);
      g->addWidget(felirat, sor++, oszlop, 1, 3);
      continue;
    }
    auto* c = new QComboBox(lap);
    c->setObjectName(QLatin1String(m.kulcs));
    c->setEditable(true);
    // A typed path remains the field's text only. It isn't added to the list, which is meant to
    // hold what the downloaded file contains.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->lineEdit()->setMaxLength(255);
    c->setMinimumWidth(220);
    // Keeps the width independent of the entries; otherwise a long element path in the list would
    // widen the whole page.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    felirat->setBuddy(c);
    // The other page methods reach the combo through this map by the key of the field table.
    m_elemek.insert(QLatin1String(m.kulcs), c);
    g->addWidget(felirat, sor, oszlop);
    g->addWidget(c, sor, oszlop + 1);
    const QString kulcs = QLatin1String(m.kulcs);
    // The name and address fields repeat their whole text as a tooltip, since a path can be longer
    // than the visible part of the field.
    if (kulcs == QLatin1String("TagUgyfelnev") || kulcs.startsWith(QLatin1String("TagSzla")) ||
        kulcs.startsWith(QLatin1String("TagPos")))
      connect(c, &QComboBox::currentTextChanged, c, [c](const QString& t) { c->setToolTip(t); });
    if (m.parositas) {
      auto* b = new QPushButton(QStringLiteral("Azonosítás"), lap);
      b->setObjectName(QStringLiteral("Azonositas") + QLatin1String(m.parositas));
      // A copy of the letter is captured by the click handler, as the handler runs long after this
      // loop has ended.
      const QString tipus = QLatin1String(m.parositas);
      connect(b, &QPushButton::clicked, this, [this, tipus] { TorzsadatSzinkronMeghivasa(tipus); });
      g->addWidget(b, sor, oszlop + 2);
    }
    if (kulcs == QLatin1String("TagOrder") || kulcs == QLatin1String("TagItem")) {
      // The note takes its own row across the page.
      QLabel* szekcio = megjegyzes(QString::fromUtf8(kSzekcioMegjegyzes[lapSzam == 4]), lap);
      szekcio->setWordWrap(false);
      // The increment moves the left column to the note's row, and the one at the end of the loop
      // moves it past. On page 4 TagItem is in row 0 and its note in row 1, so the right column is
      // pushed to row 2 and doesn't collide with the note.
      g->addWidget(szekcio, ++sor, oszlop + 1, 1, -1);
      sorok[1] = qMax(sorok[1], sor + 1);
    }
    // The date format goes to the third cell of the row, which is free because TagKelt has no
    // pairing button.
    if (kulcs == QLatin1String("TagKelt")) {
      ComboKeltFormatum = WebshopValaszto(lap, "ComboKeltFormatum",
                                   {QStringLiteral("ÉÉÉÉ-HH-NN"), QStringLiteral("NN-HH-ÉÉÉÉ"), QStringLiteral("HH-NN-ÉÉÉÉ")});
      auto* h = new QHBoxLayout;
      h->addWidget(new QLabel(QStringLiteral("Formátum:"), lap));
      h->addWidget(ComboKeltFormatum);
      g->addLayout(h, sor, oszlop + 2);
    }
    ++sor;
  }
  g->setColumnStretch(1, 1);
  if (lapSzam == 4)
    g->setColumnStretch(4, 1);
  // First row below both columns. On page 4 the left column ends with 7 and the right with 8, so
  // the closing widgets go to row 8.
  const int utolso = qMax(sorok[0], sorok[1]);
  if (lapSzam == 2) {
    // Created for any shop type; lapBetoltes shows it for Shoprenter only.
    CBOrderTotals = new QCheckBox(QStringLiteral("Szállítási- és egyéb költségek, kupon kedvezmények letöltése"), lap);
    CBOrderTotals->setObjectName(QStringLiteral("CBOrderTotals"));
    g->addWidget(CBOrderTotals, utolso, 0, 1, 3);
  } else if (lapSzam == 4) {
    ComboTermekAzon = WebshopValaszto(lap, "ComboTermekAzon",
                               {QStringLiteral("Terméknév alapján"), QStringLiteral("Termékkód alapján"),
                                QStringLiteral("Cikkszám alapján"), QStringLiteral("Vtsz\\Szj\\Teszor alapján")});
    g->addWidget(new QLabel(QStringLiteral("Termék azonosítás:"), lap), utolso, 0);
    g->addWidget(ComboTermekAzon, utolso, 1);
    // Filled and shown by ElsoMegjelenes when there is more than one warehouse; otherwise it is
    // hidden and lapMentes leaves its setting alone.
    RaktarCombo = WebshopValaszto(lap, "RaktarCombo", {});
    RaktarFelirat = new QLabel(QStringLiteral("Érintett raktár:"), lap);
    g->addWidget(RaktarFelirat, utolso, 3);
    g->addWidget(RaktarCombo, utolso, 4);
  }
  v->addStretch(1);
  return lap;
}

// The visible text is the type's identifier throughout the class, so rewording an entry of the
// combo would break the comparisons and the stored type.
QString TBeallitasWebaruhazForm::tipus() const { return ComboWebaruhazTipus->currentText(); }

int TBeallitasWebaruhazForm::napok() const { return CBNapok->currentData().toInt(); }

// Gives the link or key that is really used, as opposed to the text displayed. Checks, downloads
// and saving go through here so that neither the mask nor an empty key field is taken for the
// value.
QString TBeallitasWebaruhazForm::link() const {
  QString l = FilenevKiir->text().trimmed();
  // An empty field means "keep the stored key" for UNAS. With no stored key the result is empty
  // too and the length check on page 1 catches it.
  if (l.isEmpty() && tipus() == QLatin1String("UNAS"))
    return m_unasKulcs;
  // With the remembered password "x1" the part ":*****@" becomes ":x1@". If the password was
  // forgotten after an edit, the mask stays in the result and elsoLapEllenorzes asks for it again.
  if (!m_linkJelszo.isEmpty())
    l.replace(QLatin1Char(':') + kJelszoMaszk + QLatin1Char('@'), QLatin1Char(':') + m_linkJelszo + QLatin1Char('@'));
  return l;
}

// Displays a link with its password masked and remembers that password for link(). A link without
// a login part is shown as it is and clears the remembered one, so an old password can't slip into
// a new link.
void TBeallitasWebaruhazForm::linkMegjelenites(const QString& l) {
  // Group 2 is greedy and runs to the last "@" before the first slash, so a password like "a@b" is
  // captured whole. The user name may not contain a colon, "@" or slash.
  static const QRegularExpression belepes(QStringLiteral("^((?:ftp|https?|httpss)://[^:@/]*:)([^/]*)@"),
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = belepes.match(l);
  m_linkJelszo = m.hasMatch() ? m.captured(2) : QString();
  // The replacement works by position in a copy of the link. Searching for the password's text
  // instead could also hit the same characters in the user name or host.
  FilenevKiir->setText(m.hasMatch() ? QString(l).replace(m.capturedStart(2), m.capturedLength(2), kJelszoMaszk) : l);
}

// Puts the link together from the wizard's fields and overwrites the link field with it. For the
// local disk, or with no location chosen, it does nothing.
void TBeallitasWebaruhazForm::UtvonalEpites() {
  const int hely = ComboFajlHelye->currentIndex();
  if (hely != 0 && hely != 1)
    return;
  QString l = hely == 0 ? QStringLiteral("http://") : QStringLiteral("ftp://");
  if (hely == 1) {
    const QString felhasznalo = EditFtpUser->text().trimmed();
    // Without a user name the FTP link is built for the user "anonymous"; the password is added
    // only when one was typed.
    l += felhasznalo.isEmpty() ? QStringLiteral("anonymous") : felhasznalo;
    if (!EditFtpPass->text().trimmed().isEmpty())
      l += QLatin1Char(':') + EditFtpPass->text().trimmed();
    l += QLatin1Char('@');
  }
  l += EditHonlap->text().trimmed();
  if (hely == 1 && !EditFtpPort->text().trimmed().isEmpty())
    l += QLatin1Char(':') + EditFtpPort->text().trimmed();
  l += QLatin1Char('/') + EditAlkonyvtar->text().trimmed() + QLatin1Char('/') + EditFajlNev->text().trimmed();
  // Empty parts leave doubled slashes, which are reduced to one, but only after the scheme, whose
  // own "//" must survive. Host "bolt", no subdirectory and file "a.xml" first give "bolt//a.xml"
  // and then "bolt/a.xml". The scheme ends at position 7 for http and 6 for ftp.
  const qsizetype sema = l.indexOf(QLatin1String("://")) + 3;
  static const QRegularExpression perek(QStringLiteral("/{2,}"));
  linkMegjelenites(l.left(sema) + l.mid(sema).replace(perek, QStringLiteral("/")));
}

// Loads the connection named by WebaruhazKulcs, or prepares a new one when that is empty. The
// suffix is set first because the settings below are read with it, and the type before the values
// that depend on it.
void TBeallitasWebaruhazForm::ElsoMegjelenes() {
  m_uj = WebaruhazKulcs.isEmpty();
  m_utotag = m_uj ? kUjUtotag : WebshopUtotag(WebaruhazKulcs);
  const QString cim = m_uj ? QStringLiteral("Új webáruház kapcsolat") : QStringLiteral("Webáruház kapcsolat módosítása");
  Fejlec->setText(cim);
  setWindowTitle(cim);
  const QString& u = m_utotag;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,hosszunev from afakulcs where torolt is null and kulcs=0 order by hosszunev"));
  // The blank first entry carries the id 0 and means that no VAT key is chosen.
  Combo0asAFA->addItem(QString(), 0);
  for (; !q.Eof(); q.Next())
    Combo0asAFA->addItem(q.AsString(QStringLiteral("HOSSZUNEV")), q.AsInteger(QStringLiteral("ID")));
  const QString tarolt = WebshopBeallitas(QStringLiteral("RendXML webshoptype"), u).toUpper();
  // The stored type is compared in upper case, so its spelling doesn't matter. A missing or
  // unknown type falls into the third entry.
  ComboWebaruhazTipus->setCurrentIndex(tarolt == QLatin1String("SHOPRENTER") ? 0 : tarolt == QLatin1String("UNAS") ? 1 : 2);
  // Selects a stored number of days. A value that isn't in the list, such as 8, or text that is no
  // number falls back to 7 days.
  const auto napokBeallitas = [this](const QString& ertek) {
    const int i = CBNapok->findData(ertek.toInt());
    CBNapok->setCurrentIndex(i >= 0 ? i : CBNapok->findData(7));
  };
  napokBeallitas(QStringLiteral("7"));
  if (tipus() == QLatin1String("UNAS")) {
    napokBeallitas(WebshopBeallitas(QStringLiteral("RendXML UNAS napok"), u));
    ComboUNASLetoltesmod->setCurrentIndex(
        WebshopBeallitas(QStringLiteral("RendXML UNAS mode"), u) == QLatin1String("MINDEN_RENDELES") ? 1 : 0);
    ComboUNASSzamlazva->setCurrentIndex(
        WebshopBeallitas(QStringLiteral("RendXML UNAS szamlazva mode"), u) == QLatin1String("LETOLTES_KESZ") ? 0 : 1);
  } else {
    // For other types the UNAS status option starts at "after invoicing", the same entry an
    // unrecognised stored value gives, in case the user switches to UNAS.
    ComboUNASSzamlazva->setCurrentIndex(1);
  }
  if (tipus() == QLatin1String("Shoprenter")) {
    napokBeallitas(WebshopBeallitas(QStringLiteral("RendXML Shoprenter napok"), u));
    EditUser->setText(BeallitasOlvas(rendXml(QStringLiteral("Shoprenter user"), u), QString()));
    QString jelszo, hibaSzoveg;
    WebshopTitokOlvasas(QStringLiteral("RendXML Shoprenter pass"), u, jelszo, hibaSzoveg);
    EditPass->setText(jelszo);
    // findData returns -1 for an id that is no longer in the list, for instance a deleted VAT key;
    // qMax turns that into the blank entry.
    Combo0asAFA->setCurrentIndex(
        qMax(0, Combo0asAFA->findData(WebshopBeallitas(QStringLiteral("RendXML Shoprenter 0asAFAKOD"), u).toInt())));
  }
  EditWebaruhazNeve->setText(BeallitasOlvas(rendXml(QStringLiteral("webshopname"), u), QString()));
  QString l, hibaSzoveg;
  // A link that can't be read causes a warning, but the window still opens so that it can be
  // entered again.
  if (!WebshopTitokOlvasas(QStringLiteral("RendXML útvonal"), u, l, hibaSzoveg))
    FigyelmeztetoUzenet(hibaSzoveg);
  // A stored API key is not loaded: the empty field keeps it, a key typed
  // there replaces it.
  if (tipus() == QLatin1String("UNAS")) {
    m_unasKulcs = l;
    l.clear();
  }
  linkMegjelenites(l);
  // Called directly because the signal fires only when the index really changes. It must follow
  // the loading of m_unasKulcs, on which the placeholder depends.
  TipusValtozas();
  // With a single warehouse there is nothing to choose, so label and combo are hidden. lapMentes
  // relies on exactly this hidden state.
  const bool tobbRaktar = TobbRaktarVan(true);
  RaktarFelirat->setVisible(tobbRaktar);
  RaktarCombo->setVisible(tobbRaktar);
  if (tobbRaktar)
    WebshopRaktarakBetoltese(*RaktarCombo, BeallitasOlvas(rendXml(QStringLiteral("raktarid"), u), QString()).toInt());
  Lapok->setCurrentIndex(0);
  visszaGomb(true);
  ComboWebaruhazTipus->setFocus();
  Elhelyezes(parentWidget() ? parentWidget()->window() : nullptr);
}

// Adapts page 1 to the selected type by changing captions and visibility only; the contents of the
// fields are kept.
void TBeallitasWebaruhazForm::TipusValtozas() {
  const QString t = tipus();
  const bool unas = t == QLatin1String("UNAS");
  const bool shoprenter = t == QLatin1String("Shoprenter");
  const bool egyeb = !unas && !shoprenter;
  if (unas) {
    LinkFelirat->setText(QStringLiteral("UNAS webáruházban generált API kulcs:"));
    LinkMegjegyzes->setText(
        QStringLiteral("(UNAS felületen látható a Beállítások\\Külső kapcsolatok\\API kapcsolat menüpont alatt) "));
  } else if (shoprenter) {
    LinkFelirat->setText(QStringLiteral("Webáruházas megrendelések letöltése az alábbi linkről (API url):"));
    LinkMegjegyzes->setText(QStringLiteral("(Shoprenter felületen látható a Beállítások\\API beállítások\\API url alatt) "));
  } else {
    LinkFelirat->setText(QStringLiteral("Webáruházas megrendelések letöltése az alábbi linkről:"));
    LinkMegjegyzes->setText(
        QStringLiteral("(Másolja vagy gépelje be ide a pontos linket vagy használja az útvonal-varázslót!) "));
  }
  for (QWidget* w : std::as_const(m_unasMezok))
    w->setVisible(unas);
  for (QWidget* w : std::as_const(m_shoprenterMezok))
    w->setVisible(shoprenter);
  // Tells the user that leaving the key field empty keeps the stored key. For a new connection
  // there is nothing to keep and no placeholder.
  FilenevKiir->setPlaceholderText(unas && !m_unasKulcs.isEmpty() ? kValtozatlan : QString());
  NapokFelirat->setVisible(!egyeb);
  CBNapok->setVisible(!egyeb);
  CBUtvonalVarazslo->setVisible(egyeb);
  // The wizard's group needs both the third type and a ticked box, so returning to that type
  // restores the wizard as it was left.
  UtvonalGroup->setVisible(egyeb && CBUtvonalVarazslo->isChecked());
}

// Tells whether another connection already uses this link or key. The links are read one by one
// through WebshopTitokOlvasas and compared here, not in the query; one that can't be read counts
// as different. Upper and lower case are treated as equal.
bool TBeallitasWebaruhazForm::linkFoglalt(const QString& ertek) {
  Lekerdezes q(MainConnection);
  // The connection's own name is excluded, otherwise changing an existing one would report its own
  // link as taken.
  q.Open(QStringLiteral("select cim from beallitasok where cim like 'RendXML webshopname%' and cim<>?"),
         {rendXml(QStringLiteral("webshopname"), m_utotag)});
  for (; !q.Eof(); q.Next()) {
    QString masik, hibaSzoveg;
    if (WebshopTitokOlvasas(QStringLiteral("RendXML útvonal"), WebshopUtotag(q.AsString(QStringLiteral("CIM"))), masik,
                            hibaSzoveg) &&
        masik.compare(ertek, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

// Checks page 1 and stops at the first problem, pointing at the field concerned. The checks on the
// fields and the database come first and the network access last, so the shop is contacted only
// with complete data.
bool TBeallitasWebaruhazForm::elsoLapEllenorzes() {
  const QString t = tipus();
  const bool unas = t == QLatin1String("UNAS");
  const bool shoprenter = t == QLatin1String("Shoprenter");
  if (ComboWebaruhazTipus->currentIndex() < 0)
    return WebshopMezoHiba(ComboWebaruhazTipus, QStringLiteral("Kérem, adja meg a webáruház típusát!"));
  const QString nev = EditWebaruhazNeve->text().trimmed();
  // The trimmed name is written back because elsoLapMentes stores the field's text as it stands.
  EditWebaruhazNeve->setText(nev);
  if (nev.isEmpty())
    return WebshopMezoHiba(EditWebaruhazNeve, QStringLiteral("Kérem, adja meg a webáruház nevét!"));
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db from beallitasok where cim like 'RendXML webshopname%' and cim<>? and "
                        "ertek=?"),
         {rendXml(QStringLiteral("webshopname"), m_utotag), nev});
  if (q.AsInteger(QStringLiteral("DB")) > 0)
    return WebshopMezoHiba(EditWebaruhazNeve, QStringLiteral("Ilyen nevű webáruház kapcsolat már létezik!"));
  const QString l = link();
  // The mask is still in the link when the remembered password was discarded after an edit.
  // Without this check the asterisks would be sent and stored as the password.
  if (l.contains(QLatin1Char(':') + kJelszoMaszk + QLatin1Char('@')))
    return WebshopMezoHiba(FilenevKiir, TitokUjraKellUzenet);
  // Five characters is the shortest accepted link; "a.xml" just passes.
  if (!unas && l.size() < 5)
    return WebshopMezoHiba(FilenevKiir,
                QStringLiteral("Kérem, adja meg a webáruházas megrendeléseket tartalmazó XML állomány útvonalát!"));
  // link() returns the stored key for an empty field, so an existing UNAS connection passes here
  // without typing the key again.
  if (unas && l.size() < 32)
    return WebshopMezoHiba(FilenevKiir, QStringLiteral("Kérem, adja meg az UNAS webáruház kapcsolathoz szükséges API kódot!"));
  // Of the offered intervals 10, 14 and 31 days bring up the question. Answering no stays on the
  // page without a further message.
  if ((unas || shoprenter) && napok() > 7 &&
      !IgenNemKerdes(QStringLiteral("Figyelem!\r\rMinél nagyobb intervallumot állít be, annál lassabb lesz az adott "
                                    "funkció!\rAz egy hétnél nagyobb intervallumokat csak egyszeri letöltéshez ajánlott "
                                    "használni!\r\rBiztos benne, hogy folytatni kívánja?"),
                     QStringLiteral("Kérdés")))
    return false;
  if (linkFoglalt(l))
    return WebshopMezoHiba(FilenevKiir, unas ? QStringLiteral("Ezt az API kulcsot már megadta egy másik webáruház kapcsolatnál!")
                                  : QStringLiteral("Ezt a linket már megadta egy másik webáruház kapcsolatnál!"));
  // A link containing "HTTP" may end in anything, since a web address can produce XML under any
  // name. Other links, including FTP ones, must end in ".XML" in any case.
  if (!unas && !l.contains(QLatin1String("HTTP"), Qt::CaseInsensitive) &&
      !l.endsWith(QLatin1String(".XML"), Qt::CaseInsensitive))
    return WebshopMezoHiba(FilenevKiir, QStringLiteral("A fájl kiterjesztésének XML-nek kell lennie!"));
  // The reverse test for UNAS catches a link pasted into the field that expects a key.
  if (unas && (l.contains(QLatin1String("HTTP"), Qt::CaseInsensitive) || l.contains(QLatin1String(".XML"), Qt::CaseInsensitive)))
    return WebshopMezoHiba(FilenevKiir, QStringLiteral("UNAS webáruház esetén ne linket adjon meg, hanem API kulcsot!"));
  if (shoprenter) {
    // The user name is trimmed in the field itself, whereas the password is left as typed and
    // trimmed where it is used and stored.
    EditUser->setText(EditUser->text().trimmed());
    if (EditUser->text().isEmpty())
      return WebshopMezoHiba(EditUser, QStringLiteral("Kérem, adja meg az API felhasználónevet!"));
    if (EditPass->text().trimmed().isEmpty())
      return WebshopMezoHiba(EditPass, QStringLiteral("Kérem, adja meg az API jelszót!"));
  }
  return boltElerese();
}

// Collects the element names and paths of a sample order file for the lists of pages 2 to 4.
// Afterwards one of m_nevek and m_utvonalak is empty, and lapBetoltes offers the other. On failure
// both keep their earlier contents and the reason is in hiba.
bool TBeallitasWebaruhazForm::xmlFajlMegnyitasa(const QByteArray& tartalom, QString& hiba) {
  KulsoXmlOlvaso o(tartalom);
  // A reference to the live reader: what it reports changes with each step of the loop.
  const QXmlStreamReader& r = o.Token();
  // The distinct paths as a tree, each by its parent's path and its name:
  // an element costs one look-up, and a whole path is built once.
  QHash<std::pair<int, QString>, int> utvonalIndexek;
  // Both lists are gathered in a single pass, because whether the names alone are enough turns out
  // only at the end.
  QStringList nevek, utvonalak;
  // Makes the test for a known name quick; searching the list would grow slower with every new
  // name.
  QSet<QString> latottNevek;
  std::vector<int> ut;  // the open elements' paths
  while (o.Kovetkezo()) {
    if (r.isStartElement()) {
      const QString nev = r.name().toString();
      // The root element has no parent and gets -1, which can't clash with a path index.
      const int szulo = ut.empty() ? -1 : ut.back();
      auto it = utvonalIndexek.constFind({szulo, nev});
      if (it == utvonalIndexek.constEnd()) {
        // Checked before a new path is added: the 1000th distinct path is still accepted, the next
        // one rejects the file. Repeated elements don't count, so the number of orders doesn't
        // matter.
        if (utvonalak.size() == kUtvonalak) {
          hiba = KulsoDarabUzenet(QStringLiteral("A webáruház fájlja"), QStringLiteral("különböző elemútvonalat"),
                                  kUtvonalak);
          return false;
        }
        // The size before the append is the index the new path will get, so this insertion has to
        // precede the next line.
        it = utvonalIndexek.insert({szulo, nev}, int(utvonalak.size()));
        utvonalak << (szulo < 0 ? QString() : utvonalak.at(szulo)) + QLatin1Char('/') + nev;
      }
      // The open element's index goes on the stack so that its children find their parent; the
      // matching end tag takes it off again.
      ut.push_back(*it);
      if (!latottNevek.contains(nev)) {
        latottNevek.insert(nev);
        nevek << nev;
      }
    } else if (r.isEndElement()) {
      ut.pop_back();
    }
  }
  // The loop ends in the same way at the end of the file and at an error, so the two are told
  // apart only here.
  if (o.Hiba() != KulsoXmlHiba::Nincs) {
    hiba = KulsoXmlUzenet(QStringLiteral("A webáruház fájlja"), o.Hiba());
    return false;
  }
  // A name that ends several paths: the paths tell them apart.
  QHash<QString, int> vegzodesek;
  // Counts the paths by their last part. "/Orders/Order/Customer/Name" and
  // "/Orders/Order/Items/Item/Name" both count towards "Name".
  for (const QString& u : std::as_const(utvonalak))
    ++vegzodesek[u.section(QLatin1Char('/'), -1)];
  bool tobbertelmu = false;
  for (const int db : std::as_const(vegzodesek))
    tobbertelmu = tobbertelmu || db > 1;
  // The members are replaced only now that the file has been read completely.
  m_nevek = nevek;
  m_utvonalak = utvonalak;
  m_nevek.sort();
  m_utvonalak.sort();
  // If one name ends two paths, the whole paths are offered; if the names are unique, the shorter
  // names are enough.
  if (tobbertelmu)
    m_nevek.clear();
  else
    m_utvonalak.clear();
  return true;
}

// Tries the connection with the values on the page. For UNAS this is a login; for the others a
// file is downloaded and parsed, which also fills the lists of the later pages.
bool TBeallitasWebaruhazForm::boltElerese() {
  const QString t = tipus();
  if (t == QLatin1String("UNAS")) {
    // A UNAS login brings no sample file, so lists left from an earlier attempt with another type
    // are dropped.
    m_nevek.clear();
    m_utvonalak.clear();
    if (UnasBejelentkezes(m_utotag, link(), true))
      return true;
    FilenevKiir->setFocus();
    return false;
  }
  QByteArray tartalom;
  bool rendben = false;
  QString hiba;
  {
    // The wait cursor lasts until the end of this block and is gone before an error message
    // appears.
    HomokoraKurzor homokora;
    // Shoprenter gets the user name and password joined by a colon as UTF-8 in Base64, the form of
    // HTTP basic authentication. The third type uses the link just as link() returns it.
    if (t == QLatin1String("Shoprenter"))
      rendben = WebshopFajlLetoltes(
          tartalom, ShoprenterRendelesUrl(link(), QString::number(napok()), 0),
          QString::fromLatin1((EditUser->text().trimmed() + QLatin1Char(':') + EditPass->text().trimmed()).toUtf8().toBase64()),
          &hiba);
    else
      rendben = WebshopFajlLetoltes(tartalom, link(), QString(), &hiba);
    // Parsing runs only after a successful download; whichever step fails leaves its message in
    // hiba.
    rendben = rendben && xmlFajlMegnyitasa(tartalom, hiba);
  }
  return rendben ||
         WebshopMezoHiba(FilenevKiir, hiba.isEmpty() ? QStringLiteral("A fájl megnyitása nem sikerült, ellenőrizze a "
                                                                      "megadott linket!")
                                                     : hiba);
}

// Stores page 1 and reports whether that succeeded. The chained writes stop at the first failure,
// and TovabbClick then stays on the page.
bool TBeallitasWebaruhazForm::elsoLapMentes() {
  // A new connection gets its suffix once. When the user comes back to page 1 and goes on again,
  // the placeholder is already gone and the same settings are overwritten instead of a second
  // connection being created.
  if (m_uj && m_utotag == kUjUtotag)
    m_utotag = UjWebshopUtotag();
  const QString& u = m_utotag;
  const QString t = tipus();
  const auto ir = [&u](const char* nev, const QString& ertek) {
    return BeallitasIr(rendXml(QString::fromUtf8(nev), u), ertek);
  };
  // link() is stored and not the field's text, so the real password or the kept UNAS key is
  // written, not the mask or an empty string.
  bool rendben = ir("webshoptype", t) && ir("webshopname", EditWebaruhazNeve->text()) &&
                 WebshopTitokIras(QStringLiteral("RendXML útvonal"), u, link());
  const QString nap = QString::number(napok());
  if (t == QLatin1String("Shoprenter"))
    rendben = rendben && ir("Shoprenter napok", nap) && ir("Shoprenter user", EditUser->text()) &&
              WebshopTitokIras(QStringLiteral("RendXML Shoprenter pass"), u, EditPass->text().trimmed()) &&
              ir("Shoprenter 0asAFAKOD", QString::number(Combo0asAFA->currentData().toInt()));
  if (t == QLatin1String("UNAS"))
    rendben = rendben &&
              ir("UNAS mode", ComboUNASLetoltesmod->currentIndex() == 1 ? QStringLiteral("MINDEN_RENDELES")
                                                                      : QStringLiteral("SZAMLAZHATO_RENDELESEK")) &&
              ir("UNAS napok", nap) &&
              ir("UNAS szamlazva mode",
                 ComboUNASSzamlazva->currentIndex() == 0 ? QStringLiteral("LETOLTES_KESZ") : QStringLiteral("RENDELES_KESZ"));
  return rendben;
}

// Fills a page from the settings each time it is reached with the Next button. Page 1 must be
// saved by then, because the suffix and the proposals for the type both depend on it.
void TBeallitasWebaruhazForm::lapBetoltes(int lap) {
  const QString t = tipus();
  // At most one of the two lists has entries; after a UNAS login both are empty and the combos
  // offer no choices, only their text.
  const QStringList& lista = m_utvonalak.isEmpty() ? m_nevek : m_utvonalak;
  for (const TElemMezo& m : kElemMezok) {
    if (m.lap != lap || !m.kulcs)
      continue;
    const QString kulcs = QLatin1String(m.kulcs);
    QComboBox* c = m_elemek.value(kulcs);
    c->clear();
    c->addItems(lista);
    // The text is set after the entries, since filling an empty combo makes its first entry
    // current and would overwrite it.
    c->setEditText(BeallitasOlvas(rendXml(kulcs, m_utotag), alapertelmezettTagUtvonal(t, kulcs)));
  }
  if (lap == 2) {
    // A format that isn't in the list gives -1, which becomes the first entry.
    ComboKeltFormatum->setCurrentIndex(
        qMax(0, ComboKeltFormatum->findText(WebshopBeallitas(QStringLiteral("RendXML dátumformátum"), m_utotag))));
    CBOrderTotals->setVisible(t == QLatin1String("Shoprenter"));
    CBOrderTotals->setChecked(WebshopBeallitas(QStringLiteral("RendXML orderTotalsAutodetect"), m_utotag) ==
                              QLatin1String("1"));
  } else if (lap == 4) {
    const QString azonosito = BeallitasOlvas(rendXml(QStringLiteral("termekazonosito"), m_utotag), QStringLiteral("TERMEKKOD"));
    int i = 0;
    // Starts at 1 because index 0 is already the result for "MEGNEVEZES" and for an unknown value.
    // "CIKKSZAM" gives 2, and with nothing stored "TERMEKKOD" gives 1.
    for (int n = 1; n < 4; ++n)
      if (azonosito == QLatin1String(kTermekAzonositok[n]))
        i = n;
    ComboTermekAzon->setCurrentIndex(i);
  }
}

// Stops at the first mandatory field of the page that is empty or holds only spaces. Page 3, for
// example, requires just the customer's name.
bool TBeallitasWebaruhazForm::lapEllenorzes(int lap) {
  for (const TElemMezo& m : kElemMezok)
    if (m.lap == lap && m.kotelezo && m_elemek.value(QLatin1String(m.kulcs))->currentText().trimmed().isEmpty())
      return WebshopMezoHiba(m_elemek.value(QLatin1String(m.kulcs)), QStringLiteral("Kérem, töltse ki a mezőt!"));
  return true;
}

// Writes the fields of one page. Emptied optional fields are written too, as empty text, so
// clearing one replaces the earlier value.
void TBeallitasWebaruhazForm::lapMentes(int lap) {
  for (const TElemMezo& m : kElemMezok)
    if (m.lap == lap && m.kulcs)
      BeallitasIr(rendXml(QLatin1String(m.kulcs), m_utotag), m_elemek.value(QLatin1String(m.kulcs))->currentText().trimmed());
  if (lap == 2) {
    BeallitasIr(rendXml(QStringLiteral("dátumformátum"), m_utotag), ComboKeltFormatum->currentText());
    // For other types the box is hidden, so its state isn't a choice of the user and isn't stored.
    if (tipus() == QLatin1String("Shoprenter"))
      BeallitasIr(rendXml(QStringLiteral("orderTotalsAutodetect"), m_utotag),
                  CBOrderTotals->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  } else if (lap == 4) {
    BeallitasIr(rendXml(QStringLiteral("termekazonosito"), m_utotag),
                QLatin1String(kTermekAzonositok[ComboTermekAzon->currentIndex()]));
    // isHidden tells whether the combo itself was hidden by ElsoMegjelenes. isVisible would also
    // depend on whether the page and the window are on screen.
    if (!RaktarCombo->isHidden())
      BeallitasIr(rendXml(QStringLiteral("raktarid"), m_utotag), RaktarCombo->currentData().toString());
  }
}

// Checks and saves the current page, then loads the next one or closes after page 4. A page that
// fails its checks stays in front with nothing of it stored.
void TBeallitasWebaruhazForm::TovabbClick() {
  if (m_fut)
    return;
  // Blocks a second click while the first is still being handled: the questions and messages
  // raised by the checks run their own event loop.
  m_fut = true;
  const int lap = Lapok->currentIndex() + 1;
  bool tovabb = false;
  // The order matters: only values that passed the checks and reached the shop are stored.
  if (lap == 1)
    tovabb = elsoLapEllenorzes() && elsoLapMentes();
  else if (lapEllenorzes(lap)) {
    lapMentes(lap);
    tovabb = true;
  }
  m_fut = false;
  if (!tovabb)
    return;
  if (lap == 4) {
    TajekoztatoUzenet(QStringLiteral("A beállítások sikeresen elmentve!\rA Vevői megrendelések áttekintése ablak Egyéb "
                                     "menüpontjában töltheti le a rendeléseket."));
    done(QDialog::Accepted);
    return;
  }
  // The next page is loaded before it is shown, so the user doesn't see its previous contents.
  lapBetoltes(lap + 1);
  // The page number counted from 1 equals the index of the following page counted from 0.
  Lapok->setCurrentIndex(lap);
  visszaGomb(false);
  if (QComboBox* elso = m_elemek.value(lap == 1 ? QStringLiteral("TagOrder")
                                                : lap == 2 ? QStringLiteral("TagUgyfelnev")
                                                           : QStringLiteral("TagItem")))
    elso->setFocus();
}

// One button has two roles: deleting the connection on page 1 and stepping back on the others. On
// page 1 it is hidden for a new connection. It must be called whenever page 1 is entered or left.
void TBeallitasWebaruhazForm::visszaGomb(bool elsoLap) {
  VisszaBtn->setText(elsoLap ? QStringLiteral("Tö&rlés") : QStringLiteral("&Vissza"));
  VisszaBtn->setIcon(TKepTarForm::Ikon(elsoLap ? QStringLiteral("Torles") : QStringLiteral("ElozoOldal")));
  VisszaBtn->setVisible(!elsoLap || !m_uj);
}

// Here the page is counted from 0, unlike in TovabbClick, so 0 means page 1 and the button's role
// as delete.
void TBeallitasWebaruhazForm::VisszaClick() {
  const int lap = Lapok->currentIndex();
  if (lap > 0) {
    // Going back neither checks nor saves; what was typed on the page being left is replaced by
    // the stored values when it is reached again.
    Lapok->setCurrentIndex(lap - 1);
    if (lap == 1)
      visszaGomb(true);
    return;
  }
  if (m_uj || !IgenNemKerdes(QStringLiteral("Biztos benne, hogy szeretné eltávolítani ezt a webáruházat a programból?"),
                             QStringLiteral("Kérdés")))
    return;
  // If the removal doesn't succeed the window stays open and no success message appears.
  if (!WebshopKapcsolatTorles(m_utotag))
    return;
  TajekoztatoUzenet(QStringLiteral("A webáruház eltávolítása sikeresen befejeződött!"));
  // Gives the same result code as the close button, so an opener can't tell a deletion from a
  // cancelled wizard by it.
  done(QDialog::Rejected);
}

// Opens the pairing window for one kind of data. The buttons are on page 2, which is reached only
// after page 1 has been saved, so the suffix handed over belongs to a stored connection even when
// it is new.
void TBeallitasWebaruhazForm::TorzsadatSzinkronMeghivasa(const QString& tipus) {
  TSzinkronTorzsForm ablak(this);
  ablak.ParositasTipus = tipus;
  ablak.WebTag = m_utotag;
  ModalMutat(&ablak);
}
