# Set-up and everyday commands. `make run` starts the program, `make test` runs every test.

BUILD_DIR ?= build
BUILD_TYPE ?= Release
JOBS := $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test format bench asan-test install translations clean

all: build

deps:
	@./scripts/install-deps

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

configure: deps $(BUILD_DIR)/CMakeCache.txt

build: configure
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	@if [ -n "$${DISPLAY:-}" ] || [ -n "$${WAYLAND_DISPLAY:-}" ]; then \
		./$(BUILD_DIR)/kelvaro; \
	else \
		echo "No display found: starting Kelvaro under xvfb-run (the window is not visible)."; \
		xvfb-run -a ./$(BUILD_DIR)/kelvaro; \
	fi

# Every test gets a fresh, temporary configuration folder, the locale and time zone the tests
# expect, and no session bus (the toolkit's attempt to reach one leaks inside the D-Bus library):
# the build sets them, so plain ctest runs the tests alike. Tests run on the offscreen platform
# but those that need an X server; here they share one. The X server number search starts at a
# random point: two runs starting together with the same number would share one server and lose
# it when the first run ends. The benchmarks are compiled, not run, so that they cannot break
# unnoticed.
XVFB_SERVER = $$((100 + $$(od -An -N2 -tu2 /dev/urandom) % 800))

test: build
	./scripts/check-format
	cmake --build $(BUILD_DIR) --parallel $(JOBS) --target benchmarks
	cd $(BUILD_DIR) && xvfb-run -a -n $(XVFB_SERVER) \
		-s "-screen 0 1280x1024x24" ctest --output-on-failure --parallel $(JOBS)

# Lays out every C++ file as .clang-format says; `make test` fails on a file that is not.
format:
	./scripts/check-format --fix

# The offscreen platform has no OpenGL: the benchmarks of 3D plots (bench_plot3d_*) draw on
# an X server of their own, searched for from a random number as in the tests.
bench: configure
	cmake --build $(BUILD_DIR) --parallel $(JOBS) --target benchmarks
	@cfg=$$(mktemp -d); \
	for b in $(BUILD_DIR)/bench/bench_*; do \
		[ -x "$$b" ] || continue; \
		echo "== $$b"; \
		case "$$b" in \
		*/bench_plot3d_*) run="xvfb-run -a -n $(XVFB_SERVER)";; \
		*) run="env QT_QPA_PLATFORM=offscreen";; \
		esac; \
		LC_ALL=C TZ=UTC XDG_CONFIG_HOME=$$cfg $$run "$$b" || { rm -rf $$cfg; exit 1; }; \
	done; rm -rf $$cfg

# Address and undefined-behaviour sanitizers over the whole test suite, in a build folder of their own.
# Undefined behaviour stops the test that meets it, so that a report cannot pass unnoticed.
asan-test:
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	ASAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/asan.supp \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp \
	$(MAKE) test BUILD_DIR=build-asan BUILD_TYPE=Debug CMAKE_FLAGS=-DKELVARO_ASAN=ON

# Installs into PREFIX (default /usr/local); DESTDIR stages it for a package.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# Brings the translators' template up to date with the texts of the sources and forms.
translations:
	lupdate -recursive -no-obsolete -locations relative src -ts translations/kelvaro.ts

clean:
	rm -rf $(BUILD_DIR) build-asan
