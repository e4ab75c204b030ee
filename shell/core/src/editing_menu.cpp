/*
 * Picks the proposed entries whose action is not Other, by their index, and keeps a separator
 * (nullopt) only between two of them.
 */
#include "core/editing_menu.h"

namespace orvalis {

std::vector<ShownEntry> editing_menu(std::span<const ContextMenuEntry> proposed) {
  std::vector<ShownEntry> shown;
  bool separator_due = false;
  for (std::size_t at = 0; at < proposed.size(); ++at) {
    const ContextMenuEntry& entry = proposed[at];
    if (entry.separator) {
      // Held back until an entry follows, so no separator leads, trails or doubles.
      separator_due = !shown.empty();
    } else if (entry.action != ContextMenuAction::Other) {
      if (separator_due) shown.emplace_back(std::nullopt);
      separator_due = false;
      shown.emplace_back(at);
    }
  }
  return shown;
}

}  // namespace orvalis
