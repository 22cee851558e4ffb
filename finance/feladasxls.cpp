/*
 * Writes the invoices, their lines and the partners as three separate workbooks. For each, a list
 * of columns drives both sides: it builds the select and tells the sheet how to head, format and
 * convert the field at the same position. The rows are streamed from the database into a temporary
 * file, which replaces the target when it is complete. The invoice selection must precede the two
 * invoice workbooks, since both read from it; the partners are read directly from their own table.
 */
#include "finance/feladasxls.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "common/beallitasok.h"
#include "common/helyimappak.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/tomegesolvasas.h"
#include "platform/richtext/rtf.h"
#include "platform/spreadsheet/xlsxiro.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

// How a column is read and written.
enum class Fajta {
  // The default kind, and the one whose bytes go from the database to the sheet without being
  // converted back from a QString, unless the check changes them.
  Szoveg,
  Szam,
  SzamBal,     // a number aligned left
  Datum,
  Kelt,        // a date centred
  Szazalek,    // divided by 100, "0.00%"
  Torolt,      // "T": "Igen"
  Hivatkozas,  // "S": "Stornó", "H": "Helyesbítő"
  Tipus,       // "G", "K", "E": the kind of the invoice
  Megjegyzes   // the plain text of a comment on one line
};

// One column: the SQL expression it is read from, its heading, and its kind. Its index in the list
// is at once the field number of the select, the sheet's column and the index of its formats and
// width.
struct TOszlop {
  QString kifejezes;
  QString felirat;
  Fajta fajta = Fajta::Szoveg;
};

// These two tests choose both the cast in olvasas and the reading branch in Sor, so the type asked
// from the database and the accessor used for it agree. A new kind that is neither is read as
// text.
bool szam(Fajta f) { return f == Fajta::Szam || f == Fajta::SzamBal || f == Fajta::Szazalek; }
bool datum(Fajta f) { return f == Fajta::Datum || f == Fajta::Kelt; }

QString olvasas(const TOszlop& o) {
  const QString tipus = szam(o.fajta) ? QStringLiteral("double precision") : datum(o.fajta) ? QStringLiteral("date")
                                                                                             : QStringLiteral("text");
  // The brackets are needed because the cast binds tighter than an operator: without them a
  // product would have just its last factor cast.
  return QStringLiteral("(") + o.kifejezes + QStringLiteral(")::") + tipus;
}

// The fields keep the order of the list; tobbi is the rest of the statement, from its "from" on.
QString select(const QList<TOszlop>& oszlopok, const QString& tobbi) {
  QStringList mezok;
  for (const TOszlop& o : oszlopok)
    mezok << olvasas(o);
  return QStringLiteral("select ") + mezok.join(QLatin1Char(',')) + QLatin1Char(' ') + tobbi;
}

// Codes are compared without case or surrounding blanks. An unknown code of the hidden mark is
// shown as it stands, while an unknown reference or invoice kind gives an empty text.
QString kodSzoveg(Fajta f, const QString& ertek) {
  const QString k = ertek.trimmed().toUpper();
  switch (f) {
    case Fajta::Torolt:
      return k == QLatin1String("T") ? QStringLiteral("Igen") : ertek;
    case Fajta::Hivatkozas:
      return k == QLatin1String("S") ? QStringLiteral("Stornó") : k == QLatin1String("H") ? QStringLiteral("Helyesbítő")
                                                                                          : QString();
    case Fajta::Tipus:
      return k == QLatin1String("G")   ? QStringLiteral("Gépi számla")
             : k == QLatin1String("K") ? QStringLiteral("Kézi (számlatömbös) számla")
             : k == QLatin1String("E") ? QStringLiteral("Gépi egyszerűsített száma")
                                       : QString();
    case Fajta::Megjegyzes:
      // The RTF is converted first, since its paragraph breaks become line breaks only in the
      // plain text; those are then turned into blanks.
      return SortoresekSzokozre(RTFbolSimaSzoveg(ertek));
    default:
      return ertek;
  }
}

// Carries which of two messages munkafuzetIras shows: Elutasitva for a file that could not be
// created or replaced, Hiba for a failure of the content or the library.
struct TXlsHiba : std::runtime_error {
  XlsxMentes eredmeny;
  explicit TXlsHiba(XlsxMentes e) : std::runtime_error("xlsx"), eredmeny(e) {}
};

// One workbook written row by row (libxlsxwriter's constant-memory mode)
// into a private file beside the target, renamed over it when complete.
class TFolyamMunkafuzet {
 public:
  TFolyamMunkafuzet(const QString& fajl, const QList<TOszlop>& oszlopok)
      : m_cel(fajl),
        m_ideiglenes(QFileInfo(fajl).absolutePath() + QStringLiteral("/.") + QFileInfo(fajl).fileName() +
                     QStringLiteral(".XXXXXX")),
        m_oszlopok(oszlopok),
        m_szelessegek(oszlopok.size(), 4) {
    // A rename needs rights to the folder and not to the old file, so a write-protected target has
    // to be refused here or it would be replaced.
    const QFileInfo cel(fajl);
    if ((cel.exists() && !cel.isWritable()) || !m_ideiglenes.open())
      throw TXlsHiba(XlsxMentes::Elutasitva);
    // Opening created the unique name; the library then opens the file itself by that name. The
    // object stays alive to remove the file if the work fails.
    m_ideiglenes.close();
    lxw_workbook_options opciok{};
    // In this mode a row is written out when a later one begins, so cells must come in ascending
    // row order and an earlier row cannot be reached again.
    opciok.constant_memory = LXW_TRUE;
    m_wb = workbook_new_opt(QFile::encodeName(m_ideiglenes.fileName()).constData(), &opciok);
    if (!m_wb)
      throw TXlsHiba(XlsxMentes::Hiba);
    m_ws = workbook_add_worksheet(m_wb, "Munka1");
    for (const TOszlop& o : oszlopok) {
      // The formats are made once per column and shared by its cells, rather than made anew for
      // each cell.
      m_formatumok.push_back(formatum(o, false));
      m_fejformatumok.push_back(formatum(o, true));
    }
    // The headings take row 0. They also set the first widths, so a column is wide enough for its
    // title even without data.
    for (int c = 0; c < m_oszlopok.size(); ++c)
      szoveg(0, c, m_oszlopok[c].felirat, m_fejformatumok[c]);
  }
  ~TFolyamMunkafuzet() {
    // Reached with an open workbook when the rows or the save were broken off by an exception.
    // Closing releases the library's memory; the temporary file is then removed by its own member,
    // which is destroyed after this body.
    if (m_wb)
      workbook_close(m_wb);
  }

  // Every cell passes the sheets' own check (XlsxCellaHiba): a value the
  // file cannot hold fails the workbook, as a cell the library refuses.
  void Sor(const TTomegesSor& s) {
    // Raised before use, so the first record goes to row 1, below the headings.
    ++m_sor;
    for (int c = 0; c < m_oszlopok.size(); ++c) {
      // A null leaves the cell out altogether and does not count for the width; it is not written
      // as 0 or as an empty text.
      if (s.IsNull(c))
        continue;
      const Fajta f = m_oszlopok[c].fajta;
      lxw_format* fm = m_formatumok[c];
      if (szam(f)) {
        // The percent format multiplies by 100 when shown, so a discount of 25 is stored as 0.25
        // and appears as 25.00%. The width below is measured on the undivided value.
        const double v = s.Valos(c) / (f == Fajta::Szazalek ? 100 : 1);
        ellenorzes(XlsxCellaHiba(int(m_sor), c, v));
        iras(worksheet_write_number(m_ws, m_sor, lxw_col_t(c), v, fm));
        szelesseg(c, XlsxSzamSzelesseg(s.Valos(c)));
      } else if (datum(f)) {
        const QDate d = FeladasDatumMezo(s, c);
        lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
        iras(worksheet_write_datetime(m_ws, m_sor, lxw_col_t(c), &dt, fm));
        // The pattern yyyy.mm.dd. takes 11 characters, and one more is left as a margin.
        szelesseg(c, 12);
      } else if (f == Fajta::Szoveg) {
        const QByteArrayView v = s.Szoveg(c);
        szovegIras(m_sor, c, QString::fromUtf8(v), v, fm);
        szelesseg(c, int(QUtf8StringView(v).length()) + 1);
      } else {
        szoveg(m_sor, c, kodSzoveg(f, FeladasSzovegMezo(s, c)), fm);
      }
    }
  }

  // Fits the columns, writes the file and puts it in place.
  void Mentes() {
    // The widths are known only after the last row, so they are set here. A longest entry of 30
    // gives 33, one of 120 would give 132 and is held at 100.
    for (int c = 0; c < m_oszlopok.size(); ++c)
      worksheet_set_column(m_ws, lxw_col_t(c), lxw_col_t(c), std::clamp(m_szelessegek[c] * 1.1, 4.0, 100.0),
                           m_formatumok[c]);
    // Closing writes the file and frees the workbook even when it reports an error. The pointer
    // must therefore be cleared before the throw, or the destructor would close it a second time.
    const lxw_error hiba = workbook_close(m_wb);
    m_wb = nullptr;
    // Failing to create the workbook or the library's own temporary file counts as a refused file;
    // other errors count as a faulty workbook.
    if (hiba != LXW_NO_ERROR)
      throw TXlsHiba(hiba == LXW_ERROR_CREATING_XLSX_FILE || hiba == LXW_ERROR_CREATING_TMPFILE ? XlsxMentes::Elutasitva
                                                                                                : XlsxMentes::Hiba);
    const QFileInfo cel(m_cel);
    // The temporary file is readable by its owner alone; the finished one takes over the rights of
    // the file it replaces, or the usual ones if there is none.
    m_ideiglenes.setPermissions(cel.exists() ? cel.permissions()
                                             : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (std::rename(QFile::encodeName(m_ideiglenes.fileName()).constData(), QFile::encodeName(m_cel).constData()) != 0)
      throw TXlsHiba(XlsxMentes::Elutasitva);
    // From here the content lives under the target's name, so the temporary name must no longer be
    // cleaned up.
    m_ideiglenes.setAutoRemove(false);
  }

 private:
  // A heading gets bold type but no number format. The alignment is set for both, so a heading
  // stands on the same side as the values below it.
  lxw_format* formatum(const TOszlop& o, bool felkover) {
    lxw_format* f = workbook_add_format(m_wb);
    if (felkover)
      format_set_bold(f);
    else if (o.fajta == Fajta::Szazalek)
      format_set_num_format(f, "0.00%");
    else if (datum(o.fajta))
      format_set_num_format(f, "yyyy.mm.dd.");
    const bool jobbra = szam(o.fajta) && o.fajta != Fajta::SzamBal;
    format_set_align(f, o.fajta == Fajta::Kelt ? LXW_ALIGN_CENTER : jobbra ? LXW_ALIGN_RIGHT : LXW_ALIGN_LEFT);
    return f;
  }
  void szoveg(lxw_row_t sor, int c, const QString& s, lxw_format* f) {
    const QByteArray utf8 = s.toUtf8();
    szovegIras(sor, c, s, utf8, f);
    // Row 0 is the heading, whose bold letters get one more character of room than the data.
    szelesseg(c, int(s.size()) + (sor == 0 ? 2 : 1));
  }
  // The text as checked: its own bytes unless the check escaped it.
  void szovegIras(lxw_row_t sor, int c, QString szoveg, QByteArrayView utf8, lxw_format* f) {
    // The check may escape the text in place, and a changed length is the sign of it. The text is
    // taken by value, so the caller's copy stays as it was.
    const qsizetype hossz = szoveg.size();
    ellenorzes(XlsxCellaHiba(int(sor), c, szoveg));
    if (szoveg.size() == hossz) {
      // The library wants a text closed by a zero, which a view does not promise. One member
      // buffer is used again for the cells, so its memory need not be requested for each of them.
      m_puffer.assign(utf8.data(), size_t(utf8.size()));
    } else {
      m_puffer = szoveg.toStdString();
    }
    iras(worksheet_write_string(m_ws, sor, lxw_col_t(c), m_puffer.c_str(), f));
  }
  static void ellenorzes(const QString& hiba) {
    // The check answers with the text of the fault, and an empty text means the value fits. The
    // text itself is dropped; the user sees the general message.
    if (!hiba.isEmpty())
      throw TXlsHiba(XlsxMentes::Hiba);
  }
  // A cell the sheet cannot hold (a text over its length) fails the
  // workbook instead of staying empty.
  static void iras(lxw_error hiba) {
    if (hiba != LXW_NO_ERROR)
      throw TXlsHiba(XlsxMentes::Hiba);
  }
  void szelesseg(int c, int hossz) { m_szelessegek[c] = std::max(m_szelessegek[c], hossz); }

  QString m_cel;
  // Deletes its file on destruction until Mentes switches that off, which covers the ways out
  // through an exception.
  QTemporaryFile m_ideiglenes;
  QList<TOszlop> m_oszlopok;
  std::vector<int> m_szelessegek;
  // The formats belong to the workbook and vanish with it, so they must not be used after
  // workbook_close.
  std::vector<lxw_format*> m_formatumok, m_fejformatumok;
  lxw_workbook* m_wb = nullptr;
  lxw_worksheet* m_ws = nullptr;
  lxw_row_t m_sor = 0;
  std::string m_puffer;
};

// Takes workbook errors alone and tells the user about them. A database error goes on to the
// calling function, which has its own message; the workbook is closed and its temporary file
// removed on that way too.
bool munkafuzetIras(const QString& fajl, const QList<TOszlop>& oszlopok, const QString& sql) {
  XlsxMentes eredmeny = XlsxMentes::Hiba;
  try {
    TFolyamMunkafuzet m(fajl, oszlopok);
    TomegesOlvasas(MainConnection, sql, [&](const TTomegesSor& s) { m.Sor(s); });
    m.Mentes();
    return true;
  } catch (const TXlsHiba& e) {
    eredmeny = e.eredmeny;
  }
  if (eredmeny == XlsxMentes::Elutasitva)
    FigyelmeztetoUzenet(QStringLiteral("Az Excel fájl mentése nem sikerült! ") + FajlMentesHibaSzoveg(fajl));
  else
    FigyelmeztetoUzenet(QStringLiteral("Hiba történt az Excel fájl elkészítése közben!"));
  return false;
}

// The home currency's name and its total decimals.
std::pair<QString, int> alapDeviza() {
  // Without the row of id 1 the amounts are taken as HUF with no decimals.
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select megnevezes, tizedesveg from devizanem where id=1"));
  return q.Eof() ? std::pair{QStringLiteral("HUF"), 0}
                 : std::pair{q.AsString(QStringLiteral("megnevezes")).trimmed(), q.AsInteger(QStringLiteral("tizedesveg"))};
}

// The cast is needed because PostgreSQL rounds to a given number of decimals for numeric only.
// With 0 decimals, "a*b" becomes "round((a*b)::numeric,0)".
QString kerekitett(const QString& kifejezes, int tizedes) {
  return QStringLiteral("round((") + kifejezes + QStringLiteral(")::numeric,") + QString::number(tizedes) +
         QLatin1Char(')');
}

// The names carry no alias because they are read from the work table. The ones ending in "base",
// along with fizetesimod and szcsop1, exist there only because FeladasXLSSzamlak adds them to its
// selection, so a new computed column has to be added in both places. h is the home currency's
// name, giving headings such as "Nettó (HUF)".
QList<TOszlop> szamlaOszlopok(const QString& h) {
  const auto alap = [&h](const char* felirat) { return QString::fromUtf8(felirat) + QStringLiteral(" (") + h + ')'; };
  return {{"szamlaszam", "Bizonylatszám"},
          {"ugyfelid", "Partnerkód", Fajta::Szam},
          {"ugyfelnev", "Partner neve"},
          {"ugyfeladatok", "Partneradatok a számlán"},
          {"fizmodkod", "Fizetési mód kódja", Fajta::SzamBal},
          {"fizetesimod", "Fizetési mód"},
          {"kelt", "Kelt", Fajta::Kelt},
          {"teljesites", "Teljesítés", Fajta::Datum},
          {"esedekesseg", "Fizetési határidő", Fajta::Datum},
          {"kiegyenlites", "Kiegyenlítés dátuma", Fajta::Datum},
          {"devizanem", "Pénznem"},
          {"netto", "Nettó", Fajta::Szam},
          {"afa", "ÁFA", Fajta::Szam},
          {"brutto", "Bruttó", Fajta::Szam},
          {"fizetendo", "Fizetendő", Fajta::Szam},
          {"kiegyenlitve", "Ebből kiegyenlítve", Fajta::Szam},
          {"arfolyam", alap("Árfolyam"), Fajta::Szam},
          {"nettobase", alap("Nettó"), Fajta::Szam},
          {"afabase", alap("ÁFA"), Fajta::Szam},
          {"bruttobase", alap("Bruttó"), Fajta::Szam},
          {"fizetendobase", alap("Fizetendő"), Fajta::Szam},
          {"kiegyenlitvebase", alap("Ebből kiegyenlítve"), Fajta::Szam},
          {"felsomegjegyzes", "Számla felső megjegyzés", Fajta::Megjegyzes},
          {"alsomegjegyzes", "Számla alsó megjegyzés", Fajta::Megjegyzes},
          {"hivatkozasiszam", "Hivatkozási szám"},
          {"hivatkozasjelzo", "Hivatkozás jelző", Fajta::Hivatkozas},
          {"tipusinfo", "Számlatípus", Fajta::Tipus},
          {"csoport1", "Számlacsoport kódja", Fajta::Szam},
          {"szcsop1", "Számlacsoport neve"},
          {"szallitokeszult", "Számlából szállítólevél"}};
}

// The prefixes are the aliases of FeladasTetelekForras. The amounts in home currency are rounded
// line by line here, while the invoice sheet rounds the invoice's total, so the sums can differ:
// two lines of 10.4 with 0 decimals give 10 and 10, but their total of 20.8 gives 21.
QList<TOszlop> tetelOszlopok(const QString& h, int d) {
  const auto alap = [&h](const char* felirat) { return QString::fromUtf8(felirat) + QStringLiteral(" (") + h + ')'; };
  return {{"sz.szamlaszam", "Bizonylatszám"},
          {"szt.termekid", "Termék sorszáma", Fajta::Szam},
          {"szt.termeknev", "Terméknév"},
          {"szt.termekkod", "Termékkód"},
          {"szt.cikkszam", "Cikkszám"},
          {"szt.vtsz", "Vtsz/Szj/Teszor"},
          {"szt.mennyiseg", "Mennyiség", Fajta::Szam},
          {"szt.mee", "Mee."},
          {"szt.kedvezmeny", "Kedvezmény", Fajta::Szazalek},
          {"sz.devizanem", "Pénznem"},
          {"szt.egysegarnetto", "Nettó egységár", Fajta::Szam},
          {"szt.egysegarbrutto", "Bruttó egységár", Fajta::Szam},
          {"szt.netto", "Nettó", Fajta::Szam},
          {"szt.afa", "ÁFA", Fajta::Szam},
          {"szt.brutto", "Bruttó", Fajta::Szam},
          {"sz.arfolyam", alap("Árfolyam"), Fajta::Szam},
          {kerekitett("szt.egysegarnetto*sz.arfolyam", d), alap("Nettó egységár"), Fajta::Szam},
          {kerekitett("szt.egysegarbrutto*sz.arfolyam", d), alap("Bruttó egységár"), Fajta::Szam},
          {kerekitett("szt.netto*sz.arfolyam", d), alap("Nettó"), Fajta::Szam},
          {kerekitett("szt.afa*sz.arfolyam", d), alap("ÁFA"), Fajta::Szam},
          {kerekitett("szt.brutto*sz.arfolyam", d), alap("Bruttó"), Fajta::Szam},
          {"szt.afakod", "ÁFA kulcs kódja", Fajta::Szam},
          {"a.rovidnev", "ÁFA kulcs rövid neve"},
          {"a.hosszunev", "ÁFA kulcs hosszú neve"},
          {FeladasTetelKulcs, "ÁFA kulcs értéke", Fajta::Szam},
          {"szt.megjegyzes", "Megjegyzés"}};
}

QList<TOszlop> partnerOszlopok() {
  // Each partner group yields two columns, its code and its name. The heading comes from the
  // settings, where the user's name for group 1 is kept under "1. partnercsoport név"; without one
  // it is "1. csoport".
  const auto csoport = [](int n) {
    const QString szam = QString::number(n);
    const QString nev = BeallitasOlvas(szam + QStringLiteral(". partnercsoport név"), szam + QStringLiteral(". csoport"));
    return QList<TOszlop>{{QStringLiteral("u.csoport") + szam, nev + QStringLiteral(" kódja"), Fajta::Szam},
                          {QStringLiteral("(select cs.megnevezes from csoportok cs where cs.id=u.csoport") + szam +
                               QLatin1Char(')'),
                           nev}};
  };
  return QList<TOszlop>{{"u.id", "Kód", Fajta::Szam},
                        {"u.azonosito", "Egyedi azonosító"},
                        {"u.szlanev", "Név"},
                        {"u.szlaorszag", "Ország"},
                        {"u.szlairsz", "Irsz."},
                        {"u.szlavaros", "Város"},
                        {"u.szlacim", "Cím"},
                        {"u.posnev", "Postázási név"},
                        {"u.posorszag", "Postázási ország"},
                        {"u.posirsz", "Postázási irsz."},
                        {"u.posvaros", "Postázási város"},
                        {"u.poscim", "Postázási cím"},
                        {"u.kapcsolattarto", "Kapcsolattartó"},
                        {"u.telefon", "Telefon"},
                        {"u.fax", "Fax"},
                        {"u.email", "E-mail"},
                        {"u.web", "Weboldal címe"},
                        {"u.adoszam", "Adószám"},
                        {"u.euadoszam", "EU adószám"},
                        {"u.bankszamlaszam", "Bankszámlaszám"}} +
         csoport(1) + csoport(2) + csoport(3) +
         QList<TOszlop>{{"u.fizmodkod", "Fizetési mód kódja", Fajta::Szam},
                        {"(select f.megnevezes from fizmod f where f.id=u.fizmodkod)", "Fizetési mód"},
                        {"u.kedvezmeny", "Kedvezmény", Fajta::Szazalek},
                        {"u.megjegyzesszla", "Megjegyzés a számlán"},
                        {"u.megjegyzes", "Megjegyzés"},
                        {"u.torolt", "Rejtett (inaktív)", Fajta::Torolt}};
}

}  // namespace

// Cuts the extension at the last dot only, so a chosen name of "2024.05.xlsx" gives
// "2024.05_szamlak.xlsx" and its two companions in the same folder.
TFeladasXLSFajlok FeladasXLSFajlnevek(const QString& cel) {
  const QFileInfo f(cel);
  const QDir mappa = f.dir();
  const QString alap = f.completeBaseName();
  return {mappa.filePath(alap + QStringLiteral("_szamlak.xlsx")), mappa.filePath(alap + QStringLiteral("_szamlatetelek.xlsx")),
          mappa.filePath(alap + QStringLiteral("_partnerek.xlsx"))};
}

// Starts with a blank, so it can be joined directly to a caption.
QString FeladasXLSFajlFelirat(const QString& fajl) {
  return QStringLiteral(" (fájl neve: ") + QFileInfo(fajl).fileName() + QLatin1Char(')');
}

// An empty tetelFajl asks for the invoices alone. Otherwise the lines are written second, when the
// invoice workbook is already in its place, so a false result does not mean that neither file was
// written.
bool FeladasXLSSzamlak(const TFeladasIdoszak& idoszak, const QString& szamlaFajl, const QString& tetelFajl) {
  HomokoraKurzor kurzor;
  try {
    const auto [h, d] = alapDeviza();
    // d is copied under its own name because a structured binding cannot be captured directly
    // before C++20. For "netto" and 0 decimals the result is
    // "round((sz.netto*sz.arfolyam)::numeric,0) as nettobase".
    const auto alapOsszeg = [d = d](const char* oszlop) {
      return kerekitett(QStringLiteral("sz.") + QLatin1String(oszlop) + QStringLiteral("*sz.arfolyam"), d) +
             QStringLiteral(" as ") + QLatin1String(oszlop) + QStringLiteral("base");
    };
    const bool van = FeladasSzamlakKivalasztasa(
        QStringLiteral("select sz.*, (select f.megnevezes from fizmod f where f.id=sz.fizmodkod) fizetesimod, "
                       "(select cs.megnevezes from csoportok cs where cs.id=sz.csoport1) szcsop1, ") +
        QStringList{alapOsszeg("netto"), alapOsszeg("afa"), alapOsszeg("brutto"), alapOsszeg("fizetendo"),
                    alapOsszeg("kiegyenlitve")}
            .join(QStringLiteral(", ")) +
        QStringLiteral(" from szamla sz where sz.tipusinfo<>'F' and sz.tipusinfo<>'N' ") +
        FeladasDatumFeltetelek(idoszak) + QStringLiteral("order by sz.kelt,sz.szamlaszam"));
    // The headings and the select come from the same function with the same argument, which keeps
    // them in step. With nothing selected, no file is touched.
    if (!van || !munkafuzetIras(szamlaFajl, szamlaOszlopok(h),
                        select(szamlaOszlopok(h), QStringLiteral("from ") + FeladasSzamlakTabla +
                                                      QStringLiteral(" order by kelt,szamlaszam"))))
      return false;
    return tetelFajl.isEmpty() ||
           FeladasKulcsNelkuliTetelekNaplo(munkafuzetIras(
               tetelFajl, tetelOszlopok(h, d),
               select(tetelOszlopok(h, d), FeladasTetelekForras + QStringLiteral("order by sz.kelt,sz.szamlaszam,szt.id"))));
  } catch (const std::exception&) {
    FigyelmeztetoUzenet(FeladasHiba);
    return false;
  }
}

bool FeladasXLSPartnerek(const QString& fajl) {
  HomokoraKurzor kurzor;
  try {
    // An empty partner table is refused before a file is created. Hidden partners count and are
    // exported too, marked in the last column.
    if (RekordSzam(MainConnection, QStringLiteral("ID"), QStringLiteral("UGYFEL"), QString()) == 0) {
      FigyelmeztetoUzenet(QStringLiteral("Nincs feladható partner!"));
      return false;
    }
    // One list serves both the select and the sheet, so the group names are read from the settings
    // once.
    const QList<TOszlop> o = partnerOszlopok();
    return munkafuzetIras(fajl, o, select(o, QStringLiteral("from ugyfel u order by u.szlanev")));
  } catch (const std::exception&) {
    FigyelmeztetoUzenet(QStringLiteral("A partnernyilvántartás feladása során hiba lépett fel!"));
    return false;
  }
}
