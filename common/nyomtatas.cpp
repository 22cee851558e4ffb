/*
 * Holds the shared steps of printing and exporting. Printer, margin and font settings are read
 * into a report, which then goes to the printer, to a PDF the user names or to a PDF meant for an
 * e-mail. A separate path writes a document's item rows into an XLSX sheet with a header and a
 * totals row. The e-mail PDF's name and its temporary folder live in function statics, so the
 * whole program shares one of each. The last functions fetch logos, query rows, user names and
 * remark elements for the reports.
 */
#include "common/nyomtatas.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>
#include <memory>

#include "common/adatbazismunka.h"
#include "common/beallitasok.h"
#include "common/helyimappak.h"
#include "common/kozos.h"
#include "common/megjelenites.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/report/betuk.h"
#include "platform/report/riportkimenet.h"
#include "platform/richtext/rtf.h"
#include "platform/spreadsheet/xlsxiro.h"
#include "platform/ui/felulet.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kPalatino = QStringLiteral("Palatino Linotype");

QString userSetting(const QString& nev, const QString& alap) { return RegistryOlvas(true, kBeallitasok, nev, alap); }

// A whole-number setting; anything else is the caller's error.
int wholeSetting(const QString& nev, const QString& alap) {
  // Blanks around the number are accepted, so " 8 " gives 8, while an empty text or "8.5" throws
  // with the setting's name and value in the message.
  bool ok = false;
  const int v = userSetting(nev, alap).trimmed().toInt(&ok);
  if (!ok)
    throw std::invalid_argument(QStringLiteral("Érvénytelen beállítás (%1): %2").arg(nev, userSetting(nev, alap)).toStdString());
  return v;
}

// The folder a save dialog starts in: the stored one while it exists.
QString startFolder(const QString& nev) { return ExportMappa(userSetting(nev, QString())) + QLatin1Char('/'); }

// Dots inside a document number would look like a file extension: "A.12.3" becomes "A123" before
// ".pdf" is added.
QString withoutDots(QString s) { return s.remove(QLatin1Char('.')); }

// Prints the report into the PDF file and puts the device back.
bool printPdf(Riport& riport, const QString& fajl) {
  riport.Eszkoz = RiportEszkoz::PDFFajl;
  riport.KimenetiFajl = fajl;
  try {
    riport.Nyomtatas();
  } catch (const RiportHiba&) {
    return false;
  }
  riport.KimenetiFajl.clear();
  riport.Eszkoz = RiportEszkoz::Kepernyo;
  return true;
}

// Wraps the names in commas so that a search for ",NAME," matches whole names only. "netto,afa"
// with leading becomes ",NETTO,AFA,", in which ",NET," is not found. An empty list becomes a
// single comma.
QString listText(const QString& list, bool leading) {
  QString out = list.toUpper();
  if (!out.endsWith(QLatin1Char(',')))
    out += QLatin1Char(',');
  if (leading && !out.startsWith(QLatin1Char(',')))
    out.prepend(QLatin1Char(','));
  return out;
}

}  // namespace

// The report's orientation must be set before this call, since it picks the side margins' settings
// and defaults: 8 for landscape, 7 for portrait. The document prefix applies to the top and bottom
// margins only. The number of copies goes back to 1, so a caller's own count has to be set
// afterwards.
void NyomtatoBeallitasBetoltes(Riport& riport, bool bizonylat) {
  NyomtatoBeallitas& ny = riport.Nyomtato;
  ny.peldanyszam = 1;
  ny.nyomtatoNev = userSetting(QStringLiteral("Nyomtató"), QStringLiteral("Default"));
  ny.talca = userSetting(QStringLiteral("Tálca"), QStringLiteral("Default"));
  // Any value but "0" turns duplex on; DuplexNyomtatas also looks for "2".
  ny.duplex = userSetting(QStringLiteral("Duplex"), QStringLiteral("0")) != QLatin1String("0");
  ny.szetvalogatas = true;
  const QString prefix = bizonylat ? QStringLiteral("BIZONYLAT ") : QString();
  riport.MargoFelso = wholeSetting(prefix + QStringLiteral("Margó felső"), QStringLiteral("8"));
  riport.MargoAlso = wholeSetting(prefix + QStringLiteral("Margó alsó"), QStringLiteral("8"));
  const QString tag = riport.Fekvo ? QStringLiteral("(FEKVO)") : QStringLiteral("(ALLO)");
  const QString alap = riport.Fekvo ? QStringLiteral("8") : QStringLiteral("7");
  riport.MargoBal = wholeSetting(QStringLiteral("Margó bal ") + tag, alap);
  riport.MargoJobb = wholeSetting(QStringLiteral("Margó jobb ") + tag, alap);
}

// Works in both directions, so the same call serves for showing the stored name and for storing
// the shown one. Real printer names pass through unchanged.
QString NyomtatoNevForditas(const QString& nev) {
  if (nev == QLatin1String("Default"))
    return QStringLiteral("Alapértelmezett");
  if (nev == QStringLiteral("Alapértelmezett"))
    return QStringLiteral("Default");
  return nev;
}

void DuplexNyomtatas(Riport& riport) {
  const int copies = riport.Nyomtato.peldanyszam;
  // Splitting takes more than one copy, duplex on and the setting "2". Three copies then become
  // three jobs of one copy each, where otherwise a single job carries the count.
  if (copies <= 1 || !riport.Nyomtato.duplex || userSetting(QStringLiteral("Duplex"), QStringLiteral("0")) != QLatin1String("2")) {
    riport.Nyomtatas();
    return;
  }
  // One printing of one-copy jobs: the report's print events (a page range
  // set for this printing among them) hold for every copy.
  riport.Nyomtato.peldanyszam = 1;
  riport.ElotteNyomtatasEsemeny();
  // The destructor also runs when a job throws, so the caller gets its number of copies back and
  // the closing event still follows the opening one.
  struct Restore {
    Riport& r;
    int n;
    ~Restore() {
      r.Nyomtato.peldanyszam = n;
      r.UtanaNyomtatasEsemeny();
    }
  } restore{riport, copies};
  for (int i = 0; i < copies; ++i)
    riport.Nyomtatas(false);
}

void NyomtatasiBetutipusBeallitas(Riport& riport, bool bizonylat) {
  QString font = bizonylat ? BeallitasOlvas(QStringLiteral("Bizonylat font name"), QStringLiteral("Trebuchet MS"))
                           : RegistryOlvas(true, QStringLiteral("Nyomtatás"), QStringLiteral("Lista font name"), kPalatino);
  // The fallback font itself is not tested, so a machine without it gets no warning.
  if (font != kPalatino && !BetutipusTelepitve(font)) {
    FigyelmeztetoUzenet(QStringLiteral("A beállításokban megadott ") + font +
                        QStringLiteral(" betűtípus nincs telepítve ezen a gépen!\rA nyomtatáshoz használt helyettesítő "
                                       "betűtípus: Palatino Linotype"));
    font = kPalatino;
  }
  riport.ElemekBejarasa([&](RiportElem& e) {
    if (e.SzovegesElem())
      e.betuNev = font;
  });
  // This empties all the report's parameters, so a report has to add its own after this call.
  riport.Parameterek.clear();
  riport.Parameterek[QStringLiteral("FontName")] = font;
}

// Offers just those of the listed fonts that are installed, so the list may end up short or empty.
void BetutipusListaFeltoltes(QComboBox* lista) {
  lista->clear();
  for (const char* name : {"Arial", "Arial Narrow", "Book Antiqua", "Calibri", "Garamond", "Helvetica Narrow",
                           "Palatino Linotype", "Times New Roman", "Trebuchet MS"})
    if (BetutipusTelepitve(QString::fromLatin1(name)))
      lista->addItem(QString::fromLatin1(name));
}

// Applies two layers to the whole text: first the editor's own font at 10 points, then whatever
// font and size the stored RTF names. Merging touches only the properties set in the format, so
// bold or italic parts stay as they are.
void RTFBetutipusBeallitas(QTextEdit* szerkeszto, const QString& rtf) {
  QTextCursor cursor = szerkeszto->textCursor();
  cursor.select(QTextCursor::Document);
  QTextCharFormat base;
  base.setFontFamilies({szerkeszto->font().family()});
  base.setFontPointSize(10);
  cursor.mergeCharFormat(base);
  if (!rtf.trimmed().isEmpty()) {
    QTextCharFormat stored;
    // Takes the first font that carries a charset, and the first size after it. In "\fcharset238
    // Arial;}}\fs20" the 9 characters of the keyword are skipped, the name runs from the blank to
    // the semicolon, and 20 half-points give 10 points. Without a charset the format stays empty
    // and the merge changes nothing.
    const qsizetype charset = rtf.indexOf(QLatin1String("\\fcharset"));
    if (charset >= 0) {
      QString rest = rtf.mid(charset + 9);
      rest = rest.mid(rest.indexOf(QLatin1Char(' ')) + 1);
      const QString name = rest.left(rest.indexOf(QLatin1Char(';'))).trimmed();
      if (!name.isEmpty() && rest.contains(QLatin1Char(';')))
        stored.setFontFamilies({name});
      const qsizetype fs = rest.indexOf(QLatin1String("\\fs"));
      if (fs >= 0) {
        bool ok = false;
        const QString digits = rest.mid(fs + 3).section(QRegularExpression(QStringLiteral("[^0-9]")), 0, 0);
        const int halfPoints = digits.toInt(&ok);
        // Odd half-point sizes are rounded up to whole points: 21 becomes 11.
        if (ok && halfPoints > 0)
          stored.setFontPointSize(qRound(halfPoints / 2.0));
      }
    }
    cursor.mergeCharFormat(stored);
  }
  // Without this the editor would be left showing its whole text selected.
  cursor.clearSelection();
  szerkeszto->setTextCursor(cursor);
}

void KeretVonalakBeallitasa(Riport& riport, bool bekapcsolva) {
  riport.ElemekBejarasa([&](RiportElem& e) {
    // Dashed and dotted lines are left alone. Lines without a pen have to be let through, because
    // switching off leaves them in that state and they could not be switched on again.
    if (e.fajta != ElemFajta::Vonal || (e.tollStilus != Qt::SolidLine && e.tollStilus != Qt::NoPen))
      return;
    // The footer line stays visible either way, and a double line only becomes single. Of the
    // rest, the left and right lines are hidden while the others just lose their pen.
    e.lathato = true;
    if (e.nev.compare(QLatin1String("ppFooterVonal"), Qt::CaseInsensitive) == 0)
      return;
    if (e.nev.compare(QLatin1String("ppDuplaVonal"), Qt::CaseInsensitive) == 0) {
      e.dupla = bekapcsolva;
      return;
    }
    if (e.pozicio == VonalPozicio::Bal || e.pozicio == VonalPozicio::Jobb)
      e.lathato = bekapcsolva;
    else
      e.tollStilus = bekapcsolva ? Qt::SolidLine : Qt::NoPen;
  });
}

// Gives one blank for the two fonts when the correction is switched on and the device is not the
// PDF file, otherwise an empty text. Names are compared in upper case.
QString BetuvagasKorrekcio(const QString& betuNev, const QString& eszkozNev) {
  const QString font = betuNev.toUpper();
  if (Foablak().NyomtatasFontKorrekcio && eszkozNev.toUpper() != QLatin1String("PDFFILE") &&
      (font == QLatin1String("CALIBRI") || font == QLatin1String("TIMES NEW ROMAN")))
    return QStringLiteral(" ");
  return {};
}

// Exactly one of the two elements is visible afterwards. The rich one takes over the memo's
// content, place and font when picture PDFs are on.
void KepPDFRichCsere(RiportElem& memo, RiportElem& rich) {
  rich.lathato = Foablak().KepPDFInditas;
  if (rich.lathato) {
    // A copy, because the expression runs later, during printing, and must not depend on the memo
    // element still being there or unchanged.
    const RiportElem source = memo;
    rich.mezo.clear();
    rich.szoveg.clear();
    rich.kifejezes = [source](const RiportKornyezet& k) {
      // The memo's expression comes first, then its field, then its fixed text. The conversion
      // escapes characters such as "<", so plain text is not read as HTML.
      const QVariant v = source.kifejezes ? source.kifejezes(k) : !source.mezo.isEmpty() ? k.Mezo(source.mezo) : QVariant(source.szoveg);
      return QVariant(Qt::convertFromPlainText(v.toString(), Qt::WhiteSpaceNormal));
    };
    rich.hely = QRectF(memo.hely.left() - 0.8, memo.hely.top(), memo.hely.width(), memo.hely.height());
    rich.betuNev = memo.betuNev;
    rich.betuMeret = memo.betuMeret;
    rich.felkover = memo.felkover;
    rich.dolt = memo.dolt;
    rich.alahuzott = memo.alahuzott;
    rich.nyujthato = true;
  }
  memo.lathato = !rich.lathato;
}

void PDFBeallitasokAlkalmazasa() {
  PDFBeallitasok& o = PDFOpciok();
  o.betuBeagyazas = userSetting(QStringLiteral("PDF AutoEmbedFonts"), QStringLiteral("1")) == QLatin1String("1");
  // "DRAFT" has to be caught before the number is read, as wholeSetting would throw on it.
  if (userSetting(QStringLiteral("PDF quality"), QStringLiteral("108")) == QLatin1String("DRAFT")) {
    o.kepFelbontas = 150;
    o.richKepkent = false;
  } else {
    o.kepFelbontas = wholeSetting(QStringLiteral("PDF quality"), QStringLiteral("108"));
    o.richKepkent = true;
  }
}

bool PDFMentes(Riport& riport, const QString& javasoltNev) {
  const QString fajl = Felulet().fajlMentes(nullptr, QStringLiteral("PDF fájl nevének megadása"),
                                            startFolder(QStringLiteral("PDF path")) + withoutDots(javasoltNev) + QStringLiteral(".pdf"),
                                            QStringLiteral("PDF fájlok (*.pdf);;Minden fájl (*)"));
  if (fajl.isEmpty())
    return false;
  // The folder is remembered as soon as it is chosen, so it stays the next starting point even if
  // the printing fails. A cancelled dialog does not reach this line.
  RegistryIr(true, kBeallitasok, QStringLiteral("PDF path"), FajlKonyvtar(fajl));
  if (!printPdf(riport, fajl)) {
    FigyelmeztetoUzenet(QStringLiteral("A PDF fájl mentése nem sikerült! ") + FajlMentesHibaSzoveg(fajl));
    return false;
  }
  if (Kerdes(QStringLiteral("Szeretné most megnyitni a PDF dokumentumot?"), QStringLiteral("Kérdés")) == QMessageBox::Yes)
    FajlMegnyitas(fajl);
  return true;
}

// Returned by reference, so callers can both read and set it. It holds the path of the e-mail PDF
// made last and is empty after a failed attempt.
QString& EmailPDFFajlNev() {
  static QString fajl;
  return fajl;
}

bool PDFKeszitesEmailhez(Riport& riport, bool csendes, const QString& mappa) {
  QString folder = mappa.trimmed().isEmpty() ? EmailFajlMappa() : mappa;
  if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
    folder += QLatin1Char('/');
  // Set before the folder is tested, because the failure message below quotes it. An empty folder
  // means that no temporary one could be made, and printing is skipped.
  EmailPDFFajlNev() = folder + withoutDots(FajlnevTisztitas(riport.DokumentumNev)) + QStringLiteral(".pdf");
  if (!folder.isEmpty()) {
    FajlTorlesHaLetezik(EmailPDFFajlNev());
    if (printPdf(riport, EmailPDFFajlNev())) {
      SajatFajl(EmailPDFFajlNev());
      return true;
    }
  }
  if (!csendes)
    FigyelmeztetoUzenet(QStringLiteral("A PDF fájl elkészítése nem sikerült! ") + FajlMentesHibaSzoveg(EmailPDFFajlNev()) +
                        QLatin1Char('\r') + EmailPDFFajlNev());
  // Cleared only after the message, which still needs the name.
  EmailPDFFajlNev().clear();
  return false;
}

namespace {

// The folder exists from its first use until it is reset or the program ends; QTemporaryDir then
// deletes it with its contents.
std::unique_ptr<QTemporaryDir>& emailMappa() {
  static std::unique_ptr<QTemporaryDir> mappa;
  return mappa;
}

}  // namespace

QString EmailFajlMappa() {
  std::unique_ptr<QTemporaryDir>& mappa = emailMappa();
  // The folder is made again if something outside the program removed it meanwhile. A path set in
  // the registry takes precedence over the system's temporary folder.
  if (!mappa || !mappa->isValid() || !QFileInfo(mappa->path()).isDir()) {
    QString hely = RegistryOlvas(true, QStringLiteral("E-mail"), QStringLiteral("Force temp path"), QString());
    if (hely.trimmed().isEmpty())
      hely = TempKonyvtar();
    else if (!hely.endsWith(QLatin1Char('/')))
      hely += QLatin1Char('/');
    mappa = std::make_unique<QTemporaryDir>(hely + QStringLiteral("lomvara-email-XXXXXX"));
  }
  return mappa->isValid() ? mappa->path() + QLatin1Char('/') : QString();
}

// Removes the prepared PDFs along with the folder, so it may run only once the e-mail no longer
// needs them. Files made in a folder given by the caller are not touched.
void EmailFajlMappaTorles() { emailMappa().reset(); }

// Leaves reading and writing to the owner and drops the rights of everyone else; a missing file is
// ignored.
void SajatFajl(const QString& fajl) {
  if (QFileInfo(fajl).isFile())
    QFile::setPermissions(fajl, QFile::ReadOwner | QFile::WriteOwner);
}

// A path from the system gets a closing slash, so callers can append a name directly.
QString TempKonyvtar() {
  const QString temp = QDir::tempPath();
  if (temp.isEmpty())
    return Foablak().ProgramUtvonal;
  return temp.endsWith(QLatin1Char('/')) ? temp : temp + QLatin1Char('/');
}

void FajlTorlesHaLetezik(const QString& fajl) {
  if (QFile::exists(fajl))
    QFile::remove(fajl);
}

// A failed opening throws instead of returning, so in PDFMentes and the Excel export the exception
// comes after the file has already been saved.
void FajlMegnyitas(const QString& fajl) {
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(fajl)))
    throw std::runtime_error((ShellExecuteHibaSzoveg(31) + QStringLiteral(" (") + fajl + QLatin1Char(')')).toStdString());
}

QString OsszegDevizanemmel(const QString& devizanem, const QString& tizedesBeallitasok, double osszeg) {
  quint8 tizedes = static_cast<quint8>(Foablak().ForintKerekitesTizedes);
  // Forint amounts use the program's rounding digits. For other currencies the settings text is
  // unpacked into four counts, of which only the last is used here.
  if (!DevizanemForint(devizanem)) {
    quint8 mennyiseg, egysegar, reszosszeg;
    TizedesBeallitasokBontasa(tizedesBeallitasok, mennyiseg, egysegar, reszosszeg, tizedes);
  }
  QString szoveg = SzamFormazas(osszeg, tizedes);
  if (!devizanem.trimmed().isEmpty())
    szoveg += QLatin1Char(' ') + devizanem;
  return szoveg;
}

// Counts on through one- and two-letter names: an empty text gives "A", "Z" gives "AA", "AZ" gives
// "BA", "BC" gives "BD". The last name it can produce is "ZZ".
QString ExcelOszlopKovetkezo(const QString& oszlop) {
  if (oszlop.isEmpty())
    return QStringLiteral("A");
  const auto next = [](QChar c) { return QChar(c.unicode() + 1); };
  if (oszlop.size() == 1)
    return oszlop[0] == QLatin1Char('Z') ? QStringLiteral("AA") : QString(next(oszlop[0]));
  if (oszlop[1] == QLatin1Char('Z'))
    return QString(next(oszlop[0])) + QLatin1Char('A');
  return QString(oszlop[0]) + next(oszlop[1]);
}

void BizonylatTetelekXLSExport(const BizonylatTetelekXLS& beallitas, const RiportAdatok& tetelek,
                               const QList<MezoMegjelenes>& mezok) {
  if (tetelek.SorSzam() == 0)
    return;
  const QString szam = beallitas.bizonylatSzam.trimmed();
  // The number goes into the file name only for a stored document with a real number; a new one,
  // or number "0", gets the general name.
  const QString nev = !beallitas.ujBizonylat && !szam.isEmpty() && szam != QLatin1String("0")
                          ? beallitas.tipusFelirat + QStringLiteral(" (") + szam + QStringLiteral(") tételek listája")
                          : beallitas.tipusFelirat + QStringLiteral(" tételek listája");
  const QString fajl = Felulet().fajlMentes(nullptr, QStringLiteral("Fájlnév megadása"),
                                            startFolder(QStringLiteral("XLS path")) + FajlnevTisztitas(nev) + QStringLiteral(".xlsx"),
                                            QStringLiteral("Excel fájlok (*.xlsx)"));
  if (fajl.isEmpty())
    return;
  QCoreApplication::processEvents();
  RegistryIr(true, kBeallitasok, QStringLiteral("XLS path"), FajlKonyvtar(fajl));
  BizonylatTetelekXLSKeszit(fajl, beallitas, tetelek, mezok);
}

namespace {

// The number format of a column in the export.
QString columnFormat(MezoFajta fajta, const MezoMegjelenes& formatting, const QString& devizanem) {
  switch (fajta) {
    case MezoFajta::Tizedes: {
      QString f = formatting.formatum;
      const QString cur = devizanem.trimmed();
      // Excel needs a currency code marked as literal text: with EUR, "#,##0.00 EUR" becomes
      // "#,##0.00 [$EUR]".
      const qsizetype at = cur.isEmpty() ? -1 : f.indexOf(cur);
      if (at >= 0)
        f.replace(at, cur.size(), QStringLiteral("[$") + cur + QLatin1Char(']'));
      return f;
    }
    case MezoFajta::Lebegopontos:
      return formatting.formatum;
    case MezoFajta::DatumIdo:
      return QStringLiteral("yyyy.mm.dd.");
    default:
      return {};
  }
}

}  // namespace

void BizonylatTetelekXLSKeszit(const QString& fajl, const BizonylatTetelekXLS& beallitas, const RiportAdatok& tetelek,
                               const QList<MezoMegjelenes>& mezok) {
  // Declared outside the block so that the hourglass cursor is gone before a message or question
  // appears.
  XlsxMentes eredmeny;
  {
    HomokoraKurzor homokora;
    // The names become upper case here, and the comparisons with literals such as "KEDVEZMENY"
    // below rely on it.
    const QStringList oszlopok = listText(beallitas.exportOszlopok, false).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QString osszegek = listText(beallitas.osszegOszlopok, true);
    // Falls back to the field's own name as its title. It reads the function's parameter mezok,
    // not the local vector of the same name declared further down.
    auto display = [&](const QString& mezo) {
      for (const MezoMegjelenes& m : mezok)
        if (m.mezo.compare(mezo, Qt::CaseInsensitive) == 0)
          return m;
      return MezoMegjelenes{mezo, mezo, {}, Qt::AlignLeft};
    };
    // Units: one for all rows, or none when they differ.
    const bool checkUnits = !beallitas.mennyisegOszlop.isEmpty() && !beallitas.mertekegysegOszlop.isEmpty();
    // Reads row 0, so with units to check there must be at least one row;
    // BizonylatTetelekXLSExport returns early on an empty table.
    QString unit = checkUnits ? tetelek.Ertek(0, beallitas.mertekegysegOszlop).toString() : QString();
    bool mixed = false;
    for (int r = 1; checkUnits && r < tetelek.SorSzam(); ++r)
      mixed = mixed || tetelek.Ertek(r, beallitas.mertekegysegOszlop).toString().compare(unit, Qt::CaseInsensitive) != 0;

    XlsxIro xls;
    xls.Munkalap(QStringLiteral("Munka1"));
    // The writer's rows count from 0 and the formulas' rows from 1, so this one number serves
    // twice. With 3 items the data fill sheet rows 2 to 4 and last is 4: the final row in the sum,
    // and also the 0-based index of the totals row below it.
    const int last = tetelek.SorSzam() + 1;  // last data row, 1-based
    // The header and the columns' formats first, then the rows in order.
    std::vector<std::pair<int, MezoFajta>> mezok;  // index and kind per column
    for (int c = 0; c < oszlopok.size(); ++c) {
      const QString mezo = oszlopok[c];
      const int index = tetelek.MezoIndex(mezo);
      MezoMegjelenes m = display(mezo);
      MezoMegjelenes formatting = m;
      // With discounted prices the original price takes the plain title and the format of the
      // matching price column, while the price actually charged is titled as discounted.
      if (beallitas.kedvezmenyesAr) {
        if (mezo == QLatin1String("ORIGEGYSEGARNETTO")) {
          m.felirat = QStringLiteral("Nettó egységár");
          formatting = display(QStringLiteral("EGYSEGARNETTO"));
        } else if (mezo == QLatin1String("ORIGEGYSEGARBRUTTO")) {
          m.felirat = QStringLiteral("Bruttó egységár");
          formatting = display(QStringLiteral("EGYSEGARBRUTTO"));
        } else if (mezo == QLatin1String("EGYSEGARNETTO")) {
          m.felirat = QStringLiteral("Kedv. nettó egységár");
        } else if (mezo == QLatin1String("EGYSEGARBRUTTO")) {
          m.felirat = QStringLiteral("Kedv. bruttó egységár");
        }
      }
      const MezoFajta fajta = tetelek.Fajta(index);
      mezok.emplace_back(index, fajta);
      xls.Szoveg(0, c, m.felirat);
      xls.OszlopFormatum(c, columnFormat(fajta, formatting, beallitas.devizanem));
      xls.OszlopIgazitas(c, ExcelIgazitas(m.igazitas));
    }
    xls.Felkover(0, 0, static_cast<int>(oszlopok.size()) - 1);
    for (int r = 0; r < tetelek.SorSzam(); ++r) {
      for (int c = 0; c < oszlopok.size(); ++c) {
        const auto [index, fajta] = mezok[c];
        const QVariant v = tetelek.Ertek(r, index);
        // An empty value leaves its cell empty instead of showing 0.
        if (v.isNull() || !v.isValid())
          continue;
        // Text is put on one line, a memo keeps its line breaks, and a discount is stored as a
        // fraction, so 15 is written as 0.15.
        if (fajta == MezoFajta::Szoveg)
          xls.Szoveg(r + 1, c, SortoresekSzokozre(v.toString()));
        else if (fajta == MezoFajta::Memo)
          xls.Szoveg(r + 1, c, v.toString().replace(QLatin1String("\r\n"), QLatin1String("\n")));
        else if (oszlopok[c] == QLatin1String("KEDVEZMENY"))
          xls.Szam(r + 1, c, v.toDouble() / 100);
        else
          xls.Ertek(r + 1, c, v);
      }
    }
    QString letter;
    for (int c = 0; c < oszlopok.size(); ++c) {
      const QString mezo = oszlopok[c];
      // Advanced for each column, summed or not, to keep the letter in step with c.
      letter = ExcelOszlopKovetkezo(letter);
      if (osszegek.contains(QLatin1Char(',') + mezo + QLatin1Char(','))) {
        // Quantities in different units, such as pieces and kilograms, have no meaningful total,
        // so the cell gets an empty text. Otherwise 3 items in column C give =SUM(C2:C4).
        if (mixed && mezo == beallitas.mennyisegOszlop.toUpper())
          xls.Szoveg(last, c, QString());
        else
          xls.Keplet(last, c, QStringLiteral("=SUM(%1%2:%1%3)").arg(letter).arg(2).arg(last));
      }
    }
    xls.Felkover(last, 0, static_cast<int>(oszlopok.size()) - 1);
    xls.OszlopokIgazitasa();
    eredmeny = xls.Mentes(fajl);
  }
  if (eredmeny == XlsxMentes::Elutasitva) {
    FigyelmeztetoUzenet(QStringLiteral("Az Excel fájl mentése nem sikerült! ") + FajlMentesHibaSzoveg(fajl));
    return;
  }
  if (eredmeny == XlsxMentes::Hiba) {
    FigyelmeztetoUzenet(QStringLiteral("Hiba történt az Excel fájl elkészítése közben!"));
    return;
  }
  if (Kerdes(QStringLiteral("Szeretné most megnyitni az Excel (XLSX) táblázatot?"), QStringLiteral("Kérdés")) == QMessageBox::Yes)
    FajlMegnyitas(fajl);
}

// An id of 0 or less, a missing row and bytes that are not a picture all end in a null image,
// which callers can test with isNull.
QImage LogoKep(int logoId) {
  if (logoId <= 0)
    return {};
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select logokep from logo where id=?"), {logoId});
  return q.Eof() ? QImage() : QImage::fromData(q.Ertek(QStringLiteral("LOGOKEP")).toByteArray());
}

RiportAdatok RiportLekerdezes(const QString& sql, const QVariantList& ertekek) {
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  // The rows are taken over before the query is closed, so the report can be printed without it.
  RiportAdatok adatok = RiportAdatok::Lekerdezesbol(q);
  q.Close();
  return adatok;
}

// The keys are upper case whatever the query wrote. Without rows the map is empty, and of two
// columns with the same name the later one stays.
QVariantMap RiportElsoSor(const RiportAdatok& adatok) {
  QVariantMap sor;
  if (adatok.SorSzam() > 0)
    for (int i = 0; i < adatok.OszlopSzam(); ++i)
      sor.insert(adatok.Mezok().at(i).toUpper(), adatok.Ertek(0, i));
  return sor;
}

// An unknown login gives an empty name, and so does a failed query, so a document can still be
// printed when the system database does not answer.
QString KeszitoTeljesNev(const QString& loginNev) {
  return HibaEsetenAlapertek(QString(), [&] {
    Lekerdezes q(RendszerConnection);
    q.Open(QStringLiteral("select fullname from felhasznalok where loginname=?"), {loginNev});
    return q.Eof() ? QString() : q.AsString(QStringLiteral("FULLNAME"));
  });
}

// A plain remark becomes an ordinary text element. RTF is loaded into a document first and handed
// on as HTML for the rich element. Both are set to size 9 and may stretch, so callers can treat
// the result alike.
RiportElem& MegjegyzesElem(RiportSav& sav, const QRectF& hely, const QString& szoveg) {
  if (!RTFSzovegE(szoveg))
    return sav.Szoveg(hely, szoveg).Meret(9).Nyujthato();
  QTextDocument doc;
  RTFBetoltes(doc, szoveg);
  RiportElem& e = sav.Elem(ElemFajta::Rich, hely).Meret(9).Nyujthato();
  e.szoveg = doc.toHtml();
  return e;
}
