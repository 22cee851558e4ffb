#pragma once
// The invoice rows of the tax-audit export's working table, and the parties
// the file names on each (issuer, buyer, fiscal representative), read from
// the invoice's party texts or from its address row. A value the file's
// schema cannot take is left empty here: what the file needs of it is
// decided by the export's refusals, what it may leave out by the writer.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "taxauthority/cimszetbontas.h"

class TKurzorOlvaso;

// The lines of a text, at CR LF, LF or CR.
QStringList AdoellenorzesSzovegSorai(const QString& szoveg);
// A text the file takes: 1 to 100 characters, not blank.
bool AdoellenorzesSzovegIrhato(const QString& szoveg);
// A tax number the file takes: 8 to 20 characters.
bool AdoellenorzesAdoszamIrhato(const QString& adoszam);

// The invoice's texts and address-row parts that its parties come from (the
// parts count where the row's flag is "T").
struct TAdoellenorzesFelForras {
  QString kiallitonev, kiallitoadatok, kialladatok, kiall_irsz, kiall_varos, kiall_utca, kiall_adoszam,
      kiall_euadoszam;
  QString ugyfelnev, ugyfeladatok, vevoadatok, vevo_orszag, vevo_irsz, vevo_varos, vevo_utca, vevo_adoszam,
      vevo_euadoszam;
};

// An invoice of the working table: the columns the file uses.
struct TAdoellenorzesSzamla {
  int id = 0;
  QString szamlaszam, tipusinfo, hivatkozasjelzo, hivatkozasiszam;
  QDate kelt, teljesites, esedekesseg;
  TAdoellenorzesFelForras felek;
  QString felsomegjegyzes, alsomegjegyzes, fizmodmegnevezes, devizanem;
  double netto = 0, afa = 0, brutto = 0;
  // The invoice's rate to forints: 1 on a forint invoice.
  double forintArfolyam = 1;
  // A final invoice: it, or the invoice it cancels or modifies, offsets an
  // earlier (advance) invoice.
  bool vegszamla = false;

  bool egyszerusitett() const { return tipusinfo == QLatin1String("E"); }
};

// The fields of a reader's row in turn.
class TAdoellenorzesMezok {
 public:
  explicit TAdoellenorzesMezok(const TKurzorOlvaso& k, int elso = 0) : m_k(k), m_i(elso) {}
  QString s() { return ertek().toString(); }
  double f() { return ertek().toDouble(); }
  int i() { return ertek().toInt(); }
  bool b() { return ertek().toBool(); }
  QDate d() { return ertek().toDate(); }

 private:
  const QVariant& ertek();
  const TKurzorOlvaso& m_k;
  int m_i;
};

// The select list of the working table (alias sz) that
// AdoellenorzesSzamlaOlvasas reads, and the file's order of the invoices.
QString AdoellenorzesSzamlaOszlopok();
extern const char* const AdoellenorzesSorrend;
// The invoice of the row's next fields, the columns above.
TAdoellenorzesSzamla AdoellenorzesSzamlaOlvasas(TAdoellenorzesMezok& m);

// The company's settings that stand in for what an issuer text lacks, read
// once for the file.
struct TAdoellenorzesCeg {
  bool masodikSor = false;
  QString irsz, varos, cim, adoszam;
};
TAdoellenorzesCeg AdoellenorzesCegBeolvasas();

// An address: the postal code (4 to 10 characters with a digit), the
// settlement and the street line's parts; an empty postal code or
// public-space name means there is none the file takes.
struct TAdoellenorzesCim {
  QString irsz, varos;
  TCimReszek reszek;
};

struct TAdoellenorzesFel {
  // Each empty when the party has none the field takes; adoszam is a
  // Hungarian tax number only.
  QString adoszam, kozadoszam;
  QString nev;
  TAdoellenorzesCim cim;
};

struct TAdoellenorzesKibocsato : TAdoellenorzesFel {
  bool kisadozo = false;
  bool egyeniVallalkozo = false;
  // The sole trader's registration number; empty when none was found.
  QString nyilvantartasiSzam;
};

// The issuer: from its text block or address row, the company's settings
// where those lack a value.
TAdoellenorzesKibocsato AdoellenorzesKibocsato(const TAdoellenorzesFelForras& f, const TAdoellenorzesCeg& ceg);
// The buyer: a number that is not a Hungarian tax number is its community
// number when it begins with a country code, else none.
TAdoellenorzesFel AdoellenorzesVevo(const TAdoellenorzesFelForras& f);
// The fiscal representative the issuer text names, only when it gives every
// value the file needs of one.
std::optional<TAdoellenorzesFel> AdoellenorzesKepviselo(const QString& kiallitoadatok);

// The parties of one export's invoices, for its refusals and its writer
// alike: each distinct text (with its address row) read once, not again for
// each invoice that carries it (an issuer's texts are mostly the company's
// own on every invoice). At most kTarolt of each kept.
class TAdoellenorzesFelek {
 public:
  explicit TAdoellenorzesFelek(const TAdoellenorzesCeg& ceg) : m_ceg(ceg) {}
  TAdoellenorzesKibocsato Kibocsato(const TAdoellenorzesFelForras& f);
  TAdoellenorzesFel Vevo(const TAdoellenorzesFelForras& f);
  std::optional<TAdoellenorzesFel> Kepviselo(const QString& kiallitoadatok);

 private:
  static constexpr qsizetype kTarolt = 40000;
  TAdoellenorzesCeg m_ceg;
  QHash<QStringList, TAdoellenorzesKibocsato> m_kibocsatok;
  QHash<QStringList, TAdoellenorzesFel> m_vevok;
  QHash<QString, std::optional<TAdoellenorzesFel>> m_kepviselok;
};
