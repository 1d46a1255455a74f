/*
 * Collects texts and stacks whose layout is out of date and settles them together in UpdateLayout.
 * Texts go first, because an element's change of size marks the stack around it dirty. Arranging a
 * stack can resize it and so mark its parent's, hence the repeated passes.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

RunLocal<std::vector<Ref<Stack>>> dirtyStacks;
RunLocal<std::vector<Ref<Text>>> textsToResize;

/// Enough for any nesting; it only ends a layout whose rules contradict each other.
constexpr int MOST_PASSES = 32;

}  // namespace

void Stack::MarkDirty() {
    // The flag keeps a stack from being listed twice before it is arranged.
    if (IsActiveAndEnabled() && !std::exchange(_isDirty, true)) dirtyStacks->emplace_back(this);
}

void Stack::Arrange() {
    const int along = direction == Direction::Row ? 0 : 1;
    const int across = 1 - along;
    std::vector<Element*> members;
    Vec2 content(0);
    for (const SceneObject* child : Object().Children()) {
        auto* member = child->Get<Element>();
        if (!member || member->ignoresLayout || !child->IsActiveSelf()) continue;
        content[along] += member->Size()[along] + (members.empty() ? 0 : spacing);
        content[across] = std::max(content[across], member->Size()[across]);
        members.push_back(member);
    }

    auto& own = Object().Require<Element>();
    const Vec2 needed = glm::max(content + 2.f * padding, minSize);
    own.SetSize({fitsWidth ? needed.x : own.Size().x, fitsHeight ? needed.y : own.Size().y});

    // A column reads from the top.
    if (direction == Direction::Column) std::ranges::reverse(members);
    const Vec2 corner = own.LocalRect().Min() + padding;
    const Vec2 room = own.Size() - 2.f * padding;
    // Shares out the spare room: with 400 of room, 320 of content and an alignment of 0.5, the
    // first member starts 40 in.
    float next = corner[along] + (room[along] - content[along]) * alignment[along];
    for (const Element* member : members) {
        Vec2 min = corner + (room - member->Size()) * alignment;
        min[along] = std::exchange(next, next + member->Size()[along] + spacing);
        member->Object().SetLocalPosition({min + member->Pivot() * member->Size(), 0});
    }
    // Cleared last, because SetSize above can mark this same stack through Fit. With the flag
    // still up that mark is ignored; otherwise the stack would list itself again after each change
    // of its size.
    _isDirty = false;
}

void Text::AskForResize() {
    if (fit == Fit::Resize && IsActiveAndEnabled()) textsToResize->emplace_back(this);
}

void UpdateLayout() {
    for (const Ref<Text>& text : std::exchange(*textsToResize, {})) {
        if (text) Guarded("the layout", [&] { text->Resize(); });
    }
    for (int pass = 0; pass < MOST_PASSES && !dirtyStacks->empty(); ++pass) {
        // The list is taken whole, so stacks marked during this pass enter a new one for the next
        // pass and do not disturb the loop.
        for (const Ref<Stack>& stack : std::exchange(*dirtyStacks, {})) {
            if (stack) Guarded("the layout", [&] { stack->Arrange(); });
        }
    }
}

}  // namespace engine::ui
