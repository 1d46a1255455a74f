/*
 * Chains every made value through `_madeBefore`, so that ResetAll can destroy them from the newest
 * back to the first.
 */
#include "engine/base/RunLocal.h"

#include <utility>

namespace engine {
namespace {

RunLocalBase* latest = nullptr;

}  // namespace

void RunLocalBase::Adopt(void* value, void (*destroy)(void*)) {
    _value = value;
    _destroy = destroy;
    _madeBefore = std::exchange(latest, this);
}

void RunLocalBase::ResetAll() {
    while (RunLocalBase* local = latest) {
        // Unlinked before the destructor runs, so a value which that destructor makes is destroyed
        // too.
        latest = local->_madeBefore;
        local->_destroy(local->_value);
        local->_value = nullptr;
    }
}

}  // namespace engine
