// The invoice window's customer and issuer: the partner commands, the
// customer text from the address row, the document address editor, and the
// issuer block by supplier profile or company settings.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "common/beallitasok.h"
#include "common/cimbontas.h"
#include "common/foablakhivasok.h"
#include "common/forditas.h"
#include "common/keszlet.h"
#include "common/kiallitas.h"
#include "common/kintlevoseg.h"
#include "documents/szamlakiallit.h"
#include "masterdata/nyilvantartasok.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

const QString kHivoNev = QStringLiteral("SzamlaKiallitForm");

QString alapOrszag() { return BeallitasOlvas(QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország")); }

QString nagyTrim(const QString& s) { return s.trimmed().toUpper(); }

// The address row of the working copy, by its table name on the connection.
TCimbontasSor cimbontasSor() { return {MunkaTablaNev(SzamlaCimbontasMunkaTabla), 0, QStringLiteral("S")}; }

}  // namespace

// ---- partner commands ----

void TSzamlaKiallitForm::UgyfelTallozas(const QString& keresoSzoveg) {
  TPartnerValasztas v;
  v.KivalasztasID = FejErtek(QStringLiteral("UGYFELID")).toInt();
  v.KeresoSzoveg = keresoSzoveg;
  if (v.KivalasztasID <= 0)
    v.KeresettNev = DBUgyfelnev->text();
  if (!PartnerValasztas(v))
    return;
  UgyfelAdatokBeallitasa(v.ID, 0, true, true);
  IntelligensFelajanlasFunkcio(v.ID);
  VevoKintlevosegFigyelmeztetes(v.ID, Allapot.ForrasTipus == QLatin1String("DIJBEKERO") ? Allapot.ForrasID : 0);
}

void TSzamlaKiallitForm::UjPartner() {
  if (!JogosultsagEllenorzes(QStringLiteral("PARTNER_UJ")))
    return;
  const int id = PartnerAdatlapMeghivas(kHivoNev, 0, 0);
  if (id > 0)
    UgyfelAdatokBeallitasa(id, 0, true, true);
}

void TSzamlaKiallitForm::PartnerAdatlap() {
  const int id = FejErtek(QStringLiteral("UGYFELID")).toInt();
  if (id <= 0) {
    FigyelmeztetoUzenet(!DBUgyfelnev->text().trimmed().isEmpty()
                            ? QStringLiteral("Ennek a partnernek jelenleg nincs adatlapja!")
                            : QStringLiteral("A Keresés gombra kattintva előbb válasszon ki egy partnert!"));
    return;
  }
  if (!JogosultsagEllenorzes(QStringLiteral("PARTNER_MEGTEKINT")))
    return;
  if (PartnerAdatlapMeghivas(kHivoNev, id, 0) > 0)
    UgyfelAdatokBeallitasa(id, 0, true, true);
}

void TSzamlaKiallitForm::UgyfelcimSzerkesztes() {
  if (!isEnabled() || Allapot.KiallitasMod == KiallitasStorno)
    return;
  if (DBUgyfelnev->text().trimmed().isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("Kérem, először adja meg a partner nevét!"));
    return;
  }
  QVariantMap rekord;
  const TCimbontasSor sor = cimbontasSor();
  if (!CimbontasSzerkesztes(QStringLiteral("V"), rekord, FejErtek(QStringLiteral("UGYFELID")).toInt(),
                            DBUgyfeladatok->toPlainText(), &sor))
    return;
  Ugyfelcimkijelzes();
  FejMegjelenites();
  focusNextChild();
}

// ---- taking a partner ----

void TSzamlaKiallitForm::UgyfelAdatokBeallitasa(int ugyfelId, int rendelesId, bool tipusBeallitas,
                                                bool fizmodBeallitas) {
  if (ugyfelId <= 0)
    return;
  Lekerdezes q(MainConnection);
  if (rendelesId > 0)
    q.Open(QStringLiteral("select u.id, u.szamlazasimod, m.ugyfelnev as szlanev, m.szlaorszag, m.szlairsz, m.szlavaros, "
                          "m.szlacim, m.fizmodkod, m.adoszam, m.euadoszam, m.posnev, m.posorszag, m.posirsz, m.posvaros, "
                          "m.poscim, u.megjegyzesszla from ugyfel u, megrendeles m where m.ugyfelid = u.id and m.id = ?"),
           {rendelesId});
  else
    q.Open(QStringLiteral("select id, szlanev, szlaorszag, szlairsz, szlavaros, szlacim, fizmodkod, adoszam, euadoszam, "
                          "szamlazasimod, posnev, posorszag, posirsz, posvaros, poscim, megjegyzesszla "
                          "from ugyfel where id = ?"),
           {ugyfelId});
  if (q.Eof())
    return;
  const auto mezo = [&q](const char* nev) { return q.AsString(QString::fromLatin1(nev)).trimmed(); };
  if (tipusBeallitas) {
    const QString mod = mezo("szamlazasimod");
    const QString tipus = mod == QLatin1String("P")   ? QStringLiteral("Papír")
                          : mod == QLatin1String("E") ? QStringLiteral("NAV e-számla")
                          : mod == QLatin1String("D") ? QStringLiteral("EDI e-számla")
                                                      : QString();
    if (!tipus.isEmpty())
      ComboSzamlazasiMod->setCurrentText(tipus);
  }
  FejIras(QStringLiteral("UGYFELNEV"), q.AsString(QStringLiteral("szlanev")));
  FejIras(QStringLiteral("UGYFELID"), ugyfelId);
  QString lent = mezo("megjegyzesszla");
  const QString nev = mezo("szlanev");
  const bool postaCim = !mezo("posirsz").isEmpty() && !mezo("posvaros").isEmpty() && !mezo("poscim").isEmpty();
  const bool eltero = nagyTrim(mezo("posnev")) != nagyTrim(nev) || nagyTrim(mezo("posorszag")) != nagyTrim(mezo("szlaorszag")) ||
                      nagyTrim(mezo("posirsz")) != nagyTrim(mezo("szlairsz")) ||
                      nagyTrim(mezo("posvaros")) != nagyTrim(mezo("szlavaros")) ||
                      nagyTrim(mezo("poscim")) != nagyTrim(mezo("szlacim"));
  if (postaCim && eltero &&
      BeallitasOlvas(QStringLiteral("Szállítási cím nyomtatása a számlán"), QStringLiteral("0")) == QLatin1String("1")) {
    Allapot.CimkePostazasiCim = ForditasLekerdezes(159, FejErtek(QStringLiteral("NYELVELSO")).toInt(),
                                                   FejErtek(QStringLiteral("NYELVMASOD")).toInt()) +
                                QLatin1Char(':');
    lent += QStringLiteral("\r\n") + Allapot.CimkePostazasiCim + QStringLiteral("\r\n");
    if (!mezo("posnev").isEmpty() && nagyTrim(mezo("posnev")) != nagyTrim(nev))
      lent += mezo("posnev") + QStringLiteral("\r\n");
    lent += mezo("posirsz") + QLatin1Char(' ') + mezo("posvaros");
    if (nagyTrim(mezo("posorszag")) != alapOrszag().toUpper())
      lent += QStringLiteral(", ") + mezo("posorszag");
    lent += QStringLiteral("\r\n") + mezo("poscim");
  }
  Lekerdezes sor(MainConnection);
  CimbontasSorLetrehozas(sor, cimbontasSor(), false);
  if (sor.Active()) {
    sor.ExecSQL(QStringLiteral("update tempszamlacimbontas set VEVOADATOK = 'T', VEVO_ORSZAG = ?, VEVO_IRSZ = ?, "
                               "VEVO_VAROS = ?, VEVO_UTCA = ?, VEVO_ADOSZAM = ?, VEVO_EUADOSZAM = ?, VEVO_EGYEBLENT = ?"),
                {mezo("szlaorszag"), mezo("szlairsz"), mezo("szlavaros"), mezo("szlacim"), mezo("adoszam"),
                 mezo("euadoszam"), lent.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(lent)});
  }
  Ugyfelcimkijelzes();
  const int fizmod = q.AsInteger(QStringLiteral("fizmodkod"));
  if (fizmodBeallitas && fizmod > 0 && fizmod != FejErtek(QStringLiteral("FIZMODKOD")).toInt()) {
    FejIras(QStringLiteral("FIZMODKOD"), fizmod);
    FejMegjelenites();
    DBFizmodkodChange();
  }
  FejMegjelenites();
  setEnabled(true);
  DBFizmodkod->setFocus();
}

void TSzamlaKiallitForm::Ugyfelcimkijelzes() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from tempszamlacimbontas"));
  if (q.Eof() || q.AsString(QStringLiteral("VEVOADATOK")) != QLatin1String("T"))
    return;
  const int nyelv1 = FejErtek(QStringLiteral("NYELVELSO")).toInt();
  const int nyelv2 = FejErtek(QStringLiteral("NYELVMASOD")).toInt();
  Allapot.CimkeAdoszam = ForditasLekerdezes(34, nyelv1, nyelv2) + QLatin1Char(':');
  Allapot.CimkeEUAdoszam = ForditasLekerdezes(35, nyelv1, nyelv2) + QLatin1Char(':');
  const QString orszag = q.AsString(QStringLiteral("VEVO_ORSZAG"));
  QString szoveg = q.AsString(QStringLiteral("VEVO_IRSZ")) + QLatin1Char(' ') + q.AsString(QStringLiteral("VEVO_VAROS"));
  if (orszag != alapOrszag())
    szoveg += QStringLiteral(", ") + orszag;
  szoveg += QStringLiteral("\r\n") + q.AsString(QStringLiteral("VEVO_UTCA"));
  const QString adoszam = q.AsString(QStringLiteral("VEVO_ADOSZAM"));
  if (!adoszam.trimmed().isEmpty())
    szoveg += QStringLiteral("\r\n") + Allapot.CimkeAdoszam + QLatin1Char(' ') + adoszam;
  const QString euAdoszam = q.AsString(QStringLiteral("VEVO_EUADOSZAM"));
  if (!euAdoszam.trimmed().isEmpty())
    szoveg += QStringLiteral("\r\n") + Allapot.CimkeEUAdoszam + QLatin1Char(' ') + euAdoszam;
  const QString lent = q.AsString(QStringLiteral("VEVO_EGYEBLENT"));
  if (!lent.isEmpty())
    szoveg += QStringLiteral("\r\n") + lent;
  FejIras(QStringLiteral("UGYFELADATOK"), szoveg);
  DBUgyfeladatok->setPlainText(szoveg);
}

void TSzamlaKiallitForm::IntelligensFelajanlasFunkcio(int ugyfelId) {
  if (Allapot.ForrasID != 0 || ugyfelId <= 0 ||
      BeallitasOlvas(QStringLiteral("EU adomentes eszleles"), QStringLiteral("0")) != QLatin1String("1"))
    return;
  Lekerdezes q(MainConnection);
  IntelligensFelajanlasLekerdezes(q, QStringLiteral("szamla,teljigazolas,szallitolevel,munkalap,dijbekero,arajanlat"),
                                  ugyfelId);
  if (!q.Active() || q.Eof())
    return;
  const int nyelv1 = q.AsInteger(QStringLiteral("NYELVELSO"));
  const int nyelv2 = q.AsInteger(QStringLiteral("NYELVMASOD"));
  if (nyelv1 != FejErtek(QStringLiteral("NYELVELSO")).toInt() || nyelv2 != FejErtek(QStringLiteral("NYELVMASOD")).toInt()) {
    FejIras(QStringLiteral("NYELVELSO"), nyelv1);
    FejIras(QStringLiteral("NYELVMASOD"), nyelv2);
    NyelvValtozas();
  }
  const QString deviza = q.AsString(QStringLiteral("DEVIZANEM"));
  if (!deviza.isEmpty() && deviza.toUpper() != DBDevizanem->currentText().toUpper()) {
    Allapot.ElozoDevizanem = DBDevizanem->currentText();
    FejIras(QStringLiteral("DEVIZANEM"), deviza);
    if (!DBDevizanemChange())
      FejIras(QStringLiteral("DEVIZANEM"), Allapot.ElozoDevizanem);
    FejMegjelenites();
    if (Arfolyam() == 0 && EditArfolyam->isEnabled())
      EditArfolyam->setFocus();
  }
}

// ---- the issuer ----

void TSzamlaKiallitForm::SzallitoiprofilValasztas(int profilId) {
  if (Allapot.KiallitasMod == KiallitasStorno) {
    FigyelmeztetoUzenet(
        QStringLiteral("Érvénytelenítő számla kiállítása esetén a szállítói profil nem változtatható meg!"));
    return;
  }
  SzallitoiprofilBeallitasa(profilId);
}

void TSzamlaKiallitForm::SzallitoiprofilBeallitasa(int profilId) {
  if (profilId > 0) {
    Lekerdezes profil(MainConnection);
    profil.Open(QStringLiteral("select * from SZALLITOIPROFIL where ID = ?"), {profilId});
    if (!profil.Eof()) {
      const TCimbontasSor sor = cimbontasSor();
      Lekerdezes letrehozas(MainConnection);
      CimbontasSorLetrehozas(letrehozas, sor, false);
      QString blokk;
      KiallitoCimblokk(FejErtek(QStringLiteral("NYELVELSO")).toInt(), FejErtek(QStringLiteral("NYELVMASOD")).toInt(),
                       QString(), QString(), QString(), &profil, true, &sor, false, blokk);
      FejIras(QStringLiteral("KIALLITOADATOK"), blokk);
    }
  } else if (profilId == 0) {
    KiallitoAdatokErtekadasa();
  }
  Allapot.SzallitoiProfilID = profilId;
  FejMegjelenites();
}

void TSzamlaKiallitForm::KiallitoAdatokErtekadasa() {
  if (Allapot.KiallitoAdatokRogzitve)
    return;
  FejIras(QStringLiteral("KIALLITOADATOK"), QString());
  if (!CegCimEllenorzes())
    return;
  Lekerdezes deviza(MainConnection);
  deviza.Open(QStringLiteral("select BANKSZAMLASZAM, BANKNEVE, SWIFT from DEVIZANEM where MEGNEVEZES = ?"),
              {FejErtek(QStringLiteral("DEVIZANEM"))});
  const TCimbontasSor sor = cimbontasSor();
  Lekerdezes letrehozas(MainConnection);
  CimbontasSorLetrehozas(letrehozas, sor, false);
  QString blokk;
  KiallitoCimblokk(FejErtek(QStringLiteral("NYELVELSO")).toInt(), FejErtek(QStringLiteral("NYELVMASOD")).toInt(),
                   deviza.Eof() ? QString() : deviza.AsString(QStringLiteral("BANKSZAMLASZAM")),
                   deviza.Eof() ? QString() : deviza.AsString(QStringLiteral("BANKNEVE")),
                   deviza.Eof() ? QString() : deviza.AsString(QStringLiteral("SWIFT")), nullptr, false, &sor, false, blokk);
  FejIras(QStringLiteral("KIALLITOADATOK"), blokk);
}
