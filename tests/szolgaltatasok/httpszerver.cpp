#include "tests/szolgaltatasok/httpszerver.h"

#include <QCoreApplication>
#include <QDir>
#include <QTcpSocket>
#include <QUrl>

#include "session/foablakadatok.h"

TesztHTTPSzerver::TesztHTTPSzerver() {
  m_szerver.listen(QHostAddress::LocalHost);
  connect(&m_szerver, &QTcpServer::newConnection, this, &TesztHTTPSzerver::kapcsolat);
}

QString TesztHTTPSzerver::Cim() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_szerver.serverPort()); }

void TesztHTTPSzerver::kapcsolat() {
  while (QTcpSocket* s = m_szerver.nextPendingConnection()) {
    connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    connect(s, &QObject::destroyed, this, [this, s] { m_keresek.remove(s); });
    connect(s, &QTcpSocket::readyRead, this, [this, s] { valasz(s); });
  }
}

void TesztHTTPSzerver::valasz(QTcpSocket* s) {
  QByteArray& keres = m_keresek[s];
  keres += s->readAll();
  if (!keres.contains("\r\n\r\n")) return;
  const QString cel = QString::fromLatin1(keres.split(' ').value(1));
  Keresek << cel;
  const auto it = Oldalak.constFind(QUrl::fromPercentEncoding(cel.section(QLatin1Char('?'), 0, 0).toLatin1()));
  const bool van = it != Oldalak.constEnd();
  const QByteArray torzs = van ? *it : QByteArray("nincs");
  s->write(QByteArray(van ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
           "Content-Length: " + QByteArray::number(torzs.size()) + "\r\nConnection: close\r\n\r\n" + torzs);
  s->disconnectFromHost();
}

void KisegitoProgramMappaBeallitas() {
  Foablak().ProgramUtvonal = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
}
