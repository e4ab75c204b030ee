/*
 * Gives the window and the web view the same opaque colour, so the area looks uniform before the
 * page paints.
 */
#include "first_paint.h"

#include <string>

#include "core/config_rules.h"

namespace orvalis::gtk3 {

void show_page_background(GtkWindow* window, WebKitWebView* view, Rgb colour) {
  const std::string css = "window { background-color: " + css_colour(colour) + "; }";
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
  // A provider on the window's own style context reaches no other widget.
  gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(window)), GTK_STYLE_PROVIDER(provider),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  // The style context keeps its own reference.
  g_object_unref(provider);
  // GdkRGBA channels run from 0 to 1, so 51 becomes 0.2.
  const GdkRGBA rgba = {colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, 1.0};
  webkit_web_view_set_background_color(view, &rgba);
}

}  // namespace orvalis::gtk3
