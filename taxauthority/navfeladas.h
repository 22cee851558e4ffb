#pragma once
// What the reporting run, the status poll and the log window share, and
// their wiring into the shell.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

// The result of a call that did not reach the authority, and how many of
// them end a run or a poll.
inline const QString kNavKommunikaciosHiba = QStringLiteral("COMMUNICATION_ERROR");
inline constexpr int kNavMaxKommunikaciosHiba = 4;

// Installs the reporting run and the status poll into the exit hooks.
void NavFeladasTelepitese(std::function<void(int szamlaId, bool eroltetett)>& feladas,
                          std::function<void(int szamlaId, bool automatikus, bool eroltetett)>& lekerdezes);

// This workstation inside a run or a poll for the object's lifetime. One
// started meanwhile (a refresh from a message handler) does not start: it
// marks a poll due, so the next refresh runs it.
class NavFutas {
 public:
  NavFutas();
  ~NavFutas();
  NavFutas(const NavFutas&) = delete;
  NavFutas& operator=(const NavFutas&) = delete;
  bool Indulhat() const { return m_indult; }

 private:
  bool m_indult;
};

// The status timer (when the hidden reporting window exists): enabled when
// it is not, restarted so that the next poll falls due 3 minutes later, or
// the poll marked due now.
void NavStatusTimerEngedelyezes();
void NavStatusTimerUjrainditas();
void NavLekerdezesEsedekesse();

// One NAVLOG row of the invoice on the company connection; a database error
// is swallowed (the step it records stands).
void NavNaploBejegyzes(int szamlaId, const QString& status, const QString& megjegyzes = QString());

// The invoices whose state meets the condition (SQL text on NAVSTATUS),
// only the one given unless it is 0, in id order: id and number.
std::vector<std::pair<int, QString>> NavSzamlak(const QString& allapotFeltetel, int szamlaId);

// "Tranzakció azonosító: " + id, the remark of the sent and queried rows.
QString TranzakcioMegjegyzes(const QString& azonosito);
