#pragma once
// Test support: the scripted user interface, a real PostgreSQL server per
// test (the slot CTest hands out), and a clean configuration folder.
#include <gtest/gtest.h>

#include <QDialog>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/db/script.h"
#include "platform/ui/felulet.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

struct RogzitettUzenet {
  UzenetFajta fajta;
  QString szoveg;
  QString cim;
};

// Records every message and answers questions and modal windows from a
// script; anything unscripted fails the test instead of blocking.
class TesztFelulet : public FeluletKezelo {
 public:
  std::vector<RogzitettUzenet> uzenetek;
  std::vector<QString> kerdesek;
  std::vector<QString> kerdesCimek;  // the questions' captions, in order
  std::deque<QMessageBox::StandardButton> valaszok;
  // Modal windows by class name: the handler fills the shown window and
  // returns its result.
  std::map<QString, std::function<int(QDialog*)>> ablakok;
  std::vector<QString> megnyitottAblakok;
  std::deque<QString> fajlValaszok;
  // The folder or path each file dialog started from.
  std::vector<QString> fajlKezdopontok;
  // Messages and questions shown while a transaction was open on the
  // company connection: a user would hold its locks until answering.
  int tranzakciobanMutatott = 0;

  void torles();
  // Texts of the messages shown, in order.
  QStringList szovegek() const;

  void uzenet(UzenetFajta fajta, const QString& szoveg, const QString& cim) override;
  QMessageBox::StandardButton kerdes(const QString& szoveg, const QString& cim, QMessageBox::StandardButtons gombok,
                                     QMessageBox::StandardButton alapGomb) override;
  int modal(QDialog* ablak) override;
  QString fajlMegnyitas(QWidget*, const QString&, const QString&, const QString&) override;
  QString fajlMentes(QWidget*, const QString&, const QString&, const QString&) override;
  QString mappaValasztas(QWidget*, const QString&, const QString&) override;
};

TesztFelulet& Ui();

// Types the text key by key into the widget, or with none wherever the
// focus is at each key, as a keyboard does. Unlike QTest::keyClicks it
// takes Hungarian letters (á, ő ...): each key carries its text.
void Gepeles(QWidget* mezo, const QString& szoveg);

// The script of a register picker that a typed letter opened: the rest of
// the text typed on in its search field, which has the focus, then Enter;
// the picker's result.
std::function<int(QDialog*)> ValasztobanGepeles(const QString& tovabb);

// The folder of the test's registry files (machine.ini, user.ini).
QString TesztKonfigMappa();

// Connection data of the test's PostgreSQL server.
int TesztPort();
QString TesztSQLFelhasznalo();
QString TesztSQLJelszo();

// Waits until a session of the test server waits for a lock that another
// holds (a second workstation blocked by an open transaction); false when
// none does within ten seconds. Runs on the connection's own thread.
bool ZarraVaroMunkamenet(const QString& kapcsolat);

// The file's permission bits (0600 ...); -1 when it is missing.
int FajlJogok(const QString& fajl);

// Writes the bytes as the file's whole content; false when it cannot.
bool FajlIras(const QString& fajl, const QByteArray& tartalom);
// The file's bytes; empty when it cannot be read.
QByteArray FajlTartalom(const QString& fajl);

// An empty postal-code file in the folder, so company checks that use it
// as the program folder load it without a word.
void ProgramMappaIranyitoszamokkal(const QString& mappa);

// The template every test company is copied from (AdatbazisTeszt::Ceg).
inline const QString TesztCegSablon = QStringLiteral("lomvara_teszt_cegsablon");

// A test on the real server: every database of the program is dropped
// before it, the registry folder is emptied and the machine settings point
// at the test server; the data module exists.
class AdatbazisTeszt : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the system database with its tables and the administrator, and
  // leaves RendszerConnection open on it. With the test accounts, the users
  // tests work as, 0 (a session's user before any login), 2 and 7, are
  // accounts too (a right is refused to an account that is not there); new
  // accounts take ids from 8. Tests of the accounts themselves take the
  // administrator alone.
  void RendszerAdatbazis(bool tesztFiokokkal = true);
  // Creates a company row and its database as the company check makes it,
  // and leaves MainConnection open on it. Returns the company id. The system
  // and company databases are copies of templates made once per server by
  // the program's scripts and company check; a test of the check itself
  // runs it on a database of its own.
  int Ceg(const QString& nev);
  // Restricts the session's user in the session's company to the warehouses
  // of the comma list (empty: every warehouse), as the rights editor stores
  // it.
  void RaktarKorlat(const QString& raktarak);
  // Runs SQL on the given connection; fails the test on error.
  void Sql(const QString& kapcsolat, const QString& sql);
  int SqlSzam(const QString& kapcsolat, const QString& sql);
  // A raw connection to the server's maintenance database, for checks.
  QString AdminKapcsolat();
  // The work's result, run in a transaction of its own on MainConnection as
  // a saving does (numbers are only handed out inside one).
  template <typename F>
  auto Tranzakcioban(F munka) {
    decltype(munka()) eredmeny{};
    EXPECT_TRUE(TranzakcioHaromProbalkozas(MainConnection, [&] { eredmeny = munka(); }));
    return eredmeny;
  }

  std::unique_ptr<TDataModule1> dm;
};
