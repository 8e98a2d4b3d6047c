#pragma once

namespace fenlark::dashboard {

// The hero's figure: loading, or ready with a state and a non-negative amount.
struct HeroFigure
{
    enum class State { over, short_, safe };

    bool isReady = false;
    State state = State::safe;
    double amount = 0;

    static HeroFigure loading() { return {}; }
    static HeroFigure ready(State state, double amount) { return {true, state, amount}; }

    bool operator==(const HeroFigure &) const = default;
};

} // namespace fenlark::dashboard
