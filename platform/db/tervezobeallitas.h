#pragma once
// A setting of a connection for a while.
#include <QString>

// The setting (a name and value of the code's own, never outside input)
// holds on the connection for the lifetime of the object and is reset after.
class TervezoBeallitas {
 public:
  TervezoBeallitas(const QString& kapcsolat, const QString& nev, const QString& ertek);
  ~TervezoBeallitas();
  TervezoBeallitas(const TervezoBeallitas&) = delete;
  TervezoBeallitas& operator=(const TervezoBeallitas&) = delete;

 private:
  QString m_kapcsolat;
  QString m_nev;
};
