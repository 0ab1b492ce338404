# Newcomer entry points: `make run` starts the widget, `make test` runs every test.
BUILD      ?= build
SAN_BUILD  ?= build-sanitize
DEB_BUILD  ?= build-deb
WIN_BUILD  ?= build-windows
WIN_HOST   ?= build-windows-host
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
VERSION    := $(shell grep -o 'Tidora VERSION [0-9.]*' CMakeLists.txt | cut -d' ' -f3)

.PHONY: run test sanitize deb windows windows-test build deps configure format clean

deps:
	@sh tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/window/tidora

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

sanitize: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTIDORA_SANITIZE=ON -DTIDORA_BUILD_BENCHMARKS=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The Debian package tidora_<version>_<arch>.deb, written into this folder:
# a build of the programs alone, with all of Debian's hardening flags, packed
# by CPack.
deb: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
deb: deps
	cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	    -DBUILD_TESTING=OFF -DTIDORA_BUILD_BENCHMARKS=OFF -DTIDORA_MAN_PAGES=ON \
	    "-DCMAKE_CXX_FLAGS=$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	    "-DCMAKE_EXE_LINKER_FLAGS=$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(DEB_BUILD) -j $(JOBS)
	rm -f $(DEB_BUILD)/tidora_*.deb
	cd $(DEB_BUILD) && cpack -G DEB
	cp $(DEB_BUILD)/tidora_*.deb .

# The portable Windows zip tidora-<version>-windows-x64.zip and the per-user
# installer tidora-<version>-setup-x64.exe, written into this folder: Qt for
# Windows cross-built once into ~/.cache/tidora/ (tools/windows/build-qt.sh),
# tidora-embed-tides built for this machine in $(WIN_HOST), the programs
# cross-built with MinGW-w64 in $(WIN_BUILD).
windows:
	@sh tools/windows/install-deps.sh
	JOBS=$(JOBS) sh tools/windows/build-qt.sh $(WIN_HOST)/windows-prefixes
	cmake -S . -B $(WIN_HOST) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTIDORA_BUILD_BENCHMARKS=OFF
	cmake --build $(WIN_HOST) -j $(JOBS) --target tidora-embed-tides
	cmake -S . -B $(WIN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/tools/windows/mingw-w64-x86_64.cmake \
	    "-DTIDORA_WINDOWS_PREFIXES=$$(paste -sd';' $(WIN_HOST)/windows-prefixes)" \
	    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
	    -DTIDORA_HOST_TOOLS=$(CURDIR)/$(WIN_HOST)/tides -DBUILD_TESTING=ON -DTIDORA_BUILD_BENCHMARKS=OFF \
	    -DTIDORA_WINDOWS_TESTS=ON
	cmake --build $(WIN_BUILD) -j $(JOBS)
	sh tools/windows/make-zip.sh $(WIN_BUILD) "$$(sed -n 1p $(WIN_HOST)/windows-prefixes)" \
	    "$$(sed -n 2p $(WIN_HOST)/windows-prefixes)" tidora-$(VERSION)-windows-x64.zip
	rm -rf $(WIN_BUILD)/zip
	unzip -q tidora-$(VERSION)-windows-x64.zip -d $(WIN_BUILD)/zip
	sh packaging/windows/make-installer.sh $(WIN_BUILD)/zip/Tidora $(VERSION) \
	    tidora-$(VERSION)-setup-x64.exe

# The Windows build's tests under Wine: the unit tests, the Win32 layer's
# test program and the widget driven like a user (CTest in $(WIN_BUILD)),
# both commands' output byte for byte against the Linux build's, the
# installer installed and uninstalled silently.
windows-test: windows build
	@# The Wine prefix is made before CTest asks each test program for its
	@# tests, which it allows a few seconds only.
	sh tools/windows/wine-run.sh wineboot
	cd $(WIN_BUILD) && ctest --output-on-failure -j $(JOBS)
	sh tests/windows/compare_outputs.sh $(BUILD) $(WIN_BUILD)/zip/Tidora
	sh tests/windows/installer_check.sh tidora-$(VERSION)-setup-x64.exe

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(DEB_BUILD) $(WIN_BUILD) $(WIN_HOST)
