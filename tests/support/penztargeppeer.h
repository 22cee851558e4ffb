#pragma once
// A fiscal cash register at the far end of a pseudo-terminal: the program
// opens the slave's path as its serial port, the stand-in reads what
// arrives while the window messages run, decodes the AEE text commands
// ("SLD" receipt, "PEJ" reprint) against the models' limits and keeps what
// the register would print. On demand it takes nothing (output stopped),
// hangs up after some bytes, or has no paper.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class QSocketNotifier;

class PenztargepPeer : public QObject {
 public:
  enum class Mod {
    Rendben,
    NemOlvas,   // the line is stopped: the port takes no byte
    Bontas,     // hangs up after BontasBajt bytes
    NincsPapir  // decodes, prints nothing
  };
  struct Tetel {
    QString nev;
    QString kod;
    QString ar;
    QString mennyiseg;
    QString kedvezmeny;
  };
  struct Parancs {
    QString nev;  // "SLD", "PEJ"; empty for a text of no command
    QStringList lablec;
    std::vector<Tetel> tetelek;
    QString fizetes;
    QString osszeg;
    // Why the register refused it ("hiányos" for a text cut short); empty
    // when it was taken.
    QString hiba;
  };

  explicit PenztargepPeer(Mod mod = Mod::Rendben, int bontasBajt = 0);
  ~PenztargepPeer() override;

  QString Port() const { return m_port; }
  const QByteArray& Fogadott() const { return m_fogadott; }
  const std::vector<Parancs>& Parancsok() const { return m_parancsok; }
  // The receipts printed, each as its lines.
  const std::vector<QStringList>& Nyomtatott() const { return m_nyomtatott; }
  // Waits with the window messages running until n commands were taken
  // (or refused) or the time is up.
  bool Varakozas(size_t parancsok, int ms = 5000);
  // A descriptor of this process other than the stand-in's own has the
  // port open.
  bool PortNyitva() const;

 private:
  void olvasas();
  void bontas();
  // Decodes the complete commands at the front of the bytes taken.
  void feldolgozas();
  void nyomtatas(const Parancs& p);

  Mod m_mod;
  int m_bontasBajt;
  int m_mester = -1;
  int m_szolga = -1;
  QString m_port;
  QSocketNotifier* m_ertesito = nullptr;
  QByteArray m_fogadott;
  QByteArray m_feldolgozatlan;
  std::vector<Parancs> m_parancsok;
  std::vector<QStringList> m_nyomtatott;
};
