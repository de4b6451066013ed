# Two commands on a fresh machine: `make run` and `make test`.
# JOBS: the build's and the tests' parallelism. The compiler is GCC unless CXX names another
# (`make test CXX=clang++ BUILD=build-clang`): CMake takes it when it configures a build
# folder, so a folder keeps the compiler it was configured with. CTEST_ARGS go to ctest
# (`CTEST_ARGS='-LE whole'` leaves out the shuffled whole-program runs).
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
CTEST_ARGS ?=

EDITOR := trisor-x6-editor
SET_CODES := trisor-x6-set-codes

.PHONY: deps configure build run test asan-test clean

deps:
	@tools/install-deps.sh

# A build directory is configured once, when it has no cache yet; after that the build
# reconfigures itself whenever a CMakeLists.txt changes. CMAKE_ARGS therefore take effect
# on a fresh build directory; `make configure` passes them to an existing one. A configure
# that fails leaves no cache behind, so the next command configures again.
$(BUILD)/CMakeCache.txt:
	@tools/install-deps.sh
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) || { rm -f $@; exit 1; }

$(ASAN_BUILD)/CMakeCache.txt:
	@tools/install-deps.sh
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DED_SANITIZE=ON $(CMAKE_ARGS) || { rm -f $@; exit 1; }

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j$(JOBS)

# The editor and the command that sets its access codes, and what they link: the tests and
# benchmarks are built by `make test`.
run: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j$(JOBS) --target $(EDITOR) $(SET_CODES)
	$(BUILD)/bin/$(EDITOR)

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS) $(CTEST_ARGS)

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
asan-test: $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j$(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
