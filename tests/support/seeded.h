#pragma once

// A small seeded generator for the fuzz and monkey tests, and their knobs
// from the environment, so that a failing run can be repeated exactly.

#include <QtGlobal>

namespace velkaris {

class Random
{
public:
    explicit Random(quint64 seed) : state_(seed | 1) {}
    quint64 next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    int below(int n) { return int(next() % quint64(n)); }

private:
    quint64 state_;
};

inline quint64 EnvNumber(const char *name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

} // namespace velkaris
