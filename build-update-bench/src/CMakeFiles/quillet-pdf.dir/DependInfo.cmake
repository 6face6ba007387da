
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  "ASM"
  )
# The set of files for implicit dependencies of each language:
set(CMAKE_DEPENDS_CHECK_ASM
  "/work/integ/build-update-bench/generated/embedded_assets.S" "/work/integ/build-update-bench/src/CMakeFiles/quillet-pdf.dir/__/generated/embedded_assets.S.o"
  )
set(CMAKE_ASM_COMPILER_ID "GNU")

# The include file search paths:
set(CMAKE_ASM_TARGET_INCLUDE_PATH
  "/work/integ/src"
  "generated"
  "/work/integ/src/platform/linux"
  "/work/integ/src/core"
  "/work/integ/src/core/.."
  "/usr/include"
  "/usr/include/gtk-3.0"
  "/usr/include/pango-1.0"
  "/usr/include/glib-2.0"
  "/usr/lib/x86_64-linux-gnu/glib-2.0/include"
  "/usr/include/harfbuzz"
  "/usr/include/freetype2"
  "/usr/include/libpng16"
  "/usr/include/libmount"
  "/usr/include/blkid"
  "/usr/include/fribidi"
  "/usr/include/cairo"
  "/usr/include/pixman-1"
  "/usr/include/gdk-pixbuf-2.0"
  "/usr/include/x86_64-linux-gnu"
  "/usr/include/gio-unix-2.0"
  "/usr/include/atk-1.0"
  "/usr/include/at-spi2-atk/2.0"
  "/usr/include/at-spi-2.0"
  "/usr/include/dbus-1.0"
  "/usr/lib/x86_64-linux-gnu/dbus-1.0/include"
  "/usr/include/webkitgtk-4.1"
  "/usr/include/libsoup-3.0"
  "/usr/include/sysprof-4"
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/integ/build-update-bench/generated/build_stamp.cpp" "src/CMakeFiles/quillet-pdf.dir/__/generated/build_stamp.cpp.o" "gcc" "src/CMakeFiles/quillet-pdf.dir/__/generated/build_stamp.cpp.o.d"
  "/work/integ/build-update-bench/generated/embedded_assets.cpp" "src/CMakeFiles/quillet-pdf.dir/__/generated/embedded_assets.cpp.o" "gcc" "src/CMakeFiles/quillet-pdf.dir/__/generated/embedded_assets.cpp.o.d"
  "/work/integ/src/main.cpp" "src/CMakeFiles/quillet-pdf.dir/main.cpp.o" "gcc" "src/CMakeFiles/quillet-pdf.dir/main.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/integ/build-update-bench/src/platform/linux/CMakeFiles/quillet_platform_linux.dir/DependInfo.cmake"
  "/work/integ/build-update-bench/src/core/CMakeFiles/quillet_core.dir/DependInfo.cmake"
  "/work/integ/build-update-bench/src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/DependInfo.cmake"
  "/work/integ/build-update-bench/src/platform/linux/CMakeFiles/quillet_secret_vault.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
