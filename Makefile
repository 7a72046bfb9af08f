# A thin front for the CMake presets. Every target installs and builds what it needs.
SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

.PHONY: build run test bench screenshots art lint format packages

build: build/build.ninja
	cmake --build --preset release

run: build
	tools/run.sh

# Everything runs under the sanitizers, but the test in a real window, which gets the program as it ships.
test: build build/sanitize/build.ninja
	cmake --build --preset sanitize
	MIREA_PROGRAM=$(CURDIR)/build/mirea ctest --preset sanitize --parallel $(shell nproc)

bench: build
	cmake --build --preset release --target mirea-bench
	xvfb-run --auto-servernum --server-args="-screen 0 700x1240x24" build/mirea-bench

screenshots:
	rm -rf build/screenshots
	MIREA_SCREENSHOTS=$(CURDIR)/build/screenshots $(MAKE) test

art: build/build.ninja
	cmake --build --preset release --target mirea-art
	build/mirea-art assets

lint: packages
	@clang-format --dry-run --Werror $(SOURCES)
	cmake --preset lint
	cmake --build build/lint --target platform-tests_autogen
	run-clang-tidy -quiet -p build/lint -extra-arg=-Wno-unknown-warning-option '^(?!.*/build/lint/(?!batches/))'

format: packages
	@clang-format -i $(SOURCES)

packages:
	@tools/install-packages.sh

build/build.ninja: | packages
	cmake --preset release

build/sanitize/build.ninja: | packages
	cmake --preset sanitize
