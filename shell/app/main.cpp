#include <iostream>

#include "app/commands.h"
#include "app/context.h"
#include "core/startup.h"
#include "platform/platform.h"

// Arguments are deliberately not read: the program defines no options.
int main() {
  const orvalis::StartupHooks hooks{
      .handler = orvalis::security_posture_handler,
      .run_on_thread = orvalis::run_on_posix_thread,
      .make_context = orvalis::make_app_context,
      .run = orvalis::platform::run,
  };
  return orvalis::start_application(hooks, std::cerr);
}
