#pragma once
// Country names and ISO codes of the invoice data.
#include <QString>
#include <QStringList>

// The table's lines, "name|code", Hungary first.
QStringList OrszagKodTabla();
// The Hungarian name of a two-letter code; empty when unknown.
QString GetCountryFromISO(const QString& kod);
// The code of a country name (compared case-insensitively), else the code
// given when the table knows it, else the code of the company's country;
// "HU" when none of them is known.
QString CountryCodeType(const QString& orszag, const QString& kod);
// The two letters in parentheses of a text such as "Németország (DE)";
// empty when there are none.
QString OrszagISODetekt(const QString& szoveg);
// A city or district for the invoice data: "-", ",", "/" and parentheses
// made blanks, trimmed.
QString CorrectVarosresz(QString szoveg);
