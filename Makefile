# The two commands the README puts first: `make run` and `make test`.
# Both install what is missing, configure and build before they do anything else.

JOBS ?= $(shell nproc)
# The test run fuzzes every target briefly, a few at a time; `make fuzz` takes
# FUZZ_SECONDS, FUZZ_JOBS and FUZZ_TARGETS from the environment (scripts/run-fuzz.sh).
TEST_FUZZ_SECONDS ?= 15
TEST_FUZZ_JOBS ?= 4
CMAKE_CONFIGURE = cmake --preset
CMAKE_BUILD = cmake --build --preset

.PHONY: run test deps dev asan tsan release bench fuzz cross clean

deps:
	@bash scripts/install-deps.sh

dev: deps
	@$(CMAKE_CONFIGURE) dev >/dev/null
	@$(CMAKE_BUILD) dev -j $(JOBS)

# The client's main job: the logo scene, the start-up chain and one match against the
# computer, online through loopback test servers it starts itself. GAME picks the
# game, OFFLINE=1 plays through the offline player, REALTIME=1 at 30 frames a second;
# RUN_ARGS passes anything else to the client (see its --help).
RUN_ARGS ?=
run: dev
	@./build/dev/tools/corvane_client $(if $(GAME),--game $(GAME)) $(if $(OFFLINE),--offline) $(if $(REALTIME),--realtime) $(RUN_ARGS)

test: deps
	@$(CMAKE_CONFIGURE) dev >/dev/null
	@$(CMAKE_BUILD) dev -j $(JOBS)
	@ctest --preset dev
	@$(CMAKE_CONFIGURE) asan >/dev/null
	@$(CMAKE_BUILD) asan -j $(JOBS)
	@ctest --preset asan
	@$(CMAKE_CONFIGURE) tsan >/dev/null
	@$(CMAKE_BUILD) tsan -j $(JOBS)
	@bash scripts/run-tsan.sh
	@FUZZ_SECONDS=$(TEST_FUZZ_SECONDS) FUZZ_JOBS=$(TEST_FUZZ_JOBS) bash scripts/run-fuzz.sh
	@if [ -x scripts/cross-check.sh ]; then bash scripts/cross-check.sh; fi

release: deps
	@$(CMAKE_CONFIGURE) release >/dev/null
	@$(CMAKE_BUILD) release -j $(JOBS)

bench: release
	@bash scripts/run-bench.sh build/release

fuzz: deps
	@bash scripts/run-fuzz.sh

clean:
	rm -rf build
