/*
 * Composes the issuer's address block of a document and records the same parts as columns of its
 * address-split row. The parts come from the company settings or from a supplier profile, and both
 * sources fill one structure shared by the text builder and the row update. When the parts are to
 * be stored, the row must exist before the block is built, since a failed update leaves the block
 * empty. The stored flag and profile id are read back later to decide whether a loaded block is
 * kept or rebuilt, and from which profile.
 */
#include "common/cimblokk.h"

#include "common/beallitasok.h"
#include "common/cimbontas.h"
#include "common/forditas.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"

namespace {

const QString kSortores = QStringLiteral("\r\n");

struct KiallitoAdatok {
  // 0 stands for the company settings and is stored with that meaning in KPROFILID.
  int profilId = 0;
  QString orszag, irsz, varos, utca, adoszam, euAdoszam, egyebFent, egyebLent;
  bool orszagKiirasa = false;
};

KiallitoAdatok beallitasokbol() {
  KiallitoAdatok a;
  a.orszag = BeallitasOlvas(QStringLiteral("CEG_ORSZAG"), QStringLiteral("Magyarország"));
  a.irsz = BeallitasOlvas(QStringLiteral("CEG_IRSZ"), QString());
  a.varos = BeallitasOlvas(QStringLiteral("CEG_VAROS"), QString());
  a.utca = BeallitasOlvas(QStringLiteral("CEG_CIM"), QString());
  a.adoszam = BeallitasOlvas(QStringLiteral("CEG_ADOSZAM"), QString());
  a.euAdoszam = BeallitasOlvas(QStringLiteral("CEG_EUADOSZAM"), QString());
  a.egyebFent = BeallitasOlvas(QStringLiteral("CEGNEV_MASODIK_SOR"), QString());
  a.egyebLent = BeallitasOlvas(QStringLiteral("Számlakiállító egyéb adatok"), QString());
  a.orszagKiirasa =
      BeallitasOlvas(QStringLiteral("Bizonylaton ország megjelenítése"), QStringLiteral("0")) == QLatin1String("1");
  return a;
}

KiallitoAdatok profilbol(const Lekerdezes& p) {
  KiallitoAdatok a;
  a.profilId = p.AsInteger(QStringLiteral("ID"));
  a.orszag = p.AsString(QStringLiteral("KIALL_ORSZAG"));
  a.irsz = p.AsString(QStringLiteral("KIALL_IRSZ"));
  a.varos = p.AsString(QStringLiteral("KIALL_VAROS"));
  a.utca = p.AsString(QStringLiteral("KIALL_UTCA"));
  a.adoszam = p.AsString(QStringLiteral("KIALL_ADOSZAM"));
  a.euAdoszam = p.AsString(QStringLiteral("KIALL_EUADOSZAM"));
  a.egyebFent = p.AsString(QStringLiteral("KIALL_EGYEBFENT"));
  a.egyebLent = p.AsString(QStringLiteral("KIALL_EGYEBLENT"));
  // A profile's country is printed when it differs from the default one: with the default
  // Magyarország, a profile in Ausztria prints its country and one in Magyarország does not.
  a.orszagKiirasa =
      a.orszag != BeallitasOlvas(QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország"));
  return a;
}

// Each piece starts with its own line break, so the result can be appended straight to the lower
// extra text. With everything given the lines are label, bank name, account, SWIFT; without an
// account the label is left out, and with nothing given the result is empty.
QString bankiAdatok(const QString& bankszamla, const QString& bankNev, const QString& swift, int elsoNyelv,
                    int masodikNyelv) {
  QString s;
  if (!bankszamla.isEmpty()) {
    s += kSortores + ForditasLekerdezes(33, elsoNyelv, masodikNyelv) + QLatin1Char(':');
    if (!bankNev.isEmpty())
      s += kSortores + bankNev;
    s += kSortores + bankszamla;
  } else if (!bankNev.isEmpty()) {
    s += kSortores + bankNev;
  }
  if (!swift.isEmpty())
    s += kSortores + QStringLiteral("SWIFT: ") + swift;
  return s;
}

// The separators around the city and street are added even when those parts are empty, so the
// result is never empty and the caller can take an empty block as a failure.
QString blokkSzoveg(const KiallitoAdatok& a, int elsoNyelv, int masodikNyelv) {
  QString s;
  if (!a.egyebFent.trimmed().isEmpty())
    s += a.egyebFent + kSortores;
  s += a.irsz + QLatin1Char(' ') + a.varos;
  if (a.orszagKiirasa)
    s += QStringLiteral(", ") + a.orszag;
  s += kSortores + a.utca;
  if (!a.adoszam.trimmed().isEmpty())
    s += kSortores + ForditasLekerdezes(34, elsoNyelv, masodikNyelv) + QStringLiteral(": ") + a.adoszam;
  if (!a.euAdoszam.trimmed().isEmpty())
    s += kSortores + ForditasLekerdezes(35, elsoNyelv, masodikNyelv) + QStringLiteral(": ") + a.euAdoszam;
  return s + kSortores + a.egyebLent;
}

// Writes the issuer's parts into the address-split row; false when the row
// is missing or the update fails.
bool cimbontasTarolas(const TCimbontasSor& sor, const KiallitoAdatok& a) {
  try {
    return Lekerdezes(MainConnection).ExecSQL(
               QStringLiteral("update ") + sor.tabla +
                   QStringLiteral(" set KPROFILID = ?, KIALLADATOK = 'T', KIALL_ORSZAG = ?, KIALL_IRSZ = ?, "
                                  "KIALL_VAROS = ?, KIALL_UTCA = ?, KIALL_ADOSZAM = ?, KIALL_EUADOSZAM = ?, "
                                  "KIALL_EGYEBFENT = ?, KIALL_EGYEBLENT = ? where FEJID = ? and FEJTIPUS = ?"),
               {a.profilId, a.orszag, a.irsz, a.varos, a.utca, a.adoszam, a.euAdoszam, a.egyebFent, a.egyebLent,
                sor.fejId, sor.fejTipus}) > 0;
  } catch (const AdatbazisHiba& e) {
    // A lost connection is passed on, while other database errors only make the storing fail.
    if (e.kapcsolatMegszakadt())
      throw;
    return false;
  }
}

}  // namespace

bool CegCimEllenorzes() {
  // Blank text counts as missing, and the first gap ends the check, so there is at most one
  // warning.
  for (const char* kulcs : {"CEG_CIM", "CEG_IRSZ", "CEG_VAROS", "CEG_ADOSZAM"}) {
    if (BeallitasOlvas(QString::fromLatin1(kulcs), QString()).trimmed().isEmpty()) {
      FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg a beállításoknál a cég számlázási címét és adószámát!"));
      return false;
    }
  }
  return true;
}

void KiallitoCimblokk(int elsoNyelv, int masodikNyelv, const QString& bankszamla, const QString& bankNev,
                      const QString& swift, const Lekerdezes* profil, bool profilHasznalat,
                      const TCimbontasSor* cimbontas, bool nemTarol, QString& cimblokk) {
  cimblokk.clear();
  const bool vanProfil = profil && !profil->Eof();
  if (!profilHasznalat || vanProfil) {
    KiallitoAdatok a = profilHasznalat ? profilbol(*profil) : beallitasokbol();
    // Joined before the storing, so that KIALL_EGYEBLENT in the row and the printed block carry
    // the same bank lines. With a profile the bank arguments are ignored.
    if (!profilHasznalat)
      a.egyebLent += bankiAdatok(bankszamla, bankNev, swift, elsoNyelv, masodikNyelv);
    // The storing decides about the text: without a row to update the block stays empty. With
    // nemTarol the row is not touched.
    if (nemTarol || (cimbontas && cimbontasTarolas(*cimbontas, a)))
      cimblokk = blokkSzoveg(a, elsoNyelv, masodikNyelv);
  }
  if (cimblokk.isEmpty())
    FigyelmeztetoUzenet(QStringLiteral("A cím adatok betöltése nem sikerült!"));
}

void SzallitoiProfilKiallitoBlokk(int profilId, const TCimbontasSor& cimbontas,
                                  const std::function<void(const QString& blokk)>& iras) {
  SzallitoiProfilKiallitoBlokk(profilId, cimbontas, 1, 1, QString(), iras);
}

void SzallitoiProfilKiallitoBlokk(int profilId, const TCimbontasSor& cimbontas, int elsoNyelv, int masodikNyelv,
                                  const QString& devizanem, const std::function<void(const QString& blokk)>& iras) {
  Lekerdezes c(MainConnection);
  // Must come before the block is built, because the update there changes only an existing row. It
  // runs quietly: if the row cannot be created, the later update fails and the warning comes from
  // there.
  CimbontasSorLetrehozas(c, cimbontas, true);
  QString blokk;
  if (profilId > 0) {
    Lekerdezes p(MainConnection);
    p.Open(QStringLiteral("select * from SZALLITOIPROFIL where ID = ?"), {profilId});
    if (p.Eof())
      return;
    KiallitoCimblokk(elsoNyelv, masodikNyelv, QString(), QString(), QString(), &p, true, &cimbontas, false, blokk);
  } else {
    // The writer is called before the address check, so the earlier block is already replaced when
    // an incomplete company address ends the method.
    iras(QString(QLatin1String("")));
    if (!CegCimEllenorzes())
      return;
    Lekerdezes d(MainConnection);
    if (!devizanem.isEmpty())
      d.Open(QStringLiteral("select BANKSZAMLASZAM, BANKNEVE, SWIFT from DEVIZANEM where MEGNEVEZES = ?"), {devizanem});
    // Without a currency the query was not opened, and an unknown currency has no row; both give
    // null texts, which add no bank lines.
    const auto bank = [&d](const char* mezo) {
      return !d.Active() || d.Eof() ? QString() : d.AsString(QString::fromLatin1(mezo));
    };
    KiallitoCimblokk(elsoNyelv, masodikNyelv, bank("BANKSZAMLASZAM"), bank("BANKNEVE"), bank("SWIFT"), nullptr, false,
                     &cimbontas, false, blokk);
  }
  iras(blokk.isNull() ? QString(QLatin1String("")) : blokk);
}

namespace {

// The address-split row's issuer parts: stored at all, their profile, and
// whether it and any profile exist.
struct TKiallitoReszek {
  bool reszek = false;
  int profil = 0;
  bool profilVan = false;
  bool vanProfil = false;
};

TKiallitoReszek kiallitoReszek(const TCimbontasSor& cimbontas) {
  Lekerdezes c(MainConnection);
  // The inner limit 1 makes VANPROFIL 0 or 1, which tells whether any profile exists without
  // counting them all.
  c.Open(QStringLiteral("select c.KIALLADATOK, c.KPROFILID, (select count(*) from SZALLITOIPROFIL p where p.ID = "
                        "c.KPROFILID) as PROFILVAN, (select count(*) from (select 1 from SZALLITOIPROFIL limit 1) p) "
                        "as VANPROFIL from ") +
         cimbontas.tabla + QStringLiteral(" c limit 1"));
  TKiallitoReszek r;
  if (c.Eof())
    return r;
  r.reszek = c.AsString(QStringLiteral("KIALLADATOK")) == QLatin1String("T");
  r.profil = c.AsInteger(QStringLiteral("KPROFILID"));
  r.profilVan = c.AsInteger(QStringLiteral("PROFILVAN")) > 0;
  r.vanProfil = c.AsInteger(QStringLiteral("VANPROFIL")) > 0;
  return r;
}

}  // namespace

int KiallitoProfilJel(const TCimbontasSor& cimbontas) {
  const TKiallitoReszek r = kiallitoReszek(cimbontas);
  if (!r.reszek)
    return -1;
  // Parts stored with profile 0 give 0; with profile 7 they give 7 while it exists and -1 once it
  // is deleted.
  return r.profil <= 0 ? 0 : r.profilVan ? r.profil : -1;
}

void KiallitoBlokkBetoltes(const TCimbontasSor& cimbontas, bool atvett, int alapProfil,
                          const std::function<void(int profilId)>& epites) {
  const TKiallitoReszek r = kiallitoReszek(cimbontas);
  // Unlike in KiallitoProfilJel, a deleted profile leads to a rebuild: stored parts of profile 7,
  // now gone, call the builder with 0.
  if (r.reszek)
    epites(r.profil > 0 && r.profilVan ? r.profil : 0);
  else if (!(atvett && r.vanProfil))
    epites(alapProfil);
}
