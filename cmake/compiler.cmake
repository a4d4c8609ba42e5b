# Compiler settings of every target.

set(VX_SANITIZE "" CACHE STRING "Sanitizers to build with, such as address,undefined")
option(VX_FUZZ "Link the fuzz targets with libFuzzer (needs clang)" OFF)

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -g1)

# Results must not depend on whether the processor can fuse a multiplication and an addition.
add_compile_options(-ffp-contract=off)

# An index out of range stops the program rather than yield a wrong number.
add_compile_definitions(_GLIBCXX_ASSERTIONS)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these falsely inside std::string, std::vector and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread)
endif()

if(VX_SANITIZE)
    add_compile_options(-fsanitize=${VX_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VX_SANITIZE})
endif()
if(VX_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
