/*
 * Normalises and searches multi-line text, reads values from JSON text, recognises names for
 * Hungary and scrambles the e-mail password. The line helpers bring line breaks to LF through
 * egysegesSortoresek, and the two list searches get their lines from sorokListaja, which builds on
 * it. JelszoElrejtes and JelszoVisszaallitas share a fixed layout of filler and password
 * characters and must change together.
 */
#include "common/szovegek.h"

#include <QRandomGenerator>

namespace {

// Every line break as one LF: CR LF first, then LF CR, then a lone LF or CR.
QString egysegesSortoresek(const QString& szoveg) {
  QString s = szoveg;
  // The pairs must go before the single characters, or a CR LF would turn into two breaks.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
  s.replace(QStringLiteral("\n\r"), QStringLiteral("\r"));
  s.replace(QLatin1Char('\n'), QLatin1Char('\r'));
  return s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QStringList sorokListaja(const QString& sorok) {
  QString s = egysegesSortoresek(sorok);
  if (s.endsWith(QLatin1Char('\n')))
    s.chop(1);
  // split would give one empty line for an empty text, where the searches need none.
  return s.isEmpty() ? QStringList() : s.split(QLatin1Char('\n'));
}

}  // namespace

QString SortoresekSzokozre(const QString& szoveg) {
  if (!szoveg.contains(QLatin1Char('\n')) && !szoveg.contains(QLatin1Char('\r')))
    return szoveg;
  return egysegesSortoresek(szoveg).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString SorokOsszefuzeseVesszovel(const QString& szoveg) {
  // A final break becomes ", ", which trimming reduces to ",": lines "a" and "b" with a closing
  // break pass through "a, b," to "a, b".
  QString s = egysegesSortoresek(szoveg).replace(QLatin1Char('\n'), QStringLiteral(", ")).trimmed();
  if (s.endsWith(QLatin1Char(',')))
    s.chop(1);
  return s;
}

int SorokSzama(const QString& szoveg) {
  const QString s = egysegesSortoresek(szoveg);
  if (s.isEmpty())
    return 0;
  return 1 + int(s.count(QLatin1Char('\n'))) - (s.endsWith(QLatin1Char('\n')) ? 1 : 0);
}

QString TartalmazoSorKeresese(const QString& szoveg, const QString& sorok) {
  // contains finds an empty text in any line, so without this test the first line would come back.
  if (szoveg.isEmpty())
    return szoveg;
  const QString minta = szoveg.toUpper();
  for (const QString& sor : sorokListaja(sorok))
    if (sor.toUpper().contains(minta))
      return sor;
  return szoveg;
}

bool SorSzerepelListaban(const QString& szoveg, const QString& sorok) {
  const QString minta = szoveg.toUpper();
  for (const QString& sor : sorokListaja(sorok))
    if (sor.toUpper() == minta)
      return true;
  return false;
}

QString UtolsoKarakterNelkul(const QString& szoveg) { return szoveg.left(szoveg.size() - 1); }

QString UtolsoSzo(const QString& szoveg) {
  const qsizetype hely = szoveg.lastIndexOf(QLatin1Char(' '));
  return hely < 0 ? QString() : szoveg.mid(hely + 1);
}

QString JSONErtekKiolvasas(const QString& json, const QString& nev) {
  const QString minta = QLatin1Char('"') + nev + QStringLiteral("\":");
  const qsizetype hely = json.indexOf(minta, 0, Qt::CaseInsensitive);
  if (hely < 0)
    return QString();
  const qsizetype eleje = hely + minta.size();
  if (eleje < json.size() && json[eleje] == QLatin1Char('"')) {
    const qsizetype vege = json.indexOf(QLatin1Char('"'), eleje + 1);
    return vege < 0 ? QString() : json.mid(eleje + 1, vege - eleje - 1);
  }
  // An unquoted array is cut at its first comma: [1,2] gives "[1".
  for (qsizetype i = eleje; i < json.size(); ++i)
    if (json[i] == QLatin1Char(',') || json[i] == QLatin1Char('}'))
      return json.mid(eleje, i - eleje);
  return QString();
}

const QStringList& MagyarorszagNevek() {
  static const QStringList nevek = {
      QStringLiteral("MAGYARORSZÁG"), QStringLiteral("MAGYARORSZAG"), QStringLiteral("MAGYAR"),
      QStringLiteral("HUNGARY"),      QStringLiteral("HU"),           QStringLiteral("HUN"),
      QStringLiteral("UNGARN"),       QStringLiteral("HONGRIE"),      QStringLiteral("UNGHERIA"),
      QStringLiteral("HUNGRÍA"),      QStringLiteral("MAĐARSKA"),     QStringLiteral("UNGARIA"),
      QStringLiteral("MAĎARSKO")};
  return nevek;
}

bool MagyarorszagE(const QString& orszag) {
  const QString s = orszag.trimmed().toUpper();
  return s.isEmpty() || MagyarorszagNevek().contains(s);
}

QString JelszoElrejtes(const QString& jelszo) {
  QString s;
  for (qsizetype i = 0; i < jelszo.size(); ++i) {
    // Gaps of 4 and 3 fillers in turn put the password characters at indexes 4, 8, 13, 17 and so
    // on.
    const int toltelek = i % 2 == 0 ? 4 : 3;  // before odd and even positions counted from 1
    for (int j = 0; j < toltelek; ++j)
      s += QChar(QRandomGenerator::global()->bounded(65, 127));
    s += jelszo[i];
  }
  return s;
}

QString JelszoVisszaallitas(const QString& elrejtett) {
  QString jelszo;
  qsizetype hely = 4;
  for (bool paratlan = true; hely < elrejtett.size(); paratlan = !paratlan) {
    jelszo += elrejtett[hely];
    // After an odd position 3 fillers follow, a step of 4; after an even one 4 fillers, a step of
    // 5. A text of fewer than 5 characters gives an empty password.
    hely += paratlan ? 4 : 5;
  }
  return jelszo;
}
