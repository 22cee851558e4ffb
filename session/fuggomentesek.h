#pragma once
// The saves in progress whose commit a lost connection may cut off. A save
// leaves a token of its own in its document's header; after the reconnect
// the token tells whether the document reached the server, so that a
// stored document is not entered again.
#include <QString>
#include <QStringList>

struct TFuggoMentes {
  QString Megnevezes;       // "számla"
  QString Tabla;            // "szamla": the stored header table, with
  QString AzonositoOszlop;  // "mentesazonosito": the token's column and
  QString SzamOszlop;       // "szamlaszam": the number shown
  QString Azonosito;        // the token
};

// Known from the first attempt until the steps after the commit end; a
// save that lost its connection is kept for the reconnect.
class TFuggoMentesFigyelo {
 public:
  explicit TFuggoMentesFigyelo(const TFuggoMentes& mentes);
  ~TFuggoMentesFigyelo();
  TFuggoMentesFigyelo(const TFuggoMentesFigyelo&) = delete;
  TFuggoMentesFigyelo& operator=(const TFuggoMentesFigyelo&) = delete;
  void KapcsolatMegszakadt() { m_megtartas = true; }

 private:
  QString m_azonosito;
  bool m_megtartas = false;
};

// After a reconnect, on the new connection: one message per save in
// progress, whether its document was stored (with its number) or not; the
// saves are forgotten. A failed look-up says so.
QStringList FuggoMentesekEredmenye(const QString& kapcsolat);
