# Orvalis: `make run` opens the app, `make test` runs every test layer.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
BUILD := build

.PHONY: all deps page build run test test-cpp test-page-unit test-page-browser test-e2e clean bench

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

test: build
	$(MAKE) test-cpp test-page-unit test-page-browser test-e2e

test-cpp:
	ctest --test-dir $(BUILD)/release --output-on-failure

test-page-unit:
	npx vitest run

test-page-browser:
	node --test tests/browser/

test-e2e:
	tools/with-display.sh node --test --test-concurrency=1 tests/e2e/

# Side-by-side figures of the app, MiniBrowser and Chromium; not part of test.
bench: build
	cmake -S shell -B $(BUILD)/bench -DCMAKE_BUILD_TYPE=Release -DORVALIS_BUILD_APP=OFF -DORVALIS_BUILD_TESTS=OFF -DORVALIS_BENCH=ON
	cmake --build $(BUILD)/bench -j $(JOBS)
	bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD) dist

.PHONY: package test-packaging

# The Debian package of the release build, in build/package/.
package: build
	cpack --config $(BUILD)/release/CPackConfig.cmake -B $(BUILD)/package

test-packaging: package
	tests/packaging/run.sh $(BUILD)
