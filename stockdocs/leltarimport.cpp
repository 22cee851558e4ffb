#include "stockdocs/leltarimport.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "common/importcella.h"
#include "common/importvarazslokeret.h"
#include "common/keszlet.h"
#include "common/kozos.h"
#include "common/megjelenites.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/spreadsheet/munkafuzet.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/felulet.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "stockdocs/leltar.h"

namespace {

const QString kSzekcio = QStringLiteral("Leltarimport");
const QString kTabla = QStringLiteral("tempimportleltar");
const QString kAzonositok = QStringLiteral("tempimportleltarazon");
constexpr int kCsomag = 500;  // rows of one insert

enum TAzonositasMod { SorszamAlapjan, MegnevezesAlapjan, TermekkodAlapjan, CikkszamAlapjan };

QString importBeallitas(const char* nev, const QString& alap) {
  return RegistryOlvas(true, kSzekcio, QString::fromLatin1(nev), alap);
}

void importBeallitasIras(const char* nev, const QString& ertek) { RegistryIr(true, kSzekcio, QString::fromLatin1(nev), ertek); }

// "A" to "IV": the 256 columns the count sheet may name.
QStringList oszlopBetuk() {
  QStringList betuk;
  for (int i = 0; i < 256; ++i)
    betuk << (i < 26 ? QString(QChar(u'A' + i)) : QString(QChar(u'A' + i / 26 - 1)) + QChar(u'A' + i % 26));
  return betuk;
}

int oszlopIndex(const QString& betu) { return oszlopBetuk().indexOf(betu); }

// One row of the sheet as read.
struct TSheetSor {
  int sor = 0;  // 1-based, as the user sees it
  QString azonosito;
  bool azonositoRendben = false;
  qint64 id = 0;
  double mennyiseg = -1;
  bool mennyisegRendben = false;
  QString megjegyzes;
};

// A product a row's identifier matched.
struct TTalalat {
  int termekId = 0;
  QString termekkod;
  QString cikkszam;
};

// The products the rows' identifiers name, by the mode, in one query;
// hidden products are matched too.
QHash<int, QList<TTalalat>> talalatok(const QList<TSheetSor>& sorok, int mod) {
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("drop table if exists pg_temp.") + kAzonositok);
  q.ExecSQL(QStringLiteral("create temp table ") + kAzonositok + QStringLiteral(" (SOR integer, AZON citext, AZONID bigint)"));
  QList<const TSheetSor*> jok;
  for (const TSheetSor& s : sorok)
    if (s.azonositoRendben)
      jok << &s;
  for (qsizetype tol = 0; tol < jok.size(); tol += kCsomag) {
    QStringList helyek;
    QVariantList ertekek;
    for (qsizetype i = tol; i < qMin(tol + kCsomag, jok.size()); ++i) {
      helyek << QStringLiteral("(?,?,?)");
      ertekek << jok[i]->sor << jok[i]->azonosito << jok[i]->id;
    }
    q.ExecSQL(QStringLiteral("insert into ") + kAzonositok + QStringLiteral(" (SOR,AZON,AZONID) values ") +
                  helyek.join(QLatin1Char(',')),
              ertekek);
  }
  const QString oszlopok = QStringLiteral("select s.SOR, t.ID, t.TERMEKKOD, t.CIKKSZAM from ") + kAzonositok + QStringLiteral(" s ");
  QString sql;
  if (mod == SorszamAlapjan) {
    sql = oszlopok + QStringLiteral("join TERMEK t on t.ID = s.AZONID");
  } else if (mod == MegnevezesAlapjan) {
    sql = oszlopok + QStringLiteral("join TERMEK t on t.MEGNEVEZES = s.AZON");
  } else {
    const QString oszlop = mod == TermekkodAlapjan ? QStringLiteral("TERMEKKOD") : QStringLiteral("CIKKSZAM");
    const QString tipus = mod == TermekkodAlapjan ? QStringLiteral("'T'") : QStringLiteral("'C'");
    // An alternative identifier counts from five characters on.
    sql = oszlopok + QStringLiteral("join TERMEK t on t.") + oszlop + QStringLiteral(" = s.AZON union ") + oszlopok +
          QStringLiteral("join TERMEK_AZONOSITOK xta on xta.TIPUS = ") + tipus +
          QStringLiteral(" and xta.ADAT = s.AZON and char_length(trim(s.AZON)) > 4 join TERMEK t on t.ID = xta.TERMEKID");
  }
  QHash<int, QList<TTalalat>> eredmeny;
  for (q.Open(QStringLiteral("select * from (") + sql + QStringLiteral(") x order by 1, 2")); !q.Eof(); q.Next())
    eredmeny[q.AsInteger(QStringLiteral("SOR"))] << TTalalat{q.AsInteger(QStringLiteral("ID")),
                                                             q.AsString(QStringLiteral("TERMEKKOD")),
                                                             q.AsString(QStringLiteral("CIKKSZAM"))};
  q.Close();
  q.ExecSQL(QStringLiteral("drop table if exists pg_temp.") + kAzonositok);
  return eredmeny;
}

}  // namespace

TLeltarImportForm::TLeltarImportForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("LeltarImportForm"));
  setWindowTitle(QStringLiteral("Leltározás Excel fájl alapján"));
  elrendezes();
}

TLeltarImportForm::~TLeltarImportForm() = default;

void TLeltarImportForm::elrendezes() {
  auto* fo = new QVBoxLayout(this);
  LepesFelirat = FejFeliratKeszites(this, fo, QStringLiteral("1. lépés: Táblázat megadása"));
  Lepesek = new QStackedWidget(this);
  Lepesek->setObjectName(QStringLiteral("Lepesek"));
  fo->addWidget(Lepesek, 1);

  auto* elso = new QWidget(Lepesek);
  auto* elsoUrlap = new QFormLayout(elso);
  FajlNev = new QLineEdit(elso);
  FajlNev->setObjectName(QStringLiteral("FajlNev"));
  FajlNev->setReadOnly(true);
  TallozBtn = KepesGomb(elso, QStringLiteral("TallozBtn"), QStringLiteral("T&allózás"), QStringLiteral("SMKereses"));
  TallozBtn->setAutoDefault(false);
  auto* fajl = new QHBoxLayout;
  fajl->addWidget(FajlNev, 1);
  fajl->addWidget(TallozBtn);
  elsoUrlap->addRow(QStringLiteral("Excel fájl:"), fajl);
  const auto sorMezo = [elso](const QString& nev) {
    auto* m = new QLineEdit(elso);
    m->setObjectName(nev);
    m->setMaxLength(5);
    m->setValidator(new QIntValidator(0, 99999, m));
    m->setMaximumWidth(m->fontMetrics().horizontalAdvance(QStringLiteral("9999999")));
    connect(m, &QLineEdit::editingFinished, m, [m] {
      if (m->text().toInt() < 1)
        m->setText(QStringLiteral("1"));
    });
    return m;
  };
  EditIndulosor = sorMezo(QStringLiteral("EditIndulosor"));
  EditZarosor = sorMezo(QStringLiteral("EditZarosor"));
  elsoUrlap->addRow(QStringLiteral("A táblázat hányadik sorától induljon a beolvasás?"), EditIndulosor);
  elsoUrlap->addRow(QStringLiteral("A táblázat hányadik soráig tartson a beolvasás?"), EditZarosor);
  Lepesek->addWidget(elso);

  auto* masodik = new QWidget(Lepesek);
  auto* masodikOszlop = new QVBoxLayout(masodik);
  RaktarFelirat = new QLabel(masodik);
  RaktarFelirat->setObjectName(QStringLiteral("RaktarFelirat"));
  masodikOszlop->addWidget(RaktarFelirat);
  auto* oszlopok = new QGroupBox(QStringLiteral("Oszlopok betűjele"), masodik);
  auto* oszlopUrlap = new QFormLayout(oszlopok);
  const auto oszlopCombo = [oszlopok](const QString& nev) {
    auto* c = new QComboBox(oszlopok);
    c->setObjectName(nev);
    c->addItem(QString());
    c->addItems(oszlopBetuk());
    c->setMaxVisibleItems(15);
    return c;
  };
  OszlopTermekAzon = oszlopCombo(QStringLiteral("OszlopTermekAzon"));
  TermekAzonCombo = new QComboBox(oszlopok);
  TermekAzonCombo->setObjectName(QStringLiteral("TermekAzonCombo"));
  TermekAzonCombo->addItems({QStringLiteral("sorszám alapján"), QStringLiteral("megnevezés alapján"),
                             QStringLiteral("termékkód alapján"), QStringLiteral("cikkszám alapján")});
  auto* azon = new QHBoxLayout;
  azon->addWidget(OszlopTermekAzon);
  azon->addWidget(TermekAzonCombo);
  azon->addStretch();
  oszlopUrlap->addRow(QStringLiteral("Termék azonosítása*:"), azon);
  OszlopValoskeszlet = oszlopCombo(QStringLiteral("OszlopValoskeszlet"));
  oszlopUrlap->addRow(QStringLiteral("Leltározott készletmennyiség*:"), OszlopValoskeszlet);
  OszlopMegjegyzes = oszlopCombo(QStringLiteral("OszlopMegjegyzes"));
  oszlopUrlap->addRow(QStringLiteral("Megjegyzés:"), OszlopMegjegyzes);
  masodikOszlop->addWidget(oszlopok);
  masodikOszlop->addStretch();
  Lepesek->addWidget(masodik);

  auto* harmadik = new QWidget(Lepesek);
  auto* harmadikOszlop = new QVBoxLayout(harmadik);
  FolyamatFelirat = new QLabel(harmadik);
  FolyamatFelirat->setObjectName(QStringLiteral("FolyamatFelirat"));
  harmadikOszlop->addWidget(FolyamatFelirat);
  harmadikOszlop->addWidget(new QLabel(QStringLiteral("Hibák, figyelmeztetések:"), harmadik));
  HibaLista = new QPlainTextEdit(harmadik);
  HibaLista->setObjectName(QStringLiteral("HibaLista"));
  HibaLista->setReadOnly(true);
  harmadikOszlop->addWidget(HibaLista, 1);
  Lepesek->addWidget(harmadik);

  VarazsloGombsor(this, fo, QStringLiteral("leltar_import.htm"), VisszaBtn, TovabbBtn, MegseBtn);
  connect(TallozBtn, &QPushButton::clicked, this, [this] { TallozBtnClick(); });
  connect(TovabbBtn, &QPushButton::clicked, this, [this] { TovabbBtnClick(); });
  connect(VisszaBtn, &QPushButton::clicked, this, [this] { VisszaBtnClick(); });
}

void TLeltarImportForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (m_megnyitva)
    return;
  m_megnyitva = true;
  AblakSzinezes(this);
  FormPozicioVisszaallitas(this);
  MinimalisMeretBeallitas(this, 555);
  const bool enter = Foablak().EnterNavigacio;
  EnterNavigacioBeallitas(this, enter);
  TovabbBtn->setDefault(!enter);
  FajlNev->setText(importBeallitas("XLSutvonal-file", QString()));
  EditIndulosor->setText(importBeallitas("Indulosor", QStringLiteral("2")));
  EditZarosor->setText(importBeallitas("Zarosor", QStringLiteral("2")));
  const std::pair<QComboBox*, const char*> oszlopok[] = {{OszlopTermekAzon, "OszlopTermekAzon"},
                                                          {OszlopValoskeszlet, "OszlopValoskeszlet"},
                                                          {OszlopMegjegyzes, "OszlopMegjegyzes"}};
  for (const auto& [combo, nev] : oszlopok)
    combo->setCurrentIndex(qMax(0, combo->findText(importBeallitas(nev, QString()))));
  bool ok = false;
  const int mod = importBeallitas("TermekAzonCombo", QStringLiteral("1")).toInt(&ok);
  TermekAzonCombo->setCurrentIndex(ok && mod >= 0 && mod < TermekAzonCombo->count() ? mod : 0);
  RaktarFelirat->setText(QStringLiteral("(\"") + RaktarNev + QStringLiteral("\" nevű raktárban)"));
  lepes(0);
  TallozBtn->setFocus();
}

void TLeltarImportForm::lepes(int index) {
  static const char* const cimek[] = {"1. lépés: Táblázat megadása", "2. lépés: Beállítások megadása",
                                      "3. lépés: Adatok ellenőrzése"};
  Lepesek->setCurrentIndex(index);
  LepesFelirat->setText(QString::fromUtf8(cimek[index]));
  VisszaBtn->setVisible(index > 0);
}

void TLeltarImportForm::done(int r) {
  // Nothing closes the wizard while it works.
  if (QApplication::overrideCursor())
    return;
  FormPozicioMegjegyzes(this);
  TempTablaTorles(MainConnection, kTabla);
  QDialog::done(r);
}

void TLeltarImportForm::TallozBtnClick() {
  const QString fajl = Felulet().fajlMegnyitas(this, QStringLiteral("Fájlnév megadása"), FajlKonyvtar(FajlNev->text()),
                                               QStringLiteral("Excel fájlok (*.xls *.xlsx)"));
  if (!fajl.isEmpty())
    FajlNev->setText(fajl);
}

bool TLeltarImportForm::elsoLepesRendben() {
  const QString fajl = FajlNev->text().trimmed();
  const auto tagadas = [this](const QString& uzenet) {
    FigyelmeztetoUzenet(uzenet, QStringLiteral("Figyelmeztetés"));
    TallozBtn->setFocus();
    return false;
  };
  if (fajl.isEmpty())
    return tagadas(QStringLiteral("Kérem, adja meg, hogy mely Excel fájl adatait szeretné beemelni!"));
  if (!QFileInfo(fajl).isFile())
    return tagadas(QStringLiteral("A megadott fájl nem található!"));
  const QString kiterjesztes = QFileInfo(fajl).suffix().toUpper();
  if (kiterjesztes != QLatin1String("XLS") && kiterjesztes != QLatin1String("XLSX"))
    return tagadas(QStringLiteral("A megadott fájl nem Excel (XLS) formátumú!"));
  for (QLineEdit* m : {EditIndulosor, EditZarosor})
    if (m->text().toInt() < 1)
      m->setText(QStringLiteral("1"));
  importBeallitasIras("XLSutvonal-file", fajl);
  importBeallitasIras("Indulosor", EditIndulosor->text());
  importBeallitasIras("Zarosor", EditZarosor->text());
  return true;
}

bool TLeltarImportForm::masodikLepesRendben() {
  for (QComboBox* c : {OszlopTermekAzon, OszlopValoskeszlet})
    if (c->currentText().isEmpty()) {
      FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg az oszlop betűjelét!"), QStringLiteral("Figyelmeztetés"));
      c->setFocus();
      return false;
    }
  importBeallitasIras("OszlopTermekAzon", OszlopTermekAzon->currentText());
  importBeallitasIras("OszlopValoskeszlet", OszlopValoskeszlet->currentText());
  importBeallitasIras("OszlopMegjegyzes", OszlopMegjegyzes->currentText());
  importBeallitasIras("TermekAzonCombo", QString::number(TermekAzonCombo->currentIndex()));
  return true;
}

void TLeltarImportForm::TovabbBtnClick() {
  if (QApplication::overrideCursor())
    return;
  switch (Lepesek->currentIndex()) {
    case 0:
      if (elsoLepesRendben())
        lepes(1);
      return;
    case 1:
      if (!masodikLepesRendben())
        return;
      lepes(2);
      TablazatBeolvasasa();
      if (!HibaLista->toPlainText().isEmpty())
        return;
      break;
    default:
      break;
  }
  if (ImportalasVeglegesitese())
    accept();
}

void TLeltarImportForm::VisszaBtnClick() {
  if (!QApplication::overrideCursor() && Lepesek->currentIndex() > 0)
    lepes(Lepesek->currentIndex() - 1);
}

void TLeltarImportForm::naplo(const QString& sor) { HibaLista->appendPlainText(sor); }

void TLeltarImportForm::TablazatBeolvasasa() {
  const HomokoraKurzor homokora;
  HibaLista->clear();
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("drop table if exists pg_temp.") + kTabla);
  q.ExecSQL(QStringLiteral("create temp table ") + kTabla +
            QStringLiteral(" as select termekid, termekkod as alternativtermekkod, cikkszam as alternativcikkszam, "
                           "mennyiseg as valoskeszlet, megjegyzes from biztetel where false"));
  const int tol = EditIndulosor->text().toInt();
  const int ig = EditZarosor->text().toInt();
  const int darab = qMax(0, ig - tol + 1);
  Munkafuzet fuzet;
  QString hiba;
  if (!fuzet.Megnyitas(FajlNev->text(), &hiba)) {
    naplo(hiba);
    return;
  }
  const QString azonBetu = OszlopTermekAzon->currentText();
  const QString mennyBetu = OszlopValoskeszlet->currentText();
  const QString megjBetu = OszlopMegjegyzes->currentText();
  const int mod = TermekAzonCombo->currentIndex();
  const quint8 tizedes = quint8(Foablak().MennyisegTizedes);
  QList<TSheetSor> sorok;
  sorok.reserve(darab);
  for (int r = tol; r <= ig; ++r) {
    TSheetSor s;
    s.sor = r;
    s.azonosito = ImportCellaSzoveg(fuzet.Ertek(r - 1, oszlopIndex(azonBetu))).trimmed();
    bool szam = true;
    if (mod == SorszamAlapjan)
      s.id = s.azonosito.toLongLong(&szam);
    s.azonositoRendben = !s.azonosito.isEmpty() && szam;
    double menny = 0;
    s.mennyisegRendben = ImportCellaSzam(fuzet.Ertek(r - 1, oszlopIndex(mennyBetu)), menny);
    if (s.mennyisegRendben)
      s.mennyiseg = KerekitesTizedesre(menny, tizedes);
    if (!megjBetu.isEmpty())
      s.megjegyzes = ImportCellaSzoveg(fuzet.Ertek(r - 1, oszlopIndex(megjBetu)));
    sorok << s;
    if ((r - tol) % 200 == 0)
      StatuszKiiras(FolyamatFelirat, QStringLiteral("Sorok beolvasása folyamatban (") + QString::number(r - tol + 1) +
                                         QLatin1Char('/') + QString::number(darab) + QLatin1Char(')'));
  }
  const QHash<int, QList<TTalalat>> talalt = talalatok(sorok, mod);
  QSet<int> termekek;
  QStringList helyek;
  QVariantList ertekek;
  const auto iras = [&] {
    if (helyek.isEmpty())
      return;
    q.ExecSQL(QStringLiteral("insert into ") + kTabla +
                  QStringLiteral(" (termekid,alternativtermekkod,alternativcikkszam,valoskeszlet,megjegyzes) values ") +
                  helyek.join(QLatin1Char(',')),
              ertekek);
    helyek.clear();
    ertekek.clear();
  };
  for (const TSheetSor& s : sorok) {
    const QString cella = QStringLiteral("Hibás cella (") + azonBetu + QString::number(s.sor) + QStringLiteral("): ");
    int termek = 0;
    QString alternativKod, alternativCikkszam;
    if (!s.azonositoRendben) {
      naplo(cella + QStringLiteral("hiányzó/érvénytelen termék azonosító mező!"));
    } else {
      QList<TTalalat> t = talalt.value(s.sor);
      if (t.size() > 1 && (mod == TermekkodAlapjan || mod == CikkszamAlapjan)) {
        QList<TTalalat> pontos;
        for (const TTalalat& x : t)
          if ((mod == TermekkodAlapjan ? x.termekkod : x.cikkszam).compare(s.azonosito, Qt::CaseInsensitive) == 0)
            pontos << x;
        if (pontos.size() == 1)
          t = pontos;
      }
      if (t.isEmpty()) {
        naplo(cella + QStringLiteral("azonosító alapján nem található termék!"));
      } else if (t.size() > 1) {
        naplo(cella + QStringLiteral("rossz (több termékre) mutató azonosító!"));
      } else if (termekek.contains(t[0].termekId)) {
        naplo(cella + QStringLiteral("a táblázatban többször található meg ugyanaz a termék!"));
      } else {
        termek = t[0].termekId;
        if (mod == TermekkodAlapjan && s.azonosito.compare(t[0].termekkod, Qt::CaseInsensitive) != 0)
          alternativKod = s.azonosito;
        if (mod == CikkszamAlapjan && s.azonosito.compare(t[0].cikkszam, Qt::CaseInsensitive) != 0)
          alternativCikkszam = s.azonosito;
      }
    }
    const QString mennyCella = QStringLiteral("Hibás cella (") + mennyBetu + QString::number(s.sor) + QStringLiteral("): ");
    if (!s.mennyisegRendben)
      naplo(mennyCella + QStringLiteral("hiányzó/érvénytelen készletmennyiség!"));
    else if (s.mennyiseg < 0)
      naplo(mennyCella + QStringLiteral("negatív készletmennyiség!"));
    if (termek == 0 || !s.mennyisegRendben || s.mennyiseg < 0) {
      naplo(QStringLiteral("A táblázat ") + QString::number(s.sor) + QStringLiteral(". sora hiba miatt kihagyva!"));
      continue;
    }
    termekek.insert(termek);
    helyek << QStringLiteral("(?,?,?,?,?)");
    ertekek << termek << alternativKod << alternativCikkszam << s.mennyiseg
            << (megjBetu.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s.megjegyzes));
    if (helyek.size() == kCsomag)
      iras();
  }
  iras();
  StatuszKiiras(FolyamatFelirat, QStringLiteral("Sorok beolvasása kész (") + QString::number(darab) + QStringLiteral(" db)"));
}

bool TLeltarImportForm::ImportalasVeglegesitese() {
  Hozzaadott = 0;
  if (!HibaLista->toPlainText().isEmpty() &&
      !IgenNemKerdes(QStringLiteral("A feltárt hibák ellenére biztos benne, hogy folytatja az adatok beemelését?\r(Ez "
                                    "hiányos importálást eredményezhet!)"),
                     QStringLiteral("Kérdés")))
    return false;
  if (!SorVan(QStringLiteral("select 1 from ") + kTabla)) {
    FigyelmeztetoUzenet(QStringLiteral("A táblázat egyetlen beemelhető sort sem tartalmaz!"),
                        QStringLiteral("Figyelmeztetés"));
    return false;
  }
  const QString tizedes = QString::number(Foablak().MennyisegTizedes);
  const int raktar = LeltarFejErtek(QStringLiteral("RAKTARID")).toInt();
  const QDate datum = LeltarFejErtek(QStringLiteral("KELT")).toDate();
  try {
    const HomokoraKurzor homokora;
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral(
               "with uj as (insert into templeltartetel (FEJTIPUS,FEJID,RAKTARID,TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,"
               "MEE,MENNYISEG,KESZLETVALTOZAS,MEGJEGYZES) select 'L',0,?,k.ID,k.MEGNEVEZES,k.TERMEKKOD,k.CIKKSZAM,"
               "k.MEE,k.KULONBOZET,k.KULONBOZET,k.MEGJEGYZES from (select t.ID,t.MEGNEVEZES,coalesce(nullif("
               "tmp.alternativtermekkod,''),t.TERMEKKOD) as TERMEKKOD,coalesce(nullif(tmp.alternativcikkszam,''),"
               "t.CIKKSZAM) as CIKKSZAM,t.MEE,tmp.megjegyzes as MEGJEGYZES,round(round(tmp.valoskeszlet::numeric,") +
           tizedes + QStringLiteral(")-round(") + LeltarGepiKeszletSQL(QStringLiteral("t.ID"), raktar, datum, BizonylatID) +
           QStringLiteral(",") + tizedes + QStringLiteral("),") + tizedes +
           QStringLiteral(") as KULONBOZET from ") + kTabla +
           QStringLiteral(" tmp join TERMEK t on t.ID=tmp.termekid where t.KESZLETKEZELES='T') k where k.KULONBOZET<>0 "
                          "order by k.MEGNEVEZES returning 1) select count(*) as db from uj"),
           {raktar});
    Hozzaadott = q.AsInteger(QStringLiteral("db"));
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("Az adatok beemelése során hiba lépett fel, a művelet megszakítva!"),
                        QStringLiteral("Figyelmeztetés"));
    return false;
  }
  if (Hozzaadott == 0)
    TajekoztatoUzenet(QStringLiteral("A leltározott mennyiségek megegyeznek a gépi készlettel, így nincs szükség "
                                     "leltárkorrekcióra!"),
                      QStringLiteral("Információ"));
  return true;
}
