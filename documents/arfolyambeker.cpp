/*
 * A small dialog asks for one exchange rate for a foreign currency and lets it through only when
 * it is above 0. The caller sets Devizanem and ArfolyamDatum before showing it, FormShow builds
 * the texts from them, and after acceptance the rate is read from EditArfolyam. The popup menu of
 * the field can fill in a stored rate through ArfolyamLekerdezes.
 */
#include "documents/arfolyambeker.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "documents/arfolyammegad.h"
#include "platform/ui/uzenetek.h"

TArfolyamBekerForm::TArfolyamBekerForm(QWidget* parent)
    : TKisAblak(QStringLiteral("ArfolyamBekerForm"), QStringLiteral("Árfolyam megadása"),
                QStringLiteral("arfolyambeker.htm"), parent) {
  auto* layout = new QVBoxLayout(this);
  FejFeliratKeszites(this, layout, QStringLiteral("Árfolyam megadása"));
  layout->addWidget(new QLabel(QStringLiteral("Kérem, adja meg az átszámításhoz szükséges árfolyamot!"), this));
  auto* urlap = new QFormLayout;
  LabelPenznem = new QLabel(this);
  LabelPenznem->setObjectName(QStringLiteral("LabelPenznem"));
  urlap->addRow(QStringLiteral("Pénznem:"), LabelPenznem);
  EditArfolyam = ArfolyamMezo(this, QStringLiteral("EditArfolyam"));
  EditArfolyam->setMinimumWidth(130);
  EditArfolyam->setContextMenuPolicy(Qt::CustomContextMenu);
  urlap->addRow(QStringLiteral("Árfolyam:"), EditArfolyam);
  layout->addLayout(urlap);
  layout->addStretch();
  GombSor(layout);

  PopupArfolyam = new QMenu(this);
  PopupArfolyam->setObjectName(QStringLiteral("PopupArfolyam"));
  BeerkezesNapjaAct = PopupArfolyam->addAction(QString());
  MaiNapAct = PopupArfolyam->addAction(QStringLiteral("Árfolyam a mai nap szerint"));
  // The last argument false asks for the rate of exactly that day. With none stored the field
  // becomes 0, which the OK step then refuses.
  connect(BeerkezesNapjaAct, &QAction::triggered, this,
          [this] { EditArfolyam->setValue(ArfolyamLekerdezes(Devizanem, ArfolyamDatum, false)); });
  connect(MaiNapAct, &QAction::triggered, this,
          [this] { EditArfolyam->setValue(ArfolyamLekerdezes(Devizanem, QDate::currentDate(), false)); });
  connect(EditArfolyam, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& hely) { PopupArfolyam->popup(EditArfolyam->mapToGlobal(hely)); });
}

void TArfolyamBekerForm::FormShow() {
  LabelPenznem->setText(Devizanem);
  // Without an arrival date there is no day to look up, so only the action for today stays in the
  // menu.
  BeerkezesNapjaAct->setVisible(ArfolyamDatum.isValid());
  BeerkezesNapjaAct->setText(QStringLiteral("Árfolyam a beérkezés napja (") +
                             ArfolyamDatum.toString(QStringLiteral("yyyy.MM.dd.")) +
                             QStringLiteral(") szerint"));
  // Each showing starts from 0, so a rate typed earlier can't be accepted again unnoticed.
  EditArfolyam->setValue(0);
  EditArfolyam->setFocus();
  EditArfolyam->selectAll();
}

void TArfolyamBekerForm::RendbenActExecute() {
  // The dialog stays open on 0, so an accepted dialog holds a positive rate and the caller may
  // convert with it.
  if (EditArfolyam->value() > 0) {
    accept();
    return;
  }
  FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg az árfolyamot!"));
  EditArfolyam->setFocus();
}
