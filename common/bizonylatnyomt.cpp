/*
 * Builds the shared parts of a stock document's print and gives the print out to the preview or
 * the printer. BizonylatNyomtatasMenete runs the whole course: checks, the caller's builder,
 * printer setup, output. The other functions serve such a builder: the loaders fill a
 * TBizonylatNyomtAdatok from the database, and the layout functions turn it into regions, item
 * rows and totals. Table names are joined into the SQL text, so BizonylatNyomtTablakIsmertek has
 * to be asked before anything is loaded.
 */
#include "common/bizonylatnyomt.h"

#include "common/beallitasok.h"
#include "common/bizonylatriport.h"
#include "common/keszlet.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "platform/ui/uzenetek.h"

namespace {

constexpr double kSor = 3.6;  // one 8 pt line

bool igaz(const char* kulcs, const char* alap) {
  return BeallitasOlvas(QString::fromUtf8(kulcs), QString::fromUtf8(alap)) == QLatin1String("1");
}

}  // namespace

// The settings are read once, here, so one object stays the same through a whole print. Keret is
// tested the other way round: any value but "0" turns the frame on, where the other switches need
// exactly "1".
TBizonylatNyomtBeallitasok::TBizonylatNyomtBeallitasok()
    : FejlecMindenOldalon(igaz("Fejléc minden oldalon", "0")),
      TetelnevVastag(igaz("Tételnév vastag kiemelés", "1")),
      MegjegyzesDolt(igaz("Tétel megjegyzés italic", "1")),
      Racsozas(igaz("Bizonylat rácsozás", "1")),
      Keret(BeallitasOlvas(QStringLiteral("Keret megjelenitese"), QStringLiteral("0")) != QLatin1String("0")),
      SorSzamozas(igaz("Bizonylat sorok sorszamozasa", "1")),
      Keszito(igaz("Keszito nyomtatása a bizonylaton", "0")),
      MennyisegOsszegzes(igaz("Mennyisegek osszegzese", "0")),
      FejlecSzin(WinSzin(EgeszSzamSzovegbol(
          BeallitasOlvas(QStringLiteral("Bizonylat nyomtatás brush"), QStringLiteral("16309203"))))) {}

// Case does not matter, and the header and line tables are checked separately, each against its
// own stored and working name. Table names cannot be bound as SQL parameters, hence the comparison
// with known ones.
bool BizonylatNyomtTablakIsmertek(const QString& fejTabla, const QString& tetelTabla, const QString& taroltFej,
                                  const QString& munkaFej, const QString& munkaTetel, const QString& taroltTetel) {
  const auto egyike = [](const QString& tabla, const QString& tarolt, const QString& munka) {
    return tabla.compare(tarolt, Qt::CaseInsensitive) == 0 || tabla.compare(munka, Qt::CaseInsensitive) == 0;
  };
  return egyike(fejTabla, taroltFej, munkaFej) && egyike(tetelTabla, taroltTetel, munkaTetel);
}

bool BizonylatNyomtAdatokBetoltese(TBizonylatNyomtAdatok& a, int id, const QString& fejTabla, const QString& tetelTabla,
                                   const QString& fejTipus, const QString& tetelOszlopok, bool polchely,
                                   const TBizonylatNyomtBeallitasok& b) {
  // tetelOszlopok is put straight before the next column, so it must be empty or end with a comma.
  // Without shelf locations the product code is selected under the same name, so the layout reads
  // one column in both cases. Both where clauses take the kind first and the id second, which lets
  // one list of values serve the lines and the quantity sum.
  const QString tetel = MunkaTablaNev(tetelTabla);
  return BizonylatNyomtAdatokLekerdezese(
      a, id, fejTabla,
      QStringLiteral("select t.*, ") + tetelOszlopok +
          (polchely ? QStringLiteral("(select p.azonosito from polchely p where p.raktarid=t.raktarid and "
                                     "p.termekid=t.termekid) as polchelyazonosito, ")
                    : QStringLiteral("t.termekkod as polchelyazonosito, ")) +
          QStringLiteral("(select a.rovidnev from afakulcs a where a.id=t.afakod) afabetukod, (select r.megnevezes "
                         "from raktar r where r.id=t.raktarid) raktarneve from ") +
          tetel + QStringLiteral(" t where t.fejtipus=? and t.fejid=? order by t.id"),
      tetel + QStringLiteral(" where fejtipus=? and fejid=?"), {fejTipus, id}, b);
}

bool BizonylatNyomtAdatokLekerdezese(TBizonylatNyomtAdatok& a, int id, const QString& fejTabla,
                                     const QString& tetelSQL, const QString& tetelForras,
                                     const QVariantList& tetelErtekek, const TBizonylatNyomtBeallitasok& b) {
  a.fej = RiportElsoSor(RiportLekerdezes(QStringLiteral("select * from ") + MunkaTablaNev(fejTabla) +
                                             QStringLiteral(" where id=?"),
                                         {id}));
  // With no header row nothing more is read, and the other fields of a stay as they were.
  if (a.fej.isEmpty())
    return false;
  a.tetelek = std::make_shared<RiportAdatok>(RiportLekerdezes(tetelSQL, tetelErtekek));
  a.logo = LogoKep(a.fej.value(QStringLiteral("LOGOID")).toInt());
  const QString login = a.fej.value(QStringLiteral("FELHASZNALONEV")).toString().trimmed();
  if (!login.isEmpty() && b.Keszito)
    a.keszitoNev = KeszitoTeljesNev(login);
  // A single line needs no sum. Grouping by unit shows whether the lines can be added: 5 db and 7
  // db give one row and, at two decimals, "12,00|db"; 5 db and 2 kg give two rows, and the sum
  // stays empty.
  if (b.MennyisegOsszegzes && a.tetelek->SorSzam() > 1) {
    const RiportAdatok osszeg = RiportLekerdezes(
        QStringLiteral("select sum(mennyiseg) summennyiseg, mee from ") + tetelForras + QStringLiteral(" group by mee"),
        tetelErtekek);
    quint8 menny = 2, ear = 0, resz = 0, veg = 0;
    TizedesBeallitasokBontasa(a.fej.value(QStringLiteral("TIZEDESBEALLITASOK")).toString(), menny, ear, resz, veg);
    if (osszeg.SorSzam() == 1)
      a.mennyisegOsszeg = SzamFormazas(osszeg.Ertek(0, QStringLiteral("SUMMENNYISEG")).toDouble(), menny) +
                          QLatin1Char('|') + osszeg.Ertek(0, QStringLiteral("MEE")).toString();
  }
  return true;
}

QList<std::pair<QString, double>> BizonylatKodOszlopok(bool termekkod, bool cikkszam, bool vtsz, double balX,
                                                       double jobbX, double& szelesseg) {
  QList<std::pair<QString, double>> kodok;
  const std::pair<bool, const char*> lathatok[] = {{termekkod, "TERMEKKOD"}, {cikkszam, "CIKKSZAM"}, {vtsz, "VTSZ"}};
  int darab = 0;
  for (const auto& [lathato, mezo] : lathatok)
    darab += lathato ? 1 : 0;
  // Each column gives up one gap, and one more stays free before jobbX. Two columns between 10 and
  // 90 are (90 - 0.264 - 10) / 2 - 0.264 = 39.604 wide and start at 10 and 49.868. With none shown
  // the division is skipped, and the empty list later selects the one-line item row.
  szelesseg = darab == 0 ? 0 : (jobbX - BizonylatOszlopkoz - balX) / darab - BizonylatOszlopkoz;
  double x = balX;
  for (const auto& [lathato, mezo] : lathatok)
    if (lathato) {
      kodok << std::pair{QString::fromLatin1(mezo), x};
      x += szelesseg + BizonylatOszlopkoz;
    }
  return kodok;
}

// With code columns the row has two lines, the name at 0.6 and the codes, quantity and unit at
// 4.2; without them everything stands at 0.6. The caller needs the returned top to put its prices
// beside the quantity.
double BizonylatTetelEleje(RiportSav& reszlet, const TBizonylatTetelHely& hely, const TBizonylatNyomtBeallitasok& b,
                           const TBizonylatRiportAllapotMutato& allapot, const QString& nevMezo,
                           quint8 mennyTiz) {
  RiportSav& s = reszlet;
  BizonylatTetelVonal(s, b.Racsozas, allapot);
  const bool vanKod = !hely.kodok.isEmpty();
  const double y0 = 0.6;
  const double sorY = y0 + (vanKod ? kSor : 0);
  if (b.SorSzamozas)
    s.Kifejezes({0, y0, hely.sorszamW, kSor}, [](const RiportKornyezet& k) { return QString::number(k.sor + 1) + QLatin1Char('.'); })
        .Nev(QStringLiteral("ppSorSorszam"))
        .Meret(8);
  const auto nev = [nevMezo](const RiportKornyezet& k) { return SortoresekSzokozre(k.Mezo(nevMezo).toString()); };
  // Above codes the name has the full width but may not grow, as a second line would run into the
  // codes just under it. Alone it stops one gap before the quantity and may grow downwards.
  RiportElem& nevElem = vanKod ? s.Kifejezes({hely.nevX, y0, BizonylatSzelesseg - hely.nevX, kSor}, nev)
                               : s.Kifejezes({hely.nevX, y0, hely.mennyX - BizonylatOszlopkoz - hely.nevX, kSor}, nev).Nyujthato();
  nevElem.Nev(QStringLiteral("ppTermeknev")).Meret(8).Felkover(b.TetelnevVastag);
  for (const auto& [mezo, x] : hely.kodok)
    s.Mezo({x, y0 + kSor, hely.kodW, kSor}, mezo).Nev(QStringLiteral("pp") + mezo).Meret(8);
  s.Mezo({hely.mennyX, sorY, hely.mennyW, kSor}, QStringLiteral("MENNYISEG"), SzamMaszk(mennyTiz)).Meret(8).Jobbra();
  s.Mezo({hely.meeX + 0.8, sorY, hely.meeW - 0.8, kSor}, QStringLiteral("MEE")).Meret(8);
  return sorY;
}

void BizonylatPartnerRegio(RiportSav& fejlec, const RiportFeltetel& feltetel, const QColor& szin, const QVariantMap& fej,
                           const QString& kiallitoFelirat, const QString& partnerFelirat) {
  constexpr double kSzel = BizonylatSzelesseg;
  RiportSav& s = fejlec.Regio(0);
  s.feltetel = feltetel;
  s.Doboz({0, 0, kSzel, 5}).Hatter(szin).Stilus(Qt::NoPen);
  s.Doboz({0, 0, kSzel, 5}).Nev(QStringLiteral("ppPartnerKeret")).SavMagassag().Stilus(Qt::SolidLine).Vastagsag(0.2);
  s.Vonal({kSzel / 2, 5, 0, 1}, VonalPozicio::Bal).Nev(QStringLiteral("ppKozepVonal")).SavMagassag();
  // Half the page less 2 mm is 96: the left column runs from 1 to 97 and the right one from 100 to
  // 196, with the divider at 98 between them.
  const double w = kSzel / 2 - 2;
  const auto oldal = [&](double x, const QString& felirat, const char* nev, const char* adatok, const QString& elem) {
    s.Szoveg({x, 0.6, w, 4}, felirat).Nev(elem + QStringLiteral("Felirat")).Meret(8).Felkover();
    s.Szoveg({x, 6, w, 4.5}, fej.value(QString::fromLatin1(nev)).toString()).Nev(elem + QStringLiteral("Nev")).Meret(10).Felkover().Nyujthato();
    s.Szoveg({x, 10.5, w, 4}, fej.value(QString::fromLatin1(adatok)).toString()).Nev(elem + QStringLiteral("Adatok")).Meret(9).Nyujthato();
    s.Szoveg({x, 14.5, w, 1}, QString());
  };
  oldal(1, kiallitoFelirat, "KIALLITONEV", "KIALLITOADATOK", QStringLiteral("ppKiallito"));
  oldal(kSzel / 2 + 2, partnerFelirat, "UGYFELNEV", "UGYFELADATOK", QStringLiteral("ppPartner"));
}

void BizonylatOsszesenSor(RiportSav& osszesito, const TBizonylatOsszesenHely& hely, bool dupla,
                          const TBizonylatNyomtAdatok& a, const QString& osszesenFelirat, quint8 tizedes) {
  const bool arak = !osszesenFelirat.isEmpty();
  // With neither a caption nor a quantity sum no region is added, so no double rule appears over
  // an empty row.
  if (!arak && a.mennyisegOsszeg.isEmpty())
    return;
  RiportSav& ossz = osszesito.Regio(1.5 + kSor);
  ossz.Vonal({0, 0.5, BizonylatSzelesseg, 1}, VonalPozicio::Felso).Nev(QStringLiteral("ppDuplaVonal")).Dupla(dupla);
  if (!a.mennyisegOsszeg.isEmpty()) {
    ossz.Szoveg({hely.mennyX, 1.2, hely.mennyW, kSor}, a.mennyisegOsszeg.section(QLatin1Char('|'), 0, 0))
        .Nev(QStringLiteral("ppMennyisegOsszeg"))
        .Meret(8)
        .Felkover()
        .Jobbra();
    ossz.Szoveg({hely.meeX + 0.8, 1.2, hely.meeW - 0.8, kSor}, a.mennyisegOsszeg.section(QLatin1Char('|'), 1)).Meret(8).Felkover();
  }
  if (!arak)
    return;
  // The caption is right-aligned between 60 and 1 mm before the net column, so with a caption
  // osszegek must hold the net place first. Net at 120 gives a width of 59.
  const double nettoX = hely.osszegek.value(0).first;
  ossz.Szoveg({60, 1.2, nettoX - 61, kSor}, osszesenFelirat).Nev(QStringLiteral("ppOsszesen")).Meret(8).Felkover().Jobbra();
  const char* mezok[] = {"NETTO", "AFA", "BRUTTO"};
  for (qsizetype i = 0; i < hely.osszegek.size() && i < 3; ++i)
    ossz.Szoveg({hely.osszegek[i].first, 1.2, hely.osszegek[i].second, kSor},
                SzamFormazas(a.fej.value(QString::fromLatin1(mezok[i])).toDouble(), tizedes))
        .Meret(8)
        .Felkover()
        .Jobbra();
}

void BizonylatNyomtatoBeallitas(Riport& r, bool keret, int peldanyszam) {
  NyomtatoBeallitasBetoltes(r, true);
  NyomtatasiBetutipusBeallitas(r, true);
  KeretVonalakBeallitasa(r, keret);
  // Set after the printer settings are loaded, so the caller's number of copies is the one that
  // stands.
  r.Nyomtato.peldanyszam = peldanyszam;
}

// A preview returns before the hook, which runs for printing only. The device is set ahead of the
// hook, so the hook can still change it. A RiportHiba from printing becomes a false return.
bool BizonylatNyomtatasKiadas(Riport& r, bool kepernyo, int elonezetMod, const std::function<void(Riport&)>& elott) {
  if (kepernyo)
    return ElonezetMegjelenites(r, elonezetMod);
  r.Eszkoz = RiportEszkoz::Nyomtato;
  if (elott)
    elott(r);
  try {
    DuplexNyomtatas(r);
  } catch (const RiportHiba&) {
    return false;
  }
  return true;
}

// The table check comes before felepites, which may read from those tables. riport is replaced
// only once a print has been built; after an earlier refusal it still holds what the caller had.
bool BizonylatNyomtatasMenete(const TBizonylatNyomtatas& ny, const std::function<std::unique_ptr<Riport>()>& felepites,
                              const std::function<void(Riport&)>& elott, std::unique_ptr<Riport>& riport) {
  // A preview needs no printer; printing on one does.
  if (!ny.kepernyo && !NyomtatoEllenorzes())
    return false;
  if (!ny.tablakIsmertek) {
    HibaUzenet(ny.tablaHiba);
    return false;
  }
  {
    HomokoraKurzor homokora;
    std::unique_ptr<Riport> uj = felepites();
    if (!uj) {
      FigyelmeztetoUzenet(ny.hianyUzenet);
      return false;
    }
    riport = std::move(uj);
    // A preview is one copy whatever was asked; for printing, 0 or less becomes 1.
    BizonylatNyomtatoBeallitas(*riport, ny.keret, ny.kepernyo ? 1 : qMax(1, ny.peldanyszam));
  }
  return BizonylatNyomtatasKiadas(*riport, ny.kepernyo, ny.elonezetMod, elott);
}
