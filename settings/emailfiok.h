#pragma once
// The mail account of the user for a company: the registry section
// "E-mail", every value name followed by the company suffix. The password
// is kept encrypted (platform/titok).
#include <QString>

#include "common/cegtitok.h"
#include "platform/smtp/levelkuldes.h"

// " CEG" and the current company's id.
QString EmailUtotag();

struct TEmailFiok {
  TSmtpFiok Smtp;  // the password in clear when it could be opened
  QString TaroltJelszo;
  int Hitelesites = 1;  // 0 none, 1 user name and password, 2 OAuth 2.0
  QString Karakterkeszlet;
  QString FeladoCim;
  QString FeladoNev;
  QString TitkosMasolat;
  // The stored password could not be opened (other key, damaged).
  bool JelszoHiba = false;
};

TEmailFiok EmailFiokBetoltes(const QString& utotag);
// True when the message goes through the companion: OAuth 2.0, or
// password login with SSL and "TLS 1.1/1.2".
bool KisegitoProgrammal(const TEmailFiok& fiok);

// A registry value of the section with the suffix.
QString EmailErtek(const QString& nev, const QString& utotag, const QString& alap);
void EmailErtekIras(const QString& nev, const QString& utotag, const QString& ertek);

// What the password of the account with the suffix is bound to.
QString EmailJelszoKotes(const QString& utotag);
// The stored form of the password of the account with the suffix:
// encrypted, bound to its value name and suffix; empty stays empty.
QString EmailJelszoTarolas(const QString& jelszo, const QString& utotag);
// The password of a stored value of the account with the suffix; false when
// it cannot be opened (another key or binding, or unencrypted), with the
// reason in hiba.
bool EmailJelszoFeltaras(const QString& tarolt, const QString& utotag, QString& jelszo, QString* hiba = nullptr);
// The current company's password of the older hidden form, for the
// migration at company entry.
TitkositatlanTitok EmailJelszoAtalakitando();

// The mail agent "TERVANIX Lomvara" without accents.
QString LevelezoProgramNev();

inline const QString KarakterkeszletAlap = QStringLiteral("ISO-8859-2 (Latin-2/közép-európai, magyar)");
