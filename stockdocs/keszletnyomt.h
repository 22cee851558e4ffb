#pragma once
// The print layout the transfer and the production document share: title,
// issuer beside the document's own block, reference and date, column heads,
// the lines with prices and detail text, totals, lower comment and
// signatures, shaped by the document kind's settings ("... átadásnál",
// "... gyártásnál").
#include <QStringList>
#include <functional>
#include <memory>

#include "common/bizonylatnyomt.h"

// The settings of one kind: the key ending ("átadásnál"), the signature
// and copy keys with their defaults.
struct TKeszletNyomtBeallitasok : TBizonylatNyomtBeallitasok {
  TKeszletNyomtBeallitasok(const QString& utotag, const QString& alairas1, const QString& alairas1Alap,
                           const QString& alairas2, const QString& alairas2Alap, const QString& peldanyszam,
                           const QString& peldanyszamAlap);
  bool Polchely, Gyariszam, Lot, Szavatossag, Ar, BruttoEgysegar, Termekkod, Cikkszam, Vtsz;
  QString Alairas1, Alairas2;
  int Peldanyszam;
};

// What one kind prints beyond the shared layout.
struct TKeszletRiportLeiras {
  QString DokumentumNev;  // the print job's name
  QString Cim;
  QString Alcim;  // under the title; empty = none
  QString NevFelirat = QStringLiteral("Megnevezés");
  // The block right of the issuer, at x with width w.
  std::function<void(RiportSav& sav, double x, double w)> JobbBlokk;
  // The line's detail lines after its comment, serial numbers, LOT and
  // expiry (shelves, warehouse).
  std::function<QStringList(const RiportKornyezet& k)> TetelKiegeszites;
  // Beside the totals row (height of what it added).
  std::function<double(RiportSav& osszesito)> OsszesitoKiegeszites;
};

std::unique_ptr<Riport> KeszletRiportFelepites(const TBizonylatNyomtAdatok& adatok, const TKeszletNyomtBeallitasok& b,
                                               const TKeszletRiportLeiras& leiras);

// A date column as printed ("2026.12.16.").
QString KeszletNyomtDatum(const QVariant& v);
