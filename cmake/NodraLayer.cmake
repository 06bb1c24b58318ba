# One static library per layer folder, named nodra_<folder> ("/" becoming "_":
# workspace/windows is nodra_workspace_windows), built from every .cpp directly in
# that folder and in the subfolders named after it (nodra_add_layer(workspace math)
# adds workspace/math). Layers include each other from the project root
# ("workspace/real6.h"); Qt stays out of them.
function(nodra_add_layer layer)
  set(folders "${PROJECT_SOURCE_DIR}/${layer}")
  foreach(subfolder IN LISTS ARGN)
    list(APPEND folders "${PROJECT_SOURCE_DIR}/${layer}/${subfolder}")
  endforeach()
  list(TRANSFORM folders APPEND "/*.cpp" OUTPUT_VARIABLE source_globs)
  list(TRANSFORM folders APPEND "/*.h" OUTPUT_VARIABLE header_globs)
  file(GLOB sources CONFIGURE_DEPENDS ${source_globs})
  file(GLOB headers CONFIGURE_DEPENDS ${header_globs})
  # The executable's entry point and its command line speak Qt.
  list(FILTER sources EXCLUDE REGEX "/(main|cli_[a-z_]+)\\.cpp$")
  string(REPLACE "/" "_" name "${layer}")
  set(target nodra_${name})
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    set(scope INTERFACE)
  endif()
  # Dependencies point downwards only: each layer links every layer below it.
  get_property(below GLOBAL PROPERTY NODRA_LAYERS)
  foreach(lower IN LISTS below)
    if(NOT (layer STREQUAL "app") AND NOT (lower MATCHES "^(ui|workspace)(/|$)"))
      continue()  # problem modules do not depend on each other
    endif()
    string(REPLACE "/" "_" lower "${lower}")
    target_link_libraries(${target} ${scope} nodra_${lower})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY NODRA_LAYERS ${layer})
endfunction()
