#pragma once
// Payment requests ("DIJBEKERO"), completion certificates ("TELJIGAZOLAS")
// and quotes ("ARAJANLAT"): documents that move no stock and take their id
// as their number. One is edited in the working tables "#tempdijbekero",
// "#tempdijbekerotetel", "#tempdijbekerocimbontas" (or the trio of its
// table) of the company connection and stored as one header row, its lines
// and one CIMBONTAS row of its kind letter.
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <QVariant>
#include <functional>

#include "common/kiallitasmentes.h"
#include "platform/db/adatbazis.h"

// The print of a kind of its own: id, device, preview mode, header and line
// tables, the finish panel's extra choice ("1", "0", empty).
using TSzolgSajatNyomtatas = std::function<bool(int id, const QString& eszkoz, int mod, const QString& fejTabla,
                                                const QString& tetelTabla, const QString& kieg)>;

// What tells the kinds apart.
struct TSzolgFajta {
  QString Tabla;              // "DIJBEKERO"
  QString JogElotag;          // its rights: "DIJBEKERO" + "_UJ", "_MODOSIT"
  QString Betu;               // "D": lines, address row, groups, templates
  QString Megnevezes;         // "díjbekérő"
  QString Ezt;                // "Ezt a díjbekérőt"
  QString UjFelirat;          // "Új díjbekérő kiállítása"
  QString ModositasFelirat;   // "Díjbekérő módosítása"
  QString KiallitoHianyzik;   // "Hiányzik a kiállító neve!"
  QStringList ForrasTipusok;  // the kinds it is made from
  bool Fizetes = false;       // payment method, deadline, payable, logo, QVik
  // A validity date (ESEDEKESSEG) of KELT + the days of this setting, and
  // the stored logo; empty: none.
  QString ErvenyessegBeallitas;
  // The header columns of the kind beyond the shared ones, as stored.
  QString SajatOszlopok;
  // What a copy clears beyond the totals ("LOGOID = 0, STATUSZ = null").
  QString MasolatTorles;
  // A new document from sources is dated by the source (work sheets: their
  // completion, delivery notes: their date), else today.
  bool ForrasKelte = true;
  // Messages: the document with its article ("A díjbekérő"), as object
  // ("a díjbekérőt"); the one deleted while loaded ("Ezt a díjbekérőt"); no
  // line; all attempts failed.
  QString Nevelo, Targy, TorolveBetolteskor, TetelHianyzik, MentesHiba;
  // The origin note's subject ("Ez a díjbekérő"); empty: no origin note.
  QString SzarmaztatasAlany;
  // The setting that adds the partner's contact and telephone to its
  // block ("1"); empty: never.
  QString KapcsolattartoBeallitas;
  // E-mail: purpose and document kind.
  QString EmailCim, EmailFajta;
  QString CikkszamBeallitas, TermekkodBeallitas;
  // Empty: the shared print of the service documents.
  TSzolgSajatNyomtatas Nyomtatas;
  // Lines kept in BIZTETEL under the kind letter (work sheets), worked on
  // in "#temp<table>biztetel"; the source lines' columns beyond the shared
  // ones that they take where the source has them (",RAKTARID").
  bool BizTetel = false;
  QString ForrasTetelOszlopok;
  // Header columns the working copy may leave empty until the save fills
  // them ("MUNKALEIRASA,STATUSZ").
  QString UresenHagyhato;
  // The column of the origin note; the default comment templates applied
  // at loading (else the window does it).
  QString SzarmaztatasMezo = QStringLiteral("FELSOMEGJEGYZES");
  bool AlapSablonBetolteskor = true;
  // The tables: "#tempdijbekero" ... and the stored line table.
  QString FejMunka() const { return QStringLiteral("#temp") + Tabla.toLower(); }
  QString TetelMunka() const { return FejMunka() + (BizTetel ? QStringLiteral("biztetel") : QStringLiteral("tetel")); }
  QString CimbontasMunka() const { return FejMunka() + QStringLiteral("cimbontas"); }
  QString TetelTabla() const { return BizTetel ? QStringLiteral("BIZTETEL") : Tabla + QStringLiteral("TETEL"); }
};
const TSzolgFajta& DijbekeroFajta();
const TSzolgFajta& TigFajta();
const TSzolgFajta& AjanlatFajta();
const TSzolgFajta& MunkalapFajta();

struct TSzolgBizonylat {
  explicit TSzolgBizonylat(const TSzolgFajta& f) : Fajta(&f) {}
  const TSzolgFajta* Fajta;
  // Set by the opener: the document edited (0 = new); the one copied or the
  // first source; the source kind; several sources as "(5,7,9)".
  int BizonylatID = 0;
  int ForrasID = 0;
  QString ForrasTipus;
  QString ForrasIDLista;
  // The source orders' BUILDNO as loaded.
  QHash<int, int> ForrasBuildNo;
  // The stored document; 0 = nothing stored. Once set, nothing saves again.
  int MentettID = 0;
  // The QVik request of the loaded payment request: customer, whole-forint
  // gross and reference; an empty reference = none.
  QString QvikUgyfel;
  qint64 QvikOsszeg = 0;
  QString QvikReferencia;
  // The origin note written into the upper comment, and the reference and
  // orders' comment it is built from (again after a language change).
  QString Szarmaztatas;
  QString SzarmaztatasRef, SzarmaztatasMegjegyzes;
  // Where the issuer block comes from: -1 kept as loaded, 0 the company's
  // data, else that supplier profile.
  int KiallitoProfil = -1;
  bool Modositas() const { return BizonylatID > 0; }
  bool Forrasbol() const { return !ForrasTipus.isEmpty(); }
};

// The header row of the working copy.
QVariant SzolgFejErtek(const TSzolgFajta& f, const QString& mezo);
void SzolgFejIras(const TSzolgFajta& f, const QString& mezo, const QVariant& ertek);
int SzolgTetelSzam(const TSzolgFajta& f);

// The ids as a bound array value ("{5,7,9}", for "= any(?::int[])").
QString AzonositoTomb(const QList<int>& idk);

// The sources' ids: the list "(5,7,9)" or, empty, the one id; only whole
// numbers are kept.
QList<int> SzolgForrasAzonositok(const QString& lista, int forrasId);

// Builds the working tables for the opener's fields: the edited or copied
// document, the sources' lines and header data (the fixed tables of the
// source kinds only; like lines merged as the kind's setting says, a
// payment request's never), or an empty one with its defaults. A new one
// gets the next id to show, today's date, the due date, the company name,
// the issuer block. False when the edited document is gone (told).
bool SzolgBizonylatBetoltese(TSzolgBizonylat& b);
void SzolgMunkaTablakTorlese(const TSzolgFajta& f);

// The partner (with an order id its billing data on the order) into the
// header and the address row, the partner's invoice note below; with
// fizmod its payment method when set, which moves the due date. False for
// no such partner.
bool SzolgUgyfelAdatokBeallitasa(const TSzolgFajta& f, int ugyfelId, int megrendelesId, bool fizmod);
// Rebuilds the customer text from the address row.
void SzolgUgyfelcimkijelzes(const TSzolgFajta& f);
// The issuer block from the supplier profile, or the company's data with
// the bank data of the document's currency for 0.
void SzolgSzallitoiprofil(const TSzolgFajta& f, int profilId);
// After a language change: the issuer block anew unless it is kept as
// loaded, and the origin note in the new languages while the upper comment
// still holds it.
void SzolgNyelvValtozas(TSzolgBizonylat& b);
// ESEDEKESSEG = KELT + the payment method's days; for a validity date
// KELT + the setting's days (with csakLejart only when it lies before KELT
// or is empty).
void SzolgEsedekessegAllitas(const TSzolgFajta& f, bool csakLejart = false);
// TIZEDESBEALLITASOK for the currency.
void SzolgTizedesekBeallitasa(const TSzolgFajta& f);
// A new currency: with lines the rate dialog's factor converts them; a
// cancelled dialog or a factor of 0 keeps lines and currency (false).
bool SzolgDevizaValtas(const TSzolgFajta& f, const QString& regi, const QString& uj, double& arfolyam);
// The rate of the currency on the issue date (1 for the forint, 0 none).
double SzolgArfolyamFelajanlas(const TSzolgFajta& f);
// "Számla készült:" as stored: line breaks as blanks, trimmed, empty NULL.
QVariant SzamlaKeszultErtek(const QString& szoveg);

// The control a refused check names, and for the grid the line.
enum class TSzolgMezo {
  Nincs,
  KiallitoNev,
  Arfolyam,
  UgyfelNev,
  UgyfelAdatok,
  Esedekesseg,
  Fizmod,
  FelsoMegjegyzes,
  Tetelek,
  // Work sheets.
  Kelt,
  Hatarido,
  MunkaLeiras,
  EszkozAzonosito,
  EszkozNev,
  Elkeszult,
  Atadva
};
struct TSzolgFokusz {
  TSzolgMezo Mezo = TSzolgMezo::Nincs;
  int TetelID = 0;
};

// The checks of the entries (szint 0) or against the database (1); both
// levels end with the payment method and the QVik lock. A refusal shows its
// reason and names the control; nothing is changed.
bool SzolgEllenorzesek(TSzolgBizonylat& b, int szint, double arfolyam, TSzolgFokusz& fokusz);
const TKiallitasMentesLeiras& SzolgMentesLeiras(const TSzolgFajta& f);
// The sources of a new work sheet's, payment request's or certificate's
// save: the orders or work sheets it is made from, which it holds
// (common/megrendeleseladas.h); none for another source or kind (a quote).
QList<TKiallitasForras> SzolgForrasok(const TSzolgBizonylat& b);
// The document as a kind of the issuing frame's save: level-0 checks and
// the preparation (rate, totals, payable amount, logo, payment method text,
// user, the lines' printed names and header id), the finish panel of the
// calling window; inside the attempt the partner still there, an edited
// one locked and its BUILDNO compared and raised, a new one numbered under
// the lock of its ids; lines in their grid order, the address row of the
// kind; after the commit the QVik request, the print and the e-mail.
std::unique_ptr<TKiallitasFajta> SzolgMentesFajta(TSzolgBizonylat& b, const QString& hivoForm, double arfolyam,
                                                  TSzolgFokusz& fokusz);

// What the finish panel decided (printing, e-mail); installed by the shell
// with the calling window's name; unset, the document saves without either.
struct TSzolgZarasValasztas {
  bool Nyomtatas = false;
  bool Email = false;
  // The panel's extra tick ("1" / "0"), empty when it was not shown.
  QString Kieg1;
};
std::function<bool(const QString& hivoForm, const QString& opciok, TSzolgZarasValasztas& valasztas)>& SzolgZaroPanel();

// "&Mentés" (F10): the save. True when stored (b.MentettID); a stored
// document saves nothing again.
bool SzolgMentes(TSzolgBizonylat& b, const QString& hivoForm, double arfolyam, TSzolgFokusz& fokusz);
// The stored document as a PDF in the e-mail window, with the kind's
// purpose and subject and its number, amount, payment method and deadline;
// false when the PDF was not made.
bool SzolgEmailKuldes(const TSzolgFajta& f, int id, const QString& kieg = QString());
// "Előnézet" (F9): preparation and the view-only preview of the working copy.
bool SzolgElonezet(TSzolgBizonylat& b, double arfolyam, TSzolgFokusz& fokusz);

// The print of a stored document or of the working copy: "Printer",
// "PDFFile" (the path left in EmailPDFFajlNev()), any other text the
// preview in its mode; the kind's own print with the panel's extra choice.
// True when printed, written or confirmed.
bool SzolgNyomtatas(const TSzolgFajta& f, int id, const QString& eszkoz, int mod, const QString& fejTabla,
                    const QString& tetelTabla, const QString& kieg = QString());
