#include "first_paint.h"

namespace orvalis::gtk3 {
namespace {

// The page's own background (`:root` and `body` in its stylesheet).
constexpr const char* kPageBackgroundCss = "window { background-color: #f6f4ee; }";
constexpr GdkRGBA kPageBackground = {0xf6 / 255.0, 0xf4 / 255.0, 0xee / 255.0, 1.0};

}  // namespace

void show_page_background(GtkWindow* window, WebKitWebView* view) {
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, kPageBackgroundCss, -1, nullptr);
  // A provider on the window's own style context reaches no other widget.
  gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(window)), GTK_STYLE_PROVIDER(provider),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(provider);
  webkit_web_view_set_background_color(view, &kPageBackground);
}

}  // namespace orvalis::gtk3
