// The invoice register's output of its listed invoices: batch print, batch
// PDF into a folder, batch and single e-mail, the e-mailed mark and the
// spreadsheet of the list.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTableView>
#include <cmath>
#include <optional>

#include "common/foablakhivasok.h"
#include "common/helyimappak.h"
#include "common/listanyomtkeret.h"
#include "common/listazottallapot.h"
#include "common/nyomtatas.h"
#include "common/szamlaemail.h"
#include "common/eszamlapdf.h"
#include "invoices/szamlanyilv.h"
#include "invoices/szamlanyilv_p.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "masterdata/nyilvexport.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/felulet.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"
#include "session/jogkorlat.h"
#include "taxauthority/edikuldes.h"

namespace {

const QString kEdi = QStringLiteral("EDI-INVOICE");
// The listed machine invoices that are not EDI e-invoices.
const QString kNemEdiGepi = QStringLiteral(
    "tipusinfo='G' and ((eszamlafile is null) or (char_length(eszamlafile)=0) or (eszamlafile<>'EDI-INVOICE'))");

bool ediSzamla(const TSzamlaSor& s) { return s.eszamla.trimmed().toUpper() == kEdi; }

const QString kCsakSajat = QStringLiteral("Jogosultsági okok miatt csak az Ön által kiállított számlák érintettek!");

// Which listed invoices a batch command takes: none without SZAMLA_ELOKEP
// (the rights message), only the user's own without USER_OWNVIEW.
enum class TKotegKor { Semmi, Sajat, Mind };

TKotegKor kotegKor() {
  if (!JogosultsagEllenorzes(QStringLiteral("SZAMLA_ELOKEP")))
    return TKotegKor::Semmi;
  return SajatBizonylatJogosultsag(QStringLiteral("USER_OWNVIEW"), QString(), true) ? TKotegKor::Mind
                                                                                   : TKotegKor::Sajat;
}

// The listed invoices the user issued.
QString sajatSzamlak() {
  return SajatBizonylatFeltetel(QStringLiteral("felhasznalonev"));
}

// The e-mailed mark records a send, so it takes the e-mail's rights: for
// one invoice (szamlaId > 0) its owner's as well. The listed invoices it may
// mark; none when refused.
std::optional<TKotegKor> kikuldveKor(const TSzamlanyilvForm& nyilv, int szamlaId) {
  const TKotegKor kor = kotegKor();
  if (kor == TKotegKor::Mind ||
      (kor == TKotegKor::Sajat &&
       (szamlaId <= 0 ||
        SajatBizonylatJogosultsag(QStringLiteral("USER_OWNVIEW"), AktualisSzamlaSor(nyilv).tulajdonos, false))))
    return kor;
  return std::nullopt;
}

// What the batch run met, told in its closing message.
struct TKotegJegyzet {
  bool jogosultsag = false;
  bool nemElerheto = false;
  bool hiba = false;
  bool edi = false;
};

QString pdfMappaValasztas(QWidget* szulo) {
  const QString kulcs = QStringLiteral("Szamla PDF export helye");
  const QString kezdo =
      ExportMappa(RegistryOlvas(true, QStringLiteral("Beállítások"), kulcs, QString()));
  TajekoztatoUzenet(QStringLiteral(
      "A következő ablakban válassza ki a PDF exportálás helyét, majd kattintson a Megnyitás gombra!"));
  QString mappa = Felulet().mappaValasztas(szulo, QStringLiteral("PDF exportálás helye"), kezdo);
  if (mappa.isEmpty())
    return QString();
  mappa = QDir::cleanPath(mappa);
  RegistryIr(true, QStringLiteral("Beállítások"), kulcs, mappa);
  return mappa;
}

void pdfSor(const TSzamlaSor& s, const QString& mappa, TKotegJegyzet& j) {
  EmailPDFFajlNev().clear();
  const QString eszamla = s.eszamla.trimmed().toUpper();
  if (eszamla == QLatin1String("ELECTRONIC")) {
    j.nemElerheto = true;
    return;
  }
  bool kesz = false;
  if (!eszamla.isEmpty() && eszamla != kEdi) {
    kesz = EszamlaPDFLetoltesHivas(s.id, true, mappa);
  } else {
    j.edi = j.edi || eszamla == kEdi;
    kesz = SzamlaNyomtatasMeghivas(s.id, QStringLiteral("PDFFile"), 0, mappa);
  }
  if (!kesz)
    EmailPDFFajlNev().clear();
  if (EmailPDFFajlNev().trimmed().isEmpty())
    j.hiba = true;
}

void nyomtatasSor(const TSzamlaSor& s) {
  if (s.tipus == QLatin1String("G")) {
    SzamlaNyomtatasMeghivas(s.id, QStringLiteral("Printer"), 0, QString());
    return;
  }
  const auto& blokk = FoablakAblakok().BlokkNyomtatas;
  if (!blokk)
    return;
  TNyomtatasAdatok a = SzamlaNyomtatasAdatok(s.id, QString(), false);
  a.Nyomtatas = true;
  a.Mod = 0;
  blokk(a);
}

QString zaroUzenet(const QString& szo, const TKotegJegyzet& j) {
  QString u = QStringLiteral("A számlák ") + szo + QStringLiteral(" befejeződött!");
  if (j.jogosultsag || j.nemElerheto || j.hiba)
    u += QStringLiteral("\r\r");
  if (j.jogosultsag)
    u += QStringLiteral("- ") + kCsakSajat + QLatin1Char('\r');
  if (j.hiba)
    u += QStringLiteral("- Egyes számlák PDF exportálása/letöltése nem sikerült, próbálja újra!\r");
  else if (j.nemElerheto)
    u += QStringLiteral("- A feltöltésre váró e-számlák PDF előképe még nem elérhető!\r");
  if (j.edi)
    u += QStringLiteral("\r- Figyelem, EDI típus esetén a most készült PDF másolat nem egyenértékű a hitelesített, "
                        "digitálisan aláírt, eredeti EDI e-számlával!\r");
  return u;
}

void elsoSorra(TSzamlanyilvForm& nyilv) {
  QTableView* g = nyilv.wwDBGrid1;
  if (g->model()->rowCount() > 0)
    g->setCurrentIndex(g->model()->index(0, std::max(0, g->currentIndex().column())));
}

}  // namespace

void KotegeltSzamlaNyomtatas(TSzamlanyilvForm& nyilv, bool pdf) {
  if (nyilv.SorDarab() == 0)
    return;
  const TKotegKor kor = kotegKor();
  if (kor == TKotegKor::Semmi || (!pdf && !NyomtatoEllenorzes()))
    return;
  QString mappa;
  if (pdf && (mappa = pdfMappaValasztas(&nyilv)).isEmpty())
    return;
  const bool masokE = kor == TKotegKor::Mind;
  const QString szo = pdf ? QStringLiteral("exportálása") : QStringLiteral("nyomtatása");
  if (!IgenNemKerdes(QStringLiteral("Biztosan szeretné ") +
                         (pdf ? QStringLiteral("PDF-be menteni") : QStringLiteral("kinyomtatni")) +
                         QStringLiteral(" a táblázatban látható ") +
                         (pdf ? QStringLiteral("gépi (A4-es) számlákat ebbe a mappába: ") + QDir::toNativeSeparators(mappa)
                              : QStringLiteral("gépi számlákat")) +
                         QStringLiteral("?\r(Az Igen gombra kattintva azonnal indul ") +
                         (pdf ? QStringLiteral("az exportálás") : QStringLiteral("a nyomtatás")) + QStringLiteral("!)"),
                     QStringLiteral("Kérdés")))
    return;
  QTableView* grid = nyilv.wwDBGrid1;
  grid->setUpdatesEnabled(false);
  const int darab = nyilv.SorDarab();
  if (FolyamatbanForm) {
    FolyamatbanForm->ProgressBar1->setRange(0, darab);
    FolyamatbanForm->ProgressBar1->setValue(0);
    FolyamatbanForm->ProgressBar1->setVisible(true);
    FolyamatbanForm->Mutat(QStringLiteral("Gépi számlák ") + szo + QStringLiteral(" folyamatban"), &nyilv);
  }
  nyilv.setEnabled(false);
  TKotegJegyzet j;
  {
    const auto vissza = qScopeGuard([&] {
      nyilv.setEnabled(true);
      if (FolyamatbanForm)
        FolyamatbanForm->Bezar();
      elsoSorra(nyilv);
      grid->setUpdatesEnabled(true);
    });
    for (int sor = 0; sor < darab; ++sor) {
      if (FolyamatbanForm)
        FolyamatbanForm->ProgressBar1->setValue(sor + 1);
      QApplication::processEvents();
      grid->setCurrentIndex(grid->model()->index(sor, 0));
      const TSzamlaSor s = AktualisSzamlaSor(nyilv);
      if (s.tipus != QLatin1String("G") && (pdf || s.tipus != QLatin1String("E")))
        continue;
      if (!masokE && !SajatBizonylat(s.tulajdonos)) {
        j.jogosultsag = true;
        continue;
      }
      if (pdf)
        pdfSor(s, mappa, j);
      else
        nyomtatasSor(s);
    }
  }
  TajekoztatoUzenet(zaroUzenet(szo, j));
  nyilv.PozicioID = 0;
  nyilv.Frissites();
}

void SzamlakKotegeltEmail(TSzamlanyilvForm& nyilv) {
  if (nyilv.SorDarab() == 0)
    return;
  const TKotegKor kor = kotegKor();
  if (kor == TKotegKor::Semmi)
    return;
  QString feltetel = kNemEdiGepi;
  int darab = nyilv.SorDarab();
  if (kor == TKotegKor::Sajat) {
    const QString sajat = sajatSzamlak();
    darab = RekordSzam(MainConnection, QStringLiteral("id"), QStringLiteral("tempszamlak"), sajat);
    if (RekordSzam(MainConnection, QStringLiteral("id"), QStringLiteral("tempszamlak"),
                   kNemEdiGepi + QStringLiteral(" and not (") + sajat + QLatin1Char(')')) > 0)
      TajekoztatoUzenet(kCsakSajat);
    feltetel += QStringLiteral(" and ") + sajat;
  }
  KotegeltEmailKuldes(true, true, darab,
                      QStringLiteral("select id,szamlaszam as bizonylatszam,eszamlafile,fizetendo,devizanem,"
                                     "tizedesbeallitasok,fizmodnyomt,esedekesseg,ugyfelid,ugyfelnev,"
                                     "ugyfelnev as hibanaplo from tempszamlak where ") +
                          feltetel,
                      QStringLiteral("SZAMLA"));
  nyilv.PozicioID = nyilv.AktualisID();
  nyilv.Frissites();
}

void SzamlaEmailKuldesAktualis(TSzamlanyilvForm& nyilv) {
  const TSzamlaSor s = AktualisSzamlaSor(nyilv);
  if (s.tipus != QLatin1String("G") || !JogosultsagEllenorzes(QStringLiteral("SZAMLA_ELOKEP")) ||
      !SajatBizonylatJogosultsag(QStringLiteral("USER_OWNVIEW"), s.tulajdonos, false))
    return;
  bool kuldve = false;
  if (!ediSzamla(s)) {
    Lekerdezes q(MainConnection);
    kuldve = SzamlaEmailKuldes(s.id, q);
  } else if (s.kikuldve == QLatin1String("T")) {
    FigyelmeztetoUzenet(QStringLiteral("A hitelesített, digitálisan aláírt EDI e-számlát a szolgáltató tárolja, így "
                                       "azt a szolgáltató felületéről tudja újraküldeni!"));
  } else if (s.navstatus >= 0 && s.navstatus <= 999) {
    FigyelmeztetoUzenet(QStringLiteral(
        "NAV adatszolgáltatással járó EDI e-számla esetén a számla küldése csak az adatszolgáltatás sikeres "
        "visszaigazolása után lehetséges!\rVárjon pár percet, míg a NAV visszaigazolja az adatszolgáltatás "
        "sikerességét!"));
  } else {
    kuldve = EDISzamlaKuldes(s.id, s.szam, s.eszamla, false, true, true);
  }
  if (kuldve) {
    nyilv.PozicioID = s.id;
    nyilv.Frissites();
  }
}

void Kikuldveallitas(TSzamlanyilvForm& nyilv, int szamlaId, bool jeloles) {
  const std::optional<TKotegKor> kor = kikuldveKor(nyilv, szamlaId);
  if (!kor)
    return;
  const TSzamlaSor s = AktualisSzamlaSor(nyilv);
  if (jeloles && szamlaId > 0 && ediSzamla(s)) {
    FigyelmeztetoUzenet(QStringLiteral("EDI e-számla esetén ez a funkció nem elérhető, mivel az ilyen számlák "
                                       "elektronikus kézbesítését az EDI számla szolgáltató automatikusan végzi!"));
    return;
  }
  if (s.id <= 0)
    return;
  if (s.tipus == QLatin1String("E") || s.tipus == QLatin1String("K")) {
    FigyelmeztetoUzenet(s.tipus == QLatin1String("E") ? QStringLiteral("Egyszerűsített számla esetén ez a funkció nem elérhető!")
                                                      : QStringLiteral("Kézi számla esetén ez a funkció nem elérhető!"));
    return;
  }
  const QString beallitas = jeloles ? QStringLiteral("kikuldve='T'") : QStringLiteral("kikuldve=null");
  const QString hiba = !jeloles && szamlaId > 0
                           ? QStringLiteral("Nem sikerült a számlát kiküldött állapotát visszavonni, próbálja újra!")
                           : QStringLiteral("Nem sikerült a számlát kiküldött állapotra állítani, próbálja újra!");
  if (szamlaId > 0) {
    // Only the invoice as listed, with its listed mark.
    TListazottModositas m;
    m.Beallitas = beallitas;
    m.Feltetel = QStringLiteral(" and coalesce(kikuldve,'')=coalesce(?,'')");
    m.FeltetelErtekek = {s.kikuldve};
    m.Hiba = hiba;
    if (!nyilv.ListazottModositas(m))
      return;
  } else {
    // Every listed invoice only while it stands as listed; the ones the
    // batch may mark get the mark.
    TListazottAllapotIras m;
    m.Tabla = QStringLiteral("szamla");
    m.MunkaTabla = QStringLiteral("tempszamlak");
    m.Allapot = QStringLiteral("%1buildno");
    m.Beallitas = beallitas;
    m.Iroando = kNemEdiGepi + (*kor == TKotegKor::Mind ? QString() : QStringLiteral(" and ") + sajatSzamlak());
    if (!ListazottAllapotIras(m, nyilv.ListaAzonositok()))
      FigyelmeztetoUzenet(hiba);
  }
  nyilv.PozicioID = s.id;
  nyilv.Frissites();
}

namespace {

// The row menu's item turns the mark of the selected invoice.
void kikuldveValtas(TSzamlanyilvForm& nyilv) {
  const TSzamlaSor s = AktualisSzamlaSor(nyilv);
  if (!kikuldveKor(nyilv, s.id))
    return;
  if (s.kikuldve != QLatin1String("T")) {
    Kikuldveallitas(nyilv, s.id, true);
    return;
  }
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy vissza kívánja vonni a kiválasztott számla e-mail küldés "
                                    "állapotát?"),
                     QStringLiteral("Kérdés")))
    return;
  if (ediSzamla(s) &&
      !IgenNemKerdes(QStringLiteral("Figyelem! Az e-mail küldés állapotának visszavonása EDI e-számla esetén "
                                    "egyáltalán nem javasolt!\rKérjük, hogy a művelet előtt mindenképpen konzultáljon "
                                    "az ügyfélszolgálattal!\rBiztos benne, hogy vissza kívánja vonni az EDI e-számla "
                                    "e-mail küldés állapotát?"),
                     QStringLiteral("Kérdés")))
    return;
  Kikuldveallitas(nyilv, s.id, false);
}

void mindKikuldve(TSzamlanyilvForm& nyilv) {
  if (kikuldveKor(nyilv, 0) &&
      IgenNemKerdes(QStringLiteral("Biztos benne, hogy a táblázatban látható összes számlát e-mailben kiküldöttnek "
                                   "kívánja jelölni?\r(A művelet tömegesen nem visszavonható!)"),
                    QStringLiteral("Kérdés")))
    Kikuldveallitas(nyilv, 0, true);
}

bool osszegMezo(const QString& mezo) {
  return mezo == QLatin1String("NETTO") || mezo == QLatin1String("AFA") || mezo == QLatin1String("BRUTTO") ||
         mezo == QLatin1String("KINTLEVOSEG");
}

}  // namespace

void SzamlakExcelExport(TSzamlanyilvForm& nyilv) {
  if (nyilv.SorDarab() == 0 || !JogosultsagEllenorzes(QStringLiteral("SZAMLALISTA_NYOMTATAS")))
    return;
  const QString fajl = ExportFajlValasztas(QStringLiteral("Számlák listája"));
  if (!fajl.isEmpty()) {
    TExportTabla t = NyilvExportTabla(nyilv, {QStringLiteral("UGYFELID")}, {}, {}, {});
    const bool egyDeviza = !nyilv.OsszesenDevizanem.trimmed().isEmpty();
    const double netto = nyilv.OsszesenNetto;
    const double base = nyilv.OsszesenNettoBase;
    t.Osszesito = [egyDeviza, netto, base](const TExportOszlop& o, const QString& tartomany) -> QVariant {
      if (o.Mezo == QLatin1String("ARFOLYAM"))
        return egyDeviza && netto != 0 ? QVariant(std::round(base / netto * 10000) / 10000) : QVariant();
      if (o.Formatum.isEmpty() || (!egyDeviza && osszegMezo(o.Mezo)))
        return {};
      return QStringLiteral("=SUM(") + tartomany + QLatin1Char(')');
    };
    ExportIras(t, fajl);
  }
  elsoSorra(nyilv);
}

void SzamlanyilvKotegeltMuveletek(TSzamlanyilvForm& nyilv) {
  TSzamlanyilvForm* n = &nyilv;
  const auto p = [n](const char* nev, const char* felirat, const QKeySequence& billentyu, std::function<void()> munka) {
    QAction* a = n->Parancs(QString::fromLatin1(nev), QString::fromUtf8(felirat), billentyu);
    n->SorosParancs(a, std::move(munka));
    return a;
  };
  p("KotegeltNyomtatasAct", "Számlák kötegelt nyomtatása", {}, [n] { KotegeltSzamlaNyomtatas(*n, false); });
  p("KotegeltPDFAct", "Számlák kötegelt mentése PDF-be", {}, [n] { KotegeltSzamlaNyomtatas(*n, true); });
  p("KotegeltEmailAct", "Számlák kötegelt e-mail küldése", {}, [n] { SzamlakKotegeltEmail(*n); });
  p("EmailKuldSzamlaAct", "Számla küldése", Qt::Key_F11, [n] { SzamlaEmailKuldesAktualis(*n); });
  p("KikuldveJelolesJobbGombMenu", "E-mailben küldöttnek jelölés", {}, [n] { kikuldveValtas(*n); });
  p("Kivlasztottszmla1", "Kiválasztott számla", {}, [n] { Kikuldveallitas(*n, n->AktualisID(), true); });
  p("Mindenszmla1", "Aktuális táblázat alapján", {}, [n] { mindKikuldve(*n); });
  TNyilvantartasKeret::ParancsBekotes(nyilv.ExcelAct, [n] { SzamlakExcelExport(*n); });
}
