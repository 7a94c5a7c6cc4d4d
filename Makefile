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
FUZZ_TARGETS := ovp ilda jpeg raster png gif svg emf wmf svg_check drawing

.PHONY: all deps configure build run test test-fast test-asan asan-configure fuzz bench format format-check clean package

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" -eq 0 ]; then \
	    echo "Installing: $$missing"; \
	    export DEBIAN_FRONTEND=noninteractive; \
	    for a in $(CROSS_ARCHES); do dpkg --print-foreign-architectures | grep -qx $$a || dpkg --add-architecture $$a; done; \
	    apt-get update -q && apt-get install -y -q --no-install-recommends $$missing; \
	  else \
	    echo "Missing packages. Run as root:"; \
	    echo "  for a in $(CROSS_ARCHES); do dpkg --add-architecture \$$a; done; apt-get update"; \
	    echo "  apt-get install -y $$missing"; \
	    exit 1; \
	  fi; \
	fi

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DORVED_WERROR=ON $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD)

run: build
	@tools/run.sh ./$(BUILD)/orved

# Every test (the format check among them), then the core and window tests once more under
# AddressSanitizer and UBSan, then the 64-bit ARM cross build under emulation (below). All
# these builds treat warnings as errors (plain cmake does not).
test: build
	ctest --test-dir $(BUILD) --output-on-failure -j2
	$(MAKE) test-asan
	$(MAKE) cross-test-arm64

test-fast: build
	ctest --test-dir $(BUILD) --output-on-failure -j2

# The sanitizer build is made with clang, which also builds the fuzz targets; their short
# runs (label "fuzz") are part of this pass. A tree configured otherwise is made afresh.
asan-configure: deps
	@if [ -f $(BUILD_ASAN)/CMakeCache.txt ] && ! grep -q '^ORVED_FUZZ:BOOL=ON' $(BUILD_ASAN)/CMakeCache.txt; then \
	  rm -rf $(BUILD_ASAN); fi
	@[ -f $(BUILD_ASAN)/build.ninja ] || cmake -S . -B $(BUILD_ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
	    -DORVED_SANITIZE=ON -DORVED_FUZZ=ON -DORVED_BUILD_BENCH=OFF -DORVED_WERROR=ON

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
	rm -rf $(BUILD) $(BUILD_ASAN) $(foreach a,$(CROSS_ARCHES),build-$(a))

package: build
	cd $(BUILD) && cpack -G DEB

# ---- Cross builds for ARM ----------------------------------------------------------------
# make cross-test: the project built for arm64 and armhf with Debian's cross compilers and
# the targets' multiarch libraries, and its headless tests run under qemu-user; among them
# the whole figure table against amd64's, and ovptool's figures against this machine's.
# The executables stay in build-arm64/ and build-armhf/. make package-arm64: the .deb for
# 64-bit ARM (Raspberry Pi OS 64-bit).
CROSS_ARCHES := arm64 armhf
CROSS_TRIPLET_arm64 := aarch64-linux-gnu
CROSS_TRIPLET_armhf := arm-linux-gnueabihf
CROSS_QEMU_arm64 := qemu-aarch64
CROSS_QEMU_armhf := qemu-arm
CROSS_LIBS := qt6-base-dev qt6-svg-dev libgl1-mesa-dev libjpeg62-turbo-dev libemf2svg-dev libfreetype-dev \
              libwmf-0.2-7 libwmflite-0.2-7
CROSS_PACKAGES := g++-aarch64-linux-gnu g++-arm-linux-gnueabihf qemu-user \
                  $(foreach a,$(CROSS_ARCHES),$(addsuffix :$(a),$(CROSS_LIBS)))
PACKAGES += $(CROSS_PACKAGES)
# What the cross legs build and run under emulation: the tests of the byte-exact core (the
# figures and the whole figure table against amd64's, picture and ILDA files, strokes,
# editing, the projector simulation, the laser's frames and protocol), then ovptool's figures
# against this machine's. Tests that start this build's other programs (ovptool, the
# decoding process) or need a window system stay on the build machine. Tests are chosen by
# name, so a moved or added test of these rooms comes along.
CROSS_TESTS := ^test_(figures_|picture_file|io_error|atomic_file|ilda_(reader|picture|strokes)|strokes?_|scan|equalize|full_return|editing_core|area_mode|beam_image|laser_frame|ether_dream_protocol)
CROSS_TARGETS := ovptool sinus_table_check
# The test programs among them (a test named like its program); read off the configured tree.
cross_test_programs = $(shell ctest --test-dir build-$(1) -N -R '$(CROSS_TESTS)' | \
    sed -n 's/^ *Test *\#[0-9]*: \(test_[a-z0-9_]*\)$$/\1/p' | grep -v '_bytes$$')
CROSS_JOBS ?= 2

.PHONY: cross-test package-arm64 $(foreach a,$(CROSS_ARCHES),cross-configure-$(a) cross-build-$(a) cross-test-$(a))

cross-test: $(foreach a,$(CROSS_ARCHES),cross-test-$(a))

# libwmf-dev is not Multi-Arch: same, so it cannot be installed beside the build machine's;
# its headers are the same on every architecture, and its link names are made here for the
# target's runtime library.
$(foreach a,$(CROSS_ARCHES),build-$(a)/build.ninja): build-%/build.ninja: | deps
	mkdir -p build-$*/cross-shim/lib build-$*/cross-shim/pkgconfig
	ln -sf /usr/lib/$(CROSS_TRIPLET_$*)/libwmf-0.2.so.7 build-$*/cross-shim/lib/libwmf.so
	ln -sf /usr/lib/$(CROSS_TRIPLET_$*)/libwmflite-0.2.so.7 build-$*/cross-shim/lib/libwmflite.so
	printf '%s\n' "libdir=$(CURDIR)/build-$*/cross-shim/lib" "Name: libwmf" "Description: libwmf of the target" \
	    "Version: 0.2.12" "Libs: -L\$${libdir} -lwmf -lwmflite" "Cflags: -I/usr/include/freetype2" \
	    > build-$*/cross-shim/pkgconfig/libwmf.pc
	cmake -S . -B build-$* -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-$*.cmake \
	    -DORVED_CROSS_SHIM=$(CURDIR)/build-$*/cross-shim \
	    -DORVED_WERROR=ON -DORVED_BUILD_BENCH=OFF

$(foreach a,$(CROSS_ARCHES),cross-configure-$(a)): cross-configure-%: build-%/build.ninja

$(foreach a,$(CROSS_ARCHES),cross-build-$(a)): cross-build-%: cross-configure-%
	cmake --build build-$* -j$(CROSS_JOBS) --target $(CROSS_TARGETS) $(call cross_test_programs,$*)

$(foreach a,$(CROSS_ARCHES),cross-test-$(a)): cross-test-%: cross-build-% build
	ctest --test-dir build-$* --output-on-failure -j2 -R '$(CROSS_TESTS)'
	sh tools/cross-figures.sh $(BUILD)/ovptool build-$*/ovptool \
	    "$(CROSS_QEMU_$*)"

package-arm64: cross-configure-arm64
	cmake --build build-arm64 -j$(CROSS_JOBS)
	cd build-arm64 && DEB_HOST_ARCH=arm64 cpack -G DEB
