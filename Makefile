# Orvalis: `make run` opens the app, `make test` runs every test layer.
# The native build configurations are the presets in shell/CMakePresets.json;
# each builds into build/<preset>.
SHELL := /bin/bash
JOBS ?= $(shell nproc)

.PHONY: all deps page build run run-build check test clean bench dev package $(TOOLKITS:%=package-%) tidy format format-check fuzz fuzz-build
all: build

# Debian packages and npm packages; each is a no-op when nothing is missing.
deps:
	@tools/deps.sh

# --- the toolkit ---------------------------------------------------------------
# `make run` and `make package` take the build of one toolkit: TOOLKIT=gtk3
# (GTK 3 + WebKitGTK 4.1, the default) or TOOLKIT=gtk4 (GTK 4 + WebKitGTK
# 6.0). Each has its release preset and its own package folder, so both
# packages can stand side by side.
TOOLKITS := gtk3 gtk4
TOOLKIT ?= gtk3
ifeq ($(filter $(TOOLKITS),$(TOOLKIT)),)
$(error unknown TOOLKIT '$(TOOLKIT)': choose gtk3 (GTK 3, the default) or gtk4 (GTK 4))
endif
release-preset.gtk3 := release
release-preset.gtk4 := release-gtk4
package-dir.gtk3 := build/package
package-dir.gtk4 := build/package-gtk4
# "toolkit:release-build:package-dir" for each, for a shell loop.
TOOLKIT_BUILDS := $(foreach toolkit,$(TOOLKITS),$(toolkit):build/$(release-preset.$(toolkit)):$(package-dir.$(toolkit)))

# --- configure and build by preset -------------------------------------------
# A compiler cache (ccache) lets builds share what they compile alike: the
# core is the same in every Release build of either toolkit, so one run of
# make test compiles it once, not once per build folder. Paths under the
# clone are hashed as relative ones, so build folders share entries. The
# cache lives in the build folder: `make clean` empties it, and another clone
# (the second build of tests/packaging/reproducible.sh) starts from an empty
# cache of its own. Looked up when a build is configured, after the set-up
# has installed it; a build configured without it just compiles everything.
export CCACHE_DIR := $(CURDIR)/build/ccache
export CCACHE_BASEDIR := $(CURDIR)
export CMAKE_CXX_COMPILER_LAUNCHER = $(notdir $(shell command -v ccache))

# A preset is configured once; afterwards its build tree re-runs CMake by
# itself when a CMakeLists.txt changes. Editing the presets reconfigures.
build/%/CMakeCache.txt: shell/CMakePresets.json
	cmake -S shell --preset $* >/dev/null
	@touch $@

# `$(call build-preset,PRESET[,TARGET...])`
build-preset = $(MAKE) --no-print-directory build/$(1)/CMakeCache.txt && \
  cmake --build build/$(1) -j $(JOBS) $(if $(2),--target $(2))

# --- the page ----------------------------------------------------------------
# Rebuilt only when what goes into it changed, so that an unchanged page
# leaves the embedded bundle, and the link, alone.
PAGE_INPUTS := $(shell find ui -type f -not -name '*.test.*' -not -path 'ui/testing/*' 2>/dev/null) \
  vite.config.ts tailwind.config.js postcss.config.js tsconfig.json package-lock.json

dist/index.html: $(PAGE_INPUTS) | deps
	npx vite build --logLevel warn
	@touch $@

page: dist/index.html

# The GTK 3 builds are the default ones; the GTK 4 builds stand beside them.
build: dist/index.html
	$(call build-preset,release)
	$(call build-preset,automation)
	$(call build-preset,release-gtk4,orvalis)
	$(call build-preset,automation-gtk4,orvalis)

# The build's own output goes to build/logs/build.log; the console gets a
# line saying whether anything was rebuilt, then the app's own messages.
# Only what the run needs is built: the page and the toolkit's app.
run: deps
	@tools/build-quietly.sh $(MAKE) run-build dist build/$(release-preset.$(TOOLKIT))
	@tools/run-app.sh build/$(release-preset.$(TOOLKIT))/orvalis

run-build: dist/index.html
	$(call build-preset,$(release-preset.$(TOOLKIT)),orvalis)

# --- quick inner loop ----------------------------------------------------------
# The core unit tests, the page unit tests, the type check and the linter:
# what to run after an edit, in well under two minutes once built.
check: dist/index.html
	$(call build-preset,release)
	cd shell && ctest --preset release -j $(JOBS)
	npx vitest run
	npm run --silent typecheck
	npm run --silent lint

# --- every test layer ----------------------------------------------------------
TEST_LAYERS := test-static test-tidy test-cpp test-cpp-dev test-page-unit test-page-browser \
  test-e2e test-wayland test-fuzz-smoke test-asan test-packaging
.PHONY: $(TEST_LAYERS)

# Bounds, so that a hang fails where it is instead of using up a whole run:
# every wait in a test has its own (tests/lib/wait.mjs); each file of node's
# test runner has TEST_FILE_TIMEOUT_MS; each layer of make test has
# LAYER_TIMEOUT, after which what it started is ended.
export TEST_FILE_TIMEOUT_MS ?= 600000
LAYER_TIMEOUT ?= 40m
NODE_TEST = node --test --test-timeout=$(TEST_FILE_TIMEOUT_MS)

# Every layer runs even when an earlier one fails; the run fails if any did.
# Each layer's time is printed and kept in build/test-times.txt. The set-up
# and the build are done once, here, not again for every layer (-o). A layer
# runs in a process group of its own (timeout's), which Ctrl+C is passed on
# to.
test: build
	@mkdir -p build; : > build/test-times.txt; failed=; \
	for layer in $(TEST_LAYERS); do \
	  start=$$(date +%s); \
	  timeout --kill-after=1m $(LAYER_TIMEOUT) $(MAKE) --no-print-directory -o build -o deps $$layer & \
	  bounded=$$!; \
	  trap 'kill -INT -- -$$bounded 2>/dev/null; exit 130' INT TERM; \
	  wait $$bounded; status=$$?; \
	  trap - INT TERM; \
	  if ((status == 124 || status == 137)); then echo "make $$layer: stopped after $(LAYER_TIMEOUT)" >&2; fi; \
	  ((status == 0)) || failed="$$failed $$layer"; \
	  echo "make $$layer: $$(( $$(date +%s) - start )) s" | tee -a build/test-times.txt; \
	done; \
	cat build/test-times.txt; \
	if [[ -n $$failed ]]; then echo "failed layers:$$failed" >&2; exit 1; fi

# Types, lint and layout: tsc, ESLint, Prettier and clang-format.
test-static: deps
	npm run --silent typecheck
	npm run --silent lint
	tools/check-format.sh

# The core, both backends and the tools compiled through clang-tidy: the
# GTK 3 build whole, then the GTK 4 app (its toolkit layer and the engine
# layer on WebKitGTK 6.0).
test-tidy tidy:
	$(call build-preset,tidy)
	$(call build-preset,tidy-gtk4,orvalis)

test-cpp: build
	cd shell && ctest --preset release

# The unit tests of a development build: the app's record there names the
# dev server's origin and address, which a shipped build leaves empty (the
# core's origin checks are tested with both sets of origins in every
# build). The core and the app's record alone, without the window.
test-cpp-dev: deps
	$(call build-preset,dev-core,orvalis_core_tests orvalis_app_tests)
	cd shell && ctest --preset dev-core

test-page-unit: deps
	npx vitest run

test-page-browser: build
	$(NODE_TEST) tests/browser/

# The files run two at a time (E2E_WORKERS), each under a display and a
# session bus of its own: most of a file's time is spent waiting on the app's
# processes, so two fill a two-core machine.
E2E_WORKERS ?= 2
test-e2e: build
	tools/test-in-parallel.sh $(E2E_WORKERS) $(NODE_TEST) -- tests/e2e/*.test.mjs

# The real app under weston's headless backend, with no X display; the tests
# start and stop their compositors themselves.
test-wayland: build
	env -u DISPLAY dbus-run-session -- $(NODE_TEST) --test-concurrency=1 tests/wayland/

# libFuzzer targets (clang, with ASan and UBSan); each replays its seeds as a
# test. They bundle the fixture page, not the built one.
FUZZ_SECONDS ?= 60
fuzz-build: deps
	$(call build-preset,fuzz,fuzz_page_request fuzz_bridge)

# Each target for FUZZ_SECONDS on a scratch copy of its seeds.
fuzz: fuzz-build
	tools/fuzz.sh build/fuzz $(FUZZ_SECONDS)

# The seed replays, then a few seconds of each target.
test-fuzz-smoke: fuzz-build
	cd shell && ctest --preset fuzz -R '^fuzz_'
	tools/fuzz.sh build/fuzz 5

# The core unit tests under ASan + UBSan, then the end-to-end tour on an
# ASan automation build of each toolkit; a leak in our own code fails
# (tools/lsan.supp).
test-asan: dist/index.html
	$(call build-preset,asan)
	cd shell && ctest --preset asan
	$(call build-preset,asan-automation,orvalis)
	tools/asan-e2e.sh gtk3 build/asan-automation/orvalis tests/e2e/offline.test.mjs
	$(call build-preset,asan-automation-gtk4,orvalis)
	tools/asan-e2e.sh gtk4 build/asan-automation-gtk4/orvalis tests/e2e/offline.test.mjs

# Each toolkit's package and its installed files; then both packages built
# a second time, in one clone in another folder, each byte for byte the
# same. Every check runs even when an earlier one fails. Then development
# mode, on a development build with automation.
test-packaging: $(TOOLKITS:%=package-%)
	@failed=; second=(); for build in $(TOOLKIT_BUILDS); do \
	  IFS=: read -r toolkit release packages <<<"$$build"; \
	  tests/packaging/package.sh "$$release" "$$packages" || failed=1; \
	  second+=("$$toolkit:$$packages"); \
	done; \
	tests/packaging/reproducible.sh "$${second[@]}" || failed=1; \
	[[ -z $$failed ]]
	$(call build-preset,dev-automation,orvalis)
	tools/with-display.sh $(NODE_TEST) --test-concurrency=1 tests/packaging/

# --- other commands ------------------------------------------------------------
# Hot-reloading development: Vite's dev server on 127.0.0.1:1420 and the
# development build of the shell (build/dev) whose window shows it.
dev: dist/index.html
	JOBS=$(JOBS) tools/dev.sh

# The Debian package of a toolkit's release build, in build/package/ (GTK 3)
# or build/package-gtk4/ (GTK 4). Every time
# stamp in it is the last commit's (SOURCE_DATE_EPOCH; the changelog's date
# outside a git clone) and CPack's own archive members get the usual modes
# whatever the builder's umask, so the same sources give the same bytes
# wherever, whenever and by whomever they are built
# (tests/packaging/reproducible.sh).
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null || \
  dpkg-parsechangelog -l shell/packaging/changelog -STimestamp)
package: package-$(TOOLKIT)
$(TOOLKITS:%=package-%): package-%: dist/index.html
	$(call build-preset,$(release-preset.$*),orvalis_installed_files)
	umask 022 && SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH) \
	  cpack --config build/$(release-preset.$*)/CPackConfig.cmake -B $(package-dir.$*)

# Side-by-side figures of the app, MiniBrowser and Chromium; not part of test.
bench: build
	$(call build-preset,bench)
	tools/bench.sh build

# Rewrites the tree in its house layout (Prettier, clang-format).
format: deps
	tools/check-format.sh --fix

clean:
	rm -rf build dist
