#pragma once

#include <atomic>
#include <memory>

namespace Bramblewick {

/// Tells whether something still exists, without keeping it alive. The default one has already ended.
class Lifetime {
public:
    Lifetime() = default;

    [[nodiscard]] bool IsAlive() const { return _alive && _alive->load(std::memory_order_relaxed); }

    /// Equal when both follow the same thing, whether or not it still exists.
    bool operator==(const Lifetime&) const = default;

private:
    friend class Living;
    explicit Lifetime(std::shared_ptr<std::atomic<bool>> alive) : _alive(std::move(alive)) {}

    std::shared_ptr<std::atomic<bool>> _alive;
};

/// Base of whatever can be held by `Ref`, subscribe to an `Event` or own an `Async`. A copy has a life of its own.
class Living {
public:
    Living();
    Living(const Living&);
    Living& operator=(const Living&);
    virtual ~Living();

    [[nodiscard]] const Lifetime& Life() const { return _life; }
    [[nodiscard]] bool IsAlive() const { return _life.IsAlive(); }

protected:
    /// Makes every reference read as none ahead of the destructor.
    void EndLife();

private:
    Lifetime _life;
};

} // namespace Bramblewick
