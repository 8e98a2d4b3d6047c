#pragma once

namespace fenlark::dashboard {

// The hero's figure: loading, or ready with a state and a non-negative amount.
struct MacHeroFigure
{
    enum class State { over, short_, safe };

    bool isReady = false;
    State state = State::safe;
    double amount = 0;

    static MacHeroFigure loading() { return {}; }
    static MacHeroFigure ready(State state, double amount) { return {true, state, amount}; }

    bool operator==(const MacHeroFigure &) const = default;
};

} // namespace fenlark::dashboard
