#pragma once
// One e-mail: the MIME message and its sending over SMTP (libcurl), TLS 1.2
// at least with the chain and the host name checked; a password goes only
// over TLS. Also the request file of the mail companion "i10". Qt Core
// only, so the companion builds from the same source.
#include <QByteArray>
#include <QString>
#include <QStringList>

struct TLevel {
  QString FeladoCim;
  QString FeladoNev;
  QString Szervezet;
  // Address lists joined by ", ".
  QString Cimzett;
  QString Masolat;
  QString TitkosMasolat;  // envelope only
  QString Targy;
  QString Karakterkeszlet = QStringLiteral("ISO-8859-2");
  QString Sima;
  QString Html;
  QStringList Csatolmanyok;  // full paths, in order
  int Prioritas = 1;         // 0 lowest, 1 normal, 2 highest
  bool Visszaigazolas = false;
  QString LevelezoProgram;
};

struct TSmtpFiok {
  QString Kiszolgalo;
  int Port = 25;
  bool Hitelesites = true;  // user name and password (LOGIN)
  bool OAuth2 = false;      // companion only
  QString Felhasznalo;
  QString Jelszo;  // clear, only in memory
  bool SSL = false;
  bool TLSMod = false;  // "TLS 1.1/1.2": the companion
  bool Ehlo = true;
  QString HeloNev;
  int IdokorlatMp = 20;
  QString HelyiCim;
  int HelyiPort = 0;
  bool Forceplain = false;
  // CA file the server's chain is checked against; empty = the system's.
  QString CaFajl;
};

// CR and LF removed: one-line fields never start a new header.
QString EgySoros(const QString& s);
// The list split at commas, trimmed, empty entries left out.
QStringList CimLista(const QString& lista);

// The whole message, CR LF line ends. Text the character set cannot hold
// goes as UTF-8. Bcc is never written.
QByteArray MimeUzenet(const TLevel& level);

// Sends the message; false with a technical reason on any failure.
bool SmtpKuldes(const TSmtpFiok& fiok, const TLevel& level, QString* hiba = nullptr);

// The binding of the password in the companion's request (platform/titok).
inline const QString KeresJelszoKotes = QStringLiteral("i10/S.Password");

// The companion's request: key, ": ", value lines in their fixed order, the
// password as given (encrypted under KeresJelszoKotes). A body line that starts
// with "\" or "M.BodyHtml: " gets one "\" in front; KeresOlvasas removes it.
QByteArray KeresFajlTartalom(const TSmtpFiok& fiok, const QString& taroltJelszo, const TLevel& level, bool masolattal);
// The account and message of a request; the password stays in its stored
// form in TSmtpFiok::Jelszo. False on a malformed request.
bool KeresOlvasas(const QByteArray& tartalom, TSmtpFiok& fiok, TLevel& level);
