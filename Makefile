# The two commands of the README:
#   make run   - install what is needed, build, start Morvane from its build folder
#   make test  - install what is needed, build, run every test with Xvfb, a tray
#                host and a PulseAudio null sink (the real program's tests
#                again on the wm, composited and xfce desktops)
# Also: make sanitize, make fuzz, make bench, make format.

ifeq ($(CI),true)
PRESET ?= ci
else
PRESET ?= default
endif

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600

.PHONY: all deps configure build run test sanitize asan tsan fuzz bench format format-check clean package package-test

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	cd build/bin && ./morvane

# Every test on the bare display (Xvfb and a tray host); then the tests of the
# real program (label e2e) and of the clock window (label desktops) again
# under a window manager, under a compositor
# and on Xfce's panel (a StatusNotifier tray), and the smoke test under
# Wayland. Every pass runs; any failure fails.
test: build
	@rc=0; \
	scripts/with-test-services.sh --desktop=bare ctest --test-dir build --output-on-failure --timeout 600 || rc=1; \
	for desktop in wm composited xfce; do \
	  echo "== the real program's tests on the $$desktop desktop"; \
	  scripts/with-test-services.sh --desktop=$$desktop ctest --test-dir build -L 'e2e|desktops' --output-on-failure --timeout 600 || rc=1; \
	done; \
	echo "== the smoke test on the wayland desktop"; \
	scripts/with-test-services.sh --desktop=wayland ctest --test-dir build -L smoke --output-on-failure --timeout 600 || rc=1; \
	exit $$rc

# Sanitizer runs. The asan and fuzz presets build with
# -fno-sanitize-recover=undefined, so UBSan's first report ends the process
# with an error; UBSAN_RUN adds the stack to it. LeakSanitizer checks every
# process as it exits; scripts/lsan.supp lists the toolkit's own one-time
# allocations, and nothing else.
UBSAN_RUN := halt_on_error=1:print_stacktrace=1
LSAN_RUN := suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0

# $(call sanitized-tests,BUILD_DIR,ENVIRONMENT) runs the whole suite of
# BUILD_DIR under the test services. The end-to-end tests start the program
# itself, and not every test reads its exit code, nor is a passing test's
# output shown. So the program, and only it (its options file is found by the
# executable's name, %b, through include_if_exists in ENVIRONMENT), writes its
# sanitizer reports into BUILD_DIR/program-reports/, and any report there
# fails the run. Under asan its UBSan reports still go to the test's output:
# the program ends at the first one, and the test sees it gone.
# The stress tests (label stress) run longer here than in `make test`.
SANITIZED_STRESS := MORVANE_STRESS_REPEAT=1000 MORVANE_STRESS_SECONDS=120

define sanitized-tests
	@rm -rf $(1)/program-reports && mkdir -p $(1)/program-reports $(1)/program-options
	@echo "log_path=$(CURDIR)/$(1)/program-reports/morvane" >$(1)/program-options/morvane
	$(2) $(SANITIZED_STRESS) scripts/with-test-services.sh ctest --test-dir $(1) --output-on-failure; \
	rc=$$?; \
	for f in $(1)/program-reports/*; do \
	  [ -e "$$f" ] || continue; \
	  echo "!! the program, started by a test, reported ($$f):"; cat "$$f"; rc=1; \
	done; \
	exit $$rc
endef

asan: deps
	cmake --preset asan >/dev/null && cmake --build --preset asan -j $(JOBS)
	$(call sanitized-tests,build-asan,\
	  ASAN_OPTIONS="detect_leaks=1:include_if_exists=$(CURDIR)/build-asan/program-options/%b" \
	  LSAN_OPTIONS="$(LSAN_RUN)" UBSAN_OPTIONS="$(UBSAN_RUN)")

# die_after_fork=0: the tests start helper processes (pactl, parec, ffmpeg)
# from processes that already run threads. history_size=7 keeps the previous
# access of a report restorable in long runs; it cannot add frames of Qt or
# the other uninstrumented libraries, which the sanitizer never records.
# scripts/tsan.supp says which of their calls are left out and why, and why
# ignore_noninstrumented_modules and ignore_interceptors_accesses are not
# used: with this runtime both would drop checks of the program's own code.
tsan: deps
	cmake --preset tsan >/dev/null && cmake --build --preset tsan -j $(JOBS)
	$(call sanitized-tests,build-tsan,\
	  TSAN_OPTIONS="suppressions=$(CURDIR)/scripts/tsan.supp second_deadlock_stack=1 die_after_fork=0 history_size=7 include_if_exists=$(CURDIR)/build-tsan/program-options/%b")

sanitize: asan tsan

fuzz: deps
	cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j $(JOBS)
	UBSAN_OPTIONS="$(UBSAN_RUN)" LSAN_OPTIONS="$(LSAN_RUN)" \
	  scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

bench: build
	scripts/with-test-services.sh scripts/run-benchmarks.sh build

# The Debian package (CPack), built in a folder of its own with no tests or
# benchmarks configured, so that only the program and its data are built;
# then lintian's checks of it, and the test that installs, starts and removes
# it. The package's program is built with Debian's flags (dpkg-buildflags,
# with all its hardening: fortified functions, stack protector, read-only
# relocations bound at start, no build path in the binary).
PACKAGE_BUILD := build-package
BUILDFLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get

package: deps
	@cmake --preset $(PRESET) -B $(PACKAGE_BUILD) -DMORVANE_TESTS=OFF -DMORVANE_BENCH=OFF \
	  -DCMAKE_C_FLAGS="$$($(BUILDFLAGS) CPPFLAGS) $$($(BUILDFLAGS) CFLAGS)" \
	  -DCMAKE_CXX_FLAGS="$$($(BUILDFLAGS) CPPFLAGS) $$($(BUILDFLAGS) CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(BUILDFLAGS) LDFLAGS)" \
	  -DCMAKE_SHARED_LINKER_FLAGS="$$($(BUILDFLAGS) LDFLAGS)" >/dev/null
	scripts/build-package.sh $(PACKAGE_BUILD)

package-test: package
	scripts/lint-package.sh $(PACKAGE_BUILD)
	scripts/with-test-services.sh scripts/test-package.sh $(PACKAGE_BUILD)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# Fails when a file is not as make format leaves it (.ci/run runs it).
format-check: deps
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-asan build-tsan build-fuzz $(PACKAGE_BUILD)
