# How a folder becomes a target. Every vx_<kind>(name ...) takes
#   SOURCES file...   default: the folder's .cpp files (a library leaves main.cpp to the program)
#   DEPS target...    what it links

add_custom_target(product) # all that is installed
add_custom_target(all_benchmarks)
add_dependencies(all_benchmarks product)

# Adds each folder, or, where it has no CMakeLists.txt, the folders inside it.
function(vx_add_folders)
    foreach(folder IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH folder)
        if(EXISTS ${folder}/CMakeLists.txt)
            add_subdirectory(${folder})
        else()
            vx_add_subfolders_of(${folder})
        endif()
    endforeach()
endfunction()

function(vx_add_subfolders_of parent)
    file(GLOB entries CONFIGURE_DEPENDS ${parent}/*)
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY ${entry} AND NOT entry MATCHES "/corpus$")
            vx_add_folders(${entry})
        endif()
    endforeach()
endfunction()

macro(_vx_parse_arguments)
    cmake_parse_arguments(arg "" "" "SOURCES;DEPS" ${ARGN})
    if(NOT arg_SOURCES)
        file(GLOB arg_SOURCES CONFIGURE_DEPENDS *.cpp)
    endif()
endmacro()

function(_vx_register name)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    vx_layer_of(${folder} layer)
    set_target_properties(${name} PROPERTIES VX_LAYER ${layer})
    set_property(GLOBAL APPEND PROPERTY VX_TARGETS ${name})
endfunction()

# A static library; one without sources only passes its dependencies on.
function(vx_library name)
    _vx_parse_arguments(${ARGN})
    list(FILTER arg_SOURCES EXCLUDE REGEX "/main\\.cpp$")
    if(arg_SOURCES)
        add_library(${name} STATIC ${arg_SOURCES})
        target_link_libraries(${name} PUBLIC ${arg_DEPS})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_DEPS})
    endif()
    _vx_register(${name})
endfunction()

# An installed lib<name>.so that exports only what is marked VX_EXPORT (base/export.h).
function(vx_shared_library name)
    _vx_parse_arguments(${ARGN})
    add_library(${name} SHARED ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_DEPS})
    target_link_options(${name} PRIVATE LINKER:--exclude-libs,ALL)
    if(NOT VX_SANITIZE)
        target_link_options(${name} PRIVATE LINKER:--no-undefined)
    endif()
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    install(TARGETS ${name} LIBRARY DESTINATION lib)
    add_dependencies(product ${name})
    _vx_register(${name})
endfunction()

# An executable in bin/ that serves the build or the tests.
function(vx_helper_program name)
    _vx_parse_arguments(${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_DEPS})
    _vx_register(${name})
endfunction()

# An installed executable in bin/.
function(vx_program name)
    vx_helper_program(${name} ${ARGN})
    install(TARGETS ${name} RUNTIME DESTINATION bin)
    add_dependencies(product ${name})
endfunction()

# vx_data(name file...): generated files of share/vestrix/, which is installed as a whole.
function(vx_data name)
    add_custom_target(${name} ALL DEPENDS ${ARGN})
    add_dependencies(product ${name})
endfunction()

# What every test gets under the sanitizers. The leak checker passes over what libraries keep on purpose. Qt is not
# instrumented: ThreadSanitizer would see its malloc and free, but not the locks between them, so under it every test
# checks the accesses of our own compiled code only, as the desktop test does.
set(VX_TEST_PROPERTIES TIMEOUT 300)
if(VX_SANITIZE MATCHES "address")
    list(APPEND VX_TEST_PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp")
elseif(VX_SANITIZE MATCHES "thread")
    list(APPEND VX_TEST_PROPERTIES ENVIRONMENT
         "TSAN_OPTIONS=halt_on_error=1 ignore_interceptors_accesses=1 suppressions=${PROJECT_SOURCE_DIR}/tests/platform/qt/tsan.supp")
endif()

# A GoogleTest executable tests/<name>; CTest knows its cases as <name>.<suite>.<case>.
function(vx_test name)
    vx_helper_program(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE test_support GTest::gmock GTest::gtest_main)
    target_compile_options(${name} PRIVATE -O0) # optimising test bodies costs more time than it saves
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES ${VX_TEST_PROPERTIES})
endfunction()

# A Google Benchmark executable benchmarks/<name>.
function(vx_benchmark name)
    vx_helper_program(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE test_support benchmark::benchmark_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/benchmarks)
    add_dependencies(all_benchmarks ${name})
endfunction()

# A fuzz target fuzzers/<name>. Without libFuzzer it is a test that replays the folder's corpus/.
function(vx_fuzzer name)
    vx_helper_program(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzzers)
    if(VX_FUZZ)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    else()
        target_link_libraries(${name} PRIVATE fuzz_replay)
        add_test(NAME ${name} COMMAND ${name} ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
    endif()
endfunction()
