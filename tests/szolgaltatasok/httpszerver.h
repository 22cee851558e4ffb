#pragma once
// A small HTTP server on loopback for the download tests: it answers GET
// requests from a table of paths and records the requested targets. It
// serves while the program waits for the companion (the wait runs the
// event loop).
#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

class TesztHTTPSzerver : public QObject {
 public:
  TesztHTTPSzerver();
  // "http://127.0.0.1:<port>"
  QString Cim() const;
  // The body of a path ("/arfolyam-tablazat"); other paths answer 404.
  QHash<QString, QByteArray> Oldalak;
  // Request targets, query included, in order.
  QStringList Keresek;

 private:
  void kapcsolat();
  void valasz(QTcpSocket* s);
  QTcpServer m_szerver;
  QHash<QTcpSocket*, QByteArray> m_keresek;
};

// Points the program at the companion built beside the test programs.
void KisegitoProgramMappaBeallitas();
