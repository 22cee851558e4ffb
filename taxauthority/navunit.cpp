/*
 * Holds what the reporting run and the status poll share: the flag that lets one of them run at a
 * time, the status timer with its poll-due tag, and the helpers that select invoices and write log
 * rows. The timer never polls by itself; its timeout only sets the tag, which other code has to
 * read. The free timer functions do nothing while no TNavUnit exists.
 */
#include "taxauthority/navunit.h"

#include <QTimer>
#include <map>

#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"
#include "session/foablakadatok.h"
#include "taxauthority/navfeladas.h"
#include "taxauthority/navlog.h"

TNavUnit* NavUnit = nullptr;

namespace {

// One flag for the whole process, set and cleared only by NavFutas; it does not see other
// workstations.
bool s_futas = false;

}  // namespace

TNavUnit::TNavUnit(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("NavUnit"));
  NavStatusTimer = new QTimer(this);
  NavStatusTimer->setObjectName(QStringLiteral("NavStatusTimer"));
  NavStatusTimer->setInterval(180000);
  connect(NavStatusTimer, &QTimer::timeout, this, [this] { NavStatusTimerTag = 1; });
  NavUnit = this;
  StatuszTimerBeallitas();
}

TNavUnit::~TNavUnit() {
  // A newer window may have taken over the pointer; it must not be cleared then.
  if (NavUnit == this)
    NavUnit = nullptr;
}

void TNavUnit::StatuszTimerBeallitas() {
  NavStatusTimer->stop();
  const TMainFormAdatok& f = Foablak();
  NavStatusTimerTag =
      !BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty() && !f.HelpdeskGep && !f.OktatasiCeg ? 1 : 0;
}

// m_indult is taken from the flag before the body sets it. A refused run marks the poll as due, so
// the request is not lost.
NavFutas::NavFutas() : m_indult(!s_futas) {
  if (m_indult)
    s_futas = true;
  else
    NavLekerdezesEsedekesse();
}

NavFutas::~NavFutas() {
  // Only the object that set the flag clears it; a refused inner one would otherwise open the way
  // while the outer run is still going.
  if (m_indult)
    s_futas = false;
}

bool NavFeladasFolyamatban() { return s_futas; }

void NavStatusTimerEngedelyezes() {
  // Leaves a running timer alone, so repeated calls do not push the timeout further away, as
  // NavStatusTimerUjrainditas does.
  if (NavUnit && !NavUnit->NavStatusTimer->isActive())
    NavUnit->NavStatusTimer->start();
}

void NavStatusTimerUjrainditas() {
  if (!NavUnit)
    return;
  NavUnit->NavStatusTimer->stop();
  NavUnit->NavStatusTimer->start();
}

void NavLekerdezesEsedekesse() {
  if (NavUnit)
    NavUnit->NavStatusTimerTag = 1;
}

void NavNaploBejegyzes(int szamlaId, const QString& status, const QString& megjegyzes) {
  try {
    NAVLOGBejegyzes(MainConnection, 0, QString(), szamlaId, status, megjegyzes);
  } catch (const AdatbazisHiba&) {
    // The step stands without its log row.
  }
}

std::vector<std::pair<int, QString>> NavSzamlak(const QString& allapotFeltetel, int szamlaId) {
  Lekerdezes q(MainConnection);
  // The condition goes into the SQL as it stands, so it must be fixed text from the code, and one
  // with "or" needs its own brackets because "and id=?" may follow. The id itself is bound.
  QString sql = QStringLiteral("select id,szamlaszam from szamla where ") + allapotFeltetel + QLatin1Char(' ');
  QVariantList ertekek;
  if (szamlaId != 0) {
    sql += QStringLiteral("and id=? ");
    ertekek << szamlaId;
  }
  q.Open(sql + QStringLiteral("order by id"), ertekek);
  std::vector<std::pair<int, QString>> szamlak;
  for (; !q.Eof(); q.Next())
    szamlak.emplace_back(q.AsInteger(QStringLiteral("id")), q.AsString(QStringLiteral("szamlaszam")));
  return szamlak;
}

QString TranzakcioMegjegyzes(const QString& azonosito) { return QStringLiteral("Tranzakció azonosító: ") + azonosito; }

void NavFeladasTelepitese(std::function<void(int, bool)>& feladas, std::function<void(int, bool, bool)>& lekerdezes) {
  feladas = SzamlaFeladas;
  lekerdezes = NAVSTATUSLekerdezesFrissites;
}

QString GetNAVStatusAllapot(int kod) {
  static const std::map<int, QString> feliratok = {
      {1, QStringLiteral("Beküldés alatt")},
      {40, QStringLiteral("Hiba: XML készítés")},
      {60, QStringLiteral("Hiba: Kapcsolat")},
      {80, QStringLiteral("Hiba: Sikertelen beküldés")},
      {90, QStringLiteral("Érvénytelenítés jelölés")},
      {200, QStringLiteral("Vizsgálatra beküldve")},
      {210, QStringLiteral("Érvénytelenítés beküldve")},
      {300, QStringLiteral("Vizsgálat előtt")},
      {350, QStringLiteral("Vizsgálat folyamatban")},
      {360, QStringLiteral("Érvénytelenítésre vár")},
      {500, QStringLiteral("Hiba: Sikertelen feldolgozás")},
      {510, QStringLiteral("Sikertelen érvénytelenítés")},
      {1000, QStringLiteral("Sikeres")},
      {1005, QStringLiteral("Sikeres (üzenettel)")},
      {1010, QStringLiteral("Sikeresnek jelölve")},
      {1020, QStringLiteral("Beküldés érvénytelenítve")},
  };
  const auto talalat = feliratok.find(kod);
  return talalat == feliratok.end() ? QString() : talalat->second;
}

void NAVSTATUSCheckboxFeltoltes(TSzuresCsopLista& lista, QListWidget* doboz, bool elore) {
  lista.clear();
  lista << TSzuresCsopRecord{QStringLiteral("NULL"), QStringLiteral("(Üres / Nem érintett)"), false};
  // The order here is the order of the list, not that of the codes. With the preset flag 200 is
  // selected and 1000 is not; the "NULL" entry is never selected.
  for (int kod : {1, 200, 300, 350, 1000, 1005, 1010, 90, 210, 360, 1020, 510, 60, 40, 80, 500})
    lista << TSzuresCsopRecord{QString::number(kod), GetNAVStatusAllapot(kod), elore && kod >= 1 && kod <= 999};
  // A preset call changes only the list, and the box may be null.
  if (!elore && doboz)
    CsoportListaMegjelenites(lista, *doboz);
}
