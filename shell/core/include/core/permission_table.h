// Framework commands the page of a window may call, resolved at build time
// (the app's table: app/permissions.h). Application commands are outside
// this table (see command_dispatch.h).
#pragma once

#include <span>
#include <string_view>

namespace orvalis {

struct FrameworkPermission {
  std::string_view area;     // "window", "menu", ...
  std::string_view command;  // full name as the page sends it: "plugin:<area>|<cmd>"
};

struct PermissionTable {
  std::string_view window;  // the only window whose page the table admits
  std::span<const FrameworkPermission> commands;
  // The app's own commands are listed nowhere: true lets each of them,
  // from the shell's own origin, through to the handler.
  bool app_commands_unchecked;

  bool allows(std::string_view command, std::string_view window_label) const;
};

}  // namespace orvalis
