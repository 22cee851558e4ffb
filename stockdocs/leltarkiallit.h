#pragma once
// "Leltárkorrekció rögzítése": a stock correction on the issuing-window
// frame, without issuer, partner, currency, templates or group: the date,
// the one warehouse (locked once a line exists or the correction was
// saved), the title and a comment; lines through its own line window or
// from a count sheet.
#include <functional>
#include <memory>

#include "common/kiallitaskeret.h"
#include "stockdocs/leltar.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class TLeltarKiallitTetelForm;

class TLeltarKiallitForm : public TKiallitasKeret {
  Q_OBJECT
 public:
  explicit TLeltarKiallitForm(QWidget* parent = nullptr);
  ~TLeltarKiallitForm() override;

  // The opener's field and the result (MentettID).
  TLeltar Leltar;

  QLabel* SorszamFelirat;
  QDateEdit* DBKelt;
  QComboBox* DBRaktar;
  QLineEdit* DBCim;
  TLeltarKiallitTetelForm& TetelSzerkeszto() { return *m_tetelSzerkeszto; }

  void FejMegjelenites() override;
  // The warehouse may change only on a new correction without lines.
  void RaktarComboTiltasVizsgalat();
  // "Beolvasás Excel fájlból" (Ctrl+E): the count sheet, after the question
  // whether the lines shown stay.
  void ExcelImportActExecute();

 protected:
  bool BizonylatAdatokBetoltese() override;
  void BetoltesElott() override;
  void BetoltesUtan() override;
  void FormClose() override;
  void OsszesitesUtan() override { RaktarComboTiltasVizsgalat(); }
  QList<TTetelOszlop> TetelOszlopok() const override;
  void TetelMeghivas(bool uj, int masolandoId) override;
  bool UjBizonylat() const override { return !Leltar.Modositas(); }
  void UgyfelTallozas(const QString&) override {}
  void UgyfelAtvetelAdatlapbol(int) override {}
  void SzallitoiprofilValasztas(int) override {}
  void done(int r) override;

 private:
  void fejMezok();
  void keretIgazitas();
  void fejKapcsolatok();
  void raktarLista();
  void fokusz(const TLeltarFokusz& f);
  // Runs a save command with the window disabled; a stored correction
  // closes it with OK, a refusal shows the header again and focuses the
  // control.
  void mentesMuvelet(const std::function<bool(TLeltarFokusz&)>& muvelet, bool bezaras);
  std::unique_ptr<TLeltarKiallitTetelForm> m_tetelSzerkeszto;
};

// Opens the window modally for the correction (0 = new); refuses while a
// correction window or its line window is open. The id of the stored
// correction, 0 when nothing was stored.
int LeltarKiallitas(int bizonylatId);

// Installs the main window's "Új leltárkorrekció rögzítése".
void LeltarKiallitasTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas);
