// The prints of payment requests and completion certificates over a real
// company: the pages the preview shows, the QR code, the payable line, the
// languages, the unsaved preview, and the refusals.
#include <QRegularExpression>
#include <algorithm>

#include "common/beallitasok.h"
#include "common/listanyomtkeret.h"
#include "common/szamszoveg.h"
#include "platform/report/riport.h"
#include "platform/report/riportoldal.h"
#include "sales/szolgriport.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/sales/szolgteszt.h"

namespace {

QString oldalSzoveg(const RiportOldal& oldal) {
  return oldal.Szovegek()
      .join(QLatin1Char(' '))
      .replace(QRegularExpression(QStringLiteral("[\\s\\x{00a0}\\x{202f}]+")), QStringLiteral(" "));
}

}  // namespace

class SzolgNyomt : public SzolgTeszt {
 protected:
  void SetUp() override {
    SzolgTeszt::SetUp();
    NyomtatoTelepitve() = [] {
      return true;
    };
    RiportElonezet() = [this](Riport& riport, int mod) {
      elonezetMod = mod;
      dokumentum = riport.Generalas();
      return true;
    };
  }
  void TearDown() override {
    RiportElonezet() = {};
    SzolgTeszt::TearDown();
  }
  bool elonezet(const TSzolgFajta& f, int id) {
    return SzolgNyomtatas(f, id, QStringLiteral("Screen"), 0, f.Tabla.toLower(), f.TetelTabla().toLower());
  }
  int elemek(const char* nev) const {
    int db = 0;
    for (const RiportOldal& o : dokumentum.oldalak)
      db += int(std::count_if(o.elemek.begin(), o.elemek.end(),
                              [nev](const RajzoltElem& e) { return e.elemNev == QLatin1String(nev); }));
    return db;
  }
  QString szoveg() const { return dokumentum.oldalak.isEmpty() ? QString() : oldalSzoveg(dokumentum.oldalak.first()); }

  TeruletiBeallitas magyar{Magyar()};
  RiportDokumentum dokumentum;
  int elonezetMod = -1;
};

// A forint request: title, number, dates, the payable amount without
// decimals and in words; the QR code only with a payment link.
TEST_F(SzolgNyomt, PaymentRequestPrintsPayableAmountAndQrOnlyWithALink) {
  for (const bool link : {false, true}) {
    SCOPED_TRACE(link);
    Urites({QStringLiteral("dijbekero"), QStringLiteral("dijbekerotetel"), QStringLiteral("cimbontas")});
    Tarolt(DijbekeroFajta(), 12,
           {{"netto", 1000},
            {"afa", 270},
            {"brutto", 1270},
            {"fizetendo", 1270},
            {"fizmodnyomt", "átutalás"},
            {"paymenturl", link ? QVariant("https://pay.example/r/REF1") : QVariant()}},
           {{1, 10}});
    ASSERT_TRUE(elonezet(DijbekeroFajta(), 12));
    EXPECT_EQ(elonezetMod, 0);
    EXPECT_EQ(dokumentum.nev, QStringLiteral("Díjbekérő (12) - Vevő Kft"));
    const QString s = szoveg();
    for (const QString& resz : {QStringLiteral("DÍJBEKÉRŐ (PRO FORMA)"), QStringLiteral("Sorszám:"),
                                QStringLiteral("átutalás"), QStringLiteral("Fizetendő végösszeg: 1 270 "),
                                QStringLiteral("(") + SzamSzovegesen(1270) + QStringLiteral(" forint)")})
      EXPECT_TRUE(s.contains(resz)) << resz.toStdString() << "\n" << s.toStdString();
    EXPECT_EQ(elemek("ppQRKod"), link ? 1 : 0);
  }
}

// A bilingual request joins the captions with " / " and prints no words.
TEST_F(SzolgNyomt, BilingualRequestJoinsCaptionsAndPrintsNoWords) {
  Tarolt(DijbekeroFajta(), 3, {{"nyelvmasod", 2}, {"brutto", 127}, {"fizetendo", 127}});
  ASSERT_TRUE(elonezet(DijbekeroFajta(), 3));
  const QString s = szoveg();
  EXPECT_TRUE(s.contains(QStringLiteral("Sorszám / "))) << s.toStdString();
  EXPECT_TRUE(s.contains(QStringLiteral("PRO FORMA INVOICE")));
  EXPECT_EQ(elemek("ppSzovegesen"), 0);
}

// With code columns a bilingual request joins the name heading with " / "
// and puts the codes' headings, then their second language, on the rows
// under it; the title and the dates box carry a second-language row.
TEST_F(SzolgNyomt, BilingualRequestWithCodeColumnsJoinsTheNameHeading) {
  for (const char* kulcs : {"Termékkód nyomtatása a proformán", "Cikkszám nyomtatása a proformán"})
    ASSERT_TRUE(BeallitasIr(QString::fromUtf8(kulcs), QStringLiteral("1")));
  Tarolt(DijbekeroFajta(), 3, {{"nyelvmasod", 2}, {"brutto", 127}, {"fizetendo", 127}});
  ASSERT_TRUE(elonezet(DijbekeroFajta(), 3));
  const RiportOldal& oldal = dokumentum.oldalak.first();
  const auto elem = [&oldal](const QString& szoveg) {
    const auto it = std::find_if(oldal.elemek.begin(), oldal.elemek.end(),
                                 [&szoveg](const RajzoltElem& e) { return e.szoveg == szoveg; });
    return it == oldal.elemek.end() ? QRectF() : it->hely;
  };
  const QRectF nev = elem(QStringLiteral("Megnevezés / Description"));
  ASSERT_FALSE(nev.isNull()) << oldalSzoveg(oldal).toStdString();
  for (const auto& [elso, masodik] : {std::pair{"Termékkód", "Product code"}, std::pair{"Cikkszám", "Item number"},
                                      std::pair{"Kiállítás napja", "Date of issue"}}) {
    const QRectF e = elem(QString::fromUtf8(elso)), m = elem(QString::fromUtf8(masodik));
    ASSERT_FALSE(e.isNull() || m.isNull()) << elso;
    EXPECT_LT(e.top(), m.top()) << elso;
  }
  EXPECT_LT(nev.top(), elem(QStringLiteral("Termékkód")).top());
  EXPECT_LT(elem(QStringLiteral("DÍJBEKÉRŐ (PRO FORMA)")).top(), elem(QStringLiteral("PRO FORMA INVOICE")).top());
}

// A certificate: its job name, no logo, no payable line, the title box and
// the two signature captions without colons.
TEST_F(SzolgNyomt, CertificatePrintsWithoutPaymentAndWithSignatures) {
  Tarolt(TigFajta(), 7, {{"netto", 100}, {"afa", 27}, {"brutto", 127}});
  ASSERT_TRUE(elonezet(TigFajta(), 7));
  EXPECT_EQ(dokumentum.nev, QStringLiteral("Teljesítési igazolás - Vevő Kft"));
  EXPECT_EQ(elemek("ppFizetendo"), 0);
  EXPECT_EQ(elemek("ppLogo"), 0);
  const QString s = szoveg();
  for (const QString& resz :
       {QStringLiteral("TELJESÍTÉSI IGAZOLÁS"), QStringLiteral("Szolgáltató:"), QStringLiteral("Megrendelő:")})
    EXPECT_TRUE(s.contains(resz)) << resz.toStdString() << "\n" << s.toStdString();
}

// The issuing window's preview reads the working tables in view-only mode
// and stores nothing; another table name is refused.
TEST_F(SzolgNyomt, UnsavedPreviewIsViewOnlyAndUnknownTablesAreRefused) {
  TSzolgBizonylat b = Uj(DijbekeroFajta());
  EXPECT_FALSE(SzolgElonezet(b, 1, fokusz));
  EXPECT_EQ(elonezetMod, 1);
  EXPECT_FALSE(dokumentum.oldalak.isEmpty());
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from dijbekero")).toInt(), 0);
  Ui().torles();
  EXPECT_FALSE(SzolgNyomtatas(DijbekeroFajta(), 1, QStringLiteral("Screen"), 0, QStringLiteral("szamla"),
                              QStringLiteral("dijbekerotetel")));
  EXPECT_EQ(Ui().szovegek().value(0), QStringLiteral("A bizonylat nem nyomtatható: ismeretlen adattábla!"));
  Ui().torles();
  EXPECT_FALSE(elonezet(DijbekeroFajta(), 99));
  EXPECT_EQ(Ui().szovegek().value(0), QStringLiteral("Ezt a díjbekérőt egy másik felhasználó törölte a rendszerből!"));
}
