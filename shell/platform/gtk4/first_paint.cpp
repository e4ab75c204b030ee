/*
 * Gives the page's background colour to the window through a display-wide style sheet keyed to one
 * class, to the web view through its own background, and on X11 to the server's window.
 */
#include "first_paint.h"

#include <string>

#include "core/config_rules.h"
#include "x11_background.h"

namespace orvalis::gtk4 {
namespace {

// A class of the app's own, so that the display-wide style sheet reaches
// this window and no other widget.
constexpr const char* kPageWindowClass = "orvalis-page-window";

}  // namespace

void show_page_background(GtkWindow* window, WebKitWebView* view, Rgb colour) {
  const std::string css =
      std::string("window.") + kPageWindowClass + " { background-color: " + css_colour(colour) + "; }";
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, css.c_str(), -1);
  gtk_style_context_add_provider_for_display(gtk_widget_get_display(GTK_WIDGET(window)), GTK_STYLE_PROVIDER(provider),
                                             GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  // The display keeps its own reference to the provider, so the style sheet stays in force after
  // this one is dropped.
  g_object_unref(provider);
  gtk_widget_add_css_class(GTK_WIDGET(window), kPageWindowClass);
  // GdkRGBA channels run from 0 to 1: a channel of 51 becomes 0.2.
  const GdkRGBA rgba = {static_cast<float>(colour.red / 255.0), static_cast<float>(colour.green / 255.0),
                        static_cast<float>(colour.blue / 255.0), 1.0F};
  webkit_web_view_set_background_color(view, &rgba);
  paint_x11_background(window, colour);
}

}  // namespace orvalis::gtk4
