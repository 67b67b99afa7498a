# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
# Both install whatever Debian packages are missing first.

BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Everything the build, the asset pipeline and the tests need.
PACKAGES := build-essential cmake pkg-config python3 \
            libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev \
            libtomlplusplus-dev libcli11-dev libgtest-dev libgmock-dev \
            fonts-liberation2 librsvg2-bin imagemagick sox \
            xvfb xdotool x11-utils \
            libasound2-dev desktop-file-utils xdg-user-dirs \
            clang libclang-rt-14-dev

.PHONY: deps build run install test test-sanitize zuridev bench contact clean monkey fuzz

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# The game looks its sound cues up in the working directory, as it always has.
run: build
	cd $(BUILD)/sounds && ../orvo3

# The programs, their data, desktop entries and icon under PREFIX (DESTDIR is honoured too).
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

zuridev: build
	$(BUILD)/zuridev

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors.
test-sanitize: export LSAN_OPTIONS = suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0
test-sanitize: export UBSAN_OPTIONS = print_stacktrace=1:halt_on_error=1
test-sanitize:
	$(MAKE) fuzz SECONDS=30
	$(MAKE) test BUILD=build-sanitize BUILD_TYPE=Debug CMAKE_ARGS="-DORVO_SANITIZE=ON -DORVO_WERROR=ON"

# The monkey for as long as asked: make monkey SECONDS=600 SEED=42 (a fresh seed without SEED).
SECONDS ?= 60
monkey: build
	cd $(BUILD) && ./monkey --seconds $(SECONDS) --ways $(CURDIR)/tests/play $(if $(SEED),--seed $(SEED))

# The loader's fuzz target, built by clang with libFuzzer in a tree of its own:
# make fuzz SECONDS=600. The sanitizer run fuzzes it for half a minute.
FUZZ_BUILD ?= build-fuzz
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DORVO_FUZZ=ON >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target loader_fuzz
	tests/fuzz/run.sh $(FUZZ_BUILD) $(SECONDS)

bench: build
	tools/bench/run-benchmarks.sh $(BUILD)

# Every scene with its hotspots outlined and labelled, to check a drawing against them.
contact: build
	python3 tools/assets/contact_sheet.py --screens screens --assets $(BUILD)/assets --out $(BUILD)/contact

clean:
	rm -rf build build-sanitize build-fuzz
