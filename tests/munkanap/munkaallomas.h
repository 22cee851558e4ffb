#pragma once
// One workstation of the simulated day: the program started with its own
// configuration folder and login, its user interface played by a seeded
// user, and its operations logged one line each.
#include <QFile>
#include <QHash>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "platform/ui/felulet.h"
#include "tests/munkanap/munkanap.h"

class QDialog;
class TMainForm;

// The user at the workstation: every message is recorded; a question is
// answered at random from its buttons; a modal window runs the script the
// operation gave for its class (one without a script is closed with
// Cancel); file dialogs take the paths the operation gave. What breaks the
// rules of the user interface is counted: a message or question shown while
// the company connection holds a transaction, a database error shown raw.
class TAllomasFelulet : public FeluletKezelo {
 public:
  explicit TAllomasFelulet(TVeletlen& veletlen) : m_veletlen(veletlen) {}

  // What the operation has seen so far, in order ("üzenet: ...",
  // "kérdés: ... -> Igen", "ablak: T...").
  QStringList Esemenyek;
  // The rules of the user interface the operation broke.
  QStringList Hibak;
  std::map<QString, std::function<int(QDialog*)>> Ablakok;
  // Windows of no script of their own: the handler plays the window and
  // returns its result, or -1 when it does not know it (then Cancel).
  std::function<int(QDialog*)> Tobbi;
  std::deque<QString> Fajlok;
  // The answer of the next questions, instead of a random one, while set.
  std::deque<QMessageBox::StandardButton> Valaszok;

  void Kezdes();
  // The texts of the messages shown (not the questions).
  QStringList Uzenetek() const;

  void uzenet(UzenetFajta fajta, const QString& szoveg, const QString& cim) override;
  QMessageBox::StandardButton kerdes(const QString& szoveg, const QString& cim, QMessageBox::StandardButtons gombok,
                                     QMessageBox::StandardButton alapGomb) override;
  int modal(QDialog* ablak) override;
  QString fajlMegnyitas(QWidget*, const QString& cim, const QString&, const QString&) override;
  QString fajlMentes(QWidget*, const QString& cim, const QString&, const QString&) override;
  QString mappaValasztas(QWidget*, const QString& cim, const QString&) override;

 private:
  void tranzakcioFigyeles(const QString& mi);
  TVeletlen& m_veletlen;
  QStringList m_uzenetek;
};

// The workstation itself, as its operations see it.
class TMunkaallomas {
 public:
  TMunkaallomas(int szam, quint64 mag, int allomasok, const QString& mappa);
  ~TMunkaallomas();

  const int Szam;
  const quint64 Mag;  // the workstation's seed
  const quint64 NapMag;  // the day's
  const int Allomasok;   // the day's workstations
  TVeletlen Veletlen;
  // The workstation's own draws of the operation, apart from Veletlen even
  // at a paired moment: the partners take the same rows in other amounts
  // (quantities, a serial number's warehouse).
  TVeletlen Sajat;
  // The rows of the lines (product, warehouse, serial number, LOT): at a
  // paired moment one stream for every partner, even when each plays a
  // kind of its own, so that an invoice and a delivery note, say, meet on
  // the same product.
  TVeletlen Kozos;
  TAllomasFelulet Felulet;
  // The current operation is a paired moment's.
  bool Parban() const { return !m_tarsak.isEmpty(); }
  // The current operation's paired moment plays one operation with choices
  // of the partners' own, and this workstation is the first of them: on a
  // register it deletes the row the others work on.
  bool Torlo = false;
  // What the plan leaves out: operations by name, a register's command as
  // "operation:command".
  QStringList Kihagyott;
  bool Kihagyva(const QString& muvelet, const QString& parancs = QString()) const {
    return Kihagyott.contains(parancs.isEmpty() ? muvelet : muvelet + QLatin1Char(':') + parancs);
  }

  // The program started as this workstation: the configuration copied from
  // the run's, the login window answered, the company entered. False when
  // it did not start (the reason logged).
  bool Indulas(const QString& konfigMappa);
  // The operations of the plan, each followed by the checks; false when a
  // rule broke (logged).
  bool Futtatas(int muveletek);
  // The office closes: the statuses asked and the invoices still due
  // reported, again while some wait for their original's processing.
  bool Zaras();

  // The paired moment's meeting (a no-op outside one): this workstation
  // arrives and waits until its partners arrive too (or ended their day),
  // at most 3 s, then goes on at once, so that their next steps run
  // together. Called right before a save is pressed: the first commit after
  // it that locked or wrote a company table meets the partners again (the
  // gate), so that their units meet inside their transactions, after their
  // checks and before either commits.
  void Talalkozas();

  // One line of the operation's log.
  void Naplo(const QString& sor);
  // The current operation's description, shown in the log line with its
  // outcome.
  QStringList Reszletek;
  // The kind letters of the new documents the operation stored ("P" a
  // petty-cash entry), for the rights they needed.
  QStringList UjMentesek;

  // A few rows of the company connection's query (id and its description),
  // as a user looks down a list: up to n rows.
  QList<QPair<int, QString>> Sorok(const QString& sql, const QVariantList& ertekek = {});
  // One of them at random; 0 when there is none.
  QPair<int, QString> EgySor(const QString& sql, const QVariantList& ertekek = {});
  // The day's own record of the document's source (after its commit), and
  // whether the user was told it had been converted before.
  void ForrasRogzites(const QString& fejTipus, int fejId, const QString& forrasTabla, int forrasId, bool tudott);
  // No document of the kind holds the source any more: its one link was
  // removed (a document made of it knowingly took the link of the one
  // before).
  void ForrasElengedes(const QString& fejTipus, const QString& forrasTabla, int forrasId);
  // The day's own record of a petty-cash closing.
  void ZarasRogzites(const QString& devizanem, const QDate& zaras);

 private:
  // The operation's next meeting with the partners.
  void szakaszTalalkozo(int varakozasMs);
  // The meeting with the partners at the point named by the prefix; how
  // many came, in the operation's details.
  void talalkozas(const QString& elotag, int varakozasMs, const QString& mi);
  // Before a commit on the connection: the gate, while one is open.
  void kapu(const QString& kapcsolat);
  bool ellenorzes(int sorszam, const QString& muvelet, qint64 ido);
  // The user's denied rights in the company, with the rows' latest id (a
  // rights save writes its rows anew), as the system database holds them.
  QString jogAllapot();
  QFile m_naplo;
  // The current operation's paired moment: its workstations (empty: none),
  // the operation's number and the meetings so far.
  QList<int> m_tarsak;
  int m_talalkozoMuvelet = 0;
  int m_szakasz = 0;
  // The meeting whose gate the next writing commit passes (-1: none open).
  int m_kapu = -1;
  QString m_jogokElotte;
  std::unique_ptr<TMainForm> m_foablak;
  QString m_mappa;
};

// The operations a workstation draws from, each with its weight.
struct TAllomasMuvelet {
  QString Nev;
  int Suly = 1;
  std::function<void(TMunkaallomas&)> Futtatas;
};
const QList<TAllomasMuvelet>& AllomasMuveletek();
