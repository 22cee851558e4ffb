#pragma once
// "Raktárak közötti átadás": goods leaving one warehouse and arriving in
// another, on the issuing-window frame: entered empty, copied, started for
// one product, or opened again for modification. The source warehouse is
// locked once the transfer has lines; the target may change until saving.
// The window owns its line editor.
#include <functional>
#include <memory>

#include "common/kiallitaskeret.h"
#include "stockdocs/atadas.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class TBizonylatKiallitTetelForm;

class TAtadasKiallitForm : public TKiallitasKeret {
  Q_OBJECT
 public:
  explicit TAtadasKiallitForm(QWidget* parent = nullptr);
  ~TAtadasKiallitForm() override;

  // The opener's fields and the result (MentettID).
  TAtadas Atadas;

  QLabel* SorszamFelirat;
  QDateEdit* DBKelt;
  QLineEdit* DBHivatkozasiszam;
  QComboBox* DBForrasRaktar;
  QComboBox* DBCelRaktar;
  TBizonylatKiallitTetelForm& TetelSzerkeszto() { return *m_tetelSzerkeszto; }

  void FejMegjelenites() override;
  // The source warehouse may change only on a new transfer without lines.
  void RaktarComboTiltasVizsgalat();

 protected:
  bool BizonylatAdatokBetoltese() override;
  void BetoltesElott() override;
  void BetoltesUtan() override;
  void FormClose() override;
  void OsszesitesUtan() override { RaktarComboTiltasVizsgalat(); }
  void TetelMeghivas(bool uj, int masolandoId) override;
  bool UjBizonylat() const override { return !Atadas.Modositas(); }
  void UgyfelTallozas(const QString&) override {}
  void UgyfelAtvetelAdatlapbol(int) override {}
  void SzallitoiprofilValasztas(int profilId) override;

 private:
  void fejMezok();
  void keretIgazitas();
  void fejKapcsolatok();
  void raktarListak();
  void fokusz(const TAtadasFokusz& f);
  // Runs a save command with the window disabled; a stored transfer closes
  // it with OK, a refusal shows the header again and focuses the control.
  void mentesMuvelet(const std::function<bool(TAtadasFokusz&)>& muvelet, bool bezaras);
  std::unique_ptr<TBizonylatKiallitTetelForm> m_tetelSzerkeszto;
};

// Opens the window modally for the fields; refuses while a transfer window
// or a line editor is open. The id of the stored transfer, 0 when nothing
// was stored.
int AtadasKiallitas(const TAtadas& adatok);

// Installs the main window's "Új raktárközi átadás rögzítése" and the
// product register's "Átadás rögzítése".
void AtadasKiallitasTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas);
