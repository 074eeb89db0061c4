# Every outside library comes from Debian packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(CURL REQUIRED)
find_package(SDL2 REQUIRED)
find_package(JPEG REQUIRED)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)

add_library(detailer_thirdparty INTERFACE)
target_link_libraries(detailer_thirdparty INTERFACE
  fmt::fmt nlohmann_json::nlohmann_json CURL::libcurl SDL2::SDL2 JPEG::JPEG
  PkgConfig::EGL PkgConfig::GLES PkgConfig::FRIBIDI Threads::Threads ${CMAKE_DL_LIBS})
# stb is header-only, installed under /usr/include/stb.
target_include_directories(detailer_thirdparty SYSTEM INTERFACE /usr/include/stb)
