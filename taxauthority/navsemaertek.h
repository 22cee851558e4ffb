#pragma once
// Values forced into the simple types of the invoice data schema, and the
// check of a document's VAT keys for a reported invoice.
#include <QDate>
#include <QString>

// Keeps the characters the flags allow: ASCII letters and/or digits, and
// blanks and dashes that are neither first nor last. Accented Hungarian
// vowels are folded to their plain letter unless told not to.
QString PatternSzamEsVagyBetu(const QString& szoveg, bool nagybetus, bool betuk, bool nemHajtogat, bool szamjegyek,
                              bool szokozok, bool kotojelek);

// The normalisers: a conforming value, a fixed placeholder or an empty text
// that the XML leaves out.
QString PostalCodeType(const QString& szoveg);
QString SimpleText50NotBlankType(const QString& szoveg);
QString SimpleText255NotBlankType(const QString& szoveg);
QString SimpleText512NotBlankType(const QString& szoveg);
QString TaxpayerIdType(const QString& szoveg);
QString VatCodeType(const QString& szoveg);
QString CountyCodeType(const QString& szoveg);
QString CommunityVatNumberType(const QString& szoveg);
QString CurrencyType(const QString& szoveg);
QString ProductCodeValueType(const QString& szoveg);

struct TAfakulcsEllenorzes {
  // The document's line table in this session ("tempszamlatetel"), with an
  // AFAKOD column.
  QString tetelTabla;
  // The rates are VAT contents of gross prices (counter sale).
  bool brutto = false;
  // The fulfilment date; a null date skips the date rule.
  QDate datum;
  // A storno may use the old rates.
  bool regiKulcsok = false;
  bool csendes = false;
  // The document refers to a reported invoice.
  bool alapBekuldott = false;
  QString vevoOrszag;
  QString vevoAdoszam;
};

// "1" every key is allowed for a reported invoice, "0" one is not (shown
// unless silent), "N" the invoice is not concerned (a foreign customer; asked
// unless silent).
QString NavOnlineSzamlaErvenyesAfakulcsok(const TAfakulcsEllenorzes& e);

// The grouping key of a VAT summary line from the rate as a fraction (0.27):
// the rate in percent and, for 0 %, the case's code ("27_", "0_AAM").
QString AfaKulcsAzonosito(int navCaseId, const QString& navCaseSzoveg, double kulcs);
// The 0 % VAT key of the case (the default key first, then the lowest id);
// 0 when none.
int NullasAfakulcsKeresese(int navCaseId);
