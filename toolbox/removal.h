// Menu key *: the removal of the whole installation from the working directory after two
// questions.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace plat {
class Pc;
}

namespace toolbox {

// The files of the installation, deleted in this order (whatever the case of their names).
std::span<const char* const> removalList();

// The names of the directory's entries that the removal deletes, in the order of the list:
// those equal to a listed name but for the case of ASCII letters, and no directory.
std::vector<std::string> entriesToRemove(const std::string& directory);

// The desktop entry that the set-up writes, when it starts the clock in `directory` (the Path
// key of its main group, [Desktop Entry], is that directory); "" otherwise. Under
// XDG_DATA_HOME, or ~/.local/share.
std::string desktopEntryFor(const std::string& directory);

// The first question; "j" goes on to the removal, which ends the tool box (status 0). Any
// other answer is returned as the key for the menu to go on with.
int askRemoval(plat::Pc& pc);

}  // namespace toolbox
