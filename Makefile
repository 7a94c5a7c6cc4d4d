# Two commands do everything on a fresh Debian 12 machine:
#   make run   - install what is missing, build, start the editor
#   make test  - install what is missing, build, run every test through CTest
PACKAGES := cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libgl1-mesa-dev \
            libjpeg62-turbo-dev libemf2svg-dev libwmf-dev libexpat1-dev libpng-dev libbenchmark-dev \
            xvfb openbox xdotool x11-utils imagemagick fonts-dejavu-core fonts-liberation2 \
            dpkg-dev desktop-file-utils libxml2-utils file qt6-translations-l10n clang libclang-rt-14-dev \
            clang-format adwaita-icon-theme strace
BUILD ?= build
BUILD_ASAN ?= build-asan
CMAKE_FLAGS ?=
# make fuzz: seconds per target, and where the corpora grow (outside the repository).
FUZZ_SECONDS ?= 60
FUZZ_CORPUS ?= $(HOME)/.cache/orved-fuzz
FUZZ_TARGETS := ovp ilda jpeg raster emf wmf svg_check drawing

.PHONY: all deps configure build run test test-fast test-asan asan-configure fuzz bench format format-check clean package

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" -eq 0 ]; then \
	    echo "Installing: $$missing"; \
	    export DEBIAN_FRONTEND=noninteractive; \
	    apt-get update -q && apt-get install -y -q --no-install-recommends $$missing; \
	  else \
	    echo "Missing packages. Run as root:"; \
	    echo "  apt-get install -y $$missing"; \
	    exit 1; \
	  fi; \
	fi

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD)

run: build
	@tools/run.sh ./$(BUILD)/orved

# Every test (the format check among them), then the core and window tests once more under
# AddressSanitizer and UBSan. Both builds treat warnings as errors.
test: build
	ctest --test-dir $(BUILD) --output-on-failure -j2
	$(MAKE) test-asan

test-fast: build
	ctest --test-dir $(BUILD) --output-on-failure -j2

# The sanitizer build is made with clang, which also builds the fuzz targets; their short
# runs (label "fuzz") are part of this pass. A tree configured otherwise is made afresh.
asan-configure: deps
	@if [ -f $(BUILD_ASAN)/CMakeCache.txt ] && ! grep -q '^ORVED_FUZZ:BOOL=ON' $(BUILD_ASAN)/CMakeCache.txt; then \
	  rm -rf $(BUILD_ASAN); fi
	@[ -f $(BUILD_ASAN)/build.ninja ] || cmake -S . -B $(BUILD_ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
	    -DORVED_SANITIZE=ON -DORVED_FUZZ=ON -DORVED_BUILD_BENCH=OFF

test-asan: asan-configure
	cmake --build $(BUILD_ASAN)
	ctest --test-dir $(BUILD_ASAN) --output-on-failure -j2 -LE 'e2e|slow'

# Each fuzz target for FUZZ_SECONDS, its corpus kept in FUZZ_CORPUS; crashes land in
# $(FUZZ_CORPUS)/artifacts. Every target runs even when an earlier one found something.
fuzz: asan-configure
	cmake --build $(BUILD_ASAN) --target fuzz_all
	@status=0; for t in $(FUZZ_TARGETS); do echo "== fuzz_$$t"; \
	  sh fuzz/run_fuzz.sh $(BUILD_ASAN)/fuzz/fuzz_$$t $(BUILD_ASAN)/fuzz/seeds/$$t $(FUZZ_CORPUS)/$$t \
	    -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 || status=1; done; exit $$status

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b; done

format:
	find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

format-check:
	sh tools/check-format.sh clang-format .

clean:
	rm -rf $(BUILD) $(BUILD_ASAN)

package: build
	cd $(BUILD) && cpack -G DEB
