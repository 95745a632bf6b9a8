# Makes a target that does nothing but own a precompiled header, for other targets to reuse.
function(precompiled_header name)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT ${source})
    target_precompile_headers(${name} PRIVATE ${ARGN})
    target_link_libraries(${name} PRIVATE fmt::fmt)
endfunction()

function(sources_in result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes the library of one folder of src/, named like the folder: merge/model becomes merge_model.
#   BUILDS_ON  the layers whose headers it may include
#   USES       system libraries, which stay out of its own headers
function(layer folder)
    cmake_parse_arguments(ARG "" "" "BUILDS_ON;USES" ${ARGN})
    string(REPLACE "/" "_" name ${folder})
    sources_in(sources ${PROJECT_SOURCE_DIR}/src/${folder})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_BUILDS_ON} fmt::fmt lib::headers PRIVATE ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    set_target_properties(${name} PROPERTIES BUILDS_ON "${ARG_BUILDS_ON}")
    set_property(GLOBAL APPEND PROPERTY LAYER_FOLDERS ${folder})
endfunction()

# Makes a program from one file of src/apps/ and puts it at the top of the build folder.
function(program name source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()
