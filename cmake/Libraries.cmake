find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Makes the target pkg::NAME from pkg-config modules.
function(rz_packages name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(pkg::${name} ALIAS PkgConfig::${name})
endfunction()

rz_packages(common fmt)
rz_packages(base sqlite3 libcrypto libssl libcurl libzip libenet icu-i18n pugixml)
rz_packages(engine sdl2 glesv2 egl freetype2 raqm bullet openal sndfile kissfft-float stb)
rz_packages(server cpp-httplib)
target_link_libraries(PkgConfig::common INTERFACE Threads::Threads)
target_link_libraries(PkgConfig::engine INTERFACE tinygltf meshoptimizer)

# The game reaches these libraries only through the engine. They are installed system-wide, so the fence
# shadows their headers with ones that stop the build.
add_library(fence INTERFACE)
target_include_directories(fence INTERFACE ${CMAKE_BINARY_DIR}/fence)
foreach(header SDL.h SDL2/SDL.h GLES3/gl3.h EGL/egl.h AL/al.h btBulletDynamicsCommon.h curl/curl.h httplib.h
        openssl/opensslconf.h sqlite3.h enet/enet.h)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/fence/${header}
        CONTENT "#error \"${header} belongs in src/platform or src/server\"\n")
endforeach()
