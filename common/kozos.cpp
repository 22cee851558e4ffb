/*
 * Small independent helpers for text, file names, versions, widgets and currency codes. They keep
 * no state between calls; only DevizaTizedesSzam reads the session data, for the forint decimals.
 * Positions and field numbers in the text helpers count from 1, but the component index counts
 * from 0.
 */
#include "common/kozos.h"

#include <QIODevice>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSysInfo>

#include "session/foablakadatok.h"

// Cuts at the first match: "a=b=c" gives "b=c". Without the character the whole text comes back,
// whereas KarakterElottiResz gives an empty one.
QString KarakterUtaniResz(const QString& szoveg, QChar karakter) {
  const qsizetype at = szoveg.indexOf(karakter);
  return at < 0 ? szoveg : szoveg.mid(at + 1);
}

QString KarakterElottiResz(const QString& szoveg, QChar karakter) {
  const qsizetype at = szoveg.indexOf(karakter);
  return at < 0 ? QString() : szoveg.left(at);
}

// 0 means that the character does not occur.
int KarakterUtolsoPozicio(QChar karakter, const QString& szoveg) {
  return static_cast<int>(szoveg.lastIndexOf(karakter)) + 1;
}

int ElofordulasSzam(const QString& resz, const QString& szoveg, bool kisNagyBetuErzekeny) {
  // An empty pattern would match at 0 forever, since removing it never shortens the text.
  if (resz.isEmpty())
    return 0;
  const QString minta = kisNagyBetuErzekeny ? resz : QLocale().toUpper(resz);
  QString text = kisNagyBetuErzekeny ? szoveg : QLocale().toUpper(szoveg);
  int count = 0;
  for (qsizetype at = text.indexOf(minta); at >= 0; at = text.indexOf(minta)) {
    ++count;
    // The search restarts on the shortened text, so a match formed by the joined remains counts
    // too.
    text.remove(at, minta.size());
  }
  return count;
}

QString ElvalasztottElem(const QString& szoveg, QChar elvalaszto, int n) {
  if (n <= 0)
    return QString();
  QString text = szoveg.trimmed();
  // With the closing separator "a;b" and "a;b;" both have two fields: n = 2 gives "b", n = 3 an
  // empty text.
  if (!text.endsWith(elvalaszto))
    text += elvalaszto;
  const QStringList fields = text.split(elvalaszto);
  // The text ends with the separator, so the last split part is not a field.
  return n < fields.size() ? fields.at(n - 1) : QString();
}

// '0' and 2 give ".00"; for 0 or fewer digits the point is left out too.
QString TizedesMaszk(QChar karakter, int darab) {
  return darab <= 0 ? QString() : QLatin1Char('.') + QString(darab, karakter);
}

QString LogikaiSzoveg(bool ertek) { return ertek ? QStringLiteral("1") : QStringLiteral("0"); }

QString CDATAJelolesTorles(const QString& szoveg) {
  if (!szoveg.contains(QLatin1String("<![CDATA[")))
    return szoveg;
  QString s = szoveg;
  // Only the first opening mark, 9 characters long, and the first "]]>" are removed.
  s.remove(s.indexOf(QLatin1String("<![CDATA[")), 9);
  const qsizetype end = s.indexOf(QLatin1String("]]>"));
  if (end >= 0)
    s.remove(end, 3);
  return s;
}

QByteArray MemoryStreamSzoveg(QIODevice& folyam) {
  // Reads from the start wherever the stream stood, and leaves it at its end.
  folyam.seek(0);
  return folyam.readAll();
}

void MemoMasolas(const QPlainTextEdit& forras, QPlainTextEdit& cel) { cel.setPlainText(forras.toPlainText()); }

// Accepts both kinds of slash and keeps the last one, so a file name can be appended directly.
QString FajlKonyvtar(const QString& utvonal) {
  const qsizetype at = std::max(utvonal.lastIndexOf(QLatin1Char('/')), utvonal.lastIndexOf(QLatin1Char('\\')));
  return at < 0 ? QString() : utvonal.left(at + 1);
}

QString FajlKiterjesztes(const QString& fajlnev) {
  const QString name = fajlnev.trimmed();
  // Without a dot lastIndexOf gives -1, so the whole name is returned.
  return name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
}

QString FajlnevTisztitas(const QString& szoveg) {
  QString s = szoveg;
  for (const QChar c : {QLatin1Char('"'), QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char('|'), QLatin1Char('>'),
                        QLatin1Char('<'), QLatin1Char(':'), QLatin1Char('*'), QLatin1Char('?')})
    s.replace(c, QLatin1Char('_'));
  s.remove(QChar(9));
  s.remove(QChar(31));
  return s;
}

QString SzamitogepNev() { return QSysInfo::machineHostName(); }

int BuildSzamVerziobol(const QString& verzio) {
  bool ok = false;
  const int build = verzio.mid(verzio.lastIndexOf(QLatin1Char('.')) + 1).toInt(&ok);
  return ok ? build : 0;
}

int KomponensIndexNevAlapjan(const QObject& ablak, const QString& nev) {
  // The search covers nested children as well, so the index holds only for this list and while the
  // object tree is unchanged.
  const QObjectList children = ablak.findChildren<QObject*>();
  for (int i = 0; i < children.size(); ++i)
    if (children.at(i)->objectName().compare(nev, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

int DatumEv(const QDate& datum) { return datum.year(); }

bool DevizanemForint(const QString& devizanem) {
  const QString d = QLocale().toUpper(devizanem);
  return d == QLatin1String("FT") || d == QLatin1String("HUF");
}

int DevizaTizedesSzam(int alapTizedes, const QString& devizanem) {
  // The code is trimmed here because DevizanemForint ignores case but not spaces.
  return DevizanemForint(devizanem.trimmed()) ? Foablak().ForintKerekitesTizedes : alapTizedes;
}
