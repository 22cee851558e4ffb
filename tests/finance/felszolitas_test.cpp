// The letters window: templates, the listed documents by kind and
// selection, the cut-off date, exclusion, the captions by language, and the
// e-mailed PDF.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>

#include "common/listanyomtkeret.h"
#include "finance/felszolitas.h"
#include "platform/report/riportoldal.h"
#include "platform/ui/datummezo.h"
#include "session/foablakablakok.h"
#include "tests/finance/kiegyenlitteszt.h"


namespace {

class FelszolitasTeszt : public KiegyenlitTeszt {
 protected:
  void SetUp() override {
    KiegyenlitTeszt::SetUp();
    Urites({QStringLiteral("MEGJEGYSABLON")});
    RiportElonezet() = [this](Riport& r, int) {
      dokumentum = r.Generalas();
      return true;
    };
  }
  void TearDown() override {
    RiportElonezet() = {};
    FoablakAblakok().EmailKuldesForm = {};
    KiegyenlitTeszt::TearDown();
  }
  void sablon(const QString& tipus) {
    Beszuras(QStringLiteral("MEGJEGYSABLON"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Alap")},
                                               {QStringLiteral("TIPUS"), tipus},
                                               {QStringLiteral("FELSOSABLON"), QStringLiteral("Tisztelt Partnerünk!")},
                                               {QStringLiteral("ALSOSABLON"), QStringLiteral("Üdvözlettel")},
                                               {QStringLiteral("ALAPERTELMEZETT"), QStringLiteral("T")}});
  }
  // Shows the window for the document; the handler works in it.
  int ablak(const QString& levelTipus, int szamlaId, const std::function<int(TFelszolitasForm*)>& munka,
            bool email = false) {
    int eredmeny = -1;
    Ui().ablakok[QStringLiteral("TFelszolitasForm")] = [&](QDialog* d) {
      QCoreApplication::processEvents();
      eredmeny = munka(static_cast<TFelszolitasForm*>(d));
      return eredmeny;
    };
    FelszolitasMeghivas(szamlaId, 5, QStringLiteral("SZAMLA"), levelTipus, email);
    return eredmeny;
  }
  // The listed documents: number and debt.
  static QStringList lista(TFelszolitasForm* f) {
    auto* m = static_cast<QStandardItemModel*>(f->Racs->model());
    QStringList l;
    for (int s = 0; s < m->rowCount(); ++s)
      l << m->item(s, 0)->text() + QLatin1Char(' ') + QString::number(QLocale().toDouble(m->item(s, 6)->text()));
    return l;
  }
  QStringList szovegek(const QString& nev) const {
    QStringList l;
    for (const RiportOldal& o : dokumentum.oldalak)
      for (const RajzoltElem& e : o.elemek)
        if (e.elemNev == nev)
          l << e.szoveg;
    return l;
  }
  RiportDokumentum dokumentum;
};

}  // namespace

TEST_F(FelszolitasTeszt, WithoutTemplateTheWindowCloses) {
  const int szamla = Szamla(QStringLiteral("HUF"), 1000, 1000);
  sablon(QStringLiteral("E"));  // another kind's template
  bool lathato = true;
  ablak(QStringLiteral("F"), szamla, [&](TFelszolitasForm* f) {
    QCoreApplication::processEvents();
    lathato = f->result() != QDialog::Rejected || f->isVisible();
    return f->result();
  });
  EXPECT_FALSE(lathato);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A funkció használatához vigyen fel legalább 1 sablont a "
                                                        "Törzsadatok\\Megjegyzés sablonok ablakban!")});
}

// A demand for a settled invoice alone lists it with debt 0; the partner's
// open invoices leave it out; captions and title follow the kind; equal
// languages print every caption once, two languages join them.
TEST_F(FelszolitasTeszt, DemandListsAndCaptions) {
  sablon(QStringLiteral("F"));
  const int rendezett = Szamla(QStringLiteral("HUF"), 1000, 1000, 2, QDate(2024, 3, 1));
  Mentes(Uj(QStringLiteral("K"), rendezett, QStringLiteral("HUF"), 1000, false, QDate(2024, 3, 5)));
  Szamla(QStringLiteral("HUF"), 700, 700, 2, QDate(2024, 3, 2));
  Szamla(QStringLiteral("HUF"), 300, 300, 2, QDate(2024, 3, 3));
  ablak(QStringLiteral("F"), rendezett, [&](TFelszolitasForm* f) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Fizetési felszólítás számla alapján"));
    EXPECT_EQ(f->FelsoSzoveg->toPlainText(), QStringLiteral("Tisztelt Partnerünk!"));
    EXPECT_EQ(lista(f), QStringList{QStringLiteral("SZ2024/1 0")});
    EXPECT_FALSE(f->TorlesBtn->isEnabled());
    f->SzuresValasztas(3);
    EXPECT_EQ(lista(f), (QStringList{QStringLiteral("SZ2024/2 700"), QStringLiteral("SZ2024/3 300")}));
    EXPECT_TRUE(f->TorlesBtn->isEnabled());
    // Excluding one leaves one: "Törlés" is disabled.
    Ui().valaszok = {QMessageBox::Yes};
    f->Racs->selectRow(1);
    f->Torles();
    EXPECT_EQ(lista(f), QStringList{QStringLiteral("SZ2024/2 700")});
    EXPECT_FALSE(f->TorlesBtn->isEnabled());
    EXPECT_EQ(Ui().kerdesek.back(),
              QStringLiteral("Biztos benne, hogy nem szeretné szerepeltetni a táblázatban ezt a számlát?"));
    f->NyelvElsoCombo->setCurrentIndex(f->NyelvElsoCombo->findData(1));
    f->NyelvMasodCombo->setCurrentIndex(f->NyelvMasodCombo->findData(1));
    f->RendbenActExecute();
    EXPECT_EQ(szovegek(QStringLiteral("Cim")), QStringList{QStringLiteral("FIZETÉSI FELSZÓLÍTÁS")});
    EXPECT_TRUE(szovegek(QStringLiteral("Fej2")).isEmpty());
    EXPECT_EQ(szovegek(QStringLiteral("Fej")).value(0), QStringLiteral("Számlaszám"));
    EXPECT_EQ(szovegek(QStringLiteral("OsszesenCimke")), QStringList{QStringLiteral("Összesen (HUF):")});
    f->NyelvMasodCombo->setCurrentIndex(f->NyelvMasodCombo->findData(2));
    f->RendbenActExecute();
    EXPECT_EQ(szovegek(QStringLiteral("Cim")).join(QLatin1Char(' ')), QStringLiteral("FIZETÉSI FELSZÓLÍTÁS / DEMAND FOR PAYMENT"));
    EXPECT_EQ(szovegek(QStringLiteral("Fej2")).value(0), QStringLiteral("Invoice number"));
    return f->result();
  });
}

// At the cut-off date: an invoice paid partly before and partly after it is
// listed with the payments up to the date; one paid in full before it and
// one issued after it are not; two currencies give no total.
TEST_F(FelszolitasTeszt, BalanceConfirmationAtCutOff) {
  sablon(QStringLiteral("E"));
  const int reszben = Szamla(QStringLiteral("HUF"), 1000, 1000, 2, QDate(2024, 3, 1));
  Mentes(Uj(QStringLiteral("K"), reszben, QStringLiteral("HUF"), 400, false, QDate(2024, 3, 10)));
  Mentes(Uj(QStringLiteral("K"), reszben, QStringLiteral("HUF"), 600, false, QDate(2024, 4, 5)));
  const int fizetett = Szamla(QStringLiteral("HUF"), 500, 500, 2, QDate(2024, 3, 2));
  Mentes(Uj(QStringLiteral("K"), fizetett, QStringLiteral("HUF"), 500, false, QDate(2024, 3, 20)));
  Szamla(QStringLiteral("HUF"), 800, 800, 2, QDate(2024, 4, 2));
  ablak(QStringLiteral("E"), reszben, [&](TFelszolitasForm* f) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Egyenlegközlő nyomtatása"));
    f->ForduloEdit->setDate(QDate(2024, 3, 31));
    EXPECT_EQ(lista(f), QStringList{QStringLiteral("SZ2024/1 600")});
    EXPECT_FALSE(f->OsszesenLabel->text().isEmpty());
    Szamla(QStringLiteral("EUR"), 20, 20, 2, QDate(2024, 3, 4));
    f->ListaFrissites();
    EXPECT_EQ(lista(f), (QStringList{QStringLiteral("SZ2024/1 600"), QStringLiteral("SZ2024/4 20")}));
    EXPECT_TRUE(f->OsszesenLabel->text().isEmpty());
    // A cut-off after the letter's date is refused.
    f->KeltEdit->setDate(QDate(2024, 3, 30));
    f->RendbenActExecute();
    EXPECT_EQ(Ui().szovegek().back(), QStringLiteral("A fordulónap nem lehet későbbi, mint az egyenlegközlő kelte!"));
    EXPECT_TRUE(dokumentum.oldalak.isEmpty());
    f->KeltEdit->setDate(QDate(2024, 4, 1));
    f->RendbenActExecute();
    EXPECT_TRUE(szovegek(QStringLiteral("Osszesen")).isEmpty());
    EXPECT_EQ(szovegek(QStringLiteral("Cim")), QStringList{QStringLiteral("EGYENLEGKÖZLŐ")});
    return f->result();
  });
}

// The e-mailed letter: a PDF through the e-mail window with the purpose and
// subject of the kind and, for one document, its number and amount; the
// window closes only when it was sent.
TEST_F(FelszolitasTeszt, EmailClosesOnlyWhenSent) {
  sablon(QStringLiteral("1"));
  const int szamla = Szamla(QStringLiteral("HUF"), 1250, 1250, 2, QDate(2024, 3, 1));
  TEmailKuldesAdatok kapott;
  int kuldes = QDialog::Rejected;
  FoablakAblakok().EmailKuldesForm = [&](const TEmailKuldesAdatok& a) {
    kapott = a;
    auto d = std::make_unique<QDialog>();
    d->setObjectName(QStringLiteral("EmailKuldesForm"));
    return d;
  };
  Ui().ablakok[QStringLiteral("QDialog")] = [&](QDialog*) { return kuldes; };
  ablak(
      QStringLiteral("1"), szamla,
      [&](TFelszolitasForm* f) {
        f->RendbenActExecute();
        EXPECT_EQ(kapott.Cel, QStringLiteral("Fizetési emlékeztető küldése"));
        EXPECT_EQ(kapott.Targy, QStringLiteral("Fizetési emlékeztető"));
        EXPECT_EQ(kapott.Bizonylatszam, QStringLiteral("SZ2024/1"));
        EXPECT_EQ(kapott.Csatolmanyok.size(), 1);
        EXPECT_TRUE(kapott.Csatolmanyok.value(0).endsWith(QStringLiteral(".pdf")));
        EXPECT_NE(f->result(), QDialog::Accepted);
        kuldes = QDialog::Accepted;
        f->RendbenActExecute();
        EXPECT_EQ(f->result(), QDialog::Accepted);
        return f->result();
      },
      true);
}
