// The settings pages of the documents that move stock inside the firm:
// goods receipt, transfer between warehouses and production.
#include <QCheckBox>

#include "settings/beallitashivasok.h"
#include "settings/bizonylatlap.h"
#include "settings/bizonylatlapok.h"

namespace {

using F = TSorFajta;

TBizonylatLap* bevetelezesLap(QWidget* szulo) {
  TBizonylatLap* l =
      new TBizonylatLap("BevetelezesPanel", "BEALLIT_BEVETBIZONYLAT", "beallitasok_bevetelezes.htm", szulo);
  l->Csoport(QStringLiteral("Bevételezés"), 0,
             {{F::Jelolo, "CBBevetelezesKelteModosithato", "Bevételezés kelte módosítható",
               "Bevételezés kelte állítható", "1"},
              {F::Jelolo, "CBUtolsoBeszarFelajanl", "Bevételezésnél utolsó beszerzési ár felajánlása",
               "Bevétnél utolsó beszár felajánlása", "1"},
              {F::Jelolo, "CBBevetelezesOsszevon",
               "Több bevételezésből bejövő számla rögzítése esetén azonos sorok összevonása",
               "Több bevétnél sorösszevonás", "1"},
              {F::NegaltJelolo, "CBBevetNyomtNoKerdes", "Bevételezés mentésekor ne legyen nyomtatásra vonatkozó kérdés",
               "Bevét mentés nyomtatás kérdés", "1"}});
  l->Csoport(
      QStringLiteral("Bevételezés nyomtatása"), 1,
      {{F::Peldany, "EditBevetelezesPeldany", kBizonylatPeldanyFelirat, "Bevételezési bizonylat példányszáma", "2"},
       {F::NettoBrutto, "CBBevetelezesEarCombo", kEgysegarFelirat, "Bruttó egységár nyomtatása bevételezésnél", "0"},
       {F::Jelolo, "CBRaktarNyomtBevetelezes", "Érintett raktár feltüntetése", "Raktár nyomtatása bevételezésnél", "0"},
       {F::Jelolo, "CBTermekkodNyomtBevetelezes", "Termékkód nyomtatása", "Termékkód nyomtatása bevételezésnél", "0"},
       {F::Jelolo, "CBCikkszamNyomtBevetelezes", "Cikkszám nyomtatása", "Cikkszám nyomtatása bevételezésnél", "0"},
       {F::Jelolo, "CBVTSZNyomtBevetelezes", "Vtsz/Szj/Tesz. szám nyomtatása", "VTSZ nyomtatása bevételezésnél", "0"},
       {F::Jelolo, "CBGyariszamNyomtBevetelezes", "Gyári szám nyomtatása", "Gyári szám nyomtatása bevételezésnél", "0"},
       {F::Jelolo, "CBLOTNyomtBevetelezes", "LOT azonosító nyomtatása", "LOT nyomtatása bevételezésnél", "0"},
       {F::Jelolo, "CBSzavatossagNyomtBevetelezes", "Szavatosság nyomtatása", "Szavatosság nyomtatása bevételezésnél",
        "0"},
       {F::Jelolo, "CBArNyomtBevetelezes", "Árak nyomtatása", "Ár nyomtatása bevételezésnél", "1"},
       {F::Polchely, "CBPolchelyBevetelezes", "Aktuális polchely pozíció", "Polchely nyomtatása bevételezésnél", "1"}});
  l->Csoport(QStringLiteral("Aláírások"), 0,
             {{F::Alairas1, "EditAlairas1Bevetelezes", kAlairasBalFelirat, "Bevételezés aláírás1", "Bevételező"},
              {F::Alairas2, "EditAlairas2Bevetelezes", kAlairasJobbFelirat, "Bevételezés aláírás2", "Átadó"}});
  return l;
}

TBizonylatLap* atadasLap(QWidget* szulo) {
  TBizonylatLap* l = new TBizonylatLap("AtadasPanel", "BEALLIT_ATADAS", "beallitasok_atadas.htm", szulo);
  l->Csoport(
      QStringLiteral("Raktárközi átadás"), 0,
      {{F::Jelolo, "CBAtadasKelteModosithato", "Átadás kelte módosítható", "Átadás kelte állítható", "1"},
       {F::ArFelajanlas, "AtadasArAjanlasCombo", "Átadásnál ár felajánlása:", "Ár felajánlása átadásnál", "UTBESZAR"}});
  l->Csoport(
      QStringLiteral("Raktárközi átadás nyomtatása"), 1,
      {{F::Peldany, "EditAtadasPeldany", kBizonylatPeldanyFelirat, "Átadási bizonylat példányszáma", "2"},
       {F::NettoBrutto, "CBAtadasEarCombo", kEgysegarFelirat, "Bruttó egységár nyomtatása átadásnál", "0"},
       {F::Jelolo, "CBTermekkodNyomtAtadas", "Termékkód nyomtatása", "Termékkód nyomtatása átadásnál", "0"},
       {F::Jelolo, "CBCikkszamNyomtAtadas", "Cikkszám nyomtatása", "Cikkszám nyomtatása átadásnál", "0"},
       {F::Jelolo, "CBVTSZNyomtAtadas", "Vtsz/Teszor szám nyomtatása", "VTSZ nyomtatása átadásnál", "0"},
       {F::Jelolo, "CBArNyomtAtadas", "Árak nyomtatása", "Ár nyomtatása átadásnál", "1"},
       {F::Jelolo, "CBGyariszamNyomtAtadas", "Gyári szám nyomtatása", "Gyári szám nyomtatása átadásnál", "0"},
       {F::Jelolo, "CBLOTNyomtAtadas", "LOT azonosító nyomtatása", "LOT nyomtatása átadásnál", "0"},
       {F::Jelolo, "CBSzavatossagNyomtAtadas", "Szavatosság nyomtatása", "Szavatosság nyomtatása átadásnál", "0"},
       {F::Polchely, "CBPolchelyAtadas", "Aktuális polchely pozíció", "Polchely nyomtatása átadásnál", "1"}});
  l->Csoport(QStringLiteral("Aláírások"), 0,
             {{F::Alairas1, "EditAlairas1Atadas", kAlairasBalFelirat, "Átadás aláírás1", "Árukiadó"},
              {F::Alairas2, "EditAlairas2Atadas", kAlairasJobbFelirat, "Átadás aláírás2", "Bevételező"}});
  return l;
}

// Automatic production is possible only with production on: it is read
// only then, and stored "0" while production is off.
void gyartasKapcsolo(TBizonylatLap* l) {
  auto* gyartas = l->Elem<QCheckBox>("CBGyartasFunkcio");
  auto* automata = l->Elem<QCheckBox>("CBAutomatagyartas");
  const auto kattintas = [gyartas, automata] {
    if (!gyartas->isChecked()) automata->setChecked(false);
    automata->setEnabled(gyartas->isChecked());
  };
  QObject::connect(gyartas, &QCheckBox::toggled, l, kattintas);
  TBeallitasKulcs& k = l->Kulcs(QStringLiteral("Automata gyartas"));
  const auto betolt = k.Betolt;
  k.Betolt = [gyartas, automata, betolt](const QString& v) {
    automata->setChecked(false);
    if (gyartas->isChecked()) betolt(v);
  };
  const auto ertek = k.Ertek;
  k.Ertek = [kattintas, ertek] {
    kattintas();
    return ertek();
  };
  l->Betolteskor.push_back(kattintas);
  l->Mentve.push_back([] {
    if (const auto& menu = BeallitasHivasok().GyartasMenuOnOff) menu();
  });
}

TBizonylatLap* gyartasLap(QWidget* szulo) {
  TBizonylatLap* l = new TBizonylatLap("GyartasPanel", "BEALLIT_GYARTASBIZONYLAT", "beallitasok_gyartas.htm", szulo);
  l->Csoport(QStringLiteral("Gyártás"), 0,
             {{F::Jelolo, "CBGyartasFunkcio", "Gyártás (összeszerelés / szétszerelés) funkció használata",
               "Gyártás funkció", "0"},
              {F::Jelolo, "CBGyartasKelteModosithato", "Gyártás kelte módosítható", "Gyártás kelte állítható", "1"},
              {F::Jelolo, "CBAutomatagyartas", "Egyszerűsített automata gyártás új bizonylat kiállításakor",
               "Automata gyartas", "0"},
              {F::ArFelajanlas, "GyartasArAjanlasCombo", "Összetevőknél ár felajánlása:", "Ár felajánlása gyártásnál",
               "UTBESZAR"}});
  l->Csoport(
      QStringLiteral("Gyártás nyomtatása"), 1,
      {{F::Peldany, "EditGyartasPeldany", kBizonylatPeldanyFelirat, "Gyártási bizonylat példányszáma", "1"},
       {F::NettoBrutto, "CBGyartasEarCombo", kEgysegarFelirat, "Bruttó egységár nyomtatása gyártásnál", "0"},
       {F::Jelolo, "CBRaktarNyomtGyartas", "Érintett raktár feltüntetése", "Raktár nyomtatása gyártásnál", "0"},
       {F::Jelolo, "CBTermekkodNyomtGyartas", "Termékkód nyomtatása", "Termékkód nyomtatása gyártásnál", "0"},
       {F::Jelolo, "CBCikkszamNyomtGyartas", "Cikkszám nyomtatása", "Cikkszám nyomtatása gyártásnál", "0"},
       {F::Jelolo, "CBVTSZNyomtGyartas", "Vtsz/Szj/Tesz. szám nyomtatása", "VTSZ nyomtatása gyártásnál", "0"},
       {F::Jelolo, "CBArNyomtGyartas", "Árak nyomtatása", "Ár nyomtatása gyártásnál", "1"},
       {F::Jelolo, "CBGyariszamNyomtGyartas", "Összetevők gyári száma", "Gyári szám nyomtatása gyártásnál", "0"},
       {F::Jelolo, "CBLOTNyomtGyartas", "Összetevők LOT azonosítója", "LOT nyomtatása gyártásnál", "0"},
       {F::Jelolo, "CBSzavatossagNyomtGyartas", "Összetevők szavatossága", "Szavatosság nyomtatása gyártásnál", "0"},
       {F::Polchely, "CBPolchelyGyartas", "Aktuális polchely pozíció", "Polchely nyomtatása gyártásnál", "1"}});
  l->Csoport(QStringLiteral("Aláírások"), 0,
             {{F::Alairas1, "EditAlairas1Gyartas", kAlairasBalFelirat, "Gyártás aláírás1", "Kiállította"},
              {F::Alairas2, "EditAlairas2Gyartas", kAlairasJobbFelirat, "Gyártás aláírás2", "Ellenőrizte"}});
  gyartasKapcsolo(l);
  return l;
}

}  // namespace

std::vector<TLapMegnyito> KeszletLapok(QWidget* ablak) {
  return {{QStringLiteral("Bevételezés beállításai"), QStringLiteral("bevetelezes"), bevetelezesLap(ablak)},
          {QStringLiteral("Raktárközi átadás beállításai"), QStringLiteral("Leltar"), atadasLap(ablak)},
          {QStringLiteral("Gyártás beállításai"), QStringLiteral("TorzsKarb"), gyartasLap(ablak)}};
}
