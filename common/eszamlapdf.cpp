#include "common/eszamlapdf.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <stdexcept>

#include "common/helyimappak.h"
#include "common/kisegitoprogram.h"
#include "common/nyomtatas.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/felulet.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakablakok.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kEszamlaPath = QStringLiteral("E-szamla path");

QString mappaPerjellel(const QString& mappa) {
  return mappa.endsWith(QLatin1Char('/')) || mappa.endsWith(QLatin1Char('\\')) ? mappa : mappa + QLatin1Char('/');
}

QString emailMappa(const QString& celMappa) {
  return celMappa.isEmpty() ? EmailFajlMappa() : mappaPerjellel(celMappa);
}

// The file the user chooses; its folder is kept for the next time.
QString mentesHelye(const QString& fajlnev) {
  const QString mappa = ExportMappa(RegistryOlvas(true, kBeallitasok, kEszamlaPath, QString()));
  const QString cel = Felulet().fajlMentes(nullptr, QStringLiteral("Elektronikus számla letöltése"),
                                           mappaPerjellel(mappa) + fajlnev, QStringLiteral("PDF fájl (*.pdf)"));
  if (!cel.isEmpty()) RegistryIr(true, kBeallitasok, kEszamlaPath, QFileInfo(cel).absolutePath() + QLatin1Char('/'));
  return cel;
}

void megtekintesFelajanlasa(const QString& fajl) {
  if (Kerdes(QStringLiteral("Szeretné most megtekinteni az elektronikus számlát?"), QStringLiteral("Kérdés")) !=
      QMessageBox::Yes)
    return;
  try {
    FajlMegnyitas(fajl);
  } catch (const std::runtime_error& e) {
    HibaUzenet(QString::fromStdString(e.what()));
  }
}

}  // namespace

QString EszamlaSzolgaltatasCim() {
  return RegistryOlvas(false, QStringLiteral("Szolgaltatasok"), QStringLiteral("Eszamla"),
                       QStringLiteral("https://eszamla.tervanix.hu"));
}

bool EszamlaPDFFajlnevRendben(const QString& fajlnev) {
  static const QRegularExpression tiltott(QStringLiteral("[/\\\\:\\x00-\\x1f\\x7f]"));
  return fajlnev.size() > 4 && fajlnev.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) &&
         !fajlnev.startsWith(QLatin1Char('.')) && !fajlnev.contains(tiltott);
}

QString EszamlaPDFCim(const QString& fajlnev, int ev, int honap) {
  return EszamlaSzolgaltatasCim() + QStringLiteral("/eszamladownload.php?celfilename=") +
         QString::fromLatin1(QUrl::toPercentEncoding(fajlnev)) + QStringLiteral("&ev=") + QString::number(ev) +
         QStringLiteral("&ho=") + QString::number(honap) + QStringLiteral("&dir=pdf");
}

bool EszamlaPDFLetoltes(int szamlaId, bool emailhez, const QString& celMappa) {
  Lekerdezes q;
  q.Open(QStringLiteral("select id,kelt,eszamlafile from szamla where id=?"), {szamlaId});
  const QString fajlnev = q.Eof() ? QString() : q.AsString(QStringLiteral("eszamlafile")).trimmed();
  const QDate kelt = q.Eof() ? QDate() : q.AsDateTime(QStringLiteral("kelt")).date();
  q.Close();
  if (fajlnev.isEmpty() || fajlnev.compare(QLatin1String("ELECTRONIC"), Qt::CaseInsensitive) == 0) {
    if (!emailhez)
      FigyelmeztetoUzenet(
          QStringLiteral("A kiválasztott elektronikus számla PDF letöltése még nem elérhető (feltöltés alatt)!"));
    return false;
  }
  if (!EszamlaPDFFajlnevRendben(fajlnev)) {
    if (!emailhez)
      FigyelmeztetoUzenet(QStringLiteral("A kiválasztott elektronikus számla fájlneve (") + fajlnev +
                          QStringLiteral(") nem megfelelő, a PDF nem tölthető le!"));
    return false;
  }
  QString cel;
  if (emailhez) {
    const QString mappa = emailMappa(celMappa);
    if (mappa.isEmpty()) return false;
    cel = mappa + fajlnev;
    EmailPDFFajlNev() = cel;
  } else {
    cel = mentesHelye(fajlnev);
    if (cel.isEmpty()) return false;
  }
  FajlTorlesHaLetezik(cel);
  bool letoltve = false;
  {
    HomokoraKurzor kurzor;
    letoltve = URLLetoltes(cel, EszamlaPDFCim(fajlnev, kelt.year(), kelt.month()));
  }
  if (emailhez) {
    if (letoltve) SajatFajl(cel);
    return letoltve;
  }
  if (!letoltve)
    FigyelmeztetoUzenet(QStringLiteral("A kiválasztott elektronikus számla PDF letöltése nem sikerült!"));
  else
    megtekintesFelajanlasa(cel);
  return letoltve;
}

bool EszamlaPDFLetoltesHivas(int szamlaId, bool emailhez, const QString& celMappa) {
  const auto& letoltes = FoablakAblakok().EszamlaPDFLetoltes;
  return letoltes ? letoltes(szamlaId, emailhez, celMappa) : EszamlaPDFLetoltes(szamlaId, emailhez, celMappa);
}
