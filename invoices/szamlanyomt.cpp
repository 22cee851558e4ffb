/*
 * Turns an invoice, stored or still in the issue window's working tables, into a report and sends
 * it to a printer, a PDF file or the preview. Nyomtatas checks the request, loads the rows, builds
 * the report and passes it to kimenet, which picks the output. The head's peldanyszam is the
 * shared state: 0 or null means not yet printed, and the first print claims it before printing so
 * that two workstations do not both print the full set. The preview window and a step before
 * printing are plugged in from outside, so SzamlaNyomtatasTelepitese must run before a preview can
 * open.
 */
#include "invoices/szamlanyomt.h"

#include "common/adatbazismunka.h"
#include "common/beallitasok.h"
#include "common/cimbontas.h"
#include "common/eszamlapdf.h"
#include "common/forditas.h"
#include "common/keszlet.h"
#include "common/listanyomtkeret.h"
#include "common/nyomtatas.h"
#include "common/szamlaemail.h"
#include "invoices/szamlariport.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"

namespace {

// The tables an invoice prints from: the stored invoice or the issue
// window's working tables. Nothing else reaches the statements.
bool ismertTabla(const QString& tabla, std::initializer_list<const char*> nevek) {
  // Table names cannot be bound as parameters the way ids are; they become part of the statement
  // text, so only a full match, ignoring case, is accepted.
  for (const char* nev : nevek)
    if (tabla.compare(QLatin1String(nev), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// Collects what the report needs in one go, so the layout runs from memory. A leading '#' in the
// names as received marks the working tables and changes some of the conditions.
TSzamlaNyomtAdatok adatokBetoltese(int id, const QString& fejTabla, const QString& tetelTabla, const QString& dijTabla) {
  TSzamlaNyomtAdatok a;
  const QString h = MunkaTablaNev(fejTabla), t = MunkaTablaNev(tetelTabla), f = MunkaTablaNev(dijTabla);
  // The working table holds the one invoice's lines; a line its delivery
  // note moved keeps the note's kind letter there until the save.
  const QString sajat = tetelTabla.startsWith(QLatin1Char('#')) ? QStringLiteral("szt.fejid=?")
                                                                : QStringLiteral("szt.fejtipus='S' and szt.fejid=?");
  a.fej = RiportElsoSor(RiportLekerdezes(QStringLiteral("select sz.* from ") + h + QStringLiteral(" sz where sz.id=?"), {id}));
  // The printed name replaces the product name only when it is not null. The VAT letter comes from
  // a subselect, so a line without a matching VAT key is still listed, with a null letter.
  a.tetelek = std::make_shared<RiportAdatok>(RiportLekerdezes(
      QStringLiteral("select szt.*, coalesce(szt.termeknevnyomt,szt.termeknev) calctermeknev,"
                     " (select a.rovidnev from afakulcs a where a.id=szt.afakod) afabetukod from ") +
          t + QStringLiteral(" szt where ") + sajat + QStringLiteral(" order by szt.id"),
      {id}));
  // One row per VAT key and navcaseid: lines of 1000 and 2000 net sharing both give 3000, while a
  // different navcaseid keeps its own row even under the same key.
  a.afabont = std::make_shared<RiportAdatok>(RiportLekerdezes(
      QStringLiteral("select szt.afakod,szt.navcaseid,a.rovidnev,a.hosszunev,sum(szt.netto) sumnetto,sum(szt.afa) sumafa,"
                     "sum(szt.brutto) sumbrutto from ") +
          t + QStringLiteral(" szt, afakulcs a where szt.afakod=a.id and ") + sajat + QStringLiteral(" "
                             "group by szt.afakod,szt.navcaseid,a.rovidnev,a.hosszunev order by a.rovidnev"),
      {id}));
  // Without a fee table the two fee members stay unset, the same as when no fee row is found.
  if (!f.isEmpty()) {
    // Shared by both fee queries so that the list and its summary cover the same rows. It holds
    // exactly one placeholder, from sajat, which matches the single id bound.
    const QString tetelek = QStringLiteral("td.tablatipus='K' and td.nyomtrejt is null and td.tetelsorid in (select szt.id from ") +
                            t + QStringLiteral(" szt where ") + sajat + QStringLiteral(") ");
    auto dijak = std::make_shared<RiportAdatok>(
        RiportLekerdezes(QStringLiteral("select td.* from ") + f + QStringLiteral(" td where ") + tetelek +
                       QStringLiteral("order by td.tetelsorid,td.id"),
                   {id}));
    if (dijak->SorSzam() > 0) {
      a.termekdijak = dijak;
      // The amount is rounded after summing: two rows of 0.5 at a rate of 57 give 57, where
      // rounding each would give 29+29=58. The cast is needed because PostgreSQL's round with a
      // digit count takes numeric only.
      a.termekdijBont = std::make_shared<RiportAdatok>(RiportLekerdezes(
          QStringLiteral("select td.ktkod,td.megnevezes,td.dijtetel,td.mee,sum(td.mennyiseg) summennyiseg,"
                         "round((sum(td.mennyiseg)*td.dijtetel)::numeric,0) sumtermekdij from ") +
              f + QStringLiteral(" td where ") + tetelek +
              QStringLiteral("group by td.ktkod,td.megnevezes,td.dijtetel,td.mee order by td.ktkod,td.megnevezes"),
          {id}));
    }
  }
  a.logo = LogoKep(a.fej.value(QStringLiteral("LOGOID")).toInt());
  const int elso = a.fej.value(QStringLiteral("NYELVELSO")).toInt(), masod = a.fej.value(QStringLiteral("NYELVMASOD")).toInt();
  // Loads both languages together, keyed by language and tag; when the two are the same, "in"
  // still returns each row once.
  const RiportAdatok forditas = RiportLekerdezes(
      QStringLiteral("select nyelvid, megnevezes, tag from forditas where nyelvid in (?,?) order by nyelvid,tag"), {elso, masod});
  for (int i = 0; i < forditas.SorSzam(); ++i)
    a.forditasok.insert({forditas.Ertek(i, QStringLiteral("NYELVID")).toInt(), forditas.Ertek(i, QStringLiteral("TAG")).toInt()},
                        forditas.Ertek(i, QStringLiteral("MEGNEVEZES")).toString());
  a.hufFelirat = IntelligensHUFFormatum(QStringLiteral("HUF"), fejTabla.startsWith(QLatin1Char('#')) ? fejTabla : QStringLiteral("cimbontas"),
                                        QStringLiteral("S"), id);
  const QString login = a.fej.value(QStringLiteral("FELHASZNALONEV")).toString().trimmed();
  if (!login.isEmpty())
    a.keszitoNev = KeszitoTeljesNev(login);
  a.qrUrl = a.fej.value(QStringLiteral("PAYMENTURL")).toString().trimmed();
  return a;
}

// Records the copies after a preview; a failure leaves the invoice as it was.
void peldanyszamIras(const QString& fejTabla, int id, int peldany) {
  HibaEsetenAlapertek(0, [&] {
    Lekerdezes q(MainConnection);
    return PeldanyszamFoglalas(q, fejTabla, id, peldany);
  });
}

// The first real print: a second workstation that finds the copies claimed
// prints one.
bool elsoNyomtatas(Riport& riport, const QString& fejTabla, int id) {
  // The copy count goes in by value before the callback can lower it to 1, so claim and release
  // work with the same number.
  return PeldanyszamFoglalasNyomtatas(fejTabla, id, riport.Nyomtato.peldanyszam, false, [&](bool masikFoglalta) {
    if (masikFoglalta)
      riport.Nyomtato.peldanyszam = 1;
    try {
      DuplexNyomtatas(riport);
      return true;
    } catch (const RiportHiba&) {
      // Returning false instead of letting the error through makes PeldanyszamFoglalasNyomtatas
      // give the claim back.
      return false;
    }
  });
}

}  // namespace

// Test and write are one update, so of two workstations only one gets the row: the first sets 3
// copies and gets 1 back, the second no longer finds 0 and gets 0.
int PeldanyszamFoglalas(Lekerdezes& q, const QString& fejTabla, int id, int peldany, bool buildnoEmeles) {
  return q.ExecSQL(QStringLiteral("update ") + MunkaTablaNev(fejTabla) + QStringLiteral(" set ") +
                       (buildnoEmeles ? QStringLiteral("buildno=buildno+1, ") : QString()) +
                       QStringLiteral("peldanyszam=? where id=? and coalesce(peldanyszam,0)=0"),
                   {peldany, id});
}

// Claims the copies, prints, and gives the claim back when printing fails. The claim is a unit of
// its own, finished before printing starts, so no transaction stays open while the printer works.
bool PeldanyszamFoglalasNyomtatas(const QString& fejTabla, int id, int peldany, bool buildnoEmeles,
                                  const std::function<bool(bool masikFoglalta)>& nyomtatas) {
  int foglalt = 0;
  if (!EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
        foglalt = PeldanyszamFoglalas(q, fejTabla, id, peldany, buildnoEmeles);
      }))
    return false;
  // Printing goes ahead even when another workstation holds the claim; the callback is told and
  // decides how much to print.
  if (nyomtatas(foglalt == 0))
    return true;
  // Only an own claim is released; with foglalt 0 the number belongs to the other workstation.
  if (foglalt > 0)
    EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
      // Resets only while the number is still the one written above. The build counter rises again
      // instead of going back: 7 becomes 8 with the claim and 9 with the release.
      q.ExecSQL(QStringLiteral("update ") + MunkaTablaNev(fejTabla) + QStringLiteral(" set ") +
                    (buildnoEmeles ? QStringLiteral("buildno=buildno+1, ") : QString()) +
                    QStringLiteral("peldanyszam=0 where id=? and peldanyszam=?"),
                {id, peldany});
    });
  return false;
}

// A static inside the function is created at first use, so it can be set from any start-up code.
// It is empty until the installation below.
TSzamlaElonezet& SzamlaElonezet() {
  static TSzamlaElonezet elonezet;
  return elonezet;
}

std::function<void(Riport&)>& SzamlaNyomtatoElott() {
  static std::function<void(Riport&)> elott;
  return elott;
}

TSzamlaNyomtForm::TSzamlaNyomtForm() = default;
// Defined here, where the included report header gives the full type that m_szamla needs for its
// deletion.
TSzamlaNyomtForm::~TSzamlaNyomtForm() = default;

// Gives an empty text until Nyomtatas has built a report.
QString TSzamlaNyomtForm::GetSpecForditas(int tag, const QString& oszlop) const {
  return m_szamla ? m_szamla->GetSpecForditas(tag, oszlop) : QString();
}

// Returns false when the printer check or a table name fails, or when the output does. Mode 100
// prints a sample, which never claims or records copies.
bool TSzamlaNyomtForm::Nyomtatas(int szamlaId, const QString& eszkoz, int mod, const QString& fejTabla,
                                 const QString& tetelTabla, const QString& termekdijTabla, const QString& pdfMappa) {
  const bool pdf = eszkoz == QLatin1String("PDFFile") || eszkoz == QLatin1String("PDFFile-CashBook");
  // The preview and PDF files need no printer.
  const bool nyomtatora = eszkoz == QLatin1String("Printer") || eszkoz == QLatin1String("EDIPRINTER");
  if (nyomtatora && !NyomtatoEllenorzes())
    return false;
  if (!ismertTabla(fejTabla, {"szamla", "#tempszamla"}) || !ismertTabla(tetelTabla, {"biztetel", "#tempszamlatetel"}) ||
      !(termekdijTabla.isEmpty() || ismertTabla(termekdijTabla, {"termekdij_szamla", "#temptermekdij", "#tempszamlatetel_termekdij"}))) {
    HibaUzenet(QStringLiteral("A számla nem nyomtatható: ismeretlen adattábla!"));
    return false;
  }
  m_minta = mod == 100;
  {
    // The block ends before kimenet, so the wait cursor is gone by the time a preview opens.
    HomokoraKurzor homokora;
    TSzamlaNyomtAdatok adatok = adatokBetoltese(szamlaId, fejTabla, tetelTabla, termekdijTabla);
    adatok.minta = m_minta;
    // The report knows fewer device names: both PDF kinds become PDFFile and EDIPRINTER becomes
    // Printer. kimenet still gets the original name.
    adatok.eszkoz = pdf ? QStringLiteral("PDFFile") : eszkoz == QLatin1String("EDIPRINTER") ? QStringLiteral("Printer") : eszkoz;
    TSzamlaNyomtBeallitasok beallitasok = SzamlaNyomtBeallitasokOlvasasa();
    const int elso = adatok.fej.value(QStringLiteral("NYELVELSO")).toInt(), masod = adatok.fej.value(QStringLiteral("NYELVMASOD")).toInt();
    beallitasok.Alairas1 = TorzsadatForditas(QStringLiteral("B"), beallitasok.Alairas1, 11, elso, masod);
    beallitasok.Alairas2 = TorzsadatForditas(QStringLiteral("B"), beallitasok.Alairas2, 12, elso, masod);
    // This and the next two values are read now because adatok and beallitasok are moved into the
    // report below.
    m_nyomtatott = adatok.fej.value(QStringLiteral("PELDANYSZAM")).toInt() != 0;
    const int fizmod = adatok.fej.value(QStringLiteral("FIZMODKOD")).toInt();
    const int keret = beallitasok.Keret;
    m_szamla = std::make_unique<TSzamlaRiport>(std::move(adatok), std::move(beallitasok));
    m_report = m_szamla->Felepites();
    NyomtatoBeallitasBetoltes(*m_report, true);
    // Comes after the general printer settings are loaded, so the EDI printer's name replaces the
    // one from there.
    if (eszkoz == QLatin1String("EDIPRINTER"))
      m_report->Nyomtato.nyomtatoNev = RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("EDI Printer"), QStringLiteral("Default"));
    NyomtatasiBetutipusBeallitas(*m_report, true);
    KeretVonalakBeallitasa(*m_report, keret != 0);
    // Runs after the frame lines are set, so this one line ends up solid whatever the frame
    // setting is.
    m_report->ElemekBejarasa([](RiportElem& e) {
      if (e.nev == QLatin1String("ppTermekdijVonal"))
        e.tollStilus = Qt::SolidLine;
    });
    // A reprint or a sample is one copy; only a first print takes the count that belongs to the
    // payment mode and the e-invoice state.
    m_report->Nyomtato.peldanyszam = m_nyomtatott || m_minta ? 1 : SzamlaPeldanyszam(fizmod, m_szamla->EInvoice());
  }
  return kimenet(szamlaId, eszkoz, mod, fejTabla, pdfMappa);
}

// Chooses the output by the device name; a name that matches none of those tested opens the
// preview.
bool TSzamlaNyomtForm::kimenet(int szamlaId, const QString& eszkoz, int mod, const QString& fejTabla, const QString& pdfMappa) {
  Riport& r = *m_report;
  if (eszkoz == QLatin1String("PDFFile"))
    return PDFKeszitesEmailhez(r, false, pdfMappa);
  if (eszkoz == QLatin1String("PDFFile-CashBook"))
    return PDFKeszitesEmailhez(r, true, QString());
  if (eszkoz == QLatin1String("Printer") || eszkoz == QLatin1String("EDIPRINTER")) {
    r.Eszkoz = RiportEszkoz::Nyomtato;
    if (const auto elott = SzamlaNyomtatoElott())
      elott(r);
    // Only the first real print goes through the claim; reprints and samples leave peldanyszam
    // untouched.
    if (!m_nyomtatott && !m_minta)
      return elsoNyomtatas(r, fejTabla, szamlaId);
    DuplexNyomtatas(r);
    return true;
  }
  const TSzamlaElonezet& elonezet = SzamlaElonezet();
  if (!elonezet)
    return false;
  // A sample is shown as mode 0, so the preview does not see the 100.
  const TSzamlaElonezetValasz valasz = elonezet(r, m_minta ? 0 : mod);
  if (!valasz.rendben)
    return false;
  // Mode 10 with a PDF requested hands over to the e-invoice download and records nothing here;
  // without that request it counts like other modes. Modes 2 and 12, samples and invoices already
  // printed record no copies.
  if (mod == 10 && valasz.pdfKert)
    EszamlaPDFLetoltesHivas(szamlaId, false, QString());
  else if (mod != 2 && mod != 12 && !m_minta && !m_nyomtatott)
    peldanyszamIras(fejTabla, szamlaId, r.Nyomtato.peldanyszam);
  return true;
}

void SzamlaNyomtatasTelepitese(TSzamlaElonezet elonezet) {
  SzamlaElonezet() = std::move(elonezet);
  // Each print gets a form of its own, so no report or flag carries over from one invoice to the
  // next.
  FoablakAblakok().SzamlaNyomtatas = [](const TNyomtatasAdatok& a) {
    TSzamlaNyomtForm nyomtatas;
    return nyomtatas.Nyomtatas(a.BizonylatID, a.Eszkoz, a.Mod, a.FejTabla, a.TetelTabla, a.TermekdijTabla, a.Mappa);
  };
}
