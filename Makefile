# The two commands of the README:
#   make run   - install what is needed, build, start Morvane from its build folder
#   make test  - install what is needed, build, run every test with Xvfb, a tray
#                host and a PulseAudio null sink
# Also: make sanitize, make fuzz, make bench, make format.

ifeq ($(CI),true)
PRESET ?= ci
else
PRESET ?= default
endif

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600

.PHONY: all deps configure build run test sanitize asan tsan fuzz bench format clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	cd build/bin && ./morvane

test: build
	scripts/with-test-services.sh ctest --test-dir build --output-on-failure --timeout 600

asan: deps
	cmake --preset asan >/dev/null && cmake --build --preset asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0 scripts/with-test-services.sh ctest --test-dir build-asan --output-on-failure

tsan: deps
	cmake --preset tsan >/dev/null && cmake --build --preset tsan -j $(JOBS)
	TSAN_OPTIONS="suppressions=$(CURDIR)/scripts/tsan.supp second_deadlock_stack=1" \
	  scripts/with-test-services.sh ctest --test-dir build-tsan --output-on-failure

sanitize: asan tsan

fuzz: deps
	cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j $(JOBS)
	scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

bench: build
	scripts/with-test-services.sh scripts/run-benchmarks.sh build

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-asan build-tsan build-fuzz
