/*
 * Turns petty-cash rows into printed income and expense vouchers. Riportkeszites reads the rows,
 * turns each into a record of ready texts, repeats that record once per copy and hands the records
 * to the band laid out by voucherSav. One voucher takes the direct path, with paper and copy
 * counts from the stored settings. The dialog prints the register's whole list through the
 * preview, with paper and copy counts from its own widgets. The field names in the band and the
 * column names of the records must stay in step.
 */
#include "finance/hazipenztarnyomt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <cmath>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/nyomtatas.h"
#include "common/szamok.h"
#include "common/szamszoveg.h"
#include "finance/hazipenztarmentes.h"
#include "finance/hazipenztarnyilv.h"
#include "finance/kiegyenlitmentes.h"
#include "platform/report/riportoldal.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

namespace {

// Fits both papers with one layout, because A4 portrait and A5 landscape are both 210 mm wide.
constexpr double kSzelesseg = 196;
constexpr double kMagassag = 120;  // one voucher

// toInt gives 0 for empty or non-numeric text, so such input falls back to one copy, and so does a
// value above 9: "3" gives 3, "" and "12" give 1.
int peldany(const QString& ertek) {
  const int n = ertek.trimmed().toInt();
  return n >= 1 && n <= 9 ? n : 1;
}

// A setting other than "1" leaves the line empty. The tax number is added in brackets only when
// one is stored, so no empty brackets are printed.
QString cegSor() {
  if (BeallitasOlvas(QStringLiteral("Pénztárbizonylaton cégnév feltüntetése"), QStringLiteral("1")) != QLatin1String("1"))
    return {};
  const QString adoszam = BeallitasOlvas(QStringLiteral("CEG_ADOSZAM"), QString()).trimmed();
  return CegnevLekerdezes(Foablak().CegID) +
         (adoszam.isEmpty() ? QString() : QStringLiteral(" (Adószám: ") + adoszam + QLatin1Char(')'));
}

// The table the voucher is read from: the register's list or the book.
QString tablaNev(const QString& tabla) {
  // The result goes into the SQL text as a table name, which cannot be a bound value. A name other
  // than the register's list therefore falls back to the book.
  return tabla == THazipenztarnyilvForm::ListaTabla() ? tabla : QStringLiteral("penzmozgasok");
}

// The band of one voucher over the row's fields.
void voucherSav(Riport& r, bool a4) {
  // Lays out the fields by column name only; the values arrive as finished text from
  // Riportkeszites. A renamed column has to be changed in both places.
  RiportSav& s = r.Reszlet;
  s.magassag = kMagassag;
  const auto m = [](const char* mezo) { return QString::fromLatin1(mezo); };
  s.Mezo({0, 0, 130, 5}, m("CEGSOR")).Meret(9).Nev(m("Ceg"));
  s.Mezo({130, 0, 66, 5}, m("PENZTAR")).Meret(9).Jobbra().Nev(m("Penztar"));
  s.Mezo({0, 7, 110, 7}, m("CIM")).Meret(13).Felkover().Nev(m("Cim"));
  s.Szoveg({110, 8, 40, 5}, QStringLiteral("bélyegző helye")).Meret(8).Dolt().Kozepre();
  s.Mezo({150, 7, 46, 7}, m("CALCSORSZAM")).Meret(12).Felkover().Jobbra().Nev(m("Sorszam"));
  s.Mezo({0, 17, 48, 5}, m("NEVFELIRAT")).Meret(9);
  s.Mezo({48, 17, 98, 5}, m("UGYFELNEV")).Meret(10).Felkover().Nev(m("Nev"));
  s.Szoveg({148, 17, 12, 5}, QStringLiteral("Kelt:")).Meret(9);
  s.Mezo({160, 17, 36, 5}, m("KELT")).Meret(10).Jobbra().Nev(m("Kelt"));
  s.Szoveg({0, 24, 48, 5}, QStringLiteral("Összeg:")).Meret(9);
  s.Mezo({48, 24, 60, 5}, m("OSSZEG")).Meret(11).Felkover().Nev(m("Osszeg"));
  s.Szoveg({148, 24, 18, 5}, QStringLiteral("Pénznem:")).Meret(9);
  s.Mezo({166, 24, 30, 5}, m("DEVIZANEM")).Meret(10).Jobbra();
  s.Szoveg({0, 30, 48, 5}, QStringLiteral("Összeg szöveggel:")).Meret(9);
  s.Mezo({48, 30, 148, 5}, m("SZOVEGES")).Meret(9).Sortores().Nev(m("Szoveges"));
  // Column edges of the item table: column i runs from x[i] to x[i + 1], so the second one spans
  // 36 to 76. Its texts start at 37 and are 38 wide, which keeps them 1 mm off the frame on both
  // sides.
  const double x[] = {0, 36, 76, 100, 160, kSzelesseg};
  const char* fejek[] = {"Kp. forg. jogcím", "Bizonylatszám", "Kontír szám", "Szöveg", "Összeg"};
  const char* mezok[] = {"JOGCIM", "BIZONYLATSZAM", "", "SZOVEG", "OSSZEG1SZOVEG"};
  for (int i = 0; i < 5; ++i) {
    // The headings hold accented letters and need fromUtf8, while the plain ASCII field names can
    // go through fromLatin1.
    s.Szoveg({x[i] + 1, 40, x[i + 1] - x[i] - 2, 5}, QString::fromUtf8(fejek[i])).Meret(8).Felkover();
    // The empty name in the third column leaves its box blank under the heading.
    if (*mezok[i])
      s.Mezo({x[i] + 1, 46, x[i + 1] - x[i] - 2, 12}, m(mezok[i]))
          .Meret(9)
          .Sortores()
          .Igazitas(i == 4 ? Qt::AlignRight | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop)
          .Nev(m(mezok[i]));
    s.Doboz({x[i], 39, x[i + 1] - x[i], 20}).Vastagsag(0.2);
  }
  s.Mezo({100, 60, 96, 5}, m("KEREKITES")).Meret(9).Jobbra().Nev(m("Kerekites"));
  s.Szoveg({0, 66, 30, 5}, QStringLiteral("Melléklet (db):")).Meret(9);
  s.Mezo({30, 66, 20, 5}, m("MELLEKLET")).Meret(9);
  const char* alairok[] = {"Kiállító:", "Ellenőr:", "Utalványozó:", "Könyvelő:", "Pénztáros:"};
  for (int i = 0; i < 5; ++i) {
    // Five equal parts of 39.2 mm; each line is 3 mm shorter, which leaves a gap between
    // neighbouring signatures.
    const double bal = i * kSzelesseg / 5;
    s.Szoveg({bal, 76, kSzelesseg / 5 - 3, 5}, QString::fromUtf8(alairok[i])).Meret(8);
    s.Vonal({bal, 84, kSzelesseg / 5 - 3, 1}, VonalPozicio::Felso).Stilus(Qt::DotLine);
  }
  s.Vonal({110, 100, 86, 1}, VonalPozicio::Felso).Stilus(Qt::DotLine);
  s.Mezo({100, 101, 96, 5}, m("ALAIRAS")).Meret(8).Kozepre().Nev(m("Alairas"));
  // The dashed line falls at 116 mm, inside the voucher's own 120 mm height, and is drawn for A4
  // only.
  if (a4)
    s.Vonal({0, kMagassag - 4, kSzelesseg, 1}, VonalPozicio::Felso).Stilus(Qt::DashLine).Nev(m("Perforacio"));
}

}  // namespace

// Builds the widgets without values; the paper and the copy counts are filled in at the first
// show.
THazipenztarnyomtForm::THazipenztarnyomtForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("HazipenztarnyomtForm"));
  setWindowTitle(QStringLiteral("Pénztárbizonylat nyomtatás"));
  auto* fo = new QVBoxLayout(this);
  FejFeliratKeszites(this, fo, windowTitle());
  auto* lap = new QGroupBox(QStringLiteral("Lap típusa:"), this);
  auto* lapSor = new QHBoxLayout(lap);
  A4Radio = new QRadioButton(QStringLiteral("A4"), lap);
  A4Radio->setObjectName(QStringLiteral("A4Radio"));
  A5Radio = new QRadioButton(QStringLiteral("A5"), lap);
  A5Radio->setObjectName(QStringLiteral("A5Radio"));
  lapSor->addWidget(A4Radio);
  lapSor->addWidget(A5Radio);
  lapSor->addStretch(1);
  fo->addWidget(lap);
  auto* peldanyok = new QGroupBox(QStringLiteral("Példányszámok:"), this);
  auto* g = new QGridLayout(peldanyok);
  const auto szam = [&](int sor, const QString& felirat, const char* nev) {
    auto* e = new QLineEdit(peldanyok);
    e->setObjectName(QString::fromLatin1(nev));
    e->setMaxLength(1);
    e->setMaximumWidth(fontMetrics().averageCharWidth() * 4);
    // The pattern also accepts an empty field, which peldany later reads as one copy.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9]?")), e));
    g->addWidget(new QLabel(felirat, peldanyok), sor, 0);
    g->addWidget(e, sor, 1);
    g->addWidget(new QLabel(QStringLiteral("példány"), peldanyok), sor, 2);
    return e;
  };
  BevetelPeldany = szam(0, QStringLiteral("Bevételi pénztárbizonylat:"), "BevetelPeldany");
  KiadasPeldany = szam(1, QStringLiteral("Kiadási pénztárbizonylat:"), "KiadasPeldany");
  g->setColumnStretch(3, 1);
  fo->addWidget(peldanyok);
  Gombok = NyomtatasiGombsor(this, fo, QStringLiteral("hazipenztar_nyomtatas.htm"), [this] { RendbenActExecute(); });
}

// Loads the stored settings at the first show only, so hiding and showing the dialog again keeps
// what the user has entered. A stored paper other than "A4" selects A5.
void THazipenztarnyomtForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (m_megnyitva)
    return;
  m_megnyitva = true;
  const bool a4 = BeallitasOlvas(QStringLiteral("Házipénztár papírtípus"), QStringLiteral("A4")) == QLatin1String("A4");
  A4Radio->setChecked(a4);
  A5Radio->setChecked(!a4);
  BevetelPeldany->setText(BeallitasOlvas(QStringLiteral("Házipénztár bevételi példány"), QStringLiteral("3")));
  KiadasPeldany->setText(BeallitasOlvas(QStringLiteral("Házipénztár kiadási példány"), QStringLiteral("2")));
  NyomtatasiAblakIndulas(this, Gombok);
}

// A positive id gives that one voucher; otherwise the whole table is taken, ordered by
// ListaRendezes when that is set. Returns null when the query has no rows, so callers must test
// the result before use.
std::unique_ptr<Riport> THazipenztarnyomtForm::Riportkeszites(int id, const QString& tabla, bool a5,
                                                              int bevetelPeldany, int kiadasPeldany) {
  QString sql = QStringLiteral("select id,devizanem,bevetel,kiadas,osszeg1,datum,bizonylatszam,jogcim,szoveg,"
                               "ugyfelnev,melleklet,") +
                CalcSorszamSQL() + QStringLiteral(" as calcsorszam from ") + tablaNev(tabla);
  // Values are bound by position: the prefix belongs to the number expression in the select list,
  // so it has to precede the id of the where clause.
  QVariantList ertekek{HazipenztarElotag()};
  if (id > 0) {
    sql += QStringLiteral(" where id=?");
    ertekek << id;
  } else if (!ListaRendezes.isEmpty()) {
    sql += QStringLiteral(" order by ") + ListaRendezes;
  }
  const RiportAdatok sorok = RiportLekerdezes(sql, ertekek);
  if (sorok.SorSzam() == 0)
    return nullptr;
  const QString cegsor = cegSor();
  // The order of these columns is the order of the values in sor below; a column added here needs
  // its value at the same place there.
  auto adatok = std::make_shared<RiportAdatok>(
      QStringList{QStringLiteral("CEGSOR"), QStringLiteral("PENZTAR"), QStringLiteral("CIM"), QStringLiteral("CALCSORSZAM"),
                  QStringLiteral("NEVFELIRAT"), QStringLiteral("UGYFELNEV"), QStringLiteral("KELT"), QStringLiteral("OSSZEG"),
                  QStringLiteral("DEVIZANEM"), QStringLiteral("SZOVEGES"), QStringLiteral("JOGCIM"),
                  QStringLiteral("BIZONYLATSZAM"), QStringLiteral("SZOVEG"), QStringLiteral("OSSZEG1SZOVEG"),
                  QStringLiteral("KEREKITES"), QStringLiteral("MELLEKLET"), QStringLiteral("ALAIRAS")});
  QString elsoNev;
  for (int i = 0; i < sorok.SorSzam(); ++i) {
    const auto f = [&](const char* mezo) { return sorok.Ertek(i, QString::fromLatin1(mezo)); };
    // The income column alone decides the kind of voucher, so a row with zero in both columns is
    // printed as an expense voucher of 0.
    const bool be = f("bevetel").toDouble() != 0;
    const QString deviza = f("devizanem").toString();
    const double felso = be ? f("bevetel").toDouble() : f("kiadas").toDouble();
    const double osszeg1 = f("osszeg1").toDouble();
    // The rounding is what the paid amount differs from the item amount: 1005 paid against an item
    // of 1003 gives a difference of 2. It is printed only for forint and only when it is not zero.
    const double kerekites = KerekitesEgeszre(felso - osszeg1);
    const QString sorszam = f("calcsorszam").toString();
    // Only the first row names the document, and the name is used only when a single voucher was
    // asked for.
    if (elsoNev.isEmpty())
      elsoNev = (be ? QStringLiteral("Bevételi pénztárbizonylat") : QStringLiteral("Kiadási pénztárbizonylat")) +
                QStringLiteral(" (") + sorszam + QLatin1Char(')');
    const QVariantList sor{
        cegsor,
        deviza + QStringLiteral(" pénztár"),
        be ? QStringLiteral("BEVÉTELI PÉNZTÁRBIZONYLAT") : QStringLiteral("KIADÁSI PÉNZTÁRBIZONYLAT"),
        sorszam,
        be ? QStringLiteral("Összeg befizetőjének neve:") : QStringLiteral("Összeg átvevőjének neve:"),
        f("ugyfelnev"),
        DatumSzoveg(f("datum").toDate()),
        SzamFormazas(felso, quint8(TizedesVeg)),
        deviza,
        QLatin1Char('*') + SzamSzovegesen(felso) + QLatin1Char('*'),
        f("jogcim"),
        f("bizonylatszam"),
        f("szoveg"),
        SzamFormazas(osszeg1, quint8(TizedesVeg)) + QLatin1Char(' ') + deviza,
        ForintDevizanem(deviza) && kerekites != 0
            ? QStringLiteral("Kerekítés: ") + SzamFormazas(kerekites, 0) + QLatin1Char(' ') + deviza
            : QString(),
        f("melleklet"),
        be ? QStringLiteral("Az összeg befizetőjének aláírása, személyi azonosító száma")
           : QStringLiteral("Az összeg átvevőjének aláírása, személyi azonosító száma")};
    // Copies are repeated records, so those of one voucher follow each other. With 3 income and 2
    // expense copies, one row of each kind gives five records.
    for (int n = be ? bevetelPeldany : kiadasPeldany; n > 0; --n)
      adatok->Hozzaad(sor);
  }
  auto riport = std::make_unique<Riport>();
  riport->DokumentumNev = id > 0 ? elsoNev : QStringLiteral("Pénztárbizonylat");
  riport->Adatok = adatok;
  // Loaded before the paper, orientation and top margin are set, so that the choice made for this
  // print is the one that stands.
  NyomtatoBeallitasBetoltes(*riport, true);
  if (a5) {
    riport->Papir = QPageSize::A5;
    riport->Fekvo = true;
    // Centres the voucher on the 148 mm height of A5 landscape: 148 - 120 leaves 28, so the top
    // margin is 14.
    riport->MargoFelso = std::round((148 - kMagassag) / 2);
  } else {
    riport->Papir = QPageSize::A4;
    riport->Fekvo = false;
    riport->MargoFelso = 0;
  }
  voucherSav(*riport, !a5);
  NyomtatasiBetutipusBeallitas(*riport, true);
  return riport;
}

// Works from the stored settings and not from the widgets, so the dialog need not have been shown.
// False means only that the voucher was not found.
bool THazipenztarnyomtForm::SzimplaBizonylatNyomtatas(int id, const QString& tabla, bool elonezet) {
  const bool a5 = BeallitasOlvas(QStringLiteral("Házipénztár papírtípus"), QStringLiteral("A4")) != QLatin1String("A4");
  std::unique_ptr<Riport> riport =
      Riportkeszites(id, tabla, a5, peldany(BeallitasOlvas(QStringLiteral("Házipénztár bevételi példány"), QStringLiteral("3"))),
                     peldany(BeallitasOlvas(QStringLiteral("Házipénztár kiadási példány"), QStringLiteral("2"))));
  if (!riport) {
    FigyelmeztetoUzenet(QStringLiteral("A nyomtatás nem lehetséges, mert a pénztárbizonylat nem található!"));
    return false;
  }
  if (elonezet) {
    riport->Eszkoz = RiportEszkoz::Kepernyo;
    ElonezetMegjelenites(*riport, 0);
    return true;
  }
  riport->Eszkoz = RiportEszkoz::Nyomtato;
  // A report error is shown to the user here and the method still returns true, so the caller
  // cannot tell a failed print from a finished one.
  try {
    riport->Nyomtatas();
  } catch (const RiportHiba& e) {
    FigyelmeztetoUzenet(e.uzenet());
  }
  return true;
}

void THazipenztarnyomtForm::RendbenActExecute() {
  const bool nyomtatva = JogosNyomtatas({HazipenztarBizonylatNyomtatasJog}, [this] {
    // The id 0 selects all rows of the register's list. Paper and copies come from the widgets and
    // are not written back to the settings here.
    std::unique_ptr<Riport> riport = Riportkeszites(0, THazipenztarnyilvForm::ListaTabla(), A5Radio->isChecked(),
                                                    peldany(BevetelPeldany->text()), peldany(KiadasPeldany->text()));
    if (!riport) {
      FigyelmeztetoUzenet(QStringLiteral("A nyomtatás nem lehetséges, mert a pénztárbizonylat nem található!"));
      return false;
    }
    riport->Eszkoz = RiportEszkoz::Kepernyo;
    return ElonezetMegjelenites(*riport, 0);
  });
  // The dialog closes only when the preview reports success; otherwise it stays open with the
  // user's choices intact.
  if (nyomtatva)
    accept();
}
