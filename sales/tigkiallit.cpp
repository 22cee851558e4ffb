#include "sales/tigkiallit.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "documents/szamlatetel.h"
#include "session/foablakablakok.h"

namespace {

const QString kAblakNev = QStringLiteral("TigkiallitForm");

TKiallitasBeallitas tigBeallitas() {
  const TSzolgFajta& f = TigFajta();
  TKiallitasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = f.UjFelirat;
  b.FejTabla = f.FejMunka();
  b.TetelTabla = f.TetelMunka();
  b.CimbontasTabla = f.CimbontasMunka();
  b.FejTipus = f.Betu;
  b.SablonTipus = f.Betu;
  b.CsoportTipus = f.Betu;
  b.GridKulcs = QStringLiteral("Teljigazolas_kiallitas_tetelek");
  b.SugoLap = QStringLiteral("tigkiallitas.htm");
  b.MinMagassag = 600;
  b.KiallitoFelirat = QStringLiteral("Szolgáltató");
  b.PartnerFelirat = QStringLiteral("Megrendelő");
  b.UjPartnerFelirat = QStringLiteral("Új vevő [F2]");
  b.FelsoMegjegyzesFelirat =
      QStringLiteral("Tetszőleges megjegyzés a teljesítési igazoláshoz &felül (formázás dupla kattintással!)");
  b.AlsoMegjegyzesFelirat =
      QStringLiteral("Tetszőleges megjegyzés a teljesítési igazoláshoz &alul (formázás dupla kattintással!)");
  b.CikkszamBeallitas = f.CikkszamBeallitas;
  b.TermekkodBeallitas = f.TermekkodBeallitas;
  b.Mentes = SzolgMentesLeiras(f);
  b.XLSCim = QStringLiteral("Teljesítési igazolás");
  b.XLSOszlopok = QStringLiteral("TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,VTSZ,MENNYISEG,MEE,ORIGEGYSEGARNETTO,KEDVEZMENY,"
                                 "EGYSEGARNETTO,AFAKULCS,NETTO,AFA,BRUTTO,MEGJEGYZES");
  b.XLSSzamOszlop = QStringLiteral("ID");
  return b;
}

}  // namespace

TTigkiallitForm::TTigkiallitForm(TBizonylatKiallitTetelForm& tetelSzerkeszto, QWidget* parent)
    : TSzolgKiallitForm(tigBeallitas(), TigFajta(), tetelSzerkeszto, parent) {
  DokumentumMezok->addRow(QStringLiteral("Teljesítés dátuma:"), DBKelt);
  DBSzamlakeszult = new QLineEdit(this);
  DBSzamlakeszult->setObjectName(QStringLiteral("DBSzamlakeszult"));
  DBSzamlakeszult->setMaxLength(13);
  DBSzamlakeszult->setToolTip(QStringLiteral("A teljesítési igazolásból készült számla bizonylatszáma"));
  SzamlaKeszultLabel = new QLabel(QStringLiteral("Számla készült:"), this);
  SzamlaKeszultMegjegyzes =
      new QLabel(QStringLiteral("( Ezt a mezőt csak akkor töltse ki, ha a teljesítési igazolásból már készült számla! )"), this);
  SzamlaKeszultMegjegyzes->setWordWrap(true);
  DokumentumMezok->addRow(SzamlaKeszultLabel, DBSzamlakeszult);
  DokumentumMezok->addRow(SzamlaKeszultMegjegyzes);
  KilepoMezok << DBSzamlakeszult;
  connect(DBSzamlakeszult, &QLineEdit::textEdited, this,
          [this](const QString& szoveg) { FejIras(QStringLiteral("SZAMLAKESZULT"), szoveg); });
}

bool TTigkiallitForm::BizonylatAdatokBetoltese() {
  for (QWidget* w : std::initializer_list<QWidget*>{SzamlaKeszultLabel, DBSzamlakeszult, SzamlaKeszultMegjegyzes})
    w->setVisible(Bizonylat.Modositas());
  return TSzolgKiallitForm::BizonylatAdatokBetoltese();
}

void TTigkiallitForm::DokumentumMegjelenites() {
  DBSzamlakeszult->setText(FejErtek(QStringLiteral("SZAMLAKESZULT")).toString());
}

void TigKiallitasTelepitese(const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas) {
  const auto kiallitas = [](int bizonylatId, int forrasId, const QString& forrasTipus, const QString& forrasIdLista) {
    return SzolgKiallitas<TTigkiallitForm>(kAblakNev, bizonylatId, forrasId, forrasTipus, forrasIdLista);
  };
  beallitas(QStringLiteral("jteljestsiigazols1"), [kiallitas] { kiallitas(0, 0, QString(), QString()); });
  FoablakAblakok().TigKiallitas = kiallitas;
}
