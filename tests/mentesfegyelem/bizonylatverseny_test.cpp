// Every document kind that saves through the issuing frame (batch invoicing
// among them), on the real server with two workstations: between the loading and the save the second
// workstation changes the stored document, converts or removes its source,
// takes the last stock or stores the number typed; the save refuses with its message and writes
// nothing. The same working copy unhindered is stored with its save's token.
// The registers' delete, storno and correction of every kind wait for an
// offsetting save and for the stock, and refuse.
// A new kind joins by adding a row to the tables below.
#include "tests/mentesfegyelem/bizonylatverseny.h"

// The second workstation saves the stored document between the loading and
// the save: the save refuses with the kind's message and writes nothing;
// the working copy brought up to date is then stored with its save's token.
// An issued invoice is never modified (only cancelled): it takes part
// through its sources below.
TEST_F(BizonylatVerseny, EveryKindRefusesADocumentChangedMeanwhile) {
  for (const TFajta& f : Fajtak()) {
    SCOPED_TRACE(f.nev);
    TaroltBizonylat(f);
    MunkaPeldany(f);
    Sql(MainConnection, QStringLiteral("update %1 set MENNYISEG = 5").arg(f.tetel));
    Masik([&](Lekerdezes& q) {
      q.ExecSQL(QStringLiteral("update %1 set BUILDNO = BUILDNO + 1 where ID = ?").arg(f.tabla), {kId});
    });
    const QString elotte = Allapot(f);
    TPeldany p = f.mentes(kId);
    const TMentesProba proba = KiallitasMentesProba(*p.fajta);
    EXPECT_EQ(proba.ID, 0);
    EXPECT_TRUE(proba.Elutasitva);
    EXPECT_TRUE(proba.Uzenet.endsWith(QStringLiteral(" egy másik felhasználó módosította, így a mentés nem lehetséges!")))
        << proba.Uzenet.toStdString();
    EXPECT_EQ(proba.Uzenet.section(QStringLiteral(" egy másik"), 0, 0), p.fajta->Leiras().Ezt);
    EXPECT_EQ(Allapot(f), elotte);

    // Brought up to date, it is stored with the save's token.
    Sql(MainConnection, QStringLiteral("update %1 set BUILDNO = 1").arg(f.fej));
    TPeldany ujra = f.mentes(kId);
    QString azonosito;
    {
      TKiallitasMentes mentes(ujra.fajta->Leiras());
      const TMentesProba tarolva = KiallitasMentesProba(*ujra.fajta);
      EXPECT_EQ(tarolva.ID, kId) << tarolva.Uzenet.toStdString();
      Lekerdezes q(MainConnection);
      q.Open(QStringLiteral("select %1::text as azonosito from %2").arg(KiallitasAzonositoOszlop, f.fej));
      azonosito = q.AsString(QStringLiteral("azonosito"));
    }
    EXPECT_FALSE(azonosito.isEmpty());
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from %1 where ID = %2 and BUILDNO = 2 and "
                                                     "%3::text = '%4'")
                                          .arg(f.tabla)
                                          .arg(kId)
                                          .arg(KiallitasAzonositoOszlop, azonosito)),
              1);
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select sum(MENNYISEG)::int from %1 where FEJID = %2")
                                          .arg(f.tetelTabla)
                                          .arg(kId) +
                                          (f.fejTipus.isEmpty() ? QString()
                                                                : QStringLiteral(" and FEJTIPUS = '%1'").arg(f.fejTipus))),
              5);
    Sql(MainConnection, QStringLiteral("delete from %1").arg(f.tabla));
    Sql(MainConnection, QStringLiteral("delete from %1 where FEJID = %2").arg(f.tetelTabla).arg(kId) +
                            (f.fejTipus.isEmpty() ? QString() : QStringLiteral(" and FEJTIPUS = '%1'").arg(f.fejTipus)));
    Sql(MainConnection, QStringLiteral("delete from cimbontas"));
  }
}

// A number the user types: the second workstation gives it to another
// stored document between the loading and the save; the save refuses (the
// incoming invoice, whose number is the supplier's, asks) and writes
// nothing. The other kinds make their number from a series at the write,
// under the series' lock, so two saves never make one number.
TEST_F(BizonylatVerseny, EveryKindWithATypedNumberRefusesItStoredMeanwhile) {
  const std::pair<const char*, QString> esetek[] = {
      {"pad invoice", QStringLiteral("A megadott számlaszámmal már szerepel számla a nyilvántartásban!")},
      {"incoming invoice", QStringLiteral("Ezzel a bizonylatszámmal már rögzített számlát ehhez a partnerhez!\r"
                                          "Biztos benne, hogy ezt a bizonylatszámot szerette volna megadni?")},
  };
  for (const auto& [nev, vart] : esetek) {
    SCOPED_TRACE(nev);
    const TFajta f = fajta(nev);
    TaroltBizonylat(f);
    MunkaPeldany(f, true);
    Sql(MainConnection, QStringLiteral("update %1 set SZAMLASZAM = 'X-2'").arg(f.fej));
    TPeldany p = f.mentes(0);
    Masik([&](Lekerdezes& q) {
      q.ExecSQL(QStringLiteral("update %1 set SZAMLASZAM = 'x-2', BUILDNO = BUILDNO + 1 where ID = ?").arg(f.tabla),
                {kId});
    });
    const QString elotte = Allapot(f);
    const TMentesProba proba = KiallitasMentesProba(*p.fajta);
    EXPECT_EQ(proba.ID, 0);
    EXPECT_TRUE(proba.Elutasitva);
    EXPECT_EQ(proba.Kerdes.isEmpty() ? proba.Uzenet : proba.Kerdes, vart);
    EXPECT_NE(proba.Mezo, 0) << "the number's control";
    EXPECT_EQ(Allapot(f), elotte);
    Sql(MainConnection, QStringLiteral("delete from %1").arg(f.tabla));
    Sql(MainConnection, QStringLiteral("delete from %1 where FEJID = %2").arg(f.tetelTabla).arg(kId));
    Sql(MainConnection, QStringLiteral("delete from cimbontas"));
  }
}

namespace {

// A kind made from a source: the source made (its id), the save over it,
// what the second workstation does to it and the refusal expected. A
// source with a mark ("already invoiced") names its table and mark column
// and the mark its save sets, from the stored document's id (%1).
struct TForrasos {
  const char* nev;
  TFajta fajta;
  std::function<int()> forras;
  std::function<TPeldany(int forrasId)> mentes;
  std::function<void(Lekerdezes& q, int forrasId)> masik;
  QString vart;
  QString tabla, jeloles, ujJeloles;
};

const QString kSzamlaszam = QStringLiteral("(select SZAMLASZAM::text from SZAMLA where ID = %1)");
const QString kSzamlakeszult = QStringLiteral("SZAMLAKESZULT");

// An invoice made from a source of the table, its BUILDNO and mark as the
// window loads them.
std::function<TPeldany(int)> szamlaForrasbol(const QString& tabla) {
  return [tabla](int forras) {
    auto a = std::make_shared<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>>();
    a->b.ForrasTipus = tabla;
    a->b.ForrasID = forras;
    a->b.ForrasBuildNo = ForrasBuildNo(tabla, {forras}, kSzamlakeszult, &a->b.ForrasJelolve);
    auto fajta = SzamlaMentesFajta(a->b, false, false, a->f);
    return TPeldany{a, std::move(fajta)};
  };
}

// The source's mark set by another workstation's document, BUILDNO raised.
std::function<void(Lekerdezes&, int)> jeloles(const QString& beallitas) {
  return [beallitas](Lekerdezes& q, int forras) {
    q.ExecSQL(QStringLiteral("update ") + beallitas + QStringLiteral(", BUILDNO = BUILDNO + 1 where ID = ?"), {forras});
  };
}

// An invoice offsetting the invoice as the picker leaves it.
TPeldany beszamitoSzamla(int forras) {
  auto a = std::make_shared<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>>();
  EXPECT_TRUE(SzamlaBeszamitasa(a->b, forras));
  auto fajta = SzamlaMentesFajta(a->b, false, false, a->f);
  return TPeldany{a, std::move(fajta)};
}

// A receipt sale offsetting the sales ("|N 3|").
TPeldany beszamitoEladas(const QString& szamok) {
  auto a = std::make_shared<TAllapot<TBoltieladas, TBoltieladasFokusz>>();
  a->b.KiallitasMod = BoltiBeszamitas;
  a->b.BeszamitottSzamlak = szamok;
  auto fajta = std::make_unique<TBoltieladasFajta>(a->b, false, a->f);
  return TPeldany{a, std::move(fajta)};
}

// An invoice made from a source without a mark, its BUILDNO as the window
// loads it.
std::function<TPeldany(int)> szamlaJeloletlenForrasbol(const QString& tabla) {
  return [tabla](int forras) {
    auto a = std::make_shared<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>>();
    a->b.ForrasTipus = tabla;
    a->b.ForrasID = forras;
    a->b.ForrasBuildNo = ForrasBuildNo(tabla, {forras});
    auto fajta = SzamlaMentesFajta(a->b, false, false, a->f);
    return TPeldany{a, std::move(fajta)};
  };
}

std::function<void(Lekerdezes&, int)> torles(const QString& tabla) {
  return [tabla](Lekerdezes& q, int forras) {
    q.ExecSQL(QStringLiteral("delete from ") + tabla + QStringLiteral(" where ID = ?"), {forras});
  };
}

}  // namespace

class ForrasVerseny : public BizonylatVerseny {
 protected:
  void Takaritas(const TFajta& f) {
    for (const char* tabla : {"SZAMLA", "SZALLITOLEVEL", "MEGRENDELES", "MEGRENDELESTETEL", "TELJIGAZOLAS",
                              "MUNKALAP", "DIJBEKERO", "BEJOVOSZAMLA", "BEVETBIZONYLAT", "CIMBONTAS",
                              "BIZONYLATKAPCSOLAT"})
      Sql(MainConnection, QStringLiteral("delete from ") + QLatin1String(tabla));
    Sql(MainConnection, QStringLiteral("delete from %1 where FEJID = %2").arg(f.tetelTabla).arg(kId));
  }

  // The source invoice cancelled ("S") or corrected ("H") by another
  // stored invoice.
  std::function<void(Lekerdezes&, int)> hivatkozo(const char* jelzo, const QString& szam) {
    return [this, jelzo, szam](Lekerdezes& q, int) {
      QVariantMap sor{{"ID", 4},
                      {"SZAMLASZAM", QStringLiteral("X 4")},
                      {"TIPUSINFO", "G"},
                      {"HIVATKOZASISZAM", szam},
                      {"HIVATKOZASJELZO", QString::fromLatin1(jelzo)}};
      const QString sql = BeszurasSQL(QStringLiteral("SZAMLA"), sor);
      q.ExecSQL(sql, sor.values());
    };
  }
  static QString ervenytelenitett(const char* szam, const char* mit) {
    return QStringLiteral("A beszámított %1 számlát időközben %2, így a mentés nem lehetséges!")
        .arg(QString::fromUtf8(szam), QString::fromUtf8(mit));
  }

  std::vector<TForrasos> Forrasosok() {
    TFajta szamla = fajta("pad invoice");
    szamla.fejErtekek = {{"SZAMLASZAM", "M 1"}, {"TIPUSINFO", "G"}};
    TFajta egyszerusitett = fajta("receipt");
    egyszerusitett.fejErtekek = {{"SZAMLASZAM", "E 1"}, {"TIPUSINFO", "E"}, {"FIZMODKOD", 2}};
    return {
        {"invoice from a delivery note invoiced meanwhile", szamla,
         forras(QStringLiteral("SZALLITOLEVEL"), {{"BIZONYLATSZAM", "SZ 3"}}),
         szamlaForrasbol(QStringLiteral("SZALLITOLEVEL")),
         jeloles(QStringLiteral("SZALLITOLEVEL set SZAMLAKESZULT = 'M/1'")),
         QStringLiteral("A számla nem menthető, mert a forrásul szolgáló szállítólevél alapján időközben már számla "
                        "készült: SZ 3 (M/1)"),
         QStringLiteral("SZALLITOLEVEL"), kSzamlakeszult, kSzamlaszam},
        {"invoice from a certificate invoiced meanwhile", szamla, forras(QStringLiteral("TELJIGAZOLAS"), {}),
         szamlaForrasbol(QStringLiteral("TELJIGAZOLAS")),
         jeloles(QStringLiteral("TELJIGAZOLAS set SZAMLAKESZULT = 'M/1'")),
         QStringLiteral("A számla nem menthető, mert a forrásul szolgáló teljesítési igazolás alapján időközben már "
                        "számla készült: 3 (M/1)"),
         QStringLiteral("TELJIGAZOLAS"), kSzamlakeszult, kSzamlaszam},
        {"invoice from a work sheet deleted meanwhile", szamla, forras(QStringLiteral("MUNKALAP"), {}),
         szamlaJeloletlenForrasbol(QStringLiteral("MUNKALAP")), torles(QStringLiteral("MUNKALAP")),
         QStringLiteral("A számla nem menthető, mert a forrásul szolgáló munkalapot egy másik felhasználó törölte!")},
        {"invoice from a payment request deleted meanwhile", szamla, forras(QStringLiteral("DIJBEKERO"), {}),
         szamlaJeloletlenForrasbol(QStringLiteral("DIJBEKERO")), torles(QStringLiteral("DIJBEKERO")),
         QStringLiteral("A számla nem menthető, mert a forrásul szolgáló díjbekérőt egy másik felhasználó törölte!")},
        {"invoice from an order invoiced meanwhile", szamla, forras(QStringLiteral("MEGRENDELES"), {}),
         szamlaForrasbol(QStringLiteral("MEGRENDELES")),
         jeloles(QStringLiteral("MEGRENDELES set SZAMLAKESZULT = 'M/1'")),
         QStringLiteral("A számla nem menthető, mert a forrásul szolgáló megrendelés alapján időközben már számla "
                        "készült: 3 (M/1)"),
         QStringLiteral("MEGRENDELES"), kSzamlakeszult, kSzamlaszam},
        {"simplified invoice from an order invoiced meanwhile", egyszerusitett,
         forras(QStringLiteral("MEGRENDELES"), {}),
         [](int forras) {
           auto a = std::make_shared<TAllapot<TBoltieladas, TBoltieladasFokusz>>();
           a->b.ForrasTipus = BoltieladasForrasMegrendeles;
           a->b.ForrasID = forras;
           a->b.ForrasBuildNo = ForrasBuildNo(QStringLiteral("MEGRENDELES"), {forras});
           auto fajta = std::make_unique<TBoltieladasFajta>(a->b, false, a->f);
           return TPeldany{a, std::move(fajta)};
         },
         jeloles(QStringLiteral("MEGRENDELES set SZAMLAKESZULT = 'M/1'")),
         QStringLiteral("A bizonylat nem menthető, mert a forrásul szolgáló megrendelés alapján időközben már számla "
                        "készült: 3 (M/1)"),
         QStringLiteral("MEGRENDELES"), kSzamlakeszult, kSzamlaszam},
        {"delivery note from an invoice changed meanwhile", fajta("delivery note"),
         forras(QStringLiteral("SZAMLA"), {{"SZAMLASZAM", "M 3"}, {"TIPUSINFO", "G"}}),
         [](int forras) {
           return peldany<TSzallitolevel, TSzallitolevelFokusz>(
               0,
               [forras](TSzallitolevel& b) {
                 b.ForrasTipus = SzallitolevelForrasSzamla;
                 b.ForrasID = forras;
                 b.ForrasBuildNo = ForrasBuildNo(QStringLiteral("SZAMLA"), {forras});
               },
               [](auto& s, auto& f) { return SzallitolevelMentesFajta(s, f); });
         },
         jeloles(QStringLiteral("SZAMLA set SZALLITOKESZULT = 'SZ 9'")),
         QStringLiteral("A szállítólevél nem menthető, mert a forrásul szolgáló számla adatai időközben "
                        "megváltoztak!")},
        {"goods receipt of an incoming invoice deleted meanwhile", fajta("goods receipt"),
         forras(QStringLiteral("BEJOVOSZAMLA"), {{"SZAMLASZAM", "B-3"}, {"FIZMODKOD", 2}}),
         [](int forras) {
           return peldany<TBevetelezes, TBevetelezesFokusz>(
               0,
               [forras](TBevetelezes& b) {
                 b.ForrasTipus = BevetelezesForrasBejovoSzamla;
                 b.ForrasID = forras;
                 b.ForrasBuildNo = ForrasBuildNo(QStringLiteral("BEJOVOSZAMLA"), {forras});
               },
               [](auto& v, auto& f) { return BevetelezesMentesFajta(v, f); });
         },
         torles(QStringLiteral("BEJOVOSZAMLA")),
         QStringLiteral("A bevételezés nem menthető, mert a forrásul szolgáló bejövő számlát egy másik felhasználó "
                        "törölte!")},
        {"incoming invoice from a goods receipt linked meanwhile", fajta("incoming invoice"),
         forras(QStringLiteral("BEVETBIZONYLAT"), {}),
         [](int forras) {
           return peldany<TBejovoszamla, TBejovoszamlaMezo>(
               0,
               [forras](TBejovoszamla& b) {
                 b.ForrasTipus = BejovoszamlaForrasBevetelezes;
                 b.ForrasID = forras;
                 b.ForrasBuildNo = ForrasBuildNo(QStringLiteral("BEVETBIZONYLAT"), {forras},
                                                 QStringLiteral("BEJSZLAID"), &b.ForrasJelolve);
               },
               [](auto& v, auto& f) { return BejovoszamlaMentesFajta(v, 1, f); });
         },
         jeloles(QStringLiteral("BEVETBIZONYLAT set BEJSZLAID = 99")),
         QStringLiteral("A bejövő számla nem menthető, mert a forrásul szolgáló bevételezéshez időközben már bejövő "
                        "számla kapcsolódik: 3 (99)"),
         QStringLiteral("BEVETBIZONYLAT"), QStringLiteral("BEJSZLAID"), QStringLiteral("'%1'")},
        {"batch invoice from an order changed meanwhile", szamla,
         forras(QStringLiteral("MEGRENDELES"), {{"UGYFELNEV", "Vevő Kft"}, {"FIZMODKOD", 2}, {"DEVIZANEM", "Ft"},
                                                {"TIZEDESBEALLITASOK", "2200"}, {"KELT", QDate::currentDate()}}),
         [this](int forras) { return KotegeltSzamlazas(forras); },
         jeloles(QStringLiteral("MEGRENDELES set MEGJEGYZES = 'Öt darab'")),
         QStringLiteral("A számla nem menthető, mert a forrásul szolgáló megrendelés adatai időközben "
                        "megváltoztak!")},
        {"invoice offsetting a pad invoice changed after the pick", szamla,
         forras(QStringLiteral("SZAMLA"), {{"SZAMLASZAM", "K 3"}, {"TIPUSINFO", "K"}}),
         beszamitoSzamla,
         jeloles(QStringLiteral("SZAMLA set FELSOMEGJEGYZES = 'Előleg, módosítva'")),
         QStringLiteral("A bizonylat nem menthető, mert a beszámított bizonylat adatai időközben megváltoztak!")},
        {"receipt sale offsetting a sale deleted meanwhile", fajta("receipt"),
         forras(QStringLiteral("SZAMLA"), {{"SZAMLASZAM", "N 3"}, {"TIPUSINFO", "N"}}),
         [](int) { return beszamitoEladas(QStringLiteral("|N 3|")); },
         torles(QStringLiteral("SZAMLA")),
         QStringLiteral("A bizonylat nem menthető, mert a beszámított bizonylatot egy másik felhasználó törölte!")},
        {"invoice offsetting an advance cancelled after the pick", szamla,
         forras(QStringLiteral("SZAMLA"), {{"SZAMLASZAM", "E 3"}, {"TIPUSINFO", "G"}}),
         beszamitoSzamla,
         hivatkozo("S", QStringLiteral("E 3")), ervenytelenitett("E 3", "érvénytelenítették")},
        {"invoice offsetting an advance corrected after the pick", szamla,
         forras(QStringLiteral("SZAMLA"), {{"SZAMLASZAM", "E 3"}, {"TIPUSINFO", "G"}}),
         beszamitoSzamla,
         hivatkozo("H", QStringLiteral("E 3")), ervenytelenitett("E 3", "helyesbítették")},
        {"parked invoice, or a copy, offsetting an advance cancelled meanwhile", szamla,
         forras(QStringLiteral("SZAMLA"), {{"SZAMLASZAM", "E 3"}, {"TIPUSINFO", "G"}}),
         [](int) {
           auto a = std::make_shared<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>>();
           FelretettForrasokBetoltese(a->b, QStringLiteral(R"({"beszamitott":"|E 3|","beszamitottbuildno":{"3":0}})"));
           auto fajta = SzamlaMentesFajta(a->b, false, false, a->f);
           return TPeldany{a, std::move(fajta)};
         },
         hivatkozo("S", QStringLiteral("E 3")), ervenytelenitett("E 3", "érvénytelenítették")},
        {"receipt sale offsetting a sale cancelled meanwhile", fajta("receipt"),
         forras(QStringLiteral("SZAMLA"), {{"SZAMLASZAM", "N 3"}, {"TIPUSINFO", "N"}}),
         [](int) { return beszamitoEladas(QStringLiteral("|N 3|")); },
         hivatkozo("S", QStringLiteral("N 3")), ervenytelenitett("N 3", "érvénytelenítették")},
        {"pad invoice offsetting an invoice corrected meanwhile", fajta("pad invoice"),
         forras(QStringLiteral("SZAMLA"), {{"SZAMLASZAM", "E 3"}, {"TIPUSINFO", "G"}}),
         [](int) {
           return peldany<TKeziszamla, TKeziszamlaFokusz>(
               0, [](TKeziszamla& k) { k.Allapot.BeszamitottSzamlak = QStringLiteral("|E 3|"); },
               [](auto& k, auto& f) { return KeziszamlaMentesFajta(k, f); });
         },
         hivatkozo("H", QStringLiteral("E 3")), ervenytelenitett("E 3", "helyesbítették")},
    };
  }
};

// The second workstation converts, changes or removes the source between
// the loading and the save: the save refuses with its message and writes
// nothing.
TEST_F(ForrasVerseny, EveryKindMadeFromASourceRefusesItConvertedOrGoneMeanwhile) {
  for (const TForrasos& s : Forrasosok()) {
    SCOPED_TRACE(s.nev);
    const int forras = s.forras();
    TaroltBizonylat(s.fajta);
    MunkaPeldany(s.fajta, true);
    TPeldany p = s.mentes(forras);
    Masik([&](Lekerdezes& q) { s.masik(q, forras); });
    const QString elotte = Allapot(s.fajta);
    const TMentesProba proba = KiallitasMentesProba(*p.fajta);
    EXPECT_EQ(proba.ID, 0);
    EXPECT_TRUE(proba.Elutasitva);
    EXPECT_EQ(proba.Uzenet, s.vart);
    EXPECT_EQ(Allapot(s.fajta), elotte);
    Takaritas(s.fajta);
  }
}

// A source invoiced before the window loaded it, by an invoice since
// cancelled (the user was told and went on): the save stores the document
// and marks the source anew. What the window loaded is what the save
// compares: marked again by the second workstation after the loading, it
// is refused as above, under the source's lock.
TEST_F(ForrasVerseny, EveryKindMadeFromAMarkedSourceComparesTheMarkItLoaded) {
  for (const TForrasos& s : Forrasosok()) {
    if (s.jeloles.isEmpty())
      continue;
    for (const bool masik : {true, false}) {
      SCOPED_TRACE(std::string(s.nev) + (masik ? ", marked again" : ", saved"));
      const int forras = s.forras();
      Sql(MainConnection, QStringLiteral("update %1 set %2 = '98', BUILDNO = 1 where ID = %3")
                              .arg(s.tabla, s.jeloles)
                              .arg(forras));
      Sor(QStringLiteral("SZAMLA"), {{"ID", 902}, {"SZAMLASZAM", "98"}, {"TIPUSINFO", "G"}});
      Sor(QStringLiteral("SZAMLA"), {{"ID", 903}, {"SZAMLASZAM", "S98"}, {"TIPUSINFO", "G"},
                                     {"HIVATKOZASISZAM", "98"}, {"HIVATKOZASJELZO", "S"}});
      TaroltBizonylat(s.fajta);
      MunkaPeldany(s.fajta, true);
      TPeldany p = s.mentes(forras);
      if (masik)
        Masik([&](Lekerdezes& q) { s.masik(q, forras); });
      const QString elotte = Allapot(s.fajta);
      TMentesProba proba = KiallitasMentesProba(*p.fajta);
      if (!masik && !proba.Engedely.isEmpty()) {
        // A question of the kind's own (the stored document's number again): answered Yes.
        p.fajta->Engedelyezes(proba.Engedely);
        proba = KiallitasMentesProba(*p.fajta);
      }
      if (masik) {
        EXPECT_EQ(proba.ID, 0);
        EXPECT_EQ(proba.Uzenet, s.vart);
        EXPECT_EQ(Allapot(s.fajta), elotte);
      } else {
        EXPECT_GT(proba.ID, 0) << proba.Uzenet.toStdString();
        EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from %1 where ID = %2 and BUILDNO = 2 and "
                                                         "%3::text = %4")
                                              .arg(s.tabla)
                                              .arg(forras)
                                              .arg(s.jeloles, s.ujJeloles.arg(proba.ID))),
                  1);
      }
      Takaritas(s.fajta);
    }
  }
}

namespace {

// When the other workstation marks the source, in the order of the table
// below: before the list (or the click) that the user answered Yes to,
// after it but before the loading, after the loading; by an invoice
// since cancelled before the list, and after it.
struct TJelolesEset {
  const char* nev;
  bool listaElott;  // the list or the click read the mark: the user was shown it
  bool betoltesUtan;
  bool sztornozott;
};

const TJelolesEset kJelolesEsetek[] = {
    {"marked before the list, answered Yes", true, false, false},
    {"marked after the list or the click", false, false, false},
    {"marked after the loading", false, true, false},
    {"marked by a cancelled invoice, answered Yes", true, false, true},
    {"marked by a cancelled invoice after the list", false, false, true},
};

// A marked source kind: its table and mark column, the mark another
// document sets, the source (id 3, one line of 1), its loading (with the
// marks the list or click read, for the kinds whose opener asks) and save,
// and per case of the table above whether the save stores ('S'), refuses
// ('R') or the case does not arise ('-').
struct TJeloltForras {
  const char* nev;
  QString tabla, oszlop, jel;
  std::function<void()> forras;
  std::function<TPeldany(const QHash<int, QString>& latott)> betoltes;
  const char* vart;
};

}  // namespace

// A source marked ("already invoiced") on another workstation: the save
// accepts a mark only as the user was shown it and went on (the delivery
// notes' and the listed goods receipts' question), or, where nothing is
// asked (orders, certificates), only the mark of an invoice since
// cancelled. Any other mark refuses under the source's lock and writes
// nothing; an accepted one is marked anew.
TEST_F(ForrasVerseny, AMarkIsAcceptedOnlyAsTheUserSawIt) {
  // A source header (id 3) of the partner, dated today, and its line of 1
  // (from the main warehouse where the line names one).
  const auto forras = [this](const char* fejTabla, const char* tetelTabla, const char* fejtipus,
                             const QVariantMap& ertekek) {
    return [=, this] {
      QVariantMap fej = ertekek;
      fej.insert(QStringLiteral("ID"), 3);
      fej.insert(QStringLiteral("UGYFELID"), ugyfel);
      fej.insert(QStringLiteral("KELT"), QDate::currentDate());
      Sor(QString::fromLatin1(fejTabla), fej);
      QVariantMap t{{"FEJID", 3}, {"TERMEKID", termek}, {"TERMEKNEV", "Alma"}, {"MEE", "db"}, {"MENNYISEG", 1},
                    {"AFAKOD", 1}};
      if (fejtipus)
        t.insert(QStringLiteral("FEJTIPUS"), QString::fromLatin1(fejtipus));
      if (oszlopa(QString::fromLatin1(tetelTabla), QStringLiteral("RAKTARID")))
        t.insert(QStringLiteral("RAKTARID"), fo);
      Sor(QString::fromLatin1(tetelTabla), t);
    };
  };
  const QVariantMap forint{{"DEVIZANEM", "Ft"}, {"TIZEDESBEALLITASOK", "2200"}};
  QVariantMap rendeles = forint;
  rendeles.insert(QStringLiteral("FIZMODKOD"), 2);
  // The invoice window loaded from the source kind, with the marks its
  // opener passed.
  const auto szamla = [](const QString& tabla) {
    return [tabla](const QHash<int, QString>& latott) {
      auto a = std::make_shared<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>>();
      a->b.ForrasTipus = tabla;
      a->b.ForrasID = 3;
      a->b.ForrasJelolve = latott;
      EXPECT_TRUE(SzamlaAdatokBetoltese(a->b));
      auto fajta = SzamlaMentesFajta(a->b, false, false, a->f);
      return TPeldany{a, std::move(fajta)};
    };
  };
  TForrasos kotegelt;
  for (TForrasos& s : Forrasosok())
    if (std::string_view(s.nev).starts_with("batch invoice"))
      kotegelt = s;
  QVariantMap szallito = forint;
  szallito.insert(QStringLiteral("BIZONYLATSZAM"), QStringLiteral("SZ 3"));
  const std::vector<TJeloltForras> fajtak = {
      {"invoice from delivery notes", QStringLiteral("SZALLITOLEVEL"), kSzamlakeszult, QStringLiteral("M/9"),
       forras("SZALLITOLEVEL", "BIZTETEL", "Z", szallito), szamla(QStringLiteral("SZALLITOLEVEL")), "SRRSR"},
      {"invoice from a certificate", QStringLiteral("TELJIGAZOLAS"), kSzamlakeszult, QStringLiteral("M/9"),
       forras("TELJIGAZOLAS", "TELJIGAZOLASTETEL", nullptr, forint), szamla(QStringLiteral("TELJIGAZOLAS")), "RRRSS"},
      {"invoice from an order", QStringLiteral("MEGRENDELES"), kSzamlakeszult, QStringLiteral("M/9"),
       forras("MEGRENDELES", "MEGRENDELESTETEL", nullptr, rendeles), szamla(QStringLiteral("MEGRENDELES")), "RRRSS"},
      {"simplified invoice of a receipt sale from an order", QStringLiteral("MEGRENDELES"), kSzamlakeszult,
       QStringLiteral("M/9"), forras("MEGRENDELES", "MEGRENDELESTETEL", nullptr, rendeles),
       [](const QHash<int, QString>&) {
         auto a = std::make_shared<TAllapot<TBoltieladas, TBoltieladasFokusz>>();
         a->b.ForrasTipus = BoltieladasForrasMegrendeles;
         a->b.ForrasID = 3;
         BoltieladasAlapBeallitasok(a->b);
         EXPECT_TRUE(BoltieladasBetoltese(a->b));
         // The buyer asks for an invoice ("Számlát kér?").
         BoltieladasSzamlaValasztas(a->b, true);
         auto fajta = std::make_unique<TBoltieladasFajta>(a->b, false, a->f);
         return TPeldany{a, std::move(fajta)};
       },
       "RRRSS"},
      {"batch invoice from an order", QStringLiteral("MEGRENDELES"), kSzamlakeszult, QStringLiteral("M/9"),
       kotegelt.forras, [&kotegelt](const QHash<int, QString>&) { return kotegelt.mentes(3); }, "RRRSS"},
      {"incoming invoice from goods receipts", QStringLiteral("BEVETBIZONYLAT"), QStringLiteral("BEJSZLAID"),
       QStringLiteral("99"), forras("BEVETBIZONYLAT", "BIZTETEL", "+", {{"HIVATKOZASISZAM", "B-3"}}),
       [](const QHash<int, QString>& latott) {
         auto a = std::make_shared<TAllapot<TBejovoszamla, TBejovoszamlaMezo>>();
         a->b.ForrasTipus = BejovoszamlaForrasBevetelezes;
         a->b.ForrasID = 3;
         a->b.ForrasJelolve = latott;
         EXPECT_TRUE(BejovoszamlaBetoltese(a->b));
         auto fajta = BejovoszamlaMentesFajta(a->b, 1, a->f);
         return TPeldany{a, std::move(fajta)};
       },
       "SRR--"},
  };
  for (const TJeloltForras& f : fajtak)
    for (size_t i = 0; i < std::size(kJelolesEsetek); ++i) {
      const TJelolesEset& e = kJelolesEsetek[i];
      if (f.vart[i] == '-')
        continue;
      SCOPED_TRACE(std::string(f.nev) + ", " + e.nev);
      f.forras();
      // The invoice the mark names, cancelled by another one.
      Sor(QStringLiteral("SZAMLA"), {{"ID", 900}, {"SZAMLASZAM", "M/9"}, {"TIPUSINFO", "G"}, {"UGYFELID", ugyfel}});
      if (e.sztornozott)
        Sor(QStringLiteral("SZAMLA"), {{"ID", 901}, {"SZAMLASZAM", "M/10"}, {"TIPUSINFO", "G"}, {"UGYFELID", ugyfel},
                                       {"HIVATKOZASISZAM", "M/9"}, {"HIVATKOZASJELZO", "S"}});
      const auto jeloles = [&] {
        Masik([&](Lekerdezes& q) {
          q.ExecSQL(QStringLiteral("update %1 set %2 = '%3', BUILDNO = BUILDNO + 1 where ID = 3")
                        .arg(f.tabla, f.oszlop, f.jel));
        });
      };
      if (e.listaElott)
        jeloles();
      // What the list or the click read: the marks the user was shown.
      QHash<int, QString> latott;
      ForrasBuildNo(f.tabla, {3}, f.oszlop, &latott);
      if (!e.listaElott && !e.betoltesUtan)
        jeloles();
      TPeldany p = f.betoltes(latott);
      if (e.betoltesUtan)
        jeloles();
      TMentesProba proba = KiallitasMentesProba(*p.fajta);
      if (!proba.Engedely.isEmpty()) {
        // A question of the kind's own (the supplier's number again): answered Yes.
        p.fajta->Engedelyezes(proba.Engedely);
        proba = KiallitasMentesProba(*p.fajta);
      }
      Lekerdezes q(MainConnection);
      q.Open(QStringLiteral("select %1::text as jel from %2 where ID = 3").arg(f.oszlop, f.tabla));
      const QString jel = q.AsString(QStringLiteral("jel"));
      q.Close();
      if (f.vart[i] == 'S') {
        EXPECT_GT(proba.ID, 0) << proba.Uzenet.toStdString();
        EXPECT_NE(jel, f.jel);
      } else {
        EXPECT_EQ(proba.ID, 0);
        EXPECT_TRUE(proba.Uzenet.contains(QStringLiteral(" időközben már ")) &&
                    proba.Uzenet.endsWith(QStringLiteral("3 (%1)").arg(f.jel)))
            << proba.Uzenet.toStdString();
        EXPECT_EQ(jel, f.jel);
      }
      for (const char* tabla : {"MEGRENDELESTETEL", "TELJIGAZOLASTETEL", "BEJOVOSZAMLATETEL", "TELJIGAZOLAS"})
        Sql(MainConnection, QStringLiteral("delete from ") + QLatin1String(tabla));
      Sql(MainConnection, QStringLiteral("delete from BIZTETEL where FEJID <> 999"));
      Takaritas(fajta("pad invoice"));
    }
}

namespace {

// A source kind as its loader reads it: the source (id 3, one line of 1),
// its header and line tables, the other workstation's change (BUILDNO
// raised), the loading and its save, and what the stored document holds of
// the source (%1 its id) once the change is taken.
struct TBetoltottForras {
  const char* nev;
  std::function<void()> forras;
  QString fejTabla, tetelTabla;
  QString valtozas;
  std::function<TPeldany()> betoltes;
  QString tarolt;
  QString vart;
};

}  // namespace

// Every loader of a source whose save compares the BUILDNO: the other
// workstation commits its change (the lines and the BUILDNO, for some the
// header) while the loader waits for the source's header table, then for
// its line table: whatever falls between the loader's reads, the save
// either refuses the source as changed or stores what the source now holds.
TEST_F(ForrasVerseny, EveryLoaderReadsTheBuildnoBeforeTheSourcesLines) {
  const auto sor = [this](const char* tabla, QVariantMap ertekek) { Sor(QString::fromLatin1(tabla), ertekek); };
  std::vector<TBetoltottForras> forrasok = {
      {"invoice from a delivery note",
       [&] {
         sor("SZALLITOLEVEL", {{"ID", 3}, {"BIZONYLATSZAM", "SZ 3"}, {"UGYFELID", ugyfel}, {"DEVIZANEM", "Ft"},
                               {"KELT", QDate::currentDate()}, {"TIZEDESBEALLITASOK", "2200"}});
         sor("BIZTETEL", {{"FEJTIPUS", "Z"}, {"FEJID", 3}, {"RAKTARID", fo}, {"TERMEKID", termek},
                          {"TERMEKNEV", "Alma"}, {"MEE", "db"}, {"MENNYISEG", 1}, {"AFAKOD", 1}});
       },
       QStringLiteral("SZALLITOLEVEL"), QStringLiteral("BIZTETEL"),
       QStringLiteral("update BIZTETEL set MENNYISEG = 5 where FEJTIPUS = 'Z' and FEJID = 3; "
                      "update SZALLITOLEVEL set BUILDNO = BUILDNO + 1 where ID = 3"),
       [] {
         auto a = std::make_shared<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>>();
         a->b.ForrasTipus = QStringLiteral("SZALLITOLEVEL");
         a->b.ForrasID = 3;
         EXPECT_TRUE(SzamlaAdatokBetoltese(a->b));
         auto fajta = SzamlaMentesFajta(a->b, false, false, a->f);
         return TPeldany{a, std::move(fajta)};
       },
       QStringLiteral("select sum(MENNYISEG)::int::text from BIZTETEL where FEJTIPUS = 'S' and FEJID = %1"),
       QStringLiteral("5")},
      {"incoming invoice from a goods receipt",
       [&] {
         sor("BEVETBIZONYLAT", {{"ID", 3}, {"UGYFELID", ugyfel}, {"HIVATKOZASISZAM", "B-3"},
                                {"KELT", QDate::currentDate()}});
         sor("BIZTETEL", {{"FEJTIPUS", "+"}, {"FEJID", 3}, {"RAKTARID", fo}, {"TERMEKID", termek},
                          {"TERMEKNEV", "Alma"}, {"MEE", "db"}, {"MENNYISEG", 1}, {"AFAKOD", 1}});
       },
       QStringLiteral("BEVETBIZONYLAT"), QStringLiteral("BIZTETEL"),
       QStringLiteral("update BIZTETEL set MENNYISEG = 5 where FEJTIPUS = '+' and FEJID = 3; update BEVETBIZONYLAT "
                      "set HIVATKOZASISZAM = 'B-5', BUILDNO = BUILDNO + 1 where ID = 3"),
       [] {
         auto a = std::make_shared<TAllapot<TBejovoszamla, TBejovoszamlaMezo>>();
         a->b.ForrasTipus = BejovoszamlaForrasBevetelezes;
         a->b.ForrasID = 3;
         EXPECT_TRUE(BejovoszamlaBetoltese(a->b));
         auto fajta = BejovoszamlaMentesFajta(a->b, 1, a->f);
         return TPeldany{a, std::move(fajta)};
       },
       QStringLiteral("select b.SZAMLASZAM || '|' || (select sum(t.MENNYISEG)::int from BEJOVOSZAMLATETEL t where "
                      "t.FEJID = b.ID) from BEJOVOSZAMLA b where b.ID = %1"),
       QStringLiteral("B-5|5")},
      {"delivery note from an invoice",
       [&] {
         sor("SZAMLA", {{"ID", 3}, {"SZAMLASZAM", "M 3"}, {"TIPUSINFO", "G"}, {"UGYFELID", ugyfel},
                        {"DEVIZANEM", "Ft"}, {"ARFOLYAM", 1}, {"KELT", QDate::currentDate()},
                        {"TIZEDESBEALLITASOK", "2200"}});
         sor("BIZTETEL", {{"FEJTIPUS", "S"}, {"FEJID", 3}, {"RAKTARID", fo}, {"TERMEKID", termek},
                          {"TERMEKNEV", "Alma"}, {"MEE", "db"}, {"MENNYISEG", 1}, {"AFAKOD", 1}});
       },
       QStringLiteral("SZAMLA"), QStringLiteral("BIZTETEL"),
       QStringLiteral("update BIZTETEL set MENNYISEG = 5 where FEJTIPUS = 'S' and FEJID = 3; "
                      "update SZAMLA set BUILDNO = BUILDNO + 1 where ID = 3"),
       [] {
         auto a = std::make_shared<TAllapot<TSzallitolevel, TSzallitolevelFokusz>>();
         a->b.ForrasTipus = SzallitolevelForrasSzamla;
         a->b.ForrasID = 3;
         EXPECT_TRUE(SzallitolevelBetoltese(a->b));
         auto fajta = SzallitolevelMentesFajta(a->b, a->f);
         return TPeldany{a, std::move(fajta)};
       },
       QStringLiteral("select sum(MENNYISEG)::int::text from BIZTETEL where FEJTIPUS = 'Z' and FEJID = %1"),
       QStringLiteral("5")},
      {"goods receipt from an incoming invoice",
       [&] {
         sor("BEJOVOSZAMLA", {{"ID", 3}, {"SZAMLASZAM", "B-3"}, {"UGYFELID", ugyfel}, {"DEVIZANEM", "Ft"},
                              {"ARFOLYAM", 1}, {"KELT", QDate::currentDate()}, {"TIZEDESBEALLITASOK", "2200"}});
         sor("BEJOVOSZAMLATETEL", {{"FEJID", 3}, {"TERMEKID", termek}, {"TERMEKNEV", "Alma"}, {"MEE", "db"},
                                   {"MENNYISEG", 1}, {"AFAKOD", 1}});
       },
       QStringLiteral("BEJOVOSZAMLA"), QStringLiteral("BEJOVOSZAMLATETEL"),
       QStringLiteral("update BEJOVOSZAMLATETEL set MENNYISEG = 5 where FEJID = 3; "
                      "update BEJOVOSZAMLA set BUILDNO = BUILDNO + 1 where ID = 3"),
       [] {
         auto a = std::make_shared<TAllapot<TBevetelezes, TBevetelezesFokusz>>();
         a->b.ForrasTipus = BevetelezesForrasBejovoSzamla;
         a->b.ForrasID = 3;
         EXPECT_TRUE(BevetelezesBetoltese(a->b));
         auto fajta = BevetelezesMentesFajta(a->b, a->f);
         return TPeldany{a, std::move(fajta)};
       },
       QStringLiteral("select sum(MENNYISEG)::int::text from BIZTETEL where FEJTIPUS = '+' and FEJID = %1"),
       QStringLiteral("5")},
  };
  // The invoice's other sources whose BUILDNO its save compares, read by
  // the same loader: the header (id 3) and one line of 1 in its line table
  // (from the main warehouse, where the line names one).
  const auto szamlaForrasa = [&](const char* nev, const char* fejTabla, const char* tetelTabla, const char* fejtipus) {
    const QString fej = QString::fromLatin1(fejTabla), tetel = QString::fromLatin1(tetelTabla);
    const QString sorai = QStringLiteral(" where FEJID = 3") +
                          (fejtipus ? QStringLiteral(" and FEJTIPUS = '%1'").arg(QLatin1String(fejtipus)) : QString());
    return TBetoltottForras{
        nev,
        [&sor, fej, tetel, fejtipus, this] {
          sor(fej.toLatin1().constData(), {{"ID", 3}, {"UGYFELID", ugyfel}, {"DEVIZANEM", "Ft"},
                                            {"KELT", QDate::currentDate()}, {"TIZEDESBEALLITASOK", "2200"}});
          QVariantMap t{{"FEJID", 3}, {"TERMEKID", termek}, {"TERMEKNEV", "Alma"}, {"MEE", "db"}, {"MENNYISEG", 1},
                        {"AFAKOD", 1}};
          if (fejtipus)
            t.insert(QStringLiteral("FEJTIPUS"), QString::fromLatin1(fejtipus));
          if (tetel == QLatin1String("BIZTETEL") || tetel == QLatin1String("MEGRENDELESTETEL"))
            t.insert(QStringLiteral("RAKTARID"), fo);
          sor(tetel.toLatin1().constData(), t);
        },
        fej,
        tetel,
        QStringLiteral("update %1 set MENNYISEG = 5%2; update %3 set BUILDNO = BUILDNO + 1 where ID = 3")
            .arg(tetel, sorai, fej),
        [fej] {
          auto a = std::make_shared<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>>();
          a->b.ForrasTipus = fej;
          a->b.ForrasID = 3;
          EXPECT_TRUE(SzamlaAdatokBetoltese(a->b));
          auto fajta = SzamlaMentesFajta(a->b, false, false, a->f);
          return TPeldany{a, std::move(fajta)};
        },
        QStringLiteral("select sum(MENNYISEG)::int::text from BIZTETEL where FEJTIPUS = 'S' and FEJID = %1"),
        QStringLiteral("5")};
  };
  forrasok.push_back(szamlaForrasa("invoice from an order", "MEGRENDELES", "MEGRENDELESTETEL", nullptr));
  forrasok.push_back(szamlaForrasa("invoice from a certificate", "TELJIGAZOLAS", "TELJIGAZOLASTETEL", nullptr));
  forrasok.push_back(szamlaForrasa("invoice from a work sheet", "MUNKALAP", "BIZTETEL", "U"));
  forrasok.push_back(szamlaForrasa("invoice from a payment request", "DIJBEKERO", "DIJBEKEROTETEL", nullptr));
  // A payment request from an order: the service documents' loader.
  TBetoltottForras dijbekero = szamlaForrasa("payment request from an order", "MEGRENDELES", "MEGRENDELESTETEL", nullptr);
  dijbekero.betoltes = [] {
    using A = TAllapot<TSzolgBizonylat, TSzolgFokusz>;
    auto a = std::make_shared<A>(A{TSzolgBizonylat(DijbekeroFajta()), {}});
    a->b.ForrasTipus = QStringLiteral("MEGRENDELES");
    a->b.ForrasID = 3;
    EXPECT_TRUE(SzolgBizonylatBetoltese(a->b));
    auto fajta = SzolgMentesFajta(a->b, QString(), 1, a->f);
    EXPECT_TRUE(KiallitasAdatmentesElokeszites(*fajta));
    return TPeldany{a, std::move(fajta)};
  };
  dijbekero.tarolt = QStringLiteral("select sum(MENNYISEG)::int::text from DIJBEKEROTETEL where FEJID = %1");
  forrasok.push_back(dijbekero);
  for (const TBetoltottForras& f : forrasok)
    for (const QString& tartott : {f.fejTabla, f.tetelTabla}) {
      SCOPED_TRACE(std::string(f.nev) + ", " + tartott.toStdString() + " held");
      f.forras();
      TPeldany p;
      MasikTartjaAmigVar(
          [&](const QString& k) {
            Lekerdezes q(k);
            q.ExecSQL(QStringLiteral("lock table ") + tartott + QStringLiteral(" in access exclusive mode"));
            for (const QString& sql : f.valtozas.split(QStringLiteral("; ")))
              q.ExecSQL(sql);
          },
          [&] { p = f.betoltes(); });
      const TMentesProba proba = KiallitasMentesProba(*p.fajta);
      if (proba.ID == 0) {
        EXPECT_TRUE(proba.Elutasitva);
        // Refused as changed, in its kind's words.
        EXPECT_TRUE(proba.Uzenet.endsWith(QStringLiteral(" adatai időközben megváltoztak!")) ||
                    proba.Uzenet.endsWith(QStringLiteral(" egy másik felhasználó módosította!")))
            << proba.Uzenet.toStdString();
      } else {
        Lekerdezes q(MainConnection);
        q.Open(f.tarolt.arg(proba.ID));
        EXPECT_EQ(q.Ertek(q.Rekord().fieldName(0)).toString(), f.vart);
      }
      for (const QString& tabla : {QStringLiteral("MEGRENDELES"), QStringLiteral("MEGRENDELESTETEL"),
                                   QStringLiteral("TELJIGAZOLAS"), QStringLiteral("TELJIGAZOLASTETEL"),
                                   QStringLiteral("MUNKALAP"), QStringLiteral("DIJBEKERO"),
                                   QStringLiteral("DIJBEKEROTETEL")})
        Sql(MainConnection, QStringLiteral("delete from ") + tabla);
      for (const char* tabla : {"SZAMLA", "SZALLITOLEVEL", "BEJOVOSZAMLA", "BEJOVOSZAMLATETEL", "BEVETBIZONYLAT",
                                "CIMBONTAS", "BIZONYLATKAPCSOLAT"})
        Sql(MainConnection, QStringLiteral("delete from ") + QLatin1String(tabla));
      Sql(MainConnection, QStringLiteral("delete from BIZTETEL where FEJID <> 999"));
    }
}

// Where the company forbids negative stock, a new document of every
// stock-moving kind takes 60 of the 100 on hand; the second workstation
// takes 60 between the loading and the save: the save refuses and writes
// nothing.
TEST_F(ForrasVerseny, EveryStockMovingKindRefusesTheLastStockTakenMeanwhile) {
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1")));
  for (const auto& [f, mentes] : KeszletMozgatoFajtak()) {
    SCOPED_TRACE(f.nev);
    TaroltBizonylat(f);
    MunkaPeldany(f, true);
    TPeldany p = mentes();
    // A goods receipt and a correction take stock by a negative quantity.
    const bool elojeles = f.fejTipus == QLatin1String("+") || f.fejTipus == QLatin1String("L");
    Sql(MainConnection, QStringLiteral("update %1 set MENNYISEG = %2, KESZLETVALTOZAS = -60")
                            .arg(f.tetel)
                            .arg(elojeles ? -60 : 60));
    if (oszlopa(f.tabla, QStringLiteral("KESZLETKEZELES")))
      Sql(MainConnection, QStringLiteral("update %1 set KESZLETKEZELES = 'T'").arg(f.fej));
    Masik([this](Lekerdezes&) { Keszlet(-60, QStringLiteral("MasikMunkaallomas")); });
    const QString elotte = Allapot(f);
    const TMentesProba proba = KiallitasMentesProba(*p.fajta);
    EXPECT_EQ(proba.ID, 0);
    EXPECT_EQ(proba.Uzenet, QStringLiteral("Alma raktárkészlete a(z) Főraktár nevű raktárban nem mehet mínuszba!"));
    EXPECT_EQ(Allapot(f), elotte);
    Sql(MainConnection, QStringLiteral("delete from %1").arg(f.tabla));
    Sql(MainConnection, QStringLiteral("delete from BIZTETEL where FEJID = %1 or (FEJID = 999 and MENNYISEG < 0)").arg(kId));
    for (const char* tabla : {"CIMBONTAS", "MEGRENDELES", "MEGRENDELESTETEL"})
      Sql(MainConnection, QStringLiteral("delete from ") + QLatin1String(tabla));
  }
}

namespace {

// A row the other workstation's sale takes, with its serial number or LOT
// (the column and its value) when it carries one.
struct TEladottSor {
  int termek = 0;
  double mennyiseg = 0;
  QString oszlop, ertek;
};

// A last unit two workstations take: the document's lines (its working line
// table %1; %2 the quantity's sign, -1 where a negative quantity takes
// stock), the other workstation's sale, whether only the kinds that
// assemble kits or that check serial numbers and LOTs take part, the
// refusal, and whether the save waits for the other workstation's locks
// (a kit is assembled from its components' stock only, so a kit of kits
// never reaches its innermost components).
struct TUtolsoEgyseg {
  const char* nev;
  QString sorok;
  TEladottSor masik;
  bool csakOsszeszerelo = false;
  bool csakNyomkovetett = false;
  QString vart;
  bool varakozik = true;
};

}  // namespace

// Where the company forbids negative stock, sales assemble kits and serial
// numbers and LOTs are checked against the recorded rows: the other
// workstation takes the last unit (plain, a kit's last component, a serial
// number, a LOT, the stock two lines of different names share, the
// innermost component of a kit of kits) and holds it while a new document
// of every stock-moving kind saves: the save waits for it, then refuses
// with its message and writes nothing, and no stock is left below zero.
TEST_F(ForrasVerseny, EveryStockMovingKindTakingTheLastUnitWaitsAndRefuses) {
  for (const auto& [kulcs, ertek] : {std::pair{"Készlet nem mehet mínuszba", "1"}, std::pair{"Automata gyartas", "1"},
                                     std::pair{"Gyári szám kezelése", "KOTELEZO_ELL"},
                                     std::pair{"LOT kezelése", "KOTELEZO_ELL"}})
    ASSERT_TRUE(BeallitasIr(QString::fromUtf8(kulcs), QString::fromUtf8(ertek)));
  // A kit of one screw, which has one, and a kit of one such kit, neither
  // in stock; a machine with two serial numbers; a flour of two LOTs, 5 of
  // each.
  const auto ujTermek = [](const char* nev, const char* jelzok) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("insert into termek (megnevezes, mee, nettoar, nettoar2, nettoar3, nettoar4, bruttoar, "
                          "bruttoar2, bruttoar3, bruttoar4, afakod, csoport1, keszletkezeles, osszetevokbol, "
                          "gyariszamos, lotkezeles) values (?, 'db', 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 'T', ?, ?, ?) "
                          "returning id"),
           {QString::fromUtf8(nev), QString(QLatin1Char(jelzok[0])), QString(QLatin1Char(jelzok[1])),
            QString(QLatin1Char(jelzok[2]))});
    return q.AsInteger(QStringLiteral("id"));
  };
  const int szett = ujTermek("Szett", "TFF"), csavar = ujTermek("Csavar", "FFF"), gep = ujTermek("Gép", "FTF"),
            liszt = ujTermek("Liszt", "FFT"), nagyszett = ujTermek("Nagyszett", "TFF");
  Sor(QStringLiteral("osszetevok"), {{"fotermekid", szett}, {"altermekid", csavar}, {"mennyiseg", 1}, {"raktarid", 0}});
  Sor(QStringLiteral("osszetevok"), {{"fotermekid", nagyszett}, {"altermekid", szett}, {"mennyiseg", 1}, {"raktarid", 0}});
  const auto bevet = [this](int termekId, double mennyiseg, const QString& oszlop, const QString& ertek) {
    QVariantMap sor{{"FEJTIPUS", "+"}, {"FEJID", 999},   {"RAKTARID", fo},         {"TERMEKID", termekId},
                    {"TERMEKNEV", "Bevét"}, {"MEE", "db"}, {"MENNYISEG", mennyiseg}, {"KESZLETVALTOZAS", mennyiseg},
                    {"AFAKOD", 1},     {"DATUM", QDate(2000, 1, 1)}};
    if (!oszlop.isEmpty())
      sor.insert(oszlop, ertek);
    Sor(kBiztetel, sor);
  };
  bevet(csavar, 1, QString(), QString());
  bevet(gep, 1, QStringLiteral("GYARISZAM"), QStringLiteral("SN1"));
  bevet(gep, 1, QStringLiteral("GYARISZAM"), QStringLiteral("SN2"));
  bevet(liszt, 5, QStringLiteral("LOTAZONOSITO"), QStringLiteral("L1"));
  bevet(liszt, 5, QStringLiteral("LOTAZONOSITO"), QStringLiteral("L2"));

  const QString almaHiany = QStringLiteral("Alma raktárkészlete a(z) Főraktár nevű raktárban nem mehet mínuszba!");
  const TUtolsoEgyseg esetek[] = {
      {"plain", QStringLiteral("update %1 set MENNYISEG = 60 * %2, KESZLETVALTOZAS = -60"), {termek, 60}, false, false, almaHiany},
      {"two lines of different names",
       QStringLiteral("update %1 set MENNYISEG = 30 * %2, KESZLETVALTOZAS = -30; "
                      "create temp table masodiksor as select * from %1; "
                      "update masodiksor set ID = ID + 1000, TERMEKNEV = 'Alma M6'; "
                      "insert into %1 select * from masodiksor; drop table masodiksor"),
       {termek, 60}, false, false, almaHiany},
      {"a kit's last component",
       QStringLiteral("update %1 set TERMEKID = %3, TERMEKNEV = 'Szett', MENNYISEG = %2, KESZLETVALTOZAS = -1")
           .arg(QStringLiteral("%1"), QStringLiteral("%2"), QString::number(szett)),
       {csavar, 1}, true, false,
       QStringLiteral("Csavar összetevő raktárkészlete a(z) Főraktár nevű raktárban nem mehet mínuszba!")},
      {"the innermost component of a kit of kits",
       QStringLiteral("update %1 set TERMEKID = %3, TERMEKNEV = 'Nagyszett', MENNYISEG = %2, KESZLETVALTOZAS = -1")
           .arg(QStringLiteral("%1"), QStringLiteral("%2"), QString::number(nagyszett)),
       {csavar, 1}, true, false,
       QStringLiteral("Szett összetevő raktárkészlete a(z) Főraktár nevű raktárban nem mehet mínuszba!"), false},
      {"a serial number",
       QStringLiteral("update %1 set TERMEKID = %3, TERMEKNEV = 'Gép', MENNYISEG = %2, KESZLETVALTOZAS = -1, "
                      "GYARISZAM = 'SN1'")
           .arg(QStringLiteral("%1"), QStringLiteral("%2"), QString::number(gep)),
       {gep, 1, QStringLiteral("GYARISZAM"), QStringLiteral("SN1")}, false, true,
       QStringLiteral("A megadott gyári szám ebben a raktárban nem található!\r\n(SN1)")},
      {"a LOT",
       QStringLiteral("update %1 set TERMEKID = %3, TERMEKNEV = 'Liszt', MENNYISEG = 5 * %2, KESZLETVALTOZAS = -5, "
                      "LOTAZONOSITO = 'L1'")
           .arg(QStringLiteral("%1"), QStringLiteral("%2"), QString::number(liszt)),
       {liszt, 5, QStringLiteral("LOTAZONOSITO"), QStringLiteral("L1")}, false, true,
       QStringLiteral("A megadott LOT azonosítóból ebben a raktárban összesen ") +
           SzamFormazas(0, KeszletMennyisegTizedes()) + QStringLiteral(" db áll rendelkezésre!\r\n(L1)")},
  };
  for (const TUtolsoEgyseg& e : esetek)
    for (const auto& [f, mentes] : KeszletMozgatoFajtak()) {
      const bool elado = f.fejTipus == QLatin1String("S") || f.fejTipus == QLatin1String("Z") ||
                         f.fejTipus == QLatin1String("U");
      // The pad invoice and the batch invoicing check no serial numbers or LOTs.
      if ((e.csakOsszeszerelo && !elado) ||
          (e.csakNyomkovetett && (QLatin1String(f.nev) == QLatin1String("pad invoice") ||
                                   QLatin1String(f.nev) == QLatin1String("batch invoicing"))))
        continue;
      SCOPED_TRACE(std::string(f.nev) + ", " + e.nev);
      TaroltBizonylat(f);
      MunkaPeldany(f, true);
      TPeldany p = mentes();
      const bool elojeles = f.fejTipus == QLatin1String("+") || f.fejTipus == QLatin1String("L");
      for (const QString& sql : e.sorok.arg(f.tetel, elojeles ? QStringLiteral("-1") : QStringLiteral("1"))
                                    .split(QStringLiteral("; ")))
        Sql(MainConnection, sql);
      if (oszlopa(f.tabla, QStringLiteral("KESZLETKEZELES")))
        Sql(MainConnection, QStringLiteral("update %1 set KESZLETKEZELES = 'T'").arg(f.fej));
      if (oszlopa(f.tabla, QStringLiteral("KELT")))
        Sql(MainConnection, QStringLiteral("update %1 set KELT = current_date").arg(f.fej));
      const QString elotte = Allapot(f);
      TMentesProba proba;
      const bool vart = MasikTartjaAmigVar(
          [&e](const QString& k) {
            const TEladottSor& s = e.masik;
            Lekerdezes(k).ExecSQL(
                QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, mennyiseg, "
                               "afakod, keszletvaltozas, datum") +
                    (s.oszlop.isEmpty() ? QString() : QLatin1Char(',') + s.oszlop) +
                    QStringLiteral(") values ('S', 998, ?, ?, 'Eladás', 'db', ?, 1, ?, ?") +
                    (s.oszlop.isEmpty() ? QString() : QStringLiteral(",?")) + QLatin1Char(')'),
                QVariantList{fo, s.termek, s.mennyiseg, -s.mennyiseg, QDate::currentDate().startOfDay()} +
                    (s.oszlop.isEmpty() ? QVariantList{} : QVariantList{s.ertek}));
            // Under the stock locks of its rows, as its save holds them.
            KeszletElegendosegMenteskor(k, QStringLiteral("S"), 998, QString(), false, 0, QString());
          },
          [&] { proba = KiallitasMentesProba(*p.fajta); });
      if (e.varakozik)
        EXPECT_TRUE(vart);
      EXPECT_EQ(proba.ID, 0);
      EXPECT_EQ(proba.Uzenet, e.vart);
      EXPECT_FALSE(NegativKeszletVan(0));
      // Without the other workstation's sale, the rows stand as before.
      Sql(MainConnection, QStringLiteral("delete from BIZTETEL where FEJID = 998"));
      EXPECT_EQ(Allapot(f), elotte);
      for (const QString& tabla : {f.tabla, QStringLiteral("CIMBONTAS"), QStringLiteral("GYARTASBIZONYLAT"),
                                   QStringLiteral("MEGRENDELES"), QStringLiteral("MEGRENDELESTETEL")})
        Sql(MainConnection, QStringLiteral("delete from ") + tabla);
      Sql(MainConnection, QStringLiteral("delete from BIZTETEL where FEJID <> 999 or FEJTIPUS <> '+'"));
    }
}

// A serial number coming in is refused while any warehouse holds it: the
// other workstation receives SN1 into the shop and holds its receipt while
// a goods receipt of SN1 into the main warehouse saves: the save waits for
// it, then refuses, and SN1 is in stock once.
TEST_F(ForrasVerseny, OneSerialNumberReceivedIntoTwoWarehousesAtOnceIsTakenInOnce) {
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Gyári szám kezelése"), QStringLiteral("KOTELEZO_ELL")));
  const int gep = SqlSzam(MainConnection, QStringLiteral("insert into termek (megnevezes, mee, nettoar, nettoar2, "
                                                         "nettoar3, nettoar4, bruttoar, bruttoar2, bruttoar3, "
                                                         "bruttoar4, afakod, csoport1, keszletkezeles, gyariszamos) "
                                                         "values ('Gép', 'db', 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 'T', "
                                                         "'T') returning id"));
  const TFajta f = fajta("goods receipt");
  TaroltBizonylat(f);
  MunkaPeldany(f, true);
  TPeldany p = f.mentes(0);
  Sql(MainConnection, QStringLiteral("update %1 set TERMEKID = %2, TERMEKNEV = 'Gép', MENNYISEG = 1, "
                                     "KESZLETVALTOZAS = 1, GYARISZAM = 'SN1'")
                          .arg(f.tetel)
                          .arg(gep));
  const QString elotte = Allapot(f);
  TMentesProba proba;
  const bool vart = MasikTartjaAmigVar(
      [gep](const QString& k) {
        Lekerdezes q(k);
        q.ExecSQL(QStringLiteral("create temp table masikbevetel (like biztetel including defaults including identity)"));
        q.ExecSQL(QStringLiteral("insert into masikbevetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, "
                                 "mennyiseg, afakod, keszletvaltozas, datum, gyariszam) values ('+', 998, ?, ?, "
                                 "'Gép', 'db', 1, 1, 1, ?, 'SN1')"),
                  {bolt, gep, QDate::currentDate().startOfDay()});
        // Under the stock locks of its working table, as its save holds them.
        KeszletZarolasMenteskor(k, QStringLiteral("+"), 0, QStringLiteral("masikbevetel"));
        q.ExecSQL(QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, "
                                 "mennyiseg, afakod, keszletvaltozas, datum, gyariszam) select fejtipus, fejid, "
                                 "raktarid, termekid, termeknev, mee, mennyiseg, afakod, keszletvaltozas, datum, "
                                 "gyariszam from masikbevetel"));
      },
      [&] { proba = KiallitasMentesProba(*p.fajta); });
  EXPECT_TRUE(vart);
  EXPECT_EQ(proba.ID, 0);
  EXPECT_EQ(proba.Uzenet, QStringLiteral("Jelenleg van már ilyen gyári szám a készleten!\r\n(SN1)"));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from biztetel where gyariszam = 'SN1'")), 1);
  Sql(MainConnection, QStringLiteral("delete from BIZTETEL where FEJID = 998"));
  EXPECT_EQ(Allapot(f), elotte);
}

namespace {

// A register action that removes, cancels or corrects a stored document,
// through the registers' one entrance; a delete removes the header.
struct TNyilvMuvelet {
  const char* nev;
  TKapcsoltMuvelet muvelet;
  QString szo;  // of the refusal
};

const TNyilvMuvelet kNyilvMuveletek[] = {
    {"delete", TKapcsoltMuvelet::Torles, QStringLiteral("törölhető")},
    {"storno", TKapcsoltMuvelet::Sztorno, QStringLiteral("érvényteleníthető")},
    {"correction", TKapcsoltMuvelet::Helyesbites, QStringLiteral("helyesbíthető")},
};

// The register's record of the kind: its kind letter (the lines', the
// address row's or, for a kind with neither, the register's own; none for
// the supplier order) and header table.
TNyilvBizonylat nyilvBizonylat(const TFajta& f) {
  static const QHash<QString, QString> sajatBetu{{QStringLiteral("BEJOVOSZAMLA"), QStringLiteral("B")},
                                                 {QStringLiteral("MEGRENDELES"), QStringLiteral("M")}};
  TNyilvBizonylat b;
  b.Betu = !f.fejTipus.isEmpty() ? f.fejTipus : !f.cimTipus.isEmpty() ? f.cimTipus : sajatBetu.value(f.tabla);
  b.Tabla = f.tabla;
  return b;
}

}  // namespace

class NyilvMuveletVerseny : public BizonylatVerseny {
 protected:
  TListazottEredmeny Muvelet(const TFajta& f, TKapcsoltMuvelet muvelet, int buildno = 0) {
    TListazottModositas m;
    m.Muvelet = muvelet;
    const bool torles = muvelet == TKapcsoltMuvelet::Torles;
    if (torles && f.tetelTabla == kBiztetel)
      m.Keszlet = TListazottModositas::TKeszlet::Kivesz;
    m.CsakEllenorzes = !torles;
    const QString tabla = f.tabla;
    m.Munka = [torles, tabla](Lekerdezes& q) {
      if (torles)
        q.ExecSQL(QStringLiteral("delete from ") + tabla + QStringLiteral(" where ID = ?"), {kId});
    };
    return ListazottBizonylatModositas(nyilvBizonylat(f), kId, buildno, m);
  }
  void Torles(const TFajta& f) {
    for (const QString& t : {f.tabla, QStringLiteral("SZAMLA"), QStringLiteral("BIZONYLATKAPCSOLAT"),
                             QStringLiteral("CIMBONTAS")})
      Sql(MainConnection, QStringLiteral("delete from ") + t);
    Sql(MainConnection, QStringLiteral("delete from %1 where FEJID = %2").arg(f.tetelTabla).arg(kId));
  }
};

// Every register's delete, storno and correction of every kind while
// another workstation saves an invoice that offsets the document: the save
// holds it for key share, the action's lock waits for that, then refuses
// naming the offsetting invoice and removes nothing. A document changed
// since it was listed is refused as changed.
TEST_F(NyilvMuveletVerseny, EveryRegisterActionWaitsForAnOffsettingSave) {
  for (const TFajta& f : Fajtak())
    for (const TNyilvMuvelet& a : kNyilvMuveletek) {
      SCOPED_TRACE(std::string(f.nev) + " " + a.nev);
      // A link names its document by the kind letter: a kind without one
      // is never offset.
      const QString betu = nyilvBizonylat(f).Betu;
      if (betu.isEmpty())
        continue;
      TaroltBizonylat(f);
      Sor(QStringLiteral("SZAMLA"), {{"ID", 8}, {"SZAMLASZAM", "B 8"}, {"TIPUSINFO", "G"}, {"UGYFELID", ugyfel}});
      const QString elotte = Allapot(f);
      TListazottEredmeny e;
      const bool vart = MasikTartjaAmigVar(
          [&f, &betu](const QString& k) {
            Lekerdezes q(k);
            q.ExecSQL(QStringLiteral("select ID from ") + f.tabla + QStringLiteral(" where ID = ? for key share"), {kId});
            q.ExecSQL(QStringLiteral("insert into BIZONYLATKAPCSOLAT (TIPUS, FEJTIPUS, FEJID, CELTIPUS, CELID) values "
                                     "('B', 'S', 8, ?, ?)"),
                      {betu, kId});
          },
          [&] { e = Muvelet(f, a.muvelet); });
      EXPECT_TRUE(vart);
      EXPECT_EQ(e.Allapot, TListazottEredmeny::TAllapot::Elutasitva);
      EXPECT_EQ(e.Uzenet, QStringLiteral("A bizonylat nem ") + a.szo + QStringLiteral(", mert a(z) B 8 bizonylat "
                                                                                     "beszámította!"));
      EXPECT_EQ(Allapot(f), elotte);

      Sql(MainConnection, QStringLiteral("delete from BIZONYLATKAPCSOLAT"));
      EXPECT_EQ(Muvelet(f, a.muvelet, 1).Allapot, TListazottEredmeny::TAllapot::Valtozott);
      EXPECT_EQ(Allapot(f), elotte);
      Torles(f);
    }
}

// Where the company forbids negative stock, the delete of every
// stock-moving kind's document that brought 8 of the 10 on hand waits for
// another workstation's sale of 5 holding the stock, then refuses; unheld,
// with the stock allowed, it goes.
TEST_F(NyilvMuveletVerseny, EveryStockMovingDeleteDecidesUnderTheStockLocks) {
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1")));
  Keszlet(-98);
  for (const TFajta& f : Fajtak()) {
    if (f.tetelTabla != kBiztetel)
      continue;
    SCOPED_TRACE(f.nev);
    TaroltBizonylat(f, -8, 8);
    const QString elotte = Allapot(f);
    TListazottEredmeny e;
    const bool vart = MasikTartjaAmigVar(
        [this](const QString& k) {
          Keszlet(-5, k);
          KeszletElegendosegMenteskor(k, QStringLiteral("+"), 999, QString(), false, 0, QString());
        },
        [&] { e = Muvelet(f, TKapcsoltMuvelet::Torles); });
    EXPECT_TRUE(vart);
    EXPECT_EQ(e.Allapot, TListazottEredmeny::TAllapot::Elutasitva);
    EXPECT_EQ(e.Uzenet, MinuszKeszletTiltasUzenet());
    // Without the other workstation's sale, the rows stand as before.
    Sql(MainConnection, QStringLiteral("delete from BIZTETEL where FEJID = 999 and MENNYISEG = -5"));
    EXPECT_EQ(Allapot(f), elotte);

    EXPECT_TRUE(Muvelet(f, TKapcsoltMuvelet::Torles).Kesz());
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from %1").arg(f.tabla)), 0);
    Torles(f);
  }
}

namespace {

const QString kNincsJog = QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!");
const QString kMasSzerkesztese = QStringLiteral("Nincs jogosultsága más felhasználó bizonylatának szerkesztéséhez!");
const QString kMasTorlese = QStringLiteral("Nincs jogosultsága más felhasználó bizonylatának törléséhez!");

// A kind's rights: its issue and modify codes, and whether its stored
// document names an owner.
struct TMentesJogai {
  const char* nev;
  QString uj, modosit;
  bool tulajdonos = true;
};

const TMentesJogai kMentesJogok[] = {
    {"pad invoice", QStringLiteral("KEZISZAMLA_KEZELESE"), QStringLiteral("KEZISZAMLA_KEZELESE")},
    {"receipt", QStringLiteral("NYUGTA_UJ"), QStringLiteral("NYUGTA_MODOSIT")},
    {"delivery note", QStringLiteral("SZALLITOLEVEL_UJ"), QStringLiteral("SZALLITOLEVEL_MODOSIT")},
    {"quote", QStringLiteral("ARAJANLAT_UJ"), QStringLiteral("ARAJANLAT_MODOSIT")},
    {"payment request", QStringLiteral("DIJBEKERO_UJ"), QStringLiteral("DIJBEKERO_MODOSIT")},
    {"certificate", QStringLiteral("TIG_UJ"), QStringLiteral("TIG_MODOSIT")},
    {"work sheet", QStringLiteral("MUNKALAP_UJ"), QStringLiteral("MUNKALAP_MODOSIT")},
    {"goods receipt", QStringLiteral("BEVETBIZONYLAT_UJ"), QStringLiteral("BEVETBIZONYLAT_MODOSIT")},
    {"incoming invoice", QStringLiteral("BEJOVOSZAMLA_UJ"), QStringLiteral("BEJOVOSZAMLA_MODOSIT"), false},
    {"supplier order", QStringLiteral("SZ_MEGRENDELES_UJ"), QStringLiteral("SZ_MEGRENDELES_MODOSIT")},
    {"customer order", QStringLiteral("V_MEGRENDELES_UJ"), QStringLiteral("V_MEGRENDELES_MODOSIT")},
    {"transfer", QStringLiteral("ATADAS_UJ"), QStringLiteral("ATADAS_MODOSIT")},
    {"production", QStringLiteral("GYARTASBIZONYLAT_UJ"), QStringLiteral("GYARTASBIZONYLAT_MODOSIT")},
    {"stock correction", QStringLiteral("LELTAR_UJ"), QStringLiteral("LELTAR_MODOSIT")},
};

// A kind that declares no rights.
class TJogNelkuliFajta : public TKiallitasFajta {
 public:
  const TKiallitasMentesLeiras& Leiras() const override {
    static const TKiallitasMentesLeiras l{QStringLiteral("bizonylat")};
    return l;
  }
  int& MentettID() override { return m_mentett; }
  int Iras(Lekerdezes&) override {
    ++irasok;
    return 1;
  }
  int irasok = 0;

 private:
  int m_mentett = 0;
};

}  // namespace

class MentesJogok : public BizonylatVerseny {
 protected:
  void SetUp() override {
    BizonylatVerseny::SetUp();
    Foablak().FelhasznaloID = 2;
    Foablak().FelhasznaloLoginNev = QStringLiteral("JOZSI");
  }
  void TearDown() override {
    Sql(RendszerConnection, QStringLiteral("delete from jogosultsagok"));
    BizonylatVerseny::TearDown();
  }
  // The save opened with every right, the right then taken away and a line
  // changed: refused with the message, nothing written, nothing asked.
  void Elutasitja(const std::function<TPeldany()>& nyitas, const QString& kod, const QString& uzenet,
                  const QString& tetel, const std::function<QString()>& allapot) {
    SCOPED_TRACE(kod.toStdString());
    Sql(RendszerConnection, QStringLiteral("delete from jogosultsagok"));
    TPeldany p = nyitas();
    RendszergazdaTiltas(kod);
    if (!tetel.isEmpty())
      Sql(MainConnection, QStringLiteral("update %1 set MENNYISEG = 5").arg(tetel));
    const QString elotte = allapot();
    Ui().torles();
    EXPECT_FALSE(KiallitasMentes(*p.fajta));
    EXPECT_EQ(Ui().szovegek(), QStringList{uzenet});
    EXPECT_TRUE(Ui().kerdesek.empty());
    EXPECT_EQ(p.fajta->MentettID(), 0);
    EXPECT_EQ(allapot(), elotte);
  }
  void Takaritas(const TFajta& f) {
    Sql(MainConnection, QStringLiteral("delete from %1").arg(f.tabla));
    Sql(MainConnection, QStringLiteral("delete from %1 where FEJID = %2").arg(f.tetelTabla).arg(kId));
    Sql(MainConnection, QStringLiteral("delete from cimbontas"));
  }
};

// Every kind's save asks its own rights when it runs, whoever opened the
// window: a new document its issue right, a modification its modify right
// and, on another user's document, the own-document edit right.
TEST_F(MentesJogok, EveryKindsSaveRefusesARightTakenAwayWhileItsWindowWasOpen) {
  ASSERT_EQ(std::size(kMentesJogok), Fajtak().size());
  for (const TMentesJogai& j : kMentesJogok) {
    SCOPED_TRACE(j.nev);
    TFajta f = fajta(j.nev);
    if (j.tulajdonos)
      f.fejErtekek.insert(QStringLiteral("FELHASZNALONEV"), QStringLiteral("MAS"));
    TaroltBizonylat(f);
    const auto allapot = [this, &f] { return Allapot(f); };
    const auto modositas = [this, &f] {
      MunkaPeldany(f);
      return f.mentes(kId);
    };
    Elutasitja(modositas, j.modosit, kNincsJog, f.tetel, allapot);
    if (j.tulajdonos)
      Elutasitja(modositas, QStringLiteral("USER_OWNEDIT"), kMasSzerkesztese, f.tetel, allapot);
    Elutasitja(
        [this, &f] {
          MunkaPeldany(f, true);
          return f.mentes(0);
        },
        j.uj, kNincsJog, f.tetel, allapot);
    Takaritas(f);
  }
}

// The invoice's modes ask the invoice register's rights again at the save:
// a cancellation on the invoice cancelled, a correction on the one
// corrected; a parked invoice its own right. The simplified invoice's
// cancellation from the counter sale the same.
TEST_F(MentesJogok, InvoiceModesRefuseARightTakenAwayWhileTheWindowWasOpen) {
  Sor(QStringLiteral("SZAMLA"), {{"ID", kId}, {"SZAMLASZAM", "M 7"}, {"TIPUSINFO", "G"}, {"UGYFELID", ugyfel},
                                 {"FELHASZNALONEV", "MAS"}});
  const auto allapot = [this] {
    return QString::number(SqlSzam(MainConnection, QStringLiteral("select count(*) * 100 + sum(BUILDNO) from SZAMLA")));
  };
  const auto szamla = [](quint8 mod, bool felretesz) {
    return [mod, felretesz] {
      auto a = std::make_shared<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>>();
      a->b.KiallitasMod = mod;
      a->b.ForrasID = mod == KiallitasUj ? 0 : kId;
      auto fajta = SzamlaMentesFajta(a->b, felretesz, false, a->f);
      return TPeldany{a, std::move(fajta)};
    };
  };
  const auto eladas = [](quint8 mod) {
    return [mod] {
      auto a = std::make_shared<TAllapot<TBoltieladas, TBoltieladasFokusz>>();
      a->b.KiallitasMod = mod;
      a->b.ForrasID = kId;
      auto fajta = std::make_unique<TBoltieladasFajta>(a->b, false, a->f);
      return TPeldany{a, std::move(fajta)};
    };
  };
  const struct {
    const char* nev;
    std::function<TPeldany()> nyitas;
    QString kod, uzenet;
  } esetek[] = {
      {"new", szamla(KiallitasUj, false), QStringLiteral("SZAMLA_UJ"), kNincsJog},
      {"offset", szamla(KiallitasBeszamitas, false), QStringLiteral("SZAMLA_UJ"), kNincsJog},
      {"parked", szamla(KiallitasUj, true), QStringLiteral("SZAMLA_FELRETESZ"), kNincsJog},
      {"storno", szamla(KiallitasStorno, false), QStringLiteral("SZAMLA_STORNO"), kNincsJog},
      {"storno of another's", szamla(KiallitasStorno, false), QStringLiteral("USER_OWNEDIT"), kMasSzerkesztese},
      {"storno of another's", szamla(KiallitasStorno, false), QStringLiteral("USER_OWNDELETE"), kMasTorlese},
      {"correction", szamla(KiallitasHelyesbites, false), QStringLiteral("SZAMLA_HELYESBIT"), kNincsJog},
      {"correction of another's", szamla(KiallitasHelyesbites, false), QStringLiteral("USER_OWNEDIT"),
       kMasSzerkesztese},
      {"simplified storno", eladas(BoltiStorno), QStringLiteral("SZAMLA_STORNO"), kNincsJog},
      {"simplified storno of another's", eladas(BoltiStorno), QStringLiteral("USER_OWNDELETE"), kMasTorlese},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    Elutasitja(e.nyitas, e.kod, e.uzenet, QString(), allapot);
  }
}

// The own-document right follows the lock: the user, who may change only
// his own documents, saves his delivery note while another workstation,
// holding the note's row, gives it to another user. The check before the
// lock still reads the user's own note; the attempt decides on the owner it
// reads under the lock, refuses with the own-document message (shown after
// the rollback) and writes nothing.
TEST_F(MentesJogok, TheOwnerIsDecidedUnderTheDocumentsLock) {
  TFajta f = fajta("delivery note");
  f.fejErtekek.insert(QStringLiteral("FELHASZNALONEV"), QStringLiteral("JOZSI"));
  TaroltBizonylat(f);
  MunkaPeldany(f);
  Sql(MainConnection, QStringLiteral("update %1 set MENNYISEG = 5").arg(f.tetel));
  Sql(RendszerConnection, QStringLiteral("delete from jogosultsagok"));
  RendszergazdaTiltas(QStringLiteral("USER_OWNEDIT"));
  TPeldany p = f.mentes(kId);
  const QString elotte = Allapot(f);
  Ui().torles();
  bool elotteEngedett = false;
  TMentesProba proba;
  EXPECT_TRUE(MasikTartjaAmigVar(
      [](const QString& kapcsolat) {
        Lekerdezes(kapcsolat).ExecSQL(QStringLiteral("update SZALLITOLEVEL set FELHASZNALONEV = 'MAS' where ID = ?"),
                                      {kId});
      },
      [&] {
        elotteEngedett = KiallitasJogEllenorzes(*p.fajta);
        proba = KiallitasMentesProba(*p.fajta);
      }));
  EXPECT_TRUE(elotteEngedett);
  EXPECT_EQ(proba.ID, 0);
  EXPECT_TRUE(proba.Elutasitva);
  EXPECT_EQ(proba.Uzenet, kMasSzerkesztese);
  EXPECT_TRUE(Ui().szovegek().isEmpty());
  EXPECT_EQ(Allapot(f), elotte);
}

// A kind that declares no rights saves nothing.
TEST_F(MentesJogok, AKindWithoutRightsIsRefused) {
  TJogNelkuliFajta f;
  Ui().torles();
  EXPECT_FALSE(KiallitasMentes(f));
  EXPECT_EQ(Ui().szovegek(), QStringList{kNincsJog});
  EXPECT_EQ(f.irasok, 0);
}
