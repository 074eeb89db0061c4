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

# What the engine's own headers include (formatting, JSON, the GLES types of its GL helpers)...
add_library(detailer_thirdparty_api INTERFACE)
target_link_libraries(detailer_thirdparty_api INTERFACE
  fmt::fmt nlohmann_json::nlohmann_json PkgConfig::GLES Threads::Threads ${CMAKE_DL_LIBS})
# ...and everything, the backends (window, EGL, HTTP, image and font decoders, text shaping)
# included. Only the engine compiles against the backends; the layers above go through it.
add_library(detailer_thirdparty INTERFACE)
target_link_libraries(detailer_thirdparty INTERFACE
  detailer_thirdparty_api CURL::libcurl SDL2::SDL2 JPEG::JPEG PkgConfig::EGL PkgConfig::FRIBIDI)
# stb is header-only, installed under /usr/include/stb.
target_include_directories(detailer_thirdparty SYSTEM INTERFACE /usr/include/stb)
