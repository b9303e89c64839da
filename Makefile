# make run    installs what is missing, builds, starts the program
# make test   installs what is missing, builds, runs every test (and the
#             sanitizer run of the core libraries)
# make bench  builds and runs the benchmarks

BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD?= build-bench
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE ?= 12G
# Clones in other folders share the cache.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: setup configure build run test test-asan bench clean format

setup:
	@bash scripts/setup

$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: $(BUILD)/build.ninja

build: setup configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} $(BUILD)/app/vesmarin $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@# CI keeps one build on its disk at a time.
	@if [ "$${CI:-}" = true ]; then rm -rf $(BUILD); fi
	$(MAKE) --no-print-directory test-asan

# AddressSanitizer and UndefinedBehaviorSanitizer over the foundation libraries.
# Line tables are all their reports need, and take a fraction of full debug
# information's disk.
ASAN_LABELS := platform|core|store|model|services
test-asan: setup
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DVSM_SANITIZE=ON >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target $$(cd $(ASAN_BUILD) && ctest -N -L '$(ASAN_LABELS)' | sed -n 's/^ *Test *#[0-9]*: *\([^ ]*\)/test_\1/p' | sed 's/_shard[0-9]*$$//' | sort -u | tr '\n' ' ')
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) -L '$(ASAN_LABELS)'

bench: setup
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DVSM_BENCH=ON -DVSM_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	for b in $(BENCH_BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD)
