/*
 * Chains the packs it finds, so that the unlock event of one enables the pack with the following
 * index.
 */
#include "world/clouds/CloudBigPack.h"

#include "world/clouds/CloudPack.h"

namespace game {

void CloudBigPack::OnUnlocked(CloudPack& pack) {
    const int next = pack.PackIndex + 1;
    // The last pack has no successor to enable.
    if (next < std::ssize(_packs)) _packs[next]->EnablePack();
}

void CloudBigPack::Created() {
    _packs = Object().GetAllInChildren<CloudPack>();
    for (int index = 0; index < std::ssize(_packs); ++index) {
        CloudPack& pack = *_packs[index];
        pack.PackIndex = index;
        pack.OnUnlocked.Add(this, &CloudBigPack::OnUnlocked);
        index == 0 ? pack.EnablePack() : pack.DisablePack();
    }
}

}  // namespace game
