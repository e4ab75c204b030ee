// Reports, as the X server sees them, when top-level windows are mapped and
// what colour they show until their content settles. One line per event on
// standard output, times in wall-clock microseconds taken when the event is
// read:
//   map <epoch-us> <window> <pid from _NET_WM_PID or 0> <x> <y> <width> <height>
//   colour <epoch-us> <window> #rrggbb
// A "colour" line is written whenever the pixel at the window's centre
// changes after a damage report of the screen, for the windows mapped since
// the watcher started, and for at most kColourWatchSeconds after the map.
// With no window manager on the screen, top-level windows are the root's
// children, so the root's substructure events are the maps to watch.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdio>
#include <map>

namespace {

constexpr long kColourWatchSeconds = 20;

long long epoch_us() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

unsigned long window_pid(Display* display, Window window) {
  const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  unsigned long pid = 0;
  if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
          Success &&
      data && count == 1 && format == 32) {
    pid = *reinterpret_cast<unsigned long*>(data);
  }
  if (data) XFree(data);
  return pid;
}

struct Watched {
  long long mapped_us;
  int centre_x;
  int centre_y;
  long last_pixel;
};

// The screen's pixel at a root position, or -1 when it cannot be read.
long screen_pixel(Display* display, int x, int y) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return -1;
  const long pixel = static_cast<long>(XGetPixel(image, 0, 0));
  XDestroyImage(image);
  return pixel;
}

void print_colour(Display* display, Window window, long pixel) {
  XColor colour{};
  colour.pixel = static_cast<unsigned long>(pixel);
  XQueryColor(display, DefaultColormap(display, DefaultScreen(display)), &colour);
  std::printf("colour %lld 0x%lx #%02x%02x%02x\n", epoch_us(), window, colour.red >> 8, colour.green >> 8,
              colour.blue >> 8);
}

void on_map(Display* display, const XMapEvent& event, std::map<Window, Watched>& watched) {
  if (event.override_redirect) return;  // menus, tooltips, drag icons
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, event.window, &attributes)) return;
  std::printf("map %lld 0x%lx %lu %d %d %d %d\n", epoch_us(), event.window, window_pid(display, event.window),
              attributes.x, attributes.y, attributes.width, attributes.height);
  watched[event.window] = {epoch_us(), attributes.x + attributes.width / 2, attributes.y + attributes.height / 2, -2};
}

void on_damage(Display* display, Damage damage, std::map<Window, Watched>& watched) {
  XDamageSubtract(display, damage, None, None);
  const long long now = epoch_us();
  for (auto it = watched.begin(); it != watched.end();) {
    Watched& w = it->second;
    if (now - w.mapped_us > kColourWatchSeconds * 1000000) {
      it = watched.erase(it);
      continue;
    }
    const long pixel = screen_pixel(display, w.centre_x, w.centre_y);
    if (pixel != w.last_pixel && pixel >= 0) print_colour(display, it->first, pixel);
    w.last_pixel = pixel;
    ++it;
  }
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "map_watch: cannot open the display\n");
    return 1;
  }
  int damage_event = 0;
  int damage_error = 0;
  if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
    std::fprintf(stderr, "map_watch: the display has no DAMAGE extension\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  const Damage damage = XDamageCreate(display, root, XDamageReportNonEmpty);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::printf("ready %lld\n", epoch_us());

  std::map<Window, Watched> watched;
  // A destroyed window's errors (a property read racing its destruction) are
  // not the watcher's concern.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && event.xmap.event == root) on_map(display, event.xmap, watched);
    if (event.type == DestroyNotify) watched.erase(event.xdestroywindow.window);
    if (event.type == damage_event + XDamageNotify) on_damage(display, damage, watched);
  }
}
