#pragma once
// The tax authority's VAT cases of a 0 % line: id, caption, code and the
// element of the invoice data.
#include <QString>
#include <vector>

// The caption of the case (empty outside 1-19). With code only, the code
// between its last parentheses ("HO" for "THK"); without code, the caption
// before them. The XML form gives the invoice data's element instead
// ("noVatCharge" for an unknown id, empty for the 3/B annex case 19).
QString GetAfaCaseReason(int id, bool xmlForma, bool csakKod, bool kodNelkul);
// The case of a code when the trimmed code is not empty (accepted codes
// compared in upper case; 0 when unknown), else of a caption: the caption
// without code, or the full caption for the domestic reverse charge and the
// 3/B annex case, compared exactly; 0 when none matches.
int GetAfaCaseReasonID(const QString& felirat, const QString& kod);
// The case of a code alone.
int AfaCaseReasonIDKodbol(const QString& kod);

struct TAfaCaseValasztas {
  int ID;
  QString Felirat;
};

// The choices of an exemption-reason box in offered order: "<Nincs megadva>"
// (id 0), then the captions that read back through GetAfaCaseReasonID;
// case 8 is not offered.
const std::vector<TAfaCaseValasztas>& AfaCaseValasztek();
