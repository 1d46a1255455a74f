#pragma once

#include <set>

#include "tests/pilot/player/Trader.h"

namespace pilot {

/// Decides what a sensible player does next: follow the tutorial, see to quests and to whatever is new, and otherwise
/// work toward the lasting purchase that is the least effort away.
class Planner {
public:
    explicit Planner(Chart& chart) : _chart(chart) {}

    Errand Next();
    /// Keeps away from it for a while.
    void Shun(const engine::Component& subject);

private:
    /// A lasting purchase: a bill, or else an upgrade of the ship.
    struct Goal {
        const Bill* bill = nullptr;
        game::Upgrade upgrade{};
        Debt debt;
    };

    bool IsShunned(const engine::Component& subject) const;
    std::optional<Errand> FollowTutorial() const;
    std::optional<Errand> RunArtifacts(const Survey& survey) const;
    std::optional<Errand> LookAround(const Survey& survey);
    std::vector<Goal> Goals(const Survey& survey) const;
    /// In seconds of play; nothing when it cannot be paid for yet.
    std::optional<float> EffortOf(const Goal& goal, const Survey& survey, const Trader& trader) const;
    Errand WorkToward(const Goal& goal, const Trader& trader);

    Chart& _chart;
    std::map<const engine::Component*, double> _shunnedUntil;
    /// The sights that the player has been to.
    std::set<const engine::Component*> _seen;
    /// The zone that cargo is being gathered for.
    engine::Ref<game::PlayerTrigger> _haulingTo;
};

}  // namespace pilot
