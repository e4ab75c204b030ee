// The page's context menu offers editing and nothing else: no reload, no
// "open link", no "inspect", no "save image". A backend reads its engine's
// proposed menu as a list of entries, asks which to keep, and shows them.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace orvalis {

enum class ContextMenuAction {
  Cut,
  Copy,
  Paste,
  PasteAsPlainText,
  Delete,
  SelectAll,
  Other,  // anything not an editing action
};

struct ContextMenuEntry {
  bool separator;
  ContextMenuAction action;  // read only when not a separator
};

// One entry of the menu shown: the index of a kept item of the proposed
// menu, or nullopt for a separator.
using ShownEntry = std::optional<std::size_t>;

// The editing items in their order, with a separator between groups that
// were separated in the proposed menu and none at either end. Empty: show
// no menu.
std::vector<ShownEntry> editing_menu(std::span<const ContextMenuEntry> proposed);

}  // namespace orvalis
