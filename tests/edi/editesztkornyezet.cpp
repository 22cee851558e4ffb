/*
 * Sets up a company that can send EDI invoices at once: settings, encrypted account, running sFTP
 * peer, pinned host key and a print callback that writes a tiny PDF. The order in SetUp() matters,
 * because the port and the fingerprint can be stored only after the peer has started. The callback
 * reads nyomtatasSikeres and nyomtataskor at the moment of printing, so a test may change them
 * between two sends. Szamla() supplies the rows, and Kikuldve() and MaradtFajlok() read back what
 * a send left behind.
 */
#include "tests/edi/editesztkornyezet.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "common/beallitasok.h"
#include "common/cegtitok.h"
#include "common/nyomtatas.h"
#include "session/foablakablakok.h"
#include "taxauthority/edikuldes.h"

SftpPeer::SftpPeer() : PythonPeer(QStringLiteral(LOMVARA_SFTPPEER), {kEdiFelhasznalo, kEdiJelszo}) {}

// An unreadable file gives an empty string. trimmed() removes the line end, which would spoil the
// exact comparison with the pinned key.
QString SftpPeer::Ujjlenyomat() const {
  QFile f(m_mappa.filePath(QStringLiteral("elso.fp")));
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
}

// Sorted by name, so tests can compare with a fixed list whatever the order of arrival.
QStringList SftpPeer::Fajlok() const { return QDir(Gyoker()).entryList(QDir::Files, QDir::Name); }

void EdiTeszt::SetUp() {
  AdatbazisTeszt::SetUp();
  // Qt takes its temporary folder from TMPDIR on Unix, so the working files of a send land where
  // MaradtFajlok() looks.
  qputenv("TMPDIR", QFile::encodeName(ideiglenes.path()));
  RendszerAdatbazis();
  Ceg(QStringLiteral("EDI teszt"));
  // The companions are looked for from the parent of the test program's folder: /build/tests gives
  // /build.
  Foablak().ProgramUtvonal = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
  // A fatal failure in SetUp() keeps the test body from running, so no test works with the port of
  // a dead peer.
  ASSERT_TRUE(peer.Fut());
  for (const auto& [kulcs, ertek] : {std::pair{"EDI_SZAMLAZAS", QStringLiteral("1")},
                                     std::pair{"EDI_SZAMLAZAS_KULDESIMOD", QStringLiteral("ZIP")},
                                     std::pair{"EDI_SZAMLAZAS-HOST", QStringLiteral("127.0.0.1")},
                                     std::pair{"EDI_SZAMLAZAS-PORT", QString::number(peer.Port())}})
    ASSERT_TRUE(BeallitasIr(QLatin1String(kulcs), ertek));
  Fiok(kEdiFelhasznalo, kEdiJelszo);
  // The server's key as the connection test accepts it.
  ASSERT_TRUE(EDIKulcsRogzites(QStringLiteral("127.0.0.1"), QString::number(peer.Port()), peer.Ujjlenyomat()));
  // The call is recorded before anything else happens, so a failing print is listed too. The hook
  // runs before the PDF exists.
  FoablakAblakok().SzamlaNyomtatas = [this](const TNyomtatasAdatok& a) {
    nyomtatasok.push_back(a.Eszkoz);
    if (nyomtataskor)
      nyomtataskor();
    // Other devices, such as EDIPRINTER, give only the answer and leave no file.
    if (nyomtatasSikeres && a.Eszkoz.startsWith(QLatin1String("PDFFile"))) {
      QFile f(a.Mappa + QStringLiteral("/Szamla_") + QString::number(a.BizonylatID) + QStringLiteral(".pdf"));
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("%PDF-1.4\n% stand-in\n%%EOF\n");
      // The callback returns only success or failure, so the PDF's path is handed over through
      // this reference.
      EmailPDFFajlNev() = f.fileName();
    }
    return nyomtatasSikeres;
  };
}

void EdiTeszt::TearDown() {
  // The callback holds a pointer to this fixture and must not outlive it.
  FoablakAblakok().SzamlaNyomtatas = nullptr;
  qunsetenv("TMPDIR");
  AdatbazisTeszt::TearDown();
}

// Both values are encrypted under the name of their setting before they are stored. A second call
// overwrites the first, which is how a test switches to a wrong password.
void EdiTeszt::Fiok(const QString& felhasznalo, const QString& jelszo) {
  for (const auto& [kulcs, ertek] : {std::pair{"EDI_SZAMLAZAS-USER", felhasznalo}, std::pair{"EDI_SZAMLAZAS-PASSWORD", jelszo}}) {
    const TitokEredmeny e = CegTitokElrejtes(QLatin1String(kulcs), ertek);
    ASSERT_TRUE(e.sikeres) << e.hiba.toStdString();
    ASSERT_TRUE(BeallitasIr(QLatin1String(kulcs), e.ertek));
  }
}

// Each call adds a customer of its own. The amounts carry more decimals than the '2202' setting
// shows, so that rounding becomes visible in the XML.
int EdiTeszt::Szamla(const EdiSzamla& sz) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("insert into UGYFEL (SZLANEV, EMAIL) values ('Vevő Kft.', ?) returning ID"), {sz.email});
  const int ugyfel = q.AsInteger(QStringLiteral("ID"));
  q.Open(QStringLiteral(
             "insert into SZAMLA (SZAMLASZAM, SZAMLAEV, SZAMLASORSZAM, KIALLITONEV, KIALLITOADATOK, UGYFELID, UGYFELNEV, "
             "UGYFELADATOK, FIZMODKOD, FIZMODNYOMT, KELT, TELJESITES, ESEDEKESSEG, NETTO, AFA, BRUTTO, FIZETENDO, "
             "FELSOMEGJEGYZES, TIZEDESBEALLITASOK, NYELVELSO, NYELVMASOD, DEVIZANEM, ARFOLYAM, NAVSTATUS, ESZAMLAFILE, "
             "TIPUSINFO) values (?, 2024, 12, 'Kiállító & Társa Kft.', E'1111 Budapest,\\r\\nFő utca 1.', ?, 'Vevő Kft.', "
             "'Vevő címe', 1, 'Készpénz', '2024-03-05', '2024-03-04', '2024-03-13', 1234.5, 333.315, 1567.815, 1567.815, "
             "E'{\\\\rtf1\\\\ansi Felso {\\\\b vastag}\\\\par masodik}', '2202', 1, 2, 'HUF', 1, ?, 'EDI-INVOICE', ?) "
             "returning ID"),
         {sz.szam, ugyfel, sz.navstatus, sz.tipusinfo});
  const int id = q.AsInteger(QStringLiteral("ID"));
  // The first line has a blank print name and the second its own, a missing product code and a
  // NAVCASEID, which covers both sides of these fields.
  q.ExecSQL(QStringLiteral(
                "insert into BIZTETEL (FEJTIPUS, FEJID, RAKTARID, TERMEKID, TERMEKNEV, TERMEKNEVNYOMT, TERMEKKOD, MEE, "
                "MENNYISEG, EGYSEGARNETTO, EGYSEGARBRUTTO, NETTO, AFA, BRUTTO, ORIGEGYSEGARNETTO, ORIGEGYSEGARBRUTTO, "
                "AFAKOD, KEDVEZMENY, DATUM, SULY, TERFOGAT, GYARISZAM, SZAVATOSSAGIDO, LOTAZONOSITO, NAVCASEID) values "
                "('S', ?, 1, 7, 'Csavar <M6>', '  ', 'CS6', 'db', 2.345, 500.125, 635.16, 1172.79, 316.65, 1489.44, "
                "500.125, 635.16, 1, 0, '2024-03-05', 1.23456, 0.5, E'SN1\\nSN2', '2025-12-31', 'LOT-1', 0), "
                "('S', ?, 1, 8, 'Szállítás', 'Kiszállítás', NULL, 'alk', 1, 61.71, 61.71, 61.71, 0, 61.71, 61.71, 61.71, "
                "1, 12.5, '2024-03-05', 0, 0, NULL, NULL, NULL, 8)"),
            {id, id});
  return id;
}

QString EdiTeszt::Kikuldve(int szamlaId) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select coalesce(kikuldve, 'NULL') as k from szamla where id=?"), {szamlaId});
  return q.AsString(QStringLiteral("k"));
}

QStringList EdiTeszt::MaradtFajlok() const {
  QStringList fajlok;
  // Subfolders and hidden files are included because a send works in a folder of its own. Only
  // files are listed, not empty folders.
  for (QDirIterator it(ideiglenes.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
    fajlok << it.next();
  return fajlok;
}
