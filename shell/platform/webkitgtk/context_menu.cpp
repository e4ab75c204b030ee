#include "context_menu.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace orvalis::webkitgtk {
namespace {

constexpr WebKitContextMenuAction kEditingActions[] = {
    WEBKIT_CONTEXT_MENU_ACTION_CUT,    WEBKIT_CONTEXT_MENU_ACTION_COPY,
    WEBKIT_CONTEXT_MENU_ACTION_PASTE,  WEBKIT_CONTEXT_MENU_ACTION_PASTE_AS_PLAIN_TEXT,
    WEBKIT_CONTEXT_MENU_ACTION_DELETE, WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL,
};

bool is_editing(WebKitContextMenuItem* item) {
  const WebKitContextMenuAction action = webkit_context_menu_item_get_stock_action(item);
  return std::find(std::begin(kEditingActions), std::end(kEditingActions), action) != std::end(kEditingActions);
}

// Keeps the editing items in their order, a separator between groups that
// were separated before, none at either end.
void filter_menu(WebKitContextMenu* menu) {
  std::vector<WebKitContextMenuItem*> items;
  for (GList* at = webkit_context_menu_get_items(menu); at; at = at->next) {
    items.push_back(WEBKIT_CONTEXT_MENU_ITEM(g_object_ref(at->data)));
  }
  webkit_context_menu_remove_all(menu);
  bool separator_due = false;
  for (WebKitContextMenuItem* item : items) {
    if (webkit_context_menu_item_is_separator(item)) {
      separator_due = webkit_context_menu_get_n_items(menu) > 0;
    } else if (is_editing(item)) {
      if (separator_due) webkit_context_menu_append(menu, webkit_context_menu_item_new_separator());
      separator_due = false;
      webkit_context_menu_append(menu, item);
    }
  }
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
