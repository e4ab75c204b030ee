/*
 * Cuts the engine's right-click menu down in place each time one is about to open. The
 * "context-menu" handler reads the proposed items into core entries, lets the core choose, and
 * refills the same menu from that choice. Nothing is kept from one menu to the next.
 */
#include "context_menu.h"

#include <vector>

#include "core/editing_menu.h"

namespace orvalis::webkitgtk {
namespace {

ContextMenuAction action_of(WebKitContextMenuItem* item) {
  switch (webkit_context_menu_item_get_stock_action(item)) {
    case WEBKIT_CONTEXT_MENU_ACTION_CUT: return ContextMenuAction::Cut;
    case WEBKIT_CONTEXT_MENU_ACTION_COPY: return ContextMenuAction::Copy;
    case WEBKIT_CONTEXT_MENU_ACTION_PASTE: return ContextMenuAction::Paste;
    case WEBKIT_CONTEXT_MENU_ACTION_PASTE_AS_PLAIN_TEXT: return ContextMenuAction::PasteAsPlainText;
    case WEBKIT_CONTEXT_MENU_ACTION_DELETE: return ContextMenuAction::Delete;
    case WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL: return ContextMenuAction::SelectAll;
    default: return ContextMenuAction::Other;
  }
}

// The engine's proposed menu, read as the core's entries and replaced by
// what the core keeps (core/editing_menu.h).
void filter_menu(WebKitContextMenu* menu) {
  std::vector<WebKitContextMenuItem*> items;
  std::vector<ContextMenuEntry> proposed;
  for (GList* at = webkit_context_menu_get_items(menu); at; at = at->next) {
    // This reference keeps the item alive when the menu drops its own in remove_all below.
    auto* item = WEBKIT_CONTEXT_MENU_ITEM(g_object_ref(at->data));
    items.push_back(item);
    const bool separator = webkit_context_menu_item_is_separator(item);
    proposed.push_back({separator, separator ? ContextMenuAction::Other : action_of(item)});
  }
  webkit_context_menu_remove_all(menu);
  // A shown entry is an index into `items`, which was filled in step with `proposed`: an entry
  // holding 2 puts items[2] back, and an empty one becomes a new separator.
  for (const ShownEntry& entry : editing_menu(proposed)) {
    webkit_context_menu_append(menu, entry ? items[*entry] : webkit_context_menu_item_new_separator());
  }
  // Kept items are held by the menu again by now; those left out end here.
  for (WebKitContextMenuItem* item : items) g_object_unref(item);
}

gboolean on_context_menu(WebKitWebView*, WebKitContextMenu* menu, WebKitHitTestResult*, gpointer) {
  filter_menu(menu);
  // Handled (no menu) when nothing is left to offer.
  return webkit_context_menu_get_n_items(menu) == 0;
}

}  // namespace

void keep_editing_menu_items(WebKitWebView* view) {
  g_signal_connect(view, "context-menu", G_CALLBACK(on_context_menu), nullptr);
}

}  // namespace orvalis::webkitgtk
