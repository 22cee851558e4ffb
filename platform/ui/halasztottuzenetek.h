#pragma once
// Messages held back while a lock that other workstations wait on is held.

// While one lives, warnings, information and errors wait instead of opening
// a box. Kiiras shows them in order once the lock is gone; the destructor
// shows what still waits unless an exception is passing. Each thread holds
// back its own.
class HalasztottUzenetek {
 public:
  HalasztottUzenetek();
  ~HalasztottUzenetek();
  HalasztottUzenetek(const HalasztottUzenetek&) = delete;
  HalasztottUzenetek& operator=(const HalasztottUzenetek&) = delete;
  void Kiiras();

 private:
  bool m_aktiv = true;
};
