// The document address editor on a seeded company: the checks of the issuer
// and customer blocks, the private-person box, the postal-code look-ups, the
// taxpayer query's place and the write-back into the partner register.
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "common/beallitasok.h"
#include "common/cimbontas.h"
#include "documents/cimmodositascommon.h"
#include "documents/dokumentumablakok.h"
#include "tests/common/cegteszt.h"

class CimModositasTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Ui().torles();
  }
  std::unique_ptr<TCimModositasCommonForm> ablak(const QString& tipus, int partnerId = 0) {
    auto a = std::make_unique<TCimModositasCommonForm>();
    a->CimTipus = tipus;
    a->PartnerID = partnerId;
    a->Cim->EditSZLAIRSZ->setText(QStringLiteral("6720"));
    a->Cim->EditSZLAVAROS->setText(QStringLiteral("Szeged"));
    a->Cim->EditSZLACIM->setText(QStringLiteral("Fő utca 1."));
    a->show();
    return a;
  }
  // Focus moving into the field and out of it again.
  static void belepKilep(QWidget* mezo, const std::function<void()>& kozben) {
    QFocusEvent be(QEvent::FocusIn);
    QCoreApplication::sendEvent(mezo, &be);
    kozben();
    QFocusEvent ki(QEvent::FocusOut);
    QCoreApplication::sendEvent(mezo, &ki);
  }
  static QString sorok(int n) {
    QStringList s;
    for (int i = 1; i <= n; ++i)
      s << QString::number(i);
    return s.join(QLatin1Char('\n'));
  }
};

// The tax numbers an issuer block needs and the free lines each block may
// have: ten, less one for each tax number given; the issuer's two memos
// count together. A refusal keeps the dialog open.
TEST_F(CimModositasTeszt, TaxNumbersAndFreeLines) {
  const QString adoszamKell = QStringLiteral("Kérem, adja meg az adószámot!");
  const auto tobb = [](int n) {
    return QStringLiteral("A helyes számlakép érdekében az egyéb tetszőleges adatok összesen maximum ") +
           QString::number(n) + QStringLiteral(" sorból állhatnak!");
  };
  struct Eset {
    QString tipus, adoszam, euAdoszam;
    int fent, lent;
    QString uzenet;
  };
  const Eset esetek[] = {
      {QStringLiteral("K"), {}, {}, 0, 0, adoszamKell},
      {QStringLiteral("K"), QStringLiteral("-"), {}, 0, 0, adoszamKell},
      {QStringLiteral("K"), {}, QStringLiteral("HU12345678"), 0, 0, {}},
      {QStringLiteral("K"), QStringLiteral("12345678-1-06"), QStringLiteral("HU12345678"), 4, 4, {}},
      {QStringLiteral("K"), QStringLiteral("12345678-1-06"), QStringLiteral("HU12345678"), 4, 5, tobb(8)},
      {QStringLiteral("K"), QStringLiteral("12345678-1-06"), {}, 0, 10, tobb(9)},
      {QStringLiteral("V"), {}, {}, 0, 10, {}},
      {QStringLiteral("V"), {}, {}, 0, 11, tobb(10)},
      {QStringLiteral("V"), QStringLiteral("-"), {}, 0, 0,
       QStringLiteral("Cég esetén adja meg az adószámot vagy hagyja üresen az adószám mezőt!\rMagánszemély esetén jelölje "
                      "be a képernyő bal alsó sarkában, hogy a partner magánszemély!")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE((e.tipus + e.adoszam + e.euAdoszam + QString::number(e.fent + e.lent)).toStdString());
    Ui().torles();
    auto a = ablak(e.tipus);
    a->Cim->EditADOSZAM->setText(e.adoszam);
    a->Cim->EditEUAdoszam->setText(e.euAdoszam);
    a->MemoFent->setPlainText(sorok(e.fent));
    a->MemoLent->setPlainText(sorok(e.lent));
    EXPECT_EQ(a->RendbenActExecute(), e.uzenet.isEmpty());
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList() : QStringList{e.uzenet});
    EXPECT_EQ(a->isVisible(), !e.uzenet.isEmpty());
  }
}

// The boxes shown by block and partner; "-" typed as the customer's tax
// number ticks the private person, who has no EU tax number.
TEST_F(CimModositasTeszt, PrivatePersonAndShownBoxes) {
  auto k = ablak(QStringLiteral("K"), 5);
  EXPECT_EQ(k->windowTitle(), QStringLiteral("Kiállító cím adatai"));
  EXPECT_TRUE(k->MemoFent->isVisible());
  EXPECT_FALSE(k->Cim->CBMaganszemely->isVisible());
  EXPECT_FALSE(k->CBPartnerupdate->isVisible());
  EXPECT_EQ(k->Cim->EditSZLAORSZAG->text(), QStringLiteral("Magyarország"));
  EXPECT_FALSE(ablak(QStringLiteral("V"))->CBPartnerupdate->isVisible());

  auto v = ablak(QStringLiteral("V"), 5);
  EXPECT_EQ(v->windowTitle(), QStringLiteral("Partner cím adatai"));
  EXPECT_FALSE(v->MemoFent->isVisible());
  EXPECT_TRUE(v->CBPartnerupdate->isVisible());
  EXPECT_FALSE(v->CBPartnerupdate->isChecked());
  v->Cim->EditEUAdoszam->setText(QStringLiteral("HU12345678"));
  belepKilep(v->Cim->EditADOSZAM, [&] { v->Cim->EditADOSZAM->setText(QStringLiteral("-")); });
  EXPECT_TRUE(v->Cim->CBMaganszemely->isChecked());
  EXPECT_TRUE(v->Cim->EditEUAdoszam->text().isEmpty());
  EXPECT_FALSE(v->Cim->EditADOSZAM->isEnabled());
  EXPECT_TRUE(v->RendbenActExecute());
  EXPECT_EQ(Ui().szovegek(), QStringList());
}

// A changed postal code in Hungary fills the city; a foreign one does not;
// a city fills an empty postal code anywhere.
TEST_F(CimModositasTeszt, PostalCodeAndCity) {
  Sql(MainConnection, QStringLiteral("insert into irsz (irsz, varos) values ('6720', 'Szeged'), ('7621', 'Pécs')"));
  struct Eset {
    QString orszag, irsz, varos, utana_irsz, utana_varos;
  };
  const Eset esetek[] = {
      {QStringLiteral("Magyarország"), QStringLiteral("7621"), QStringLiteral("Kézzel"), QStringLiteral("7621"), QStringLiteral("Pécs")},
      {QStringLiteral("Magyarország"), QStringLiteral("6720"), QStringLiteral("Kézzel"), QStringLiteral("6720"), QStringLiteral("Kézzel")},
      {QStringLiteral("Ausztria"), QStringLiteral("7621"), QStringLiteral("Wien"), QStringLiteral("7621"), QStringLiteral("Wien")},
      {QStringLiteral("Ausztria"), QString(), QStringLiteral("Pécs"), QStringLiteral("7621"), QStringLiteral("Pécs")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE((e.orszag + e.irsz).toStdString());
    auto a = ablak(QStringLiteral("V"));
    a->Cim->EditSZLAORSZAG->setText(e.orszag);
    a->Cim->EditSZLAVAROS->setText(e.varos);
    belepKilep(a->Cim->EditSZLAIRSZ, [&] { a->Cim->EditSZLAIRSZ->setText(e.irsz); });
    belepKilep(a->Cim->EditSZLAVAROS, [] {});
    EXPECT_EQ(a->Cim->EditSZLAIRSZ->text(), e.utana_irsz);
    EXPECT_EQ(a->Cim->EditSZLAVAROS->text(), e.utana_varos);
  }
}

// The taxpayer query runs only for a wholly blank address with a
// tax-authority user set up; a number that fails its check digit is refused
// there before any request, and nothing is filled.
TEST_F(CimModositasTeszt, TaxpayerQueryOnlyForABlankAddress) {
  const QString hiba = QStringLiteral("A megadott adószám (12345678) nem valódi!");
  for (const bool navFelhasznalo : {false, true}) {
    SCOPED_TRACE(navFelhasznalo);
    if (navFelhasznalo)
      BeallitasIr(QStringLiteral("NAVONLINE-USER"), QStringLiteral("tesztfelhasznalo"));
    for (const bool uresCim : {true, false}) {
      Ui().torles();
      auto a = ablak(QStringLiteral("V"));
      if (uresCim)
        for (QLineEdit* m : {a->Cim->EditSZLAIRSZ, a->Cim->EditSZLAVAROS, a->Cim->EditSZLACIM})
          m->clear();
      belepKilep(a->Cim->EditADOSZAM, [&] { a->Cim->EditADOSZAM->setText(QStringLiteral("12345678")); });
      EXPECT_EQ(Ui().szovegek(), navFelhasznalo && uresCim ? QStringList{hiba} : QStringList());
      EXPECT_EQ(a->Cim->EditADOSZAM->text(), QStringLiteral("12345678"));
      EXPECT_EQ(a->Cim->EditSZLAVAROS->text().isEmpty(), uresCim);
    }
  }
}

// The customer's address and tax numbers go back to the partner in one
// update guarded by its BUILDNO; a partner changed or deleted meanwhile is
// left alone and the dialog stays open.
TEST_F(CimModositasTeszt, PartnerWriteBack) {
  Sor(QStringLiteral("UGYFEL"), {{QStringLiteral("SZLANEV"), QStringLiteral("Vevő Kft")}, {QStringLiteral("BUILDNO"), 3}});
  struct Eset {
    QString kozben;
    QString uzenet;
    int frissitett;  // partners with the new tax number afterwards
  };
  const Eset esetek[] = {
      {QStringLiteral("update ugyfel set szlanev='Másik', buildno=buildno+1"),
       QStringLiteral("A partnernyilvántartásban szereplő adatok frissítése nem sikerült, próbálja újra!"), 0},
      {QString(), QString(), 1},
      {QStringLiteral("delete from ugyfel"),
       QStringLiteral("A partnernyilvántartásban szereplő adatok frissítése nem lehetséges, mert az ügyfelet egy másik "
                      "felhasználó törölte a rendszerből!"), 0},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.kozben.toStdString());
    Ui().torles();
    auto a = ablak(QStringLiteral("V"), 1);
    a->Cim->EditADOSZAM->setText(QStringLiteral("12345678-2-06"));
    a->CBPartnerupdate->setChecked(true);
    if (!e.kozben.isEmpty())
      Sql(MainConnection, e.kozben);
    EXPECT_EQ(a->RendbenActExecute(), e.uzenet.isEmpty());
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList() : QStringList{e.uzenet});
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from ugyfel where adoszam='12345678-2-06' and "
                                                     "szlavaros='Szeged' and szlanev='Másik'")),
              e.frissitett);
  }
}

// Through the shared opener: the address row of a document gets the edited
// customer block; Cancel leaves it as it was.
TEST_F(CimModositasTeszt, SharedOpenerWritesTheAddressRow) {
  DokumentumAblakokTelepitese();
  Sql(MainConnection, QStringLiteral("insert into cimbontas (fejid, fejtipus, kprofilid, vevoadatok, vevo_varos) "
                                     "values (7, 'S', 0, 'T', 'Régi')"));
  const TCimbontasSor sor{QStringLiteral("CIMBONTAS"), 7, QStringLiteral("S")};
  for (const bool rendben : {false, true}) {
    Ui().ablakok[QStringLiteral("TCimModositasCommonForm")] = [rendben](QDialog* d) {
      auto* c = static_cast<TCimModositasCommonForm*>(d);
      EXPECT_EQ(c->Cim->EditSZLAVAROS->text(), QStringLiteral("Régi"));
      c->Cim->EditSZLAIRSZ->setText(QStringLiteral("6720"));
      c->Cim->EditSZLAVAROS->setText(QStringLiteral("Szeged"));
      c->Cim->EditSZLACIM->setText(QStringLiteral("Fő utca 1."));
      c->MemoLent->setPlainText(QStringLiteral("a\nb"));
      return rendben && c->RendbenActExecute() ? QDialog::Accepted : QDialog::Rejected;
    };
    QVariantMap rekord;
    EXPECT_EQ(CimbontasSzerkesztes(QStringLiteral("V"), rekord, 0, QStringLiteral("Vevő"), &sor), rendben);
  }
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from cimbontas where fejid=7"));
  EXPECT_EQ(q.AsString(QStringLiteral("VEVO_VAROS")), QStringLiteral("Szeged"));
  EXPECT_EQ(q.AsString(QStringLiteral("VEVO_EGYEBLENT")), QStringLiteral("a\r\nb"));
}
