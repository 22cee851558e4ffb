/*
 * Fills two function slots of the master data with modal editors: the first returns the saved id,
 * or 0 when the window is not accepted, the second just whether it was accepted.
 */
#include "reports/termekdijablakok.h"

#include "masterdata/termektermekdij.h"
#include "masterdata/torzsszolgaltatasok.h"
#include "platform/ui/uzenetek.h"
#include "reports/termekdijtetelszerk.h"
#include "reports/torzstermekdij.h"

void TermekdijAblakokTelepitese() {
  TorzsSzolgaltatasok().TermekdijForm = [](int id, QWidget* szulo) {
    TTorzsTermekdijForm ablak(szulo);
    ablak.RekordID = id;
    return ModalMutat(&ablak) == QDialog::Accepted ? ablak.MentettID : 0;
  };
  TermekdijTetelSzerkesztes() = [](int termekId, int tetelId, QWidget* szulo) {
    TTermekdijTetelForm ablak(szulo);
    ablak.TermekID = termekId;
    ablak.TetelID = tetelId;
    return ModalMutat(&ablak) == QDialog::Accepted;
  };
}
