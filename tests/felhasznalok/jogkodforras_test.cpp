// Every right code that a check of the program names is one the rights
// editor lists: a code missing from it could never be denied.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include "app/jogkodok.h"

namespace {

// The code, or a prefix that listed codes extend ("V_MEGRENDELES" + "_UJ").
bool listazott(const QSet<QString>& kodok, const QString& kod) {
  if (kodok.contains(kod))
    return true;
  for (const QString& k : kodok)
    if (k.startsWith(kod + QLatin1Char('_')))
      return true;
  return false;
}

// The program's source files: every folder but the tests, the benchmarks
// and build folders.
QStringList forrasFajlok() {
  const QDir gyoker(QStringLiteral(LOMVARA_SOURCE_DIR));
  QStringList fajlok;
  for (const QString& mappa : gyoker.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (mappa == QLatin1String("tests") || mappa == QLatin1String("bench") ||
        QFile::exists(gyoker.filePath(mappa + QStringLiteral("/CMakeCache.txt"))))
      continue;
    QDirIterator it(gyoker.filePath(mappa), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
      fajlok << it.next();
  }
  return fajlok;
}

}  // namespace

// The code literals of the check calls (wrapped over lines too) and of
// every line that speaks of a right ("jog": jog("..."), kListaJog = "...",
// jogok({...})) are scanned.
TEST(JogkodForras, EveryCheckedCodeIsInTheEditorsList) {
  QSet<QString> kodok{JelszoModositasJog};
  for (const TJogKod& k : JogKodok())
    kodok.insert(k.Kod);
  const QRegularExpression kod(QStringLiteral("\"([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)\""));
  const QRegularExpression hivas(QStringLiteral(
      "(?:JogosultsagEllenorzes\\w*|SajatBizonylatJogosultsag)\\(\\s*(?:QStringLiteral\\(|QString::fromLatin1\\(|"
      "QLatin1String\\()?\\s*\"([^\"]*)\""));
  const QRegularExpression jogSor(QStringLiteral("jog"), QRegularExpression::CaseInsensitiveOption);
  QSet<QString> talalt;
  QStringList ismeretlen;
  const auto vizsgal = [&](const QString& k, const QString& hely) {
    talalt.insert(k);
    if (!listazott(kodok, k))
      ismeretlen << hely + QStringLiteral(": ") + k;
  };
  const QStringList fajlok = forrasFajlok();
  for (const QString& fajl : fajlok) {
    if (fajl.endsWith(QLatin1String("app/jogkodok.cpp")))
      continue;
    QFile f(fajl);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fajl.toStdString();
    const QString szoveg = QString::fromUtf8(f.readAll());
    for (const QRegularExpressionMatch& m : hivas.globalMatch(szoveg))
      vizsgal(m.captured(1), fajl);
    const QStringList sorok = szoveg.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < sorok.size(); ++i)
      if (sorok[i].contains(jogSor))
        for (const QRegularExpressionMatch& m : kod.globalMatch(sorok[i]))
          vizsgal(m.captured(1), fajl + QLatin1Char(':') + QString::number(i + 1));
  }
  EXPECT_GT(fajlok.size(), 500);
  EXPECT_GT(talalt.size(), 140);  // the scan reaches the checks
  EXPECT_EQ(ismeretlen, QStringList());
}
