/*
 * Builds document settings pages from row descriptions: Csoport puts a group into a column, Sorok
 * passes its rows to sor, and sor creates the control, registers its key and adds a check or load
 * step where the kind of row needs one. The base page has a single slot per hook, so the
 * constructor fills three of them with loops over lists that rows and derived pages extend.
 * TAlairasForditasok wraps the page's slots once more, so that translations of the two signature
 * texts are loaded and stored together with the page; it therefore has to be created after those
 * slots are set.
 */
#include "settings/bizonylatlap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/beallitasok.h"
#include "common/forditas.h"
#include "masterdata/torzsszolgaltatasok.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "session/keptar.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kAlairasTipus = QStringLiteral("B");

QString utf(const char* s) { return QString::fromUtf8(s); }

QString sulyTerfogat() {
  // Upper case makes the searches for "SÚLY" and "TÉRFOGAT" independent of how the setting is
  // written. The default, "KIKAPCSOLVA", contains neither, so both rows stay hidden.
  return BeallitasOlvas(QStringLiteral("Súly és térfogat kezelése"), QStringLiteral("Kikapcsolva")).toUpper();
}

// Digits only; the integer the text holds ("0" when none).
QString egesz(QLineEdit* mezo) {
  // Writes the normalised number back to the field: "007" becomes "7" and an empty text "0". The
  // checks run before the keys are read, so this cleaned text is what gets stored.
  mezo->setText(QString::number(mezo->text().trimmed().toInt()));
  return mezo->text();
}

const std::vector<TValasztas>& egysegarElemek() {
  static const std::vector<TValasztas> e = Valasztasok({{"Kedvezményes és eredeti nettó ár", "1"},
                                                        {"Kedvezményes nettó ár", "0"},
                                                        {"Kedvezményes nettó és bruttó ár", "2"}});
  return e;
}

const std::vector<TValasztas>& nettoBruttoElemek() {
  static const std::vector<TValasztas> e = Valasztasok({{"Nettó egységár", "0"}, {"Nettó és bruttó egységár", "1"}});
  return e;
}

const std::vector<TValasztas>& arFelajanlasElemek() {
  static const std::vector<TValasztas> e = Valasztasok({{"Nincs", "NINCS"},
                                                        {"Eladási ár", "CIKKAR"},
                                                        {"Csúsztatott átlagár", "CSUSZTATOTT"},
                                                        {"FIFO ár", "FIFO"},
                                                        {"Súlyozott átlagár", "MERLEGELT"},
                                                        {"Utolsó beszerzési ár", "UTBESZAR"}});
  return e;
}

// The list is as wide as its longest item, so the choice shows in full.
void teljesSzelesseg(QComboBox* lista) {
  // Replaces the ten characters set by UjLista. For the price offer list the longest caption,
  // "Utolsó beszerzési ár", gives 20.
  int hossz = 0;
  for (int i = 0; i < lista->count(); ++i)
    hossz = std::max(hossz, static_cast<int>(lista->itemText(i).size()));
  lista->setMinimumContentsLength(hossz);
}

}  // namespace

TBizonylatLap::TBizonylatLap(const char* nev, const char* jog, const char* sugo, QWidget* szulo)
    : TBeallitasLap(QString::fromLatin1(nev), QString::fromLatin1(jog), QString::fromLatin1(sugo), szulo) {
  // Created with the page as parent, it becomes the page's layout, which Csoport later casts back
  // to QHBoxLayout to add columns.
  new QHBoxLayout(this);
  // The lists are walked at call time, so steps added after construction are included. Assigning a
  // new function to one of these slots would silence its list.
  BetoltesUtan = [this] {
    for (const auto& f : Betolteskor) f();
  };
  Ellenorzes = [this] {
    // Stops at the first refusal, so the user gets one warning and the focus stays on the field it
    // concerns.
    for (const auto& f : Ellenorzesek)
      if (!f()) return false;
    return true;
  };
  Utomunka = [this] {
    for (const auto& f : Mentve) f();
  };
}

QGroupBox* TBizonylatLap::Csoport(const QString& cim, int oszlop, std::initializer_list<TLapSor> sorok) {
  // Creates missing columns up to the one asked for: oszlop 1 on an empty page makes columns 0 and
  // 1. Each starts with a stretch that pushes its groups to the top.
  while (static_cast<int>(m_oszlopok.size()) <= oszlop) {
    auto* o = new QVBoxLayout;
    o->addStretch(1);
    static_cast<QHBoxLayout*>(layout())->addLayout(o, 1);
    m_oszlopok.push_back(o);
  }
  auto* g = new QGroupBox(cim, this);
  new QGridLayout(g);
  QVBoxLayout* o = m_oszlopok[oszlop];
  // Inserts before the closing stretch. The first group goes to index 0 and the second, with two
  // entries present, to index 1.
  o->insertWidget(o->count() - 1, g);
  Sorok(g, sorok);
  return g;
}

void TBizonylatLap::Sorok(QGroupBox* csoport, std::initializer_list<TLapSor> sorok) {
  auto* racs = static_cast<QGridLayout*>(csoport->layout());
  racs->setColumnStretch(1, 1);
  for (const TLapSor& s : sorok) sor(csoport, racs, s);
  // Runs after the rows exist and takes the first control reachable by Tab. Later groups leave
  // ElsoMezo alone once it is set.
  for (QWidget* w : csoport->findChildren<QWidget*>())
    if (!ElsoMezo && (w->focusPolicy() & Qt::TabFocus)) ElsoMezo = w;
  Tomorites();
}

void TBizonylatLap::sor(QGroupBox* g, QGridLayout* racs, const TLapSor& s) {
  const TBeallitasTarolo ceg = TBeallitasTarolo::Ceg;
  const QString kulcs = utf(s.kulcs);
  const QString alap = QString::fromLatin1(s.alap);
  // Taken before a control is added, because adding one changes the count. Rows are thus appended
  // below those already in the group, also when Sorok is called again for it.
  const int r = racs->rowCount();
  const auto jelolo = [&] {
    QCheckBox* c = UjJelolo(g, QString::fromLatin1(s.nev), utf(s.felirat));
    racs->addWidget(c, r, 0, 1, 2);
    return c;
  };
  const auto lista = [&](const std::vector<TValasztas>& elemek, int ismeretlen) {
    QComboBox* l = UjLista(g, QString::fromLatin1(s.nev));
    RacsSor(racs, r, utf(s.felirat), l);
    Valaszto(ceg, QString(), kulcs, alap, l, elemek, ismeretlen);
    teljesSzelesseg(l);
  };
  switch (s.fajta) {
    case TSorFajta::Jelolo:
    case TSorFajta::NegaltJelolo:
      Jelolo(ceg, QString(), kulcs, alap, jelolo(), s.fajta == TSorFajta::NegaltJelolo);
      break;
    case TSorFajta::GepJelolo:
      Jelolo(TBeallitasTarolo::Felhasznalo, kBeallitasok, kulcs, alap, jelolo());
      break;
    case TSorFajta::Peldany: {
      QLineEdit* m = szamSor(g, racs, s, 1, QStringLiteral("(állítható 1-9-ig)"));
      // The one-character field caps the value at 9, so the lower bound is all that needs a test;
      // an empty field counts as 0 and is refused. A disabled field is skipped, as the user could
      // not correct it.
      Ellenorzesek.push_back([m] {
        return !m->isEnabled() || SzamMezoErtek(m).toInt() >= 1 ||
               Elutasitas(QStringLiteral("A példányszám nem lehet 1-nél kisebb érték!"), m);
      });
      break;
    }
    case TSorFajta::Indulo: {
      QLineEdit* m = szamSor(g, racs, s, 4, QStringLiteral("(állítható 1-9999-ig)"));
      // Connected after the handler from SzamMezo, which turns an empty field into "0"; this one
      // then makes it "1". A text such as "00" passes here, but the check below reads it as 0 and
      // refuses with the row's own message.
      connect(m, &QLineEdit::editingFinished, m, [m] {
        if (m->text().trimmed().isEmpty() || m->text().trimmed() == QLatin1String("0")) m->setText(QStringLiteral("1"));
      });
      const QString uzenet = utf(s.uzenet);
      Ellenorzesek.push_back([m, uzenet] { return !m->isEnabled() || egesz(m).toInt() >= 1 || Elutasitas(uzenet, m); });
      break;
    }
    case TSorFajta::Napok: {
      QLineEdit* m = szamSor(g, racs, s, 3, QStringLiteral("nap"));
      // Refuses nothing; it is in the list of checks so that the number is normalised before it is
      // stored.
      Ellenorzesek.push_back([m] {
        egesz(m);
        return true;
      });
      break;
    }
    case TSorFajta::Meret:
      szamSor(g, racs, s, 2, QStringLiteral("mm"));
      break;
    case TSorFajta::Egysegar:
      // The last argument is the item shown for an unknown stored word: a stored "7" selects index
      // 2, the net and gross choice, and a save then writes "2".
      lista(egysegarElemek(), 2);
      break;
    case TSorFajta::NettoBrutto:
      lista(nettoBruttoElemek(), 1);
      break;
    case TSorFajta::ArFelajanlas:
      lista(arFelajanlasElemek(), 0);
      break;
    case TSorFajta::Hatarido:
      hataridoSor(g, racs, s);
      break;
    case TSorFajta::Polchely:
      // The condition reads another setting and is evaluated at each load and save, so the row
      // follows a change of that setting without the page being rebuilt.
      feltetelesJelolo(jelolo(), s, [] {
        return BeallitasOlvas(QStringLiteral("Polchely kezelése"), QStringLiteral("0")) == QLatin1String("1");
      });
      break;
    case TSorFajta::Suly:
      feltetelesJelolo(jelolo(), s, [] { return sulyTerfogat().contains(QStringLiteral("SÚLY")); });
      break;
    case TSorFajta::Terfogat:
      feltetelesJelolo(jelolo(), s, [] { return sulyTerfogat().contains(QStringLiteral("TÉRFOGAT")); });
      break;
    case TSorFajta::Alairas1:
    case TSorFajta::Alairas2:
      alairasSor(g, racs, s);
      break;
  }
}

QLineEdit* TBizonylatLap::szamSor(QGroupBox* g, QGridLayout* racs, const TLapSor& s, int hossz, const QString& utotag) {
  QLineEdit* m = UjMezo(g, QString::fromLatin1(s.nev), hossz);
  SzamMezo(m, hossz);
  // Room for one digit more than the field accepts, plus 14 pixels: five digit widths for a
  // four-digit start number.
  m->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * (hossz + 1) + 14);
  // Label, field and note in one line, so long labels do not widen the
  // label column of the lists.
  auto* cimke = new QLabel(utf(s.felirat), g);
  cimke->setObjectName(QString::fromLatin1(s.nev) + QStringLiteral("Cimke"));
  cimke->setBuddy(m);
  auto* megjegyzes = new QLabel(utotag, g);
  megjegyzes->setObjectName(QString::fromLatin1(s.nev) + QStringLiteral("Utotag"));
  auto* sor = new QHBoxLayout;
  sor->addWidget(cimke);
  sor->addWidget(m);
  sor->addWidget(megjegyzes, 1);
  racs->addLayout(sor, racs->rowCount(), 0, 1, 2);
  Szam(TBeallitasTarolo::Ceg, QString(), utf(s.kulcs), QString::fromLatin1(s.alap), m);
  return m;
}

TBeallitasKulcs& TBizonylatLap::Kulcs(const QString& kulcs) {
  // Finds the first key of that name, whichever store it belongs to. The name must already be
  // registered, and the reference points into the Kulcsok vector, so use it before adding further
  // keys.
  return *std::find_if(Kulcsok.begin(), Kulcsok.end(), [&kulcs](const TBeallitasKulcs& k) { return k.Kulcs == kulcs; });
}

QComboBox* TBizonylatLap::ValasztoSor(QGroupBox* csoport, const char* nev, const char* felirat, const char* kulcs,
                                      const char* alap, const std::vector<TValasztas>& elemek, int ismeretlen) {
  QComboBox* l = UjLista(csoport, QString::fromLatin1(nev));
  auto* racs = static_cast<QGridLayout*>(csoport->layout());
  RacsSor(racs, racs->rowCount(), utf(felirat), l);
  Valaszto(TBeallitasTarolo::Ceg, QString(), utf(kulcs), utf(alap), l, elemek, ismeretlen);
  teljesSzelesseg(l);
  return l;
}

void TBizonylatLap::feltetelesJelolo(QCheckBox* doboz, const TLapSor& s, std::function<bool()> lathato) {
  Jelolo(TBeallitasTarolo::Ceg, QString(), utf(s.kulcs), QString::fromLatin1(s.alap), doboz);
  // Relies on Jelolo having just appended this key. While the condition is false the tick is
  // hidden and its key is neither loaded nor stored, so the hidden row's stored value survives a
  // save.
  Kulcsok.back().Aktiv = lathato;
  Betolteskor.push_back([doboz, lathato] { doboz->setVisible(lathato()); });
}

// The switch shows the days only while ticked; "-1" stores it off.
void TBizonylatLap::hataridoSor(QGroupBox* g, QGridLayout* racs, const TLapSor& s) {
  const QString nev = QString::fromLatin1(s.nev);
  QCheckBox* doboz = UjJelolo(g, QStringLiteral("CB") + nev, QString());
  QLineEdit* napok = UjMezo(g, QStringLiteral("Edit") + nev, 3);
  SzamMezo(napok, 3);
  napok->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 14);
  auto* nap = new QLabel(QStringLiteral("nap"), g);
  // Shared by the toggled signal and the load. The colon in the ticked caption leads on to the
  // number field that appears beside it.
  const auto kattintas = [doboz, napok, nap] {
    napok->setVisible(doboz->isChecked());
    nap->setVisible(doboz->isChecked());
    doboz->setText(doboz->isChecked() ? QStringLiteral("Vállalási határidő felajánlása:")
                                      : QStringLiteral("Vállalási határidő felajánlása"));
  };
  connect(doboz, &QCheckBox::toggled, this, kattintas);
  auto* sor = new QHBoxLayout;
  sor->addWidget(doboz);
  sor->addWidget(napok);
  sor->addWidget(nap);
  sor->addStretch(1);
  racs->addLayout(sor, racs->rowCount(), 0, 1, 2);
  Kulcsok.push_back({TBeallitasTarolo::Ceg,
                     QString(),
                     utf(s.kulcs),
                     QString::fromLatin1(s.alap),
                     [doboz, napok, kattintas](const QString& v) {
                       // A stored "-1" clears the tick and prepares "30" as the offer for when the
                       // user ticks it; a stored "8" ticks the box and shows 8.
                       const bool be = v != QLatin1String("-1");
                       napok->setText(be ? v : QStringLiteral("30"));
                       doboz->setChecked(be);
                       // Called directly because toggled is not sent when the tick already had
                       // this state, as on a first load with the switch off.
                       kattintas();
                     },
                     [doboz, napok] { return doboz->isChecked() ? SzamMezoErtek(napok) : QStringLiteral("-1"); },
                     {},
                     {}});
}

void TBizonylatLap::alairasSor(QGroupBox* g, QGridLayout* racs, const TLapSor& s) {
  const int oldal = s.fajta == TSorFajta::Alairas1 ? 0 : 1;
  QLineEdit* m = UjMezo(g, QString::fromLatin1(s.nev), 40);
  auto* cimke = new QLabel(utf(s.felirat), g);
  cimke->setBuddy(m);
  auto* sor = new QHBoxLayout;
  sor->addWidget(m, 1);
  // The row is fixed before the label is added; the label goes into row r and the field, with
  // space for a button, into r + 1.
  const int r = racs->rowCount();
  racs->addWidget(cimke, r, 0, 1, 2);
  racs->addLayout(sor, r + 1, 0, 1, 2);
  // Stored untrimmed, so spaces typed around a signature text are kept.
  Szoveg(TBeallitasTarolo::Ceg, QString(), utf(s.kulcs), utf(s.alap), m, false);
  // Field and row are kept by side so that AlairasForditasok can later put its button next to the
  // field.
  m_alairasok[oldal] = m;
  m_alairasSorok[oldal] = sor;
}

// Needs both signature rows to have been added before. The object returned is a child of the page
// and is deleted with it. The tags identify the two texts in the translation table.
TAlairasForditasok* TBizonylatLap::AlairasForditasok(int balTag, int jobbTag) {
  std::array<TAlairasOldal, 2> oldalak;
  const int tagok[] = {balTag, jobbTag};
  for (int i = 0; i < 2; ++i) {
    auto* gomb = new QPushButton(QStringLiteral("Idegen nyelven"), m_alairasok[i]->parentWidget());
    gomb->setObjectName(QStringLiteral("IdegenAlairas%1Btn").arg(i + 1));
    gomb->setAutoDefault(false);
    m_alairasSorok[i]->addWidget(gomb);
    oldalak[i].mezo = m_alairasok[i];
    oldalak[i].gomb = gomb;
    oldalak[i].tag = tagok[i];
  }
  return new TAlairasForditasok(this, oldalak[0], oldalak[1]);
}

TAlairasForditasok::TAlairasForditasok(TBeallitasLap* lap, const TAlairasOldal& bal, const TAlairasOldal& jobb)
    : QObject(lap), Oldalak{bal, jobb} {
  for (TAlairasOldal& o : Oldalak) {
    o.gomb->setIcon(TKepTarForm::Ikon(QStringLiteral("BigSzotar")));
    // The handler holds a reference to the side inside Oldalak, hence the loop by reference; a
    // copy would lose the edited texts.
    connect(o.gomb, &QPushButton::clicked, this, [this, &o] { SzotarMeghiv(o); });
  }
  // Each slot's earlier function is saved and called from the new one, so the page's own work
  // still runs. An assignment to these slots after this point would drop the translations.
  const auto betoltes = lap->BetoltesUtan;
  lap->BetoltesUtan = [this, betoltes] {
    if (betoltes) betoltes();
    Betoltes();
  };
  const auto adatmunka = lap->Adatmunka;
  // The page's data work goes first; both run on the same query, inside the unit of the keys.
  lap->Adatmunka = [this, adatmunka](Lekerdezes& q) {
    if (adatmunka) adatmunka(q);
    Mentes(q);
  };
  const auto utomunka = lap->Utomunka;
  lap->Utomunka = [this, utomunka] {
    // The marks are cleared after the commit and not in Mentes, since a rollback must leave the
    // edits waiting for the next attempt.
    for (TAlairasOldal& o : Oldalak) o.modositva = false;
    if (utomunka) utomunka();
  };
}

void TAlairasForditasok::Betoltes() {
  const bool szotar = bool(TorzsSzolgaltatasok().SzotarSzerkesztes);
  for (TAlairasOldal& o : Oldalak) {
    TForditasTomb tarolt;
    TorzsadatForditasokBetoltese(tarolt, kAlairasTipus, o.tag);
    o.szovegek = {};
    // The loaded array is shifted by one against szovegek: language 2 comes from index 1 and
    // language 10 from index 9. Reloading also discards edits that were not saved.
    for (int nyelv = 2; nyelv <= 10; ++nyelv) o.szovegek[nyelv] = tarolt[nyelv - 1];
    o.modositva = false;
    o.gomb->setFocusPolicy(Foablak().EnterNavigacio ? Qt::NoFocus : Qt::StrongFocus);
    if (szotar) {
      o.gomb->setEnabled(true);
      o.gomb->setToolTip(QString());
    } else {
      Hamarosan(o.gomb);
    }
  }
}

void TAlairasForditasok::SzotarMeghiv(TAlairasOldal& o) {
  const auto& szotar = TorzsSzolgaltatasok().SzotarSzerkesztes;
  if (!szotar) return;
  if (o.mezo->text().trimmed().isEmpty()) {
    Elutasitas(QStringLiteral("Kérem, töltse ki a mezőt!"), o.mezo);
    return;
  }
  // The editor works on a copy, so leaving it with false changes nothing on the page.
  std::array<QString, 11> szovegek = o.szovegek;
  if (!szotar(o.mezo->text(), o.mezo->maxLength(), szovegek)) return;
  // Compared before the new texts are taken over. Confirming without a change sets no mark, but a
  // mark set earlier stays until the next load or save.
  if (szovegek != o.szovegek) o.modositva = true;
  o.szovegek = szovegek;
}

// An edited side's rows are replaced in the page's unit; a failure rolls
// the whole page back.
void TAlairasForditasok::Mentes(Lekerdezes& q) {
  for (const TAlairasOldal& o : Oldalak) {
    if (!o.modositva) continue;
    // Deleting first makes the inserts below the complete new set: a text that was blanked has its
    // row removed and gets no new one. An untouched side is skipped, so its rows are not
    // rewritten.
    q.ExecSQL(QStringLiteral("delete from FORDITASTORZS where TIPUS = ? and FORRASID = ?"), {kAlairasTipus, o.tag});
    for (int nyelv = 2; nyelv <= 10; ++nyelv)
      if (!o.szovegek[nyelv].trimmed().isEmpty())
        q.ExecSQL(
            QStringLiteral("insert into FORDITASTORZS (NYELVID, MEGNEVEZES, TIPUS, FORRASID) values (?, ?, ?, ?)"),
            {nyelv, o.szovegek[nyelv], kAlairasTipus, o.tag});
  }
}
