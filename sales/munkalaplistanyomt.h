#pragma once
// "Munkalap lista nyomtatása": the work-sheet register's list, landscape,
// each sheet on a line with its device, job, status and priority, and on a
// second line under the job its currency and amounts and its group by the
// options; the totals only with the amounts.
#include "common/listanyomtkeret.h"

class QCheckBox;
class TMunkalapnyilvForm;

class TMunkalaplistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TMunkalaplistanyomtForm(TMunkalapnyilvForm* nyilvantartas, QWidget* parent = nullptr);

  QCheckBox* CBArak;
  QCheckBox* CBCsoport;

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  TMunkalapnyilvForm* m_munkalapok;
};
