/*
 * Shows the register of completion certificates on top of TSzolgNyilvKeret, which gets its texts,
 * table and select list from leiras. The filter dialog supplies the header conditions, and the
 * overrides supply the grid's columns, the row colour and the windows to open. The field
 * szamlakeszult ties the parts together: when filled it colours the row and lets the user open the
 * invoice. The constructor builds the commands first and then the menus that hold them.
 */
#include "sales/tignyilv.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QSqlRecord>

#include "common/megjelenites.h"
#include "documents/szamlakiallit.h"
#include "platform/registry/registry.h"
#include "sales/dijbekerokiallit.h"
#include "sales/szolgbizonylat.h"
#include "sales/tigkiallit.h"
#include "sales/tiglistanyomt.h"
#include "sales/tigszures.h"

namespace {

const QString kAblakNev = QStringLiteral("TignyilvForm");
const QString kSzuroNev = QStringLiteral("TigszuresForm");
const QString kBeallitasok = QStringLiteral("Beállítások");

TSzolgNyilvLeiras leiras() {
  TSzolgNyilvLeiras l;
  // Only the address is kept, so TigFajta has to return an object that outlives the register.
  l.Fajta = &TigFajta();
  // The constructor passes the same table name to Beallitas; change the two together.
  l.TempTabla = QStringLiteral("tempteljigazolasok");
  l.JogElotag = QStringLiteral("TIG");
  l.Szo = QStringLiteral("bizonylat");
  // The group name comes from a subselect, so a certificate without a group stays in the list with
  // a null name. The header conditions must use the alias d.
  l.Oszlopok = QStringLiteral(
      "d.id,d.ugyfelid,d.ugyfelnev,d.kelt,d.devizanem,d.arfolyam,d.felhasznalonev,d.szamlakeszult,"
      "d.netto,d.afa,d.brutto,d.buildno,d.tizedesbeallitasok, "
      "(select cs.megnevezes from csoportok cs where cs.id=d.csoport1) csoport1nev");
  l.TetelListaCim = QStringLiteral("Teljesítési igazolás tételeinek listája");
  l.ListaCim = QStringLiteral("Teljesítési igazolások listája");
  l.UjFelirat = QStringLiteral("Új igazolás");
  l.BizNyomtatasFelirat = QStringLiteral("Teljesítési igazolás nyomtatása");
  l.EmailFelirat = QStringLiteral("Teljesítési igazolás küldése e-mailben");
  l.TorlesKerdes = QStringLiteral("Biztos benne, hogy törölni szeretné ezt a teljesítési igazolást?");
  l.TorlesHiba = QStringLiteral("A teljesítési igazolás törlése nem sikerült! Próbálja újra!");
  // Starts with a full stop because it follows a number, as in "12. sorszámú teljesítési
  // igazolás".
  l.TermekekFelirat = QStringLiteral(". sorszámú teljesítési igazolás");
  return l;
}

}  // namespace

TTignyilvForm::TTignyilvForm(TTigszuresForm* szuro, QWidget* parent)
    : TSzolgNyilvKeret(Beallitas(kAblakNev, QStringLiteral("Teljesítési igazolások áttekintése"), QStringLiteral("tempteljigazolasok"),
                                  QStringLiteral("Teljesitesi igazolasok"), QStringLiteral("tig.htm")),
                       leiras(), szuro, parent), SzuresForm(szuro) {
  // The order matters: menuk adds the actions that parancsok creates, and their pointers have no
  // value before that.
  parancsok();
  menuk();
}

TSzovegMezo* TTignyilvForm::VillamSzuresMezo() const { return SzuresForm->ugyfelnev; }

void TTignyilvForm::InduloElsoalaphelyzet() {
  // A register opened for one certificate keeps its filter untouched, since the period or the
  // choice below could hide that very certificate.
  if (SzurtBizonylatID > 0)
    return;
  // Only the exact value "1" selects the certificates not yet invoiced; the period is set in
  // either case.
  if (RegistryOlvas(true, kBeallitasok, QStringLiteral("Mar szamlazott teljesitesi igazolasok elrejtese"),
                    QStringLiteral("0")) == QLatin1String("1"))
    SzuresForm->ComboSzamlaKeszult->setCurrentIndex(1);
  TSzuresAblakKeret::IdoszakBeallitas(SzuresForm->teljesites, QStringLiteral("Számla szűrés dátum intervallum"));
}

bool TTignyilvForm::FejFeltetelek(QStringList& where, QStringList& leiras) const {
  return SzuresForm->Feltetelek(where, leiras);
}

QList<TNyilvOszlop> TTignyilvForm::Oszlopok() const {
  return {Oszlop("ID", "Sorszám", 6),
          Oszlop("UGYFELNEV", "Partner neve", 46),
          Oszlop("KELT", "Teljesítés", 12, true, Qt::AlignHCenter),
          Oszlop("DEVIZANEM", "Pénzn.", 3, true, Qt::AlignHCenter),
          OsszegOszlop("NETTO", "Nettó", 13),
          OsszegOszlop("AFA", "ÁFA", 13),
          OsszegOszlop("BRUTTO", "Bruttó", 13),
          Oszlop("CSOPORT1NEV", "Csoport", 30),
          Oszlop("SZAMLAKESZULT", "Számla készült", 15),
          Oszlop("UGYFELID", "UGYFELID", 8, false),
          Oszlop("BUILDNO", "BUILDNO", 5, false),
          Oszlop("TIZEDESBEALLITASOK", "TIZEDESBEALLITASOK", 5, false),
          Oszlop("ARFOLYAM", "Árfolyam", 10, false),
          Oszlop("FELHASZNALONEV", "FELHASZNALONEV", 30, false)};
}

// An invoiced certificate.
QColor TTignyilvForm::SorSzin(const QSqlRecord& sor) const {
  // Null, empty or blank text counts as not invoiced and gives an invalid QColor, meaning no
  // colour of its own. KapcsolodoSzamlaAct trims in the same way, so the coloured rows are those
  // that lead to an invoice.
  return sor.value(QStringLiteral("szamlakeszult")).toString().trimmed().isEmpty()
             ? QColor()
             : WinSzin(Szinek().SzinStatuszSikeres);
}

int TTignyilvForm::Kiallitas(int bizonylatId, int forrasId) {
  return TigKiallitas(bizonylatId, forrasId, QString(), QString());
}

// The register is passed twice, as the source of the list and as the Qt parent. The unique_ptr
// normally deletes the window first, and a destroyed QObject leaves its parent, so it is not
// deleted twice.
std::unique_ptr<TListanyomtKeret> TTignyilvForm::ListaNyomtatoAblak() {
  return std::make_unique<TTiglistanyomtForm>(this, this);
}

void TTignyilvForm::parancsok() {
  TIGbolSzamlaAct = Parancs(QStringLiteral("TIGbolSzamlaAct"), QStringLiteral("Teljesítési igazolásból számla készítése"));
  AtalakitasParancs(TIGbolSzamlaAct, [] { return SzamlaKiallitasJogosultsag(false); }, [this] {
    // The id is read before the invoice window opens, so the position set afterwards is that of
    // the certificate the user started from.
    const int id = AktualisID();
    if (SzamlaKiallitas(id, QStringLiteral("TELJIGAZOLAS"), QString(), 0) <= 0)
      return;
    // Set before Frissites so that the refresh already knows the row to stand on. Without a saved
    // invoice neither step runs.
    PozicioID = id;
    Frissites();
  });
  TIBbolDijbekeroAct =
      Parancs(QStringLiteral("TIBbolDijbekeroAct"), QStringLiteral("Teljesítési igazolásból díjbekérő készítése"));
  // No refresh here, unlike after an invoice: a payment request does not fill szamlakeszult. The
  // message warns that an invoice made from the request will not fill it either.
  AtalakitasParancs(TIBbolDijbekeroAct, [] { return JogosultsagEllenorzes(QStringLiteral("DIJBEKERO_UJ")); }, [this] {
    if (DijbekeroKiallitas(0, AktualisID(), QStringLiteral("TELJIGAZOLAS"), QString()) > 0)
      FigyelmeztetoUzenet(QStringLiteral(
          "Amennyiben szeretné, hogy a táblázatban a Számla készült mező automatikusan kitöltődjön, úgy a számlát majd a "
          "teljesítési igazolásból állítsa ki és ne a díjbekérőből!"));
  });
  KapcsolodoSzamlaAct = Parancs(QStringLiteral("KapcsolodoSzamlaAct"), QStringLiteral("Kapcsolódó számla megtekintése"));
  SorosParancs(KapcsolodoSzamlaAct, [this] {
    // Opens the invoice by its number, not by an id. When no opener is installed under "S" the
    // command does nothing.
    const QString szamla = AktualisErtek(QStringLiteral("szamlakeszult")).toString().trimmed();
    if (szamla.isEmpty()) {
      FigyelmeztetoUzenet(QStringLiteral("Ehhez a teljesítési igazoláshoz még nem készült számla!"));
      return;
    }
    // The invoice register checks its right and its open instance.
    if (const auto& szamlak = FoablakAblakok().BizonylatNyilvantartas[QStringLiteral("S")])
      szamlak(szamla);
  });
}

void TTignyilvForm::menuk() {
  // Both menus share these QAction objects, so disabling or renaming one shows in both places.
  const QList<QAction*> atalakitasok{TIBbolDijbekeroAct, TIGbolSzamlaAct, KapcsolodoSzamlaAct};
  const QList<QAction*> torzsek{UAdatlapAct, ErintettTermekekAct, BoritekAct};
  EgyebMenu->addActions(atalakitasok);
  EgyebMenu->addSeparator();
  EgyebMenu->addAction(EmailKuldAct);
  EgyebMenu->addSeparator();
  EgyebMenu->addActions(torzsek);

  MenuCim(Jobbgombosmenu, QStringLiteral("Teljesítési igazoláshoz kapcsolódó műveletek:"));
  Jobbgombosmenu->addActions({ModositAct, MasolasAct, ToroltAct});
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions({BizNyomtatasAct, EmailKuldAct});
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions(atalakitasok);
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions(torzsek);
}

// ---- opening ----

namespace {

// Must stay below kAblakNev and kSzuroNev: objects at namespace scope in one file are initialised
// in the order of their definition, and this one reads both names.
const TSzolgNyilvMegnyito<TTignyilvForm, TTigszuresForm> megnyito{QStringLiteral("TIG_BELEP"), kSzuroNev, kAblakNev};

}  // namespace

void TignyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  // The lambda needs no capture because megnyito has static storage and lives until the program
  // ends.
  parancsBeallitas(QStringLiteral("Teljestsiigazolsok1"), [] { megnyito.Menubol(); });
  megnyito.TorzsMegnyitoTelepitese();
}
