// The e-invoice PDF download: only a plain ".pdf" name from the invoice
// builds a path and an address.
#include <QFile>
#include <QTemporaryDir>

#include "common/eszamlapdf.h"
#include "common/nyomtatas.h"
#include "platform/db/sqlszoveg.h"
#include "platform/registry/registry.h"
#include "tests/support/teszt.h"
#include "tests/szolgaltatasok/httpszerver.h"

namespace {

class EszamlaPDF : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    Ceg(QStringLiteral("Eszamla Kft"));
    KisegitoProgramMappaBeallitas();
    RegistryIr(false, QStringLiteral("Szolgaltatasok"), QStringLiteral("Eszamla"), szerver.Cim());
    Ui().torles();
  }

  int Szamla(const QString& eszamlaFajl) {
    return SqlSzam(
        MainConnection,
        QStringLiteral("insert into SZAMLA (SZAMLASZAM, SZAMLAEV, SZAMLASORSZAM, KIALLITONEV, KIALLITOADATOK, "
                       "UGYFELNEV, UGYFELADATOK, FIZMODKOD, FIZMODNYOMT, KELT, TELJESITES, ESEDEKESSEG, "
                       "TIZEDESBEALLITASOK, NYELVELSO, NYELVMASOD, DEVIZANEM, ESZAMLAFILE) values "
                       "('E2024/' || %2, 2024, %2, 'Kiallito', '', 'Vevo', '', 1, 'Átutalás', "
                       "'2024-03-05', '2024-03-05', '2024-03-13', '0222', 1, 0, 'HUF', %1) returning ID")
            .arg(SQLIdezet(eszamlaFajl))
                       .arg(++sorszam));
  }

  TesztHTTPSzerver szerver;
  QTemporaryDir mappa;
  int sorszam = 0;
};

}  // namespace

TEST(EszamlaFajlnev, OnlyPlainPdfNames) {
  const std::pair<const char*, bool> esetek[] = {
      {"E2024_00001.pdf", true},
      {"szamla 12.PDF", true},
      {"../../etc/passwd.pdf", false},
      {"mappa/szamla.pdf", false},
      {"c:szamla.pdf", false},
      {"..\\szamla.pdf", false},
      {".pdf", false},
      {"szamla.exe", false},
      {"szamla.pdf\n.exe", false},
  };
  for (const auto& [nev, jo] : esetek) EXPECT_EQ(EszamlaPDFFajlnevRendben(QString::fromLatin1(nev)), jo) << nev;
  EXPECT_TRUE(EszamlaPDFCim(QStringLiteral("a b&c.pdf"), 2024, 3)
                  .endsWith(QStringLiteral("/eszamladownload.php?celfilename=a%20b%26c.pdf&ev=2024&ho=3&dir=pdf")));
}

TEST_F(EszamlaPDF, DownloadForEmailAndRefusals) {
  szerver.Oldalak.insert(QStringLiteral("/eszamladownload.php"), QByteArray("%PDF-1.4 teszt"));
  EmailPDFFajlNev().clear();
  EXPECT_TRUE(EszamlaPDFLetoltes(Szamla(QStringLiteral("E2024_00001.pdf")), true, mappa.path()));
  EXPECT_EQ(EmailPDFFajlNev(), mappa.filePath(QStringLiteral("E2024_00001.pdf")));
  EXPECT_EQ(FajlJogok(EmailPDFFajlNev()), 0600);
  QFile pdf(EmailPDFFajlNev());
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdf.readAll(), QByteArray("%PDF-1.4 teszt"));
  EXPECT_EQ(szerver.Keresek,
            QStringList{QStringLiteral("/eszamladownload.php?celfilename=E2024_00001.pdf&ev=2024&ho=3&dir=pdf")});

  // Not uploaded yet, or a name that is no plain PDF name: warned, nothing fetched.
  EXPECT_FALSE(EszamlaPDFLetoltes(Szamla(QStringLiteral("electronic")), false, QString()));
  EXPECT_FALSE(EszamlaPDFLetoltes(Szamla(QStringLiteral("../titok.pdf")), false, QString()));
  EXPECT_FALSE(EszamlaPDFLetoltes(Szamla(QStringLiteral("../titok.pdf")), true, mappa.path()));
  EXPECT_EQ(Ui().szovegek(),
            (QStringList{
                QStringLiteral("A kiválasztott elektronikus számla PDF letöltése még nem elérhető (feltöltés alatt)!"),
                QStringLiteral("A kiválasztott elektronikus számla fájlneve (../titok.pdf) nem megfelelő, a PDF "
                               "nem tölthető le!")}));
  EXPECT_EQ(szerver.Keresek.size(), 1);
}

TEST_F(EszamlaPDF, TheUserChoosesTheFileAndMayOpenIt) {
  const int id = Szamla(QStringLiteral("E2024_00002.pdf"));
  const QString cel = mappa.filePath(QStringLiteral("sajat.pdf"));
  // A failed download is reported.
  Ui().fajlValaszok = {cel};
  EXPECT_FALSE(EszamlaPDFLetoltes(id, false, QString()));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A kiválasztott elektronikus számla PDF letöltése nem sikerült!")});

  Ui().torles();
  szerver.Oldalak.insert(QStringLiteral("/eszamladownload.php"), QByteArray("%PDF-1.4"));
  Ui().fajlValaszok = {cel};
  Ui().valaszok = {QMessageBox::No};
  EXPECT_TRUE(EszamlaPDFLetoltes(id, false, QString()));
  EXPECT_TRUE(QFile::exists(cel));
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral("Szeretné most megtekinteni az elektronikus számlát?")});
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("E-szamla path"), QString()),
            mappa.path() + QLatin1Char('/'));
}
