#pragma once
#include <QLabel>

// A label that works as a link: underlined on hover, clicked with the mouse.
class LinkCimke : public QLabel {
  Q_OBJECT
 public:
  explicit LinkCimke(const QString& szoveg, QWidget* parent = nullptr);

 Q_SIGNALS:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
};
