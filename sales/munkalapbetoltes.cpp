// A work sheet's kind for the shared loading of the service documents, what
// a new or copied sheet adds to it, the deadline, and the device and
// people look-ups.
#include <QDate>

#include "common/beallitasok.h"
#include "common/kiallitasbetoltes.h"
#include "common/szovegek.h"
#include "common/kozos.h"
#include "platform/db/lekerdezes.h"
#include "sales/munkalap.h"
#include "sales/munkalapnyomt.h"
#include "session/foablakadatok.h"

namespace {

// Updates the header working table without a where of its own, as it holds the one sheet being
// edited. The text is joined into the SQL, so pass fixed text there and put values into ertekek. A
// caller may end the text with its own where, as the deadline does.
void fejIras(const QString& beallitas, const QVariantList& ertekek = {}) {
  Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update tempmunkalap set ") + beallitas, ertekek);
}

// The default template of the kind: its upper text into the column.
void alapSablon(const QString& tipus, const QString& mezo) {
  // Of several default templates the first by name is used. Without a default the column keeps
  // what it had.
  Lekerdezes s(MainConnection);
  s.Open(QStringLiteral("select FELSOSABLON from MEGJEGYSABLON where TIPUS = ? and ALAPERTELMEZETT = 'T' "
                        "order by MEGNEVEZES limit 1"),
         {tipus});
  if (!s.Eof())
    fejIras(mezo + QStringLiteral(" = ?"), {s.Ertek(QStringLiteral("FELSOSABLON"))});
}

// Lines taken from quotes go into the user's first allowed warehouse, else
// the default one; a user allowed no warehouse gets none.
void ajanlatTetelekRaktara() {
  // Both null and 0 count as "no warehouse"; a line that already has one keeps it.
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update tempmunkalapbiztetel set RAKTARID = ? where coalesce(RAKTARID, 0) = 0"),
               {ForrasTetelRaktar()});
}

// The typed text matched as it is: LIKE's own characters escaped.
QString likeSzo(QString s) {
  // The backslash must be doubled first, otherwise the backslashes added for % and _ would be
  // doubled too. "A_1%" becomes "A\_1\%", which fits the escape clause of the query in
  // MunkalapEszkozKereses.
  return s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
      .replace(QLatin1Char('%'), QStringLiteral("\\%"))
      .replace(QLatin1Char('_'), QStringLiteral("\\_"));
}

}  // namespace

const TSzolgFajta& MunkalapFajta() {
  // Built once on the first call and shared from then on, so the reference returned stays valid
  // for the whole run.
  static const TSzolgFajta f = [] {
    TSzolgFajta m;
    m.Tabla = QStringLiteral("MUNKALAP");
    m.JogElotag = QStringLiteral("MUNKALAP");
    m.Betu = QStringLiteral("U");
    m.Megnevezes = QStringLiteral("munkalap");
    m.Ezt = QStringLiteral("Ezt a munkalapot");
    m.UjFelirat = QStringLiteral("Új munkalap kiállítása");
    m.ModositasFelirat = QStringLiteral("Munkalap módosítása");
    m.KiallitoHianyzik = QStringLiteral("Hiányzik a munkalap kiállítójának neve!");
    m.ForrasTipusok = {QStringLiteral("ARAJANLAT"), QStringLiteral("MEGRENDELES")};
    m.BizTetel = true;
    m.ForrasTetelOszlopok = QStringLiteral("RAKTARID");
    m.UresenHagyhato = QStringLiteral("MUNKALEIRASA,ESZKOZAZONOSITO,ESZKOZNEVE,STATUSZ");
    m.SzarmaztatasMezo = QStringLiteral("BELSOMEGJEGYZES");
    // Off because MunkalapBetoltesUtan loads the default templates itself, one kind for each of
    // the two notes.
    m.AlapSablonBetolteskor = false;
    // The text of an SQL set list, so it must stay a valid list of columns and values.
    m.MasolatTorles = QStringLiteral("LOGOID = 0, ELKESZULT = null, ATADVA = null, PELDANYSZAM = 0");
    m.ForrasKelte = false;
    m.Nevelo = QStringLiteral("A munkalap");
    m.Targy = QStringLiteral("a munkalapot");
    m.TorolveBetolteskor = m.Ezt;
    m.MentesHiba = QStringLiteral("A munkalap mentése során hiba lépett fel! A művelet visszavonva!");
    m.SzarmaztatasAlany = QStringLiteral("Ez a munkalap");
    m.EmailCim = QStringLiteral("Munkalap küldése");
    m.EmailFajta = QStringLiteral("Munkalap");
    m.CikkszamBeallitas = QStringLiteral("Cikkszám nyomtatása a munkalapon");
    m.TermekkodBeallitas = QStringLiteral("Termékkód nyomtatása a munkalapon");
    m.Nyomtatas = [](int id, const QString& eszkoz, int mod, const QString& fej, const QString& tetel,
                     const QString& kieg) {
      TMunkalapNyomtForm nyomtatas;
      return nyomtatas.Nyomtatas(id, eszkoz, mod, fej, tetel, kieg);
    };
    return m;
  }();
  return f;
}

void MunkalapHataridoFelajanlas(bool torles) {
  const QString napok = BeallitasOlvas(QStringLiteral("Munkalap hatarido nap"), QStringLiteral("-1")).trimmed();
  bool szam = false;
  const int n = napok.toInt(&szam);
  // "-1" and anything that is not a whole number mean that no deadline is offered, and then torles
  // decides between clearing and leaving it. 0 is a real offer: the day of issue itself.
  if (napok == QLatin1String("-1") || !szam) {
    if (torles)
      fejIras(QStringLiteral("HATARIDO = null"));
    return;
  }
  // The time of day is cut off before adding: KELT on the 10th at 14:30 with 8 days gives the 18th
  // at 0:00. A sheet without a date of issue keeps its deadline.
  fejIras(QStringLiteral("HATARIDO = date_trunc('day', KELT) + make_interval(days => ?) where KELT is not null"), {n});
}

void MunkalapBetoltesUtan(const TSzolgBizonylat& b) {
  // An edited sheet keeps everything as stored. The updates below are for new and copied sheets
  // only.
  if (b.Modositas())
    return;
  fejIras(QStringLiteral("PELDANYSZAM = 0, STATUSZ = 1"));
  // A source that is not another kind of document is a work sheet, so this is a copy. It returns
  // early to keep its own priority, device, taker and notes.
  if (b.ForrasID > 0 && !b.Forrasbol()) {
    // A copy made on another day is dated today: its deadline anew.
    Lekerdezes q(MainConnection);
    // The date comes from the stored original, not from the working row. If the original is gone,
    // the deadline stays as loaded.
    q.Open(QStringLiteral("select KELT from MUNKALAP where ID = ?"), {b.ForrasID});
    if (!q.Eof() && q.AsDateTime(QStringLiteral("KELT")).date() != QDate::currentDate())
      MunkalapHataridoFelajanlas(true);
    return;
  }
  alapSablon(QStringLiteral("H"), QStringLiteral("FELSOMEGJEGYZES"));
  alapSablon(QStringLiteral("U"), QStringLiteral("ALSOMEGJEGYZES"));
  const QString nev = Foablak().FelhasznaloTeljesNev.trimmed();
  // The taker is the user's full name cut to 50 characters, the limit of its field on the form.
  // For "Rendszergazda" in any case, or a blank name, a null is stored, which MunkalapLista leaves
  // out of its list.
  fejIras(QStringLiteral("PRIORITAS = 3, TERMEKID = 0, ATVETTE = ?"),
          {nev.compare(QLatin1String("Rendszergazda"), Qt::CaseInsensitive) == 0 || nev.isEmpty()
               ? QVariant(QMetaType::fromType<QString>())
               : QVariant(nev.left(50))});
  // Passing true clears any deadline that came along when no days are set.
  MunkalapHataridoFelajanlas(true);
  if (b.ForrasTipus == QLatin1String("ARAJANLAT"))
    ajanlatTetelekRaktara();
  // The lines belong to no stored sheet yet, so the header id, stock change and date they brought
  // along are reset.
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update tempmunkalapbiztetel set FEJTIPUS = 'U', FEJID = 0, KESZLETVALTOZAS = 0, "
                              "SULY = 0, TERFOGAT = 0, DATUM = null"));
}

TMunkalapEszkoz MunkalapEszkozKereses(const QString& azonosito) {
  const QString id = azonosito.trimmed();
  TMunkalapEszkoz e;
  Lekerdezes q(MainConnection);
  // With 6 characters only the exact match on earlier sheets is tried. From 7 on, the search among
  // line serial numbers follows if that finds nothing.
  if (id.size() >= 6) {
    q.Open(QStringLiteral("select TERMEKID, ESZKOZNEVE from MUNKALAP where ESZKOZAZONOSITO = ? order by KELT desc, "
                          "ID desc limit 1"),
           {id});
    if (!q.Eof())
      return {true, q.AsInteger(QStringLiteral("TERMEKID")), q.AsString(QStringLiteral("ESZKOZNEVE")), id};
  }
  if (id.size() < 7)
    return e;
  // This matches anywhere within the serial number text, so a short identifier would hit unrelated
  // lines; hence the higher limit of 7.
  q.Open(QStringLiteral("select TERMEKID, TERMEKNEV, GYARISZAM from BIZTETEL where GYARISZAM like ? escape '\\' "
                        "order by ID desc limit 1"),
         {QLatin1Char('%') + likeSzo(id) + QLatin1Char('%')});
  if (q.Eof())
    return e;
  // One GYARISZAM can hold several serial numbers on separate lines, and the one that contains the
  // text is returned. It may be longer than what was typed, and is cut to the 30 characters the
  // identifier field takes.
  return {true, q.AsInteger(QStringLiteral("TERMEKID")), q.AsString(QStringLiteral("TERMEKNEV")),
          TartalmazoSorKeresese(id, q.AsString(QStringLiteral("GYARISZAM"))).left(30)};
}

QStringList MunkalapLista(const QString& fajta, int napok) {
  // Below 1 both the condition and its parameter are left out together, so placeholders and values
  // stay equal in number. The first two lists below take no limit.
  const QString hatar = napok >= 1 ? QStringLiteral(" and KELT >= LOCALTIMESTAMP - make_interval(days => ?)") : QString();
  const QVariantList ertek = napok >= 1 ? QVariantList{napok} : QVariantList{};
  QString sql;
  QVariantList ertekek;
  if (fajta == QLatin1String("MUNKALEIRASA")) {
    sql = QStringLiteral("select distinct MUNKALEIRASA as nev from MUNKALAP order by 1");
  } else if (fajta == QLatin1String("ESZKOZNEVE")) {
    sql = QStringLiteral("select distinct ESZKOZNEVE as nev from MUNKALAP where TERMEKID = 0 order by 1");
  } else if (fajta == QLatin1String("SZERELO")) {
    sql = QStringLiteral("select distinct SZERELO as nev from MUNKALAP where SZERELO is not null") + hatar +
          QStringLiteral(" order by 1");
    ertekek = ertek;
  } else {
    // The condition appears in both halves of the union, so its value is passed twice. The union
    // also removes names that occur in both columns.
    sql = QStringLiteral("select ATVETTE as nev from MUNKALAP where ATVETTE is not null") + hatar +
          QStringLiteral(" union select ATADTA from MUNKALAP where ATADTA is not null") + hatar +
          QStringLiteral(" order by 1");
    ertekek = ertek + ertek;
  }
  QStringList lista;
  Lekerdezes q(MainConnection);
  for (q.Open(sql, ertekek); !q.Eof(); q.Next())
    if (!q.AsString(QStringLiteral("nev")).trimmed().isEmpty())
      lista << q.AsString(QStringLiteral("nev"));
  return lista;
}
