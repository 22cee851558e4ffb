/*
 * Provides the fixture for receipt tests: it writes the register's settings and keeps receipt
 * lines in a temporary table, so no stored sale is needed. SetUp creates that table, and Tetelek
 * replaces its rows. Nyugta then describes a receipt by table name, payment and total, and Parancs
 * turns that description into a register command.
 */
#pragma once
// A company with its seeded VAT keys (collectors C 27 %, B 18 %, A 5 %,
// E for the 0 % keys), a cash register set up for this user, and a working
// table of receipt lines.
#include "platform/registry/registry.h"
#include "retail/penztargepcommon.h"
#include "tests/common/cegteszt.h"

inline const QString kTipus = QStringLiteral("CASHBOX BASE A240");
inline const QString kTetelTabla = QStringLiteral("tempnyugtatetel");
// One collector letter and its register code per line: a 5 % line belongs to collector A and so
// goes out with code 31.
inline const QString kKodok = QStringLiteral("A:31\r\nB:32\r\nC:33\r\nD:34\r\nE:35");
// VAT key ids of the seed.
constexpr int kAfa27 = 1;
constexpr int kAfa18 = 2;
constexpr int kAfa5 = 3;
constexpr int kAfaEUA = 4;
constexpr int kAfaTAM = 5;

struct NyugtaSor {
  QString nev;
  QString mee;
  double mennyiseg;
  // Unit price before the discount; ar is the price after it and kedvezmeny the percent, so 300
  // less 10 % gives 270.
  double origAr;
  double ar;
  double kedvezmeny = 0;
  int afakod = kAfa5;
};

class PenztargepTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    // The timings outlive a single test, so they are reset here and again in TearDown.
    PenztargepIdozites() = {};
    PenztargepIdozites().NyomtatasVarakozasMs = 0;
    RegistryIr(true, PenztargepSzekcio, QStringLiteral("Tipus"), QStringLiteral("CASHBOX Base A240"));
    Beallitas("Lablec", QStringLiteral("Köszönjük!"));
    Beallitas("AFAgyujtotechnikaikodok", kKodok);
    Sql(MainConnection, QStringLiteral("create temp table ") + kTetelTabla +
                            QStringLiteral(" (like biztetel including defaults including identity)"));
  }
  void TearDown() override {
    PenztargepIdozites() = {};
    CegTeszt::TearDown();
  }
  static void Beallitas(const char* nev, const QString& ertek) {
    RegistryIr(true, PenztargepSzekcio, kTipus + QLatin1Char(' ') + QLatin1String(nev), ertek);
  }
  void Tetelek(const std::vector<NyugtaSor>& sorok) {
    // Truncating does not restart the identity, so ids keep rising from one fill to the next.
    Sql(MainConnection, QStringLiteral("truncate ") + kTetelTabla);
    for (const NyugtaSor& s : sorok)
      Lekerdezes(MainConnection)
          .ExecSQL(QStringLiteral("insert into ") + kTetelTabla +
                       QStringLiteral(" (fejtipus,fejid,raktarid,termeknev,mee,mennyiseg,origegysegarbrutto,"
                                      "egysegarbrutto,kedvezmeny,afakod,datum) values ('S',0,1,?,?,?,?,?,?,?,?)"),
                   {s.nev, s.mee, s.mennyiseg, s.origAr, s.ar, s.kedvezmeny, s.afakod, QDate(2026, 1, 5)});
  }
  // The total is not added up from the rows: 855 fits KenyerEsAlma, and other rows may need their
  // own.
  static TPenztargepNyugta Nyugta(const QString& fizmod = QStringLiteral("készpénz"), double osszesen = 855,
                                  quint8 tizedes = 2) {
    return {kTipus, kTetelTabla, fizmod, osszesen, tizedes};
  }
  static QString Parancs(const TPenztargepNyugta& nyugta = Nyugta(), bool csendes = false) {
    return PenztargepNyugtaParancs(nyugta, csendes);
  }
  // The bread and the apples of a sale paid in cash, 855 in all.
  void KenyerEsAlma() {
    // 450 for the bread and 1.5 * 270 = 405 for the apples.
    Tetelek({{QStringLiteral("Kenyér"), QStringLiteral("db"), 1, 450, 450},
             {QStringLiteral("Alma"), QStringLiteral("kg"), 1.5, 300, 270, 10}});
  }
};
