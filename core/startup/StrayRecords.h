#pragma once

namespace game {

/// Once every part of the world has been made, drops what the save and the preferences keep of objects that the
/// world does not have, and cuts the lists that hold more than there is of what they count. So a save from another
/// world, or damaged, costs nothing for the rest of the game, and is small again at its next write. Objects that
/// are made but not shown count, as do the pick-up zones gone since the start.
void DropStrayRecords();

}  // namespace game
