/*
 * Sets up the Qt application for Hungarian use and is the last stop for exceptions raised while
 * events are handled. Errors caught in notify roll back open transactions first; then a lost
 * connection goes to recovery and anything else is shown as a message. Recovery closes both
 * connections, opens them again, reloads the basic settings and tells the user what became of
 * interrupted saves. If any step up to the reload fails, the program is shut down.
 */
#include "app/alkalmazas.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/adatbazisletrehozas.h"
#include "app/kilepes.h"
#include "app/mainform.h"
#include "common/megjelenites.h"
#include "platform/db/adatbazis.h"
#include "platform/ui/kepernyo.h"
#include "platform/ui/listaszelesseg.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/fuggomentesek.h"
#include "session/kapcsolatvesztes.h"
#include "session/keptar.h"

namespace {

QString megszakadtUzenet() {
  const TMainFormAdatok& f = Foablak();
  QString uzenet = QStringLiteral("FIGYELEM! Megszakadt a hálózati kapcsolat a kiszolgálóval (") + f.Adatforras +
                   QStringLiteral(")!\r\n\r\nLeggyakoribb okok:\r\n- a számítógép készenléti állapotból indult el\r\n- "
                                  "egy hálózati kapcsolat le lett tiltva vagy megszakadt\r\n- megváltoztak a hálózati "
                                  "kapcsolatra vonatkozó beállítások");
  // The causes on the server's side are listed only when the data source does not name this
  // machine. The empty name needs its own test, because every text contains the empty string.
  if (f.GepNev.isEmpty() || !f.Adatforras.contains(f.GepNev, Qt::CaseInsensitive))
    uzenet += QStringLiteral("\r\n- a kiszolgáló gép nem elérhető\r\n- a kiszolgáló gépen adatbázis visszatöltés történik");
  return uzenet + QStringLiteral("\r\n\r\nA program most megkísérli a kapcsolat helyreállítását!");
}

bool ujrakapcsolodas(const QString& kapcsolat, const QString& adatbazis) {
  const TMainFormAdatok& f = Foablak();
  // The database name is empty if no company database was open, and then there is nothing to
  // reconnect to.
  return !adatbazis.isEmpty() &&
         AdatbazisKapcsolodas(kapcsolat, f.SQLJelszo, f.SQLFelhasznalo, adatbazis, f.Adatforras, true);
}

// The temporary tables went with the old session: such windows cannot save.
void munkatablasAblakokBezarasa() {
  MunkatablasAblakokBezarasa([](const QWidget& ablak) {
    FigyelmeztetoUzenet(QStringLiteral("A(z) \"") + ablak.windowTitle() +
                        QStringLiteral("\" ablak munkaadatai a kapcsolat megszakadásakor elvesztek, ezért az ablak "
                                       "bezáródik!\rA félbemaradt munkát kérem, kezdje újra!"));
  });
}

// True once both connections are back.
bool kapcsolatHelyreallitas() {
  // The name is read before the connection is closed, because it is needed to open the same
  // company database again.
  const QString cegAdatbazis = Kapcsolat(MainConnection).databaseName();
  KapcsolatBontas(RendszerConnection);
  KapcsolatBontas(MainConnection);
  FigyelmeztetoUzenet(megszakadtUzenet());
  HomokoraKurzor kurzor;
  bool ok = ujrakapcsolodas(RendszerConnection, RendszerAdatbazisNev) && ujrakapcsolodas(MainConnection, cegAdatbazis);
  if (ok && MainForm) {
    // The reload sends queries over the new connections, so an error here means that they are not
    // usable, and the recovery counts as failed.
    try {
      MainForm->AlabeallitasokEGYSZERIBetoltese();
    } catch (const AdatbazisHiba&) {
      ok = false;
    }
  }
  if (!ok) {
    FigyelmeztetoUzenet(QStringLiteral("A hálózati kapcsolat helyreállítása nem sikerült, a program leáll!"));
    ProgramLeallitas();
    return false;
  }
  TajekoztatoUzenet(QStringLiteral("A hálózati kapcsolat helyreállítása sikeresen befejeződött!"));
  // A save the loss cut off: stored or not, so that nothing is entered twice.
  for (const QString& uzenet : FuggoMentesekEredmenye(MainConnection))
    FigyelmeztetoUzenet(uzenet);
  FigyelmeztetoUzenet(QStringLiteral("A munka folytatásához kérem, feltétlen zárja be a program minden ablakát és "
                                     "lépjen vissza a program főképernyőjére!"));
  // Windows that lost their work tables are closed before the rebuilding ones are built again.
  munkatablasAblakokBezarasa();
  UjraepuloAblakokEpitese();
  return true;
}

}  // namespace

TAlkalmazas::TAlkalmazas(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("lomvara"));
  setOrganizationName(QStringLiteral("TERVANIX"));
  // Hungarian dates, decimal comma and digit grouping whatever the machine's
  // locale is.
  QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
  // Qt's own texts (Yes/No buttons, file dialogs) in Hungarian.
  auto* forditas = new QTranslator(this);
  // The translator is installed only if its file was found; otherwise Qt keeps its built-in
  // English texts.
  if (forditas->load(QLocale(QLocale::Hungarian, QLocale::Hungary), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(forditas);
  TKepTarForm::IkonkeszletBeallitas();
  AlkalmazasSzinezes();
  AblakokKepernyonTartasa();
  ListakTartalomSzerint();
  KapcsolatVesztesKezeloTelepitese();
}

// Qt does not support exceptions passing through its event loop, so each one has to be caught
// around the handling of the single event. The false result reports that event as not handled, and
// the program goes on with the next.
bool TAlkalmazas::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const AdatbazisHiba& e) {
    // The rollback comes before any message: a message box waits for the user, and an open
    // transaction would hold its locks all that time.
    NyitottTranzakciokVisszagorgetese();
    ApplicationEvents1Exception(e);
  } catch (const std::exception& e) {
    NyitottTranzakciokVisszagorgetese();
    HibaUzenet(QString::fromUtf8(e.what()));
  }
  return false;
}

void KapcsolatVesztesKezeloTelepitese() {
  // The recovery steps are private to this file, so they are registered as a callback. It ignores
  // the error itself and returns whether both connections are back.
  KapcsolatVesztesKezeloBeallitas([](const AdatbazisHiba&) { return kapcsolatHelyreallitas(); });
}

void ApplicationEvents1Exception(const AdatbazisHiba& hiba) {
  if (hiba.kapcsolatMegszakadt())
    MegszakadtKapcsolatHelyreallitasa(hiba);
  else
    HibaUzenet(hiba.uzenet());
}
