# Quick start: `make run` and `make test`. Both install what is missing first: make run
# (and make build) the packages of the build, make test (test-sanitize, fuzz, package) those
# of the tests as well; make bench the benchmark library; make deps-dev the developer's
# tools (scripts/deps holds the lists).
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
# Parallel build jobs (empty: Ninja's default).
BUILD_JOBS ?=
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 20
# The Windows build (MinGW-w64), cross-built here and tested under Wine.
WINDOWS_DIR ?= build-windows
WINDOWS_TOOLCHAIN = $(CURDIR)/cmake/mingw-w64-x86_64.cmake

# The sanitizer runtimes' options for the checked build, its tests and the programs they
# start: every report ends the program with an error; known leaks of libraries are
# suppressed by name (see the file).
SANITIZER_ENV = \
  ASAN_OPTIONS=fast_unwind_on_malloc=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Assertions stay on in the checked builds.
CHECKED_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g"
# Every tree is built with warnings as errors where CI=true (.ci/run sets it); elsewhere
# warnings stay warnings unless WARNINGS_AS_ERRORS=ON. Each configure passes it, so that a
# tree configured once by CI follows the next build's setting.
WARNINGS_AS_ERRORS ?= $(if $(filter true,$(CI)),ON,OFF)
WARNING_FLAGS = -DLETTERKILN_WARNINGS_AS_ERRORS=$(WARNINGS_AS_ERRORS)

.PHONY: all deps deps-test deps-bench deps-dev configure build run test bench package clean \
        test-sanitize fuzz deps-windows windows test-windows package-windows
# The packages go in before anything is built, one target after another.
.NOTPARALLEL:

all: build

deps:
	@bash scripts/deps build

deps-test:
	@bash scripts/deps build test

deps-bench:
	@bash scripts/deps build bench

deps-dev:
	@bash scripts/deps bench dev

# Runs the command after it quietly; when it fails, shows what it said (cmake configuring).
QUIET = bash -c 'out="$$("$$@" 2>&1)" || { status=$$?; printf "%s\n" "$$out" >&2; exit $$status; }' quiet

configure: deps
	@$(QUIET) cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(WARNING_FLAGS) $(CMAKE_FLAGS)

build: configure
	@cmake --build $(BUILD_DIR) $(if $(BUILD_JOBS),-j $(BUILD_JOBS))

run: build
	@bash scripts/run "$(BUILD_DIR)"

# Every test at once, one per core. The e2e tests start their own X server.
JOBS ?= $(shell nproc)

# The tests' settings folder is the build folder's: Qt's file dialogs remember where they
# were in $XDG_CONFIG_HOME/QtProject.conf, which is otherwise the user's own file.
test_config = XDG_CONFIG_HOME=$(abspath $(1))/test-config

test: deps-test build
	@cd $(BUILD_DIR) && $(call test_config,$(BUILD_DIR)) QT_QPA_PLATFORM=offscreen \
	  ctest -j$(JOBS) --output-on-failure

bench: deps-bench build
	@$(BUILD_DIR)/bench/letterkiln-bench
	@$(BUILD_DIR)/bench/letterkiln-settings-bench

# The Debian package, $(BUILD_DIR)/letterkiln_<version>_<arch>.deb.
package: deps-test build
	@cd $(BUILD_DIR) && cpack -G DEB

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps-test
	@$(QUIET) cmake -S . -B $(SANITIZE_DIR) -G Ninja $(CHECKED_FLAGS) $(WARNING_FLAGS) -DLETTERKILN_SANITIZE=ON
	@$(SANITIZER_ENV) cmake --build $(SANITIZE_DIR) $(if $(BUILD_JOBS),-j $(BUILD_JOBS))
	@cd $(SANITIZE_DIR) && $(SANITIZER_ENV) $(call test_config,$(SANITIZE_DIR)) \
	  QT_QPA_PLATFORM=offscreen ctest -j$(JOBS) --output-on-failure

# Every fuzz target for FUZZ_SECONDS seconds (clang, libFuzzer); fails on any finding.
fuzz: deps-test
	@$(QUIET) cmake -S . -B $(FUZZ_DIR) -G Ninja $(CHECKED_FLAGS) -DCMAKE_CXX_COMPILER=clang++ \
	  $(WARNING_FLAGS) -DLETTERKILN_FUZZ=ON
	@cmake --build $(FUZZ_DIR) $(if $(BUILD_JOBS),-j $(BUILD_JOBS))
	@bash tests/fuzz/run_fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# Windows: the cross compilers, Wine and the tools of its tests (nothing else on the machine).
deps-windows:
	@bash scripts/deps windows

# The native Windows x64 programs, $(WINDOWS_DIR)/tools/cli/letterkiln-cli.exe and the
# test programs, every library linked in statically (checked: system DLLs only). FreeType,
# libspng and zlib are built first from Debian's source packages, in $(WINDOWS_DIR)/deps.
windows: deps-windows
	@BUILD_JOBS=$(BUILD_JOBS) bash scripts/windows-freetype $(WINDOWS_DIR) $(WINDOWS_TOOLCHAIN)
	@BUILD_JOBS=$(BUILD_JOBS) bash scripts/windows-spng $(WINDOWS_DIR) $(WINDOWS_TOOLCHAIN)
	@$(QUIET) cmake -S . -B $(WINDOWS_DIR) -G Ninja -DCMAKE_TOOLCHAIN_FILE=$(WINDOWS_TOOLCHAIN) \
	  -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(WARNING_FLAGS) $(CMAKE_FLAGS)
	@cmake --build $(WINDOWS_DIR) $(if $(BUILD_JOBS),-j $(BUILD_JOBS))
	@bash scripts/check-windows-imports $(WINDOWS_DIR)

# The Windows package: $(WINDOWS_DIR)/letterkiln-<version>-win64.zip, the programs to unpack
# and run anywhere, and $(WINDOWS_DIR)/letterkiln-<version>-win64-setup.exe, the installer.
package-windows: windows
	@cmake --build $(WINDOWS_DIR) --target package-windows

# The Windows build's tests under Wine, with a Wine prefix of the build's own; the sheets
# are compared with the Linux build's letterkiln-cli, which is built for it, and the
# package is installed and uninstalled in a prefix of its own. Each test runs once: a
# failure fails the run. The one exception is Wine's failure to start a test program at
# all, which scripts/wine-run recognises and answers with one more start; the run ends
# by listing every such start again.
test-windows: windows package-windows configure
	@cmake --build $(BUILD_DIR) --target letterkiln-cli glyph-cells $(if $(BUILD_JOBS),-j $(BUILD_JOBS))
	@$(QUIET) cmake $(WINDOWS_DIR) -DLETTERKILN_LINUX_CLI=$(abspath $(BUILD_DIR))/tools/cli/letterkiln-cli
	@cd $(WINDOWS_DIR) && { ctest -j$(JOBS) --output-on-failure; status=$$?; \
	  bash $(CURDIR)/scripts/wine-restarts Testing/Temporary/LastTest.log; exit $$status; }

clean:
	@rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(WINDOWS_DIR)
