// The order's address editor: the comparison with the partner's record,
// the field rules, the private person, the guarded write-back and the
// taxpayer query against the interface's stand-in on loopback.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include "common/beallitasok.h"
#include "documents/cimmodositascommon.h"
#include "orders/cimmodositas.h"
#include "platform/db/lekerdezes.h"
#include "taxauthority/navcomm.h"
#include "tests/nav/navpeer.h"
#include "tests/orders/megrendelesteszt.h"

namespace {

const QColor kJelolt(255, 255, 191);

bool jelolt(const QWidget* w) { return w->palette().color(QPalette::Base) == kJelolt; }

// Focus moving into the field, the change, and out of it again.
void gepeles(QLineEdit* mezo, const QString& szoveg) {
  QFocusEvent be(QEvent::FocusIn);
  QCoreApplication::sendEvent(mezo, &be);
  mezo->setText(szoveg);
  QFocusEvent ki(QEvent::FocusOut);
  QCoreApplication::sendEvent(mezo, &ki);
}

class CimModositas : public MegrendelesTeszt {
 protected:
  // The dialog of an order of partner 1 with the order's addresses.
  std::unique_ptr<TCimModositasForm> ablak(bool webshop, const QStringList& ertekek = {}) {
    auto a = std::make_unique<TCimModositasForm>();
    a->PartnerID = 1;
    a->WebshopRendeles = webshop;
    a->setUgyfelNev(QStringLiteral("Vevő Kft"));
    const QList<QLineEdit*> mezok = a->CimMezok();
    for (qsizetype i = 0; i < mezok.size() && i < ertekek.size(); ++i)
      mezok[i]->setText(ertekek[i]);
    a->show();
    return a;
  }
};

}  // namespace

// The order's value against the master value: the forms the shops write
// count as equal, a real difference is marked.
TEST(AdatMezoOsszeHasonlitas, ShopFormsCountAsEqual) {
  const struct {
    const char* rendeles;
    const char* torzs;
    const char* oszlop;
    bool elter;
  } esetek[] = {
      {"06 30 123 4567", "+36-30/1234567", "TELEFON", false},
      {"06 30 123 4568", "+36-30/1234567", "TELEFON", true},
      {"+36 1 234 5678", "06-1-234-5678 (mellék)", "FAX", false},
      {"Fő u. 1", "Fő utca 1.", "SZLACIM", false},
      {"Fő u. 2", "Fő utca 1.", "POSCIM", true},
      {"Kovács Bt", "KOVÁCS BT.", "POSNEV", false},
      {"Kovács Bt", "Kovács Bt E.V.", "POSNEV", false},
      {"12345678-2-41", "12345678241", "ADOSZAM", false},
      {"HU 12345678", "HU12345678/", "EUADOSZAM", false},
      {"1111", "1112", "SZLAIRSZ", true},
      {"Magyar", "Magyarország", "SZLAORSZAG", true},
      {"Budapest", "Budapest XI.", "SZLAVAROS", false},
      {"Budapest XI.", "Budapest", "POSVAROS", true},
      {"anna@vevo.hu", "ANNA@vevo.hu ", "EMAIL", false},
  };
  for (const auto& e : esetek)
    EXPECT_EQ(AdatMezoOsszeHasonlitasElter(QString::fromUtf8(e.rendeles), QString::fromUtf8(e.torzs),
                                           QString::fromLatin1(e.oszlop)),
              e.elter)
        << e.rendeles << " / " << e.torzs;
}

// Each filled value of a web-shop order is marked on its own; an order
// entered by hand never is.
TEST_F(CimModositas, WebShopValuesThatDifferAreMarked) {
  const QStringList ertekek{QStringLiteral("Magyarország"), QStringLiteral("1112"), QStringLiteral("Budapest"),
                            QStringLiteral("Fő u. 1"), QString(), QString(), QStringLiteral("Vevő Kft Raktár"),
                            QString(), QStringLiteral("2000"), QStringLiteral("Szentendre"), QStringLiteral("Duna u. 9.")};
  for (const bool webshop : {true, false}) {
    SCOPED_TRACE(webshop);
    auto a = ablak(webshop, ertekek);
    QStringList jeloltek;
    const QList<QLineEdit*> mezok = a->CimMezok();
    for (qsizetype i = 0; i < mezok.size(); ++i)
      if (jelolt(mezok[i]))
        jeloltek << MegrendelesCimOszlopok()[i];
    const QStringList vart{QStringLiteral("SZLAIRSZ"), QStringLiteral("POSCIM")};
    EXPECT_EQ(jeloltek, webshop ? vart : QStringList());
    // The empty delivery country took the billing one.
    EXPECT_EQ(a->EditPOSORSZAG->text(), QStringLiteral("Magyarország"));
  }
}

// A changed Hungarian billing postal code gives the city and fills the
// empty delivery postal code and city; the copy button takes the whole
// billing address with the customer's name; "-" as tax number ticks the
// private person and "-" without it is refused.
TEST_F(CimModositas, FieldRulesAndPrivatePerson) {
  Sql(MainConnection, QStringLiteral("insert into irsz (irsz, varos) values ('7621', 'Pécs')"));
  auto a = ablak(false, {QStringLiteral("Magyarország")});
  gepeles(a->Cim->EditSZLAIRSZ, QStringLiteral("7621"));
  EXPECT_EQ(a->Cim->EditSZLAVAROS->text(), QStringLiteral("Pécs"));
  EXPECT_EQ(a->EditPOSIRSZ->text(), QStringLiteral("7621"));
  EXPECT_EQ(a->EditPOSVAROS->text(), QStringLiteral("Pécs"));
  gepeles(a->Cim->EditSZLACIM, QStringLiteral("Király u. 1."));
  EXPECT_EQ(a->EditPOSCIM->text(), QStringLiteral("Király u. 1."));
  a->EditPOSIRSZ->setText(QStringLiteral("1"));
  a->CimAtvetelBtnClick();
  EXPECT_EQ(a->EditPOSNEV->text(), QStringLiteral("Vevő Kft"));
  EXPECT_EQ(a->EditPOSIRSZ->text(), QStringLiteral("7621"));

  a->Cim->EditEUAdoszam->setText(QStringLiteral("HU1"));
  gepeles(a->Cim->EditADOSZAM, QStringLiteral("-"));
  EXPECT_TRUE(a->Cim->CBMaganszemely->isChecked());
  EXPECT_TRUE(a->Cim->EditEUAdoszam->text().isEmpty());
  EXPECT_FALSE(a->Cim->EditADOSZAM->isEnabled());
  EXPECT_TRUE(a->RendbenActExecute());

  Ui().torles();
  auto b = ablak(false);
  b->Cim->EditADOSZAM->setText(QStringLiteral("-"));
  EXPECT_FALSE(b->RendbenActExecute());
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Cég esetén adja meg az adószámot vagy hagyja üresen az adószám "
                                                        "mezőt!\rMagánszemély esetén jelölje be, hogy a vevő "
                                                        "magánszemély!")});
  EXPECT_TRUE(b->isVisible());
}

// The write-back writes the chosen part in one update guarded by the
// partner's BUILDNO; a partner changed or deleted meanwhile is left alone
// and the dialog keeps its values.
TEST_F(CimModositas, PartnerWriteBackByTheChoice) {
  Sql(MainConnection, QStringLiteral("update ugyfel set buildno = 5 where id = 1"));
  struct Eset {
    int valasztas;
    QString kozben;
    QString uzenet;
    QString vart;  // SZLAVAROS | POSVAROS | BUILDNO afterwards
  };
  const Eset esetek[] = {
      {2, QString(), QString(), QStringLiteral("Budapest|Eger|6")},
      {1, QString(), QString(), QStringLiteral("Győr|Eger|7")},
      {1, QStringLiteral("update ugyfel set buildno = buildno + 1 where id = 1"),
       QStringLiteral("A partnernyilvántartásban szereplő adatok frissítése nem sikerült, próbálja újra!"),
       QStringLiteral("Győr|Eger|8")},
      {3, QStringLiteral("delete from ugyfel where id = 1"),
       QStringLiteral("A partnernyilvántartásban szereplő adatok frissítése nem lehetséges, mert az ügyfelet egy másik "
                      "felhasználó törölte a rendszerből!"),
       QString()},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.valasztas);
    Ui().torles();
    auto a = ablak(false, {QStringLiteral("Magyarország"), QStringLiteral("9000"), QStringLiteral("Győr"),
                           QStringLiteral("Baross út 1."), QStringLiteral("12345678-2-41"), QString(),
                           QStringLiteral("Vevő Kft"), QStringLiteral("Magyarország"), QStringLiteral("3300"),
                           QStringLiteral("Eger"), QStringLiteral("Dobó tér 1.")});
    a->PartnerUpdateCombo->setCurrentIndex(e.valasztas);
    if (!e.kozben.isEmpty())
      Sql(MainConnection, e.kozben);
    EXPECT_EQ(a->RendbenActExecute(), e.uzenet.isEmpty());
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList() : QStringList{e.uzenet});
    EXPECT_EQ(a->Cim->EditSZLAVAROS->text(), QStringLiteral("Győr"));
    EXPECT_EQ(Ertek(QStringLiteral("select szlavaros || '|' || posvaros || '|' || buildno from ugyfel where id = 1"))
                  .toString(),
              e.vart);
  }
}

// The taxpayer query of a typed tax number fills a blank billing address
// from the tax authority and, with no delivery address, the delivery one.
TEST_F(CimModositas, TaxNumberFillsABlankAddressFromTheTaxAuthority) {
  if (!NavCsomagMegvan())
    GTEST_SKIP();
  const NavPeerFelhasznalo felhasznalo{QStringLiteral("teszt01user"), QStringLiteral("jelszo01"),
                                       QStringLiteral("ab12-cd34-ef56-gh78-ij90-kl12-mn"),
                                       QStringLiteral("0123456789abcdef"), QStringLiteral("12345676-2-42")};
  QTemporaryDir ideiglenes;
  qputenv("TMPDIR", QFile::encodeName(ideiglenes.path()));
  NavPeer peer;
  ASSERT_TRUE(peer.Fut());
  peer.Beallitas();
  peer.Felhasznalok({felhasznalo});
  NavKomm() = TNavKommunikacio{};
  ASSERT_TRUE(NavPeer::CegBekotes(felhasznalo));
  peer.Adozok(NavPeer::MintaAdozo());
  auto a = ablak(false);
  a->setUgyfelNev(QStringLiteral("Kiss Anna"));
  gepeles(a->Cim->EditADOSZAM, QStringLiteral("23456787"));
  EXPECT_EQ(Ui().szovegek(), QStringList());
  EXPECT_EQ(a->Cim->EditADOSZAM->text(), QStringLiteral("23456787-2-13"));
  EXPECT_EQ(a->Cim->EditSZLAVAROS->text(), QStringLiteral("Szentendre"));
  EXPECT_EQ(a->Cim->EditSZLACIM->text(), QStringLiteral("Duna korzó 5."));
  EXPECT_EQ(a->EditPOSNEV->text(), QStringLiteral("Kiss Anna"));
  EXPECT_EQ(a->EditPOSCIM->text(), QStringLiteral("Duna korzó 5."));
  qunsetenv("TMPDIR");
}
