# Every folder declares its target with one of these, and so gets the same warnings and include root.

add_library(rimfall_options INTERFACE)
target_include_directories(rimfall_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(rimfall_options INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override -Werror
    # At -O2, g++ 12 reports overlaps inside std::string's operator+ that cannot happen.
    -Wno-restrict)
if(RIMFALL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(rimfall_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(rimfall_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(rimfall_options INTERFACE ${sanitizers})
endif()

# rimfall_library(NAME [SOURCES files...] [DEPENDS targets...])
# Without SOURCES: every source file in the calling folder and below.
function(rimfall_library name)
    cmake_parse_arguments(arg "" "" "SOURCES;DEPENDS" ${ARGN})
    if(NOT arg_SOURCES)
        file(GLOB_RECURSE arg_SOURCES CONFIGURE_DEPENDS *.cpp)
    endif()
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC rimfall_options ${arg_DEPENDS})
endfunction()

function(rimfall_executable name)
    cmake_parse_arguments(arg "" "" "SOURCES;DEPENDS" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE rimfall_options ${arg_DEPENDS})
    add_dependencies(${name} resources)
endfunction()

# The app, the tools and the benchmarks: everything but the tests.
add_custom_target(programs)

# rimfall_program(NAME SOURCES files... [DEPENDS targets...])
function(rimfall_program name)
    rimfall_executable(${name} ${ARGN})
    add_dependencies(programs ${name})
endfunction()

# rimfall_tests(NAME [DEPENDS targets...]): one test program of the calling folder's source files.
function(rimfall_tests name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    rimfall_executable(${name} SOURCES ${sources} ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# rimfall_benchmarks(NAME [DEPENDS targets...]): one benchmark program of the calling folder's source files.
function(rimfall_benchmarks name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    rimfall_program(${name} SOURCES ${sources} ${ARGN} benchmark::benchmark_main)
endfunction()

# Adds each folder below the calling one that has a build file.
function(rimfall_add_subfolders)
    file(GLOB files CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(file IN LISTS files)
        cmake_path(GET file PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
