# Libraries for a cross build, where the host's CMake packages do not apply.

# nlohmann-json is header-only: its headers serve any target. Only its own
# folder is put on the include path, never the host's /usr/include.
find_path(ORVENNA_HOST_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(ORVENNA_JSON_INCLUDE ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${ORVENNA_JSON_INCLUDE})
file(CREATE_LINK ${ORVENNA_HOST_JSON_INCLUDE}/nlohmann ${ORVENNA_JSON_INCLUDE}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${ORVENNA_JSON_INCLUDE})

# The wave files are made at build time by a generator built for the host.
set(ORVENNA_HOST_WAVEGEN "" CACHE FILEPATH "orvenna-wavegen built for the build machine")
if(NOT EXISTS "${ORVENNA_HOST_WAVEGEN}")
    message(FATAL_ERROR "A cross build needs -DORVENNA_HOST_WAVEGEN=<host orvenna-wavegen>")
endif()
