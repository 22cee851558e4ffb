// Generates the large company of the benchmarks:
//   lomvara_nagyceg [--mag N] [--meret X]
// The seed (default 20240101) makes the data reproducible; the scale
// (default 1) multiplies every count, for a quick small company.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "bench/benchceg.h"
#include "session/adatmodul.h"

// Takes the seed and scale from the command line, generates the company under a timer, then
// queries the resulting database and prints one summary line. A failed generation ends the program
// with exit code 1 before any query.
int main(int argc, char** argv) {
  // Must precede the QApplication, which picks its platform plugin when constructed; offscreen
  // needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  quint64 mag = 20240101;
  double meret = 1;
  const QStringList args = app.arguments();
  // Arguments are read as name and value pairs: an unknown name is skipped with its value, and a
  // last name without a value is ignored.
  for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == QLatin1String("--mag"))
      mag = args[i + 1].toULongLong();
    else if (args[i] == QLatin1String("--meret"))
      meret = args[i + 1].toDouble();
  }
  BenchKornyezet kornyezet;
  QElapsedTimer ido;
  ido.start();
  if (!NagyCegGeneralas(mag, NagyCegMeret().szorozva(meret))) {
    std::fprintf(stderr, "The generation failed.\n");
    return 1;
  }
  Lekerdezes q(MainConnection);
  // Documents are counted as distinct type and id pairs among the item rows, so one without rows
  // is not counted.
  q.Open(
      QStringLiteral("select (select count(*) from termek) termek, (select count(*) from ugyfel) ugyfel, "
                     "(select count(*) from biztetel) tetel, (select count(distinct (fejtipus, fejid)) from biztetel) "
                     "bizonylat, pg_size_pretty(pg_database_size(current_database())) meret"));
  std::printf("%8.1f s  total: %s products, %s partners, %s documents, %s item rows, database %s\n",
              ido.elapsed() / 1000.0, qPrintable(q.AsString(QStringLiteral("termek"))),
              qPrintable(q.AsString(QStringLiteral("ugyfel"))), qPrintable(q.AsString(QStringLiteral("bizonylat"))),
              qPrintable(q.AsString(QStringLiteral("tetel"))), qPrintable(q.AsString(QStringLiteral("meret"))));
  return 0;
}
