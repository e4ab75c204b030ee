/*
 * Lists the built-in commands as pairs of area and full command name, and hands the list out
 * together with the window it applies to. The area stands twice in each entry, once as its own
 * field and once between "plugin:" and the bar, and the tests require both to agree and some text
 * to follow the bar. The list is a compile-time constant, so what the page may name is settled
 * when the program is built and cannot change while it runs.
 */
#include "app/permissions.h"

namespace orvalis {
namespace {

// The built-in commands ("plugin:<area>|<command>") the page of the window
// `main` may name, area by area: window, webview, app, event, image, menu,
// path, resources, tray. The page itself calls none of them, and an
// admitted one still finds no command in this shell (command_dispatch).
constexpr FrameworkPermission kCommands[] = {
    // window: queries of size, position, state, monitors, scale, theme and
    // title, plus the maximize toggle used by drag regions.
    {"window", "plugin:window|get_all_windows"},
    {"window", "plugin:window|available_monitors"},
    {"window", "plugin:window|current_monitor"},
    {"window", "plugin:window|primary_monitor"},
    {"window", "plugin:window|monitor_from_point"},
    {"window", "plugin:window|cursor_position"},
    {"window", "plugin:window|scale_factor"},
    {"window", "plugin:window|inner_position"},
    {"window", "plugin:window|outer_position"},
    {"window", "plugin:window|inner_size"},
    {"window", "plugin:window|outer_size"},
    {"window", "plugin:window|is_fullscreen"},
    {"window", "plugin:window|is_minimized"},
    {"window", "plugin:window|is_maximized"},
    {"window", "plugin:window|is_focused"},
    {"window", "plugin:window|is_decorated"},
    {"window", "plugin:window|is_resizable"},
    {"window", "plugin:window|is_maximizable"},
    {"window", "plugin:window|is_minimizable"},
    {"window", "plugin:window|is_closable"},
    {"window", "plugin:window|is_visible"},
    {"window", "plugin:window|is_enabled"},
    {"window", "plugin:window|is_always_on_top"},
    {"window", "plugin:window|is_visible_on_all_workspaces"},
    {"window", "plugin:window|is_content_protected"},
    {"window", "plugin:window|title"},
    {"window", "plugin:window|theme"},
    {"window", "plugin:window|internal_toggle_maximize"},
    // menu
    {"menu", "plugin:menu|new"},
    {"menu", "plugin:menu|append"},
    {"menu", "plugin:menu|prepend"},
    {"menu", "plugin:menu|insert"},
    {"menu", "plugin:menu|remove"},
    {"menu", "plugin:menu|remove_at"},
    {"menu", "plugin:menu|items"},
    {"menu", "plugin:menu|get"},
    {"menu", "plugin:menu|popup"},
    {"menu", "plugin:menu|create_default"},
    {"menu", "plugin:menu|set_as_app_menu"},
    {"menu", "plugin:menu|set_as_window_menu"},
    {"menu", "plugin:menu|set_as_windows_menu"},
    {"menu", "plugin:menu|set_as_help_menu"},
    {"menu", "plugin:menu|text"},
    {"menu", "plugin:menu|set_text"},
    {"menu", "plugin:menu|is_enabled"},
    {"menu", "plugin:menu|set_enabled"},
    {"menu", "plugin:menu|set_accelerator"},
    {"menu", "plugin:menu|is_checked"},
    {"menu", "plugin:menu|set_checked"},
    {"menu", "plugin:menu|set_icon"},
    // tray
    {"tray", "plugin:tray|new"},
    {"tray", "plugin:tray|get_by_id"},
    {"tray", "plugin:tray|remove_by_id"},
    {"tray", "plugin:tray|set_icon"},
    {"tray", "plugin:tray|set_menu"},
    {"tray", "plugin:tray|set_tooltip"},
    {"tray", "plugin:tray|set_title"},
    {"tray", "plugin:tray|set_visible"},
    {"tray", "plugin:tray|set_temp_dir_path"},
    {"tray", "plugin:tray|set_icon_as_template"},
    {"tray", "plugin:tray|set_show_menu_on_left_click"},
    {"tray", "plugin:tray|get_bounds"},
    // app: name, version, identifier, bundle type, framework version,
    // multi-window support, listener registration.
    {"app", "plugin:app|name"},
    {"app", "plugin:app|version"},
    {"app", "plugin:app|identifier"},
    {"app", "plugin:app|bundle_type"},
    {"app", "plugin:app|framework_version"},
    {"app", "plugin:app|supports_multiple_windows"},
    {"app", "plugin:app|register_listener"},
    {"app", "plugin:app|remove_listener"},
    // path
    {"path", "plugin:path|resolve_directory"},
    {"path", "plugin:path|resolve"},
    {"path", "plugin:path|normalize"},
    {"path", "plugin:path|join"},
    {"path", "plugin:path|dirname"},
    {"path", "plugin:path|extname"},
    {"path", "plugin:path|basename"},
    {"path", "plugin:path|is_absolute"},
    // image
    {"image", "plugin:image|new"},
    {"image", "plugin:image|from_bytes"},
    {"image", "plugin:image|from_path"},
    {"image", "plugin:image|rgba"},
    {"image", "plugin:image|size"},
    // event
    {"event", "plugin:event|listen"},
    {"event", "plugin:event|unlisten"},
    {"event", "plugin:event|emit"},
    {"event", "plugin:event|emit_to"},
    // webview
    {"webview", "plugin:webview|get_all_webviews"},
    {"webview", "plugin:webview|webview_position"},
    {"webview", "plugin:webview|webview_size"},
    {"webview", "plugin:webview|webview_scale_factor"},
    // resources
    {"resources", "plugin:resources|close"},
};

}  // namespace

// The list handed out has 92 entries: window 28, menu 22, tray 12, app 8, path 8, image 5, event
// 4, webview 4 and resources 1. The tests check these counts area by area, and that no command
// appears twice, so adding or dropping an entry means changing the expected numbers as well. Names
// are matched exactly: "plugin:window|inner_size" is allowed for `main`, but the same name in
// capitals or with a trailing space is refused.
PermissionTable make_permission_table() {
  // kCommands has static storage, so it stays valid for the whole run, however long a caller keeps
  // the table. The app's own local_security_posture is not in the list and the table's allows()
  // refuses it, yet the dispatcher is expected to answer it when given this very table. That is
  // the case app_commands_unchecked stands for, so clearing the flag means looking again at how
  // the app's own commands are admitted.
  return PermissionTable{
      .window = "main",
      .commands = kCommands,
      .app_commands_unchecked = true,
  };
}

}  // namespace orvalis
