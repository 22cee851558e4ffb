#pragma once
// "Eladott tételek lista nyomtatása": the sold-items list or the cost and
// margin report of the open list, A4 landscape, through the shared preview.
#include "common/listanyomtkeret.h"

class QCheckBox;
class QRadioButton;
class TSzamlateteleslistaForm;

class TSzamlateteleslistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TSzamlateteleslistanyomtForm(TSzamlateteleslistaForm* lista, QWidget* parent = nullptr);

  QRadioButton* RB1;
  QRadioButton* RB2;
  QCheckBox* CBPartner;
  QCheckBox* CBMegjegyzes;

 protected:
  void BeallitasokBetoltese() override;
  void BeallitasokMentese() override;
  bool EllenorzesOk() override;
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  void RB1Click();
  TListaOszlop nevOszlop(const std::function<QString(const RiportKornyezet&)>& extra) const;
  QList<TListaOszlop> listaOszlopok() const;
  QList<TListaOszlop> koltsegOszlopok() const;
  QStringList listaOsszesitok() const;
  QStringList koltsegOsszesitok() const;
  TSzamlateteleslistaForm* m_lista;
};
