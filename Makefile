# Orvalis: `make run` opens the app, `make test` runs every test layer.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
BUILD := build

.PHONY: all deps page build run test test-cpp test-cpp-dev test-page-unit test-page-browser test-e2e test-wayland clean bench

all: build

deps:
	@tools/deps.sh

# The page, built into dist/ for the bundle step.
page: deps
	npx vite build

build: page
	cmake -S shell -B $(BUILD)/release -DCMAKE_BUILD_TYPE=Release -DORVALIS_AUTOMATION=OFF
	cmake --build $(BUILD)/release -j $(JOBS)
	cmake -S shell -B $(BUILD)/automation -DCMAKE_BUILD_TYPE=Release -DORVALIS_AUTOMATION=ON -DORVALIS_BUILD_TESTS=OFF
	cmake --build $(BUILD)/automation -j $(JOBS)

run: build
	@tools/run.sh $(BUILD)/release/orvalis

# Every layer runs even when an earlier one fails; the run fails if any did.
test: build
	$(MAKE) -k test-cpp test-cpp-dev test-page-unit test-page-browser test-e2e test-wayland test-fuzz-smoke test-asan test-packaging

test-cpp:
	ctest --test-dir $(BUILD)/release --output-on-failure

# The core unit tests of a development build, whose origin check also
# admits the dev server's page: only here do the look-alike origins meet a
# check that could let them in. The core alone, without the window.
test-cpp-dev:
	cmake -S shell -B $(BUILD)/dev-core -DCMAKE_BUILD_TYPE=Release -DORVALIS_DEV_SERVER=ON -DORVALIS_BUILD_APP=OFF
	cmake --build $(BUILD)/dev-core --target orvalis_core_tests orvalis_app_tests -j $(JOBS)
	ctest --test-dir $(BUILD)/dev-core --output-on-failure

test-page-unit:
	npx vitest run

test-page-browser:
	node --test tests/browser/

test-e2e:
	tools/with-display.sh node --test --test-concurrency=1 tests/e2e/

# The real app under weston's headless backend, with no X display; the tests
# start and stop their compositors themselves.
test-wayland:
	env -u DISPLAY dbus-run-session -- node --test --test-concurrency=1 tests/wayland/

# Side-by-side figures of the app, MiniBrowser and Chromium; not part of test.
bench: build
	cmake -S shell -B $(BUILD)/bench -DCMAKE_BUILD_TYPE=Release -DORVALIS_BUILD_APP=OFF -DORVALIS_BUILD_TESTS=OFF -DORVALIS_BENCH=ON
	cmake --build $(BUILD)/bench -j $(JOBS)
	bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD) dist

.PHONY: dev package test-packaging

# Hot-reloading development: Vite's dev server on 127.0.0.1:1420 and the
# development build of the shell (build/dev) whose window shows it.
dev: page
	JOBS=$(JOBS) tools/dev.sh $(BUILD)

# The Debian package of the release build, in build/package/.
package: build
	cpack --config $(BUILD)/release/CPackConfig.cmake -B $(BUILD)/package

# The package and its installed files; then development mode, on a
# development build with automation.
test-packaging: package
	tests/packaging/run.sh $(BUILD)
	cmake -S shell -B $(BUILD)/dev-automation -DCMAKE_BUILD_TYPE=Debug -DORVALIS_DEV_SERVER=ON -DORVALIS_AUTOMATION=ON -DORVALIS_BUILD_TESTS=OFF
	cmake --build $(BUILD)/dev-automation --target orvalis -j $(JOBS)
	tools/with-display.sh node --test --test-concurrency=1 tests/packaging/

.PHONY: fuzz-build fuzz test-fuzz-smoke test-asan

FUZZ_SECONDS ?= 60

# libFuzzer targets (clang, with ASan and UBSan); each replays its seeds as a
# test. They bundle the fixture page, not the built one.
fuzz-build:
	CC=clang CXX=clang++ cmake -S shell -B $(BUILD)/fuzz -DORVALIS_BUILD_APP=OFF -DORVALIS_FUZZ=ON -DORVALIS_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)/fuzz -j $(JOBS) --target fuzz_page_request fuzz_bridge

# Each target for FUZZ_SECONDS on a scratch copy of its seeds.
fuzz: fuzz-build
	shell/tests/fuzz/run.sh $(BUILD)/fuzz $(FUZZ_SECONDS)

# The seed replays, then a few seconds of each target.
test-fuzz-smoke: fuzz-build
	ctest --test-dir $(BUILD)/fuzz -R '^fuzz_' --output-on-failure
	shell/tests/fuzz/run.sh $(BUILD)/fuzz 5

# The core unit tests under ASan + UBSan, then the end-to-end tour on an
# ASan automation build; a leak in our own code fails (tools/lsan.supp).
test-asan:
	@test -f dist/index.html || $(MAKE) page
	cmake -S shell -B $(BUILD)/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVALIS_SANITIZE=ON -DORVALIS_BUILD_APP=OFF
	cmake --build $(BUILD)/asan -j $(JOBS)
	ctest --test-dir $(BUILD)/asan --output-on-failure
	cmake -S shell -B $(BUILD)/asan-automation -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVALIS_SANITIZE=ON -DORVALIS_AUTOMATION=ON -DORVALIS_BUILD_TESTS=OFF
	cmake --build $(BUILD)/asan-automation --target orvalis -j $(JOBS)
	tools/asan-e2e.sh $(BUILD)/asan-automation/orvalis tests/e2e/offline.test.mjs
