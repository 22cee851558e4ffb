/*
 * Prints one document, or the test page, as lines of text through a graphic report or as raw
 * bytes. Nyomtatas settles the mode first, because beallitasok reads a different set of settings
 * for each; dokumentum or the test page then fills the lines in m_e, riportKeszites wraps them in
 * a report in graphic mode only, and kimenet picks PDF, preview or printer. The steps pass their
 * results on in members, so they depend on this order. A first print goes through elsoNyomtatas,
 * which claims the copies, while reprints and test pages go straight to peldanyok.
 */
#include "retail/blokknyomt.h"

#include <QFile>
#include <QPrinterInfo>
#include <QProcess>

#include "common/beallitasok.h"
#include "common/cimbontas.h"
#include "common/kodlap.h"
#include "common/keszlet.h"
#include "common/listanyomtkeret.h"
#include "common/nyomtatas.h"
#include "invoices/szamlanyomt.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/report/riport.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"

namespace {

const QString kSzekcio = QStringLiteral("Blokknyomtató");
const QString kGrafikus = QStringLiteral("Grafikus");
const QString kPdfCashBook = QStringLiteral("PDFFile-CashBook");
// The limit of 30 seconds holds separately for the start of lp and for its finish, so one copy can
// wait for both.
constexpr int kLpIdokorlatMs = 30000;

QString blokkErtek(const QString& nev, const QString& alap) { return RegistryOlvas(true, kSzekcio, nev, alap); }

// A whole-number setting; a value that is none stops the print, naming it.
bool egeszErtek(const char* nev, const char* alap, int& ertek, int legkisebb = 0, int legnagyobb = 10000) {
  const QString n = QString::fromUtf8(nev);
  const QString v = blokkErtek(n, QString::fromLatin1(alap));
  bool szam = false;
  ertek = v.trimmed().toInt(&szam);
  if (szam && ertek >= legkisebb && ertek <= legnagyobb)
    return true;
  FigyelmeztetoUzenet(QStringLiteral("A blokknyomtató \"") + n + QStringLiteral("\" beállítása (") + v +
                      QStringLiteral(") nem megfelelő egész szám!"));
  return false;
}

// The pairs of tables a receipt prints from: the stored document or the
// counter sale's working copy. Nothing else reaches the statements.
bool ismertTablak(const QString& fejTabla, const QString& tetelTabla) {
  const std::pair<const char*, const char*> parok[] = {{"szamla", "biztetel"},
                                                       {"#tempboltieladas", "#tempboltieladastetel"}};
  for (const auto& [fej, tetel] : parok)
    if (fejTabla.compare(QLatin1String(fej), Qt::CaseInsensitive) == 0 &&
        tetelTabla.compare(QLatin1String(tetel), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// Windows-1250 codes of the Hungarian letters and their codes in 852 and
// (or the look-alikes) in 437.
struct TBetuKod {
  uchar win1250, kp852, kp437;
};
// Two letters may share a 437 code: 0xCD and 0xED both become 161 there, but 214 and 161 in 852.
constexpr TBetuKod kMagyarBetuk[] = {
    {0xC1, 181, 143}, {0xC9, 144, 144}, {0xCD, 214, 161}, {0xD3, 224, 162}, {0xD6, 153, 153}, {0xD5, 138, 147},
    {0xDA, 233, 163}, {0xDC, 154, 154}, {0xDB, 235, 150}, {0xE1, 160, 160}, {0xE9, 130, 130}, {0xED, 161, 161},
    {0xF3, 162, 162}, {0xF6, 148, 148}, {0xF5, 139, 147}, {0xFA, 163, 163}, {0xFC, 129, 129}, {0xFB, 251, 150}};

}  // namespace

// The function is empty until someone assigns one through the reference; kimenet tests for that
// before calling it.
std::function<void(Riport&)>& BlokkNyomtatoElott() {
  static std::function<void(Riport&)> elott;
  return elott;
}

std::function<QStringList()>& BlokkNyomtatoSorok() {
  static std::function<QStringList()> sorok = [] { return QPrinterInfo::availablePrinterNames(); };
  return sorok;
}

// The constructor and destructor are defined here because the header only declares Riport, and
// unique_ptr needs the complete type to delete it.
TBlokkNyomtForm::TBlokkNyomtForm() = default;
TBlokkNyomtForm::~TBlokkNyomtForm() = default;

QByteArray TBlokkNyomtForm::VezerloKonvertalas(const QString& beallitas) {
  const QString s = beallitas.trimmed();
  if (!s.startsWith(QLatin1Char('#')))
    return KodlapraAlakitas(s, "CP1250");
  QByteArray bajtok;
  // "#27#64" loses its first "#" and splits into "27" and "64". A lone "#" or a doubled one leaves
  // an empty piece, which is no number and voids the whole setting, not just that code.
  for (const QString& kod : s.mid(1).split(QLatin1Char('#'))) {
    bool szam = false;
    const int b = kod.toInt(&szam);
    if (!szam || b < 0 || b > 255) {
      FigyelmeztetoUzenet(QStringLiteral("Hibás vezérlő beállítás!"));
      return {};
    }
    bajtok += char(b);
  }
  return bajtok;
}

QByteArray TBlokkNyomtForm::KarakterKonvertalas(const QString& sor, const QString& kodolas) {
  const QList<uint> kodok = sor.toUcs4();
  QByteArray b = KodlapraAlakitas(sor, "CP1250");
  // The codes 1250 leaves undefined stand in the text as control characters.
  if (b.size() == kodok.size())
    for (qsizetype i = 0; i < b.size(); ++i)
      if (kodok[i] >= 0x80 && kodok[i] <= 0x9F)
        b[i] = char(kodok[i]);
  const bool kp852 = kodolas == QLatin1String("852 HUN");
  if (!kp852 && kodolas != QLatin1String("437 US"))
    return b;
  for (char& c : b)
    for (const TBetuKod& k : kMagyarBetuk)
      if (uchar(c) == k.win1250) {
        c = char(kp852 ? k.kp852 : k.kp437);
        // Each byte may be replaced only once. 0xCD becomes 214 in 852, which is 0xD6, the 1250
        // code of a later row; without the break it would be changed again, to 153.
        break;
      }
  return b;
}

QByteArray TBlokkNyomtForm::DirektBajtok() const {
  const QString kodolas = blokkErtek(QStringLiteral("Karakterkódolás"), QStringLiteral("852 HUN"));
  const QString& magas = m_e.VezerloMagas;
  const QString& normal = m_e.VezerloNormal;
  // The control strings hold one byte per character, put there by fromLatin1 in beallitasok, so
  // toLatin1 gives back exactly the configured bytes.
  QByteArray b = m_beginDoc + normal.toLatin1();
  for (const QString& sor : m_e.NyomtatMemo) {
    // A control line is recognised by being equal to the whole string and gets no CR LF, so it
    // does not feed paper. The isEmpty tests matter when a control is set to nothing: a blank text
    // line would otherwise match it and lose its line end.
    if ((!magas.isEmpty() && sor == magas) || (!normal.isEmpty() && sor == normal))
      b += sor.toLatin1();
    else
      b += KarakterKonvertalas(sor, kodolas) + QByteArrayLiteral("\r\n");
  }
  return b + m_endDoc;
}

// The port: a printer device or file by its absolute path, appended to
// (nothing under /dev is created), or a CUPS queue of the system printed
// raw. The message of the failure; empty when printed.
QString TBlokkNyomtForm::direktIras() const {
  const QString port = blokkErtek(QStringLiteral("Nyomtató port"), QStringLiteral("/dev/usb/lp0"));
  const QString elerhetetlen = QStringLiteral("A megadott nyomtatási port (") + port + QStringLiteral(") nem elérhető!");
  const QString hiba = QStringLiteral("Hiba lépett fel a nyomtatás közben (") + port + QStringLiteral(")!");
  const QByteArray bajtok = DirektBajtok();
  if (port.startsWith(QLatin1Char('/'))) {
    QFile f(port);
    QIODevice::OpenMode mod = QIODevice::WriteOnly | QIODevice::Append;
    // Without ExistingOnly a missing device would be created as an ordinary file, and the print
    // would seem to succeed.
    if (port.startsWith(QLatin1String("/dev/")))
      mod |= QIODevice::ExistingOnly;
    if (!f.open(mod))
      return elerhetetlen;
    // QFile buffers its writes, so a full count from write proves little until flush has succeeded
    // too. The error is read after close to catch a failure there as well.
    const bool irva = f.write(bajtok) == bajtok.size() && f.flush();
    f.close();
    return irva && f.error() == QFileDevice::NoError ? QString() : hiba;
  }
  // The port must be one of the listed queue names exactly; an empty list refuses every name.
  if (port.isEmpty() || !BlokkNyomtatoSorok()().contains(port))
    return elerhetetlen;
  QProcess lp;
  lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), port, QStringLiteral("-o"), QStringLiteral("raw")});
  if (!lp.waitForStarted(kLpIdokorlatMs))
    return elerhetetlen;
  lp.write(bajtok);
  // lp is given no file name and reads its standard input; closing the channel marks the end of
  // the data, without which it would go on waiting until the time limit.
  lp.closeWriteChannel();
  if (!lp.waitForFinished(kLpIdokorlatMs)) {
    lp.kill();
    // The killed process is waited for so that it has ended before the QProcess object is
    // destroyed.
    lp.waitForFinished();
    return hiba;
  }
  return lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0 ? QString() : hiba;
}

bool TBlokkNyomtForm::beallitasok(bool& elonezet) {
  if (m_e.GrafikusMod) {
    m_indigos = blokkErtek(QStringLiteral("Indigós papír (Grafikus)"), QStringLiteral("0")) == QLatin1String("1");
    m_nyomtato = blokkErtek(QStringLiteral("Grafikus nyomtató"), QStringLiteral("Default"));
    m_betu = blokkErtek(QStringLiteral("Font name"), QStringLiteral("Courier New"));
    // The && chain stops at the first bad setting, so the user gets one warning at a time.
    return egeszErtek("Papírszélesség", "76", m_papir, 1) && egeszErtek("Blokk Margó felső", "1", m_felso) &&
           egeszErtek("Blokk Margó bal", "1", m_bal) && egeszErtek("Font size", "9", m_betuMeret, 1) &&
           egeszErtek("Karakter per sor (Grafikus)", "32", m_e.KarakterPerSor, 1, 255);
  }
  // Raw printing has no preview. Clearing the caller's flag also keeps kimenet from reaching for a
  // report that was never made in this mode.
  elonezet = false;
  m_indigos = blokkErtek(QStringLiteral("Indigós papír (Direkt)"), QStringLiteral("0")) == QLatin1String("1");
  if (!egeszErtek("Karakter per sor (Direkt)", "40", m_e.KarakterPerSor, 1, 255))
    return false;
  const auto vezerlo = [](const char* nev, const char* alap) {
    return VezerloKonvertalas(blokkErtek(QString::fromUtf8(nev), QString::fromLatin1(alap)));
  };
  m_e.VezerloMagas = QString::fromLatin1(vezerlo("Vezerlő magas betű", "#27#33#17"));
  m_e.VezerloNormal = QString::fromLatin1(vezerlo("Vezerlő normál betű", "#27#33#1"));
  m_beginDoc = vezerlo("Vezerlő begin doc", "#27#64");
  m_endDoc = vezerlo("Vezerlő end doc", "#13#10#12");
  return true;
}

bool TBlokkNyomtForm::dokumentum(int id, const QString& fejTabla, const QString& tetelTabla) {
  TBlokkAdatok a;
  const QString tetel = MunkaTablaNev(tetelTabla);
  a.fej = RiportElsoSor(
      RiportLekerdezes(QStringLiteral("select sz.* from ") + MunkaTablaNev(fejTabla) + QStringLiteral(" sz where sz.id=?"), {id}));
  // An empty head row means the document is no longer there; Nyomtatas turns the false into its
  // warning about a deleted document.
  if (a.fej.isEmpty())
    return false;
  const QString tetelei = tetel + QStringLiteral(" szt where szt.fejtipus='S' and szt.fejid=?");
  a.tetelek = RiportLekerdezes(QStringLiteral("select szt.*, (select a.pgepgyujto from afakulcs a where a.id=szt.afakod) "
                                              "pgepgyujto from ") +
                                   tetelei + QStringLiteral(" order by szt.id"),
                               {id});
  // Sums the gross amounts by collector and case id: lines of 1000 and 500 with the same pair give
  // one row of 1500. The join drops lines without a matching VAT row, whereas the query above
  // keeps them with a null collector.
  a.gyujtok = RiportLekerdezes(
      QStringLiteral("select a.pgepgyujto, szt.navcaseid, sum(szt.brutto) sumbrutto from afakulcs a, ") + tetelei +
          QStringLiteral(" and szt.afakod=a.id group by a.pgepgyujto, szt.navcaseid "
                         "order by a.pgepgyujto nulls first, szt.navcaseid nulls first"),
      {id});
  a.afakulcsok = RiportLekerdezes(QStringLiteral("select a.* from afakulcs a where a.id in (select szt.afakod from ") +
                                      tetelei + QStringLiteral(") order by a.pgepgyujto nulls first, a.id"),
                                  {id});
  const QString tipus = a.fej.value(QStringLiteral("TIPUSINFO")).toString();
  const QString ugyfel = a.fej.value(QStringLiteral("UGYFELNEV")).toString().trimmed();
  const QString szam = a.fej.value(QStringLiteral("SZAMLASZAM")).toString();
  const bool egyszerusitett = tipus == QLatin1String("E");
  m_dokumentumNev = (egyszerusitett ? QStringLiteral("Egyszerűsített számla (") : QStringLiteral("Nyugtamelléklet (")) +
                    szam + QStringLiteral(") - ") + ugyfel;
  m_e.DevizaFelirat = IntelligensHUFFormatum(a.fej.value(QStringLiteral("DEVIZANEM")).toString(),
                                             fejTabla.startsWith(QLatin1Char('#')) ? fejTabla : QStringLiteral("cimbontas"),
                                             QStringLiteral("S"), id);
  a.beallitasok = BlokkBeallitasokOlvasasa(tipus);
  const QString login = a.fej.value(QStringLiteral("FELHASZNALONEV")).toString().trimmed();
  if (!login.isEmpty() && a.beallitasok.Keszito)
    a.keszitoNev = KeszitoTeljesNev(login);
  m_e.TizedesekEsSzelessegek(a);
  const int peldanyszam = a.fej.value(QStringLiteral("PELDANYSZAM")).toInt();
  m_nyomtatott = peldanyszam != 0;
  // A document already printed shows its recorded number of copies; otherwise the setting decides,
  // by default 2 for a simplified invoice and 1 for a receipt. A setting that is no number gives
  // 0, and elsoNyomtatas then prints nothing.
  m_e.NyomtatandoPeldany =
      m_nyomtatott ? peldanyszam
                   : BeallitasOlvas(egyszerusitett ? QStringLiteral("Egyszerűszla példányszáma")
                                                   : QStringLiteral("Nyugta példányszáma"),
                                    egyszerusitett ? QStringLiteral("2") : QStringLiteral("1"))
                         .trimmed()
                         .toInt();
  m_e.MemoFeltoltes(a);
  return true;
}

void TBlokkNyomtForm::riportKeszites() {
  m_riport = std::make_unique<Riport>();
  Riport& r = *m_riport;
  r.DokumentumNev = m_dokumentumNev;
  r.EgyediPapir = QSizeF(m_papir, 297);
  r.MargoFelso = m_felso;
  r.MargoBal = m_bal;
  r.MargoAlso = 5;
  r.MargoJobb = 0;
  r.Nyomtato.nyomtatoNev = m_nyomtato;
  // One copy per run of the report, since peldanyok repeats the run for each copy; a higher number
  // here would multiply them.
  r.Nyomtato.peldanyszam = 1;
  // The box takes the paper width less the left margin: 76 and 1 leave 75.
  RiportElem& memo = r.Cim.Szoveg({0, 0, double(m_papir - m_bal), 1}, m_e.NyomtatMemo.join(QLatin1Char('\n')));
  memo.Nev(QStringLiteral("ppMemo1")).Betu(m_betu, m_betuMeret).Nyujthato();
  // The lines are laid out already: blanks align the columns.
  memo.sortores = false;
}

bool TBlokkNyomtForm::peldanyok(int darab, QStringList& hibak) {
  bool nyomtatva = false;
  for (int i = 0; i < darab; ++i) {
    if (m_e.GrafikusMod) {
      try {
        m_riport->Nyomtatas();
        nyomtatva = true;
      } catch (const RiportHiba&) {
        nyomtatva = false;
      }
    } else {
      const QString hiba = direktIras();
      nyomtatva = hiba.isEmpty();
      // The copies usually fail for the same reason, so a message is kept once: three failed
      // copies on one port give one warning.
      if (!nyomtatva && !hibak.contains(hiba))
        hibak << hiba;
    }
  }
  return nyomtatva;
}

// The copies of a document never printed: a workstation that finds them
// claimed meanwhile prints one copy. Messages wait for the end of the print.
bool TBlokkNyomtForm::elsoNyomtatas(int id, const QString& fejTabla) {
  const int peldany = m_e.NyomtatandoPeldany;
  if (peldany <= 0)
    return false;
  QStringList hibak;
  const bool nyomtatva = PeldanyszamFoglalasNyomtatas(fejTabla, id, peldany, true, [&](bool masikFoglalta) {
    // Carbon paper makes the copies in one pass, so a single print is sent although the full
    // number is still what is claimed. With 2 copies to print, m_indigos gives peldanyok(1), and
    // ordinary paper peldanyok(2) unless another workstation came first.
    return peldanyok(m_indigos || masikFoglalta ? 1 : peldany, hibak);
  });
  for (const QString& hiba : hibak)
    FigyelmeztetoUzenet(hiba);
  return nyomtatva;
}

bool TBlokkNyomtForm::kimenet(int id, bool elonezet, bool pdf, int elonezetMod, const QString& fejTabla) {
  // m_riport exists in both of the first two branches: a PDF forces graphic mode, and the preview
  // flag survives beallitasok only in graphic mode. PDF is tested first and wins over a preview.
  if (pdf)
    return PDFKeszitesEmailhez(*m_riport, true, QString());
  if (elonezet)
    return ElonezetMegjelenites(*m_riport, elonezetMod);
  if (m_e.GrafikusMod) {
    m_riport->Eszkoz = RiportEszkoz::Nyomtato;
    if (const auto elott = BlokkNyomtatoElott())
      elott(*m_riport);
  }
  // Only the first print of a document claims its copies. The test page has no row to record them
  // in, and a reprint must leave the recorded number alone.
  if (!m_tesztOldal && !m_nyomtatott)
    return elsoNyomtatas(id, fejTabla);
  QStringList hibak;
  const bool nyomtatva = peldanyok(1, hibak);
  for (const QString& hiba : hibak)
    FigyelmeztetoUzenet(hiba);
  return nyomtatva;
}

bool TBlokkNyomtForm::Nyomtatas(int id, bool elonezet, const QString& eszkoz, int elonezetMod, const QString& fejTabla,
                                const QString& tetelTabla) {
  const bool pdf = eszkoz == kPdfCashBook;
  // The PDF export does not read the mode, so it works even where no receipt printer has been set
  // up.
  const QString mod = pdf ? kGrafikus : blokkErtek(QStringLiteral("Üzemmód"), QString());
  if (mod.isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("A funkció használata előtt a Beállítások\\Nyomtató beállítások résznél állítson "
                                       "be blokknyomtatót!"));
    return false;
  }
  // Must be set before beallitasok, which chooses its settings by it.
  m_e.GrafikusMod = mod == kGrafikus;
  // The preview and a PDF file need no printer.
  if (m_e.GrafikusMod && !pdf && !elonezet && !NyomtatoEllenorzes())
    return false;
  m_tesztOldal = fejTabla.isEmpty() && tetelTabla.isEmpty();
  if (!m_tesztOldal && !ismertTablak(fejTabla, tetelTabla)) {
    HibaUzenet(QStringLiteral("A bizonylat nem nyomtatható: ismeretlen adattábla!"));
    return false;
  }
  if (!beallitasok(elonezet))
    return false;
  bool megvan = true;
  {
    // The inner block ends the life of the cursor object before the warning below or the output
    // step; that is why the outcome is carried out in megvan.
    HomokoraKurzor homokora;
    if (m_tesztOldal) {
      m_dokumentumNev = QStringLiteral("Tesztoldal");
      m_e.TesztOldalGeneralas(blokkErtek(QStringLiteral("Karakterkódolás"), QStringLiteral("852 HUN")));
    } else {
      megvan = dokumentum(id, fejTabla, tetelTabla);
    }
    if (megvan && m_e.GrafikusMod)
      riportKeszites();
  }
  if (!megvan) {
    FigyelmeztetoUzenet(QStringLiteral("Ezt a bizonylatot egy másik felhasználó törölte a rendszerből!"));
    return false;
  }
  return kimenet(id, elonezet, pdf, elonezetMod, fejTabla);
}

void BlokkNyomtatasTelepitese() {
  // Each request gets a fresh object, so settings, lines and flags of an earlier print cannot
  // carry over. The second argument is the preview flag, hence the negation of a.Nyomtatas.
  FoablakAblakok().BlokkNyomtatas = [](const TNyomtatasAdatok& a) {
    TBlokkNyomtForm nyomtatas;
    return nyomtatas.Nyomtatas(a.BizonylatID, !a.Nyomtatas, a.Eszkoz, a.Mod, a.FejTabla, a.TetelTabla);
  };
}
