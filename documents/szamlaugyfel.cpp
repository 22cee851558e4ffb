/*
 * Builds the customer and issuer texts of the invoice header. Customer data is read from the
 * partner or from an order, written to the one-row table tempszamlacimbontas, and read back from
 * there to compose UGYFELADATOK. The issuer text comes from a supplier profile or from the company
 * settings through KiallitoCimblokk and ends in KIALLITOADATOK. Languages and currency are taken
 * from the header at the moment a text is built, so they have to be set beforehand. The state
 * object carries the labels, the invoice type and the chosen profile between the calls.
 */
#include "documents/szamlaugyfel.h"

#include "common/beallitasok.h"
#include "common/cimblokk.h"
#include "common/cimbontas.h"
#include "common/forditas.h"
#include "common/kiallitas.h"
#include "documents/szamladatumok.h"
#include "documents/szamladeviza.h"

namespace {

const QString kSortores = QStringLiteral("\r\n");

QString AlapOrszag() { return BeallitasOlvas(QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország")); }

// Makes a comparison key: " Fő utca " and "FŐ UTCA" count as equal.
QString Ossze(const QString& s) { return s.trimmed().toUpper(); }

int ElsoNyelv() { return SzamlaFejErtek(QStringLiteral("NYELVELSO")).toInt(); }
int MasodikNyelv() { return SzamlaFejErtek(QStringLiteral("NYELVMASOD")).toInt(); }

QString Mezo(const Lekerdezes& q, const char* nev) { return q.AsString(QString::fromLatin1(nev)).trimmed(); }

// The partner's postal address differs from its billing address (name,
// country, postal code, city and street, trimmed, in any letter case).
bool PostazasiCimEltero(const Lekerdezes& u) {
  const char* parok[][2] = {{"SZLANEV", "POSNEV"},   {"SZLAORSZAG", "POSORSZAG"}, {"SZLAIRSZ", "POSIRSZ"},
                            {"SZLAVAROS", "POSVAROS"}, {"SZLACIM", "POSCIM"}};
  for (const auto& par : parok)
    if (Ossze(Mezo(u, par[0])) != Ossze(Mezo(u, par[1])))
      return true;
  return false;
}

// The postal block appended to the customer's lower text, when one is due.
QString PostazasiBlokk(TSzamlaKiallitAllapot& allapot, const Lekerdezes& u) {
  // Postal code, city and street must be filled, at least one compared pair must differ, and the
  // setting must be "1"; otherwise nothing is appended and the label in the state stays as it was.
  if (Mezo(u, "POSIRSZ").isEmpty() || Mezo(u, "POSVAROS").isEmpty() || Mezo(u, "POSCIM").isEmpty() ||
      !PostazasiCimEltero(u) ||
      BeallitasOlvas(QStringLiteral("Szállítási cím nyomtatása a számlán"), QStringLiteral("0")) != QLatin1String("1"))
    return {};
  allapot.CimkePostazasiCim = ForditasLekerdezes(159, ElsoNyelv(), MasodikNyelv()) + QLatin1Char(':');
  // The block starts with a line break because it is joined directly to the partner's own note.
  // The name gets a line just when it differs from the billing name, the country when it differs
  // from the default one.
  QString blokk = kSortores + allapot.CimkePostazasiCim + kSortores;
  const QString posNev = Mezo(u, "POSNEV");
  if (!posNev.isEmpty() && Ossze(posNev) != Ossze(Mezo(u, "SZLANEV")))
    blokk += posNev + kSortores;
  blokk += Mezo(u, "POSIRSZ") + QLatin1Char(' ') + Mezo(u, "POSVAROS");
  if (Ossze(Mezo(u, "POSORSZAG")) != Ossze(AlapOrszag()))
    blokk += QStringLiteral(", ") + Mezo(u, "POSORSZAG");
  return blokk + kSortores + Mezo(u, "POSCIM");
}

void UgyfelBlokkIras(TSzamlaKiallitAllapot& allapot, const Lekerdezes& u) {
  Lekerdezes q(MainConnection);
  CimbontasSorLetrehozas(q, SzamlaCimbontasSor(), true);
  // The update has no where clause and relies on the table holding one row, so that row must exist
  // first. The 'T' mark tells Ugyfelcimkijelzes that there is a customer to show.
  q.ExecSQL(QStringLiteral("update tempszamlacimbontas set VEVOADATOK = 'T', VEVO_ORSZAG = ?, VEVO_IRSZ = ?, "
                           "VEVO_VAROS = ?, VEVO_UTCA = ?, VEVO_ADOSZAM = ?, VEVO_EUADOSZAM = ?, VEVO_EGYEBLENT = ?"),
            {Mezo(u, "SZLAORSZAG"), Mezo(u, "SZLAIRSZ"), Mezo(u, "SZLAVAROS"), Mezo(u, "SZLACIM"), Mezo(u, "ADOSZAM"),
             Mezo(u, "EUADOSZAM"), Mezo(u, "MEGJEGYZESSZLA") + PostazasiBlokk(allapot, u)});
}

// An unknown or empty code leaves the current type unchanged.
void SzamlazasiModBeallitas(TSzamlaKiallitAllapot& allapot, const QString& mod) {
  if (mod == QLatin1String("P"))
    allapot.SzamlazasiMod = QStringLiteral("Papír");
  else if (mod == QLatin1String("E"))
    allapot.SzamlazasiMod = QStringLiteral("NAV e-számla");
  else if (mod == QLatin1String("D"))
    allapot.SzamlazasiMod = QStringLiteral("EDI e-számla");
}

// Both queries give the same column names, so the callers need not know the source. With an order,
// name, addresses, tax numbers and payment method come from the order, the invoice type and the
// note from its partner; the partner is then found through the order, not through ugyfelId.
void UgyfelOlvasas(Lekerdezes& u, int ugyfelId, int megrendelesId) {
  if (megrendelesId > 0)
    u.Open(QStringLiteral("select u.ID, u.SZAMLAZASIMOD, m.UGYFELNEV as SZLANEV, m.SZLAORSZAG, m.SZLAIRSZ, m.SZLAVAROS, "
                          "m.SZLACIM, m.FIZMODKOD, m.ADOSZAM, m.EUADOSZAM, m.POSNEV, m.POSORSZAG, m.POSIRSZ, "
                          "m.POSVAROS, m.POSCIM, u.MEGJEGYZESSZLA from UGYFEL u, MEGRENDELES m "
                          "where m.UGYFELID = u.ID and m.ID = ?"),
           {megrendelesId});
  else
    u.Open(QStringLiteral("select ID, SZLANEV, SZLAORSZAG, SZLAIRSZ, SZLAVAROS, SZLACIM, FIZMODKOD, ADOSZAM, "
                          "EUADOSZAM, SZAMLAZASIMOD, POSNEV, POSORSZAG, POSIRSZ, POSVAROS, POSCIM, MEGJEGYZESSZLA "
                          "from UGYFEL where ID = ?"),
           {ugyfelId});
}

}  // namespace

// The object is created at the first call and lives until the program ends, so its address can be
// handed to KiallitoCimblokk.
const TCimbontasSor& SzamlaCimbontasSor() {
  static const TCimbontasSor sor{QStringLiteral("tempszamlacimbontas"), 0, QStringLiteral("S")};
  return sor;
}

void SzamlaCimkekForditasa(int elsoNyelv, int masodikNyelv, QString& postazasiCim, QString& adoszam,
                           QString& euAdoszam) {
  // PostazasiBlokk asks for the same text 159, so a change of this label has to be made in both
  // places.
  postazasiCim = ForditasLekerdezes(159, elsoNyelv, masodikNyelv) + QLatin1Char(':');
  adoszam = ForditasLekerdezes(34, elsoNyelv, masodikNyelv) + QLatin1Char(':');
  euAdoszam = ForditasLekerdezes(35, elsoNyelv, masodikNyelv) + QLatin1Char(':');
}

bool UgyfelAdatokBeallitasa(TSzamlaKiallitAllapot& allapot, int ugyfelId, int megrendelesId,
                            bool szamlazasiModBeallitas, bool fizmodBeallitas) {
  if (ugyfelId <= 0)
    return false;
  Lekerdezes u(MainConnection);
  UgyfelOlvasas(u, ugyfelId, megrendelesId);
  // Nothing has been written up to here, so an unknown partner or order leaves the invoice as it
  // was.
  if (u.Eof())
    return false;
  if (szamlazasiModBeallitas)
    SzamlazasiModBeallitas(allapot, Mezo(u, "SZAMLAZASIMOD"));
  SzamlaFejIras(QStringLiteral("UGYFELNEV"), u.AsString(QStringLiteral("SZLANEV")).left(100));
  SzamlaFejIras(QStringLiteral("UGYFELID"), u.AsInteger(QStringLiteral("ID")));
  // The address row has to be filled first, because the next call composes the header text from
  // it.
  UgyfelBlokkIras(allapot, u);
  Ugyfelcimkijelzes(allapot);
  const int fizmod = u.AsInteger(QStringLiteral("FIZMODKOD"));
  // FizmodValtozas runs just for a real change to a valid code, since it also moves the due date.
  if (fizmodBeallitas && fizmod > 0 && fizmod != SzamlaFejErtek(QStringLiteral("FIZMODKOD")).toInt())
    FizmodValtozas(allapot, fizmod);
  return true;
}

void Ugyfelcimkijelzes(const TSzamlaKiallitAllapot& allapot) {
  Lekerdezes c(MainConnection);
  c.Open(QStringLiteral("select * from tempszamlacimbontas"));
  // Without a row marked as customer data the existing header text is kept.
  if (c.Eof() || c.AsString(QStringLiteral("VEVOADATOK")) != QLatin1String("T"))
    return;
  QString cimkeAdoszam = allapot.CimkeAdoszam, cimkeEU = allapot.CimkeEUAdoszam, postazasi;
  // If one label is missing, both are translated into the local copies; the state is const here,
  // and the postal label is dropped.
  if (cimkeAdoszam.isEmpty() || cimkeEU.isEmpty())
    SzamlaCimkekForditasa(ElsoNyelv(), MasodikNyelv(), postazasi, cimkeAdoszam, cimkeEU);
  // The text is postal code and city, the country if it is not the default, the street, the
  // labelled tax numbers that are filled in, and last the note with its postal block.
  QString s = c.AsString(QStringLiteral("VEVO_IRSZ")) + QLatin1Char(' ') + c.AsString(QStringLiteral("VEVO_VAROS"));
  const QString orszag = c.AsString(QStringLiteral("VEVO_ORSZAG"));
  if (orszag != AlapOrszag())
    s += QStringLiteral(", ") + orszag;
  s += kSortores + c.AsString(QStringLiteral("VEVO_UTCA"));
  const QString adoszam = c.AsString(QStringLiteral("VEVO_ADOSZAM"));
  if (!adoszam.trimmed().isEmpty())
    s += kSortores + cimkeAdoszam + QLatin1Char(' ') + adoszam;
  const QString euAdoszam = c.AsString(QStringLiteral("VEVO_EUADOSZAM"));
  if (!euAdoszam.trimmed().isEmpty())
    s += kSortores + cimkeEU + QLatin1Char(' ') + euAdoszam;
  const QString lent = c.AsString(QStringLiteral("VEVO_EGYEBLENT"));
  if (!lent.isEmpty())
    s += kSortores + lent;
  SzamlaFejIras(QStringLiteral("UGYFELADATOK"), s);
}

bool SzallitoiProfilLetezik(int profilId) {
  return RekordLetezik(MainConnection, profilId, QStringLiteral("SZALLITOIPROFIL"), QStringLiteral("ID"));
}

void SzallitoiprofilBeallitasa(TSzamlaKiallitAllapot& allapot, int profilId) {
  if (profilId > 0) {
    Lekerdezes p(MainConnection);
    p.Open(QStringLiteral("select * from SZALLITOIPROFIL where ID = ?"), {profilId});
    // For a profile that is not found the issuer text stays, and just the id below is stored.
    if (!p.Eof()) {
      Lekerdezes c(MainConnection);
      CimbontasSorLetrehozas(c, SzamlaCimbontasSor(), true);
      QString blokk;
      KiallitoCimblokk(ElsoNyelv(), MasodikNyelv(), QString(), QString(), QString(), &p, true, &SzamlaCimbontasSor(),
                       false, blokk);
      SzamlaFejIras(QStringLiteral("KIALLITOADATOK"), blokk);
    }
  } else {
    KiallitoAdatokErtekadasa(allapot);
  }
  allapot.SzallitoiProfilID = profilId;
}

void KiallitoAdatokErtekadasa(TSzamlaKiallitAllapot& allapot) {
  if (allapot.KiallitoAdatokRogzitve)
    return;
  // The text is emptied before the company address check, so a failed check leaves no issuer text
  // instead of an outdated one.
  SzamlaFejIras(QStringLiteral("KIALLITOADATOK"), QString());
  if (!CegCimEllenorzes())
    return;
  Lekerdezes d(MainConnection);
  // The bank account belongs to the header's currency; a currency without a row gives three empty
  // texts.
  d.Open(QStringLiteral("select BANKSZAMLASZAM, BANKNEVE, SWIFT from DEVIZANEM where MEGNEVEZES = ?"),
         {SzamlaFejErtek(QStringLiteral("DEVIZANEM")).toString()});
  Lekerdezes c(MainConnection);
  CimbontasSorLetrehozas(c, SzamlaCimbontasSor(), true);
  QString blokk;
  KiallitoCimblokk(ElsoNyelv(), MasodikNyelv(), d.Eof() ? QString() : Mezo(d, "BANKSZAMLASZAM"),
                   d.Eof() ? QString() : Mezo(d, "BANKNEVE"), d.Eof() ? QString() : Mezo(d, "SWIFT"), nullptr, false,
                   &SzamlaCimbontasSor(), false, blokk);
  SzamlaFejIras(QStringLiteral("KIALLITOADATOK"), blokk);
}

void IntelligensFelajanlasFunkcio(TSzamlaKiallitAllapot& allapot, int ugyfelId) {
  // An invoice made from a source document keeps that document's languages and currency.
  if (allapot.ForrasID != 0 || ugyfelId <= 0 ||
      BeallitasOlvas(QStringLiteral("EU adomentes eszleles"), QStringLiteral("0")) != QLatin1String("1"))
    return;
  Lekerdezes q(MainConnection);
  IntelligensFelajanlasLekerdezes(q, IntelligensFelajanlasTablak(QStringLiteral("szamla")), ugyfelId);
  if (!q.Active() || q.Eof())
    return;
  const int elso = q.AsInteger(QStringLiteral("NYELVELSO")), masod = q.AsInteger(QStringLiteral("NYELVMASOD"));
  const QString devizanem = q.AsString(QStringLiteral("DEVIZANEM")).trimmed();
  if (elso != ElsoNyelv() || masod != MasodikNyelv())
    NyelvValtozas(allapot, elso, masod);
  const QString jelenlegi = SzamlaFejErtek(QStringLiteral("DEVIZANEM")).toString();
  if (!devizanem.isEmpty() && devizanem.toUpper() != jelenlegi.toUpper()) {
    // The old currency is saved before the change, as the header is about to get the new one.
    // Letter case is ignored, so "eur" against "EUR" causes no change.
    allapot.ElozoDevizanem = jelenlegi;
    DevizanemValtozas(allapot, devizanem);
  }
}
