#include "common/foablakhivasok.h"

#include <QFile>
#include <QDialog>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "common/eszamlapdf.h"
#include "common/kozos.h"
#include "common/nyomtatas.h"
#include "platform/db/lekerdezes.h"
#include "platform/report/riportkimenet.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kKotegeltTabla = QStringLiteral("tempkotegeltemailkuldes");

bool szamlaAdatFajlKell(const QString& cel, const QString& csatolmany) {
  const QString c = cel.toUpper();
  return !csatolmany.trimmed().isEmpty() &&
         (c == QStringLiteral("SZÁMLA KÜLDÉSE") || c == QStringLiteral("ELEKTRONIKUS SZÁMLA KÜLDÉSE")) &&
         BeallitasOlvas(QStringLiteral("Szamla email kuldes formatum"), QStringLiteral("PDF")) ==
             QLatin1String("PDF-XML");
}

int adatlapMeghivas(const std::function<std::unique_ptr<TAdatlapForm>(const TAdatlapAdatok&)>& gyar,
                    const QString& ablakNev, const TAdatlapAdatok& adatok) {
  if (!gyar || AblakHatterbenNyitva({ablakNev}))
    return 0;
  try {
    const std::unique_ptr<TAdatlapForm> ablak = gyar(adatok);
    return ModalMutat(ablak.get()) == QDialog::Accepted ? ablak->MentettID : 0;
  } catch (const std::exception&) {
    MegszakadtKapcsolatTovabb();
    return 0;
  }
}

// Prints the invoice into a PDF for the export, with the fonts not embedded;
// the printing's errors leave no file.
void szamlaPDFNyomtatas(int szamlaId, const QString& tipusinfo) {
  const TFoablakAblakok& a = FoablakAblakok();
  const bool egyszerusitett = tipusinfo == QLatin1String("E");
  const auto& nyomtatas = egyszerusitett ? a.BlokkNyomtatas : a.SzamlaNyomtatas;
  if (!nyomtatas)
    return;
  const TNyomtatasAdatok adatok = SzamlaNyomtatasAdatok(szamlaId, QStringLiteral("PDFFile-CashBook"), !egyszerusitett);
  PDFBeallitasok& opciok = PDFOpciok();
  const bool beagyazas = opciok.betuBeagyazas;
  opciok.betuBeagyazas = false;
  try {
    nyomtatas(adatok);
  } catch (const std::exception&) {
    opciok.betuBeagyazas = beagyazas;
    EmailPDFFajlNev().clear();
    MegszakadtKapcsolatTovabb();
  }
  opciok.betuBeagyazas = beagyazas;
}

}  // namespace

TNyomtatasAdatok SzamlaNyomtatasAdatok(int szamlaId, const QString& eszkoz, bool termekdijjal) {
  TNyomtatasAdatok adatok;
  adatok.BizonylatID = szamlaId;
  adatok.Eszkoz = eszkoz;
  adatok.FejTabla = QStringLiteral("szamla");
  adatok.TetelTabla = QStringLiteral("biztetel");
  if (termekdijjal && TermekdijHasznalatban())
    adatok.TermekdijTabla = QStringLiteral("termekdij_szamla");
  return adatok;
}

QString SzamlaAdatFajlNev(const QString& bizonylatszam) {
  const QString mappa = EmailFajlMappa();
  return mappa.isEmpty() ? QString() : mappa + FajlnevTisztitas(bizonylatszam).remove(QLatin1Char('.')) + QStringLiteral("._xml");
}

QString SzamlaAdatFajl(const QString& bizonylatszam) {
  const auto& export_ = FoablakAblakok().SzamlaAdatExport;
  const QString fajl = SzamlaAdatFajlNev(bizonylatszam);
  if (!export_ || fajl.isEmpty())
    return QString();
  FajlTorlesHaLetezik(fajl);
  if (!export_(bizonylatszam, fajl))
    return QString();
  SajatFajl(fajl);
  return fajl;
}

bool EmailKuldes(int partnerId, const QString& cimzett, const QString& kapcsolattarto, const QString& partnerNev,
                 const QString& cel, const QString& targy, const QString& csatolmany, const QString& bizonylatszam,
                 const QString& fizetendo, const QString& fizmod, const QString& hatarido) {
  const auto& gyar = FoablakAblakok().EmailKuldesForm;
  if (!gyar || AblakHatterbenNyitva({QStringLiteral("EmailKuldesForm")}))
    return false;
  TEmailKuldesAdatok adatok;
  adatok.PartnerID = partnerId;
  adatok.Cimzett = cimzett.trimmed();
  adatok.Kapcsolattarto = kapcsolattarto.trimmed();
  adatok.PartnerNev = partnerNev.trimmed();
  adatok.Cel = cel;
  adatok.Targy = targy;
  adatok.Bizonylatszam = bizonylatszam.trimmed();
  adatok.Fizetendo = fizetendo.trimmed();
  adatok.Fizmod = fizmod.trimmed();
  adatok.Hatarido = hatarido.trimmed();
  if (!csatolmany.trimmed().isEmpty())
    adatok.Csatolmanyok << csatolmany;
  if (szamlaAdatFajlKell(cel, csatolmany)) {
    const QString fajl = SzamlaAdatFajl(adatok.Bizonylatszam);
    if (!fajl.isEmpty())
      adatok.Csatolmanyok << fajl;
  }
  const std::unique_ptr<QDialog> ablak = gyar(adatok);
  return ModalMutat(ablak.get()) == QDialog::Accepted;
}

void KotegeltEmailKuldes(bool kihagyottFigyelmeztetes, bool sorKell, int vartDarab, const QString& lekerdezes,
                         const QString& fajta) {
  const TFoablakAblakok& a = FoablakAblakok();
  if ((sorKell && vartDarab <= 0) || !a.EmailKuldesForm || !a.EmailKuldesKotegeltForm)
    return;
  if (AblakHatterbenNyitva({QStringLiteral("EmailKuldesForm"), QStringLiteral("EmailKuldesKotegeltForm")}))
    return;
  int darab = 0;
  try {
    TempTablaTorles(MainConnection, kKotegeltTabla);
    Lekerdezes q(MainConnection);
    q.ExecSQL(QStringLiteral("create temp table ") + kKotegeltTabla + QStringLiteral(" as ") + lekerdezes);
    q.ExecSQL(QStringLiteral("update ") + kKotegeltTabla + QStringLiteral(" set hibanaplo='Kiküldésre vár'"));
    darab = RekordSzam(MainConnection, QStringLiteral("id"), kKotegeltTabla, QString());
  } catch (const AdatbazisHiba&) {
    FigyelmeztetoUzenet(fajta == QLatin1String("SZAMLA")
                            ? QStringLiteral("A számlák kötegelt e-mail küldéséhez történő adatgyűjtés nem sikerült!")
                            : QStringLiteral("A díjbekérők kötegelt e-mail küldéséhez történő adatgyűjtés nem sikerült!"));
    return;
  }
  if (kihagyottFigyelmeztetes && darab < vartDarab)
    FigyelmeztetoUzenet(QStringLiteral("A kézi számlatömbös számlák, az egyszerűsített számlák és az EDI e-számlák "
                                       "kiküldése e-mailben nem lehetséges, ezért azok automatikusan kihagyásra "
                                       "kerülnek!"));
  TEmailKuldesAdatok rejtett;
  rejtett.BeallitasUtotag = QStringLiteral(" CEG") + QString::number(Foablak().CegID);
  // The batch window sends through the hidden e-mail window.
  const std::unique_ptr<QDialog> emailAblak = a.EmailKuldesForm(rejtett);
  const std::unique_ptr<QDialog> kotegelt = a.EmailKuldesKotegeltForm(fajta);
  ModalMutat(kotegelt.get());
  EmailFajlMappaTorles();
}

void GarancialevelMeghivas(const QString& fajta, int bizonylatId, const QDate& kelt, const QDate& masodikDatum,
                           bool csakGaranciaval) {
  const auto& gyar = FoablakAblakok().GarancialevelnyomtForm;
  if (!gyar)
    return;
  if (csakGaranciaval) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select szt.id from biztetel szt, termek t where szt.termekid=t.id and t.garancia is not "
                          "null and szt.mennyiseg>0 and szt.fejtipus=? and szt.fejid=?"),
           {fajta, bizonylatId});
    const bool van = !q.Eof();
    q.Close();
    if (!van)
      return;
  }
  const std::unique_ptr<QDialog> ablak = gyar(TGarancialevelAdatok{fajta, bizonylatId, kelt, masodikDatum});
  ModalMutat(ablak.get());
}

int PartnerAdatlapMeghivas(const QString& hivoForm, int partnerId, int masolandoId) {
  return adatlapMeghivas(FoablakAblakok().PartnerszerkForm, QStringLiteral("PartnerszerkForm"),
                         TAdatlapAdatok{hivoForm, partnerId, masolandoId});
}

int TermekAdatlapMeghivas(const QString& hivoForm, int termekId, int masolandoId) {
  return adatlapMeghivas(FoablakAblakok().TermekszerkForm, QStringLiteral("TermekszerkForm"),
                         TAdatlapAdatok{hivoForm, termekId, masolandoId});
}

void BejovoSzamlabolBevetelezes(int bejovoSzamlaId, const QString& devizanem, double arfolyam) {
  const auto& gyar = FoablakAblakok().BevetelezesKiallitForm;
  if (!gyar || bejovoSzamlaId <= 0 || !JogosultsagEllenorzes(QStringLiteral("BEVETBIZONYLAT_UJ")))
    return;
  if (!TizedesbeallitasokEllenorzes(TizedesbeallitasokLekerdezes(bejovoSzamlaId, QStringLiteral("bejovoszamla")),
                                    devizanem, true))
    return;
  if (AblakHatterbenNyitva({QStringLiteral("BevetelezesKiallitForm"), QStringLiteral("BizonylatKiallitTetelForm")}))
    return;
  TBevetelezesAdatok adatok;
  adatok.ForrasID = bejovoSzamlaId;
  adatok.ForrasTipus = QStringLiteral("BEJOVOSZAMLA");
  adatok.Arfolyam = arfolyam;
  const std::unique_ptr<QDialog> ablak = gyar(adatok);
  ModalMutat(ablak.get());
}

QString CashBookSzamlaPDFExport(int szamlaId, const QString& tipusinfo, const QString& eszamlafile) {
  QString& pdf = EmailPDFFajlNev();
  pdf.clear();
  const QString feltoltott = eszamlafile.trimmed().toUpper();
  if (!feltoltott.isEmpty() && feltoltott != QLatin1String("ELECTRONIC") && feltoltott != QLatin1String("EDI-INVOICE")) {
    if (!EszamlaPDFLetoltesHivas(szamlaId, true, QString()))
      pdf.clear();
  } else {
    szamlaPDFNyomtatas(szamlaId, tipusinfo);
  }
  if (pdf.trimmed().isEmpty())
    return QString();
  QFile fajl(pdf);
  if (!fajl.open(QIODevice::ReadOnly))
    return QString();
  return QString::fromLatin1(fajl.readAll().toBase64());
}
