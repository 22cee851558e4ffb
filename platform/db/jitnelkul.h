#pragma once
// A connection's statements without JIT compilation for a while.
#include <QString>

// JIT compilation off on the connection for the lifetime of the object, set
// back after: statements of many small look-ups would cost more to compile
// than they save.
class JitNelkul {
 public:
  explicit JitNelkul(const QString& kapcsolat);
  ~JitNelkul();
  JitNelkul(const JitNelkul&) = delete;
  JitNelkul& operator=(const JitNelkul&) = delete;

 private:
  QString m_kapcsolat;
};
