# Every library is a Debian package named in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(benchmark REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(yaml-cpp REQUIRED)

pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer fontconfig freetype2 harfbuzz glesv2 libcurl icu-i18n libnotify
    libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(Backend REQUIRED IMPORTED_TARGET libmicrohttpd libsodium)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
find_library(SQLITECPP_LIBRARY SQLiteCpp REQUIRED)
