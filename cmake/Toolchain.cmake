# Compiler settings for every target, and the helpers that the folders' CMakeLists share.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror)
add_compile_definitions(QT_NO_KEYWORDS)

option(MIREA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(MIREA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # The sloppiness lets ccache work with precompiled headers; the base folder lets checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Sets `variable` to every source and header below the given folders.
function(mirea_sources variable)
    set(patterns)
    foreach(folder IN LISTS ARGN)
        list(APPEND patterns ${folder}/*.cpp ${folder}/*.h)
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Most of a source's compile time goes into Qt's templates, whatever it holds. So the sources of a folder are compiled,
# and linted, a batch at a time, and their file-local names must differ. CMake's own unity build would do the same
# with absolute paths, which ccache cannot share between checkouts.
set(MIREA_BATCH_SIZE 12 CACHE STRING "How many sources are compiled together; 1 compiles each by itself")

function(mirea_batch target)
    if(MIREA_BATCH_SIZE EQUAL 1)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "^${PROJECT_SOURCE_DIR}/.*\\.cpp$")
    set_source_files_properties(${sources} PROPERTIES HEADER_FILE_ONLY ON)

    set(batches)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
        string(MAKE_C_IDENTIFIER ${folder} folder)
        list(APPEND sources_of_${folder} ${source})
        list(LENGTH sources_of_${folder} count)
        math(EXPR number "(${count} - 1) / ${MIREA_BATCH_SIZE}")
        list(APPEND batches ${folder}_${number})
        file(RELATIVE_PATH path ${PROJECT_BINARY_DIR}/batches ${source})
        string(APPEND text_of_${folder}_${number} "#include \"${path}\"  // NOLINT(bugprone-suspicious-include)\n")
    endforeach()

    list(REMOVE_DUPLICATES batches)
    foreach(batch IN LISTS batches)
        set(file ${PROJECT_BINARY_DIR}/batches/${target}_${batch}.cpp)
        file(CONFIGURE OUTPUT ${file} CONTENT "@text_of_${batch}@" @ONLY)
        target_sources(${target} PRIVATE ${file})
    endforeach()
    # GCC takes an included source for a header, in which a file-local type would be a mistake.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

set(MIREA_CORE_HEADERS <QObject> <QPointer> <QString> <QStringList> <QUrl> <algorithm> <functional> <map> <memory>
    <optional> <variant> <vector>)
set(MIREA_QUICK_HEADERS ${MIREA_CORE_HEADERS} <QGuiApplication> <QImage> <QQuickItem> <QQuickWindow>)
