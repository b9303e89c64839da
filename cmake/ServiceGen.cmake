# Service interfaces declared once, generated at build time.
#
#   vsm_service_interfaces(<target> <declaration.toml>...)
#     runs tools/servicegen on each declaration (paths relative to the source
#     root) and adds the generated <Name>.cpp to <target>. The generated header
#     is included as "<folder of the declaration>/<Name>.h".

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(VSM_SERVICEGEN ${CMAKE_SOURCE_DIR}/tools/servicegen/servicegen.py)
set(VSM_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

function(vsm_service_interfaces target)
  foreach(decl ${ARGN})
    get_filename_component(nom ${decl} NAME_WE)
    get_filename_component(dossier ${decl} DIRECTORY)
    set(sortie ${VSM_GENERATED_DIR}/${dossier})
    add_custom_command(
      OUTPUT ${sortie}/${nom}.h ${sortie}/${nom}.cpp
      COMMAND Python3::Interpreter ${VSM_SERVICEGEN} ${CMAKE_SOURCE_DIR}/${decl} ${sortie} ${dossier}
      DEPENDS ${CMAKE_SOURCE_DIR}/${decl} ${VSM_SERVICEGEN}
      COMMENT "Generating service interface ${nom}"
      VERBATIM)
    target_sources(${target} PRIVATE ${sortie}/${nom}.cpp ${sortie}/${nom}.h)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    target_include_directories(${target} PUBLIC ${VSM_GENERATED_DIR})
  else()
    target_include_directories(${target} PRIVATE ${VSM_GENERATED_DIR})
  endif()
endfunction()
