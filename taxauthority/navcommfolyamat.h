#pragma once
// The runs of the companion "navcomm" for the requests of the online invoice
// interface: a start per request, or one process serving the requests of a
// reporting run or a status poll in turn ("navcomm requests:stdin"), with
// the same arguments and answer files, over one kept connection.
#include <QByteArray>
#include <QProcess>
#include <QStringList>

// What became of one request handed to the companion.
struct NavCommFutas {
  // The companion could be started.
  bool elindult = false;
  // It gave the request's result by itself within the time.
  bool vegzett = false;
  // The request's exit code (see companions/navcomm).
  int kilepesiKod = -1;
  // Why no answer came ("navcomm: CURLE <code>: ...").
  QByteArray hibaKimenet;
};

// One request by a companion started for it alone, awaited with the window
// messages flowing; ended when the time passes. The process object is the
// caller's, so that it can be ended meanwhile.
NavCommFutas NavCommEgyKeres(QProcess& folyamat, const QStringList& parameterek, int idokorlatMs);

// The companion serving requests in turn. It starts at the first request,
// and again after one that was ended (time-out, cancel) or that it did not
// survive; it ends with the object.
class NavCommFolyamat {
 public:
  ~NavCommFolyamat();
  // The running process, to end it while a request waits.
  QProcess& Folyamat() { return m_folyamat; }
  NavCommFutas Keres(const QStringList& parameterek, int idokorlatMs);

 private:
  bool inditas();
  void leallitas();

  QProcess m_folyamat;
};
