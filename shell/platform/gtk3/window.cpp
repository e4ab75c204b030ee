#include "window.h"

#include <cmath>

#include "first_paint.h"
#include "icon.h"
#include "webkitgtk/main_window.h"

namespace orvalis::gtk3 {
namespace {

int pixels(double logical) { return static_cast<int>(std::lround(logical)); }

void set_icon(GtkWindow* window, const WindowIcon& icon) {
  GList* list = nullptr;
  for (int size : kWindowIconSizes) {
    if (GdkPixbuf* pixbuf = icon_pixbuf(icon, size)) list = g_list_append(list, pixbuf);
  }
  gtk_window_set_icon_list(window, list);
  g_list_free_full(list, g_object_unref);
}

void add_menu_bar_height(GtkWidget* child, gpointer total) {
  if (!GTK_IS_MENU_BAR(child) || !gtk_widget_get_visible(child)) return;
  int height = 0;
  gtk_widget_get_preferred_height(child, &height, nullptr);
  *static_cast<int*>(total) += height;
}

// Height the window adds to its content and counts in its default size: the
// menu bar, which the application window adds only when it is realized. Not
// the whole window's minimum: on Wayland that holds the title bar and the
// shadow drawn by GTK itself, which the default size leaves out.
int menu_bar_height(GtkWidget* window) {
  gtk_widget_realize(window);
  int height = 0;
  gtk_container_forall(GTK_CONTAINER(window), add_menu_bar_height, &height);
  return height;
}

}  // namespace

GtkWindow* create_main_window(Shell& shell, WebKitWebView* view) {
  const WindowSpec& spec = shell.main_window();
  GtkWindow* window = webkitgtk::new_main_window(shell);
  GtkWidget* widget = GTK_WIDGET(window);
  gtk_window_set_focus_on_map(window, spec.focus);
  gtk_window_set_accept_focus(window, spec.focusable);
  gtk_window_set_skip_taskbar_hint(window, spec.skip_taskbar);
  gtk_window_set_keep_above(window, spec.always_on_top);
  gtk_window_set_keep_below(window, spec.always_on_bottom);
  if (spec.visible_on_all_workspaces) gtk_window_stick(window);
  set_icon(window, shell.context.icon);

  // The sizes are those of the page: the minimum is a size request on the
  // view (the window's own minimum then includes the menu bar and becomes
  // the window system's min-size hint), and the default size adds the menu
  // bar to the view's size.
  gtk_widget_set_size_request(GTK_WIDGET(view), pixels(spec.min_width), pixels(spec.min_height));
  show_page_background(window, view, spec.page_background);
  // Nothing dropped on the window reaches the page: a dropped file or
  // address would otherwise be loaded in the app's place.
  if (!spec.drag_drop_enabled) gtk_drag_dest_unset(GTK_WIDGET(view));
  gtk_widget_show(GTK_WIDGET(view));
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  gtk_window_set_default_size(window, pixels(spec.width), pixels(spec.height) + menu_bar_height(widget));

  if (spec.maximized) gtk_window_maximize(window);
  if (spec.fullscreen) gtk_window_fullscreen(window);
  if (spec.visible) {
    gtk_widget_show_all(widget);
    gtk_window_present(window);
  }
  gtk_widget_grab_focus(GTK_WIDGET(view));
  return window;
}

}  // namespace orvalis::gtk3
