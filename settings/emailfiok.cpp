/*
 * Keeps the mail account of the current user and company in the registry section, with the
 * password encrypted. EmailUtotag gives the company suffix, EmailErtek and EmailErtekIras append
 * it to a value name, and EmailFiokBetoltes gathers the values into a TEmailFiok for sending.
 * Hiding and opening the password both go through EmailJelszoKotes, so the two sides agree on what
 * the secret is bound to.
 */
#include "settings/emailfiok.h"

#include <QRegularExpression>

#include "common/szovegek.h"
#include "platform/registry/registry.h"
#include "platform/titok/titok.h"
#include "session/foablakadatok.h"
#include "settings/levelszoveg.h"

namespace {

// Upper-cases first, since the pattern keeps just A-Z and digits: "Iroda-pc 2" becomes "IRODAPC2",
// while accented letters drop out.
QString heloAlap() {
  return Foablak().GepNev.toUpper().remove(QRegularExpression(QStringLiteral("[^A-Z0-9]")));
}

}  // namespace

QString EmailUtotag() { return QStringLiteral(" CEG") + QString::number(Foablak().CegID); }

QString EmailErtek(const QString& nev, const QString& utotag, const QString& alap) {
  return RegistryOlvas(true, EmailSzekcio, nev + utotag, alap);
}

void EmailErtekIras(const QString& nev, const QString& utotag, const QString& ertek) {
  RegistryIr(true, EmailSzekcio, nev + utotag, ertek);
}

// Part of every stored password: if this text changes, the ones already saved no longer open.
QString EmailJelszoKotes(const QString& utotag) { return EmailSzekcio + QStringLiteral("/Jelszó") + utotag; }

QString EmailJelszoTarolas(const QString& jelszo, const QString& utotag) {
  const TitokEredmeny e = TitokElrejtes(jelszo, EmailJelszoKotes(utotag));
  return e.sikeres ? e.ertek : QString();
}

// On failure jelszo is left as it was; hiba may be null.
bool EmailJelszoFeltaras(const QString& tarolt, const QString& utotag, QString& jelszo, QString* hiba) {
  const TitokEredmeny e = TitokFeltaras(tarolt, EmailJelszoKotes(utotag));
  if (!e.sikeres) {
    if (hiba)
      *hiba = e.hiba;
    return false;
  }
  jelszo = e.ertek;
  return true;
}

// The suffix is captured by value, so the write-back still reaches this company's value if another
// company is current by then.
TitkositatlanTitok EmailJelszoAtalakitando() {
  const QString u = EmailUtotag();
  return {EmailErtek(QStringLiteral("Jelszó"), u, QString()), EmailJelszoKotes(u), JelszoVisszaallitas,
          [u](const QString& ertek) { EmailErtekIras(QStringLiteral("Jelszó"), u, ertek); }};
}

QString LevelezoProgramNev() { return EkezetekNelkul(QStringLiteral("TERVANIX Lomvara")); }

TEmailFiok EmailFiokBetoltes(const QString& u) {
  TEmailFiok f;
  TSmtpFiok& s = f.Smtp;
  s.Kiszolgalo = EmailErtek(QStringLiteral("Kiszolgáló"), u, QString()).trimmed();
  s.Felhasznalo = EmailErtek(QStringLiteral("Felhasználó"), u, QString());
  f.TaroltJelszo = EmailErtek(QStringLiteral("Jelszó"), u, QString());
  // A password that fails to open does not stop the load; the flag reports it and the clear text
  // stays empty.
  f.JelszoHiba = !EmailJelszoFeltaras(f.TaroltJelszo, u, s.Jelszo);
  s.Port = EmailErtek(QStringLiteral("Port"), u, QStringLiteral("25")).toInt();
  f.Hitelesites = EmailErtek(QStringLiteral("Hitelesítés"), u, QStringLiteral("1")).toInt();
  // The three-way setting becomes two flags: 0 sets neither, 1 this one, 2 the OAuth2 one.
  s.Hitelesites = f.Hitelesites == 1;
  s.OAuth2 = f.Hitelesites == 2;
  s.HelyiCim = EmailErtek(QStringLiteral("BoundIP"), u, QString());
  s.HelyiPort = EmailErtek(QStringLiteral("BoundPort"), u, QStringLiteral("0")).toInt();
  s.HeloNev = EmailErtek(QStringLiteral("HeloName"), u, heloAlap());
  s.IdokorlatMp = EmailErtek(QStringLiteral("TimeOut"), u, QStringLiteral("20")).toInt();
  s.Ehlo = EmailErtek(QStringLiteral("UseEhlo"), u, QStringLiteral("1")) == QLatin1String("1");
  s.SSL = EmailErtek(QStringLiteral("SSL"), u, QStringLiteral("0")) == QLatin1String("1");
  s.TLSMod = EmailErtek(QStringLiteral("TLSMODE"), u, QStringLiteral("0")) == QLatin1String("1");
  s.Forceplain = EmailErtek(QStringLiteral("Forceplain"), u, QStringLiteral("0")) == QLatin1String("1");
  // Read without the suffix, so companies share one certificate file setting.
  s.CaFajl = RegistryOlvas(false, EmailSzekcio, QStringLiteral("Tanusitvanyok"), QString());
  // Cuts the list text at the first space: "ISO-8859-2 (Latin-2/...)" gives "ISO-8859-2".
  f.Karakterkeszlet = EmailErtek(QStringLiteral("Kódolás"), u, KarakterkeszletAlap).section(QLatin1Char(' '), 0, 0);
  f.FeladoCim = EmailErtek(QStringLiteral("Feladó e-mail"), u, QString());
  f.FeladoNev = EmailErtek(QStringLiteral("Feladó neve"), u, QString());
  f.TitkosMasolat = EmailErtek(QStringLiteral("Titkos másolat"), u, QString());
  return f;
}

bool KisegitoProgrammal(const TEmailFiok& f) {
  return f.Hitelesites == 2 || (f.Hitelesites == 1 && f.Smtp.SSL && f.Smtp.TLSMod);
}
