#include "window.h"

#include <cmath>
#include <string>

#include "first_paint.h"
#include "icon.h"
#include "menu_focus.h"
#include "webkitgtk/main_window.h"
#include "window_keys.h"

namespace orvalis::gtk4 {
namespace {

int pixels(double logical) { return static_cast<int>(std::lround(logical)); }

// Nothing dropped on the view reaches the page: the engine's own drop
// target would load a dropped file or address in the app's place.
void remove_drop_targets(GtkWidget* widget) {
  GListModel* controllers = gtk_widget_observe_controllers(widget);
  for (guint i = g_list_model_get_n_items(controllers); i-- > 0;) {
    auto* controller = GTK_EVENT_CONTROLLER(g_list_model_get_item(controllers, i));
    if (GTK_IS_DROP_TARGET_ASYNC(controller) || GTK_IS_DROP_TARGET(controller))
      gtk_widget_remove_controller(widget, controller);
    g_object_unref(controller);
  }
  g_object_unref(controllers);
}

// Height the window adds above the view and counts in its default size:
// the menu bar, which the application window holds as a child of its own,
// and, where GTK draws the window's decorations itself (Wayland), the title
// bar: unlike GTK 3, GTK 4 counts it in the default size, so leaving it out
// would take its height from the page. The window makes both as it is
// realized. Its popovers are children too, but surfaces of their own.
int height_above_view(GtkWidget* window) {
  gtk_widget_realize(window);
  GtkWidget* view = gtk_window_get_child(GTK_WINDOW(window));
  int height = 0;
  for (GtkWidget* child = gtk_widget_get_first_child(window); child; child = gtk_widget_get_next_sibling(child)) {
    if (child == view || GTK_IS_NATIVE(child) || !gtk_widget_get_visible(child)) continue;
    int natural = 0;
    gtk_widget_measure(child, GTK_ORIENTATION_VERTICAL, -1, nullptr, &natural, nullptr, nullptr);
    height += natural;
  }
  return height;
}

}  // namespace

GtkWindow* create_main_window(Shell& shell, WebKitWebView* view) {
  const WindowSpec& spec = shell.main_window();
  GtkWindow* window = webkitgtk::new_main_window(shell);
  GtkWidget* widget = GTK_WIDGET(window);
  // GTK 4 has no call for focus on map, refusing focus, the task bar, the
  // window's layer or all workspaces: those switches take no effect here.
  // The icon theme's icon of the application id (the package installs it
  // there), and the bitmap the app carries, which holds also where the
  // theme has none.
  const std::string icon(shell.context.config.identifier);
  gtk_window_set_icon_name(window, icon.c_str());
  show_icon(window, shell.context.icon);
  keep_keys_from_toolkit(window);

  // The sizes are those of the page: the minimum is a size request on the
  // view (the window's own minimum then includes the bars above it), and
  // the default size adds the menu bar and any title bar to the view's size.
  gtk_widget_set_size_request(GTK_WIDGET(view), pixels(spec.min_width), pixels(spec.min_height));
  show_page_background(window, view, spec.page_background);
  if (!spec.drag_drop_enabled) remove_drop_targets(GTK_WIDGET(view));
  gtk_window_set_child(window, GTK_WIDGET(view));
  gtk_window_set_default_size(window, pixels(spec.width), pixels(spec.height) + height_above_view(widget));
  return_keys_to_view_after_menus(window);

  if (spec.maximized) gtk_window_maximize(window);
  if (spec.fullscreen) gtk_window_fullscreen(window);
  if (spec.visible) gtk_window_present(window);
  gtk_widget_grab_focus(GTK_WIDGET(view));
  return window;
}

}  // namespace orvalis::gtk4
