#pragma once
// The company's billing address check and the issuer address block of
// documents.
#include <QString>
#include <functional>

class Lekerdezes;

// True when the company's address, postal code, city and tax number are set;
// otherwise a warning and false.
bool CegCimEllenorzes();

// The document's address-split row (CIMBONTAS or the window's temporary copy
// of it) that receives the issuer's parts.
struct TCimbontasSor {
  QString tabla;
  int fejId = 0;
  QString fejTipus;
};

// Builds the issuer block (CR LF between lines) from the company settings,
// or from the current row of the issuer-profile query with the profile flag;
// the bank details join the lower extra text only without a profile. Unless
// the no-store flag is set, the parts are stored in the address-split row; a
// missing profile or address-split row, or a failure, leaves the block empty
// with a warning.
void KiallitoCimblokk(int elsoNyelv, int masodikNyelv, const QString& bankszamla, const QString& bankNev,
                      const QString& swift, const Lekerdezes* profil, bool profilHasznalat,
                      const TCimbontasSor* cimbontas, bool nemTarol, QString& cimblokk);

// The issuer block of a document without bank details from the supplier
// profile, or from the company's data for 0, its parts into the
// address-split row (created when missing); `iras` takes the block, and for
// 0 first an empty one. A profile that no longer exists, or an incomplete
// company address (warned), leaves the block as it stands.
void SzallitoiProfilKiallitoBlokk(int profilId, const TCimbontasSor& cimbontas,
                                  const std::function<void(const QString& blokk)>& iras);
// The same in the document's languages; the company's data carry the bank
// details of the document's currency (none for an empty one).
void SzallitoiProfilKiallitoBlokk(int profilId, const TCimbontasSor& cimbontas, int elsoNyelv, int masodikNyelv,
                                  const QString& devizanem, const std::function<void(const QString& blokk)>& iras);

// Where a document's issuer block comes from, as its address-split row
// tells it: the supplier profile of the stored parts (0 the company's
// data); -1 (the block kept as loaded) without parts or when that profile
// no longer exists.
int KiallitoProfilJel(const TCimbontasSor& cimbontas);
// The issuer block of a new document just loaded: with stored parts the
// block of their profile (the company's data when it is gone); without
// them the loaded block stays when it was taken over from another document
// (atvett) while profiles exist, else the default profile's (0: the
// company's data). `epites` builds a profile's block.
void KiallitoBlokkBetoltes(const TCimbontasSor& cimbontas, bool atvett, int alapProfil,
                          const std::function<void(int profilId)>& epites);
