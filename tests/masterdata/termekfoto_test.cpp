// The product's photo and its names in other languages: the picture limits,
// the photo row written, copied and deleted by the save, the dictionary
// without a change, and a failure that rolls the whole save back.
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "masterdata/termekfoto.h"
#include "masterdata/termekszerk.h"
#include "masterdata/torzsszolgaltatasok.h"
#include "tests/masterdata/termekszatellitteszt.h"

class TermekFotoTeszt : public TermekSzatellitTeszt {
 protected:
  void SetUp() override {
    TermekSzatellitTeszt::SetUp();
    Urites({QStringLiteral("fenykepek"), QStringLiteral("forditastorzs")});
  }
  void TearDown() override {
    TorzsSzolgaltatasok().SzotarSzerkesztes = nullptr;
    TermekSzatellitTeszt::TearDown();
  }

  // A JPEG file of the size, padded after its end marker to the bytes
  // asked (readers ignore the padding).
  QString jpeg(const QString& nev, int szel, int mag, qint64 bajt = 0) {
    QImage kep(szel, mag, QImage::Format_RGB32);
    kep.fill(Qt::darkGreen);
    const QString fajl = m_mappa.filePath(nev);
    EXPECT_TRUE(kep.save(fajl, "JPG", 50));
    if (bajt > 0) {
      QFile f(fajl);
      EXPECT_TRUE(f.open(QIODevice::Append));
      EXPECT_LT(f.size(), bajt);
      f.write(QByteArray(bajt - f.size(), '\0'));
    }
    return fajl;
  }

  std::unique_ptr<TTermekszerkForm> szerkeszto(int id, int masolando = 0) {
    auto a = std::make_unique<TTermekszerkForm>();
    a->TermekID = id;
    a->MasolandoTermekID = masolando;
    a->show();
    QCoreApplication::processEvents();
    return a;
  }

  QTemporaryDir m_mappa;
};

// The limits by a table: 1024x768 of 204,800 bytes is taken; one pixel
// wider, one pixel higher or one byte more is refused with its message and
// keeps the picture there was; a file that is no JPEG changes nothing, and
// one over the byte limit is refused by its size before it is read.
TEST_F(TermekFotoTeszt, PictureLimits) {
  const QString masik = QStringLiteral("\nKérem, adjon meg egy másik képet!");
  struct Eset {
    const char* nev;
    int szel, mag;
    qint64 bajt;
    QString uzenet;  // empty: accepted
  };
  const std::vector<Eset> esetek{
      {"a.jpg", 1024, 768, 204800, QString()},
      {"b.jpg", 1025, 10, 0, QStringLiteral("A kép mérete nem haladhatja meg a 1024x768 pixel méretet!") + masik},
      {"c.jpg", 10, 769, 0, QStringLiteral("A kép mérete nem haladhatja meg a 1024x768 pixel méretet!") + masik},
      {"d.jpg", 1024, 768, 204801, QStringLiteral("A kép mérete nem haladhatja meg a 200 kByte-ot!") + masik},
  };
  TTermekFotoKeret keret;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    keret.KepFajlBetoltes(jpeg(QStringLiteral("jo.jpg"), 20, 20));
    ASSERT_TRUE(keret.VanKep());
    Ui().torles();
    const QByteArray elotte = keret.Jpeg();
    EXPECT_EQ(keret.KepFajlBetoltes(jpeg(QString::fromLatin1(e.nev), e.szel, e.mag, e.bajt)), e.uzenet.isEmpty());
    EXPECT_EQ(Ui().szovegek().value(0), e.uzenet);
    EXPECT_TRUE(keret.VanKep());
    EXPECT_EQ(keret.Allapot(), TTermekFotoKeret::Uj);
    EXPECT_EQ(keret.Jpeg() == elotte, !e.uzenet.isEmpty());
  }
  const QString nagy = m_mappa.filePath(QStringLiteral("nagy.jpg"));
  QFile n(nagy);
  ASSERT_TRUE(n.open(QIODevice::WriteOnly));
  n.write(QByteArray(300000, 'x'));
  n.close();
  Ui().torles();
  EXPECT_FALSE(keret.KepFajlBetoltes(nagy));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A kép mérete nem haladhatja meg a 200 kByte-ot!") + masik});
  const QString szoveg = m_mappa.filePath(QStringLiteral("nem.jpg"));
  QFile f(szoveg);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("nem kép");
  f.close();
  keret.KepFajlBetoltes(jpeg(QStringLiteral("jo.jpg"), 20, 20));
  const QByteArray elotte = keret.Jpeg();
  EXPECT_FALSE(keret.KepFajlBetoltes(szoveg));
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("A kép betöltése nem sikerült!"));
  EXPECT_EQ(keret.Jpeg(), elotte);
}

// The save writes the photo and the translations; a copy gets rows of its
// own; removing the picture deletes the row; the dictionary's OK without a
// change marks nothing.
TEST_F(TermekFotoTeszt, PhotoAndTranslationsFollowTheSave) {
  const int id = termek(QStringLiteral("Alma"));
  auto a = szerkeszto(id);
  ASSERT_TRUE(a->KepDoboz->KepFajlBetoltes(jpeg(QStringLiteral("alma.jpg"), 40, 30)));
  EXPECT_TRUE(a->Modositott);
  TorzsSzolgaltatasok().SzotarSzerkesztes = [](const QString& forras, int hossz, std::array<QString, 11>& sz) {
    EXPECT_EQ(forras, QStringLiteral("Alma"));
    EXPECT_EQ(hossz, 100);
    sz[2] = QStringLiteral("Apple");
    return true;
  };
  a->NyelvBtnClick();
  a->RendbenActionExecute();
  ASSERT_EQ(a->result(), QDialog::Accepted);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from fenykepek where termekid=%1").arg(id)), 1);
  EXPECT_EQ(ertek(QStringLiteral("select nyelvid||megnevezes from forditastorzs where tipus='T' and forrasid=%1").arg(id)),
            QStringLiteral("2Apple"));

  auto b = szerkeszto(id);
  EXPECT_TRUE(b->KepDoboz->VanKep());
  TorzsSzolgaltatasok().SzotarSzerkesztes = [](const QString&, int, std::array<QString, 11>&) { return true; };
  b->NyelvBtnClick();
  EXPECT_FALSE(b->Modositott);
  b->MegseBtn->click();

  auto m = szerkeszto(0, id);
  m->DBEditMegnevezes->setText(QStringLiteral("Alma 2"));
  m->RendbenActionExecute();
  ASSERT_EQ(m->result(), QDialog::Accepted);
  const int masolat = SqlSzam(MainConnection, QStringLiteral("select max(id) from termek"));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from fenykepek")), 2);
  EXPECT_EQ(ertek(QStringLiteral("select megnevezes from forditastorzs where forrasid=%1").arg(masolat)),
            QStringLiteral("Apple"));

  auto c = szerkeszto(masolat);
  c->KepDoboz->KepTorleseMenuClick();
  c->RendbenActionExecute();
  ASSERT_EQ(c->result(), QDialog::Accepted);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from fenykepek where termekid=%1").arg(masolat)), 0);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from fenykepek where termekid=%1").arg(id)), 1);
}

// A translation the table refuses rolls the product's save back whole.
TEST_F(TermekFotoTeszt, AFailedTranslationRollsTheSaveBack) {
  const int id = termek(QStringLiteral("Körte"));
  auto a = szerkeszto(id);
  a->DBVtsz->setText(QStringLiteral("0808"));
  ASSERT_TRUE(a->KepDoboz->KepFajlBetoltes(jpeg(QStringLiteral("k.jpg"), 40, 30)));
  TorzsSzolgaltatasok().SzotarSzerkesztes = [](const QString&, int, std::array<QString, 11>& sz) {
    sz[3] = QString(300, QLatin1Char('x'));
    return true;
  };
  a->NyelvBtnClick();
  a->RendbenActionExecute();
  EXPECT_NE(a->result(), QDialog::Accepted);
  EXPECT_EQ(Ui().szovegek().last(),
            QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!"));
  EXPECT_EQ(ertek(QStringLiteral("select coalesce(vtsz,'-')||buildno from termek where id=%1").arg(id)),
            QStringLiteral("-0"));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from fenykepek")), 0);
}
