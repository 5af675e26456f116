#pragma once

// Pseudo-random 64-bit numbers for the tests' sweeps over many values, the
// same every run: Marsaglia's xorshift64 (13, 7, 17) from a seed not 0.

#include <QtGlobal>

namespace velkaris {

class XorShift64
{
public:
    explicit XorShift64(quint64 seed) : state_(seed) {}

    quint64 operator()()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }

private:
    quint64 state_;
};

} // namespace velkaris
