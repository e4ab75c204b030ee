// Foreign code set up the way an attacker on the same desktop would: a
// marker library (its constructor writes a file named after the variable
// that led to it and the process that loaded it), copied wherever each
// code-loading variable can point, with the caches and description files
// that name it; and, for each variable that has a library write files,
// a place of the test's own for them. Built with cc at test time, in a
// folder of the test's own.
import { execFile } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { promisify } from "node:util";

const run = promisify(execFile);

const MARKER_SOURCE = `
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>
__attribute__((constructor)) static void mark(void) {
  char comm[32] = "?";
  int in = open("/proc/self/comm", O_RDONLY);
  if (in >= 0) {
    ssize_t n = read(in, comm, sizeof comm - 1);
    comm[n > 0 ? n - 1 : 0] = 0;
    close(in);
  }
  char path[4096];
  snprintf(path, sizeof path, "%s/%s@%s@%d", MARKER_DIR, VARIABLE, comm, (int)getpid());
  int out = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out >= 0) close(out);
}
`;

// The variables no program on this machine reads: GStreamer's, GBM's,
// libproxy's, Mesa's shader replacements and its dump of a failed SPIR-V
// shader (GL programs here compile no SPIR-V).
const UNREAD = [/^GST_/, /^GBM_/, /^PX_/, /^MESA_SHADER_READ_PATH$/, /^MESA_SPIRV_/];

// A GTK 3 program that takes every route the GTK and EGL variables open: GTK
// modules at start-up, an input method for a focused field, an image loader
// for an image, the EGL vendor and its GL driver.
const CONTROL_SOURCE = `
#include <EGL/egl.h>
#include <gtk/gtk.h>
int main(int argc, char **argv) {
  gtk_init(&argc, &argv);
  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_realize(window);
  GtkIMContext *im = gtk_im_multicontext_new();
  gtk_im_context_set_client_window(im, gtk_widget_get_window(window));
  gtk_im_context_focus_in(im);
  GdkEvent *key = gdk_event_new(GDK_KEY_PRESS);
  key->key.window = g_object_ref(gtk_widget_get_window(window));
  key->key.keyval = GDK_KEY_a;
  gtk_im_context_filter_keypress(im, &key->key);
  gdk_event_free(key);
  if (argc > 1) g_clear_object(&(GdkPixbuf *){gdk_pixbuf_new_from_file(argv[1], NULL)});
  EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  eglInitialize(display, NULL, NULL);
  return 0;
}
`;

// The same routes on GTK 4, which has no GTK modules and loads every
// input-method module in its module folders as it starts; and a first frame
// drawn, which GTK 4 draws with GL in the program's own process, so Mesa
// compiles its shaders there.
const GTK4_CONTROL_SOURCE = `
#include <EGL/egl.h>
#include <gtk/gtk.h>
static void drawn(GdkFrameClock *clock, GMainLoop *loop) { (void)clock; g_main_loop_quit(loop); }
int main(int argc, char **argv) {
  gtk_init();
  GtkWidget *window = gtk_window_new();
  gtk_window_set_child(GTK_WINDOW(window), gtk_entry_new());
  gtk_window_present(GTK_WINDOW(window));
  GMainLoop *loop = g_main_loop_new(NULL, FALSE);
  GdkSurface *surface = gtk_native_get_surface(GTK_NATIVE(window));
  g_signal_connect(gdk_surface_get_frame_clock(surface), "after-paint", G_CALLBACK(drawn), loop);
  g_main_loop_run(loop);
  if (argc > 1) g_clear_object(&(GdkPixbuf *){gdk_pixbuf_new_from_file(argv[1], NULL)});
  EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  eglInitialize(display, NULL, NULL);
  return 0;
}
`;

// A plain program of each toolkit, and the pkg-config packages it is built
// with; keyed as BUILDS names the toolkits.
const CONTROLS = {
  gtk3: { source: CONTROL_SOURCE, packages: ["gtk+-3.0", "egl"] },
  gtk4: { source: GTK4_CONTROL_SOURCE, packages: ["gtk4", "egl"] },
};

async function compile(source, output, args) {
  const file = `${output}.c`;
  fs.writeFileSync(file, source);
  await run("cc", ["-o", output, file, ...args], { timeout: 120_000 });
}

async function pkgConfig(...packages) {
  const { stdout } = await run("pkg-config", ["--cflags", "--libs", ...packages]);
  return stdout.trim().split(/\s+/);
}

// Sets up every variable's foreign code under `root` for the toolkit that
// BUILDS names `toolkit`; `home` is the HOME of the runs (the GTK settings
// that name modules are the user's). Answers { env, cwd, markers,
// variables, marked(), written(), runControls(baseEnv) }: the environment
// that sets all of them, the folder to run in, the folder the marker files
// land in, the variables' names, what each library has written so far, and
// the plain programs that load the code under the same variables.
export async function plantForeignCode(root, home, toolkit) {
  const markers = path.join(root, "markers");
  fs.mkdirSync(markers, { recursive: true });
  const library = async (variable, file) => {
    fs.mkdirSync(path.dirname(file), { recursive: true });
    await compile(MARKER_SOURCE, file, [
      "-shared",
      "-fPIC",
      `-DMARKER_DIR="${markers}"`,
      `-DVARIABLE="${variable}"`,
    ]);
    return file;
  };
  const folder = (...parts) => {
    const dir = path.join(root, ...parts);
    fs.mkdirSync(dir, { recursive: true });
    return dir;
  };
  const env = {};

  // GIO: every file in the folders is opened as a module.
  env.GIO_EXTRA_MODULES = folder("gio-extra");
  await library("GIO_EXTRA_MODULES", path.join(env.GIO_EXTRA_MODULES, "libmarker-gio-extra.so"));
  env.GIO_MODULE_DIR = folder("gio-modules");
  await library("GIO_MODULE_DIR", path.join(env.GIO_MODULE_DIR, "libmarker-gio-dir.so"));

  // GTK modules: by path, and by name through the module folders, named by
  // the user's GTK settings.
  env.GTK_MODULES = await library("GTK_MODULES", path.join(root, "gtk-modules", "libmarker.so"));
  env.GTK3_MODULES = await library("GTK3_MODULES", path.join(root, "gtk3-modules", "libmarker.so"));
  env.GTK_PATH = folder("gtk-path");
  await library("GTK_PATH", path.join(env.GTK_PATH, "modules", "libmarker-gtk-path.so"));
  env.GTK_EXE_PREFIX = folder("gtk-prefix");
  await library(
    "GTK_EXE_PREFIX",
    path.join(env.GTK_EXE_PREFIX, "lib/gtk-3.0/modules/libmarker-gtk-prefix.so"),
  );
  // GTK 4 opens every module of its input-method folders, found the same way.
  await library("GTK_PATH", path.join(env.GTK_PATH, "immodules", "libmarker-gtk4-path.so"));
  await library(
    "GTK_EXE_PREFIX",
    path.join(env.GTK_EXE_PREFIX, "lib/gtk-4.0/4.0.0/immodules/libmarker-gtk4-prefix.so"),
  );
  fs.mkdirSync(path.join(home, ".config/gtk-3.0"), { recursive: true });
  fs.writeFileSync(
    path.join(home, ".config/gtk-3.0/settings.ini"),
    "[Settings]\ngtk-modules=marker-gtk-path:marker-gtk-prefix\n",
  );

  // GTK 3's input-method cache, naming the library of the method chosen.
  const im = await library("GTK_IM_MODULE_FILE", path.join(root, "im", "im-marker.so"));
  env.GTK_IM_MODULE_FILE = path.join(root, "im", "immodules.cache");
  fs.writeFileSync(
    env.GTK_IM_MODULE_FILE,
    `"${im}" \n"marker" "Marker" "gtk30" "/usr/share/locale" "*" \n`,
  );
  env.GTK_IM_MODULE = "marker";

  // GDK-Pixbuf's loader cache, naming the library of an image format (one
  // whose loader is a module, not built in: GDK-Pixbuf picks the loader by
  // the type GIO guesses from the file).
  const loader = await library(
    "GDK_PIXBUF_MODULE_FILE",
    path.join(root, "pixbuf", "libpixbufloader-marker.so"),
  );
  env.GDK_PIXBUF_MODULE_FILE = path.join(root, "pixbuf", "loaders.cache");
  fs.writeFileSync(
    env.GDK_PIXBUF_MODULE_FILE,
    `"${loader}"\n"bmp" 5 "gdk-pixbuf" "BMP" "LGPL"\n"image/bmp" ""\n"bmp" ""\n"BM" "" 100\n\n`,
  );
  const image = path.join(root, "image.bmp");
  fs.writeFileSync(image, Buffer.concat([Buffer.from("BM"), Buffer.alloc(64)]));

  // The C library's character-set converters.
  env.GCONV_PATH = folder("gconv");
  await library("GCONV_PATH", path.join(env.GCONV_PATH, "libmarker-gconv.so"));
  fs.writeFileSync(
    path.join(env.GCONV_PATH, "gconv-modules"),
    "module MARKER// INTERNAL libmarker-gconv 1\nmodule INTERNAL MARKER// libmarker-gconv 1\n",
  );

  // EGL: glvnd's vendor files, and Mesa's driver folder.
  const vendor = (variable, dir) =>
    library(variable, path.join(dir, "libEGL_marker.so")).then((lib) => {
      const json = path.join(dir, "marker.json");
      fs.writeFileSync(
        json,
        JSON.stringify({ file_format_version: "1.0.0", ICD: { library_path: lib } }),
      );
      return json;
    });
  env.__EGL_VENDOR_LIBRARY_FILENAMES = await vendor(
    "__EGL_VENDOR_LIBRARY_FILENAMES",
    folder("egl-file"),
  );
  env.__EGL_VENDOR_LIBRARY_DIRS = folder("egl-dir");
  await vendor("__EGL_VENDOR_LIBRARY_DIRS", env.__EGL_VENDOR_LIBRARY_DIRS);
  env.LIBGL_DRIVERS_PATH = folder("dri");
  for (const driver of ["swrast_dri.so", "kms_swrast_dri.so"])
    await library("LIBGL_DRIVERS_PATH", path.join(env.LIBGL_DRIVERS_PATH, driver));

  // GStreamer's plugin folders, GBM's and libproxy's module folders.
  for (const variable of [
    "GST_PLUGIN_PATH",
    "GST_PLUGIN_PATH_1_0",
    "GST_PLUGIN_SYSTEM_PATH",
    "GST_PLUGIN_SYSTEM_PATH_1_0",
    "GBM_BACKENDS_PATH",
    "GBM_DRIVERS_PATH",
    "PX_MODULE_PATH",
  ]) {
    env[variable] = folder(variable.toLowerCase());
    await library(variable, path.join(env[variable], `libmarker-${variable.toLowerCase()}.so`));
  }

  // Mesa's shader replacements: read from a folder, so no marker shows
  // them; the variable is still set on the app and checked below.
  env.MESA_SHADER_READ_PATH = folder("mesa-shader-read");

  // Files a library writes where a variable says (or, for the last two,
  // into the current folder or HOME once the variable is set): the place
  // each writes to, checked empty after a run.
  const cwd = folder("cwd");
  const writes = {
    MESA_SHADER_DUMP_PATH: { value: folder("writes", "shader-dump") },
    MESA_SHADER_CAPTURE_PATH: { value: folder("writes", "shader-capture") },
    MESA_SPIRV_FAIL_DUMP_PATH: { value: folder("writes", "spirv-fail") },
    GALLIUM_TRACE: { value: path.join(folder("writes", "trace"), "trace.xml") },
    GALLIUM_HUD_DUMP_DIR: { value: folder("writes", "hud"), with: { GALLIUM_HUD: "fps" } },
    MESA_GLSL: { value: "log", at: cwd },
    GALLIUM_DDEBUG: { value: "always", at: path.join(home, "ddebug_dumps") },
  };
  for (const [variable, { value, with: helpers }] of Object.entries(writes)) {
    env[variable] = value;
    Object.assign(env, helpers);
  }
  // GTK 4 draws with GL where there is a GPU, or where the user asks for it
  // (a preference the rule keeps); without one the app has it draw with
  // cairo, so the run asks, as a GPU would have it.
  env.GSK_RENDERER = "gl";
  const writtenAt = (variable) => {
    const { value, at } = writes[variable];
    const place = at ?? value;
    if (!fs.existsSync(place)) return [];
    return fs.statSync(place).isDirectory() ? fs.readdirSync(place) : [path.basename(place)];
  };

  const control = await buildControl(root, toolkit);
  const helpers = ["GTK_IM_MODULE", "GALLIUM_HUD", "GSK_RENDERER"];
  const variables = Object.keys(env).filter((name) => !helpers.includes(name));
  return {
    env,
    cwd,
    markers,
    variables,
    // Marker files: "<variable>@<process name>@<pid>".
    marked: () => fs.readdirSync(markers).sort(),
    // "<variable> wrote <n> files" for each library that wrote any.
    written: () =>
      Object.keys(writes)
        .map((variable) => [variable, writtenAt(variable).length])
        .filter(([, count]) => count > 0)
        .map(([variable, count]) => `${variable} wrote ${count} files`),
    // Clears what the controls left: markers and written files.
    clear() {
      const places = [markers, ...Object.values(writes).map(({ value, at }) => at ?? value)];
      for (const place of places.filter((p) => fs.existsSync(p))) {
        if (!fs.statSync(place).isDirectory() || place.startsWith(home))
          fs.rmSync(place, { recursive: true });
        else
          for (const entry of fs.readdirSync(place))
            fs.rmSync(path.join(place, entry), { recursive: true });
      }
    },
    // Runs the plain program that reads each variable (gio for GIO's, iconv
    // for the C library's converters, the program of the toolkit for the
    // rest) with that variable alone set, in the folder given to the app;
    // two at a time.
    async runControls(baseEnv) {
      const programs = {
        gio: ["gio", ["info", root]],
        iconv: ["iconv", ["-f", "MARKER", "-t", "UTF-8", image]],
        toolkit: [control, [image]],
      };
      const reader = (variable) =>
        variable.startsWith("GIO_") ? "gio" : variable === "GCONV_PATH" ? "iconv" : "toolkit";
      const queue = variables.filter((variable) => !UNREAD.some((re) => re.test(variable)));
      const next = async () => {
        for (let variable; (variable = queue.shift());) {
          const only = { [variable]: env[variable] };
          if (variable === "GTK_IM_MODULE_FILE") only.GTK_IM_MODULE = env.GTK_IM_MODULE;
          if (variable === "GALLIUM_HUD_DUMP_DIR") only.GALLIUM_HUD = env.GALLIUM_HUD;
          const [program, args] = programs[reader(variable)];
          await run(program, args, { env: { ...baseEnv, ...only }, cwd, timeout: 60_000 }).catch(
            () => {},
          );
        }
      };
      await Promise.all([next(), next()]);
    },
  };
}

async function buildControl(root, toolkit) {
  const program = path.join(root, `control-${toolkit}`);
  const { source, packages } = CONTROLS[toolkit];
  await compile(source, program, await pkgConfig(...packages));
  return program;
}
