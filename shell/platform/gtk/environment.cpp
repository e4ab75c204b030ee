#include "environment.h"

#include <glib.h>

namespace orvalis::gtk {

void remove_inspector_variables() {
#ifndef ORVALIS_AUTOMATION
  g_unsetenv("WEBKIT_INSPECTOR_SERVER");
  g_unsetenv("WEBKIT_INSPECTOR_HTTP_SERVER");
#endif
}

}  // namespace orvalis::gtk
