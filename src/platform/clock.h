// Milliseconds since start. The real clock follows the machine's monotonic
// clock; the virtual clock of headless runs stands still until a wait moves
// it, so a run takes exactly the same course every time.
#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since the clock was made, as an unsigned 32-bit count that
  // wraps; differences of two readings are wrap-safe in unsigned arithmetic.
  virtual uint32_t Ticks() = 0;
  // Lets at least ms milliseconds pass (nothing for 0 or less).
  virtual void Sleep(int32_t ms) = 0;
  virtual bool IsVirtual() const = 0;
};

class RealClock final : public Clock {
 public:
  RealClock();
  uint32_t Ticks() override;
  void Sleep(int32_t ms) override;
  bool IsVirtual() const override { return false; }

 private:
  std::chrono::steady_clock::time_point start_;
};

class VirtualClock final : public Clock {
 public:
  uint32_t Ticks() override { return now_; }
  void Sleep(int32_t ms) override {
    if (ms > 0) now_ += static_cast<uint32_t>(ms);
  }
  bool IsVirtual() const override { return true; }
  void Advance(uint32_t ms) { now_ += ms; }

 private:
  uint32_t now_ = 0;
};

}  // namespace platform
