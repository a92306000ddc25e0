# The browser build: what WebAssembly needs beyond the shared build rules.
# tools/web.sh configures with Emscripten's toolchain and the prefix of
# libraries tools/web-deps.sh built; this file is included only then.

# libc++ 13 (Emscripten 3.1.6) lacks <coroutine> and floating-point
# <charconv>: cmake/web/include fills both in, and clang takes the coroutine
# keywords with -fcoroutines-ts.
add_compile_options(-fexceptions -fcoroutines-ts -Wno-deprecated-experimental-coroutine)
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/cmake/web/include")
add_link_options(-fexceptions)

# The assets are packed into one file beside the page and appear at /assets.
set(VANTLE_ASSET_FOLDER "/assets")

function(vantle_web_page target)
  set(web "${CMAKE_SOURCE_DIR}/tools/web")
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  target_link_options(${target} PRIVATE
    "--shell-file=${web}/shell.html"
    "--pre-js=${web}/pre.js"
    "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets"
    -lidbfs.js
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sFORCE_FILESYSTEM=1
    -sEXIT_RUNTIME=0
    -sMINIFY_HTML=0
    # SDL's audio calls these JavaScript helpers (a file: their names start with "$").
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web/library-functions.json"
    -sMIN_WEBGL_VERSION=1
    -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS,addRunDependency,removeRunDependency
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    "${web}/shell.html" "${web}/pre.js")
endfunction()

# The libraries are static there, under their "-static" target names: give
# them the names the layers link.
function(vantle_web_targets)
  foreach(name SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer)
    if(NOT TARGET ${name} AND TARGET ${name}-static)
      add_library(${name} INTERFACE IMPORTED)
      target_link_libraries(${name} INTERFACE ${name}-static)
    endif()
  endforeach()
endfunction()

# The browser HTTP client's check, run under Node by tools/web-test/run.sh.
add_executable(vantle_http_check EXCLUDE_FROM_ALL tools/web-test/http-check.cpp)
target_link_libraries(vantle_http_check PRIVATE vantle_engine)
target_link_options(vantle_http_check PRIVATE -sENVIRONMENT=node -sSINGLE_FILE=1 -sEXIT_RUNTIME=1
                    "-sEXPORTED_FUNCTIONS=_main,_malloc,_free")
