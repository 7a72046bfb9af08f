# Takes the Japanese Bold and Black faces out of the system's font collections, into MIREA_FONT_DIR.
set(MIREA_FONT_COLLECTIONS /usr/share/fonts/opentype/noto CACHE PATH "The folder that holds NotoSansCJK-*.ttc")
set(MIREA_FONT_DIR ${PROJECT_BINARY_DIR}/fonts)
# The system's own Python is the one that sees the fontTools package.
find_program(MIREA_PYTHON python3 HINTS /usr/bin REQUIRED)

set(MIREA_FONT_FILES)
foreach(cut Bold Black)
    set(font ${MIREA_FONT_DIR}/${cut}.otf)
    add_custom_command(OUTPUT ${font}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${MIREA_FONT_DIR}
        COMMAND ${MIREA_PYTHON} ${PROJECT_SOURCE_DIR}/tools/extract-font.py
                ${MIREA_FONT_COLLECTIONS}/NotoSansCJK-${cut}.ttc ${font}
        DEPENDS ${PROJECT_SOURCE_DIR}/tools/extract-font.py
        COMMENT "Extracting the Japanese ${cut} font")
    list(APPEND MIREA_FONT_FILES ${font})
endforeach()
add_custom_target(fonts DEPENDS ${MIREA_FONT_FILES})
